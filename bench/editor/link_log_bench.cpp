// What the connection log window costs the link: a full read and 1,000 WriteParameter round
// trips of the editor against the virtual processor at the pace of a full-speed interrupt
// endpoint (one report per millisecond each way), with the log window open and with it
// closed. The link's monitor records in both cases; the open window adds its view updates
// (five a second) and their text.
//
//   FullReadAnd1000Writes   runs the two cases alternately, 9 times each, so that a noisy
//                           machine affects both alike. Counters: closed_ms and open_ms (the
//                           medians of one read plus 1,000 writes), open_to_closed (their
//                           ratio) and pair_ratio (the median of the ratios of neighbouring
//                           runs, which a slow drift of the machine's load does not move).
//   PauseAFullRing          what a click on Pause costs with 10,000 events kept (a fader's
//                           writes and their replies): the rows take a copy of the events.
//   FormatAFullRing         the text of the same 10,000 events, for comparison: what a pause
//                           cost when it kept the rows' text.
//
// Run with QT_QPA_PLATFORM=offscreen (set here when unset).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_main.h"
#include "device/inprocess_backend.h"
#include "editor/connection_log_window.h"
#include "editor/editor_session.h"
#include "editor/frm_eq.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "link/link_text.h"
#include "link/packet.h"
#include "link/prompts.h"
#include "params/store_ops.h"

namespace {

constexpr int kWrites = 1000;
constexpr int kRounds = 9;
// A music-page level (a plain value).
constexpr int kAddress = 1024;

void FullReadAnd1000Writes(benchmark::State& state) {
  halvo::SilentPrompts prompts;
  QTemporaryDir presets;
  halvo::EditorOptions options;
  options.demo = true;
  options.presetFolder = presets.path();
  halvo::EditorSession session(options, &prompts);
  session.InProcess()->SetUsbCadence(true);
  halvo::frmEQ& window = session.MainWindow();
  window.show();
  // Online and read as the program does it, the supervision timer running throughout.
  const QDeadlineTimer cap(10000);
  while (!cap.hasExpired() && !(session.Supervision().Online() && !session.Bulk().Running() &&
                                !session.Supervision().BulkReadPending())) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  if (!session.Supervision().Online()) {
    state.SkipWithError("not online");
    return;
  }
  window.ShowConnectionLog();
  halvo::ConnectionLogWindow& log = *window.ConnectionLog();
  log.close();

  halvo::ParamModel& model = session.Model();
  halvo::DeviceLink& link = session.Link();
  int value = 0;
  const auto run = [&]() -> double {
    const auto start = std::chrono::steady_clock::now();
    bool ok = session.Bulk().BulkRead(0, true, halvo::DeviceCommand::ReadBlock);
    for (int i = 0; i < kWrites && ok; ++i) {
      halvo::WriteValue(model.store, kAddress, 0, ++value % 150);
      ok = link.SendDeviceCommand(halvo::DeviceCommand::WriteParameter, 0, kAddress);
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (!ok) state.SkipWithError("a request failed");
    return took.count();
  };

  std::vector<double> closed, open, pairs;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      closed.push_back(run());
      window.ShowConnectionLog();
      open.push_back(run());
      log.close();
      pairs.push_back(open.back() / closed.back());
    }
  }
  state.counters["closed_ms"] = halvo::bench::Median(closed);
  state.counters["open_ms"] = halvo::bench::Median(open);
  state.counters["open_to_closed"] = halvo::bench::Median(open) / halvo::bench::Median(closed);
  state.counters["pair_ratio"] = halvo::bench::Median(pairs);
}
BENCHMARK(FullReadAnd1000Writes)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A ring full of a fader's writes and their replies.
struct FullRing {
  FullRing() {
    halvo::InitializeParamModel(model);
    halvo::DevicePacket packet;
    const auto write = halvo::DeviceCommand::WriteParameter;
    const std::uint8_t reply[] = {static_cast<std::uint8_t>(write), halvo::kAcceptedByte};
    for (int i = 0; i < halvo::LinkMonitor::kLogCapacity / 2; ++i) {
      halvo::WriteValue(model.store, kAddress, 0, i % 150);
      packet.Build(write, 0, kAddress, model, 0);
      monitor.RequestSent(static_cast<std::uint8_t>(write), 1, packet.Bytes(), monitor.NowUs());
      monitor.ReplyReceived(reply);
    }
  }
  halvo::ParamModel model;
  halvo::LinkMonitor monitor{model};
};

void PauseAFullRing(benchmark::State& state) {
  const FullRing ring;
  halvo::LinkLogRows rows(ring.monitor);
  rows.Refresh();
  for (auto _ : state) {
    rows.SetFrozen(true);
    rows.SetFrozen(false);
  }
  state.counters["rows"] = rows.Count();
}
BENCHMARK(PauseAFullRing)->Unit(benchmark::kMillisecond);

void FormatAFullRing(benchmark::State& state) {
  const FullRing ring;
  for (auto _ : state) benchmark::DoNotOptimize(halvo::LinkLogText(ring.monitor, false));
}
BENCHMARK(FormatAFullRing)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return halvo::bench::RunBenchmarksIn<QApplication>(argc, argv); }
