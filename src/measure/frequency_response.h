#pragma once

// A measured frequency response on a log grid, and the smoothing that takes a fine spectrum onto
// that grid.
//
//   FrequencyResponse          frequencies, magnitudes in dB, phases in degrees (optional)
//   LogGrid(low, high, n)      n points per octave from low up to high
//   Smoothing                  none, 1/N octave (1..48), or variable (1/48 octave up to 100 Hz,
//                              widening to 1/3 octave at 10 kHz and above)
//   ParseSmoothing / SmoothingName   "1/6", "var", "none"
//   PowerSpectrum              |X(k)|^2 on bins k * binHz
//   SmoothOntoGrid(spectrum, grid, smoothing)
//                              per grid frequency the mean power over its band (a bin is a
//                              step of constant power); a band narrower than two bins reads the
//                              spectrum by linear interpolation instead
//   DbOfPower / PowerOfDb

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvo {

struct FrequencyResponse {
  std::vector<double> hz;
  std::vector<double> db;
  std::vector<double> phaseDeg;  // empty, or one per frequency

  bool Empty() const { return hz.empty(); }
  // Linear in log frequency between points; the end values beyond the ends.
  double DbAt(double frequency) const;
};

inline constexpr int kDefaultPointsPerOctave = 48;
std::vector<double> LogGrid(double lowHz, double highHz, int pointsPerOctave);

struct Smoothing {
  enum class Kind { kNone, kOctave, kVariable };
  Kind kind = Kind::kOctave;
  int fraction = 6;  // 1/fraction octave

  // Width of the band around hz in octaves; 0 without smoothing.
  double WidthOctaves(double hz) const;
};
inline constexpr int kFinestSmoothing = 48;
std::optional<Smoothing> ParseSmoothing(std::string_view text);
std::string SmoothingName(const Smoothing& smoothing);

struct PowerSpectrum {
  double binHz = 1.0;
  std::vector<double> power;
};

std::vector<double> SmoothOntoGrid(const PowerSpectrum& spectrum, std::span<const double> grid,
                                   const Smoothing& smoothing);

// The floor keeps a silent bin finite (-300 dB) instead of -inf.
double DbOfPower(double power);
double PowerOfDb(double db);

}  // namespace halvo
