#pragma once

// Serves one virtual processor on a report socket (the device side of the editor's socket
// backend): a Unix SOCK_SEQPACKET socket; each accepted connection first gets the 8-byte
// greeting (vendor id, product id, input and output report length, u16 little-endian), then
// every message is one HID report. One editor at a time: a new connection replaces the old one.
// Input reports leave after the processor's latency (NextReportLatencyMs), in order.
//
//   ReportSocketServer server(processor, "/tmp/halvo.sock");
//   if (!server.Listen(error)) ...;
//   std::thread t([&] { server.Serve(); });   // or Serve() on the main thread
//   server.Stop();                              // async-signal-safe; Serve returns soon after
//
// The processor belongs to Serve's thread while it runs; others use WithProcessor.

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "device/virtual_processor.h"

namespace halvo {

class ReportSocketServer {
 public:
  // toDevice: an output report from the editor; otherwise an input report sent to it.
  using ReportObserver = std::function<void(bool toDevice, std::span<const std::uint8_t>)>;

  ReportSocketServer(VirtualProcessor& processor, std::string path);
  ~ReportSocketServer();
  ReportSocketServer(const ReportSocketServer&) = delete;
  ReportSocketServer& operator=(const ReportSocketServer&) = delete;

  // Binds and listens; a stale socket file (nobody accepting) is replaced, a live one is not.
  bool Listen(std::string& error);
  // Runs until Stop() (also one that came before Serve started); then closes the connection and
  // removes the socket file.
  void Serve();
  void Stop();
  // Sends a raw input report to the connected editor, as if the device had sent it (faults the
  // processor itself never makes: other report ids, empty or overlong counts). Thread-safe.
  void InjectInputReport(std::vector<std::uint8_t> report);
  void SetReportObserver(ReportObserver observer) { observer_ = std::move(observer); }
  int ConnectionsAccepted() const { return accepted_; }

  template <class F>
  auto WithProcessor(F&& f) {
    std::lock_guard lock(mutex_);
    return f(processor_);
  }

 private:
  VirtualProcessor& processor_;
  std::string path_;
  int listenFd_ = -1;
  std::array<int, 2> wakePipe_{-1, -1};
  std::mutex mutex_;
  std::vector<std::vector<std::uint8_t>> injected_;  // guarded by mutex_
  ReportObserver observer_;
  int accepted_ = 0;
};

}  // namespace halvo
