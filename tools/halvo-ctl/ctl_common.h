#pragma once

// What the commands of halvo-ctl share: printing results, and reaching the processor with the
// exit code that explains why not.

#include <QJsonObject>
#include <QString>
#include <optional>
#include <string>

#include "ctl_arguments.h"
#include "session/device_backend.h"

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
// The commands that have a file of their own.
int Get(const Arguments& a);
int Set(const Arguments& a);
int List(const Arguments& a);
int RunMonitor(const Arguments& a);

}  // namespace halvo::ctl
