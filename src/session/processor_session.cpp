#include "session/processor_session.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <algorithm>

#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "link/usb_comm.h"
#include "params/store_ops.h"
#include "params/undo_history.h"
#include "session/console_prompts.h"
#include "session/parameter_value_formatter.h"

namespace halvo {

namespace {

// How often a wait looks at its condition; the link's own timers run meanwhile. A wait with a
// deadline is on a command's path, where every millisecond shows in a script's run time; one
// without (monitor) only has to notice a stop request, and should not keep the machine awake.
constexpr int kWaitCheckMs = 2;
constexpr int kIdleCheckMs = 50;

}  // namespace

ProcessorSession::ProcessorSession(const DeviceOptions& options, ConsolePrompts& prompts)
    : prompts_(prompts), edits_(model_, *this) {
  InitializeParamModel(model_);
  // Every halvo-ctl command gets its link here; the editor wires its own (editor_session.cpp)
  // around its windows.
  backend_ = MakeDeviceBackend(options);
  usb_ = std::make_unique<UsbComm>(*backend_.backend, prompts_);
  SetProcessorIds(*usb_);
  usb_->SetReadTimeOut(0);
  undo_ = std::make_unique<UndoHistory>(model_);
  linkState_ = std::make_unique<LinkState>(*usb_, prompts_, appClosing_);
  link_ = std::make_unique<DeviceLink>(model_, *usb_, *linkState_, prompts_);
  linkText_ = std::make_unique<ParameterValueFormatter>(model_);
  link_->Monitor().SetFormatter(linkText_.get());
  // Started before anything is sent, so the trace holds the search and the handshake too.
  if (!options.traceFile.isEmpty()) link_->Monitor().StartTrace(options.traceFile, &traceError_);
  bulk_ = std::make_unique<BulkTransfer>(model_, *link_, window_, prompts_, *undo_);
  linkState_->Attach(window_, *link_, *bulk_);
  // A full read is the bulk transfer that asks for the processor's status (a status poll of
  // its own asks outside one).
  connect(link_.get(), &DeviceLink::RequestSent, this, [this](DeviceCommand command, int attempt) {
    if (command == DeviceCommand::ReadStatus && attempt == 1 && bulk_->Running()) {
      fullReadStarted_ = true;
      messagesAtReadStart_ = prompts_.MessageCount();
    }
  });
  // Going online leaves the full read to the next tick; without a window to draw first, the
  // tick comes at once (queued, never inside the receive path) and the rhythm restarts from it.
  window_.SetOnlineListener([this](bool online) {
    if (online) QMetaObject::invokeMethod(this, &ProcessorSession::TickNow, Qt::QueuedConnection);
    if (onlineListener_) onlineListener_(online);
  });
  supervisionTimer_.setInterval(LinkState::kTickIntervalMs);
  connect(&supervisionTimer_, &QTimer::timeout, linkState_.get(), &LinkState::SupervisionTick);
  supervisionTimer_.start();
  usb_->Start();
}

ProcessorSession::~ProcessorSession() {
  // A trace that gave out on the way is told once, as the command ends; the command's own
  // result stands, the trace being only a record of it.
  if (traceError_.isEmpty() && !link_->Monitor().TraceError().isEmpty()) {
    prompts_.PrintLine(link_->Monitor().TraceError());
  }
  // Nothing may tick into the parts below while they go.
  appClosing_ = true;
  usb_->Stop();
  supervisionTimer_.stop();
  bulk_.reset();
  link_.reset();
  linkState_.reset();
}

bool ProcessorSession::RunUntil(const std::function<bool()>& done, int timeoutMs) {
  if (done()) return true;
  QDeadlineTimer deadline(timeoutMs < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(timeoutMs));
  QEventLoop loop;
  QTimer check;
  check.setInterval(timeoutMs < 0 ? kIdleCheckMs : kWaitCheckMs);
  bool held = false;
  connect(&check, &QTimer::timeout, &loop, [&] {
    if (done()) {
      held = true;
      loop.quit();
    } else if (deadline.hasExpired()) {
      loop.quit();
    }
  });
  check.start();
  loop.exec();
  // The check may have ended the loop from inside a nested wait (a request of the full read)
  // that then ran on to its end: what counts is the condition now.
  return held || done();
}

bool ProcessorSession::FullReadOver() const {
  return fullReadStarted_ && !linkState_->BulkReadPending() && !bulk_->Running() && !link_->Busy();
}

ProcessorSession::Reach ProcessorSession::Connect(int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  if (!usb_->IsOpen()) usb_->Connect();
  // A processor that is not there yet may still come (plugged in, its simulator started): the
  // transport's poll searches again every half second until the time is up.
  if (usb_->Finding().status == DeviceFinding::Status::NoDevice) {
    RunUntil([this] { return usb_->Finding().status != DeviceFinding::Status::NoDevice; },
             static_cast<int>(deadline.remainingTime()));
  }
  switch (usb_->Finding().status) {
    case DeviceFinding::Status::NoDevice:
      return Reach::NotFound;
    case DeviceFinding::Status::NoAccess:
      return Reach::NoAccess;
    case DeviceFinding::Status::NotUsable:
      return Reach::NotUsable;
    case DeviceFinding::Status::Open:
      break;
  }
  linkState_->IdentifyNow();
  bool outOfTime = false;
  const bool over = RunUntil(
      [&] {
        // The read is cut off where it is: a request waiting inside it ends at once, as when
        // the program closes, and nothing further is sent.
        if (!outOfTime && deadline.hasExpired() && (Online() || fullReadStarted_)) {
          outOfTime = true;
          appClosing_ = true;
        }
        return outOfTime || FullReadOver() || (fullReadStarted_ && !Online());
      },
      static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0)));
  if (outOfTime) return Reach::OutOfTime;
  // Out of time after the processor answered: it was there, and the link gave out on the way.
  if (!over) return Online() || fullReadStarted_ ? Reach::OutOfTime : Reach::NotFound;
  if (!Online() || prompts_.MessageCount() != messagesAtReadStart_) return Reach::ReadFailed;
  return Reach::Ready;
}

void ProcessorSession::TickNow() {
  if (!linkState_->BulkReadPending()) return;
  supervisionTimer_.start();
  linkState_->SupervisionTick();
}

bool ProcessorSession::Online() const { return linkState_->Online(); }

bool ProcessorSession::SendWriteParameter(int address) {
  return link_->SendDeviceCommand(DeviceCommand::WriteParameter, 0, address);
}

void ProcessorSession::BeginEditStep() { undo_->BeginEditStep(); }

void ProcessorSession::PushUndoSnapshot() { undo_->PushUndoSnapshot(); }

}  // namespace halvo
