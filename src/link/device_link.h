#pragma once

// The packet layer: the one send-and-wait operation and the receive path.
//
//   SendDeviceCommand(command, argument, address)
//       builds the request (DevicePacket), sends it with UsbComm::SendData and waits for any
//       valid reply frame, running the event loop (timers, input reports and user actions keep
//       being processed). Up to 9 attempts of 600 ms (TimeOuter); after the last one GoOffline,
//       then the time-out message as a notice that does not wait (unless closing or already
//       offline). True when a reply completed the request; then ReplyBuffer()/ReplyLength()
//       hold it. Once AppClosing is set nothing is sent and the result is false.
//   HandleReceivedBytes(bytes)
//       frame assembly from DataArrival: 0xFF anywhere is a sync (not stored), 0xFE restarts,
//       checksum check, ReplyBuffer/ReplyLength, completion while online, identification reply
//       recognition (GoOnline) while not online.
//
// Replies carry no sequence number, and a reply that comes after its request's time-out (or
// an identification reply to a request repeated while searching) arrives while the next
// request waits. A frame completes the waiting request only when it can be its answer (see
// ReplyCanAnswer): the processor repeats the command code in the first byte of every short
// reply, and a page block is never two bytes long. Every other frame is logged as a stray
// (late) reply and the wait goes on.
//   TimeOuterFired()   the TimeOuter handler; tests call it instead of waiting 600 ms
//   EndPendingRequest  supervision's time-out: a waiting request ends as failed
//   ResetAssembly      AssemblyPosition = 0 (before an identification request)
//
// One request at a time. A SendDeviceCommand started from an event processed during a wait
// (a user action) would otherwise share the pending request with the running one: a nested
// WriteParameter is queued instead (one entry per address and scene slot; it carries the
// store's value at the time it is sent) and goes out right after the running request, before
// that request's caller sees its reply; it returns true. Any other nested command returns false
// without sending (LastFailure() == Failure::Busy).
//
// Do not send from inside a DataArrival handler: the poll timer is off while it runs.

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "i18n/shown_text.h"
#include "link/link_monitor.h"
#include "link/link_supervisor.h"
#include "link/packet.h"
#include "link/prompts.h"
#include "link/usb_comm.h"
#include "params/model.h"

namespace halvo {

class DeviceLink : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxAttempts = 9;
  static constexpr int kReplyTimeoutMs = 600;
  static constexpr ShownText kTimeoutMessage{
      "DeviceLink", QT_TRANSLATE_NOOP("DeviceLink",
                                      "Connection for data transmission timed out. "
                                      "The device is disconnected. ")};

  enum class Failure {
    None,
    NotBuildable,  // the request cannot be built (internal fault: e.g. a block over 255 bytes)
    Busy,          // another request is running (nested call), nothing was sent
    NoReply,       // every attempt failed, the wait was ended by closing or supervision, or
                   // the application was already closing (nothing sent)
  };

  DeviceLink(ParamModel& model, UsbComm& transport, LinkSupervisor& supervisor, Prompts& prompts,
             QObject* parent = nullptr);

  bool SendDeviceCommand(DeviceCommand command, int argument, int address);
  // SendDeviceCommand(WriteParameter, 0, address) of the record in scene slot slot instead of
  // CurrentMode's (the edits a reconnection hands over belong to either scene).
  bool SendWriteParameter(int address, int slot);
  void HandleReceivedBytes(std::span<const std::uint8_t> bytes);
  void HandleReceivedBytes(const QByteArray& bytes);

  void TimeOuterFired();
  void EndPendingRequest();
  void ResetAssembly() { assemblyPosition_ = 0; }

  void SetModeByteOverride(int mode) { packet_.ModeByteOverride = mode; }
  int ModeByteOverride() const { return packet_.ModeByteOverride; }
  void StorePasswordDigits(std::string_view text, int start) {
    packet_.StorePasswordDigits(text, start);
  }
  const DevicePacket& Packet() const { return packet_; }

  // Whether a valid frame can be the reply to command: never the identification text; for a
  // command answered by a short status frame ([command, result]), a frame that starts with the
  // command's code; for the others, no two-byte frame that starts with another code.
  static bool ReplyCanAnswer(DeviceCommand command, std::span<const std::uint8_t> payload);

  const std::array<std::uint8_t, kReplyBufferSize>& ReplyBuffer() const { return replyBuffer_; }
  // The reply to the latest request was the processor's refusal ([command, 'N']).
  bool LastReplyRefused() const { return lastReplyRefused_; }
  // Refusals received since the link was built (a bulk write counts each refused block).
  int RefusedReplies() const { return refusedReplies_; }
  int ReplyLength() const { return replyLength_; }
  // Payload bytes of the latest valid frame (ReplyLength - 3, never negative).
  int ReplyPayloadLength() const { return replyLength_ > 3 ? replyLength_ - 3 : 0; }
  int AssemblyPosition() const { return assemblyPosition_; }

  bool ReplyPending() const { return replyPending_; }
  bool WaitInProgress() const { return waitInProgress_; }
  // A request (with its deferred writes) is being sent.
  bool Busy() const { return busy_; }
  int DeferredWriteCount() const { return static_cast<int>(deferred_.size()); }
  Failure LastFailure() const { return lastFailure_; }
  QTimer& TimeOuter() { return timeOuter_; }
  // The link's counters and traffic log; halvo-editor and halvo-ctl attach a trace file with
  // Monitor().StartTrace(path).
  LinkMonitor& Monitor() { return monitor_; }
  const LinkMonitor& Monitor() const { return monitor_; }

 signals:
  // Raised after each attempt's request went to the transport and its time-out was armed.
  void RequestSent(halvo::DeviceCommand command, int attempt);
  // The processor answered a WriteParameter: it holds the store's record of address in slot
  // (slot 0 for the device-wide addresses from 2048 on).
  void ParameterWritten(int address, int slot);

 private:
  struct DeferredWrite {
    int address;
    int mode;
    friend bool operator==(const DeferredWrite&, const DeferredWrite&) = default;
  };

  bool Send(DeviceCommand command, int argument, int address, int currentMode);
  bool Exchange(DeviceCommand command, int argument, int address, int currentMode);
  void FlushDeferred();
  void CompleteFrame();

  ParamModel& model_;
  UsbComm& transport_;
  LinkSupervisor& supervisor_;
  Prompts& prompts_;

  DevicePacket packet_;
  std::array<std::uint8_t, kPacketBufferSize> assemblyBuffer_{};
  int assemblyPosition_ = 0;
  int replyLength_ = 0;
  std::array<std::uint8_t, kReplyBufferSize> replyBuffer_{};
  bool replyPending_ = false;
  bool replyReceived_ = false;
  bool waitInProgress_ = false;
  bool timedOut_ = false;
  bool busy_ = false;
  DeviceCommand pendingCommand_ = DeviceCommand::Identify;
  bool lastReplyRefused_ = false;
  int refusedReplies_ = 0;
  QTimer timeOuter_;
  std::vector<DeferredWrite> deferred_;
  Failure lastFailure_ = Failure::None;
  LinkMonitor monitor_;
};

}  // namespace halvo
