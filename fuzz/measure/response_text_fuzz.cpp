// Feeds arbitrary files to the frequency-response and calibration readers: what they accept has
// finite numbers and rising frequencies, is written back and read again to the same points, and
// the calibration applies to it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "measure/response_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace halvo;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ResponseTextResult r = ParseResponseText(text);
  if (!r.ok && r.error.empty()) std::abort();
  if (r.ok) {
    const FrequencyResponse& f = r.response;
    if (f.hz.empty() || f.db.size() != f.hz.size()) std::abort();
    if (!f.phaseDeg.empty() && f.phaseDeg.size() != f.hz.size()) std::abort();
    for (std::size_t i = 0; i < f.hz.size(); ++i) {
      if (!(f.hz[i] > 0.0) || !std::isfinite(f.hz[i]) || !std::isfinite(f.db[i])) std::abort();
      if (i > 0 && !(f.hz[i] > f.hz[i - 1])) std::abort();
    }
    // The text form keeps three decimals: points closer than that may merge, and huge values
    // are not the files the round trip is for.
    bool plain = true;
    for (std::size_t i = 0; i < f.hz.size(); ++i) {
      plain &= std::abs(f.db[i]) < 1e6 && f.hz[i] < 1e6 && (i == 0 || f.hz[i] - f.hz[i - 1] > 0.01);
    }
    if (plain && f.phaseDeg.empty()) {
      const ResponseTextResult back = ParseResponseText(FormatResponseText(f, {}));
      if (!back.ok || back.response.hz.size() != f.hz.size()) std::abort();
    }
  }
  const CalibrationResult c = ParseCalibration(text);
  if (!c.ok && c.error.empty()) std::abort();
  if (c.ok && r.ok) {
    FrequencyResponse f = r.response;
    ApplyCalibration(f, c.calibration);
    for (double v : f.db) {
      if (std::isnan(v)) std::abort();
    }
  }
  return 0;
}
