#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "params/preset_file.h"
#include "params/store_ops.h"
#include "run_program.h"

namespace halvo {
namespace {

namespace fs = std::filesystem;

using Result = test::ProgramResult;
using test::SlurpFile;

int CountLines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class PresetTool : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("halvo-preset-tool-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    InitializeParamModel(model);
  }
  void TearDown() override { fs::remove_all(dir); }

  test::ProgramResult Run(std::vector<std::string> args) {
    return test::RunProgram(HALVO_PRESET_BIN, std::move(args), dir);
  }

  std::string Write(const std::string& name, const RecordImage& image) {
    const auto path = (dir / name).string();
    std::string error;
    EXPECT_TRUE(WritePresetFile(path, image, error)) << error;
    return path;
  }

  fs::path dir;
  ParamModel model;
};

TEST_F(PresetTool, DefaultWritesTheDefaultImage) {
  const auto path = (dir / "x").string();
  const auto r = Run({"default", path});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const std::string bytes = SlurpFile(path);
  const auto expected = EncodePreset(model.store);
  EXPECT_EQ(bytes, std::string(expected.begin(), expected.end()));
}

TEST_F(PresetTool, ShowsTheHighPassOfTheFirstMicrophonePage) {
  const auto path = (dir / "x").string();
  ASSERT_EQ(Run({"default", path}).status, 0);
  const auto r = Run({"show", path, "--address", "256", "--slot", "0"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "256\t0\tmic1\tmic1.highpass-freq\tKind=2 (high-pass) Value=74 (80.3 Hz) QType=0 "
            "FreqIndex=0 GainCode=0 QIndex=0 SlopeIndex=0 Defined=-1 PerMode=0 EQdisabled=0\n");
}

// An address in every form halvo-ctl or the tables write it; and the version, as halvo-ctl.
TEST_F(PresetTool, TakesTheAddressFormsOfHalvoCtlAndTellsItsVersion) {
  const auto path = (dir / "x").string();
  ASSERT_EQ(Run({"default", path}).status, 0);
  const auto decimal = Run({"show", path, "--address", "1028", "--slot", "0"});
  ASSERT_EQ(decimal.status, 0) << decimal.err;
  for (const char* form : {"0x404", "0X404", "&H404"}) {
    SCOPED_TRACE(form);
    const auto r = Run({"show", path, "--address", form, "--slot", "0"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, decimal.out);
  }
  EXPECT_EQ(Run({"show", path, "--address", "0xBB8"}).status, 2);  // 3000
  const auto version = Run({"--version"});
  EXPECT_EQ(version.status, 0) << version.err;
  EXPECT_EQ(version.out.rfind("halvo-preset ", 0), 0u) << version.out;
}

TEST_F(PresetTool, ShowsBandsInPhysicalUnits) {
  const auto path = Write("x", model.store);
  const auto r = Run({"show", path, "--address", "&H0", "--slot", "0"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\tmusic\tmusic.EQ1\t"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("FreqIndex=14 (25.3 Hz) GainCode=330 (8.0 dB) QIndex=16 (Q 1.00)"),
            std::string::npos)
      << r.out;
  // Address 1030 is the main output's high-pass type, 1031 its frequency.
  const auto type = Run({"show", path, "--address", "1030", "--slot", "1"});
  EXPECT_EQ(type.out.find("Hz"), std::string::npos) << type.out;
  const auto freq = Run({"show", path, "--address", "1031", "--slot", "1"});
  EXPECT_NE(freq.out.find("Value=1 (19.7 Hz)"), std::string::npos) << freq.out;
}

// The page and item columns carry the names halvo-ctl takes, the common page's items too.
TEST_F(PresetTool, ShowNamesRecordsAsHalvoCtlDoes) {
  const auto path = Write("x", model.store);
  const std::pair<const char*, const char*> cases[] = {
      {"2590", "2590\t0\tcommon\tcommon.scene\t"},
      {"2999", "2999\t0\t-\t-\t"},
  };
  for (const auto& [address, line] : cases) {
    const auto r = Run({"show", path, "--address", address, "--slot", "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind(line, 0), 0u) << r.out;
  }
}

TEST_F(PresetTool, ShowListsTheNonEmptyRecordsOrAll) {
  const auto path = Write("x", model.store);
  int nonEmpty = 0;
  for (int i = 0; i < RecordImage::kRecordCount; ++i)
    nonEmpty += model.store.Flat(i) != ParamRecord{};
  EXPECT_EQ(CountLines(Run({"show", path}).out), nonEmpty);
  EXPECT_EQ(CountLines(Run({"show", path, "--all"}).out), 9000);
  EXPECT_EQ(CountLines(Run({"show", path, "--slot", "2", "--all"}).out), 3000);
}

TEST_F(PresetTool, DiffListsChangedFields) {
  const auto a = Write("a", model.store);
  EXPECT_EQ(Run({"diff", a, a}).status, 0);
  WriteValue(model.store, 276, kSlotDisco, 42);
  model.store.At(1032, 1)->GainCode = 300;
  const auto b = Write("b", model.store);
  const auto r = Run({"diff", a, b});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out,
            "276\t0\tmic1\tmic1.mic-volume\tValue\t100\t42\n"
            "276\t1\tmic1\tmic1.mic-volume\tValue\t100\t42\n"
            "1032\t1\tmain\tmain.EQ1\tGainCode\t250\t300\n");
}

TEST_F(PresetTool, BadInputExitsTwoWithOneLine) {
  const auto good = Write("good", model.store);
  const auto shortFile = (dir / "short").string();
  std::ofstream(shortFile) << "too short";
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"show"},
      {"show", (dir / "missing").string()},
      {"show", shortFile},
      {"show", good, "--address", "3000"},
      {"show", good, "--address", "1.5"},
      {"show", good, "--slot", "3"},
      {"show", good, "--slot"},
      {"show", good, "--verbose"},
      {"diff", good},
      {"diff", good, shortFile},
      {"diff", (dir / "missing").string(), good},
      {"default"},
      {"default", (dir / "no" / "folder" / "x").string()},
      {"default", dir.string()},
  };
  for (const auto& args : cases) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    const auto r = Run(args);
    EXPECT_EQ(r.status, 2) << joined;
    EXPECT_EQ(r.out, "") << joined;
    if (!args.empty()) {
      EXPECT_EQ(CountLines(r.err), 1) << joined << ": " << r.err;
      EXPECT_EQ(r.err.rfind("halvo-preset: ", 0), 0u) << joined << ": " << r.err;
    }
  }
  EXPECT_EQ(SlurpFile(good).size(), kPresetFileBytes);
}

TEST_F(PresetTool, HelpForEveryCommand) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--help"}, "Usage: halvo-preset <command>"},
      {{"default", "--help"}, "Usage: halvo-preset default FILE"},
      {{"show", "x", "--help"}, "Usage: halvo-preset show FILE"},
      {{"diff", "--help"}, "Usage: halvo-preset diff A B"},
  };
  for (const auto& [args, start] : cases) {
    const auto r = Run(args);
    EXPECT_EQ(r.status, 0) << start;
    EXPECT_EQ(r.out.rfind(start, 0), 0u) << r.out;
  }
}

}  // namespace
}  // namespace halvo
