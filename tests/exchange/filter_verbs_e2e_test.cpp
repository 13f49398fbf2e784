// Runs the real halvo-preset binary: export-filters and import-filters round trip, and the
// refusals that leave the preset as it was.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "params/model.h"
#include "params/preset_file.h"
#include "params/store_ops.h"
#include "params/value_tables.h"
#include "run_program.h"

namespace halvo {
namespace {

namespace fs = std::filesystem;

class FilterVerbs : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("halvo-filter-verbs-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    defaults_ = Path("default.Orvane02");
    ASSERT_EQ(Run({"default", defaults_}).status, 0);
  }
  void TearDown() override { fs::remove_all(dir_); }

  test::ProgramResult Run(std::vector<std::string> args) {
    return test::RunProgram(HALVO_PRESET_BIN, std::move(args), dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Write(const std::string& name, const std::string& bytes) {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }

  fs::path dir_;
  std::string defaults_;
};

// A preset whose main-output page in DISCO differs from the default in every field the text
// carries; its export imported into the default preset gives the same file, byte for byte.
TEST_F(FilterVerbs, ExportImportedIntoTheDefaultGivesTheSameFile) {
  auto model = std::make_unique<ParamModel>();
  InitializeParamModel(*model);
  const int first = PageMain * kPageSize;
  const auto band = [&](int local) -> ParamRecord& { return *model->store.At(first + local, 1); };
  band(8) = {band(8).Kind,
             0,
             0,
             FreqToIndex(62.5f),
             200,
             QToIndex(4.0f),
             band(8).SlopeIndex,
             band(8).Defined,
             band(8).PerMode,
             kFalse};
  band(9).QType = 1;  // a low shelf
  band(9).SlopeIndex = QToIndex(1.5f);
  band(9).GainCode = 300;
  band(10).QType = 2;  // a high shelf, switched off
  band(10).SlopeIndex = 3;
  band(10).GainCode = 215;
  band(10).EQdisabled = kTrue;
  band(17).FreqIndex = 361;
  band(17).GainCode = 10;
  model->store.At(first + 6, 1)->Value = 1;   // high-pass type: ButterWorth 24dB
  model->store.At(first + 7, 1)->Value = 74;  // high-pass at 80.3 Hz
  const std::string changed = Path("changed.Orvane02");
  std::string error;
  ASSERT_TRUE(WritePresetFile(changed, model->store, error)) << error;

  const auto exported = Run({"export-filters", changed, "--page", "4", "--slot", "1"});
  ASSERT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out.substr(0, 46), "Filter 1: ON PK Fc 62.5 Hz Gain -5.0 dB Q 4.00");
  EXPECT_NE(exported.out.find("Filter 3: OFF HSC Fc 125 Hz Gain -3.5 dB Q "), std::string::npos)
      << exported.out;
  EXPECT_NE(exported.out.find("Filter 11: ON HP Fc 80.3 Hz\nFilter 12: ON HP Fc 80.3 Hz\n"),
            std::string::npos)
      << exported.out;
  const std::string text = Write("main.txt", exported.out);

  const std::string out = Path("imported.Orvane02");
  const auto imported =
      Run({"import-filters", defaults_, text, "--page", "4", "--slot", "1", "--out", out});
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.out.rfind("Import 11 filter(s) into the 10 bands of page 4 (main output), "
                               "DISCO. Largest difference",
                               0),
            0u)
      << imported.out;
  EXPECT_EQ(test::SlurpFile(out), test::SlurpFile(changed));
  // Without --out the preset itself takes the import.
  const std::string inPlace = Path("in-place.Orvane02");
  fs::copy_file(defaults_, inPlace);
  ASSERT_EQ(Run({"import-filters", inPlace, text, "--page", "4", "--slot", "1"}).status, 0);
  EXPECT_EQ(test::SlurpFile(inPlace), test::SlurpFile(changed));
}

// The language variables of the environment the programs start with, for one scope.
class ScopedLanguage {
 public:
  ScopedLanguage(const char* variable, const char* value) {
    for (const char* name : kNames) {
      const char* old = std::getenv(name);
      saved_.emplace_back(name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
      ::unsetenv(name);
    }
    // LANGUAGE is read beside a locale that is not C, as on a desktop.
    ::setenv("LANG", "en_US.UTF-8", 1);
    ::setenv(variable, value, 1);
  }
  ~ScopedLanguage() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name, value->c_str(), 1);
      } else {
        ::unsetenv(name);
      }
    }
  }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// The report follows the language of the system; the preset written does not.
TEST_F(FilterVerbs, TheReportIsInTheLanguageOfTheSystem) {
  const std::string text = Write("two.txt",
                                 "Filter 1: ON PK Fc 100 Hz Gain -3 dB Q 2\n"
                                 "# a comment\n"
                                 "Filter 2: ON HP Fc 80 Hz\n");
  const struct {
    const char* variable;
    const char* value;
    const char* summary;
    const char* header;
    const char* skipped;
  } cases[] = {
      {"LANG", "C", "Import 2 filter(s) into the 10 bands of page 4 (main output), SING.",
       "Line  Filter", "Line 2 skipped (comment): # a comment"},
      {"LANG", "zh_CN.UTF-8", "将 2 个滤波器导入页面 4（主输出），SING 的 10 个频段。",
       "行  滤波器", "跳过第 2 行（注释）：# a comment"},
      {"LANGUAGE", "zh_TW", "將 2 個濾波器匯入頁面 4（主輸出），SING 的 10 個頻段。", "行  濾波器",
       "跳過第 2 行（註解）：# a comment"},
  };
  std::string firstPreset;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string out = Path(std::string(c.value) + ".Orvane02");
    test::ProgramResult r;
    {
      const ScopedLanguage language(c.variable, c.value);
      r = Run({"import-filters", defaults_, text, "--page", "4", "--slot", "0", "--out", out});
    }
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind(c.summary, 0), 0u) << r.out;
    EXPECT_NE(r.out.find(std::string("\n") + c.header), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(c.skipped), std::string::npos) << r.out;
    const std::string preset = test::SlurpFile(out);
    if (firstPreset.empty()) firstPreset = preset;
    EXPECT_EQ(preset, firstPreset);
  }
}

TEST_F(FilterVerbs, RefusalsLeaveThePresetAsItWas) {
  std::string sixteen;
  for (int i = 1; i <= 16; ++i)
    sixteen += "Filter " + std::to_string(i) + ": ON PK Fc 1 kHz Gain 2 dB Q 1\n";
  struct Row {
    std::string name, bytes, message;
  };
  const std::vector<Row> rows = {
      {"many.txt", sixteen,
       "The file has 16 equaliser filters, but this page has only 15 bands. Nothing was "
       "imported."},
      {"broken.txt",
       "Filter 1: ON PK Fc 63 Hz Gain -5 dB Q 4\nFilter 2: ON PK Fc 1,0,0 Hz Gain 1 dB Q 1\n",
       "Line 2: Fc: '1,0,0' is not a number. Nothing was written."},
      {"binary.txt", std::string("Filter 1: ON PK\0\x01\x02", 18),
       "The file is not a text file: it holds binary data. Nothing was written."},
      {"big.txt", std::string(1024 * 1024 + 1, '#'),
       "the file is larger than 1 MB (1048577 bytes); a filter file holds a few kilobytes of "
       "text."},
  };
  const std::string before = test::SlurpFile(defaults_);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string file = Write(row.name, row.bytes);
    const auto r = Run({"import-filters", defaults_, file, "--page", "0", "--slot", "0"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "halvo-preset import-filters: " + file + ": " + row.message + "\n");
    EXPECT_EQ(test::SlurpFile(defaults_), before);
  }
  const auto usage = Run({"import-filters", defaults_, Path("many.txt"), "--page", "0"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.err.find("--page P and --slot S are required"), std::string::npos);
  const auto noBands = Run({"export-filters", defaults_, "--page", "9", "--slot", "0"});
  EXPECT_EQ(noBands.status, 2);
  EXPECT_EQ(noBands.err,
            "halvo-preset export-filters: --page must be a page 0 music, 1 mic1, 2 mic2, "
            "3 effect, 4 main, 5 aux, 6 centre, 7 sub, not '9' (see halvo-preset "
            "export-filters --help)\n");
  EXPECT_EQ(test::SlurpFile(defaults_), before);
}

// A report that cannot be written (stdout on a full device) leaves the preset as it was.
TEST_F(FilterVerbs, AnUnwrittenReportLeavesThePreset) {
  const std::string filters = Write("one.txt", "Filter 1: ON PK Fc 100 Hz Gain -3 dB Q 1\n");
  const std::string before = test::SlurpFile(defaults_);
  const auto r =
      test::RunProgram("/bin/sh",
                       {"-c", std::string("exec \"$0\" \"$@\" >/dev/full"), HALVO_PRESET_BIN,
                        "import-filters", defaults_, filters, "--page", "0", "--slot", "0"},
                       dir_);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("cannot write the report; the preset was not changed"), std::string::npos)
      << r.err;
  EXPECT_EQ(test::SlurpFile(defaults_), before);
}

// A stereo file: the left channel's -3 dB is imported once, not twice; --channel R takes the
// right channel's, and the report names the lines left out.
TEST_F(FilterVerbs, StereoFilesImportOneChannel) {
  const std::string filters = Write("stereo.txt",
                                    "Channel: L\nFilter 1: ON PK Fc 100 Hz Gain -3 dB Q 1\n"
                                    "Channel: R\nFilter 1: ON PK Fc 100 Hz Gain -5 dB Q 1\n");
  for (const auto& [channel, code] : {std::pair<std::string, int>{"L", 220}, {"R", 200}}) {
    SCOPED_TRACE(channel);
    const std::string out = Path("stereo-" + channel + ".Orvane02");
    const auto r = Run({"import-filters", defaults_, filters, "--page", "0", "--slot", "0",
                        "--channel", channel, "--out", out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Import 1 filter(s)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("not imported (choose channel"), std::string::npos) << r.out;
    RecordImage image;
    std::string error;
    ASSERT_TRUE(ReadPresetFile(out, image, error)) << error;
    EXPECT_EQ(image.At(0, kSlotSing)->GainCode, code);
  }
  EXPECT_EQ(
      Run({"import-filters", defaults_, filters, "--page", "0", "--slot", "0", "--channel", "C"})
          .status,
      2);
}

// Every verb reads --page, --slot and --sub-page alike: names or numbers, one spelling of
// --sub-page, and the range its help gives.
TEST_F(FilterVerbs, PageOptionsReadAlikeInEveryVerb) {
  const auto body = [](const std::string& out) {
    // The response's comment lines name the date and the options; the numbers must agree.
    std::string lines;
    std::size_t at = 0;
    while (at < out.size()) {
      const std::size_t end = out.find('\n', at);
      const std::string line = out.substr(at, end - at);
      if (!line.empty() && line[0] != '*') lines += line + "\n";
      at = end == std::string::npos ? out.size() : end + 1;
    }
    return lines;
  };
  struct Row {
    std::vector<std::string> byName, byNumber;
  };
  const std::vector<Row> rows = {
      {{"response", defaults_, "--page", "effect", "--sub-page", "reverb"},
       {"response", defaults_, "--page", "3", "--subpage", "1"}},
      {{"response", defaults_, "--page", "MIC1", "--slot", "disco"},
       {"response", defaults_, "--page", "1", "--slot", "1"}},
      {{"export-filters", defaults_, "--page", "sub", "--slot", "sing"},
       {"export-filters", defaults_, "--page", "7", "--slot", "0"}},
      {{"export-filters", defaults_, "--page", "effect", "--slot", "0", "--sub-page", "effect"},
       {"export-filters", defaults_, "--page", "3", "--slot", "0", "--sub-page", "2"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.byName[0] + " " + row.byName[3]);
    const auto named = Run(row.byName);
    const auto numbered = Run(row.byNumber);
    ASSERT_EQ(named.status, 0) << named.err;
    ASSERT_EQ(numbered.status, 0) << numbered.err;
    EXPECT_FALSE(body(named.out).empty());
    EXPECT_EQ(body(named.out), body(numbered.out));
  }
  // The sub-page changes the answer: the options are read, not ignored.
  EXPECT_NE(body(Run(rows[0].byNumber).out),
            body(Run({"response", defaults_, "--page", "3", "--sub-page", "0"}).out));

  const auto wrongPage = Run({"import-filters", defaults_, "x.txt", "--page", "8", "--slot", "0"});
  EXPECT_EQ(wrongPage.status, 2);
  EXPECT_NE(wrongPage.err.find("--page must be a page 0 music, 1 mic1,"), std::string::npos)
      << wrongPage.err;
  EXPECT_EQ(wrongPage.err.find("0..10"), std::string::npos) << wrongPage.err;
  const auto help = Run({"import-filters", "--help"});
  EXPECT_NE(help.out.find("0 music, 1 mic1, 2 mic2, 3 effect, 4 main, 5 aux, 6 centre, 7 sub"),
            std::string::npos)
      << help.out;
}

}  // namespace
}  // namespace halvo
