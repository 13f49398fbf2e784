// The editor program: the main window's life is the program's life.

#include <QApplication>
#include <cstdio>
#include <memory>

#include "editor/command_line.h"
#include "editor/editor_session.h"
#include "editor/frm_eq.h"

int main(int argc, char** argv) {
  // The command line is read before the window system is asked for, so --help and --version
  // work without a display.
  halvo::CommandLine command;
  {
    QCoreApplication probe(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(halvo::kEditorProgramName));
    command = halvo::ParseCommandLine(QCoreApplication::arguments());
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
      break;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(halvo::kEditorProgramName));
  QApplication::setApplicationVersion(QString::fromLatin1(halvo::kEditorVersion));
  halvo::EditorSession session(command.options);
  halvo::frmEQ& window = session.MainWindow();
  if (!window.Loaded()) {
    std::fprintf(stderr, "%s\n", window.LoadError().toLocal8Bit().constData());
    return 1;
  }
  window.show();
  return QApplication::exec();
}
