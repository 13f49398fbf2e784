#include "bus/mqtt_client.h"

#include <mosquitto.h>
#include <mqtt_protocol.h>

#include <QMetaObject>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace halvo::bus {

namespace {

void InitLibrary() {
  static std::once_flag once;
  std::call_once(once, [] { mosquitto_lib_init(); });
}

// Properties built for one call and freed after it.
struct Properties {
  mosquitto_property* list = nullptr;
  Properties() = default;
  Properties(const Properties&) = delete;
  Properties& operator=(const Properties&) = delete;
  ~Properties() { mosquitto_property_free_all(&list); }
};

}  // namespace

MqttClient::MqttClient(MqttSettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {
  qRegisterMetaType<MqttMessage>();
  InitLibrary();
}

MqttClient::~MqttClient() {
  Stop();
  if (mosq_ != nullptr) mosquitto_destroy(mosq_);
}

bool MqttClient::Start() {
  const bool clean = settings_.clientId.isEmpty() || settings_.sessionExpirySeconds == 0;
  const QByteArray id = settings_.clientId.toUtf8();
  mosq_ = mosquitto_new(id.isEmpty() ? nullptr : id.constData(), clean, this);
  if (mosq_ == nullptr) {
    error_ = QStringLiteral("the MQTT client could not be created");
    return false;
  }
  mosquitto_int_option(mosq_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
  // Requests and answers are small packets: without this, Nagle's algorithm holds each one back
  // until the peer's delayed acknowledgement (some 40 ms) comes.
  mosquitto_int_option(mosq_, MOSQ_OPT_TCP_NODELAY, 1);
  mosquitto_connect_v5_callback_set(
      mosq_, [](mosquitto* m, void* s, int rc, int f, const mosquitto_property* p) {
        OnConnect(m, s, rc, f, p);
      });
  mosquitto_disconnect_v5_callback_set(
      mosq_, [](mosquitto* m, void* s, int rc, const mosquitto_property* p) {
        OnDisconnect(m, s, rc, p);
      });
  mosquitto_message_v5_callback_set(
      mosq_, [](mosquitto* m, void* s, const mosquitto_message* msg, const mosquitto_property* p) {
        OnMessage(m, s, msg, p);
      });
  mosquitto_publish_v5_callback_set(
      mosq_, [](mosquitto* m, void* s, int mid, int rc, const mosquitto_property* p) {
        OnPublish(m, s, mid, rc, p);
      });
  mosquitto_subscribe_v5_callback_set(
      mosq_, [](mosquitto* m, void* s, int mid, int count, const int* granted,
                const mosquitto_property* p) { OnSubscribe(m, s, mid, count, granted, p); });
  if (!settings_.user.isEmpty()) {
    const QByteArray user = settings_.user.toUtf8();
    QByteArray password = settings_.password.toUtf8();
    mosquitto_username_pw_set(mosq_, user.constData(),
                              password.isEmpty() ? nullptr : password.constData());
    password.fill('\0');
  }
  // libmosquitto keeps its own copy for the reconnections.
  settings_.password.fill(QChar(0));
  settings_.password.clear();
  if (settings_.tls) {
    const QByteArray caFile = settings_.caFile.toUtf8();
    int rc = MOSQ_ERR_SUCCESS;
    if (caFile.isEmpty()) {
      rc = mosquitto_int_option(mosq_, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
    } else {
      rc = mosquitto_tls_set(mosq_, caFile.constData(), nullptr, nullptr, nullptr, nullptr);
    }
    if (rc != MOSQ_ERR_SUCCESS) {
      error_ = caFile.isEmpty()
                   ? QStringLiteral("TLS cannot be set up: %1").arg(mosquitto_strerror(rc))
                   : QStringLiteral("the CA file %1 cannot be used: %2")
                         .arg(settings_.caFile, QString::fromUtf8(mosquitto_strerror(rc)));
      return false;
    }
  }
  if (!settings_.willTopic.empty()) {
    const int rc = mosquitto_will_set_v5(mosq_, settings_.willTopic.c_str(),
                                         static_cast<int>(settings_.willPayload.size()),
                                         settings_.willPayload.constData(), 1, true, nullptr);
    if (rc != MOSQ_ERR_SUCCESS) {
      error_ = QStringLiteral("the last will cannot be set: %1").arg(mosquitto_strerror(rc));
      return false;
    }
  }
  mosquitto_reconnect_delay_set(mosq_, 1, 5, false);
  Properties props;
  if (settings_.sessionExpirySeconds > 0) {
    mosquitto_property_add_int32(&props.list, MQTT_PROP_SESSION_EXPIRY_INTERVAL,
                                 static_cast<uint32_t>(settings_.sessionExpirySeconds));
  }
  mosquitto_log_callback_set(
      mosq_, [](mosquitto* m, void* s, int level, const char* text) { OnLog(m, s, level, text); });
  const QByteArray host = settings_.host.toUtf8();
  catchLog_ = true;
  // A broker not there yet is no error: the network thread keeps trying, with these properties.
  const int rc = mosquitto_connect_bind_v5(mosq_, host.constData(), settings_.port,
                                           settings_.keepAliveSeconds, nullptr, props.list);
  if (rc == MOSQ_ERR_INVAL || rc == MOSQ_ERR_NOMEM || rc == MOSQ_ERR_DUPLICATE_PROPERTY ||
      rc == MOSQ_ERR_PROTOCOL) {
    error_ = QStringLiteral("the broker %1:%2 cannot be used: %3")
                 .arg(settings_.host)
                 .arg(settings_.port)
                 .arg(QString::fromUtf8(mosquitto_strerror(rc)));
    return false;
  }
  catchLog_ = false;
  if (rc == MOSQ_ERR_ERRNO) {
    connectProblem_ = QString::fromLocal8Bit(std::strerror(errno));
  } else if (rc == MOSQ_ERR_TLS) {
    tlsFailed_ = true;
    connectProblem_ =
        tlsProblem_.isEmpty() ? QString::fromUtf8(mosquitto_strerror(rc)) : tlsProblem_;
  } else if (rc != MOSQ_ERR_SUCCESS) {
    connectProblem_ = QString::fromUtf8(mosquitto_strerror(rc));
  }
  if (mosquitto_loop_start(mosq_) != MOSQ_ERR_SUCCESS) {
    error_ = QStringLiteral("the MQTT network thread could not be started");
    return false;
  }
  started_ = true;
  return true;
}

void MqttClient::Stop() {
  if (!started_) return;
  started_ = false;
  mosquitto_disconnect_v5(mosq_, MQTT_RC_NORMAL_DISCONNECTION, nullptr);
  mosquitto_loop_stop(mosq_, false);
  connected_ = false;
}

std::optional<int> MqttClient::Publish(const std::string& topic, const QByteArray& payload, int qos,
                                       bool retain, int messageExpirySeconds,
                                       const std::string& responseTopic,
                                       const QByteArray& correlation) {
  if (mosq_ == nullptr) return std::nullopt;
  Properties props;
  if (messageExpirySeconds > 0) {
    mosquitto_property_add_int32(&props.list, MQTT_PROP_MESSAGE_EXPIRY_INTERVAL,
                                 static_cast<uint32_t>(messageExpirySeconds));
  }
  if (!responseTopic.empty()) {
    mosquitto_property_add_string(&props.list, MQTT_PROP_RESPONSE_TOPIC, responseTopic.c_str());
  }
  if (!correlation.isEmpty()) {
    mosquitto_property_add_binary(&props.list, MQTT_PROP_CORRELATION_DATA, correlation.constData(),
                                  static_cast<uint16_t>(correlation.size()));
  }
  int mid = 0;
  const int rc = mosquitto_publish_v5(mosq_, &mid, topic.c_str(), static_cast<int>(payload.size()),
                                      payload.constData(), qos, retain, props.list);
  if (rc != MOSQ_ERR_SUCCESS) return std::nullopt;
  return mid;
}

bool MqttClient::Subscribe(const std::string& filter, int qos) {
  if (mosq_ == nullptr) return false;
  return mosquitto_subscribe_v5(mosq_, nullptr, filter.c_str(), qos, 0, nullptr) ==
         MOSQ_ERR_SUCCESS;
}

bool MqttClient::Unsubscribe(const std::string& filter) {
  if (mosq_ == nullptr) return false;
  return mosquitto_unsubscribe_v5(mosq_, nullptr, filter.c_str(), nullptr) == MOSQ_ERR_SUCCESS;
}

// ---- on libmosquitto's thread: copy, then hand over ----

void MqttClient::OnConnect(mosquitto*, void* self, int rc, int, const void*) {
  auto* client = static_cast<MqttClient*>(self);
  QMetaObject::invokeMethod(
      client,
      [client, rc] {
        client->connected_ = rc == 0;
        emit client->ConnectionAnswered(rc);
      },
      Qt::QueuedConnection);
}

void MqttClient::OnDisconnect(mosquitto*, void* self, int, const void*) {
  auto* client = static_cast<MqttClient*>(self);
  QMetaObject::invokeMethod(
      client,
      [client] {
        client->connected_ = false;
        emit client->Disconnected();
      },
      Qt::QueuedConnection);
}

void MqttClient::OnMessage(mosquitto*, void* self, const void* raw, const void* rawProps) {
  auto* client = static_cast<MqttClient*>(self);
  const auto* message = static_cast<const mosquitto_message*>(raw);
  const auto* props = static_cast<const mosquitto_property*>(rawProps);
  MqttMessage copy;
  copy.topic = message->topic;
  copy.payload = QByteArray(static_cast<const char*>(message->payload), message->payloadlen);
  copy.qos = message->qos;
  copy.retained = message->retain;
  char* responseTopic = nullptr;
  if (mosquitto_property_read_string(props, MQTT_PROP_RESPONSE_TOPIC, &responseTopic, false) !=
      nullptr) {
    copy.responseTopic = responseTopic;
    std::free(responseTopic);
  }
  void* correlation = nullptr;
  uint16_t length = 0;
  if (mosquitto_property_read_binary(props, MQTT_PROP_CORRELATION_DATA, &correlation, &length,
                                     false) != nullptr) {
    copy.correlation = QByteArray(static_cast<const char*>(correlation), length);
    std::free(correlation);
  }
  QMetaObject::invokeMethod(
      client, [client, copy] { emit client->MessageArrived(copy); }, Qt::QueuedConnection);
}

void MqttClient::OnLog(mosquitto*, void* self, int level, const char* text) {
  auto* client = static_cast<MqttClient*>(self);
  if (level != MOSQ_LOG_ERR || text == nullptr) return;
  // "OpenSSL Error[0]: error:0A000086:SSL routines::certificate verify failed": the last part
  // says it.
  QString line = QString::fromUtf8(text);
  if (!line.startsWith(QLatin1String("OpenSSL Error"))) return;
  line = line.section(QLatin1Char(':'), -1).trimmed();
  if (line.isEmpty()) return;
  if (client->catchLog_) {
    if (client->tlsProblem_.isEmpty()) client->tlsProblem_ = line;
    return;
  }
  QMetaObject::invokeMethod(
      client, [client, line] { emit client->TlsFailed(line); }, Qt::QueuedConnection);
}

void MqttClient::OnPublish(mosquitto*, void* self, int mid, int rc, const void*) {
  auto* client = static_cast<MqttClient*>(self);
  QMetaObject::invokeMethod(
      client, [client, mid, rc] { emit client->PublishAnswered(mid, rc); }, Qt::QueuedConnection);
}

void MqttClient::OnSubscribe(mosquitto*, void* self, int mid, int, const int*, const void*) {
  auto* client = static_cast<MqttClient*>(self);
  QMetaObject::invokeMethod(
      client, [client, mid] { emit client->Subscribed(mid); }, Qt::QueuedConnection);
}

}  // namespace halvo::bus
