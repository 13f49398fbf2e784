#pragma once

// The measurement's audio through the system's sound devices (Qt Multimedia: PulseAudio or
// PipeWire on Linux). The sweep is played from memory through a QAudioSink in pull mode, the
// input is read from a QAudioSource in push mode, one channel of 32-bit float samples at 48 kHz
// (44.1 kHz where a device takes nothing else). Everything runs on the thread that owns the
// object; `done` comes from its event loop.

#include <QAudioDevice>
#include <QObject>
#include <QTimer>
#include <memory>

#include "measure/audio_path.h"

class QAudioSink;
class QAudioSource;
class QIODevice;

namespace halvo {

class QtAudioPath : public QObject, public AudioPath {
  Q_OBJECT
 public:
  // Null devices: the system's defaults.
  QtAudioPath(const QAudioDevice& output, const QAudioDevice& input, QObject* parent = nullptr);
  ~QtAudioPath() override;

  // Empty when the devices take 48 kHz or 44.1 kHz mono float; otherwise why not.
  QString Problem() const { return problem_; }
  int Rate() const override { return rate_; }
  void Start(std::vector<float> played, std::size_t captureFrames, LevelCallback level,
             DoneCallback done) override;
  void Stop() override;

  // A run that gets no input data for this long fails (a device that delivers nothing).
  static constexpr int kInputTimeoutMs = 10000;

 private:
  void ReadInput();
  void Finish(AudioRun run);

  QAudioDevice output_;
  QAudioDevice input_;
  int rate_ = 48000;
  QString problem_;
  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<QAudioSource> source_;
  std::unique_ptr<QIODevice> playing_;
  QIODevice* recording_ = nullptr;
  QTimer watchdog_;
  std::size_t captureFrames_ = 0;
  std::vector<float> capture_;
  LevelCallback level_;
  DoneCallback done_;
  bool running_ = false;
};

}  // namespace halvo
