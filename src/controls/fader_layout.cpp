/*
 * Turns a fader kind and the form's HScrollSize or EQNormalStyle into fixed pixel geometry.
 * HScrollSize picks one origin shared by the plain, wide and short sliders, but only the plain
 * slider also takes its size from it. The equaliser strip and its readout rows grow linearly with
 * tall, and StripGeometry hit-tests the shape buttons.
 */
#include "controls/fader_layout.h"

namespace halvo {

namespace {

constexpr int kSliderKnobWidth = 15;
constexpr int kSliderKnobHeight = 22;
constexpr int kSliderTravel = 122;

struct HorizontalVariant {
  QSize size;  // used by kSlider only; the wide and short sliders have their own
  int x0;
  int y0;
};

HorizontalVariant HorizontalVariantFor(int hScrollSize) {
  switch (hScrollSize) {
    case 2:
    case 4:
      return {QSize(170, 30), 7, 2};
    case 3:
      return {QSize(180, 26), 7, 2};
    default:  // 0, 1 and any value without a layout of its own
      return {QSize(150, 40), 12, 16};
  }
}

FaderLayout Horizontal(QSize size, int x0, int y0, int travel) {
  return {FaderOrientation::kHorizontal, size, kSliderKnobWidth, kSliderKnobHeight, x0, y0, travel};
}

}  // namespace

FaderLayout MakeFaderLayout(FaderKind kind, int hScrollSize, int tall) {
  const HorizontalVariant variant = HorizontalVariantFor(hScrollSize);
  switch (kind) {
    case FaderKind::kChannel:
    case FaderKind::kPlainFader:
      return {FaderOrientation::kVertical, QSize(74, 180), 18, 22, 24, 26, 123};
    case FaderKind::kEqStrip:
      // tall 0 gives 43x178 with travel 95; tall 1 gives 43x224 with travel 122.
      return {
          FaderOrientation::kVertical, QSize(43, 178 + 46 * tall), 24, 16, 16, 18, 95 + 27 * tall};
    case FaderKind::kSlider:
      return Horizontal(variant.size, variant.x0, variant.y0, kSliderTravel);
    case FaderKind::kWideSlider:
      return Horizontal(QSize(184, 25), variant.x0, variant.y0, kSliderTravel);
    case FaderKind::kSmallSlider:
      // x0 is half the knob width, 7.5, rounded to even.
      return Horizontal(QSize(124, 42), 8, 18, 110);
    case FaderKind::kKnob:
      return {FaderOrientation::kRotary, QSize(127, 167), 0, 0, 0, 0, 0};
    case FaderKind::kMuteFillSlider:
      return Horizontal(QSize(162, 28), 8, 2, 120);
    case FaderKind::kShortSlider:
      return Horizontal(QSize(174, 25), variant.x0, variant.y0, kSliderTravel);
  }
  // Reached by a number cast outside the enum, which gets a layout with orientation kNone.
  return {};
}

int StripGeometry::ShapeAt(double x, double y) {
  if (x >= kShapeWidth) return -1;
  for (int shape = 0; shape < kShapeCount; ++shape) {
    // The bounds are strict: y 70 is shape 0 (60 < 70 < 78), while y 78 falls between shapes and
    // gives -1.
    if (y > ShapeTop(shape) && y < ShapeTop(shape) + kShapeStep) return shape;
  }
  return -1;
}

// tall 0 puts the rows at 125, 138 and 151 and the lamp at 166; tall 1 puts them at 158, 174 and
// 190 and the lamp at 208.
StripGeometry MakeStripGeometry(int tall) {
  return {125 + 33 * tall, 138 + 36 * tall, 151 + 39 * tall, 166 + 42 * tall};
}

}  // namespace halvo
