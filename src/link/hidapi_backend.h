#pragma once

// HID backend for real hardware through hidapi (hidraw on Linux). The enumeration asks only for
// our vendor and product id, so no other HID node is read. On Linux the report descriptor comes
// from sysfs, readable without opening (and without rights to) the device node, so the
// interface is judged before it is opened.

#include <map>

#include "link/hid_backend.h"

namespace halvo {

class HidapiBackend : public HidBackend {
 public:
  HidapiBackend();
  ~HidapiBackend() override;
  HidapiBackend(const HidapiBackend&) = delete;
  HidapiBackend& operator=(const HidapiBackend&) = delete;

  std::vector<HidDeviceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
  HidOpenResult Open(const std::string& path) override;
  bool Initialised() const { return initialised_; }

 private:
  bool initialised_ = false;
  std::map<std::string, HidDeviceInfo> lastSeen_;
};

// The report descriptor of a hidraw node ("/dev/hidraw3") as the kernel publishes it in sysfs;
// nullopt when there is none to read.
std::optional<ReportDescriptor> HidrawReportDescriptor(const std::string& path);

}  // namespace halvo
