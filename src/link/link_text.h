#pragma once

// The text of link events, made only when somebody reads them: the connection log window, its
// copy and saved file, and the trace file all show the same lines.
//
//   LinkTextFormatter        one event -> time, direction, command, details; decodes the
//                            records of writes and block replies into item names and units
//   LinkLogText              the kept events as plain text, one line each
//   SaveLinkLog              the same text into a file, atomically
//   IsLinkChatter            sync bytes and identification traffic (the window can hide them)
//
// A password's digits are never in an event; its payload shows as kWithheldText.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "link/link_monitor.h"

namespace halvo {

struct ParamModel;

inline const QString kWithheldText = QStringLiteral("••••");

struct LinkLogLine {
  QString time;       // local time of day with ms, "16:52:03.123"
  QString direction;  // "->" to the processor, "<-" from it, "--" the link itself
  QString command;
  QString detail;
  QString Joined() const;
};

class LinkTextFormatter {
  Q_DECLARE_TR_FUNCTIONS(LinkTextFormatter)

 public:
  explicit LinkTextFormatter(const ParamModel& model);
  virtual ~LinkTextFormatter() = default;

  // localMs: LinkMonitor::LocalTimeMs of the event.
  LinkLogLine Describe(const LinkEvent& event, std::int64_t localMs) const;
  QString Line(const LinkEvent& event, std::int64_t localMs) const {
    return Describe(event, localMs).Joined();
  }
  // A plain value as the user knows it, with its unit. Here: the number; the editor knows
  // which control shows the address and prints it as that control does.
  virtual QString PlainValueText(int address, int value) const;

 private:
  QString AddressText(int address, int modeByte) const;
  QString RecordText(int address, const std::uint8_t* in, bool band) const;
  QString BlockSummary(int page, std::span<const std::uint8_t> records) const;
  QString RequestDetail(const LinkEvent& event) const;
  QString ReplyDetail(const LinkEvent& event) const;

  const ParamModel& model_;
};

QString CommandText(std::uint8_t command);
QString LinkStateText(LinkHealthState state);
bool IsLinkChatter(const LinkEvent& event);
// "16:52:03.123" of a LinkMonitor::LocalTimeMs.
QString TimeOfDayText(std::int64_t localMs);

// The kept events of the monitor, oldest first, one line each (with a final newline).
QString LinkLogText(const LinkMonitor& monitor, bool hideChatter);
// Writes LinkLogText to path through a QSaveFile: a failed save leaves the old file whole.
bool SaveLinkLog(const LinkMonitor& monitor, const QString& path, bool hideChatter, QString* error);

}  // namespace halvo
