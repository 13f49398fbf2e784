/*
 * Records the link's traffic and health. Each recording method fills one reused scratch event
 * through Make, updates counters and per-request state, and hands the event to Commit. Commit
 * stores it in the LinkLog ring and, while a trace runs, writes the ring's copy as one formatted
 * line. RequestSent sets the pending command, header and withheld flag that later replies,
 * time-outs, failures and dropped frames report, so it has to come before them to name their
 * request. Round trips go into a fixed window whose sorted copy gives the percentiles, and
 * failures are kept without their bytes as the last error.
 */
#include "link/link_monitor.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <limits>

#include "link/link_text.h"
#include "link/packet.h"

namespace halvo {

// A capacity below 1 still gets one slot, so the modulo in Push and At never divides by zero.
LinkLog::LinkLog(int capacity) : slots_(static_cast<std::size_t>(std::max(1, capacity))) {}

void LinkLog::Push(const LinkEvent& event, std::span<const std::uint8_t> bytes) {
  // next_ counts every push ever made. With 10000 slots, the push with next_ = 10002 lands in slot
  // 2 and overwrites sequence 2.
  LinkEvent& slot = slots_[static_cast<std::size_t>(next_ % slots_.size())];
  // The slot keeps its byte buffer: once the ring has gone round, recording allocates nothing.
  std::vector<std::uint8_t> buffer = std::move(slot.bytes);
  // The buffer is moved out first because this assignment replaces slot.bytes. Assigning into the
  // old buffer afterwards reuses its capacity.
  slot = event;
  buffer.assign(bytes.begin(), bytes.end());
  slot.bytes = std::move(buffer);
  ++next_;
  // size_ stops at the capacity, so FirstSequence is next_ minus the number of slots once the ring
  // is full.
  if (size_ < Capacity()) ++size_;
}

// next_ is kept, so sequence numbers go on growing and FirstSequence becomes NextSequence. Old
// slots stay filled but fall outside the readable range.
void LinkLog::Clear() { size_ = 0; }

const LinkEvent& LinkLog::At(std::uint64_t sequence) const {
  // There is no range check: a sequence outside [FirstSequence, NextSequence) returns whatever its
  // slot holds.
  return slots_[static_cast<std::size_t>(sequence % slots_.size())];
}

LinkMonitor::LinkMonitor(const ParamModel& model)
    : start_(Clock::now()),
      localStartMs_([] {
        const QDateTime now = QDateTime::currentDateTime();
        // offsetFromUtc is in seconds, so UTC+2 adds 7,200,000 ms to the wall-clock time.
        return now.toMSecsSinceEpoch() + std::int64_t{now.offsetFromUtc()} * 1000;
      }()),
      ownFormatter_(std::make_unique<LinkTextFormatter>(model)) {
  formatter_ = ownFormatter_.get();
}

LinkMonitor::~LinkMonitor() = default;

void LinkMonitor::SetFormatter(const LinkTextFormatter* formatter) {
  formatter_ = formatter != nullptr ? formatter : ownFormatter_.get();
}

std::int64_t LinkMonitor::NowUs() const {
  // The test clock replaces the steady clock when one is set.
  const Clock::time_point now = now_ ? now_() : Clock::now();
  return std::chrono::duration_cast<std::chrono::microseconds>(now - start_).count();
}

std::int64_t LinkMonitor::LocalTimeMs(const LinkEvent& event) const {
  // Integer division truncates, so an event at 1,999 µs adds 1 ms.
  return localStartMs_ + event.timeUs / 1000;
}

// This is a single shared event, so only one event can be under construction at a time. bytes is
// not reset because Commit takes the bytes separately.
LinkEvent& LinkMonitor::Make(LinkEventKind kind) {
  scratch_.timeUs = NowUs();
  scratch_.kind = kind;
  scratch_.command = 0;
  scratch_.attempt = 0;
  scratch_.detail = 0;
  scratch_.header = {};
  scratch_.withheld = false;
  scratch_.rttUs = 0;
  scratch_.frameSize = 0;
  return scratch_;
}

void LinkMonitor::Commit(const LinkEvent& event, std::span<const std::uint8_t> bytes) {
  log_.Push(event, bytes);
  if (trace_ == nullptr) return;
  // The ring's copy is formatted, not the argument, because only the copy holds the bytes.
  const LinkEvent& kept = log_.At(log_.NextSequence() - 1);
  const QByteArray line = (formatter_->Line(kept, LocalTimeMs(kept)) + u'\n').toUtf8();
  // One write per line on an unbuffered file: the line is with the system when this returns.
  if (trace_->write(line) == line.size()) return;
  // Said once, here; whoever shows the link's health reads it when it looks next.
  traceError_ = QStringLiteral("Trace stopped: cannot write to %1: %2")
                    .arg(trace_->fileName(), trace_->errorString());
  // Later events still reach the ring; only the file is dropped.
  trace_.reset();
}

void LinkMonitor::NoteError(const LinkEvent& event) {
  lastError_ = event;
  // A dropped frame's length survives in frameSize.
  lastError_->bytes.clear();
}

void LinkMonitor::RequestSent(std::uint8_t command, int attempt,
                              std::span<const std::uint8_t> request, std::int64_t sentAtUs) {
  LinkEvent& e = Make(LinkEventKind::Request);
  e.timeUs = sentAtUs;
  e.command = command;
  // Clamped to fit a byte, so attempt 300 records as 255.
  e.attempt = static_cast<std::uint8_t>(std::clamp(attempt, 0, 255));
  // Attempts 0 and 1 count as first sends. Every later attempt is a retry and marks trouble for
  // TroubleWithin.
  if (attempt <= 1) {
    ++counters_.requestsSent;
  } else {
    ++counters_.retries;
    lastRetryUs_ = e.timeUs;
  }
  pendingCommand_ = command;
  pendingHeader_ = {};
  // A request shorter than the header leaves the header zeroed.
  if (request.size() >= kRequestHeaderSize) {
    pendingHeader_ = {request[2], request[3], request[4]};
  }
  e.header = pendingHeader_;
  pendingWithheld_ = command == static_cast<std::uint8_t>(DeviceCommand::PasswordCommand);
  // The round trip counts from sentAtUs, taken before the write.
  attemptStartUs_ = e.timeUs;
  if (pendingWithheld_) {
    // The header tells kind and operation; the digits and the checksum made of them stay out.
    e.withheld = true;
    Commit(e, request.first(std::min<std::size_t>(request.size(), kRequestHeaderSize)));
  } else {
    Commit(e, request);
  }
}

void LinkMonitor::ReplyReceived(std::span<const std::uint8_t> payload) {
  LinkEvent& e = Make(LinkEventKind::Reply);
  ++counters_.repliesReceived;
  e.command = pendingCommand_;
  e.header = pendingHeader_;
  // A negative interval becomes 0, and anything above the int32 maximum (about 35.8 minutes in µs)
  // is capped.
  const auto rtt = std::clamp<std::int64_t>(e.timeUs - attemptStartUs_, 0,
                                            std::numeric_limits<std::int32_t>::max());
  e.rttUs = static_cast<std::int32_t>(rtt);
  lastRtt_ = e.rttUs;
  // rttNext_ wraps at kRoundTripWindow, so the window keeps the newest 256 samples, and rttCount_
  // saturates there.
  rtts_[static_cast<std::size_t>(rttNext_)] = e.rttUs;
  rttNext_ = (rttNext_ + 1) % kRoundTripWindow;
  rttCount_ = std::min(rttCount_ + 1, kRoundTripWindow);
  if (pendingWithheld_) {
    e.withheld = true;
    // Only whether the processor accepted it.
    e.detail = payload.size() > 1 && payload[1] == kAcceptedByte ? 1 : 0;
    Commit(e);
  } else {
    Commit(e, payload);
  }
}

void LinkMonitor::StrayReply(std::span<const std::uint8_t> payload) {
  LinkEvent& e = Make(LinkEventKind::StrayReply);
  ++counters_.strayReplies;
  // A late answer to a password request may carry what it answered.
  if (pendingWithheld_) {
    e.withheld = true;
    Commit(e);
  } else {
    // Only the first 16 bytes of a stray reply are kept.
    Commit(e, payload.first(std::min<std::size_t>(payload.size(), 16)));
  }
}

void LinkMonitor::IdentifyReply(bool reducedVariant, std::span<const std::uint8_t> payload) {
  LinkEvent& e = Make(LinkEventKind::IdentifyReply);
  e.command = static_cast<std::uint8_t>(DeviceCommand::Identify);
  e.detail = reducedVariant ? 1 : 0;
  Commit(e, payload.first(std::min<std::size_t>(payload.size(), kIdentifyTextLength)));
}

void LinkMonitor::AttemptEnded(bool timedOut) {
  LinkEvent& e = Make(timedOut ? LinkEventKind::Timeout : LinkEventKind::Abandoned);
  e.command = pendingCommand_;
  e.header = pendingHeader_;
  // Only a time-out is counted and marks retry trouble and the last error. An abandoned wait is
  // logged only.
  if (timedOut) {
    ++counters_.timeouts;
    lastRetryUs_ = e.timeUs;
    NoteError(e);
  }
  Commit(e);
}

void LinkMonitor::RequestFailed() {
  LinkEvent& e = Make(LinkEventKind::RequestFailed);
  e.command = pendingCommand_;
  e.header = pendingHeader_;
  ++counters_.failedRequests;
  NoteError(e);
  Commit(e);
}

void LinkMonitor::FrameDropped(DropReason reason, std::span<const std::uint8_t> frame) {
  LinkEvent& e = Make(LinkEventKind::FrameDropped);
  e.detail = static_cast<std::uint8_t>(reason);
  if (reason == DropReason::Checksum) {
    ++counters_.badChecksums;
  } else {
    ++counters_.badLengths;
  }
  lastDropUs_ = e.timeUs;
  // Lengths above 65535 are capped.
  e.frameSize = static_cast<std::uint16_t>(std::min<std::size_t>(frame.size(), 0xFFFF));
  // A dropped frame may be the reply to a password request: only its length is kept then.
  e.withheld = pendingWithheld_;
  NoteError(e);
  // A withheld frame passes an empty span, so the ring keeps no bytes for it.
  Commit(e, e.withheld ? std::span<const std::uint8_t>() : frame);
}

void LinkMonitor::SyncSent() {
  ++counters_.syncSent;
  Commit(Make(LinkEventKind::SyncSent));
}

void LinkMonitor::SyncReceived() {
  ++counters_.syncReceived;
  Commit(Make(LinkEventKind::SyncReceived));
}

void LinkMonitor::IdentifySent(std::span<const std::uint8_t> request) {
  ++counters_.identifySent;
  LinkEvent& e = Make(LinkEventKind::IdentifySent);
  e.command = static_cast<std::uint8_t>(DeviceCommand::Identify);
  Commit(e, request);
}

void LinkMonitor::StateChanged(LinkHealthState state) {
  // A repeated state records nothing and keeps the current state note.
  if (state_ == state) return;
  state_ = state;
  stateNote_.clear();
  LinkEvent& e = Make(LinkEventKind::State);
  e.detail = static_cast<std::uint8_t>(state);
  // Only Lost and AccessDenied become the last error.
  if (state == LinkHealthState::Lost || state == LinkHealthState::AccessDenied) NoteError(e);
  Commit(e);
}

RoundTripStats LinkMonitor::RoundTrip() const {
  RoundTripStats stats;
  stats.samples = rttCount_;
  if (rttCount_ == 0) return stats;
  // Only the filled prefix of a copy is sorted, so the ring order in rtts_ stays intact.
  std::array<std::int32_t, kRoundTripWindow> sorted = rtts_;
  const auto end = sorted.begin() + rttCount_;
  std::sort(sorted.begin(), end);
  const auto at = [&](double fraction) {
    // Nearest rank: the smallest sample that at least this fraction of samples do not exceed.
    const int rank = std::max(1, static_cast<int>(std::ceil(fraction * rttCount_)));
    return sorted[static_cast<std::size_t>(rank - 1)] / 1000.0;
  };
  stats.lastMs = lastRtt_ / 1000.0;
  stats.medianMs = at(0.5);
  stats.p95Ms = at(0.95);
  return stats;
}

LinkTrouble LinkMonitor::TroubleWithin(std::chrono::milliseconds window) const {
  const std::int64_t now = NowUs();
  // A time of -1 means it never happened. The window is inclusive: with 500 ms, an event exactly
  // 500,000 µs ago counts.
  const auto recent = [&](std::int64_t at) { return at >= 0 && now - at <= window.count() * 1000; };
  return {recent(lastRetryUs_), recent(lastDropUs_)};
}

bool LinkMonitor::StartTrace(const QString& path, QString* error, TraceOpening opening) {
  // A running trace is closed first, so a failed start leaves no trace at all.
  StopTrace();
  auto file = std::make_unique<QFile>(path);
  const QIODevice::OpenMode mode =
      opening == TraceOpening::Append ? QIODevice::Append : QIODevice::Truncate;
  if (!file->open(QIODevice::WriteOnly | mode | QIODevice::Unbuffered)) {
    if (error != nullptr) {
      *error = QStringLiteral("Cannot write the trace file %1: %2").arg(path, file->errorString());
    }
    return false;
  }
  const QByteArray head = QStringLiteral("# link trace started %1\n")
                              .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs))
                              .toUtf8();
  // On a failed header the file is closed as the local pointer goes out of scope, and trace_ stays
  // null.
  if (file->write(head) != head.size()) {
    if (error != nullptr) {
      *error = QStringLiteral("Cannot write the trace file %1: %2").arg(path, file->errorString());
    }
    return false;
  }
  trace_ = std::move(file);
  // The old error is cleared only when the new trace has really started.
  traceError_.clear();
  return true;
}

void LinkMonitor::StopTrace() { trace_.reset(); }

}  // namespace halvo
