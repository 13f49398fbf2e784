#pragma once

// halvo-ctl's command line: one command and its arguments, with options anywhere after the
// program name. Help texts live here, next to what they describe.

#include <optional>
#include <string>
#include <vector>

#include "session/parameter_set.h"

namespace halvo::ctl {

// Exit codes: stable, documented in --help, the manual page and the README.
using ::halvo::kExitDone;
using ::halvo::kExitLinkLost;
using ::halvo::kExitNotFound;
using ::halvo::kExitRefused;
using ::halvo::kExitUsage;

struct Arguments {
  std::string command;
  std::vector<std::string> operands;
  bool help = false;
  bool version = false;
  bool demo = false;
  std::string deviceSocket;
  std::string traceFile;
  bool json = false;
  bool raw = false;
  std::optional<int> slot;
  std::optional<int> pollSeconds;
  std::optional<int> passwordFd;
  int timeoutSeconds = 10;
  // Through the venue's broker instead of USB: the broker's URL, the room, and how to log in.
  std::string bus;
  std::string room;
  std::string venue = "default";
  std::string user;
  std::string passwordFile;
  std::string caFile;
};

struct ParsedArguments {
  std::optional<Arguments> arguments;
  std::string error;  // bad usage: one line, never echoing what may be a secret
};

// argv without the program name.
ParsedArguments ParseArguments(const std::vector<std::string>& args);

// An argument as a message may show it: a run of four or more digits could be a password
// typed in the wrong place, and is left out.
std::string ShownArgument(const std::string& text);

// The whole program's help, and one command's ("" when the command is unknown).
std::string ProgramHelp();
std::string CommandHelp(const std::string& command);

}  // namespace halvo::ctl
