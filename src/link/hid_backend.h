#pragma once

// The platform side of the USB HID transport: the few operations UsbComm needs, with three
// implementations (hidapi for real hardware, a report socket for external emulators and
// recorded traces, and the in-process virtual processors).
//
//   HidBackend::Enumerate()     present devices in enumeration order
//   HidBackend::Open(path)      a handle, or nullptr when the device cannot be opened
//   HidHandle::Attributes()     vendor and product id, input and output report lengths
//   HidHandle::WriteReport      one whole output report (report id first)
//   HidHandle::ReadReport       one input report with a time-out
//   ~HidHandle                  close (input reports still queued on the handle are lost)
//   ReportLengthsFromDescriptor report lengths from a HID report descriptor

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace halvo {

struct HidDeviceInfo {
  std::string path;
  // Some platforms tell the ids without opening the device; the others tell them once opened.
  bool idsKnown = false;
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
};

struct HidAttributes {
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
  // Report sizes in bytes, report id included.
  int inputReportLength = 0;
  int outputReportLength = 0;
};

class HidHandle {
 public:
  virtual ~HidHandle() = default;
  virtual HidAttributes Attributes() const = 0;
  virtual bool WriteReport(std::span<const std::uint8_t> report) = 0;
  // Reads one report into buffer, waiting at most timeoutMs (0: only a report already waiting).
  // Returns the number of bytes read, 0 on time-out, -1 when the device is gone or failed.
  virtual int ReadReport(std::span<std::uint8_t> buffer, int timeoutMs) = 0;
};

class HidBackend {
 public:
  virtual ~HidBackend() = default;
  virtual std::vector<HidDeviceInfo> Enumerate() = 0;
  virtual std::unique_ptr<HidHandle> Open(const std::string& path) = 0;
};

struct ReportLengths {
  int input = 0;
  int output = 0;
  friend bool operator==(const ReportLengths&, const ReportLengths&) = default;
};

// The longest input and output report a descriptor declares, in bytes, plus one for the report
// id when the descriptor uses report ids. nullopt for a malformed descriptor.
std::optional<ReportLengths> ReportLengthsFromDescriptor(std::span<const std::uint8_t> descriptor);

// Report lengths used when the platform cannot tell them.
inline constexpr ReportLengths kDefaultReportLengths{65, 65};

}  // namespace halvo
