#include "session/password_input.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <span>

#include "link/packet.h"

namespace halvo {

namespace {

constexpr std::size_t kMaxLine = 64;

// Reads up to the first line end; false on a read error.
bool ReadLine(int fd, std::string& line) {
  char c = 0;
  while (line.size() < kMaxLine) {
    const ssize_t n = ::read(fd, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0 || c == '\n') break;
    line.push_back(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

}  // namespace

void WipeText(std::string& text) {
  SecureWipe(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(text.data()), text.size()));
  text.clear();
}

PasswordRead ReadPasswordFromFd(int fd) {
  PasswordRead result;
  if (fd < 0 || ::fcntl(fd, F_GETFD) < 0) {
    result.error = "--password-fd " + std::to_string(fd) + " is not an open file descriptor";
    return result;
  }
  std::string line;
  if (!ReadLine(fd, line)) {
    WipeText(line);
    result.error = "the password could not be read from descriptor " + std::to_string(fd);
    return result;
  }
  result.digits = std::move(line);
  return result;
}

PasswordRead ReadPasswordFromTerminal(const std::string& prompt) {
  PasswordRead result;
  const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
  if (tty < 0) {
    result.error = "a password is needed: run from a terminal or pass --password-fd N";
    return result;
  }
  termios saved{};
  const bool terminal = ::tcgetattr(tty, &saved) == 0;
  if (terminal) {
    termios quiet = saved;
    quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
    quiet.c_lflag |= ECHONL;
    ::tcsetattr(tty, TCSAFLUSH, &quiet);
  }
  const ssize_t written = ::write(tty, prompt.data(), prompt.size());
  (void)written;  // a prompt that cannot be shown still lets the password be typed
  std::string line;
  const bool ok = ReadLine(tty, line);
  if (terminal) ::tcsetattr(tty, TCSAFLUSH, &saved);
  ::close(tty);
  if (!ok) {
    WipeText(line);
    result.error = "the password could not be read from the terminal";
    return result;
  }
  result.digits = std::move(line);
  return result;
}

}  // namespace halvo
