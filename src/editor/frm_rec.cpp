#include "editor/frm_rec.h"

#include "controls/mscrollbar.h"
#include "params/model.h"
#include "params/store_ops.h"

namespace halvo {

frmRec::frmRec(Services services, QWidget* owner)
    : SettingWindow(services, QStringLiteral("frmRec"), owner) {
  if (Loaded()) LoadFaderValues();
}

void frmRec::MyScrollBar_Scroll(int index) {
  MScrollBar* f = Fader(index);
  if (f == nullptr) return;
  const int a = f->Addr();
  // Slot 0 only: these addresses are not per scene.
  if (ParamRecord* record = services_.model.store.At(a, kSlotSing)) {
    record->Value = StoredValue(f->Value());
  }
  SendFromFader(f, a);
}

}  // namespace halvo
