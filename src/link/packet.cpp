#include "link/packet.h"

#include <algorithm>
#include <numeric>

namespace halvo {

namespace {

// Single bytes inside a frame must never read as frame start or sync.
std::uint8_t FrameSafeByte(int value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0, 253));
}

bool FitsByte(int value) { return value >= 0 && value <= 255; }

bool IsAddressedGroup(DeviceCommand command) {
  switch (command) {
    case DeviceCommand::WriteParameter:
    case DeviceCommand::ReadBackBlock:
    case DeviceCommand::WriteBlock:
    case DeviceCommand::StoreMode:
    case DeviceCommand::ReadBlock:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::uint8_t PlainChecksum(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0u) & 0xFFu);
}

std::uint8_t Checksum(std::span<const std::uint8_t> bytes) {
  const std::uint8_t sum = PlainChecksum(bytes);
  return sum >= 253 ? 0 : sum;
}

void PutPair(std::uint8_t* out, int n) {
  n = std::clamp(n, 0, kMaxPairValue);
  out[0] = static_cast<std::uint8_t>(n / kPairBase);
  out[1] = static_cast<std::uint8_t>(n % kPairBase);
}

int GetPair(const std::uint8_t* in) { return in[0] * kPairBase + in[1]; }

bool TravelsAsBand(const RecordImage& image, int address) {
  if (address >= kFirstSharedAddress) return false;
  const ParamRecord* first = image.At(address, kSlotSing);
  return first != nullptr && first->Kind == kKindBand;
}

int RecordWireSize(bool band) { return band ? kBandRecordSize : kPlainRecordSize; }

int EncodeRecord(const ParamRecord& record, bool band, std::uint8_t* out) {
  if (!band) {
    PutPair(out, record.Value);
    return kPlainRecordSize;
  }
  out[0] = FrameSafeByte(record.QType);
  out[1] = FrameSafeByte(record.SlopeIndex);
  PutPair(out + 2, record.FreqIndex + (IsTrue(record.EQdisabled) ? kBandDisabledOffset : 0));
  PutPair(out + 4, record.GainCode);
  PutPair(out + 6, record.QIndex);
  return kBandRecordSize;
}

void DecodeRecord(const std::uint8_t* in, bool band, ParamRecord& record) {
  if (!band) {
    record.Value = GetPair(in);
    return;
  }
  record.QType = in[0];
  record.SlopeIndex = in[1];
  const int word = GetPair(in + 2);
  record.EQdisabled = ToStored(word >= kBandDisabledOffset);
  record.FreqIndex = word >= kBandDisabledOffset ? word - kBandDisabledOffset : word;
  record.GainCode = GetPair(in + 4);
  record.QIndex = GetPair(in + 6);
}

int BlockPayloadSize(const RecordImage& image, int first, int last) {
  int size = 0;
  for (int a = first; a <= last; ++a) size += RecordWireSize(TravelsAsBand(image, a));
  return size;
}

std::array<std::uint8_t, kIdentifyRequestLength> BuildIdentifyRequest() {
  std::array<std::uint8_t, kIdentifyRequestLength> packet{
      kFrameStart, static_cast<std::uint8_t>(DeviceCommand::Identify), kFiller, kFiller,
      kFiller,     static_cast<std::uint8_t>(kIdentifyRequestLength)};
  std::copy(kIdentifyRequestText.begin(), kIdentifyRequestText.end(),
            packet.begin() + kRequestHeaderSize);
  packet.back() = PlainChecksum(std::span(packet).first(kIdentifyRequestLength - 1));
  return packet;
}

std::optional<bool> MatchIdentifyReply(std::span<const std::uint8_t> payload) {
  if (payload.size() < static_cast<std::size_t>(kIdentifyTextLength)) return std::nullopt;
  const auto matches = [&](std::string_view text) {
    return std::equal(text.begin(), text.end(), payload.begin(),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
  };
  if (matches(kIdentifyReplyReduced)) return true;
  if (matches(kIdentifyReplyFull)) return false;
  return std::nullopt;
}

std::vector<std::uint8_t> BuildReplyFrame(std::span<const std::uint8_t> payload) {
  const std::size_t length = payload.size() + kReplyHeaderSize + 1;
  // 254 and 255 would read as frame start or sync in the length byte.
  if (payload.empty() || length > 253) return {};
  std::vector<std::uint8_t> frame;
  frame.reserve(length);
  frame.push_back(kFrameStart);
  frame.push_back(static_cast<std::uint8_t>(length));
  frame.insert(frame.end(), payload.begin(), payload.end());
  frame.push_back(Checksum(frame));
  return frame;
}

void DevicePacket::StorePasswordDigits(std::string_view text, int start) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t at = static_cast<std::size_t>(start) + i;
    if (start < 0 || at >= PasswordDigits.size()) continue;
    PasswordDigits[at] = static_cast<std::uint8_t>(text[i] - '0');
  }
}

void SecureWipe(std::span<std::uint8_t> bytes) {
  volatile std::uint8_t* p = bytes.data();
  for (std::size_t i = 0; i < bytes.size(); ++i) p[i] = 0;
}

void DevicePacket::WipePasswordDigits() {
  SecureWipe(PasswordDigits);
  SecureWipe(PacketBuffer);
  length_ = 0;
}

int DevicePacket::Build(DeviceCommand command, int argument, int address, const ParamModel& model,
                        int currentMode) {
  length_ = 0;
  std::uint8_t* p = PacketBuffer.data();
  p[0] = kFrameStart;
  p[1] = static_cast<std::uint8_t>(command);
  if (address >= kFirstSharedAddress) argument = 0;

  int end = kRequestHeaderSize;
  const auto filler = [&] {
    p[end++] = kFiller;
    p[end++] = kFiller;
  };

  if (IsAddressedGroup(command)) {
    if (!ValidAddress(address)) return 0;
    const int modeByte = ModeByteOverride != 0 ? ModeByteOverride : argument;
    ModeByteOverride = 0;
    if (!FitsByte(modeByte)) return 0;
    p[2] = static_cast<std::uint8_t>(modeByte);
    p[3] = static_cast<std::uint8_t>(address / kPageSize);
    p[4] = static_cast<std::uint8_t>(address % kPageSize);
  } else if (command == DeviceCommand::ReadVisibility) {
    if (!FitsByte(address)) return 0;
    p[2] = 0;
    p[3] = static_cast<std::uint8_t>(address);
    p[4] = 0;
  } else if (command == DeviceCommand::PasswordCommand || command == DeviceCommand::ReadStatus) {
    p[2] = p[3] = p[4] = kFiller;
  } else {
    return 0;
  }

  switch (command) {
    case DeviceCommand::WriteParameter: {
      const bool shared = address >= kFirstSharedAddress;
      if (!shared && currentMode != kSlotSing && currentMode != kSlotDisco) return 0;
      const int slot = shared ? kSlotSing : currentMode;
      p[2] = static_cast<std::uint8_t>(slot);
      end += EncodeRecord(*model.store.At(address, slot), TravelsAsBand(model.store, address),
                          p + end);
      break;
    }
    case DeviceCommand::WriteBlock: {
      const int page = address / kPageSize;
      if (page >= kPageCount) return 0;
      const int first = model.state.PageFirstAddress[static_cast<std::size_t>(page)];
      const int last = model.state.PageLastAddress[static_cast<std::size_t>(page)];
      if (last < first || !ValidAddress(first) || !ValidAddress(last)) return 0;
      if (kRequestHeaderSize + BlockPayloadSize(model.transfer, first, last) + 1 >
          kMaxFrameLength) {
        return 0;
      }
      const int slot =
          address < kFirstSharedAddress && argument >= kDeviceModeCount ? kSlotDisco : kSlotSing;
      for (int a = first; a <= last; ++a) {
        end += EncodeRecord(*model.transfer.At(a, slot), TravelsAsBand(model.transfer, a), p + end);
      }
      break;
    }
    case DeviceCommand::PasswordCommand: {
      if (!FitsByte(argument) || !FitsByte(address)) return 0;
      p[2] = 0;
      p[3] = static_cast<std::uint8_t>(argument);
      p[4] = static_cast<std::uint8_t>(address);
      const int digits = PasswordDigitCount(argument);
      const int count = address == kPasswordVerify   ? digits
                        : address == kPasswordChange ? 2 * digits
                                                     : -1;
      if (count == 0) return 0;
      if (count < 0) {
        filler();
      } else {
        for (int i = 0; i < count; ++i) p[end++] = PasswordDigits[static_cast<std::size_t>(i)];
      }
      break;
    }
    default:
      filler();
      break;
  }

  const int length = end + 1;
  p[5] = static_cast<std::uint8_t>(length);
  p[end] = Checksum(std::span<const std::uint8_t>(p, static_cast<std::size_t>(end)));
  length_ = length;
  return length;
}

std::string CommandName(std::uint8_t command) {
  switch (static_cast<DeviceCommand>(command)) {
    case DeviceCommand::WriteParameter:
      return "WriteParameter";
    case DeviceCommand::ReadBackBlock:
      return "ReadBackBlock";
    case DeviceCommand::WriteBlock:
      return "WriteBlock";
    case DeviceCommand::StoreMode:
      return "StoreMode";
    case DeviceCommand::ReadVisibility:
      return "ReadVisibility";
    case DeviceCommand::PasswordCommand:
      return "PasswordCommand";
    case DeviceCommand::ReadStatus:
      return "ReadStatus";
    case DeviceCommand::ReadBlock:
      return "ReadBlock";
    case DeviceCommand::Identify:
      return "Identify";
  }
  return "Command" + std::to_string(command);
}

}  // namespace halvo
