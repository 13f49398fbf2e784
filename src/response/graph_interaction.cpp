// Editing on the response graph: picking and dragging points, Q drags, keys, the wheel and the
// page reset. Every change goes to the selected CurvePoint, then through CommitSelectedPoint to
// the bound fader and the store; redrawTimer draws the frame and sends one coalesced write.

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "params/store_ops.h"
#include "params/value_tables.h"
#include "response/graph_widget.h"

namespace halvo {
namespace {

int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

bool ResponseGraph::GraphKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

// Every graph edit changes a point of pages 0..7, all scene-dependent: each move or key step
// joins the burst's undo step.
void ResponseGraph::BeginDragStep() {
  const CurvePoint* point = SelectedCurvePoint();
  edits_.BeginUndoStep(point != nullptr ? static_cast<int>(point->FrequencyAddress()) : 0,
                       UndoStep::Burst);
}

CurvePoint* ResponseGraph::SelectedCurvePoint() {
  const int selected = curves_.SelectedPoint();
  return selected < curves_.PointCount() ? curves_.Point(selected) : nullptr;
}

bool ResponseGraph::Selectable(int point) const {
  const CurvePoint* p = curves_.Point(point);
  return p != nullptr && point < curves_.PointCount() && !p->Disabled && !p->Hidden;
}

bool ResponseGraph::HitTestAndSelect(double x, double y) {
  if (curves_.CurveLocked()) return false;
  for (int n = 0; n < curves_.PointCount(); ++n) {
    if (!Selectable(n)) continue;
    const QPoint at = PointPosition(curves_, *curves_.Point(n));
    if (std::abs(x - at.x()) <= kHitDistance && std::abs(y - at.y()) <= kHitDistance) {
      dragging_ = true;
      qDragLastX_ = RoundHalfEven(x);
      curves_.UpdatePointCurve(n);
      return true;
    }
  }
  return false;
}

void ResponseGraph::DragPoint(double x, double y, bool move) {
  CurvePoint* point = SelectedCurvePoint();
  if (point == nullptr) return;
  if (move) {
    point->FreqIndex = ClampFreqIndex(FreqToIndex(static_cast<float>(curves_.XToFreq(x))), true,
                                      point->Kind, model_.state.CurrentPage);
    // A crossover moves in frequency only; its GainCode field holds its type number.
    if (point->Kind == kPointBand) point->GainCode = ClampGainCode(curves_.YToGainCode(y));
  }
  curves_.CommitSelectedPoint();
  curves_.ComputePointResponse(curves_.SelectedPoint());
  curves_.SumResponses();
  idleFadeTimer_->stop();
  fadeStepTimer_->stop();
  MarkPendingSend(curves_.SelectedPoint());
  redrawTimer_->start();
}

void ResponseGraph::StepQ(bool up) {
  CurvePoint* point = SelectedCurvePoint();
  if (point == nullptr || point->Kind != kPointBand) return;
  if (point->QType != 0) {
    up ? StepUp(point->SlopeIndex) : StepDown(point->SlopeIndex);
    point->SlopeIndex = ClampSlopeIndex(point->SlopeIndex);
  } else {
    up ? StepUp(point->QIndex) : StepDown(point->QIndex);
    point->QIndex = ClampQIndex(point->QIndex);
  }
}

void ResponseGraph::MouseMove(double x, double y) {
  if (!dragging_) return;
  x = std::clamp(x, 0.0, static_cast<double>(width()));
  BeginDragStep();
  if (!qDrag_) {
    DragPoint(x, y, true);
    return;
  }
  if (x > qDragLastX_ && x - qDragLastX_ > kQDragStep) {
    qDragLastX_ = RoundHalfEven(x);
    StepQ(true);
  } else if (x < qDragLastX_ && qDragLastX_ - x > kQDragStep) {
    qDragLastX_ = RoundHalfEven(x);
    StepQ(false);
  } else {
    return;
  }
  DragPoint(x, y, false);
}

void ResponseGraph::GraphKeyDown(int key) {
  if (!GraphKey(key)) return;
  if (curves_.CurveLocked()) return;
  CurvePoint* point = SelectedCurvePoint();
  if (point == nullptr || point->Disabled || point->Hidden) return;
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      BeginDragStep();
      if (point->Kind == kPointBand) {
        point->GainCode = ClampGainCode(point->GainCode + (key == Qt::Key_Up ? 1 : -1));
      }
      break;
    case Qt::Key_Home:
    case Qt::Key_End:
      BeginDragStep();
      StepQ(key == Qt::Key_Home);
      break;
    case Qt::Key_Left:
    case Qt::Key_Right:
      // A held key repeats its key downs; the long press is already running then.
      if (!longPressActive_) {
        longPressActive_ = true;
        longPressTicks_ = 0;
        longPressKey_ = key;
        longPressTimer_->start();
      }
      return;
    default:
      return;
  }
  curves_.CommitSelectedPoint();
  MarkPendingSend(curves_.SelectedPoint());
  curves_.UpdatePointCurve(curves_.SelectedPoint());
}

void ResponseGraph::LongPressTick() {
  longPressTimer_->stop();
  longPressTicks_ += 1;
  if (longPressTicks_ > kLongPressTaps) {
    longPressTicks_ = kLongPressTaps + 1;
    if (CurvePoint* point = SelectedCurvePoint()) {
      const int step = longPressKey_ == Qt::Key_Left ? -1 : 1;
      point->FreqIndex =
          ClampFreqIndex(point->FreqIndex + step, true, point->Kind, model_.state.CurrentPage);
      curves_.CommitSelectedPoint();
      MarkPendingSend(curves_.SelectedPoint());
      curves_.UpdatePointCurve(curves_.SelectedPoint());
    }
  }
  longPressTimer_->start();
}

void ResponseGraph::GraphKeyUp(int /*key*/) {
  if (!longPressActive_) return;
  longPressActive_ = false;
  longPressTimer_->stop();
  if (longPressTicks_ <= kLongPressTaps) {
    // A tap: the key selects the neighbouring point instead of moving this one.
    const int next =
        longPressKey_ == Qt::Key_Right ? NextSelectablePoint() : PreviousSelectablePoint();
    if (next >= 0) curves_.UpdatePointCurve(next);
  }
  longPressTicks_ = 0;
}

int ResponseGraph::NextSelectablePoint() const {
  const int count = curves_.PointCount();
  for (int k = 1; k < count; ++k) {
    const int n = (curves_.SelectedPoint() + k) % count;
    if (Selectable(n)) return n;
  }
  return -1;
}

int ResponseGraph::PreviousSelectablePoint() const {
  const int count = curves_.PointCount();
  for (int k = 1; k < count; ++k) {
    const int n = ((curves_.SelectedPoint() - k) % count + count) % count;
    if (Selectable(n)) return n;
  }
  return -1;
}

void ResponseGraph::RedrawTick() {
  redrawTimer_->stop();
  DrawGraph();
  FlushPendingSend();
}

void ResponseGraph::MarkPendingSend(int point) {
  // One waiting send at a time: another point's edit goes out before this one takes its place.
  if (pendingSendPoint_ != kNoPendingSend && pendingSendPoint_ != point) FlushPendingSend();
  pendingSendPoint_ = point;
}

void ResponseGraph::FlushPendingSend() {
  if (pendingSendPoint_ == kNoPendingSend) return;
  const int point = pendingSendPoint_;
  pendingSendPoint_ = kNoPendingSend;
  if (const CurvePoint* p = curves_.Point(point)) {
    edits_.SendIfOnline(static_cast<int>(p->FrequencyAddress()));
  }
}

void ResponseGraph::WheelNotch(int delta, Qt::KeyboardModifiers modifiers) {
  if (delta != 120 && delta != -120) return;
  bool ctrl;
  if (modifiers == Qt::NoModifier) {
    ctrl = false;
  } else if (modifiers == Qt::ControlModifier) {
    ctrl = true;
  } else {
    return;
  }
  wheelKey_ = delta > 0 ? (ctrl ? Qt::Key_Home : Qt::Key_Up) : (ctrl ? Qt::Key_End : Qt::Key_Down);
  wheelForwardTimer_->start();
}

void ResponseGraph::WheelTick() {
  wheelForwardTimer_->stop();
  const int key = wheelKey_;
  wheelKey_ = 0;
  if (key != 0) GraphKeyDown(key);
}

void ResponseGraph::ResetPageFromDefaults() {
  host_.PushUndoSnapshot();
  const int count = curves_.PointCount();
  // Copies from the defaults (slot 2) into the scene slot and sends while online, inside the
  // page's one undo step; false when a send failed.
  const auto resetRecord = [&](int address, bool band) {
    const ParamRecord* defaults = model_.store.At(address, kSlotDefaults);
    if (defaults == nullptr) return true;
    const ParamRecord d = *defaults;
    return edits_.EditRecord(address, UndoStep::None, [&d, band](ParamRecord& r) {
      if (band) {
        r.GainCode = d.GainCode;
        r.QIndex = d.QIndex;
        r.SlopeIndex = d.SlopeIndex;
        r.FreqIndex = d.FreqIndex;
        r.EQdisabled = d.EQdisabled;
        r.QType = d.QType;
      } else {
        r.Value = d.Value;
      }
    });
  };
  for (int n = 0; n < count; ++n) {
    const CurvePoint& point = *curves_.Point(n);
    const int address = static_cast<int>(point.Address);
    bool ok;
    if (point.Kind == kPointBand) {
      ok = resetRecord(address, true);
    } else {
      ok = resetRecord(address, false);
      if (ok && point.Paired) ok = resetRecord(address + 1, false);
    }
    if (!ok) break;
  }
  host_.RefreshPageControls();
}

// ---- Qt events ----

void ResponseGraph::mousePressEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  HitTestAndSelect(at.x(), at.y());
  if (event->button() == Qt::RightButton && dragging_) qDrag_ = true;
  event->accept();
}

void ResponseGraph::mouseMoveEvent(QMouseEvent* event) {
  MouseMove(event->position().x(), event->position().y());
  event->accept();
}

void ResponseGraph::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_) {
    dragging_ = false;
    qDrag_ = false;
    idleFadeTimer_->start();
  }
  event->accept();
}

void ResponseGraph::keyPressEvent(QKeyEvent* event) {
  if (!GraphKey(event->key())) {
    QWidget::keyPressEvent(event);
    return;
  }
  GraphKeyDown(event->key());
  event->accept();
}

void ResponseGraph::keyReleaseEvent(QKeyEvent* event) {
  // A held key sends release/press pairs while it repeats; only the real release counts.
  if (event->isAutoRepeat()) {
    event->accept();
    return;
  }
  GraphKeyUp(event->key());
  QWidget::keyReleaseEvent(event);
}

void ResponseGraph::wheelEvent(QWheelEvent* event) {
  // Every wheel event over the graph is swallowed; only whole notches act.
  if (event->angleDelta().x() == 0) {
    WheelNotch(event->angleDelta().y(), event->modifiers());
  }
  event->accept();
}

void ResponseGraph::focusOutEvent(QFocusEvent* event) {
  // The key's release goes to whatever took the focus: a running long press would otherwise
  // step the point (and send it) every 50 ms until the frequency limit and beyond.
  if (longPressActive_) {
    longPressActive_ = false;
    longPressTicks_ = 0;
    longPressTimer_->stop();
  }
  QWidget::focusOutEvent(event);
}

}  // namespace halvo
