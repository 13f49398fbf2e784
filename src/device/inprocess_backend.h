#pragma once

// HID backend hosting virtual processors in the editor's own process (tests and --demo).
//
//   InProcessBackend backend;
//   VirtualProcessor processor;
//   backend.Attach(processor);          // enumerated as "inprocess:0", ids from its options
//   backend.Unplug(0); backend.Replug(0);
//
// A handle queues the input reports its processor answers. Closing models the kernel's hidraw
// and usbhid: the reports a handle has received are lost with it; reports still on their way
// reach the device's other open handles, or are lost when it was the last one (the last close
// stops the polling of the interrupt endpoint). The next open is then a first open, which
// blocks the opener for 50 ms (the kernel's settling wait; nothing arrives meanwhile).
// Unplugging makes every open handle fail. The processor's latency (fixed and random part)
// delays each input report; reports keep their order, as on the wire;
// SetUsbCadence(true) adds the pacing of a full-speed interrupt endpoint: one report per 1 ms
// frame each way, so a one-report request and its one-report answer take at least 2 ms. Reads
// only sleep while a report is on its way; with no latency they never block. The backend must
// outlive its handles, and the processors the backend.
//
// Each attachment is one interface. Its report descriptor is known without opening it, as
// sysfs tells it on Linux: by default built from the processor's report lengths; Attach can
// give another one (or none), to stand for another interface of the same device.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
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

  struct Interface {
    // nullopt: built from the processor's report lengths.
    std::optional<ReportDescriptor> descriptor;
    // The descriptor cannot be read (the platform does not tell it).
    bool descriptorUnreadable = false;
    int interfaceNumber = 0;
    std::uint16_t usagePage = kVendorUsagePage;
  };
  static constexpr int kFirstOpenDelayMs = 50;

  // Returns the device's index.
  int Attach(VirtualProcessor& processor);
  int Attach(VirtualProcessor& processor, Interface face);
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
  // 0 makes first opens instant.
  void SetFirstOpenDelay(int ms) { firstOpenDelayMs_ = ms; }
  int OpenHandles() const { return openHandles_; }
  int Opens() const { return opens_; }
  int Enumerations() const { return enumerations_; }
  // Input reports lost because their handle closed.
  int LostReports() const { return lostReports_; }

  std::vector<HidDeviceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
  HidOpenResult Open(const std::string& path) override;

 private:
  friend class InProcessHandle;
  struct Pending {
    Clock::time_point due;
    std::vector<std::uint8_t> bytes;
  };
  struct Attachment {
    VirtualProcessor* processor = nullptr;
    Interface face;
    bool plugged = true;
    bool accessDenied = false;
    int generation = 0;  // grows with every unplug: older handles are dead
  };
  static std::string PathOf(int index);
  std::optional<ReportDescriptor> DescriptorOf(const Attachment& device) const;
  int LiveHandles(int index) const;

  std::vector<Attachment> devices_;
  std::vector<InProcessHandle*> handles_;
  std::function<void(int, std::span<const std::uint8_t>)> writeObserver_;
  bool cadence_ = false;
  int firstOpenDelayMs_ = kFirstOpenDelayMs;
  int openHandles_ = 0;
  int opens_ = 0;
  int enumerations_ = 0;
  int lostReports_ = 0;
};

}  // namespace halvo
