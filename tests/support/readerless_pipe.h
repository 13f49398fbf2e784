#pragma once

// A file name that opens and takes writes until the test pulls the floor away: the write end of
// a pipe, named through /proc, whose reader CloseReader() closes. Every write after that fails
// (EPIPE), as on a disk that filled up or a file system that went away after the file opened.
// SIGPIPE is ignored while it lives, so the failure is a return value, not the end of the test.

#include <unistd.h>

#include <QString>
#include <csignal>

namespace halvo::test {

class ReaderlessPipe {
 public:
  ReaderlessPipe() : previous_(std::signal(SIGPIPE, SIG_IGN)) {
    if (pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
  }
  ~ReaderlessPipe() {
    CloseReader();
    if (fds_[1] >= 0) close(fds_[1]);
    std::signal(SIGPIPE, previous_);
  }
  ReaderlessPipe(const ReaderlessPipe&) = delete;
  ReaderlessPipe& operator=(const ReaderlessPipe&) = delete;

  bool Valid() const { return fds_[1] >= 0; }
  QString Path() const { return QStringLiteral("/proc/self/fd/%1").arg(fds_[1]); }
  void CloseReader() {
    if (fds_[0] >= 0) close(fds_[0]);
    fds_[0] = -1;
  }

 private:
  void (*previous_)(int);
  int fds_[2] = {-1, -1};
};

}  // namespace halvo::test
