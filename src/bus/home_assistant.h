#pragma once

// Home Assistant's MQTT discovery for one room: retained configuration documents under
// <prefix>/<component>/<node>/<object>/config that describe the room as one device, with the
// three master levels (number), their mutes (switch), the scene and the memory mode (select).
// The entities command the room's own set/ and cmd/ topics with plain payloads, without a
// response topic (the agent applies such a request and answers nobody), and read state/ and
// status, so nothing beside the room's usual topics is needed.

#include <QByteArray>
#include <string>
#include <vector>

#include "bus/payloads.h"

namespace halvo {
struct ParamModel;
}

namespace halvo::bus {

inline constexpr const char* kDefaultDiscoveryPrefix = "homeassistant";

// One or more topic levels without wildcards and without empty levels.
bool ValidDiscoveryPrefix(const std::string& prefix);

struct DiscoveryConfig {
  std::string topic;
  QByteArray payload;
};

// What the room looks like now: the levels' ranges follow the processor's step counts, the
// device's model its variant ("" before the processor was identified).
std::vector<DiscoveryConfig> HomeAssistantConfigs(const std::string& prefix,
                                                  const std::string& venue, const std::string& room,
                                                  const RoomTopics& topics, const ParamModel& model,
                                                  const QString& processorModel);

}  // namespace halvo::bus
