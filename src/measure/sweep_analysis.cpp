#include "measure/sweep_analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "measure/fft.h"
#include "params/number_text.h"
#include "params/ui_text.h"

namespace halvo {
namespace {

constexpr double kPi = std::numbers::pi;

std::string Db(double value) { return FixedPointText(value, 1); }

double PeakOf(std::span<const float> samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// The longest run of samples at full scale: a clipped converter holds its limit.
std::size_t ClippedSamples(std::span<const float> samples) {
  std::size_t count = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (std::abs(samples[i]) >= kClipLevel && std::abs(samples[i - 1]) >= kClipLevel) ++count;
  }
  return count;
}

// 1 inside [fromHz * 2^0.5, endHz * 2^-0.05], a raised cosine down to 0 at the sweep's ends:
// outside its range the sweep has no energy to divide by.
double BandWeight(double hz, double fromHz, double endHz) {
  const double lowFull = fromHz * std::sqrt(2.0), highFull = endHz * std::exp2(-0.05);
  if (hz <= fromHz || hz >= endHz) return 0.0;
  if (hz < lowFull)
    return 0.5 - 0.5 * std::cos(kPi * std::log(hz / fromHz) / std::log(lowFull / fromHz));
  if (hz > highFull)
    return 0.5 - 0.5 * std::cos(kPi * std::log(endHz / hz) / std::log(endHz / highFull));
  return 1.0;
}

std::vector<OctaveSnr> OctaveSnrs(std::span<const float> capture, std::span<const float> noise,
                                  double rate, double lowHz, double highHz) {
  std::vector<OctaveSnr> out;
  const std::size_t nc = NextFftSize(capture.size()), nn = NextFftSize(noise.size());
  const Bins c = ForwardReal(capture, nc);
  const Bins n = ForwardReal(noise, nn);
  // Power per hertz of each, so captures of different lengths compare.
  const auto bandPower = [rate](const Bins& bins, std::size_t size, std::size_t used, double a,
                                double b) {
    const double bin = rate / static_cast<double>(size);
    double sum = 0.0;
    int count = 0;
    for (auto k = static_cast<std::size_t>(std::ceil(a / bin));
         k < bins.size() && static_cast<double>(k) * bin < b; ++k) {
      sum += std::norm(bins[k]);
      ++count;
    }
    return count > 0 ? sum / count / static_cast<double>(std::max<std::size_t>(used, 1)) : 0.0;
  };
  for (double centre = 31.25; centre < 20000.0; centre *= 2.0) {
    if (centre < lowHz / std::sqrt(2.0) || centre > highHz * std::sqrt(2.0)) continue;
    const double a = centre / std::sqrt(2.0), b = centre * std::sqrt(2.0);
    const double signal = bandPower(c, nc, capture.size(), a, b);
    const double floor = bandPower(n, nn, noise.size(), a, b);
    out.push_back({centre, DbOfPower(signal) - DbOfPower(floor)});
  }
  return out;
}

std::string OctaveName(double centre) {
  static const char* const kNames[] = {"31.5", "63", "125", "250", "500",
                                       "1k",   "2k", "4k",  "8k",  "16k"};
  const int i = static_cast<int>(std::lround(std::log2(centre / 31.25)));
  return i >= 0 && i < 10 ? kNames[i] : FixedPointText(centre, 0);
}

CaptureAnalysis Refuse(CaptureAnalysis a, CaptureProblem problem, std::string message) {
  a.ok = false;
  a.problem = problem;
  a.message = std::move(message);
  a.response = {};
  a.spectrum = {};
  return a;
}

}  // namespace

CaptureAnalysis AnalyseCapture(const SweepSpec& sweep, std::span<const float> capture,
                               const AnalysisOptions& options, std::span<const float> noiseOnly) {
  if (std::string why = CheckSweepSpec(sweep); !why.empty()) {
    return Refuse({}, CaptureProblem::kSettings, why);
  }
  const std::vector<float> played = GenerateSweep(sweep);
  return AnalyseCapture(sweep, played, capture, options, noiseOnly);
}

CaptureAnalysis AnalyseCapture(const SweepSpec& sweep, std::span<const float> played,
                               std::span<const float> capture, const AnalysisOptions& options,
                               std::span<const float> noiseOnly) {
  CaptureAnalysis a;
  if (std::string why = CheckSweepSpec(sweep); !why.empty()) {
    return Refuse(a, CaptureProblem::kSettings, why);
  }
  if (!(options.lowHz > 0.0 && options.highHz > options.lowHz && options.windowMs > 0.0 &&
        options.preMs >= 0.0 && options.fallMs >= 0.0 && options.fallMs <= options.windowMs &&
        options.pointsPerOctave >= 1)) {
    return Refuse(a, CaptureProblem::kSettings,
                  UiText("SweepAnalysis", "The analysis settings are not valid."));
  }
  const double rate = sweep.rate;
  const std::size_t sweepLength = played.size();
  const double peak = PeakOf(capture);
  a.peakDbfs = 20.0 * std::log10(std::max(peak, 1e-15));
  a.headroomDb = -a.peakDbfs;
  if (capture.size() < sweepLength) {
    return Refuse(a, CaptureProblem::kShort,
                  FillText(UiText("SweepAnalysis",
                                  "The capture is shorter than the sweep (%1 s recorded, the "
                                  "sweep lasts %2 s): record until the sweep has ended."),
                           {FixedPointText(capture.size() / rate, 2),
                            FixedPointText(sweepLength / rate, 2)}));
  }
  if (a.peakDbfs < kSilentPeakDbfs) {
    return Refuse(a, CaptureProblem::kNoSignal,
                  FillText(UiText("SweepAnalysis",
                                  "No signal was recorded (the capture peaks at %1 dBFS): check "
                                  "that the right input is chosen and the microphone is "
                                  "connected."),
                           {Db(a.peakDbfs)}));
  }
  if (const std::size_t clipped = ClippedSamples(capture); clipped > 0) {
    return Refuse(a, CaptureProblem::kClipped,
                  FillText(UiText("SweepAnalysis",
                                  "The input is clipped (%1 samples at full scale): lower the "
                                  "output level or the input gain and measure again."),
                           {std::to_string(clipped)}));
  }

  // Deconvolution. The transform is long enough for the linear (not circular) result.
  const std::size_t n = NextFftSize(capture.size() + sweepLength);
  const Bins s = ForwardReal(played, n);
  const Bins c = ForwardReal(capture, n);
  double strongest = 0.0;
  for (const auto& b : s) strongest = std::max(strongest, std::norm(b));
  const double regularisation = 1e-10 * strongest;
  Bins h(s.size());
  for (std::size_t k = 0; k < s.size(); ++k) {
    const double hz = static_cast<double>(k) * rate / static_cast<double>(n);
    const double w = BandWeight(hz, sweep.fromHz, sweep.EndHz());
    if (w > 0.0) h[k] = w * c[k] * std::conj(s[k]) / (std::norm(s[k]) + regularisation);
  }
  const std::vector<double> impulse = InverseReal(h, n);

  std::size_t peakAt = 0;
  double peakValue = 0.0, energy = 0.0;
  for (std::size_t i = 0; i < impulse.size(); ++i) {
    energy += impulse[i] * impulse[i];
    if (std::abs(impulse[i]) > peakValue) {
      peakValue = std::abs(impulse[i]);
      peakAt = i;
    }
  }
  // A capture of noise alone deconvolves to noise: no peak stands out of its own average.
  const double meanSquare = energy / static_cast<double>(impulse.size());
  if (peakValue * peakValue < 1000.0 * meanSquare) {
    return Refuse(a, CaptureProblem::kNoSignal,
                  FillText(UiText("SweepAnalysis",
                                  "No signal was recorded: the capture does not hold the sweep "
                                  "(peak %1 dBFS). Check that the right input is chosen and the "
                                  "microphone is connected."),
                           {Db(a.peakDbfs)}));
  }
  // Beyond the sweep's length the impulse wraps to before its start: a negative latency is the
  // deconvolution's pre-ringing, not a real arrival.
  const std::size_t latency = peakAt < capture.size() ? peakAt : 0;
  a.latencyS = static_cast<double>(latency) / rate;
  if (capture.size() < latency + sweepLength) {
    return Refuse(a, CaptureProblem::kShort,
                  FillText(UiText("SweepAnalysis",
                                  "The capture is shorter than the sweep: it ended %1 s before "
                                  "the sweep had arrived in full (latency %2 ms). Record longer."),
                           {FixedPointText((latency + sweepLength - capture.size()) / rate, 2),
                            FixedPointText(a.latencyS * 1000.0, 0)}));
  }
  if (!noiseOnly.empty())
    a.snr = OctaveSnrs(capture, noiseOnly, rate, options.lowHz, options.highHz);
  if (a.peakDbfs < kQuietPeakDbfs) {
    return Refuse(
        a, CaptureProblem::kTooQuiet,
        FillText(UiText("SweepAnalysis",
                        "The level is too low: the capture peaks at %1 dBFS (%2 dB "
                        "headroom). Raise the output level or the input gain by %3 dB."),
                 {Db(a.peakDbfs), Db(a.headroomDb), FixedPointText(a.headroomDb - 12.0, 0)}));
  }
  for (const OctaveSnr& o : a.snr) {
    if (o.snrDb < kMinimumSnrDb) {
      return Refuse(a, CaptureProblem::kTooQuiet,
                    FillText(UiText("SweepAnalysis",
                                    "The level is too low: in the %1 Hz octave the signal is only "
                                    "%2 dB above the noise (at least %3 dB are needed). Raise the "
                                    "output level or lower the noise."),
                             {OctaveName(o.centreHz), Db(o.snrDb), Db(kMinimumSnrDb)}));
    }
  }

  // Window around the peak, read circularly so a peak at 0 keeps what precedes it.
  const auto pre = static_cast<std::size_t>(std::llround(options.preMs * rate / 1000.0));
  const auto post = static_cast<std::size_t>(std::llround(options.windowMs * rate / 1000.0));
  const auto fall = static_cast<std::size_t>(std::llround(options.fallMs * rate / 1000.0));
  const std::size_t length = std::min(pre + post, n);
  std::vector<double> windowed(length);
  for (std::size_t i = 0; i < length; ++i) {
    double w = 1.0;
    if (i < pre) w = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(pre));
    const std::size_t toEnd = length - i;
    if (toEnd <= fall)
      w *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(toEnd) / static_cast<double>(fall + 1));
    windowed[i] = w * impulse[(peakAt + n - pre + i) % n];
  }
  // Fine bins (at most 0.4 Hz): 1/48 octave at 20 Hz is 0.29 Hz wide.
  const std::size_t m =
      NextFftSize(std::max<std::size_t>(length, static_cast<std::size_t>(rate * 2.5)));
  const Bins x = ForwardReal(std::span<const double>(windowed), m);
  a.spectrum.binHz = rate / static_cast<double>(m);
  a.spectrum.power.resize(x.size());
  for (std::size_t k = 0; k < x.size(); ++k) a.spectrum.power[k] = std::norm(x[k]);

  FrequencyResponse& r = a.response;
  r.hz = LogGrid(options.lowHz, std::min(options.highHz, sweep.EndHz()), options.pointsPerOctave);
  const std::vector<double> power = SmoothOntoGrid(a.spectrum, r.hz, options.smoothing);
  r.db.resize(power.size());
  for (std::size_t i = 0; i < power.size(); ++i) r.db[i] = DbOfPower(power[i]);
  if (options.smoothing.kind == Smoothing::Kind::kNone) {
    // Phase relative to the peak's arrival, at the bin nearest each grid frequency.
    for (double hz : r.hz) {
      const auto k = static_cast<std::size_t>(std::llround(hz / a.spectrum.binHz));
      const std::complex<double> bin = k < x.size() ? x[k] : std::complex<double>{};
      const double shift =
          2.0 * kPi * static_cast<double>(k) * static_cast<double>(pre) / static_cast<double>(m);
      r.phaseDeg.push_back(std::arg(bin * std::polar(1.0, shift)) * 180.0 / kPi);
    }
  }
  a.ok = true;
  return a;
}

}  // namespace halvo
