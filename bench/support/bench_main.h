#pragma once

// What every benchmark program shares: its main() inside a Qt application, and the median the
// counters quote (the machine is shared; a median shrugs off the odd slow round).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <type_traits>
#include <vector>

namespace halvo::bench {

// Runs the benchmarks the command line names inside an App (QCoreApplication, QGuiApplication
// or QApplication). The GUI kinds draw offscreen unless the environment picks a platform.
template <typename App>
int RunBenchmarksIn(int argc, char** argv) {
  if constexpr (!std::is_same_v<App, QCoreApplication>) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  App app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace halvo::bench
