#pragma once

// The editor's world: the parameter model, the closing flag, the prompts, the HID transport with
// the backend chosen by the command line, the packet layer, the link supervision, the bulk
// transfer, the undo history, the main window wired to them, and the scene/preset commands and
// secondary windows attached to the window. Tests build one in a line,
// with scripted prompts and the in-process virtual processor:
//
//   EditorOptions options;  options.demo = true;
//   EditorSession session(options, &scriptedPrompts);
//   frmEQ& window = session.MainWindow();

#include <QString>
#include <memory>

#include "params/model.h"

namespace halvo {

class BulkTransfer;
class DialogFolders;
class ParameterValueFormatter;
class DeviceLink;
struct DeviceFinding;
class EditorPresets;
class FilterExchange;
class HidBackend;
class InProcessBackend;
class LinkState;
class Prompts;
class QtPrompts;
class SecondaryWindowSet;
class UndoHistory;
class UnsentEdits;
class UnsentEditsQuestion;
class UsbComm;
class VirtualProcessor;
class frmEQ;

struct EditorOptions {
  // Attach the in-process virtual processor instead of searching for the real one.
  bool demo = false;
  // Report socket paths (':'-separated); empty: HALVO_DEVICE_SOCKET, else the real hardware.
  QString deviceSocket;
  // Where preset files live; empty: the "mode" folder beside the program when it is there and
  // writable (a portable install), otherwise "mode" in the user's data folder.
  QString presetFolder;
  // Where the file dialogs' last folders are kept; empty: the user's settings.
  QString settingsFile;
  // Ask before the read after a handshake replaces edits the processor has not received
  // (unattended runs make none, and have nobody to ask).
  bool askAboutUnsentEdits = true;
  // Write the link's log to this file as it happens (--trace); empty: no trace.
  QString traceFile;
};

// halvo-editor --check-device: looks once for the processor where the editor would (the options
// choose the backend), and returns the finding described for the user and its exit code.
int RunDeviceCheck(const EditorOptions& options, QString& report);

class EditorSession {
 public:
  // prompts nullptr: the platform's message boxes and file dialogs.
  explicit EditorSession(const EditorOptions& options, Prompts* prompts = nullptr);
  ~EditorSession();
  EditorSession(const EditorSession&) = delete;
  EditorSession& operator=(const EditorSession&) = delete;

  ParamModel& Model() { return model_; }
  bool& AppClosing() { return appClosing_; }
  Prompts& UserPrompts() { return *prompts_; }
  HidBackend& Backend() { return *backend_; }
  UsbComm& Transport() { return *usb_; }
  DeviceLink& Link() { return *link_; }
  LinkState& Supervision() { return *linkState_; }
  BulkTransfer& Bulk() { return *bulk_; }
  UndoHistory& Undo() { return *undo_; }
  frmEQ& MainWindow() { return *window_; }
  EditorPresets& Presets() { return *presets_; }
  SecondaryWindowSet& SecondaryWindows() { return *secondary_; }
  FilterExchange& Filters() { return *filters_; }
  DialogFolders& Folders() { return *folders_; }
  // nullptr when the options ask for no question.
  UnsentEdits* Unsent() { return unsent_.get(); }
  // The in-process processor of --demo; nullptr otherwise.
  VirtualProcessor* DemoProcessor() { return demoProcessor_.get(); }
  InProcessBackend* InProcess() { return inProcess_; }
  QString PresetFolder() const { return presetFolder_; }
  // Why the trace file of the options could not be written; empty when it is written or none
  // was asked for.
  QString TraceError() const { return traceError_; }

 private:
  ParamModel model_;
  bool appClosing_ = false;
  std::unique_ptr<QtPrompts> ownPrompts_;
  Prompts* prompts_ = nullptr;
  std::unique_ptr<VirtualProcessor> demoProcessor_;
  std::unique_ptr<HidBackend> backend_;
  InProcessBackend* inProcess_ = nullptr;
  std::unique_ptr<UsbComm> usb_;
  std::unique_ptr<UndoHistory> undo_;
  QString presetFolder_;
  std::unique_ptr<DialogFolders> folders_;
  std::unique_ptr<frmEQ> window_;
  std::unique_ptr<ParameterValueFormatter> linkText_;
  QString traceError_;
  std::unique_ptr<LinkState> linkState_;
  std::unique_ptr<DeviceLink> link_;
  std::unique_ptr<BulkTransfer> bulk_;
  std::unique_ptr<EditorPresets> presets_;
  std::unique_ptr<SecondaryWindowSet> secondary_;
  std::unique_ptr<FilterExchange> filters_;
  std::unique_ptr<UnsentEdits> unsent_;
  std::unique_ptr<UnsentEditsQuestion> unsentQuestion_;
};

}  // namespace halvo
