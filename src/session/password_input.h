#pragma once

// Installer passwords for programs without a window. A password never comes from the command
// line (every user sees it there, in ps); it is read from a file descriptor the caller opened
// (--password-fd N), or typed at the terminal with the echo off; a signal that ends or
// suspends the program meanwhile gives the terminal its echo back first. It is never printed,
// and the buffers that held it are wiped.

#include <optional>
#include <string>

namespace halvo {

struct PasswordRead {
  std::optional<std::string> digits;  // the first line, without its line end
  std::string error;                  // why there is none
};

// Reads one line from fd (at most 64 bytes); fd is left open.
PasswordRead ReadPasswordFromFd(int fd);
// Asks on /dev/tty with the echo off; an error when there is no terminal, or when a signal
// ended the wait without ending the program.
PasswordRead ReadPasswordFromTerminal(const std::string& prompt);
// Overwrites the text before it is released.
void WipeText(std::string& text);

}  // namespace halvo
