#include "session/device_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <cerrno>
#include <cstring>
#include <set>

#include "link/socket_backend.h"
#include "session/device_backend.h"

namespace halvo {

namespace {

// The keys this process holds: its own files never stop it from opening its own device.
QMutex& HeldHereMutex() {
  static QMutex mutex;
  return mutex;
}
std::set<QString>& HeldHere() {
  static std::set<QString> keys;
  return keys;
}
bool HeldByThisProcess(const QString& key) {
  const QMutexLocker lock(&HeldHereMutex());
  return HeldHere().contains(key);
}

QString OwnFileName(const QString& key) {
  return key + QStringLiteral(".%1.lock").arg(static_cast<qulonglong>(::getuid()));
}

// The process holding the flock on the file, as the kernel tells it (/proc/locks: "1: FLOCK
// ADVISORY WRITE PID MAJ:MIN:INODE 0 EOF", the device numbers in hex); 0 when it does not.
qint64 KernelLockHolder(int fd) {
  struct stat node {};
  if (::fstat(fd, &node) != 0) return 0;
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
  const QString id = QStringLiteral("%1:%2:%3")
                         .arg(major(node.st_dev), 2, 16, QLatin1Char('0'))
                         .arg(minor(node.st_dev), 2, 16, QLatin1Char('0'))
                         .arg(static_cast<qulonglong>(node.st_ino));
  for (const QByteArray& raw : locks.readAll().split('\n')) {
    const QStringList fields = QString::fromLatin1(raw).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Waiters are listed as "1: -> FLOCK ...": only the holder counts.
    if (fields.size() < 6 || fields.value(1) != QLatin1String("FLOCK")) continue;
    if (fields.value(5) == id) return fields.value(4).toLongLong();
  }
  return 0;
}

// The pid comes from the kernel where it tells it, the file's own line being anyone's to write
// into a folder open to every user; the way to stop it is worked out here for the same reason.
DeviceHolder ReadHolder(int fd) {
  DeviceHolder holder;
  holder.pid = KernelLockHolder(fd);
  if (holder.pid <= 0) {
    char buffer[512];
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, 0);
    const QString text =
        got > 0 ? QString::fromUtf8(buffer, static_cast<qsizetype>(got)) : QString();
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      if (line.startsWith(QLatin1String("pid="))) holder.pid = line.mid(4).toLongLong();
    }
  }
  if (holder.pid <= 0) return holder;
  QFile cgroup(QStringLiteral("/proc/%1/cgroup").arg(holder.pid));
  const bool service =
      cgroup.open(QIODevice::ReadOnly) && cgroup.readAll().contains("/halvo-agent.service");
  holder.stopCommand = service ? QStringLiteral("sudo systemctl stop halvo-agent")
                               : QStringLiteral("kill %1").arg(holder.pid);
  return holder;
}

}  // namespace

QString DeviceLockFolder() {
  const QString folder = qEnvironmentVariable("HALVO_LOCK_DIR");
  return folder.isEmpty() ? QStringLiteral("/run/lock/halvo") : folder;
}

QString UsbLockKey() { return QStringLiteral("usb-1210-0042"); }

QString SocketLockKey(const QString& path) {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  const QString name = canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
  return QStringLiteral("socket-") +
         QString::fromLatin1(
             QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

QStringList DeviceLockKeys(const DeviceOptions& options) {
  if (options.demo) return {};
  const QStringList sockets = DeviceSocketPaths(options.deviceSocket);
  if (sockets.isEmpty()) return {UsbLockKey()};
  QStringList keys;
  for (const QString& path : sockets) keys << SocketLockKey(path);
  return keys;
}

std::unique_ptr<DeviceLock> DeviceLock::Take(const QString& key, const QString& stopCommand,
                                             QString& error, bool& heldElsewhere) {
  heldElsewhere = false;
  if (const std::optional<DeviceHolder> other = FindHolder(key)) {
    error = HeldNotice(*other);
    heldElsewhere = true;
    return nullptr;
  }
  const QString folder = DeviceLockFolder();
  if (!QFileInfo(folder).isDir()) {
    // Whoever comes first makes it for every user, as /tmp is.
    if (QDir().mkpath(folder)) ::chmod(QFile::encodeName(folder).constData(), 01777);
  }
  const QString path = QDir(folder).filePath(OwnFileName(key));
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = QStringLiteral("the lock file %1 cannot be made: %2")
                .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const DeviceHolder holder = ReadHolder(fd);
    ::close(fd);
    error = HeldNotice(holder);
    heldElsewhere = true;
    return nullptr;
  }
  // Readable by every user whatever the umask: the editor of another user reads who holds it.
  ::fchmod(fd, 0644);
  const QByteArray content = QStringLiteral("pid=%1\nstop=%2\n")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(stopCommand)
                                 .toUtf8();
  if (::ftruncate(fd, 0) != 0 ||
      ::pwrite(fd, content.constData(), static_cast<std::size_t>(content.size()), 0) !=
          content.size()) {
    error = QStringLiteral("the lock file %1 cannot be written: %2")
                .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    return nullptr;
  }
  {
    const QMutexLocker lock(&HeldHereMutex());
    HeldHere().insert(key);
  }
  return std::unique_ptr<DeviceLock>(new DeviceLock(key, fd));
}

DeviceLock::~DeviceLock() {
  {
    const QMutexLocker lock(&HeldHereMutex());
    HeldHere().erase(key_);
  }
  // The file stays: removing it could race with another agent taking a lock on it.
  ::close(fd_);
}

std::optional<DeviceHolder> FindHolder(const QString& key) {
  const QDir folder(DeviceLockFolder());
  const bool ownHeld = HeldByThisProcess(key);
  const QStringList files =
      folder.entryList({key + QStringLiteral(".*.lock")}, QDir::Files | QDir::System);
  for (const QString& name : files) {
    if (ownHeld && name == OwnFileName(key)) continue;
    const int fd = ::open(QFile::encodeName(folder.filePath(name)).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
      // Nobody holds it: left behind by an agent that was killed.
      ::close(fd);
      continue;
    }
    const DeviceHolder holder = ReadHolder(fd);
    ::close(fd);
    return holder;
  }
  return std::nullopt;
}

QString AgentStopCommand() {
  // systemd gives each service it starts an invocation id.
  if (qEnvironmentVariableIsSet("INVOCATION_ID")) {
    return QStringLiteral("sudo systemctl stop halvo-agent");
  }
  return QStringLiteral("kill %1").arg(QCoreApplication::applicationPid());
}

QString HeldNotice(const DeviceHolder& holder, bool translated) {
  static const char* const kStarting =
      QT_TRANSLATE_NOOP("DeviceLock", "The processor is held by halvo-agent, which is starting.");
  static const char* const kHeld = QT_TRANSLATE_NOOP(
      "DeviceLock", "The processor is held by halvo-agent (process %1). Stop it with: %2");
  const auto text = [translated](const char* source) {
    return translated ? QCoreApplication::translate("DeviceLock", source)
                      : QString::fromUtf8(source);
  };
  if (holder.pid <= 0) return text(kStarting);
  return text(kHeld).arg(holder.pid).arg(holder.stopCommand);
}

HeldDeviceGuard::HeldDeviceGuard(std::unique_ptr<HidBackend> inner,
                                 std::function<QString(const std::string& path)> keyOfPath)
    : inner_(std::move(inner)), keyOfPath_(std::move(keyOfPath)) {}

std::vector<HidDeviceInfo> HeldDeviceGuard::Enumerate(std::uint16_t vendorId,
                                                      std::uint16_t productId) {
  return inner_->Enumerate(vendorId, productId);
}

HidOpenResult HeldDeviceGuard::Open(const std::string& path) {
  if (const std::optional<DeviceHolder> holder = FindHolder(keyOfPath_(path))) {
    HidOpenResult held;
    held.failure = HidOpenResult::Failure::Held;
    held.reason = HeldNotice(*holder).toStdString();
    return held;
  }
  return inner_->Open(path);
}

}  // namespace halvo
