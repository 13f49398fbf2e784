// The fader's pictures: the static layer drawn once onto the captured background, and the
// dynamic layer (fill, knob, buttons, texts) composed at every redraw.
#include <QPainter>

#include "controls/control_model_view.h"
#include "controls/fader_values.h"
#include "controls/mscrollbar.h"
#include "params/value_tables.h"

namespace halvo {

namespace {

struct HorizontalImages {
  int background;
  int endImage;
  QPoint endAt;
  int fill;
  int fillGreyed;
  int fillSecondScene;
  QPoint textAt;
};

HorizontalImages HorizontalImagesFor(int hScrollSize) {
  switch (hScrollSize) {
    case 1:
      return {135, 382, {37, 0}, 136, 271, 275, {43, 1}};
    case 2:
      return {140, 269, {138, 4}, 141, 273, 277, {143, 4}};
    case 3:
      return {140, 269, {150, 4}, 141, 273, 277, {154, 4}};
    case 4:
      return {140, 382, {138, 4}, 141, 273, 277, {143, 4}};
    default:
      return {135, 382, {66, 0}, 136, 271, 275, {72, 1}};
  }
}

// The mute button of the channel fader and of the HScrollSize 3 layout.
int MuteButtonImage(bool muted, bool pressed) {
  if (muted) return pressed ? 309 : 308;
  return pressed ? 311 : 310;
}

}  // namespace

bool MScrollBar::PerModeRecord() const {
  return ModelView() != nullptr && ModelView()->PerMode(Addr());
}

bool MScrollBar::DiscoScene() const {
  return ModelView() != nullptr && ModelView()->CurrentMode() == kSceneDisco;
}

bool MScrollBar::MuteParameterOn() const {
  return ModelView() != nullptr && muteRamIndex_ != 0 &&
         ModelView()->RecordValue(muteRamIndex_) == 1;
}

void MScrollBar::DrawStaticLayer(QImage& background) const {
  if (!tVisible_) return;
  QPainter painter(&background);
  switch (kind_) {
    case FaderKind::kChannel:
    case FaderKind::kPlainFader:
      DrawSkinImage(painter, 104, 0, 2);
      DrawSkinImage(painter, 269, kind_ == FaderKind::kChannel ? 22 : 15, 160);
      break;
    case FaderKind::kEqStrip:
      DrawSkinImage(painter, eqNormalStyle_ != 0 ? 374 : 113, 0, 0);
      if (labelId_ != 0) DrawSkinImage(painter, labelId_, 15, 0);
      break;
    case FaderKind::kSlider: {
      const HorizontalImages images = HorizontalImagesFor(hScrollSize_);
      DrawSkinImage(painter, images.background, 0, 0);
      DrawSkinImage(painter, images.endImage, images.endAt.x(), images.endAt.y());
      break;
    }
    case FaderKind::kWideSlider:
      DrawSkinImage(painter, 135, 0, 0);
      DrawSkinImage(painter, 139, 126, 5);
      break;
    case FaderKind::kSmallSlider:
      DrawSkinImage(painter, 140, 0, 0);
      DrawSkinImage(painter, 138, 57, 1.5);
      break;
    case FaderKind::kKnob:
      DrawSkinImage(painter, 382, 36, 120);
      break;
    case FaderKind::kMuteFillSlider:
      DrawSkinImage(painter, 220, 0, 0);
      DrawSkinImage(painter, 101, 137, 4);
      break;
    case FaderKind::kShortSlider:
      DrawSkinImage(painter, 135, 0, 0);
      DrawSkinImage(painter, valueType_ != 0 ? 269 : 101, 135, 5);
      break;
  }
}

void MScrollBar::DrawDynamicLayer(QPainter& painter) const {
  if (!tVisible_) return;
  const bool locked = Locked();
  const QRgb textColour = locked ? kLockedTextColour : kTextColour;
  const double centre = KnobCentre();
  const double knobLeft = centre - layout_.knobWidth / 2.0;
  switch (kind_) {
    case FaderKind::kChannel:
    case FaderKind::kPlainFader: {
      const bool channel = kind_ == FaderKind::kChannel;
      if (!locked) DrawSkinFillVertical(painter, 103, centre);
      const int knob = locked ? 107 : forceShowFocus_ ? 270 : 102;
      DrawSkinImage(painter, knob, layout_.x0, centre - layout_.knobHeight / 2.0);
      DrawSkinText(painter, ValueText(), textColour, QPoint(channel ? 30 : 23, 160), 2);
      if (channel) DrawSkinImage(painter, MuteButtonImage(muteFlag_ != 0, mutePressed_), 13, 161);
      break;
    }
    case FaderKind::kEqStrip:
      DrawStrip(painter, textColour);
      break;
    case FaderKind::kSlider:
    case FaderKind::kWideSlider:
    case FaderKind::kShortSlider:
      DrawHorizontal(painter, textColour);
      break;
    case FaderKind::kSmallSlider: {
      int fill = 141;
      if (locked || (PerModeRecord() && eqDisabled_)) {
        fill = 273;
      } else if (PerModeRecord() && DiscoScene()) {
        fill = 277;
      }
      DrawSkinFillHorizontal(painter, fill, centre);
      DrawSkinImage(painter, locked ? 108 : 137, knobLeft, layout_.y0);
      DrawSkinText(painter, ValueText(), textColour, QPoint(64, 2), 3);
      break;
    }
    case FaderKind::kKnob:
      DrawSkinImage(painter, 182, 0, 0, centre);
      DrawSkinText(painter, ValueText(), textColour, QPoint(45, 120), 2);
      break;
    case FaderKind::kMuteFillSlider:
      DrawSkinFillHorizontal(painter, MuteParameterOn() ? 274 : 221, centre);
      DrawSkinImage(painter, 383, knobLeft, layout_.y0);
      DrawSkinText(painter, ValueText(), textColour, QPoint(140, 6), 2);
      break;
  }
}

void MScrollBar::DrawStrip(QPainter& painter, QRgb textColour) const {
  const bool tall = eqNormalStyle_ != 0;
  const bool locked = Locked();
  const StripGeometry strip = MakeStripGeometry(eqNormalStyle_);
  const double centre = KnobCentre();
  int fill = tall ? 375 : 112;
  if (locked || eqDisabled_) {
    fill = tall ? 377 : 272;
  } else if (PerModeRecord() && DiscoScene()) {
    fill = tall ? 376 : 276;
  }
  DrawSkinFillVertical(painter, fill, centre);

  // Per shape: chosen, chosen while locked, not chosen.
  constexpr int kShapeImages[StripGeometry::kShapeCount][3] = {
      {129, 300, 130}, {131, 301, 132}, {133, 302, 134}};
  for (int shape = 0; shape < StripGeometry::kShapeCount; ++shape) {
    const int* images = kShapeImages[shape];
    const int image = qType_ == shape ? (locked ? images[1] : images[0]) : images[2];
    DrawSkinImage(painter, image, 0, StripGeometry::ShapeTop(shape));
  }

  int knob = 102;
  if (forceShowFocus_ && !locked && !eqDisabled_) {
    knob = 270;
  } else if (locked) {
    knob = 107;
  }
  DrawSkinImage(painter, knob, layout_.x0, centre - layout_.knobHeight / 2.0);

  const char point = LocaleDecimalByte();
  DrawSkinText(painter, ValueText(), textColour, QPoint(8, strip.gainRow), 4);
  const int qIndex = qType_ == 1 || qType_ == 2 ? sQ_ : q_;
  DrawSkinText(painter, QString::fromStdString(QIndexToText(qIndex, point)), textColour,
               QPoint(5, strip.qRow), 5);
  DrawSkinText(painter, QString::fromStdString(FreqIndexToText(freq_, point)), textColour,
               QPoint(9, strip.freqRow), 4);
  DrawSkinImage(painter, eqDisabled_ ? 295 : 294, StripGeometry::kLampLeft, strip.lampTop);
}

int MScrollBar::HorizontalFill() const {
  const HorizontalImages images = HorizontalImagesFor(hScrollSize_);
  if (Locked() || (PerModeRecord() && eqDisabled_)) return images.fillGreyed;
  if (PerModeRecord() && DiscoScene()) return images.fillSecondScene;
  if (MuteParameterOn()) return images.fillGreyed;
  return images.fill;
}

void MScrollBar::DrawHorizontal(QPainter& painter, QRgb textColour) const {
  const double centre = KnobCentre();
  DrawSkinFillHorizontal(painter, HorizontalFill(), centre);
  DrawSkinImage(painter, Locked() ? 108 : 137, centre - layout_.knobWidth / 2.0, layout_.y0);
  DrawSkinText(painter, ValueText(), textColour, HorizontalImagesFor(hScrollSize_).textAt,
               kind_ == FaderKind::kSlider ? 3 : 6);
  if (hScrollSize_ == 3) {
    DrawSkinImage(painter, MuteButtonImage(muteFlag_ != 0, mutePressed_), 140,
                  mutePressed_ ? 6 : 5);
  }
}

}  // namespace halvo
