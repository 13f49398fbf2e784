#include "response/graph_widget.h"

#include <QEvent>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>

namespace halvo {

ResponseGraph::ResponseGraph(ParamModel& model, ResponseCurves& curves, GraphHost& host,
                             QWidget* parent, GraphTimers timers)
    : QWidget(parent),
      model_(model),
      curves_(curves),
      host_(host),
      edits_(model, host),
      renderer_(model, curves) {
  setObjectName(QStringLiteral("ResponseGraph"));
  // Clicks give the graph the focus, so its keys work after a point was picked.
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  const QString decimal = QLocale().decimalPoint();
  if (decimal.size() == 1 && decimal.at(0).unicode() < 128) {
    renderer_.SetDecimalSeparator(static_cast<char>(decimal.at(0).unicode()));
  }
  redrawTimer_ = AdoptTimer(timers.redrawTimer, kRedrawMs, true, &ResponseGraph::RedrawTick);
  longPressTimer_ =
      AdoptTimer(timers.longPressTimer, kLongPressMs, false, &ResponseGraph::LongPressTick);
  idleFadeTimer_ = AdoptTimer(timers.idleFadeTimer, kIdleFadeMs, false, &ResponseGraph::IdleTick);
  fadeStepTimer_ = AdoptTimer(timers.fadeStepTimer, kFadeStepMs, false, &ResponseGraph::FadeStep);
  wheelForwardTimer_ =
      AdoptTimer(timers.wheelForwardTimer, kWheelMs, true, &ResponseGraph::WheelTick);
}

ResponseGraph::~ResponseGraph() {
  // Lent timers outlive the graph: they must not call into it any more.
  for (QTimer* timer :
       {redrawTimer_, longPressTimer_, idleFadeTimer_, fadeStepTimer_, wheelForwardTimer_}) {
    timer->stop();
    timer->disconnect(this);
  }
}

QTimer* ResponseGraph::AdoptTimer(QTimer* lent, int intervalMs, bool singleShot,
                                  void (ResponseGraph::*handler)()) {
  QTimer* timer = lent != nullptr ? lent : new QTimer(this);
  timer->stop();
  timer->setInterval(intervalMs);
  timer->setSingleShot(singleShot);
  connect(timer, &QTimer::timeout, this, handler);
  return timer;
}

void ResponseGraph::RecomputeAllColumns() {
  for (int n = 0; n < kCurvePointCount; ++n) curves_.ComputePointResponse(n);
  curves_.SumResponses();
}

void ResponseGraph::GraphResized() {
  const bool sized = curves_.SetGraphSize(width(), height());
  const bool recreated = renderer_.EnsureBuffers(size(), devicePixelRatioF());
  if (!sized && !recreated) return;
  // A new size empties the columns; the points stay, so their curves are computed again at
  // once instead of showing flat lines until the next edit.
  RecomputeAllColumns();
  DrawOtherCurves();
  DrawGraph();
}

void ResponseGraph::CurvesRebuilt(bool quiet) {
  idleFadeTimer_->stop();
  fadeStepTimer_->stop();
  redrawTimer_->stop();
  ResetFade();
  DrawOtherCurves();
  if (!quiet) {
    idleFadeTimer_->start();
    redrawTimer_->start();
  }
}

void ResponseGraph::SelectionChanged() { DrawOtherCurves(); }

void ResponseGraph::PointCurveUpdated() {
  ResetFade();
  idleFadeTimer_->stop();
  idleFadeTimer_->start();
  fadeStepTimer_->stop();
  redrawTimer_->start();
}

void ResponseGraph::ResetFade() { fade_ = GraphFade{}; }

void ResponseGraph::DrawOtherCurves() { renderer_.DrawOtherCurves(); }

void ResponseGraph::SetOverlay(std::vector<OverlayCurve> overlay) {
  renderer_.SetOverlay(std::move(overlay));
  DrawOtherCurves();
  DrawGraph();
}

void ResponseGraph::DrawGraph() {
  if (!renderer_.HasBuffers()) return;
  renderer_.DrawGraph(fade_, markerBlink_);
  if (markerPulseCounter_ == 0) markerPulseCounter_ = 1;
  update();
}

void ResponseGraph::FadeStep() {
  if (!fade_.Fading) {
    if (fade_.FadeLevel < 1) {
      fade_.Fading = true;
    } else {
      fade_.FadeLevel -= 1;
    }
  } else {
    fade_.FadeLevel += 1;
    if (fade_.FadeLevel > GraphFade::kMaxLevel - 1) fadeStepTimer_->stop();
  }
  DrawGraph();
}

void ResponseGraph::IdleTick() {
  idleFadeTimer_->stop();
  fadeStepTimer_->start();
}

void ResponseGraph::SupervisionPulse() {
  if (markerPulseCounter_ <= 0) return;
  markerPulseCounter_ += 1;
  if (markerPulseCounter_ > kPulseTicks) {
    markerPulseCounter_ = 1;
    markerBlink_ = !markerBlink_;
    DrawGraph();
  }
}

void ResponseGraph::ReleaseSurfaces() {
  for (QTimer* timer :
       {redrawTimer_, longPressTimer_, idleFadeTimer_, fadeStepTimer_, wheelForwardTimer_}) {
    timer->stop();
  }
  renderer_.ReleaseBuffers();
}

void ResponseGraph::paintEvent(QPaintEvent* event) {
  // Moved to a screen of another pixel ratio: the buffers follow before the copy.
  if (renderer_.HasBuffers() &&
      renderer_.GraphFrontImage().devicePixelRatio() != devicePixelRatioF()) {
    GraphResized();
  }
  QPainter painter(this);
  const QImage& front = renderer_.GraphFrontImage();
  if (front.isNull()) {
    painter.fillRect(event->rect(), Qt::black);
    return;
  }
  painter.drawImage(event->rect().topLeft(), front,
                    QRectF(QPointF(event->rect().topLeft()) * front.devicePixelRatio(),
                           QSizeF(event->rect().size()) * front.devicePixelRatio()));
}

void ResponseGraph::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  GraphResized();
}

void ResponseGraph::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) DrawGraph();
}

}  // namespace halvo
