// halvo-screenshots: renders the editor's main window, running on the built-in virtual
// processor, page by page (and the effect page's three equaliser sets) into PNG files, so the
// layout can be looked at without a display:
//
//   QT_QPA_PLATFORM=offscreen halvo-screenshots OUTDIR [--offline] [--width W --height H]
//                                                     [--language zh_CN|zh_TW|en]
//
// QT_SCALE_FACTOR=2 renders at a device pixel ratio of 2.
//
// Files: page-0.png .. page-7.png, page-3-echo.png, page-3-reverb.png, page-3-effect.png,
// transfer.png (the window during a bulk transfer), and for the link's health:
// status-healthy.png and status-retries.png (the window; the status line on its title strip),
// status-tooltip.png (the counters its hover shows) and connection-log.png (the log window
// during a full read, the processor answering slowly); pending.png (a preset file named at
// start waiting for the processor, offline), edit-menu.png (Edit with Undo and Redo) and
// unsent-edits.png (the question when the processor appears while edits wait).

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "controls/ui_fonts.h"
#include "device/virtual_processor.h"
#include "editor/connection_log_window.h"
#include "editor/editor_session.h"
#include "editor/frm_eq.h"
#include "editor/link_status_line.h"
#include "editor/preset_script.h"
#include "editor/qt_prompts.h"
#include "editor/unsent_edits_question.h"
#include "i18n/ui_language.h"
#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "link/prompts.h"
#include "params/preset_file.h"

namespace {

// Messages go to the terminal; questions are answered No, dialogs cancelled.
class TerminalPrompts : public halvo::Prompts {
 public:
  void Message(const QString& text, halvo::PromptIcon, const QString&) override {
    std::fprintf(stderr, "message: %s\n", text.toLocal8Bit().constData());
  }
  bool Question(const QString& text, halvo::PromptIcon, const QString&) override {
    std::fprintf(stderr, "question (answered No): %s\n", text.toLocal8Bit().constData());
    return false;
  }
  QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

bool Save(halvo::frmEQ& window, const QString& path) {
  // The graph draws the page's new curves on its deferred-draw timer.
  const QDeadlineTimer deadline(2000);
  do {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  } while (window.RedrawTimer().isActive() && !deadline.hasExpired());
  const bool ok = window.grab().save(path);
  std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write",
               path.toLocal8Bit().constData());
  return ok;
}

bool SaveWidget(QWidget& widget, const QString& path) {
  QApplication::processEvents();
  const bool ok = widget.grab().save(path);
  std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "could not write",
               path.toLocal8Bit().constData());
  return ok;
}

bool SaveLinkHealth(halvo::EditorSession& session, const QDir& out) {
  halvo::frmEQ& window = session.MainWindow();
  halvo::VirtualProcessor& processor = *session.DemoProcessor();
  bool ok = true;
  window.StatusLine()->Refresh();
  ok &= Save(window, out.filePath(QStringLiteral("status-healthy.png")));

  // Two replies lost and one corrupted: the write goes through on its fourth attempt.
  processor.Faults().dropReplies = 2;
  processor.Faults().corruptChecksums = 1;
  session.Link().SendDeviceCommand(halvo::DeviceCommand::WriteParameter, 0, 3);
  window.StatusLine()->Refresh();
  ok &= Save(window, out.filePath(QStringLiteral("status-retries.png")));
  QLabel tip(window.StatusLine()->ToolTipText());
  tip.setWindowFlags(Qt::ToolTip);
  tip.setMargin(6);
  tip.setStyleSheet(QStringLiteral("background: #ffffe1; color: black;"));
  tip.adjustSize();
  tip.show();
  ok &= SaveWidget(tip, out.filePath(QStringLiteral("status-tooltip.png")));

  // The log window while the full read runs against a processor answering 10 ms late per
  // report, taken halfway through.
  window.ShowConnectionLog();
  halvo::ConnectionLogWindow& log = *window.ConnectionLog();
  processor.Faults().latencyMs = 10;
  bool grabbed = false;
  QTimer::singleShot(250, &log, [&] {
    ok &= SaveWidget(log, out.filePath(QStringLiteral("connection-log.png")));
    grabbed = true;
  });
  session.Bulk().BulkRead(0, true, halvo::DeviceCommand::ReadBlock);
  processor.Faults().latencyMs = 0;
  if (!grabbed) {
    std::fprintf(stderr, "the full read ended before the log window was taken\n");
    ok = false;
  }
  log.close();
  return ok;
}

// The pending preset file on the title strip (offline), the Edit menu and the question about
// unsent edits (the program's own box, closed again by its last button).
bool SaveEditorStates(halvo::EditorSession& session, const QDir& out, const QString& scratch) {
  halvo::frmEQ& window = session.MainWindow();
  bool ok = true;
  if (!session.Supervision().Online()) {
    const QString file = QDir(scratch).filePath(QStringLiteral("club-evening.Orvane02"));
    std::string error;
    halvo::WritePresetFile(file.toStdString(), session.Model().store, error);
    halvo::PresetScriptOptions options;
    options.pendingFile = file;
    halvo::PresetScript script(session, options);
    script.Start();
    script.WatchTimer().stop();
    ok &= Save(window, out.filePath(QStringLiteral("pending.png")));
  }
  // By its name: its caption is in the language shown.
  if (auto* edit = window.findChild<QMenu*>(QStringLiteral("menuEdit"))) {
    edit->popup(window.mapToGlobal(QPoint(40, 20)));
    ok &= SaveWidget(*edit, out.filePath(QStringLiteral("edit-menu.png")));
    edit->hide();
  }
  halvo::QtPrompts boxes(&window);
  QTimer::singleShot(300, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    ok &= SaveWidget(*box, out.filePath(QStringLiteral("unsent-edits.png")));
    box->buttons().last()->click();
  });
  boxes.ChooseAnswer(halvo::UnsentEditsQuestion::Text(3), halvo::UnsentEditsQuestion::Answers(),
                     halvo::PromptIcon::Question, QString());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Text draws with the shipped faces, whatever fonts the machine has.
  halvo::UseUiFontAsApplicationFont();
  // In the system's language, as the editor starts: LANGUAGE=zh_TW shows Traditional Chinese.
  halvo::ApplyLanguage(halvo::SystemLanguage());
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Renders every page of the editor's main window to PNG files."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("outdir"), QStringLiteral("Folder for the PNGs."));
  const QCommandLineOption offline(QStringLiteral("offline"),
                                   QStringLiteral("Stay offline (default image)."));
  const QCommandLineOption width(QStringLiteral("width"), QStringLiteral("Window width."),
                                 QStringLiteral("pixels"), QStringLiteral("980"));
  const QCommandLineOption height(QStringLiteral("height"), QStringLiteral("Window height."),
                                  QStringLiteral("pixels"), QStringLiteral("660"));
  const QCommandLineOption language(QStringLiteral("language"),
                                    QStringLiteral("Language shown (default English)."),
                                    QStringLiteral("code"), QStringLiteral("en"));
  parser.addOption(offline);
  parser.addOption(width);
  parser.addOption(height);
  parser.addOption(language);
  parser.process(app);
  const std::optional<halvo::UiLanguage> shown = halvo::LanguageFromCode(parser.value(language));
  if (!shown) {
    std::fprintf(stderr, "halvo-screenshots: no language \"%s\" (en, zh_CN, zh_TW)\n",
                 qPrintable(parser.value(language)));
    return 2;
  }
  halvo::ApplyLanguage(*shown);
  if (parser.positionalArguments().size() != 1) {
    std::fprintf(stderr, "halvo-screenshots: name one output folder (see --help)\n");
    return 2;
  }
  const QDir out(parser.positionalArguments().first());
  if (!QDir().mkpath(out.path())) {
    std::fprintf(stderr, "halvo-screenshots: cannot create %s\n",
                 out.path().toLocal8Bit().constData());
    return 2;
  }

  TerminalPrompts prompts;
  QTemporaryDir presets;
  halvo::EditorOptions options;
  options.demo = true;
  options.presetFolder = presets.path();
  halvo::EditorSession session(options, &prompts);
  halvo::frmEQ& window = session.MainWindow();
  if (!window.Loaded()) {
    std::fprintf(stderr, "%s\n", window.LoadError().toLocal8Bit().constData());
    return 1;
  }
  window.resize(parser.value(width).toInt(), parser.value(height).toInt());
  window.show();
  if (!parser.isSet(offline)) {
    // The supervision finds the virtual processor and reads its whole image.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() &&
           !(session.Supervision().Online() && !session.Bulk().Running() &&
             !session.Supervision().BulkReadPending())) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (!session.Supervision().Online()) std::fprintf(stderr, "warning: still offline\n");
  }
  bool ok = true;
  for (int page = 0; page < 8; ++page) {
    window.ShowPage(page);
    ok &= Save(window, out.filePath(QStringLiteral("page-%1.png").arg(page)));
  }
  window.ShowPage(3);
  const char* sets[] = {"echo", "reverb", "effect"};
  for (int s = 0; s < 3; ++s) {
    window.ShowEffectSet(s);
    ok &= Save(window, out.filePath(QStringLiteral("page-3-%1.png").arg(QLatin1String(sets[s]))));
  }
  // The transfer state: the window disabled, the progress bar over the title strip.
  window.SetMainEnabled(false);
  window.ShowProgress(true);
  window.SetProgressValue(40);
  ok &= Save(window, out.filePath(QStringLiteral("transfer.png")));
  window.ShowProgress(false);
  window.SetMainEnabled(true);
  window.ShowPage(0);
  ok &= SaveEditorStates(session, out, presets.path());
  if (!parser.isSet(offline)) ok &= SaveLinkHealth(session, out);
  return ok ? 0 : 1;
}
