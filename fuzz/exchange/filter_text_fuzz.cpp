// Feeds arbitrary files to the filter-set parser; what it reads is mapped onto the music page,
// and the plan's records must lie inside the tables.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  if (parsed.text.filters.size() > static_cast<std::size_t>(kFilterLinesMax)) std::abort();
  const auto outside = [](const std::optional<double>& v, double low, double high) {
    return v && !(*v >= low && *v <= high);
  };
  for (const FilterLine& f : parsed.text.filters) {
    if (outside(f.fcHz, kFilterMinHz, kFilterMaxHz) ||
        outside(f.gainDb, -kFilterMaxGainDb, kFilterMaxGainDb) ||
        outside(f.q, kFilterMinQ, kFilterMaxQ) ||
        outside(f.slopeDbPerOct, 0.0, kFilterMaxSlopeDbPerOct)) {
      std::abort();
    }
  }
  const FilterImportPlan plan = PlanFilterImport(*model, {PageMusic, 0, 0}, parsed.text);
  if (!std::isfinite(plan.largestDifferenceDb)) std::abort();
  // No NaN or infinity ever reaches the report people read: the columns of numbers and the
  // summary (the other columns and the notes quote the file, which may say anything).
  const auto shows = [](const std::string& text) {
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
  };
  if (shows(ImportReportSummary(plan))) std::abort();
  for (const std::vector<std::string>& row : ImportReportRows(plan)) {
    if (shows(row[2]) || shows(row[3]) || shows(row[5])) std::abort();
  }
  for (const FilterRecordWrite& w : plan.writes) {
    if (!w.band) continue;
    if (w.FreqIndex < 0 || w.FreqIndex > kFreqIndexMax || w.GainCode != ClampGainCode(w.GainCode) ||
        w.QIndex != ClampQIndex(w.QIndex) || w.SlopeIndex != ClampSlopeIndex(w.SlopeIndex)) {
      std::abort();
    }
  }
  return 0;
}
