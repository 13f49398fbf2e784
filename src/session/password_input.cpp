#include "session/password_input.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <span>

#include "link/packet.h"
#include "params/ui_text.h"

namespace halvo {

namespace {

constexpr std::size_t kMaxLine = 64;

// Reads up to the first line end; false on a read error, or when stopped() says that a signal
// ended the wait. The line's buffer is reserved first: growing would leave a copy behind.
bool ReadLine(int fd, std::string& line, bool (*stopped)() = nullptr) {
  line.reserve(kMaxLine);
  std::array<char, 1> c{};
  bool ok = true;
  while (line.size() < kMaxLine) {
    const ssize_t n = ::read(fd, c.data(), 1);
    if (n < 0 && errno == EINTR && (stopped == nullptr || !stopped())) continue;
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0 || c[0] == '\n') break;
    line.push_back(c[0]);
  }
  SecureWipe(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(c.data()), c.size()));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return ok;
}

// While the echo is off, a signal that ends or suspends the program must not leave the
// terminal silent: its handler gives the settings back first (tcsetattr is safe in a handler),
// then lets the signal do what it did before the prompt. Ctrl+Z stops the program with the echo
// on; fg turns it off again and repeats the prompt.
constexpr std::array<int, 4> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kStopSignal = SIGTSTP;

struct EchoOffState {
  int tty = -1;
  termios saved{};
  termios quiet{};
  const char* prompt = nullptr;
  std::size_t promptSize = 0;
  std::array<struct sigaction, NSIG> previous{};
  std::array<bool, NSIG> caught{};
};

EchoOffState gEchoOff;
volatile std::sig_atomic_t gEndedBy = 0;

bool EndedBySignal() { return gEndedBy != 0; }

extern "C" void GiveBackTerminalAndEnd(int signal) {
  const int savedErrno = errno;
  ::tcsetattr(gEchoOff.tty, TCSANOW, &gEchoOff.saved);
  gEndedBy = signal;
  // Pending until this handler returns, then delivered with the old disposition (by default
  // the end of the program).
  ::sigaction(signal, &gEchoOff.previous[static_cast<std::size_t>(signal)], nullptr);
  ::raise(signal);
  errno = savedErrno;
}

extern "C" void GiveBackTerminalAndStop(int signal) {
  const int savedErrno = errno;
  ::tcsetattr(gEchoOff.tty, TCSANOW, &gEchoOff.saved);
  struct sigaction ours {};
  ::sigaction(signal, &gEchoOff.previous[static_cast<std::size_t>(signal)], &ours);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);  // the program stops here, and goes on after SIGCONT
  ::sigaction(signal, &ours, nullptr);
  ::tcsetattr(gEchoOff.tty, TCSANOW, &gEchoOff.quiet);
  const ssize_t written = ::write(gEchoOff.tty, gEchoOff.prompt, gEchoOff.promptSize);
  (void)written;
  errno = savedErrno;
}

// Echo off for its lifetime, with the handlers above in place.
class EchoOff {
 public:
  EchoOff(int tty, const termios& saved, const std::string& prompt) {
    gEchoOff.tty = tty;
    gEchoOff.saved = saved;
    gEchoOff.quiet = saved;
    gEchoOff.quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
    gEchoOff.quiet.c_lflag |= ECHONL;
    gEchoOff.prompt = prompt.data();
    gEchoOff.promptSize = prompt.size();
    gEndedBy = 0;
    for (int signal : kEndingSignals) Catch(signal, GiveBackTerminalAndEnd);
    Catch(kStopSignal, GiveBackTerminalAndStop);
    ::tcsetattr(tty, TCSAFLUSH, &gEchoOff.quiet);
  }
  ~EchoOff() {
    // The terminal first: a signal between the two steps still finds a handler.
    ::tcsetattr(gEchoOff.tty, TCSAFLUSH, &gEchoOff.saved);
    for (std::size_t signal = 0; signal < gEchoOff.caught.size(); ++signal) {
      if (!gEchoOff.caught[signal]) continue;
      ::sigaction(static_cast<int>(signal), &gEchoOff.previous[signal], nullptr);
      gEchoOff.caught[signal] = false;
    }
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  static void Catch(int signal, void (*handler)(int)) {
    const auto index = static_cast<std::size_t>(signal);
    struct sigaction& previous = gEchoOff.previous[index];
    if (::sigaction(signal, nullptr, &previous) != 0) return;
    // Ignored stays ignored (nohup, a shell without job control).
    if (previous.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: an ending signal has to end the read
    gEchoOff.caught[index] = ::sigaction(signal, &action, nullptr) == 0;
  }
};

// The process stays out of core files while any password is held; the state it had before
// the first one comes back after the last.
struct DumpGuard {
  int holders = 0;
  int dumpableBefore = 1;
};
DumpGuard gDumpGuard;

std::shared_ptr<void> HoldSecret(std::string& line) {
  line.reserve(kMaxLine);
  if (gDumpGuard.holders++ == 0) {
    gDumpGuard.dumpableBefore = ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0);
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
  }
  // Best effort: the locked-memory limit may be small, and a failed lock changes nothing else.
  void* buffer = line.data();
  const std::size_t size = line.capacity();
  const bool locked = ::mlock(buffer, size) == 0;
  return std::shared_ptr<void>(buffer, [locked, size](void* lockedBuffer) {
    if (locked) ::munlock(lockedBuffer, size);
    if (--gDumpGuard.holders == 0 && gDumpGuard.dumpableBefore > 0) {
      ::prctl(PR_SET_DUMPABLE, gDumpGuard.dumpableBefore, 0, 0, 0);
    }
  });
}

PasswordRead ReadFromTerminal(int tty, const std::string& prompt) {
  PasswordRead result;
  std::string& line = result.digits.emplace();
  result.hold = HoldSecret(line);
  termios saved{};
  std::optional<EchoOff> echoOff;
  if (::tcgetattr(tty, &saved) == 0) echoOff.emplace(tty, saved, prompt);
  const ssize_t written = ::write(tty, prompt.data(), prompt.size());
  (void)written;  // a prompt that cannot be shown still lets the password be typed
  const bool ok = ReadLine(tty, line, EndedBySignal);
  echoOff.reset();
  if (!ok) {
    WipeText(line);
    result.digits.reset();
    result.error =
        gEndedBy != 0 ? UiText("PasswordInput", "the password was not entered")
                      : UiText("PasswordInput", "the password could not be read from the terminal");
  }
  gEndedBy = 0;
  return result;
}

}  // namespace

void WipeText(std::string& text) {
  SecureWipe(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
  text.clear();
}

PasswordRead ReadPasswordFromFd(int fd, const std::string& promptAtTerminal) {
  PasswordRead result;
  if (fd < 0 || ::fcntl(fd, F_GETFD) < 0) {
    // Without the number: a password given in its place is not shown.
    result.error = UiText("PasswordInput",
                          "the descriptor given to --password-fd is not an open file descriptor");
    return result;
  }
  if (::isatty(fd)) return ReadFromTerminal(fd, promptAtTerminal);
  // Read in place: a moved short string leaves its characters in the source.
  std::string& line = result.digits.emplace();
  result.hold = HoldSecret(line);
  if (!ReadLine(fd, line)) {
    WipeText(line);
    result.digits.reset();
    result.error =
        FillText(UiText("PasswordInput", "the password could not be read from descriptor %1"),
                 {std::to_string(fd)});
  }
  return result;
}

PasswordRead ReadPasswordFromTerminal(const std::string& prompt) {
  const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
  if (tty < 0) {
    PasswordRead result;
    result.error = UiText("PasswordInput",
                          "a password is needed: run from a terminal or pass --password-fd N");
    return result;
  }
  PasswordRead result = ReadFromTerminal(tty, prompt);
  ::close(tty);
  return result;
}

}  // namespace halvo
