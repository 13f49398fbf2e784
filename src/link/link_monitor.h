#pragma once

// The link's health: running counters, round-trip times, the last error, and a ring of the
// newest traffic events, optionally written to a trace file as they happen.
//
//   DeviceLink owns one LinkMonitor (DeviceLink::Monitor()); the packet layer and the
//   supervision record into it. Anything that shows the link's health reads it:
//     Counters()            requests, replies, retries, time-outs, dropped frames, sync bytes
//     RoundTrip()           last, median and 95th percentile of the newest round trips
//     LastError()           the newest failure with its time
//     TroubleWithin(ms)     whether retries or dropped frames happened that recently
//     Log()                 the ring (the newest kLogCapacity events)
//   StartTrace(path)        writes every event from now on to a file, one line each
//   TraceError()            why the trace stopped, when a line could not be written
//
// Recording is cheap on purpose: an event keeps its raw bytes and a few numbers, and text is
// made only when somebody reads it (the log window, a copy, a saved file) or when a trace is
// written. Password payloads are never kept: a password request keeps its header only, and
// its reply only whether it was accepted.

#include <QFile>
#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace halvo {

class LinkTextFormatter;
struct ParamModel;

enum class LinkEventKind : std::uint8_t {
  Request,        // an attempt of a request went out (bytes: the request)
  Reply,          // a valid frame completed the waiting request (bytes: its payload)
  StrayReply,     // a valid frame that no request waited for (late or repeated)
  IdentifyReply,  // the processor's identification reply (detail: 1 reduced variant)
  Timeout,        // an attempt got no reply in time
  Abandoned,      // an attempt's wait ended because the link was lost or the program closes
  RequestFailed,  // every attempt of a request failed
  FrameDropped,   // a frame with a bad checksum or length (detail: DropReason)
  SyncSent,
  SyncReceived,
  IdentifySent,
  State,  // detail: LinkHealthState
};

enum class DropReason : std::uint8_t { Checksum, Length };

enum class LinkHealthState : std::uint8_t {
  Searching,
  Online,
  Lost,  // no sync byte for too long, or a request failed every attempt
  OfflineMode,
  AccessDenied,
  Held,  // another program (halvo-agent) owns the processor; the search goes on
};

struct LinkEvent {
  std::int64_t timeUs = 0;  // since the monitor started
  LinkEventKind kind = LinkEventKind::State;
  std::uint8_t command = 0;  // the request's command code (replies: the request answered)
  std::uint8_t attempt = 0;
  std::uint8_t detail = 0;
  // Header bytes 2..4 of the request a reply answers (its mode byte and address).
  std::array<std::uint8_t, 3> header{};
  bool withheld = false;   // a password payload was left out
  std::int32_t rttUs = 0;  // replies: since their attempt went out
  // Dropped frames: the frame's length, also when its bytes are not kept (a password reply, the
  // copy kept as the last error).
  std::uint16_t frameSize = 0;
  std::vector<std::uint8_t> bytes;
};

struct LinkCounters {
  std::uint64_t requestsSent = 0;  // first attempts
  std::uint64_t retries = 0;       // further attempts
  std::uint64_t repliesReceived = 0;
  std::uint64_t timeouts = 0;
  std::uint64_t failedRequests = 0;  // every attempt failed
  std::uint64_t badChecksums = 0;
  std::uint64_t badLengths = 0;
  std::uint64_t strayReplies = 0;
  std::uint64_t syncSent = 0;
  std::uint64_t syncReceived = 0;
  std::uint64_t identifySent = 0;
  std::uint64_t FramesDropped() const { return badChecksums + badLengths; }
  friend bool operator==(const LinkCounters&, const LinkCounters&) = default;
};

// What went wrong recently: retries (and the time-outs behind them), dropped frames.
struct LinkTrouble {
  bool retries = false;
  bool droppedFrames = false;
  bool Any() const { return retries || droppedFrames; }
};

struct RoundTripStats {
  int samples = 0;
  double lastMs = 0;
  double medianMs = 0;
  double p95Ms = 0;
};

// The ring of events. Sequence numbers count every event ever recorded, so a reader can ask
// for what came since it last looked, and notice when the ring overwrote some of it.
class LinkLog {
 public:
  explicit LinkLog(int capacity);
  void Push(const LinkEvent& event, std::span<const std::uint8_t> bytes);
  void Clear();
  int Size() const { return size_; }
  int Capacity() const { return static_cast<int>(slots_.size()); }
  // Sequence number of the oldest kept event, and one past the newest.
  std::uint64_t FirstSequence() const { return next_ - static_cast<std::uint64_t>(size_); }
  std::uint64_t NextSequence() const { return next_; }
  // The event with this sequence number; it must lie in [FirstSequence, NextSequence).
  const LinkEvent& At(std::uint64_t sequence) const;

 private:
  std::vector<LinkEvent> slots_;
  std::uint64_t next_ = 0;
  int size_ = 0;
};

class LinkMonitor {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kLogCapacity = 10000;
  static constexpr int kRoundTripWindow = 256;

  // The model gives the records' kinds and page ranges to the default text of events.
  explicit LinkMonitor(const ParamModel& model);
  ~LinkMonitor();
  LinkMonitor(const LinkMonitor&) = delete;
  LinkMonitor& operator=(const LinkMonitor&) = delete;

  // ---- recording (the packet layer and the supervision) ----
  // After the request was written; sentAtUs is NowUs() taken before the write. The round trip
  // counts from there, and the trace line is written only once the request is on its way.
  void RequestSent(std::uint8_t command, int attempt, std::span<const std::uint8_t> request,
                   std::int64_t sentAtUs);
  void ReplyReceived(std::span<const std::uint8_t> payload);
  void StrayReply(std::span<const std::uint8_t> payload);
  void IdentifyReply(bool reducedVariant, std::span<const std::uint8_t> payload);
  void AttemptEnded(bool timedOut);
  void RequestFailed();
  void FrameDropped(DropReason reason, std::span<const std::uint8_t> frame);
  void SyncSent();
  void SyncReceived();
  void IdentifySent(std::span<const std::uint8_t> request);
  // Only changes are recorded.
  void StateChanged(LinkHealthState state);
  // What a front end tells with the state where the state's name is not enough: who holds the
  // processor and how to stop it. Cleared by the next state.
  void SetStateNote(const QString& note) { stateNote_ = note; }
  const QString& StateNote() const { return stateNote_; }

  // ---- reading ----
  const LinkCounters& Counters() const { return counters_; }
  RoundTripStats RoundTrip() const;
  std::optional<LinkEvent> LastError() const { return lastError_; }
  std::optional<LinkHealthState> State() const { return state_; }
  LinkTrouble TroubleWithin(std::chrono::milliseconds window) const;
  const LinkLog& Log() const { return log_; }
  LinkLog& Log() { return log_; }

  // Local time of day of an event, as ms since the epoch shifted by the time zone's offset when
  // the monitor started (a cheap clock for thousands of lines; a trace spanning a change of
  // daylight-saving time keeps the offset it started with).
  std::int64_t LocalTimeMs(const LinkEvent& event) const;
  std::int64_t NowUs() const;

  // ---- the text of events and the trace file ----
  // The formatter the trace and the readers use; the session may replace it with one that
  // knows more (units of plain values). Must outlive the monitor or be replaced before;
  // nullptr goes back to the monitor's own.
  void SetFormatter(const LinkTextFormatter* formatter);
  const LinkTextFormatter* Formatter() const { return formatter_; }
  // Opens the trace file and writes every following event as one line, unbuffered, so that a
  // crash or a hang leaves all of it on disk. False with a message when the file cannot be
  // written. A simulator restarted on the same file adds to it (Append); a program's own trace
  // starts afresh.
  enum class TraceOpening { Truncate, Append };
  bool StartTrace(const QString& path, QString* error = nullptr,
                  TraceOpening opening = TraceOpening::Truncate);
  void StopTrace();
  bool Tracing() const { return trace_ != nullptr; }
  // Set when a line of a running trace could not be written (disk full, file system gone
  // read-only): the trace stops there and this names the file and the system's reason. Empty
  // while the trace runs or after it was stopped on purpose; a new StartTrace clears it.
  const QString& TraceError() const { return traceError_; }

  // Tests move time by hand.
  void SetClock(std::function<Clock::time_point()> now) { now_ = std::move(now); }

 private:
  LinkEvent& Make(LinkEventKind kind);
  void Commit(const LinkEvent& event, std::span<const std::uint8_t> bytes = {});
  void NoteError(const LinkEvent& event);

  LinkCounters counters_;
  LinkLog log_{kLogCapacity};
  LinkEvent scratch_;
  std::array<std::int32_t, kRoundTripWindow> rtts_{};
  int rttCount_ = 0;
  int rttNext_ = 0;
  std::int32_t lastRtt_ = 0;
  // The attempt being waited for.
  std::int64_t attemptStartUs_ = 0;
  std::uint8_t pendingCommand_ = 0;
  std::array<std::uint8_t, 3> pendingHeader_{};
  bool pendingWithheld_ = false;
  std::int64_t lastRetryUs_ = -1;
  std::int64_t lastDropUs_ = -1;
  std::optional<LinkEvent> lastError_;
  std::optional<LinkHealthState> state_;

  std::function<Clock::time_point()> now_;
  Clock::time_point start_;
  std::int64_t localStartMs_ = 0;
  const LinkTextFormatter* formatter_ = nullptr;
  std::unique_ptr<LinkTextFormatter> ownFormatter_;
  std::unique_ptr<QFile> trace_;
  QString traceError_;
  QString stateNote_;
};

}  // namespace halvo
