#pragma once

// HID backend over report sockets, so an external emulator or a recorded trace can stand in for
// the processor. Protocol: the editor connects to a Unix SOCK_SEQPACKET socket at PATH; the
// device side first sends one 8-byte message: vendor id, product id, input report length,
// output report length, each u16 little-endian. After that every message in either direction
// is exactly one HID report as on the wire (output reports start with id 1, input reports with
// id 2). Closing the handle closes the connection. A path that is no socket is not listed; one
// that does not accept (or sends no greeting in time) is an absent device; one the user may not
// connect to lacks access rights.
//
//   SocketBackend backend({"/tmp/a.sock", "/tmp/b.sock"});   // enumerated in this order
//   DeviceSocketPaths(optionValue)   --device-socket value, else HALVO_DEVICE_SOCKET, split at ':'

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "link/hid_backend.h"

namespace halvo {

inline constexpr int kSocketGreetingSize = 8;
// How long Open waits for the greeting of a peer that accepted.
inline constexpr int kSocketGreetingTimeoutMs = 250;
inline constexpr const char* kDeviceSocketEnvironment = "HALVO_DEVICE_SOCKET";

class SocketBackend : public HidBackend {
 public:
  explicit SocketBackend(std::vector<std::string> paths) : paths_(std::move(paths)) {}

  std::vector<HidDeviceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
  HidOpenResult Open(const std::string& path) override;

 private:
  std::vector<std::string> paths_;
};

// The socket paths to use: optionValue when not empty, else the environment variable; empty
// parts are dropped.
QStringList DeviceSocketPaths(const QString& optionValue);

}  // namespace halvo
