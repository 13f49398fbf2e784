#include "controls/mbtnflag.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "controls/control_model_view.h"
#include "controls/skin_image_cache.h"

namespace halvo {

namespace {

constexpr int kWheelNotch = 120;

// Greyed images of a locked button and disabled images of a disabled one.
int LockedImage(int id) {
  switch (id) {
    case 142:
      return 304;
    case 143:
      return 305;
    case 380:
      return 196;
    case 381:
      return 197;
    case 379:
      return 199;
    case 378:
      return 198;
    default:
      return id;
  }
}

// Images whose disabled picture is the third id of the button's own list.
bool DisabledFromList(int id) {
  return id == 162 || id == 170 || id == 174 || id == 218 || id == 219;
}

int ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 4;
    default:
      return 0;
  }
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
  return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) |
         (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
         (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

}  // namespace

MBtnFlag::MBtnFlag(QWidget* parent, const ControlModelView* model) : SkinnedControl(parent, model) {
  setMouseTracking(true);
  SetPNGIndexStr(QStringLiteral("142,143"));
}

void MBtnFlag::ReadProperties(const QVariantMap& bag) {
  SetPNGIndexStr(bag.value(QStringLiteral("PngIndexStr"), QStringLiteral("142,143")).toString());
  state_ = bag.value(QStringLiteral("Value"), 0).toInt();
  actionType_ = bag.value(QStringLiteral("ActionType"), kTwoPosition).toInt();
  SkinnedControl::SetInputEnabled(bag.value(QStringLiteral("InputEnabled"), true).toBool());
  SetSpecialFeature(bag.value(QStringLiteral("SpecialFeature"), QStringLiteral("0")).toString());
  Refresh();
}

void MBtnFlag::SetValue(int value) {
  if ((actionType_ == kToggle || actionType_ == kTwoPosition || actionType_ == kInverted) &&
      value > 1) {
    value = 1;
  }
  const int state = actionType_ == kInverted ? 1 - value : value;
  if (state == state_) return;
  state_ = state;
  Redraw();
}

void MBtnFlag::SetPNGIndexStr(const QString& ids) {
  pngIndexStr_ = ids;
  images_ = ParseSkinIdList(ids);
  FitToFirstImage();
  Redraw();
}

void MBtnFlag::SetInputEnabled(bool enabled) {
  SkinnedControl::SetInputEnabled(enabled);
  if (SpecialFeature() == QLatin1String(kDisabledRefresh)) Refresh();
}

void MBtnFlag::FitToFirstImage() {
  const QSize natural = images_.empty() ? QSize() : SkinImageCache::Instance().Size(images_[0]);
  if (!natural.isEmpty() && size() != natural) resize(natural);
}

void MBtnFlag::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitToFirstImage();
}

int MBtnFlag::ShownImage() const {
  if (state_ < 0 || state_ >= static_cast<int>(images_.size())) return 0;
  const int id = images_[static_cast<std::size_t>(state_)];
  if (Locked()) return LockedImage(id);
  if (!InputEnabled()) {
    if (id == 312) return 317;
    if (DisabledFromList(id) && images_.size() > 2) return images_[2];
  }
  return id;
}

void MBtnFlag::Redraw() {
  if (!buffers_.BeginRedraw()) return;
  const int id = ShownImage();
  drawnImage_ = id;
  if (id != 0) {
    QPainter painter(&buffers_.Working());
    DrawSkinImage(painter, id, 0, 0);
  }
  update();
}

void MBtnFlag::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (!Interactive()) return;
  const QPointF pt = event->position();
  emit MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()),
                 static_cast<float>(pt.x()), static_cast<float>(pt.y()));
  switch (actionType_) {
    case kToggle:
      state_ = state_ == 0 ? 1 : 0;
      break;
    case kMomentary:
      state_ = 1;
      break;
    case kPush:
      break;
    case kTwoPosition:
    case kInverted:
      state_ = pt.x() >= width() / 2.0 ? 1 : 0;
      break;
    default:
      return;
  }
  if (actionType_ != kMomentary) emit Click();
  Redraw();
}

void MBtnFlag::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!Interactive()) return;
  if (actionType_ == kMomentary) {
    state_ = 0;
    emit Click();
  }
  if (!AppClosing()) Redraw();
}

// The second press of a double-click arrives only as this event. A button takes no second
// press from it, so a double-click changes a toggle once (a momentary button still clicks at
// each of the two releases).
void MBtnFlag::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void MBtnFlag::PointerEntered() {
  if (mouseInside_ || !Interactive()) return;
  mouseInside_ = true;
  emit MouseIn();
}

void MBtnFlag::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  PointerEntered();
}

void MBtnFlag::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  PointerEntered();
}

void MBtnFlag::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (!mouseInside_) return;
  mouseInside_ = false;
  emit MouseLeave();
  Redraw();
}

void MBtnFlag::wheelEvent(QWheelEvent* event) {
  event->accept();
  if (!Interactive()) return;
  if (event->modifiers() != Qt::NoModifier || event->buttons() != Qt::NoButton) return;
  if (event->angleDelta().x() != 0) return;
  const int delta = event->angleDelta().y();
  if (delta == kWheelNotch) emit Wheel(true);
  if (delta == -kWheelNotch) emit Wheel(false);
}

}  // namespace halvo
