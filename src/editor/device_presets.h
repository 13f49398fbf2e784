#pragma once

// The processor's memory modes from the main window: recalling one (cmdLoadMenu, cmdModeLoad)
// and storing the settings in use into a user preset (cmdSaveMenu, cmdModeSave). Modes 0..2
// ("POP", "PRO", "STE") can be recalled only; the presets "P01".."P07" are modes 3..9.

#include <QString>
#include <QStringList>

#include "editor/preset_services.h"

namespace halvo {

class DevicePresets {
 public:
  static inline const QString kNoPermission =
      QStringLiteral("Guest users have no permissions to save files.");
  static inline const QString kWritingCompleted = QStringLiteral("Writing completed!");
  // Memory mode of the first user preset ("P01").
  static constexpr int kFirstUserPreset = 3;
  static constexpr int kUserPresetCount = 7;
  static constexpr int kRecallableModes = 10;

  explicit DevicePresets(PresetServices services) : s_(std::move(services)) {}

  // cmdModeLoad(index): recall memory mode index (0..9). Online only.
  void LoadDeviceMode(int index);
  // cmdModeSave(index): store into memory mode index + 3 (0..6), if authority management
  // allows it.
  void SaveDeviceMode(int index);

 private:
  PresetServices s_;
};

}  // namespace halvo
