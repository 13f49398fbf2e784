#include "link/hid_backend.h"

#include <algorithm>
#include <limits>

#include "params/ui_text.h"

namespace halvo {

namespace {

using BitsById = std::vector<std::pair<std::uint32_t, std::uint64_t>>;

void AddBits(BitsById& table, std::uint32_t id, std::uint64_t bits) {
  auto it = std::find_if(table.begin(), table.end(), [id](const auto& e) { return e.first == id; });
  if (it == table.end()) {
    table.emplace_back(id, bits);
    return;
  }
  // A descriptor can claim absurd sizes; saturate rather than wrap.
  it->second = std::min(it->second + bits, std::numeric_limits<std::uint64_t>::max() / 2);
}

std::optional<std::uint64_t> BitsOf(const BitsById& table, std::uint32_t id) {
  for (const auto& [key, bits] : table) {
    if (key == id) return bits;
  }
  return std::nullopt;
}

int ReportBytes(std::uint64_t bits) {
  // Report id byte plus the data, rounded up to whole bytes.
  return static_cast<int>(std::min<std::uint64_t>((bits + 7) / 8 + 1, 65535));
}

}  // namespace

std::optional<ReportLayout> ParseReportDescriptor(std::span<const std::uint8_t> descriptor) {
  // Short items: prefix = tag(4) type(2) size(2), size 3 meaning 4 bytes. A long item (prefix
  // 0xFE) carries its data size in the next byte and a tag after it; nothing we need is long.
  constexpr int kMainInput = 0x8;
  constexpr int kMainOutput = 0x9;
  constexpr int kGlobalReportSize = 0x7;
  constexpr int kGlobalReportId = 0x8;
  constexpr int kGlobalReportCount = 0x9;
  constexpr int kGlobalPush = 0xA;
  constexpr int kGlobalPop = 0xB;
  // Nested pushes beyond any real descriptor's depth are an attack, not a layout.
  constexpr std::size_t kMaxPushDepth = 32;

  struct Globals {
    std::uint32_t size = 0, count = 0, id = 0;
  };
  Globals globals;
  std::vector<Globals> stack;
  ReportLayout layout;

  std::size_t i = 0;
  while (i < descriptor.size()) {
    const std::uint8_t prefix = descriptor[i];
    if (prefix == 0xFE) {
      if (i + 2 >= descriptor.size()) return std::nullopt;
      i += 3 + descriptor[i + 1];
      if (i > descriptor.size()) return std::nullopt;
      continue;
    }
    const std::size_t size = (prefix & 3) == 3 ? 4 : (prefix & 3);
    if (i + 1 + size > descriptor.size()) return std::nullopt;
    std::uint32_t data = 0;
    for (std::size_t b = 0; b < size; ++b) data |= std::uint32_t{descriptor[i + 1 + b]} << (8 * b);
    const int type = (prefix >> 2) & 3;
    const int tag = prefix >> 4;
    if (type == 0 && (tag == kMainInput || tag == kMainOutput)) {
      const std::uint64_t bits = std::uint64_t{globals.size} * globals.count;
      AddBits(tag == kMainInput ? layout.inputBits : layout.outputBits, globals.id, bits);
    } else if (type == 1) {
      switch (tag) {
        case kGlobalReportSize:
          globals.size = data;
          break;
        case kGlobalReportCount:
          globals.count = data;
          break;
        case kGlobalReportId:
          if (data == 0 || data > 255) return std::nullopt;  // 0 is reserved, ids are a byte
          globals.id = data;
          layout.numbered = true;
          break;
        case kGlobalPush:
          if (stack.size() >= kMaxPushDepth) return std::nullopt;
          stack.push_back(globals);
          break;
        case kGlobalPop:
          if (stack.empty()) return std::nullopt;
          globals = stack.back();
          stack.pop_back();
          break;
        default:
          break;
      }
    }
    i += 1 + size;
  }
  return layout;
}

InterfaceVerdict ProcessorReportLengths(const std::optional<ReportDescriptor>& descriptor,
                                        std::uint16_t usagePage) {
  if (!descriptor) {
    if (usagePage >= kVendorUsagePage) return {kDefaultReportLengths, {}};
    return {std::nullopt,
            UiText("DeviceFinding",
                   "its report descriptor cannot be read and it is not a vendor-defined "
                   "interface")};
  }
  const std::optional<ReportLayout> layout = ParseReportDescriptor(*descriptor);
  if (!layout) return {std::nullopt, UiText("DeviceFinding", "its report descriptor is malformed")};
  if (!layout->numbered) {
    return {std::nullopt, UiText("DeviceFinding",
                                 "its report descriptor declares no report ids (the processor's "
                                 "reports are numbered 1 and 2)")};
  }
  const auto output = BitsOf(layout->outputBits, kProcessorOutputReportId);
  if (!output) return {std::nullopt, UiText("DeviceFinding", "it declares no output report 1")};
  const auto input = BitsOf(layout->inputBits, kProcessorInputReportId);
  if (!input) return {std::nullopt, UiText("DeviceFinding", "it declares no input report 2")};
  return {ReportLengths{ReportBytes(*input), ReportBytes(*output)}, {}};
}

ReportDescriptor DescriptorForReportLengths(ReportLengths lengths) {
  const auto count = [](int length) {
    const int bytes = std::clamp(length - 1, 0, 0xFFFF);
    return std::pair{static_cast<std::uint8_t>(bytes & 0xFF),
                     static_cast<std::uint8_t>(bytes >> 8)};
  };
  const auto [inLow, inHigh] = count(lengths.input);
  const auto [outLow, outHigh] = count(lengths.output);
  return {
      0x06,
      0x00,
      0xFF,  // usage page: vendor
      0x09,
      0x01,
      0xA1,
      0x01,  // usage 1, application collection
      0x85,
      kProcessorInputReportId,
      0x75,
      0x08,  // report id 2, 8-bit fields
      0x96,
      inLow,
      inHigh,
      0x09,
      0x01,
      0x81,
      0x02,
      0x85,
      kProcessorOutputReportId,
      0x75,
      0x08,  // report id 1, 8-bit fields
      0x96,
      outLow,
      outHigh,
      0x09,
      0x01,
      0x91,
      0x02,
      0xC0,
  };
}

}  // namespace halvo
