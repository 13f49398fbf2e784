#include "editor/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace halvo {

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "halvo::CommandLine",
      "Editor for the Halvo digital signal processor. Without options it searches for the "
      "processor on USB and works offline on the default settings until one is found."));
  const QCommandLineOption demo(
      QStringLiteral("demo"),
      QCoreApplication::translate(
          "halvo::CommandLine",
          "Attach the built-in virtual processor, to try every feature without "
          "hardware."));
  const QCommandLineOption socket(
      QStringLiteral("device-socket"),
      QCoreApplication::translate(
          "halvo::CommandLine",
          "Talk to the processor (or an emulator such as halvo-sim) over the report "
          "socket at <path>; several paths separated by ':' are searched in order."),
      QStringLiteral("path"));
  const QCommandLineOption checkDevice(
      QStringLiteral("check-device"),
      QCoreApplication::translate(
          "halvo::CommandLine",
          "Look for the processor once, print what was found and exit: 0 found and "
          "usable, 1 none found (or none usable), 2 found but this user has no "
          "access rights to it."));
  const QCommandLineOption trace(
      QStringLiteral("trace"),
      QCoreApplication::translate(
          "halvo::CommandLine",
          "Write the connection log (the decoded traffic with the processor, retries, "
          "time-outs and state changes) to <file> as it happens, one line at a time, "
          "so that it is complete even after a crash or a hang. Password digits are "
          "never written."),
      QStringLiteral("file"));
  const QCommandLineOption help(
      {QStringLiteral("h"), QStringLiteral("help")},
      QCoreApplication::translate("halvo::CommandLine", "Show this help and exit."));
  const QCommandLineOption version(
      {QStringLiteral("v"), QStringLiteral("version")},
      QCoreApplication::translate("halvo::CommandLine", "Show the version and exit."));
  parser.addOption(demo);
  parser.addOption(socket);
  parser.addOption(trace);
  AddPresetScriptOptions(parser);
  parser.addOption(checkDevice);
  parser.addOption(help);
  parser.addOption(version);
  parser.addPositionalArgument(
      QStringLiteral("FILE"),
      QCoreApplication::translate(
          "halvo::CommandLine",
          "A preset file to open into the processor: held until the processor is "
          "online and read, then opened after a question, as \"Preset Open…\" "
          "does."),
      QStringLiteral("[FILE]"));

  CommandLine result;
  if (!parser.parse(arguments)) {
    result.action = CommandLine::Action::Error;
    result.text =
        parser.errorText() + QCoreApplication::translate("halvo::CommandLine", "\nTry '%1 --help'.")
                                 .arg(QLatin1String(kEditorProgramName));
    return result;
  }
  if (parser.positionalArguments().size() > 1) {
    result.action = CommandLine::Action::Error;
    result.text = QCoreApplication::translate("halvo::CommandLine",
                                              "Unexpected argument '%1'.\nTry '%2 --help'.")
                      .arg(parser.positionalArguments().at(1), QLatin1String(kEditorProgramName));
    return result;
  }
  if (parser.isSet(help)) {
    result.action = CommandLine::Action::ShowHelp;
    result.text = parser.helpText();
    return result;
  }
  if (parser.isSet(version)) {
    result.action = CommandLine::Action::ShowVersion;
    result.text = QStringLiteral("%1 %2\n").arg(QLatin1String(kEditorProgramName),
                                                QLatin1String(kEditorVersion));
    return result;
  }
  if (parser.isSet(demo) && parser.isSet(socket)) {
    result.action = CommandLine::Action::Error;
    result.text = QCoreApplication::translate("halvo::CommandLine",
                                              "--demo and --device-socket exclude each other.");
    return result;
  }
  result.options.demo = parser.isSet(demo);
  result.options.deviceSocket = parser.value(socket);
  if (parser.isSet(socket) && result.options.deviceSocket.isEmpty()) {
    result.action = CommandLine::Action::Error;
    result.text =
        QCoreApplication::translate("halvo::CommandLine", "--device-socket needs a path.");
    return result;
  }
  result.options.traceFile = parser.value(trace);
  if (parser.isSet(trace) && result.options.traceFile.isEmpty()) {
    result.action = CommandLine::Action::Error;
    result.text = QCoreApplication::translate("halvo::CommandLine", "--trace needs a file.");
    return result;
  }
  if (parser.isSet(checkDevice)) {
    result.action = CommandLine::Action::CheckDevice;
    return result;
  }
  QString scriptError;
  if (!ReadPresetScriptOptions(parser, result.script, scriptError)) {
    result.action = CommandLine::Action::Error;
    result.text = scriptError;
    return result;
  }
  result.options.askAboutUnsentEdits = !result.script.Active();
  if (!parser.positionalArguments().isEmpty()) {
    if (result.script.Active()) {
      result.action = CommandLine::Action::Error;
      result.text =
          QCoreApplication::translate("halvo::CommandLine",
                                      "A preset FILE and --open-preset or --save-preset exclude "
                                      "each other.");
      return result;
    }
    result.script.pendingFile = parser.positionalArguments().first();
  }
  return result;
}

}  // namespace halvo
