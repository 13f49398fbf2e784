#include "params/preset_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "params/store_ops.h"

namespace halvo {
namespace {

std::string Hex(std::span<const std::uint8_t> bytes) {
  static const char* digits = "0123456789abcdef";
  std::string text;
  for (auto b : bytes) {
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  return text;
}

class PresetCodec : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("halvo-preset-test-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    BuildDefaultImage(model);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  void WriteBytes(const std::filesystem::path& path, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    const std::string bytes(size, '\x01');
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::size_t FilesInFolder() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }

  std::filesystem::path folder;
  ParamModel model;
};

TEST_F(PresetCodec, RecordLayoutIsPackedLittleEndian) {
  ParamRecord r;
  r.Kind = 1;
  r.Value = -2;
  r.QType = 3;
  r.FreqIndex = 0x01020304;
  r.GainCode = 250;
  r.QIndex = 16;
  r.SlopeIndex = 28;
  r.Defined = kTrue;
  r.PerMode = kFalse;
  r.EQdisabled = kTrue;
  const auto bytes = EncodePresetRecord(r);
  EXPECT_EQ(Hex(bytes),
            "01"
            "feffffff"
            "03"
            "04030201"
            "fa000000"
            "10000000"
            "1c000000"
            "ffff"
            "0000"
            "ffff");
  EXPECT_EQ(DecodePresetRecord(bytes), r);
}

TEST_F(PresetCodec, DefaultImageFileRoundTrips) {
  const auto path = folder / "default.Orvane02";
  std::string error;
  ASSERT_TRUE(WritePresetFile(path, model.store, error)) << error;
  const auto bytes = ReadBytes(path);
  ASSERT_EQ(bytes.size(), 252000u);
  // Address 2560 slot 0 is record 7680.
  EXPECT_EQ(Hex(std::span(bytes).subspan(215040, 28)),
            "00"
            "14000000"
            "00"
            "00000000"
            "00000000"
            "00000000"
            "00000000"
            "ffff"
            "0000"
            "0000");
  EXPECT_EQ(Hex(std::span(bytes).subspan(0, 28)), Hex(EncodePresetRecord(*model.store.At(0, 0))));

  TransferImage read;
  ASSERT_TRUE(ReadPresetFile(path, read, error)) << error;
  EXPECT_TRUE(read == model.store);
  EXPECT_EQ(FilesInFolder(), 1u);  // no temporary file left behind
}

TEST_F(PresetCodec, EveryFieldOfEveryRecordRoundTrips) {
  RecordImage image;
  for (int i = 0; i < RecordImage::kRecordCount; ++i) {
    ParamRecord& r = image.Flat(i);
    r.Kind = static_cast<std::uint8_t>(i);
    r.Value = i * 7919 - 1000000;
    r.QType = static_cast<std::uint8_t>(255 - i % 256);
    r.FreqIndex = -i;
    r.GainCode = i << 17;
    r.QIndex = i ^ 0x5555;
    r.SlopeIndex = -i * 3;
    r.Defined = static_cast<StoredBool>(i);
    r.PerMode = static_cast<StoredBool>(-i);
    r.EQdisabled = static_cast<StoredBool>(i * 11);
  }
  RecordImage decoded;
  std::string error;
  ASSERT_TRUE(DecodePreset(EncodePreset(image), decoded, error)) << error;
  EXPECT_TRUE(decoded == image);
}

TEST_F(PresetCodec, WrongSizeIsRefusedAndChangesNothing) {
  for (std::size_t size : {std::size_t{0}, std::size_t{27}, std::size_t{251999},
                           std::size_t{252001}, std::size_t{504000}}) {
    const auto path = folder / ("size" + std::to_string(size));
    WriteBytes(path, size);
    TransferImage image = model.transfer;
    std::string error;
    EXPECT_FALSE(ReadPresetFile(path, image, error)) << size;
    EXPECT_NE(error.find(std::to_string(size) + " bytes"), std::string::npos) << error;
    EXPECT_TRUE(image == model.transfer) << size;
  }
}

TEST_F(PresetCodec, UnreadablePathsAreRefused) {
  for (const auto& path : {folder / "missing.Orvane02", folder}) {
    TransferImage image = model.transfer;
    std::string error;
    EXPECT_FALSE(ReadPresetFile(path, image, error)) << path;
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    EXPECT_TRUE(image == model.transfer);
  }
}

TEST_F(PresetCodec, OverwriteReplacesTheWholeFile) {
  const auto path = folder / "club.Orvane02";
  WriteBytes(path, 300000);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  std::string error;
  ASSERT_TRUE(WritePresetFile(path, model.store, error)) << error;
  EXPECT_EQ(ReadBytes(path), EncodePreset(model.store));
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(PresetCodec, FailedWriteLeavesNoFile) {
  std::string error;
  EXPECT_FALSE(WritePresetFile(folder / "no" / "such" / "x.Orvane02", model.store, error));
  EXPECT_NE(error.find("x.Orvane02"), std::string::npos) << error;
  EXPECT_FALSE(WritePresetFile(folder, model.store, error));
  EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(PresetCodec, WriteThroughSymlinkKeepsTheLink) {
  const auto real = folder / "real.Orvane02";
  const auto link = folder / "link.Orvane02";
  WriteBytes(real, 10);
  std::filesystem::create_symlink(real, link);
  std::string error;
  ASSERT_TRUE(WritePresetFile(link, model.store, error)) << error;
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(std::filesystem::file_size(real), 252000u);
}

TEST_F(PresetCodec, PresetFolder) {
  // A program folder the user may write but without its own "mode" folder is an installed
  // program (run as root from /usr/bin): nothing is made beside it.
  EXPECT_EQ(ChoosePresetFolder(folder, "/fallback"), std::filesystem::path("/fallback/mode"));
  EXPECT_FALSE(std::filesystem::exists(folder / "mode"));
  EXPECT_EQ(ChoosePresetFolder(folder / "absent", "/fallback"),
            std::filesystem::path("/fallback/mode"));
  // A portable install brings its "mode" folder along.
  std::filesystem::create_directory(folder / "mode");
  EXPECT_EQ(ChoosePresetFolder(folder, "/fallback"), folder / "mode");
  // A "mode" that is a file is no folder to use.
  std::filesystem::create_directory(folder / "other");
  WriteBytes(folder / "other" / "mode", 1);
  EXPECT_EQ(ChoosePresetFolder(folder / "other", "/fallback"),
            std::filesystem::path("/fallback/mode"));
  std::filesystem::remove_all(folder / "mode");
  std::string error;
  ASSERT_TRUE(EnsurePresetFolder(folder / "mode", error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(folder / "mode"));
  EXPECT_TRUE(EnsurePresetFolder(folder / "mode", error));
  WriteBytes(folder / "blocked", 1);
  EXPECT_FALSE(EnsurePresetFolder(folder / "blocked", error));
  EXPECT_NE(error.find("blocked"), std::string::npos) << error;
}

}  // namespace
}  // namespace halvo
