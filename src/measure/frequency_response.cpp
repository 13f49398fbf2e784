#include "measure/frequency_response.h"

#include <algorithm>
#include <cmath>

#include "params/value_tables.h"

namespace halvo {

double FrequencyResponse::DbAt(double frequency) const {
  if (hz.empty()) return 0.0;
  if (frequency <= hz.front()) return db.front();
  if (frequency >= hz.back()) return db.back();
  const auto upper = std::upper_bound(hz.begin(), hz.end(), frequency);
  const std::size_t i = static_cast<std::size_t>(upper - hz.begin());
  const double t = std::log(frequency / hz[i - 1]) / std::log(hz[i] / hz[i - 1]);
  return db[i - 1] + t * (db[i] - db[i - 1]);
}

std::vector<double> LogGrid(double lowHz, double highHz, int pointsPerOctave) {
  std::vector<double> grid;
  if (!(lowHz > 0.0) || !(highHz >= lowHz) || pointsPerOctave < 1) return grid;
  const double steps = std::floor(std::log2(highHz / lowHz) * pointsPerOctave + 1e-9);
  for (int i = 0; i <= static_cast<int>(steps); ++i) {
    grid.push_back(lowHz * std::exp2(static_cast<double>(i) / pointsPerOctave));
  }
  return grid;
}

double Smoothing::WidthOctaves(double hz) const {
  switch (kind) {
    case Kind::kNone:
      return 0.0;
    case Kind::kOctave:
      return 1.0 / fraction;
    case Kind::kVariable: {
      // Room modes need the fine resolution; above the modal region the ear hears the average.
      constexpr double kFine = 1.0 / 48.0, kCoarse = 1.0 / 3.0;
      const double t = std::clamp(std::log10(hz / 100.0) / 2.0, 0.0, 1.0);
      return kFine * std::pow(kCoarse / kFine, t);
    }
  }
  return 0.0;
}

std::optional<Smoothing> ParseSmoothing(std::string_view text) {
  if (text == "none") return Smoothing{Smoothing::Kind::kNone, 0};
  if (text == "var") return Smoothing{Smoothing::Kind::kVariable, 0};
  if (text.size() > 2 && text.substr(0, 2) == "1/") {
    const std::optional<double> n = ParseDecimal(text.substr(2));
    if (n && *n >= 1 && *n <= kFinestSmoothing && *n == std::floor(*n)) {
      return Smoothing{Smoothing::Kind::kOctave, static_cast<int>(*n)};
    }
  }
  return std::nullopt;
}

std::string SmoothingName(const Smoothing& smoothing) {
  switch (smoothing.kind) {
    case Smoothing::Kind::kNone:
      return "none";
    case Smoothing::Kind::kVariable:
      return "var";
    case Smoothing::Kind::kOctave:
      return "1/" + std::to_string(smoothing.fraction);
  }
  return "none";
}

std::vector<double> SmoothOntoGrid(const PowerSpectrum& spectrum, std::span<const double> grid,
                                   const Smoothing& smoothing) {
  const std::vector<double>& p = spectrum.power;
  std::vector<double> out(grid.size(), 0.0);
  if (p.empty()) return out;
  // cumulative[k]: the integral of the step function from -0.5 to k - 0.5 (in bins).
  std::vector<double> cumulative(p.size() + 1, 0.0);
  for (std::size_t k = 0; k < p.size(); ++k) cumulative[k + 1] = cumulative[k] + p[k];
  const double last = static_cast<double>(p.size()) - 1.0;
  const auto integral = [&](double x) {
    x = std::clamp(x, -0.5, last + 0.5);
    const auto k = static_cast<std::size_t>(std::min(std::floor(x + 0.5), last));
    return cumulative[k] + (x + 0.5 - static_cast<double>(k)) * p[k];
  };
  const auto interpolate = [&](double x) {
    x = std::clamp(x, 0.0, last);
    const auto k = static_cast<std::size_t>(std::min(std::floor(x), std::max(last - 1.0, 0.0)));
    if (k + 1 >= p.size()) return p[k];
    const double t = x - static_cast<double>(k);
    return p[k] + t * (p[k + 1] - p[k]);
  };
  for (std::size_t i = 0; i < grid.size(); ++i) {
    const double centre = grid[i] / spectrum.binHz;
    const double half = smoothing.WidthOctaves(grid[i]) / 2.0;
    const double a = centre * std::exp2(-half);
    const double b = centre * std::exp2(half);
    out[i] = b - a < 2.0 ? interpolate(centre) : (integral(b) - integral(a)) / (b - a);
  }
  return out;
}

double DbOfPower(double power) { return 10.0 * std::log10(std::max(power, 1e-30)); }
double PowerOfDb(double db) { return std::pow(10.0, db / 10.0); }

}  // namespace halvo
