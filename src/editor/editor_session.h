#pragma once

// The editor's world: the processor session (model, transport on the backend chosen by the
// command line, link, supervision, bulk transfer, undo history, monitor and trace; see
// session/processor_session.h), the main window built on it and attached as its view, and the
// scene/preset commands, filter commands and secondary windows attached to the window. Tests
// build one in a line, with scripted prompts and the in-process virtual processor:
//
//   EditorOptions options;  options.demo = true;
//   EditorSession session(options, &scriptedPrompts);
//   frmEQ& window = session.MainWindow();

#include <QString>
#include <memory>

#include "params/model.h"
#include "session/device_backend.h"
#include "session/processor_session.h"

namespace halvo {

class BulkTransfer;
class DialogFolders;
class DeviceLink;
class EditorPresets;
class FilterExchange;
class MeasureWindowHost;
class CredentialStore;
class VenueWindowHost;
class HidBackend;
class InProcessBackend;
class LinkState;
class ProcessorSession;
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

  ProcessorSession& Processor() { return *processor_; }
  ParamModel& Model();
  bool& AppClosing();
  Prompts& UserPrompts() { return *prompts_; }
  HidBackend& Backend();
  UsbComm& Transport();
  DeviceLink& Link();
  LinkState& Supervision();
  BulkTransfer& Bulk();
  UndoHistory& Undo();
  frmEQ& MainWindow() { return *window_; }
  EditorPresets& Presets() { return *presets_; }
  SecondaryWindowSet& SecondaryWindows() { return *secondary_; }
  FilterExchange& Filters() { return *filters_; }
  // Device -> "Measure…"; with --demo it measures the simulated room.
  MeasureWindowHost& Measure() { return *measure_; }
  // File -> "Venue…": the rooms of a venue on the message bus.
  VenueWindowHost& Venue() { return *venue_; }
  DialogFolders& Folders() { return *folders_; }
  // nullptr when the options ask for no question.
  UnsentEdits* Unsent() { return unsent_.get(); }
  // The in-process processor of --demo; nullptr otherwise.
  VirtualProcessor* DemoProcessor();
  InProcessBackend* InProcess();
  QString PresetFolder() const { return presetFolder_; }
  // Why the trace file of the options could not be written; empty when it is written or none
  // was asked for.
  QString TraceError() const;

 private:
  std::unique_ptr<QtPrompts> ownPrompts_;
  Prompts* prompts_ = nullptr;
  QString presetFolder_;
  std::unique_ptr<DialogFolders> folders_;
  std::unique_ptr<ProcessorSession> processor_;
  std::unique_ptr<frmEQ> window_;
  std::unique_ptr<EditorPresets> presets_;
  std::unique_ptr<SecondaryWindowSet> secondary_;
  std::unique_ptr<FilterExchange> filters_;
  std::unique_ptr<MeasureWindowHost> measure_;
  std::unique_ptr<CredentialStore> credentials_;
  std::unique_ptr<VenueWindowHost> venue_;
  std::unique_ptr<UnsentEdits> unsent_;
  std::unique_ptr<UnsentEditsQuestion> unsentQuestion_;
};

}  // namespace halvo
