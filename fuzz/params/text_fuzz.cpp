// Feeds arbitrary texts to the parsers of operator input and control tags.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "params/store_ops.h"
#include "params/value_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (char separator : {'.', ','}) {
    if (const auto code = halvo::TextToGainCode(text, separator)) {
      const int clamped = halvo::ClampGainCode(*code);
      if (clamped < halvo::kGainCodeMin || clamped > halvo::kGainCodeMax) std::abort();
      // The text of a code reads back as the same code.
      if (halvo::TextToGainCode(halvo::GainCodeToText(clamped, separator), separator) != clamped) {
        std::abort();
      }
    }
    if (const auto x = halvo::ParseDecimal(text, separator)) {
      const int f = halvo::FreqToIndex(static_cast<float>(*x));
      const int q = halvo::QToIndex(static_cast<float>(*x));
      if (f < 0 || f > halvo::kFreqIndexMax || q < 0 || q > halvo::kQIndexMax) std::abort();
    }
  }
  const int address = halvo::AddressFromTag(text);
  (void)address;
  return 0;
}
