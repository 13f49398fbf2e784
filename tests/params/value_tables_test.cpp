#include "params/value_tables.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace halvo {
namespace {

TEST(ValueTables, FrequencyTableIsTheOctaveGrid) {
  const auto& f = FreqTable();
  EXPECT_FLOAT_EQ(f[0], 17.0f);
  EXPECT_FLOAT_EQ(f[1], 19.7f);
  EXPECT_FLOAT_EQ(f[37], 39.4f);
  EXPECT_FLOAT_EQ(f[181], 630.0f);
  EXPECT_FLOAT_EQ(f[325], 10100.0f);
  EXPECT_FLOAT_EQ(f[361], 20200.0f);
  // 36 steps per octave from 19.7 Hz, rounded to three significant digits: a mistyped entry
  // leaves this band.
  for (int i = 1; i <= kFreqIndexMax; ++i) {
    const double grid = 19.7 * std::pow(2.0, (i - 1) / 36.0);
    EXPECT_NEAR(f[static_cast<std::size_t>(i)] / grid, 1.0, 0.006) << "index " << i;
  }
  for (int i = kFreqIndexMax + 1; i < kValueTableCapacity; ++i) {
    EXPECT_EQ(f[static_cast<std::size_t>(i)], 0.0f) << "index " << i;
  }
}

TEST(ValueTables, QTableValues) {
  const auto& q = QTable();
  const std::pair<int, float> cases[] = {{0, 0.40f},  {10, 0.71f},  {16, 1.00f},  {28, 2.00f},
                                         {56, 10.1f}, {96, 102.0f}, {100, 128.0f}};
  for (auto [index, value] : cases) EXPECT_FLOAT_EQ(q[static_cast<std::size_t>(index)], value);
  for (int i = 1; i <= kQIndexMax; ++i) {
    EXPECT_LT(q[static_cast<std::size_t>(i - 1)], q[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_EQ(q[kQIndexMax + 1], 0.0f);
}

TEST(ValueTables, FreqToIndex) {
  const std::pair<float, int> cases[] = {
      {10.0f, 0},      {17.0f, 0},     {19.7f, 1},     {80.0f, 74},     {120.0f, 95},
      {320.0f, 146},   {1000.0f, 205}, {8000.0f, 313}, {10000.0f, 325}, {16000.0f, 349},
      {19800.1f, 361}, {1e9f, 361},    {NAN, 361}};
  for (auto [hz, index] : cases) EXPECT_EQ(FreqToIndex(hz), index) << hz;
}

TEST(ValueTables, QToIndex) {
  const std::pair<float, int> cases[] = {
      {1.0f, 16}, {0.71f, 10}, {0.1f, 0}, {200.0f, 100}, {0.41f, 1}};
  for (auto [q, index] : cases) EXPECT_EQ(QToIndex(q), index) << q;
}

TEST(ValueTables, GainCodeText) {
  const std::pair<int, const char*> cases[] = {{250, "0.0"},  {10, "-24.0"}, {370, "12.0"},
                                               {245, "-0.5"}, {251, "0.1"},  {0, "-25.0"}};
  for (auto [code, text] : cases) EXPECT_EQ(GainCodeToText(code), text) << code;
  EXPECT_EQ(GainCodeToText(215, ','), "-3,5");
}

TEST(ValueTables, TextToGainCode) {
  const std::pair<const char*, int> cases[] = {
      {"-3.5", 215}, {"0", 250},
      {"12", 370},   {" 1.25 ", 262},
      {"+2", 270},   {"0.05", 250},  // 250.5: half to even
      {"0.15", 252},                 // 251.5: half to even
      {"1e1", 350},  {"-1e300", std::numeric_limits<int>::min()}};
  for (auto [text, code] : cases) EXPECT_EQ(TextToGainCode(text), code) << text;
  for (const char* bad : {"", "abc", "inf", "nan", "1.2.3", "-", "3,5", "1e", "0x10", "5dB"}) {
    EXPECT_EQ(TextToGainCode(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(TextToGainCode("-3,5", ','), 215);
  EXPECT_EQ(TextToGainCode("-3.5", ','), std::nullopt);
}

TEST(ValueTables, IndexTexts) {
  EXPECT_EQ(QIndexToText(16), "1.00");
  EXPECT_EQ(QIndexToText(100), "128.00");
  EXPECT_EQ(QIndexToText(0), "0.40");
  EXPECT_EQ(QIndexToText(10, ','), "0,71");
  EXPECT_EQ(QIndexToText(-1), "0.00");
  EXPECT_EQ(FreqIndexToText(1), "19.7");
  EXPECT_EQ(FreqIndexToText(205), "1000");
  EXPECT_EQ(FreqIndexToText(361), "20200");
  EXPECT_EQ(FreqIndexToText(1, ','), "19,7");
}

// Qt programs run under the session's C locale (QCoreApplication sets it), where printf writes a
// comma in German; the texts must still carry the separator asked for.
TEST(ValueTables, IndexTextsIgnoreTheCLibraryLocale) {
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "locale de_DE.UTF-8 is not generated (scripts/test generates it)";
  }
  EXPECT_EQ(QIndexToText(16), "1.00");
  EXPECT_EQ(QIndexToText(10, ','), "0,71");
  EXPECT_EQ(FreqIndexToText(1), "19.7");
  EXPECT_EQ(GainCodeToText(215), "-3.5");
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(ValueTables, Clamps) {
  EXPECT_EQ(ClampGainCode(400), 370);
  EXPECT_EQ(ClampGainCode(0), 10);
  EXPECT_EQ(ClampGainCode(250), 250);
  EXPECT_EQ(ClampQIndex(-1), 0);
  EXPECT_EQ(ClampQIndex(101), 100);
  EXPECT_EQ(ClampSlopeIndex(29), 28);
  EXPECT_EQ(ClampSlopeIndex(-3), 0);
}

TEST(ValueTables, StepsUpdateTheArgument) {
  struct Case {
    int start;
    int up;
    int down;
  };
  const Case cases[] = {{0, 1, 0}, {100, 100, 99}, {50, 51, 49}, {150, 100, 149}};
  for (const auto& c : cases) {
    int a = c.start;
    EXPECT_EQ(StepUp(a), c.up);
    EXPECT_EQ(a, c.up);
    int b = c.start;
    EXPECT_EQ(StepDown(b), c.down);
    EXPECT_EQ(b, c.down);
  }
  int slope = 28;
  EXPECT_EQ(ClampSlopeIndex(StepUp(slope)), 28);
}

TEST(ValueTables, ClampFreqIndex) {
  struct Case {
    int v;
    bool limits;
    int kind;
    int page;
    int expected;
  };
  const Case cases[] = {
      {0, false, 1, 0, 1},    {400, false, 1, 0, 361}, {200, true, 1, 0, 200},
      {200, true, 2, 0, 143}, {0, true, 2, 0, 0},      {0, true, 2, 3, 1},
      {0, true, 3, 7, 1},     {200, true, 3, 7, 143},  {100, true, 3, 2, 299},
      {400, true, 3, 3, 361}, {100, true, 3, 5, 100},  {0, false, 2, 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClampFreqIndex(c.v, c.limits, c.kind, c.page), c.expected)
        << c.v << " limits " << c.limits << " kind " << c.kind << " page " << c.page;
  }
}

TEST(ValueTables, DefaultBandLists) {
  const std::pair<int, std::size_t> sizes[] = {{15, 15}, {10, 10}, {7, 7}, {5, 5}, {51, 5}, {6, 0}};
  for (auto [count, size] : sizes) EXPECT_EQ(DefaultBandFrequencies(count).size(), size) << count;
  EXPECT_EQ(DefaultBandFrequencies(51).front(), 25.0f);
  EXPECT_EQ(DefaultBandFrequencies(5).back(), 14000.0f);
}

}  // namespace
}  // namespace halvo
