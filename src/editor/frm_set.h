#pragma once

// frmSet, "Device Setting" (modeless): the device-wide values of page 10. Faders 0..2 hold the
// number of steps of the main window's common faders Music, Mic and Effect (2568..2570), which
// take the new MaxValue at once; faders 3..5 are device-wide levels (2565..2567); the lists
// MComboBox1(0..3) hold 2564, 2571, 2596 and 2597 (the last one disabled). Values live in slot 0
// only; while the window is open every RefreshPageControls of the main window reloads them.

#include <vector>

#include "editor/setting_window.h"
#include "params/device_addresses.h"

namespace halvo {

class LinkWindow;

class frmSet : public SettingWindow {
  Q_OBJECT

 public:
  // mainWindow takes the common faders' MaxValue; owner is the window whose icon it takes.
  frmSet(Services services, LinkWindow* mainWindow, QWidget* owner = nullptr);

  // Every fader and list from the slot-0 values of its address.
  void LoadValues();

  MComboBox* ComboBox(int index) const;

  void FaderEdited(int index);
  void ListChosen(int index, int item);

 protected:
  void FaderScroll(int index) override { FaderEdited(index); }

 private:
  LinkWindow* mainWindow_;
  std::vector<MComboBox*> lists_;
};

}  // namespace halvo
