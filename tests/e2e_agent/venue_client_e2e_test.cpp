// The front desk's client of the venue bus against the real broker of scripts/test
// (scripts/lib/broker.sh) and real halvo-agent processes on their built-in processors: rooms
// from their retained status, requests in flight to several rooms matched to their answers,
// retained state read back, and every way a request can end without its agent's answer.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bus/mqtt_client.h"
#include "bus/venue_client.h"

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace halvo::bus {
namespace {

QString BrokerUrl() { return qEnvironmentVariable("HALVO_TEST_BROKER"); }
QString BrokerDir() { return qEnvironmentVariable("HALVO_TEST_BROKER_DIR"); }
QString PasswordFile(const QString& account) {
  return QDir(BrokerDir()).filePath(account + QStringLiteral(".password"));
}
QString ReadPassword(const QString& account) {
  QFile file(PasswordFile(account));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// A venue per test process: tests running side by side on one broker never share a room.
const std::string& Venue() {
  static const std::string venue = "client" + std::to_string(QCoreApplication::applicationPid());
  return venue;
}

VenueSettings Desk(const QString& password = ReadPassword(QStringLiteral("desk")),
                   const QString& broker = BrokerUrl()) {
  QString error;
  const std::optional<BrokerAddress> address = ParseBrokerUrl(broker, error);
  EXPECT_TRUE(address.has_value()) << error.toStdString();
  return VenueSettings{
      address.value_or(BrokerAddress{}), {}, QStringLiteral("desk"), password, Venue()};
}

// One halvo-agent on its built-in processor, on the room's own account.
class Agent {
 public:
  explicit Agent(const std::string& room) {
    const QString r = QString::fromStdString(room);
    // The agent answers in its environment's language; the tests read its words in English on
    // any machine.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(
        QStringLiteral(HALVO_AGENT_BIN),
        {QStringLiteral("--broker"), BrokerUrl(), QStringLiteral("--venue"),
         QString::fromStdString(Venue()), QStringLiteral("--room"), r, QStringLiteral("--user"), r,
         QStringLiteral("--password-file"), PasswordFile(r), QStringLiteral("--demo")});
    EXPECT_TRUE(process_.waitForStarted());
  }
  ~Agent() { Kill(); }
  void Kill() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished();
  }

 private:
  QProcess process_;
};

// Every answer a client gave, by the request's own key: a second answer to one request shows.
struct Answers {
  std::map<std::string, std::vector<BusAnswer>> byKey;
  std::function<void(BusAnswer)> For(const std::string& key) {
    return [this, key](BusAnswer answer) { byKey[key].push_back(std::move(answer)); };
  }
  BusAnswer Wait(const std::string& key, int timeoutMs = 20000) {
    (void)QTest::qWaitFor([&] { return byKey.contains(key); }, timeoutMs);
    return byKey.contains(key) ? byKey[key].front() : BusAnswer{-1, QStringLiteral("none"), {}};
  }
};

// A loopback port that was free a moment ago: bound, read, and let go.
int FreeLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = -1;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(fd);
  return port;
}

bool RoomReady(const VenueClient& client, const std::string& room) {
  const auto it = client.Rooms().find(room);
  return it != client.Rooms().end() && it->second.status.agentOnline &&
         it->second.status.processor == QLatin1String("online");
}

class VenueClientBus : public ::testing::Test {
 protected:
  void SetUp() override {
    // Never skipped: scripts/test starts the broker and says where.
    ASSERT_FALSE(BrokerUrl().isEmpty()) << "HALVO_TEST_BROKER is not set: run through scripts/test";
    ASSERT_TRUE(QFileInfo(PasswordFile(QStringLiteral("desk"))).isFile());
  }
};

TEST_F(VenueClientBus, RequestsInFlightToSeveralRoomsEachGetTheirOwnAnswerOnce) {
  Agent a("room21");
  Agent b("room22");
  VenueClient client(Desk());
  ASSERT_TRUE(client.Start()) << client.Error().toStdString();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return RoomReady(client, "room21") && RoomReady(client, "room22"); }, 30000));
  EXPECT_TRUE(client.Connected());
  EXPECT_EQ(client.Rooms().at("room21").status.scene, QStringLiteral("sing"));

  // Sent back to back without waiting: each answer names its own value.
  Answers answers;
  std::map<std::string, int> sent;
  for (int i = 0; i < 24; ++i) {
    const std::string room = i % 2 == 0 ? "room21" : "room22";
    const std::string key = room + "/" + std::to_string(i);
    sent[key] = 10 + i;
    client.Request(room, "set/main.music-volume", QByteArray::number(10 + i), answers.For(key));
  }
  for (const auto& [key, value] : sent) {
    const BusAnswer answer = answers.Wait(key);
    EXPECT_EQ(answer.code, 0) << key << ": " << answer.message.toStdString();
    EXPECT_EQ(answer.value, QStringLiteral("%1 %").arg(value)) << key;
  }
  // Reads come from the retained state, the name matched as halvo-ctl matches it; the last set
  // of each room is what stays.
  client.ReadState("room21", "Main.Music-Volume", answers.For("read21"));
  client.ReadState("room22", "main.music-volume", answers.For("read22"));
  client.ReadState("room22", "main.no-such-thing", answers.For("unknown"));
  EXPECT_EQ(answers.Wait("read21").value, QStringLiteral("32 %"));
  EXPECT_EQ(answers.Wait("read22").value, QStringLiteral("33 %"));

  // A command, its effect seen in the room's status and its state.
  client.Request("room22", "cmd/scene", "disco", answers.For("scene"));
  EXPECT_EQ(answers.Wait("scene").code, 0);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return client.Rooms().at("room22").status.scene == QLatin1String("disco"); }, 10000));
  client.ReadState("room22", "common.scene", answers.For("scene22"));
  const BusAnswer scene = answers.Wait("scene22");
  EXPECT_EQ(scene.code, 0) << scene.message.toStdString();
  EXPECT_EQ(scene.value, QStringLiteral("disco"));
  const BusAnswer unknown = answers.Wait("unknown");
  EXPECT_EQ(unknown.code, 2);
  EXPECT_TRUE(unknown.message.contains(QLatin1String("no-such-thing")))
      << unknown.message.toStdString();

  // Nothing came twice.
  QTest::qWait(300);
  for (const auto& [key, list] : answers.byKey) EXPECT_EQ(list.size(), 1u) << key;
}

TEST_F(VenueClientBus, RequestsThatNoAgentAnswersEndWithTheirReason) {
  // A room whose agent died: its last will says offline.
  auto gone = std::make_unique<Agent>("room23");
  VenueClient client(Desk());
  ASSERT_TRUE(client.Start());
  ASSERT_TRUE(QTest::qWaitFor([&] { return RoomReady(client, "room23"); }, 30000));
  gone->Kill();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !client.Rooms().at("room23").status.agentOnline; }, 10000));

  // A room that says online but whose agent never answers (its status left retained by hand).
  MqttSettings raw;
  raw.host = client.Settings().broker.host;
  raw.port = client.Settings().broker.port;
  raw.user = QStringLiteral("desk");
  raw.password = ReadPassword(QStringLiteral("desk"));
  MqttClient ghostMaker(raw);
  ASSERT_TRUE(ghostMaker.Start());
  ASSERT_TRUE(QTest::qWaitFor([&] { return ghostMaker.Connected(); }, 10000));
  const std::string ghostStatus = "halvo/v1/" + Venue() + "/ghost/status";
  ghostMaker.Publish(ghostStatus, R"({"agent":"online","processor":"online","changed":"x"})", 1,
                     true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return client.Rooms().contains("ghost"); }, 10000));

  Answers answers;
  client.Request("room23", "set/main.music-volume", "40", answers.For("offline"));
  client.Request("nowhere", "set/main.music-volume", "40", answers.For("unseen"));
  client.Request("bad/room", "cmd/scene", "sing", answers.For("badname"));
  client.ReadState("room23", "main.music-volume", answers.For("offline-read"));
  client.Request("ghost", "cmd/scene", "sing", answers.For("silent"), 800);
  struct Case {
    const char* key;
    int code;
    const char* why;
  };
  for (const Case& c : std::vector<Case>{{"offline", kBusRoomOffline, "offline"},
                                         {"unseen", kBusRoomOffline, "never been seen"},
                                         {"badname", 2, "'/'"},
                                         {"offline-read", kBusRoomOffline, "offline"},
                                         {"silent", kBusNoAnswer, "no answer within 0.8 s"}}) {
    const BusAnswer answer = answers.Wait(c.key);
    EXPECT_EQ(answer.code, c.code) << c.key << ": " << answer.message.toStdString();
    EXPECT_TRUE(answer.message.contains(QLatin1String(c.why)))
        << c.key << ": " << answer.message.toStdString();
  }
  // The request timed out is not answered again when it expires at the broker.
  QTest::qWait(1500);
  EXPECT_EQ(answers.byKey["silent"].size(), 1u);
  ghostMaker.Publish(ghostStatus, {}, 1, true);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !client.Rooms().contains("ghost"); }, 10000));
}

TEST_F(VenueClientBus, BrokerThatRefusesOrCannotBeReachedEndsRequestsAtOnce) {
  // A wrong password: refused, and said so.
  VenueClient refused(Desk(QStringLiteral("not-the-password")));
  std::vector<std::pair<bool, QString>> changes;
  QObject::connect(&refused, &VenueClient::ConnectionChanged,
                   [&](bool up, const QString& why) { changes.emplace_back(up, why); });
  ASSERT_TRUE(refused.Start());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !changes.empty(); }, 10000));
  EXPECT_FALSE(changes.front().first);
  EXPECT_TRUE(changes.front().second.contains(QLatin1String("wrong user name or password")))
      << changes.front().second.toStdString();
  Answers answers;
  refused.Request("room1", "cmd/scene", "sing", answers.For("refused"));

  // Nobody listens on a port just given up by a server of our own.
  const int port = FreeLoopbackPort();
  ASSERT_GT(port, 0);
  VenueClient unreachable(
      Desk(ReadPassword(QStringLiteral("desk")), QStringLiteral("mqtt://127.0.0.1:%1").arg(port)));
  ASSERT_TRUE(unreachable.Start());
  unreachable.Request("room1", "cmd/scene", "sing", answers.For("unreachable"));
  unreachable.ReadState("room1", "main.music-volume", answers.For("unreachable-read"));

  EXPECT_EQ(answers.Wait("refused", 3000).code, kBusLoginRefused);
  for (const char* key : {"unreachable", "unreachable-read"}) {
    const BusAnswer answer = answers.Wait(key, 3000);
    EXPECT_EQ(answer.code, kBusUnreachable) << key;
    EXPECT_TRUE(answer.message.contains(QLatin1String("cannot be reached")))
        << answer.message.toStdString();
  }
  EXPECT_FALSE(unreachable.Connected());
  EXPECT_FALSE(refused.Connected());
}

TEST(BrokerUrl, SchemesPortsAndWhatIsRefused) {
  struct Case {
    const char* url;
    bool ok;
    const char* host;
    int port;
    bool tls;
  };
  const std::vector<Case> cases = {
      {"mqtt://broker.local", true, "broker.local", 1883, false},
      {"mqtt://127.0.0.1:2000", true, "127.0.0.1", 2000, false},
      {"mqtts://broker.local", true, "broker.local", 8883, true},
      {"mqtts://[::1]:9000", true, "::1", 9000, true},
      {" mqtt://b:1883 ", true, "b", 1883, false},
      {"http://broker.local", false, "", 0, false},
      {"mqtt://user:secret@broker.local", false, "", 0, false},
      {"mqtt://broker.local/path", false, "", 0, false},
      {"mqtt://broker.local:0", false, "", 0, false},
      {"mqtt://broker.local:70000", false, "", 0, false},
      {"mqtt://", false, "", 0, false},
      {"broker.local:1883", false, "", 0, false},
  };
  for (const Case& c : cases) {
    QString error;
    const std::optional<BrokerAddress> address = ParseBrokerUrl(QString::fromUtf8(c.url), error);
    ASSERT_EQ(address.has_value(), c.ok) << c.url;
    if (!c.ok) {
      EXPECT_FALSE(error.isEmpty()) << c.url;
      EXPECT_FALSE(error.contains(QLatin1String("secret"))) << c.url;
      continue;
    }
    EXPECT_EQ(address->host, QString::fromUtf8(c.host)) << c.url;
    EXPECT_EQ(address->port, c.port) << c.url;
    EXPECT_EQ(address->tls, c.tls) << c.url;
  }
}

}  // namespace
}  // namespace halvo::bus
