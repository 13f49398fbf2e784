// A real halvo-agent holding the processor (halvo-sim behind a report socket) on this computer:
// the editor (its session and status line, offscreen) and halvo-ctl leave the processor alone
// and say who holds it, and take it once the agent has stopped; a lock left by a killed agent
// blocks nothing.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "editor/editor_session.h"
#include "editor/frm_eq.h"
#include "editor/link_status_line.h"
#include "link/device_link.h"
#include "link/link_monitor.h"
#include "link/usb_comm.h"
#include "scripted_prompts.h"
#include "session/device_lock.h"
#include "session/parameter_set.h"
#include "session/processor_session.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace halvo {
namespace {

// Empty when the variable is unset; SetUp refuses to run in that case instead of skipping.
QString BrokerUrl() { return qEnvironmentVariable("HALVO_TEST_BROKER"); }
// The agent logs in with its room name as user, so StartAgent's room7 reads room7.password from
// the broker's folder.
QString PasswordFile(const QString& account) {
  return QDir(qEnvironmentVariable("HALVO_TEST_BROKER_DIR"))
      .filePath(account + QStringLiteral(".password"));
}

// exitCode stays -1 unless the program ran; out and err hold the trimmed texts, so they are
// compared without a final newline.
struct CtlRun {
  int exitCode = -1;
  QString out, err;
};

class AgentHoldsTheProcessor : public ::testing::Test {
 protected:
  // Order matters: HALVO_LOCK_DIR is set before any child is started, because the agent, halvo-ctl
  // and the editor all read it from the environment they inherit.
  void SetUp() override {
    ASSERT_FALSE(BrokerUrl().isEmpty())
        << "HALVO_TEST_BROKER is not set: run the tests through scripts/test, which starts the "
           "broker";
    ASSERT_TRUE(dir.isValid());
    // The agents and programs of this test look for locks here alone, not in the machine's
    // run folder.
    lockFolder = dir.filePath(QStringLiteral("locks"));
    qputenv("HALVO_LOCK_DIR", lockFolder.toUtf8());
    socket = dir.filePath(QStringLiteral("sim.sock"));
    sim.setProcessChannelMode(QProcess::ForwardedChannels);
    sim.start(QStringLiteral(HALVO_SIM_BIN), {QStringLiteral("--socket"), socket});
    ASSERT_TRUE(sim.waitForStarted());
    // The simulator creates its socket some time after it starts, so the test waits up to 10 s for
    // the file before anything connects.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 10000));
  }
  void TearDown() override {
    // The editor session goes first, so it lets go of the socket and any lock before the agent and
    // the simulator are stopped.
    session.reset();
    if (agent.state() != QProcess::NotRunning) {
      agent.kill();
      agent.waitForFinished();
    }
    sim.terminate();
    sim.waitForFinished();
    qunsetenv("HALVO_LOCK_DIR");
  }

  // The agent on the simulator, started by hand (not as the service), once it holds the lock.
  void StartAgent() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("INVOCATION_ID"));
    agent.setProcessEnvironment(environment);
    agent.setProcessChannelMode(QProcess::ForwardedChannels);
    // The same name serves as room and as account, so the password file matches the user.
    const QString room = QStringLiteral("room7");
    agent.start(
        QStringLiteral(HALVO_AGENT_BIN),
        {QStringLiteral("--broker"), BrokerUrl(), QStringLiteral("--venue"),
         QStringLiteral("lock%1").arg(QCoreApplication::applicationPid()), QStringLiteral("--room"),
         room, QStringLiteral("--user"), room, QStringLiteral("--password-file"),
         PasswordFile(room), QStringLiteral("--device-socket"), socket});
    ASSERT_TRUE(agent.waitForStarted());
    // Started is not enough: the wait lasts until the lock for this socket names the agent's pid,
    // so every test begins with the processor held.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          const auto holder = FindHolder(SocketLockKey(socket));
          return holder && holder->pid == agent.processId();
        },
        15000));
  }

  // The exact text that the status line, the prompt, halvo-ctl and a second agent must all show,
  // with the agent's pid in two places.
  QString Notice() const {
    return QStringLiteral(
               "The processor is held by halvo-agent (process %1). Stop it with: kill %1")
        .arg(agent.processId());
  }

  CtlRun Ctl(const QStringList& arguments) {
    QProcess ctl;
    ctl.start(QStringLiteral(HALVO_CTL_BIN),
              arguments + QStringList{QStringLiteral("--device-socket"), socket});
    // If halvo-ctl hangs, the failure is recorded, but the run still returns whatever it has, so
    // the test goes on.
    EXPECT_TRUE(ctl.waitForFinished(60000));
    return {ctl.exitCode(), QString::fromUtf8(ctl.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(ctl.readAllStandardError()).trimmed()};
  }

  void StartEditor() {
    EditorOptions options;
    options.deviceSocket = socket;
    options.presetFolder = dir.filePath(QStringLiteral("mode"));
    options.settingsFile = dir.filePath(QStringLiteral("settings.ini"));
    // With this question off, the scripted prompts should only ever see the holder notice that the
    // test checks below.
    options.askAboutUnsentEdits = false;
    session = std::make_unique<EditorSession>(options, &prompts);
  }

  QTemporaryDir dir;
  QString lockFolder;
  QString socket;
  QProcess sim;
  QProcess agent;
  test::ScriptedPrompts prompts;
  std::unique_ptr<EditorSession> session;
};

TEST_F(AgentHoldsTheProcessor, EditorSaysWhoHoldsItAndConnectsOnceTheAgentStops) {
  StartAgent();
  StartEditor();
  LinkStatusLine& line = *session->MainWindow().StatusLine();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // The line is refreshed by hand on each poll, so its text follows the session's current
        // state.
        line.Refresh();
        return line.Text() == Notice();
      },
      10000))
      << line.Text().toStdString();
  EXPECT_TRUE(line.ToolTipText().startsWith(Notice()));
  EXPECT_EQ(session->Processor().CurrentState(), ProcessorSession::State::Held);
  // Several searches later: told once, never opened, nothing sent.
  QTest::qWait(2 * UsbComm::kSearchIntervalMs + 200);
  EXPECT_EQ(prompts.Texts(), QStringList{Notice()});
  EXPECT_FALSE(session->Transport().IsOpen());
  EXPECT_EQ(session->Link().Monitor().Counters().requestsSent, 0u);

  // SIGTERM rather than kill lets the agent exit with code 0 and release the lock, after which the
  // editor must reach Online within 30 s.
  ASSERT_EQ(::kill(static_cast<pid_t>(agent.processId()), SIGTERM), 0);
  ASSERT_TRUE(agent.waitForFinished(15000));
  EXPECT_EQ(agent.exitCode(), 0);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return session->Processor().CurrentState() == ProcessorSession::State::Online; },
      30000));
  line.Refresh();
  EXPECT_TRUE(line.Text().startsWith(QStringLiteral("online"))) << line.Text().toStdString();
}

TEST_F(AgentHoldsTheProcessor, HalvoCtlRefusesWithTheHolderAndTheNoProcessorExitCode) {
  StartAgent();
  const CtlRun get = Ctl({QStringLiteral("get"), QStringLiteral("main.music-volume")});
  // A held processor exits with the same code as one that is not found at all.
  EXPECT_EQ(get.exitCode, kExitNotFound);
  EXPECT_TRUE(get.err.contains(Notice())) << get.err.toStdString();
  EXPECT_EQ(get.out, QString());

  const CtlRun status = Ctl({QStringLiteral("status"), QStringLiteral("--json")});
  EXPECT_EQ(status.exitCode, kExitNotFound);
  // Even when it fails, status --json prints its object on stdout with the reason and the notice.
  const QJsonObject json = QJsonDocument::fromJson(status.out.toUtf8()).object();
  EXPECT_EQ(json.value(QStringLiteral("found")), false);
  EXPECT_EQ(json.value(QStringLiteral("reason")), QStringLiteral("held"));
  EXPECT_EQ(json.value(QStringLiteral("message")), Notice());

  // A second agent for the same processor does not start beside the first.
  QProcess second;
  // Channels are merged so the notice is found whichever stream the refused agent writes it to; it
  // must exit with 2.
  second.setProcessChannelMode(QProcess::MergedChannels);
  second.start(QStringLiteral(HALVO_AGENT_BIN),
               {QStringLiteral("--broker"), BrokerUrl(), QStringLiteral("--venue"),
                QStringLiteral("lock"), QStringLiteral("--room"), QStringLiteral("room8"),
                QStringLiteral("--device-socket"), socket});
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitCode(), 2);
  EXPECT_TRUE(QString::fromUtf8(second.readAll()).contains(Notice()));
}

TEST_F(AgentHoldsTheProcessor, LockOfAKilledAgentBlocksNothing) {
  StartAgent();
  // kill sends SIGKILL, so the agent gets no chance to remove its lock file.
  agent.kill();
  ASSERT_TRUE(agent.waitForFinished(15000));
  // The file stays behind; the lock on it went with the process.
  EXPECT_FALSE(QDir(lockFolder).entryList(QDir::Files).isEmpty());
  EXPECT_FALSE(FindHolder(SocketLockKey(socket)).has_value());
  const CtlRun get = Ctl({QStringLiteral("get"), QStringLiteral("main.music-volume")});
  // With the dead agent's lock ignored, halvo-ctl opens the simulator and reads the volume it
  // starts with, unchanged by this test.
  EXPECT_EQ(get.exitCode, 0) << get.err.toStdString();
  EXPECT_EQ(get.out, QStringLiteral("100 %"));
}

}  // namespace
}  // namespace halvo
