// The real editor binary against the real simulator: the handshake, the full read and the sync
// bytes happen on the report socket, and a termination signal stops the editor cleanly.
//
// The test relay sits between the two (the editor connects to it, it connects to halvo-sim),
// and the sync bytes on the wire are counted in both directions; the simulator's trace shows the
// requests.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <span>

#include "socket_relay.h"

namespace {

constexpr std::uint8_t kOutputReportId = 1;
constexpr std::uint8_t kInputReportId = 2;
constexpr std::uint8_t kSyncByte = 0xFF;

// Counts the sync bytes in the payload of one report ([id, count, payload...]).
int SyncBytes(std::span<const std::uint8_t> report, std::uint8_t id) {
  if (report.size() < 2 || report[0] != id) return 0;
  const std::size_t end = std::min<std::size_t>(report.size(), 2 + report[1]);
  return static_cast<int>(std::count(report.begin() + 2, report.begin() + end, kSyncByte));
}

// The requests of the simulator's trace, in the link's words without time and padding:
// "16:52:03.123 -> ReadBlock       PageMain, DISCO, memory mode 0 (POP)"
//   -> "ReadBlock PageMain, DISCO, memory mode 0 (POP)"
QStringList TraceRequests(const QString& path) {
  QFile file(path);
  QStringList requests;
  if (!file.open(QIODevice::ReadOnly)) return requests;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    const qsizetype to = line.indexOf(QLatin1String(" -> "));
    if (to < 0 || line.startsWith(u'#')) continue;
    requests << line.mid(to + 4).simplified();
  }
  return requests;
}

// What the editor asks right after the handshake: the processor's mode, the visibility flags of
// pages 0..9, then every page block of both scenes and of the device-wide pages (the simulator
// is in memory mode 0).
QStringList FullRead() {
  const char* const pages[] = {"PageMusic", "PageMic1", "PageMic2",   "PageEffect",
                               "PageMain",  "PageAux",  "PageCentre", "PageSub",
                               "PageRecL",  "PageRecR", "PageCommon"};
  QStringList expected{QStringLiteral("ReadStatus")};
  for (int page = 0; page < 10; ++page)
    expected << QStringLiteral("ReadVisibility %1").arg(QLatin1String(pages[page]));
  const int pass1[] = {0, 1, 2, 3, 4, 5, 6, 7};
  const int pass2[] = {0, 4, 5, 6, 7};
  for (int page : pass1) {
    expected << QStringLiteral("ReadBlock %1, SING, memory mode 0 (POP)")
                    .arg(QLatin1String(pages[page]));
  }
  for (int page : pass2) {
    expected << QStringLiteral("ReadBlock %1, DISCO, memory mode 0 (POP)")
                    .arg(QLatin1String(pages[page]));
  }
  for (int page : {8, 9, 10}) {
    expected << QStringLiteral("ReadBlock %1, memory mode 0 (POP)").arg(QLatin1String(pages[page]));
  }
  return expected;
}

TEST(EditorEndToEnd, HandshakeFullReadAndSyncAgainstTheSimulatorThenCleanStop) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString simSocket = dir.filePath(QStringLiteral("sim.sock"));
  const QString editorSocket = dir.filePath(QStringLiteral("editor.sock"));
  const QString trace = dir.filePath(QStringLiteral("trace.txt"));
  const QString editorTrace = dir.filePath(QStringLiteral("editor-trace.txt"));

  QProcess sim;
  sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  sim.start(QStringLiteral(HALVO_SIM_BIN),
            {QStringLiteral("--socket"), simSocket, QStringLiteral("--trace"), trace});
  ASSERT_TRUE(sim.waitForStarted());
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(simSocket); }, 10000));

  halvo::test::SocketRelay relay(editorSocket.toStdString(), simSocket.toStdString());
  std::atomic<int> syncsFromEditor{0};
  std::atomic<int> syncsFromProcessor{0};
  relay.SetObserver([&](bool toProcessor, std::span<const std::uint8_t> report) {
    if (toProcessor) {
      syncsFromEditor += SyncBytes(report, kOutputReportId);
    } else {
      syncsFromProcessor += SyncBytes(report, kInputReportId);
    }
  });
  ASSERT_TRUE(relay.Start());

  QProcess editor;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.remove(QStringLiteral("HALVO_DEVICE_SOCKET"));
  editor.setProcessEnvironment(env);
  editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  editor.start(QStringLiteral(HALVO_EDITOR_BIN), {QStringLiteral("--device-socket"), editorSocket,
                                                  QStringLiteral("--trace"), editorTrace});
  ASSERT_TRUE(editor.waitForStarted());

  const QStringList fullRead = FullRead();
  const bool done = QTest::qWaitFor(
      [&] {
        return TraceRequests(trace).count(
                   QStringLiteral("ReadBlock PageCommon, memory mode 0 (POP)")) == 1 &&
               syncsFromEditor > 0 && syncsFromProcessor > 0;
      },
      60000);
  const QStringList requests = TraceRequests(trace);
  EXPECT_TRUE(done) << requests.join(QLatin1Char('\n')).toStdString();

  // The handshake: identification requests until the first answer, then the full read and
  // nothing else.
  const qsizetype status = requests.indexOf(QStringLiteral("ReadStatus"));
  ASSERT_GT(status, 0);
  for (qsizetype i = 0; i < status; ++i) {
    EXPECT_EQ(requests[i], QStringLiteral("Identify HALVO_EQ")) << i;
  }
  EXPECT_EQ(requests.mid(status), fullRead);
  EXPECT_GT(syncsFromEditor, 0);
  EXPECT_GT(syncsFromProcessor, 0);

  // The editor's own trace has the same read, written while it still runs: every line is on
  // disk as it happens.
  // The relay counts a sync byte as it passes; the editor takes it a moment later.
  QString log;
  const bool synced = QTest::qWaitFor(
      [&] {
        QFile editorLog(editorTrace);
        log = editorLog.open(QIODevice::ReadOnly) ? QString::fromUtf8(editorLog.readAll())
                                                  : QString();
        return log.contains(QStringLiteral(" <- sync"));
      },
      10000);
  EXPECT_EQ(log.count(QStringLiteral(" -> ReadBlock ")), 16) << log.toStdString();
  EXPECT_EQ(log.count(QStringLiteral(" <- ReadBlock ")), 16);
  EXPECT_EQ(log.count(QStringLiteral(" -- link            online")), 1);
  EXPECT_TRUE(synced);

  editor.terminate();  // SIGTERM
  ASSERT_TRUE(editor.waitForFinished(30000));
  EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(editor.exitCode(), 0);

  sim.terminate();
  ASSERT_TRUE(sim.waitForFinished(10000));
  EXPECT_EQ(sim.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(sim.exitCode(), 0);
}

// --check-device: one search where the editor would look, the finding on stdout, the exit code.
TEST(EditorEndToEnd, CheckDeviceFindsTheSimulatorAndNothingWhereNoneIs) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString simSocket = dir.filePath(QStringLiteral("sim.sock"));
  QProcess sim;
  sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  sim.start(QStringLiteral(HALVO_SIM_BIN), {QStringLiteral("--socket"), simSocket});
  ASSERT_TRUE(sim.waitForStarted());
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(simSocket); }, 10000));

  struct Row {
    QString socket;
    int exitCode;
    QString output;
  };
  const Row rows[] = {
      {simSocket, 0,
       QStringLiteral("Processor found at %1 (USB 1210:0042); it can be used.\n").arg(simSocket)},
      {dir.filePath(QStringLiteral("none.sock")), 1,
       QStringLiteral("No processor found (USB 1210:0042).\n")},
  };
  for (const Row& row : rows) {
    QProcess check;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("HALVO_DEVICE_SOCKET"));
    check.setProcessEnvironment(env);
    check.start(QStringLiteral(HALVO_EDITOR_BIN),
                {QStringLiteral("--check-device"), QStringLiteral("--device-socket"), row.socket});
    ASSERT_TRUE(check.waitForFinished(30000));
    EXPECT_EQ(check.exitCode(), row.exitCode) << row.socket.toStdString();
    EXPECT_EQ(QString::fromLocal8Bit(check.readAllStandardOutput()), row.output);
  }

  sim.terminate();
  ASSERT_TRUE(sim.waitForFinished(10000));
}

// --trace into a file that cannot be written: a message naming it, exit 2, no window left.
TEST(EditorEndToEnd, ATraceFileThatCannotBeWrittenEndsTheProgram) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString bad = dir.filePath(QStringLiteral("missing/trace.txt"));
  QProcess editor;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  editor.setProcessEnvironment(env);
  editor.start(QStringLiteral(HALVO_EDITOR_BIN),
               {QStringLiteral("--demo"), QStringLiteral("--trace"), bad});
  ASSERT_TRUE(editor.waitForFinished(30000));
  EXPECT_EQ(editor.exitCode(), 2);
  EXPECT_TRUE(QString::fromLocal8Bit(editor.readAllStandardError())
                  .contains(QStringLiteral("Cannot write the trace file %1").arg(bad)));
}

QProcessEnvironment WithoutDisplay() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "HALVO_DEVICE_SOCKET"}) {
    env.remove(QLatin1String(name));
  }
  return env;
}

// A cron job has no display: the unattended options run without one.
TEST(EditorEndToEnd, UnattendedSaveRunsWithoutADisplay) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("nightly.Orvane02"));
  QProcess editor;
  editor.setProcessEnvironment(WithoutDisplay());
  editor.start(QStringLiteral(HALVO_EDITOR_BIN),
               {QStringLiteral("--demo"), QStringLiteral("--save-preset"), file});
  ASSERT_TRUE(editor.waitForFinished(60000));
  EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(editor.exitCode(), 0) << editor.readAllStandardError().toStdString();
  EXPECT_EQ(QFileInfo(file).size(), 252000);
}

// Installed in a folder the user may write (root running /usr/bin/halvo-editor): no "mode"
// folder appears beside the program; the presets live in the user's data folder. A "mode"
// folder that is there already makes a portable install, and is used.
TEST(EditorEndToEnd, AnInstalledProgramCreatesNothingBesideItself) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString bin = dir.filePath(QStringLiteral("bin"));
  const QString data = dir.filePath(QStringLiteral("data"));
  ASSERT_TRUE(QDir().mkpath(bin));
  const QString program = QDir(bin).filePath(QStringLiteral("halvo-editor"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(HALVO_EDITOR_BIN), program));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), data);
  QProcess editor;
  editor.setProcessEnvironment(env);
  editor.start(program, {QStringLiteral("--demo"), QStringLiteral("--save-preset"),
                         dir.filePath(QStringLiteral("out.Orvane02"))});
  ASSERT_TRUE(editor.waitForFinished(60000));
  EXPECT_EQ(editor.exitCode(), 0) << editor.readAllStandardError().toStdString();
  EXPECT_FALSE(QFileInfo::exists(QDir(bin).filePath(QStringLiteral("mode"))));
  EXPECT_TRUE(QFileInfo(QDir(data).filePath(QStringLiteral("halvo-editor/mode"))).isDir());
}

// A report socket this user may not open: the advice is about the socket (owner, group and
// mode), not a udev rule. As root the socket's mode does not stop anybody, so the check then
// runs as nobody; otherwise the socket loses its owner's write permission.
TEST(EditorEndToEnd, ARefusedReportSocketGetsAdviceAboutTheSocket) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QFile::setPermissions(
      dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                      QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
  const QString socket = dir.filePath(QStringLiteral("room.sock"));
  QProcess sim;
  sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  sim.start(QStringLiteral(HALVO_SIM_BIN), {QStringLiteral("--socket"), socket});
  ASSERT_TRUE(sim.waitForStarted());
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(socket); }, 10000));
  const bool root = ::geteuid() == 0;
  // srwxr-xr-x: only its owner may write it.
  ASSERT_TRUE(QFile::setPermissions(
      socket, root ? QFile::Permissions(0x7755) : QFile::Permissions(QFile::ReadOwner)));

  // A copy beside the socket: the build tree may sit in a folder the other user cannot enter.
  const QString editor = dir.filePath(QStringLiteral("halvo-editor"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(HALVO_EDITOR_BIN), editor));
  ASSERT_TRUE(QFile::setPermissions(editor, QFile::Permissions(0x7755)));
  QProcess check;
  QProcessEnvironment env = WithoutDisplay();
  if (root) {
    // The leak check reads its suppressions from the source tree, which the other user may not
    // be allowed to read; the same path runs with the leak check as root elsewhere.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    env.remove(QStringLiteral("LSAN_OPTIONS"));
  }
  check.setProcessEnvironment(env);
  QStringList arguments{editor, QStringLiteral("--check-device"), QStringLiteral("--device-socket"),
                        socket};
  if (root) {
    arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                            QStringLiteral("--clear-groups")} +
                arguments;
    check.start(QStringLiteral("setpriv"), arguments);
  } else {
    check.start(arguments.takeFirst(), arguments);
  }
  ASSERT_TRUE(check.waitForFinished(30000));
  const QString out = QString::fromLocal8Bit(check.readAllStandardOutput());
  EXPECT_EQ(check.exitCode(), 2) << out.toStdString() << check.readAllStandardError().toStdString();
  const QFileInfo node(socket);
  // The system's reason comes in the session's language ("Keine Berechtigung" under German).
  EXPECT_TRUE(out.startsWith(
      QStringLiteral("The processor's report socket %1 refuses this user (").arg(socket)))
      << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("). The report socket belongs to user %1, group %2, "
                                          "with mode s")
                               .arg(node.owner(), node.group())))
      << out.toStdString();
  EXPECT_TRUE(out.contains(root ? QStringLiteral("srwxr-xr-x") : QStringLiteral("sr--------")))
      << out.toStdString();
  EXPECT_FALSE(out.contains(QStringLiteral("udev"))) << out.toStdString();

  sim.terminate();
  ASSERT_TRUE(sim.waitForFinished(10000));
}

}  // namespace
