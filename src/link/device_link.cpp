#include "link/device_link.h"

#include <QEventLoop>
#include <algorithm>

namespace halvo {

DeviceLink::DeviceLink(ParamModel& model, UsbComm& transport, LinkSupervisor& supervisor,
                       Prompts& prompts, QObject* parent)
    : QObject(parent),
      model_(model),
      transport_(transport),
      supervisor_(supervisor),
      prompts_(prompts),
      monitor_(model) {
  timeOuter_.setSingleShot(true);
  timeOuter_.setInterval(kReplyTimeoutMs);
  connect(&timeOuter_, &QTimer::timeout, this, &DeviceLink::TimeOuterFired);
  connect(&transport_, &UsbComm::DataArrival, this,
          qOverload<const QByteArray&>(&DeviceLink::HandleReceivedBytes));
  connect(&transport_, &UsbComm::Plug, this, [this](bool) {
    if (transport_.AccessDenied()) {
      monitor_.StateChanged(LinkHealthState::AccessDenied);
    } else if (transport_.Held()) {
      monitor_.StateChanged(LinkHealthState::Held);
      monitor_.SetStateNote(transport_.Finding().reason);
    } else if (monitor_.State() == LinkHealthState::AccessDenied ||
               monitor_.State() == LinkHealthState::Held) {
      // Opened now, or gone (unplugged), or its holder stopped: no refusal stands any more.
      monitor_.StateChanged(supervisor_.OfflineMode() ? LinkHealthState::OfflineMode
                                                      : LinkHealthState::Searching);
    }
  });
}

bool DeviceLink::ReplyCanAnswer(DeviceCommand command, std::span<const std::uint8_t> payload) {
  if (payload.empty() || MatchIdentifyReply(payload)) return false;
  const auto code = static_cast<std::uint8_t>(command);
  switch (command) {
    case DeviceCommand::WriteParameter:
    case DeviceCommand::WriteBlock:
    case DeviceCommand::StoreMode:
    case DeviceCommand::PasswordCommand:
    case DeviceCommand::ReadStatus:
      return payload[0] == code;
    default:
      // A page block or a visibility list is longer than a status frame; a two-byte frame is
      // this command's refusal or another command's status.
      return payload.size() != 2 || payload[0] == code;
  }
}

void DeviceLink::TimeOuterFired() {
  timedOut_ = replyPending_;
  replyPending_ = false;
  replyReceived_ = false;
  timeOuter_.stop();
}

void DeviceLink::EndPendingRequest() {
  replyPending_ = false;
  replyReceived_ = false;
}

bool DeviceLink::SendDeviceCommand(DeviceCommand command, int argument, int address) {
  return Send(command, argument, address, model_.state.CurrentMode);
}

bool DeviceLink::SendWriteParameter(int address, int slot) {
  return Send(DeviceCommand::WriteParameter, 0, address, slot);
}

bool DeviceLink::Send(DeviceCommand command, int argument, int address, int currentMode) {
  // Password digits live only as long as their request, sent or refused.
  struct PasswordWipe {
    DevicePacket& packet;
    bool active;
    ~PasswordWipe() {
      if (active) packet.WipePasswordDigits();
    }
  } passwordWipe{packet_, command == DeviceCommand::PasswordCommand};
  // Once the application is closing nothing new goes out: a window that closes with it (the
  // password window's close request) would otherwise start a frame whose reply nobody reads.
  if (supervisor_.AppClosing()) {
    lastFailure_ = Failure::NoReply;
    return false;
  }
  if (busy_) {
    if (command != DeviceCommand::WriteParameter) {
      lastFailure_ = Failure::Busy;
      return false;
    }
    const DeferredWrite write{address, address >= kFirstSharedAddress ? 0 : currentMode};
    if (std::find(deferred_.begin(), deferred_.end(), write) == deferred_.end()) {
      deferred_.push_back(write);
    }
    lastFailure_ = Failure::None;
    return true;
  }
  const bool ok = Exchange(command, argument, address, currentMode);
  const Failure failure = lastFailure_;
  FlushDeferred();
  lastFailure_ = failure;
  return ok;
}

void DeviceLink::FlushDeferred() {
  if (deferred_.empty()) return;
  // The caller of the running request reads its reply after we return.
  const auto savedBuffer = replyBuffer_;
  const int savedLength = replyLength_;
  const bool savedRefused = lastReplyRefused_;
  while (!deferred_.empty()) {
    const DeferredWrite write = deferred_.front();
    deferred_.erase(deferred_.begin());
    // Offline, edits stay in the store only, as any edit made offline.
    if (!supervisor_.Online() || supervisor_.AppClosing() ||
        !Exchange(DeviceCommand::WriteParameter, 0, write.address, write.mode)) {
      deferred_.clear();
      break;
    }
  }
  replyBuffer_ = savedBuffer;
  replyLength_ = savedLength;
  lastReplyRefused_ = savedRefused;
}

bool DeviceLink::Exchange(DeviceCommand command, int argument, int address, int currentMode) {
  busy_ = true;
  struct BusyGuard {
    bool& flag;
    ~BusyGuard() { flag = false; }
  } guard{busy_};

  const int length = packet_.Build(command, argument, address, model_, currentMode);
  if (length == 0) {
    lastFailure_ = Failure::NotBuildable;
    return false;
  }
  // A copy: a deferred write may be built into the packet buffer while this one waits.
  std::vector<std::uint8_t> request(packet_.Bytes().begin(), packet_.Bytes().end());
  struct RequestWipe {
    std::vector<std::uint8_t>& bytes;
    bool active;
    ~RequestWipe() {
      if (active) SecureWipe(bytes);
    }
  } requestWipe{request, command == DeviceCommand::PasswordCommand};

  pendingCommand_ = command;
  lastReplyRefused_ = false;
  bool everyAttemptTimedOut = false;
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    assemblyPosition_ = 0;
    // Stamped before the write, so the round trip includes it and never reads shorter than
    // the processor's own delay; recorded after it, so a trace line never holds the request up.
    const std::int64_t sentAtUs = monitor_.NowUs();
    transport_.SendData(request);
    monitor_.RequestSent(static_cast<std::uint8_t>(command), attempt, request, sentAtUs);
    replyPending_ = true;
    replyReceived_ = false;
    timedOut_ = false;
    waitInProgress_ = true;
    if (timeOuter_.interval() != kReplyTimeoutMs) timeOuter_.setInterval(kReplyTimeoutMs);
    timeOuter_.start();
    emit RequestSent(command, attempt);

    QEventLoop loop;
    while (replyPending_ && !supervisor_.AppClosing()) {
      loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    waitInProgress_ = false;
    if (replyReceived_) {
      lastFailure_ = Failure::None;
      if (command == DeviceCommand::WriteParameter) {
        emit ParameterWritten(address, address >= kFirstSharedAddress ? kSlotSing : currentMode);
      }
      return true;
    }
    replyPending_ = false;
    timeOuter_.stop();
    monitor_.AttemptEnded(timedOut_);
    everyAttemptTimedOut = timedOut_ && attempt == kMaxAttempts;
    // Closing ends the request at once: no further attempt goes out.
    if (supervisor_.AppClosing() || !supervisor_.Online()) break;
  }

  const bool tell = !supervisor_.AppClosing() && supervisor_.Online();
  // A wait ended by a lost link or by closing is logged as abandoned, not as a request the
  // processor never answered.
  if (everyAttemptTimedOut) monitor_.RequestFailed();
  supervisor_.GoOffline();
  lastFailure_ = Failure::NoReply;
  // After the state: the search must already be running while the user reads the message, so
  // the box does not wait for an answer.
  if (tell) prompts_.Notice(kTimeoutMessage, PromptIcon::Warning);
  return false;
}

void DeviceLink::HandleReceivedBytes(const QByteArray& bytes) {
  HandleReceivedBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size())));
}

void DeviceLink::HandleReceivedBytes(std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t b : bytes) {
    if (b == kSyncByte) {
      monitor_.SyncReceived();
      supervisor_.SyncReceived();
      continue;
    }
    if (b == kFrameStart) {
      // A start byte inside a frame cuts the frame short.
      if (assemblyPosition_ >= 2) {
        monitor_.FrameDropped(
            DropReason::Length,
            std::span(assemblyBuffer_).first(static_cast<std::size_t>(assemblyPosition_)));
      }
      assemblyBuffer_[0] = kFrameStart;
      assemblyPosition_ = 1;
      continue;
    }
    // Outside a frame (before the first start byte, or after a completed frame) bytes are not
    // used; they are not stored either, so nothing can pile up in the buffer.
    if (assemblyPosition_ == 0) continue;
    assemblyBuffer_[static_cast<std::size_t>(assemblyPosition_++)] = b;
    if (assemblyPosition_ < 2) continue;
    replyLength_ = assemblyBuffer_[1];
    if (assemblyPosition_ >= replyLength_) CompleteFrame();
  }
}

void DeviceLink::CompleteFrame() {
  const int length = replyLength_;
  assemblyPosition_ = 0;
  // A frame needs its start, length and checksum bytes; shorter length bytes are corrupt.
  if (length < kReplyHeaderSize + 1) {
    monitor_.FrameDropped(DropReason::Length, std::span(assemblyBuffer_).first(2));
    return;
  }
  const std::span<const std::uint8_t> frame(assemblyBuffer_.data(),
                                            static_cast<std::size_t>(length));
  if (Checksum(frame.first(frame.size() - 1)) != frame.back()) {
    monitor_.FrameDropped(DropReason::Checksum, frame);
    return;
  }
  const auto payload = frame.subspan(kReplyHeaderSize, frame.size() - kReplyHeaderSize - 1);
  std::copy(payload.begin(), payload.end(), replyBuffer_.begin());
  if (payload.empty()) return;
  if (supervisor_.Online()) {
    if (replyPending_ && ReplyCanAnswer(pendingCommand_, payload)) {
      replyPending_ = false;
      replyReceived_ = true;
      timeOuter_.stop();
      // A status reply's second byte is the device mode, never a verdict.
      lastReplyRefused_ = pendingCommand_ != DeviceCommand::ReadStatus && payload.size() == 2 &&
                          payload[0] == static_cast<std::uint8_t>(pendingCommand_) &&
                          payload[1] == kRefusedByte;
      if (lastReplyRefused_) ++refusedReplies_;
      monitor_.ReplyReceived(payload);
    } else {
      monitor_.StrayReply(payload);
    }
  } else if (const auto variant = MatchIdentifyReply(payload)) {
    monitor_.IdentifyReply(*variant, payload);
    supervisor_.GoOnline(*variant);
  } else {
    monitor_.StrayReply(payload);
  }
}

}  // namespace halvo
