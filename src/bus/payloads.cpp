/*
 * Builds and reads the room's topic names and the JSON bodies carried on them. RoomTopics keeps
 * one base string, from which the outgoing topics are formed and from which SetName and
 * CommandName strip the prefix of an incoming topic. They return "" for any other topic, and the
 * caller treats that as "not ours". ParseRequestBody turns a request's text into a value and an
 * optional password. StatusPayload and ParseStatusPayload write and read the retained status as a
 * pair, and ResultPayload forms a request's answer.
 */
#include "bus/payloads.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace halvo::bus {

bool ValidLevelName(const std::string& text) {
  // Refuses an empty name, the level separator, the two MQTT wildcards and NUL: "hall 2" passes,
  // while "hall/2" would add a level and "a+" would match as a wildcard in a filter.
  return !text.empty() && text.find_first_of("/+#") == std::string::npos &&
         text.find('\0') == std::string::npos;
}

// Venue "v" and room "r" give the base "halvo/v1/v/r/"; nothing here checks the names.
RoomTopics::RoomTopics(const std::string& venue, const std::string& room)
    : base_("halvo/v1/" + venue + "/" + room + "/") {}

std::string RoomTopics::SetName(const std::string& topic) const {
  const std::string prefix = base_ + "set/";
  // "halvo/v1/v/r/set/gain" gives "gain". A bare "halvo/v1/v/r/set/" gives "" too, so it is
  // treated like a topic of another prefix.
  if (!topic.starts_with(prefix)) return {};
  return topic.substr(prefix.size());
}

std::string RoomTopics::CommandName(const std::string& topic) const {
  const std::string prefix = base_ + "cmd/";
  if (!topic.starts_with(prefix)) return {};
  return topic.substr(prefix.size());
}

std::optional<RequestBody> ParseRequestBody(const QString& text, QString& error) {
  const QString trimmed = text.trimmed();
  // No value of a parameter or command starts with a brace.
  if (!trimmed.startsWith(QLatin1Char('{'))) return RequestBody{trimmed.toStdString(), {}};
  QJsonParseError parse{};
  const QJsonDocument document = QJsonDocument::fromJson(trimmed.toUtf8(), &parse);
  // An array, a number or broken text all land here; the message quotes only Qt's error text and
  // offset, never the request itself.
  if (parse.error != QJsonParseError::NoError || !document.isObject()) {
    error = QStringLiteral("the request is not a valid JSON object (%1 at byte %2).")
                .arg(parse.errorString())
                .arg(parse.offset);
    return std::nullopt;
  }
  const QJsonObject object = document.object();
  for (auto it = object.begin(); it != object.end(); ++it) {
    // Any key other than these two refuses the whole request; an unknown key is cut to 40
    // characters in the message.
    if (it.key() != QLatin1String("value") && it.key() != QLatin1String("password")) {
      error = QStringLiteral(
                  "the request's JSON has a field \"%1\"; it takes \"value\" and "
                  "\"password\".")
                  .arg(it.key().left(40));
      return std::nullopt;
    }
    if (!it.value().isString()) {
      error = QStringLiteral("\"%1\" in the request's JSON is not text.").arg(it.key());
      return std::nullopt;
    }
  }
  // A JSON request without "value" yields "", because a missing key reads as an empty string. The
  // value is trimmed, but the password is kept exactly as sent.
  RequestBody body{object.value(QLatin1String("value")).toString().trimmed().toStdString(), {}};
  if (object.contains(QLatin1String("password"))) {
    body.password = object.value(QLatin1String("password")).toString().toStdString();
  }
  return body;
}

QByteArray StatusPayload(const RoomStatus& status) {
  // "agent" and "changed" are always written; the other fields only once known, and memoryModeName
  // only together with a memoryMode of 0 or more.
  QJsonObject object{
      {"agent", status.agentOnline ? QStringLiteral("online") : QStringLiteral("offline")},
      {"changed", status.changed}};
  if (!status.processor.isEmpty()) object.insert(QStringLiteral("processor"), status.processor);
  if (!status.model.isEmpty()) object.insert(QStringLiteral("model"), status.model);
  if (status.memoryMode >= 0) {
    object.insert(QStringLiteral("memoryMode"), status.memoryMode);
    object.insert(QStringLiteral("memoryModeName"), status.memoryModeName);
  }
  if (!status.scene.isEmpty()) object.insert(QStringLiteral("scene"), status.scene);
  return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<RoomStatus> ParseStatusPayload(const QByteArray& payload) {
  const QJsonDocument document = QJsonDocument::fromJson(payload);
  const QJsonObject o = document.object();
  // Fields left out read back as "" and memoryMode as -1, the same defaults RoomStatus has, so
  // StatusPayload's omissions round-trip.
  if (!document.isObject() || !o.value(QStringLiteral("agent")).isString()) return std::nullopt;
  RoomStatus status;
  status.agentOnline = o.value(QStringLiteral("agent")).toString() == QStringLiteral("online");
  status.processor = o.value(QStringLiteral("processor")).toString();
  status.model = o.value(QStringLiteral("model")).toString();
  status.memoryMode = o.value(QStringLiteral("memoryMode")).toInt(-1);
  status.memoryModeName = o.value(QStringLiteral("memoryModeName")).toString();
  status.scene = o.value(QStringLiteral("scene")).toString();
  status.changed = o.value(QStringLiteral("changed")).toString();
  return status;
}

// The message is trimmed; an empty value is still written as "".
QByteArray ResultPayload(int code, const QString& message, const std::string& value) {
  return QJsonDocument(QJsonObject{{"code", code},
                                   {"message", message.trimmed()},
                                   {"value", QString::fromStdString(value)}})
      .toJson(QJsonDocument::Compact);
}

}  // namespace halvo::bus
