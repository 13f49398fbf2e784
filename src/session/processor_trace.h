#pragma once

// The processor's side of the wire in the link's own words: halvo-sim's --trace shows the lines
// the editor's connection log and halvo-ctl's --trace show, made by the same monitor and
// formatter from the requests the virtual processor decoded and the bytes it sent back. A
// reader puts the two traces of one run side by side line for line.
//
// What the processor did not send leaves no line: a reply withheld by the fault injection or a
// request refused for its checksum shows as a request without an answer, as on the wire.

#include <QString>
#include <cstdint>
#include <span>

#include "link/link_monitor.h"
#include "params/model.h"
#include "session/parameter_value_formatter.h"

namespace halvo {

struct ProcessorRequest;

class ProcessorTrace {
 public:
  ProcessorTrace();
  ProcessorTrace(const ProcessorTrace&) = delete;
  ProcessorTrace& operator=(const ProcessorTrace&) = delete;

  // Adds to the file (a simulator restarted on it keeps the earlier runs); false with a message
  // when it cannot be written.
  bool Start(const QString& path, QString* error);
  // One request and the byte stream answered to it (reply frames, possibly none, possibly a
  // corrupted or doubled one).
  void Record(const ProcessorRequest& request, std::span<const std::uint8_t> sent);

  const LinkMonitor& Monitor() const { return monitor_; }

 private:
  // Built before the formatter, which reads the faders' step counts from it.
  struct DefaultModel {
    DefaultModel();
    ParamModel model;
  };
  DefaultModel layout_;
  ParameterValueFormatter formatter_;
  LinkMonitor monitor_;
};

}  // namespace halvo
