#include "editor/device_presets.h"

#include "editor/frm_eq.h"

namespace halvo {

void DevicePresets::LoadDeviceMode(int index) { RecallDeviceMode(Services(), index); }

void DevicePresets::SaveDeviceMode(int index) { StoreDeviceMode(Services(), index); }

ModeServices DevicePresets::Services() const {
  return ModeServices{s_.model, s_.prompts, s_.window, s_.link, s_.supervisor, s_.bulk, s_.undo};
}

}  // namespace halvo
