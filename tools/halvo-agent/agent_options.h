#pragma once

// halvo-agent's settings: from the configuration file first (/etc/halvo/agent.conf, or
// --config FILE), then the options, which win. The broker's password is read from a file and
// never taken from the command line.

#include <QString>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace halvo::agent {

struct AgentOptions {
  bool help = false;
  bool version = false;
  QString host;
  int port = 1883;
  bool tls = false;
  QString caFile;  // "" with tls: the system's CA store
  std::string venue = "default";
  std::string room;
  QString user;
  QString passwordFile;
  bool demo = false;
  QString deviceSocket;
  int keepAliveSeconds = 10;
  // Home Assistant's discovery prefix; empty: no discovery documents.
  std::string homeAssistantPrefix;
};

inline constexpr int kMinKeepAlive = 10;
inline constexpr int kMaxKeepAlive = 600;

struct ParsedOptions {
  std::optional<AgentOptions> options;
  std::string error;  // one line; never echoes what may be a secret
};

inline constexpr const char* kDefaultConfig = "/etc/halvo/agent.conf";

// The keep-alive the agent asks of the broker for a period of keepAlive seconds, within one and
// a half of which a silent (frozen) agent is to be published offline. Mosquitto drops a silent
// client only after about two of its keep-alives and a second or two more under load (measured
// with 2.0.11: 9.5 to 12.3 s at 5 s, 20 s at 10 s), so it is given half the period, and
// libmosquitto takes no less than 5 s.
constexpr int BrokerKeepAlive(int keepAlive) { return std::max(5, keepAlive / 2); }

// argv without the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string Help();

}  // namespace halvo::agent
