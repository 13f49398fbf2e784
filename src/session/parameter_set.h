#pragma once

// A parameter set by name, with the checks and the edit rule of the editor's controls: shared by
// halvo-ctl's set and halvo-agent's set requests, so both refuse and answer alike.

#include <QCoreApplication>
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

// The session's fixed texts are English; SessionTextShown gives one in the language shown
// (every program's messages, the answers of halvo-agent on the bus included).
inline const QString kSceneChosenByProcessor = QString::fromUtf8(
    QT_TRANSLATE_NOOP("ProcessorSession",
                      "the processor chooses the scene itself (automatic scene control is on; set "
                      "common.auto-scene 0 first)."));
inline QString SessionTextShown(const QString& text) {
  return QCoreApplication::translate("ProcessorSession", text.toUtf8().constData());
}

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

// ---- the scene and the memory modes ----

inline const QString kSceneUsage =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ProcessorSession", "scene is sing or disco."));
inline const QString kRecallUsage = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "ProcessorSession", "recall takes a memory mode 0..9 (POP, PRO, STE, P01..P07)."));

// "sing" or "disco".
std::string SceneName(int scene);
// The scene slot of "sing" or "disco" (any case).
std::optional<int> ParseScene(const std::string& text);
// A memory mode's name in the editor's list; "" for the processor's own eleventh mode (10).
std::string ModeName(int mode);
// A memory mode by its name (any case) or its number, which is not range-checked.
std::optional<int> ParseMemoryMode(const std::string& text);
// A mode that may be recalled (0..9).
std::optional<int> ParseRecallMode(const std::string& text);

// Switches the online processor's scene as the editor's scene buttons do; refused while it
// chooses the scene itself. The value is the scene's name.
SetResult SwitchScene(ProcessorSession& session, int scene);
// Recalls memory mode 0..9 of the online processor and reads it. The value is its number and
// name ("3 P01").
SetResult RecallMode(ProcessorSession& session, int mode);

}  // namespace halvo
