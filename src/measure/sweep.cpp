#include "measure/sweep.h"

#include <cmath>
#include <numbers>

#include "params/number_text.h"
#include "params/ui_text.h"

namespace halvo {

std::size_t SweepSpec::SampleCount() const {
  return static_cast<std::size_t>(std::llround(lengthS * rate));
}

std::string CheckSweepSpec(const SweepSpec& spec) {
  if (spec.rate < 8000 || spec.rate > 192000) {
    return UiText("Sweep", "The sample rate must lie between 8000 and 192000 Hz.");
  }
  if (!(spec.lengthS >= 0.5 && spec.lengthS <= 60.0)) {
    return UiText("Sweep", "The sweep must last between 0.5 and 60 seconds.");
  }
  if (!(spec.levelDbfs >= -60.0 && spec.levelDbfs <= 0.0)) {
    return UiText("Sweep", "The sweep level must lie between -60 and 0 dBFS.");
  }
  const double nyquist = spec.rate / 2.0;
  if (!(spec.fromHz >= 1.0) || !(spec.EndHz() <= nyquist) || !(spec.EndHz() >= spec.fromHz * 4.0)) {
    return FillText(UiText("Sweep",
                           "The sweep must start at 1 Hz or above and end at least two octaves "
                           "higher, at most at half the sample rate (%1 Hz)."),
                    {FixedPointText(nyquist, 0)});
  }
  return {};
}

std::vector<float> GenerateSweep(const SweepSpec& spec) {
  const std::size_t n = spec.SampleCount();
  const double f1 = spec.fromHz;
  const double f2 = spec.EndHz();
  const double octaves = std::log2(f2 / f1);
  const double rate = spec.rate;
  const double l = spec.lengthS / std::log(f2 / f1);
  const double amplitude = std::pow(10.0, spec.levelDbfs / 20.0);
  const double fadeIn = spec.lengthS * kSweepFadeInOctaves / octaves;
  const double fadeOut = spec.lengthS * kSweepFadeOutOctaves / octaves;
  std::vector<float> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    double gain = amplitude;
    if (t < fadeIn) gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / fadeIn);
    const double left = spec.lengthS - t;
    if (left < fadeOut)
      gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(left, 0.0) / fadeOut);
    const double phase = 2.0 * std::numbers::pi * f1 * l * (std::exp(t / l) - 1.0);
    out[i] = static_cast<float>(gain * std::sin(phase));
  }
  return out;
}

}  // namespace halvo
