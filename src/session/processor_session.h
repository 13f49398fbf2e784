#pragma once

// The one place where a processor is driven. It owns the parameter model, the transport on the
// chosen backend, the packet layer, the supervision with its 50 ms timer, the bulk transfer,
// the undo history, the edit rule, the link's monitor and its trace. Every front end is a view
// and a set of commands on it:
//
//   halvo-ctl (console prompts, no window):
//     ConsolePrompts prompts("halvo-ctl");
//     ProcessorSession session(options, prompts);
//     if (session.Connect(timeoutMs) != ProcessorSession::Reach::Ready) ...
//     session.Edits().EditValue(address, value, UndoStep::Snapshot);
//
//   the editor (EditorSession): builds the session with the window's prompts, builds the main
//   window on the session's model and undo history, and attaches it: AttachView shows the link
//   on the window (caption, status button, enabling during transfers, progress, page refresh),
//   and the window asks the session for everything that drives the link.
//
// Connect opens the device (waiting for it to appear), sends the identification at once and
// waits, running the event loop, until the full read that follows the handshake is over; all of
// it within the time given. Everything runs on this thread; the waits are nested event loops.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "params/model.h"
#include "params/parameter_editor.h"
#include "session/console_link_window.h"
#include "session/device_backend.h"
#include "session/preset_sequences.h"

namespace halvo {

class BulkTransfer;
class ConsolePrompts;
class DeviceLink;
class LinkMonitor;
class LinkState;
class ParameterValueFormatter;
class Prompts;
class UndoHistory;
class UsbComm;

class ProcessorSession : public QObject, public EditHost {
  Q_OBJECT

 public:
  enum class Reach {
    Ready,       // online, and the full read worked
    NotFound,    // no processor (or none that answers)
    NoAccess,    // found, but this user may not open it
    NotUsable,   // found, but it is not the processor's interface
    Held,        // found, but another program (halvo-agent) owns it
    ReadFailed,  // online, but the full read failed (the link layer has said why)
    OutOfTime,   // the processor answered, but the time was up before the full read ended; the
                 // session has stopped talking to it (as when closing)
  };

  // What the link is doing, as a front end shows it.
  enum class State {
    Searching,     // looking for the processor, or waiting for its identification
    Online,        // online and idle
    Reading,       // online, a bulk transfer holds the link (the full read among others)
    Offline,       // the user chose offline mode
    AccessDenied,  // the processor is there, this user may not open it
    Held,          // the processor is there, another program (halvo-agent) owns it
    Lost,          // the link was lost; the search goes on
  };
  Q_ENUM(State)

  // A console front end: messages are printed, and Connect tells a read that printed one.
  ProcessorSession(const DeviceOptions& options, ConsolePrompts& prompts);
  // A front end with a window and prompts of its own (AttachView).
  ProcessorSession(const DeviceOptions& options, Prompts& prompts);
  ~ProcessorSession() override;
  ProcessorSession(const ProcessorSession&) = delete;
  ProcessorSession& operator=(const ProcessorSession&) = delete;

  // The window that shows the link from now on (nullptr: none). A session with a window leaves
  // the full read after going online to the next tick, so the window draws first; without one
  // the tick comes at once.
  void AttachView(LinkWindow* view);

  Reach Connect(int timeoutMs);
  // Runs the event loop until done() holds or timeoutMs have passed (< 0: no limit); true when
  // done() held.
  bool RunUntil(const std::function<bool()>& done, int timeoutMs);
  // The full read after the latest handshake is over (it may have failed). The one test of it
  // every front end uses (halvo-ctl's commands and monitor, the editor's preset script).
  bool FullReadOver() const;
  bool FullReadStarted() const { return fullReadStarted_; }
  State CurrentState() const;

  // ---- what the session owns ----
  ParamModel& Model() { return model_; }
  // AppClosing: set once the program closes; the link and the controls read it.
  bool& AppClosing() { return appClosing_; }
  // The console's prompts; only for a session built with them.
  ConsolePrompts& UserPrompts() { return *console_; }
  Prompts& LinkPrompts() { return prompts_; }
  HidBackend& Backend() { return *backend_.backend; }
  UsbComm& Transport() { return *usb_; }
  DeviceLink& Link() { return *link_; }
  LinkMonitor& Monitor();
  LinkState& Supervision() { return *linkState_; }
  BulkTransfer& Bulk() { return *bulk_; }
  UndoHistory& Undo() { return *undo_; }
  // What the link shows on a window, kept also without one.
  ConsoleLinkWindow& Window() { return window_; }
  ParameterEditor& Edits() { return edits_; }
  // The services of the preset and memory-mode sequences (preset_sequences.h).
  ModeServices Modes();
  // supervisionTimer, running from construction; tests stop it and tick by hand.
  QTimer& SupervisionTimer() { return supervisionTimer_; }
  // Why the trace file asked for could not be written; empty when it is (or none was asked).
  const QString& TraceError() const { return traceError_; }
  // The in-process processor of --demo; nullptr otherwise.
  VirtualProcessor* DemoProcessor() { return backend_.demoProcessor.get(); }
  InProcessBackend* InProcess() { return backend_.inProcess; }

  // ---- commands of a front end ----
  void ConnectStatusClicked();
  void OnlineModeChosen();
  void OfflineModeChosen();
  // A request waits for its reply (the wait runs a nested event loop).
  bool WaitInProgress() const;
  // The supervision stops ticking (the program closes).
  void StopSupervision() { supervisionTimer_.stop(); }
  // Called with true when the link goes online, false when it goes offline.
  void SetOnlineListener(std::function<void(bool)> listener) {
    onlineListener_ = std::move(listener);
  }

  // ---- EditHost ----
  bool Online() const override;
  bool SendWriteParameter(int address) override;
  void BeginEditStep() override;
  void PushUndoSnapshot() override;

 signals:
  void StateChanged(halvo::ProcessorSession::State state);
  // A full read or a whole-image write ended with the link online: the image now equals the
  // processor's.
  void ImageMatchesProcessor();

 private:
  ProcessorSession(const DeviceOptions& options, Prompts& prompts, ConsolePrompts* console);
  void TickNow();
  void Tick();
  void NoteState();
  int MessageCount() const;

  ParamModel model_;
  bool appClosing_ = false;
  Prompts& prompts_;
  ConsolePrompts* console_ = nullptr;
  DeviceBackend backend_;
  std::unique_ptr<UsbComm> usb_;
  std::unique_ptr<UndoHistory> undo_;
  ConsoleLinkWindow window_;
  std::unique_ptr<LinkState> linkState_;
  // Before the link: its monitor prints through this until it goes.
  std::unique_ptr<ParameterValueFormatter> linkText_;
  std::unique_ptr<DeviceLink> link_;
  QString traceError_;
  std::unique_ptr<BulkTransfer> bulk_;
  ParameterEditor edits_;
  QTimer supervisionTimer_;
  bool fullReadStarted_ = false;
  int messagesAtReadStart_ = 0;
  // Online, and the full read that follows has not sent its first request yet.
  bool readDue_ = false;
  State state_ = State::Searching;
  std::function<void(bool)> onlineListener_;
};

}  // namespace halvo
