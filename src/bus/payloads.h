#pragma once

// The topics of one room on the venue bus and the JSON each carries. Every room lives under
// halvo/v1/<venue>/<room>/:
//   status        retained: the agent and its processor (StatusPayload)
//   state/<name>  retained: a parameter's value as halvo-ctl get prints it
//   set/<name>    requests: the value as halvo-ctl set takes it, answered by ResultPayload on
//                 the request's response topic
//   cmd/scene     requests: sing or disco, answered likewise
//   cmd/recall    requests: a memory mode 0..9 or its name, answered likewise
//   cmd/store     requests: a user preset 3..9 or its name (P01..P07), answered likewise
//   cmd/pull      requests (no value): answered with the processor's settings as a preset
//                 file, base64-encoded in the answer's value
//   cmd/push      requests: the bytes of a preset file, answered with the read-back's result
// A text request may also be a JSON object {"value": "...", "password": "..."}: the installer
// password travels so, for the items that need one, and is never echoed.

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

namespace halvo::bus {

// Whether text may name a venue or a room: a single topic level without wildcards.
bool ValidLevelName(const std::string& text);

class RoomTopics {
 public:
  RoomTopics(const std::string& venue, const std::string& room);
  const std::string& Base() const { return base_; }
  std::string Status() const { return base_ + "status"; }
  std::string State(const std::string& name) const { return base_ + "state/" + name; }
  std::string SetFilter() const { return base_ + "set/#"; }
  std::string CommandFilter() const { return base_ + "cmd/#"; }
  // The parameter name of a set topic; "" when topic is none.
  std::string SetName(const std::string& topic) const;
  // The command of a cmd topic; "" when topic is none.
  std::string CommandName(const std::string& topic) const;

 private:
  std::string base_;  // "halvo/v1/<venue>/<room>/"
};

struct RoomStatus {
  bool agentOnline = false;
  QString processor;  // online, reading, absent, no-access
  QString model;      // full or reduced; "" before the processor was identified
  int memoryMode = -1;
  QString memoryModeName;
  QString scene;    // sing or disco; "" before the first read
  QString changed;  // ISO 8601 time of the last change
};

// A text request: its value, and the installer password when one came with it.
struct RequestBody {
  std::string value;
  std::optional<std::string> password;
};
// The value of a plain text request, or the fields of a JSON one; nullopt with a message that
// never quotes the request otherwise.
std::optional<RequestBody> ParseRequestBody(const QString& text, QString& error);

QByteArray StatusPayload(const RoomStatus& status);
// A status as StatusPayload writes it; nullopt when payload is no JSON object with "agent".
std::optional<RoomStatus> ParseStatusPayload(const QByteArray& payload);
QByteArray ResultPayload(int code, const QString& message, const std::string& value);

}  // namespace halvo::bus
