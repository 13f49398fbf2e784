// The editor program: the main window's life is the program's life.

#include <fcntl.h>
#include <unistd.h>
#include <QApplication>
#include <QIcon>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <memory>

#include "controls/ui_fonts.h"
#include "editor/command_line.h"
#include "editor/editor_session.h"
#include "editor/frm_eq.h"
#include "editor/language_setting.h"
#include "i18n/ui_language.h"

namespace {

// A termination signal (logout, shutdown, kill) ends the program at once, as the window system
// would: no exit question; a waiting request ends, and the program exits normally. The handler
// only writes to a pipe; the event loop does the rest.
int gSignalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = write(gSignalPipe[1], &byte, 1);
}

bool InstallTerminationHandlers() {
  if (pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
  return true;
}

// A platform chosen by the user, or a display to show the window on.
bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  // The command line is read before the window system is asked for, so --help and --version
  // work without a display.
  halvo::CommandLine command;
  {
    QCoreApplication probe(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(halvo::kEditorProgramName));
    halvo::ApplyLanguage(halvo::StartLanguage({}));
    command = halvo::ParseCommandLine(QCoreApplication::arguments());
    if (command.action == halvo::CommandLine::Action::CheckDevice) {
      QString report;
      const int code = halvo::RunDeviceCheck(command.options, report);
      std::printf("%s\n", report.toLocal8Bit().constData());
      return code;
    }
  }
  switch (command.action) {
    case halvo::CommandLine::Action::ShowHelp:
    case halvo::CommandLine::Action::ShowVersion:
      std::fputs(command.text.toLocal8Bit().constData(), stdout);
      return 0;
    case halvo::CommandLine::Action::Error:
      std::fprintf(stderr, "%s\n", command.text.toLocal8Bit().constData());
      return 2;
    case halvo::CommandLine::Action::Run:
    case halvo::CommandLine::Action::CheckDevice:
      break;
  }

  // An unattended run (a cron job, an ssh session) may have no display: it shows nothing anyway.
  if (command.script.Active() && !HasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The skin's texts and the labels were laid out with the shipped faces; with them the window
  // looks the same whatever Latin fonts the machine has.
  halvo::UseUiFontAsApplicationFont();
  QApplication::setApplicationName(QString::fromLatin1(halvo::kEditorProgramName));
  QApplication::setApplicationVersion(QString::fromLatin1(halvo::kEditorVersion));
  // Ties the windows to the installed desktop entry and icon (task bars, Wayland app id).
  QGuiApplication::setDesktopFileName(QString::fromLatin1(halvo::kDesktopId));
  QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(halvo::kDesktopId)));
  // The Language menu's choice, remembered, wins over the system's.
  halvo::ApplyLanguage(halvo::StartLanguage(command.options.settingsFile));
  // Unattended preset steps: nothing may wait for a person, so messages go to stderr.
  std::unique_ptr<halvo::BatchPrompts> batchPrompts;
  if (command.script.Active()) batchPrompts = std::make_unique<halvo::BatchPrompts>();
  halvo::EditorSession session(command.options, batchPrompts.get());
  halvo::frmEQ& window = session.MainWindow();
  if (!window.Loaded()) {
    std::fprintf(stderr, "%s\n", window.LoadError().toLocal8Bit().constData());
    return 1;
  }
  if (!session.TraceError().isEmpty()) {
    std::fprintf(stderr, "%s\n", session.TraceError().toLocal8Bit().constData());
    return 2;
  }
  std::unique_ptr<QSocketNotifier> termination;
  if (InstallTerminationHandlers()) {
    termination = std::make_unique<QSocketNotifier>(gSignalPipe[0], QSocketNotifier::Read);
    QObject::connect(termination.get(), &QSocketNotifier::activated, [&window] {
      char byte = 0;
      while (read(gSignalPipe[0], &byte, 1) == 1) {
      }
      window.Terminate();
      QCoreApplication::exit(0);
    });
  }
  halvo::PresetScript script(session, command.script);
  QObject::connect(&script, &halvo::PresetScript::Done, [&window](int exitCode) {
    window.Terminate();
    QCoreApplication::exit(exitCode);
  });
  window.show();
  script.Start();
  return QApplication::exec();
}
