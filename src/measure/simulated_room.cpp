#include "measure/simulated_room.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>

#include "response/curve_host.h"
#include "response/response_curves.h"

namespace halvo {
namespace {

constexpr double kPi = std::numbers::pi;

// The designs take the graph's rounded 2 pi; the rate here is the simulation's.
BiquadCoeffs ModeSection(const RoomMode& m, int rate) {
  return CalcPeaking(m.hz, rate, 0.0, m.q, m.gainDb);
}

std::complex<double> SectionResponse(const BiquadCoeffs& c, double hz, double rate) {
  const std::complex<double> z1 = std::polar(1.0, -2.0 * kPi * hz / rate);
  const std::complex<double> z2 = z1 * z1;
  return (c.b0 + c.b1 * z1 + c.b2 * z2) / (c.a0 + c.a1 * z1 + c.a2 * z2);
}

void Filter(const BiquadCoeffs& c, std::vector<double>& x) {
  double s1 = 0.0, s2 = 0.0;  // transposed direct form II
  for (double& v : x) {
    const double in = v;
    const double out = c.b0 * in + s1;
    s1 = c.b1 * in - c.a1 * out + s2;
    s2 = c.b2 * in - c.a2 * out;
    v = out;
  }
}

// Band-limited resampling by windowed sinc (Kaiser, 128 taps, read from a table of 512 phases
// with linear interpolation): flat to 21 kHz at 48 kHz, so drift only moves time.
class Resampler {
 public:
  static constexpr int kHalf = 64;
  static constexpr int kPhases = 512;
  Resampler() : table_((2 * kHalf) * kPhases + 1) {
    const double cutoff = 0.95;
    const double beta = 8.6;
    const auto bessel0 = [](double x) {
      double sum = 1.0, term = 1.0;
      for (int k = 1; k < 30; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
      }
      return sum;
    };
    for (std::size_t i = 0; i < table_.size(); ++i) {
      const double t = static_cast<double>(i) / kPhases - kHalf;
      const double sinc = t == 0.0 ? 1.0 : std::sin(kPi * cutoff * t) / (kPi * cutoff * t);
      const double r = t / kHalf;
      const double window = bessel0(beta * std::sqrt(std::max(0.0, 1.0 - r * r))) / bessel0(beta);
      table_[i] = cutoff * sinc * window;
    }
  }
  double Kernel(double t) const {
    const double x = (t + kHalf) * kPhases;
    if (x < 0.0 || x >= static_cast<double>(table_.size() - 1)) return 0.0;
    const auto i = static_cast<std::size_t>(x);
    const double f = x - static_cast<double>(i);
    return table_[i] + f * (table_[i + 1] - table_[i]);
  }
  // The signal read at positions n * step.
  std::vector<double> Run(const std::vector<double>& x, double step, std::size_t count) const {
    std::vector<double> y(count, 0.0);
    for (std::size_t n = 0; n < count; ++n) {
      const double p = static_cast<double>(n) * step;
      const auto centre = static_cast<long long>(std::floor(p));
      const double frac = p - static_cast<double>(centre);
      double sum = 0.0;
      for (long long k = -kHalf + 1; k <= kHalf; ++k) {
        const long long i = centre + k;
        if (i < 0 || i >= static_cast<long long>(x.size())) continue;
        sum += x[static_cast<std::size_t>(i)] * Kernel(static_cast<double>(k) - frac);
      }
      y[n] = sum;
    }
    return y;
  }

 private:
  std::vector<double> table_;
};

}  // namespace

RoomModel ExampleRoom() {
  RoomModel room;
  room.modes = {{38.0, 9.0, 6.0},   {57.0, -7.0, 4.0}, {84.0, 6.0, 8.0},
                {126.0, -5.0, 5.0}, {190.0, 4.0, 6.0}, {700.0, 2.5, 1.5}};
  room.trebleShelfHz = 5000.0;
  room.trebleShelfDb = -4.0;
  room.reflections = {{2.7, 0.25}, {6.1, -0.15}, {11.3, 0.1}};
  room.gainDb = -18.0;
  return room;
}

RoomModel SeededRoom(std::uint32_t seed, int modeCount, int dipCount) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> octave(std::log2(30.0), std::log2(250.0));
  std::uniform_real_distribution<double> q(3.0, 10.0);
  std::uniform_real_distribution<double> peak(4.0, 12.0);
  std::uniform_real_distribution<double> dip(3.0, 9.0);
  RoomModel room;
  room.reflections.clear();
  for (int i = 0; i < modeCount; ++i) {
    const bool isDip = i < dipCount;
    room.modes.push_back(
        {std::exp2(octave(random)), isDip ? -dip(random) : peak(random), q(random)});
  }
  return room;
}

EqualiserSections PageEqualiser(const ParamModel& model, int page, int slot, int subPage) {
  auto work = std::make_unique<ParamModel>(model);
  work->state.CurrentPage = page;
  work->state.CurrentMode = slot;
  work->state.EffectSubPage = subPage;
  NullCurveHost host;
  ResponseCurves curves(*work, host);
  curves.BuildCurvePoints();
  EqualiserSections sections;
  for (int n = 0; n < curves.PointCount(); ++n) {
    const CrossoverCascade c = curves.PointSections(n);
    if (c.sections > 0) sections.push_back(c);
  }
  return sections;
}

SimulatedRoom::SimulatedRoom(RoomModel room, EqualiserSections equaliser, int rate)
    : room_(std::move(room)), equaliser_(std::move(equaliser)), rate_(rate) {
  for (const RoomMode& m : room_.modes) roomSections_.push_back(ModeSection(m, rate_));
  if (room_.trebleShelfDb != 0.0) {
    roomSections_.push_back(
        CalcHighShelf(room_.trebleShelfHz, rate_, 0.0, 0.5, room_.trebleShelfDb));
  }
}

std::complex<double> SimulatedRoom::Response(double hz) const {
  std::complex<double> h = std::pow(10.0, room_.gainDb / 20.0);
  for (const CrossoverCascade& c : equaliser_) {
    const std::complex<double> one = SectionResponse(c.section, hz, rate_);
    for (int s = 0; s < c.sections; ++s) h *= one;
  }
  for (const BiquadCoeffs& c : roomSections_) h *= SectionResponse(c, hz, rate_);
  std::complex<double> echoes = 1.0;
  for (const Reflection& r : room_.reflections) {
    const double delay = std::round(r.delayMs * rate_ / 1000.0);
    echoes += r.gain * std::polar(1.0, -2.0 * kPi * hz * delay / rate_);
  }
  return h * echoes;
}

PowerSpectrum SimulatedRoom::KnownSpectrum(double binHz, std::size_t bins) const {
  PowerSpectrum s;
  s.binHz = binHz;
  s.power.resize(bins);
  for (std::size_t k = 0; k < bins; ++k)
    s.power[k] = std::norm(Response(static_cast<double>(k) * binHz));
  return s;
}

FrequencyResponse SimulatedRoom::KnownResponse(std::span<const double> grid,
                                               const Smoothing& smoothing) const {
  // Bins as fine as the analysis uses, up to the top of the grid and one band beyond.
  const double binHz = 0.25;
  const double top = grid.empty() ? 0.0 : grid.back() * 1.2;
  const PowerSpectrum known = KnownSpectrum(binHz, static_cast<std::size_t>(top / binHz) + 2);
  FrequencyResponse r;
  r.hz.assign(grid.begin(), grid.end());
  for (double p : SmoothOntoGrid(known, grid, smoothing)) r.db.push_back(DbOfPower(p));
  return r;
}

std::vector<float> SimulatedRoom::Capture(std::span<const float> played,
                                          const CaptureOptions& options) const {
  const auto latency = static_cast<std::size_t>(std::llround(options.latencyS * rate_));
  const auto tail = static_cast<std::size_t>(std::llround(options.tailS * rate_));
  const std::size_t length = latency + played.size() + tail;
  std::vector<double> x(length, 0.0);
  for (std::size_t i = 0; i < played.size(); ++i) x[latency + i] = played[i];
  for (const CrossoverCascade& c : equaliser_) {
    for (int s = 0; s < c.sections; ++s) Filter(c.section, x);
  }
  for (const BiquadCoeffs& c : roomSections_) Filter(c, x);
  if (!room_.reflections.empty()) {
    const std::vector<double> direct = x;
    for (const Reflection& r : room_.reflections) {
      const auto delay = static_cast<std::size_t>(std::llround(r.delayMs * rate_ / 1000.0));
      for (std::size_t i = delay; i < length; ++i) x[i] += r.gain * direct[i - delay];
    }
  }
  const double gain = std::pow(10.0, room_.gainDb / 20.0);
  for (double& v : x) v *= gain;
  if (options.driftPpm != 0.0) {
    // The input takes (1 + drift) samples where the output played one.
    const double step = 1.0 / (1.0 + options.driftPpm * 1e-6);
    const auto count = static_cast<std::size_t>(static_cast<double>(length) / step);
    x = Resampler().Run(x, step, count);
  }
  std::mt19937 random(options.noiseSeed);
  std::normal_distribution<double> noise(0.0, std::pow(10.0, options.noiseDbfs / 20.0));
  const double input = std::pow(10.0, options.inputGainDb / 20.0);
  std::vector<float> out(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    double v = (x[i] + noise(random)) * input;
    if (options.clip) v = std::clamp(v, -1.0, 1.0);
    out[i] = static_cast<float>(v);
  }
  return out;
}

std::vector<float> SimulatedRoom::NoiseOnly(double seconds, const CaptureOptions& options) const {
  std::mt19937 random(options.noiseSeed + 7919);
  std::normal_distribution<double> noise(0.0, std::pow(10.0, options.noiseDbfs / 20.0));
  const double input = std::pow(10.0, options.inputGainDb / 20.0);
  std::vector<float> out(static_cast<std::size_t>(std::llround(seconds * rate_)));
  for (float& v : out) v = static_cast<float>(std::clamp(noise(random) * input, -1.0, 1.0));
  return out;
}

}  // namespace halvo
