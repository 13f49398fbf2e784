#include "params/value_tables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace halvo {
namespace {

// The processor's frequency grid: index 0 is 17 Hz (the "off" position of a crossover), then
// 36 steps per octave from 19.7 Hz to 20200 Hz rounded to three significant digits.
constexpr std::string_view kFrequencyList =
    "17,19.7,20.1,20.5,20.9,21.3,21.7,22.1,22.5,23.0,23.4,23.9,24.3,24.8,25.3,25.8,26.3,26.8,27.3,"
    "27.8,28.4,28.9,29.5,30.1,30.7,31.3,31.9,32.5,33.1,33.8,34.4,35.1,35.8,36.5,37.2,37.9,38.6,"
    "39.4,40.1,40.9,41.7,42.5,43.4,44.2,45.1,45.9,46.8,47.7,48.7,49.6,50.6,51.6,52.6,53.6,54.6,"
    "55.7,56.8,57.9,59.0,60.1,61.3,62.5,63.7,65.0,66.2,67.5,68.8,70.2,71.5,72.9,74.3,75.8,77.2,"
    "78.7,80.3,81.8,83.4,85.0,86.7,88.4,90.1,91.9,94,95,97,99,101,103,105,107,109,111,114,116,"
    "118,120,123,125,127,130,132,135,138,140,143,146,149,152,154,157,161,164,167,170,173,177,180,"
    "184,187,191,195,198,202,206,210,214,218,223,227,231,236,241,245,250,255,260,265,270,275,281,"
    "286,292,297,303,309,315,321,327,334,340,347,354,360,367,375,382,389,397,405,412,420,429,437,"
    "445,454,463,472,481,490,500,510,520,530,540,551,561,572,583,595,606,618,630,642,655,667,680,"
    "694,707,721,735,749,764,779,794,809,825,841,857,874,891,908,926,944,962,981,1000,1020,1040,"
    "1060,1080,1100,1120,1140,1170,1190,1210,1240,1260,1280,1310,1330,1360,1390,1410,1440,1470,"
    "1500,1530,1560,1590,1620,1650,1680,1710,1750,1780,1820,1850,1890,1920,1960,2000,2040,2080,"
    "2120,2160,2200,2240,2290,2330,2380,2420,2470,2520,2570,2620,2670,2720,2770,2830,2880,2940,"
    "3000,3050,3110,3170,3240,3300,3360,3430,3500,3560,3630,3700,3780,3850,3920,4000,4080,4160,"
    "4240,4320,4400,4490,4580,4670,4760,4850,4940,5040,5140,5240,5340,5440,5550,5660,5770,5880,"
    "5990,6110,6230,6350,6470,6600,6730,6860,6990,7130,7270,7410,7550,7700,7850,8000,8160,8310,"
    "8480,8640,8810,8980,9150,9330,9510,9700,9890,10100,10300,10500,10700,10900,11100,11300,"
    "11500,11800,12000,12200,12500,12700,12900,13200,13500,13700,14000,14300,14500,14800,15100,"
    "15400,15700,16000,16300,16600,17000,17300,17600,18000,18300,18700,19000,19400,19800,20200";

// Q values times 100.
constexpr std::string_view kQList =
    "40,42,45,47,50,53,56,59,63,67,71,75,79,84,89,94,100,106,112,119,126,130,140,150,160,170,180,"
    "190,200,210,220,240,250,270,280,300,320,340,360,380,400,420,450,480,500,530,570,600,630,670,"
    "710,760,800,850,900,950,1010,1070,1130,1200,1270,1350,1400,1500,1600,1700,1800,1900,2000,"
    "2100,2300,2400,2500,2700,2900,3000,3200,3400,3600,3800,4000,4300,4500,4800,5100,5400,5700,"
    "6000,6400,6800,7200,7600,8100,8500,9100,9600,10200,10800,11400,12100,12800";

constexpr std::string_view kBands15 =
    "25,40,63,100,160,250,400,630,1000,1600,2500,4000,6300,10000,16000";
constexpr std::string_view kBands10 = "32,64,125,250,500,1000,2000,4000,8000,16000";
constexpr std::string_view kBands7 = "57,134,400,1000,2500,6300,16000";
constexpr std::string_view kBands5 = "60,230,910,3000,14000";
constexpr std::string_view kBandsSub = "25,63,100,160,250";

// Splits a literal list of numbers; the lists are ours, so a malformed element is a build
// fault that the table tests catch, and it reads as 0 rather than throwing.
std::vector<double> ParseList(std::string_view list) {
  std::vector<double> values;
  while (!list.empty()) {
    const auto comma = list.find(',');
    const auto element = list.substr(0, comma);
    values.push_back(ParseDecimal(element).value_or(0.0));
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return values;
}

std::string WithSeparator(std::string text, char decimalSeparator) {
  std::replace(text.begin(), text.end(), '.', decimalSeparator);
  return text;
}

}  // namespace

ValueTables BuildValueTables() {
  ValueTables tables;
  const auto freq = ParseList(kFrequencyList);
  for (int i = 0; i <= kFreqIndexMax && i < static_cast<int>(freq.size()); ++i) {
    tables.Freq[static_cast<std::size_t>(i)] =
        static_cast<float>(freq[static_cast<std::size_t>(i)]);
  }
  const auto q = ParseList(kQList);
  for (int i = 0; i <= kQIndexMax && i < static_cast<int>(q.size()); ++i) {
    tables.Q[static_cast<std::size_t>(i)] =
        static_cast<float>(q[static_cast<std::size_t>(i)] / 100.0);
  }
  return tables;
}

const ValueTables& Tables() {
  static const ValueTables tables = BuildValueTables();
  return tables;
}

float FreqAt(int index) {
  return index >= 0 && index < kValueTableCapacity ? FreqTable()[static_cast<std::size_t>(index)]
                                                   : 0.0f;
}

float QAt(int index) {
  return index >= 0 && index < kValueTableCapacity ? QTable()[static_cast<std::size_t>(index)]
                                                   : 0.0f;
}

int FreqToIndex(float hz) {
  const auto& table = FreqTable();
  for (int i = 0; i <= kFreqIndexMax; ++i) {
    if (hz <= table[static_cast<std::size_t>(i)]) return i;
  }
  return kFreqIndexMax;
}

int QToIndex(float q) {
  const auto& table = QTable();
  for (int i = 0; i <= kQIndexMax; ++i) {
    if (q <= table[static_cast<std::size_t>(i)]) return i;
  }
  return kQIndexMax;
}

namespace {

// The tables take a float; a typed number may be anything a double holds.
float TableArgument(double x) { return static_cast<float>(std::clamp(x, -1e30, 1e30)); }

TableSnap Snap(double value, int lo, int hi, int index, float (*at)(int)) {
  const float x = TableArgument(value);
  TableSnap snap{std::clamp(index, lo, hi), false};
  const float low = at(lo);
  const float stepBelowLow = hi > lo ? low * (low / at(lo + 1)) : low;
  snap.clamped = x > at(hi) || x < stepBelowLow;
  return snap;
}

}  // namespace

TableSnap SnapToFreqTable(double hz, int lo, int hi) {
  return Snap(hz, lo, hi, FreqToIndex(TableArgument(hz)), FreqAt);
}

TableSnap SnapToQTable(double q, int lo, int hi) {
  return Snap(q, lo, hi, QToIndex(TableArgument(q)), QAt);
}

std::string GainCodeToText(int code, char decimalSeparator) {
  // Integer arithmetic: a tenth of a code is exact, so no float rounding can show up here.
  const long long tenths = static_cast<long long>(code) - kGainCodeZero;
  const long long magnitude = tenths < 0 ? -tenths : tenths;
  std::string text = tenths < 0 ? "-" : "";
  text += std::to_string(magnitude / 10);
  text += decimalSeparator;
  text += static_cast<char>('0' + magnitude % 10);
  return text;
}

std::optional<int> TextToGainCode(std::string_view text, char decimalSeparator) {
  const auto x = ParseDecimal(text, decimalSeparator);
  if (!x) return std::nullopt;
  // nearbyint rounds halves to even in the default rounding mode.
  const double code = std::nearbyint(*x * 10.0 + kGainCodeZero);
  constexpr double kLow = std::numeric_limits<int>::min();
  constexpr double kHigh = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(code, kLow, kHigh));
}

std::string QIndexToText(int index, char decimalSeparator) {
  // to_chars, not printf: a Qt program runs under the session's C locale, where printf would
  // write the separator of the locale instead of the one asked for.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(QAt(index)),
                                    std::chars_format::fixed, 2);
  return WithSeparator(std::string(buffer, result.ptr), decimalSeparator);
}

std::string FreqIndexToText(int index, char decimalSeparator) {
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, FreqAt(index), std::chars_format::fixed);
  return WithSeparator(std::string(buffer, result.ptr), decimalSeparator);
}

int ClampGainCode(int code) { return std::clamp(code, kGainCodeMin, kGainCodeMax); }
int ClampQIndex(int index) { return std::clamp(index, 0, kQIndexMax); }
int ClampSlopeIndex(int index) { return std::clamp(index, 0, kSlopeIndexMax); }

int StepUp(int& index) {
  // The cap belongs to the Q index; a slope index is brought back by ClampSlopeIndex.
  index = index >= kQIndexMax ? kQIndexMax : index + 1;
  return index;
}

int StepDown(int& index) {
  if (index > 0) --index;
  return index;
}

int ClampFreqIndex(int v, bool useLimits, int pointKind, int page) {
  int low = FreqToIndex(19.7f);
  int high = FreqToIndex(20200.0f);
  if (useLimits) {
    if (pointKind == 2) {
      // A high-pass may be switched off (index 0) except on the effect page.
      high = FreqToIndex(303.0f);
      low = page == 3 ? FreqToIndex(19.7f) : FreqToIndex(10.0f);
    } else if (pointKind == 3 && page == 7) {
      high = FreqToIndex(303.0f);
      low = FreqToIndex(19.7f);
    } else if (pointKind == 3 && page >= 1 && page <= 3) {
      high = FreqToIndex(20200.0f);
      low = FreqToIndex(6110.0f);
    }
  }
  if (v < low) return low;
  if (v > high) return high;
  return v;
}

std::vector<float> DefaultBandFrequencies(int count) {
  std::string_view list;
  switch (count) {
    case 15:
      list = kBands15;
      break;
    case 10:
      list = kBands10;
      break;
    case 7:
      list = kBands7;
      break;
    case 5:
      list = kBands5;
      break;
    case 51:
      list = kBandsSub;
      break;
    default:
      return {};
  }
  std::vector<float> bands;
  for (double hz : ParseList(list)) bands.push_back(static_cast<float>(hz));
  return bands;
}

}  // namespace halvo
