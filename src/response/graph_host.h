#pragma once

#include "params/parameter_editor.h"

namespace halvo {

// What the response graph needs from the window that owns it: the link and the undo history
// (EditHost: the graph's edits follow the one edit rule) and the page refresh. The bound faders
// are reached through CurveHost (the curve code writes them). The main window implements it;
// tests implement it over a virtual processor.
class GraphHost : public EditHost {
 public:
  // Pushes the store's values of the current page into its controls and rebuilds the curves
  // (RebuildCurve, not quiet).
  virtual void RefreshPageControls() = 0;
};

}  // namespace halvo
