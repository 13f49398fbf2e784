#pragma once

// An MQTT 5 client on libmosquitto for a Qt program. libmosquitto's own thread runs the network
// loop and reconnects after a lost connection; what it reports is handed to this object's
// thread as signals, so the program's handlers run on its one thread like everything else.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>
#include <string>

struct mosquitto;

namespace halvo::bus {

struct MqttSettings {
  QString host = QStringLiteral("127.0.0.1");
  int port = 1883;
  QString clientId;  // empty: one chosen by the broker, and a clean session
  QString user;
  QString password;  // handed to libmosquitto on Start, then wiped here
  // TLS: the server's certificate is checked against caFile, or the system's CA store when
  // caFile is "", and must name host.
  bool tls = false;
  QString caFile;
  int keepAliveSeconds = 10;
  // Kept by the broker this long after a disconnect, with the QoS 1 messages queued for it
  // (a clean start when 0).
  int sessionExpirySeconds = 0;
  // The retained message the broker publishes when the client dies; no topic: none.
  std::string willTopic;
  QByteArray willPayload;
};

struct MqttMessage {
  std::string topic;
  QByteArray payload;
  int qos = 0;
  bool retained = false;
  std::string responseTopic;
  QByteArray correlation;
};

class MqttClient : public QObject {
  Q_OBJECT

 public:
  explicit MqttClient(MqttSettings settings, QObject* parent = nullptr);
  ~MqttClient() override;
  MqttClient(const MqttClient&) = delete;
  MqttClient& operator=(const MqttClient&) = delete;

  // Starts the network thread and the first connection attempt; false with Error() when the
  // settings cannot be used. Later attempts follow by themselves.
  bool Start();
  // A clean disconnect (no last will), and the thread stopped.
  void Stop();
  const QString& Error() const { return error_; }
  bool Connected() const { return connected_; }
  // Why the first connection attempt failed at once (the broker not reachable, its TLS
  // certificate not trusted); "" when it went out. The network thread tries again regardless.
  const QString& ConnectProblem() const { return connectProblem_; }
  // Whether that problem was the TLS handshake's.
  bool TlsProblem() const { return tlsFailed_; }

  // Publishes; the message id, or nullopt when the client could not queue it. messageExpiry
  // (seconds) and the response topic with its correlation data are MQTT 5 properties.
  std::optional<int> Publish(const std::string& topic, const QByteArray& payload, int qos,
                             bool retain, int messageExpirySeconds = 0,
                             const std::string& responseTopic = {},
                             const QByteArray& correlation = {});
  bool Subscribe(const std::string& filter, int qos);
  bool Unsubscribe(const std::string& filter);

 signals:
  // The broker accepted the connection (reasonCode 0) or refused it (an MQTT 5 reason code).
  void ConnectionAnswered(int reasonCode);
  void Disconnected();
  void MessageArrived(const halvo::bus::MqttMessage& message);
  // The broker acknowledged a QoS 1 publish: reasonCode 0 accepted, >= 0x80 refused.
  void PublishAnswered(int messageId, int reasonCode);
  void Subscribed(int messageId);
  // A connection attempt of the network thread failed in its TLS handshake (the broker's
  // certificate not trusted, not naming the host, no TLS there): libmosquitto's reason.
  void TlsFailed(const QString& reason);

 private:
  static void OnConnect(mosquitto*, void* self, int rc, int flags, const void* props);
  static void OnDisconnect(mosquitto*, void* self, int rc, const void* props);
  static void OnMessage(mosquitto*, void* self, const void* message, const void* props);
  static void OnPublish(mosquitto*, void* self, int mid, int rc, const void* props);
  static void OnLog(mosquitto*, void* self, int level, const char* text);
  static void OnSubscribe(mosquitto*, void* self, int mid, int count, const int* granted,
                          const void* props);

  MqttSettings settings_;
  mosquitto* mosq_ = nullptr;
  QString error_;
  QString connectProblem_;
  // libmosquitto's own explanation of a failed TLS handshake, caught from its log during the
  // first connection attempt (on the caller's thread, before the network thread starts).
  QString tlsProblem_;
  bool catchLog_ = false;
  bool tlsFailed_ = false;
  bool connected_ = false;
  bool started_ = false;
};

}  // namespace halvo::bus

Q_DECLARE_METATYPE(halvo::bus::MqttMessage)
