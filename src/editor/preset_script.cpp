#include "editor/preset_script.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMetaObject>
#include <QPalette>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "controls/skin_palette.h"
#include "editor/editor_session.h"
#include "editor/form_panel.h"
#include "editor/frm_eq.h"
#include "editor/link_status_line.h"
#include "editor/preset_commands.h"
#include "editor/preset_files.h"
#include "params/preset_file.h"
#include "session/processor_session.h"

namespace halvo {

namespace {

const QString kOpenOption = QStringLiteral("open-preset");
const QString kSaveOption = QStringLiteral("save-preset");
const QString kTimeoutOption = QStringLiteral("online-timeout");

// The link's status line sits in the title strip between the input switches and the mode
// display's label. While a file is pending the two share that place, one above the other.
const QRect kStatusArea(430, 1, 226, 14);
const QRect kNoticeArea(430, 15, 230, 14);

// Reads the file as opening it would; empty when it can be opened, else the usual message.
QString PresetFileProblem(const QString& path) {
  RecordImage scratch;
  std::string error;
  if (ReadPresetFile(std::filesystem::path(path.toStdString()), scratch, error)) return {};
  return QString::fromStdString(error);
}

void PrintLine(const QString& text) {
  std::fprintf(stderr, "halvo-editor: %s\n", text.trimmed().toLocal8Bit().constData());
  std::fflush(stderr);
}

}  // namespace

void AddPresetScriptOptions(QCommandLineParser& parser) {
  parser.addOption(QCommandLineOption(
      kOpenOption,
      QCoreApplication::translate(
          "halvo::PresetScript",
          "Unattended: once the processor is online and read, open the preset file "
          "<file> into its current memory mode as \"Preset Open…\" does (write, then "
          "read back). Messages go to stderr, questions are answered No; the program "
          "then ends without the exit question. Exit status 0 done, 1 a step failed, "
          "3 the processor was not online in time."),
      QStringLiteral("file")));
  parser.addOption(QCommandLineOption(
      kSaveOption,
      QCoreApplication::translate(
          "halvo::PresetScript",
          "Unattended: once the processor is online and read (and after "
          "--open-preset), write the settings to the preset file <file>, named as "
          "given, then end the program as --open-preset does."),
      QStringLiteral("file")));
  parser.addOption(
      QCommandLineOption(kTimeoutOption,
                         QCoreApplication::translate(
                             "halvo::PresetScript",
                             "Seconds the unattended steps wait for the processor (default %1).")
                             .arg(PresetScriptOptions::kDefaultOnlineTimeoutSeconds),
                         QStringLiteral("seconds")));
}

bool ReadPresetScriptOptions(const QCommandLineParser& parser, PresetScriptOptions& options,
                             QString& error) {
  options.openFile = parser.value(kOpenOption);
  options.saveFile = parser.value(kSaveOption);
  if ((parser.isSet(kOpenOption) && options.openFile.isEmpty()) ||
      (parser.isSet(kSaveOption) && options.saveFile.isEmpty())) {
    error = QCoreApplication::translate("halvo::PresetScript",
                                        "--open-preset and --save-preset need a file name.");
    return false;
  }
  if (parser.isSet(kTimeoutOption)) {
    bool ok = false;
    const int seconds = parser.value(kTimeoutOption).toInt(&ok);
    if (!ok || seconds < 1 || seconds > 3600) {
      error = QCoreApplication::translate("halvo::PresetScript",
                                          "--online-timeout takes whole seconds, 1 to 3600.");
      return false;
    }
    options.onlineTimeoutSeconds = seconds;
  }
  return true;
}

QString PresetScript::OpenQuestion(const QString& file) {
  return QCoreApplication::translate("halvo::PresetScript", "Open %1 into the processor?")
      .arg(QDir::toNativeSeparators(file));
}

QString PresetScript::PendingNotice(const QString& file) {
  return QCoreApplication::translate("halvo::PresetScript", "%1 waits for the processor")
      .arg(QFileInfo(file).fileName());
}

PresetScript::PresetScript(EditorSession& session, PresetScriptOptions options, QObject* parent)
    : QObject(parent), session_(session), options_(std::move(options)) {
  watch_.setInterval(kWatchIntervalMs);
  connect(&watch_, &QTimer::timeout, this, &PresetScript::WatchTick);
}

PresetScript::~PresetScript() { delete notice_; }

void PresetScript::Start() {
  if (finished_ || holding_ || (!options_.Active() && !options_.Pending())) return;
  if (options_.Pending()) {
    const QString problem = PresetFileProblem(options_.pendingFile);
    if (!problem.isEmpty()) {
      session_.UserPrompts().Message(problem, PromptIcon::Warning);
      finished_ = true;
      return;
    }
    holding_ = true;
    ShowNotice(true);
  }
  clock_.start();
  watch_.start();
}

bool PresetScript::FirstReadOver() const {
  const ProcessorSession& processor = session_.Processor();
  return processor.Online() && processor.FullReadOver();
}

void PresetScript::WatchTick() {
  if (finished_ || queued_) return;
  if (FirstReadOver()) {
    watch_.stop();
    queued_ = true;
    QMetaObject::invokeMethod(this, &PresetScript::RunQueuedSteps, Qt::QueuedConnection);
    return;
  }
  if (options_.Active() &&
      clock_.hasExpired(static_cast<qint64>(options_.onlineTimeoutSeconds) * 1000)) {
    PrintLine(QCoreApplication::translate("halvo::PresetScript",
                                          "the processor was not online and read within %1 s.")
                  .arg(options_.onlineTimeoutSeconds));
    Finish(kNotOnline);
  }
}

void PresetScript::RunQueuedSteps() {
  queued_ = false;
  if (finished_) return;
  // Queued calls also run inside a request's wait; the watch tries again once it is over.
  if (!FirstReadOver() || session_.AppClosing()) {
    if (!session_.AppClosing()) watch_.start();
    return;
  }
  if (options_.Active()) {
    Finish(RunSteps());
  } else {
    AskAndOpenPending();
  }
}

void PresetScript::AskAndOpenPending() {
  const QString path = options_.pendingFile;
  holding_ = false;
  finished_ = true;
  ShowNotice(false);
  Prompts& prompts = session_.UserPrompts();
  if (!prompts.Question(OpenQuestion(path), PromptIcon::Question)) return;
  // The file may have changed while it waited.
  const QString problem = PresetFileProblem(path);
  if (!problem.isEmpty()) {
    prompts.Message(problem, PromptIcon::Warning);
    return;
  }
  session_.Presets().Files().Open(path);
}

void PresetScript::ShowNotice(bool shown) {
  QWidget* status = session_.MainWindow().StatusLine();
  if (!shown) {
    delete notice_;
    if (status != nullptr && statusGeometry_.isValid()) status->setGeometry(statusGeometry_);
    return;
  }
  QWidget* strip = session_.MainWindow().TitleStrip();
  if (strip == nullptr) return;
  if (status != nullptr) {
    statusGeometry_ = status->geometry();
    status->setGeometry(kStatusArea);
  }
  auto* label = new QLabel(strip);
  label->setObjectName(QStringLiteral("PendingPresetNotice"));
  label->setGeometry(kNoticeArea);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgba(skin::kAmber));
  label->setPalette(palette);
  // A long name is shortened in its middle; the rest of the sentence stays whole.
  label->setFont(FormPanel::LabelFont());
  const QFontMetrics metrics(label->font());
  const QString name = QFileInfo(options_.pendingFile).fileName();
  const int room = kNoticeArea.width() - metrics.horizontalAdvance(PendingNotice(QString()));
  label->setText(PendingNotice(metrics.elidedText(name, Qt::ElideMiddle, std::max(room, 0))));
  label->setToolTip(QDir::toNativeSeparators(options_.pendingFile));
  label->show();
  notice_ = label;
}

int PresetScript::RunSteps() {
  if (!options_.openFile.isEmpty()) {
    // "Preset Open…" passes over a missing file in silence; a script is told.
    if (!QFileInfo(options_.openFile).isFile()) {
      PrintLine(QCoreApplication::translate("halvo::PresetScript", "no preset file %1.")
                    .arg(options_.openFile));
      return kFailed;
    }
    if (!session_.Presets().Files().Open(options_.openFile)) {
      PrintLine(QCoreApplication::translate("halvo::PresetScript",
                                            "opening %1 into the processor failed.")
                    .arg(options_.openFile));
      return kFailed;
    }
  }
  if (!options_.saveFile.isEmpty() &&
      !SaveStoreToFile(session_.Model(), session_.UserPrompts(), options_.saveFile)) {
    return kFailed;
  }
  return 0;
}

void PresetScript::Finish(int exitCode) {
  watch_.stop();
  finished_ = true;
  exitCode_ = exitCode;
  emit Done(exitCode);
}

}  // namespace halvo
