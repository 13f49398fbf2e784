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

// The mute button of kind 0 and of the HScrollSize 3 layout.
int MuteButtonImage(bool muted, bool pressed) {
  if (muted) return pressed ? 309 : 308;
  return pressed ? 311 : 310;
}

}  // namespace

bool MScrollBar::PerModeRecord() const { return model_ != nullptr && model_->PerMode(addr_); }

bool MScrollBar::DiscoScene() const {
  return model_ != nullptr && model_->CurrentMode() == kSceneDisco;
}

bool MScrollBar::MuteParameterOn() const {
  return model_ != nullptr && muteRamIndex_ != 0 && model_->RecordValue(muteRamIndex_) == 1;
}

void MScrollBar::DrawStaticLayer(QPainter& painter) const {
  switch (kind_) {
    case 0:
    case 8:
      DrawSkinImage(painter, 104, 0, 2);
      DrawSkinImage(painter, 269, kind_ == 0 ? 22 : 15, 160);
      break;
    case 1:
      DrawSkinImage(painter, eqNormalStyle_ != 0 ? 374 : 113, 0, 0);
      if (labelId_ != 0) DrawSkinImage(painter, labelId_, 15, 0);
      break;
    case 2: {
      const HorizontalImages images = HorizontalImagesFor(hScrollSize_);
      DrawSkinImage(painter, images.background, 0, 0);
      DrawSkinImage(painter, images.endImage, images.endAt.x(), images.endAt.y());
      break;
    }
    case 3:
      DrawSkinImage(painter, 135, 0, 0);
      DrawSkinImage(painter, 139, 126, 5);
      break;
    case 4:
      DrawSkinImage(painter, 140, 0, 0);
      DrawSkinImage(painter, 138, 57, 1.5);
      break;
    case 5:
      DrawSkinImage(painter, 382, 36, 120);
      break;
    case 6:
      DrawSkinImage(painter, 220, 0, 0);
      DrawSkinImage(painter, 101, 137, 4);
      break;
    case 7:
      DrawSkinImage(painter, 135, 0, 0);
      DrawSkinImage(painter, valueType_ != 0 ? 269 : 101, 135, 5);
      break;
    default:
      break;
  }
}

void MScrollBar::DrawDynamicLayer(QPainter& painter) const {
  if (!tVisible_) return;
  const QRgb textColour = locked_ ? kLockedTextColour : kTextColour;
  const double centre = KnobCentre();
  const double knobLeft = centre - layout_.knobWidth / 2.0;
  switch (kind_) {
    case 0:
    case 8: {
      if (!locked_) DrawSkinFillVertical(painter, 103, centre);
      const int knob = locked_ ? 107 : forceShowFocus_ ? 270 : 102;
      DrawSkinImage(painter, knob, layout_.x0, centre - layout_.knobHeight / 2.0);
      DrawSkinText(painter, ValueText(), textColour, QPoint(kind_ == 0 ? 30 : 23, 160), 2);
      if (kind_ == 0)
        DrawSkinImage(painter, MuteButtonImage(muteFlag_ != 0, mutePressed_), 13, 161);
      break;
    }
    case 1:
      DrawStrip(painter, textColour);
      break;
    case 2:
    case 3:
    case 7:
      DrawHorizontal(painter, textColour);
      break;
    case 4: {
      int fill = 141;
      if (locked_ || (PerModeRecord() && eqDisabled_)) {
        fill = 273;
      } else if (PerModeRecord() && DiscoScene()) {
        fill = 277;
      }
      DrawSkinFillHorizontal(painter, fill, centre);
      DrawSkinImage(painter, locked_ ? 108 : 137, knobLeft, layout_.y0);
      DrawSkinText(painter, ValueText(), textColour, QPoint(64, 2), 3);
      break;
    }
    case 5:
      DrawSkinImage(painter, 182, 0, 0, centre);
      DrawSkinText(painter, ValueText(), textColour, QPoint(45, 120), 2);
      break;
    case 6:
      DrawSkinFillHorizontal(painter, MuteParameterOn() ? 274 : 221, centre);
      DrawSkinImage(painter, 383, knobLeft, layout_.y0);
      DrawSkinText(painter, ValueText(), textColour, QPoint(140, 6), 2);
      break;
    default:
      break;
  }
}

void MScrollBar::DrawStrip(QPainter& painter, QRgb textColour) const {
  const bool tall = eqNormalStyle_ != 0;
  const int e = eqNormalStyle_;
  const double centre = KnobCentre();
  int fill = tall ? 375 : 112;
  if (locked_ || eqDisabled_) {
    fill = tall ? 377 : 272;
  } else if (PerModeRecord() && DiscoScene()) {
    fill = tall ? 376 : 276;
  }
  DrawSkinFillVertical(painter, fill, centre);

  DrawSkinImage(painter, qType_ == 0 ? (locked_ ? 300 : 129) : 130, 0, 60);
  DrawSkinImage(painter, qType_ == 1 ? (locked_ ? 301 : 131) : 132, 0, 78);
  DrawSkinImage(painter, qType_ == 2 ? (locked_ ? 302 : 133) : 134, 0, 96);

  int knob = 102;
  if (forceShowFocus_ && !locked_ && !eqDisabled_) {
    knob = 270;
  } else if (locked_) {
    knob = 107;
  }
  DrawSkinImage(painter, knob, layout_.x0, centre - layout_.knobHeight / 2.0);

  const char point = LocaleDecimalByte();
  DrawSkinText(painter, ValueText(), textColour, QPoint(8, 125 + 33 * e), 4);
  const int qIndex = qType_ == 1 || qType_ == 2 ? sQ_ : q_;
  DrawSkinText(painter, QString::fromStdString(QIndexToText(qIndex, point)), textColour,
               QPoint(5, 151 + 39 * e), 5);
  DrawSkinText(painter, QString::fromStdString(FreqIndexToText(freq_, point)), textColour,
               QPoint(9, 138 + 36 * e), 4);
  DrawSkinImage(painter, eqDisabled_ ? 295 : 294, 17, 166 + 42 * e);
}

int MScrollBar::HorizontalFill() const {
  const HorizontalImages images = HorizontalImagesFor(hScrollSize_);
  if (locked_ || (PerModeRecord() && eqDisabled_)) return images.fillGreyed;
  if (PerModeRecord() && DiscoScene()) return images.fillSecondScene;
  if (MuteParameterOn()) return images.fillGreyed;
  return images.fill;
}

void MScrollBar::DrawHorizontal(QPainter& painter, QRgb textColour) const {
  const double centre = KnobCentre();
  DrawSkinFillHorizontal(painter, HorizontalFill(), centre);
  DrawSkinImage(painter, locked_ ? 108 : 137, centre - layout_.knobWidth / 2.0, layout_.y0);
  DrawSkinText(painter, ValueText(), textColour, HorizontalImagesFor(hScrollSize_).textAt,
               kind_ == 2 ? 3 : 6);
  if (hScrollSize_ == 3) {
    DrawSkinImage(painter, MuteButtonImage(muteFlag_ != 0, mutePressed_), 140,
                  mutePressed_ ? 6 : 5);
  }
}

}  // namespace halvo
