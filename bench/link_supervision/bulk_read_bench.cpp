// The full BulkRead after the handshake (ReadStatus, 10 ReadVisibility, 16 page blocks) against
// the virtual processor over the in-process backend, with the pacing of a full-speed interrupt
// endpoint: one report per millisecond each way. A request then costs at least 1 ms for its
// output report plus 1 ms per input report of its reply, so the reports exchanged set the floor.
//   BM_FullBulkRead/reply_poll:1   the editor as built: 5 ms transport poll, and the transport
//                                  waited on in 1 ms slices while a request waits
//   BM_FullBulkRead/reply_poll:0   the 5 ms transport poll alone (for comparison)
// Counters: median_ms of the single reads, floor_ms and their ratio.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_main.h"
#include "device/inprocess_backend.h"
#include "device/virtual_processor.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "link/prompts.h"
#include "link/usb_comm.h"
#include "params/store_ops.h"
#include "params/undo_history.h"
#include "session/console_link_window.h"

namespace {

void BM_FullBulkRead(benchmark::State& state) {
  bool appClosing = false;
  halvo::ParamModel model;
  halvo::InitializeParamModel(model);
  halvo::SilentPrompts prompts;
  halvo::ConsoleLinkWindow window;
  halvo::VirtualProcessor processor;
  halvo::InProcessBackend backend;
  backend.Attach(processor);
  backend.SetUsbCadence(true);
  halvo::UsbComm usb(backend, prompts);
  usb.SetVendorID(QStringLiteral("&H1210"));
  usb.SetProductID(QStringLiteral("&H0042"));
  halvo::LinkState link_state(usb, prompts, appClosing);
  halvo::DeviceLink link(model, usb, link_state, prompts);
  halvo::UndoHistory undo(model);
  halvo::BulkTransfer bulk(model, link, window, prompts, undo);
  link_state.Attach(window, link, bulk);

  // Reports exchanged by the requests of one read: 1 out, and the reply's reports in.
  int reports = 0;
  processor.SetObserver([&](const halvo::ProcessorRequest&, std::span<const std::uint8_t> reply) {
    reports += 1 + static_cast<int>(processor.ToInputReports(reply).size());
  });

  // The handshake: the identification request, then its reply delivered by the poll.
  if (state.range(0) == 0) {
    QObject::disconnect(&link, &halvo::DeviceLink::RequestSent, &link_state.ReplyPoll(), nullptr);
  }
  usb.Start();
  for (int i = 0; i < halvo::LinkState::kSearchEveryTicks; ++i) link_state.SupervisionTick();
  const QDeadlineTimer cap(2000);
  while (!link_state.Online() && !cap.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  if (!link_state.Online()) {
    state.SkipWithError("no handshake");
    return;
  }

  std::vector<double> reads;
  double floorMs = 0.0;
  for (auto _ : state) {
    reports = 0;
    const auto start = std::chrono::steady_clock::now();
    const bool ok = bulk.BulkRead(0, true, halvo::DeviceCommand::ReadBlock);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!ok) state.SkipWithError("read failed");
    state.SetIterationTime(took.count());
    reads.push_back(took.count() * 1000.0);
    floorMs = reports;
  }
  usb.Stop();
  const double median = halvo::bench::Median(reads);
  state.counters["median_ms"] = median;
  state.counters["floor_ms"] = floorMs;
  state.counters["ratio_to_floor"] = floorMs > 0 ? median / floorMs : 0.0;
}
BENCHMARK(BM_FullBulkRead)
    ->ArgName("reply_poll")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return halvo::bench::RunBenchmarksIn<QCoreApplication>(argc, argv);
}
