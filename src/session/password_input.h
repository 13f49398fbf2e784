#pragma once

// Installer passwords for programs without a window. A password never comes from the command
// line (every user sees it there, in ps); it is read from a file descriptor the caller opened
// (--password-fd N), or typed at the terminal with the echo off; a signal that ends or
// suspends the program meanwhile gives the terminal its echo back first. It is never printed,
// and the buffers that held it are wiped.

//
// While a password is held, the process writes no core file (PR_SET_DUMPABLE 0): the digits
// also pass through buffers that are not ours (the request, the transport's report, Qt's
// strings), and a core forced meanwhile (SIGQUIT) must hold none of them. The line's own
// buffer is locked in memory (never swapped out) for as long.

#include <memory>
#include <optional>
#include <string>

namespace halvo {

struct PasswordRead {
  std::optional<std::string> digits;  // the first line, without its line end
  std::string error;                  // why there is none
  // Keeps the process out of core files (and the line locked in memory) while it lives; made
  // before the first character is read. Release it after the digits were wiped.
  std::shared_ptr<void> hold;
};

// Reads one line from fd (at most 64 bytes); fd is left open. A terminal is read as
// ReadPasswordFromTerminal reads one: after the prompt, with the echo off.
PasswordRead ReadPasswordFromFd(int fd, const std::string& promptAtTerminal = "Password: ");
// Asks on /dev/tty with the echo off; an error when there is no terminal, or when a signal
// ended the wait without ending the program.
PasswordRead ReadPasswordFromTerminal(const std::string& prompt);
// Overwrites the text before it is released.
void WipeText(std::string& text);

}  // namespace halvo
