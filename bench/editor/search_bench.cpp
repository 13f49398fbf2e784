// The editor searching for a processor that is not attached, on the real hidapi backend.
//
//   TransportSearching    the transport alone, 2 s a repetition: enumerations per second and
//                         the process's CPU time per second of searching
//   EditorSearching       the whole editor as halvo-editor starts it without options, 10 s a
//                         repetition: CPU time of the process over those 10 s
//
// Run with QT_QPA_PLATFORM=offscreen (set here when unset) on a machine without the processor.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <ctime>
#include <memory>

#include "bench_main.h"
#include "editor/editor_session.h"
#include "editor/frm_eq.h"
#include "link/hid_backend.h"
#include "link/prompts.h"
#include "link/usb_comm.h"
#ifdef HALVO_HAVE_HIDAPI
#include "link/hidapi_backend.h"
#endif

namespace {

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void RunEventsFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Counts the enumerations the transport asks for.
class CountingBackend : public halvo::HidBackend {
 public:
  explicit CountingBackend(halvo::HidBackend& inner) : inner_(inner) {}
  std::vector<halvo::HidDeviceInfo> Enumerate(std::uint16_t vendorId,
                                              std::uint16_t productId) override {
    ++enumerations;
    return inner_.Enumerate(vendorId, productId);
  }
  halvo::HidOpenResult Open(const std::string& path) override { return inner_.Open(path); }
  int enumerations = 0;

 private:
  halvo::HidBackend& inner_;
};

void TransportSearching(benchmark::State& state) {
#ifdef HALVO_HAVE_HIDAPI
  constexpr int kMs = 2000;
  halvo::HidapiBackend hidapi;
  CountingBackend backend(hidapi);
  halvo::SilentPrompts prompts;
  halvo::UsbComm usb(backend, prompts);
  usb.SetVendorID(QStringLiteral("&H1210"));
  usb.SetProductID(QStringLiteral("&H0042"));
  for (auto _ : state) {
    backend.enumerations = 0;
    const double cpu = ProcessCpuSeconds();
    usb.Start();
    RunEventsFor(kMs);
    usb.Stop();
    state.counters["enumerations_per_s"] = backend.enumerations * 1000.0 / kMs;
    state.counters["cpu_ms_per_s"] = (ProcessCpuSeconds() - cpu) * 1000.0 * 1000.0 / kMs;
  }
#else
  state.SkipWithError("built without hidapi");
#endif
}
BENCHMARK(TransportSearching)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void EditorSearching(benchmark::State& state) {
  constexpr int kMs = 10000;
  for (auto _ : state) {
    halvo::EditorSession session{halvo::EditorOptions{}};
    session.MainWindow().show();
    RunEventsFor(500);  // first paint and settling, not counted
    const double cpu = ProcessCpuSeconds();
    RunEventsFor(kMs);
    state.counters["cpu_ms_per_10s"] = (ProcessCpuSeconds() - cpu) * 1000.0;
  }
}
BENCHMARK(EditorSearching)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // The search measures an absent processor, not a socket the shell may name.
  qunsetenv("HALVO_DEVICE_SOCKET");
  return halvo::bench::RunBenchmarksIn<QApplication>(argc, argv);
}
