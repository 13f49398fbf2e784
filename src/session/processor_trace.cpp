#include "session/processor_trace.h"

#include "device/virtual_processor.h"
#include "link/packet.h"
#include "params/store_ops.h"

namespace halvo {

ProcessorTrace::DefaultModel::DefaultModel() { BuildDefaultImage(model); }

ProcessorTrace::ProcessorTrace() : formatter_(layout_.model), monitor_(layout_.model) {
  monitor_.SetFormatter(&formatter_);
}

bool ProcessorTrace::Start(const QString& path, QString* error) {
  return monitor_.StartTrace(path, error, LinkMonitor::TraceOpening::Append);
}

void ProcessorTrace::Record(const ProcessorRequest& request, std::span<const std::uint8_t> sent) {
  const bool identify = request.command == static_cast<std::uint8_t>(DeviceCommand::Identify);
  if (identify) {
    monitor_.IdentifySent(request.frame);
  } else {
    monitor_.RequestSent(request.command, 1, request.frame, monitor_.NowUs());
  }
  bool answered = false;
  for (std::size_t at = 0; at + kReplyHeaderSize < sent.size();) {
    const std::size_t length = sent[at + 1];
    if (sent[at] != kFrameStart || length <= kReplyHeaderSize || at + length > sent.size()) {
      monitor_.FrameDropped(DropReason::Length, sent.subspan(at));
      break;
    }
    const auto frame = sent.subspan(at, length);
    const auto payload = frame.subspan(kReplyHeaderSize, length - kReplyHeaderSize - 1);
    at += length;
    if (Checksum(frame.first(length - 1)) != frame.back()) {
      monitor_.FrameDropped(DropReason::Checksum, frame);
    } else if (answered) {
      // The fault injection's doubled frame: the link takes it for a stray reply too.
      monitor_.StrayReply(payload);
    } else if (identify) {
      answered = true;
      monitor_.IdentifyReply(MatchIdentifyReply(payload).value_or(false), payload);
    } else {
      answered = true;
      monitor_.ReplyReceived(payload);
    }
  }
}

}  // namespace halvo
