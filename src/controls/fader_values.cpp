/*
 * Gives the fader's value text and the locale's decimal separator as Qt types over the plain C++
 * formatter.
 */
#include "controls/fader_values.h"

#include <QLocale>

namespace halvo {

QChar LocaleDecimalPoint() { return QChar::fromLatin1(LocaleDecimalByte()); }

char LocaleDecimalByte() {
  const QString point = QLocale().decimalPoint();
  // toLatin1 yields 0 for a character outside Latin-1.
  if (point.size() != 1 || point[0].toLatin1() == 0) return '.';
  return point[0].toLatin1();
}

QString FaderValueText(int valueType, int p, QChar dp) {
  return QString::fromStdString(FaderValueString(valueType, p, dp.toLatin1()));
}

}  // namespace halvo
