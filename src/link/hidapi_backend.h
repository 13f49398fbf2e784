#pragma once

// HID backend for real hardware through hidapi (hidraw on Linux). Enumeration lists every HID
// device with its ids (no need to open a keyboard to learn it is not ours). Report lengths come
// from the report descriptor, read with the hidraw HIDIOCGRDESC ioctl on Linux and with
// hid_get_report_descriptor elsewhere (hidapi 0.14 and later); where the platform cannot tell
// them, 65/65.

#include <map>

#include "link/hid_backend.h"

namespace halvo {

class HidapiBackend : public HidBackend {
 public:
  HidapiBackend();
  ~HidapiBackend() override;
  HidapiBackend(const HidapiBackend&) = delete;
  HidapiBackend& operator=(const HidapiBackend&) = delete;

  std::vector<HidDeviceInfo> Enumerate() override;
  std::unique_ptr<HidHandle> Open(const std::string& path) override;
  bool Initialised() const { return initialised_; }

 private:
  bool initialised_ = false;
  std::map<std::string, HidDeviceInfo> lastSeen_;
};

// Report lengths of a hidraw device node, from its report descriptor; the defaults when the
// node cannot be asked.
ReportLengths HidrawReportLengths(const std::string& path);

}  // namespace halvo
