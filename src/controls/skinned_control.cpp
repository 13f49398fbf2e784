#include "controls/skinned_control.h"

#include <QEvent>
#include <QPainter>

#include "controls/control_model_view.h"
#include "controls/skin_image_cache.h"

namespace halvo {

SkinnedControl::SkinnedControl(QWidget* parent, const ControlModelView* model)
    : QWidget(parent), model_(model) {
  // Decoding the skin once, before the first control draws, keeps every later redraw cheap.
  SkinImageCache::Instance();
}

bool SkinnedControl::ComputeLocked() const {
  return addr_ != -1 && model_ != nullptr && model_->AddressHidden(addr_);
}

void SkinnedControl::DrawStaticLayer(QImage&) const {}

bool SkinnedControl::AppClosing() const { return model_ != nullptr && model_->AppClosing(); }

void SkinnedControl::Refresh() {
  locked_ = ComputeLocked();
  Redraw();
}

void SkinnedControl::BkGround_Init(bool hideWhileCapturing) {
  if (AppClosing()) return;
  // Out of sight (a page not shown, a window not open) the capture waits for the show: the
  // first paint then pays for the controls it shows, not for every page's.
  if (!isVisible()) {
    captureWhenShown_ = true;
    return;
  }
  captureWhenShown_ = false;
  buffers_.CaptureBackground(*this, hideWhileCapturing);
  DrawStaticLayer(buffers_.Background());
  Refresh();
}

void SkinnedControl::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Sent before the control's first paint, with its parents already visible and in place.
  if (captureWhenShown_) BkGround_Init();
}

void SkinnedControl::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Qt delivers the change to a parent before its children, so the parent's new labels are in
  // place when the background is captured again. A control never captured has nothing to redo.
  if (event->type() == QEvent::LanguageChange && buffers_.HasBackground()) BkGround_Init();
}

void SkinnedControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  buffers_.Present(painter);
}

}  // namespace halvo
