// A filter file of 1 MB must be refused or planned in well under half a second: it reaches the
// planner from the editor's UI thread.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "exchange/filter_mapping.h"
#include "exchange/filter_text.h"
#include "params/model.h"
#include "params/store_ops.h"

namespace {

using namespace halvo;

// About 34,000 filter lines of distinct frequencies, just under the 1 MB limit.
std::string MegabyteOfFilters() {
  std::string text;
  for (int i = 0; text.size() < kFilterFileMaxBytes - 64; ++i) {
    text += "Filter " + std::to_string(i + 1) + ": ON PK Fc " + std::to_string(20 + i % 19000) +
            " Hz Gain -1.5 dB Q 2\n";
  }
  return text;
}

// The same megabyte with the filters in right-channel blocks: read and skipped, not refused.
std::string MegabyteForTheOtherChannel() {
  return "Channel: R\n" + MegabyteOfFilters().substr(0, kFilterFileMaxBytes - 64);
}

void ParseAndPlan(benchmark::State& state, const std::string& text) {
  auto model = std::make_unique<ParamModel>();
  InitializeParamModel(*model);
  for (auto _ : state) {
    const FilterTextResult parsed = ParseFilterText(text);
    if (parsed.ok) {
      const FilterImportPlan plan = PlanFilterImport(*model, {}, parsed.text);
      benchmark::DoNotOptimize(plan.refused);
    }
    benchmark::DoNotOptimize(parsed.ok);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}

void BM_MegabyteFilterFile(benchmark::State& state) { ParseAndPlan(state, MegabyteOfFilters()); }
BENCHMARK(BM_MegabyteFilterFile)->Unit(benchmark::kMillisecond);

void BM_MegabyteOfSkippedChannel(benchmark::State& state) {
  ParseAndPlan(state, MegabyteForTheOtherChannel());
}
BENCHMARK(BM_MegabyteOfSkippedChannel)->Unit(benchmark::kMillisecond);

// A full page: fifteen bands and two crossovers, the largest plan a page allows.
void BM_FullPagePlan(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 15; ++i) {
    text += "Filter: ON PK Fc " + std::to_string(25 * (i + 1) * (i + 1)) + " Hz Gain " +
            std::to_string(i % 7 - 3) + " dB Q 1.5\n";
  }
  text += "Filter: ON HP Fc 40 Hz\nFilter: ON LP Fc 18000 Hz\n";
  ParseAndPlan(state, text);
}
BENCHMARK(BM_FullPagePlan)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
