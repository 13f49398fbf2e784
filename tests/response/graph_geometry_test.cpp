/*
 * Checks GraphGeometry's mappings between pixels and log frequency and between pixels, dB and gain
 * codes, on a large, a small and a degenerate graph size.
 */
#include "response/graph_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace halvo {
namespace {

TEST(GraphGeometry, LayoutOfA1920By700Graph) {
  GraphGeometry g;
  ASSERT_TRUE(g.SetGraphSize(1920, 700));
  // Setting the same size again returns false; only a change reports true.
  EXPECT_FALSE(g.SetGraphSize(1920, 700));
  EXPECT_EQ(g.RightEdge(), 1915);
  EXPECT_EQ(g.Bottom(), 692);
  EXPECT_EQ(g.ZeroLineY(), 264);  // (692 - 10) * 16 / 43 + 10 = 263.77
  // Graph frequencies run one per pixel from x = 40 to 1914: 1915 - 40 = 1875.
  EXPECT_EQ(g.FrequencyCount(), 1875);
  EXPECT_FLOAT_EQ(g.PixelsPerDecade(), static_cast<float>(1875.0 / (std::log10(22000.0) - 1)));
  EXPECT_NEAR(g.FreqToX(10), 40.0, 1e-9);
  EXPECT_NEAR(g.FreqToX(22000), 1915.0, 1e-3);
  EXPECT_NEAR(g.GraphFrequency(0), 10.0, 1e-9);
  EXPECT_NEAR(g.GraphFrequency(1874), g.XToFreq(1914), 1e-9);
}

TEST(GraphGeometry, FrequencyMappingRoundTrips) {
  GraphGeometry g;
  g.SetGraphSize(800, 300);
  for (double hz : {10.0, 19.7, 100.0, 1000.0, 6110.0, 20200.0}) {
    EXPECT_NEAR(g.XToFreq(g.FreqToX(hz)), hz, hz * 1e-12);
  }
  for (double x : {40.0, 41.5, 400.0, 795.0}) EXPECT_NEAR(g.FreqToX(g.XToFreq(x)), x, 1e-9);
}

TEST(GraphGeometry, VerticalScale) {
  GraphGeometry g;
  g.SetGraphSize(600, 61);  // bottom 53: one pixel per dB, zero line at 26
  EXPECT_EQ(g.ZeroLineY(), 26);
  EXPECT_DOUBLE_EQ(g.DbToY(0), 26);
  EXPECT_DOUBLE_EQ(g.DbToY(12), 14);
  EXPECT_DOUBLE_EQ(g.DbToY(-24), 50);
  // Code 370 is +12 dB, 12 pixels above the zero line; codes beyond the scale clamp to the top or
  // the bottom.
  EXPECT_DOUBLE_EQ(g.GainCodeToY(370), 14);
  EXPECT_DOUBLE_EQ(g.GainCodeToY(411), 10);  // above +16 dB: the top
  EXPECT_DOUBLE_EQ(g.GainCodeToY(-30), 53);  // below -27 dB: the bottom
  EXPECT_DOUBLE_EQ(g.GainCodeToY(-20), 53);  // exactly -27 dB
}

TEST(GraphGeometry, YToGainCodeClampsAndRoundsHalvesToEven) {
  GraphGeometry g;
  g.SetGraphSize(600, 61);
  struct Case {
    double y;
    int code;
  };
  for (const Case c :
       {Case{26, 250}, Case{14, 370}, Case{25.75, 252}, Case{25.25, 258}, Case{26.25, 248},
        Case{5, 410}, Case{9.99, 410}, Case{60, -20}, Case{53, -20}}) {
    EXPECT_EQ(g.YToGainCode(c.y), c.code) << c.y;
  }
}

TEST(GraphGeometry, NarrowAreaHasNoGraphFrequencies) {
  GraphGeometry g;
  g.SetGraphSize(30, 18);  // bottom on the top line
  EXPECT_EQ(g.FrequencyCount(), 0);
  // With no height to map, any y reads as 0 dB, code 250.
  EXPECT_EQ(g.YToGainCode(10), 250);
}

}  // namespace
}  // namespace halvo
