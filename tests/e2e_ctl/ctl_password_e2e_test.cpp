// halvo-ctl and the installer password: never echoed, never in a trace or a core dump, and the
// terminal given back as it was however the prompt ends.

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
#include <QTest>
#include <string>

#include "ctl_e2e_world.h"

namespace halvo {
namespace {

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
  EXPECT_EQ(TraceCount(QStringLiteral("PasswordCommand")), 4)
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
