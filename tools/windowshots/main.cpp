// windowshots: renders the installer password window, the three secondary setting windows and
// the main window's other windows and boxes of an editor running on the built-in virtual processor
// (online) to PNG files, as a person sees them after a few real clicks and key presses:
//
//   QT_QPA_PLATFORM=offscreen windowshots OUTDIR [LANGUAGE]   (en, zh_CN, zh_TW; default en)
//
// Files: frmProgramManager-locked.png, frmProgramManager-unlocked.png (after the processor
// accepted the simulator's factory passwords), frmSet.png, frmEffect.png, frmRec.png, and the
// main window's own: frmMeasure.png (the measurement window), frmExitSave.png (the exit
// window), filter-import-report.png (a filter file's report on the page Mic 1) and about.png.

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <optional>

#include "admin/frm_program_manager.h"
#include "controls/ui_fonts.h"
#include "device/virtual_processor.h"
#include "editor/editor_session.h"
#include "editor/filter_exchange.h"
#include "editor/frm_effect.h"
#include "editor/frm_eq.h"
#include "editor/frm_exit_save.h"
#include "editor/frm_rec.h"
#include "editor/frm_set.h"
#include "editor/measure_window.h"
#include "editor/qt_prompts.h"
#include "editor/report_dialog.h"
#include "editor/secondary_windows.h"
#include "i18n/ui_language.h"
#include "link/bulk_transfer.h"
#include "link/link_state.h"
#include "link/prompts.h"
#include "session/processor_session.h"

namespace {

using namespace halvo;

// Messages go to the terminal: a picture run has nobody to click them away. With an owner set,
// a message is shown as the editor shows it, in a box that waits for nobody, to be pictured; a
// report is kept to be shown the same way.
class TerminalPrompts : public Prompts {
 public:
  void Message(const QString& text, PromptIcon icon, const QString& title) override {
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
    if (boxes.has_value()) boxes->Notice(text, icon, title);
  }
  bool ConfirmReport(const PromptReport& report) override {
    lastReport = report;
    return false;
  }
  std::optional<QtPrompts> boxes;
  std::optional<PromptReport> lastReport;
  bool Question(const QString& text, PromptIcon, const QString&) override {
    std::fprintf(stderr, "question (answered No): %s\n", qPrintable(text));
    return false;
  }
  QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
};

bool RunUntil(const std::function<bool()>& done) {
  const QDeadlineTimer cap(30000);
  while (!done()) {
    if (cap.hasExpired()) return false;
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  return true;
}

bool GoOnline(EditorSession& session) {
  LinkState& state = session.Supervision();
  session.Processor().SupervisionTimer().stop();
  for (int i = 0; i < LinkState::kSearchEveryTicks; ++i) state.SupervisionTick();
  if (!RunUntil([&] { return state.Online(); })) return false;
  state.SupervisionTick();
  return RunUntil([&] {
    return session.DemoProcessor()->RequestCount(DeviceCommand::ReadStatus) > 0 &&
           !session.Bulk().Running();
  });
}

bool Save(QWidget* window, const QDir& dir, const QString& name) {
  if (window == nullptr) {
    std::fprintf(stderr, "windowshots: %s did not open\n", qPrintable(name));
    return false;
  }
  QApplication::processEvents();
  const QString path = dir.filePath(name);
  if (!window->grab().save(path)) {
    std::fprintf(stderr, "windowshots: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::fprintf(stdout, "%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Text draws with the shipped faces, whatever fonts the machine has.
  halvo::UseUiFontAsApplicationFont();
  const QStringList args = QApplication::arguments();
  const std::optional<halvo::UiLanguage> language =
      halvo::LanguageFromCode(args.size() == 3 ? args[2] : QStringLiteral("en"));
  if ((args.size() != 2 && args.size() != 3) || !language) {
    std::fprintf(stderr, "usage: windowshots OUTDIR [en|zh_CN|zh_TW]\n");
    return 2;
  }
  halvo::ApplyLanguage(*language);
  QDir dir(args[1]);
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "windowshots: cannot create %s\n", qPrintable(args[1]));
    return 1;
  }
  QTemporaryDir presets;
  TerminalPrompts prompts;
  EditorOptions options;
  options.demo = true;
  options.presetFolder = presets.path();
  EditorSession session(options, &prompts);
  session.MainWindow().show();
  if (!GoOnline(session)) {
    std::fprintf(stderr, "windowshots: the virtual processor did not come online\n");
    return 1;
  }
  SecondaryWindowSet& windows = session.SecondaryWindows();
  const VirtualProcessor& processor = *session.DemoProcessor();
  bool ok = true;

  session.MainWindow().MenuAction(QStringLiteral("cmdSetupPassword"))->trigger();
  frmProgramManager* manager = windows.ProgramManager();
  ok = Save(manager, dir, QStringLiteral("frmProgramManager-locked.png")) && ok;
  if (manager != nullptr) {
    using Box = frmProgramManager::Box;
    using Ok = frmProgramManager::Ok;
    QTest::keyClicks(manager->PasswordBox(Box::kAuthority),
                     QString::fromStdString(processor.Password(2)));
    QTest::mouseClick(manager->OkButton(Ok::kVerifyAuthority), Qt::LeftButton);
    QTest::keyClicks(manager->PasswordBox(Box::kLock),
                     QString::fromStdString(processor.Password(0)));
    QTest::mouseClick(manager->OkButton(Ok::kVerifyLock), Qt::LeftButton);
    QTest::keyClicks(manager->PasswordBox(Box::kOldAuthority), QStringLiteral("12"));
    ok = Save(manager, dir, QStringLiteral("frmProgramManager-unlocked.png")) && ok;
    manager->close();
  }

  windows.ShowDeviceSetting();
  ok = Save(windows.DeviceSetting(), dir, QStringLiteral("frmSet.png")) && ok;
  windows.ShowAdvancedSettings();
  ok = Save(windows.AdvancedSettings(), dir, QStringLiteral("frmEffect.png")) && ok;
  if (windows.AdvancedSettings() != nullptr) windows.AdvancedSettings()->close();
  windows.ShowRecording();
  ok = Save(windows.Recording(), dir, QStringLiteral("frmRec.png")) && ok;
  windows.CloseAll();

  frmEQ& main = session.MainWindow();
  main.MenuAction(QStringLiteral("cmdMeasure"))->trigger();
  ok = Save(session.Measure().Window(), dir, QStringLiteral("frmMeasure.png")) && ok;
  if (session.Measure().Window() != nullptr) session.Measure().Window()->close();

  ProcessorSession& p = session.Processor();
  frmExitSave exitSave(PresetServices{p.Model(), prompts, main, p.Link(), p.Supervision(), p.Bulk(),
                                      p.Undo(), presets.path(), nullptr});
  exitSave.show();
  ok = Save(&exitSave, dir, QStringLiteral("frmExitSave.png")) && ok;
  exitSave.close();

  // The report of a filter file with more bands than the page and a value out of range.
  const QString filters = QDir(presets.path()).filePath(QStringLiteral("room.txt"));
  QFile file(filters);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(
        "Preamp: -3 dB\n"
        "Filter 1: ON PK Fc 63 Hz Gain -5 dB Q 4\n"
        "Filter 2: ON LSC Fc 105 Hz Gain 4 dB Q 0.7\n"
        "Filter 3: ON PK Fc 1000 Hz Gain 30 dB Q 2\n"
        "Filter 4: ON HSC Fc 8000 Hz Gain -2 dB Q 0.7\n"
        "Filter 5: ON NO Fc 3000 Hz\n");
    file.close();
  }
  main.ShowPage(1);
  session.Filters().ImportFile(filters);
  if (prompts.lastReport.has_value()) {
    ReportDialog report(*prompts.lastReport, &main);
    report.show();
    ok = Save(&report, dir, QStringLiteral("filter-import-report.png")) && ok;
  } else {
    std::fprintf(stderr, "windowshots: the filter import showed no report\n");
    ok = false;
  }

  prompts.boxes.emplace(&main);
  main.ShowAbout();
  const QList<QMessageBox*> about = prompts.boxes->OpenNotices();
  ok = Save(about.isEmpty() ? nullptr : about.front(), dir, QStringLiteral("about.png")) && ok;
  for (QMessageBox* box : about) box->close();
  return ok ? 0 : 1;
}
