#pragma once

// Which program holds a processor. halvo-agent owns its room's processor for as long as it
// runs and says so with an advisory lock (flock) on a file named for the device, in a folder
// every user can read; the editor and halvo-ctl look for it before they open the device and
// leave a held one alone, saying who holds it and how to stop it. The lock dies with its
// process: a file left behind by a killed agent blocks nothing.
//
// The folder is HALVO_LOCK_DIR when set, else /run/lock/halvo (made sticky and writable by
// everyone by whoever comes first; the package makes it at boot). Each user's agent writes a
// file of its own, <device>.<uid>.lock, so a packaged service and an agent started by hand
// never need to open each other's files. A file holds "pid=N" and "stop=COMMAND" for people; a
// reader takes the holder's pid from the kernel and works out the command itself, as anyone
// may write into the folder.
//
//   auto lock = DeviceLock::Take(key, stopCommand, error);   the agent, for its lifetime
//   FindHolder(key)                                           another process holding key
//   HeldDeviceGuard(inner, keyOfPath)                         a backend that leaves held
//                                                             devices closed

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "link/hid_backend.h"

namespace halvo {

struct DeviceOptions;

struct DeviceHolder {
  qint64 pid = 0;  // 0 when the file did not tell (being written)
  QString stopCommand;
};

QString DeviceLockFolder();
// The processor on USB (one per room computer), or a report socket by its path.
QString UsbLockKey();
QString SocketLockKey(const QString& path);
// The keys of the devices these options would open; none for the built-in processor.
QStringList DeviceLockKeys(const DeviceOptions& options);

class DeviceLock {
 public:
  // The lock on key, held until the object goes; nullptr with the reason in error when another
  // process holds it (heldElsewhere set) or the file cannot be made.
  static std::unique_ptr<DeviceLock> Take(const QString& key, const QString& stopCommand,
                                          QString& error, bool& heldElsewhere);
  ~DeviceLock();
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  DeviceLock(QString key, int fd) : key_(std::move(key)), fd_(fd) {}
  QString key_;
  int fd_ = -1;
};

// The holder of key other than this process; nullopt when nobody holds it.
std::optional<DeviceHolder> FindHolder(const QString& key);
// How this process's agent is stopped: by systemd when it runs as the service, else by its pid.
QString AgentStopCommand();
// For the user: who holds the processor and how to stop it; in English, untranslated, for
// output a script reads.
QString HeldNotice(const DeviceHolder& holder, bool translated = true);

// Opens a device only when no other process holds it; the rest goes to inner.
class HeldDeviceGuard : public HidBackend {
 public:
  HeldDeviceGuard(std::unique_ptr<HidBackend> inner,
                  std::function<QString(const std::string& path)> keyOfPath);
  std::vector<HidDeviceInfo> Enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
  HidOpenResult Open(const std::string& path) override;

 private:
  std::unique_ptr<HidBackend> inner_;
  std::function<QString(const std::string&)> keyOfPath_;
};

}  // namespace halvo
