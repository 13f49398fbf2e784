#pragma once

// The front desk's side of the venue bus: one connection to the broker that knows every room of
// a venue from its retained status, reads a room's retained state and sends requests to its
// agent, matching each answer to its request by correlation data. halvo-ctl's bus mode and the
// editor's Venue window both stand on it; it has no window of its own.
//
// Requests made before the connection is up wait for it; each ends exactly once, with the
// agent's answer or with a code of its own (see BusAnswer). The rooms are known once the
// broker has handed over their retained status: requests wait for that too, so that a room
// that is offline or was never seen is refused at once instead of waiting for its time-out.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "bus/mqtt_client.h"
#include "bus/payloads.h"

namespace halvo::bus {

// Where the broker is: parsed from mqtt://HOST[:PORT] or mqtts://HOST[:PORT] (TLS, port 8883 by
// default).
struct BrokerAddress {
  QString host;
  int port = 1883;
  bool tls = false;
};
inline constexpr int kMqttPort = 1883;
inline constexpr int kMqttTlsPort = 8883;
// nullopt with a one-line reason (never quoting the URL, which may hold a password) otherwise.
std::optional<BrokerAddress> ParseBrokerUrl(const QString& url, QString& error);

// A broker password from the first line of a file (it never goes on a command line); nullopt
// with the reason otherwise.
std::optional<QString> ReadPasswordFile(const QString& path, QString& error);

struct VenueSettings {
  BrokerAddress broker;
  QString caFile;  // "" = the system's CA store when tls
  QString user;
  QString password;  // never logged, wiped on destruction
  std::string venue;
};

struct RoomEntry {
  std::string room;
  RoomStatus status;
  bool seen = false;
};

// The codes a request ends with besides the agent's own (halvo-ctl's exit codes: 0 done,
// 1 refused, 2 bad input, 3 the processor absent):
inline constexpr int kBusUnreachable = 3;   // no connection to the broker
inline constexpr int kBusNoAnswer = 4;      // no answer within the request's time
inline constexpr int kBusLoginRefused = 5;  // the broker refused the account or the TLS peer
inline constexpr int kBusRoomOffline = 6;   // the room's agent is offline or was never seen

struct BusAnswer {
  int code = 0;  // halvo-ctl's exit code, or one of the kBus codes above
  QString message;
  QString value;
};

class VenueClient : public QObject {
  Q_OBJECT

 public:
  explicit VenueClient(VenueSettings settings, QObject* parent = nullptr);
  ~VenueClient() override;
  VenueClient(const VenueClient&) = delete;
  VenueClient& operator=(const VenueClient&) = delete;

  // Starts connecting (and reconnecting after a loss); false with Error() when the settings
  // cannot be used.
  bool Start();
  void Stop();
  const QString& Error() const { return error_; }
  // Up, subscribed, and the rooms' retained status received.
  bool Connected() const { return phase_ == Phase::Ready; }
  const VenueSettings& Settings() const { return settings_; }
  const std::map<std::string, RoomEntry>& Rooms() const { return rooms_; }

  // Ends with 0 once the rooms are known and room's agent is online, otherwise with the reason
  // (the broker, the login, the room offline or never seen). Rooms() then tells the rest.
  void WaitForRoom(const std::string& room, std::function<void(BusAnswer)> done,
                   int timeoutMs = 10000);
  // The retained state/<name> of a room, as halvo-ctl get prints it. name is matched as
  // halvo-ctl matches it (case, an address).
  void ReadState(const std::string& room, const std::string& name,
                 std::function<void(BusAnswer)> done, int timeoutMs = 5000);
  // A request on halvo/v1/<venue>/<room>/<subtopic> ("set/music.EQ3.gain", "cmd/scene", ...),
  // QoS 1 and expiring with its time-out, so that the agent never applies one its sender gave
  // up on. password: sent inside the JSON body {"value","password"} when given, never kept.
  void Request(const std::string& room, const std::string& subtopic, const QByteArray& payload,
               std::function<void(BusAnswer)> done, int timeoutMs = 10000,
               const std::optional<std::string>& password = std::nullopt);

 signals:
  void RoomChanged(const QString& room);  // status arrived or changed
  void ConnectionChanged(bool connected, const QString& message);

 private:
  enum class Phase { Idle, Connecting, Ready, Down };
  struct Pending {
    enum class Kind { Request, Read, Wait } kind = Kind::Request;
    std::string room;
    std::string topic;  // the request's topic, or the state topic read
    QByteArray payload;
    QString name;  // for messages: the parameter or the command
    std::function<void(BusAnswer)> done;
    std::unique_ptr<QTimer> timer;
    int timeoutMs = 0;
    bool sent = false;
  };

  void Answered(int reasonCode);
  void Lost();
  void Arrived(const MqttMessage& message);
  void GoDown(int code, const QString& message);
  // Sends what waited for the connection, or ends it when the room cannot take it.
  void Dispatch(const QByteArray& correlation);
  void Finish(const QByteArray& correlation, BusAnswer answer);
  QByteArray NextCorrelation();
  QByteArray Enqueue(Pending pending);
  // Why a room cannot take requests now; nullopt when it can.
  std::optional<BusAnswer> RoomProblem(const std::string& room) const;
  std::string ReplyTopic(const std::string& room) const;
  void Unsubscribe(const std::string& topic);
  QString Where() const;

  VenueSettings settings_;
  std::unique_ptr<MqttClient> client_;
  QString error_;
  Phase phase_ = Phase::Idle;
  int downCode_ = kBusUnreachable;
  QString downMessage_;
  QByteArray token_;  // this client's own level in the reply topics
  quint64 counter_ = 0;
  QByteArray barrier_;  // the correlation of the message that marks the rooms as known
  std::map<std::string, RoomEntry> rooms_;
  std::map<QByteArray, Pending> pending_;
  std::map<std::string, int> readers_;  // state topics subscribed, and how many reads wait on each
};

}  // namespace halvo::bus
