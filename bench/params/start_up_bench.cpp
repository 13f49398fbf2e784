// The model part of the editor's start-up: parsing the value tables and building the default
// image. It runs once while the main window loads, so it must stay far below a frame.

#include <benchmark/benchmark.h>

#include "params/model.h"
#include "params/preset_file.h"
#include "params/store_ops.h"
#include "params/value_tables.h"

namespace {

void BM_BuildValueTables(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(halvo::BuildValueTables());
}
BENCHMARK(BM_BuildValueTables);

void BM_BuildTablesAndDefaultImage(benchmark::State& state) {
  for (auto _ : state) {
    auto tables = halvo::BuildValueTables();
    benchmark::DoNotOptimize(tables);
    halvo::ParamModel model;
    halvo::BuildDefaultImage(model);
    benchmark::DoNotOptimize(model.store.Flat(0));
  }
}
BENCHMARK(BM_BuildTablesAndDefaultImage);

void BM_EncodeDecodePreset(benchmark::State& state) {
  halvo::ParamModel model;
  halvo::BuildDefaultImage(model);
  halvo::RecordImage image;
  std::string error;
  for (auto _ : state) {
    const auto bytes = halvo::EncodePreset(model.store);
    benchmark::DoNotOptimize(halvo::DecodePreset(bytes, image, error));
  }
}
BENCHMARK(BM_EncodeDecodePreset);

}  // namespace

BENCHMARK_MAIN();
