// Feeds arbitrary files to the filter-set parser; what it reads is mapped onto the music page,
// and the plan's records must lie inside the tables.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "exchange/filter_mapping.h"
#include "exchange/filter_text.h"
#include "params/store_ops.h"
#include "params/value_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace halvo;
  static const std::unique_ptr<ParamModel> model = [] {
    auto m = std::make_unique<ParamModel>();
    InitializeParamModel(*m);
    return m;
  }();
  const FilterTextResult parsed =
      ParseFilterText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.ok) {
    if (parsed.error.empty()) std::abort();
    return 0;
  }
  for (const FilterLine& f : parsed.text.filters) {
    for (const auto& v : {f.fcHz, f.gainDb, f.q, f.slopeDbPerOct}) {
      if (v && !std::isfinite(*v)) std::abort();
    }
  }
  const FilterImportPlan plan = PlanFilterImport(*model, {PageMusic, 0, 0}, parsed.text);
  if (!std::isfinite(plan.largestDifferenceDb)) std::abort();
  for (const FilterRecordWrite& w : plan.writes) {
    if (!w.band) continue;
    if (w.FreqIndex < 0 || w.FreqIndex > kFreqIndexMax || w.GainCode != ClampGainCode(w.GainCode) ||
        w.QIndex != ClampQIndex(w.QIndex) || w.SlopeIndex != ClampSlopeIndex(w.SlopeIndex)) {
      std::abort();
    }
  }
  return 0;
}
