#include "editor/frm_set.h"

#include "controls/mcombobox.h"
#include "controls/mscrollbar.h"
#include "link/link_window.h"
#include "params/model.h"
#include "params/store_ops.h"

namespace halvo {

frmSet::frmSet(Services services, LinkWindow* mainWindow, QWidget* owner)
    : SettingWindow(services, QStringLiteral("frmSet"), owner), mainWindow_(mainWindow) {
  if (!Loaded()) return;
  lists_ = Widgets().Array<MComboBox>(QStringLiteral("MComboBox1"));
  for (std::size_t j = 0; j < lists_.size(); ++j) {
    if (lists_[j] == nullptr) continue;
    connect(lists_[j], &MComboBox::Click, this,
            [this, j](int item) { ListChosen(static_cast<int>(j), item); });
  }
  LoadValues();
}

MComboBox* frmSet::ComboBox(int index) const {
  if (index < 0 || index >= static_cast<int>(lists_.size())) return nullptr;
  return lists_[static_cast<std::size_t>(index)];
}

void frmSet::LoadValues() {
  LoadFaderValues();
  for (MComboBox* list : lists_) {
    if (list == nullptr) continue;
    list->SetValue(Slot0Value(list->Addr()));
    list->Refresh();
  }
}

void frmSet::FaderEdited(int index) {
  MScrollBar* f = Fader(index);
  if (f == nullptr) return;
  // Page 10 lives in slot 0 only; the writer keeps it there whatever the scene.
  EditFromFader(f);
  // The main window's common faders take the step counts set here.
  if (mainWindow_ != nullptr) {
    for (int i = 0; i < kCommonFaderCount; ++i) {
      mainWindow_->SetCommonFaderMaxValue(i, Slot0Value(kFaderStepsFirstAddress + i));
    }
  }
}

void frmSet::ListChosen(int index, int item) {
  const MComboBox* list = ComboBox(index);
  if (list == nullptr) return;
  edits_.EditValue(list->Addr(), item, UndoStep::None);
}

}  // namespace halvo
