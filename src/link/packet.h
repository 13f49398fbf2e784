#pragma once

// The wire format between the editor and the processor, shared by the editor's link and by the
// virtual processor:
//
//   DeviceCommand                     command codes of the requests
//   Checksum / PlainChecksum          frame checksum (253..255 become 0) / plain sum (Identify)
//   PutPair / GetPair                 base-250 numbers (two digits 0..249, high first)
//   TravelsAsBand, EncodeRecord,      the 2-byte plain and 8-byte band record forms
//   DecodeRecord, BlockPayloadSize
//   DevicePacket                      builds one request in its PacketBuffer, with the one-shot
//                                     ModeByteOverride and the PasswordDigits
//   BuildIdentifyRequest              the identification request (15 bytes)
//   MatchIdentifyReply                recognises the processor's identification text
//   BuildReplyFrame                   a reply frame around a payload (processor side)
//
// Bytes 0xFE and 0xFF mean frame start and sync wherever they appear, so nothing placed inside a
// frame may take either value: numbers travel in base 250 and the checksum never exceeds 252.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "params/model.h"
#include "params/parameter_store.h"

namespace halvo {

inline constexpr std::uint8_t kFrameStart = 0xFE;
inline constexpr std::uint8_t kSyncByte = 0xFF;
inline constexpr std::uint8_t kFiller = 0x23;  // '#': fills unused header and payload bytes
inline constexpr int kPairBase = 250;
inline constexpr int kMaxPairValue = kPairBase * kPairBase - 1;
inline constexpr int kMaxFrameLength = 255;  // the length travels in one byte
inline constexpr int kPacketBufferSize = 1000;
inline constexpr int kReplyBufferSize = 5001;
inline constexpr int kPasswordDigitsSize = 21;
inline constexpr int kPlainRecordSize = 2;
inline constexpr int kBandRecordSize = 8;
// A band's frequency word carries this offset while the band is switched off.
inline constexpr int kBandDisabledOffset = 30000;
// Block commands name their memory mode and scene slot as slot * 11 + DeviceMode.
inline constexpr int kDeviceModeCount = 11;
// Request header: start, command, bytes A..C, length; payload from here.
inline constexpr int kRequestHeaderSize = 6;
// Reply frame header: start, length; payload from here.
inline constexpr int kReplyHeaderSize = 2;
// Reply byte of an accepted password (and of every accepted command of the virtual processor).
inline constexpr std::uint8_t kAcceptedByte = 0x53;  // 'S'
// Reply byte of a refused command: [command, 'N'].
inline constexpr std::uint8_t kRefusedByte = 0x4E;  // 'N'

enum class DeviceCommand : std::uint8_t {
  WriteParameter = 0,
  ReadBackBlock = 1,
  WriteBlock = 2,
  StoreMode = 3,
  ReadVisibility = 5,
  PasswordCommand = 8,
  ReadStatus = 9,
  ReadBlock = 11,
  Identify = 0xFA,
};

// Operations of PasswordCommand (its address argument).
enum PasswordOperation : int { kPasswordVerify = 0, kPasswordChange = 1, kPasswordClose = 2 };
// Digits of a password kind; 0 for a kind the processor does not know.
constexpr int PasswordDigitCount(int kind) { return kind == 0 ? 4 : kind == 2 ? 6 : 0; }

inline constexpr std::string_view kIdentifyRequestText = "HALVO_EQ";
inline constexpr std::string_view kIdentifyReplyFull = "HLV-88K1";
inline constexpr std::string_view kIdentifyReplyReduced = "HLV-88_1";
inline constexpr int kIdentifyTextLength = 8;
inline constexpr int kIdentifyRequestLength = kRequestHeaderSize + kIdentifyTextLength + 1;

// "WriteParameter", ..., "Command7" for a code the editor does not send.
std::string CommandName(std::uint8_t command);

// Sum of the bytes modulo 256, with 253, 254 and 255 replaced by 0.
std::uint8_t Checksum(std::span<const std::uint8_t> bytes);
// Sum of the bytes modulo 256 (the identification request only).
std::uint8_t PlainChecksum(std::span<const std::uint8_t> bytes);

// n must lie in 0..62499; callers keep it there (values outside are clamped, never wrapped).
void PutPair(std::uint8_t* out, int n);
int GetPair(const std::uint8_t* in);

// An address travels in the 8-byte band form when its slot-0 record is an equaliser band; the
// device-wide pages (2048 and above) hold plain values only.
bool TravelsAsBand(const RecordImage& image, int address);
int RecordWireSize(bool band);
// Writes the record in the chosen form; returns the number of bytes written.
int EncodeRecord(const ParamRecord& record, bool band, std::uint8_t* out);
// Reads the fields the chosen form carries into record; other fields keep their values.
void DecodeRecord(const std::uint8_t* in, bool band, ParamRecord& record);
// Sum of the record sizes of first..last, decided by the slot-0 kinds of the image.
int BlockPayloadSize(const RecordImage& image, int first, int last);

// The identification request, built from constants; its checksum is the plain sum.
std::array<std::uint8_t, kIdentifyRequestLength> BuildIdentifyRequest();

// For a reply payload that starts with the processor's identification text: the ModelVariant
// it announces (true for the reduced variant). nullopt for anything else.
std::optional<bool> MatchIdentifyReply(std::span<const std::uint8_t> payload);

// A reply frame around the payload (1..252 bytes, none of them 0xFE or 0xFF); empty when the
// payload does not fit.
std::vector<std::uint8_t> BuildReplyFrame(std::span<const std::uint8_t> payload);

// Zeroes the bytes in a way the compiler may not drop, also right before they are freed.
void SecureWipe(std::span<std::uint8_t> bytes);

// Builds requests the way the send operation needs them. Holds the state that outlives one
// request: the one-shot ModeByteOverride and the PasswordDigits of the next PasswordCommand.
class DevicePacket {
 public:
  // Builds the request for command into the PacketBuffer and returns its length L; 0 when the
  // request cannot be built (unknown command, address or argument outside its byte, an
  // unknown password kind, a page block longer than 255 bytes). currentMode is the scene slot
  // whose values a WriteParameter carries (and names in its mode byte).
  int Build(DeviceCommand command, int argument, int address, const ParamModel& model,
            int currentMode);

  std::span<const std::uint8_t> Bytes() const {
    return {PacketBuffer.data(), static_cast<std::size_t>(length_)};
  }

  // For each character of text: PasswordDigits[start + i] = character code - 48. Characters
  // past the end of PasswordDigits are ignored.
  void StorePasswordDigits(std::string_view text, int start);
  // Zeroes the PasswordDigits and the request last built (which may carry them): no password
  // outlives the request that sent it.
  void WipePasswordDigits();

  // One-shot replacement of the mode byte of the next addressed-group request (0 = none).
  int ModeByteOverride = 0;
  std::array<std::uint8_t, kPasswordDigitsSize> PasswordDigits{};

 private:
  std::array<std::uint8_t, kPacketBufferSize> PacketBuffer{};
  int length_ = 0;
};

}  // namespace halvo
