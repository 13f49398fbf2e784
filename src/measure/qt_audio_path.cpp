#include "measure/qt_audio_path.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace halvo {
namespace {

// The sweep from memory, then silence until the run ends: a sink that runs dry stops and
// would cut the room's decay from the recording.
class PlaybackDevice : public QIODevice {
 public:
  explicit PlaybackDevice(std::vector<float> samples) : samples_(std::move(samples)) {
    open(QIODevice::ReadOnly);
  }
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return 1 << 20; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    const auto frames = static_cast<std::size_t>(maxSize) / sizeof(float);
    const std::size_t left = samples_.size() - std::min(position_, samples_.size());
    const std::size_t copied = std::min(frames, left);
    if (copied > 0) std::memcpy(data, samples_.data() + position_, copied * sizeof(float));
    std::memset(data + copied * sizeof(float), 0, (frames - copied) * sizeof(float));
    position_ += copied;
    return static_cast<qint64>(frames * sizeof(float));
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  std::vector<float> samples_;
  std::size_t position_ = 0;
};

QAudioFormat MonoFloat(int rate) {
  QAudioFormat format;
  format.setSampleRate(rate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Float);
  return format;
}

}  // namespace

QtAudioPath::QtAudioPath(const QAudioDevice& output, const QAudioDevice& input, QObject* parent)
    : QObject(parent),
      output_(output.isNull() ? QMediaDevices::defaultAudioOutput() : output),
      input_(input.isNull() ? QMediaDevices::defaultAudioInput() : input) {
  if (output_.isNull() || input_.isNull()) {
    problem_ = tr("No sound output or input is available.");
    return;
  }
  rate_ = 0;
  for (int rate : {48000, 44100}) {
    if (output_.isFormatSupported(MonoFloat(rate)) && input_.isFormatSupported(MonoFloat(rate))) {
      rate_ = rate;
      break;
    }
  }
  if (rate_ == 0) {
    rate_ = 48000;
    problem_ = tr("The sound devices take neither 48 kHz nor 44.1 kHz.");
  }
  watchdog_.setSingleShot(true);
  watchdog_.setInterval(kInputTimeoutMs);
  connect(&watchdog_, &QTimer::timeout, this, [this] {
    AudioRun run;
    run.error = tr("The input delivers no sound: check the input device.").toStdString();
    Finish(std::move(run));
  });
}

QtAudioPath::~QtAudioPath() {
  done_ = nullptr;
  if (running_) Stop();
}

void QtAudioPath::Start(std::vector<float> played, std::size_t captureFrames, LevelCallback level,
                        DoneCallback done) {
  if (running_) Stop();
  level_ = std::move(level);
  done_ = std::move(done);
  if (!problem_.isEmpty()) {
    AudioRun run;
    run.error = problem_.toStdString();
    Finish(std::move(run));
    return;
  }
  captureFrames_ = captureFrames;
  capture_.clear();
  capture_.reserve(captureFrames);
  running_ = true;
  const QAudioFormat format = MonoFloat(rate_);
  source_ = std::make_unique<QAudioSource>(input_, format);
  sink_ = std::make_unique<QAudioSink>(output_, format);
  playing_ = std::make_unique<PlaybackDevice>(std::move(played));
  // A second of buffer each way: a busy machine that is late for a while must not drop samples
  // (a drop-out reads as a deep notch). The latency it adds is found on the impulse peak.
  const qsizetype buffer = static_cast<qsizetype>(rate_ * sizeof(float));
  source_->setBufferSize(buffer);
  sink_->setBufferSize(buffer);
  // The input first: whatever the output's start-up delay, the recording is already running.
  recording_ = source_->start();
  if (recording_ == nullptr || source_->error() != QAudio::NoError) {
    AudioRun run;
    run.error = tr("The input device cannot be opened.").toStdString();
    Finish(std::move(run));
    return;
  }
  connect(recording_, &QIODevice::readyRead, this, &QtAudioPath::ReadInput);
  sink_->start(playing_.get());
  if (sink_->error() != QAudio::NoError) {
    AudioRun run;
    run.error = tr("The output device cannot be opened.").toStdString();
    Finish(std::move(run));
    return;
  }
  watchdog_.start();
}

void QtAudioPath::ReadInput() {
  if (!running_ || recording_ == nullptr) return;
  const QByteArray bytes = recording_->readAll();
  const auto frames = static_cast<std::size_t>(bytes.size()) / sizeof(float);
  if (frames == 0) return;
  watchdog_.start();
  const std::size_t take = std::min(frames, captureFrames_ - capture_.size());
  const std::size_t at = capture_.size();
  capture_.resize(at + take);
  std::memcpy(capture_.data() + at, bytes.constData(), take * sizeof(float));
  float peak = 0.0f;
  for (std::size_t i = at; i < capture_.size(); ++i) peak = std::max(peak, std::abs(capture_[i]));
  if (level_) level_(20.0 * std::log10(std::max(peak, 1e-15f)));
  if (capture_.size() >= captureFrames_) {
    AudioRun run;
    run.ok = true;
    run.capture = std::move(capture_);
    Finish(std::move(run));
  }
}

void QtAudioPath::Stop() {
  if (!running_) return;
  AudioRun run;
  run.stopped = true;
  run.error = tr("The measurement was stopped.").toStdString();
  Finish(std::move(run));
}

void QtAudioPath::Finish(AudioRun run) {
  running_ = false;
  watchdog_.stop();
  if (recording_ != nullptr) disconnect(recording_, nullptr, this, nullptr);
  recording_ = nullptr;
  if (sink_) sink_->stop();
  if (source_) source_->stop();
  // The devices go once this call has returned: Finish may run inside their own signals.
  QAudioSink* sink = sink_.release();
  QAudioSource* source = source_.release();
  QIODevice* playing = playing_.release();
  QTimer::singleShot(0, this, [sink, source, playing] {
    delete sink;
    delete source;
    delete playing;
  });
  DoneCallback done = std::move(done_);
  done_ = nullptr;
  if (done) done(std::move(run));
}

}  // namespace halvo
