#include "measure/sweep_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "measure/audio_path.h"
#include "measure/simulated_room.h"
#include "params/store_ops.h"
#include "params/value_tables.h"
#include "response/curve_host.h"
#include "response/response_curves.h"

namespace halvo {
namespace {

struct Deviation {
  double max = 0.0;
  double rms = 0.0;
  double atHz = 0.0;
};

Deviation Compare(const FrequencyResponse& a, const FrequencyResponse& b, double lowHz,
                  double highHz) {
  Deviation d;
  double sum = 0.0;
  int count = 0;
  for (std::size_t i = 0; i < a.hz.size() && i < b.hz.size(); ++i) {
    if (a.hz[i] < lowHz || a.hz[i] > highHz) continue;
    const double e = std::abs(a.db[i] - b.db[i]);
    if (e > d.max) {
      d.max = e;
      d.atHz = a.hz[i];
    }
    sum += e * e;
    ++count;
  }
  d.rms = count ? std::sqrt(sum / count) : 0.0;
  return d;
}

// The music page with three bands moved, so the page's equaliser is part of what is measured.
std::unique_ptr<ParamModel> MusicPageWithBands() {
  auto model = std::make_unique<ParamModel>();
  InitializeParamModel(*model);
  model->state.CurrentPage = PageMusic;
  NullCurveHost host;
  ResponseCurves curves(*model, host);
  curves.BuildCurvePoints();
  const int gains[] = {-60, 35, -45};
  for (int i = 0, done = 0; i < curves.PointCount() && done < 3; ++i) {
    const CurvePoint& p = *curves.Point(i);
    if (p.Kind != kPointBand) continue;
    WriteRecord(model->store, static_cast<int>(p.Address), kSlotSing,
                [&](ParamRecord& r) { r.GainCode = kGainCodeZero + gains[done]; });
    ++done;
  }
  return model;
}

class SweepAnalysis : public ::testing::Test {
 protected:
  SweepAnalysis()
      : model_(MusicPageWithBands()),
        room_(ExampleRoom(), PageEqualiser(*model_, PageMusic, kSlotSing)),
        played_(GenerateSweep(sweep_)) {
    // 60 dB below the capture's rms.
    const std::vector<float> clean = room_.Capture(played_, {});
    double sum = 0.0;
    for (std::size_t i = 0; i < played_.size(); ++i) sum += double(clean[i]) * clean[i];
    quiet_.noiseDbfs = 10.0 * std::log10(sum / static_cast<double>(played_.size())) - 60.0;
  }

  CaptureAnalysis Analyse(const CaptureOptions& options) {
    const std::vector<float> capture = room_.Capture(played_, options);
    return AnalyseCapture(sweep_, capture, analysis_);
  }
  FrequencyResponse Known() const {
    return room_.KnownResponse(
        LogGrid(analysis_.lowHz, analysis_.highHz, analysis_.pointsPerOctave), analysis_.smoothing);
  }

  std::unique_ptr<ParamModel> model_;
  SweepSpec sweep_;
  SimulatedRoom room_;
  std::vector<float> played_;
  AnalysisOptions analysis_;
  CaptureOptions quiet_;
};

TEST_F(SweepAnalysis, MatchesTheKnownRoomAtSixtyDecibelsSignalToNoise) {
  const CaptureAnalysis a = Analyse(quiet_);
  ASSERT_TRUE(a.ok) << a.message;
  const Deviation d = Compare(a.response, Known(), 20.0, 20000.0);
  std::cout << "60 dB SNR, 1/6 octave: max " << d.max << " dB at " << d.atHz << " Hz, rms " << d.rms
            << " dB\n";
  EXPECT_LE(d.max, 0.5);
  EXPECT_LE(d.rms, 0.25);
  EXPECT_EQ(a.response.hz.front(), 20.0);
  EXPECT_GT(a.response.hz.back(), 20000.0 * std::exp2(-1.0 / 48));
}

TEST_F(SweepAnalysis, LatencyOnlyMovesThePeak) {
  const CaptureAnalysis reference = Analyse(quiet_);
  ASSERT_TRUE(reference.ok) << reference.message;
  for (double latency : {0.0013, 0.137, 0.5}) {
    CaptureOptions options = quiet_;
    options.latencyS = latency;
    const CaptureAnalysis a = Analyse(options);
    ASSERT_TRUE(a.ok) << a.message;
    EXPECT_NEAR(a.latencyS, latency, 1.0 / sweep_.rate);
    const Deviation d = Compare(a.response, reference.response, 20.0, 20000.0);
    std::cout << "latency " << latency * 1000 << " ms: max " << d.max << " dB\n";
    EXPECT_LE(d.max, 0.1) << "latency " << latency << " s, at " << d.atHz << " Hz";
  }
}

TEST_F(SweepAnalysis, ClockDriftBetweenOutputAndInput) {
  const CaptureAnalysis reference = Analyse(quiet_);
  ASSERT_TRUE(reference.ok) << reference.message;
  const FrequencyResponse known = Known();
  for (double ppm : {-300.0, 300.0}) {
    CaptureOptions options = quiet_;
    options.driftPpm = ppm;
    options.latencyS = 0.05;
    const CaptureAnalysis a = Analyse(options);
    ASSERT_TRUE(a.ok) << a.message;
    const Deviation fromKnown = Compare(a.response, known, 20.0, 20000.0);
    const Deviation fromReference = Compare(a.response, reference.response, 20.0, 20000.0);
    std::cout << "drift " << ppm << " ppm: max " << fromKnown.max << " dB from the room at "
              << fromKnown.atHz << " Hz, " << fromReference.max
              << " dB from the measurement without drift\n";
    EXPECT_LE(fromReference.max, 0.3) << ppm << " ppm at " << fromReference.atHz << " Hz";
    EXPECT_LE(fromKnown.max, 0.3) << ppm << " ppm at " << fromKnown.atHz << " Hz";
  }
}

TEST_F(SweepAnalysis, RefusesCapturesThatCannotBeTrusted) {
  struct Case {
    const char* name;
    CaptureProblem problem;
    const char* says;
  };
  const std::vector<float> good = room_.Capture(played_, quiet_);
  CaptureOptions hot = quiet_;
  hot.inputGainDb = 30.0;
  CaptureOptions quiet = quiet_;
  quiet.inputGainDb = -40.0;
  quiet.noiseDbfs = quiet_.noiseDbfs + 40.0;  // the room's noise stays where it was
  CaptureOptions hiss = quiet_;
  hiss.noiseDbfs = -60.0;
  const SimulatedRoom silentRoom(RoomModel{{}, 4000.0, 0.0, {}, -300.0}, {});

  const std::vector<std::tuple<Case, std::vector<float>, std::vector<float>>> cases = {
      {{"clipped", CaptureProblem::kClipped, "The input is clipped"},
       room_.Capture(played_, hot),
       {}},
      {{"40 dB too quiet", CaptureProblem::kTooQuiet, "The level is too low"},
       room_.Capture(played_, quiet),
       room_.NoiseOnly(1.0, quiet)},
      {{"silent input", CaptureProblem::kNoSignal, "No signal was recorded"},
       std::vector<float>(good.size(), 0.0f),
       {}},
      {{"wrong input: hiss only", CaptureProblem::kNoSignal, "No signal was recorded"},
       silentRoom.Capture(played_, hiss),
       {}},
      {{"shorter than the sweep", CaptureProblem::kShort, "shorter than the sweep"},
       std::vector<float>(good.begin(), good.begin() + static_cast<long>(played_.size()) - 4800),
       {}},
  };
  for (const auto& [c, capture, noise] : cases) {
    const CaptureAnalysis a = AnalyseCapture(sweep_, capture, analysis_, noise);
    EXPECT_FALSE(a.ok) << c.name;
    EXPECT_EQ(a.problem, c.problem) << c.name << ": " << a.message;
    EXPECT_NE(a.message.find(c.says), std::string::npos) << c.name << ": " << a.message;
    EXPECT_TRUE(a.response.Empty()) << c.name;
    std::cout << c.name << ": " << a.message << "\n";
  }
}

TEST_F(SweepAnalysis, SweepArrivingAfterTheCaptureEndedIsShort) {
  CaptureOptions late = quiet_;
  late.latencyS = 0.4;
  late.tailS = 0.0;
  std::vector<float> capture = room_.Capture(played_, late);
  capture.resize(played_.size() + 4800);  // 0.1 s of tail where 0.4 s of latency needed room
  const CaptureAnalysis a = AnalyseCapture(sweep_, capture, analysis_);
  EXPECT_EQ(a.problem, CaptureProblem::kShort) << a.message;
  EXPECT_NE(a.message.find("before the sweep had arrived"), std::string::npos) << a.message;
}

TEST_F(SweepAnalysis, NoiseCaptureGivesSignalToNoisePerOctave) {
  const std::vector<float> capture = room_.Capture(played_, quiet_);
  const CaptureAnalysis a =
      AnalyseCapture(sweep_, capture, analysis_, room_.NoiseOnly(1.0, quiet_));
  ASSERT_TRUE(a.ok) << a.message;
  ASSERT_EQ(a.snr.size(), 10u);  // 31.5 Hz .. 16 kHz
  for (const OctaveSnr& o : a.snr) EXPECT_GT(o.snrDb, kMinimumSnrDb) << o.centreHz;
  // White noise against a sweep whose power falls 3 dB per octave.
  EXPECT_GT(a.snr.front().snrDb, a.snr.back().snrDb + 20.0);
  EXPECT_NEAR(a.headroomDb, -a.peakDbfs, 1e-9);
}

}  // namespace
}  // namespace halvo

namespace halvo {
namespace {

TEST(SimulatedAudioPath, RecordsAsAsked) {
  const SimulatedRoom room(ExampleRoom(), {});
  CaptureOptions options;
  options.latencyS = 0.25;
  SimulatedAudioPath path(room, options);
  SweepSpec sweep;
  sweep.lengthS = 2.0;
  const std::size_t frames = sweep.SampleCount() + 48000;
  double meter = -300.0;
  AudioRun result;
  path.Start(
      GenerateSweep(sweep), frames, [&](double peak) { meter = peak; },
      [&](AudioRun run) { result = std::move(run); });
  ASSERT_TRUE(result.ok);
  ASSERT_EQ(result.capture.size(), frames);
  const CaptureAnalysis a = AnalyseCapture(sweep, result.capture, AnalysisOptions{});
  ASSERT_TRUE(a.ok) << a.message;
  EXPECT_NEAR(a.latencyS, 0.25, 1.0 / 48000);
  EXPECT_NEAR(meter, a.peakDbfs, 1e-6);
  EXPECT_EQ(path.Rate(), 48000);
}

}  // namespace
}  // namespace halvo
