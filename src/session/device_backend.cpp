#include "session/device_backend.h"

#include "device/inprocess_backend.h"
#include "device/virtual_processor.h"
#include "link/hid_backend.h"
#include "link/socket_backend.h"
#include "link/usb_comm.h"
#include "session/device_lock.h"
#ifdef HALVO_HAVE_HIDAPI
#include "link/hidapi_backend.h"
#endif

namespace halvo {

namespace {

const QString kVendorId = QStringLiteral("&H1210");
const QString kProductId = QStringLiteral("&H0042");

// No device at all (a build without hidapi): the programs work offline.
class NoDevices : public HidBackend {
 public:
  std::vector<HidDeviceInfo> Enumerate(std::uint16_t, std::uint16_t) override { return {}; }
  HidOpenResult Open(const std::string&) override {
    HidOpenResult absent;
    absent.failure = HidOpenResult::Failure::Absent;
    return absent;
  }
};

}  // namespace

DeviceBackend::DeviceBackend() = default;
DeviceBackend::DeviceBackend(DeviceBackend&&) noexcept = default;
DeviceBackend& DeviceBackend::operator=(DeviceBackend&&) noexcept = default;
DeviceBackend::~DeviceBackend() = default;

DeviceBackend MakeDeviceBackend(const DeviceOptions& options) {
  DeviceBackend made;
  const QStringList sockets = DeviceSocketPaths(options.deviceSocket);
  if (options.demo) {
    made.demoProcessor = std::make_unique<VirtualProcessor>();
    auto inProcess = std::make_unique<InProcessBackend>();
    inProcess->Attach(*made.demoProcessor);
    made.inProcess = inProcess.get();
    made.backend = std::move(inProcess);
  } else if (!sockets.isEmpty()) {
    std::vector<std::string> paths;
    for (const QString& p : sockets) paths.push_back(p.toStdString());
    made.backend = std::make_unique<HeldDeviceGuard>(
        std::make_unique<SocketBackend>(std::move(paths)),
        [](const std::string& path) { return SocketLockKey(QString::fromStdString(path)); });
  } else {
#ifdef HALVO_HAVE_HIDAPI
    // One processor per room computer: an agent holds it whichever interface it is found on.
    made.backend = std::make_unique<HeldDeviceGuard>(
        std::make_unique<HidapiBackend>(), [](const std::string&) { return UsbLockKey(); });
#else
    made.backend = std::make_unique<NoDevices>();
#endif
  }
  return made;
}

void SetProcessorIds(UsbComm& usb) {
  usb.SetVendorID(kVendorId);
  usb.SetProductID(kProductId);
}

DeviceFinding CheckForDevice(HidBackend& backend) {
  SilentPrompts prompts;
  UsbComm usb(backend, prompts);
  SetProcessorIds(usb);
  usb.Connect();
  return usb.Finding();
}

}  // namespace halvo
