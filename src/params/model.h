#pragma once

// The parameter model one editor instance owns: store, transfer image, editor state and the
// visibility flags, in one ParamModel passed by reference.
//
//   EditorState          CurrentPage, CurrentMode, AutoModeControl, EffectSubPage, page ranges
//   ItemVisibilityTable  ItemVisibility(item, page) / SetItemVisibility, AddressHidden(address)
//   ParamModel           store + transfer + state + visibility

#include <array>
#include <cstdint>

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
  // One flag per store address, derived from flags by ApplyItemVisibility (params/page_tables.h).
  std::array<std::uint8_t, kAddressCount> addressFlags{};

  // 0 for an item or page outside the table.
  int ItemVisibility(int item, int page) const {
    return ValidItem(item, page)
               ? flags[static_cast<std::size_t>(page)][static_cast<std::size_t>(item)]
               : 0;
  }
  // False (and nothing written) for an item or page outside the table.
  bool SetItemVisibility(int item, int page, int flag) {
    if (!ValidItem(item, page)) return false;
    flags[static_cast<std::size_t>(page)][static_cast<std::size_t>(item)] = flag;
    return true;
  }
  // True when the item owning the address is hidden; false for addresses outside the store.
  bool AddressHidden(int address) const {
    return ValidAddress(address) && addressFlags[static_cast<std::size_t>(address)] != 0;
  }

 private:
  static constexpr bool ValidItem(int item, int page) {
    return item >= 0 && item < kMaxItems && page >= 0 && page < kPageCount;
  }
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
