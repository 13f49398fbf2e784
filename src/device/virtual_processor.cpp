#include "device/virtual_processor.h"

#include <algorithm>

#include "params/page_tables.h"
#include "params/store_ops.h"

namespace halvo {

namespace {

std::vector<std::uint8_t> Status(std::uint8_t command, bool accepted) {
  return {command, accepted ? kAcceptedByte : kRefusedByte};
}

int PasswordSlot(int kind) { return kind == 0 ? 0 : 1; }

}  // namespace

VirtualProcessor::VirtualProcessor(VirtualProcessorOptions options) : options_(std::move(options)) {
  BuildDefaultImage(layout_);
  modes_.assign(kDeviceModeCount, layout_.store);
  SetDeviceMode(options_.deviceMode);
  for (const auto& [page, item] : options_.hiddenItems) SetItemHidden(page, item, true);
  passwords_[0] = options_.lockPassword;
  passwords_[1] = options_.authorityPassword;
}

void VirtualProcessor::SetDeviceMode(int mode) {
  deviceMode_ = std::clamp(mode, 0, kDeviceModeCount - 1);
}

ParamRecord* VirtualProcessor::Record(int mode, int slot, int address) {
  if (mode < 0 || mode >= kDeviceModeCount || slot < 0 || slot > 1) return nullptr;
  if (address >= kFirstSharedAddress && slot != 0) return nullptr;
  return modes_[static_cast<std::size_t>(mode)].At(address, slot);
}

const ParamRecord* VirtualProcessor::Record(int mode, int slot, int address) const {
  return const_cast<VirtualProcessor*>(this)->Record(mode, slot, address);
}

bool VirtualProcessor::ItemHidden(int page, int item) const {
  if (page < 0 || page >= kPageCount || item < 0 || item >= 256) return false;
  return hidden_[static_cast<std::size_t>(page)][static_cast<std::size_t>(item)];
}

void VirtualProcessor::SetItemHidden(int page, int item, bool hidden) {
  if (page < 0 || page >= kPageCount || item < 0 || item >= 256) return;
  hidden_[static_cast<std::size_t>(page)][static_cast<std::size_t>(item)] = hidden;
}

const std::string& VirtualProcessor::Password(int kind) const {
  return passwords_[PasswordSlot(kind)];
}

int VirtualProcessor::RequestCount(DeviceCommand command) const {
  return requestCounts_[static_cast<std::size_t>(command)];
}

std::vector<std::vector<std::uint8_t>> VirtualProcessor::HandleOutputReport(
    std::span<const std::uint8_t> report) {
  if (report.size() < 2 || report[0] != 1 || report[1] > report.size() - 2) return {};
  const std::vector<std::uint8_t> stream = HandleBytes(report.subspan(2, report[1]));
  return ToInputReports(stream);
}

std::vector<std::vector<std::uint8_t>> VirtualProcessor::ToInputReports(
    std::span<const std::uint8_t> stream) const {
  const std::size_t length = static_cast<std::size_t>(std::max(options_.inputReportLength, 3));
  std::size_t chunk = std::min<std::size_t>(length - 2, 255);
  if (faults_.splitReplyBytes > 0) {
    chunk = std::min(chunk, static_cast<std::size_t>(faults_.splitReplyBytes));
  }
  std::vector<std::vector<std::uint8_t>> reports;
  for (std::size_t at = 0; at < stream.size(); at += chunk) {
    const std::size_t n = std::min(chunk, stream.size() - at);
    std::vector<std::uint8_t> report(length, 0);
    report[0] = 2;
    report[1] = static_cast<std::uint8_t>(n);
    std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(at), n, report.begin() + 2);
    reports.push_back(std::move(report));
  }
  return reports;
}

std::vector<std::uint8_t> VirtualProcessor::HandleBytes(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> stream;
  for (const std::uint8_t b : bytes) {
    if (b == kSyncByte) {
      ++syncsReceived_;
      if (!faults_.silent) stream.push_back(kSyncByte);
      continue;
    }
    if (b == kFrameStart) {
      buffer_[0] = kFrameStart;
      position_ = 1;
      continue;
    }
    if (position_ == 0) continue;
    buffer_[static_cast<std::size_t>(position_++)] = b;
    if (position_ <= kRequestHeaderSize - 1) continue;
    const int length = buffer_[5];
    if (length < kRequestHeaderSize + 1) {
      position_ = 0;
      continue;
    }
    if (position_ < length) continue;
    position_ = 0;

    ProcessorRequest request;
    request.command = buffer_[1];
    request.a = buffer_[2];
    request.b = buffer_[3];
    request.c = buffer_[4];
    const auto frame = std::span(buffer_).first(static_cast<std::size_t>(length));
    const auto payload = frame.subspan(kRequestHeaderSize, frame.size() - kRequestHeaderSize - 1);
    request.payload.assign(payload.begin(), payload.end());
    request.frame = frame;
    const auto summed = frame.first(frame.size() - 1);
    request.checksumOk = (request.command == static_cast<std::uint8_t>(DeviceCommand::Identify)
                              ? PlainChecksum(summed)
                              : Checksum(summed)) == frame.back();
    Dispatch(request, stream);
  }
  return stream;
}

void VirtualProcessor::Dispatch(const ProcessorRequest& request,
                                std::vector<std::uint8_t>& stream) {
  ++totalRequests_;
  ++requestCounts_[request.command];
  std::vector<std::uint8_t> sent;
  if (request.checksumOk) {
    const std::vector<std::uint8_t> payload = Answer(request);
    std::vector<std::uint8_t> frame = BuildReplyFrame(payload);
    if (faults_.silent || frame.empty()) {
      frame.clear();
    } else if (faults_.dropReplies > 0 || Chance(faults_.dropChance)) {
      if (faults_.dropReplies > 0) --faults_.dropReplies;
      ++droppedReplies_;
      frame.clear();
    } else if (faults_.corruptChecksums > 0 || Chance(faults_.corruptChance)) {
      if (faults_.corruptChecksums > 0) --faults_.corruptChecksums;
      ++corruptedReplies_;
      frame.back() = frame.back() == 0 ? 1 : static_cast<std::uint8_t>(frame.back() - 1);
    }
    sent = frame;
    if (faults_.doubleFrames) sent.insert(sent.end(), frame.begin(), frame.end());
  } else {
    ++rejectedRequests_;
  }
  stream.insert(stream.end(), sent.begin(), sent.end());
  if (observer_) observer_(request, sent);
}

bool VirtualProcessor::Chance(double chance) {
  if (chance <= 0) return false;
  return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < chance;
}

int VirtualProcessor::NextReportLatencyMs() {
  if (faults_.latencyJitterMs <= 0) return faults_.latencyMs;
  return faults_.latencyMs +
         std::uniform_int_distribution<int>(0, faults_.latencyJitterMs)(random_);
}

std::vector<std::uint8_t> VirtualProcessor::Answer(const ProcessorRequest& request) {
  const auto command = static_cast<DeviceCommand>(request.command);
  if (faults_.refuseWrites &&
      (command == DeviceCommand::WriteParameter || command == DeviceCommand::WriteBlock ||
       command == DeviceCommand::StoreMode)) {
    return Status(request.command, false);
  }
  switch (command) {
    case DeviceCommand::Identify: {
      const std::string_view text = kIdentifyRequestText;
      if (!std::equal(text.begin(), text.end(), request.payload.begin(), request.payload.end())) {
        return {};
      }
      const std::string_view reply =
          options_.reducedVariant ? kIdentifyReplyReduced : kIdentifyReplyFull;
      return {reply.begin(), reply.end()};
    }
    case DeviceCommand::WriteParameter:
      return WriteParameter(request);
    case DeviceCommand::ReadBlock:
    case DeviceCommand::ReadBackBlock:
      return ReadBlock(request);
    case DeviceCommand::WriteBlock:
      return WriteBlock(request);
    case DeviceCommand::StoreMode: {
      const bool ok = request.a < kDeviceModeCount;
      if (ok) {
        modes_[request.a] = modes_[static_cast<std::size_t>(deviceMode_)];
        deviceMode_ = request.a;
      }
      return Status(request.command, ok);
    }
    case DeviceCommand::ReadStatus:
      return {request.command, static_cast<std::uint8_t>(deviceMode_)};
    case DeviceCommand::ReadVisibility:
      return Visibility(request);
    case DeviceCommand::PasswordCommand:
      return Password(request);
  }
  return Status(request.command, false);
}

int VirtualProcessor::PageOfBlock(const ProcessorRequest& request) const {
  const int page = request.b;
  if (page >= kPageCount) return -1;
  const int first = layout_.state.PageFirstAddress[static_cast<std::size_t>(page)];
  return request.c == first % kPageSize ? page : -1;
}

std::vector<std::uint8_t> VirtualProcessor::ReadBlock(const ProcessorRequest& request) {
  const int page = PageOfBlock(request);
  const bool shared = page * kPageSize >= kFirstSharedAddress;
  const int slot = shared ? 0 : request.a / kDeviceModeCount;
  const int mode = shared ? request.a : request.a % kDeviceModeCount;
  if (page < 0 || slot > 1 || mode >= kDeviceModeCount) return Status(request.command, false);
  deviceMode_ = mode;
  const RecordImage& image = modes_[static_cast<std::size_t>(mode)];
  const int first = layout_.state.PageFirstAddress[static_cast<std::size_t>(page)];
  const int last = layout_.state.PageLastAddress[static_cast<std::size_t>(page)];
  std::vector<std::uint8_t> payload(
      static_cast<std::size_t>(BlockPayloadSize(layout_.store, first, last)));
  std::uint8_t* out = payload.data();
  for (int a = first; a <= last; ++a) {
    out += EncodeRecord(*image.At(a, slot), TravelsAsBand(layout_.store, a), out);
  }
  return payload;
}

void VirtualProcessor::WriteShared(int mode, int slot, int address, const std::uint8_t* in,
                                   bool band) {
  RecordImage& image = modes_[static_cast<std::size_t>(mode)];
  DecodeRecord(in, band, *image.At(address, slot));
  // A record shared by the scenes has one value in both slots, as in the editor's store.
  if (address < kFirstSharedAddress && !IsTrue(layout_.store.At(address, 0)->PerMode)) {
    DecodeRecord(in, band, *image.At(address, 1 - slot));
  }
}

std::vector<std::uint8_t> VirtualProcessor::WriteBlock(const ProcessorRequest& request) {
  const int page = PageOfBlock(request);
  const bool shared = page * kPageSize >= kFirstSharedAddress;
  const int slot = shared ? 0 : request.a / kDeviceModeCount;
  const int mode = shared ? request.a : request.a % kDeviceModeCount;
  if (page < 0 || slot > 1 || mode >= kDeviceModeCount) return Status(request.command, false);
  const int first = layout_.state.PageFirstAddress[static_cast<std::size_t>(page)];
  const int last = layout_.state.PageLastAddress[static_cast<std::size_t>(page)];
  if (static_cast<int>(request.payload.size()) != BlockPayloadSize(layout_.store, first, last)) {
    return Status(request.command, false);
  }
  deviceMode_ = mode;
  const std::uint8_t* in = request.payload.data();
  for (int a = first; a <= last; ++a) {
    const bool band = TravelsAsBand(layout_.store, a);
    WriteShared(mode, slot, a, in, band);
    in += RecordWireSize(band);
  }
  return Status(request.command, true);
}

std::vector<std::uint8_t> VirtualProcessor::WriteParameter(const ProcessorRequest& request) {
  const int address = request.b * kPageSize + request.c;
  const int page = request.b;
  const bool inPage = page < kPageCount &&
                      address >= layout_.state.PageFirstAddress[static_cast<std::size_t>(page)] &&
                      address <= layout_.state.PageLastAddress[static_cast<std::size_t>(page)];
  const bool shared = address >= kFirstSharedAddress;
  const int slot = shared ? 0 : request.a;
  const bool band = inPage && TravelsAsBand(layout_.store, address);
  if (!inPage || slot > 1 || static_cast<int>(request.payload.size()) != RecordWireSize(band)) {
    return Status(request.command, false);
  }
  WriteShared(deviceMode_, slot, address, request.payload.data(), band);
  return Status(request.command, true);
}

std::vector<std::uint8_t> VirtualProcessor::Visibility(const ProcessorRequest& request) {
  const int page = request.b;
  const int count = page < kPageCount ? PageItemCount(page) : 0;
  if (count <= 0) return Status(request.command, false);
  std::vector<std::uint8_t> payload;
  for (int item = 0; item < count; ++item) {
    payload.push_back(static_cast<std::uint8_t>(item));
    payload.push_back(ItemHidden(page, item) ? 1 : 0);
  }
  return payload;
}

std::vector<std::uint8_t> VirtualProcessor::Password(const ProcessorRequest& request) {
  const int kind = request.b;
  const int operation = request.c;
  const std::size_t digits = static_cast<std::size_t>(PasswordDigitCount(kind));
  if (digits == 0) return Status(request.command, false);
  if (operation != kPasswordVerify && operation != kPasswordChange) {
    return Status(request.command, true);
  }
  const std::size_t expected = operation == kPasswordVerify ? digits : 2 * digits;
  const auto& payload = request.payload;
  if (payload.size() != expected ||
      std::any_of(payload.begin(), payload.end(), [](std::uint8_t d) { return d > 9; })) {
    return Status(request.command, false);
  }
  std::string entered;
  for (const std::uint8_t d : payload) entered += static_cast<char>('0' + d);
  std::string& stored = passwords_[PasswordSlot(kind)];
  if (entered.compare(0, digits, stored) != 0) return Status(request.command, false);
  if (operation == kPasswordChange) stored = entered.substr(digits);
  return Status(request.command, true);
}

}  // namespace halvo
