#pragma once

// The main window's scene, memory-mode and preset-file commands in one PresetCommands
// (main_window_hooks.h), as the application attaches them to frmEQ:
//
//   EditorPresets presets(PresetServices{model, prompts, window, link, supervision, bulk, undo,
//                                        presetFolder});
//   window.SetPresetCommands(&presets);

#include "editor/device_presets.h"
#include "editor/main_window_hooks.h"
#include "editor/preset_files.h"
#include "editor/preset_services.h"
#include "editor/scene_modes.h"

namespace halvo {

class EditorPresets : public PresetCommands {
 public:
  explicit EditorPresets(const PresetServices& services)
      : services_(services), scenes_(services), device_(services), files_(services) {}

  void ChooseScene(int index) override { scenes_.ChooseScene(index); }
  void ChooseSceneControl(int index) override { scenes_.ChooseSceneControl(index); }
  void ToggleSceneControl() override { scenes_.ToggleSceneControl(); }
  void CopyScene() override { scenes_.CopyScene(); }
  void ModeLoad(int index) override { device_.LoadDeviceMode(index); }
  void ModeSave(int index) override { device_.SaveDeviceMode(index); }
  void OpenPresetFile() override { files_.OpenPresetFile(); }
  void SavePresetFile() override { files_.SavePresetFile(); }
  void ShowExitSave() override;

  SceneModes& Scenes() { return scenes_; }
  DevicePresets& Device() { return device_; }
  PresetFiles& Files() { return files_; }

 private:
  PresetServices services_;
  SceneModes scenes_;
  DevicePresets device_;
  PresetFiles files_;
};

}  // namespace halvo
