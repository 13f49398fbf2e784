#include "editor/device_presets.h"

#include "editor/frm_eq.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_supervisor.h"
#include "link/prompts.h"

namespace halvo {

bool SavePermitted(const ParamModel& model) {
  const ParamRecord* r = model.store.At(kAuthorityAddress, kSlotSing);
  return r != nullptr && r->Value != 0;
}

void DevicePresets::LoadDeviceMode(int index) {
  if (index < 0 || index >= kRecallableModes) return;
  if (!s_.supervisor.Online()) return;
  s_.bulk.SetDeviceMode(index);
  // The read shows the mode, replaces both scene slots, sets the scene buttons, refreshes the
  // page and empties the undo history.
  s_.bulk.BulkRead(index, false, DeviceCommand::ReadBlock);
}

void DevicePresets::SaveDeviceMode(int index) {
  if (index < 0 || index >= kUserPresetCount) return;
  if (!SavePermitted(s_.model)) {
    s_.prompts.Message(kNoPermission, PromptIcon::Warning);
    return;
  }
  if (s_.supervisor.Online()) {
    s_.window.SetMainEnabled(false);
    s_.window.ShowProgress(true);
    const int mode = index + kFirstUserPreset;
    // A failure has been reported by the link layer; the mode shown stays as it was.
    if (s_.link.SendDeviceCommand(DeviceCommand::StoreMode, mode, 0)) {
      s_.bulk.SetDeviceMode(mode);
      s_.window.SetDeviceModeDisplay(mode);
      s_.prompts.Message(kWritingCompleted, PromptIcon::Warning);
    }
  }
  s_.window.SetMainEnabled(true);
  s_.window.ShowProgress(false);
}

}  // namespace halvo
