#pragma once

// What the scene, memory-mode and preset-file commands work with. The application
// (EditorSession) owns every part and outlives the commands; tests build the same world with
// scripted prompts and the in-process virtual processor.

#include <QString>

#include "params/model.h"

namespace halvo {

class BulkTransfer;
class DeviceLink;
class LinkSupervisor;
class Prompts;
class UndoHistory;
class frmEQ;

struct PresetServices {
  ParamModel& model;
  Prompts& prompts;
  frmEQ& window;
  DeviceLink& link;
  LinkSupervisor& supervisor;  // Online()
  BulkTransfer& bulk;          // DeviceMode, BulkRead, BulkWrite
  UndoHistory& undo;
  QString presetFolder;  // where the file dialogs start and the exit dialog writes
};

// Processor addresses the commands read and write (slot 0 Value).
inline constexpr int kSceneAddress = 2590;        // 0 SING, 1 DISCO
inline constexpr int kAutoControlAddress = 2591;  // 0 manual, 1 automatic scene control
// Authority management of the installer window: 0 forbids saving presets.
inline constexpr int kSavePermissionAddress = 2592;

// False while authority management forbids saving presets (address 2592 at 0).
bool SavePermitted(const ParamModel& model);

}  // namespace halvo
