// Feeds arbitrary bytes to the preset reader and the record texts of halvo-preset. A preset
// file is 252000 bytes, far beyond what a fuzzer mutates well, so besides the raw input (which
// exercises the size check) the input is also tiled to a full file: every field of every
// record then takes fuzzer-chosen values.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "params/preset_file.h"
#include "preset_report.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Reused between runs: fresh 300 KB buffers per run would make page faults the main cost.
  static halvo::RecordImage image;
  static std::vector<std::uint8_t> file(halvo::kPresetFileBytes);
  // Sentinels instead of a full comparison keep an iteration cheap: a refused input must not
  // have written any record, and the decoder writes all of them or none.
  image.Flat(0).Value = 0x5EED;
  image.Flat(halvo::RecordImage::kRecordCount - 1).GainCode = 0x5EED;
  std::string error;
  if (halvo::DecodePreset(std::span(data, size), image, error)) {
    Check(size == halvo::kPresetFileBytes);
  } else {
    Check(!error.empty() && image.Flat(0).Value == 0x5EED &&
          image.Flat(halvo::RecordImage::kRecordCount - 1).GainCode == 0x5EED);
  }
  if (size == 0) return 0;

  const std::size_t seed = std::min(size, file.size());
  std::memcpy(file.data(), data, seed);
  for (std::size_t filled = seed; filled < file.size(); filled *= 2) {
    std::memcpy(file.data() + filled, file.data(), std::min(filled, file.size() - filled));
  }
  Check(halvo::DecodePreset(file, image, error));
  Check(halvo::EncodePreset(image) == file);

  // The texts of one page, chosen by the input, keep an iteration fast enough to explore.
  const int page = data[0] % (halvo::kPageCount + 1);  // one past the last page, too
  for (int address = page * halvo::kPageSize; address < (page + 1) * halvo::kPageSize; ++address) {
    for (int slot = 0; slot < halvo::kSlotCount; ++slot) {
      const auto line = halvo::preset_tool::DescribeRecord(image, address, slot);
      Check(line.empty() == (address >= halvo::kAddressCount));
    }
  }
  return 0;
}
