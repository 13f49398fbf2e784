#pragma once

#include <QSize>

namespace halvo {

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

// kind = ScrollBarType, hScrollSize = HScrollSize (kinds 2, 3, 7), tall = EQNormalStyle (kind 1).
FaderLayout MakeFaderLayout(int kind, int hScrollSize, int tall);

}  // namespace halvo
