#pragma once

// frmEffect, "Advanced Settings" (modal): the detailed reverb values of the effect page
// (dampings 783, 786, 789; reflection levels 792, 793; room size 790; density 791; reflection
// delays 785, 787). These records are shared by both scenes: an edit writes the current scene's
// slot and the other one, and the request carries the current scene's slot.

#include "editor/setting_window.h"

namespace halvo {

class frmEffect : public SettingWindow {
  Q_OBJECT

 public:
  explicit frmEffect(Services services, QWidget* owner = nullptr);

  void FaderEdited(int index);

 protected:
  void FaderScroll(int index) override { FaderEdited(index); }
};

}  // namespace halvo
