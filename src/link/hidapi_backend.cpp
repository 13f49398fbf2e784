#include "link/hidapi_backend.h"

#include <hidapi/hidapi.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "params/ui_text.h"

namespace halvo {

namespace {

class HidapiHandle : public HidHandle {
 public:
  HidapiHandle(hid_device* device, HidAttributes attributes)
      : device_(device), attributes_(std::move(attributes)) {}
  ~HidapiHandle() override { hid_close(device_); }

  HidAttributes Attributes() const override { return attributes_; }

  bool WriteReport(std::span<const std::uint8_t> report) override {
    return hid_write(device_, report.data(), report.size()) == static_cast<int>(report.size());
  }

  int ReadReport(std::span<std::uint8_t> buffer, int timeoutMs) override {
    // hidapi 0.13 answers an interrupted poll with -1 as it answers a vanished device; only
    // errno tells them apart, and it is left untouched when poll itself reported the hang-up.
    errno = 0;
    const int got = hid_read_timeout(device_, buffer.data(), buffer.size(), timeoutMs);
    if (got >= 0) return got;
    return errno == EINTR ? 0 : -1;
  }

 private:
  hid_device* device_;
  HidAttributes attributes_;
};

}  // namespace

std::optional<ReportDescriptor> HidrawReportDescriptor(const std::string& path) {
  const std::string node = std::filesystem::path(path).filename().string();
  if (node.rfind("hidraw", 0) != 0) return std::nullopt;
  std::ifstream file("/sys/class/hidraw/" + node + "/device/report_descriptor", std::ios::binary);
  if (!file) return std::nullopt;
  ReportDescriptor bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

HidapiBackend::HidapiBackend() : initialised_(hid_init() == 0) {}

HidapiBackend::~HidapiBackend() {
  if (initialised_) hid_exit();
}

std::vector<HidDeviceInfo> HidapiBackend::Enumerate(std::uint16_t vendorId,
                                                    std::uint16_t productId) {
  std::vector<HidDeviceInfo> list;
  lastSeen_.clear();
  // hid_enumerate(0, 0) would list (and read the strings of) every HID device on the machine.
  if (!initialised_ || vendorId == 0 || productId == 0) return list;
  hid_device_info* all = hid_enumerate(vendorId, productId);
  for (const hid_device_info* d = all; d != nullptr; d = d->next) {
    if (d->path == nullptr) continue;
    // A node with several top-level collections is listed once per collection.
    if (lastSeen_.contains(d->path)) continue;
    HidDeviceInfo info{d->path,
                       true,
                       d->vendor_id,
                       d->product_id,
                       d->interface_number,
                       d->usage_page,
                       HidrawReportDescriptor(d->path)};
    lastSeen_[info.path] = info;
    list.push_back(std::move(info));
  }
  hid_free_enumeration(all);
  return list;
}

HidOpenResult HidapiBackend::Open(const std::string& path) {
  HidOpenResult result;
  result.failure = HidOpenResult::Failure::Absent;
  const auto seen = lastSeen_.find(path);
  if (!initialised_ || seen == lastSeen_.end()) return result;
  // hidapi 0.13.1 writes into freed memory when the node vanishes between its open() and its
  // descriptor ioctl; a node that is already gone is not handed to it.
  struct stat node {};
  if (::stat(path.c_str(), &node) != 0) return result;
  if (!S_ISCHR(node.st_mode)) {
    result.failure = HidOpenResult::Failure::NotUsable;
    result.reason = UiText("DeviceFinding", "it is not a device node");
    return result;
  }
  errno = 0;
  hid_device* device = hid_open_path(path.c_str());
  const int error = errno;  // before anything else can change it
  if (device == nullptr) {
    if (error == ENOENT || error == ENODEV || error == ENXIO) return result;
    result.failure = error == EACCES || error == EPERM ? HidOpenResult::Failure::NoAccess
                                                       : HidOpenResult::Failure::NotUsable;
    result.reason = error != 0 ? std::string(std::strerror(error))
                               : UiText("DeviceFinding", "it could not be opened");
    return result;
  }
  result.failure = HidOpenResult::Failure::None;
  result.handle = std::make_unique<HidapiHandle>(
      device,
      HidAttributes{seen->second.vendorId, seen->second.productId, seen->second.reportDescriptor});
  return result;
}

}  // namespace halvo
