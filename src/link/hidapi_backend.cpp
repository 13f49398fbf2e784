#include "link/hidapi_backend.h"

#include <fcntl.h>
#include <hidapi/hidapi.h>
#include <unistd.h>

#include <vector>

#if defined(__linux__)
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#endif

namespace halvo {

namespace {

class HidapiHandle : public HidHandle {
 public:
  HidapiHandle(hid_device* device, HidAttributes attributes)
      : device_(device), attributes_(attributes) {}
  ~HidapiHandle() override { hid_close(device_); }

  HidAttributes Attributes() const override { return attributes_; }

  bool WriteReport(std::span<const std::uint8_t> report) override {
    return hid_write(device_, report.data(), report.size()) == static_cast<int>(report.size());
  }

  int ReadReport(std::span<std::uint8_t> buffer, int timeoutMs) override {
    const int got = hid_read_timeout(device_, buffer.data(), buffer.size(), timeoutMs);
    return got < 0 ? -1 : got;
  }

 private:
  hid_device* device_;
  HidAttributes attributes_;
};

}  // namespace

ReportLengths HidrawReportLengths(const std::string& path) {
#if defined(__linux__)
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return kDefaultReportLengths;
  int size = 0;
  hidraw_report_descriptor descriptor{};
  std::optional<ReportLengths> lengths;
  if (::ioctl(fd, HIDIOCGRDESCSIZE, &size) == 0 && size > 0 && size <= HID_MAX_DESCRIPTOR_SIZE) {
    descriptor.size = static_cast<__u32>(size);
    if (::ioctl(fd, HIDIOCGRDESC, &descriptor) == 0) {
      lengths = ReportLengthsFromDescriptor(
          std::span<const std::uint8_t>(descriptor.value, static_cast<std::size_t>(size)));
    }
  }
  ::close(fd);
  if (lengths && lengths->input > 0 && lengths->output > 0) return *lengths;
#else
  (void)path;
#endif
  return kDefaultReportLengths;
}

HidapiBackend::HidapiBackend() : initialised_(hid_init() == 0) {}

HidapiBackend::~HidapiBackend() {
  if (initialised_) hid_exit();
}

std::vector<HidDeviceInfo> HidapiBackend::Enumerate() {
  std::vector<HidDeviceInfo> list;
  lastSeen_.clear();
  if (!initialised_) return list;
  hid_device_info* all = hid_enumerate(0, 0);
  for (const hid_device_info* d = all; d != nullptr; d = d->next) {
    if (d->path == nullptr) continue;
    HidDeviceInfo info{d->path, true, d->vendor_id, d->product_id};
    lastSeen_[info.path] = info;
    list.push_back(std::move(info));
  }
  hid_free_enumeration(all);
  return list;
}

std::unique_ptr<HidHandle> HidapiBackend::Open(const std::string& path) {
  if (!initialised_) return nullptr;
  const auto seen = lastSeen_.find(path);
  if (seen == lastSeen_.end()) return nullptr;
  hid_device* device = hid_open_path(path.c_str());
  if (device == nullptr) return nullptr;
#if defined(__linux__)
  const ReportLengths lengths = HidrawReportLengths(path);
#elif HID_API_VERSION >= HID_API_MAKE_VERSION(0, 14, 0)
  ReportLengths lengths = kDefaultReportLengths;
  std::vector<unsigned char> descriptor(HID_API_MAX_REPORT_DESCRIPTOR_SIZE);
  const int size = hid_get_report_descriptor(device, descriptor.data(), descriptor.size());
  if (size > 0) {
    const auto parsed = ReportLengthsFromDescriptor(
        std::span<const std::uint8_t>(descriptor.data(), static_cast<std::size_t>(size)));
    if (parsed && parsed->input > 0 && parsed->output > 0) lengths = *parsed;
  }
#else
  const ReportLengths lengths = kDefaultReportLengths;
#endif
  return std::make_unique<HidapiHandle>(
      device,
      HidAttributes{seen->second.vendorId, seen->second.productId, lengths.input, lengths.output});
}

}  // namespace halvo
