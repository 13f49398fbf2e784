#pragma once

// ResponseGraph: the response graph of the main window, drawing the curves of the
// current page (graph_renderer.h) and editing its points with mouse, keys and wheel.
//
// Wiring (the main window):
//   ResponseCurves curves(model, curveHost);               // owned by the window
//   auto* graph = new ResponseGraph(model, curves, graphHost, parent);
//   graph->setGeometry(...);       // a resize sets the curves' graph size, rebuilds the buffers
//                                  // and redraws; GraphResized() does the same on demand
//   CurveHost::CurvesRebuilt(q)    -> graph->CurvesRebuilt(q)
//   CurveHost::SelectionChanged()  -> graph->SelectionChanged()
//   CurveHost::PointCurveUpdated() -> graph->PointCurveUpdated()
//   every SupervisionTick          -> graph->SupervisionPulse()   (the marker pulse)
//   cmdReset Click                 -> graph->ResetPageFromDefaults()
//   closing                        -> graph->ReleaseSurfaces()
//
// Timers: redrawTimer (1 ms one-shot), longPressTimer (50 ms), idleFadeTimer (700 ms),
// fadeStepTimer (70 ms) and wheelForwardTimer (10 ms one-shot). The graph creates its own, or uses
// QTimers the window passes in GraphTimers (their intervals and single-shot mode are set here and
// their timeouts connected to the handlers below; the window must not connect them again). Every
// handler is a public method, so tests call them instead of waiting.
//
// Keys use the codes 35 End, 36 Home, 37 Left, 38 Up, 39 Right, 40 Down. A wheel notch over the
// graph becomes one of them through wheelForwardTimer; every other wheel event is swallowed.

#include <QTimer>
#include <QWidget>
#include <vector>

#include "params/model.h"
#include "response/graph_host.h"
#include "response/graph_renderer.h"
#include "response/response_curves.h"

namespace halvo {

// QTimers the window owns and lends to the graph; a null entry is created by the graph.
struct GraphTimers {
  QTimer* redrawTimer = nullptr;
  QTimer* longPressTimer = nullptr;
  QTimer* idleFadeTimer = nullptr;
  QTimer* fadeStepTimer = nullptr;
  QTimer* wheelForwardTimer = nullptr;
};

class ResponseGraph : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kNoPendingSend = 255;
  static constexpr int kHitDistance = 13;
  static constexpr int kQDragStep = 5;  // pixels a Q drag must exceed to take a step
  static constexpr int kLongPressTaps = 4;
  static constexpr int kRedrawMs = 1;
  static constexpr int kLongPressMs = 50;
  static constexpr int kIdleFadeMs = 700;
  static constexpr int kFadeStepMs = 70;
  static constexpr int kWheelMs = 10;
  static constexpr int kPulseTicks = 4;  // supervision ticks per marker phase

  ResponseGraph(ParamModel& model, ResponseCurves& curves, GraphHost& host,
                QWidget* parent = nullptr, GraphTimers timers = {});
  ~ResponseGraph() override;

  // ---- rendering (graph_renderer.h) ----
  // Takes the widget's size: sets the curves' graph size, recreates the buffers and, when they
  // changed, recomputes every column and redraws. Called from resizeEvent; the window may call
  // it after changing the size itself.
  void GraphResized();
  // CurveHost's graph hooks.
  void CurvesRebuilt(bool quiet);
  void SelectionChanged();
  void PointCurveUpdated();
  void ResetFade();
  void DrawOtherCurves();
  // Composes the front image and schedules its copy to the screen.
  void DrawGraph();
  // fadeStepTimer handler.
  void FadeStep();
  // idleFadeTimer handler: the fade starts.
  void IdleTick();
  // Called on every supervision tick (50 ms): every fourth tick the selected marker changes
  // its size. Inactive until the graph has been drawn once.
  void SupervisionPulse();
  void ReleaseSurfaces();
  // Curves drawn under the page's own (a measurement, its target, a prediction); empty: none.
  void SetOverlay(std::vector<OverlayCurve> overlay);

  // ---- editing ----
  // Picks the first selectable point within 13 pixels of (x, y); false when none (or locked).
  bool HitTestAndSelect(double x, double y);
  void DragPoint(double x, double y, bool move);
  // Key down and key up of the graph (Qt::Key values; keys other than GraphKey are ignored).
  void GraphKeyDown(int key);
  void GraphKeyUp(int key);
  // A wheel step as the graph receives it: delta +-120 with no modifier or Ctrl only starts
  // wheelForwardTimer; everything else does nothing.
  void WheelNotch(int delta, Qt::KeyboardModifiers modifiers);
  // cmdReset: the page's points back to their defaults (slot 2), sent while online.
  void ResetPageFromDefaults();
  // -1 when no other point is selectable.
  int NextSelectablePoint() const;
  int PreviousSelectablePoint() const;

  // Sends the point whose edit is waiting for redrawTimer now. A page, scene or selection
  // change must not come between an edit and its send: the waiting send names a point of the
  // page and goes out in the scene current at the time it is sent.
  void FlushPendingSend();

  // Timer handlers.
  void RedrawTick();
  void LongPressTick();
  void WheelTick();

  // ---- state, for the window and tests ----
  const GraphRenderer& Renderer() const { return renderer_; }
  const QImage& GraphFrontImage() const { return renderer_.GraphFrontImage(); }
  const std::vector<GraphMarker>& Markers() const { return renderer_.Markers(); }
  GraphFade Fade() const { return fade_; }
  bool MarkerBlink() const { return markerBlink_; }
  int MarkerPulseCounter() const { return markerPulseCounter_; }
  bool Dragging() const { return dragging_; }
  bool QDrag() const { return qDrag_; }
  int QDragLastX() const { return qDragLastX_; }
  bool LongPressActive() const { return longPressActive_; }
  int LongPressTicks() const { return longPressTicks_; }
  int PendingSendPoint() const { return pendingSendPoint_; }
  QTimer& RedrawTimer() { return *redrawTimer_; }
  QTimer& LongPressTimer() { return *longPressTimer_; }
  QTimer& IdleFadeTimer() { return *idleFadeTimer_; }
  QTimer& FadeStepTimer() { return *fadeStepTimer_; }
  QTimer& WheelForwardTimer() { return *wheelForwardTimer_; }

  // The arrow keys, Home and End: the keys the graph uses.
  static bool GraphKey(int qtKey);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The bypass banner is a skin image with a legend: a new language composes the front again.
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The edit of this point waits for redrawTimer to be sent.
  void MarkPendingSend(int point);
  QTimer* AdoptTimer(QTimer* lent, int intervalMs, bool singleShot,
                     void (ResponseGraph::*handler)());
  // The selected point when it belongs to the page, else nullptr.
  CurvePoint* SelectedCurvePoint();
  void BeginDragStep();
  bool Selectable(int point) const;
  void MouseMove(double x, double y);
  // One Q or slope step of the selected band (crossovers are not changed).
  void StepQ(bool up);
  void RecomputeAllColumns();

  ParamModel& model_;
  ResponseCurves& curves_;
  GraphHost& host_;
  ParameterEditor edits_;
  GraphRenderer renderer_;
  GraphFade fade_;
  bool markerBlink_ = false;
  int markerPulseCounter_ = 0;

  bool dragging_ = false;
  bool qDrag_ = false;
  int qDragLastX_ = 0;
  bool longPressActive_ = false;
  int longPressTicks_ = 0;
  int longPressKey_ = 0;
  int pendingSendPoint_ = kNoPendingSend;
  int wheelKey_ = 0;

  QTimer* redrawTimer_ = nullptr;
  QTimer* longPressTimer_ = nullptr;
  QTimer* idleFadeTimer_ = nullptr;
  QTimer* fadeStepTimer_ = nullptr;
  QTimer* wheelForwardTimer_ = nullptr;
};

}  // namespace halvo
