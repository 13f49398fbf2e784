#include "editor/frm_rec.h"

#include "controls/mscrollbar.h"
#include "params/model.h"
#include "params/store_ops.h"

namespace halvo {

frmRec::frmRec(Services services, QWidget* owner)
    : SettingWindow(services, QStringLiteral("frmRec"), owner) {
  if (Loaded()) LoadFaderValues();
}

void frmRec::FaderEdited(int index) {
  MScrollBar* f = Fader(index);
  if (f == nullptr) return;
  // Slot 0 only: these addresses lie above the scene-dependent part.
  EditFromFader(f);
}

}  // namespace halvo
