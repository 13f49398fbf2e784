#include "measure/response_files.h"

#include <gtest/gtest.h>

#include <cmath>

namespace halvo {
namespace {

TEST(Calibration, ReadAsMeasurementProgramsReadIt) {
  const CalibrationResult c = ParseCalibration(
      "\xEF\xBB\xBF\"Sens Factor =-1.52dB, SERNO: 8032104\"\r\n"
      "* made in the lab\n"
      "; another comment 12 13\n"
      "Freq(Hz)  dB\n"
      "20\t-1.5\t12.0\n"
      "500,0 0,5\n"
      "1000 3.0\n"
      "2000;2.0\n"
      "4000,1.0\n");
  ASSERT_TRUE(c.ok) << c.error;
  EXPECT_EQ(c.calibration.sensitivity, "Sens Factor =-1.52dB, SERNO: 8032104");
  EXPECT_EQ(c.calibration.hz, (std::vector<double>{20, 500, 1000, 2000, 4000}));
  EXPECT_EQ(c.calibration.db, (std::vector<double>{-1.5, 0.5, 3.0, 2.0, 1.0}));
}

TEST(Calibration, SubtractedFromTheMeasurement) {
  const CalibrationResult c = ParseCalibration("Sensitivity -37.2 dBV\n100 0\n1000 3.0\n10000 1\n");
  ASSERT_TRUE(c.ok) << c.error;
  EXPECT_EQ(c.calibration.sensitivity, "Sensitivity -37.2 dBV");
  FrequencyResponse r{{50, 100, 1000, std::sqrt(1000.0 * 10000.0), 20000}, {1, 1, 1, 1, 1}, {}};
  ApplyCalibration(r, c.calibration);
  EXPECT_DOUBLE_EQ(r.db[2], 1.0 - 3.0);
  EXPECT_DOUBLE_EQ(r.db[0], 1.0);          // below the file: its first value
  EXPECT_NEAR(r.db[3], 1.0 - 2.0, 1e-12);  // half-way in log frequency
  EXPECT_DOUBLE_EQ(r.db[4], 0.0);          // above the file: its last value
}

TEST(Calibration, RefusesLinesThatClaimToBeDataButAreNot) {
  struct Case {
    const char* text;
    int line;
  };
  for (const Case& c : {Case{"* x\n100 0\n200\n", 3}, Case{"100 0\n200 abc\n", 2},
                        Case{"100 0\n90 1\n", 2}, Case{"0 1\n", 1}, Case{"* only comments\n", 0},
                        // Below what the written form's three decimals carry: it would be
                        // written as 0 and refused on reading back.
                        Case{".2e-8 8\n", 1}}) {
    const CalibrationResult r = ParseCalibration(c.text);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.errorLine, c.line) << c.text << ": " << r.error;
    EXPECT_FALSE(r.error.empty());
  }
}

TEST(ResponseText, WrittenAndReadBack) {
  const FrequencyResponse withPhase{{20, 1000.5, 20000}, {-3.25, 0.0, 4.125}, {10.5, -170, 0}};
  const FrequencyResponse plain{{20, 40}, {1, 2}, {}};
  for (const FrequencyResponse& r : {withPhase, plain}) {
    const std::string text = FormatResponseText(r, {"Measured by the test", "Smoothing 1/6"});
    EXPECT_EQ(text.rfind("* Measured by the test\n* Smoothing 1/6\n", 0), 0u) << text;
    const ResponseTextResult back = ParseResponseText(text);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.response.hz, r.hz);
    EXPECT_EQ(back.response.db, r.db);
    EXPECT_EQ(back.response.phaseDeg, r.phaseDeg);
  }
}

TEST(PowerAverage, AveragesPowerNotDecibels) {
  FrequencyResponse average;
  std::string error;
  ASSERT_TRUE(
      PowerAverage({{{100, 200}, {0, -100}, {}}, {{100, 200}, {10, -100}, {}}}, average, error));
  EXPECT_NEAR(average.db[0], 10.0 * std::log10(5.5), 1e-9);
  EXPECT_NEAR(average.db[1], -100.0, 1e-9);
  EXPECT_FALSE(PowerAverage({{{100, 200}, {0, 0}, {}}, {{100, 210}, {0, 0}, {}}}, average, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(PowerAverage({}, average, error));
}

TEST(Smoothing, NamesAndWidths) {
  struct Case {
    const char* text;
    bool valid;
    double widthAt100, widthAt10k;
  };
  for (const Case& c :
       {Case{"1/1", true, 1.0, 1.0}, Case{"1/6", true, 1 / 6.0, 1 / 6.0},
        Case{"1/48", true, 1 / 48.0, 1 / 48.0}, Case{"var", true, 1 / 48.0, 1 / 3.0},
        Case{"none", true, 0.0, 0.0}, Case{"1/49", false, 0, 0}, Case{"1/0", false, 0, 0},
        Case{"1/2.5", false, 0, 0}, Case{"third", false, 0, 0}}) {
    const auto s = ParseSmoothing(c.text);
    ASSERT_EQ(s.has_value(), c.valid) << c.text;
    if (!s) continue;
    EXPECT_EQ(SmoothingName(*s), c.text);
    EXPECT_NEAR(s->WidthOctaves(100.0), c.widthAt100, 1e-12) << c.text;
    EXPECT_NEAR(s->WidthOctaves(10000.0), c.widthAt10k, 1e-12) << c.text;
  }
}

TEST(Smoothing, AveragesPowerOverTheBand) {
  // One bin of power 1 in 1 Hz bins at 1000 Hz: a 1/1 octave band there is 707 bins wide.
  PowerSpectrum s{1.0, std::vector<double>(4000, 0.0)};
  s.power[1000] = 707.1067811865476;
  const std::vector<double> grid = {1000.0};
  EXPECT_NEAR(SmoothOntoGrid(s, grid, {Smoothing::Kind::kOctave, 1})[0], 1.0, 1e-9);
  EXPECT_NEAR(SmoothOntoGrid(s, grid, {Smoothing::Kind::kNone, 0})[0], s.power[1000], 1e-9);
  EXPECT_EQ(LogGrid(20.0, 20000.0, 48).size(), 479u);
}

}  // namespace
}  // namespace halvo
