#include "editor/frm_effect.h"

#include "controls/mscrollbar.h"
#include "params/model.h"
#include "params/store_ops.h"

namespace halvo {

frmEffect::frmEffect(Services services, QWidget* owner)
    : SettingWindow(services, QStringLiteral("frmEffect"), owner) {
  if (Loaded()) LoadFaderValues();
}

void frmEffect::FaderEdited(int index) {
  MScrollBar* f = Fader(index);
  if (f == nullptr) return;
  // These records are shared by the scenes: the slot rule writes both slots.
  EditFromFader(f);
}

}  // namespace halvo
