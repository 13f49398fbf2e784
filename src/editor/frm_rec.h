#pragma once

// frmRec, "Rec Setting" (modal): the two recording mixes, pages 8 (2048..2056) and 9
// (2304..2312). Device-wide values: slot 0 only, no undo step. A bulk read closes the window
// before it starts, since its faders would show old values.

#include "editor/setting_window.h"

namespace halvo {

class frmRec : public SettingWindow {
  Q_OBJECT

 public:
  explicit frmRec(Services services, QWidget* owner = nullptr);

  void FaderEdited(int index);

 protected:
  void FaderScroll(int index) override { FaderEdited(index); }
};

}  // namespace halvo
