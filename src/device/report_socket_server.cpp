#include "device/report_socket_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <vector>

#include "params/ui_text.h"

namespace halvo {

namespace {

using Clock = std::chrono::steady_clock;

bool MakeAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return true;
}

void PutU16(std::uint8_t* out, int value) {
  out[0] = static_cast<std::uint8_t>(value & 0xFF);
  out[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

ReportSocketServer::ReportSocketServer(VirtualProcessor& processor, std::string path)
    : processor_(processor), path_(std::move(path)) {
  if (::pipe2(wakePipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) wakePipe_ = {-1, -1};
}

ReportSocketServer::~ReportSocketServer() {
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    ::unlink(path_.c_str());
  }
  for (const int fd : wakePipe_) {
    if (fd >= 0) ::close(fd);
  }
}

bool ReportSocketServer::Listen(std::string& error) {
  sockaddr_un address;
  if (!MakeAddress(path_, address)) {
    error = FillText(UiText("ReportSocketServer", "socket path is empty or too long: %1"), {path_});
    return false;
  }
  if (wakePipe_[0] < 0) {
    const int reason = errno;
    error =
        FillText(UiText("ReportSocketServer", "cannot create a pipe: %1"), {std::strerror(reason)});
    return false;
  }
  // A socket file nobody accepts on is left over from an earlier run; a live one is in use.
  const int probe = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (probe >= 0) {
    const bool live =
        ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    if (live) {
      error = FillText(UiText("ReportSocketServer", "another device already serves %1"), {path_});
      return false;
    }
  }
  ::unlink(path_.c_str());
  listenFd_ = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0 ||
      ::bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listenFd_, 4) != 0) {
    const int reason = errno;
    error = FillText(UiText("ReportSocketServer", "cannot listen on %1: %2"),
                     {path_, std::strerror(reason)});
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
    return false;
  }
  return true;
}

namespace {
constexpr std::uint8_t kWakeStop = 1;
constexpr std::uint8_t kWakeInjected = 2;
}  // namespace

void ReportSocketServer::InjectInputReport(std::vector<std::uint8_t> report) {
  {
    std::lock_guard lock(mutex_);
    injected_.push_back(std::move(report));
  }
  const std::uint8_t byte = kWakeInjected;
  if (wakePipe_[1] >= 0) {
    [[maybe_unused]] const ssize_t ignored = ::write(wakePipe_[1], &byte, 1);
  }
}

void ReportSocketServer::Stop() {
  const std::uint8_t byte = kWakeStop;
  if (wakePipe_[1] >= 0) {
    [[maybe_unused]] const ssize_t ignored = ::write(wakePipe_[1], &byte, 1);
  }
}

void ReportSocketServer::Serve() {
  if (listenFd_ < 0) return;
  struct Pending {
    Clock::time_point due;
    std::vector<std::uint8_t> report;
  };
  std::deque<Pending> outgoing;
  int client = -1;
  const auto dropClient = [&] {
    if (client >= 0) ::close(client);
    client = -1;
    outgoing.clear();
  };
  std::vector<std::uint8_t> message(65536);

  for (;;) {
    int timeout = -1;
    if (!outgoing.empty()) {
      const auto wait =
          std::chrono::ceil<std::chrono::milliseconds>(outgoing.front().due - Clock::now());
      timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0));
    }
    pollfd fds[3] = {{wakePipe_[0], POLLIN, 0}, {listenFd_, POLLIN, 0}, {client, POLLIN, 0}};
    const int ready = ::poll(fds, client >= 0 ? 3 : 2, timeout);
    if (ready < 0 && errno != EINTR) break;
    if (ready > 0 && (fds[0].revents & POLLIN)) {
      std::uint8_t wake[64];
      const ssize_t n = ::read(wakePipe_[0], wake, sizeof wake);
      if (n > 0 && std::find(wake, wake + n, kWakeStop) != wake + n) break;
      std::lock_guard lock(mutex_);
      for (auto& report : injected_) outgoing.push_back({Clock::now(), std::move(report)});
      injected_.clear();
    }

    if (ready > 0 && (fds[1].revents & POLLIN)) {
      const int accepted = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (accepted >= 0) {
        dropClient();
        client = accepted;
        ++accepted_;
        std::uint8_t greeting[8];
        {
          std::lock_guard lock(mutex_);
          processor_.ResetReceiver();
          const VirtualProcessorOptions& o = processor_.Options();
          PutU16(greeting, o.vendorId);
          PutU16(greeting + 2, o.productId);
          PutU16(greeting + 4, o.inputReportLength);
          PutU16(greeting + 6, o.outputReportLength);
        }
        if (::send(client, greeting, sizeof greeting, MSG_NOSIGNAL) != sizeof greeting) {
          dropClient();
        }
      }
    }

    if (ready > 0 && client >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) {
      const ssize_t got = ::recv(client, message.data(), message.size(), MSG_DONTWAIT);
      if (got <= 0 && !(got < 0 && (errno == EAGAIN || errno == EINTR))) {
        dropClient();
      } else if (got > 0) {
        const auto report =
            std::span<const std::uint8_t>(message.data(), static_cast<std::size_t>(got));
        if (observer_) observer_(true, report);
        std::lock_guard lock(mutex_);
        const auto now = Clock::now();
        for (auto& input : processor_.HandleOutputReport(report)) {
          const auto latency = std::chrono::milliseconds(processor_.NextReportLatencyMs());
          const auto due = std::max(now + latency, outgoing.empty() ? now : outgoing.back().due);
          outgoing.push_back({due, std::move(input)});
        }
      }
    }

    while (client >= 0 && !outgoing.empty() && outgoing.front().due <= Clock::now()) {
      const auto& report = outgoing.front().report;
      if (::send(client, report.data(), report.size(), MSG_NOSIGNAL) !=
          static_cast<ssize_t>(report.size())) {
        dropClient();
        break;
      }
      if (observer_) observer_(false, report);
      outgoing.pop_front();
    }
  }
  dropClient();
  ::close(listenFd_);
  listenFd_ = -1;
  ::unlink(path_.c_str());
}

}  // namespace halvo
