// The real editor binary against the real simulator: the handshake, the full read and the sync
// bytes happen on the report socket, and a termination signal stops the editor cleanly.
//
// A small relay sits between the two (the editor connects to it, it connects to halvo-sim) and
// counts the sync bytes on the wire in both directions; the simulator's trace shows the
// requests.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr std::uint8_t kOutputReportId = 1;
constexpr std::uint8_t kInputReportId = 2;
constexpr std::uint8_t kSyncByte = 0xFF;

int UnixSocket() { return socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0); }

sockaddr_un Address(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  return address;
}

// Counts the sync bytes in the payload of one report ([id, count, payload...]).
int SyncBytes(const std::uint8_t* report, ssize_t size, std::uint8_t id) {
  if (size < 2 || report[0] != id) return 0;
  int syncs = 0;
  for (ssize_t i = 2; i < std::min<ssize_t>(size, 2 + report[1]); ++i) {
    if (report[i] == kSyncByte) ++syncs;
  }
  return syncs;
}

// Relays every connection of the editor to a new connection to the simulator.
class SyncCountingRelay {
 public:
  SyncCountingRelay(std::string listenPath, std::string upstreamPath)
      : listenPath_(std::move(listenPath)), upstreamPath_(std::move(upstreamPath)) {}
  ~SyncCountingRelay() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int fd : {listen_, client_, upstream_}) {
      if (fd >= 0) close(fd);
    }
  }

  bool Start() {
    listen_ = UnixSocket();
    const sockaddr_un address = Address(listenPath_);
    if (listen_ < 0 ||
        bind(listen_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listen_, 4) != 0) {
      return false;
    }
    thread_ = std::thread([this] { Run(); });
    return true;
  }
  int SyncsFromEditor() const { return fromEditor_; }
  int SyncsFromProcessor() const { return fromProcessor_; }

 private:
  void ClosePair() {
    for (int* fd : {&client_, &upstream_}) {
      if (*fd >= 0) close(*fd);
      *fd = -1;
    }
  }
  void Run() {
    std::array<std::uint8_t, 4096> buffer{};
    bool greetingSeen = false;
    while (!stop_) {
      pollfd fds[3] = {{listen_, POLLIN, 0}, {client_, POLLIN, 0}, {upstream_, POLLIN, 0}};
      if (poll(fds, 3, 20) <= 0) continue;
      if (fds[0].revents & POLLIN) {
        ClosePair();
        client_ = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        upstream_ = UnixSocket();
        const sockaddr_un address = Address(upstreamPath_);
        if (connect(upstream_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
          ClosePair();
        }
        greetingSeen = false;
        continue;
      }
      if (fds[1].revents & (POLLIN | POLLHUP)) {
        const ssize_t n = recv(client_, buffer.data(), buffer.size(), 0);
        if (n <= 0) {
          ClosePair();
          continue;
        }
        fromEditor_ += SyncBytes(buffer.data(), n, kOutputReportId);
        send(upstream_, buffer.data(), static_cast<std::size_t>(n), MSG_NOSIGNAL);
      }
      if (fds[2].revents & (POLLIN | POLLHUP)) {
        const ssize_t n = recv(upstream_, buffer.data(), buffer.size(), 0);
        if (n <= 0) {
          ClosePair();
          continue;
        }
        // The first message of a connection is the device's greeting, not a report.
        if (greetingSeen) fromProcessor_ += SyncBytes(buffer.data(), n, kInputReportId);
        greetingSeen = true;
        send(client_, buffer.data(), static_cast<std::size_t>(n), MSG_NOSIGNAL);
      }
    }
  }

  std::string listenPath_;
  std::string upstreamPath_;
  int listen_ = -1;
  int client_ = -1;
  int upstream_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<int> fromEditor_{0};
  std::atomic<int> fromProcessor_{0};
  std::thread thread_;
};

QStringList TraceRequests(const QString& path) {
  QFile file(path);
  QStringList requests;
  if (!file.open(QIODevice::ReadOnly)) return requests;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (!line.startsWith("request ")) continue;
    // "request ReadBlock mode=11 address=1024 payload=23 23" -> "ReadBlock mode=11 address=1024"
    QString text = QString::fromLatin1(line.mid(8));
    requests << text.left(text.indexOf(QLatin1String(" payload="))).trimmed();
  }
  return requests;
}

// What the editor asks right after the handshake: the processor's mode, the visibility flags of
// pages 0..9, then every page block of both scenes and of the device-wide pages.
QStringList FullRead() {
  QStringList expected{QStringLiteral("ReadStatus")};
  for (int page = 0; page < 10; ++page)
    expected << QStringLiteral("ReadVisibility page=%1").arg(page);
  const int pass1[] = {0, 256, 512, 768, 1024, 1280, 1536, 1792};
  const int pass2[] = {0, 1024, 1280, 1536, 1792};
  for (int a : pass1) expected << QStringLiteral("ReadBlock mode=0 address=%1").arg(a);
  for (int a : pass2) expected << QStringLiteral("ReadBlock mode=11 address=%1").arg(a);
  for (int a : {2048, 2304, 2560}) expected << QStringLiteral("ReadBlock mode=0 address=%1").arg(a);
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

  SyncCountingRelay relay(editorSocket.toStdString(), simSocket.toStdString());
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
        return TraceRequests(trace).count(QStringLiteral("ReadBlock mode=0 address=2560")) == 1 &&
               relay.SyncsFromEditor() > 0 && relay.SyncsFromProcessor() > 0;
      },
      60000);
  const QStringList requests = TraceRequests(trace);
  EXPECT_TRUE(done) << requests.join(QLatin1Char('\n')).toStdString();

  // The handshake: identification requests until the first answer, then the full read and
  // nothing else.
  const qsizetype status = requests.indexOf(QStringLiteral("ReadStatus"));
  ASSERT_GT(status, 0);
  for (qsizetype i = 0; i < status; ++i) EXPECT_EQ(requests[i], QStringLiteral("Identify")) << i;
  EXPECT_EQ(requests.mid(status), fullRead);
  EXPECT_GT(relay.SyncsFromEditor(), 0);
  EXPECT_GT(relay.SyncsFromProcessor(), 0);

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

}  // namespace
