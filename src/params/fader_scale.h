#pragma once

// How a fader's step position (0..MaxValue) maps to the value the processor stores and to the
// number it shows in its unit, one encoding per ValueType 0..15, and the equaliser strip's
// entry rows (gain, frequency, Q typed as numbers). Plain C++, so the fader widget, the command
// line and the tests share one table:
//
//   FaderPositionFromValue / FaderValueFromPosition   stored value <-> position
//   FaderValueString(type, position)                  the text the fader prints
//   FaderShownNumber(type, position)                  that text's number (nullopt for "OFF")
//   FaderUnit(type)                                   "Hz", "dB", "ms", "%", "ratio", "steps"
//   FaderPositionForNumber(type, max, number)         the position showing the nearest number
//   EntryGainCode / EntryFreqIndex / EntryQIndex      an entry row's text to its clamped field
//
// Other ValueTypes read 0 and store position 0. The equaliser strip (ValueType 15) prints its
// gain code here; its entry rows show the band's fields in dB, Hz and Q.

#include <optional>
#include <string>
#include <string_view>

namespace halvo {

inline constexpr int kValueTypeCount = 16;
// ValueType of the equaliser strips: the position is the gain code minus 10.
inline constexpr int kEqualiserValueType = 15;

// Rounds halves to the even integer, as every position and code conversion here does.
int RoundHalfEven(double x);

// The position for a stored value, not yet clamped or rounded (the fader does both).
double FaderPositionFromValue(int valueType, double value);
// The stored value for a position.
float FaderValueFromPosition(int valueType, int position);
// The position a stored value shows at, rounded and clamped to 0..maxValue.
int FaderPositionOfValue(int valueType, int maxValue, double value);

// The text the fader prints for a position, with the given decimal separator.
std::string FaderValueString(int valueType, int position, char decimalSeparator = '.');
// The number of that text; nullopt where the fader prints "OFF" (and for unknown types).
std::optional<double> FaderShownNumber(int valueType, int position);
// The unit of the shown numbers. The fader prints none; these are the units its labels and
// the processor's documentation mean.
std::string_view FaderUnit(int valueType);
// The position 0..maxValue whose shown number is nearest to number (the lower position on a
// tie); nullopt for a number that is not finite. Out-of-range numbers land on an end, as a
// fader dragged past its end does.
std::optional<int> FaderPositionForNumber(int valueType, int maxValue, double number);
// The position that prints "OFF", if the type has one.
std::optional<int> FaderOffPosition(int valueType);

// The equaliser strip's entry rows: the typed number converted and clamped exactly as the
// strip commits it; nullopt when the text is not a number.
std::optional<int> EntryGainCode(std::string_view text, char decimalSeparator = '.');
std::optional<int> EntryFreqIndex(std::string_view text, char decimalSeparator = '.');
// slope: the band is a shelf (QType not 0), whose Q row edits the slope index.
std::optional<int> EntryQIndex(std::string_view text, bool slope, char decimalSeparator = '.');

}  // namespace halvo
