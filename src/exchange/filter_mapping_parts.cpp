#include "exchange/filter_mapping_parts.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "params/number_text.h"

namespace halvo::filter_mapping_parts {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kSlopeIndexLow = 0;

}  // namespace

std::string Signed(double value, int decimals) {
  std::string text = FixedPointText(value, decimals);
  return text.front() == '-' || text == FixedPointText(0.0, decimals) ? text : "+" + text;
}

// Shortest form of a frequency: "63", "19.7", "10100".
std::string Hz(double hz) {
  if (!std::isfinite(hz)) return "-";
  const double rounded = std::round(hz * 10.0) / 10.0;
  char buffer[64];
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, rounded);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("nan");
}

double Amplitude(double gainDb) { return std::pow(10.0, gainDb / 40.0); }

// The cookbook's shelf relation solved for 1/S: 1/Q^2 = (A + 1/A)(1/S - 1) + 2.
double InverseSlopeOfQ(double q, double gainDb) {
  const double A = Amplitude(gainDb);
  return 1.0 + (1.0 / (q * q) - 2.0) / (A + 1.0 / A);
}

// The Q a shelf of slope S has at the gain; NaN where the relation has no real Q (a steep
// slope at a large gain).
double QOfSlope(double slope, double gainDb) {
  const double A = Amplitude(gainDb);
  const double inner = (A + 1.0 / A) * (1.0 / slope - 1.0) + 2.0;
  return inner > 0.0 ? 1.0 / std::sqrt(inner) : kNaN;
}

double GainOfCode(int code) { return (code - kGainCodeZero) / 10.0; }

// A slope index for a Q at the band's gain; clamped when the Q asks for a steeper or flatter
// shelf than the table has.
TableSnap SlopeIndexOfQ(double q, double gainDb) {
  const double inverse = InverseSlopeOfQ(q, gainDb);
  if (!(inverse > 0.0)) return {kSlopeIndexMax, true};
  return SnapToQTable(1.0 / inverse, kSlopeIndexLow, kSlopeIndexMax);
}
TableSnap SlopeIndexOfDbPerOctave(double dbPerOctave) {
  return SnapToQTable(dbPerOctave / 12.0, kSlopeIndexLow, kSlopeIndexMax);
}

PagePoints CollectPoints(const ResponseCurves& curves) {
  PagePoints points;
  for (int n = 0; n < curves.PointCount(); ++n) {
    const CurvePoint& p = *curves.Point(n);
    if (p.Kind == kPointBand) points.bands.push_back(n);
    if (p.Kind == kPointHighPass && points.highPass < 0) points.highPass = n;
    if (p.Kind == kPointLowPass && points.lowPass < 0) points.lowPass = n;
  }
  return points;
}

}  // namespace halvo::filter_mapping_parts
