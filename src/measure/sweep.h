#pragma once

// The exponential (log) sine sweep a room is measured with, and the checks of its settings.
//
//   SweepSpec                 rate, first and last frequency, length, level
//   CheckSweepSpec(spec)      empty when the settings can be played, otherwise why not
//   GenerateSweep(spec)       the samples, faded in over its first half octave and out over its
//                             last tenth of an octave, so the ends do not click
//   SweepFromForRange(lowHz)  half the lowest frequency of interest: the fade-in and the start of
//                             the sweep stay below the range that is measured
//
// The sweep starts an octave below what the analysis reads and ends near Nyquist, so the fades
// never touch the analysed range.

#include <string>
#include <vector>

namespace halvo {

struct SweepSpec {
  int rate = 48000;
  double fromHz = 10.0;
  double toHz = 0.0;  // 0: 95 % of Nyquist
  double lengthS = 5.0;
  double levelDbfs = -12.0;

  double EndHz() const { return toHz > 0.0 ? toHz : 0.95 * rate / 2.0; }
  std::size_t SampleCount() const;
};

inline constexpr double kSweepFadeInOctaves = 0.5;
inline constexpr double kSweepFadeOutOctaves = 0.1;

std::string CheckSweepSpec(const SweepSpec& spec);
std::vector<float> GenerateSweep(const SweepSpec& spec);
inline double SweepFromForRange(double lowHz) { return lowHz / 2.0; }

}  // namespace halvo
