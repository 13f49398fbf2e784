// halvo-ctl pull, the whole program as a script runs it, against halvo-sim answering every
// request 1 ms late (--latency 1: the reports of a reply all come due 1 ms after the request).
//
// The floor is what no implementation can beat: the process start (halvo-ctl listing one page's
// items: program start, Qt, the parameter model, exit; a run that searches for an absent
// processor waits for it to appear up to --timeout, so it cannot stand for the start) plus 1 ms
// for each request of the full read, counted on the virtual processor. Counters: median_ms of
// the pulls, start_ms, requests, reports (out and in), floor_ms and ratio_to_floor (the goal is
// 1.3 or less).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench_main.h"
#include "device/virtual_processor.h"
#include "link/packet.h"
#include "session/console_prompts.h"
#include "session/processor_session.h"

extern char** environ;

namespace {

pid_t Spawn(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Wall time of one run in ms; negative when it failed.
double TimedRun(const std::vector<std::string>& args, int expectedStatus) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = Spawn(args);
  if (pid < 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != expectedStatus) return -1;
  return took.count();
}

struct FullRead {
  int requests = 0;
  int reports = 0;
};

// The requests of the full read and the reports they exchange, on the in-process virtual
// processor.
FullRead CountFullRead() {
  halvo::ConsolePrompts prompts(QStringLiteral("bench"));
  halvo::ProcessorSession session(halvo::DeviceOptions{true, {}, {}}, prompts);
  FullRead read;
  halvo::VirtualProcessor& processor = *session.DemoProcessor();
  processor.SetObserver(
      [&](const halvo::ProcessorRequest& request, std::span<const std::uint8_t> reply) {
        if (request.command == static_cast<std::uint8_t>(halvo::DeviceCommand::Identify)) return;
        read.requests += 1;
        read.reports += 1 + static_cast<int>(processor.ToInputReports(reply).size());
      });
  if (session.Connect(5000) != halvo::ProcessorSession::Reach::Ready) return {};
  return read;
}

void BM_CtlPull(benchmark::State& state) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("halvo-ctl-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string socket = (folder / "sim.sock").string();
  const std::string file = (folder / "pulled.Orvane02").string();
  const pid_t sim = Spawn({HALVO_SIM_BIN, "--socket", socket, "--latency", "1"});
  for (int i = 0; i < 500 && !std::filesystem::exists(socket); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const FullRead read = CountFullRead();

  std::vector<double> starts;
  std::vector<double> pulls;
  for (auto _ : state) {
    const double start = TimedRun({HALVO_CTL_BIN, "list", "main"}, 0);
    const double pull = TimedRun({HALVO_CTL_BIN, "pull", file, "--device-socket", socket}, 0);
    if (start < 0 || pull < 0) {
      state.SkipWithError("a run failed");
      break;
    }
    starts.push_back(start);
    pulls.push_back(pull);
    state.SetIterationTime(pull / 1000.0);
  }
  if (sim > 0) {
    kill(sim, SIGTERM);
    waitpid(sim, nullptr, 0);
  }
  std::filesystem::remove_all(folder);
  const double startMs = halvo::bench::Median(starts);
  const double floorMs = startMs + read.requests;
  state.counters["median_ms"] = halvo::bench::Median(pulls);
  state.counters["start_ms"] = startMs;
  state.counters["requests"] = read.requests;
  state.counters["reports"] = read.reports;
  state.counters["floor_ms"] = floorMs;
  state.counters["ratio_to_floor"] = floorMs > 0 ? halvo::bench::Median(pulls) / floorMs : 0.0;
}
BENCHMARK(BM_CtlPull)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return halvo::bench::RunBenchmarksIn<QCoreApplication>(argc, argv);
}
