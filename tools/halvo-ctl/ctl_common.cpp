#include "ctl_common.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <cstdio>

#include "link/bulk_transfer.h"
#include "link/usb_comm.h"
#include "params/model.h"
#include "session/console_prompts.h"
#include "session/parameter_set.h"
#include "session/processor_session.h"

namespace halvo::ctl {

void Out(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

void OutJson(const QJsonObject& object) {
  Out(QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString());
}

std::string ModeLine(int mode) {
  const std::string name = ModeName(mode);
  return "memory mode: " + std::to_string(mode) + (name.empty() ? "" : " " + name);
}

DeviceOptions Device(const Arguments& a) {
  return DeviceOptions{a.demo, QString::fromStdString(a.deviceSocket),
                       QString::fromStdString(a.traceFile)};
}

std::optional<int> TraceFailure(ProcessorSession& s) {
  if (s.TraceError().isEmpty()) return std::nullopt;
  s.UserPrompts().PrintLine(s.TraceError());
  return kExitUsage;
}

QString ReadOutOfTime(const Arguments& a) {
  return QCoreApplication::translate(
             "halvo-ctl", "the processor answered, but its settings were not read within %1 s.")
      .arg(a.timeoutSeconds);
}

std::optional<int> ConnectOrExplain(ProcessorSession& s, const Arguments& a) {
  if (const auto exit = TraceFailure(s)) return *exit;
  switch (s.Connect(a.timeoutSeconds * 1000)) {
    case ProcessorSession::Reach::Ready:
      return std::nullopt;
    case ProcessorSession::Reach::NotFound:
      s.UserPrompts().PrintLine(QCoreApplication::translate(
                                    "halvo-ctl", "No processor found (none answered within %1 s).")
                                    .arg(a.timeoutSeconds));
      return kExitNotFound;
    case ProcessorSession::Reach::NoAccess:
    case ProcessorSession::Reach::Held:
      // The transport has explained it already, with the fix.
      return kExitNotFound;
    case ProcessorSession::Reach::NotUsable:
      s.UserPrompts().PrintLine(DescribeFinding(s.Transport().Finding()));
      return kExitNotFound;
    case ProcessorSession::Reach::ReadFailed:
      s.UserPrompts().PrintLine(
          QCoreApplication::translate("halvo-ctl", "the processor's settings could not be read."));
      return kExitLinkLost;
    case ProcessorSession::Reach::OutOfTime:
      s.UserPrompts().PrintLine(ReadOutOfTime(a));
      return kExitLinkLost;
  }
  return kExitLinkLost;
}

}  // namespace halvo::ctl
