#pragma once

// Anti-aliased filling of regions bounded above and below by polylines over increasing x: the
// thick summed curve (a ribbon around the curve) and the fills between a curve and the zero
// line. Every pixel gets its exact area coverage, computed column by column, which costs a few
// operations per covered pixel; the raster engine's general path filler costs far more for the
// thousands of vertices a graph-wide curve has.

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <span>
#include <vector>

namespace halvo {

// One vertex of a span region: between consecutive vertices top and bottom are linear.
// Requires top <= bottom and x increasing (equal x values are skipped).
struct SpanVertex {
  double x;
  double top;
  double bottom;
};

// Where spans are drawn: the pixels of a premultiplied ARGB32 image. Coordinates given to the
// fill are device-independent; the ratio maps them to device pixels. Take it before a QPainter
// begins on the image (bits() may detach a shared image); drawing through both is fine, the
// raster engine writes its pixels at once.
struct SpanTarget {
  explicit SpanTarget(QImage& image);
  QRgb* bits = nullptr;
  qsizetype pixelsPerLine = 0;
  int width = 0;
  int height = 0;
  double dpr = 1.0;
};

// Blends `argb` (not premultiplied) over the region, source-over, with exact coverage.
void FillSpans(const SpanTarget& target, std::span<const SpanVertex> vertices, QRgb argb);

// The region between a polyline (x increasing) and the horizontal line at `base`, split where
// the polyline crosses it.
void BuildFillToLine(std::span<const QPointF> points, double base, std::vector<SpanVertex>& out);

// The area a pen of `width` covers along a polyline (x increasing): per vertex, how far the two
// neighbouring segments reach above and below it on its own column (half the width measured
// across a sloped segment, never past a segment's far end). Steep flanks keep their thickness
// and a one-column spike keeps its height.
void BuildRibbon(std::span<const QPointF> points, double width, std::vector<SpanVertex>& out);

}  // namespace halvo
