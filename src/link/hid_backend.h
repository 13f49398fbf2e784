#pragma once

// The platform side of the USB HID transport: the few operations UsbComm needs, with three
// implementations (hidapi for real hardware, a report socket for external emulators and
// recorded traces, and the in-process virtual processors).
//
//   HidBackend::Enumerate(vid, pid)  present devices with these ids, in enumeration order
//   HidBackend::Open(path)           a handle, or why the device could not be opened
//   HidHandle::Attributes()          vendor and product id, report descriptor
//   HidHandle::WriteReport           one whole output report (report id first)
//   HidHandle::ReadReport            one input report with a time-out
//   ~HidHandle                       close
//   ProcessorReportLengths           whether an interface is the processor's, from its
//                                    report descriptor, and its two reports' lengths

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace halvo {

using ReportDescriptor = std::vector<std::uint8_t>;

struct HidDeviceInfo {
  std::string path;
  // Some platforms tell the ids without opening the device; the others tell them once opened.
  bool idsKnown = false;
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
  // USB interface number; -1 when the platform does not tell.
  int interfaceNumber = -1;
  // Usage page of the interface's first top-level collection; 0 when unknown.
  std::uint16_t usagePage = 0;
  // Known without opening on some platforms; nullopt: ask the handle once opened.
  std::optional<ReportDescriptor> reportDescriptor;
};

struct HidAttributes {
  std::uint16_t vendorId = 0;
  std::uint16_t productId = 0;
  // nullopt when the platform cannot read it.
  std::optional<ReportDescriptor> reportDescriptor;
};

class HidHandle {
 public:
  virtual ~HidHandle() = default;
  virtual HidAttributes Attributes() const = 0;
  virtual bool WriteReport(std::span<const std::uint8_t> report) = 0;
  // Reads one report into buffer, waiting at most timeoutMs (0: only a report already waiting).
  // Returns the number of bytes read, 0 on time-out (or an interrupted wait), -1 when the
  // device is gone or failed: the handle is of no further use then.
  virtual int ReadReport(std::span<std::uint8_t> buffer, int timeoutMs) = 0;
};

struct HidOpenResult {
  // Absent: the device went away (or never answered), as if it had not been listed.
  // Held: another program owns the device and it was left closed; reason says who and how to
  // stop it.
  enum class Failure { None, Absent, NoAccess, NotUsable, Held };
  std::unique_ptr<HidHandle> handle;
  Failure failure = Failure::None;
  // Why NotUsable, for the user: "No such device", "Device or resource busy"...
  std::string reason;
  // NoAccess: what would grant it, where the backend knows better than the USB device rule
  // (a report socket's owner and mode); empty otherwise.
  std::string advice;
};

class HidBackend {
 public:
  virtual ~HidBackend() = default;
  virtual std::vector<HidDeviceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) = 0;
  virtual HidOpenResult Open(const std::string& path) = 0;
};

struct ReportLengths {
  int input = 0;
  int output = 0;
  friend bool operator==(const ReportLengths&, const ReportLengths&) = default;
};

// What a report descriptor declares: per report id, the bits of its input and output items.
struct ReportLayout {
  bool numbered = false;  // the descriptor uses report ids
  std::vector<std::pair<std::uint32_t, std::uint64_t>> inputBits;
  std::vector<std::pair<std::uint32_t, std::uint64_t>> outputBits;
};
// nullopt for a malformed descriptor.
std::optional<ReportLayout> ParseReportDescriptor(std::span<const std::uint8_t> descriptor);

struct InterfaceVerdict {
  std::optional<ReportLengths> lengths;  // set when the interface is the processor's
  std::string reason;                    // why not, otherwise
};
inline constexpr std::uint8_t kProcessorOutputReportId = 1;
inline constexpr std::uint8_t kProcessorInputReportId = 2;
// Vendor-defined usage pages start here.
inline constexpr std::uint16_t kVendorUsagePage = 0xFF00;
// Report lengths assumed for a vendor interface whose descriptor cannot be read.
inline constexpr ReportLengths kDefaultReportLengths{65, 65};
// The processor's interface declares numbered reports with output report 1 and input report
// 2; their lengths (report id included) are those two reports' own. Without a descriptor, only
// an interface on a vendor usage page is taken, with the default lengths.
InterfaceVerdict ProcessorReportLengths(const std::optional<ReportDescriptor>& descriptor,
                                        std::uint16_t usagePage);

// A vendor descriptor with input report 2 and output report 1 of these lengths (report id
// included), for backends whose devices tell only their report lengths.
ReportDescriptor DescriptorForReportLengths(ReportLengths lengths);

}  // namespace halvo
