#include "link/hid_backend.h"

#include <algorithm>
#include <map>
#include <utility>

namespace halvo {

std::optional<ReportLengths> ReportLengthsFromDescriptor(std::span<const std::uint8_t> descriptor) {
  // Short items only: prefix = tag(4) type(2) size(2). Long items (0xFE) are skipped whole.
  constexpr int kMainInput = 0x8;
  constexpr int kMainOutput = 0x9;
  constexpr int kGlobalReportSize = 0x7;
  constexpr int kGlobalReportId = 0x8;
  constexpr int kGlobalReportCount = 0x9;
  constexpr int kGlobalPush = 0xA;
  constexpr int kGlobalPop = 0xB;

  struct Globals {
    std::uint32_t size = 0, count = 0, id = 0;
  };
  Globals globals;
  std::vector<Globals> stack;
  bool usesIds = false;
  std::map<std::pair<int, std::uint32_t>, std::uint64_t> bits;  // (main tag, report id) -> bits

  std::size_t i = 0;
  while (i < descriptor.size()) {
    const std::uint8_t prefix = descriptor[i];
    if (prefix == 0xFE) {  // long item: size in the next byte
      if (i + 1 >= descriptor.size()) return std::nullopt;
      i += 3 + descriptor[i + 1];
      continue;
    }
    const std::size_t size = (prefix & 3) == 3 ? 4 : (prefix & 3);
    if (i + 1 + size > descriptor.size()) return std::nullopt;
    std::uint32_t data = 0;
    for (std::size_t b = 0; b < size; ++b) data |= std::uint32_t{descriptor[i + 1 + b]} << (8 * b);
    const int type = (prefix >> 2) & 3;
    const int tag = prefix >> 4;
    if (type == 0 && (tag == kMainInput || tag == kMainOutput)) {
      bits[{tag, globals.id}] += std::uint64_t{globals.size} * globals.count;
    } else if (type == 1) {
      switch (tag) {
        case kGlobalReportSize:
          globals.size = data;
          break;
        case kGlobalReportCount:
          globals.count = data;
          break;
        case kGlobalReportId:
          globals.id = data;
          usesIds = true;
          break;
        case kGlobalPush:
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

  ReportLengths lengths;
  for (const auto& [key, count] : bits) {
    const std::uint64_t bytes = (count + 7) / 8 + (usesIds ? 1 : 0);
    const int clamped = static_cast<int>(std::min<std::uint64_t>(bytes, 65535));
    int& target = key.first == kMainInput ? lengths.input : lengths.output;
    target = std::max(target, clamped);
  }
  return lengths;
}

}  // namespace halvo
