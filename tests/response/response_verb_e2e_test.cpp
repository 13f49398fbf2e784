// Runs the real halvo-preset binary: a default-image file written by `default`, then `response`.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "export_text.h"
#include "run_program.h"

namespace halvo {
namespace {

namespace fs = std::filesystem;

using Result = test::ProgramResult;

class ResponseVerb : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("halvo-response-verb-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = (dir_ / "default.Orvane02").string();
    ASSERT_EQ(Run({"default", file_}).status, 0);
  }
  void TearDown() override { fs::remove_all(dir_); }

  test::ProgramResult Run(std::vector<std::string> args) {
    return test::RunProgram(HALVO_PRESET_BIN, std::move(args), dir_);
  }

  fs::path dir_;
  std::string file_;
};

TEST_F(ResponseVerb, MusicPageOfTheDefaultImageInSing) {
  const Result r = Run({"response", file_, "--page", "0"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const test::ExportText e = test::ParseExport(r.out);
  ASSERT_GE(e.comments.size(), 4u);
  EXPECT_EQ(e.comments[1], "* File: default.Orvane02");
  EXPECT_EQ(e.comments[2], "* Page: 0 (PageMusic)");
  EXPECT_EQ(e.comments[3], "* Slot: 0 (SING)");
  test::ExpectMusicSingExport(e, 480);
}

TEST_F(ResponseVerb, MusicPageOfTheDefaultImageInDiscoIsFlat) {
  const Result r = Run({"response", file_, "--page", "0", "--slot", "1", "--points", "64"});
  ASSERT_EQ(r.status, 0) << r.err;
  const test::ExportText e = test::ParseExport(r.out);
  ASSERT_EQ(e.lines.size(), 64u);
  for (const std::string& db : e.dbTexts) EXPECT_EQ(db, "0.0000");
}

TEST_F(ResponseVerb, BadArgumentsAndFilesGiveOneLineAndStatus2) {
  std::ofstream(dir_ / "short.Orvane02") << "too short";
  const std::vector<std::vector<std::string>> cases = {
      {"response", file_},
      {"response", file_, "--page", "12"},
      {"response", file_, "--page", "0", "--point", "16"},
      {"response", (dir_ / "missing.Orvane02").string(), "--page", "0"},
      {"response", (dir_ / "short.Orvane02").string(), "--page", "0"},
  };
  for (const auto& args : cases) {
    const Result r = Run(args);
    EXPECT_EQ(r.status, 2) << args[1];
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("halvo-preset response: ", 0), 0u) << r.err;
  }
}

TEST_F(ResponseVerb, HelpNamesTheOptions) {
  const Result r = Run({"response", "--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* option : {"--page", "--slot", "--sub-page", "--points", "--point"}) {
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
  }
  EXPECT_NE(Run({"--help"}).out.find("response FILE --page P"), std::string::npos);
}

}  // namespace
}  // namespace halvo
