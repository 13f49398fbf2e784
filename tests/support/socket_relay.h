#pragma once

// A relay on a report socket, between a program under test and halvo-sim: each connection to
// the relay gets a connection of its own to the simulator, and every message is passed on
// unchanged. A test can cut the link (as an unplug does: both ends see the connection close and
// new connections are turned away until Resume) or move the relayed connection to another
// simulator without the program noticing (the new simulator's greeting is swallowed). An
// observer, set before Start, sees every report passed on (greetings are not reports), on the
// relay's thread. A hold rule, set before Start, stops the traffic to the simulator at an exact
// report: the report it picks and every later one from the program are dropped, as if the
// simulator had stopped listening, so that a test can cut or stop it at a known point of a
// transfer however fast or slow the machine runs.

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <utility>

namespace halvo::test {

class SocketRelay {
 public:
  SocketRelay(std::string listenPath, std::string upstreamPath)
      : listenPath_(std::move(listenPath)), upstreamPath_(std::move(upstreamPath)) {}
  ~SocketRelay() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int fd : {listen_, client_, upstream_}) {
      if (fd >= 0) close(fd);
    }
    unlink(listenPath_.c_str());
  }
  SocketRelay(const SocketRelay&) = delete;
  SocketRelay& operator=(const SocketRelay&) = delete;

  bool Start() {
    listen_ = Socket();
    const sockaddr_un address = Address(listenPath_);
    if (listen_ < 0 ||
        bind(listen_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listen_, 4) != 0) {
      return false;
    }
    thread_ = std::thread([this] { Run(); });
    return true;
  }
  // Closes the relayed connection and turns new ones away.
  void Cut() { cut_ = true; }
  void Resume() { cut_ = false; }
  // The relayed connection continues to another simulator.
  void SwitchUpstream(std::string path) {
    std::lock_guard lock(mutex_);
    upstreamPath_ = std::move(path);
    switch_ = true;
  }
  int Connections() const { return connections_; }
  // The hold rule has picked a report; nothing has reached the simulator since.
  bool Holding() const { return holding_; }
  using HoldRule = std::function<bool(std::span<const std::uint8_t> report)>;
  void SetHoldRule(HoldRule rule) { holdRule_ = std::move(rule); }
  using Observer = std::function<void(bool toUpstream, std::span<const std::uint8_t> report)>;
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  static int Socket() { return socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0); }
  static sockaddr_un Address(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    return address;
  }
  static void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  int ConnectUpstream() {
    std::lock_guard lock(mutex_);
    int fd = Socket();
    const sockaddr_un address = Address(upstreamPath_);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
      CloseFd(fd);
    }
    return fd;
  }
  void Run() {
    std::array<std::uint8_t, 4096> buffer{};
    bool swallowGreeting = false;
    bool greetingPending = false;
    const auto observe = [&](bool toUpstream, ssize_t n) {
      if (observer_) observer_(toUpstream, {buffer.data(), static_cast<std::size_t>(n)});
    };
    while (!stop_) {
      if (cut_ && client_ >= 0) {
        CloseFd(client_);
        CloseFd(upstream_);
      }
      if (switch_.exchange(false) && client_ >= 0) {
        CloseFd(upstream_);
        upstream_ = ConnectUpstream();
        swallowGreeting = true;
        greetingPending = true;
      }
      pollfd fds[3] = {{listen_, POLLIN, 0}, {client_, POLLIN, 0}, {upstream_, POLLIN, 0}};
      if (poll(fds, 3, 5) <= 0) continue;
      if (fds[0].revents & POLLIN) {
        CloseFd(client_);
        CloseFd(upstream_);
        client_ = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (cut_) {
          CloseFd(client_);
          continue;
        }
        ++connections_;
        upstream_ = ConnectUpstream();
        if (upstream_ < 0) CloseFd(client_);
        swallowGreeting = false;
        greetingPending = true;
        continue;
      }
      if (client_ >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
        const ssize_t n = recv(client_, buffer.data(), buffer.size(), 0);
        if (n <= 0) {
          CloseFd(client_);
          CloseFd(upstream_);
          continue;
        }
        if (!holding_ && holdRule_ && holdRule_({buffer.data(), static_cast<std::size_t>(n)})) {
          holding_ = true;
        }
        if (holding_) continue;
        observe(true, n);
        send(upstream_, buffer.data(), static_cast<std::size_t>(n), MSG_NOSIGNAL);
      }
      if (upstream_ >= 0 && (fds[2].revents & (POLLIN | POLLHUP))) {
        const ssize_t n = recv(upstream_, buffer.data(), buffer.size(), 0);
        if (n <= 0) {
          CloseFd(client_);
          CloseFd(upstream_);
          continue;
        }
        if (std::exchange(greetingPending, false)) {
          if (std::exchange(swallowGreeting, false)) continue;
        } else {
          observe(false, n);
        }
        send(client_, buffer.data(), static_cast<std::size_t>(n), MSG_NOSIGNAL);
      }
    }
  }

  std::string listenPath_;
  std::string upstreamPath_;
  std::mutex mutex_;
  int listen_ = -1;
  int client_ = -1;
  int upstream_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<bool> cut_{false};
  std::atomic<bool> switch_{false};
  std::atomic<int> connections_{0};
  std::atomic<bool> holding_{false};
  HoldRule holdRule_;
  Observer observer_;
  std::thread thread_;
};

}  // namespace halvo::test
