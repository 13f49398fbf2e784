// Room measurement: the analysis of a 5 s sweep at 48 kHz recorded with 0.2 s of latency and a
// second of tail (deconvolution, alignment, window, spectrum, 1/6-octave smoothing), and an
// 8-band cut-only fit of a room with six low-frequency modes. Report the median of the runs:
//   halvo_measure_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <memory>

#include "measure/equaliser_fit.h"
#include "measure/simulated_room.h"
#include "measure/sweep_analysis.h"
#include "params/store_ops.h"

namespace halvo {
namespace {

void BM_AnalyseFiveSecondSweep(benchmark::State& state) {
  const SweepSpec sweep;  // 5 s at 48 kHz
  const SimulatedRoom room(ExampleRoom(), {});
  CaptureOptions options;
  options.latencyS = 0.2;
  options.noiseDbfs = -90.0;
  const std::vector<float> capture = room.Capture(GenerateSweep(sweep), options);
  const AnalysisOptions analysis;
  for (auto _ : state) {
    const CaptureAnalysis a = AnalyseCapture(sweep, capture, analysis);
    if (!a.ok) state.SkipWithError(a.message.c_str());
    benchmark::DoNotOptimize(a.response.db.data());
  }
}
BENCHMARK(BM_AnalyseFiveSecondSweep)->Unit(benchmark::kMillisecond);

void BM_FitEightBands(benchmark::State& state) {
  auto model = std::make_unique<ParamModel>();
  InitializeParamModel(*model);
  const SimulatedRoom room(SeededRoom(static_cast<std::uint32_t>(state.range(0)), 6, 0), {});
  FrequencyResponse measured;
  measured.hz = LogGrid(10.0, 1000.0, 48);
  for (double hz : measured.hz) measured.db.push_back(DbOfPower(std::norm(room.Response(hz))));
  const FitOptions options;  // 8 bands, 20-300 Hz, flat, cut only
  for (auto _ : state) {
    const EqualiserFit fit = FitEqualiser(*model, measured, options);
    if (!fit.ok) state.SkipWithError(fit.error.c_str());
    benchmark::DoNotOptimize(fit.rmsAfterDb);
  }
}
BENCHMARK(BM_FitEightBands)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvo

BENCHMARK_MAIN();
