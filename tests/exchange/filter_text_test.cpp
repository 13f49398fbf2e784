// The filter-set parser: samples in the forms room-measurement programs and equaliser
// configurations write, every filter type, the decimal comma, skipped lines and refusals.

#include "exchange/filter_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace halvo {
namespace {

constexpr const char* kRewSample =
    "Filter Settings file\n"
    "Room EQ V5.31.3\n"
    "Dated: 25.07.2025 20:00:29\n"
    "Notes:\n"
    "Equaliser: Generic\n"
    "Filter  1: ON  PK       Fc   63.0 Hz  Gain  -5.0 dB  Q  4.00\n"
    "Filter  2: ON  LS       Fc   80.0 Hz  Gain   3.0 dB  Q  0.80\n"
    "Filter  3: ON  HS       Fc 8000   Hz  Gain  -2.0 dB  Q  0.80\n"
    "Filter  4: ON  None\n"
    "Filter  5: OFF PK       Fc 1000   Hz  Gain   0.0 dB  Q  1.00\n";

constexpr const char* kApoSample =
    "Preamp: -6.2 dB\r\n"
    "Filter 1: ON LSC Fc 105 Hz Gain 5.4 dB Q 0.70\r\n"
    "Filter 2: ON PK Fc 1600 Hz Gain 2.3 dB Q 2.70\r\n"
    "Filter: ON HSC Fc 10000 Hz Gain -3 dB Q 0.7\r\n";

struct Expected {
  int line, number;
  bool on;
  FilterShape shape;
  std::optional<double> fc, gain, q;
};

void ExpectFilters(const FilterText& text, const std::vector<Expected>& expected) {
  ASSERT_EQ(text.filters.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("filter " + std::to_string(i));
    const FilterLine& f = text.filters[i];
    const Expected& e = expected[i];
    EXPECT_EQ(f.line, e.line);
    EXPECT_EQ(f.number, e.number);
    EXPECT_EQ(f.on, e.on);
    EXPECT_EQ(f.shape, e.shape);
    EXPECT_EQ(f.fcHz, e.fc);
    EXPECT_EQ(f.gainDb, e.gain);
    EXPECT_EQ(f.q, e.q);
  }
}

std::vector<int> SkippedLines(const FilterText& text) {
  std::vector<int> lines;
  for (const auto& s : text.skipped) lines.push_back(s.line);
  return lines;
}

TEST(FilterText, RoomMeasurementExportWithHeaderSkipped) {
  const FilterTextResult r = ParseFilterText(kRewSample);
  ASSERT_TRUE(r.ok) << r.error;
  ExpectFilters(r.text, {{6, 1, true, FilterShape::kPeaking, 63.0, -5.0, 4.0},
                         {7, 2, true, FilterShape::kLowShelf, 80.0, 3.0, 0.8},
                         {8, 3, true, FilterShape::kHighShelf, 8000.0, -2.0, 0.8},
                         {9, 4, true, FilterShape::kNone, {}, {}, {}},
                         {10, 5, false, FilterShape::kPeaking, 1000.0, 0.0, 1.0}});
  EXPECT_EQ(SkippedLines(r.text), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(r.text.skipped[0].text, "Filter Settings file");
  EXPECT_FALSE(r.text.preampDb.has_value());
}

TEST(FilterText, EqualiserConfigWithPreampCrLfAndUnnumberedFilter) {
  const FilterTextResult r = ParseFilterText(kApoSample);
  ASSERT_TRUE(r.ok) << r.error;
  ExpectFilters(r.text, {{2, 1, true, FilterShape::kLowShelf, 105.0, 5.4, 0.7},
                         {3, 2, true, FilterShape::kPeaking, 1600.0, 2.3, 2.7},
                         {4, 0, true, FilterShape::kHighShelf, 10000.0, -3.0, 0.7}});
  EXPECT_EQ(r.text.preampDb, -6.2);
  EXPECT_EQ(r.text.preampLine, 1);
  EXPECT_TRUE(r.text.skipped.empty());
}

// One line each: every type the programs write, the decimal comma, glued units, the
// bandwidth form of Q and the shelf slopes.
TEST(FilterText, EveryTypeAndNumberForm) {
  struct Row {
    const char* line;
    bool on;
    FilterShape shape;
    std::optional<double> fc, gain, q, slope;
  };
  const Row rows[] = {
      {"Filter 1: ON PK Fc 63,5 Hz Gain -5,5 dB Q 4,25",
       true,
       FilterShape::kPeaking,
       63.5,
       -5.5,
       4.25,
       {}},
      {"Filter 1: ON PEQ Fc 105Hz Gain 5.4dB Q 0.7",
       true,
       FilterShape::kPeaking,
       105.0,
       5.4,
       0.7,
       {}},
      {"Filter 1: ON PK Fc 1.6 kHz Gain 2 dB BW Oct 1",
       true,
       FilterShape::kPeaking,
       1600.0,
       2.0,
       std::sqrt(2.0),
       {}},
      {"Filter 1: ON LS Fc 80 Hz Gain 3 dB", true, FilterShape::kLowShelf, 80.0, 3.0, {}, {}},
      {"Filter 1: ON LS 6dB Fc 80 Hz Gain 3 dB", true, FilterShape::kLowShelf, 80.0, 3.0, {}, 6.0},
      {"Filter 1: ON LSC 12 dB Fc 80 Hz Gain 3 dB",
       true,
       FilterShape::kLowShelf,
       80.0,
       3.0,
       {},
       12.0},
      {"Filter 1: ON LSC Fc 80 Hz Gain 3 dB Q 0.71",
       true,
       FilterShape::kLowShelf,
       80.0,
       3.0,
       0.71,
       {}},
      {"Filter 1: ON HS Fc 8000 Hz Gain -2 dB",
       true,
       FilterShape::kHighShelf,
       8000.0,
       -2.0,
       {},
       {}},
      {"Filter 1: ON HSC 6dB Fc 8000 Hz Gain -2 dB",
       true,
       FilterShape::kHighShelf,
       8000.0,
       -2.0,
       {},
       6.0},
      {"Filter 1: ON HP Fc 30 Hz", true, FilterShape::kHighPass, 30.0, {}, {}, {}},
      {"Filter 1: ON HPQ Fc 30 Hz Q 0.5", true, FilterShape::kHighPass, 30.0, {}, 0.5, {}},
      {"Filter 1: ON LP Fc 120 Hz", true, FilterShape::kLowPass, 120.0, {}, {}, {}},
      {"Filter 1: ON LPQ Fc 120 Hz Q 0.9", true, FilterShape::kLowPass, 120.0, {}, 0.9, {}},
      {"Filter 1: ON HP1 Fc 30 Hz", true, FilterShape::kHighPass1, 30.0, {}, {}, {}},
      {"Filter 1: ON LP1 Fc 30 Hz", true, FilterShape::kLowPass1, 30.0, {}, {}, {}},
      {"Filter 1: ON BP Fc 500 Hz Q 2", true, FilterShape::kBandPass, 500.0, {}, 2.0, {}},
      {"Filter 1: ON AP Fc 500 Hz Q 2", true, FilterShape::kAllPass, 500.0, {}, 2.0, {}},
      {"Filter 1: ON NO Fc 50 Hz Q 30", true, FilterShape::kNotch, 50.0, {}, 30.0, {}},
      {"Filter 1: ON NO", true, FilterShape::kNone, {}, {}, {}, {}},
      {"Filter 1: ON None", true, FilterShape::kNone, {}, {}, {}, {}},
      {"Filter 1: ON OFF", true, FilterShape::kNone, {}, {}, {}, {}},
      {"Filter 1: OFF", false, FilterShape::kNone, {}, {}, {}, {}},
      {"filter 7: off pk fc 100 hz gain 1 db q 1",
       false,
       FilterShape::kPeaking,
       100.0,
       1.0,
       1.0,
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const FilterTextResult r = ParseFilterText(row.line);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.text.filters.size(), 1u);
    const FilterLine& f = r.text.filters[0];
    EXPECT_EQ(f.on, row.on);
    EXPECT_EQ(f.shape, row.shape);
    EXPECT_EQ(f.fcHz, row.fc);
    EXPECT_EQ(f.gainDb, row.gain);
    if (row.q) {
      ASSERT_TRUE(f.q.has_value());
      EXPECT_NEAR(*f.q, *row.q, 1e-12);
    } else {
      EXPECT_FALSE(f.q.has_value());
    }
    EXPECT_EQ(f.slopeDbPerOct, row.slope);
  }
}

TEST(FilterText, SkippedLinesAreReportedWithTheirReason) {
  const FilterTextResult r = ParseFilterText(
      "# comment\n"
      "\n"
      "Channel: L\n"
      "Device: Speakers\n"
      "Preamp: loud\n"
      "Filter 1: ON PK Fc 100 Hz Gain 1 dB Q 1\n"
      "GraphicEQ: 25 0; 40 -1\n");
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.text.filters.size(), 1u);
  EXPECT_EQ(r.text.filters[0].line, 6);
  ASSERT_EQ(SkippedLines(r.text), (std::vector<int>{1, 3, 4, 5, 7}));
  EXPECT_EQ(r.text.skipped[0].reason, "comment");
  EXPECT_EQ(r.text.skipped[1].reason, "channel selection: the filters below are taken");
  EXPECT_EQ(r.text.skipped[2].reason, "header or unknown line");
  EXPECT_EQ(r.text.skipped[3].reason, "preamp value cannot be read");
  EXPECT_FALSE(r.text.preampDb.has_value());
}

// A line that names a filter but cannot be read refuses the file, naming the line.
TEST(FilterText, UnreadableFilterLineRefusesWithItsNumber) {
  struct Row {
    const char* line;
    const char* reason;
  };
  const Row rows[] = {
      {"Filter 3: ON XYZ Fc 100 Hz", "unknown filter type 'XYZ'"},
      {"Filter 3: ON PK Fc 100 Hz Q 1", "peaking filter without Gain"},
      {"Filter 3: ON PK Gain 1 dB Q 1", "peaking filter without Fc"},
      {"Filter 3: ON PK Fc 100 Hz Gain 1 dB", "peaking filter without Q"},
      {"Filter 3: ON LS Fc 100 Hz", "low-shelf filter without Gain"},
      {"Filter 3: ON HP Q 0.7", "high-pass filter without Fc"},
      {"Filter 3: ON PK Fc abc Hz Gain 1 dB Q 1", "Fc: 'abc' is not a number"},
      {"Filter 3: ON PK Fc inf Hz Gain 1 dB Q 1", "Fc: 'inf' is not a finite number"},
      {"Filter 3: ON PK Fc 100 Hz Gain -inf dB Q 1", "Gain: '-inf' is not a finite number"},
      {"Filter 3: ON PK Fc 1e999 Hz Gain 1 dB Q 1", "Fc: '1e999' is not a finite number"},
      {"Filter 3: ON PK Fc 100 Hz Gain 1 dB Q nan", "Q: 'nan' is not a finite number"},
      {"Filter 3: ON PK Fc 100 Hz Gain 1 dB Q 1 Fc 200 Hz", "Fc is given twice"},
      {"Filter 3: ON PK Fc 100 Hz Gain 1 dB Q 0", "Q must be above 0"},
      {"Filter 3: ON PK Fc -100 Hz Gain 1 dB Q 1", "Fc must be above 0 Hz"},
      {"Filter 3: ON PK Fc 100MHz Gain 1 dB Q 1", "Fc: unknown unit 'MHz'"},
      {"Filter 3: ON LS 6dB Fc 100 Hz Gain 1 dB Q 1", "a shelf with both a slope and a Q"},
      {"Filter 3: ON PK Fc 100 Hz Gain 1 dB Q 1 Slope 3", "cannot read 'Slope'"},
      // Numbers no equaliser means: refused with the line, never clamped or read in part.
      {"Filter 3: ON PK Fc 1e300 Hz Gain 1 dB Q 1", "Fc 1e300 Hz is outside 1..100000 Hz"},
      {"Filter 3: ON PK Fc 200 kHz Gain 1 dB Q 1", "Fc 200 kHz is outside 1..100000 Hz"},
      {"Filter 3: ON PK Fc 0.5 Hz Gain 1 dB Q 1", "Fc 0.5 Hz is outside 1..100000 Hz"},
      {"Filter 3: ON PK Fc 100 Hz Gain 1e300 dB Q 1", "Gain 1e300 dB is outside -60..60 dB"},
      {"Filter 3: ON PK Fc 100 Hz Gain -61 dB Q 1", "Gain -61 dB is outside -60..60 dB"},
      {"Filter 3: ON PK Fc 100 Hz Gain 1 dB Q 1e300", "Q 1e300 is outside 0.01..1000"},
      {"Filter 3: ON PK Fc 100 Hz Gain 1 dB Q 0.005", "Q 0.005 is outside 0.01..1000"},
      {"Filter 3: ON PK Fc 100 Hz Gain 1 dB BW Oct 0.0001",
       "BW 0.0001 is a Q of 14427, outside 0.01..1000"},
      {"Filter 3: ON HS 1e300dB Fc 100 Hz Gain 3 dB",
       "slope 1e300dB is outside 0..60 dB per octave"},
      {"Filter 3: ON PK Fc 1,000 Hz Gain 1 dB Q 1",
       "Fc: '1,000' has a thousands separator: write the number without it (or with a decimal "
       "point)"},
      {"Filter 3: ON", "no filter type after ON"},
      {"Filter 3:", "no filter type"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const std::string text =
        std::string("Preamp: -3 dB\nFilter 1: ON PK Fc 100 Hz Gain 1 dB Q 1\n") + row.line + "\n";
    const FilterTextResult r = ParseFilterText(text);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorLine, 3);
    EXPECT_EQ(r.error, std::string("Line 3: ") + row.reason + ".");
    EXPECT_TRUE(r.text.filters.empty());
  }
}

// A stereo configuration: the left channel's filters (or the right's when asked) and those for
// all channels are taken once; the other channel's are skipped lines, never added on top.
TEST(FilterText, ChannelBlocksTakeOneChannel) {
  const std::string text =
      "Filter: ON PK Fc 50 Hz Gain 1 dB Q 1\n"
      "Channel: L\n"
      "Filter: ON PK Fc 100 Hz Gain -3 dB Q 1\n"
      "Channel: R\n"
      "Filter: ON PK Fc 100 Hz Gain -5 dB Q 1\n"
      "Channel: L R\n"
      "Filter: ON PK Fc 200 Hz Gain 2 dB Q 1\n"
      "Channel: all\n"
      "Filter: ON PK Fc 400 Hz Gain 4 dB Q 1\n";
  struct Row {
    const char* channel;
    std::vector<double> gains;
    int skippedFilterLine;
  };
  for (const Row& row : {Row{"L", {1, -3, 2, 4}, 5}, Row{"r", {1, -5, 2, 4}, 3}}) {
    SCOPED_TRACE(row.channel);
    const FilterTextResult r = ParseFilterText(text, row.channel);
    ASSERT_TRUE(r.ok) << r.error;
    std::vector<double> gains;
    for (const FilterLine& f : r.text.filters) gains.push_back(*f.gainDb);
    EXPECT_EQ(gains, row.gains);
    const auto skipped =
        std::find_if(r.text.skipped.begin(), r.text.skipped.end(),
                     [&](const SkippedLine& s) { return s.line == row.skippedFilterLine; });
    ASSERT_NE(skipped, r.text.skipped.end());
    EXPECT_NE(skipped->reason.find("not imported"), std::string::npos) << skipped->reason;
  }
}

// More filter lines than any page can take: refused at the line that goes over, unplanned.
TEST(FilterText, TooManyFilterLinesAreRefused) {
  std::string text;
  for (int i = 1; i <= kFilterLinesMax + 1; ++i) text += "Filter: ON PK Fc 1 kHz Gain 1 dB Q 1\n";
  const FilterTextResult r = ParseFilterText(text);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.errorLine, kFilterLinesMax + 1);
  EXPECT_NE(r.error.find("more than 64 filter lines"), std::string::npos) << r.error;
  text.resize(text.size() - std::string("Filter: ON PK Fc 1 kHz Gain 1 dB Q 1\n").size());
  EXPECT_TRUE(ParseFilterText(text).ok);
}

TEST(FilterText, BinaryOversizedAndEncodedFiles) {
  std::string binary("Filter 1: ON PK Fc 100 Hz Gain 1 dB Q 1\n");
  binary += std::string("\x89PNG\0\0\0\x0d", 8);
  const FilterTextResult b = ParseFilterText(binary);
  EXPECT_FALSE(b.ok);
  EXPECT_EQ(b.errorLine, 0);
  EXPECT_EQ(b.error, "The file is not a text file: it holds binary data.");

  std::string big(kFilterFileMaxBytes + 1, ' ');
  const FilterTextResult o = ParseFilterText(big);
  EXPECT_FALSE(o.ok);
  EXPECT_EQ(o.error,
            "The file is larger than 1 MB (1048577 bytes); a filter file holds a few kilobytes "
            "of text.");
  EXPECT_TRUE(ParseFilterText(std::string(kFilterFileMaxBytes, ' ')).ok);

  // A UTF-8 mark, and the same line saved as UTF-16 in both byte orders.
  const std::string line = "Filter 2: ON PK Fc 63 Hz Gain -5 dB Q 4\n";
  const FilterTextResult u8 = ParseFilterText("\xEF\xBB\xBF" + line);
  ASSERT_TRUE(u8.ok) << u8.error;
  ASSERT_EQ(u8.text.filters.size(), 1u);
  for (bool little : {true, false}) {
    std::string utf16 = little ? std::string("\xFF\xFE") : std::string("\xFE\xFF");
    for (char c : line) {
      utf16 += little ? std::string{c, '\0'} : std::string{'\0', c};
    }
    const FilterTextResult r = ParseFilterText(utf16);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.text.filters.size(), 1u);
    EXPECT_EQ(r.text.filters[0].fcHz, 63.0);
    EXPECT_EQ(r.text.filters[0].q, 4.0);
  }
  EXPECT_FALSE(ParseFilterText(std::string("\xFF\xFE\x41", 3)).ok);  // a torn UTF-16 unit
}

}  // namespace
}  // namespace halvo
