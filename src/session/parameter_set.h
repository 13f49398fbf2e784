#pragma once

// A parameter set by name, with the checks and the edit rule of the editor's controls: shared by
// halvo-ctl's set and halvo-agent's set requests, so both refuse and answer alike.

#include <QString>
#include <optional>
#include <string>

#include "session/parameter_catalogue.h"

namespace halvo {

class ProcessorSession;
struct ParamModel;
struct ParamRecord;

// The result codes of a command: halvo-ctl's exit status and the code of a bus request's answer.
// Stable, documented in --help, the manual pages and the README.
inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNotFound = 3;
inline constexpr int kExitLinkLost = 4;

inline const QString kSceneChosenByProcessor = QStringLiteral(
    "the processor chooses the scene itself (automatic scene control is on; set "
    "common.auto-scene 0 first).");

// A parameter's value as get prints it: the value and its unit.
std::string ValueLine(const ParameterInfo& info, const ParamRecord& record,
                      const ParamModel& model);

// A request failed: the link layer has said why; lost or refused decides the code.
int FailureExit(ProcessorSession& session);

struct SetResult {
  int code = kExitDone;
  // Why it was not done; empty when done, or when the link layer has said why.
  QString message;
  // The value now held, as get prints it (when done).
  std::string value;
};

// Sets info's parameter to text on the online, read processor: the locked items and values the
// editor's controls refuse are refused, the rest goes through the edit rule. shownName names the
// parameter in messages; slot is the scene slot (none: the processor's scene). password holds
// the checked installer password for an item that needs one, and is wiped once the processor has
// checked it; nullptr for the others.
SetResult SetParameter(ProcessorSession& session, const ParameterInfo& info,
                       const std::string& shownName, const std::string& text,
                       std::optional<int> slot, std::string* password);

}  // namespace halvo
