#include "bus/payloads.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace halvo::bus {

bool ValidLevelName(const std::string& text) {
  return !text.empty() && text.find_first_of("/+#") == std::string::npos &&
         text.find('\0') == std::string::npos;
}

RoomTopics::RoomTopics(const std::string& venue, const std::string& room)
    : base_("halvo/v1/" + venue + "/" + room + "/") {}

std::string RoomTopics::SetName(const std::string& topic) const {
  const std::string prefix = base_ + "set/";
  if (!topic.starts_with(prefix)) return {};
  return topic.substr(prefix.size());
}

std::string RoomTopics::CommandName(const std::string& topic) const {
  const std::string prefix = base_ + "cmd/";
  if (!topic.starts_with(prefix)) return {};
  return topic.substr(prefix.size());
}

QByteArray StatusPayload(const RoomStatus& status) {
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

QByteArray ResultPayload(int code, const QString& message, const std::string& value) {
  return QJsonDocument(QJsonObject{{"code", code},
                                   {"message", message.trimmed()},
                                   {"value", QString::fromStdString(value)}})
      .toJson(QJsonDocument::Compact);
}

}  // namespace halvo::bus
