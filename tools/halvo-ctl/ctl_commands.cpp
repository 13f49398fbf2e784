#include "ctl_commands.h"

#include <csignal>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <span>
#include <string_view>

#include "link/bulk_transfer.h"
#include "link/device_link.h"
#include "link/link_state.h"
#include "link/packet.h"
#include "link/usb_comm.h"
#include "params/device_addresses.h"
#include "params/list_choices.h"
#include "params/preset_file.h"
#include "params/store_ops.h"
#include "params/undo_history.h"
#include "session/console_prompts.h"
#include "session/parameter_catalogue.h"
#include "session/parameter_set.h"
#include "session/password_checks.h"
#include "session/password_input.h"
#include "session/preset_sequences.h"
#include "session/processor_session.h"

namespace halvo::ctl {

namespace {

const QString kProgram = QStringLiteral("halvo-ctl");

std::atomic<bool> gStopRequested{false};

void OnStopSignal(int) { gStopRequested = true; }

void Out(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

void OutJson(const QJsonObject& object) {
  Out(QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString());
}

std::string ModeLine(int mode) {
  const std::string name = ModeName(mode);
  return "memory mode: " + std::to_string(mode) + (name.empty() ? "" : " " + name);
}

int BlockCount() {
  return std::accumulate(kBulkPasses.begin(), kBulkPasses.end(), 0,
                         [](int sum, const BulkPass& pass) { return sum + pass.pageCount; });
}

DeviceOptions Device(const Arguments& a) {
  return DeviceOptions{a.demo, QString::fromStdString(a.deviceSocket),
                       QString::fromStdString(a.traceFile)};
}

// A trace asked for and not written is bad input: the run it was meant to record does not start.
std::optional<int> TraceFailure(ProcessorSession& s) {
  if (s.TraceError().isEmpty()) return std::nullopt;
  s.UserPrompts().PrintLine(s.TraceError());
  return kExitUsage;
}

QString ReadOutOfTime(const Arguments& a) {
  return QStringLiteral("the processor answered, but its settings were not read within %1 s.")
      .arg(a.timeoutSeconds);
}

// The processor, online and read; otherwise the exit code after the explanation.
std::optional<int> ConnectOrExplain(ProcessorSession& s, const Arguments& a) {
  if (const auto exit = TraceFailure(s)) return *exit;
  switch (s.Connect(a.timeoutSeconds * 1000)) {
    case ProcessorSession::Reach::Ready:
      return std::nullopt;
    case ProcessorSession::Reach::NotFound:
      s.UserPrompts().PrintLine(
          QStringLiteral("No processor found (none answered within %1 s).").arg(a.timeoutSeconds));
      return kExitNotFound;
    case ProcessorSession::Reach::NoAccess:
      // The transport has explained it already, with the fix.
      return kExitNotFound;
    case ProcessorSession::Reach::NotUsable:
      s.UserPrompts().PrintLine(DescribeFinding(s.Transport().Finding()));
      return kExitNotFound;
    case ProcessorSession::Reach::ReadFailed:
      s.UserPrompts().PrintLine(QStringLiteral("the processor's settings could not be read."));
      return kExitLinkLost;
    case ProcessorSession::Reach::OutOfTime:
      s.UserPrompts().PrintLine(ReadOutOfTime(a));
      return kExitLinkLost;
  }
  return kExitLinkLost;
}

// A write the processor answered with its refusal: it keeps what it held.
int RefusedExit(ConsolePrompts& prompts, const QString& what) {
  prompts.PrintLine(QStringLiteral("the processor refused %1; it keeps what it held.").arg(what));
  return kExitRefused;
}

// ---- status ----

int Status(const Arguments& a) {
  ConsolePrompts prompts(kProgram);
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = TraceFailure(s)) return *exit;
  const ProcessorSession::Reach reach = s.Connect(a.timeoutSeconds * 1000);
  const DeviceFinding& finding = s.Transport().Finding();
  if (reach == ProcessorSession::Reach::NotFound || reach == ProcessorSession::Reach::NoAccess ||
      reach == ProcessorSession::Reach::NotUsable) {
    const QString why = reach == ProcessorSession::Reach::NotFound
                            ? QStringLiteral("No processor found.")
                            : DescribeFinding(finding);
    const char* reason = reach == ProcessorSession::Reach::NotFound   ? "none"
                         : reach == ProcessorSession::Reach::NoAccess ? "access denied"
                                                                      : "not usable";
    if (a.json) {
      OutJson({{"found", false},
               {"reason", QLatin1String(reason)},
               {"message", why.trimmed()},
               {"device", finding.path}});
    } else {
      Out(std::string("found: no (") + reason + ")");
      // Missing access rights have been explained by the transport already, with the fix.
      if (reach != ProcessorSession::Reach::NoAccess) prompts.PrintLine(why);
    }
    return kExitNotFound;
  }
  if (reach == ProcessorSession::Reach::ReadFailed) {
    prompts.PrintLine(QStringLiteral("the processor's settings could not be read."));
    return kExitLinkLost;
  }
  if (reach == ProcessorSession::Reach::OutOfTime) {
    prompts.PrintLine(ReadOutOfTime(a));
    return kExitLinkLost;
  }
  const bool reduced = s.Supervision().ModelVariant();
  const std::string identification(reduced ? kIdentifyReplyReduced : kIdentifyReplyFull);
  const int mode = s.Bulk().DeviceMode();
  const ParamModel& m = s.Model();
  if (a.json) {
    OutJson({{"found", true},
             {"device", finding.path},
             {"identification", QString::fromStdString(identification)},
             {"variant", reduced ? QStringLiteral("reduced") : QStringLiteral("full")},
             {"scene", QString::fromStdString(SceneName(m.state.CurrentMode))},
             {"autoScene", m.state.AutoModeControl},
             {"memoryMode", mode},
             {"memoryModeName", QString::fromStdString(ModeName(mode))}});
  } else {
    Out("found: yes");
    Out("device: " + finding.path.toStdString());
    Out("identification: " + identification);
    Out(std::string("variant: ") + (reduced ? "reduced" : "full"));
    Out("scene: " + SceneName(m.state.CurrentMode) +
        (m.state.AutoModeControl ? " (chosen by the processor)" : ""));
    Out(ModeLine(mode));
  }
  return kExitDone;
}

// ---- pull / push ----

int Pull(const Arguments& a) {
  const QString path = QString::fromStdString(a.operands[0]);
  ConsolePrompts prompts(kProgram);
  // A file that cannot be saved is bad input: told before the processor is looked for.
  const QFileInfo target(path);
  const QFileInfo folder(target.absolutePath());
  if (!folder.isDir() || !folder.isWritable() || target.isDir()) {
    prompts.PrintLine(
        QStringLiteral("Cannot save %1: %2.")
            .arg(path, target.isDir()     ? QStringLiteral("it is a folder")
                       : !folder.exists() ? QStringLiteral("the folder %1 does not exist")
                                                .arg(QDir::toNativeSeparators(folder.filePath()))
                       : !folder.isDir() ? QStringLiteral("%1 is not a folder")
                                               .arg(QDir::toNativeSeparators(folder.filePath()))
                                         : QStringLiteral("the folder %1 may not be written")
                                               .arg(QDir::toNativeSeparators(folder.filePath()))));
    return kExitUsage;
  }
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = ConnectOrExplain(s, a)) return *exit;
  return SaveStoreToFile(s.Model(), prompts, path) ? kExitDone : kExitUsage;
}

int Push(const Arguments& a) {
  const QString path = QString::fromStdString(a.operands[0]);
  ConsolePrompts prompts(kProgram);
  {
    // A file the sequence would refuse is refused before the processor is looked for.
    RecordImage scratch;
    std::string error;
    if (!ReadPresetFile(std::filesystem::path(a.operands[0]), scratch, error)) {
      prompts.PrintLine(QString::fromStdString(error));
      return kExitUsage;
    }
  }
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = ConnectOrExplain(s, a)) return *exit;
  int blocksStarted = 0;
  QObject::connect(&s.Link(), &DeviceLink::RequestSent, [&](DeviceCommand command, int attempt) {
    if (command == DeviceCommand::WriteBlock && attempt == 1) ++blocksStarted;
  });
  const int mode = s.Bulk().DeviceMode();
  const int blocks = BlockCount();
  const int refusedBefore = s.Link().RefusedReplies();
  const PresetOpenResult result =
      OpenPresetIntoProcessor(PresetLink{s.Model(), s.Bulk(), s.Undo(), prompts}, path);
  switch (result) {
    case PresetOpenResult::FileRefused:
      return kExitUsage;
    case PresetOpenResult::WriteFailed: {
      // Each block goes out only after the one before it was answered. The block that failed
      // went out when it failed for want of a reply; a block that could not be built, or found
      // the link busy, never did.
      const bool lastSent = s.Link().LastFailure() == DeviceLink::Failure::NoReply;
      const int written = std::max(blocksStarted - (lastSent ? 1 : 0), 0);
      const int exit = FailureExit(s);
      prompts.PrintLine(
          QStringLiteral("%1 after %2 of %3 blocks were written into memory mode %4 (%5); it "
                         "holds a partly written image until the file is pushed again.")
              .arg(exit == kExitLinkLost
                       ? QStringLiteral("the link was lost")
                       : QStringLiteral("an internal fault stopped the write (a block could not "
                                        "be sent)"))
              .arg(written)
              .arg(blocks)
              .arg(mode)
              .arg(QString::fromStdString(ModeName(mode))));
      return exit;
    }
    case PresetOpenResult::ReadBackFailed: {
      const int exit = FailureExit(s);
      prompts.PrintLine(QStringLiteral("all %1 blocks were written; the read-back %2.")
                            .arg(blocks)
                            .arg(exit == kExitLinkLost
                                     ? QStringLiteral("was cut off by a lost link")
                                     : QStringLiteral("failed")));
      return exit;
    }
    case PresetOpenResult::Done:
      break;
  }
  if (const int refused = s.Link().RefusedReplies() - refusedBefore; refused > 0) {
    return RefusedExit(prompts, QStringLiteral("%1 of %2 blocks of %3 (memory mode %4)")
                                    .arg(refused)
                                    .arg(blocks)
                                    .arg(path)
                                    .arg(mode));
  }
  const std::vector<RecordDifference> differences = ReadBackDifferences(s.Model());
  if (differences.empty()) {
    prompts.PrintLine(QStringLiteral("%1 written into memory mode %2 (%3); the read-back matches.")
                          .arg(path)
                          .arg(mode)
                          .arg(QString::fromStdString(ModeName(mode))));
    return kExitDone;
  }
  const ParameterCatalogue& names = ParameterCatalogue::Instance();
  for (const RecordDifference& d : differences) {
    const std::string name = names.NameOfAddress(d.address);
    Out("address " + std::to_string(d.address) + " slot " + std::to_string(d.slot) +
        (name.empty() ? "" : " " + name));
  }
  prompts.PrintLine(
      QStringLiteral("the read-back differs from %1 at %2 records (listed on stdout).")
          .arg(path)
          .arg(differences.size()));
  return kExitRefused;
}

// ---- get / set / list ----

std::optional<ParameterInfo> FindOrExplain(const std::string& text, ConsolePrompts& prompts) {
  std::string error;
  std::optional<ParameterInfo> info = ParameterCatalogue::Instance().Find(text, error);
  if (!info) prompts.PrintLine(QString::fromStdString(error));
  return info;
}

int Get(const Arguments& a) {
  ConsolePrompts prompts(kProgram);
  const std::optional<ParameterInfo> info = FindOrExplain(a.operands[0], prompts);
  if (!info) return kExitUsage;
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = ConnectOrExplain(s, a)) return *exit;
  const ParamModel& m = s.Model();
  const int slot = ReadSlot(info->address, a.slot.value_or(m.state.CurrentMode));
  const ParamRecord* record = m.store.At(info->address, slot);
  Out(a.raw ? RawRecordText(*record) : ValueLine(*info, *record, m));
  return kExitDone;
}

// The installer password of kind, from the descriptor or the terminal. Never moved or copied
// out (a short string's move leaves its characters behind): it stays where it was read until
// PasswordWipe clears it.
PasswordRead ReadPassword(int kind, const Arguments& a) {
  const std::string prompt =
      kind == 2 ? "System authority password: " : "Front panel lock password: ";
  return a.passwordFd ? ReadPasswordFromFd(*a.passwordFd, prompt)
                      : ReadPasswordFromTerminal(prompt);
}

struct PasswordWipe {
  PasswordRead& read;
  explicit PasswordWipe(PasswordRead& r) : read(r) {}
  PasswordWipe(const PasswordWipe&) = delete;
  PasswordWipe& operator=(const PasswordWipe&) = delete;
  ~PasswordWipe() {
    if (read.digits) WipeText(*read.digits);
  }
};

// The exit code when the password read is missing or cannot be one of kind.
std::optional<int> CheckPasswordRead(const PasswordRead& read, int kind, ConsolePrompts& prompts) {
  if (!read.digits) {
    prompts.PrintLine(QString::fromStdString(read.error));
    return kExitUsage;
  }
  QString text = QString::fromStdString(*read.digits);
  const std::optional<PasswordProblem> problem = CheckVerifyEntry(text, PasswordDigitCount(kind));
  text.fill(QLatin1Char('0'));
  if (!problem) return std::nullopt;
  prompts.PrintLine(problem->message.isEmpty() ? QStringLiteral("no password given.")
                                               : problem->message);
  return kExitUsage;
}

// The rest of set, with the processor; password is the checked entry when one is needed,
// wiped as soon as the processor has checked it.
int SetOnProcessor(const Arguments& a, const ParameterInfo& info, std::string* password,
                   ConsolePrompts& prompts) {
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = ConnectOrExplain(s, a)) return *exit;
  const SetResult result = SetParameter(s, info, a.operands[0], a.operands[1], a.slot, password);
  if (!result.message.isEmpty()) prompts.PrintLine(result.message);
  if (result.code == kExitDone) Out(result.value);
  return result.code;
}

int Set(const Arguments& a) {
  ConsolePrompts prompts(kProgram);
  const std::optional<ParameterInfo> info = FindOrExplain(a.operands[0], prompts);
  if (!info) return kExitUsage;
  // Bad input costs no wait for a processor; the record read from it takes the value again.
  std::string error;
  if (!ParameterTextAccepted(*info, a.operands[1], error)) {
    prompts.PrintLine(QString::fromStdString(error));
    return kExitUsage;
  }
  if (info->passwordKind < 0) return SetOnProcessor(a, *info, nullptr, prompts);
  // Asked before the link starts: nothing would keep it alive while the user types.
  PasswordRead password = ReadPassword(info->passwordKind, a);
  const PasswordWipe wipe{password};
  if (const auto exit = CheckPasswordRead(password, info->passwordKind, prompts)) return *exit;
  return SetOnProcessor(a, *info, &*password.digits, prompts);
}

int List(const Arguments& a) {
  ConsolePrompts prompts(kProgram);
  std::optional<int> page;
  if (!a.operands.empty()) {
    page = PageFromKey(a.operands[0]);
    if (!page) {
      prompts.PrintLine(QStringLiteral("no page '%1'; pages: music, mic1, mic2, effect, main, "
                                       "aux, centre, sub, rec-left, rec-right, common.")
                            .arg(QString::fromStdString(a.operands[0])));
      return kExitUsage;
    }
  }
  ParamModel model;
  InitializeParamModel(model);
  QJsonArray array;
  for (const ParameterInfo& info : ParameterCatalogue::Instance().All()) {
    const std::string prefix = std::string(PageKey(page.value_or(0))) + ".";
    if (page && !info.name.starts_with(prefix)) continue;
    const ParamRecord& record = *model.store.At(info.address, kSlotSing);
    const std::string unit(ParameterUnit(info, record));
    const std::string range = ParameterRange(info, model);
    // The processor's default image holds a few values beyond the editable range: named, so
    // that a get printing them does not look like a fault.
    const bool outside = ParameterOutsideRange(info, record, model);
    const std::string stored = outside ? ValueLine(info, record, model) : std::string();
    if (a.json) {
      QJsonObject entry{{"name", QString::fromStdString(info.name)},
                        {"address", info.address},
                        {"unit", QString::fromStdString(unit)},
                        {"range", QString::fromStdString(range)},
                        {"perScene", info.address < kFirstSharedAddress && IsTrue(record.PerMode)},
                        {"password", info.passwordKind >= 0}};
      if (outside)
        entry.insert(QStringLiteral("defaultOutsideRange"), QString::fromStdString(stored));
      if (!info.choices.empty()) {
        QJsonArray choices;
        for (const std::string& item : info.choices) choices.append(QString::fromStdString(item));
        entry.insert(QStringLiteral("choices"), choices);
      }
      array.append(entry);
    } else {
      std::string note;
      if (outside) note.append("  (default ").append(stored).append(", outside the range)");
      char line[200];
      std::snprintf(line, sizeof line, "%-36s %5d  %s%s%s", info.name.c_str(), info.address,
                    range.c_str(), info.passwordKind >= 0 ? "  (installer password)" : "",
                    note.c_str());
      Out(line);
    }
  }
  if (a.json) Out(QJsonDocument(array).toJson(QJsonDocument::Compact).toStdString());
  return kExitDone;
}

// ---- memory modes and scene ----

ModeServices Modes(ProcessorSession& s) { return s.Modes(); }

int Recall(const Arguments& a) {
  ConsolePrompts prompts(kProgram);
  const std::optional<int> mode = ParseRecallMode(a.operands[0]);
  if (!mode) {
    prompts.PrintLine(kRecallUsage);
    return kExitUsage;
  }
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = ConnectOrExplain(s, a)) return *exit;
  const SetResult result = RecallMode(s, *mode);
  if (!result.message.isEmpty()) prompts.PrintLine(result.message);
  if (result.code == kExitDone) Out(ModeLine(*mode));
  return result.code;
}

int Store(const Arguments& a) {
  ConsolePrompts prompts(kProgram);
  const std::optional<int> mode = ParseMemoryMode(a.operands[0]);
  if (!mode || *mode < kFirstUserPreset || *mode >= kFirstUserPreset + kUserPresetCount) {
    prompts.PrintLine(QStringLiteral("store takes a user preset 3..9 (P01..P07)."));
    return kExitUsage;
  }
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = ConnectOrExplain(s, a)) return *exit;
  switch (StoreDeviceMode(Modes(s), *mode - kFirstUserPreset)) {
    case StoreResult::Done:
      Out(ModeLine(*mode));
      return kExitDone;
    case StoreResult::NotPermitted:
    case StoreResult::Refused:
      return kExitRefused;
    case StoreResult::BadIndex:
      return kExitUsage;
    case StoreResult::Offline:
    case StoreResult::Failed:
      return FailureExit(s);
  }
  return kExitRefused;
}

int Scene(const Arguments& a) {
  ConsolePrompts prompts(kProgram);
  const std::optional<int> scene = ParseScene(a.operands[0]);
  if (!scene) {
    prompts.PrintLine(kSceneUsage);
    return kExitUsage;
  }
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = ConnectOrExplain(s, a)) return *exit;
  const SetResult result = SwitchScene(s, *scene);
  if (!result.message.isEmpty()) prompts.PrintLine(result.message);
  if (result.code == kExitDone) Out("scene: " + result.value);
  return result.code;
}

// ---- monitor ----

class Monitor : public QObject {
 public:
  Monitor(ProcessorSession& s, const Arguments& a) : s_(s), a_(a) {
    s_.UserPrompts().SetFilter([this](const QString& text) {
      if (text == DeviceLink::kTimeoutMessage) {
        Event("timeout", {});
      } else if (s_.Transport().AccessDenied() &&
                 text == DescribeFinding(s_.Transport().Finding())) {
        Event("access-denied",
              {{"device", s_.Transport().Finding().path}, {"message", text.trimmed()}});
      } else {
        Event("message", {{"message", text.trimmed()}});
      }
      return false;
    });
    connect(&s_.Transport(), &UsbComm::Plug, this, [this](bool found) { Plugged(found); });
    s_.SetOnlineListener([this](bool online) {
      if (online) {
        const bool reduced = s_.Supervision().ModelVariant();
        Event("online",
              {{"identification", QString::fromStdString(std::string(
                                      reduced ? kIdentifyReplyReduced : kIdentifyReplyFull))},
               {"variant", reduced ? QStringLiteral("reduced") : QStringLiteral("full")}});
      } else {
        Event("offline", {});
        knownMode_.reset();
      }
    });
    // The mode the full read after each handshake finds.
    connect(&s_.Link(), &DeviceLink::RequestSent, this, [this](DeviceCommand command, int) {
      if (command == DeviceCommand::ReadStatus && s_.Bulk().Running()) readRunning_ = true;
    });
    if (a_.pollSeconds) {
      poll_.setInterval(*a_.pollSeconds * 1000);
      connect(&poll_, &QTimer::timeout, this, [this] {
        // The request waits in a nested event loop: never inside this timer's handler.
        QMetaObject::invokeMethod(this, &Monitor::PollMode, Qt::QueuedConnection);
      });
      poll_.start();
    }
    watch_.setInterval(20);
    connect(&watch_, &QTimer::timeout, this, &Monitor::Watch);
    watch_.start();
  }

  void Plugged(bool found) {
    const DeviceFinding& finding = s_.Transport().Finding();
    // A device that went away keeps its last finding until the next search: not found is absent.
    DeviceFinding::Status status = finding.status;
    if (!found && status == DeviceFinding::Status::Open) status = DeviceFinding::Status::NoDevice;
    if (status == lastStatus_) return;
    lastStatus_ = status;
    switch (status) {
      case DeviceFinding::Status::Open:
        Event("found", {{"device", finding.path}});
        // Nothing else to wait for: identify at once rather than on the tenth tick.
        s_.Supervision().IdentifyNow();
        break;
      case DeviceFinding::Status::NoDevice:
        Event("absent", {});
        break;
      case DeviceFinding::Status::NoAccess:
        // Its explanation arrives as the transport's notice (access-denied).
        break;
      case DeviceFinding::Status::NotUsable:
        Event("not-usable", {{"device", finding.path}, {"message", finding.reason}});
        break;
    }
  }

 private:
  void Watch() {
    if (readRunning_ && s_.FullReadOver()) {
      readRunning_ = false;
      if (s_.Online()) ModeSeen(s_.Bulk().DeviceMode());
    }
  }

  void PollMode() {
    if (!s_.Online() || !s_.FullReadOver() || s_.Link().Busy() || s_.Bulk().Running()) return;
    if (!s_.Link().SendDeviceCommand(DeviceCommand::ReadStatus, 0, 0)) return;
    if (s_.Link().ReplyPayloadLength() < 2) return;
    const int mode = s_.Link().ReplyBuffer()[1];
    if (mode <= BulkTransfer::kMaxDeviceMode) ModeSeen(mode);
  }

  void ModeSeen(int mode) {
    if (knownMode_ == mode) return;
    knownMode_ = mode;
    Event("memory-mode", {{"mode", mode}, {"name", QString::fromStdString(ModeName(mode))}});
  }

  void Event(const char* name, const QJsonObject& fields) {
    const QString time = QDateTime::currentDateTime().toString(Qt::ISODate);
    if (a_.json) {
      QJsonObject object = fields;
      object.insert(QStringLiteral("time"), time);
      object.insert(QStringLiteral("event"), QLatin1String(name));
      OutJson(object);
      return;
    }
    std::string line = time.toStdString() + " " + name;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      const QJsonValue v = it.value();
      line += ' ';
      line += it.key().toStdString();
      line += '=';
      line += v.isDouble() ? std::to_string(v.toInt()) : v.toString().toStdString();
    }
    Out(line);
  }

  ProcessorSession& s_;
  const Arguments& a_;
  QTimer poll_;
  QTimer watch_;
  std::optional<int> knownMode_;
  bool readRunning_ = false;
  // Before the first search nothing is known: its finding, absent too, is printed.
  std::optional<DeviceFinding::Status> lastStatus_;
};

int RunMonitor(const Arguments& a) {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  ConsolePrompts prompts(kProgram);
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = TraceFailure(s)) return *exit;
  Monitor monitor(s, a);
  // The first search happens now; later ones come from the transport's own poll.
  s.Transport().Connect();
  s.RunUntil([] { return gStopRequested.load(); }, -1);
  return kExitDone;
}

}  // namespace

int RunCommand(const Arguments& a) {
  if (a.command == "status") return Status(a);
  if (a.command == "pull") return Pull(a);
  if (a.command == "push") return Push(a);
  if (a.command == "get") return Get(a);
  if (a.command == "set") return Set(a);
  if (a.command == "list") return List(a);
  if (a.command == "recall") return Recall(a);
  if (a.command == "store") return Store(a);
  if (a.command == "scene") return Scene(a);
  if (a.command == "monitor") return RunMonitor(a);
  return kExitUsage;
}

}  // namespace halvo::ctl
