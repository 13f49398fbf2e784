#include "params/list_choices.h"

#include <array>

namespace halvo {

namespace {

constexpr std::array<std::string_view, 5> kCrossover = {
    "LinkWitz 48dB", "LinkWitz 24dB", "ButterWorth 12dB", "Bessel 24dB", "Bessel 12dB"};
constexpr std::array<std::string_view, 2> kHighPass = {"ButterWorth 12dB", "ButterWorth 24dB"};
constexpr std::array<std::string_view, 10> kMemoryModes = {"POP", "PRO", "STE", "P01", "P02",
                                                           "P03", "P04", "P05", "P06", "P07"};
constexpr std::array<std::string_view, 5> kReverbModes = {"Custom", "Room", "Small Hall",
                                                          "Large Hall", "Voice"};
constexpr std::array<std::string_view, 2> kControl = {"Auto", "Manual"};
constexpr std::array<std::string_view, 4> kSteps = {"OFF", "1", "2", "3"};
constexpr std::array<std::string_view, 4> kLevels = {"-6dB", "-3dB", "0dB", "+3dB"};

}  // namespace

std::span<const std::string_view> ListChoices(int showType) {
  switch (showType) {
    case 0:
      return kCrossover;
    case 1:
      return kHighPass;
    case 2:
    case 7:
      return kMemoryModes;
    case 3:
      return kReverbModes;
    case 4:
      return kControl;
    case 5:
      return kSteps;
    case 6:
      return kLevels;
    default:
      return {};
  }
}

}  // namespace halvo
