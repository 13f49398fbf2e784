// halvo-ctl's commands through the venue's broker (--bus): the room's halvo-agent carries them
// out on its processor with the same checks and answers with halvo-ctl's own exit codes, so a
// script sees the same results as over USB. Bad input is refused here first, before the broker
// is asked anything.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <filesystem>
#include <span>

#include "bus/venue_client.h"
#include "ctl_common.h"
#include "params/preset_file.h"
#include "session/console_prompts.h"
#include "session/image_commands.h"
#include "session/parameter_catalogue.h"
#include "session/parameter_set.h"

namespace halvo::ctl {

namespace {

// Pulling or pushing a whole image takes its time on the room's processor.
constexpr int kImageSeconds = 120;

// Runs the event loop until issue's answer has come.
bus::BusAnswer Await(const std::function<void(std::function<void(bus::BusAnswer)>)>& issue) {
  std::optional<bus::BusAnswer> answer;
  QEventLoop loop;
  issue([&](bus::BusAnswer a) {
    answer = std::move(a);
    loop.quit();
  });
  // Never answered from inside the call: the loop always runs.
  if (!answer) loop.exec();
  return *answer;
}

// The answer's message, in the language shown where it is one of the session's texts.
int Report(const bus::BusAnswer& answer, ConsolePrompts& prompts) {
  if (!answer.message.isEmpty()) prompts.PrintLine(SessionTextShown(answer.message));
  return answer.code;
}

std::optional<bus::VenueSettings> Settings(const Arguments& a, ConsolePrompts& prompts) {
  QString error;
  const std::optional<bus::BrokerAddress> broker =
      bus::ParseBrokerUrl(QString::fromStdString(a.bus), error);
  if (!broker) {
    prompts.PrintLine(error);
    return std::nullopt;
  }
  if (!a.caFile.empty() && !broker->tls) {
    prompts.PrintLine(
        QCoreApplication::translate("halvo-ctl", "--cafile goes with an mqtts:// broker."));
    return std::nullopt;
  }
  bus::VenueSettings settings{
      *broker, QString::fromStdString(a.caFile), QString::fromStdString(a.user), {}, a.venue};
  if (!a.passwordFile.empty()) {
    std::optional<QString> password =
        bus::ReadPasswordFile(QString::fromStdString(a.passwordFile), error);
    if (!password) {
      prompts.PrintLine(error);
      return std::nullopt;
    }
    settings.password = std::move(*password);
  }
  return settings;
}

int Status(const Arguments& a, bus::VenueClient& client, ConsolePrompts& prompts) {
  const int timeoutMs = a.timeoutSeconds * 1000;
  const bus::BusAnswer reached =
      Await([&](auto done) { client.WaitForRoom(a.room, std::move(done), timeoutMs); });
  if (reached.code != kExitDone) {
    if (a.json) {
      // As over USB, a script reads why from the JSON too; the words stay English.
      const char* reason = reached.code == bus::kBusRoomOffline    ? "room offline"
                           : reached.code == bus::kBusLoginRefused ? "login refused"
                           : reached.code == bus::kBusNoAnswer     ? "no answer"
                                                                   : "broker unreachable";
      OutJson({{"found", false},
               {"reason", QLatin1String(reason)},
               {"room", QString::fromStdString(a.room)}});
    }
    return Report(reached, prompts);
  }
  const bus::RoomStatus& status = client.Rooms().at(a.room).status;
  const QString room = QString::fromStdString(a.room);
  if (status.processor != QLatin1String("online")) {
    // As over USB: found or not, and why; the agent is there, its processor is not.
    if (a.json) {
      OutJson({{"found", false},
               {"reason", status.processor},
               {"room", room},
               {"agent", QStringLiteral("online")},
               {"changed", status.changed}});
    } else {
      Out("found: no (" + status.processor.toStdString() + ")");
      prompts.PrintLine(
          QCoreApplication::translate("halvo-ctl", "the processor of room %1 is %2 (since %3).")
              .arg(room, status.processor, status.changed));
    }
    return kExitNotFound;
  }
  if (a.json) {
    OutJson({{"found", true},
             {"room", room},
             {"venue", QString::fromStdString(a.venue)},
             {"agent", QStringLiteral("online")},
             {"variant", status.model},
             {"scene", status.scene},
             {"memoryMode", status.memoryMode},
             {"memoryModeName", status.memoryModeName},
             {"changed", status.changed}});
  } else {
    Out("found: yes");
    Out("room: " + a.room + " (venue " + a.venue + ")");
    Out("variant: " + status.model.toStdString());
    Out("scene: " + status.scene.toStdString());
    Out(ModeLine(status.memoryMode));
    Out("changed: " + status.changed.toStdString());
  }
  return kExitDone;
}

int Get(const Arguments& a, bus::VenueClient& client, ConsolePrompts& prompts) {
  const bus::BusAnswer answer = Await([&](auto done) {
    client.ReadState(a.room, a.operands[0], std::move(done), a.timeoutSeconds * 1000);
  });
  if (answer.code == kExitDone) Out(answer.value.toStdString());
  return Report(answer, prompts);
}

int Set(const Arguments& a, const ParameterInfo& info, bus::VenueClient& client,
        ConsolePrompts& prompts, const std::optional<std::string>& password) {
  const bus::BusAnswer answer = Await([&](auto done) {
    client.Request(a.room, "set/" + info.name, QByteArray::fromStdString(a.operands[1]),
                   std::move(done), a.timeoutSeconds * 1000, password);
  });
  const int code = Report(answer, prompts);
  if (code == kExitDone) Out(answer.value.toStdString());
  return code;
}

bus::BusAnswer Command(const Arguments& a, bus::VenueClient& client, const std::string& command,
                       const QByteArray& payload, int seconds) {
  return Await([&](auto done) {
    client.Request(a.room, "cmd/" + command, payload, std::move(done), seconds * 1000);
  });
}

int Pull(const Arguments& a, bus::VenueClient& client, ConsolePrompts& prompts) {
  const QString path = QString::fromStdString(a.operands[0]);
  const bus::BusAnswer answer =
      Command(a, client, "pull", {}, std::max(a.timeoutSeconds, kImageSeconds));
  if (answer.code != kExitDone) return Report(answer, prompts);
  const QByteArray file = QByteArray::fromBase64(answer.value.toLatin1());
  RecordImage scratch;
  std::string error;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.constData());
  if (!DecodePreset(std::span(bytes, static_cast<std::size_t>(file.size())), scratch, error)) {
    prompts.PrintLine(
        QCoreApplication::translate("halvo-ctl", "the preset file room %1 sent cannot be read: %2")
            .arg(QString::fromStdString(a.room), QString::fromStdString(error)));
    return kExitLinkLost;
  }
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit()) {
    prompts.PrintLine(QCoreApplication::translate("halvo-ctl", "Cannot save %1: %2.")
                          .arg(path, out.errorString()));
    return kExitUsage;
  }
  return kExitDone;
}

int Push(const Arguments& a, bus::VenueClient& client, ConsolePrompts& prompts) {
  QFile file(QString::fromStdString(a.operands[0]));
  if (!file.open(QIODevice::ReadOnly)) {
    prompts.PrintLine(QCoreApplication::translate("halvo-ctl", "Cannot open %1: %2.")
                          .arg(file.fileName(), file.errorString()));
    return kExitUsage;
  }
  const QByteArray bytes = file.readAll();
  return Report(Command(a, client, "push", bytes, std::max(a.timeoutSeconds, kImageSeconds)),
                prompts);
}

}  // namespace

int RunOnBus(const Arguments& a) {
  // The list of names needs no processor.
  if (a.command == "list") return List(a);
  ConsolePrompts prompts(kProgram);

  // Bad input is told before the broker is asked, with the texts of the USB path.
  std::optional<ParameterInfo> info;
  std::optional<int> mode;
  if (a.command == "get" || a.command == "set") {
    std::string error;
    info = ParameterCatalogue::Instance().Find(a.operands[0], error);
    if (!info) {
      prompts.PrintLine(QString::fromStdString(error));
      return kExitUsage;
    }
    if (a.command == "set" && !ParameterTextAccepted(*info, a.operands[1], error)) {
      prompts.PrintLine(QString::fromStdString(error));
      return kExitUsage;
    }
  } else if (a.command == "scene" && !ParseScene(a.operands[0])) {
    prompts.PrintLine(SessionTextShown(kSceneUsage));
    return kExitUsage;
  } else if (a.command == "recall" && !(mode = ParseRecallMode(a.operands[0]))) {
    prompts.PrintLine(SessionTextShown(kRecallUsage));
    return kExitUsage;
  } else if (a.command == "store" && !(mode = ParseStoreMode(a.operands[0]))) {
    prompts.PrintLine(SessionTextShown(kStoreUsage));
    return kExitUsage;
  } else if (a.command == "pull") {
    if (const auto exit = CheckSaveTarget(QString::fromStdString(a.operands[0]), prompts)) {
      return *exit;
    }
  } else if (a.command == "push") {
    RecordImage scratch;
    std::string error;
    if (!ReadPresetFile(std::filesystem::path(a.operands[0]), scratch, error)) {
      prompts.PrintLine(QString::fromStdString(error));
      return kExitUsage;
    }
  }
  if (info && info->name.empty()) {
    prompts.PrintLine(QCoreApplication::translate(
                          "halvo-ctl", "%1 has no name; the bus carries named parameters only.")
                          .arg(QString::fromStdString(a.operands[0])));
    return kExitUsage;
  }
  // Asked before the broker is: nothing waits on the connection while the user types.
  PasswordRead password;
  const PasswordWipe wipe{password};
  if (a.command == "set" && info->passwordKind >= 0) {
    password = ReadInstallerPassword(info->passwordKind, a);
    if (const auto exit = CheckPasswordRead(password, info->passwordKind, prompts)) return *exit;
  }

  std::optional<bus::VenueSettings> settings = Settings(a, prompts);
  if (!settings) return kExitUsage;
  bus::VenueClient client(std::move(*settings));
  if (!client.Start()) {
    prompts.PrintLine(client.Error());
    return kExitUsage;
  }
  if (a.command == "status") return Status(a, client, prompts);
  if (a.command == "get") return Get(a, client, prompts);
  if (a.command == "set") return Set(a, *info, client, prompts, password.digits);
  if (a.command == "pull") return Pull(a, client, prompts);
  if (a.command == "push") return Push(a, client, prompts);
  const bus::BusAnswer answer =
      Command(a, client, a.command, QByteArray::fromStdString(a.operands[0]), a.timeoutSeconds);
  const int code = Report(answer, prompts);
  if (code != kExitDone) return code;
  if (a.command == "scene") {
    Out("scene: " + answer.value.toStdString());
  } else {
    Out(ModeLine(*mode));
  }
  return code;
}

}  // namespace halvo::ctl
