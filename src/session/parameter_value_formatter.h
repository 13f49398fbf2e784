#pragma once

// The link log's text of plain values in the units the editor and halvo-ctl show them: the
// fader bound to an address gives the value its text and unit ("-12.0 dB", "4.0:1",
// "120.0 ms"), a drop-down its item ("ButterWorth 24dB"). Addresses no such control shows keep
// their number.

#include <unordered_map>

#include "link/link_text.h"

namespace halvo {

struct ParameterInfo;

class ParameterValueFormatter : public LinkTextFormatter {
 public:
  // model: the common faders take their step count from it, as they do on screen.
  explicit ParameterValueFormatter(const ParamModel& model);
  QString PlainValueText(int address, int value) const override;

 private:
  const ParamModel& model_;
  // Filled on the first value told: the catalogue reads every window's table, which a program
  // that never logs a value (the editor at start, with no processor) need not wait for.
  mutable std::unordered_map<int, const ParameterInfo*> faders_;
  mutable bool fadersRead_ = false;
};

}  // namespace halvo
