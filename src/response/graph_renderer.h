#pragma once

// Drawing of the response graph into three layered buffers:
//
//   GraphBackgroundImage  picture 303, grid and axis labels; redrawn only when the size changes
//   GraphWorkImage        the background plus the curves of every point except the selected one;
//                         redrawn when the points are rebuilt or the selection changes
//   GraphFrontImage       the finished frame: work image, selected curve and fill, summed curve,
//                         markers, readout and bypass banner
//
// A frame during a drag therefore draws only two curves, at most two fills, the markers and the
// readout, and it starts by putting back from the work image only the pixels the previous frame
// drew on (the whole work image after it changed): on a high-density screen the full copy would
// cost more than everything else the frame does. Buffers are premultiplied ARGB at the screen's
// device pixel ratio; every coordinate is in device-independent pixels, so the graph stays crisp on
// high-density screens. The marker positions of the last frame are recorded for hit-testing and
// tests.
//
// The renderer draws what ResponseCurves holds; it owns no timers and changes no state outside
// its buffers (the widget in graph_widget.h drives it).

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <span>
#include <vector>

#include "params/model.h"
#include "response/graph_spans.h"
#include "response/response_curves.h"

class QPainter;

namespace halvo {

// Skin images of the graph.
namespace graph_skin {
inline constexpr int kBackground = 303;
inline constexpr int kInactiveMarker = 279;
inline constexpr int kSelectedBandMarker = 325;  // + point number
inline constexpr int kSelectedLowPassMarker = 340;
inline constexpr int kSelectedHighPassMarker = 341;
inline constexpr int kBandMarker = 342;  // + point number
inline constexpr int kLowPassMarker = 357;
inline constexpr int kHighPassMarker = 358;
inline constexpr int kBypassBanner = 226;
}  // namespace graph_skin

// Colours of the graph (alpha, red, green, blue).
namespace graph_colours {
inline constexpr QRgb kGrid = 0x40808080;
inline constexpr QRgb kLabel = 0xFFAAAAAA;
inline constexpr QRgb kReadout = 0xB0FFFFFF;
inline constexpr QRgb kSummed = 0xFFFFC800;
inline constexpr QRgb kSummedLocked = 0xFF828282;
inline constexpr int kOtherCurveAlpha = 112;
inline constexpr int kSelectedFillAlphaStep = 13;  // x FadeLevel
inline constexpr int kSummedFillAlphaStep = 10;    // x FadeLevel
QRgb PointColour(int point);                       // opaque; point 0..16, others black
}  // namespace graph_colours

// Idle fade of the graph: after a change the selected point's fill fades out, then the summed
// curve's fill fades in. While the summed fill shows, the selected curve is drawn over it.
struct GraphFade {
  static constexpr int kMaxLevel = 5;
  int FadeLevel = kMaxLevel;
  bool Fading = false;
};

// One text of the readout, at its top-left position.
struct GraphText {
  QString text;
  QPoint position;
  friend bool operator==(const GraphText&, const GraphText&) = default;
};

// A marker as the last frame drew it.
struct GraphMarker {
  int point = 0;
  QPoint centre;  // the point's position on the graph (rounded)
  int image = 0;  // skin id drawn
  QRect rect;     // where the image was drawn
  friend bool operator==(const GraphMarker&, const GraphMarker&) = default;
};

// A curve drawn over the grid and under the page's curves, such as a measured room response:
// dB at rising frequencies, read linearly in log frequency between them and not drawn beyond
// them. A curve with a legend text gets a line in the legend at the top right.
struct OverlayCurve {
  std::vector<double> hz;
  std::vector<double> db;
  QRgb colour = 0xFFFFFFFF;
  qreal width = 1.0;
  QString legend;
};

// The overlay's value at hz; NaN outside its frequencies.
double OverlayDbAt(const OverlayCurve& curve, double hz);

// Position of a point on the graph: x of its frequency, y of its gain for a band and the zero
// line for a crossover; both rounded to whole pixels (halves to even), as hit-testing uses them.
QPoint PointPosition(const ResponseCurves& curves, const CurvePoint& point);

// The readout of the selected point (empty while the curve is locked, for a disabled band and
// when the page has no points).
std::vector<GraphText> GraphReadout(const ResponseCurves& curves, char decimalSeparator = '.');

class GraphRenderer {
 public:
  GraphRenderer(const ParamModel& model, const ResponseCurves& curves);

  // Recreates the three buffers when the size (device-independent pixels) or the pixel ratio
  // differs from theirs, and then draws the background. True when they were recreated.
  bool EnsureBuffers(QSize size, qreal devicePixelRatio);
  void ReleaseBuffers();
  bool HasBuffers() const { return !front_.isNull(); }
  QSize Size() const { return size_; }

  void DrawGraphBackground();
  void DrawOtherCurves();
  void DrawGraph(const GraphFade& fade, bool markerBlink);

  const QImage& GraphBackgroundImage() const { return background_; }
  const QImage& GraphWorkImage() const { return work_; }
  const QImage& GraphFrontImage() const { return front_; }
  const std::vector<GraphMarker>& Markers() const { return markers_; }

  void SetDecimalSeparator(char separator) { decimalSeparator_ = separator; }
  // The overlay lives in the work image: DrawOtherCurves draws it, and a drag frame costs the
  // same with it as without.
  void SetOverlay(std::vector<OverlayCurve> overlay) { overlay_ = std::move(overlay); }
  const std::vector<OverlayCurve>& Overlay() const { return overlay_; }
  // Where the last DrawOtherCurves put the legend (empty without one).
  QRect LegendRect() const { return legendRect_; }

 private:
  // Vertices of one column: (40 + j, DbToY(value)), with y kept in a band around the image.
  const std::vector<QPointF>& CurvePoints(std::span<const float> column);
  // Thin curves are anti-aliased polylines; wider ones (the summed curve, or any curve on a
  // high-density screen) are filled ribbons (graph_spans.h).
  void DrawCurve(QPainter& painter, const SpanTarget& target, const std::vector<QPointF>& points,
                 QRgb colour, qreal width);
  // The curve closed along the zero line: the first and last vertex moved to y0.
  void FillCurve(const SpanTarget& target, const std::vector<QPointF>& points, QRgb colour);
  void DrawMarkers(QPainter& painter, bool markerBlink);
  void DrawOverlay(QPainter& painter, const SpanTarget& target);
  bool PageBypassed() const;
  // Brings the front image back to the image a frame starts from (the work image, or the
  // filled layer while the summed fill shows): the whole of it after that image changed,
  // otherwise the bands the last frame touched.
  void RestoreFront();
  bool TotalResponseHasExtent() const;
  // Marks what the painter draws, given in device-independent pixels.
  void Touch(const QRectF& rect);
  void TouchPolyline(const std::vector<QPointF>& points, qreal width);

  const ParamModel& model_;
  const ResponseCurves& curves_;
  QSize size_;
  qreal dpr_ = 1.0;
  QImage background_;
  QImage work_;
  QImage front_;
  std::vector<GraphMarker> markers_;
  // What the last frame drew over the work image; frontStale_ when the front image may differ
  // from the work image anywhere (new buffers, work image redrawn).
  TouchedBands touched_;
  bool frontStale_ = true;
  // While the summed curve's fill shows: the work image with the fill's solid rows, the image a
  // frame starts from then (filledBase_); kept by difference, so a frame during the fade pays
  // for the rows the fill's outline moved, not for its area.
  SolidLayer filled_;
  bool filledBase_ = false;
  std::vector<SpanVertex> summedFill_;
  std::vector<SolidRun> runs_;
  std::vector<QPointF> scratch_;
  std::vector<QPointF> fillScratch_;
  std::vector<SpanVertex> spans_;
  char decimalSeparator_ = '.';
  std::vector<OverlayCurve> overlay_;
  std::vector<float> overlayColumn_;
  QRect legendRect_;
};

}  // namespace halvo
