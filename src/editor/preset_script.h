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
//
// The same watch serves a preset file named on the command line (halvo-editor FILE, what a
// file manager runs on a double-click): the file is checked at start (a file that cannot be
// read or has the wrong size is refused with the usual message), then held as pending, which
// the main window's title strip shows, until the processor is online and read. Then the editor
// asks once whether to open it, and a Yes runs the same open sequence; the program goes on.
//
// The steps never run inside the watch timer's handler or inside a request's wait: the tick
// only notices that the first read is over and queues them; they run from the event loop once
// no request is pending.

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "link/prompts.h"
#include "session/console_prompts.h"

namespace halvo {

class EditorSession;

struct PresetScriptOptions {
  static constexpr int kDefaultOnlineTimeoutSeconds = 30;
  QString openFile;                                         // --open-preset
  QString saveFile;                                         // --save-preset
  int onlineTimeoutSeconds = kDefaultOnlineTimeoutSeconds;  // --online-timeout
  QString pendingFile;  // FILE argument: opened after a question, no time limit, no exit

  // Unattended steps (BatchPrompts, the program ends afterwards).
  bool Active() const { return !openFile.isEmpty() || !saveFile.isEmpty(); }
  bool Pending() const { return !pendingFile.isEmpty(); }
};

// The script's options for the editor's command-line parser, and reading them after parsing;
// false with a message for a bad value.
void AddPresetScriptOptions(QCommandLineParser& parser);
bool ReadPresetScriptOptions(const QCommandLineParser& parser, PresetScriptOptions& options,
                             QString& error);

// Prompts for unattended runs: every message and question is written to stderr; questions are
// answered No, file dialogs cancelled.
class BatchPrompts : public ConsolePrompts {
 public:
  BatchPrompts() : ConsolePrompts(QStringLiteral("halvo-editor")) {}
};

class PresetScript : public QObject {
  Q_OBJECT

 public:
  static constexpr int kFailed = 1;
  static constexpr int kNotOnline = 3;
  static constexpr int kWatchIntervalMs = 100;

  // The question before a pending file is opened; %1 is the file as named.
  static QString OpenQuestion(const QString& file);
  // The title strip's notice while a file is pending; %1 is the file's name.
  static QString PendingNotice(const QString& file);

  PresetScript(EditorSession& session, PresetScriptOptions options, QObject* parent = nullptr);
  ~PresetScript() override;

  // Starts watching for the processor; does nothing when there is nothing to do. A pending
  // file that cannot be opened is refused here with the usual message and is not held.
  void Start();
  // The watch timer's handler: queues the steps once the first full read has finished, or
  // gives up after the time limit (unattended steps only).
  void WatchTick();
  bool Finished() const { return finished_; }
  int ExitCode() const { return exitCode_; }
  QTimer& WatchTimer() { return watch_; }
  // The pending file while it waits for the processor; empty otherwise.
  QString PendingFile() const { return holding_ ? options_.pendingFile : QString(); }
  // The notice shown in the main window while a file is pending (nullptr otherwise).
  const QLabel* Notice() const { return notice_; }

 signals:
  // The unattended steps ran (or the script gave up); the program ends with exitCode.
  void Done(int exitCode);

 private:
  bool FirstReadOver() const;
  // Runs from the event loop after WatchTick queued it.
  void RunQueuedSteps();
  int RunSteps();
  void AskAndOpenPending();
  void ShowNotice(bool shown);
  void Finish(int exitCode);

  EditorSession& session_;
  PresetScriptOptions options_;
  QTimer watch_;
  QElapsedTimer clock_;
  bool queued_ = false;
  bool holding_ = false;
  bool finished_ = false;
  int exitCode_ = 0;
  QPointer<QLabel> notice_;
};

}  // namespace halvo
