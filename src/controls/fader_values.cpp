#include "controls/fader_values.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "params/value_tables.h"

namespace halvo {

int RoundHalfEven(double x) {
  if (std::isnan(x)) return 0;
  // Saturate before converting: a float property can carry anything a caller hands it.
  constexpr double kMax = std::numeric_limits<int>::max();
  constexpr double kMin = std::numeric_limits<int>::min();
  const double r = std::nearbyint(x);  // default rounding mode: halves to even
  if (r >= kMax) return std::numeric_limits<int>::max();
  if (r <= kMin) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

double FaderPositionFromValue(int valueType, double v) {
  switch (valueType) {
    case 0:
    case 8:
    case 11:
    case 13:
    case 14:
      return v;
    case 1:
    case 4:
    case 5:
    case 7:
      return v - 1;
    case 2:
    case 12:
      return 400 - v;
    case 3:
    case 15:
      return v - 10;
    case 6:
      return v - 298;
    case 9:
      return v - 25;
    case 10:
      // Above 100 the processor counts in steps of two.
      return v < 100 ? v : RoundHalfEven(v - 100) / 2 + 100;
    default:
      return 0;
  }
}

float FaderValueFromPosition(int valueType, int p) {
  switch (valueType) {
    case 0:
    case 8:
    case 11:
    case 13:
    case 14:
      return static_cast<float>(p);
    case 1:
    case 4:
    case 5:
    case 7:
      return static_cast<float>(p + 1);
    case 2:
    case 12:
      return static_cast<float>(400 - p);
    case 3:
    case 15:
      return static_cast<float>(p + 10);
    case 6:
      return static_cast<float>(p + 298);
    case 9:
      return static_cast<float>(p + 25);
    case 10:
      return static_cast<float>(p < 100 ? p : 2 * p - 100);
    default:
      return 0.0f;
  }
}

QString FaderValueUnit(int valueType) {
  switch (valueType) {
    case 1:
    case 6:
    case 13:
      return QStringLiteral("Hz");
    case 2:
    case 12:
    case 15:
      return QStringLiteral("dB");
    case 3:
      return QStringLiteral(":1");  // compression ratio
    case 4:
    case 5:
    case 11:
    case 14:
      return QStringLiteral("ms");  // attack, release, channel delay, reverb time
    default:
      return {};
  }
}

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

namespace {

QString FreqText(int index, QChar decimalPoint) {
  return QString::fromStdString(FreqIndexToText(index, static_cast<char>(decimalPoint.toLatin1())));
}

}  // namespace

QString FaderValueText(int valueType, int p, QChar dp) {
  switch (valueType) {
    case 0:
      return QString::number(p);
    case 1:
      return FreqText(p + 1, dp);
    case 2:
      return FormatTenths(p - 400, dp);
    case 3:
      return p < 90 ? FormatTenths(p + 10, dp) : QString::number(p - 80);
    case 4:
      return FormatTenths((p + 1) * 5, dp);
    case 5:
      return QString::number((p + 1) * 10);
    case 6:
      return FreqText(p + 298, dp);
    case 7:
      return QString::number(p + 1);
    case 8:
      return QString::number(p - 50);
    case 9:
      return QString::number(p + 25);
    case 10:
      return QString::number(p < 100 ? p : 2 * p - 100) + u'%';
    case 11:
      return FormatTenths(p, dp);
    case 12:
      return FormatTenths(p - 260, dp);
    case 13:
      return p == 0 ? QStringLiteral("OFF") : FreqText(p, dp);
    case 14:
      return QString::number(p * 10);
    case 15:
      return QString::number(p + 10);
    default:
      return {};
  }
}

}  // namespace halvo
