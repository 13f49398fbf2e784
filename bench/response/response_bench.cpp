// Curve computation at a full-HD graph width: a full rebuild of a 17-point page (what a page
// change, undo or scene change costs) and one point's update (what every drag step costs).
#include <benchmark/benchmark.h>

#include <memory>

#include "params/store_ops.h"
#include "params/value_tables.h"
#include "response/curve_host.h"
#include "response/response_curves.h"

namespace halvo {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 700;

// The music page of the SING default image with its high-pass on and one more band: 17 points.
std::unique_ptr<ParamModel> SeventeenPointModel() {
  auto model = std::make_unique<ParamModel>();
  InitializeParamModel(*model);
  model->store.At(15, kSlotSing)->Value = FreqToIndex(80.0f);
  model->state.PageLastAddress[PageMusic] = 16;
  ParamRecord extra = *model->store.At(3, kSlotSing);
  extra.FreqIndex = FreqToIndex(12500.0f);
  extra.GainCode = 200;
  *model->store.At(16, kSlotSing) = extra;
  model->state.CurrentPage = PageMusic;
  model->state.CurrentMode = kSlotSing;
  return model;
}

void BM_RebuildCurve(benchmark::State& state) {
  auto model = SeventeenPointModel();
  NullCurveHost host;
  ResponseCurves curves(*model, host);
  curves.SetGraphSize(kWidth, kHeight);
  curves.RebuildCurve(false);
  if (curves.PointCount() != 17) state.SkipWithError("the page does not have 17 points");
  for (auto _ : state) {
    curves.RebuildCurve(false);
    benchmark::DoNotOptimize(curves.TotalResponse().data());
  }
}
BENCHMARK(BM_RebuildCurve)->Unit(benchmark::kMicrosecond);

// The first rebuild after a resize also recomputes the phi tables.
void BM_RebuildCurveAfterResize(benchmark::State& state) {
  auto model = SeventeenPointModel();
  NullCurveHost host;
  ResponseCurves curves(*model, host);
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    curves.SetGraphSize(wide ? kWidth : kWidth - 1, kHeight);
    curves.RebuildCurve(true);
    benchmark::DoNotOptimize(curves.TotalResponse().data());
  }
}
BENCHMARK(BM_RebuildCurveAfterResize)->Unit(benchmark::kMicrosecond);

void BM_UpdatePointCurve(benchmark::State& state) {
  auto model = SeventeenPointModel();
  NullCurveHost host;
  ResponseCurves curves(*model, host);
  curves.SetGraphSize(kWidth, kHeight);
  curves.RebuildCurve(false);
  curves.UpdatePointCurve(7);
  int step = 0;
  for (auto _ : state) {
    curves.Point(7)->GainCode = 250 + (++step % 100);  // a drag changes the gain every step
    curves.UpdatePointCurve(7);
    benchmark::DoNotOptimize(curves.TotalResponse().data());
  }
}
BENCHMARK(BM_UpdatePointCurve)->Unit(benchmark::kMicrosecond);

// A four-section crossover costs the same as a band: its sections share one evaluation.
void BM_UpdatePointCurveLinkwitz48(benchmark::State& state) {
  auto model = std::make_unique<ParamModel>();
  InitializeParamModel(*model);
  model->state.CurrentPage = PageSub;
  model->store.At(1799, kSlotSing)->Value = 0;
  model->store.At(1800, kSlotSing)->Value = FreqToIndex(80.0f);
  NullCurveHost host;
  ResponseCurves curves(*model, host);
  curves.SetGraphSize(kWidth, kHeight);
  curves.RebuildCurve(false);
  curves.UpdatePointCurve(5);
  int step = 0;
  for (auto _ : state) {
    curves.Point(5)->FreqIndex = 60 + (++step % 40);
    curves.UpdatePointCurve(5);
    benchmark::DoNotOptimize(curves.TotalResponse().data());
  }
}
BENCHMARK(BM_UpdatePointCurveLinkwitz48)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace halvo

BENCHMARK_MAIN();
