#pragma once

// Where the programs find the processor, chosen by the same options in the editor and in
// halvo-ctl: the in-process virtual processor (--demo), report sockets (--device-socket PATH or
// HALVO_DEVICE_SOCKET), else the real hardware through hidapi (none in a build without it).
//
//   DeviceBackend made = MakeDeviceBackend(options);
//   UsbComm usb(*made.backend, prompts);  SetProcessorIds(usb);
//   CheckForDevice(*made.backend)   one search, what it found (--check-device, status)

#include <QString>
#include <memory>

namespace halvo {

class HidBackend;
class InProcessBackend;
class UsbComm;
class VirtualProcessor;
struct DeviceFinding;

struct DeviceOptions {
  // Attach the in-process virtual processor instead of searching for the real one.
  bool demo = false;
  // Report socket paths (':'-separated); empty: HALVO_DEVICE_SOCKET, else the real hardware.
  QString deviceSocket;
  // The connection log is written here as it happens; empty: no trace.
  QString traceFile;
};

struct DeviceBackend {
  std::unique_ptr<VirtualProcessor> demoProcessor;
  std::unique_ptr<HidBackend> backend;
  InProcessBackend* inProcess = nullptr;

  DeviceBackend();
  DeviceBackend(DeviceBackend&&) noexcept;
  DeviceBackend& operator=(DeviceBackend&&) noexcept;
  ~DeviceBackend();
};

DeviceBackend MakeDeviceBackend(const DeviceOptions& options);
// The processor's vendor and product id, as the transport takes them.
void SetProcessorIds(UsbComm& usb);
// One search on the backend, without messages: what was found.
DeviceFinding CheckForDevice(HidBackend& backend);

}  // namespace halvo
