// filtershots: renders the filter import of an editor running on the built-in virtual
// processor to PNG files: the confirmation dialog over the main window, and the music page
// after the import was confirmed.
//
//   QT_QPA_PLATFORM=offscreen filtershots OUTDIR
//
// Files: filter-import-confirm.png, filter-import-page.png.

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "editor/editor_session.h"
#include "editor/filter_exchange.h"
#include "editor/frm_eq.h"
#include "editor/report_dialog.h"
#include "link/prompts.h"

namespace {

using namespace halvo;

constexpr const char* kSample =
    "Filter Settings file\n"
    "Room EQ V5.31.3\n"
    "Dated: 25.07.2025 20:00:29\n"
    "Notes:\n"
    "Equaliser: Generic\n"
    "Preamp: -6.2 dB\n"
    "Filter  1: ON  PK       Fc   63.0 Hz  Gain  -5.0 dB  Q  4.00\n"
    "Filter  2: ON  LS       Fc   80.0 Hz  Gain   3.0 dB  Q  0.80\n"
    "Filter  3: ON  HS       Fc 8000   Hz  Gain  -2.0 dB  Q  0.80\n"
    "Filter  4: ON  None\n"
    "Filter  5: OFF PK       Fc 1000   Hz  Gain   0.0 dB  Q  1.00\n"
    "Filter  6: ON  PK       Fc  160   Hz  Gain  -9.5 dB  Q  6.50\n"
    "Filter  7: ON  PK       Fc 2500   Hz  Gain  15.0 dB  Q  1.20\n"
    "Filter  8: ON  BP       Fc 1000   Hz  Q  1.00\n"
    "Filter  9: ON  HP       Fc   30   Hz\n";

// The sample file for the open dialog; the confirmation is drawn, saved and answered Yes.
class ShotPrompts : public Prompts {
 public:
  QString file;
  QString confirmPicture;
  QWidget* owner = nullptr;
  bool saved = false;

  void Message(const QString& text, PromptIcon, const QString&) override {
    std::fprintf(stderr, "message: %s\n", text.toLocal8Bit().constData());
  }
  bool Question(const QString& text, PromptIcon, const QString&) override {
    std::fprintf(stderr, "question (answered No): %s\n", text.toLocal8Bit().constData());
    return false;
  }
  QString OpenFileName(const QString&, const QString&, const QString&) override { return file; }
  QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
  bool ConfirmReport(const PromptReport& report) override {
    ReportDialog dialog(report, owner);
    dialog.show();
    for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    saved = dialog.grab().save(confirmPicture);
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: filtershots OUTDIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) return 2;
  QTemporaryDir presets;
  ShotPrompts prompts;
  prompts.file = presets.filePath(QStringLiteral("room.txt"));
  prompts.confirmPicture = out.filePath(QStringLiteral("filter-import-confirm.png"));
  QFile sample(prompts.file);
  if (!sample.open(QIODevice::WriteOnly) || sample.write(kSample) < 0) return 1;
  sample.close();

  EditorOptions options;
  options.demo = true;
  options.presetFolder = presets.path();
  EditorSession session(options, &prompts);
  frmEQ& window = session.MainWindow();
  session.Processor().SupervisionTimer().stop();
  prompts.owner = &window;
  window.show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
  window.MenuAction(QStringLiteral("cmdImportFilters"))->trigger();
  const QDeadlineTimer deadline(5000);
  do {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  } while (window.RedrawTimer().isActive() && !deadline.hasExpired());
  const QString page = out.filePath(QStringLiteral("filter-import-page.png"));
  const bool ok = prompts.saved && window.grab().save(page);
  std::printf("%s\n%s\n", qPrintable(prompts.confirmPicture), qPrintable(page));
  return ok ? 0 : 1;
}
