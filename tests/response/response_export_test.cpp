#include "response/response_export.h"

#include <gtest/gtest.h>

#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "export_text.h"
#include "params/store_ops.h"

namespace halvo {
namespace {

using test::ExportText;
using test::ParseExport;

// 2026-03-04 05:06:07 UTC
const std::chrono::system_clock::time_point kWhen{std::chrono::seconds(1772600767)};

class ResponseExportTest : public testing::Test {
 protected:
  ResponseExportTest() : model_(std::make_unique<ParamModel>()) { InitializeParamModel(*model_); }

  std::string Export(const std::vector<std::string>& args) {
    ResponseExportOptions options;
    std::string error;
    EXPECT_TRUE(ParseResponseArgs(args, options, error)) << error;
    std::string text;
    EXPECT_TRUE(FormatResponseExport(*model_, options, kWhen, text, error)) << error;
    return text;
  }

  std::unique_ptr<ParamModel> model_;
};

TEST_F(ResponseExportTest, MusicPageInSingIsTheSumOfItsBands) {
  const ExportText e = ParseExport(Export({"music.Orvane02", "--page", "0"}));
  EXPECT_EQ(e.comments, (std::vector<std::string>{
                            "* Halvo equaliser response",
                            "* File: music.Orvane02",
                            "* Page: 0 (PageMusic)",
                            "* Slot: 0 (SING)",
                            "* Curve: sum of 16 points",
                            "* Date: 2026-03-04 05:06:07 UTC",
                            "* Frequency(Hz) Magnitude(dB)",
                        }));
  test::ExpectMusicSingExport(e, 480);
}

TEST_F(ResponseExportTest, MusicPageInDiscoIsFlat) {
  const ExportText e = ParseExport(Export({"x", "--page", "0", "--slot", "1", "--points", "50"}));
  EXPECT_EQ(e.comments[3], "* Slot: 1 (DISCO)");
  ASSERT_EQ(e.lines.size(), 50u);
  for (const std::string& db : e.dbTexts) EXPECT_EQ(db, "0.0000");
}

TEST_F(ResponseExportTest, OnePointAlone) {
  const ExportText e = ParseExport(Export({"x", "--page", "0", "--point", "7", "--points", "97"}));
  EXPECT_EQ(e.comments[4], "* Curve: point 7 (band, 630 Hz)");
  ASSERT_EQ(e.lines.size(), 97u);
  for (const auto& l : e.lines) ASSERT_NEAR(l.db, test::MusicBandDb(7, l.hz), 0.0005) << l.hz;

  const ExportText off = ParseExport(Export({"x", "--page", "0", "--point", "15"}));
  EXPECT_EQ(off.comments[4], "* Curve: point 15 (high-pass, off)");
}

TEST_F(ResponseExportTest, EffectSubPageIsNamed) {
  const ExportText e = ParseExport(Export({"x", "--page", "3", "--subpage", "1"}));
  EXPECT_EQ(e.comments[2], "* Page: 3 (PageEffect), sub-page 1 (reverb)");
  EXPECT_EQ(e.comments[4], "* Curve: sum of 7 points");
  // The reverb low cut at 80 Hz and high cut at 12000 Hz pull both ends down.
  EXPECT_LT(e.lines.front().db, -20.0);
  EXPECT_LT(e.lines.back().db, -3.0);
}

TEST_F(ResponseExportTest, PointDecimalWhateverTheLocale) {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
  const std::string text = Export({"x", "--page", "0", "--points", "20"});
  std::locale::global(previous);
  EXPECT_EQ(text.find(','), std::string::npos);
  EXPECT_EQ(ParseExport(text).lines.size(), 20u);
}

TEST_F(ResponseExportTest, MissingPointIsRefused) {
  ResponseExportOptions options;
  std::string error;
  ASSERT_TRUE(
      ParseResponseArgs({{"x", "--page", "3", "--subpage", "2", "--point", "5"}}, options, error));
  std::string text;
  EXPECT_FALSE(FormatResponseExport(*model_, options, kWhen, text, error));
  EXPECT_EQ(error, "page 3 has 5 curve points; --point 5 does not exist");
}

TEST(ResponseExportArgs, GoodArguments) {
  ResponseExportOptions o;
  std::string error;
  ASSERT_TRUE(ParseResponseArgs(std::vector<std::string>{"--page", "7", "f.Orvane02", "--slot", "1",
                                                         "--points", "2", "--point", "16"},
                                o, error));
  EXPECT_EQ(o.file, "f.Orvane02");
  EXPECT_EQ(o.page, 7);
  EXPECT_EQ(o.slot, 1);
  EXPECT_EQ(o.points, 2);
  EXPECT_EQ(o.point, 16);
  ASSERT_TRUE(ParseResponseArgs(std::vector<std::string>{"f", "--page", "0"}, o, error));
  EXPECT_EQ(o.slot, 0);
  EXPECT_EQ(o.subPage, 0);
  EXPECT_EQ(o.points, 480);
  EXPECT_FALSE(o.point.has_value());
}

TEST(ResponseExportArgs, BadArgumentsAreNamed) {
  constexpr const char* kPages =
      "--page must be a page 0 music, 1 mic1, 2 mic2, 3 effect, 4 main, 5 aux, 6 centre, 7 sub, "
      "8 rec-left, 9 rec-right, 10 common";
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"--page", "0"}, "no preset FILE given"},
      {{"f"}, "--page P is required"},
      {{"f", "g", "--page", "0"}, "more than one FILE given ('f' and 'g')"},
      {{"f", "--page"}, "--page needs a value"},
      {{"f", "--page", "11"}, std::string(kPages) + ", not '11'"},
      {{"f", "--page", "1x"}, std::string(kPages) + ", not '1x'"},
      {{"f", "--page", "0", "--slot", "2"}, "--slot must be 0 (SING) or 1 (DISCO), not '2'"},
      {{"f", "--page", "3", "--subpage", "3"},
       "--subpage must be 0 (echo), 1 (reverb) or 2 (effect), not '3'"},
      {{"f", "--page", "0", "--points", "1"}, "--points must be a count 2..100000, not '1'"},
      {{"f", "--page", "0", "--point", "17"}, "--point must be a point number 0..16, not '17'"},
      {{"f", "--page", "0", "--width", "3"}, "unknown option --width"},
  };
  for (const Case& c : cases) {
    ResponseExportOptions o;
    std::string error;
    EXPECT_FALSE(ParseResponseArgs(c.args, o, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(ResponseExportArgs, FrequenciesAreLogSpacedFrom10To22000) {
  const std::vector<double> hz = ExportFrequencies(480);
  ASSERT_EQ(hz.size(), 480u);
  EXPECT_EQ(hz.front(), 10.0);
  EXPECT_EQ(hz.back(), 22000.0);
  for (std::size_t i = 1; i < hz.size(); ++i) {
    ASSERT_NEAR(hz[i] / hz[i - 1], std::pow(2200.0, 1.0 / 479), 1e-12);
  }
}

TEST(ResponseExportVerb, BadFileGivesOneLineAndStatus2) {
  std::ostringstream out, err;
  const std::vector<std::string> args = {"/nonexistent/dir/x.Orvane02", "--page", "0"};
  EXPECT_EQ(RunResponseVerb(args, out, err), 2);
  EXPECT_EQ(out.str(), "");
  const std::string message = err.str();
  EXPECT_EQ(message.rfind("halvo-preset response: Cannot open preset file", 0), 0u) << message;
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);
}

}  // namespace
}  // namespace halvo
