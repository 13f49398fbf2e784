#pragma once

// The items of the drop-down lists, by the list's ShowType (the window tables name it). A
// list's value on the wire is the item's position.
//   0  crossover type of the subwoofer page     4  auto / manual
//   1  high-pass type of the output pages       5  step count
//   2  memory mode (7: the same, other frame)   6  level offset
//   3  reverb mode

#include <span>
#include <string_view>

namespace halvo {

inline constexpr int kSubCrossoverList = 0;
inline constexpr int kHighPassTypeList = 1;
inline constexpr int kMemoryModeList = 2;

// Empty for a ShowType without a list. The items of the lists are literals: data() ends in a
// NUL.
std::span<const std::string_view> ListChoices(int showType);

}  // namespace halvo
