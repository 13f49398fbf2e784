// halvo-ctl as a script runs it, against halvo-sim on a report socket: the saved presets are
// compared with halvo-preset diff, the processor's memory with the simulator's own image
// (--image-out) and its requests with its trace.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <atomic>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "link/hid_backend.h"
#include "link/packet.h"
#include "params/preset_file.h"
#include "params/store_ops.h"
#include "socket_relay.h"

namespace halvo {
namespace {

struct ToolRun {
  int exitCode = -1;
  QString out, err;
};

QProcessEnvironment CleanEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("HALVO_DEVICE_SOCKET"));
  return env;
}

ToolRun Finish(QProcess& p, int timeoutMs = 60000) {
  ToolRun r;
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished();
    r.err = QStringLiteral("did not finish");
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
  r.err = QString::fromLocal8Bit(p.readAllStandardError());
  return r;
}

ToolRun RunTool(const QString& program, const QStringList& arguments,
                const QString& stdinFile = {}) {
  QProcess p;
  p.setProcessEnvironment(CleanEnvironment());
  if (!stdinFile.isEmpty()) p.setStandardInputFile(stdinFile);
  p.start(program, arguments);
  if (!p.waitForStarted()) return {};
  return Finish(p);
}

QString Text(const ToolRun& r) {
  return QStringLiteral("exit %1\nstdout: %2\nstderr: %3").arg(r.exitCode).arg(r.out, r.err);
}

QString ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One simulator; stopped with SIGTERM, which also writes its image when asked for one.
class Simulator {
 public:
  Simulator(QString socket, QStringList extra) : socket_(std::move(socket)) {
    process_.setProcessEnvironment(CleanEnvironment());
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(HALVO_SIM_BIN),
                   QStringList{QStringLiteral("--socket"), socket_} + extra);
  }
  ~Simulator() { Stop(); }
  bool Ready() {
    return process_.waitForStarted() &&
           QTest::qWaitFor([&] { return QFileInfo::exists(socket_); }, 10000);
  }
  void Stop() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(10000)) process_.kill();
    process_.waitForFinished();
  }

 private:
  QString socket_;
  QProcess process_;
};

class HalvoCtl : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }

  // A simulator on the socket "sim.sock" (or another name), with a trace.
  std::unique_ptr<Simulator> StartSim(QStringList extra = {}, const char* socket = "sim.sock") {
    auto sim = std::make_unique<Simulator>(
        Path(socket), QStringList{QStringLiteral("--trace"), Path("trace.txt")} + extra);
    EXPECT_TRUE(sim->Ready());
    return sim;
  }

  ToolRun Ctl(QStringList arguments, const QString& socket, const QString& stdinFile = {}) {
    arguments << QStringLiteral("--device-socket") << socket;
    return RunTool(QStringLiteral(HALVO_CTL_BIN), arguments, stdinFile);
  }
  ToolRun Ctl(const QStringList& arguments) { return Ctl(arguments, Path("sim.sock")); }

  int TraceCount(const QString& request) const {
    return static_cast<int>(ReadAll(Path("trace.txt")).count(QStringLiteral("request ") + request));
  }

  QTemporaryDir dir;
};

TEST_F(HalvoCtl, PullThenPushIntoAnotherProcessorRoundTripsWithoutDifference) {
  const QString a = Path("a.Orvane02");
  const QString b = Path("b.Orvane02");
  {
    auto first = StartSim();
    // Changes on several page blocks: the music page, the subwoofer page, a device-wide page.
    for (const QStringList& set :
         {QStringList{"set", "music.EQ3.gain", "-3.5"}, QStringList{"set", "sub.sub-delay", "50"},
          QStringList{"set", "rec-right.rec-right-volume", "40"}}) {
      const ToolRun r = Ctl(set);
      ASSERT_EQ(r.exitCode, 0) << Text(r).toStdString();
    }
    const ToolRun pulled = Ctl({"pull", a});
    ASSERT_EQ(pulled.exitCode, 0) << Text(pulled).toStdString();
    // The trace prints a written value in the unit the editor shows it in.
    const ToolRun traced = Ctl({"set", "sub.sub-delay", "50", "--trace", Path("set-trace.txt")});
    ASSERT_EQ(traced.exitCode, 0) << Text(traced).toStdString();
    const QString trace = ReadAll(Path("set-trace.txt"));
    EXPECT_TRUE(trace.contains(QStringLiteral("(address 1812) SING: 50.0 ms\n")))
        << trace.toStdString();
  }
  auto second = StartSim({}, "other.sock");
  const ToolRun pushed = Ctl({"push", a}, Path("other.sock"));
  ASSERT_EQ(pushed.exitCode, 0) << Text(pushed).toStdString();
  EXPECT_TRUE(pushed.err.contains(QStringLiteral("the read-back matches")))
      << Text(pushed).toStdString();
  const ToolRun pulled = Ctl({"pull", b}, Path("other.sock"));
  ASSERT_EQ(pulled.exitCode, 0) << Text(pulled).toStdString();

  const ToolRun diff = RunTool(QStringLiteral(HALVO_PRESET_BIN), {"diff", a, b});
  EXPECT_EQ(diff.exitCode, 0) << Text(diff).toStdString();
  EXPECT_TRUE(diff.out.trimmed().isEmpty()) << diff.out.toStdString();
  // The second processor really took the file: its band differs from the default image.
  const ToolRun gain = Ctl({"get", "music.EQ3.gain"}, Path("other.sock"));
  EXPECT_EQ(gain.out, QStringLiteral("-3.5 dB\n")) << Text(gain).toStdString();
}

// A hand-made file that gives a record the scenes share two values: the processor keeps one,
// and push names the record that came back different.
TEST_F(HalvoCtl, PushListsTheAddressesWhoseReadBackDiffersFromTheFile) {
  ParamModel model;
  InitializeParamModel(model);
  ASSERT_FALSE(IsTrue(model.store.At(1028, kSlotSing)->PerMode));
  model.store.At(1028, kSlotDisco)->Value = 33;
  std::string error;
  ASSERT_TRUE(WritePresetFile(Path("odd.Orvane02").toStdString(), model.store, error)) << error;
  auto sim = StartSim();
  const ToolRun r = Ctl({"push", Path("odd.Orvane02")});
  EXPECT_EQ(r.exitCode, 1) << Text(r).toStdString();
  EXPECT_EQ(r.out, QStringLiteral("address 1028 slot 0 main.left-volume\n"));
  EXPECT_TRUE(r.err.contains(QStringLiteral("differs"))) << Text(r).toStdString();
}

TEST_F(HalvoCtl, SetThenGetInUnitsAndTheProcessorHoldsTheCodeInTheSceneSlot) {
  const QString image = Path("image.Orvane02");
  auto sim = StartSim({QStringLiteral("--image-out"), image});
  const ToolRun set = Ctl({"set", "music.EQ3.gain", "-3.5"});
  ASSERT_EQ(set.exitCode, 0) << Text(set).toStdString();
  EXPECT_EQ(set.out, QStringLiteral("-3.5 dB\n"));
  const ToolRun get = Ctl({"get", "music.EQ3.gain"});
  EXPECT_EQ(get.out, QStringLiteral("-3.5 dB\n")) << Text(get).toStdString();
  const ToolRun raw = Ctl({"get", "2.gain", "--raw"});
  EXPECT_TRUE(raw.out.contains(QStringLiteral("GainCode=215"))) << Text(raw).toStdString();
  // The other scene slot, named explicitly; values beyond the range land on its end.
  const ToolRun disco = Ctl({"set", "music.EQ3.gain", "40", "--slot", "1"});
  EXPECT_EQ(disco.out, QStringLiteral("12.0 dB\n")) << Text(disco).toStdString();
  const ToolRun status = Ctl({"status"});
  EXPECT_TRUE(status.out.contains(QStringLiteral("scene: sing"))) << Text(status).toStdString();

  sim->Stop();
  RecordImage held;
  std::string error;
  ASSERT_TRUE(ReadPresetFile(image.toStdString(), held, error)) << error;
  EXPECT_EQ(held.At(2, kSlotSing)->GainCode, 215);
  EXPECT_EQ(held.At(2, kSlotDisco)->GainCode, 370);
  EXPECT_EQ(TraceCount(QStringLiteral("WriteParameter")), 2);
}

TEST_F(HalvoCtl, BadValuesAndNamesAreRefusedBeforeAnythingIsSent) {
  auto sim = StartSim();
  struct Case {
    QStringList arguments;
    const char* message;
  };
  for (const Case& c :
       {Case{{"set", "music.EQ3.gain", "loud"}, "is not a number in dB"},
        Case{{"set", "music.EQ99.gain", "1"}, "no parameter named"},
        Case{{"set", "main.left-volume", "off"}, "has no OFF position"},
        Case{{"get", "2"}, "name a field"}, Case{{"recall", "12"}, "recall takes"},
        Case{{"store", "1"}, "store takes"}, Case{{"scene", "party"}, "scene is sing or disco"},
        Case{{"push", Path("missing.Orvane02")}, "missing.Orvane02"},
        Case{{"status", "--trace", Path("no-such-folder/trace.txt")}, "Cannot write the trace"},
        // Addresses outside every page block name no parameter; the bytes of 0x1FE and 2047
        // would mean frame start and sync in the request's header.
        Case{{"set", "0x1FE", "1"}, "no parameter at address 510"},
        Case{{"set", "2047", "5"}, "no parameter at address 2047"},
        Case{{"get", "2040"}, "no parameter at address 2040"},
        Case{{"pull", Path("no-such-folder/x.Orvane02")}, "no-such-folder"},
        Case{{"frobnicate"}, "unknown command"}}) {
    // With a processor, and without one: bad input is told at once, never after a search.
    for (const char* socket : {"sim.sock", "nobody.sock"}) {
      const ToolRun r = Ctl(c.arguments, Path(socket));
      EXPECT_EQ(r.exitCode, 2) << socket << "\n" << Text(r).toStdString();
      EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << Text(r).toStdString();
    }
  }
  EXPECT_EQ(TraceCount(QStringLiteral("WriteParameter")), 0);
  EXPECT_EQ(TraceCount(QStringLiteral("WriteBlock")), 0);
}

// A record the scenes share (PerMode false) is one value for both, on a page of scene values too.
TEST_F(HalvoCtl, ListTellsWhichParametersEachSceneHoldsItsOwn) {
  const ToolRun r = Ctl({"list", "--json"}, Path("nobody.sock"));
  ASSERT_EQ(r.exitCode, 0) << Text(r).toStdString();
  std::map<QString, bool> perScene;
  for (const QJsonValue entry : QJsonDocument::fromJson(r.out.toUtf8()).array()) {
    perScene[entry[QLatin1String("name")].toString()] = entry[QLatin1String("perScene")].toBool();
  }
  for (const auto& [name, expected] :
       {std::pair{"music.EQ3.gain", true}, std::pair{"main.music-volume", true},
        std::pair{"main.left-volume", false}, std::pair{"common.scene", false}}) {
    ASSERT_TRUE(perScene.contains(QLatin1String(name))) << name;
    EXPECT_EQ(perScene[QLatin1String(name)], expected) << name;
  }
}

// The processor's default image holds EQ8 at +15 dB and the subwoofer's low-pass at 321 Hz,
// beyond what set accepts: get prints what is stored, list marks it.
TEST_F(HalvoCtl, StoredValuesBeyondTheRangeArePrintedAsStored) {
  auto sim = StartSim();
  for (const auto& [name, shown] :
       {std::pair{"music.EQ8.gain", "15.0 dB\n"}, std::pair{"sub.lowpass-freq", "321 Hz\n"},
        std::pair{"music.EQ3.gain", "10.0 dB\n"}}) {
    const ToolRun get = Ctl({"get", name});
    EXPECT_EQ(get.exitCode, 0) << Text(get).toStdString();
    EXPECT_EQ(get.out, QLatin1String(shown)) << name << " " << Text(get).toStdString();
  }
  const ToolRun list = Ctl({"list"}, Path("nobody.sock"));
  ASSERT_EQ(list.exitCode, 0) << Text(list).toStdString();
  QStringList marked;
  for (const QString& line : list.out.split(QLatin1Char('\n'))) {
    if (line.contains(QStringLiteral("outside the range"))) marked << line.simplified();
  }
  ASSERT_EQ(marked.size(), 2) << marked.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(marked[0].startsWith(QStringLiteral("music.EQ8.gain 7 ")));
  EXPECT_TRUE(marked[0].endsWith(QStringLiteral("(default 15.0 dB, outside the range)")));
  EXPECT_TRUE(marked[1].startsWith(QStringLiteral("sub.lowpass-freq 1802 ")));
  EXPECT_TRUE(marked[1].endsWith(QStringLiteral("(default 321 Hz, outside the range)")));
}

TEST_F(HalvoCtl, ItemsLockedInTheEditorAreRefused) {
  // Item 3 of the music page's list is its band EQ3.
  auto sim = StartSim({QStringLiteral("--hide"), QStringLiteral("0:3")});
  const ToolRun hidden = Ctl({"set", "music.EQ3.gain", "-3.5"});
  EXPECT_EQ(hidden.exitCode, 1) << Text(hidden).toStdString();
  EXPECT_TRUE(hidden.err.contains(QStringLiteral("hidden from the operator")));
  EXPECT_EQ(Ctl({"set", "music.EQ4.gain", "-3.5"}).exitCode, 0);

  ASSERT_EQ(Ctl({"set", "common.auto-scene", "1"}).exitCode, 0);
  const ToolRun automatic = Ctl({"set", "music.EQ4.gain", "1"});
  EXPECT_EQ(automatic.exitCode, 1) << Text(automatic).toStdString();
  const ToolRun scene = Ctl({"scene", "disco"});
  EXPECT_EQ(scene.exitCode, 1) << Text(scene).toStdString();
  // The scene by its parameter is the same change.
  const ToolRun sceneByName = Ctl({"set", "common.scene", "1"});
  EXPECT_EQ(sceneByName.exitCode, 1) << Text(sceneByName).toStdString();
  EXPECT_EQ(sceneByName.err.toStdString(), scene.err.toStdString());
  EXPECT_EQ(TraceCount(QStringLiteral("WriteParameter")), 2);
}

TEST_F(HalvoCtl, StoreIsRefusedWithoutPermissionAndThePasswordNeverShows) {
  constexpr const char* kPassword = "583920";
  auto sim = StartSim({QStringLiteral("--authority-password"), QLatin1String(kPassword)});
  const ToolRun refused = Ctl({"store", "P02"});
  EXPECT_EQ(refused.exitCode, 1) << Text(refused).toStdString();
  EXPECT_TRUE(
      refused.err.contains(QStringLiteral("Guest users have no permissions to save files.")));
  EXPECT_EQ(TraceCount(QStringLiteral("StoreMode")), 0);

  // On the command line a password is refused unread, in any spelling, and not echoed.
  const QString digits = QLatin1String(kPassword);
  // A number given as the descriptor may be the password itself: it is not echoed either.
  for (const QStringList& inArgv :
       {QStringList{"--password=" + digits}, QStringList{"-p" + digits},
        QStringList{"--password", digits}, QStringList{"--pass=" + digits},
        QStringList{"-p", digits}, QStringList{"-P" + digits}, QStringList{"--password-fd", digits},
        QStringList{"--password-fd=" + digits}, QStringList{"--Password=" + digits}}) {
    const ToolRun r = Ctl(QStringList{"set", "common.authority", "1"} + inArgv);
    EXPECT_EQ(r.exitCode, 2) << Text(r).toStdString();
    EXPECT_FALSE((r.out + r.err).contains(digits)) << Text(r).toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("--password-fd"))) << Text(r).toStdString();
  }

  QFile wrong(Path("wrong"));
  ASSERT_TRUE(wrong.open(QIODevice::WriteOnly));
  wrong.write("111111\n");
  wrong.close();
  const ToolRun denied =
      Ctl({"set", "common.authority", "1", "--password-fd", "0"}, Path("sim.sock"), Path("wrong"));
  EXPECT_EQ(denied.exitCode, 1) << Text(denied).toStdString();
  EXPECT_TRUE(denied.err.contains(QStringLiteral("Wrong password!")));

  QFile right(Path("right"));
  ASSERT_TRUE(right.open(QIODevice::WriteOnly));
  right.write(QByteArray(kPassword) + '\n');
  right.close();
  const ToolRun enabled =
      Ctl({"set", "common.authority", "1", "--password-fd", "0", "--trace", Path("ctl-trace.txt")},
          Path("sim.sock"), Path("right"));
  EXPECT_EQ(enabled.exitCode, 0) << Text(enabled).toStdString();
  const ToolRun stored = Ctl({"store", "P02"});
  EXPECT_EQ(stored.exitCode, 0) << Text(stored).toStdString();
  EXPECT_EQ(TraceCount(QStringLiteral("StoreMode")), 1);

  sim->Stop();
  const QString trace = ReadAll(Path("trace.txt"));
  EXPECT_EQ(trace.count(QStringLiteral("request PasswordCommand")), 4)
      << "two checks, then the closing pair";
  for (const ToolRun& r : {denied, enabled, stored}) {
    EXPECT_FALSE((r.out + r.err).contains(QLatin1String(kPassword))) << Text(r).toStdString();
  }
  EXPECT_FALSE(trace.contains(QLatin1String(kPassword)));
  EXPECT_FALSE(trace.contains(QStringLiteral("05 08 03 09 02 00"), Qt::CaseInsensitive));
  EXPECT_FALSE(trace.contains(QStringLiteral("050803090200"), Qt::CaseInsensitive));
  // halvo-ctl's own trace names the password request and withholds its payload.
  const QString ctlTrace = ReadAll(Path("ctl-trace.txt"));
  EXPECT_TRUE(ctlTrace.contains(QStringLiteral("PasswordCommand"))) << ctlTrace.toStdString();
  EXPECT_TRUE(ctlTrace.contains(QStringLiteral("••••"))) << ctlTrace.toStdString();
  EXPECT_FALSE(ctlTrace.contains(QLatin1String(kPassword)));
}

// At a terminal the password is asked for with the echo off: what the terminal shows holds the
// question and the results, never the digits typed.
TEST_F(HalvoCtl, APasswordTypedAtTheTerminalIsNotEchoed) {
  constexpr const char* kPassword = "583920";
  auto sim = StartSim({QStringLiteral("--authority-password"), QLatin1String(kPassword)});
  const std::string socket = Path("sim.sock").toStdString();
  int terminal = -1;
  const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(child, 0);
  if (child == 0) {
    execl(HALVO_CTL_BIN, HALVO_CTL_BIN, "set", "common.authority", "1", "--device-socket",
          socket.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string shown;
  auto readSome = [&] {
    pollfd fd{terminal, POLLIN, 0};
    if (poll(&fd, 1, 100) <= 0) return false;
    char buffer[256];
    const ssize_t n = read(terminal, buffer, sizeof buffer);
    if (n <= 0) return false;
    shown.append(buffer, static_cast<std::size_t>(n));
    return true;
  };
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        readSome();
        return shown.find("password: ") != std::string::npos;
      },
      20000))
      << shown;
  const std::string typed = std::string(kPassword) + "\n";
  ASSERT_EQ(write(terminal, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  int status = -1;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        while (readSome()) {
        }
        return waitpid(child, &status, WNOHANG) == child;
      },
      20000));
  while (readSome()) {
  }
  close(terminal);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << shown;
  EXPECT_NE(shown.find("1 steps"), std::string::npos) << shown;
  EXPECT_EQ(shown.find(kPassword), std::string::npos) << shown;
}

// A terminal for one halvo-ctl run. The test keeps the terminal's far end open, so that its
// settings can still be read after the program has gone.
class OwnTerminal {
 public:
  OwnTerminal() { EXPECT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0); }
  ~OwnTerminal() {
    for (int fd : {master_, slave_}) {
      if (fd >= 0) close(fd);
    }
  }
  OwnTerminal(const OwnTerminal&) = delete;
  OwnTerminal& operator=(const OwnTerminal&) = delete;

  int Slave() const { return slave_; }
  bool Echo() const {
    termios settings{};
    return tcgetattr(slave_, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
  }
  void Type(const std::string& text) {
    EXPECT_EQ(write(master_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // What the terminal has shown, collected until done() holds (at most 20 s).
  bool ShowUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(
        [&] {
          pollfd fd{master_, POLLIN, 0};
          char buffer[256];
          while (poll(&fd, 1, 10) > 0) {
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            shown_.append(buffer, static_cast<std::size_t>(n));
          }
          return done();
        },
        20000);
  }
  int Prompts() const {
    int count = 0;
    for (std::size_t at = shown_.find("password: "); at != std::string::npos;
         at = shown_.find("password: ", at + 1)) {
      ++count;
    }
    return count;
  }
  const std::string& Shown() const { return shown_; }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string shown_;
};

// Built before a fork: the child only calls what is safe there.
struct CtlArgv {
  explicit CtlArgv(const std::vector<std::string>& arguments) : words(arguments) {
    words.insert(words.begin(), HALVO_CTL_BIN);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
  }
  std::vector<std::string> words;
  std::vector<char*> argv;
};

std::optional<int> WaitForExit(pid_t child) {
  int status = 0;
  if (!QTest::qWaitFor([&] { return waitpid(child, &status, WNOHANG) == child; }, 20000)) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return std::nullopt;
  }
  return status;
}

// A signal at the password prompt ends halvo-ctl as it would have without the prompt, and the
// terminal echoes again: a shell after Ctrl+C is not left typing blind.
TEST_F(HalvoCtl, ASignalAtThePasswordPromptGivesTheTerminalItsEchoBack) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    OwnTerminal terminal;
    // The password is asked before the processor is looked for: none is needed here.
    const CtlArgv ctl(
        {"set", "common.authority", "1", "--device-socket", Path("nobody.sock").toStdString()});
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      login_tty(terminal.Slave());
      execv(HALVO_CTL_BIN, ctl.argv.data());
      _exit(127);
    }
    ASSERT_TRUE(terminal.ShowUntil([&] { return terminal.Prompts() == 1; })) << terminal.Shown();
    EXPECT_FALSE(terminal.Echo());
    if (signal == SIGINT) {
      terminal.Type("\x03");  // Ctrl+C, turned into SIGINT by the terminal
    } else {
      kill(child, signal);
    }
    const std::optional<int> status = WaitForExit(child);
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << *status;
    EXPECT_TRUE(terminal.Echo());
  }
}

// Ctrl+Z stops halvo-ctl with the echo on; fg (SIGCONT) turns it off and asks again. halvo-ctl
// runs as a job of a shell in miniature, in a process group of its own in the terminal's
// foreground: only such a job can be stopped from its terminal.
TEST_F(HalvoCtl, CtrlZAtThePasswordPromptStopsWithTheEchoOnAndFgAsksAgain) {
  constexpr const char* kPassword = "583920";
  OwnTerminal terminal;
  int report[2];
  ASSERT_EQ(pipe2(report, O_CLOEXEC), 0);
  const CtlArgv ctl({"set", "common.authority", "1", "--timeout", "1", "--device-socket",
                     Path("nobody.sock").toStdString()});
  const pid_t shell = fork();
  ASSERT_GE(shell, 0);
  if (shell == 0) {
    close(report[0]);
    login_tty(terminal.Slave());
    const pid_t job = fork();
    if (job == 0) {
      setpgid(0, 0);
      signal(SIGTTOU, SIG_IGN);
      tcsetpgrp(STDIN_FILENO, getpid());
      signal(SIGTTOU, SIG_DFL);
      execv(HALVO_CTL_BIN, ctl.argv.data());
      _exit(127);
    }
    setpgid(job, job);
    if (write(report[1], &job, sizeof job) != sizeof job) _exit(1);
    int status = 0;
    while (waitpid(job, &status, WUNTRACED) == job) {
      if (write(report[1], &status, sizeof status) != sizeof status) _exit(1);
      if (!WIFSTOPPED(status)) break;
    }
    _exit(0);
  }
  close(report[1]);
  const auto next = [&]() -> std::optional<int> {
    pollfd fd{report[0], POLLIN, 0};
    int value = 0;
    if (poll(&fd, 1, 20000) <= 0 || read(report[0], &value, sizeof value) != sizeof value) {
      return std::nullopt;
    }
    return value;
  };
  const std::optional<int> job = next();
  ASSERT_TRUE(job.has_value());

  ASSERT_TRUE(terminal.ShowUntil([&] { return terminal.Prompts() == 1; })) << terminal.Shown();
  EXPECT_FALSE(terminal.Echo());
  terminal.Type("\x1a");  // Ctrl+Z
  const std::optional<int> stopped = next();
  ASSERT_TRUE(stopped.has_value());
  EXPECT_TRUE(WIFSTOPPED(*stopped) && WSTOPSIG(*stopped) == SIGTSTP) << *stopped;
  EXPECT_TRUE(terminal.Echo());

  kill(*job, SIGCONT);
  EXPECT_TRUE(terminal.ShowUntil([&] { return terminal.Prompts() == 2 && !terminal.Echo(); }))
      << terminal.Shown();
  terminal.Type(std::string(kPassword) + "\n");
  const std::optional<int> ended = next();
  ASSERT_TRUE(ended.has_value());
  // The password was taken; then no processor answered.
  EXPECT_TRUE(WIFEXITED(*ended) && WEXITSTATUS(*ended) == 3) << *ended;
  terminal.ShowUntil([] { return true; });
  EXPECT_EQ(terminal.Shown().find(kPassword), std::string::npos) << terminal.Shown();
  EXPECT_TRUE(terminal.Echo());
  close(report[0]);
  EXPECT_TRUE(WaitForExit(shell).has_value());
}

TEST_F(HalvoCtl, NoProcessorExitsThreeAndSaysWhy) {
  const ToolRun plain = Ctl({"status"}, Path("nobody.sock"));
  EXPECT_EQ(plain.exitCode, 3) << Text(plain).toStdString();
  EXPECT_EQ(plain.out, QStringLiteral("found: no (none)\n"));
  const ToolRun json = Ctl({"status", "--json", "--timeout", "1"}, Path("nobody.sock"));
  EXPECT_EQ(json.exitCode, 3);
  EXPECT_TRUE(json.out.contains(QStringLiteral("\"found\":false")) &&
              json.out.contains(QStringLiteral("\"reason\":\"none\"")))
      << json.out.toStdString();
  const ToolRun pull = Ctl({"pull", Path("x.Orvane02")}, Path("nobody.sock"));
  EXPECT_EQ(pull.exitCode, 3);
  EXPECT_FALSE(QFileInfo::exists(Path("x.Orvane02")));
}

// The relay holds the nth block, so the transfer stops at a known point however fast the
// machine runs; the simulator then really stops, and push sees its connection go.
test::SocketRelay::HoldRule AtWriteBlock(int n) {
  auto seen = std::make_shared<std::atomic<int>>(0);
  return [seen, n](std::span<const std::uint8_t> report) {
    const bool start = report.size() > 3 && report[0] == kProcessorOutputReportId &&
                       report[2] == kFrameStart &&
                       report[3] == static_cast<std::uint8_t>(DeviceCommand::WriteBlock);
    return start && ++*seen == n;
  };
}

TEST_F(HalvoCtl, SimulatorStoppedMidPushExitsFourAndSaysHowFarItGot) {
  const QString file = Path("p.Orvane02");
  auto sim = StartSim();
  ASSERT_EQ(Ctl({"pull", file}).exitCode, 0);
  test::SocketRelay relay(Path("relay.sock").toStdString(), Path("sim.sock").toStdString());
  relay.SetHoldRule(AtWriteBlock(5));
  ASSERT_TRUE(relay.Start());
  QProcess push;
  push.setProcessEnvironment(CleanEnvironment());
  push.start(QStringLiteral(HALVO_CTL_BIN), {"push", file, "--device-socket", Path("relay.sock")});
  ASSERT_TRUE(push.waitForStarted());
  ASSERT_TRUE(QTest::qWaitFor([&] { return relay.Holding(); }, 30000));
  sim->Stop();
  const ToolRun r = Finish(push);
  EXPECT_EQ(r.exitCode, 4) << Text(r).toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("the link was lost after 4 of 16 blocks")))
      << Text(r).toStdString();
  EXPECT_EQ(TraceCount(QStringLiteral("WriteBlock")), 4);
}

TEST_F(HalvoCtl, UnplugMidPushLeavesAStateThatARepeatedPushRepairs) {
  const QString file = Path("p.Orvane02");
  const QString back = Path("back.Orvane02");
  auto sim = StartSim();
  // The file differs from the processor in its last blocks too.
  for (const QStringList& set :
       {QStringList{"set", "music.EQ3.gain", "-3.5"}, QStringList{"set", "sub.sub-delay", "50"},
        QStringList{"set", "common.level1", "30"}}) {
    ASSERT_EQ(Ctl(set).exitCode, 0);
  }
  ASSERT_EQ(Ctl({"pull", file}).exitCode, 0);
  ASSERT_EQ(Ctl({"recall", "PRO"}).exitCode, 0);  // memory mode 1 still holds the defaults

  test::SocketRelay relay(Path("relay.sock").toStdString(), Path("sim.sock").toStdString());
  relay.SetHoldRule(AtWriteBlock(6));
  ASSERT_TRUE(relay.Start());
  const int before = TraceCount(QStringLiteral("WriteBlock"));
  QProcess push;
  push.setProcessEnvironment(CleanEnvironment());
  push.start(QStringLiteral(HALVO_CTL_BIN), {"push", file, "--device-socket", Path("relay.sock")});
  ASSERT_TRUE(push.waitForStarted());
  ASSERT_TRUE(QTest::qWaitFor([&] { return relay.Holding(); }, 30000));
  relay.Cut();
  const ToolRun cut = Finish(push);
  EXPECT_EQ(cut.exitCode, 4) << Text(cut).toStdString();
  EXPECT_TRUE(
      cut.err.contains(QStringLiteral("after 5 of 16 blocks were written into memory "
                                      "mode 1 (PRO)")))
      << Text(cut).toStdString();
  EXPECT_EQ(TraceCount(QStringLiteral("WriteBlock")), before + 5);

  // Half written: the processor's mode matches the file in neither its old nor its new state.
  ASSERT_EQ(Ctl({"pull", back}).exitCode, 0);
  EXPECT_EQ(RunTool(QStringLiteral(HALVO_PRESET_BIN), {"diff", file, back}).exitCode, 1);

  const ToolRun again = Ctl({"push", file});
  EXPECT_EQ(again.exitCode, 0) << Text(again).toStdString();
  ASSERT_EQ(Ctl({"pull", back}).exitCode, 0);
  const ToolRun diff = RunTool(QStringLiteral(HALVO_PRESET_BIN), {"diff", file, back});
  EXPECT_EQ(diff.exitCode, 0) << Text(diff).toStdString();
}

QStringList Lines(QProcess& p, QString& collected) {
  collected += QString::fromLocal8Bit(p.readAllStandardOutput());
  return collected.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_F(HalvoCtl, MonitorPrintsOfflineAndOnlineAcrossARestartAndPolledModeChanges) {
  auto sim = StartSim();
  auto other = StartSim({QStringLiteral("--mode"), QStringLiteral("6")}, "other.sock");
  // The monitor talks through a relay, which can move it to the other simulator unnoticed.
  test::SocketRelay relay(Path("relay.sock").toStdString(), Path("sim.sock").toStdString());
  ASSERT_TRUE(relay.Start());
  QProcess monitor;
  monitor.setProcessEnvironment(CleanEnvironment());
  monitor.start(QStringLiteral(HALVO_CTL_BIN),
                {"monitor", "--json", "--poll", "1", "--device-socket", Path("relay.sock")});
  ASSERT_TRUE(monitor.waitForStarted());
  QString out;
  auto seen = [&](const char* text, int times = 1) {
    return QTest::qWaitFor(
        [&] { return Lines(monitor, out).filter(QLatin1String(text)).size() >= times; }, 20000);
  };
  EXPECT_TRUE(seen("\"event\":\"found\""));
  EXPECT_TRUE(seen("\"event\":\"online\"")) << out.toStdString();
  EXPECT_TRUE(seen("\"identification\":\"HLV-88K1\""));
  EXPECT_TRUE(seen("\"mode\":0"));

  // A memory-mode change seen only by the poll: the link itself stays up.
  relay.SwitchUpstream(Path("other.sock").toStdString());
  EXPECT_TRUE(seen("\"mode\":6")) << out.toStdString();
  EXPECT_TRUE(seen("\"name\":\"P04\""));
  EXPECT_EQ(Lines(monitor, out).filter(QStringLiteral("\"event\":\"offline\"")).size(), 0);

  // Stopped and started again with another mode.
  other->Stop();
  EXPECT_TRUE(seen("\"event\":\"offline\"")) << out.toStdString();
  other = StartSim({QStringLiteral("--mode"), QStringLiteral("8")}, "other.sock");
  EXPECT_TRUE(seen("\"event\":\"online\"", 2)) << out.toStdString();
  EXPECT_TRUE(seen("\"mode\":8")) << out.toStdString();

  monitor.terminate();
  const ToolRun r = Finish(monitor, 10000);
  EXPECT_EQ(r.exitCode, 0) << Text(r).toStdString();
  const QStringList lines = Lines(monitor, out);
  const QStringList events = QStringList(lines).replaceInStrings(
      QRegularExpression(QStringLiteral(".*\"event\":\"([a-z-]+)\".*")), QStringLiteral("\\1"));
  EXPECT_EQ(
      events.indexOf(QStringLiteral("offline")) < events.lastIndexOf(QStringLiteral("online")),
      true)
      << out.toStdString();
}

// A write the processor does not take is no success: the processor's refusal, exit 1, and no
// value printed as if set.
TEST_F(HalvoCtl, AWriteTheProcessorRefusesExitsOneWithItsRefusal) {
  const QString file = Path("p.Orvane02");
  {
    auto open = StartSim({}, "open.sock");
    ASSERT_EQ(Ctl({"pull", file}, Path("open.sock")).exitCode, 0);
  }
  auto sim = StartSim({QStringLiteral("--refuse-writes")});
  struct Case {
    QStringList arguments;
    const char* message;
  };
  for (const Case& c :
       {Case{{"set", "music.EQ3.gain", "-3.5"}, "refused"},
        Case{{"set", "common.scene", "disco"}, "refused"}, Case{{"scene", "disco"}, "refused"},
        Case{{"push", file}, "refused 16 of 16 blocks"}}) {
    const ToolRun r = Ctl(c.arguments);
    EXPECT_EQ(r.exitCode, 1) << Text(r).toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << Text(r).toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << Text(r).toStdString();
  }
  const ToolRun scene = Ctl({"get", "common.scene"});
  EXPECT_EQ(scene.out, QStringLiteral("sing\n")) << Text(scene).toStdString();
}

TEST_F(HalvoCtl, TheSceneAndTheMemoryModeAreNamedAlikeEverywhere) {
  auto sim = StartSim({QStringLiteral("--mode"), QStringLiteral("3")});
  const ToolRun sing = Ctl({"get", "common.scene"});
  EXPECT_EQ(sing.out, QStringLiteral("sing\n")) << Text(sing).toStdString();
  ASSERT_EQ(Ctl({"scene", "disco"}).exitCode, 0);
  const ToolRun disco = Ctl({"get", "common.scene", "--trace", Path("ctl-trace.txt")});
  EXPECT_EQ(disco.out, QStringLiteral("disco\n")) << Text(disco).toStdString();
  const ToolRun status = Ctl({"status"});
  EXPECT_TRUE(status.out.contains(QStringLiteral("memory mode: 3 P01")))
      << Text(status).toStdString();
  // The connection log numbers the modes as status and recall do.
  const QString trace = ReadAll(Path("ctl-trace.txt"));
  EXPECT_TRUE(trace.contains(QStringLiteral("memory mode 3 (P01)"))) << trace.toStdString();
  EXPECT_FALSE(trace.contains(QStringLiteral("Mode 4"))) << trace.toStdString();

  // The eleventh mode, which recall does not take, keeps its number.
  auto eleventh = StartSim({QStringLiteral("--mode"), QStringLiteral("10")}, "eleventh.sock");
  const ToolRun json = Ctl({"status", "--json"}, Path("eleventh.sock"));
  EXPECT_TRUE(json.out.contains(QStringLiteral("\"memoryMode\":10"))) << Text(json).toStdString();
  EXPECT_FALSE(json.out.contains(QStringLiteral("M11"))) << Text(json).toStdString();
}

// --timeout is how long the processor may take to appear and to be read.
TEST_F(HalvoCtl, ACommandStartedBeforeTheProcessorWaitsForIt) {
  QProcess recall;
  recall.setProcessEnvironment(CleanEnvironment());
  recall.start(QStringLiteral(HALVO_CTL_BIN),
               {"recall", "P03", "--timeout", "30", "--device-socket", Path("sim.sock")});
  ASSERT_TRUE(recall.waitForStarted());
  EXPECT_FALSE(recall.waitForFinished(1500)) << "ended before the processor was there";
  auto sim = StartSim();
  const ToolRun r = Finish(recall);
  EXPECT_EQ(r.exitCode, 0) << Text(r).toStdString();
  EXPECT_EQ(r.out, QStringLiteral("memory mode: 5 P03\n")) << Text(r).toStdString();
}

TEST_F(HalvoCtl, AReadThatOutlastsTheTimeoutEndsAtItWithExitFour) {
  // At this latency the whole read takes several seconds.
  auto sim = StartSim({QStringLiteral("--latency"), QStringLiteral("150")});
  QElapsedTimer clock;
  clock.start();
  const ToolRun r = Ctl({"status", "--timeout", "1", "--trace", Path("ctl-trace.txt")});
  const qint64 elapsedMs = clock.elapsed();
  EXPECT_EQ(r.exitCode, 4) << Text(r).toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("within 1 s"))) << Text(r).toStdString();
  // Timed by the program's own log, from its first event to its last: the program's start and
  // end under the sanitizers on a busy machine are no part of the wait.
  const QStringList lines = ReadAll(Path("ctl-trace.txt")).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3) << lines.join(u'\n').toStdString();
  const auto timeOf = [](const QString& line) {
    return QTime::fromString(line.left(12), QStringLiteral("HH:mm:ss.zzz"));
  };
  const QTime first = timeOf(lines[1]);
  const QTime last = timeOf(lines.last());
  ASSERT_TRUE(first.isValid() && last.isValid()) << lines.join(u'\n').toStdString();
  const int waitedMs = first.msecsTo(last);
  EXPECT_GE(waitedMs, 950) << lines.join(u'\n').toStdString();
  EXPECT_LE(waitedMs, 1300) << lines.join(u'\n').toStdString();
  std::printf(
      "status --timeout 1 at 150 ms latency: %d ms from the first to the last event, "
      "%lld ms in all\n",
      waitedMs, static_cast<long long>(elapsedMs));
}

// While halvo-ctl holds a password (read, then the processor searched and read), a core dump
// forced by SIGQUIT must not hold it. The same run without a password dumps core: the machine
// writes core files, so the first check says something.
TEST_F(HalvoCtl, ACoreDumpedWhileThePasswordIsHeldDoesNotContainIt) {
  constexpr const char* kPassword = "583920";
  QFile file(Path("password"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(kPassword) + '\n');
  file.close();
  const QString pattern = ReadAll(QStringLiteral("/proc/sys/kernel/core_pattern")).trimmed();
  ASSERT_FALSE(pattern.startsWith(QLatin1Char('|')) || pattern.contains(QLatin1Char('/')))
      << "core files go elsewhere on this machine: " << pattern.toStdString();
  const auto dumpOnQuit = [&](const QString& folder, const QStringList& arguments,
                              const QString& stdinFile) {
    QDir().mkpath(folder);
    QProcess ctl;
    QProcessEnvironment env = CleanEnvironment();
    // The sanitizers turn core files off unless told.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":disable_coredump=0"));
    ctl.setProcessEnvironment(env);
    ctl.setWorkingDirectory(folder);
    if (!stdinFile.isEmpty()) ctl.setStandardInputFile(stdinFile);
    ctl.setChildProcessModifier([] {
      const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
      setrlimit(RLIMIT_CORE, &unlimited);
    });
    ctl.start(QStringLiteral(HALVO_CTL_BIN),
              arguments + QStringList{"--timeout", "30", "--device-socket", Path("nobody.sock")});
    EXPECT_TRUE(ctl.waitForStarted());
    // The password has been read once the descriptor's offset moved past it.
    const QString fdinfo = QStringLiteral("/proc/%1/fdinfo/0").arg(ctl.processId());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          return stdinFile.isEmpty() || !ReadAll(fdinfo).startsWith(QStringLiteral("pos:\t0\n"));
        },
        20000));
    QTest::qWait(300);  // into the search
    kill(static_cast<pid_t>(ctl.processId()), SIGQUIT);
    EXPECT_TRUE(ctl.waitForFinished(30000));
    EXPECT_EQ(ctl.exitStatus(), QProcess::CrashExit);
    QByteArray cores;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files)) {
      QFile core(entry.filePath());
      if (core.open(QIODevice::ReadOnly)) cores += core.readAll();
    }
    return cores;
  };
  const QByteArray without = dumpOnQuit(Path("plain"), {"status"}, QString());
  ASSERT_FALSE(without.isEmpty()) << "no core file was written without a password";
  const QByteArray with = dumpOnQuit(
      Path("secret"), {"set", "common.authority", "1", "--password-fd", "0"}, Path("password"));
  EXPECT_FALSE(with.contains(kPassword)) << "the core file holds the password";
}

// A password read from a descriptor that is a terminal is typed there: with the echo off.
TEST_F(HalvoCtl, APasswordDescriptorThatIsATerminalReadsWithTheEchoOff) {
  OwnTerminal terminal;
  const CtlArgv ctl({"set", "common.authority", "1", "--password-fd", "0", "--timeout", "1",
                     "--device-socket", Path("nobody.sock").toStdString()});
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    login_tty(terminal.Slave());
    execv(HALVO_CTL_BIN, ctl.argv.data());
    _exit(127);
  }
  terminal.ShowUntil([&] { return terminal.Prompts() == 1; });
  EXPECT_EQ(terminal.Prompts(), 1) << terminal.Shown();
  EXPECT_FALSE(terminal.Echo());
  terminal.Type("583920\n");
  const std::optional<int> status = WaitForExit(child);
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 3) << *status;
  terminal.ShowUntil([] { return true; });
  EXPECT_EQ(terminal.Shown().find("583920"), std::string::npos) << terminal.Shown();
  EXPECT_TRUE(terminal.Echo());
}

// A descriptor number that is not open is refused before anything else, without the number.
TEST_F(HalvoCtl, APasswordDescriptorThatIsNotOpenIsRefusedWithoutEchoingIt) {
  for (const char* fd : {"57", "1048576", "-1"}) {
    const ToolRun r =
        Ctl({"set", "common.authority", "1", "--password-fd", fd}, Path("nobody.sock"));
    EXPECT_EQ(r.exitCode, 2) << Text(r).toStdString();
    EXPECT_FALSE(r.err.contains(QLatin1String(fd))) << Text(r).toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("open file descriptor"))) << Text(r).toStdString();
  }
}

}  // namespace
}  // namespace halvo
