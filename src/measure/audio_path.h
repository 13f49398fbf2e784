#pragma once

// Audio out and in for a measurement, behind one interface: the system's sound devices
// (QtAudioPath, Qt Multimedia) or the simulated room (SimulatedAudioPath), so the measurement
// sequence and its tests do not care which.
//
//   Rate()         the sample rate the sweep must be generated at
//   Start(played, captureFrames, level, done)
//                  plays `played` and records captureFrames frames from about the same moment
//                  (the analysis finds the latency); `level` reports the input's peak in dBFS
//                  as the capture runs (the meter), `done` is called once, on the caller's
//                  thread, with the capture or the reason it failed
//   Stop()         ends a run early; `done` reports it as stopped

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "measure/simulated_room.h"

namespace halvo {

struct AudioRun {
  bool ok = false;
  bool stopped = false;
  std::string error;
  std::vector<float> capture;
};

class AudioPath {
 public:
  using LevelCallback = std::function<void(double peakDbfs)>;
  using DoneCallback = std::function<void(AudioRun run)>;

  virtual ~AudioPath() = default;
  virtual int Rate() const = 0;
  virtual void Start(std::vector<float> played, std::size_t captureFrames, LevelCallback level,
                     DoneCallback done) = 0;
  virtual void Stop() = 0;
};

// The simulated room answers at once: done is called before Start returns.
class SimulatedAudioPath : public AudioPath {
 public:
  SimulatedAudioPath(const SimulatedRoom& room, CaptureOptions options)
      : room_(room), options_(options) {}
  int Rate() const override { return room_.Rate(); }
  void Start(std::vector<float> played, std::size_t captureFrames, LevelCallback level,
             DoneCallback done) override;
  void Stop() override {}

 private:
  const SimulatedRoom& room_;
  CaptureOptions options_;
};

}  // namespace halvo
