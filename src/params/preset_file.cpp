#include "params/preset_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <system_error>

#include "params/ui_text.h"

namespace halvo {
namespace {

template <class T>
void PutLittle(std::uint8_t* out, T value) {
  using U = std::make_unsigned_t<T>;
  const U bits = static_cast<U>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

template <class T>
T GetLittle(const std::uint8_t* in) {
  using U = std::make_unsigned_t<T>;
  U bits = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<U>(U{in[i]} << (8 * i));
  return static_cast<T>(bits);
}

// Texts are joined by appending: GCC 12 at -O3 reports a false -Wrestrict for
// "literal" + std::string temporaries.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (auto part : parts) text.append(part);
  return text;
}

std::string Quoted(const std::filesystem::path& path) { return Join({"\"", path.native(), "\""}); }

std::string SystemReason(int error) { return std::generic_category().message(error); }

// Closes on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Reports the result of close(): on some file systems a failed write shows only here.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

PresetRecordBytes EncodePresetRecord(const ParamRecord& r) {
  PresetRecordBytes out{};
  out[0] = r.Kind;
  PutLittle(&out[1], r.Value);
  out[5] = r.QType;
  PutLittle(&out[6], r.FreqIndex);
  PutLittle(&out[10], r.GainCode);
  PutLittle(&out[14], r.QIndex);
  PutLittle(&out[18], r.SlopeIndex);
  PutLittle(&out[22], r.Defined);
  PutLittle(&out[24], r.PerMode);
  PutLittle(&out[26], r.EQdisabled);
  return out;
}

ParamRecord DecodePresetRecord(std::span<const std::uint8_t, kPresetRecordBytes> in) {
  ParamRecord r;
  r.Kind = in[0];
  r.Value = GetLittle<std::int32_t>(&in[1]);
  r.QType = in[5];
  r.FreqIndex = GetLittle<std::int32_t>(&in[6]);
  r.GainCode = GetLittle<std::int32_t>(&in[10]);
  r.QIndex = GetLittle<std::int32_t>(&in[14]);
  r.SlopeIndex = GetLittle<std::int32_t>(&in[18]);
  r.Defined = GetLittle<std::int16_t>(&in[22]);
  r.PerMode = GetLittle<std::int16_t>(&in[24]);
  r.EQdisabled = GetLittle<std::int16_t>(&in[26]);
  return r;
}

std::vector<std::uint8_t> EncodePreset(const RecordImage& image) {
  std::vector<std::uint8_t> bytes(kPresetFileBytes);
  for (int i = 0; i < RecordImage::kRecordCount; ++i) {
    const auto record = EncodePresetRecord(image.Flat(i));
    std::memcpy(&bytes[static_cast<std::size_t>(i) * kPresetRecordBytes], record.data(),
                kPresetRecordBytes);
  }
  return bytes;
}

bool DecodePreset(std::span<const std::uint8_t> bytes, RecordImage& image, std::string& error) {
  if (bytes.size() != kPresetFileBytes) {
    error = FillText(UiText("PresetFile", "A preset file has exactly %1 bytes, this one %2."),
                     {std::to_string(kPresetFileBytes), std::to_string(bytes.size())});
    return false;
  }
  // Decode into a scratch image so a caller's image only ever changes as a whole.
  RecordImage decoded;
  for (int i = 0; i < RecordImage::kRecordCount; ++i) {
    decoded.Flat(i) =
        DecodePresetRecord(bytes.subspan(static_cast<std::size_t>(i) * kPresetRecordBytes)
                               .first<kPresetRecordBytes>());
  }
  image = std::move(decoded);
  return true;
}

bool ReadPresetFile(const std::filesystem::path& path, RecordImage& image, std::string& error) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    const int reason = errno;
    error = FillText(UiText("PresetFile", "Cannot open preset file %1: %2."),
                     {Quoted(path), SystemReason(reason)});
    return false;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    error = FillText(UiText("PresetFile", "Cannot read preset file %1: not a regular file."),
                     {Quoted(path)});
    return false;
  }
  // One byte more than a preset holds, so a file that is too long is recognised even if it
  // grew after the stat.
  std::vector<std::uint8_t> bytes(kPresetFileBytes + 1);
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int reason = errno;
      error = FillText(UiText("PresetFile", "Cannot read preset file %1: %2."),
                       {Quoted(path), SystemReason(reason)});
      return false;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled != kPresetFileBytes) {
    const auto size = filled > kPresetFileBytes ? static_cast<std::uintmax_t>(info.st_size)
                                                : static_cast<std::uintmax_t>(filled);
    error = FillText(
        UiText("PresetFile", "Preset file %1 has %2 bytes; a preset file has exactly %3 bytes."),
        {Quoted(path), std::to_string(size), std::to_string(kPresetFileBytes)});
    return false;
  }
  bytes.resize(kPresetFileBytes);
  return DecodePreset(bytes, image, error);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& reason) {
  // Replace the file a symbolic link points to, not the link itself.
  std::error_code ec;
  std::filesystem::path target = path;
  if (std::filesystem::is_symlink(path, ec)) {
    const auto resolved = std::filesystem::weakly_canonical(path, ec);
    if (!ec) target = resolved;
  }
  if (std::filesystem::is_directory(target, ec)) {
    reason = UiText("PresetFile", "it is a folder");
    return false;
  }
  const auto folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");

  // The temporary file lives beside the target so the final rename stays on one file system.
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temp;
  int raw = -1;
  for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
    temp = folder / Join({".", target.filename().native(), ".", std::to_string(::getpid()), ".",
                          std::to_string(counter++), ".tmp"});
    // 0666 lets the umask decide, as for any newly created file.
    raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (raw < 0 && errno != EEXIST) break;
  }
  if (raw < 0) {
    reason = SystemReason(errno);
    return false;
  }
  FileDescriptor fd(raw);
  auto fail = [&](int error) {
    reason = SystemReason(error);
    ::unlink(temp.c_str());
    return false;
  };

  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) ::fchmod(fd.get(), existing.st_mode & 07777);
  if (!WriteAll(fd.get(), bytes.data(), bytes.size())) return fail(errno);
  if (::fsync(fd.get()) != 0) return fail(errno);
  if (fd.Close() != 0) return fail(errno);
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);

  // Make the rename itself durable; a failure here leaves a complete file either way.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return true;
}

bool WritePresetFile(const std::filesystem::path& path, const RecordImage& image,
                     std::string& error) {
  const auto bytes = EncodePreset(image);
  std::string reason;
  if (WriteFileAtomically(path, bytes, reason)) return true;
  error =
      FillText(UiText("PresetFile", "Cannot write preset file %1: %2."), {Quoted(path), reason});
  return false;
}

}  // namespace halvo
