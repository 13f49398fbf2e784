// halvo-agent on a real broker (started by scripts/test with its accounts and ACL, see
// scripts/lib/broker.sh): set requests by name, their answers and the retained state, bad
// requests, the last will, the accounts' limits and the expiry of queued requests.

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bus/mqtt_client.h"
#include "bus/payloads.h"
#include "bus/room_agent.h"
#include "bus/venue_client.h"
#include "device/virtual_processor.h"
#include "link/usb_comm.h"
#include "own_broker.h"
#include "session/console_prompts.h"
#include "session/parameter_catalogue.h"
#include "session/processor_session.h"

// Readable failures.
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
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).trimmed();
}

// ctest runs the tests side by side on one broker: a venue per process keeps their rooms, retained
// topics and agent sessions apart.
const std::string& Venue() {
  static const std::string venue = "test" + std::to_string(QCoreApplication::applicationPid());
  return venue;
}

std::string Base(const std::string& room) { return "halvo/v1/" + Venue() + "/" + room + "/"; }

QJsonObject Json(const QByteArray& payload) { return QJsonDocument::fromJson(payload).object(); }

// A client of the bus as the front desk (or a room's account) uses it: everything it receives
// is kept, the latest payload per topic and the answers by correlation data.
class BusClient {
 public:
  explicit BusClient(const QString& account, const QString& password = {},
                     const QString& broker = BrokerUrl()) {
    const QUrl url(broker);
    MqttSettings settings;
    settings.host = url.host();
    settings.port = url.port();
    settings.user = account;
    settings.password = password.isEmpty() ? ReadPassword(account) : password;
    client_ = std::make_unique<MqttClient>(settings);
    QObject::connect(client_.get(), &MqttClient::ConnectionAnswered,
                     [this](int rc) { connectAnswer_ = rc; });
    QObject::connect(client_.get(), &MqttClient::MessageArrived, [this](const MqttMessage& m) {
      latest_[m.topic] = m.payload;
      // The requests themselves (under set/) carry the correlation data too.
      if (m.topic.find("/reply/") != std::string::npos) answers_[m.correlation] = Json(m.payload);
    });
    QObject::connect(client_.get(), &MqttClient::PublishAnswered,
                     [this](int mid, int rc) { acks_[mid] = rc; });
    QObject::connect(client_.get(), &MqttClient::Subscribed, [this](int) { ++subscribed_; });
    client_->Start();
  }

  // The broker's answer to the connection: 0 accepted, else its reason code.
  int WaitConnectAnswer() {
    (void)QTest::qWaitFor([&] { return connectAnswer_ >= 0; }, 10000);
    return connectAnswer_;
  }
  void Subscribe(const std::string& filter) {
    const int before = subscribed_;
    client_->Subscribe(filter, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return subscribed_ > before; }, 10000)) << filter;
  }
  // The payload of topic once check accepts it; empty when it did not in time.
  QByteArray WaitFor(const std::string& topic, const std::function<bool(const QByteArray&)>& check,
                     int timeoutMs = 15000) {
    (void)QTest::qWaitFor([&] { return latest_.contains(topic) && check(latest_[topic]); },
                          timeoutMs);
    return latest_.contains(topic) && check(latest_[topic]) ? latest_[topic] : QByteArray();
  }
  const std::map<std::string, QByteArray>& AllLatest() const { return latest_; }
  QByteArray Latest(const std::string& topic) const {
    const auto it = latest_.find(topic);
    return it == latest_.end() ? QByteArray() : it->second;
  }
  // Sends a set request with its response topic and correlation data; the message id.
  int Set(const std::string& room, const std::string& name, const QByteArray& value,
          const QByteArray& correlation, int expirySeconds = 60) {
    const auto mid = client_->Publish(Base(room) + "set/" + name, value, 1, false, expirySeconds,
                                      Base(room) + "reply/desk", correlation);
    EXPECT_TRUE(mid.has_value());
    return mid.value_or(-1);
  }
  // Sends a command request (cmd/<command>) as Set sends a set.
  void Command(const std::string& room, const std::string& command, const QByteArray& value,
               const QByteArray& correlation) {
    client_->Publish(Base(room) + "cmd/" + command, value, 1, false, 60, Base(room) + "reply/desk",
                     correlation);
  }
  int Publish(const std::string& topic, const QByteArray& payload) {
    return client_->Publish(topic, payload, 1, false).value_or(-1);
  }
  QJsonObject WaitAnswer(const QByteArray& correlation, int timeoutMs = 15000) {
    (void)QTest::qWaitFor([&] { return answers_.contains(correlation); }, timeoutMs);
    return answers_.contains(correlation) ? answers_[correlation] : QJsonObject();
  }
  bool Answered(const QByteArray& correlation) const { return answers_.contains(correlation); }
  int WaitAck(int mid) {
    (void)QTest::qWaitFor([&] { return acks_.contains(mid); }, 10000);
    return acks_.contains(mid) ? acks_[mid] : -1;
  }

 private:
  std::unique_ptr<MqttClient> client_;
  int connectAnswer_ = -1;
  int subscribed_ = 0;
  std::map<std::string, QByteArray> latest_;
  std::map<QByteArray, QJsonObject> answers_;
  std::map<int, int> acks_;
};

// One halvo-agent process for a room, on its own account.
class Agent {
 public:
  // capture: its output is kept for Output() instead of shown.
  // extra: more options; broker: another broker than the one of scripts/test.
  Agent(const std::string& room, const QStringList& device, bool capture = false,
        const QStringList& extra = {}, const QString& broker = BrokerUrl()) {
    const QString r = QString::fromStdString(room);
    process_.setProcessChannelMode(capture ? QProcess::MergedChannels
                                           : QProcess::ForwardedChannels);
    process_.start(QStringLiteral(HALVO_AGENT_BIN),
                   QStringList{QStringLiteral("--broker"), broker, QStringLiteral("--venue"),
                               QString::fromStdString(Venue()), QStringLiteral("--room"), r,
                               QStringLiteral("--user"), r, QStringLiteral("--password-file"),
                               PasswordFile(r)} +
                       device + extra);
    EXPECT_TRUE(process_.waitForStarted());
  }
  ~Agent() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished();
  }
  void Kill() {
    process_.kill();
    process_.waitForFinished();
  }
  QByteArray Output() { return process_.readAll(); }
  qint64 Pid() const { return process_.processId(); }
  int Terminate() {
    process_.terminate();
    EXPECT_TRUE(process_.waitForFinished(15000));
    return process_.exitCode();
  }

 private:
  QProcess process_;
};

bool AgentOnline(const QByteArray& status) {
  const QJsonObject o = Json(status);
  return o.value(QStringLiteral("agent")) == QStringLiteral("online") &&
         o.value(QStringLiteral("processor")) == QStringLiteral("online");
}
bool AgentOffline(const QByteArray& status) {
  return Json(status).value(QStringLiteral("agent")) == QStringLiteral("offline");
}
auto Equals(const char* text) {
  return [text](const QByteArray& payload) { return payload == text; };
}

class HalvoAgent : public ::testing::Test {
 protected:
  void SetUp() override {
    // Never skipped: scripts/test starts the broker (scripts/lib/broker.sh) and says where.
    ASSERT_FALSE(BrokerUrl().isEmpty())
        << "HALVO_TEST_BROKER is not set: run the tests through scripts/test, which starts the "
           "broker";
    ASSERT_TRUE(QFileInfo(PasswordFile(QStringLiteral("desk"))).isFile())
        << BrokerDir().toStdString();
    ASSERT_EQ(desk.WaitConnectAnswer(), 0);
  }

  // An agent on the built-in processor, with its status online and its state published.
  std::unique_ptr<Agent> StartDemo(const std::string& room, bool capture = false) {
    desk.Subscribe(Base(room) + "#");
    auto agent = std::make_unique<Agent>(room, QStringList{QStringLiteral("--demo")}, capture);
    EXPECT_FALSE(desk.WaitFor(Base(room) + "status", AgentOnline).isEmpty());
    EXPECT_FALSE(desk.WaitFor(Base(room) + "state/main.music-volume",
                              [](const QByteArray& p) { return !p.isEmpty(); })
                     .isEmpty());
    return agent;
  }

  QTemporaryDir dir;
  BusClient desk{QStringLiteral("desk")};
};

TEST_F(HalvoAgent, SetByNameReachesProcessorAndComesBackAsStateAndAnswer) {
  const QString socket = dir.filePath(QStringLiteral("sim.sock"));
  QProcess sim;
  sim.setProcessChannelMode(QProcess::ForwardedChannels);
  sim.start(QStringLiteral(HALVO_SIM_BIN), {QStringLiteral("--socket"), socket});
  const std::unique_ptr<QProcess, void (*)(QProcess*)> stop(&sim, [](QProcess* p) {
    p->terminate();
    p->waitForFinished();
  });
  ASSERT_TRUE(sim.waitForStarted());
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 10000));

  desk.Subscribe(Base("room1") + "#");
  Agent agent("room1", {QStringLiteral("--device-socket"), socket});
  const QJsonObject status = Json(desk.WaitFor(Base("room1") + "status", AgentOnline));
  EXPECT_EQ(status.value(QStringLiteral("model")), QStringLiteral("full"));
  EXPECT_EQ(status.value(QStringLiteral("scene")), QStringLiteral("sing"));
  EXPECT_TRUE(status.value(QStringLiteral("memoryMode")).isDouble());
  EXPECT_FALSE(status.value(QStringLiteral("changed")).toString().isEmpty());
  // Published before the status said online: the simulator's own value, not one a run before
  // this left retained.
  EXPECT_EQ(desk.Latest(Base("room1") + "state/main.music-volume"), "100 %");

  // Names are matched as halvo-ctl matches them; the state is published under its own name.
  desk.Set("room1", "Main.Music-Volume", "150", "c1");
  const QJsonObject answer = desk.WaitAnswer("c1");
  EXPECT_EQ(answer.value(QStringLiteral("code")).toInt(-1), 0);
  EXPECT_EQ(answer.value(QStringLiteral("value")), QStringLiteral("150 %"));
  EXPECT_EQ(answer.value(QStringLiteral("message")), QString());
  EXPECT_FALSE(desk.WaitFor(Base("room1") + "state/main.music-volume", Equals("150 %")).isEmpty());

  // A choice by its item, a band's field in its unit.
  desk.Set("room1", "main.highpass-type", "butterworth 24db", "c2");
  desk.Set("room1", "music.EQ3.gain", "-3.5", "c3");
  EXPECT_EQ(desk.WaitAnswer("c2").value(QStringLiteral("value")),
            QStringLiteral("ButterWorth 24dB"));
  EXPECT_EQ(desk.WaitAnswer("c3").value(QStringLiteral("value")), QStringLiteral("-3.5 dB"));
  EXPECT_FALSE(desk.WaitFor(Base("room1") + "state/music.EQ3.gain", Equals("-3.5 dB")).isEmpty());

  // A clean stop says so itself; the processor then holds what was set.
  EXPECT_EQ(agent.Terminate(), 0);
  EXPECT_FALSE(desk.WaitFor(Base("room1") + "status", AgentOffline).isEmpty());
  QProcess ctl;
  ctl.start(QStringLiteral(HALVO_CTL_BIN),
            {QStringLiteral("get"), QStringLiteral("main.music-volume"),
             QStringLiteral("--device-socket"), socket});
  ASSERT_TRUE(ctl.waitForFinished(60000));
  EXPECT_EQ(ctl.exitCode(), 0);
  EXPECT_EQ(QString::fromUtf8(ctl.readAllStandardOutput()).trimmed(), QStringLiteral("150 %"));
}

TEST_F(HalvoAgent, BadRequestsAreAnsweredAndChangeNothing) {
  const auto agent = StartDemo("room2");
  const std::string volume = Base("room2") + "state/main.music-volume";
  const QByteArray before = desk.Latest(volume);
  const QByteArray lockBefore = desk.WaitFor(Base("room2") + "state/common.authority",
                                             [](const QByteArray& p) { return !p.isEmpty(); });
  ASSERT_FALSE(lockBefore.isEmpty());
  struct Case {
    const char* name;
    QByteArray value;
    const char* why;  // a part of the message
  };
  const std::vector<Case> cases = {
      {"main.music-volume", "loud", "loud"},
      {"main.no-such-thing", "1", "no-such-thing"},
      {"main.music-volume", QByteArray(300, '7'), "300 bytes"},
      {"main.music-volume", QByteArray("\xff\xfe\x31", 3), "UTF-8"},
      {"common.authority", "1", "installer password"},
      {"common.authority", R"({"value": "1", "password": "12ab56"})", "numeric"},
      {"main.music-volume", R"({"value": "40", "password": "123456"})", "takes no password"},
      {"main.music-volume", R"({"value": 40})", "not text"},
      {"main.music-volume", R"({"value": "40")", "not a valid JSON object"},
      {"main.music-volume", R"({"value": "40", "volume": "41"})", "\"volume\""},
  };
  int n = 0;
  for (const Case& c : cases) {
    const QByteArray correlation = "bad" + QByteArray::number(n++);
    desk.Set("room2", c.name, c.value, correlation);
    const QJsonObject answer = desk.WaitAnswer(correlation);
    EXPECT_EQ(answer.value(QStringLiteral("code")).toInt(-1), 2) << c.name;
    EXPECT_TRUE(answer.value(QStringLiteral("message")).toString().contains(QLatin1String(c.why)))
        << c.name << ": " << answer.value(QStringLiteral("message")).toString().toStdString();
    EXPECT_EQ(answer.value(QStringLiteral("value")), QString()) << c.name;
  }
  // As halvo-ctl set, a value beyond the range lands on its end and says so in the value.
  desk.Set("room2", "main.music-volume", "999", "clamped");
  const QJsonObject clamped = desk.WaitAnswer("clamped");
  EXPECT_EQ(clamped.value(QStringLiteral("code")).toInt(-1), 0);
  EXPECT_EQ(clamped.value(QStringLiteral("value")), QStringLiteral("200 %"));
  EXPECT_FALSE(desk.WaitFor(volume, Equals("200 %")).isEmpty());
  EXPECT_NE(before, "200 %");
  EXPECT_EQ(desk.Latest(Base("room2") + "state/common.authority"), lockBefore);
  // Still serving after all of them.
  desk.Set("room2", "main.music-volume", "12", "good");
  EXPECT_EQ(desk.WaitAnswer("good").value(QStringLiteral("code")).toInt(-1), 0);
  EXPECT_FALSE(desk.WaitFor(volume, Equals("12 %")).isEmpty());
}

TEST_F(HalvoAgent, SceneAndRecallCommandsAreAnsweredAndShowInStatus) {
  const auto agent = StartDemo("room3");
  const std::string status = Base("room3") + "status";
  ASSERT_EQ(Json(desk.Latest(status)).value(QStringLiteral("scene")), QStringLiteral("sing"));
  desk.Command("room3", "scene", "DISCO", "scene");
  const QJsonObject scene = desk.WaitAnswer("scene");
  EXPECT_EQ(scene.value(QStringLiteral("code")).toInt(-1), 0);
  EXPECT_EQ(scene.value(QStringLiteral("value")), QStringLiteral("disco"));
  EXPECT_EQ(Json(desk.Latest(status)).value(QStringLiteral("scene")), QStringLiteral("disco"));
  EXPECT_EQ(desk.Latest(Base("room3") + "state/common.scene"), "disco");

  desk.Command("room3", "recall", "p01", "recall");
  const QJsonObject recall = desk.WaitAnswer("recall");
  EXPECT_EQ(recall.value(QStringLiteral("code")).toInt(-1), 0);
  EXPECT_EQ(recall.value(QStringLiteral("value")), QStringLiteral("3 P01"));
  const QJsonObject after = Json(desk.Latest(status));
  EXPECT_EQ(after.value(QStringLiteral("memoryMode")).toInt(-1), 3);
  EXPECT_EQ(after.value(QStringLiteral("memoryModeName")), QStringLiteral("P01"));

  struct Case {
    const char* command;
    QByteArray value;
    const char* why;
  };
  const std::vector<Case> cases = {
      {"scene", "party", "sing or disco"},
      {"recall", "10", "0..9"},
      {"recall", "P08", "0..9"},
      {"explode", "1", "no command 'explode'"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const QByteArray correlation = "badcmd" + QByteArray::number(n++);
    desk.Command("room3", c.command, c.value, correlation);
    const QJsonObject answer = desk.WaitAnswer(correlation);
    EXPECT_EQ(answer.value(QStringLiteral("code")).toInt(-1), 2) << c.command;
    EXPECT_TRUE(answer.value(QStringLiteral("message")).toString().contains(QLatin1String(c.why)))
        << c.command << ": " << answer.value(QStringLiteral("message")).toString().toStdString();
  }
  const QJsonObject unchanged = Json(desk.Latest(status));
  EXPECT_EQ(unchanged.value(QStringLiteral("memoryMode")).toInt(-1), 3);
  // The recalled mode brought its own scene.
  EXPECT_EQ(unchanged.value(QStringLiteral("scene")), after.value(QStringLiteral("scene")));
}

QByteArray Pulled(const QJsonObject& answer) {
  return QByteArray::fromBase64(answer.value(QStringLiteral("value")).toString().toLatin1());
}

TEST_F(HalvoAgent, PresetFilesArePulledAndPushedWithTheReadBackChecked) {
  const auto source = StartDemo("room1");
  const auto target = StartDemo("room2");
  desk.Set("room1", "main.music-volume", "150", "v");
  desk.Set("room1", "music.EQ2.freq", "800", "f");
  ASSERT_EQ(desk.WaitAnswer("v").value(QStringLiteral("code")).toInt(-1), 0);
  ASSERT_EQ(desk.WaitAnswer("f").value(QStringLiteral("code")).toInt(-1), 0);
  desk.Command("room1", "pull", "", "pull1");
  const QJsonObject pulled = desk.WaitAnswer("pull1", 30000);
  ASSERT_EQ(pulled.value(QStringLiteral("code")).toInt(-1), 0)
      << pulled.value(QStringLiteral("message")).toString().toStdString();
  const QByteArray file = Pulled(pulled);
  ASSERT_EQ(file.size(), 252000);

  const std::string volume = Base("room2") + "state/main.music-volume";
  ASSERT_EQ(desk.Latest(volume), "100 %");
  desk.Command("room2", "push", file, "push1");
  const QJsonObject pushed = desk.WaitAnswer("push1", 30000);
  EXPECT_EQ(pushed.value(QStringLiteral("code")).toInt(-1), 0);
  EXPECT_TRUE(pushed.value(QStringLiteral("message"))
                  .toString()
                  .contains(QLatin1String("the read-back matches")))
      << pushed.value(QStringLiteral("message")).toString().toStdString();
  // Published before the answer.
  EXPECT_EQ(desk.Latest(volume), "150 %");
  EXPECT_EQ(desk.Latest(Base("room2") + "state/music.EQ2.freq"),
            desk.Latest(Base("room1") + "state/music.EQ2.freq"));
  desk.Command("room2", "pull", "", "pull2");
  const QJsonObject again = desk.WaitAnswer("pull2", 30000);
  ASSERT_EQ(again.value(QStringLiteral("code")).toInt(-1), 0);
  EXPECT_TRUE(Pulled(again) == file) << "the image after the push differs from the file";

  // Files the sequence cannot use: nothing is written.
  struct Case {
    QByteArray payload;
    const char* why;
  };
  const std::vector<Case> cases = {
      {file.left(1000), "exactly 252000 bytes, this one 1000"},
      {file + "x", "a preset file has 252000"},
      {QByteArray(), "exactly 252000 bytes, this one 0"},
  };
  int n = 0;
  for (const Case& c : cases) {
    const QByteArray correlation = "badpush" + QByteArray::number(n++);
    desk.Command("room2", "push", c.payload, correlation);
    const QJsonObject answer = desk.WaitAnswer(correlation, 30000);
    EXPECT_EQ(answer.value(QStringLiteral("code")).toInt(-1), 2) << c.why;
    EXPECT_TRUE(answer.value(QStringLiteral("message")).toString().contains(QLatin1String(c.why)))
        << answer.value(QStringLiteral("message")).toString().toStdString();
  }
  desk.Command("room2", "pull", "now", "pullvalue");
  EXPECT_EQ(desk.WaitAnswer("pullvalue").value(QStringLiteral("code")).toInt(-1), 2);
  desk.Set("room2", "main.mic-volume", "31", "alive");
  EXPECT_EQ(desk.WaitAnswer("alive").value(QStringLiteral("code")).toInt(-1), 0);
  EXPECT_EQ(desk.Latest(volume), "150 %");
}

TEST_F(HalvoAgent, StoreNeedsAuthorityWhosePasswordIsNeverEchoed) {
  const auto agent = StartDemo("room3", true);
  const std::string status = Base("room3") + "status";
  desk.Command("room3", "store", "P02", "guest");
  const QJsonObject guest = desk.WaitAnswer("guest");
  EXPECT_EQ(guest.value(QStringLiteral("code")).toInt(-1), 1);
  EXPECT_TRUE(guest.value(QStringLiteral("message")).toString().contains(QLatin1String("Guest")))
      << guest.value(QStringLiteral("message")).toString().toStdString();
  desk.Command("room3", "store", "POP", "notuser");
  EXPECT_TRUE(desk.WaitAnswer("notuser")
                  .value(QStringLiteral("message"))
                  .toString()
                  .contains(QLatin1String("3..9")));

  desk.Set("room3", "common.authority", R"({"value": "1", "password": "654321"})", "wrong");
  const QJsonObject wrong = desk.WaitAnswer("wrong");
  EXPECT_EQ(wrong.value(QStringLiteral("code")).toInt(-1), 1);
  EXPECT_EQ(wrong.value(QStringLiteral("message")), QStringLiteral("Wrong password!"));
  desk.Set("room3", "common.authority", R"({"value": "1", "password": "123456"})", "right");
  const QJsonObject right = desk.WaitAnswer("right");
  EXPECT_EQ(right.value(QStringLiteral("code")).toInt(-1), 0)
      << right.value(QStringLiteral("message")).toString().toStdString();

  desk.Command("room3", "store", "p02", "store");
  const QJsonObject stored = desk.WaitAnswer("store");
  EXPECT_EQ(stored.value(QStringLiteral("code")).toInt(-1), 0);
  EXPECT_EQ(stored.value(QStringLiteral("value")), QStringLiteral("4 P02"));
  EXPECT_EQ(Json(desk.Latest(status)).value(QStringLiteral("memoryMode")).toInt(-1), 4);
  desk.Command("room3", "store", R"({"value": "P03", "password": "123456"})", "storepw");
  EXPECT_EQ(desk.WaitAnswer("storepw").value(QStringLiteral("code")).toInt(-1), 2);

  // Neither the answers, nor anything the agent published, nor its output hold the digits.
  for (const char* correlation : {"wrong", "right", "storepw"}) {
    const QByteArray answer = QJsonDocument(desk.WaitAnswer(correlation)).toJson();
    EXPECT_FALSE(answer.contains("123456") || answer.contains("654321")) << answer.toStdString();
  }
  for (const auto& [topic, payload] : desk.AllLatest()) {
    if (topic.find("/set/") != std::string::npos || topic.find("/cmd/") != std::string::npos) {
      continue;  // the requests themselves
    }
    EXPECT_FALSE(payload.contains("123456") || payload.contains("654321")) << topic;
  }
  EXPECT_EQ(agent->Terminate(), 0);
  const QByteArray output = agent->Output();
  EXPECT_FALSE(output.contains("123456") || output.contains("654321")) << output.toStdString();
}

TEST_F(HalvoAgent, KilledAgentIsMarkedOfflineByItsLastWill) {
  auto agent = StartDemo("room3");
  agent->Kill();
  const QJsonObject status = Json(desk.WaitFor(Base("room3") + "status", AgentOffline));
  EXPECT_EQ(status.value(QStringLiteral("agent")), QStringLiteral("offline"));
  EXPECT_FALSE(status.contains(QStringLiteral("processor")));
}

TEST_F(HalvoAgent, RoomAccountWritesOnlyItsOwnRoomAndWrongPasswordIsRefused) {
  const auto agent = StartDemo("room2");
  const std::string volume = Base("room2") + "state/main.music-volume";
  desk.Set("room2", "main.music-volume", "40", "start");
  ASSERT_EQ(desk.WaitAnswer("start").value(QStringLiteral("code")).toInt(-1), 0);

  BusClient room1(QStringLiteral("room1"));
  ASSERT_EQ(room1.WaitConnectAnswer(), 0);
  const int mid = room1.Set("room2", "main.music-volume", "90", "intruder");
  EXPECT_EQ(room1.WaitAck(mid), 0x87);  // not authorised
  // Its own room it may write (a reply, not a set its agent would take up later).
  const int own = room1.Publish(Base("room1") + "reply/desk", "{}");
  const int ownAck = room1.WaitAck(own);
  // Accepted: 0, or 0x10 when nobody listens.
  EXPECT_TRUE(ownAck == 0 || ownAck == 0x10) << ownAck;

  // The desk's next request is answered after anything published before it.
  desk.Set("room2", "main.mic-volume", "33", "after");
  ASSERT_EQ(desk.WaitAnswer("after").value(QStringLiteral("code")).toInt(-1), 0);
  EXPECT_FALSE(desk.Answered("intruder"));
  EXPECT_EQ(desk.Latest(volume), "40 %");

  BusClient wrong(QStringLiteral("room1"), QStringLiteral("not-the-password"));
  EXPECT_NE(wrong.WaitConnectAnswer(), 0);
}

TEST_F(HalvoAgent, QueuedSetIsAppliedOnlyWithinItsExpiry) {
  auto agent = StartDemo("room4");
  agent->Kill();
  ASSERT_FALSE(desk.WaitFor(Base("room4") + "status", AgentOffline).isEmpty());
  // Queued by the broker for the agent's session while it is away.
  const int expired = desk.Set("room4", "main.music-volume", "21", "expired", 1);
  const int kept = desk.Set("room4", "main.mic-volume", "22", "kept", 120);
  // The expiry runs from the broker's receipt: wait for it, then well past the second.
  for (const int mid : {expired, kept}) {
    const int ack = desk.WaitAck(mid);
    EXPECT_TRUE(ack == 0 || ack == 0x10) << ack;
  }
  QTest::qWait(2500);
  agent = std::make_unique<Agent>("room4", QStringList{QStringLiteral("--demo")});
  const QJsonObject answer = desk.WaitAnswer("kept");
  EXPECT_EQ(answer.value(QStringLiteral("code")).toInt(-1), 0);
  EXPECT_EQ(answer.value(QStringLiteral("value")), QStringLiteral("22 %"));
  EXPECT_FALSE(desk.WaitFor(Base("room4") + "state/main.mic-volume", Equals("22 %")).isEmpty());
  // The older request was queued first: had it been delivered, it would have been answered first.
  EXPECT_FALSE(desk.Answered("expired"));
  EXPECT_NE(desk.Latest(Base("room4") + "state/main.music-volume"), "21 %");
}

bool ProcessorAbsent(const QByteArray& status) {
  const QJsonObject o = Json(status);
  return o.value(QStringLiteral("agent")) == QStringLiteral("online") &&
         o.value(QStringLiteral("processor")) == QStringLiteral("absent");
}

TEST_F(HalvoAgent, UnpluggedProcessorIsPublishedAbsentAndReturnsWithItsState) {
  const QString socket = dir.filePath(QStringLiteral("plug.sock"));
  auto startSim = [&] {
    auto sim = std::make_unique<QProcess>();
    sim->setProcessChannelMode(QProcess::ForwardedChannels);
    sim->start(QStringLiteral(HALVO_SIM_BIN), {QStringLiteral("--socket"), socket});
    EXPECT_TRUE(sim->waitForStarted());
    // An ASan build of the simulator on a loaded machine (the e2e tests side by side, others
    // building) was seen to take over 10 s to load and open its socket: the agent is not what
    // is timed here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 30000));
    return sim;
  };
  auto sim = startSim();
  desk.Subscribe(Base("room4") + "#");
  Agent agent("room4", {QStringLiteral("--device-socket"), socket});
  ASSERT_FALSE(desk.WaitFor(Base("room4") + "status", AgentOnline).isEmpty());
  desk.Set("room4", "main.music-volume", "60", "before");
  ASSERT_EQ(desk.WaitAnswer("before").value(QStringLiteral("code")).toInt(-1), 0);

  sim->terminate();
  sim->waitForFinished();
  EXPECT_FALSE(desk.WaitFor(Base("room4") + "status", ProcessorAbsent).isEmpty());
  desk.Set("room4", "main.music-volume", "70", "absent");
  const QJsonObject refused = desk.WaitAnswer("absent");
  EXPECT_EQ(refused.value(QStringLiteral("code")).toInt(-1), 3);
  EXPECT_TRUE(
      refused.value(QStringLiteral("message")).toString().contains(QLatin1String("absent")));

  // Plugged in again: a fresh simulator with its own image, read and published.
  QFile::remove(socket);
  sim = startSim();
  EXPECT_FALSE(desk.WaitFor(Base("room4") + "status", AgentOnline, 30000).isEmpty());
  EXPECT_EQ(desk.Latest(Base("room4") + "state/main.music-volume"), "100 %");
  sim->terminate();
  sim->waitForFinished();
}

TEST_F(HalvoAgent, FrozenAgentIsMarkedOfflineWithinOneAndAHalfKeepAlives) {
  desk.Subscribe(Base("room4") + "#");
  Agent agent("room4", {QStringLiteral("--demo")}, false,
              {QStringLiteral("--keepalive"), QStringLiteral("10")});
  const std::string status = Base("room4") + "status";
  ASSERT_FALSE(desk.WaitFor(status, AgentOnline).isEmpty());
  ASSERT_EQ(::kill(static_cast<pid_t>(agent.Pid()), SIGSTOP), 0);
  QElapsedTimer frozen;
  frozen.start();
  const QByteArray offline = desk.WaitFor(status, AgentOffline, 20000);
  const qint64 ms = frozen.elapsed();
  ::kill(static_cast<pid_t>(agent.Pid()), SIGCONT);
  ASSERT_FALSE(offline.isEmpty());
  // One and a half keep-alive periods; the will reaches the desk a moment later.
  EXPECT_LE(ms, 15000 + 300);
  // Thawed, it finds that the broker dropped it, and comes back by itself.
  EXPECT_FALSE(desk.WaitFor(status, AgentOnline, 15000).isEmpty());
}

using test::OwnBroker;

TEST_F(HalvoAgent, BrokerRestartedFindsEveryRoomOnlineWithItsStateAgain) {
  OwnBroker broker(dir.path());
  BusClient before(QStringLiteral("desk"), {}, broker.Url());
  ASSERT_EQ(before.WaitConnectAnswer(), 0);
  const std::vector<std::string> rooms = {"room1", "room2", "room3"};
  std::vector<std::unique_ptr<Agent>> agents;
  for (const std::string& room : rooms) {
    before.Subscribe(Base(room) + "#");
    agents.push_back(std::make_unique<Agent>(room, QStringList{QStringLiteral("--demo")}, false,
                                             QStringList{}, broker.Url()));
  }
  int n = 0;
  for (const std::string& room : rooms) {
    ASSERT_FALSE(before.WaitFor(Base(room) + "status", AgentOnline).isEmpty()) << room;
    const QByteArray correlation = "v" + QByteArray::number(n);
    before.Set(room, "main.music-volume", QByteArray::number(70 + n++), correlation);
    ASSERT_EQ(before.WaitAnswer(correlation).value(QStringLiteral("code")).toInt(-1), 0);
  }

  broker.Stop();
  ASSERT_TRUE(broker.Start());
  QElapsedTimer restarted;
  restarted.start();
  // A newcomer on the fresh broker (it kept nothing: no persistence) finds what the agents
  // published again.
  BusClient after(QStringLiteral("desk"), {}, broker.Url());
  ASSERT_EQ(after.WaitConnectAnswer(), 0);
  n = 0;
  for (const std::string& room : rooms) {
    after.Subscribe(Base(room) + "#");
    const std::string expected = std::to_string(70 + n++) + " %";
    const int left = std::max(0, 10000 - static_cast<int>(restarted.elapsed()));
    EXPECT_FALSE(after.WaitFor(Base(room) + "status", AgentOnline, left).isEmpty()) << room;
    EXPECT_FALSE(after
                     .WaitFor(Base(room) + "state/main.music-volume", Equals(expected.c_str()),
                              std::max(0, 10000 - static_cast<int>(restarted.elapsed())))
                     .isEmpty())
        << room;
  }
  // And they serve requests again.
  after.Set("room2", "main.mic-volume", "44", "again");
  EXPECT_EQ(after.WaitAnswer("again").value(QStringLiteral("code")).toInt(-1), 0);
}

TEST_F(HalvoAgent, VenueClientTellsALostBrokerAndServesAgainOnceItIsBack) {
  OwnBroker broker(dir.path());
  auto agent = std::make_unique<Agent>("room5", QStringList{QStringLiteral("--demo")}, false,
                                       QStringList{}, broker.Url());
  QString error;
  VenueClient client(VenueSettings{*ParseBrokerUrl(broker.Url(), error),
                                   {},
                                   QStringLiteral("desk"),
                                   ReadPassword(QStringLiteral("desk")),
                                   Venue()});
  std::vector<std::pair<bool, QString>> changes;
  QObject::connect(&client, &VenueClient::ConnectionChanged,
                   [&](bool up, const QString& why) { changes.emplace_back(up, why); });
  ASSERT_TRUE(client.Start());
  auto online = [&] {
    const auto it = client.Rooms().find("room5");
    return client.Connected() && it != client.Rooms().end() && it->second.status.agentOnline &&
           it->second.status.processor == QLatin1String("online");
  };
  ASSERT_TRUE(QTest::qWaitFor(online, 30000));
  std::vector<BusAnswer> answers;
  auto keep = [&](BusAnswer a) { answers.push_back(std::move(a)); };
  client.Request("room5", "set/main.music-volume", "61", keep);
  ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 1; }, 15000));
  EXPECT_EQ(answers[0].value, QStringLiteral("61 %"));

  broker.Stop();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !client.Connected(); }, 10000));
  ASSERT_FALSE(changes.empty());
  EXPECT_FALSE(changes.back().first);
  EXPECT_TRUE(changes.back().second.contains(QLatin1String("lost")))
      << changes.back().second.toStdString();
  // While it is away, a request ends at once with the reason.
  client.Request("room5", "set/main.music-volume", "62", keep);
  ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 2; }, 5000));
  EXPECT_EQ(answers[1].code, kBusUnreachable);
  EXPECT_TRUE(answers[1].message.contains(QLatin1String("lost")))
      << answers[1].message.toStdString();

  // Back by itself, with the room and its agent, and serving.
  ASSERT_TRUE(broker.Start());
  ASSERT_TRUE(QTest::qWaitFor(online, 20000));
  EXPECT_TRUE(changes.back().first);
  std::optional<BusAnswer> set, read;
  client.Request("room5", "set/main.music-volume", "63", [&](BusAnswer a) { set = a; });
  client.ReadState("room5", "main.mic-volume", [&](BusAnswer a) { read = a; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return set && read; }, 15000));
  EXPECT_EQ(set->value, QStringLiteral("63 %")) << set->message.toStdString();
  EXPECT_EQ(read->code, 0) << read->message.toStdString();
  EXPECT_FALSE(read->value.isEmpty());
  EXPECT_EQ(answers.size(), 2u);
}

// A venue: 30 rooms, each its own agent and virtual processor, on the one broker.
TEST_F(HalvoAgent, ThirtyRoomsTakeSetsScenesAndPresetsAtOnce) {
  constexpr int kRooms = 30;
  auto room = [](int i) { return "room" + std::to_string(i + 1); };
  std::vector<std::unique_ptr<Agent>> agents;
  for (int i = 0; i < kRooms; ++i) {
    // Only what the desk looks at: the broker queues at most 1000 messages for a client by
    // default, and 30 rooms publish some 12000 states at once.
    for (const char* topic : {"status", "state/main.music-volume", "reply/#"}) {
      desk.Subscribe(Base(room(i)) + topic);
    }
    agents.push_back(std::make_unique<Agent>(room(i), QStringList{QStringLiteral("--demo")}));
  }
  for (int i = 0; i < kRooms; ++i) {
    ASSERT_FALSE(desk.WaitFor(Base(room(i)) + "status", AgentOnline, 180000).isEmpty()) << room(i);
  }
  auto code = [](const QJsonObject& answer) {
    return answer.value(QStringLiteral("code")).toInt(-1);
  };

  // One scene for all.
  for (int i = 0; i < kRooms; ++i) {
    desk.Command(room(i), "scene", "disco", "scene" + QByteArray::number(i));
  }
  for (int i = 0; i < kRooms; ++i) {
    EXPECT_EQ(code(desk.WaitAnswer("scene" + QByteArray::number(i), 60000)), 0) << room(i);
    EXPECT_EQ(Json(desk.Latest(Base(room(i)) + "status")).value(QStringLiteral("scene")),
              QStringLiteral("disco"))
        << room(i);
  }

  // A set by name in every room, each its own value (in the scene now shown): answered, and
  // back as state.
  for (int i = 0; i < kRooms; ++i) {
    desk.Set(room(i), "main.music-volume", QByteArray::number(40 + i),
             "set" + QByteArray::number(i));
  }
  for (int i = 0; i < kRooms; ++i) {
    const QString expected = QStringLiteral("%1 %").arg(40 + i);
    const QJsonObject answer = desk.WaitAnswer("set" + QByteArray::number(i), 60000);
    EXPECT_EQ(code(answer), 0) << room(i);
    EXPECT_EQ(answer.value(QStringLiteral("value")), expected) << room(i);
    EXPECT_EQ(desk.Latest(Base(room(i)) + "state/main.music-volume"), expected.toUtf8()) << room(i);
  }

  // A preset made in the first room, pushed to ten others: each image then equals the file.
  desk.Set(room(0), "music.EQ2.freq", "800", "eq");
  ASSERT_EQ(code(desk.WaitAnswer("eq", 60000)), 0);
  desk.Command(room(0), "pull", "", "source");
  const QJsonObject source = desk.WaitAnswer("source", 60000);
  ASSERT_EQ(code(source), 0);
  const QByteArray file = Pulled(source);
  ASSERT_EQ(file.size(), 252000);
  for (int i = 10; i < 20; ++i) desk.Command(room(i), "push", file, "push" + QByteArray::number(i));
  for (int i = 10; i < 20; ++i) {
    const QJsonObject answer = desk.WaitAnswer("push" + QByteArray::number(i), 120000);
    EXPECT_EQ(code(answer), 0) << room(i) << ": "
                               << answer.value(QStringLiteral("message")).toString().toStdString();
    desk.Command(room(i), "pull", "", "check" + QByteArray::number(i));
  }
  for (int i = 10; i < 20; ++i) {
    const QJsonObject pulled = desk.WaitAnswer("check" + QByteArray::number(i), 120000);
    EXPECT_EQ(code(pulled), 0) << room(i);
    EXPECT_TRUE(Pulled(pulled) == file) << room(i) << ": the image differs from the file";
    EXPECT_EQ(desk.Latest(Base(room(i)) + "state/main.music-volume"), "40 %") << room(i);
  }
  // The rooms that were not pushed to kept their own.
  EXPECT_EQ(desk.Latest(Base(room(20)) + "state/main.music-volume"), "60 %");
}

// The agent in this process, on the built-in processor, so the test can press its panel.
TEST_F(HalvoAgent, ModeRecalledOnTheProcessorsPanelIsPublished) {
  ConsolePrompts prompts(QStringLiteral("halvo-agent"));
  ProcessorSession session(DeviceOptions{true, {}, {}}, prompts);
  const QUrl url(BrokerUrl());
  MqttSettings settings;
  settings.host = url.host();
  settings.port = url.port();
  settings.user = QStringLiteral("room1");
  settings.password = ReadPassword(settings.user);
  MqttClient client(settings);
  const RoomTopics topics(Venue(), "room1");
  RoomAgent agent(session, client, topics);
  desk.Subscribe(Base("room1") + "#");
  ASSERT_TRUE(client.Start());
  session.Transport().Connect();
  const std::string status = Base("room1") + "status";
  const std::string volume = Base("room1") + "state/main.music-volume";
  ASSERT_FALSE(desk.WaitFor(status, AgentOnline).isEmpty());
  ASSERT_EQ(desk.WaitFor(volume, Equals("100 %")), "100 %");
  ASSERT_EQ(Json(desk.Latest(status)).value(QStringLiteral("memoryMode")).toInt(-1), 0);

  std::string error;
  const int address = ParameterCatalogue::Instance().Find("main.music-volume", error)->address;
  VirtualProcessor& processor = *session.DemoProcessor();
  for (const int slot : {0, 1}) {
    if (ParamRecord* r = processor.Record(5, slot, address)) r->Value = 40;
  }
  processor.SetDeviceMode(5);
  const QJsonObject recalled = Json(desk.WaitFor(status, [](const QByteArray& p) {
    return Json(p).value(QStringLiteral("memoryMode")).toInt(-1) == 5;
  }));
  EXPECT_EQ(recalled.value(QStringLiteral("memoryModeName")), QStringLiteral("P03"));
  // Read before the status was published.
  EXPECT_EQ(desk.Latest(volume), "40 %");
  // Still serving.
  desk.Set("room1", "main.music-volume", "55", "after");
  EXPECT_EQ(desk.WaitAnswer("after").value(QStringLiteral("code")).toInt(-1), 0);
  EXPECT_EQ(processor.Record(5, 0, address)->Value, session.Model().store.At(address, 0)->Value);
  agent.PublishOffline();
  client.Stop();
}

// Home Assistant publishes a command's plain payload without a response topic: the agent
// applies it and answers nobody, and the entity's state comes back on the topics its
// discovery document names.
TEST_F(HalvoAgent, HomeAssistantDiscoveryDescribesTheRoomAndItsCommandsWork) {
  const QString socket = dir.filePath(QStringLiteral("sim.sock"));
  QProcess sim;
  sim.setProcessChannelMode(QProcess::ForwardedChannels);
  sim.start(QStringLiteral(HALVO_SIM_BIN), {QStringLiteral("--socket"), socket});
  const std::unique_ptr<QProcess, void (*)(QProcess*)> stop(&sim, [](QProcess* p) {
    p->terminate();
    p->waitForFinished();
  });
  ASSERT_TRUE(sim.waitForStarted());
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 10000));

  desk.Subscribe(Base("room5") + "#");
  desk.Subscribe("homeassistant/+/room5/#");
  desk.Subscribe("homeassistant/+/room6/#");
  Agent agent("room5", {QStringLiteral("--device-socket"), socket}, false,
              {QStringLiteral("--home-assistant")});
  ASSERT_FALSE(desk.WaitFor(Base("room5") + "status", AgentOnline).isEmpty());
  const QByteArray steps = desk.WaitFor(Base("room5") + "state/common.music-steps",
                                        [](const QByteArray& p) { return !p.isEmpty(); });
  ASSERT_FALSE(steps.isEmpty());

  // A document of this run (this venue), not one an earlier run left retained.
  const auto thisVenue = [](const QByteArray& p) {
    return Json(p)
        .value(QStringLiteral("unique_id"))
        .toString()
        .contains(QString::fromStdString(Venue()));
  };
  auto config = [&](const std::string& component, const std::string& object) {
    return Json(
        desk.WaitFor("homeassistant/" + component + "/room5/" + object + "/config", thisVenue));
  };
  struct Entity {
    std::string component, object, command, state;
  };
  const std::vector<Entity> entities = {
      {"number", "common_music-level", "set/common.music-level", "state/common.music-level"},
      {"number", "common_mic-level", "set/common.mic-level", "state/common.mic-level"},
      {"number", "common_effect-level", "set/common.effect-level", "state/common.effect-level"},
      {"switch", "common_music-mute", "set/common.music-mute", "state/common.music-mute"},
      {"switch", "common_mic-mute", "set/common.mic-mute", "state/common.mic-mute"},
      {"switch", "common_effect-mute", "set/common.effect-mute", "state/common.effect-mute"},
      {"select", "scene", "cmd/scene", "status"},
      {"select", "memory-mode", "cmd/recall", "status"},
  };
  std::map<std::string, QJsonObject> configs;
  for (const Entity& e : entities) {
    const QJsonObject c = config(e.component, e.object);
    configs[e.object] = c;
    ASSERT_FALSE(c.isEmpty()) << e.object;
    EXPECT_EQ(c.value(QStringLiteral("command_topic")).toString().toStdString(),
              Base("room5") + e.command);
    EXPECT_EQ(c.value(QStringLiteral("state_topic")).toString().toStdString(),
              Base("room5") + e.state);
    const QJsonObject availability =
        c.value(QStringLiteral("availability")).toArray().at(0).toObject();
    EXPECT_EQ(availability.value(QStringLiteral("topic")).toString().toStdString(),
              Base("room5") + "status");
    const QJsonObject device = c.value(QStringLiteral("device")).toObject();
    EXPECT_EQ(device.value(QStringLiteral("identifiers")).toArray().at(0).toString().toStdString(),
              "halvo/" + Venue() + "/room5");
    EXPECT_EQ(device.value(QStringLiteral("model")), QStringLiteral("Halvo processor (full)"));
  }
  // The level's range is the processor's step count, as halvo-ctl list shows it.
  const QJsonObject level = configs["common_music-level"];
  EXPECT_EQ(level.value(QStringLiteral("min")).toDouble(-1), 0);
  EXPECT_EQ(QByteArray::number(level.value(QStringLiteral("max")).toInt(-1)) + " steps", steps);
  EXPECT_EQ(level.value(QStringLiteral("unit_of_measurement")), QStringLiteral("steps"));
  const QJsonArray modes = configs["memory-mode"].value(QStringLiteral("options")).toArray();
  ASSERT_EQ(modes.size(), 10);
  EXPECT_EQ(configs["scene"].value(QStringLiteral("options")).toArray(),
            (QJsonArray{QStringLiteral("sing"), QStringLiteral("disco")}));

  // Commands as Home Assistant sends them: the payloads its documents name, nothing else.
  const auto command = [&](const std::string& object, const QString& payload) {
    const std::string topic =
        configs[object].value(QStringLiteral("command_topic")).toString().toStdString();
    EXPECT_EQ(desk.WaitAck(desk.Publish(topic, payload.toUtf8())), 0) << topic;
  };
  const auto stateTopic = [&](const std::string& object) {
    return configs[object].value(QStringLiteral("state_topic")).toString().toStdString();
  };
  // The mode first: recalling it brings the mode's own settings.
  command("memory-mode", modes.at(4).toString());
  EXPECT_EQ(Json(desk.WaitFor(Base("room5") + "status",
                              [&](const QByteArray& p) {
                                return Json(p).value(QStringLiteral("memoryModeName")) ==
                                       modes.at(4);
                              }))
                .value(QStringLiteral("memoryMode"))
                .toInt(-1),
            4);
  command("scene", QStringLiteral("disco"));
  EXPECT_FALSE(desk.WaitFor(Base("room5") + "status",
                            [](const QByteArray& p) {
                              return Json(p).value(QStringLiteral("scene")) ==
                                     QStringLiteral("disco");
                            })
                   .isEmpty());
  command("common_music-level", QStringLiteral("37"));
  command("common_mic-mute",
          configs["common_mic-mute"].value(QStringLiteral("payload_on")).toString());
  EXPECT_FALSE(desk.WaitFor(stateTopic("common_music-level"), Equals("37 steps")).isEmpty());
  // The switch's value template takes the value without its unit: its state_on.
  EXPECT_FALSE(desk.WaitFor(stateTopic("common_mic-mute"), Equals("1 steps")).isEmpty());
  EXPECT_EQ(configs["common_mic-mute"].value(QStringLiteral("state_on")), QStringLiteral("1"));
  for (const auto& [topic, payload] : desk.AllLatest()) {
    EXPECT_EQ(topic.find("/reply/"), std::string::npos) << "an answer nobody asked for: " << topic;
  }

  // A clean stop leaves the documents: Home Assistant shows the room unavailable by status.
  EXPECT_EQ(agent.Terminate(), 0);
  BusClient late(QStringLiteral("desk"));
  ASSERT_EQ(late.WaitConnectAnswer(), 0);
  late.Subscribe("homeassistant/select/room5/scene/config");
  EXPECT_FALSE(late.WaitFor("homeassistant/select/room5/scene/config", thisVenue).isEmpty());

  // What Home Assistant set is on the processor.
  for (const auto& [name, value] : std::vector<std::pair<QString, QString>>{
           {QStringLiteral("common.mic-mute"), QStringLiteral("1 steps")},
           {QStringLiteral("common.music-level"), QStringLiteral("37 steps")},
           {QStringLiteral("common.scene"), QStringLiteral("disco")}}) {
    QProcess ctl;
    ctl.start(QStringLiteral(HALVO_CTL_BIN),
              {QStringLiteral("get"), name, QStringLiteral("--device-socket"), socket});
    ASSERT_TRUE(ctl.waitForFinished(60000));
    EXPECT_EQ(ctl.exitCode(), 0) << name.toStdString();
    EXPECT_EQ(QString::fromUtf8(ctl.readAllStandardOutput()).trimmed(), value);
  }

  // Without the option nothing appears under the prefix.
  const auto plain = StartDemo("room6");
  for (const auto& [topic, payload] : desk.AllLatest()) {
    EXPECT_FALSE(topic.starts_with("homeassistant/") && topic.find("/room6/") != std::string::npos)
        << topic;
  }
}

TEST(HalvoAgentOptions, BadUsageIsRefusedWithoutEchoingSecrets) {
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("agent.conf"));
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("broker = mqtt://127.0.0.1:1\nvenue = test\nroom = r1\npassword = 583920\n");
  file.close();
  struct Case {
    QStringList arguments;
    const char* why;
  };
  const std::vector<Case> cases = {
      {{"--venue", "v", "--room", "r"}, "no broker"},
      {{"--broker", "http://x", "--venue", "v", "--room", "r"}, "mqtt://HOST"},
      {{"--broker", "mqtt://x", "--venue", "a/b", "--room", "r"}, "venue is a name"},
      {{"--broker", "mqtt://x", "--venue", "v", "--room", "r", "--password", "583920"},
       "never taken from the command line"},
      {{"--broker", "mqtt://x", "--venue", "v", "--room", "r", "-p583920"},
       "never taken from the command line"},
      {{"--config", config}, "holds a password"},
      {{"--broker", "mqtt://x", "--venue", "v", "--room", "r", "--keepalive", "3"},
       "keepalive is 10..600"},
      {{"--broker", "mqtt://x", "--venue", "v", "--room", "r", "--home-assistant=ha/#"},
       "discovery prefix"},
      {{"--broker", "mqtt://x", "--venue", "v", "--room", "r", "--home-assistant=/ha"},
       "discovery prefix"},
      {{"--broker", "mqtt://x", "--venue", "v", "--room", "r", "--home-assistant="},
       "discovery prefix"},
      {{"--broker", "mqtt://x", "--room", "r", "--cafile", "/etc/ssl/certs/ca.pem"},
       "cafile goes with an mqtts:// broker"},
      {{"--broker", "mqtts://x"}, "the room needs a name"},
      {{"--broker", "mqtt://x", "--venue", "v", "--room", "r", "--user", "u", "--password-file",
        dir.filePath(QStringLiteral("missing"))},
       "cannot be read"},
  };
  for (const Case& c : cases) {
    QProcess agent;
    agent.start(QStringLiteral(HALVO_AGENT_BIN), c.arguments);
    ASSERT_TRUE(agent.waitForFinished(30000));
    const QString err = QString::fromUtf8(agent.readAllStandardError());
    EXPECT_EQ(agent.exitCode(), 2) << c.why;
    EXPECT_TRUE(err.contains(QLatin1String(c.why))) << err.toStdString();
    EXPECT_FALSE(err.contains(QLatin1String("583920"))) << err.toStdString();
  }
}

}  // namespace
}  // namespace halvo::bus
