/*
 * Checks the biquad designs and the phi-based magnitude path the graph uses, mostly against an
 * independent complex evaluation of the same coefficients. CascadeDb feeds one frequency's phi
 * pair through AddCascadePass into a zeroed one-element output, so each reading is what one graph
 * column would hold. ComplexDb evaluates H at e^jw directly in double precision. The cases cover
 * exact coefficient values, levels at corners and far from them, band shape and crossover
 * selection by type and page, agreement over a full graph grid, and the handling of zero
 * numerators and NaN coefficients.
 */
#include "response/filter_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "params/parameter_store.h"
#include "params/value_tables.h"

namespace halvo {
namespace {

// dB of a cascade at one frequency through the phi path the graph uses.
double CascadeDb(const BiquadCoeffs& c, int sections, double hz) {
  // The pass adds into out, so out must start at zero for the result to be this cascade alone; the
  // spans view the pair's two members as one-element arrays.
  const PhiPair p = PhiOfFrequency(hz);
  std::vector<float> out(1, 0.0f);
  AddCascadePass(MakeSectionTerms(c), sections, std::span<const float>(&p.phi, 1),
                 std::span<const float>(&p.phi2, 1), out);
  return out[0];
}

// Independent evaluation: |H(e^jw)| of the same coefficients in complex arithmetic, with the
// angular frequency the phi tables stand for (w / 2 = f * 0.0000654498).
double ComplexDb(const BiquadCoeffs& c, double hz) {
  const std::complex<double> z1 = std::polar(1.0, -2.0 * hz * kPiOverDisplayRate);
  const std::complex<double> z2 = z1 * z1;
  // Dividing by a0 as well keeps the reference right even for coefficients that were not
  // normalised.
  const std::complex<double> h = (c.b0 + c.b1 * z1 + c.b2 * z2) / (c.a0 + c.a1 * z1 + c.a2 * z2);
  return 20.0 * std::log10(std::abs(h));
}

// Gain codes are tenths of a dB around 250: 370 gives +12 dB and 10 gives -24 dB.
double Gain(int code) { return (code - 250) / 10.0; }

TEST(FilterMath, CoefficientsAreNormalisedByTheRawA0) {
  const std::vector<BiquadCoeffs> all = {
      CalcPeaking(1000, DisplaySampleRate, 0, 1.0, 6),
      CalcLowShelf(100, DisplaySampleRate, 0, 0.71, -10),
      CalcHighShelf(8000, DisplaySampleRate, 0, 2.0, 8),
      CalcLowPassButterworth(320, DisplaySampleRate, 0),
      CalcLowPassBessel(320, DisplaySampleRate, 0),
      CalcHighPassButterworth(80, DisplaySampleRate, 0),
      CalcHighPassBessel(80, DisplaySampleRate, 0),
  };
  // Each design divides through by its raw a0, which leaves a0 at exactly 1.0.
  for (const BiquadCoeffs& c : all) EXPECT_EQ(c.a0, 1.0);
  // The 1 kHz, Q 1, +6 dB peak divided by its raw a0 = 1 + alpha / A. Worked out with bc -l at
  // 40 digits from w0 = 6.2831852 * 1000 / 48000 (the display's value of two pi),
  // alpha = sin(w0) / 2, A = 10^(6 / 40): b0 = (1 + alpha A) / a0, b1 = a1 = -2 cos(w0) / a0,
  // b2 = (1 - alpha A) / a0, a2 = (1 - alpha / A) / a0.
  EXPECT_NEAR(all[0].b0, 1.0439530862777852, 1e-12);
  EXPECT_NEAR(all[0].b1, -1.8953207259133932, 1e-12);
  EXPECT_NEAR(all[0].b2, 0.8677222869042899, 1e-12);
  EXPECT_NEAR(all[0].a1, -1.8953207259133932, 1e-12);
  EXPECT_NEAR(all[0].a2, 0.9116753731820751, 1e-12);
}

TEST(FilterMath, FlatPeakingBandContributesNothing) {
  // With 0 dB gain A is 1, so numerator and denominator coincide term by term, and every reading
  // must be exactly 0.0, not merely close to it.
  const BiquadCoeffs c = CalcPeaking(1000, DisplaySampleRate, 0, QAt(16), 0.0);
  EXPECT_EQ(c.b0, c.a0);
  EXPECT_EQ(c.b1, c.a1);
  EXPECT_EQ(c.b2, c.a2);
  for (double hz : {10.0, 25.0, 999.0, 1000.0, 15000.0, 22000.0}) {
    EXPECT_EQ(CascadeDb(c, 1, hz), 0.0) << hz;
  }
}

TEST(FilterMath, OutputGainScalesTheNumerator) {
  // The third argument is an output gain: with a flat 0 dB band it lifts the whole curve by 6 dB,
  // read here well below and well above the centre.
  const BiquadCoeffs c = CalcPeaking(1000, DisplaySampleRate, 6.0, QAt(16), 0.0);
  EXPECT_NEAR(CascadeDb(c, 1, 300), 6.0, 1e-4);
  EXPECT_NEAR(CascadeDb(c, 1, 12000), 6.0, 1e-4);
}

struct LevelCase {
  std::string name;
  BiquadCoeffs coeffs;
  int sections;
  double hz;
  double expectedDb;
  double tolerance;
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class FilterLevels : public testing::TestWithParam<LevelCase> {};

TEST_P(FilterLevels, ReadsTheExpectedLevel) {
  const LevelCase& c = GetParam();
  EXPECT_NEAR(CascadeDb(c.coeffs, c.sections, c.hz), c.expectedDb, c.tolerance);
}

// The Q values are snapped through the table so the cases use values a band can actually hold; the
// trailing comments give the table's values.
const double kQ1 = QAt(QToIndex(1.0f));    // 1.00
const double kQ4 = QAt(QToIndex(4.0f));    // 4.00
const double kQ10 = QAt(QToIndex(10.0f));  // 10.10
const double kS071 = QAt(10);
// Band frequencies as the frequency table holds them (25.3 and 63.7 Hz).
const double kF25 = FreqAt(FreqToIndex(25.0f));
const double kF63 = FreqAt(FreqToIndex(63.0f));
// Table entry 28 is the setting the cases below name Q 2 and slope 2; the shelf cases use entries
// 10 and 28 as their two slopes.
const double kS200 = QAt(28);

// The last lambda names each instance after its case, so the names must stay unique valid
// identifiers. Cascaded corners add: four Butterworth sections at -3 dB each give -12 dB, and two
// give -6 dB.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, FilterLevels,
    testing::Values(
        LevelCase{"Peak6dbAt1k", CalcPeaking(1000, 48000.0, 0, kQ1, 6.0), 1, 1000, 6.0, 0.05},
        // Single precision read -10.7 dB here: N0 and N1 phi cancel at 25 Hz.
        LevelCase{"Cut12dbAt25HzCentre", CalcPeaking(kF25, 48000.0, 0, kQ4, -12.0), 1, kF25, -12.0,
                  0.01},
        LevelCase{"Boost12dbAt63HzQ10Reads6dbAt60", CalcPeaking(63, 48000.0, 0, kQ10, 12.0), 1, 60,
                  6.1, 0.05},
        LevelCase{"LinkWitz48At100",
                  MakeCrossoverCascade(CrossoverSide::kHighPass, PageSub, 0, 100).section, 4, 100,
                  -12.0, 0.05},
        LevelCase{"ButterWorth24At100",
                  MakeCrossoverCascade(CrossoverSide::kHighPass, PageMain, 1, 100).section, 2, 100,
                  -6.0, 0.05},
        // A second-order section reads 20 log10(Q) at its corner: -3.01 and -4.77 dB.
        LevelCase{"ButterworthLowPassCorner", CalcLowPassButterworth(320, 48000.0, 0), 1, 320,
                  -3.0103, 0.002},
        LevelCase{"BesselLowPassCorner", CalcLowPassBessel(320, 48000.0, 0), 1, 320, -4.7712,
                  0.002},
        LevelCase{"BesselHighPassCorner", CalcHighPassBessel(80, 48000.0, 0), 1, 80, -4.7712,
                  0.002},
        LevelCase{"LowPassPassesLowFrequencies", CalcLowPassButterworth(1000, 48000.0, 0), 1, 20,
                  0.0, 0.01},
        LevelCase{"HighPassPassesHighFrequencies", CalcHighPassButterworth(100, 48000.0, 0), 1,
                  15000, 0.0, 0.01},
        LevelCase{"LowShelfFarBelow", CalcLowShelf(1000, 48000.0, 0, kS071, -10.0), 1, 20, -10.0,
                  0.05},
        LevelCase{"LowShelfFarAbove", CalcLowShelf(1000, 48000.0, 0, kS071, -10.0), 1, 20000, 0.0,
                  0.05},
        LevelCase{"LowShelfHalfwayAtCorner", CalcLowShelf(1000, 48000.0, 0, kS071, -10.0), 1, 1000,
                  -5.0, 0.01},
        LevelCase{"HighShelfFarAbove", CalcHighShelf(500, 48000.0, 0, kS071, 8.0), 1, 20000, 8.0,
                  0.1},
        LevelCase{"HighShelfFarBelow", CalcHighShelf(500, 48000.0, 0, kS071, 8.0), 1, 20, 0.0,
                  0.05}),
    [](const testing::TestParamInfo<LevelCase>& info) { return info.param.name; });

// The steepness is the largest dB change across one 1% frequency step between 200 Hz and 5 kHz;
// the steeper slope setting must beat the 0.71 setting by half again.
TEST(FilterMath, SteeperSlopeIndexGivesASteeperShelf) {
  const auto steepest = [](double slope) {
    const BiquadCoeffs c = CalcLowShelf(1000, DisplaySampleRate, 0, slope, -10.0);
    double maxStep = 0;
    for (double hz = 200; hz < 5000; hz *= 1.01) {
      maxStep = std::max(maxStep, std::abs(CascadeDb(c, 1, hz * 1.01) - CascadeDb(c, 1, hz)));
    }
    return maxStep;
  };
  EXPECT_GT(steepest(kS200), 1.5 * steepest(kS071));
}

TEST(FilterMath, BandShapeFollowsQType) {
  const double f0 = 1000;
  const auto equal = [](const BiquadCoeffs& a, const BiquadCoeffs& b) {
    return a.b0 == b.b0 && a.b1 == b.b1 && a.b2 == b.b2 && a.a1 == b.a1 && a.a2 == b.a2;
  };
  // BandSection takes the Q type first: 0 is peaking, 1 low shelf, 2 high shelf, and 7 also a low
  // shelf. The comparison is exact, so it must call the same design with the same arguments.
  EXPECT_TRUE(equal(BandSection(0, f0, 2.0, 5), CalcPeaking(f0, 48000.0, 0, 2.0, 5)));
  EXPECT_TRUE(equal(BandSection(1, f0, 2.0, 5), CalcLowShelf(f0, 48000.0, 0, 2.0, 5)));
  EXPECT_TRUE(equal(BandSection(2, f0, 2.0, 5), CalcHighShelf(f0, 48000.0, 0, 2.0, 5)));
  EXPECT_TRUE(equal(BandSection(7, f0, 2.0, 5), CalcLowShelf(f0, 48000.0, 0, 2.0, 5)));
}

struct CascadeCase {
  CrossoverSide side;
  int page;
  int type;
  bool bessel;
  int sections;
};

TEST(FilterMath, CrossoverCascadeByPageAndType) {
  const std::vector<CascadeCase> cases = {
      {CrossoverSide::kHighPass, PageSub, 0, false, 4},  // "LinkWitz 48dB"
      {CrossoverSide::kHighPass, PageSub, 1, false, 2},  // "LinkWitz 24dB"
      {CrossoverSide::kLowPass, PageSub, 2, false, 1},   // "ButterWorth 12dB"
      {CrossoverSide::kLowPass, PageSub, 3, true, 2},    // "Bessel 24dB"
      {CrossoverSide::kHighPass, PageSub, 4, true, 1},   // "Bessel 12dB"
      {CrossoverSide::kHighPass, PageSub, 9, true, 1},
      {CrossoverSide::kHighPass, PageMain, 0, false, 1},
      {CrossoverSide::kHighPass, PageMain, 1, false, 2},
      {CrossoverSide::kHighPass, PageMic1, 3, false, 2},
      {CrossoverSide::kLowPass, PageEffect, 0, false, 1},
  };
  // b0, b1 and a2 are compared exactly, so the cascade must build its section with the same design
  // call and the same 48 kHz rate.
  for (const CascadeCase& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page) + " type " + std::to_string(c.type));
    const double f0 = 120;
    const CrossoverCascade cascade = MakeCrossoverCascade(c.side, c.page, c.type, f0);
    EXPECT_EQ(cascade.sections, c.sections);
    const bool high = c.side == CrossoverSide::kHighPass;
    const BiquadCoeffs expected =
        c.bessel ? (high ? CalcHighPassBessel(f0, 48000.0, 0) : CalcLowPassBessel(f0, 48000.0, 0))
                 : (high ? CalcHighPassButterworth(f0, 48000.0, 0)
                         : CalcLowPassButterworth(f0, 48000.0, 0));
    EXPECT_EQ(cascade.section.b0, expected.b0);
    EXPECT_EQ(cascade.section.b1, expected.b1);
    EXPECT_EQ(cascade.section.a2, expected.a2);
  }
}

// The magnitude through phi against a direct complex evaluation of the same coefficients, at
// every graph frequency of a 1920-pixel graph and at the corner frequencies themselves.
TEST(FilterMath, SectionDbAgreesWithComplexEvaluation) {
  struct Case {
    std::string name;
    BiquadCoeffs coeffs;
    int sections;
    double f0;
  };
  const std::vector<Case> cases = {
      {"peak -12 25Hz Q4", CalcPeaking(kF25, 48000.0, 0, kQ4, -12), 1, kF25},
      {"peak +12 63Hz Q10.1", CalcPeaking(kF63, 48000.0, 0, kQ10, 12), 1, kF63},
      {"peak +12 40Hz Q4", CalcPeaking(FreqAt(FreqToIndex(40)), 48000.0, 0, kQ4, 12), 1, 40},
      {"peak -6 100Hz Q2", CalcPeaking(FreqAt(FreqToIndex(100)), 48000.0, 0, QAt(28), -6), 1, 100},
      {"peak +15 19.7Hz Q128", CalcPeaking(19.7, 48000.0, 0, QAt(100), 15), 1, 19.7},
      {"peak -24 20200Hz Q0.4", CalcPeaking(20200, 48000.0, 0, QAt(0), -24), 1, 20200},
      {"peak -19 1600Hz Q1", CalcPeaking(1600, 48000.0, 0, kQ1, -19), 1, 1600},
      {"low shelf -10 100Hz", CalcLowShelf(100, 48000.0, 0, kS071, -10), 1, 100},
      {"low shelf +12 19.7Hz S2", CalcLowShelf(19.7, 48000.0, 0, kS200, 12), 1, 19.7},
      {"high shelf +8 8kHz S1", CalcHighShelf(8000, 48000.0, 0, QAt(16), 8), 1, 8000},
      {"high shelf -24 40Hz S0.4", CalcHighShelf(40, 48000.0, 0, QAt(0), -24), 1, 40},
      {"LinkWitz 48 HP 100Hz", CalcHighPassButterworth(100, 48000.0, 0), 4, 100},
      {"Bessel 24 HP 19.7Hz", CalcHighPassBessel(19.7, 48000.0, 0), 2, 19.7},
      {"ButterWorth 24 LP 303Hz", CalcLowPassButterworth(303, 48000.0, 0), 2, 303},
      {"Bessel 12 LP 20200Hz", CalcLowPassBessel(20200, 48000.0, 0), 1, 20200},
      {"ButterWorth 12 HP 17Hz", CalcHighPassButterworth(17, 48000.0, 0), 1, 17},
  };
  std::vector<double> grid;
  // The grid repeats a 1920-pixel graph: pixels 40 to 1915 give 1875 frequencies, 10 Hz at j = 0
  // and rising one decade every ppd pixels to about 22 kHz.
  const double ppd = (1915.0 - 40.0) / (std::log10(22000.0) - 1.0);
  for (int j = 0; j < 1875; ++j) grid.push_back(std::pow(10.0, 1.0 + j / ppd));
  for (const Case& c : cases) {
    std::vector<double> freqs = grid;
    // Adding the corner means each filter is also checked exactly at its corner frequency.
    freqs.push_back(c.f0);
    int compared = 0;
    double worstError = 0;
    double worstHz = 0;
    for (double hz : freqs) {
      const double reference = c.sections * ComplexDb(c.coeffs, hz);
      // Deep attenuation is left out; the compared count below guards against a case where the
      // skipping leaves too little to test.
      if (reference < -60.0) continue;
      ++compared;
      const double error = std::abs(CascadeDb(c.coeffs, c.sections, hz) - reference);
      if (error > worstError) {
        worstError = error;
        worstHz = hz;
      }
    }
    EXPECT_LT(worstError, 0.01) << c.name << ", worst at " << worstHz << " Hz";
    EXPECT_GT(compared, 1000) << c.name;
  }
}

// A peaking band reads its own gain at its centre. In single precision the low bands of this
// sweep miss by up to several dB.
TEST(FilterMath, EveryLowBandReadsItsGainAtItsCentre) {
  int wrong = 0;
  // Indices 1 to 120 of the frequency table. After more than five failures the sweep stops at the
  // end of that index, so a broken path reports a handful of lines rather than hundreds.
  for (int index = 1; index <= 120; ++index) {
    const double f0 = FreqAt(index);
    for (double q : {kQ1, kQ4, kQ10}) {
      for (double gain : {-24.0, -12.0, 12.0}) {
        const double db = CascadeDb(CalcPeaking(f0, 48000.0, 0, q, gain), 1, f0);
        if (std::abs(db - gain) > 0.01) {
          ++wrong;
          ADD_FAILURE() << f0 << " Hz, Q " << q << ", " << gain << " dB reads " << db;
        }
      }
    }
    if (wrong > 5) break;
  }
}

TEST(FilterMath, ZeroNumeratorReusesThePreviousValueOfThePass) {
  // |H|^2 = (1 - phi)^2: zero at phi = 1.
  const SectionTerms t{1, 2, 1, 1, 0, 0};
  const std::vector<float> phi = {1.0f, 0.5f, 1.0f, 0.75f};
  std::vector<float> phi2;
  for (float p : phi) phi2.push_back(p * p);
  std::vector<float> out(phi.size(), 0.0f);
  AddCascadePass(t, 2, phi, phi2, out);
  const double half = 10 * std::log10(0.25);
  const double quarter = 10 * std::log10(0.0625);
  EXPECT_EQ(out[0], 0.0f);  // nothing before the first frequency
  EXPECT_NEAR(out[1], 2 * half, 1e-5);
  EXPECT_NEAR(out[2], 2 * half, 1e-5);
  EXPECT_NEAR(out[3], 2 * quarter, 1e-5);
}

TEST(FilterMath, ShelfWithoutRealSolutionStaysFinite) {
  // -24 dB at slope 2.00 has no real alpha (the square root's argument is negative).
  const BiquadCoeffs c = CalcLowShelf(100, DisplaySampleRate, 0, kS200, Gain(10));
  EXPECT_TRUE(std::isnan(c.b0));
  for (double hz : {10.0, 100.0, 10000.0}) EXPECT_EQ(CascadeDb(c, 1, hz), 0.0);
}

}  // namespace
}  // namespace halvo
