#pragma once

// Numbers in texts that other programs read (filter sets, response exports): fixed decimals
// with a point whatever the user's locale, and never "-0.0".

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace halvo {

inline std::string FixedPointText(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  double rounded = std::round(value * scale) / scale;
  if (rounded == 0.0) rounded = 0.0;
  char buffer[64];
  const auto [ptr, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("nan");
}

}  // namespace halvo
