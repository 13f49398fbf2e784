#pragma once

// Value scales of the processor: it never receives physical values, only table indices and
// codes. This header holds the frequency and Q tables, the gain code, their conversions and
// text forms, and the clamps that keep edits inside what the processor accepts.
//
//   FreqTable(), QTable()          the tables (501 entries each; 0..361 / 0..100 filled)
//   FreqAt(i), QAt(i)              one entry, 0 for an index outside the table
//   FreqToIndex(hz), QToIndex(q)   first index whose value is >= the argument (else the last)
//   SnapToFreqTable, SnapToQTable  the same rule within limits, telling a clamp from a rounding
//   GainCodeToText / TextToGainCode, QIndexToText, FreqIndexToText
//                                  texts; the decimal separator is a parameter ('.' default),
//                                  so Qt layers pass QLocale().decimalPoint()
//   ClampGainCode, ClampQIndex, ClampSlopeIndex, ClampFreqIndex(v, useLimits, pointKind, page)
//   StepUp(i&), StepDown(i&)       Q and slope index steps, updating the argument
//   DefaultBandFrequencies(count)  the default band lists (count 15, 10, 7, 5 or 51)
//   BuildValueTables()             parses the literal lists (what Tables() does once)

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "params/number_reader.h"  // ParseDecimal, which the text conversions use

namespace halvo {

inline constexpr int kValueTableCapacity = 501;
inline constexpr int kFreqIndexMax = 361;
inline constexpr int kQIndexMax = 100;
inline constexpr int kSlopeIndexMax = 28;
inline constexpr int kGainCodeMin = 10;    // -24.0 dB
inline constexpr int kGainCodeZero = 250;  // 0.0 dB
inline constexpr int kGainCodeMax = 370;   // +12.0 dB

using ValueTable = std::array<float, kValueTableCapacity>;

struct ValueTables {
  ValueTable Freq{};
  ValueTable Q{};
};

// Parses the literal frequency and Q lists. Tables() calls it once; the benchmark calls it
// directly.
ValueTables BuildValueTables();
// The tables of this program, built on first use and never changed afterwards.
const ValueTables& Tables();
inline const ValueTable& FreqTable() { return Tables().Freq; }
inline const ValueTable& QTable() { return Tables().Q; }
float FreqAt(int index);
float QAt(int index);

int FreqToIndex(float hz);
int QToIndex(float q);

// The one rule by which a frequency, Q or shelf slope that someone typed or a file carries
// becomes a table index, wherever it comes from (entry rows, halvo-ctl set, the filter
// import): FreqToIndex / QToIndex, the first entry at or above the value, kept within lo..hi.
// clamped: the value lies outside what lo..hi stands for (above the entry hi, or more than one
// step below the entry lo), so the index is a limit rather than a rounding.
struct TableSnap {
  int index = 0;
  bool clamped = false;
};
TableSnap SnapToFreqTable(double hz, int lo = 1, int hi = kFreqIndexMax);
TableSnap SnapToQTable(double q, int lo = 0, int hi = kQIndexMax);

// (code - 250) / 10 with one decimal ("0.0", "-24.0", "12.0").
std::string GainCodeToText(int code, char decimalSeparator = '.');
// The text as a number x, round(x * 10 + 250) with halves to even; nullopt when the text is
// not a number (callers substitute their own default, e.g. "0.0"). Saturates at the int range.
std::optional<int> TextToGainCode(std::string_view text, char decimalSeparator = '.');
// The Q-table value with two decimals ("1.00", "128.00").
std::string QIndexToText(int index, char decimalSeparator = '.');
// The frequency-table value in its shortest decimal form ("19.7", "1000").
std::string FreqIndexToText(int index, char decimalSeparator = '.');

int ClampGainCode(int code);
int ClampQIndex(int index);
int ClampSlopeIndex(int index);
// Adds one, at most 100; the argument follows.
int StepUp(int& index);
// Subtracts one while above 0; the argument follows.
int StepDown(int& index);

// Limits a frequency index. Without limits: 1..361. With limits, by the kind of the selected
// curve point (RecordKind values: 1 band, 2 high-pass, 3 low-pass) and the page shown:
// high-pass 0..143 (1..143 on page 3), low-pass 1..143 on page 7 and 299..361 on pages 1 to 3.
int ClampFreqIndex(int v, bool useLimits, int pointKind = 1, int page = -1);

// The default band frequencies in Hz for a band count of 15, 10, 7 or 5; 51 selects the
// subwoofer's five bands. Any other count gives an empty list.
std::vector<float> DefaultBandFrequencies(int count);

}  // namespace halvo
