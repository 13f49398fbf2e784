#pragma once

// What the main window asks of the subsystems that sit beside it and are built on top of it:
// the scene and preset commands and the secondary windows. Each is a small interface the
// subsystem implements; frmEQ holds a pointer per interface, and a command whose subsystem is
// not attached does nothing (its menu item or button still exists). The link supervision, the
// bulk transfer, the undo history and the response graph lie below the window and are used
// directly (link/link_state.h, link/bulk_transfer.h, params/undo_history.h,
// response/graph_widget.h).

namespace halvo {

// Scene modes, memory modes of the processor and preset files.
class PresetCommands {
 public:
  virtual ~PresetCommands() = default;
  virtual void ChooseScene(int index) = 0;         // cmdBassMode(0..1)
  virtual void ChooseSceneControl(int index) = 0;  // cmdBassAutoControl2(0..1)
  virtual void ToggleSceneControl() = 0;           // cmdBassAutoControl
  virtual void CopyScene() = 0;                    // cmdModeCopy
  virtual void ModeLoad(int index) = 0;            // cmdLoadMenu item cmdModeLoad(0..9)
  virtual void ModeSave(int index) = 0;            // cmdSaveMenu item cmdModeSave(0..6)
  virtual void OpenPresetFile() = 0;               // menu "Preset Open…" (cmdOpen)
  virtual void SavePresetFile() = 0;               // menu "Preset Save …" (cmdSave)
  // The save-before-exit dialog frmExitSave, shown modally; returns when it has closed.
  virtual void ShowExitSave() = 0;
};

// Equaliser filter sets of other programs (File -> "Import filters…" / "Export filters…").
class FilterCommands {
 public:
  virtual ~FilterCommands() = default;
  virtual void ImportFilters() = 0;  // cmdImportFilters
  virtual void ExportFilters() = 0;  // cmdExportFilters
};

// Device -> "Measure…": the room measurement window.
class MeasureCommands {
 public:
  virtual ~MeasureCommands() = default;
  virtual void ShowMeasure() = 0;  // cmdMeasure
};

// File -> "Venue…": the rooms of a venue on the message bus.
class VenueCommands {
 public:
  virtual ~VenueCommands() = default;
  virtual void ShowVenue() = 0;  // cmdVenue
};

// The secondary windows.
class SecondaryWindows {
 public:
  virtual ~SecondaryWindows() = default;
  virtual void ShowDeviceSetting() = 0;      // frmSet, modeless (menu cmdOption)
  virtual void ShowAdvancedSettings() = 0;   // frmEffect, modal (MBtnFlag2)
  virtual void ShowRecording() = 0;          // frmRec, modal (cmdRecordPage)
  virtual void ShowInstallerPassword() = 0;  // frmProgramManager (menu cmdSetupPassword)
  // RefreshPageControls while frmSet is open reloads its values.
  virtual void DeviceSettingReload() = 0;
  // A bulk read closes frmRec before it starts.
  virtual void CloseRecording() = 0;
  // The main window's unload: every other window closes, the most recently opened first.
  virtual void CloseAll() = 0;
};

}  // namespace halvo
