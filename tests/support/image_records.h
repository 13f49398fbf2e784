#pragma once

// The records a full read covers, for tests that fill or compare whole images: every address
// of the page ranges in the SING slot, and below the device-wide addresses the DISCO slot too.

#include <functional>
#include <vector>

#include "params/model.h"

namespace halvo::test {

struct RecordPlace {
  int address = 0;
  int slot = 0;
};

template <typename Visit>
void ForEachReadRecord(const EditorState& pages, Visit visit) {
  for (int page = 0; page < kPageCount; ++page) {
    for (int a = pages.PageFirstAddress[static_cast<std::size_t>(page)];
         a <= pages.PageLastAddress[static_cast<std::size_t>(page)]; ++a) {
      for (int slot : {kSlotSing, kSlotDisco}) {
        if (a >= kFirstSharedAddress && slot == kSlotDisco) continue;
        visit(a, slot);
      }
    }
  }
}

// An image seen record by record: the store, the transfer image, a mode of the processor.
using ImageView = std::function<const ParamRecord*(int address, int slot)>;

// The places whose records differ between the two images, in address order.
inline std::vector<RecordPlace> DifferingRecords(const EditorState& pages, const ImageView& left,
                                                 const ImageView& right) {
  std::vector<RecordPlace> differing;
  ForEachReadRecord(pages, [&](int a, int slot) {
    if (!(*left(a, slot) == *right(a, slot))) differing.push_back({a, slot});
  });
  return differing;
}

}  // namespace halvo::test
