#pragma once

// What the scene, memory-mode and preset-file commands work with. The application
// (EditorSession) owns every part and outlives the commands; tests build the same world with
// scripted prompts and the in-process virtual processor.

#include <QString>

#include "params/device_addresses.h"
#include "params/model.h"
#include "session/preset_sequences.h"

namespace halvo {

class BulkTransfer;
class DeviceLink;
class DialogFolders;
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
  QString presetFolder;  // where the exit dialog writes (and the file dialogs start without
                         // folders)
  DialogFolders* folders = nullptr;  // where the file dialogs start; remembers the last one
};

}  // namespace halvo
