#pragma once

#include <QSize>

namespace halvo {

// The fader kinds, numbered as the form tables' ScrollBarType.
enum class FaderKind {
  kChannel = 0,         // vertical fader with a mute button below
  kEqStrip = 1,         // equaliser band: gain track, shape buttons, entry rows, bypass lamp
  kSlider = 2,          // horizontal slider, laid out by HScrollSize
  kWideSlider = 3,      // horizontal slider with an end mark
  kSmallSlider = 4,     // short horizontal slider with a scene-coloured fill
  kKnob = 5,            // rotary knob, turned by vertical travel
  kMuteFillSlider = 6,  // horizontal slider whose fill shows a mute parameter
  kShortSlider = 7,     // horizontal slider, end mark by ValueType
  kPlainFader = 8,      // vertical fader without a mute button
};

// The kind of a ScrollBarType; a number outside the list keeps its value and has no layout.
constexpr FaderKind FaderKindOf(int scrollBarType) { return static_cast<FaderKind>(scrollBarType); }

enum class FaderOrientation { kNone, kVertical, kHorizontal, kRotary };

// Geometry of one fader kind: the size the control forces on itself, the knob, and the track
// (origin and travel in pixels). Kinds outside 0..8 have no layout (orientation kNone).
struct FaderLayout {
  FaderOrientation orientation = FaderOrientation::kNone;
  QSize size;
  int knobWidth = 0;
  int knobHeight = 0;
  int x0 = 0;
  int y0 = 0;
  int travel = 0;

  bool IsVertical() const { return orientation == FaderOrientation::kVertical; }
  bool IsHorizontal() const { return orientation == FaderOrientation::kHorizontal; }
  bool IsRotary() const { return orientation == FaderOrientation::kRotary; }
};

// hScrollSize = HScrollSize (sliders), tall = EQNormalStyle (equaliser strip).
FaderLayout MakeFaderLayout(FaderKind kind, int hScrollSize, int tall);

// The equaliser strip around its track: three shape buttons at the left edge, then below the
// track the gain, frequency and Q readouts (each a row that opens an entry box) and the bypass
// lamp. The fader draws and hit-tests these, and the skin generator paints the readouts' well
// from the same numbers. tall = EQNormalStyle; the tall strip spreads the rows further apart.
struct StripGeometry {
  // Shape buttons (peak, low shelf, high shelf): pressed where x < kShapeWidth.
  static constexpr int kShapeWidth = 16;
  static constexpr int kShapeTop = 60;
  static constexpr int kShapeStep = 18;
  static constexpr int kShapeCount = 3;
  // A readout row takes presses strictly between its top and top + kRowHeight.
  static constexpr int kRowHeight = 14;
  static constexpr int kLampLeft = 17;
  static constexpr int kLampSize = 11;

  int gainRow = 0;  // top of each readout row
  int freqRow = 0;
  int qRow = 0;
  int lampTop = 0;

  static constexpr int ShapeTop(int shape) { return kShapeTop + shape * kShapeStep; }
  // The shape button under (x, y); -1 for none.
  static int ShapeAt(double x, double y);
  static bool InRow(double y, int rowTop) { return y > rowTop && y < rowTop + kRowHeight; }
  bool OnLamp(double y) const { return y > lampTop && y < lampTop + kLampSize; }
};

StripGeometry MakeStripGeometry(int tall);

}  // namespace halvo
