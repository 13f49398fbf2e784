#pragma once

// The processor without a window: parameter model, transport on the chosen backend, packet
// layer, supervision (with its 50 ms tick), bulk transfer, undo history and the edit rule, wired
// as the editor wires them. halvo-ctl builds one per run:
//
//   ConsolePrompts prompts("halvo-ctl");
//   ProcessorSession session(options, prompts);
//   if (session.Connect(timeoutMs) != ProcessorSession::Reach::Ready) ...
//   session.Edits().EditValue(address, value, UndoStep::Snapshot);
//
// Connect opens the device (waiting for it to appear), sends the identification at once and
// waits, running the event loop, until the full read that follows the handshake is over; all
// of it within the time given. Everything runs on this thread;
// the waits are nested event loops as in the editor.

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "params/model.h"
#include "params/parameter_editor.h"
#include "session/console_link_window.h"
#include "session/device_backend.h"

namespace halvo {

class BulkTransfer;
class ConsolePrompts;
class DeviceLink;
class LinkState;
class ParameterValueFormatter;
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
    ReadFailed,  // online, but the full read failed (the link layer has said why)
    OutOfTime,   // the processor answered, but the time was up before the full read ended; the
                 // session has stopped talking to it (as when closing)
  };

  ProcessorSession(const DeviceOptions& options, ConsolePrompts& prompts);
  ~ProcessorSession() override;
  ProcessorSession(const ProcessorSession&) = delete;
  ProcessorSession& operator=(const ProcessorSession&) = delete;

  Reach Connect(int timeoutMs);
  // Runs the event loop until done() holds or timeoutMs have passed (< 0: no limit); true when
  // done() held.
  bool RunUntil(const std::function<bool()>& done, int timeoutMs);
  // The full read after the latest handshake is over (it may have failed).
  bool FullReadOver() const;
  bool FullReadStarted() const { return fullReadStarted_; }

  ParamModel& Model() { return model_; }
  ConsolePrompts& UserPrompts() { return prompts_; }
  UsbComm& Transport() { return *usb_; }
  DeviceLink& Link() { return *link_; }
  LinkState& Supervision() { return *linkState_; }
  BulkTransfer& Bulk() { return *bulk_; }
  UndoHistory& Undo() { return *undo_; }
  ConsoleLinkWindow& Window() { return window_; }
  ParameterEditor& Edits() { return edits_; }
  // Called with true when the link goes online, false when it goes offline.
  void SetOnlineListener(std::function<void(bool)> listener) {
    onlineListener_ = std::move(listener);
  }
  // Why the trace file asked for could not be written; empty when it is (or none was asked).
  const QString& TraceError() const { return traceError_; }
  // The in-process processor of --demo; nullptr otherwise.
  VirtualProcessor* DemoProcessor() { return backend_.demoProcessor.get(); }
  InProcessBackend* InProcess() { return backend_.inProcess; }

  // ---- EditHost ----
  bool Online() const override;
  bool SendWriteParameter(int address) override;
  void BeginEditStep() override;
  void PushUndoSnapshot() override;

 private:
  void TickNow();

  ParamModel model_;
  bool appClosing_ = false;
  ConsolePrompts& prompts_;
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
  std::function<void(bool)> onlineListener_;
};

}  // namespace halvo
