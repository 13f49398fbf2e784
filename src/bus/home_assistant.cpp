#include "bus/home_assistant.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <array>

#include "params/model.h"
#include "params/store_ops.h"
#include "session/parameter_catalogue.h"
#include "session/parameter_set.h"
#include "session/preset_sequences.h"

namespace halvo::bus {

namespace {

// Home Assistant takes node and object ids of letters, digits, '_' and '-' only.
std::string IdText(const std::string& text) {
  std::string id = text;
  for (char& c : id) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-';
    if (!plain) c = '_';
  }
  return id;
}

// The room's node id: the room's name, as the broker's ACL names the room's account (a room
// may publish only under a node of its own name), and distinct for two rooms whose names differ
// only in characters an id cannot hold.
std::string NodeId(const std::string& room) {
  std::string node = IdText(room);
  if (node != room) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(room), QCryptographicHash::Sha1);
    node += '_';
    node += hash.toHex().left(8).toStdString();
  }
  return node;
}

struct Level {
  const char* level;  // common.<level>, its number entity
  const char* mute;   // common.<mute>, its switch
  const char* name;
};
constexpr std::array<Level, 3> kLevels = {{
    {"common.music-level", "common.music-mute", "Music"},
    {"common.mic-level", "common.mic-mute", "Mic"},
    {"common.effect-level", "common.effect-mute", "Effect"},
}};

// state/<name> carries the value with its unit, as halvo-ctl get prints it.
const QString kValueWithoutUnit = QStringLiteral("{{ value.split(' ')[0] }}");

}  // namespace

bool ValidDiscoveryPrefix(const std::string& prefix) {
  if (prefix.empty() || prefix.front() == '/' || prefix.back() == '/') return false;
  if (prefix.find("//") != std::string::npos) return false;
  return prefix.find_first_of("+#") == std::string::npos && prefix.find('\0') == std::string::npos;
}

std::vector<DiscoveryConfig> HomeAssistantConfigs(const std::string& prefix,
                                                  const std::string& venue, const std::string& room,
                                                  const RoomTopics& topics, const ParamModel& model,
                                                  const QString& processorModel) {
  const std::string node = NodeId(room);
  // Unique across venues on one Home Assistant.
  const std::string uniqueBase = "halvo_" + IdText(venue) + "_" + node;
  const QString status = QString::fromStdString(topics.Status());
  QJsonObject device{
      {"identifiers", QJsonArray{QString::fromStdString("halvo/" + venue + "/" + room)}},
      {"name", QString::fromStdString(venue + " " + room)},
      {"manufacturer", QStringLiteral("Halvo")},
      {"model", processorModel.isEmpty()
                    ? QStringLiteral("Halvo processor")
                    : QStringLiteral("Halvo processor (%1)").arg(processorModel)},
      {"suggested_area", QString::fromStdString(room)}};
  // One status topic tells both: Home Assistant keeps one availability per topic, so the agent
  // and its processor are judged by one template.
  const QJsonArray availability{QJsonObject{
      {"topic", status},
      {"value_template",
       QStringLiteral("{{ 'online' if value_json.agent == 'online' and value_json.processor == "
                      "'online' else 'offline' }}")},
      {"payload_available", QStringLiteral("online")},
      {"payload_not_available", QStringLiteral("offline")}}};

  std::vector<DiscoveryConfig> configs;
  auto add = [&](const char* component, const std::string& object, const QString& name,
                 QJsonObject entity) {
    const std::string unique = uniqueBase + "_" + IdText(object);
    entity.insert(QStringLiteral("name"), name);
    entity.insert(QStringLiteral("unique_id"), QString::fromStdString(unique));
    entity.insert(QStringLiteral("object_id"), QString::fromStdString(unique));
    entity.insert(QStringLiteral("device"), device);
    entity.insert(QStringLiteral("availability"), availability);
    entity.insert(QStringLiteral("qos"), 1);
    configs.push_back({prefix + "/" + component + "/" + node + "/" + IdText(object) + "/config",
                       QJsonDocument(entity).toJson(QJsonDocument::Compact)});
  };

  const ParameterCatalogue& catalogue = ParameterCatalogue::Instance();
  for (const Level& level : kLevels) {
    std::string error;
    const std::optional<ParameterInfo> info = catalogue.Find(level.level, error);
    const ParamRecord* record =
        info ? model.store.At(info->address, ReadSlot(info->address, model.state.CurrentMode))
             : nullptr;
    if (info && record != nullptr) {
      // "0 .. 80 steps": the fader's ends follow the processor's step count.
      const QStringList range = QString::fromStdString(ParameterRange(*info, model))
                                    .split(QLatin1Char(' '), Qt::SkipEmptyParts);
      bool minOk = false;
      bool maxOk = false;
      const double min = range.value(0).toDouble(&minOk);
      const double max = range.value(2).toDouble(&maxOk);
      if (minOk && maxOk) {
        QJsonObject number{
            {"command_topic", QString::fromStdString(topics.Base() + "set/" + level.level)},
            {"state_topic", QString::fromStdString(topics.State(level.level))},
            {"value_template", kValueWithoutUnit},
            {"min", min},
            {"max", max},
            {"step", 1},
            {"mode", QStringLiteral("slider")}};
        const std::string unit(ParameterUnit(*info, *record));
        if (!unit.empty())
          number.insert(QStringLiteral("unit_of_measurement"), QString::fromStdString(unit));
        add("number", level.level, QStringLiteral("%1 Level").arg(QLatin1String(level.name)),
            number);
      }
    }
    add("switch", level.mute, QStringLiteral("%1 Mute").arg(QLatin1String(level.name)),
        QJsonObject{{"command_topic", QString::fromStdString(topics.Base() + "set/" + level.mute)},
                    {"state_topic", QString::fromStdString(topics.State(level.mute))},
                    {"value_template", kValueWithoutUnit},
                    {"payload_on", QStringLiteral("1")},
                    {"payload_off", QStringLiteral("0")},
                    {"state_on", QStringLiteral("1")},
                    {"state_off", QStringLiteral("0")}});
  }
  add("select", "scene", QStringLiteral("Scene"),
      QJsonObject{{"command_topic", QString::fromStdString(topics.Base() + "cmd/scene")},
                  {"state_topic", status},
                  {"value_template", QStringLiteral("{{ value_json.scene }}")},
                  {"options", QJsonArray{QString::fromStdString(SceneName(kSlotSing)),
                                         QString::fromStdString(SceneName(kSlotDisco))}}});
  QJsonArray modes;
  for (int mode = 0; mode < kRecallableModes; ++mode) {
    modes.append(QString::fromStdString(ModeName(mode)));
  }
  add("select", "memory-mode", QStringLiteral("Memory Mode"),
      QJsonObject{{"command_topic", QString::fromStdString(topics.Base() + "cmd/recall")},
                  {"state_topic", status},
                  {"value_template", QStringLiteral("{{ value_json.memoryModeName }}")},
                  {"options", modes}});
  return configs;
}

}  // namespace halvo::bus
