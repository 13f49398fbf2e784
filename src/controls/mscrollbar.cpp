#include "controls/mscrollbar.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "controls/control_model_view.h"
#include "controls/fader_values.h"
#include "controls/skin_image_cache.h"
#include "params/value_tables.h"

namespace halvo {

namespace {

// The rotary kind measures pointer travel in twips; 100 twips of movement are one step.
constexpr double kTwipsPerPixel = 15.0;
constexpr double kTwipsPerStep = 100.0;

constexpr int kWheelNotch = 120;
constexpr int kMuteOffsetInValue = 250;
constexpr int kStripStartPosition = 240;  // gain code 250: 0.0 dB

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// A press with any button starts a gesture, and only its release ends it.
bool AnyButtonHeld() { return QGuiApplication::mouseButtons() != Qt::NoButton; }

}  // namespace

MScrollBar::MScrollBar(QWidget* parent, const ControlModelView* model)
    : SkinnedControl(parent, model) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  freq_ = FreqToIndex(100.0f);
  q_ = QToIndex(0.7f);
  sQ_ = QToIndex(0.6f);

  repeatTimer_.setInterval(kRepeatIntervalMs);
  connect(&repeatTimer_, &QTimer::timeout, this, &MScrollBar::RepeatTick);

  ApplyLayout();
}

// The box is made on first use: a window holds nearly two hundred faders, few of which are
// ever typed into, and a line edit with its Chinese prompt costs a font fallback search.
QLineEdit* MScrollBar::Entry() {
  if (entry_ != nullptr) return entry_;
  entry_ = new QLineEdit(this);
  entry_->setObjectName(QStringLiteral("entryBox"));
  entry_->setFrame(false);
  entry_->setFixedSize(41, 13);
  entry_->setTextMargins(0, 0, 0, 0);
  QFont entryFont = entry_->font();
  entryFont.setPixelSize(11);
  entry_->setFont(entryFont);
  entry_->setText(tr(qUtf8Printable(kEntryPrompt)));
  entry_->hide();
  entry_->installEventFilter(this);
  // Right after its fader in the keyboard's order, where a box made with the fader would be.
  QWidget::setTabOrder(this, entry_);
  return entry_;
}

bool MScrollBar::EntryOpen() const { return entry_ != nullptr && !entry_->isHidden(); }

MScrollBar::~MScrollBar() = default;

void MScrollBar::ReadProperties(const QVariantMap& bag) {
  auto intOf = [&](const char* key, int fallback) {
    return bag.value(QLatin1String(key), fallback).toInt();
  };
  auto boolOf = [&](const char* key, bool fallback) {
    return bag.value(QLatin1String(key), fallback).toBool();
  };
  kind_ = FaderKindOf(intOf("ScrollBarType", 0));
  valueType_ = intOf("ValueType", 0);
  maxValue_ = std::max(1, intOf("MaxValue", 80));
  hScrollSize_ = intOf("HScrollSize", 0);
  SetInputEnabled(boolOf("InputEnabled", true));
  SetTVisible(boolOf("TVisible", true));
  labelId_ = intOf("LabelID", 105);
  eqNormalStyle_ = intOf("EQNormalStyle", 0);
  freq_ = intOf("Freq", FreqToIndex(100.0f));
  q_ = intOf("Q", 70);
  sQ_ = intOf("sQ", 60);
  qType_ = intOf("Qtype", 0);
  muteRamIndex_ = intOf("MuteRAMindex", 0);
  ApplyLayout();

  switch (kind_) {
    case FaderKind::kChannel:
      maxValue_ = 150;
      valueType_ = 10;
      break;
    case FaderKind::kEqStrip:
      maxValue_ = 360;
      valueType_ = 15;
      break;
    case FaderKind::kPlainFader:
      maxValue_ = 80;
      valueType_ = 0;
      break;
    default:
      break;
  }
  position_ = IsStrip() ? kStripStartPosition : RoundHalfEven(maxValue_ / 2.0);
  muteFlag_ = 0;
  Refresh();
}

void MScrollBar::SetScrollBarType(int kind) {
  kind_ = FaderKindOf(kind);
  ApplyLayout();
  Refresh();
}

void MScrollBar::SetValueType(int valueType) {
  if (valueType == valueType_) return;
  valueType_ = valueType;
  Refresh();
}

void MScrollBar::SetMaxValue(int maxValue) {
  maxValue = std::max(1, maxValue);
  if (maxValue == maxValue_) return;
  maxValue_ = maxValue;
  Refresh();
}

int MScrollBar::ShownPosition() const {
  return beyond_ && position_ == ClampPosition(*beyond_) ? *beyond_ : position_;
}

float MScrollBar::Value() const {
  const float value = FaderValueFromPosition(valueType_, ShownPosition());
  if (valueType_ < 0 || valueType_ >= kValueTypeCount) return value;
  return CarriesMute() ? value + static_cast<float>(kMuteOffsetInValue * muteFlag_) : value;
}

void MScrollBar::SetValue(float value) {
  int mute = muteFlag_;
  double v = value;
  if (CarriesMute()) {
    mute = v >= kMuteOffsetInValue ? 1 : 0;
    if (mute != 0) v -= kMuteOffsetInValue;
  }
  const double raw = FaderPositionFromValue(valueType_, v);
  const int p = RoundHalfEven(std::clamp(raw, 0.0, static_cast<double>(maxValue_)));
  std::optional<int> beyond;
  if (raw > maxValue_ + 0.5) beyond = RoundHalfEven(raw);
  if (p == position_ && mute == muteFlag_ && beyond == beyond_) return;
  position_ = p;
  beyond_ = beyond;
  muteFlag_ = mute;
  Refresh();
}

void MScrollBar::SetHScrollSize(int size) {
  hScrollSize_ = size;
  ApplyLayout();
  Refresh();
}

void MScrollBar::SetTVisible(bool visible) {
  tVisible_ = visible;
  // A placeholder shows red until its background is captured, so a misplaced one stands out.
  setAutoFillBackground(!visible);
  if (!visible) {
    QPalette red = palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    setPalette(red);
  }
}

void MScrollBar::SetLabelID(int id) {
  if (id == labelId_) return;
  labelId_ = id;
  Refresh();
}

void MScrollBar::SetEQNormalStyle(int style) {
  if (style == eqNormalStyle_) return;
  eqNormalStyle_ = style;
  ApplyLayout();
  Refresh();
}

void MScrollBar::SetForceShowFocus(bool focus) {
  if (focus == forceShowFocus_) return;
  forceShowFocus_ = focus;
  Refresh();
}

void MScrollBar::ApplyLayout() {
  layout_ = MakeFaderLayout(kind_, hScrollSize_, eqNormalStyle_);
  if (layout_.orientation != FaderOrientation::kNone) setFixedSize(layout_.size);
}

// Besides the hidden item, a per-scene record is locked while the processor switches scenes by
// itself: an edit would land in whichever scene happens to be current.
bool MScrollBar::ComputeLocked() const {
  const ControlModelView* model = ModelView();
  return SkinnedControl::ComputeLocked() ||
         (model != nullptr && model->AutoModeControl() && model->PerMode(Addr()));
}

int MScrollBar::ClampPosition(int p) const { return std::clamp(p, 0, maxValue_); }

double MScrollBar::KnobCentre() const {
  const double max = maxValue_;
  switch (layout_.orientation) {
    case FaderOrientation::kVertical:
      return layout_.y0 + (max - position_) * layout_.travel / max;
    case FaderOrientation::kHorizontal:
      return layout_.x0 + position_ * layout_.travel / max;
    case FaderOrientation::kRotary: {
      const double angle = position_ * 266.0 / max - 133.0;
      return angle < 0 ? angle + 360.0 : angle;
    }
    case FaderOrientation::kNone:
      break;
  }
  return 0;
}

QString MScrollBar::ValueText() const {
  if (IsStrip()) {
    return ToQString(GainCodeToText(ShownPosition() + 10, LocaleDecimalByte()));
  }
  return FaderValueText(valueType_, ShownPosition(), LocaleDecimalPoint());
}

int MScrollBar::PointerToPosition(QPointF pointer) const {
  const double max = maxValue_;
  double p = position_;
  switch (layout_.orientation) {
    case FaderOrientation::kVertical: {
      const double y = pointer.y() - (dragging_ ? grabOffset_ : 0.0);
      p = max - max * (y - layout_.y0) / layout_.travel;
      break;
    }
    case FaderOrientation::kHorizontal:
      p = max * (pointer.x() - layout_.x0) / layout_.travel;
      break;
    case FaderOrientation::kRotary:
      p = dragStartPosition_ - (pointer.y() - dragStartPoint_.y()) * kTwipsPerPixel / kTwipsPerStep;
      break;
    case FaderOrientation::kNone:
      break;
  }
  return ClampPosition(RoundHalfEven(p));
}

bool MScrollBar::KnobHit(QPointF pt) const {
  const double centre = KnobCentre();
  switch (layout_.orientation) {
    case FaderOrientation::kVertical:
      return pt.x() >= layout_.x0 && pt.x() <= layout_.x0 + layout_.knobWidth &&
             pt.y() >= centre - layout_.knobHeight / 2.0 &&
             pt.y() <= centre + layout_.knobHeight / 2.0;
    case FaderOrientation::kHorizontal:
      return pt.y() >= layout_.y0 - 2 && pt.y() <= layout_.y0 + layout_.knobHeight + 2 &&
             pt.x() >= centre - layout_.knobWidth / 2.0 &&
             pt.x() <= centre + layout_.knobWidth / 2.0;
    case FaderOrientation::kRotary:
      return pt.y() < width();
    case FaderOrientation::kNone:
      break;
  }
  return false;
}

void MScrollBar::Redraw() {
  position_ = ClampPosition(position_);
  UpdatePointer();
  if (!buffers_.BeginRedraw()) return;
  {
    QPainter painter(&buffers_.Working());
    DrawDynamicLayer(painter);
  }
  update();
}

void MScrollBar::mousePressEvent(QMouseEvent* event) { HandlePress(event); }

// A real double-click arrives as press, release, double-click, release. On the track and the
// knob the double-click is the second press and starts a click step, a repeat or a drag as any
// press does; the buttons drawn on the fader act once, as the image buttons do.
void MScrollBar::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPointF pt = event->position();
  if (OnBypassLamp(pt) || OnMuteButton(pt) || OnStripButton(pt)) {
    event->accept();
    return;
  }
  HandlePress(event);
}

bool MScrollBar::OnBypassLamp(QPointF pt) const {
  return IsStrip() && MakeStripGeometry(eqNormalStyle_).OnLamp(pt.y());
}

bool MScrollBar::OnMuteButton(QPointF pt) const {
  const double x = pt.x();
  const double y = pt.y();
  return (hScrollSize_ == 3 && x >= 140 && x <= 152) ||
         (kind_ == FaderKind::kChannel && x >= 13 && x <= 25 && y >= 161 && y <= 170);
}

bool MScrollBar::OnStripButton(QPointF pt) const {
  return IsStrip() &&
         (RowAt(pt.y(), true) != EntryRow::kNone || StripGeometry::ShapeAt(pt.x(), pt.y()) >= 0);
}

void MScrollBar::HandlePress(QMouseEvent* event) {
  event->accept();
  clickArmed_ = false;
  if (!Interactive() || layout_.orientation == FaderOrientation::kNone) return;
  const QPointF pt = event->position();
  const double x = pt.x();
  const double y = pt.y();
  const StripGeometry strip = MakeStripGeometry(eqNormalStyle_);

  if (OnBypassLamp(pt)) {
    eqDisabled_ = !eqDisabled_;
    emit Scroll();
    Refresh();
    return;
  }
  if (OnMuteButton(pt)) {
    mutePressed_ = true;
    Refresh();
    return;
  }
  if (eqDisabled_) return;

  pressPoint_ = pt;
  movedVertically_ = false;
  dragMoved_ = false;
  emit Press();

  if (IsStrip()) {
    // The entry box sits two pixels above its row's text.
    switch (RowAt(y, true)) {
      case EntryRow::kGain:
        OpenEntry(EntryRow::kGain, 3, strip.gainRow - 2);
        return;
      case EntryRow::kFreq:
        OpenEntry(EntryRow::kFreq, 4, strip.freqRow - 2);
        return;
      case EntryRow::kQ:
        OpenEntry(EntryRow::kQ, 4, strip.qRow - 2);
        return;
      case EntryRow::kNone:
        break;
    }
    HideEntry();
    if (const int shape = StripGeometry::ShapeAt(x, y); shape >= 0) {
      qType_ = shape;
      emit Scroll();
      Refresh();
      return;
    }
  }

  clickArmed_ = true;
  dragStartPoint_ = pt;
  dragStartPosition_ = position_;
  if (KnobHit(pt)) {
    dragging_ = true;
    lastReported_ = position_;
    const double centre = KnobCentre();
    grabOffset_ = layout_.IsVertical() ? y - centre : layout_.IsHorizontal() ? x - centre : 0.0;
    return;
  }
  repeatTicks_ = 0;
  repeatTarget_ = PointerToPosition(pt);
  repeatTimer_.start();
}

void MScrollBar::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (!tVisible_) return;
  if (!mouseInside_) PointerEntered();
  // A release that went elsewhere (a box opened over the window meanwhile) leaves a hover.
  if (!AnyButtonHeld()) CancelGesture();
  if (!Interactive() || eqDisabled_) return;
  const QPointF pt = event->position();
  lastPointer_ = pt;
  if (pt.y() != pressPoint_.y()) movedVertically_ = true;
  if (dragging_) {
    const int before = position_;
    position_ = PointerToPosition(pt);
    if (position_ != before) {
      dragMoved_ = true;
      beyond_.reset();
    }
    Refresh();
    // The knob kind reports every move; the others only a position not reported yet.
    if (layout_.IsRotary() || position_ != lastReported_) {
      lastReported_ = position_;
      emit Scroll();
    }
  } else if (repeatTimer_.isActive()) {
    repeatTarget_ = PointerToPosition(pt);
  }
}

void MScrollBar::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (mutePressed_) {
    mutePressed_ = false;
    muteFlag_ = muteFlag_ != 0 ? 0 : 1;
    emit Scroll();
    Refresh();
    return;
  }
  if (focusEntryOnRelease_) {
    focusEntryOnRelease_ = false;
    Entry()->setFocus(Qt::MouseFocusReason);
    Entry()->selectAll();
  }
  dragging_ = false;
  repeatTimer_.stop();
  const bool armed = clickArmed_;
  clickArmed_ = false;
  if (armed && !dragMoved_ && rect().contains(event->position().toPoint())) ClickStep();
}

void MScrollBar::ClickStep() {
  if (!Interactive() || eqDisabled_ || movedVertically_) return;
  if (IsStrip() && !forceShowFocus_) {
    emit Scroll();  // selects the band in the window
    return;
  }
  const double centre = KnobCentre();
  Step step = Step::kNone;
  switch (layout_.orientation) {
    case FaderOrientation::kVertical:
      if (pressPoint_.y() > centre) step = Step::kDown;
      if (pressPoint_.y() < centre) step = Step::kUp;
      break;
    case FaderOrientation::kHorizontal:
      if (pressPoint_.x() > centre) step = Step::kUp;
      if (pressPoint_.x() < centre) step = Step::kDown;
      break;
    case FaderOrientation::kRotary:
      if (pressPoint_.x() > width() / 2.0) step = Step::kUp;
      if (pressPoint_.x() < width() / 2.0) step = Step::kDown;
      break;
    case FaderOrientation::kNone:
      break;
  }
  HandleStep(step, false);
}

void MScrollBar::RepeatTick() {
  if (!repeatTimer_.isActive()) return;
  if (!AnyButtonHeld()) {
    CancelGesture();
    return;
  }
  if (++repeatTicks_ <= kRepeatIdleTicks) return;
  // The window disables the fader around its own device write; a tick arriving inside that
  // write's wait must not start a second edit.
  if (!Interactive() || eqDisabled_) return;
  if (position_ < repeatTarget_) {
    ++position_;
    beyond_.reset();
  } else if (position_ > repeatTarget_) {
    --position_;
    beyond_.reset();
  }
  Refresh();
  emit Scroll();
}

void MScrollBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
      HandleStep(Step::kUp, true);
      break;
    case Qt::Key_Down:
    case Qt::Key_Left:
      HandleStep(Step::kDown, true);
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  event->accept();
}

void MScrollBar::wheelEvent(QWheelEvent* event) {
  event->accept();
  if (event->modifiers() != Qt::NoModifier || event->buttons() != Qt::NoButton) return;
  if (event->angleDelta().x() != 0) return;
  const int delta = event->angleDelta().y();
  if (delta == -kWheelNotch) HandleStep(Step::kDown, true);
  if (delta == kWheelNotch) HandleStep(Step::kUp, true);
}

void MScrollBar::HandleStep(Step step, bool pointerMustBeInside) {
  if (!tVisible_ || step == Step::kNone) return;
  if (!InputEnabled() || Locked() || eqDisabled_) return;  // swallowed
  if (EntryOpen()) {
    StepRow(entryRow_, step);
    entry_->setText(RowText(entryRow_));
    emit Scroll();
    Refresh();
    return;
  }
  if (IsStrip()) {
    const EntryRow row = RowAt(lastPointer_.y(), false);
    if (row != EntryRow::kNone) {
      StepRow(row, step);
      Entry()->setText(RowText(row));
      emit Scroll();
      Refresh();
      return;
    }
  }
  if (pointerMustBeInside && !mouseInside_) return;
  if (step == Step::kDown && position_ > 0) {
    --position_;
  } else if (step == Step::kUp && position_ < maxValue_) {
    ++position_;
  } else {
    return;
  }
  beyond_.reset();
  emit Scroll();
  Refresh();
}

void MScrollBar::PointerEntered() {
  mouseInside_ = true;
  UpdatePointer();
  emit MouseIn();
}

// The control's own pointer shows only over a control that takes input; a lock or bypass that
// arrives while the pointer is inside takes it away at the next redraw.
void MScrollBar::UpdatePointer() {
  const bool hand = mouseInside_ && Interactive() && !eqDisabled_;
  if (hand == handPointer_) return;
  handPointer_ = hand;
  if (hand) {
    setCursor(Qt::PointingHandCursor);
  } else {
    unsetCursor();
  }
}

void MScrollBar::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  if (tVisible_ && !mouseInside_) PointerEntered();
}

void MScrollBar::CancelGesture() {
  repeatTimer_.stop();
  dragging_ = false;
  clickArmed_ = false;
  focusEntryOnRelease_ = false;
  if (!mutePressed_) return;
  mutePressed_ = false;
  // A hidden fader is redrawn when its page is shown again; while its window is being torn
  // down, the model it draws from may already be gone.
  if (isVisible()) Refresh();
}

void MScrollBar::hideEvent(QHideEvent* event) {
  SkinnedControl::hideEvent(event);
  CancelGesture();
}

// A parent's disable reaches the fader as its own EnabledChange.
void MScrollBar::changeEvent(QEvent* event) {
  SkinnedControl::changeEvent(event);
  if (event->type() == QEvent::EnabledChange && !isEnabled()) CancelGesture();
}

void MScrollBar::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (!mouseInside_) return;
  mouseInside_ = false;
  Refresh();
}

}  // namespace halvo
