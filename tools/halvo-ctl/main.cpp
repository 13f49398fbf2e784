// halvo-ctl: controls the Halvo processor from a terminal or a script, without a display.
#include <QCoreApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "ctl_arguments.h"
#include "ctl_commands.h"
#include "i18n/ui_language.h"
#include "params/ui_text.h"

// Runs one halvo-ctl command from the command line. The Qt application is created and the system
// language applied first, so parse errors and help come out translated. Arguments after the
// program name are parsed; a parse error goes to standard error with the usage exit code. Help is
// checked before version: with no command it prints the program help, otherwise that command's
// help, and an empty help means the command is unknown. Only when neither flag is set does
// RunCommand run the command and give the exit status.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  halvo::ApplyLanguage(halvo::SystemLanguage());
  std::vector<std::string> args(argv + 1, argv + argc);
  const halvo::ctl::ParsedArguments parsed = halvo::ctl::ParseArguments(args);
  if (!parsed.arguments) {
    std::fprintf(stderr, "halvo-ctl: %s\n", parsed.error.c_str());
    return halvo::ctl::kExitUsage;
  }
  const halvo::ctl::Arguments& a = *parsed.arguments;
  if (a.help) {
    const std::string help =
        a.command.empty() ? halvo::ctl::ProgramHelp() : halvo::ctl::CommandHelp(a.command);
    if (help.empty()) {
      const std::string message =
          halvo::FillText(halvo::UiText("halvo-ctl", "unknown command '%1'"),
                          {halvo::ctl::ShownArgument(a.command)}) +
          "\n" + halvo::UiText("halvo-ctl", "Try 'halvo-ctl --help'.");
      std::fprintf(stderr, "halvo-ctl: %s\n", message.c_str());
      return halvo::ctl::kExitUsage;
    }
    std::fputs(help.c_str(), stdout);
    return halvo::ctl::kExitDone;
  }
  if (a.version) {
    std::printf("halvo-ctl %s\n", HALVO_VERSION);
    return halvo::ctl::kExitDone;
  }
  return halvo::ctl::RunCommand(a);
}
