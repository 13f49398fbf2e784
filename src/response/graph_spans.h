#pragma once

// Anti-aliased filling of regions bounded above and below by polylines over increasing x: the
// thick summed curve (a ribbon around the curve) and the fills between a curve and the zero
// line. Every pixel gets its exact area coverage, computed column by column, which costs a few
// operations per covered pixel; the raster engine's general path filler costs far more for the
// thousands of vertices a graph-wide curve has.

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <array>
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

// The rows a frame has drawn on, per band of kBandColumns device columns: the rectangles a
// later frame restores from the layer below instead of copying the whole image.
class TouchedBands {
 public:
  static constexpr int kBandColumns = 64;
  // Row ranges kept apart per band (a curve far above a fill's edge, a marker): more than
  // that are merged where they lie closest.
  static constexpr std::size_t kRangesPerBand = 4;

  // Forgets every mark; the image is width x height device pixels.
  void Reset(int width, int height);
  // Rows first..last of one device column (clipped to the image).
  void Mark(int column, int first, int last);
  // A rectangle of device pixels (clipped to the image).
  void Mark(const QRect& rect);
  // The marked rectangles, a few per band, clipped to the image.
  std::vector<QRect> Rects() const;

 private:
  struct Range {
    int first;
    int last;
  };
  struct Band {
    std::array<Range, kRangesPerBand> ranges;
    std::size_t count = 0;
  };

  int width_ = 0;
  int height_ = 0;
  std::vector<Band> bands_;
};

// The rows of one device column that a region covers whole (first..last).
struct SolidRun {
  int column;
  int first;
  int last;
};

// Blends `argb` (not premultiplied) over the region, source-over, with exact coverage; the
// rows drawn on are marked in `touched` when one is given. With `solidRuns` the rows of the
// columns the region covers whole are not drawn but listed there (appended, in column order),
// for a caller that keeps them in a layer of their own.
void FillSpans(const SpanTarget& target, std::span<const SpanVertex> vertices, QRgb argb,
               TouchedBands* touched = nullptr, std::vector<SolidRun>* solidRuns = nullptr);

// The solid runs FillSpans would list for the region on that target, without drawing.
void SolidRunsOf(const SpanTarget& target, std::span<const SpanVertex> vertices,
                 std::vector<SolidRun>& solidRuns);

// An image kept equal to a base image with solid runs blended over it in one colour: when only
// the runs move, only the rows that enter or leave them are redrawn, so a fill that covers much
// of the image costs what its outline moved, not its area.
class SolidLayer {
 public:
  // Brings the layer to `base` + `runs` in `argb` (not premultiplied, source-over). Redraws it
  // whole when it is new, invalidated, or of another colour or size than the last call, and
  // then returns true; otherwise marks the rows it changed in `touched`.
  bool Update(const QImage& base, std::span<const SolidRun> runs, QRgb argb, TouchedBands& touched);
  // The base image changed: the next Update redraws whole.
  void Invalidate() { valid_ = false; }
  void Release();
  const QImage& Image() const { return layer_; }

 private:
  QImage layer_;
  QRgb colour_ = 0;
  bool valid_ = false;
  std::vector<int> first_;  // rows first_[c]..last_[c] of device column c are blended
  std::vector<int> last_;
  std::vector<int> newFirst_;
  std::vector<int> newLast_;
};

// The region between a polyline (x increasing) and the horizontal line at `base`, split where
// the polyline crosses it.
void BuildFillToLine(std::span<const QPointF> points, double base, std::vector<SpanVertex>& out);

// The area a pen of `width` covers along a polyline (x increasing): per vertex, how far the two
// neighbouring segments reach above and below it on its own column (half the width measured
// across a sloped segment, never past a segment's far end). Steep flanks keep their thickness
// and a one-column spike keeps its height.
void BuildRibbon(std::span<const QPointF> points, double width, std::vector<SpanVertex>& out);

}  // namespace halvo
