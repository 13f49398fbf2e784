#pragma once

// From a recorded capture of a sweep to a frequency response, with the checks that refuse a
// capture which cannot give a trustworthy one.
//
//   AnalyseCapture(sweep, capture, options[, noiseOnly])
//     1. checks: the capture at least as long as the sweep, a signal at all, no clipping;
//     2. deconvolution: the capture's spectrum times the sweep's regularised inverse (the
//        inverse filter), band-limited to the sweep's range, back to an impulse response;
//     3. alignment on the impulse peak (the audio path's latency is unknown and changes between
//        runs), and the check that the whole sweep arrived before the capture ended;
//     4. level and noise: headroom and, from a noise-only capture, the signal-to-noise ratio per
//        octave;
//     5. a window around the peak (half-Hann rise before it, flat, half-Hann fall at its end),
//        its spectrum, and the smoothing onto a log grid.
//   Nothing of a refused capture is returned but the reason and the levels.

#include <span>
#include <string>
#include <vector>

#include "measure/frequency_response.h"
#include "measure/sweep.h"

namespace halvo {

struct AnalysisOptions {
  double lowHz = 20.0;
  double highHz = 20000.0;
  int pointsPerOctave = kDefaultPointsPerOctave;
  Smoothing smoothing;
  // Before the peak: the band limit of the deconvolution rings on both sides of every arrival
  // at the sweep's lowest frequencies, and with clock drift the low frequencies arrive up to a
  // few milliseconds before the high ones; a short pre-window would cut both.
  double preMs = 125.0;
  double windowMs = 500.0;  // window after the impulse peak
  double fallMs = 100.0;    // the end of the window over which it falls to 0
};

enum class CaptureProblem { kNone, kShort, kNoSignal, kClipped, kTooQuiet, kSettings };

struct OctaveSnr {
  double centreHz = 0.0;
  double snrDb = 0.0;
};

struct CaptureAnalysis {
  bool ok = false;
  CaptureProblem problem = CaptureProblem::kNone;
  std::string message;       // why it was refused
  double peakDbfs = -300.0;  // of the capture
  double headroomDb = 300.0;
  std::vector<OctaveSnr> snr;  // empty without a noise-only capture
  double latencyS = 0.0;
  FrequencyResponse response;
  PowerSpectrum spectrum;  // of the windowed impulse, before smoothing
};

// The refusal limits: a capture must peak above kQuietPeakDbfs, and, when a noise-only capture
// is given, every octave of the analysed range must stand kMinimumSnrDb above the noise.
inline constexpr double kSilentPeakDbfs = -80.0;
inline constexpr double kQuietPeakDbfs = -40.0;
inline constexpr double kMinimumSnrDb = 30.0;
inline constexpr double kClipLevel = 0.999;

CaptureAnalysis AnalyseCapture(const SweepSpec& sweep, std::span<const float> capture,
                               const AnalysisOptions& options,
                               std::span<const float> noiseOnly = {});
// The same against the samples that were played (a sweep file read back), which need not be
// GenerateSweep(sweep) to the last bit; sweep gives the rate and the range.
CaptureAnalysis AnalyseCapture(const SweepSpec& sweep, std::span<const float> played,
                               std::span<const float> capture, const AnalysisOptions& options,
                               std::span<const float> noiseOnly = {});

}  // namespace halvo
