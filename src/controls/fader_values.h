#pragma once

#include <QString>

namespace halvo {

// How a fader's step position (0..MaxValue) maps to the parameter value the processor stores
// and to the text the fader prints, one encoding per ValueType 0..15. Other ValueTypes read 0
// and store position 0.
inline constexpr int kValueTypeCount = 16;

// Rounds halves to the even integer, as every position and code conversion here does.
int RoundHalfEven(double x);

// The position for a stored value, not yet clamped or rounded (the fader does both).
double FaderPositionFromValue(int valueType, double value);
// The stored value for a position.
float FaderValueFromPosition(int valueType, int position);
// The text the fader prints for a position; the decimal separator is the caller's locale.
QString FaderValueText(int valueType, int position, QChar decimalPoint = u'.');

// The unit of the values a ValueType prints ("Hz", "dB", "ms", ":1"); empty for plain counts and
// for texts that carry their own ("%").
QString FaderValueUnit(int valueType);

// The decimal separator of the user's locale, '.' when the locale's is not a single Latin-1
// character (the value tables take a single byte).
QChar LocaleDecimalPoint();
char LocaleDecimalByte();

// A number of tenths with one decimal, "0.0" style: -5 -> "-0.5", 400 -> "40.0".
QString FormatTenths(int tenths, QChar decimalPoint = u'.');

}  // namespace halvo
