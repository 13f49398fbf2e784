#pragma once

// The editor's command line. The original program takes no arguments; these options add to it
// without changing what it does when none is given.
//
//   --demo                 attach the in-process virtual processor
//   --device-socket PATH   talk to a processor (or emulator) over a report socket
//   --open-preset FILE, --save-preset FILE, --online-timeout S
//                          unattended preset steps (editor/preset_script.h)
//   --check-device         look for the processor once, print the finding, exit 0/1/2
//   --trace FILE           write the connection log to FILE as it happens
//   --help, --version
//   FILE                   a preset file to open once the processor is online (a file
//                          manager's double-click), see editor/preset_script.h

#include <QString>
#include <QStringList>

#include "editor/editor_session.h"
#include "editor/preset_script.h"

namespace halvo {

struct CommandLine {
  enum class Action { Run, ShowHelp, ShowVersion, CheckDevice, Error };
  Action action = Action::Run;
  EditorOptions options;
  PresetScriptOptions script;
  QString text;  // help, version or error text to print
};

inline constexpr const char* kEditorProgramName = "halvo-editor";
// HALVO_VERSION is the root project()'s version (src/editor/CMakeLists.txt).
inline constexpr const char* kEditorVersion = HALVO_VERSION;
// Name of the installed desktop entry, icon and metadata (packaging/).
inline constexpr const char* kDesktopId = "io.halvo.Editor";

// arguments include the program name first, as QCoreApplication::arguments() gives them.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace halvo
