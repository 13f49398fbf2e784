#include "params/fader_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "params/value_tables.h"

namespace halvo {

namespace {

std::string Tenths(int tenths, char decimalSeparator) {
  const int whole = std::abs(tenths / 10);
  const int fraction = std::abs(tenths % 10);
  std::string text = tenths < 0 ? "-" : "";
  return text + std::to_string(whole) + decimalSeparator + std::to_string(fraction);
}

}  // namespace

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

int FaderPositionOfValue(int valueType, int maxValue, double value) {
  return std::clamp(RoundHalfEven(FaderPositionFromValue(valueType, value)), 0,
                    std::max(maxValue, 0));
}

std::string FaderValueString(int valueType, int p, char dp) {
  switch (valueType) {
    case 0:
      return std::to_string(p);
    case 1:
      return FreqIndexToText(p + 1, dp);
    case 2:
      return Tenths(p - 400, dp);
    case 3:
      return p < 90 ? Tenths(p + 10, dp) : std::to_string(p - 80);
    case 4:
      return Tenths((p + 1) * 5, dp);
    case 5:
      return std::to_string((p + 1) * 10);
    case 6:
      return FreqIndexToText(p + 298, dp);
    case 7:
      return std::to_string(p + 1);
    case 8:
      return std::to_string(p - 50);
    case 9:
      return std::to_string(p + 25);
    case 10:
      return std::to_string(p < 100 ? p : 2 * p - 100) + '%';
    case 11:
      return Tenths(p, dp);
    case 12:
      return Tenths(p - 260, dp);
    case 13:
      return p == 0 ? "OFF" : FreqIndexToText(p, dp);
    case 14:
      return std::to_string(p * 10);
    case 15:
      return std::to_string(p + 10);
    default:
      return {};
  }
}

std::optional<double> FaderShownNumber(int valueType, int p) {
  switch (valueType) {
    case 0:
      return p;
    case 1:
      return FreqAt(p + 1);
    case 2:
      return (p - 400) / 10.0;
    case 3:
      return p < 90 ? (p + 10) / 10.0 : p - 80;
    case 4:
      return (p + 1) * 0.5;
    case 5:
      return (p + 1) * 10;
    case 6:
      return FreqAt(p + 298);
    case 7:
      return p + 1;
    case 8:
      return p - 50;
    case 9:
      return p + 25;
    case 10:
      return p < 100 ? p : 2 * p - 100;
    case 11:
      return p / 10.0;
    case 12:
      return (p - 260) / 10.0;
    case 13:
      if (p == 0) return std::nullopt;
      return FreqAt(p);
    case 14:
      return p * 10;
    case 15:
      return p + 10;
    default:
      return std::nullopt;
  }
}

std::string_view FaderUnit(int valueType) {
  switch (valueType) {
    case 1:
    case 6:
    case 13:
      return "Hz";
    case 2:
    case 12:
      return "dB";
    case 3:
      return "ratio";
    case 4:
    case 5:
    case 11:
    case 14:
      return "ms";
    case 10:
      return "%";
    default:
      return "steps";
  }
}

std::optional<int> FaderPositionForNumber(int valueType, int maxValue, double number) {
  if (!std::isfinite(number)) return std::nullopt;
  std::optional<int> best;
  double bestDistance = 0;
  for (int p = 0; p <= std::max(maxValue, 0); ++p) {
    const std::optional<double> shown = FaderShownNumber(valueType, p);
    if (!shown) continue;
    const double distance = std::abs(*shown - number);
    if (!best || distance < bestDistance) {
      best = p;
      bestDistance = distance;
    }
  }
  return best;
}

std::optional<int> FaderOffPosition(int valueType) {
  if (valueType == 13) return 0;
  return std::nullopt;
}

std::optional<int> EntryGainCode(std::string_view text, char dp) {
  const std::optional<int> code = TextToGainCode(text, dp);
  if (!code) return std::nullopt;
  return ClampGainCode(*code);
}

std::optional<int> EntryFreqIndex(std::string_view text, char dp) {
  const std::optional<double> hz = ParseDecimal(text, dp);
  if (!hz) return std::nullopt;
  return SnapToFreqTable(*hz).index;
}

std::optional<int> EntryQIndex(std::string_view text, bool slope, char dp) {
  const std::optional<double> q = ParseDecimal(text, dp);
  if (!q) return std::nullopt;
  return SnapToQTable(*q, 0, slope ? kSlopeIndexMax : kQIndexMax).index;
}

}  // namespace halvo
