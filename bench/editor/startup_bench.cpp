// Start-up of the editor to the first painted main window.
//
//   ColdStartToFirstPaint   a fresh process each time: program start, libraries, application
//                           object, skin images, window load (default image, 183 faders...),
//                           show, first paint. What a user waits for.
//   ColdStartToFirstPaint/zh_CN  the same with the editor in Simplified Chinese: its catalogues
//                           and its skin legends (only those shown are decoded, in place of the
//                           English ones) must not make the start slower.
//   WindowLoadToFirstPaint  the same inside one process, after the first time (caches warm):
//                           the window's own share.
//
// Run with QT_QPA_PLATFORM=offscreen (set here when unset). The child mode (--child) is the
// measured program.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <cstring>
#include <memory>

#include "editor/editor_session.h"
#include "editor/frm_eq.h"
#include "i18n/ui_language.h"

namespace {

// Creates the editor as halvo-editor does (no option: it searches for the real processor) and
// returns once its client area has been painted.
bool StartEditorAndWaitForPaint() {
  struct PaintWatch : QObject {
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted = true;
      return false;
    }
  } watch;
  halvo::EditorSession session{halvo::EditorOptions{}};
  halvo::frmEQ& window = session.MainWindow();
  if (!window.Loaded()) return false;
  window.centralWidget()->installEventFilter(&watch);
  window.show();
  const QDeadlineTimer deadline(10000);
  while (!watch.painted && !deadline.hasExpired()) QApplication::processEvents();
  window.centralWidget()->removeEventFilter(&watch);
  return watch.painted;
}

QString gSelf;

void ColdStartToFirstPaint(benchmark::State& state, const char* language) {
  for (auto _ : state) {
    QProcess child;
    child.start(gSelf, {QStringLiteral("--child"), QString::fromLatin1(language)});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) {
      state.SkipWithError("the child did not paint its window");
      break;
    }
  }
}
BENCHMARK_CAPTURE(ColdStartToFirstPaint, en, "en")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(ColdStartToFirstPaint, zh_CN, "zh_CN")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

void WindowLoadToFirstPaint(benchmark::State& state) {
  static const bool warm = StartEditorAndWaitForPaint();  // skin images, fonts: once a process
  if (!warm) state.SkipWithError("no paint");
  for (auto _ : state) {
    if (!StartEditorAndWaitForPaint()) {
      state.SkipWithError("no paint");
      break;
    }
  }
}
BENCHMARK(WindowLoadToFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) {
    QApplication app(argc, argv);
    // As halvo-editor does at start, before its windows exist.
    halvo::ApplyLanguage(halvo::LanguageFromCode(QString::fromLatin1(argc > 2 ? argv[2] : "en"))
                             .value_or(halvo::UiLanguage::English));
    return StartEditorAndWaitForPaint() ? 0 : 1;
  }
  QApplication app(argc, argv);
  gSelf = QApplication::applicationFilePath();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
