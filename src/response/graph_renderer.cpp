#include "response/graph_renderer.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "controls/skin_drawing.h"
#include "controls/skin_image_cache.h"
#include "controls/skin_palette.h"
#include "params/device_addresses.h"
#include "params/store_ops.h"
#include "params/value_tables.h"

namespace halvo {
namespace {

// Pixels beyond the image that a curve vertex may lie; far-off values (deep crossover slopes)
// are brought in so the rasteriser never sees huge coordinates. Segments are one pixel wide, so
// the visible part of a clamped segment does not change.
constexpr double kCurveMargin = 1000.0;

int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

QRgb WithAlpha(QRgb rgb, int alpha) {
  return qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), std::clamp(alpha, 0, 255));
}

// Copies an image into another of the same geometry without reallocating it.
void CopyPixels(const QImage& from, QImage& to) {
  if (to.size() == from.size() && to.format() == from.format() &&
      to.bytesPerLine() == from.bytesPerLine()) {
    std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
  } else {
    to = from.copy();
  }
}

QImage NewBuffer(QSize size, qreal dpr) {
  QImage image(QSize(static_cast<int>(std::ceil(size.width() * dpr)),
                     static_cast<int>(std::ceil(size.height() * dpr))),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::black);
  return image;
}

struct Label {
  const char* text;
  double hz;
  int shift;
};

}  // namespace

QRgb graph_colours::PointColour(int point) {
  if (point < 0 || point >= static_cast<int>(skin::kPointColours.size())) return qRgb(0, 0, 0);
  return skin::kPointColours[static_cast<std::size_t>(point)];
}

double OverlayDbAt(const OverlayCurve& curve, double hz) {
  const std::vector<double>& f = curve.hz;
  if (f.empty() || f.size() != curve.db.size() || !(hz >= f.front() && hz <= f.back())) {
    return std::nan("");
  }
  const auto above = std::upper_bound(f.begin(), f.end(), hz);
  if (above == f.end()) return curve.db.back();
  const std::size_t i = static_cast<std::size_t>(above - f.begin());
  if (i == 0) return curve.db.front();
  const double t = std::log(hz / f[i - 1]) / std::log(f[i] / f[i - 1]);
  return curve.db[i - 1] + t * (curve.db[i] - curve.db[i - 1]);
}

QPoint PointPosition(const ResponseCurves& curves, const CurvePoint& point) {
  const int x = RoundHalfEven(curves.FreqToX(FreqAt(point.FreqIndex)));
  const int y = point.Kind == kPointBand ? RoundHalfEven(curves.GainCodeToY(point.GainCode))
                                         : curves.Geometry().ZeroLineY();
  return {x, y};
}

std::vector<GraphText> GraphReadout(const ResponseCurves& curves, char decimalSeparator) {
  std::vector<GraphText> texts;
  const int selected = curves.SelectedPoint();
  const CurvePoint* point = curves.Point(selected);
  if (curves.CurveLocked() || point == nullptr || selected >= curves.PointCount()) return texts;
  QPoint at = PointPosition(curves, *point);
  // Near the right edge the texts would leave the graph: they move left of the marker.
  if (at.x() > curves.Geometry().RightEdge() - 80) at.rx() -= 70;
  const auto freqText = [&] {
    return QString::fromStdString(FreqIndexToText(point->FreqIndex, decimalSeparator)) + "Hz";
  };
  if (point->Kind == kPointBand) {
    if (point->Disabled) return texts;
    const int qIndex = point->QType != 0 ? point->SlopeIndex : point->QIndex;
    texts.push_back({freqText(), at + QPoint(15, -16)});
    texts.push_back(
        {QString::fromStdString(GainCodeToText(point->GainCode, decimalSeparator)) + "dB",
         at + QPoint(15, -4)});
    texts.push_back({QString::fromStdString(QIndexToText(qIndex, decimalSeparator)) + " Q",
                     at + QPoint(15, 8)});
  } else if (point->IsCrossover()) {
    if (point->FreqIndex == 0) {
      texts.push_back({QStringLiteral("OFF"), at + QPoint(-10, -22)});
    } else {
      texts.push_back({freqText(), at + QPoint(-15, -22)});
    }
  }
  return texts;
}

GraphRenderer::GraphRenderer(const ParamModel& model, const ResponseCurves& curves)
    : model_(model), curves_(curves) {}

bool GraphRenderer::EnsureBuffers(QSize size, qreal devicePixelRatio) {
  if (devicePixelRatio <= 0) devicePixelRatio = 1.0;
  if (size.width() <= 0 || size.height() <= 0) {
    const bool had = HasBuffers();
    ReleaseBuffers();
    size_ = size;
    return had;
  }
  if (HasBuffers() && size == size_ && devicePixelRatio == dpr_) return false;
  size_ = size;
  dpr_ = devicePixelRatio;
  background_ = NewBuffer(size, dpr_);
  work_ = NewBuffer(size, dpr_);
  front_ = NewBuffer(size, dpr_);
  markers_.clear();
  frontStale_ = true;
  DrawGraphBackground();
  return true;
}

void GraphRenderer::ReleaseBuffers() {
  background_ = QImage();
  work_ = QImage();
  front_ = QImage();
  filled_.Release();
  markers_.clear();
}

void GraphRenderer::DrawGraphBackground() {
  if (!HasBuffers()) return;
  const GraphGeometry& g = curves_.Geometry();
  const int w = size_.width();
  const int h = size_.height();
  {
    QPainter p(&background_);
    DrawSkinImage(p, graph_skin::kBackground, 0, 0, 0, w, h);

    // Whole-pixel rectangles instead of aliased lines: one device-independent pixel lands on
    // whole device pixels at any ratio, so the grid stays sharp.
    const QColor grid = QColor::fromRgba(graph_colours::kGrid);
    const int bottom = g.Bottom();
    for (double decade = 10; decade <= 1000; decade *= 10) {
      for (int m = 1; m <= 9; ++m) {
        const int x = RoundHalfEven(g.FreqToX(decade * m));
        p.fillRect(QRect(x, GraphGeometry::kTop, 1, bottom - GraphGeometry::kTop + 1), grid);
      }
    }
    for (const double hz : {10000.0, 20000.0}) {
      const int x = RoundHalfEven(g.FreqToX(hz));
      p.fillRect(QRect(x, GraphGeometry::kTop, 1, bottom - GraphGeometry::kTop + 1), grid);
    }
    const int right = g.RightEdge();
    for (const int db : {12, 6, 0, -6, -12, -18, -24}) {
      const int y = RoundHalfEven(g.DbToY(db));
      p.fillRect(QRect(GraphGeometry::kLeft, y, right - GraphGeometry::kLeft + 1, 1), grid);
    }

    const int labelY = RoundHalfEven(g.DbToY(-25.5));
    constexpr std::array<Label, 5> kFreqLabels = {{{"20Hz", 20, 14},
                                                   {"100Hz", 100, 14},
                                                   {"1KHz", 1000, 14},
                                                   {"10KHz", 10000, 14},
                                                   {"20KHz", 20000, 16}}};
    for (const Label& label : kFreqLabels) {
      DrawSkinText(p, QString::fromLatin1(label.text), graph_colours::kLabel,
                   QPoint(RoundHalfEven(g.FreqToX(label.hz) - label.shift), labelY), 0);
    }
    constexpr std::array<std::pair<const char*, int>, 7> kLevelLabels = {{{"+12dB", 12},
                                                                          {" +6dB", 6},
                                                                          {"  0dB", 0},
                                                                          {" -6dB", -6},
                                                                          {"-12dB", -12},
                                                                          {"-18dB", -18},
                                                                          {"-24dB", -24}}};
    for (const auto& [text, db] : kLevelLabels) {
      DrawSkinText(p, QString::fromLatin1(text), graph_colours::kLabel,
                   QPoint(7, RoundHalfEven(g.DbToY(db) - 6)), 0);
    }
  }
  CopyPixels(background_, front_);
  frontStale_ = true;
}

const std::vector<QPointF>& GraphRenderer::CurvePoints(std::span<const float> column) {
  const GraphGeometry& g = curves_.Geometry();
  const double low = -kCurveMargin;
  const double high = size_.height() + kCurveMargin;
  scratch_.resize(column.size());
  for (std::size_t j = 0; j < column.size(); ++j) {
    double y = g.DbToY(column[j]);
    if (!std::isfinite(y)) y = std::isnan(y) ? g.ZeroLineY() : (y < 0 ? low : high);
    scratch_[j] = QPointF(GraphGeometry::kLeft + static_cast<double>(j), std::clamp(y, low, high));
  }
  return scratch_;
}

void GraphRenderer::DrawCurve(QPainter& painter, const SpanTarget& target,
                              const std::vector<QPointF>& points, QRgb colour, qreal width) {
  if (points.size() < 2) return;
  if (width * dpr_ > 1.0) {
    BuildRibbon(points, width, spans_);
    FillSpans(target, spans_, colour, &touched_);
    return;
  }
  TouchPolyline(points, width);
  painter.setPen(QPen(QColor::fromRgba(colour), width));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

void GraphRenderer::FillCurve(const SpanTarget& target, const std::vector<QPointF>& points,
                              QRgb colour) {
  if (points.size() < 2 || qAlpha(colour) == 0) return;
  fillScratch_ = points;
  const double y0 = curves_.Geometry().ZeroLineY();
  fillScratch_.front().setY(y0);
  fillScratch_.back().setY(y0);
  BuildFillToLine(fillScratch_, y0, spans_);
  FillSpans(target, spans_, colour, &touched_);
}

void GraphRenderer::DrawOtherCurves() {
  if (!HasBuffers()) return;
  CopyPixels(background_, work_);
  frontStale_ = true;
  filled_.Invalidate();
  const SpanTarget target(work_);
  QPainter p(&work_);
  p.setRenderHint(QPainter::Antialiasing);
  DrawOverlay(p, target);
  const int selected = curves_.SelectedPoint();
  for (int n = 0; n < curves_.PointCount(); ++n) {
    const CurvePoint* point = curves_.Point(n);
    if (n == selected || point->Disabled) continue;
    DrawCurve(p, target, CurvePoints(curves_.PointResponse(n)),
              WithAlpha(graph_colours::PointColour(n), graph_colours::kOtherCurveAlpha), 1.0);
  }
}

void GraphRenderer::DrawGraph(const GraphFade& fade, bool markerBlink) {
  if (!HasBuffers()) return;
  const bool locked = curves_.CurveLocked();
  const int selected = curves_.SelectedPoint();
  const bool hasSelected = selected >= 0 && selected < curves_.PointCount();
  const QRgb summed = locked ? graph_colours::kSummedLocked : graph_colours::kSummed;

  // The summed curve's fill: its solid rows go to the filled layer the frame starts from, its
  // outline is drawn below like any fill.
  const QRgb summedFill = qRgba(255, 255, 0, graph_colours::kSummedFillAlphaStep * fade.FadeLevel);
  const bool layered = fade.Fading && qAlpha(summedFill) > 0 && TotalResponseHasExtent();
  if (layered) {
    const auto& total = CurvePoints(curves_.TotalResponse());
    fillScratch_ = total;
    const double y0 = curves_.Geometry().ZeroLineY();
    fillScratch_.front().setY(y0);
    fillScratch_.back().setY(y0);
    BuildFillToLine(fillScratch_, y0, summedFill_);
    SolidRunsOf(SpanTarget(front_), summedFill_, runs_);
    if (filled_.Update(work_, runs_, summedFill, touched_)) frontStale_ = true;
  } else {
    filled_.Release();
  }
  if (layered != filledBase_) frontStale_ = true;
  filledBase_ = layered;
  RestoreFront();
  const SpanTarget target(front_);
  QPainter p(&front_);
  p.setRenderHint(QPainter::Antialiasing);

  if (layered) FillSpans(target, summedFill_, summedFill, &touched_, &runs_);
  if (hasSelected) {
    const QRgb colour = graph_colours::PointColour(selected);
    const auto& points = CurvePoints(curves_.PointResponse(selected));
    if (!fade.Fading) {
      FillCurve(target, points,
                WithAlpha(colour, graph_colours::kSelectedFillAlphaStep * fade.FadeLevel));
    }
    DrawCurve(p, target, points, WithAlpha(colour, graph_colours::kOtherCurveAlpha), 1.0);
  }
  DrawCurve(p, target, CurvePoints(curves_.TotalResponse()), summed, 2.0);

  p.setRenderHint(QPainter::Antialiasing, false);
  DrawMarkers(p, markerBlink);
  for (const GraphText& text : GraphReadout(curves_, decimalSeparator_)) {
    Touch(SkinTextBounds(text.text, text.position, 0));
    DrawSkinText(p, text.text, graph_colours::kReadout, text.position, 0);
  }
  if (PageBypassed()) {
    const QPoint at(size_.width() / 2 - 100, size_.height() / 3);
    Touch(QRect(at, SkinImageCache::Instance().Size(graph_skin::kBypassBanner)));
    DrawSkinImage(p, graph_skin::kBypassBanner, at.x(), at.y());
  }
}

void GraphRenderer::DrawOverlay(QPainter& painter, const SpanTarget& target) {
  legendRect_ = QRect();
  if (overlay_.empty()) return;
  const GraphGeometry& g = curves_.Geometry();
  const double low = -kCurveMargin;
  const double high = size_.height() + kCurveMargin;
  std::vector<QPointF> points;
  for (const OverlayCurve& curve : overlay_) {
    points.clear();
    for (int j = 0; j < g.FrequencyCount(); ++j) {
      const double db = OverlayDbAt(curve, g.GraphFrequency(j));
      if (!std::isfinite(db)) continue;
      points.emplace_back(GraphGeometry::kLeft + static_cast<double>(j),
                          std::clamp(g.DbToY(db), low, high));
    }
    DrawCurve(painter, target, points, curve.colour, curve.width);
  }

  // The legend: a short line in each curve's colour and its name, in a dimmed box at the top
  // right, where the graph's own curves rarely go (the treble end above +12 dB).
  constexpr int kSample = 18, kGap = 6, kRow = 14, kPad = 5;
  int textWidth = 0, rows = 0;
  for (const OverlayCurve& curve : overlay_) {
    if (curve.legend.isEmpty()) continue;
    textWidth = std::max(textWidth, SkinTextBounds(curve.legend, QPoint(0, 0), 0).width());
    ++rows;
  }
  if (rows == 0) return;
  const int width = kPad + kSample + kGap + textWidth + kPad;
  const int height = kPad * 2 + rows * kRow;
  legendRect_ = QRect(g.RightEdge() - width - 4, GraphGeometry::kTop + 4, width, height);
  painter.fillRect(legendRect_, QColor(0, 0, 0, 170));
  int y = legendRect_.top() + kPad;
  for (const OverlayCurve& curve : overlay_) {
    if (curve.legend.isEmpty()) continue;
    const QColor opaque =
        QColor::fromRgb(qRed(curve.colour), qGreen(curve.colour), qBlue(curve.colour));
    const int mid = y + kRow / 2;
    painter.fillRect(QRectF(legendRect_.left() + kPad, mid - curve.width / 2, kSample,
                            std::max<qreal>(1.0, curve.width)),
                     opaque);
    DrawSkinText(painter, curve.legend, opaque.rgba(),
                 QPoint(legendRect_.left() + kPad + kSample + kGap, y), 0);
    y += kRow;
  }
}

bool GraphRenderer::TotalResponseHasExtent() const { return curves_.TotalResponse().size() >= 2; }

void GraphRenderer::RestoreFront() {
  const QImage& base = filledBase_ ? filled_.Image() : work_;
  if (frontStale_) {
    CopyPixels(base, front_);
    frontStale_ = false;
  } else {
    const std::size_t rowBytes = static_cast<std::size_t>(base.bytesPerLine());
    const uchar* from = base.constBits();
    uchar* to = front_.bits();
    for (const QRect& r : touched_.Rects()) {
      const std::size_t offset = static_cast<std::size_t>(r.left()) * sizeof(QRgb);
      const std::size_t bytes = static_cast<std::size_t>(r.width()) * sizeof(QRgb);
      for (int y = r.top(); y <= r.bottom(); ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * rowBytes + offset;
        std::memcpy(to + row, from + row, bytes);
      }
    }
  }
  touched_.Reset(front_.width(), front_.height());
}

void GraphRenderer::Touch(const QRectF& rect) {
  // Whole device pixels around the rectangle, and one more for smoothed edges.
  const QRectF device(rect.topLeft() * dpr_, rect.size() * dpr_);
  touched_.Mark(QRect(QPoint(static_cast<int>(std::floor(device.left())) - 1,
                             static_cast<int>(std::floor(device.top())) - 1),
                      QPoint(static_cast<int>(std::ceil(device.right())) + 1,
                             static_cast<int>(std::ceil(device.bottom())) + 1)));
}

void GraphRenderer::TouchPolyline(const std::vector<QPointF>& points, qreal width) {
  // An anti-aliased pen reaches half its width and a pixel of smoothing past each segment.
  const double reach = (width / 2 + 1) * dpr_ + 1;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const QPointF& a = points[i];
    const QPointF& b = points[i + 1];
    const int left = static_cast<int>(std::floor(std::min(a.x(), b.x()) * dpr_ - reach));
    const int right = static_cast<int>(std::ceil(std::max(a.x(), b.x()) * dpr_ + reach));
    const int top = static_cast<int>(std::floor(std::min(a.y(), b.y()) * dpr_ - reach));
    const int bottom = static_cast<int>(std::ceil(std::max(a.y(), b.y()) * dpr_ + reach));
    for (int column = left; column <= right; ++column) touched_.Mark(column, top, bottom);
  }
}

void GraphRenderer::DrawMarkers(QPainter& painter, bool markerBlink) {
  markers_.clear();
  const bool locked = curves_.CurveLocked();
  const int selected = curves_.SelectedPoint();
  for (int n = 0; n < curves_.PointCount(); ++n) {
    const CurvePoint& point = *curves_.Point(n);
    GraphMarker marker;
    marker.point = n;
    marker.centre = PointPosition(curves_, point);
    const int x = marker.centre.x();
    const int y = marker.centre.y();
    if (locked || point.Disabled || point.Hidden) {
      marker.image = graph_skin::kInactiveMarker;
      marker.rect = QRect(QPoint(x - 6, y - 6), SkinImageCache::Instance().Size(marker.image));
      Touch(marker.rect);
      DrawSkinImage(painter, marker.image, marker.rect.x(), marker.rect.y());
    } else if (n == selected) {
      marker.image = point.Kind == kPointHighPass  ? graph_skin::kSelectedHighPassMarker
                     : point.Kind == kPointLowPass ? graph_skin::kSelectedLowPassMarker
                                                   : graph_skin::kSelectedBandMarker + n;
      if (markerBlink) {
        marker.rect = QRect(x - 19, y - 19, 40, 40);
        Touch(marker.rect);
        DrawSkinImage(painter, marker.image, marker.rect.x(), marker.rect.y(), 0, 40, 40);
      } else {
        marker.rect = QRect(QPoint(x - 16, y - 16), SkinImageCache::Instance().Size(marker.image));
        Touch(marker.rect);
        DrawSkinImage(painter, marker.image, marker.rect.x(), marker.rect.y());
      }
    } else {
      marker.image = point.Kind == kPointHighPass  ? graph_skin::kHighPassMarker
                     : point.Kind == kPointLowPass ? graph_skin::kLowPassMarker
                                                   : graph_skin::kBandMarker + n;
      marker.rect = QRect(QPoint(x - 8, y - 8), SkinImageCache::Instance().Size(marker.image));
      Touch(marker.rect);
      DrawSkinImage(painter, marker.image, marker.rect.x(), marker.rect.y());
    }
    markers_.push_back(marker);
  }
}

bool GraphRenderer::PageBypassed() const {
  const ParamRecord* r =
      ReadRecord(model_.store, kBypassFirstAddress + model_.state.CurrentPage, kSlotSing);
  return r != nullptr && r->Value == 1;
}

}  // namespace halvo
