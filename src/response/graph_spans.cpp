#include "response/graph_spans.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace halvo {
namespace {

// Mean of clamp(s, 0, 1) while s runs linearly from a to b.
double MeanClamped01(double a, double b) {
  const auto antiderivative = [](double s) {
    if (s <= 0) return 0.0;
    if (s <= 1) return s * s / 2;
    return s - 0.5;
  };
  if (std::abs(b - a) < 1e-9) return std::clamp(a, 0.0, 1.0);
  return (antiderivative(b) - antiderivative(a)) / (b - a);
}

// Every 8-bit channel of a packed pixel times a / 255, rounded (two channels per multiply).
inline QRgb ByteMul(QRgb x, std::uint32_t a) {
  std::uint32_t t = (x & 0xFF00FFu) * a;
  t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
  std::uint32_t u = ((x >> 8) & 0xFF00FFu) * a;
  u = (u + ((u >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
  return t | u;
}

// Source-over of a premultiplied source onto a premultiplied pixel.
inline QRgb Over(QRgb dst, QRgb source) { return source + ByteMul(dst, 255 - qAlpha(source)); }

// Coverage of the rows of one device column, accumulated over the pieces of the segments that
// cross it, then blended at once.
class ColumnAccumulator {
 public:
  ColumnAccumulator(const SpanTarget& target, QRgb premultiplied, TouchedBands* touched,
                    std::vector<SolidRun>* solidRuns, bool draw)
      : target_(target),
        touched_(touched),
        solidRuns_(solidRuns),
        draw_(draw),
        colour_(premultiplied),
        coverage_(static_cast<std::size_t>(target.height)) {}
  ~ColumnAccumulator() { Flush(); }

  // Adds a piece of width `w` (device pixels) of column `column` where top runs from t0 to t1
  // and bottom from b0 to b1 (device rows).
  void Add(int column, double w, double t0, double t1, double b0, double b1) {
    if (column != column_) {
      Flush();
      column_ = column;
    }
    const int first = std::max(0, static_cast<int>(std::floor(std::min(t0, t1))));
    const int last =
        std::min(target_.height - 1, static_cast<int>(std::ceil(std::max(b0, b1))) - 1);
    // Rows between the lowest top and the highest bottom are covered over the whole piece.
    const int solidFirst = static_cast<int>(std::ceil(std::max(t0, t1)));
    const int solidLast = static_cast<int>(std::floor(std::min(b0, b1))) - 1;
    const auto w32 = static_cast<float>(w);
    // A piece as wide as the column is the column's only piece: its solid rows are blended
    // directly at the flush, without going through the coverage buffer.
    const bool wholeColumn = w >= 1.0 - 1e-9;
    if (wholeColumn) {
      solidFirst_ = std::max(solidFirst, first);
      solidLast_ = std::min(solidLast, last);
      if (solidFirst_ > solidLast_) {
        solidFirst_ = -1;
        solidLast_ = -2;
      }
    }
    for (int r = first; r <= last; ++r) {
      if (r >= solidFirst && r <= solidLast) {
        const int end = std::min(solidLast, last);
        if (wholeColumn) {
          r = end + 1;
        } else {
          for (; r <= end; ++r) coverage_[static_cast<std::size_t>(r)] += w32;
        }
        if (r > last) break;
      }
      const double inside = MeanClamped01(b0 - r, b1 - r) - MeanClamped01(t0 - r, t1 - r);
      if (inside > 0) coverage_[static_cast<std::size_t>(r)] += static_cast<float>(w * inside);
    }
    if (first <= last) {
      rowFirst_ = std::min(rowFirst_, first);
      rowLast_ = std::max(rowLast_, last);
    }
  }

  void Flush() {
    const bool inside = column_ >= 0 && column_ < target_.width;
    const bool solid = solidFirst_ <= solidLast_;
    if (inside && touched_ != nullptr && rowFirst_ <= rowLast_) {
      if (solid && solidRuns_ != nullptr) {
        // The solid rows are left to the caller: only the rows around them are drawn here.
        touched_->Mark(column_, rowFirst_, solidFirst_ - 1);
        touched_->Mark(column_, solidLast_ + 1, rowLast_);
      } else {
        touched_->Mark(column_, rowFirst_, rowLast_);
      }
    }
    for (int r = rowFirst_; r <= rowLast_; ++r) {
      if (r == solidFirst_ && solid) {
        if (inside && solidRuns_ != nullptr) {
          solidRuns_->push_back({column_, solidFirst_, solidLast_});
        } else if (inside && draw_) {
          QRgb* pixel = target_.bits + r * target_.pixelsPerLine + column_;
          for (; r <= solidLast_; ++r, pixel += target_.pixelsPerLine)
            *pixel = Over(*pixel, colour_);
        }
        r = solidLast_;
        continue;
      }
      const float c = coverage_[static_cast<std::size_t>(r)];
      coverage_[static_cast<std::size_t>(r)] = 0;
      if (!inside || !draw_ || c <= 0) continue;
      QRgb& pixel = target_.bits[r * target_.pixelsPerLine + column_];
      if (c >= 1) {
        pixel = Over(pixel, colour_);
      } else {
        const auto coverage = static_cast<std::uint32_t>(std::lround(c * 255));
        if (coverage != 0) pixel = Over(pixel, ByteMul(colour_, coverage));
      }
    }
    column_ = -1;
    rowFirst_ = target_.height;
    rowLast_ = -1;
    solidFirst_ = -1;
    solidLast_ = -2;
  }

 private:
  const SpanTarget& target_;
  TouchedBands* touched_;
  std::vector<SolidRun>* solidRuns_;
  bool draw_;
  QRgb colour_;
  std::vector<float> coverage_;
  int column_ = -1;
  int rowFirst_ = 0;
  int rowLast_ = -1;
  int solidFirst_ = -1;  // rows of the column blended at full coverage; none when empty
  int solidLast_ = -2;
};

}  // namespace

SpanTarget::SpanTarget(QImage& image) {
  if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied) return;
  bits = reinterpret_cast<QRgb*>(image.bits());
  pixelsPerLine = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  width = image.width();
  height = image.height();
  dpr = image.devicePixelRatio();
}

void TouchedBands::Reset(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  bands_.assign(static_cast<std::size_t>((width_ + kBandColumns - 1) / kBandColumns), Band{});
}

void TouchedBands::Mark(int column, int first, int last) {
  if (column < 0 || column >= width_) return;
  first = std::max(first, 0);
  last = std::min(last, height_ - 1);
  if (first > last) return;
  Band& band = bands_[static_cast<std::size_t>(column / kBandColumns)];
  // Ranges closer than this are one: a copy of a few more rows costs less than a range more.
  constexpr int kJoin = 8;
  for (std::size_t i = 0; i < band.count; ++i) {
    Range& r = band.ranges[i];
    if (first >= r.first && last <= r.last) return;
  }
  Range add{first, last};
  // Swallow every range that touches the new one.
  for (std::size_t i = 0; i < band.count;) {
    const Range& r = band.ranges[i];
    if (r.first <= add.last + kJoin && add.first <= r.last + kJoin) {
      add = {std::min(add.first, r.first), std::max(add.last, r.last)};
      band.ranges[i] = band.ranges[--band.count];
    } else {
      ++i;
    }
  }
  if (band.count == kRangesPerBand) {
    // Full: the new range joins the one nearest to it.
    std::size_t nearest = 0;
    int gap = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < band.count; ++i) {
      const Range& r = band.ranges[i];
      const int g = std::max(r.first - add.last, add.first - r.last);
      if (g < gap) {
        gap = g;
        nearest = i;
      }
    }
    Range& r = band.ranges[nearest];
    r = {std::min(r.first, add.first), std::max(r.last, add.last)};
    return;
  }
  band.ranges[band.count++] = add;
}

void TouchedBands::Mark(const QRect& rect) {
  const QRect r = rect & QRect(0, 0, width_, height_);
  if (r.isEmpty()) return;
  for (int band = r.left() / kBandColumns; band <= r.right() / kBandColumns; ++band) {
    Mark(band * kBandColumns, r.top(), r.bottom());
  }
}

std::vector<QRect> TouchedBands::Rects() const {
  std::vector<QRect> rects;
  for (std::size_t b = 0; b < bands_.size(); ++b) {
    const int left = static_cast<int>(b) * kBandColumns;
    const int right = std::min(left + kBandColumns, width_) - 1;
    for (std::size_t i = 0; i < bands_[b].count; ++i) {
      const Range& r = bands_[b].ranges[i];
      rects.emplace_back(QPoint(left, r.first), QPoint(right, r.last));
    }
  }
  return rects;
}

namespace {

void Rasterise(const SpanTarget& target, std::span<const SpanVertex> vertices, QRgb argb,
               TouchedBands* touched, std::vector<SolidRun>* solidRuns, bool draw) {
  if (target.bits == nullptr || vertices.size() < 2 || qAlpha(argb) == 0) return;
  const double k = target.dpr;
  ColumnAccumulator columns(target, qPremultiply(argb), touched, solidRuns, draw);
  for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
    const SpanVertex& v0 = vertices[i];
    const SpanVertex& v1 = vertices[i + 1];
    const double x0 = v0.x * k;
    const double x1 = v1.x * k;
    if (!(x1 > x0)) continue;
    const double left = std::max(x0, 0.0);
    const double right = std::min(x1, static_cast<double>(target.width));
    if (left >= right) continue;
    const auto at = [&](double x, double from, double to) {
      return (from + (to - from) * (x - x0) / (x1 - x0)) * k;
    };
    for (int c = static_cast<int>(std::floor(left)); c < right; ++c) {
      const double a = std::max(left, static_cast<double>(c));
      const double b = std::min(right, c + 1.0);
      if (b <= a) continue;
      columns.Add(c, b - a, at(a, v0.top, v1.top), at(b, v0.top, v1.top),
                  at(a, v0.bottom, v1.bottom), at(b, v0.bottom, v1.bottom));
    }
  }
}

}  // namespace

void FillSpans(const SpanTarget& target, std::span<const SpanVertex> vertices, QRgb argb,
               TouchedBands* touched, std::vector<SolidRun>* solidRuns) {
  Rasterise(target, vertices, argb, touched, solidRuns, true);
}

void SolidRunsOf(const SpanTarget& target, std::span<const SpanVertex> vertices,
                 std::vector<SolidRun>& solidRuns) {
  solidRuns.clear();
  Rasterise(target, vertices, qRgba(0, 0, 0, 255), nullptr, &solidRuns, false);
}

bool SolidLayer::Update(const QImage& base, std::span<const SolidRun> runs, QRgb argb,
                        TouchedBands& touched) {
  const QRgb colour = qPremultiply(argb);
  const int width = base.width();
  const auto columns = static_cast<std::size_t>(width);
  newFirst_.assign(columns, 0);
  newLast_.assign(columns, -1);
  for (const SolidRun& run : runs) {
    if (run.column < 0 || run.column >= width) continue;
    const int first = std::max(run.first, 0);
    const int last = std::min(run.last, base.height() - 1);
    newFirst_[static_cast<std::size_t>(run.column)] = first;
    newLast_[static_cast<std::size_t>(run.column)] = last;
  }
  const qsizetype line = base.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  const auto* from = reinterpret_cast<const QRgb*>(base.constBits());
  const bool whole = !valid_ || colour != colour_ || layer_.size() != base.size() ||
                     layer_.format() != base.format() ||
                     layer_.devicePixelRatio() != base.devicePixelRatio();
  if (whole) {
    layer_ = base.copy();
    first_.assign(columns, 0);
    last_.assign(columns, -1);
  }
  auto* to = reinterpret_cast<QRgb*>(layer_.bits());
  for (std::size_t c = 0; c < columns; ++c) {
    const int oldFirst = first_[c];
    const int oldLast = last_[c];
    const int newFirst = newFirst_[c];
    const int newLast = newLast_[c];
    if (oldFirst == newFirst && oldLast == newLast) continue;
    int changedFirst = base.height();
    int changedLast = -1;
    const auto column = static_cast<qsizetype>(c);
    // Rows leaving the runs take the base's pixel again, rows entering them are blended.
    const auto redraw = [&](int first, int last, bool blend) {
      for (int r = first; r <= last; ++r) {
        const QRgb pixel = from[r * line + column];
        to[r * line + column] = blend ? Over(pixel, colour) : pixel;
      }
      if (first <= last) {
        changedFirst = std::min(changedFirst, first);
        changedLast = std::max(changedLast, last);
      }
    };
    // Each run minus the other: the part above it and the part below it.
    redraw(oldFirst, std::min(oldLast, newFirst - 1), false);
    redraw(std::max(oldFirst, newLast + 1), oldLast, false);
    redraw(newFirst, std::min(newLast, oldFirst - 1), true);
    redraw(std::max(newFirst, oldLast + 1), newLast, true);
    if (!whole) touched.Mark(static_cast<int>(c), changedFirst, changedLast);
  }
  first_.swap(newFirst_);
  last_.swap(newLast_);
  colour_ = colour;
  valid_ = true;
  return whole;
}

void SolidLayer::Release() {
  layer_ = QImage();
  valid_ = false;
  first_.clear();
  last_.clear();
}

void BuildFillToLine(std::span<const QPointF> points, double base, std::vector<SpanVertex>& out) {
  out.clear();
  for (std::size_t j = 0; j < points.size(); ++j) {
    const double y = points[j].y();
    if (j > 0) {
      const double yp = points[j - 1].y();
      if ((yp - base) * (y - base) < 0) {
        const double t = (base - yp) / (y - yp);
        const double x = points[j - 1].x() + t * (points[j].x() - points[j - 1].x());
        out.push_back({x, base, base});
      }
    }
    out.push_back({points[j].x(), std::min(y, base), std::max(y, base)});
  }
}

void BuildRibbon(std::span<const QPointF> points, double width, std::vector<SpanVertex>& out) {
  const std::size_t n = points.size();
  out.resize(n);
  const double half = width / 2;
  const auto reach = [half](const QPointF& from, const QPointF& to) {
    const double dx = std::abs(to.x() - from.x());
    const double dy = std::abs(to.y() - from.y());
    if (dx <= 0) return dy + half;
    const double slope = dy / dx;
    return std::min(half * std::sqrt(1.0 + slope * slope), dy + half);
  };
  for (std::size_t j = 0; j < n; ++j) {
    double up = half;
    double down = half;
    for (const std::size_t k : {j - 1, j + 1}) {
      if (k >= n) continue;  // j - 1 wraps around for j = 0
      const double r = reach(points[j], points[k]);
      if (points[k].y() < points[j].y()) {
        up = std::max(up, r);
      } else {
        down = std::max(down, r);
      }
    }
    out[j] = {points[j].x(), points[j].y() - up, points[j].y() + down};
  }
}

}  // namespace halvo
