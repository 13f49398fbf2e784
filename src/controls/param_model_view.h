#pragma once

#include "controls/control_model_view.h"
#include "params/model.h"

namespace halvo {

// The controls' view of the application's ParamModel. appClosing points at the application's
// closing flag (nullptr: never closing).
class ParamModelView final : public ControlModelView {
 public:
  explicit ParamModelView(const ParamModel& model, const bool* appClosing = nullptr)
      : model_(model), appClosing_(appClosing) {}

  bool AddressHidden(int addr) const override { return model_.visibility.AddressHidden(addr); }
  bool AutoModeControl() const override { return model_.state.AutoModeControl; }
  bool PerMode(int addr) const override {
    const ParamRecord* record = model_.store.At(addr, kSlotSing);
    return record != nullptr && IsTrue(record->PerMode);
  }
  int CurrentMode() const override { return model_.state.CurrentMode; }
  int RecordValue(int addr) const override {
    const ParamRecord* record = model_.store.At(addr, kSlotSing);
    return record != nullptr ? record->Value : 0;
  }
  bool AppClosing() const override { return appClosing_ != nullptr && *appClosing_; }

 private:
  const ParamModel& model_;
  const bool* appClosing_;
};

}  // namespace halvo
