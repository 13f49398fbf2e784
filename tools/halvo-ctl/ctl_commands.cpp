// halvo-ctl status, pull, push, recall, store and scene, and the table of commands; get, set
// and list are in ctl_parameters.cpp, monitor in ctl_monitor.cpp.
#include "ctl_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <filesystem>

#include "ctl_common.h"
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
#include "session/device_lock.h"
#include "session/image_commands.h"
#include "session/parameter_catalogue.h"
#include "session/parameter_set.h"
#include "session/password_checks.h"
#include "session/password_input.h"
#include "session/preset_sequences.h"
#include "session/processor_session.h"

namespace halvo::ctl {

namespace {

// ---- status ----

int Status(const Arguments& a) {
  ConsolePrompts prompts(kProgram);
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = TraceFailure(s)) return *exit;
  const ProcessorSession::Reach reach = s.Connect(a.timeoutSeconds * 1000);
  const DeviceFinding& finding = s.Transport().Finding();
  if (reach == ProcessorSession::Reach::NotFound || reach == ProcessorSession::Reach::NoAccess ||
      reach == ProcessorSession::Reach::NotUsable || reach == ProcessorSession::Reach::Held) {
    // The JSON's message is the same in every language; the one printed follows it.
    const bool none = reach == ProcessorSession::Reach::NotFound;
    QString why = none ? QStringLiteral("No processor found.") : DescribeFinding(finding);
    if (reach == ProcessorSession::Reach::Held) {
      for (const QString& key : DeviceLockKeys(Device(a))) {
        if (const std::optional<DeviceHolder> holder = FindHolder(key)) {
          why = HeldNotice(*holder, false);
        }
      }
    }
    const char* reason = reach == ProcessorSession::Reach::NotFound   ? "none"
                         : reach == ProcessorSession::Reach::NoAccess ? "access denied"
                         : reach == ProcessorSession::Reach::Held     ? "held"
                                                                      : "not usable";
    if (a.json) {
      OutJson({{"found", false},
               {"reason", QLatin1String(reason)},
               {"message", why.trimmed()},
               {"device", finding.path}});
    } else {
      Out(std::string("found: no (") + reason + ")");
      // Missing access rights and the holder have been explained by the transport already.
      if (reach != ProcessorSession::Reach::NoAccess && reach != ProcessorSession::Reach::Held) {
        prompts.PrintLine(none ? QCoreApplication::translate("halvo-ctl", "No processor found.")
                               : why);
      }
    }
    return kExitNotFound;
  }
  if (reach == ProcessorSession::Reach::ReadFailed) {
    prompts.PrintLine(
        QCoreApplication::translate("halvo-ctl", "the processor's settings could not be read."));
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
  if (const auto exit = CheckSaveTarget(path, prompts)) return *exit;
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
  const PushResult push = PushPresetFile(s, path, path);
  const ParameterCatalogue& names = ParameterCatalogue::Instance();
  for (const RecordDifference& d : push.differences) {
    const std::string name = names.NameOfAddress(d.address);
    Out("address " + std::to_string(d.address) + " slot " + std::to_string(d.slot) +
        (name.empty() ? "" : " " + name));
  }
  if (!push.result.message.isEmpty()) {
    prompts.PrintLine(push.differences.empty()
                          ? push.result.message
                          : push.result.message.chopped(1) +
                                QCoreApplication::translate("halvo-ctl", " (listed on stdout)."));
  }
  return push.result.code;
}

// ---- memory modes and scene ----

int Recall(const Arguments& a) {
  ConsolePrompts prompts(kProgram);
  const std::optional<int> mode = ParseRecallMode(a.operands[0]);
  if (!mode) {
    prompts.PrintLine(SessionTextShown(kRecallUsage));
    return kExitUsage;
  }
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = ConnectOrExplain(s, a)) return *exit;
  const SetResult result = RecallMode(s, *mode);
  if (!result.message.isEmpty()) prompts.PrintLine(SessionTextShown(result.message));
  if (result.code == kExitDone) Out(ModeLine(*mode));
  return result.code;
}

int Store(const Arguments& a) {
  ConsolePrompts prompts(kProgram);
  const std::optional<int> mode = ParseStoreMode(a.operands[0]);
  if (!mode) {
    prompts.PrintLine(SessionTextShown(kStoreUsage));
    return kExitUsage;
  }
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = ConnectOrExplain(s, a)) return *exit;
  const SetResult result = StoreMode(s, *mode);
  if (!result.message.isEmpty()) prompts.PrintLine(SessionTextShown(result.message));
  if (result.code == kExitDone) Out(ModeLine(*mode));
  return result.code;
}

int Scene(const Arguments& a) {
  ConsolePrompts prompts(kProgram);
  const std::optional<int> scene = ParseScene(a.operands[0]);
  if (!scene) {
    prompts.PrintLine(SessionTextShown(kSceneUsage));
    return kExitUsage;
  }
  ProcessorSession s(Device(a), prompts);
  if (const auto exit = ConnectOrExplain(s, a)) return *exit;
  const SetResult result = SwitchScene(s, *scene);
  if (!result.message.isEmpty()) prompts.PrintLine(SessionTextShown(result.message));
  if (result.code == kExitDone) Out("scene: " + result.value);
  return result.code;
}

}  // namespace

std::optional<int> CheckSaveTarget(const QString& path, ConsolePrompts& prompts) {
  const QFileInfo target(path);
  const QFileInfo folder(target.absolutePath());
  if (!folder.isDir() || !folder.isWritable() || target.isDir()) {
    prompts.PrintLine(
        QCoreApplication::translate("halvo-ctl", "Cannot save %1: %2.")
            .arg(path,
                 target.isDir() ? QCoreApplication::translate("halvo-ctl", "it is a folder")
                 : !folder.exists()
                     ? QCoreApplication::translate("halvo-ctl", "the folder %1 does not exist")
                           .arg(QDir::toNativeSeparators(folder.filePath()))
                 : !folder.isDir()
                     ? QCoreApplication::translate("halvo-ctl", "%1 is not a folder")
                           .arg(QDir::toNativeSeparators(folder.filePath()))
                     : QCoreApplication::translate("halvo-ctl", "the folder %1 may not be written")
                           .arg(QDir::toNativeSeparators(folder.filePath()))));
    return kExitUsage;
  }
  return std::nullopt;
}

int RunCommand(const Arguments& a) {
  if (!a.bus.empty()) return RunOnBus(a);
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
