#pragma once

// halvo-agent's settings: from the configuration file first (/etc/halvo/agent.conf, or
// --config FILE), then the options, which win. The broker's password is read from a file and
// never taken from the command line.

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace halvo::agent {

struct AgentOptions {
  bool help = false;
  bool version = false;
  QString host;
  int port = 1883;
  std::string venue;
  std::string room;
  QString user;
  QString passwordFile;
  bool demo = false;
  QString deviceSocket;
};

struct ParsedOptions {
  std::optional<AgentOptions> options;
  std::string error;  // one line; never echoes what may be a secret
};

inline constexpr const char* kDefaultConfig = "/etc/halvo/agent.conf";

// argv without the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string Help();
// The first line of the password file; nullopt with the reason in error.
std::optional<QString> ReadPasswordFile(const QString& path, std::string& error);

}  // namespace halvo::agent
