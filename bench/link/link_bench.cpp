// One WriteParameter round trip against the virtual processor over the in-process backend,
// with the pacing of a full-speed interrupt endpoint (one report per millisecond each way, so
// 2 ms is the physical floor of a one-report request and its one-report reply).
//   BM_WriteParameterRoundTrip/0   input reports are read as soon as they are due
//   BM_WriteParameterRoundTrip/5   the transport's 5 ms poll
// Counters: median_ms of the single round trips and its ratio to the 2 ms floor.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_main.h"
#include "device/inprocess_backend.h"
#include "device/virtual_processor.h"
#include "link/device_link.h"
#include "link/link_supervisor.h"
#include "link/prompts.h"
#include "link/usb_comm.h"
#include "params/store_ops.h"

namespace {

class AlwaysOnline : public halvo::LinkSupervisor {
 public:
  bool Online() const override { return true; }
  void GoOnline(bool) override {}
  void GoOffline() override {}
  void SyncReceived() override {}
  bool AppClosing() const override { return false; }
};

constexpr double kFloorMs = 2.0;

void BM_WriteParameterRoundTrip(benchmark::State& state) {
  halvo::ParamModel model;
  halvo::BuildDefaultImage(model);
  AlwaysOnline supervisor;
  halvo::SilentPrompts prompts;
  halvo::VirtualProcessor processor;
  halvo::InProcessBackend backend;
  backend.Attach(processor);
  backend.SetUsbCadence(true);
  halvo::UsbComm usb(backend, prompts);
  usb.SetVendorID(QStringLiteral("&H1210"));
  usb.SetProductID(QStringLiteral("&H0042"));
  usb.SetPollInterval(static_cast<int>(state.range(0)));
  usb.Start();
  halvo::DeviceLink link(model, usb, supervisor, prompts);

  std::vector<double> trips;
  int value = 0;
  for (auto _ : state) {
    halvo::WriteValue(model.store, 1024, 0, ++value % 200);
    const auto start = std::chrono::steady_clock::now();
    const bool ok = link.SendDeviceCommand(halvo::DeviceCommand::WriteParameter, 0, 1024);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!ok) state.SkipWithError("no reply");
    state.SetIterationTime(took.count());
    trips.push_back(took.count() * 1000.0);
  }
  const double median = halvo::bench::Median(trips);
  state.counters["median_ms"] = median;
  state.counters["ratio_to_floor"] = median / kFloorMs;
}
BENCHMARK(BM_WriteParameterRoundTrip)
    ->Arg(0)
    ->Arg(5)
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return halvo::bench::RunBenchmarksIn<QCoreApplication>(argc, argv);
}
