#pragma once

// What the commands of halvo-ctl share: printing results, and reaching the processor with the
// exit code that explains why not.

#include <QJsonObject>
#include <QString>
#include <optional>
#include <string>

#include "ctl_arguments.h"
#include "session/device_backend.h"
#include "session/password_input.h"

namespace halvo {
class ConsolePrompts;
class ProcessorSession;
}  // namespace halvo

namespace halvo::ctl {

inline const QString kProgram = QStringLiteral("halvo-ctl");

// Results go to stdout, a line at a time and flushed: a script reads them as they come.
void Out(const std::string& line);
void OutJson(const QJsonObject& object);

std::string ModeLine(int mode);

DeviceOptions Device(const Arguments& a);
// A trace asked for and not written is bad input: the run it was meant to record does not start.
std::optional<int> TraceFailure(ProcessorSession& s);
QString ReadOutOfTime(const Arguments& a);
// The processor, online and read; otherwise the exit code after the explanation.
std::optional<int> ConnectOrExplain(ProcessorSession& s, const Arguments& a);
// The installer password of kind, from --password-fd or the terminal. Never moved or copied out
// (a short string's move leaves its characters behind): it stays where it was read until a
// PasswordWipe clears it.
PasswordRead ReadInstallerPassword(int kind, const Arguments& a);
struct PasswordWipe {
  PasswordRead& read;
  explicit PasswordWipe(PasswordRead& r) : read(r) {}
  PasswordWipe(const PasswordWipe&) = delete;
  PasswordWipe& operator=(const PasswordWipe&) = delete;
  ~PasswordWipe();
};
// The exit code when the password read is missing or cannot be one of kind.
std::optional<int> CheckPasswordRead(const PasswordRead& read, int kind, ConsolePrompts& prompts);
// The exit code (bad input) when a preset file cannot be saved as path, after saying why.
std::optional<int> CheckSaveTarget(const QString& path, ConsolePrompts& prompts);

// The commands that have a file of their own.
int Get(const Arguments& a);
int Set(const Arguments& a);
int List(const Arguments& a);
int RunMonitor(const Arguments& a);
// Any command through the venue's broker and the room's agent (--bus).
int RunOnBus(const Arguments& a);

}  // namespace halvo::ctl
