#pragma once

// The link log's text of plain values as the windows print them: the fader bound to an address
// gives the value its text and unit ("-12.0 dB", "4.0:1", "120.0 ms"). Addresses no fader
// shows keep their number.

#include <unordered_map>

#include "link/link_text.h"

namespace halvo {

class ControlValueFormatter : public LinkTextFormatter {
 public:
  // Reads the faders of the main window and the three setting windows from their form tables.
  explicit ControlValueFormatter(const ParamModel& model);
  QString PlainValueText(int address, int value) const override;
  // The ValueType of the fader at an address; -1 when none shows it.
  int ValueTypeOf(int address) const;

 private:
  std::unordered_map<int, int> valueTypes_;
};

}  // namespace halvo
