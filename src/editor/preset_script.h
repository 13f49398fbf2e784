#pragma once

// Unattended preset commands of the editor program, for scripts and end-to-end checks:
//
//   halvo-editor --device-socket S --open-preset prepared.Orvane02 --save-preset result.Orvane02
//
// Once the processor is online and its first full read has finished, the script opens the
// preset file into the processor exactly as "Preset Open…" does (write into the current memory
// mode, read back), then writes the settings to the save file exactly as "Preset Save …" does
// (the file name as given), and ends the program without the exit question. Exit status 0 when
// every step worked, 1 when a step failed (its message is on stderr), 3 when the processor was
// not online and read within the time limit.
//
// While a script runs, the program's messages go to stderr, questions are answered No and file
// dialogs are cancelled (BatchPrompts): nothing waits for a person.

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include "link/prompts.h"

namespace halvo {

class EditorSession;

struct PresetScriptOptions {
  static constexpr int kDefaultOnlineTimeoutSeconds = 30;
  QString openFile;                                         // --open-preset
  QString saveFile;                                         // --save-preset
  int onlineTimeoutSeconds = kDefaultOnlineTimeoutSeconds;  // --online-timeout

  bool Active() const { return !openFile.isEmpty() || !saveFile.isEmpty(); }
};

// The script's options for the editor's command-line parser, and reading them after parsing;
// false with a message for a bad value.
void AddPresetScriptOptions(QCommandLineParser& parser);
bool ReadPresetScriptOptions(const QCommandLineParser& parser, PresetScriptOptions& options,
                             QString& error);

// Prompts for unattended runs: every message and question is written to stderr; questions are
// answered No, file dialogs cancelled.
class BatchPrompts : public Prompts {
 public:
  void Message(const QString& text, PromptIcon icon, const QString& title) override;
  bool Question(const QString& text, PromptIcon icon, const QString& title) override;
  QString OpenFileName(const QString& caption, const QString& folder,
                       const QString& filter) override;
  QString SaveFileName(const QString& caption, const QString& folder,
                       const QString& filter) override;
};

class PresetScript : public QObject {
  Q_OBJECT

 public:
  static constexpr int kFailed = 1;
  static constexpr int kNotOnline = 3;
  static constexpr int kWatchIntervalMs = 100;

  PresetScript(EditorSession& session, PresetScriptOptions options, QObject* parent = nullptr);

  // Starts watching for the processor; does nothing for inactive options.
  void Start();
  // The watch timer's handler: runs the steps once the first full read has finished, or gives
  // up after the time limit.
  void WatchTick();
  bool Finished() const { return finished_; }
  int ExitCode() const { return exitCode_; }

 signals:
  // The steps ran (or the script gave up); the program ends with exitCode.
  void Done(int exitCode);

 private:
  int RunSteps();
  void Finish(int exitCode);

  EditorSession& session_;
  PresetScriptOptions options_;
  QTimer watch_;
  QElapsedTimer clock_;
  bool fullReadStarted_ = false;
  bool finished_ = false;
  int exitCode_ = 0;
};

}  // namespace halvo
