// halvo-ctl --bus: the real halvo-ctl talking to real halvo-agents (on halvo-sim or their
// built-in processor) through the broker of scripts/test (scripts/lib/broker.sh), with the
// results, texts and exit codes a script reads.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <string>
#include <vector>

#include "ctl_e2e_world.h"

namespace halvo {
namespace {

QString BrokerUrl() { return qEnvironmentVariable("HALVO_TEST_BROKER"); }
QString PasswordFile(const QString& account) {
  return QDir(qEnvironmentVariable("HALVO_TEST_BROKER_DIR"))
      .filePath(account + QStringLiteral(".password"));
}

// A venue per test process: tests running side by side on one broker never share a room.
QString Venue() { return QStringLiteral("ctlbus%1").arg(QCoreApplication::applicationPid()); }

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

// One halvo-agent for a room on its own account; device: --demo or --device-socket PATH, and
// more options after it. capture: its messages are kept for Output() instead of shown.
class Agent {
 public:
  Agent(const QString& room, const QStringList& device, const QString& broker = BrokerUrl(),
        bool capture = false) {
    process_.setProcessEnvironment(CleanEnvironment());
    process_.setProcessChannelMode(capture ? QProcess::MergedChannels
                                           : QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(HALVO_AGENT_BIN),
                   QStringList{QStringLiteral("--broker"), broker, QStringLiteral("--venue"),
                               Venue(), QStringLiteral("--room"), room, QStringLiteral("--user"),
                               room, QStringLiteral("--password-file"), PasswordFile(room)} +
                       device);
    EXPECT_TRUE(process_.waitForStarted());
  }
  ~Agent() { Kill(); }
  QString Output() { return QString::fromUtf8(process_.readAll()); }
  void Kill() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished();
  }

 private:
  QProcess process_;
};

class CtlBus : public ::testing::Test {
 protected:
  void SetUp() override {
    // Never skipped: scripts/test starts the broker and says where.
    ASSERT_FALSE(BrokerUrl().isEmpty()) << "HALVO_TEST_BROKER is not set: run through scripts/test";
    ASSERT_TRUE(dir.isValid());
  }

  // halvo-ctl on the bus as the front desk, in room.
  ToolRun Bus(const QString& room, const QStringList& arguments,
              const QString& broker = BrokerUrl(),
              const QString& passwordFile = PasswordFile(QStringLiteral("desk")),
              const QString& stdinFile = {}) {
    return RunTool(
        QStringLiteral(HALVO_CTL_BIN),
        arguments + QStringList{QStringLiteral("--bus"), broker, QStringLiteral("--venue"), Venue(),
                                QStringLiteral("--room"), room, QStringLiteral("--user"),
                                QStringLiteral("desk"), QStringLiteral("--password-file"),
                                passwordFile},
        stdinFile);
  }
  // Until status says the room's processor is online.
  bool WaitOnline(const QString& room) {
    return QTest::qWaitFor([&] { return Bus(room, {QStringLiteral("status")}).exitCode == 0; },
                           60000);
  }

  QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }
  QTemporaryDir dir;
};

TEST_F(CtlBus, SetSceneAndGetThroughTheBusReachTheProcessor) {
  Simulator sim(Path("sim.sock"), {});
  ASSERT_TRUE(sim.Ready());
  auto agent = std::make_unique<Agent>(
      QStringLiteral("room24"), QStringList{QStringLiteral("--device-socket"), Path("sim.sock")});
  ASSERT_TRUE(WaitOnline(QStringLiteral("room24")));
  const QString room = QStringLiteral("room24");

  ToolRun r = Bus(
      room, {QStringLiteral("set"), QStringLiteral("Main.Music-Volume"), QStringLiteral("150")});
  EXPECT_EQ(r.exitCode, 0) << Text(r).toStdString();
  EXPECT_EQ(r.out, QStringLiteral("150 %\n"));
  r = Bus(room, {QStringLiteral("get"), QStringLiteral("main.music-volume")});
  EXPECT_EQ(r.exitCode, 0) << Text(r).toStdString();
  EXPECT_EQ(r.out, QStringLiteral("150 %\n"));
  // Bad input is refused as over USB, before the broker is asked.
  r = Bus(room,
          {QStringLiteral("set"), QStringLiteral("main.music-volume"), QStringLiteral("loud")});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.err.contains(QLatin1String("'loud' is not a number"))) << Text(r).toStdString();

  // A recalled mode brings its own scene: the scene after it.
  r = Bus(room, {QStringLiteral("recall"), QStringLiteral("PRO")});
  EXPECT_EQ(r.exitCode, 0) << Text(r).toStdString();
  EXPECT_EQ(r.out, QStringLiteral("memory mode: 1 PRO\n"));
  r = Bus(room, {QStringLiteral("scene"), QStringLiteral("disco")});
  EXPECT_EQ(r.exitCode, 0) << Text(r).toStdString();
  EXPECT_EQ(r.out, QStringLiteral("scene: disco\n"));
  r = Bus(room, {QStringLiteral("status"), QStringLiteral("--json")});
  EXPECT_EQ(r.exitCode, 0) << Text(r).toStdString();
  const QJsonObject status = QJsonDocument::fromJson(r.out.toUtf8()).object();
  EXPECT_EQ(status.value(QStringLiteral("scene")).toString(), QStringLiteral("disco"));
  EXPECT_EQ(status.value(QStringLiteral("memoryMode")).toInt(-1), 1);
  EXPECT_EQ(status.value(QStringLiteral("room")).toString(), room);

  // The agent gone: the room is offline for halvo-ctl, and the processor itself holds it all.
  agent->Kill();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return Bus(room, {QStringLiteral("status")}).exitCode == 6; }, 20000));
  r = Bus(room, {QStringLiteral("get"), QStringLiteral("main.music-volume")});
  EXPECT_EQ(r.exitCode, 6);
  EXPECT_TRUE(r.err.contains(QLatin1String("room24 is offline"))) << Text(r).toStdString();
  r = RunTool(QStringLiteral(HALVO_CTL_BIN), {QStringLiteral("status"), QStringLiteral("--json"),
                                              QStringLiteral("--device-socket"), Path("sim.sock")});
  const QJsonObject usb = QJsonDocument::fromJson(r.out.toUtf8()).object();
  EXPECT_EQ(usb.value(QStringLiteral("scene")).toString(), QStringLiteral("disco"))
      << Text(r).toStdString();
  EXPECT_EQ(usb.value(QStringLiteral("memoryMode")).toInt(-1), 1);
}

TEST_F(CtlBus, PresetPushedToAnotherRoomIsPulledBackEqual) {
  Agent from(QStringLiteral("room25"), {QStringLiteral("--demo")});
  Agent to(QStringLiteral("room26"), {QStringLiteral("--demo")});
  ASSERT_TRUE(WaitOnline(QStringLiteral("room25")));
  ASSERT_TRUE(WaitOnline(QStringLiteral("room26")));
  // Something the other room does not hold yet.
  ToolRun r =
      Bus(QStringLiteral("room25"),
          {QStringLiteral("set"), QStringLiteral("music.EQ3.gain"), QStringLiteral("-7.5")});
  ASSERT_EQ(r.exitCode, 0) << Text(r).toStdString();
  r = Bus(QStringLiteral("room26"), {QStringLiteral("get"), QStringLiteral("music.EQ3.gain")});
  ASSERT_NE(r.out, QStringLiteral("-7.5 dB\n"));

  r = Bus(QStringLiteral("room25"), {QStringLiteral("pull"), Path("a.preset")});
  ASSERT_EQ(r.exitCode, 0) << Text(r).toStdString();
  r = Bus(QStringLiteral("room26"), {QStringLiteral("push"), Path("a.preset")});
  EXPECT_EQ(r.exitCode, 0) << Text(r).toStdString();
  EXPECT_TRUE(r.err.contains(QLatin1String("read-back matches"))) << Text(r).toStdString();
  r = Bus(QStringLiteral("room26"), {QStringLiteral("pull"), Path("b.preset")});
  ASSERT_EQ(r.exitCode, 0) << Text(r).toStdString();
  QFile a(Path("a.preset"));
  QFile b(Path("b.preset"));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  const QByteArray pulled = a.readAll();
  EXPECT_EQ(pulled.size(), 252000);
  EXPECT_TRUE(pulled == b.readAll());
  r = Bus(QStringLiteral("room26"), {QStringLiteral("get"), QStringLiteral("music.EQ3.gain")});
  EXPECT_EQ(r.out, QStringLiteral("-7.5 dB\n")) << Text(r).toStdString();

  // A file that is no preset is refused before anything is sent.
  QFile bad(Path("bad.preset"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("not a preset");
  bad.close();
  r = Bus(QStringLiteral("room26"), {QStringLiteral("push"), Path("bad.preset")});
  EXPECT_EQ(r.exitCode, 2) << Text(r).toStdString();
}

TEST_F(CtlBus, InstallerPasswordFromItsDescriptorTravelsToTheAgentAndNeverShows) {
  Agent agent(QStringLiteral("room29"), {QStringLiteral("--demo")});
  const QString room = QStringLiteral("room29");
  ASSERT_TRUE(WaitOnline(room));
  ToolRun r = Bus(room, {QStringLiteral("store"), QStringLiteral("P02")});
  EXPECT_EQ(r.exitCode, 1) << Text(r).toStdString();
  EXPECT_TRUE(r.err.contains(QLatin1String("Guest users have no permissions to save files.")))
      << Text(r).toStdString();

  // The built-in processor's authority password is 123456.
  struct Case {
    const char* digits;
    int code;
    const char* message;
  };
  for (const Case& c : std::vector<Case>{{"654321", 1, "Wrong password!"}, {"123456", 0, ""}}) {
    QFile file(Path("password"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(c.digits) + '\n');
    file.close();
    r = Bus(room,
            {QStringLiteral("set"), QStringLiteral("common.authority"), QStringLiteral("1"),
             QStringLiteral("--password-fd"), QStringLiteral("0")},
            BrokerUrl(), PasswordFile(QStringLiteral("desk")), Path("password"));
    EXPECT_EQ(r.exitCode, c.code) << c.digits << "\n" << Text(r).toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << Text(r).toStdString();
    EXPECT_FALSE((r.out + r.err).contains(QLatin1String(c.digits))) << Text(r).toStdString();
  }
  r = Bus(room, {QStringLiteral("store"), QStringLiteral("P02")});
  EXPECT_EQ(r.exitCode, 0) << Text(r).toStdString();
  EXPECT_EQ(r.out, QStringLiteral("memory mode: 4 P02\n"));
}

TEST_F(CtlBus, BrokerAndRoomFailuresExitWithTheirOwnCodes) {
  QFile wrong(Path("wrong.password"));
  ASSERT_TRUE(wrong.open(QIODevice::WriteOnly));
  wrong.write("not-the-password\n");
  wrong.close();
  const QString closed = QStringLiteral("mqtt://127.0.0.1:%1").arg(FreeLoopbackPort());
  struct Case {
    const char* what;
    QStringList arguments;
    QString broker;
    QString passwordFile;
    int code;
    const char* message;
  };
  const QString desk = PasswordFile(QStringLiteral("desk"));
  const QStringList get = {QStringLiteral("get"), QStringLiteral("main.music-volume")};
  const std::vector<Case> cases = {
      {"wrong password", get, BrokerUrl(), Path("wrong.password"), 5,
       "wrong user name or password"},
      {"unreachable", get, closed, desk, 3, "cannot be reached"},
      {"unknown room", get, BrokerUrl(), desk, 6, "never been seen"},
      {"no password file", get, BrokerUrl(), Path("none.password"), 2, "cannot be read"},
      {"not a broker URL", get, QStringLiteral("http://127.0.0.1"), desk, 2, "mqtt://HOST"},
      {"bus and demo", get + QStringList{QStringLiteral("--demo")}, BrokerUrl(), desk, 2,
       "no --demo"},
      {"monitor", {QStringLiteral("monitor")}, BrokerUrl(), desk, 2, "USB only"},
      {"cafile without TLS", get + QStringList{QStringLiteral("--cafile"), desk}, BrokerUrl(), desk,
       2, "mqtts://"},
  };
  for (const Case& c : cases) {
    const ToolRun r = Bus(QStringLiteral("nowhere"), c.arguments, c.broker, c.passwordFile);
    EXPECT_EQ(r.exitCode, c.code) << c.what << "\n" << Text(r).toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << c.what << "\n"
                                                          << Text(r).toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << c.what;
    EXPECT_FALSE(r.err.contains(QLatin1String("not-the-password"))) << c.what;
  }
  // status --json says why in the JSON too, as over USB.
  for (const auto& [broker, reason] :
       std::vector<std::pair<QString, QString>>{{BrokerUrl(), QStringLiteral("room offline")},
                                                {closed, QStringLiteral("broker unreachable")}}) {
    const ToolRun r = Bus(QStringLiteral("nowhere"),
                          {QStringLiteral("status"), QStringLiteral("--json")}, broker, desk);
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("found")).toBool(true), false) << Text(r).toStdString();
    EXPECT_EQ(o.value(QStringLiteral("reason")).toString(), reason) << Text(r).toStdString();
  }
  // No room at all.
  const ToolRun r = RunTool(QStringLiteral(HALVO_CTL_BIN),
                            {QStringLiteral("status"), QStringLiteral("--bus"), BrokerUrl()});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.err.contains(QLatin1String("--room"))) << Text(r).toStdString();
}

TEST_F(CtlBus, TlsWithTheVenuesCaWorksAndAnUntrustedBrokerIsRefused) {
  const QString tls = qEnvironmentVariable("HALVO_TEST_BROKER_TLS");
  const QString ca = qEnvironmentVariable("HALVO_TEST_BROKER_CA");
  ASSERT_TRUE(tls.startsWith(QLatin1String("mqtts://")) && QFileInfo(ca).isFile())
      << "scripts/test's broker has no TLS listener";
  const QStringList trust = {QStringLiteral("--cafile"), ca};
  Agent agent(QStringLiteral("room27"), QStringList{QStringLiteral("--demo")} + trust, tls);
  // The agent is reached over TLS by halvo-ctl over TLS, and seen on the plain listener too.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return Bus(QStringLiteral("room27"), QStringList{QStringLiteral("status")} + trust, tls)
                   .exitCode == 0;
      },
      60000));
  ToolRun r = Bus(
      QStringLiteral("room27"),
      QStringList{QStringLiteral("set"), QStringLiteral("main.mic-volume"), QStringLiteral("44")} +
          trust,
      tls);
  EXPECT_EQ(r.exitCode, 0) << Text(r).toStdString();
  EXPECT_EQ(r.out, QStringLiteral("44 %\n"));
  r = Bus(QStringLiteral("room27"), {QStringLiteral("get"), QStringLiteral("main.mic-volume")});
  EXPECT_EQ(r.out, QStringLiteral("44 %\n")) << Text(r).toStdString();

  // Without the venue's CA the broker's certificate is not trusted: refused at once, and said.
  r = Bus(QStringLiteral("room27"), {QStringLiteral("status")}, tls);
  EXPECT_EQ(r.exitCode, 5) << Text(r).toStdString();
  EXPECT_TRUE(r.err.contains(QLatin1String("certificate verify failed"))) << Text(r).toStdString();
  // Nor with TLS spoken to the plain listener.
  r = Bus(QStringLiteral("room27"), QStringList{QStringLiteral("status")} + trust,
          QStringLiteral("mqtts://127.0.0.1:%1").arg(QUrl(BrokerUrl()).port()));
  EXPECT_EQ(r.exitCode, 5) << Text(r).toStdString();
  EXPECT_TRUE(r.err.contains(QLatin1String("TLS connection"))) << Text(r).toStdString();

  // An agent without the CA says why it does not get through, and its room never shows.
  Agent untrusting(QStringLiteral("room28"), {QStringLiteral("--demo")}, tls, true);
  QString output;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        output += untrusting.Output();
        return output.contains(QLatin1String("certificate verify failed"));
      },
      // An ASan build of the agent has been seen to take more than 20 s to start on a loaded
      // machine; the wait for its first word is as long as the one above for the trusted agent.
      60000))
      << output.toStdString();
  r = Bus(QStringLiteral("room28"), {QStringLiteral("status")});
  EXPECT_EQ(r.exitCode, 6) << Text(r).toStdString();
}

}  // namespace
}  // namespace halvo
