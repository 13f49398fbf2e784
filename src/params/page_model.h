#pragma once

// A copy of the model with another page, scene slot and effect sub-page current: how the curve
// code sees a page that is not the one shown (the filter import and export, the equaliser fit).
// On the heap: the store is too large for a stack frame.

#include <memory>

#include "params/model.h"

namespace halvo {

inline std::unique_ptr<ParamModel> ModelShowingPage(const ParamModel& model, int page, int slot,
                                                    int subPage) {
  auto copy = std::make_unique<ParamModel>(model);
  copy->state.CurrentPage = page;
  copy->state.CurrentMode = slot;
  copy->state.EffectSubPage = subPage;
  return copy;
}

}  // namespace halvo
