#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace halvo {

// Stored booleans are 16-bit: -1 True, 0 False (they travel in preset files as such).
using StoredBool = std::int16_t;
inline constexpr StoredBool kTrue = -1;
inline constexpr StoredBool kFalse = 0;
inline constexpr bool IsTrue(StoredBool b) { return b != 0; }
inline constexpr StoredBool ToStored(bool b) { return b ? kTrue : kFalse; }

inline constexpr int kAddressCount = 3000;
inline constexpr int kSlotCount = 3;
inline constexpr int kPageCount = 11;
inline constexpr int kPageSize = 256;
// Addresses from here on (pages 8..10) are scene-independent and live in slot 0 only.
inline constexpr int kFirstSharedAddress = 2048;

enum Slot : int { kSlotSing = 0, kSlotDisco = 1, kSlotDefaults = 2 };

enum RecordKind : std::uint8_t {
  kKindPlain = 0,
  kKindBand = 1,
  kKindHighPass = 2,
  kKindLowPass = 3,
};

enum PageNumber : int {
  PageMusic = 0,
  PageMic1 = 1,
  PageMic2 = 2,
  PageEffect = 3,
  PageMain = 4,
  PageAux = 5,
  PageCentre = 6,
  PageSub = 7,
  PageRecL = 8,
  PageRecR = 9,
  PageCommon = 10,
};

// One mode slot of one address.
struct ParamRecord {
  std::uint8_t Kind = 0;
  std::int32_t Value = 0;
  std::uint8_t QType = 0;
  std::int32_t FreqIndex = 0;
  std::int32_t GainCode = 0;
  std::int32_t QIndex = 0;
  std::int32_t SlopeIndex = 0;
  StoredBool Defined = kFalse;
  StoredBool PerMode = kFalse;
  StoredBool EQdisabled = kFalse;

  friend bool operator==(const ParamRecord&, const ParamRecord&) = default;
};

inline constexpr bool ValidAddress(int address) { return address >= 0 && address < kAddressCount; }
inline constexpr bool ValidSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

// 3000 addresses x 3 slots, slot fastest. Used both for the ParameterStore and for the
// TransferImage, which has exactly the same shape.
class RecordImage {
 public:
  RecordImage() : records_(std::make_unique<Records>()) {}
  RecordImage(const RecordImage& other) : records_(std::make_unique<Records>(*other.records_)) {}
  RecordImage& operator=(const RecordImage& other) {
    *records_ = *other.records_;
    return *this;
  }
  RecordImage(RecordImage&&) noexcept = default;
  RecordImage& operator=(RecordImage&&) noexcept = default;

  // nullptr for an address or slot outside the image: nothing ever writes outside the array.
  ParamRecord* At(int address, int slot) {
    return ValidAddress(address) && ValidSlot(slot) ? &(*records_)[Index(address, slot)] : nullptr;
  }
  const ParamRecord* At(int address, int slot) const {
    return ValidAddress(address) && ValidSlot(slot) ? &(*records_)[Index(address, slot)] : nullptr;
  }
  // Flat access in store order (address-major, slot fastest), as a preset file holds it.
  ParamRecord& Flat(int i) { return (*records_)[static_cast<std::size_t>(i)]; }
  const ParamRecord& Flat(int i) const { return (*records_)[static_cast<std::size_t>(i)]; }
  static constexpr int kRecordCount = kAddressCount * kSlotCount;

  void Clear() { records_->fill(ParamRecord{}); }
  friend bool operator==(const RecordImage& a, const RecordImage& b) {
    return *a.records_ == *b.records_;
  }

 private:
  using Records = std::array<ParamRecord, kRecordCount>;
  static constexpr std::size_t Index(int address, int slot) {
    return static_cast<std::size_t>(address) * kSlotCount + static_cast<std::size_t>(slot);
  }
  std::unique_ptr<Records> records_;
};

using ParameterStore = RecordImage;
using TransferImage = RecordImage;

}  // namespace halvo
