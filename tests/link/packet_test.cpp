// Golden request bytes, one table row per case.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "link/packet.h"
#include "params/store_ops.h"

namespace halvo {
namespace {

std::string ToHex(std::span<const std::uint8_t> bytes) {
  static const char* digits = "0123456789abcdef";
  std::string text;
  for (const std::uint8_t b : bytes) {
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  return text;
}

struct RequestCase {
  const char* name;
  std::function<void(ParamModel&, DevicePacket&)> setup;
  DeviceCommand command;
  int argument;
  int address;
  int currentMode;
  const char* expected;
};

class GoldenRequests : public testing::TestWithParam<RequestCase> {};

TEST_P(GoldenRequests, MatchTheWire) {
  const RequestCase& c = GetParam();
  ParamModel model;
  BuildDefaultImage(model);
  DevicePacket packet;
  if (c.setup) c.setup(model, packet);
  const int length = packet.Build(c.command, c.argument, c.address, model, c.currentMode);
  EXPECT_EQ(ToHex(packet.Bytes()), c.expected);
  EXPECT_EQ(static_cast<std::size_t>(length) * 2, std::string(c.expected).size());
}

void Band5(ParamModel& m, bool disabled) {
  ParamRecord& r = *m.store.At(5, kSlotSing);
  r.QType = 0;
  r.SlopeIndex = 10;
  r.FreqIndex = 120;
  r.GainCode = 250;
  r.QIndex = 30;
  r.EQdisabled = ToStored(disabled);
}

void Value276(ParamModel& m, int v) { WriteValue(m.store, 276, kSlotDisco, v); }

const RequestCase kRequests[] = {
    {"PlainWriteAt276InDisco", [](auto& m, auto&) { Value276(m, 1000); },
     DeviceCommand::WriteParameter, 0, 276, 1, "fe0001011409040021"},
    {"BandWriteAt5", [](auto& m, auto&) { Band5(m, false); }, DeviceCommand::WriteParameter, 0, 5,
     0, "fe000000050f000a00780100001eb3"},
    {"DisabledBandAddsThirtyThousand", [](auto& m, auto&) { Band5(m, true); },
     DeviceCommand::WriteParameter, 0, 5, 0, "fe000000050f000a78780100001e2b"},
    {"ChecksumSum252Stays", [](auto& m, auto&) { Value276(m, 223); }, DeviceCommand::WriteParameter,
     0, 276, 1, "fe000101140900dffc"},
    {"ChecksumSum253IsZero", [](auto& m, auto&) { Value276(m, 224); },
     DeviceCommand::WriteParameter, 0, 276, 1, "fe000101140900e000"},
    {"ChecksumSum254IsZero", [](auto& m, auto&) { Value276(m, 225); },
     DeviceCommand::WriteParameter, 0, 276, 1, "fe000101140900e100"},
    {"ChecksumSum255IsZero", [](auto& m, auto&) { Value276(m, 226); },
     DeviceCommand::WriteParameter, 0, 276, 1, "fe000101140900e200"},
    // Device-wide addresses go with mode byte 0 and the value of slot 0, whatever the scene.
    {"SharedAddressUsesSlotZero",
     [](auto& m, auto&) {
       m.store.At(2590, 0)->Value = 1;
       m.store.At(2590, 1)->Value = 7;
     },
     DeviceCommand::WriteParameter, 5, 2590, 1, "fe00000a1e09000130"},
    {"ReadBlockSlotOneModeOne", nullptr, DeviceCommand::ReadBlock, 12, 1024, 0,
     "fe0b0c040009232368"},
    {"ReadBackBlock", nullptr, DeviceCommand::ReadBackBlock, 2, 0, 0, "fe0102000009232350"},
    {"StoreMode", nullptr, DeviceCommand::StoreMode, 6, 0, 0, "fe0306000009232356"},
    {"ReadVisibility", nullptr, DeviceCommand::ReadVisibility, 0, 3, 0, "fe0500030009232355"},
    {"ReadStatus", nullptr, DeviceCommand::ReadStatus, 0, 0, 0, "fe09232323092323bf"},
    {"PasswordVerify", [](auto&, auto& p) { p.StorePasswordDigits("1234", 0); },
     DeviceCommand::PasswordCommand, 0, 0, 0, "fe080000000b010203041b"},
    {"PasswordChange",
     [](auto&, auto& p) {
       p.StorePasswordDigits("123456", 0);
       p.StorePasswordDigits("654321", 6);
     },
     DeviceCommand::PasswordCommand, 2, 1, 0, "fe080002011301020304050606050403020146"},
    {"PasswordClose", nullptr, DeviceCommand::PasswordCommand, 0, 2, 0, "fe0800000209232357"},
    {"WriteBlockOfRecordingPage", [](auto&, auto& p) { p.ModeByteOverride = 4; },
     DeviceCommand::WriteBlock, 4, 2048, 0, "fe020408001900640064006400640064006400640050006495"},
    // Requests that cannot be built send nothing.
    {"VisibilityPageOutsideByte", nullptr, DeviceCommand::ReadVisibility, 0, 300, 0, ""},
    {"UnknownPasswordKind", nullptr, DeviceCommand::PasswordCommand, 1, 0, 0, ""},
    {"AddressOutsideStore", nullptr, DeviceCommand::ReadBlock, 0, 3000, 0, ""},
    {"IdentifyIsNotSentThisWay", nullptr, DeviceCommand::Identify, 0, 0, 0, ""},
    {"BlockLongerThan255",
     [](auto& m, auto&) {
       for (int a = 768; a <= 810; ++a) m.transfer.At(a, 0)->Kind = kKindBand;
     },
     DeviceCommand::WriteBlock, 0, 768, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Packet, GoldenRequests, testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Packet, ModeByteOverrideIsUsedOnce) {
  ParamModel model;
  BuildDefaultImage(model);
  DevicePacket packet;
  packet.ModeByteOverride = 3;
  packet.Build(DeviceCommand::ReadBlock, 0, 2048, model, 0);
  EXPECT_EQ(ToHex(packet.Bytes()), "fe0b03080009232363");
  EXPECT_EQ(packet.ModeByteOverride, 0);
  packet.Build(DeviceCommand::ReadBlock, 0, 2048, model, 0);
  EXPECT_EQ(ToHex(packet.Bytes()), "fe0b00080009232360");
}

TEST(Packet, IdentifyRequestUsesThePlainSum) {
  EXPECT_EQ(ToHex(BuildIdentifyRequest()), "fefa2323230f48414c564f5f4551df");
}

TEST(Packet, WriteBlockOfDiscoSlotTakesSlotOneOfTheTransferImage) {
  ParamModel model;
  BuildDefaultImage(model);
  model.transfer.At(1024, 0)->Value = 1;
  model.transfer.At(1024, 1)->Value = 2;
  DevicePacket packet;
  ASSERT_GT(packet.Build(DeviceCommand::WriteBlock, 11, 1024, model, 0), 0);
  EXPECT_EQ(packet.Bytes()[kRequestHeaderSize + 1], 2);
  ASSERT_GT(packet.Build(DeviceCommand::WriteBlock, 0, 1024, model, 0), 0);
  EXPECT_EQ(packet.Bytes()[kRequestHeaderSize + 1], 1);
}

TEST(Packet, RecordFormsRoundTrip) {
  ParamRecord band;
  band.QType = 2;
  band.SlopeIndex = 28;
  band.FreqIndex = 361;
  band.GainCode = 370;
  band.QIndex = 100;
  band.EQdisabled = kTrue;
  std::uint8_t bytes[kBandRecordSize];
  ASSERT_EQ(EncodeRecord(band, true, bytes), kBandRecordSize);
  ParamRecord back;
  DecodeRecord(bytes, true, back);
  EXPECT_EQ(back.FreqIndex, 361);
  EXPECT_TRUE(IsTrue(back.EQdisabled));
  EXPECT_EQ(back.GainCode, 370);
  EXPECT_EQ(back.QIndex, 100);
  EXPECT_EQ(back.SlopeIndex, 28);
  EXPECT_EQ(back.QType, 2);
}

// Values outside a pair's range would put 0xFE/0xFF into the frame and break framing.
TEST(Packet, ValuesOutsideAPairAreClampedNotWrapped) {
  struct Row {
    int value;
    int expected;
  };
  for (const Row row : {Row{-5, 0}, Row{62499, 62499}, Row{70000, 62499}, Row{1000, 1000}}) {
    std::uint8_t pair[2];
    PutPair(pair, row.value);
    EXPECT_LT(pair[0], kPairBase);
    EXPECT_LT(pair[1], kPairBase);
    EXPECT_EQ(GetPair(pair), row.expected) << row.value;
  }
}

TEST(Packet, IdentificationReplyForms) {
  const auto match = [](std::string_view text) {
    return MatchIdentifyReply(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  };
  EXPECT_EQ(match("HLV-88_1"), std::optional<bool>(true));
  EXPECT_EQ(match("HLV-88K1"), std::optional<bool>(false));
  EXPECT_EQ(match("HLV-88K1 and more"), std::optional<bool>(false));
  EXPECT_EQ(match("HLV-88X1"), std::nullopt);
  EXPECT_EQ(match("HLV-89_1"), std::nullopt);
  EXPECT_EQ(match("HLV-88_"), std::nullopt);
}

TEST(Packet, ReplyFramesCarryTheCheckedLength) {
  const std::uint8_t payload[] = {9, 0x53};
  EXPECT_EQ(ToHex(BuildReplyFrame(payload)), "fe0509535f");
  EXPECT_TRUE(BuildReplyFrame({}).empty());
  const std::vector<std::uint8_t> tooLong(251, 1);
  EXPECT_TRUE(BuildReplyFrame(tooLong).empty());
}

}  // namespace
}  // namespace halvo
