#pragma once

// The processor's memory modes from the main window: recalling one (cmdLoadMenu, cmdModeLoad)
// and storing the settings in use into a user preset (cmdSaveMenu, cmdModeSave), by the
// sequences halvo-ctl shares (session/preset_sequences.h). Modes 0..2
// ("POP", "PRO", "STE") can be recalled only; the presets "P01".."P07" are modes 3..9.

#include <QString>
#include <QStringList>

#include "editor/preset_services.h"
#include "session/preset_sequences.h"

namespace halvo {

class DevicePresets {
 public:
  static inline const QString kNoPermission = kNoSavePermission;
  static inline const QString kWritingCompleted = halvo::kWritingCompleted;
  static constexpr int kFirstUserPreset = halvo::kFirstUserPreset;
  static constexpr int kUserPresetCount = halvo::kUserPresetCount;
  static constexpr int kRecallableModes = halvo::kRecallableModes;

  explicit DevicePresets(PresetServices services) : s_(std::move(services)) {}

  // cmdModeLoad(index): recall memory mode index (0..9). Online only.
  void LoadDeviceMode(int index);
  // cmdModeSave(index): store into memory mode index + 3 (0..6), if authority management
  // allows it.
  void SaveDeviceMode(int index);

 private:
  ModeServices Services() const;

  PresetServices s_;
};

}  // namespace halvo
