#pragma once

// A room measurement as the editor's window runs it: one sweep per microphone position, each
// checked and analysed as it arrives, the positions' power average, the calibration and the
// smoothing applied to all of them; and the simulated room of the demonstration as an audio path.
//
//   RoomMeasurement::Start(path, settings)   position 1 of settings.positions
//   MeasureNextPosition()                    after "Place the microphone at position 2 of 5"
//                                            (or the same position again after a refusal)
//   Stop()                                   ends the sweep that plays; what was measured stays
//   SetSmoothing / SetCalibration            every position again, from its kept spectrum
//   Open(response, name)                     a measurement read from a file (one position)
//
// A refused capture keeps nothing of itself: the positions measured before it stay, and the
// same position can be measured again. Every change of state calls `changed` (on the path's
// thread, which for the window is the UI thread).

#include <functional>
#include <string>
#include <vector>

#include "measure/audio_path.h"
#include "measure/frequency_response.h"
#include "measure/response_files.h"
#include "measure/sweep.h"
#include "params/model.h"

namespace halvo {

struct MeasurementSettings {
  double levelDbfs = -12.0;
  double lengthS = 5.0;
  int positions = 1;
  double lowHz = 20.0;
  double highHz = 20000.0;
};

inline constexpr int kMaxPositions = 16;
// Recorded after the sweep: the path's latency (a sound server's buffers) and the room's decay.
inline constexpr double kCaptureTailS = 1.5;

class RoomMeasurement {
 public:
  enum class State { kIdle, kMeasuring, kBetweenPositions, kRefused, kDone };
  using Changed = std::function<void()>;

  explicit RoomMeasurement(Changed changed = {}) : changed_(std::move(changed)) {}

  // False with Message() saying why when the settings cannot be played.
  bool Start(AudioPath& path, const MeasurementSettings& settings);
  void MeasureNextPosition();
  void Stop();
  void Clear();

  void SetSmoothing(const Smoothing& smoothing);
  // nullptr: none.
  void SetCalibration(const Calibration* calibration);
  void Open(FrequencyResponse response, std::string name);

  State CurrentState() const { return state_; }
  // 1-based: the position measuring, or next to measure, or refused.
  int Position() const { return position_; }
  int Positions() const { return settings_.positions; }
  const std::string& Message() const { return message_; }
  double PeakDbfs() const { return peakDbfs_; }
  // The time one position's capture takes.
  double CaptureSeconds() const;
  const Smoothing& CurrentSmoothing() const { return smoothing_; }
  // The measured positions, calibrated and smoothed; their power average.
  const std::vector<FrequencyResponse>& PositionResponses() const { return responses_; }
  const FrequencyResponse& Average() const { return average_; }
  bool HasResult() const { return !average_.Empty(); }
  // A measurement opened from a file cannot be smoothed again.
  bool Resmoothable() const { return !spectra_.empty(); }
  const std::string& OpenedName() const { return openedName_; }

  // "Place the microphone at position 2 of 5"
  static std::string PositionPrompt(int position, int positions);

 private:
  void MeasurePosition();
  void Finished(AudioRun run);
  void Rebuild();
  void Notify() {
    if (changed_) changed_();
  }

  Changed changed_;
  AudioPath* path_ = nullptr;
  MeasurementSettings settings_;
  SweepSpec sweep_;
  std::vector<float> played_;
  State state_ = State::kIdle;
  int position_ = 1;
  std::string message_;
  double peakDbfs_ = -300.0;
  Smoothing smoothing_;
  Calibration calibration_;
  bool calibrated_ = false;
  std::vector<double> grid_;
  std::vector<PowerSpectrum> spectra_;
  std::vector<FrequencyResponse> responses_;
  FrequencyResponse average_;
  std::string openedName_;
};

// The demonstration's room: every run passes the sweep through the equaliser of the page shown
// (as the store holds it at that moment, so a correction shows in the next measurement) and
// the example room, with a little latency and noise. Options() lets a caller make the input
// clip, go quiet or fall silent.
class DemoRoomPath : public AudioPath {
 public:
  explicit DemoRoomPath(const ParamModel& model, int rate = 48000);
  int Rate() const override { return rate_; }
  void Start(std::vector<float> played, std::size_t captureFrames, LevelCallback level,
             DoneCallback done) override;
  void Stop() override {}
  CaptureOptions& Options() { return options_; }

 private:
  const ParamModel& model_;
  int rate_;
  RoomModel room_;
  CaptureOptions options_;
  std::uint32_t runs_ = 0;
};

}  // namespace halvo
