#include "session/processor_session.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <algorithm>

#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_monitor.h"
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
    : ProcessorSession(options, prompts, &prompts) {}

ProcessorSession::ProcessorSession(const DeviceOptions& options, Prompts& prompts)
    : ProcessorSession(options, prompts, nullptr) {}

ProcessorSession::ProcessorSession(const DeviceOptions& options, Prompts& prompts,
                                   ConsolePrompts* console)
    : prompts_(prompts), console_(console), edits_(model_, *this) {
  // Value tables, default image, item counts, page 0: what the link shows before any read.
  InitializeParamModel(model_);
  backend_ = MakeDeviceBackend(options);
  usb_ = std::make_unique<UsbComm>(*backend_.backend, prompts_);
  SetProcessorIds(*usb_);
  usb_->SetReadTimeOut(0);
  undo_ = std::make_unique<UndoHistory>(model_);
  linkState_ = std::make_unique<LinkState>(*usb_, prompts_, appClosing_);
  link_ = std::make_unique<DeviceLink>(model_, *usb_, *linkState_, prompts_);
  // The log shows plain values in the units the windows print them in.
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
      readDue_ = false;
      messagesAtReadStart_ = MessageCount();
    }
  });
  // Going online leaves the full read to the next tick; without a window to draw first, the
  // tick comes at once (queued, never inside the receive path) and the rhythm restarts from it.
  window_.SetOnlineListener([this](bool online) {
    // The supervision shows online before it marks the full read as due.
    readDue_ = online;
    if (online && window_.View() == nullptr) {
      QMetaObject::invokeMethod(this, &ProcessorSession::TickNow, Qt::QueuedConnection);
    }
    if (onlineListener_) onlineListener_(online);
    NoteState();
  });
  window_.SetEnabledListener([this](bool enabled) {
    const State before = state_;
    NoteState();
    if (enabled && before == State::Reading && state_ == State::Online) {
      emit ImageMatchesProcessor();
    }
  });
  supervisionTimer_.setObjectName(QStringLiteral("supervisionTimer"));
  supervisionTimer_.setInterval(LinkState::kTickIntervalMs);
  connect(&supervisionTimer_, &QTimer::timeout, this, &ProcessorSession::Tick);
  // The supervision searches for the processor from the moment the session exists.
  supervisionTimer_.start();
  usb_->Start();
}

ProcessorSession::~ProcessorSession() {
  // A trace that gave out on the way is told once, as the command ends; the command's own
  // result stands, the trace being only a record of it.
  if (console_ != nullptr && traceError_.isEmpty() && !link_->Monitor().TraceError().isEmpty()) {
    console_->PrintLine(link_->Monitor().TraceError());
  }
  // Nothing may tick into the parts below while they go.
  appClosing_ = true;
  window_.SetView(nullptr);
  usb_->Stop();
  supervisionTimer_.stop();
  bulk_.reset();
  link_.reset();
  linkState_.reset();
}

void ProcessorSession::AttachView(LinkWindow* view) { window_.SetView(view); }

LinkMonitor& ProcessorSession::Monitor() { return link_->Monitor(); }

ModeServices ProcessorSession::Modes() {
  return ModeServices{model_, prompts_, window_, *link_, *linkState_, *bulk_, *undo_};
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
  return fullReadStarted_ && !linkState_->FullReadHeld() && !linkState_->BulkReadPending() &&
         !linkState_->BulkReadQueued() && !bulk_->Running() && !link_->Busy();
}

ProcessorSession::State ProcessorSession::CurrentState() const {
  const std::optional<LinkHealthState> health = link_->Monitor().State();
  if (linkState_->Online()) {
    // From going online until the transfer gives the window back: the read is due, queued,
    // or holds the window.
    const bool reading = readDue_ || linkState_->BulkReadPending() ||
                         linkState_->BulkReadQueued() || !window_.MainEnabled();
    return reading ? State::Reading : State::Online;
  }
  if (linkState_->OfflineMode()) return State::Offline;
  if (health == LinkHealthState::Lost) return State::Lost;
  if (health == LinkHealthState::AccessDenied) return State::AccessDenied;
  if (health == LinkHealthState::Held) return State::Held;
  return State::Searching;
}

void ProcessorSession::NoteState() {
  const State now = CurrentState();
  if (now == state_) return;
  state_ = now;
  emit StateChanged(now);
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
    case DeviceFinding::Status::Held:
      return Reach::Held;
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
  if (!Online() || MessageCount() != messagesAtReadStart_) return Reach::ReadFailed;
  return Reach::Ready;
}

int ProcessorSession::MessageCount() const {
  return console_ != nullptr ? console_->MessageCount() : 0;
}

void ProcessorSession::Tick() {
  linkState_->SupervisionTick();
  NoteState();
}

void ProcessorSession::TickNow() {
  if (!linkState_->BulkReadPending()) return;
  supervisionTimer_.start();
  Tick();
}

void ProcessorSession::ConnectStatusClicked() { linkState_->ConnectStatusClicked(); }

void ProcessorSession::OnlineModeChosen() { linkState_->OnlineModeChosen(); }

void ProcessorSession::OfflineModeChosen() { linkState_->OfflineModeChosen(); }

bool ProcessorSession::WaitInProgress() const { return link_->WaitInProgress(); }

bool ProcessorSession::Online() const { return linkState_->Online(); }

bool ProcessorSession::SendWriteParameter(int address) {
  return link_->SendDeviceCommand(DeviceCommand::WriteParameter, 0, address);
}

void ProcessorSession::BeginEditStep() { undo_->BeginEditStep(); }

void ProcessorSession::PushUndoSnapshot() { undo_->PushUndoSnapshot(); }

}  // namespace halvo
