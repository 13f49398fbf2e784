// The measurement's audio through Qt Multimedia and the real sound server scripts/test starts:
// a sweep played into a null sink and recorded from its monitor is measured flat, run after
// run. Without the server the test fails and says so.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <cmath>
#include <optional>

#include "measure/qt_audio_path.h"
#include "measure/sweep_analysis.h"

namespace halvo {
namespace {

std::optional<QAudioDevice> Find(const QList<QAudioDevice>& devices, const QByteArray& id) {
  for (const QAudioDevice& d : devices) {
    if (d.id() == id) return d;
  }
  return std::nullopt;
}

AudioRun RunOnce(QtAudioPath& path, const std::vector<float>& sweep, std::size_t frames,
                 double& meterPeak) {
  AudioRun result;
  bool finished = false;
  QEventLoop loop;
  path.Start(
      sweep, frames, [&](double peak) { meterPeak = std::max(meterPeak, peak); },
      [&](AudioRun run) {
        result = std::move(run);
        finished = true;
        loop.quit();
      });
  if (!finished) {
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
  }
  if (!finished) result.error = "no result within 60 s";
  return result;
}

TEST(QtAudioPath, LoopThroughTheSoundServerMeasuresFlat) {
  const QByteArray sink = qgetenv("HALVO_TEST_SINK");
  ASSERT_FALSE(sink.isEmpty()) << "HALVO_TEST_SINK is not set: scripts/test starts the sound "
                                  "server and names its loop sink";
  const auto output = Find(QMediaDevices::audioOutputs(), sink);
  const auto input = Find(QMediaDevices::audioInputs(), sink + "_input");
  std::string offered;
  // Appended, not concatenated: gcc 12 warns falsely (-Wrestrict) on " " + string when optimising.
  for (const QAudioDevice& d : QMediaDevices::audioOutputs()) {
    offered.append(" ").append(d.id().toStdString());
  }
  for (const QAudioDevice& d : QMediaDevices::audioInputs()) {
    offered.append(" ").append(d.id().toStdString());
  }
  ASSERT_TRUE(output && input) << "the sound server offers no " << sink.constData() << " sink "
                               << "with a monitor; the devices are:" << offered;
  QtAudioPath path(*output, *input);
  ASSERT_TRUE(path.Problem().isEmpty()) << path.Problem().toStdString();
  ASSERT_EQ(path.Rate(), 48000);

  SweepSpec sweep;
  sweep.lengthS = 3.0;
  const std::vector<float> played = GenerateSweep(sweep);
  const std::size_t frames = played.size() + static_cast<std::size_t>(3.0 * sweep.rate);
  AnalysisOptions options;
  options.smoothing = {Smoothing::Kind::kOctave, 12};
  std::vector<FrequencyResponse> runs;
  for (int i = 0; i < 3; ++i) {
    double meter = -300.0;
    const AudioRun run = RunOnce(path, played, frames, meter);
    ASSERT_TRUE(run.ok) << run.error;
    ASSERT_EQ(run.capture.size(), frames);
    const CaptureAnalysis a = AnalyseCapture(sweep, run.capture, options);
    ASSERT_TRUE(a.ok) << a.message;
    EXPECT_NEAR(meter, a.peakDbfs, 0.01);
    // Flat around its own level: the server's channel mapping (mono played to a stereo sink,
    // recorded back as mono) may move the level as a whole.
    double sum = 0.0;
    int count = 0;
    for (std::size_t j = 0; j < a.response.hz.size(); ++j) {
      if (a.response.hz[j] < 50.0 || a.response.hz[j] > 16000.0) continue;
      sum += a.response.db[j];
      ++count;
    }
    const double level = sum / count;
    double worst = 0.0;
    for (std::size_t j = 0; j < a.response.hz.size(); ++j) {
      if (a.response.hz[j] < 50.0 || a.response.hz[j] > 16000.0) continue;
      worst = std::max(worst, std::abs(a.response.db[j] - level));
    }
    std::cout << "run " << i + 1 << ": latency " << a.latencyS * 1000 << " ms, level " << level
              << " dB, largest deviation from it " << worst << " dB (50 Hz-16 kHz)\n";
    EXPECT_LE(worst, 0.5);
    runs.push_back(a.response);
  }
  for (int i = 1; i < 3; ++i) {
    double squares = 0.0;
    for (std::size_t j = 0; j < runs[0].hz.size(); ++j) {
      const double d = runs[i].db[j] - runs[0].db[j];
      squares += d * d;
    }
    const double rms = std::sqrt(squares / static_cast<double>(runs[0].hz.size()));
    std::cout << "run " << i + 1 << " against run 1: " << rms << " dB rms\n";
    EXPECT_LE(rms, 0.25);
  }
}

TEST(QtAudioPath, StopEndsTheRunAtOnce) {
  const QByteArray sink = qgetenv("HALVO_TEST_SINK");
  ASSERT_FALSE(sink.isEmpty()) << "HALVO_TEST_SINK is not set";
  const auto output = Find(QMediaDevices::audioOutputs(), sink);
  const auto input = Find(QMediaDevices::audioInputs(), sink + "_input");
  ASSERT_TRUE(output && input);
  QtAudioPath path(*output, *input);
  AudioRun result;
  int calls = 0;
  path.Start(std::vector<float>(48000, 0.0f), 10 * 48000, {}, [&](AudioRun run) {
    result = std::move(run);
    ++calls;
  });
  QEventLoop loop;
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();
  path.Stop();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(result.stopped);
  EXPECT_FALSE(result.ok);
  path.Stop();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace halvo
