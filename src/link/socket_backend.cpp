#include "link/socket_backend.h"

#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "params/ui_text.h"

namespace halvo {

namespace {

int WaitReadable(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  int r;
  do {
    r = ::poll(&p, 1, timeoutMs);
  } while (r < 0 && errno == EINTR);
  return r;
}

class SocketHandle : public HidHandle {
 public:
  SocketHandle(int fd, HidAttributes attributes) : fd_(fd), attributes_(std::move(attributes)) {}
  ~SocketHandle() override { ::close(fd_); }

  HidAttributes Attributes() const override { return attributes_; }

  bool WriteReport(std::span<const std::uint8_t> report) override {
    const ssize_t sent = ::send(fd_, report.data(), report.size(), MSG_NOSIGNAL);
    return sent == static_cast<ssize_t>(report.size());
  }

  int ReadReport(std::span<std::uint8_t> buffer, int timeoutMs) override {
    const int ready = WaitReadable(fd_, timeoutMs);
    if (ready < 0) return -1;
    if (ready == 0) return 0;
    const ssize_t got = ::recv(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (got == 0) return -1;  // the device side closed the connection
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    return static_cast<int>(got);
  }

 private:
  int fd_;
  HidAttributes attributes_;
};

std::string OwnerName(uid_t uid) {
  if (const passwd* user = ::getpwuid(uid)) return user->pw_name;
  return std::to_string(uid);
}

std::string GroupName(gid_t gid) {
  if (const group* g = ::getgrgid(gid)) return g->gr_name;
  return std::to_string(gid);
}

// "srwxr-x---", as ls shows it.
std::string ModeText(mode_t mode) {
  std::string text = "s---------";
  const char letters[] = "rwx";
  for (int bit = 0; bit < 9; ++bit) {
    if (mode & (1u << (8 - bit))) text[static_cast<std::size_t>(bit + 1)] = letters[bit % 3];
  }
  return text;
}

// Connecting to a socket takes write permission on it: who may, and how to change that.
std::string SocketAccessAdvice(const std::string& path) {
  struct stat node {};
  if (::stat(path.c_str(), &node) != 0) return {};
  return FillText(UiText("DeviceFinding",
                         "The report socket belongs to user %1, group %2, with mode %3; "
                         "connecting to it needs write permission on it. Its owner can grant it "
                         "(chmod, chgrp, or this user in the group %2), or start the program as "
                         "a user who may."),
                  {OwnerName(node.st_uid), GroupName(node.st_gid), ModeText(node.st_mode)});
}

}  // namespace

std::vector<HidDeviceInfo> SocketBackend::Enumerate(std::uint16_t, std::uint16_t) {
  // The ids come with the greeting, once connected. A path without a socket is no device; that
  // a listed one leaves the list when its server goes lets the transport forget a refusal.
  std::vector<HidDeviceInfo> list;
  for (const std::string& path : paths_) {
    struct stat node {};
    if (::stat(path.c_str(), &node) != 0 || !S_ISSOCK(node.st_mode)) continue;
    HidDeviceInfo info;
    info.path = path;
    list.push_back(std::move(info));
  }
  return list;
}

HidOpenResult SocketBackend::Open(const std::string& path) {
  HidOpenResult result;
  result.failure = HidOpenResult::Failure::Absent;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return result;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) return result;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EACCES || error == EPERM) {
      result.failure = HidOpenResult::Failure::NoAccess;
      result.reason = std::strerror(error);
      result.advice = SocketAccessAdvice(path);
    }
    return result;
  }
  std::uint8_t greeting[kSocketGreetingSize + 1];
  const ssize_t got = WaitReadable(fd, kSocketGreetingTimeoutMs) > 0
                          ? ::recv(fd, greeting, sizeof greeting, MSG_DONTWAIT)
                          : -1;
  if (got != kSocketGreetingSize) {
    ::close(fd);
    return result;
  }
  const auto u16 = [&](int at) {
    return static_cast<std::uint16_t>(greeting[at] | (greeting[at + 1] << 8));
  };
  result.failure = HidOpenResult::Failure::None;
  result.handle = std::make_unique<SocketHandle>(
      fd, HidAttributes{u16(0), u16(2), DescriptorForReportLengths({u16(4), u16(6)})});
  return result;
}

QStringList DeviceSocketPaths(const QString& optionValue) {
  const QString value =
      optionValue.isEmpty() ? qEnvironmentVariable(kDeviceSocketEnvironment) : optionValue;
  return value.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

}  // namespace halvo
