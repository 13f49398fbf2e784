#pragma once

#include <array>

#include "params/parameter_store.h"

namespace halvo {

// Editor state kept beside the store.
struct EditorState {
  int CurrentPage = 0;  // 0..10
  int CurrentMode = 0;  // 0 SING, 1 DISCO: the slot edits and refreshes use
  bool AutoModeControl = false;
  int EffectSubPage = 0;  // page 3: 0 echo, 1 reverb, 2 effect
  std::array<int, kPageCount> PageFirstAddress{};
  std::array<int, kPageCount> PageLastAddress{};
};

// Item visibility flags per page (1 = hidden from the operator); index = local item number.
struct ItemVisibilityTable {
  static constexpr int kMaxItems = kPageSize;
  std::array<std::array<int, kMaxItems>, kPageCount> flags{};
};

// The whole parameter model of one editor instance: what the application owns and passes by
// reference, so a test builds a fresh world with one line.
struct ParamModel {
  ParameterStore store;
  TransferImage transfer;
  EditorState state;
  ItemVisibilityTable visibility;
};

}  // namespace halvo
