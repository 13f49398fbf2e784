// Runs the real halvo-preset binary: a sweep written, played through the simulated room,
// recorded to WAV files, analysed (with a calibration and two positions) and fitted into a
// preset; and the refusals that write nothing.

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "measure/response_files.h"
#include "measure/simulated_room.h"
#include "params/preset_file.h"
#include "params/store_ops.h"
#include "params/value_tables.h"
#include "run_program.h"

namespace halvo {
namespace {

namespace fs = std::filesystem;

class MeasureVerbs : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("halvo-measure-verbs-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  test::ProgramResult Run(std::vector<std::string> args) {
    return test::RunProgram(HALVO_PRESET_BIN, std::move(args), dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  static std::vector<float> ReadWav(const std::string& path, int& rate) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    EXPECT_NE(f, nullptr) << path;
    if (f == nullptr) return {};
    std::vector<float> samples(static_cast<std::size_t>(info.frames));
    sf_readf_float(f, samples.data(), info.frames);
    sf_close(f);
    rate = info.samplerate;
    return samples;
  }
  std::string WriteWav(const std::string& name, const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* f = sf_open(Path(name).c_str(), SFM_WRITE, &info);
    EXPECT_NE(f, nullptr);
    sf_writef_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(f);
    return Path(name);
  }

  fs::path dir_;
};

TEST_F(MeasureVerbs, SweepAnalyseAndFitIntoAPreset) {
  const std::string sweepPath = Path("sweep.wav");
  auto r = Run({"sweep", "--out", sweepPath, "--length", "3", "--level", "-10"});
  ASSERT_EQ(r.status, 0) << r.err;
  int rate = 0;
  const std::vector<float> sweep = ReadWav(sweepPath, rate);
  EXPECT_EQ(rate, 48000);
  EXPECT_EQ(sweep.size(), 3u * 48000u);
  float peak = 0;
  for (float s : sweep) peak = std::max(peak, std::abs(s));
  EXPECT_NEAR(20 * std::log10(peak), -10.0, 0.05);

  // Two positions: the room and the same room 2 dB louder around 84 Hz.
  RoomModel near = ExampleRoom();
  RoomModel far = near;
  far.modes[2].gainDb += 2.0;
  CaptureOptions capture;
  capture.latencyS = 0.08;
  capture.noiseDbfs = -100.0;
  const std::string a = WriteWav("a.wav", SimulatedRoom(near, {}).Capture(sweep, capture));
  const std::string b = WriteWav("b.wav", SimulatedRoom(far, {}).Capture(sweep, capture));
  std::ofstream(Path("mic.txt")) << "\"Sens Factor =-2.0dB\"\n20 0\n1000 3,0\n20000 0\n";

  const std::string response = Path("room.txt");
  r = Run({"analyse", sweepPath, a, b, "--smoothing", "1/12", "--calibration", Path("mic.txt"),
           "--out", response});
  ASSERT_EQ(r.status, 0) << r.err;
  const ResponseTextResult parsed = ParseResponseText(test::SlurpFile(response));
  ASSERT_TRUE(parsed.ok) << parsed.error;
  // The two rooms' known responses, smoothed as asked, averaged, less the microphone.
  const Smoothing twelfth{Smoothing::Kind::kOctave, 12};
  const FrequencyResponse one = SimulatedRoom(near, {}).KnownResponse(parsed.response.hz, twelfth);
  const FrequencyResponse two = SimulatedRoom(far, {}).KnownResponse(parsed.response.hz, twelfth);
  const FrequencyResponse mic{{20, 1000, 20000}, {0, 3, 0}, {}};
  double worst = 0.0;
  for (std::size_t i = 0; i < parsed.response.hz.size(); ++i) {
    const double hz = parsed.response.hz[i];
    const double expected =
        DbOfPower((PowerOfDb(one.db[i]) + PowerOfDb(two.db[i])) / 2.0) - mic.DbAt(hz);
    worst = std::max(worst, std::abs(parsed.response.db[i] - expected));
  }
  EXPECT_LE(worst, 0.3);
  EXPECT_NE(test::SlurpFile(response).find("* Power average of 2 positions"), std::string::npos);
  EXPECT_NE(test::SlurpFile(response).find("Sens Factor =-2.0dB"), std::string::npos);

  const std::string preset = Path("p.Orvane02");
  ASSERT_EQ(Run({"default", preset}).status, 0);
  r = Run({"fit-filters", preset, response, "--page", "0", "--slot", "1", "--bands", "6", "--range",
           "25-400", "--out", Path("fitted.Orvane02")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(
      r.out.find("Fit of 6 band(s) to page 0 (music), DISCO, 25-400 Hz, target flat, cuts only."),
      std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("dB before"), std::string::npos) << r.out;
  RecordImage before, after;
  std::string error;
  ASSERT_TRUE(ReadPresetFile(preset, before, error)) << error;
  ASSERT_TRUE(ReadPresetFile(Path("fitted.Orvane02"), after, error)) << error;
  int cut = 0;
  for (int address = 0; address < kPageSize; ++address) {
    EXPECT_EQ(*before.At(address, kSlotSing), *after.At(address, kSlotSing));
    const ParamRecord& r1 = *after.At(address, kSlotDisco);
    if (r1.Kind == 1 && r1.GainCode < kGainCodeZero) ++cut;
    EXPECT_LE(r1.Kind == 1 ? r1.GainCode : 0, kGainCodeZero) << address;
  }
  EXPECT_GE(cut, 3);
}

TEST_F(MeasureVerbs, RefusalsWriteNothing) {
  const std::string sweepPath = Path("sweep.wav");
  ASSERT_EQ(Run({"sweep", "--out", sweepPath, "--length", "2"}).status, 0);
  int rate = 0;
  const std::vector<float> sweep = ReadWav(sweepPath, rate);
  CaptureOptions hot;
  hot.inputGainDb = 30.0;
  const std::string clipped =
      WriteWav("clipped.wav", SimulatedRoom(ExampleRoom(), {}).Capture(sweep, hot));
  const std::string silent = WriteWav("silent.wav", std::vector<float>(sweep.size() + 48000, 0.0f));
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const std::string out = Path("never.txt");
  for (const Case& c :
       {Case{{"analyse", sweepPath, clipped, "--out", out}, "The input is clipped"},
        Case{{"analyse", sweepPath, silent, "--out", out}, "No signal was recorded"},
        Case{{"analyse", sweepPath, sweepPath, silent, "--out", out}, "No signal was recorded"},
        Case{{"analyse", sweepPath, clipped, "--smoothing", "1/5.5"}, "--smoothing takes"},
        Case{{"sweep", "--out", out, "--from", "30000"}, "The sweep must start"},
        Case{{"sweep", "--out", out, "--rate", "4000"}, "--rate takes"},
        Case{{"fit-filters", out, out, "--page", "0"}, "needs --page P and --slot S"},
        Case{{"fit-filters", out, out, "--page", "hall", "--slot", "0"}, "--page must be a page"},
        Case{{"fit-filters", out, out, "--page", "music", "--slot", "2"},
             "--slot must be 0 (SING) or 1 (DISCO)"}}) {
    const auto r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.args[0];
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out)) << r.err;
  }
}

}  // namespace
}  // namespace halvo
