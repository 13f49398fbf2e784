// measureshots: renders the measurement window of an editor running on the built-in virtual
// processor and its simulated room to PNG files: idle, measuring (with the meter), between two
// positions, a refused capture, the fit's report, and the main window's graph with the measured,
// target and predicted curves at pixel ratio 1 and 2.
//
//   QT_QPA_PLATFORM=offscreen measureshots OUTDIR
//
// Files: measure-idle.png, measure-running.png, measure-between.png, measure-refused.png,
// measure-fit-report.png, measure-graph-1x.png, measure-graph-2x.png, measure-main.png.

#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <cstdio>

#include "editor/editor_session.h"
#include "editor/frm_eq.h"
#include "editor/measure_window.h"
#include "editor/report_dialog.h"
#include "link/prompts.h"
#include "response/graph_renderer.h"
#include "response/graph_widget.h"

namespace {

using namespace halvo;

void Settle() {
  for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Pictures the report and answers it Yes.
class ShotPrompts : public Prompts {
 public:
  QString reportPicture;
  QWidget* owner = nullptr;
  bool saved = false;

  void Message(const QString& text, PromptIcon, const QString&) override {
    std::fprintf(stderr, "message: %s\n", text.toLocal8Bit().constData());
  }
  bool Question(const QString&, PromptIcon, const QString&) override { return false; }
  QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
  bool ConfirmReport(const PromptReport& report) override {
    ReportDialog dialog(report, owner);
    dialog.show();
    Settle();
    saved = dialog.grab().save(reportPicture);
    return true;
  }
};

// A sweep that is still playing: the meter shows a level, the run never ends by itself.
class RunningPath : public AudioPath {
 public:
  int Rate() const override { return 48000; }
  void Start(std::vector<float>, std::size_t, LevelCallback level, DoneCallback done) override {
    done_ = std::move(done);
    level(-17.4);
  }
  void Stop() override {
    AudioRun run;
    run.stopped = true;
    if (done_) done_(std::move(run));
  }

 private:
  DoneCallback done_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: measureshots OUTDIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) return 2;
  QTemporaryDir presets;
  ShotPrompts prompts;
  prompts.reportPicture = out.filePath(QStringLiteral("measure-fit-report.png"));

  EditorOptions options;
  options.demo = true;
  options.presetFolder = presets.path();
  EditorSession session(options, &prompts);
  frmEQ& window = session.MainWindow();
  session.Processor().SupervisionTimer().stop();
  prompts.owner = &window;
  window.show();
  Settle();
  window.MenuAction(QStringLiteral("cmdMeasure"))->trigger();
  MeasureWindow& m = *session.Measure().Window();
  Settle();
  bool ok = true;
  const auto shot = [&](QWidget& w, const char* name) {
    Settle();
    const QString path = out.filePath(QString::fromLatin1(name));
    ok = w.grab().save(path) && ok;
    std::printf("%s\n", qPrintable(path));
  };
  shot(m, "measure-idle.png");

  RunningPath running;
  m.SetAudioPath(&running);
  m.PositionsBox()->setValue(3);
  m.StartMeasurement();
  m.Progress()->setValue(420);
  shot(m, "measure-running.png");
  m.StopMeasurement();
  m.SetAudioPath(nullptr);

  m.StartMeasurement();
  shot(m, "measure-between.png");
  m.DemoPath()->Options().inputGainDb = 30.0;
  m.MeasureNextPosition();
  shot(m, "measure-refused.png");
  m.DemoPath()->Options().inputGainDb = 0.0;
  m.MeasureNextPosition();
  m.MeasureNextPosition();
  m.FitEqualiser();
  shot(m, "measure-done.png");
  shot(window, "measure-main.png");

  // The graph alone at both pixel ratios, as the main window draws it.
  ResponseGraph& graph = *window.Graph();
  for (const qreal ratio : {1.0, 2.0}) {
    GraphRenderer renderer(session.Model(), window.Curves());
    renderer.EnsureBuffers(graph.size(), ratio);
    renderer.SetOverlay(graph.Renderer().Overlay());
    renderer.DrawOtherCurves();
    renderer.DrawGraph(GraphFade{}, false);
    const QString path = out.filePath(ratio > 1.0 ? QStringLiteral("measure-graph-2x.png")
                                                  : QStringLiteral("measure-graph-1x.png"));
    ok = renderer.GraphFrontImage().save(path) && ok;
    std::printf("%s\n", qPrintable(path));
  }
  return ok && prompts.saved ? 0 : 1;
}
