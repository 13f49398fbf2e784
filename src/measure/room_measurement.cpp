#include "measure/room_measurement.h"

#include <algorithm>
#include <cmath>

#include "measure/simulated_room.h"
#include "measure/sweep_analysis.h"
#include "params/ui_text.h"

namespace halvo {

std::string RoomMeasurement::PositionPrompt(int position, int positions) {
  return FillText(UiText("RoomMeasurement", "Place the microphone at position %1 of %2"),
                  {std::to_string(position), std::to_string(positions)});
}

double RoomMeasurement::CaptureSeconds() const { return sweep_.lengthS + kCaptureTailS; }

bool RoomMeasurement::Start(AudioPath& path, const MeasurementSettings& settings) {
  if (state_ == State::kMeasuring) return false;
  SweepSpec sweep;
  sweep.rate = path.Rate();
  sweep.fromHz = SweepFromForRange(settings.lowHz);
  sweep.lengthS = settings.lengthS;
  sweep.levelDbfs = settings.levelDbfs;
  std::string problem = CheckSweepSpec(sweep);
  if (problem.empty() && (settings.positions < 1 || settings.positions > kMaxPositions)) {
    problem =
        FillText(UiText("RoomMeasurement", "The number of positions must lie between 1 and %1."),
                 {std::to_string(kMaxPositions)});
  }
  if (!problem.empty()) {
    message_ = problem;
    Notify();
    return false;
  }
  path_ = &path;
  settings_ = settings;
  sweep_ = sweep;
  played_ = GenerateSweep(sweep_);
  spectra_.clear();
  responses_.clear();
  average_ = {};
  openedName_.clear();
  grid_ =
      LogGrid(settings_.lowHz, std::min(settings_.highHz, sweep_.EndHz()), kDefaultPointsPerOctave);
  position_ = 1;
  MeasurePosition();
  return true;
}

void RoomMeasurement::MeasureNextPosition() {
  if (path_ == nullptr || (state_ != State::kBetweenPositions && state_ != State::kRefused)) {
    return;
  }
  MeasurePosition();
}

void RoomMeasurement::MeasurePosition() {
  state_ = State::kMeasuring;
  message_.clear();
  peakDbfs_ = -300.0;
  Notify();
  const auto frames = played_.size() + static_cast<std::size_t>(kCaptureTailS * sweep_.rate);
  // The simulated room answers before Start returns: nothing may follow this call.
  path_->Start(
      played_, frames,
      [this](double peak) {
        peakDbfs_ = peak;
        Notify();
      },
      [this](AudioRun run) { Finished(std::move(run)); });
}

void RoomMeasurement::Stop() {
  if (state_ == State::kMeasuring && path_ != nullptr) path_->Stop();
}

void RoomMeasurement::Finished(AudioRun run) {
  if (run.stopped) {
    state_ = responses_.empty() ? State::kIdle : State::kBetweenPositions;
    message_ = FillText(UiText("RoomMeasurement", "Stopped: position %1 was not measured."),
                        {std::to_string(position_)});
    Notify();
    return;
  }
  if (!run.ok) {
    state_ = State::kRefused;
    message_ = run.error;
    Notify();
    return;
  }
  AnalysisOptions options;
  options.lowHz = settings_.lowHz;
  options.highHz = settings_.highHz;
  options.smoothing = smoothing_;
  const CaptureAnalysis a = AnalyseCapture(sweep_, played_, run.capture, options);
  peakDbfs_ = a.peakDbfs;
  if (!a.ok) {
    state_ = State::kRefused;
    message_ = a.message;
    Notify();
    return;
  }
  spectra_.push_back(a.spectrum);
  Rebuild();
  if (position_ < settings_.positions) {
    ++position_;
    state_ = State::kBetweenPositions;
    message_ = PositionPrompt(position_, settings_.positions);
  } else {
    state_ = State::kDone;
    message_.clear();
  }
  Notify();
}

void RoomMeasurement::Rebuild() {
  if (spectra_.empty()) return;
  responses_.clear();
  for (const PowerSpectrum& s : spectra_) {
    FrequencyResponse r;
    r.hz = grid_;
    const std::vector<double> power = SmoothOntoGrid(s, r.hz, smoothing_);
    r.db.resize(power.size());
    for (std::size_t i = 0; i < power.size(); ++i) r.db[i] = DbOfPower(power[i]);
    if (calibrated_) ApplyCalibration(r, calibration_);
    responses_.push_back(std::move(r));
  }
  std::string error;
  if (!PowerAverage(responses_, average_, error)) average_ = {};
}

void RoomMeasurement::SetSmoothing(const Smoothing& smoothing) {
  smoothing_ = smoothing;
  Rebuild();
  Notify();
}

void RoomMeasurement::SetCalibration(const Calibration* calibration) {
  calibrated_ = calibration != nullptr;
  calibration_ = calibrated_ ? *calibration : Calibration{};
  Rebuild();
  Notify();
}

void RoomMeasurement::Open(FrequencyResponse response, std::string name) {
  if (state_ == State::kMeasuring) return;
  spectra_.clear();
  responses_ = {response};
  average_ = std::move(response);
  openedName_ = std::move(name);
  state_ = State::kDone;
  message_.clear();
  Notify();
}

void RoomMeasurement::Clear() {
  if (state_ == State::kMeasuring) return;
  spectra_.clear();
  responses_.clear();
  average_ = {};
  openedName_.clear();
  state_ = State::kIdle;
  message_.clear();
  Notify();
}

DemoRoomPath::DemoRoomPath(const ParamModel& model, int rate)
    : model_(model), rate_(rate), room_(ExampleRoom()) {
  options_.latencyS = 0.12;
  options_.noiseDbfs = -100.0;
}

void DemoRoomPath::Start(std::vector<float> played, std::size_t captureFrames, LevelCallback level,
                         DoneCallback done) {
  const EditorState& st = model_.state;
  const SimulatedRoom room(
      room_, PageEqualiser(model_, st.CurrentPage, st.CurrentMode, st.EffectSubPage), rate_);
  // Each run has noise of its own, as two sweeps in a room do.
  CaptureOptions options = options_;
  options.noiseSeed += runs_++;
  SimulatedAudioPath(room, options)
      .Start(std::move(played), captureFrames, std::move(level), std::move(done));
}

}  // namespace halvo
