#include "controls/fader_values.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "params/value_tables.h"

namespace halvo {

QChar LocaleDecimalPoint() { return QChar::fromLatin1(LocaleDecimalByte()); }

char LocaleDecimalByte() {
  const QString point = QLocale().decimalPoint();
  if (point.size() != 1 || point[0].toLatin1() == 0) return '.';
  return point[0].toLatin1();
}

QString FormatTenths(int tenths, QChar decimalPoint) {
  const int whole = std::abs(tenths / 10);
  const int fraction = std::abs(tenths % 10);
  QString text = tenths < 0 ? QStringLiteral("-") : QString();
  return text + QString::number(whole) + decimalPoint + QString::number(fraction);
}

QString FaderValueText(int valueType, int p, QChar dp) {
  return QString::fromStdString(FaderValueString(valueType, p, dp.toLatin1()));
}

}  // namespace halvo
