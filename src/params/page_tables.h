#pragma once

// Per-page lists of the items an installer may hide from the operator. Each list is a comma
// text of (name, local address) pairs in the processor's item order; pages 1 and 2 share one
// list and page 10 has none.
//
//   PageItemList(page)             the comma text of a page ("" for page 10 and out of range)
//   PageItems(page)                the parsed items {Name, Local}
//   PageItemCount(page)            (number of list elements) / 2; 0 for page 10
//   BuildPageItemCounts()          all eleven counts
//   ItemNameOfAddress(address)     the name of the item owning an address, if any
//   PageName(page)                 "PageMusic" .. "PageCommon"
//   PageKey(page), PageFromKey(k)  the pages' names in commands: "music", "mic1", ... "common"
//   ApplyItemVisibility(table)     item flags -> per-address flags (ItemVisibilityTable in
//                                  params/model.h holds both)

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "params/parameter_store.h"

namespace halvo {

struct PageItem {
  std::string Name;
  int Local = 0;  // local address within the page
};

std::string_view PageItemList(int page);
const std::vector<PageItem>& PageItems(int page);
int PageItemCount(int page);
std::array<std::uint8_t, kPageCount> BuildPageItemCounts();
std::optional<std::string> ItemNameOfAddress(int address);
std::string_view PageName(int page);
// "music", "mic1", ... "common"; "" outside 0..10. PageFromKey ignores case.
std::string_view PageKey(int page);
std::optional<int> PageFromKey(std::string_view key);

struct ItemVisibilityTable;
// For every page 0..9 and item i of its list: the address flag of p * 256 + local = the item
// flag. Addresses in no list keep their flag (0 from the start).
void ApplyItemVisibility(ItemVisibilityTable& table);

}  // namespace halvo
