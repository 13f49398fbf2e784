/*
 * Connects to one broker through an MqttClient, tracks each room of the venue from its retained
 * status messages, and runs waits, reads and requests as entries in pending_ keyed by correlation
 * data. Start builds the client. Answered subscribes and publishes a barrier message to this
 * client's own reply topic. When Arrived sees the barrier come back, the phase becomes Ready and
 * the queued entries go to Dispatch. Entries end through Finish, which a reply, a state message,
 * the entry's timer, GoDown or Stop can trigger. A lost connection moves the phase to Down, which
 * ends open entries and makes new ones end at once until a reconnect is answered.
 */
#include "bus/venue_client.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUuid>

#include "session/parameter_catalogue.h"
#include "session/parameter_set.h"

namespace halvo::bus {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// MQTT 5 reasons a broker gives for refusing a connection.
constexpr int kReasonBadLogin = 0x86;
constexpr int kReasonNotAuthorised = 0x87;

}  // namespace

std::optional<BrokerAddress> ParseBrokerUrl(const QString& url, QString& error) {
  const QUrl parsed(url.trimmed(), QUrl::StrictMode);
  const bool tls = parsed.scheme() == QLatin1String("mqtts");
  if (!parsed.isValid() || (!tls && parsed.scheme() != QLatin1String("mqtt")) ||
      parsed.host().isEmpty() || !parsed.path().isEmpty() || !parsed.userInfo().isEmpty() ||
      parsed.hasQuery() || parsed.hasFragment() || parsed.port() == 0) {
    error = QCoreApplication::translate(
        "halvo::bus::VenueClient",
        "the broker is mqtt://HOST[:PORT], or mqtts://HOST[:PORT] for TLS (a user and a "
        "password are given apart)");
    return std::nullopt;
  }
  return BrokerAddress{parsed.host(), parsed.port(tls ? kMqttTlsPort : kMqttPort), tls};
}

std::optional<QString> ReadPasswordFile(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QCoreApplication::translate("halvo::bus::VenueClient",
                                        "the password file %1 cannot be read: %2.")
                .arg(path, file.errorString());
    return std::nullopt;
  }
  // Only the first line counts. Trailing "\n" and "\r" are stripped, so a file with CRLF endings
  // gives the same password, and a file whose first line is blank is refused as empty.
  QByteArray line = file.readLine(1024);
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  if (line.isEmpty()) {
    error = QCoreApplication::translate("halvo::bus::VenueClient", "the password file %1 is empty.")
                .arg(path);
    return std::nullopt;
  }
  QString password = QString::fromUtf8(line);
  // Overwrites the raw bytes once they have been converted into the returned string.
  line.fill('\0');
  return password;
}

VenueClient::VenueClient(VenueSettings settings, QObject* parent)
    : QObject(parent),
      settings_(std::move(settings)),
      token_(QUuid::createUuid().toByteArray(QUuid::Id128).left(16)) {}

// Clearing pending_ before Stop leaves Stop's loop nothing to finish; the entries' timers are
// destroyed along with the map.
VenueClient::~VenueClient() {
  // Whoever asked may be gone already: nothing is called back from here.
  pending_.clear();
  Stop();
  settings_.password.fill(QChar(0));
}

QString VenueClient::Where() const {
  return QStringLiteral("%1:%2").arg(settings_.broker.host).arg(settings_.broker.port);
}

// Answered subscribes to "+/reply/<token>" under the venue, which is how replies, the barrier and
// read markers sent to this topic reach Arrived.
std::string VenueClient::ReplyTopic(const std::string& room) const {
  // Under the room: the agent answers nowhere else.
  return RoomTopics(settings_.venue, room).Base() + "reply/" + token_.toStdString();
}

bool VenueClient::Start() {
  // A second call while connecting, ready or down changes nothing and reports success.
  if (phase_ != Phase::Idle) return true;
  if (!ValidLevelName(settings_.venue)) {
    error_ = tr("the venue needs a name without '/', '+' or '#'.");
    return false;
  }
  if (settings_.broker.host.isEmpty()) {
    error_ = tr("no broker given.");
    return false;
  }
  MqttSettings mqtt;
  mqtt.host = settings_.broker.host;
  mqtt.port = settings_.broker.port;
  mqtt.tls = settings_.broker.tls;
  mqtt.caFile = settings_.caFile;
  mqtt.user = settings_.user;
  mqtt.password = settings_.password;
  client_ = std::make_unique<MqttClient>(std::move(mqtt));
  // These connections drive the state machine: ConnectionAnswered leads to Answered, Disconnected
  // to Lost, and MessageArrived to Arrived.
  connect(client_.get(), &MqttClient::ConnectionAnswered, this, &VenueClient::Answered);
  connect(client_.get(), &MqttClient::Disconnected, this, &VenueClient::Lost);
  connect(client_.get(), &MqttClient::MessageArrived, this, &VenueClient::Arrived);
  connect(client_.get(), &MqttClient::TlsFailed, this, [this](const QString& reason) {
    // A TLS failure only counts before the connection is Ready; once the phase is Idle or Ready,
    // it is ignored here, and the loss of a ready connection arrives through Lost instead.
    if (phase_ == Phase::Connecting || phase_ == Phase::Down) {
      GoDown(kBusLoginRefused,
             tr("the TLS connection to the broker %1 failed: %2.").arg(Where(), reason));
    }
  });
  // On failure the client is dropped and the phase stays Idle, so Start can be called again.
  if (!client_->Start()) {
    error_ = client_->Error();
    client_.reset();
    return false;
  }
  phase_ = Phase::Connecting;
  if (!client_->ConnectProblem().isEmpty()) {
    // The network thread keeps trying; until it gets through, requests end at once.
    if (client_->TlsProblem()) {
      GoDown(kBusLoginRefused, tr("the TLS connection to the broker %1 failed: %2.")
                                   .arg(Where(), client_->ConnectProblem()));
    } else {
      GoDown(kBusUnreachable,
             tr("the broker %1 cannot be reached: %2.").arg(Where(), client_->ConnectProblem()));
    }
  }
  return true;
}

// Unlike the destructor, Stop ends each open entry with kBusUnreachable and runs its callback. The
// correlations are copied first because Finish erases from pending_.
void VenueClient::Stop() {
  if (!client_) return;
  client_->Stop();
  // The phase becomes Idle before the entries end, so Unsubscribe inside Finish sends nothing to
  // the stopped client.
  phase_ = Phase::Idle;
  std::vector<QByteArray> open;
  for (const auto& [correlation, pending] : pending_) open.push_back(correlation);
  for (const QByteArray& correlation : open) {
    Finish(correlation, {kBusUnreachable, tr("the connection to the broker was closed."), {}});
  }
  readers_.clear();
  barrier_.clear();
}

// A nonzero reason code is a refusal. The two login codes get a message about the account, and any
// other code is quoted by number; every refusal goes Down with code 5.
void VenueClient::Answered(int reasonCode) {
  if (phase_ == Phase::Idle) return;
  if (reasonCode != 0) {
    QString why;
    if (reasonCode == kReasonBadLogin || reasonCode == kReasonNotAuthorised) {
      // Mosquitto answers a wrong password with "not authorised" too.
      why = tr("the broker %1 refused the login: a wrong user name or password, or an account "
               "that may not connect.")
                .arg(Where());
    } else {
      why = tr("the broker %1 refused the connection (reason %2).").arg(Where()).arg(reasonCode);
    }
    GoDown(kBusLoginRefused, why);
    return;
  }
  // Success is also the path after a reconnect: from Down the phase returns to Connecting, and new
  // entries wait again until the barrier comes back.
  phase_ = Phase::Connecting;
  const std::string venue = "halvo/v1/" + settings_.venue + "/";
  // The "+" level covers every room of the venue, so the broker hands over each room's retained
  // status.
  client_->Subscribe(venue + "+/status", 1);
  client_->Subscribe(venue + "+/reply/" + token_.toStdString(), 1);
  // A message to itself, published after the subscriptions: it comes back after the retained
  // status of every room, and so marks the rooms as known.
  barrier_ = NextCorrelation();
  client_->Publish(ReplyTopic("-"), {}, 1, false, 0, {}, barrier_);
}

void VenueClient::Lost() {
  if (phase_ == Phase::Idle || phase_ == Phase::Down) return;
  GoDown(kBusUnreachable,
         tr("the connection to the broker %1 was lost; trying again.").arg(Where()));
}

// changed keeps ConnectionChanged from firing again when the phase is already Down with the same
// reason.
void VenueClient::GoDown(int code, const QString& message) {
  const bool changed = phase_ != Phase::Down || downMessage_ != message;
  phase_ = Phase::Down;
  downCode_ = code;
  downMessage_ = message;
  // Clearing the barrier means a late copy of it can no longer set Ready.
  barrier_.clear();
  // The answers would come to subscriptions that a new connection no longer has.
  std::vector<QByteArray> open;
  for (const auto& [correlation, pending] : pending_) open.push_back(correlation);
  // readers_ is emptied before the entries end, so Unsubscribe inside Finish finds no count and
  // sends nothing.
  readers_.clear();
  for (const QByteArray& correlation : open) {
    // An earlier callback in this loop may already have ended this entry, so the entry is looked
    // up again.
    const auto it = pending_.find(correlation);
    if (it == pending_.end()) continue;
    // A request already published may have reached the agent, so it ends with code 4 and a
    // warning; unsent entries and all reads take the down code and message.
    if (it->second.kind == Pending::Kind::Request && it->second.sent) {
      Finish(correlation, {kBusNoAnswer,
                           tr("the connection to the broker was lost before room %1 answered; "
                              "the request may have been carried out.")
                               .arg(Text(it->second.room)),
                           {}});
    } else {
      Finish(correlation, {code, message, {}});
    }
  }
  if (changed) emit ConnectionChanged(false, message);
}

// The counter is pre-incremented, so the first correlation ends in "-1". The barrier and the
// entries share this sequence, so no two of them are equal for one token.
QByteArray VenueClient::NextCorrelation() { return token_ + '-' + QByteArray::number(++counter_); }

QByteArray VenueClient::Enqueue(Pending pending) {
  const QByteArray correlation = NextCorrelation();
  pending.timer = std::make_unique<QTimer>();
  pending.timer->setSingleShot(true);
  // The time-out picks its reason from the entry's state. With the phase Down, it repeats the down
  // reason. An unsent entry means the connection never became Ready in time, and a sent one means
  // the room did not answer. A 2500 ms time-out prints as 2.5 s.
  connect(pending.timer.get(), &QTimer::timeout, this, [this, correlation] {
    const auto it = pending_.find(correlation);
    if (it == pending_.end()) return;
    const double seconds = it->second.timeoutMs / 1000.0;
    if (phase_ == Phase::Down) {
      Finish(correlation, {downCode_, downMessage_, {}});
    } else if (!it->second.sent) {
      Finish(correlation,
             {kBusUnreachable,
              tr("the broker %1 did not answer within %2 s.").arg(Where()).arg(seconds),
              {}});
    } else {
      Finish(correlation,
             {kBusNoAnswer,
              tr("room %1 gave no answer within %2 s.").arg(Text(it->second.room)).arg(seconds),
              {}});
    }
  });
  pending.timer->start(pending.timeoutMs);
  pending_.emplace(correlation, std::move(pending));
  // Never answered from inside the call: the caller may not be ready for it.
  QMetaObject::invokeMethod(
      this, [this, correlation] { Dispatch(correlation); }, Qt::QueuedConnection);
  return correlation;
}

// Called only once the phase is Ready, when the barrier has shown that every retained status
// arrived; a room missing at that point has never published one.
std::optional<BusAnswer> VenueClient::RoomProblem(const std::string& room) const {
  if (!ValidLevelName(room)) {
    return BusAnswer{kExitUsage, tr("a room's name has no '/', '+' or '#'."), {}};
  }
  const auto it = rooms_.find(room);
  if (it == rooms_.end() || !it->second.seen) {
    return BusAnswer{kBusRoomOffline,
                     tr("room %1 of venue %2 has never been seen on the broker.")
                         .arg(Text(room), Text(settings_.venue)),
                     {}};
  }
  if (!it->second.status.agentOnline) {
    return BusAnswer{
        kBusRoomOffline,
        tr("room %1 is offline (since %2).").arg(Text(room), it->second.status.changed),
        {}};
  }
  return std::nullopt;
}

// Entries already sent are skipped, which also covers reads that ReadState ended with an error.
void VenueClient::Dispatch(const QByteArray& correlation) {
  const auto it = pending_.find(correlation);
  if (it == pending_.end() || it->second.sent) return;
  Pending& p = it->second;
  if (phase_ == Phase::Down) return Finish(correlation, {downCode_, downMessage_, {}});
  if (phase_ == Phase::Idle) {
    return Finish(correlation, {kBusUnreachable, tr("the client is not started."), {}});
  }
  if (phase_ != Phase::Ready) return;  // sent once the rooms are known
  if (std::optional<BusAnswer> problem = RoomProblem(p.room)) {
    return Finish(correlation, std::move(*problem));
  }
  // A wait sends nothing: passing RoomProblem while Ready is its whole answer.
  if (p.kind == Pending::Kind::Wait) return Finish(correlation, {kExitDone, {}, {}});
  if (p.kind == Pending::Kind::Read) {
    const RoomStatus& status = rooms_.at(p.room).status;
    // An empty processor field is shown as "unknown" in the refusal.
    if (status.processor != QLatin1String("online")) {
      return Finish(
          correlation,
          {kExitNotFound,
           tr("the processor of room %1 is %2.")
               .arg(Text(p.room), status.processor.isEmpty() ? tr("unknown") : status.processor),
           {}});
    }
    // readers_ counts reads per topic, so two reads of the same state share one subscription.
    ++readers_[p.topic];
    // Each subscription brings the retained value again; the message to itself behind it says
    // that there was none.
    client_->Subscribe(p.topic, 1);
    p.sent = true;
    client_->Publish(ReplyTopic(p.room), {}, 1, false, 0, {}, correlation);
    return;
  }
  // Never applied after its sender gave up on it.
  const int expiry = (p.timeoutMs + 999) / 1000;
  // The expiry rounds the time-out up to whole seconds (2500 ms gives 3, 10000 ms gives 10). The
  // agent's answer goes to ReplyTopic(room) with this correlation.
  const std::optional<int> mid =
      client_->Publish(p.topic, p.payload, 1, false, expiry, ReplyTopic(p.room), correlation);
  // The payload may carry a password in its JSON body, so it is overwritten once handed to the
  // client, whether or not the publish succeeded.
  p.payload.fill('\0');
  // No message id means the publish failed; the entry ends at once instead of waiting for its
  // timer.
  if (!mid) {
    return Finish(correlation,
                  {kBusUnreachable, tr("the request could not be sent to the broker."), {}});
  }
  p.sent = true;
}

// The entry is moved out and erased before its callback runs, so the callback can start or end
// other entries. A second Finish for the same correlation finds nothing and returns.
void VenueClient::Finish(const QByteArray& correlation, BusAnswer answer) {
  const auto it = pending_.find(correlation);
  if (it == pending_.end()) return;
  Pending done = std::move(it->second);
  pending_.erase(it);
  done.timer->stop();
  // It may be the timer whose time-out brought us here.
  done.timer.release()->deleteLater();
  done.payload.fill('\0');
  // Only sent reads incremented readers_, so only they release a count.
  if (done.kind == Pending::Kind::Read && done.sent) Unsubscribe(done.topic);
  if (done.done) done.done(std::move(answer));
}

// For example, two reads of one state topic leave a count of 2; the first to finish lowers it to 1
// and keeps the subscription, and the second removes it. The broker is told only while Ready.
void VenueClient::Unsubscribe(const std::string& topic) {
  const auto it = readers_.find(topic);
  if (it == readers_.end()) return;
  if (--it->second > 0) return;
  readers_.erase(it);
  if (client_ && phase_ == Phase::Ready) client_->Unsubscribe(topic);
}

// Topics have the form halvo/v1/<venue>/<room>/<sub>; for "halvo/v1/club/bar/state/x", the room is
// "bar" and sub is "state/x". Messages for other venues, or with no level after the room, are
// dropped.
void VenueClient::Arrived(const MqttMessage& message) {
  const std::string venue = "halvo/v1/" + settings_.venue + "/";
  if (!message.topic.starts_with(venue)) return;
  const std::string rest = message.topic.substr(venue.size());
  const std::size_t slash = rest.find('/');
  if (slash == std::string::npos) return;
  const std::string room = rest.substr(0, slash);
  const std::string sub = rest.substr(slash + 1);

  if (sub == "status") {
    if (message.payload.isEmpty()) {
      // A room taken off the broker (its retained status cleared).
      if (rooms_.erase(room) > 0) emit RoomChanged(Text(room));
      return;
    }
    const std::optional<RoomStatus> status = ParseStatusPayload(message.payload);
    // A status that cannot be parsed is ignored, leaving the room's last known entry in place.
    if (!status) return;
    rooms_[room] = RoomEntry{room, *status, true};
    emit RoomChanged(Text(room));
    return;
  }
  if (sub == "reply/" + token_.toStdString()) {
    if (!barrier_.isEmpty() && message.correlation == barrier_) {
      barrier_.clear();
      phase_ = Phase::Ready;
      emit ConnectionChanged(true, tr("connected to the broker %1.").arg(Where()));
      // The waiting entries are collected before dispatch, since Dispatch can end them and erase
      // them from pending_.
      std::vector<QByteArray> waiting;
      for (const auto& [correlation, pending] : pending_) {
        if (!pending.sent) waiting.push_back(correlation);
      }
      for (const QByteArray& correlation : waiting) Dispatch(correlation);
      return;
    }
    const auto it = pending_.find(message.correlation);
    // Replies to unknown or unsent correlations are dropped, such as a read's marker arriving
    // after its value already ended the read.
    if (it == pending_.end() || !it->second.sent) return;
    if (it->second.kind == Pending::Kind::Read) {
      // The message to itself came back first: nothing is retained under the name.
      return Finish(
          message.correlation,
          {kBusNoAnswer,
           tr("room %1 has published no value of %2.").arg(Text(it->second.room), it->second.name),
           {}});
    }
    // The agent's answer must be a JSON object with a numeric "code"; "message" and "value" become
    // empty strings when they are missing.
    const QJsonDocument document = QJsonDocument::fromJson(message.payload);
    const QJsonObject o = document.object();
    if (!document.isObject() || !o.value(QStringLiteral("code")).isDouble()) {
      return Finish(message.correlation,
                    {kBusNoAnswer,
                     tr("the answer of room %1 cannot be read.").arg(Text(it->second.room)),
                     {}});
    }
    return Finish(message.correlation, {o.value(QStringLiteral("code")).toInt(),
                                        o.value(QStringLiteral("message")).toString(),
                                        o.value(QStringLiteral("value")).toString()});
  }
  // A state message counts only while a read waits on its topic. Each sent read of that topic ends
  // with the payload as its value, before its marker returns.
  if (sub.starts_with("state/") && readers_.contains(message.topic)) {
    std::vector<QByteArray> reads;
    for (const auto& [correlation, pending] : pending_) {
      if (pending.kind == Pending::Kind::Read && pending.sent && pending.topic == message.topic) {
        reads.push_back(correlation);
      }
    }
    const QString value = QString::fromUtf8(message.payload);
    for (const QByteArray& correlation : reads) Finish(correlation, {kExitDone, {}, value});
  }
}

void VenueClient::WaitForRoom(const std::string& room, std::function<void(BusAnswer)> done,
                              int timeoutMs) {
  Pending p;
  p.kind = Pending::Kind::Wait;
  p.room = room;
  p.done = std::move(done);
  p.timeoutMs = timeoutMs;
  Enqueue(std::move(p));
}

void VenueClient::ReadState(const std::string& room, const std::string& name,
                            std::function<void(BusAnswer)> done, int timeoutMs) {
  Pending p;
  p.kind = Pending::Kind::Read;
  p.room = room;
  p.name = Text(name);
  p.done = std::move(done);
  p.timeoutMs = timeoutMs;
  std::string error;
  // The catalogue resolves the name and fills error when nothing matches; a match without a bus
  // name is refused as well.
  const std::optional<ParameterInfo> info = ParameterCatalogue::Instance().Find(name, error);
  if (info && info->name.empty()) {
    error =
        tr("%1 has no name; the bus carries named parameters only.").arg(Text(name)).toStdString();
  }
  if (!error.empty() || !info) {
    p.sent = true;  // nothing to send: ends with the reason
    const QByteArray correlation = Enqueue(std::move(p));
    // The reason is delivered from the event loop, after Enqueue's own queued Dispatch, which
    // skips the entry because it is marked sent.
    QMetaObject::invokeMethod(
        this,
        [this, correlation, error] {
          Finish(correlation, {kExitUsage, Text(error), {}});
        },
        Qt::QueuedConnection);
    return;
  }
  // An invalid room name still yields a topic through "-"; Dispatch then refuses the entry under
  // the real name through RoomProblem.
  p.topic = RoomTopics(settings_.venue, ValidLevelName(room) ? room : "-").State(info->name);
  Enqueue(std::move(p));
}

void VenueClient::Request(const std::string& room, const std::string& subtopic,
                          const QByteArray& payload, std::function<void(BusAnswer)> done,
                          int timeoutMs, const std::optional<std::string>& password) {
  Pending p;
  p.kind = Pending::Kind::Request;
  p.room = room;
  p.name = Text(subtopic);
  p.done = std::move(done);
  p.timeoutMs = timeoutMs;
  p.topic = RoomTopics(settings_.venue, ValidLevelName(room) ? room : "-").Base() + subtopic;
  // With a password, the payload becomes the string "value" of a compact JSON object beside
  // "password", for example {"value":"-6","password":...}.
  if (password) {
    QJsonObject body{{QStringLiteral("value"), QString::fromUtf8(payload)},
                     {QStringLiteral("password"), QString::fromStdString(*password)}};
    p.payload = QJsonDocument(body).toJson(QJsonDocument::Compact);
  } else {
    p.payload = payload;
  }
  Enqueue(std::move(p));
}

}  // namespace halvo::bus
