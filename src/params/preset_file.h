#pragma once

// Preset files: the whole store as 9000 records of 28 packed little-endian bytes in store
// order (address-major, slot fastest), no header, no trailer.
//
//   EncodePresetRecord / DecodePresetRecord   one 28-byte record
//   EncodePreset(image)                       the 252000 bytes of a file
//   DecodePreset(bytes, image, error)         false, image untouched, when not 252000 bytes
//   ReadPresetFile(path, image, error)        false with a one-line reason; image untouched
//   WritePresetFile(path, image, error)       atomic: temp file, fsync, rename; on failure the
//                                             old file (if any) stays as it was

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "params/parameter_store.h"

namespace halvo {

inline constexpr std::size_t kPresetRecordBytes = 28;
inline constexpr std::size_t kPresetFileBytes =
    kPresetRecordBytes * static_cast<std::size_t>(RecordImage::kRecordCount);  // 252000
// Extensions appended by the main window's save and by the save-before-exit dialog.
inline constexpr const char* kPresetExtension = ".Orvane02";
inline constexpr const char* kPresetExtensionExit = ".orvane02";

using PresetRecordBytes = std::array<std::uint8_t, kPresetRecordBytes>;

PresetRecordBytes EncodePresetRecord(const ParamRecord& record);
ParamRecord DecodePresetRecord(std::span<const std::uint8_t, kPresetRecordBytes> bytes);

std::vector<std::uint8_t> EncodePreset(const RecordImage& image);
bool DecodePreset(std::span<const std::uint8_t> bytes, RecordImage& image, std::string& error);

bool ReadPresetFile(const std::filesystem::path& path, RecordImage& image, std::string& error);
bool WritePresetFile(const std::filesystem::path& path, const RecordImage& image,
                     std::string& error);

// Replaces the file at path (through a symbolic link, the file it points to) with the bytes, or
// leaves it as it was: written to a temporary file beside it, synced and renamed over it. False
// with the reason ("it is a folder", the system's reason) otherwise.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& reason);

}  // namespace halvo
