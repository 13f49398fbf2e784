#pragma once

// The commands that move the processor's settings as a whole or into a user preset, shared by
// halvo-ctl (push, store) and halvo-agent (cmd/push, cmd/store, cmd/pull), so both check,
// report and answer alike. Each runs on an online, read session.

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "session/parameter_set.h"
#include "session/preset_sequences.h"

namespace halvo {

class ProcessorSession;

// The blocks of one memory mode, every bulk pass together.
int BlockCount();

inline const QString kStoreUsage = QString::fromUtf8(
    QT_TRANSLATE_NOOP("ProcessorSession", "store takes a user preset 3..9 (P01..P07)."));
// A user preset by name (P01..P07) or number (3..9).
std::optional<int> ParseStoreMode(const std::string& text);
// Stores the settings in use into user preset mode (3..9). The link layer and the preset
// sequence say why it failed or what it did; the value is the mode's number and name.
SetResult StoreMode(ProcessorSession& session, int mode);

struct PushResult {
  // The message says how far an interrupted write got, or that the read-back differs; the value
  // is the memory mode written ("3 P01").
  SetResult result;
  // Where the read-back differs from the file (the result's code is then kExitRefused).
  std::vector<RecordDifference> differences;
};
// Opens the preset file at path into the processor's current memory mode, reads it back and
// compares. shown names the file in messages. A file that cannot be used is refused (code
// kExitUsage) with the reason told through the session's prompts, and nothing is sent.
PushResult PushPresetFile(ProcessorSession& session, const QString& path, const QString& shown);

// Reads the processor's settings afresh, as after connecting, and returns them as the bytes of
// a preset file; nullopt (with the code in result) when the read failed.
std::optional<QByteArray> PullPresetFile(ProcessorSession& session, SetResult& result);

}  // namespace halvo
