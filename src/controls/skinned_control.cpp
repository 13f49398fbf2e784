#include "controls/skinned_control.h"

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
  buffers_.CaptureBackground(*this, hideWhileCapturing);
  DrawStaticLayer(buffers_.Background());
  Refresh();
}

void SkinnedControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  buffers_.Present(painter);
}

}  // namespace halvo
