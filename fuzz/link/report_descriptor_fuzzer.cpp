// The report descriptor parser reads bytes a device declares about itself (sysfs on Linux):
// any input must give a layout or a refusal, never a crash, and a layout's lengths stay in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "link/hid_backend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto layout = halvo::ParseReportDescriptor(bytes);
  const halvo::InterfaceVerdict verdict =
      halvo::ProcessorReportLengths(halvo::ReportDescriptor(bytes.begin(), bytes.end()), 0);
  if (verdict.lengths && !(layout && layout->numbered)) std::abort();
  if (verdict.lengths && (verdict.lengths->input < 1 || verdict.lengths->input > 65535 ||
                          verdict.lengths->output < 1 || verdict.lengths->output > 65535)) {
    std::abort();
  }
  return 0;
}
