#pragma once

#include <set>

#include "controls/control_model_view.h"

namespace halvo::test {

// A model view whose answers a test sets field by field.
struct FakeModelView : ControlModelView {
  std::set<int> hidden;
  std::set<int> perMode;
  std::set<int> muted;  // addresses whose slot-0 Value is 1
  bool autoMode = false;
  int mode = kSceneSing;
  bool closing = false;

  bool AddressHidden(int addr) const override { return hidden.count(addr) != 0; }
  bool AutoModeControl() const override { return autoMode; }
  bool PerMode(int addr) const override { return perMode.count(addr) != 0; }
  int CurrentMode() const override { return mode; }
  int RecordValue(int addr) const override { return muted.count(addr) != 0 ? 1 : 0; }
  bool AppClosing() const override { return closing; }
};

}  // namespace halvo::test
