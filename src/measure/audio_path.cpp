#include "measure/audio_path.h"

#include <algorithm>
#include <cmath>

namespace halvo {

void SimulatedAudioPath::Start(std::vector<float> played, std::size_t captureFrames,
                               LevelCallback level, DoneCallback done) {
  CaptureOptions options = options_;
  const double recorded = static_cast<double>(captureFrames) / room_.Rate();
  options.tailS = std::max(
      0.0, recorded - options.latencyS - static_cast<double>(played.size()) / room_.Rate());
  AudioRun run;
  run.capture = room_.Capture(played, options);
  run.capture.resize(captureFrames, 0.0f);
  float peak = 0.0f;
  for (float s : run.capture) peak = std::max(peak, std::abs(s));
  if (level) level(20.0 * std::log10(std::max(peak, 1e-15f)));
  run.ok = true;
  if (done) done(std::move(run));
}

}  // namespace halvo
