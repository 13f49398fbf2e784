// Exact-coverage span filling: areas, clipping, pixel ratio, ribbons and fills to a line.

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "response/graph_spans.h"

namespace halvo {
namespace {

QImage Blank(int w, int h, qreal dpr = 1.0) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(dpr);
  return image;
}

// Coverage of a pixel after filling opaque white on transparent: alpha / 255.
double Coverage(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) / 255.0; }

double ColumnArea(const QImage& image, int x) {
  double sum = 0;
  for (int y = 0; y < image.height(); ++y) sum += Coverage(image, x, y);
  return sum;
}

TEST(GraphSpans, RectangleCoversWholePixelsOnly) {
  QImage image = Blank(10, 10);
  const std::vector<SpanVertex> v = {{2, 3, 6}, {5, 3, 6}};
  FillSpans(SpanTarget(image), v, 0xFFFFFFFF);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) {
      const bool in = x >= 2 && x <= 4 && y >= 3 && y <= 5;
      EXPECT_EQ(image.pixel(x, y), in ? 0xFFFFFFFFu : 0u) << x << "," << y;
    }
  }
}

TEST(GraphSpans, PartialRowsGetTheirAreaShare) {
  QImage image = Blank(4, 10);
  // Top at 3.5: row 3 half covered; a top sloping from 0 to 2 over one column leaves row 0 a
  // quarter and row 1 three quarters (the triangle's area split by the row boundary).
  const std::vector<SpanVertex> half = {{0, 3.5, 6}, {1, 3.5, 6}};
  const std::vector<SpanVertex> slope = {{2, 0, 2}, {3, 2, 2}};
  FillSpans(SpanTarget(image), half, 0xFFFFFFFF);
  FillSpans(SpanTarget(image), slope, 0xFFFFFFFF);
  EXPECT_NEAR(Coverage(image, 0, 3), 0.5, 0.005);
  EXPECT_NEAR(Coverage(image, 0, 4), 1.0, 0.001);
  EXPECT_NEAR(Coverage(image, 2, 0), 0.25, 0.005);
  EXPECT_NEAR(Coverage(image, 2, 1), 0.75, 0.005);
  EXPECT_NEAR(ColumnArea(image, 2), 1.0, 0.01);
}

TEST(GraphSpans, SourceOverBlending) {
  QImage image = Blank(2, 2);
  image.fill(qRgb(0, 0, 200));
  const std::vector<SpanVertex> v = {{0, 0, 2}, {2, 0, 2}};
  FillSpans(SpanTarget(image), v, qRgba(255, 0, 0, 128));
  const QRgb p = image.pixel(0, 0);
  EXPECT_NEAR(qRed(p), 128, 1);
  EXPECT_NEAR(qBlue(p), 100, 1);
  EXPECT_EQ(qAlpha(p), 255);
}

TEST(GraphSpans, ClippedToTheImage) {
  QImage image = Blank(6, 6);
  const std::vector<SpanVertex> v = {
      {-20, -500, 900}, {4, -500, 900}, {5, 5.5, 900}, {40, 5.5, 900}};
  FillSpans(SpanTarget(image), v, 0xFFFFFFFF);
  EXPECT_NEAR(Coverage(image, 0, 0), 1.0, 0.001);
  EXPECT_NEAR(Coverage(image, 3, 5), 1.0, 0.001);
  EXPECT_NEAR(Coverage(image, 5, 4), 0.0, 0.001);  // the top has come down to 5.5 there
  EXPECT_NEAR(Coverage(image, 5, 5), 0.5, 0.005);
}

TEST(GraphSpans, DevicePixelRatioMapsToDevicePixels) {
  QImage image = Blank(8, 8, 2.0);
  const std::vector<SpanVertex> v = {{1, 1, 2}, {3, 1, 2}};
  FillSpans(SpanTarget(image), v, 0xFFFFFFFF);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool in = x >= 2 && x <= 5 && y >= 2 && y <= 3;
      EXPECT_NEAR(Coverage(image, x, y), in ? 1.0 : 0.0, 0.001) << x << "," << y;
    }
  }
}

TEST(GraphSpans, RibbonOfAFlatCurveIsItsWidth) {
  QImage image = Blank(10, 20);
  const std::vector<QPointF> curve = {{0, 10}, {5, 10}, {10, 10}};
  std::vector<SpanVertex> ribbon;
  BuildRibbon(curve, 2.0, ribbon);
  FillSpans(SpanTarget(image), ribbon, 0xFFFFFFFF);
  for (int x = 0; x < 10; ++x) {
    EXPECT_NEAR(Coverage(image, x, 9), 1.0, 0.001);
    EXPECT_NEAR(Coverage(image, x, 10), 1.0, 0.001);
    EXPECT_NEAR(ColumnArea(image, x), 2.0, 0.01);
  }
}

// A one-column spike keeps its height: the ribbon reaches half the width above the tip, and the
// steep flanks keep the full width across them.
TEST(GraphSpans, RibbonKeepsASpikeAtItsHeight) {
  QImage image = Blank(10, 60);
  const std::vector<QPointF> curve = {{2, 50}, {3, 50}, {4, 10}, {5, 50}, {6, 50}};
  std::vector<SpanVertex> ribbon;
  BuildRibbon(curve, 2.0, ribbon);
  EXPECT_DOUBLE_EQ(ribbon[2].top, 9.0);
  EXPECT_GT(ribbon[2].bottom, 45.0);
  FillSpans(SpanTarget(image), ribbon, 0xFFFFFFFF);
  double above = 0;
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 9; ++y) above += Coverage(image, x, y);
  }
  EXPECT_LT(above, 0.01);
  EXPECT_GT(Coverage(image, 3, 9), 0.3);
  EXPECT_NEAR(Coverage(image, 3, 30), 1.0, 0.01);  // inside the flank
}

TEST(GraphSpans, FillToALineSplitsWhereTheCurveCrossesIt) {
  QImage image = Blank(4, 40);
  const std::vector<QPointF> curve = {{0, 10}, {1, 30}, {2, 30}};
  std::vector<SpanVertex> fill;
  BuildFillToLine(curve, 20, fill);
  ASSERT_EQ(fill.size(), 4u);
  EXPECT_DOUBLE_EQ(fill[1].x, 0.5);
  FillSpans(SpanTarget(image), fill, 0xFFFFFFFF);
  EXPECT_NEAR(ColumnArea(image, 0), 5.0, 0.02);  // two triangles of 2.5
  EXPECT_NEAR(ColumnArea(image, 1), 10.0, 0.02);
  // Row 19 lies under the falling curve until it reaches 19 (t = 0.45), then partly to t = 0.5.
  EXPECT_NEAR(Coverage(image, 0, 19), 0.475, 0.005);
}

}  // namespace
}  // namespace halvo
