#pragma once

// HID backend hosting virtual processors in the editor's own process (tests and --demo).
//
//   InProcessBackend backend;
//   VirtualProcessor processor;
//   backend.Attach(processor);          // enumerated as "inprocess:0", ids from its options
//   backend.Unplug(0); backend.Replug(0);
//
// A handle queues the input reports its processor answers; closing the handle discards those
// that have arrived, as closing a real device handle does (reports still on their way stay in
// the device and reach the next handle). Unplugging makes every open handle fail. The
// processor's latencyMs delays each input report; SetUsbCadence(true) adds the pacing of a
// full-speed interrupt endpoint: one report per 1 ms frame each way, so a
// one-report request and its one-report answer take at least 2 ms. Reads only sleep while a report
// is on its way; with no latency they never block. The backend must outlive its handles, and the
// processors the backend.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "device/virtual_processor.h"
#include "link/hid_backend.h"

namespace halvo {

class InProcessHandle;

class InProcessBackend : public HidBackend {
 public:
  using Clock = std::chrono::steady_clock;

  // Returns the device's index.
  int Attach(VirtualProcessor& processor);
  void Unplug(int index);
  void Replug(int index);
  // The device is listed but cannot be opened (missing access rights).
  void SetAccessDenied(int index, bool denied);
  // Queues a raw input report on every open handle of the device, as if it had sent it.
  void InjectInputReport(int index, std::vector<std::uint8_t> report);
  // Sees every output report written to a device.
  void SetWriteObserver(std::function<void(int index, std::span<const std::uint8_t>)> observer) {
    writeObserver_ = std::move(observer);
  }
  void SetUsbCadence(bool on) { cadence_ = on; }
  int OpenHandles() const { return openHandles_; }

  std::vector<HidDeviceInfo> Enumerate() override;
  std::unique_ptr<HidHandle> Open(const std::string& path) override;

 private:
  friend class InProcessHandle;
  struct Pending {
    Clock::time_point due;
    std::vector<std::uint8_t> bytes;
  };
  struct Attachment {
    VirtualProcessor* processor = nullptr;
    bool plugged = true;
    bool accessDenied = false;
    int generation = 0;  // grows with every unplug: older handles are dead
    // Reports still on their way when a handle closed: they wait in the device's endpoint
    // and reach the next handle.
    std::deque<Pending> inFlight;
  };
  static std::string PathOf(int index);

  std::vector<Attachment> devices_;
  std::vector<InProcessHandle*> handles_;
  std::function<void(int, std::span<const std::uint8_t>)> writeObserver_;
  bool cadence_ = false;
  int openHandles_ = 0;
};

}  // namespace halvo
