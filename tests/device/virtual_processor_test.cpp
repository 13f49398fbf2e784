// The virtual processor: what it answers, what it keeps, and its injected faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "device/virtual_processor.h"
#include "link/packet.h"
#include "params/page_tables.h"
#include "params/store_ops.h"

namespace halvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds requests the way the editor does.
struct Editor {
  Editor() { BuildDefaultImage(model); }
  Bytes Request(DeviceCommand command, int argument, int address, int mode = 0) {
    const int length = packet.Build(command, argument, address, model, mode);
    EXPECT_GT(length, 0);
    return {packet.Bytes().begin(), packet.Bytes().end()};
  }
  ParamModel model;
  DevicePacket packet;
};

Bytes Report(const Bytes& payload) {
  Bytes report(65, 0);
  report[0] = 1;
  report[1] = static_cast<std::uint8_t>(payload.size());
  std::copy(payload.begin(), payload.end(), report.begin() + 2);
  return report;
}

// Sends one request in output reports of 63 bytes; returns the payloads of the frames answered.
std::vector<Bytes> Ask(VirtualProcessor& p, const Bytes& request) {
  Bytes stream;
  for (std::size_t at = 0; at < request.size(); at += 63) {
    const Bytes part(
        request.begin() + static_cast<std::ptrdiff_t>(at),
        request.begin() + static_cast<std::ptrdiff_t>(std::min(at + 63, request.size())));
    for (const auto& input : p.HandleOutputReport(Report(part))) {
      EXPECT_EQ(input[0], 2);
      stream.insert(stream.end(), input.begin() + 2, input.begin() + 2 + input[1]);
    }
  }
  std::vector<Bytes> frames;
  for (std::size_t i = 0; i < stream.size();) {
    EXPECT_EQ(stream[i], kFrameStart);
    const std::size_t length = stream[i + 1];
    const auto frame = std::span(stream).subspan(i, length);
    EXPECT_EQ(Checksum(frame.first(length - 1)), frame.back());
    frames.emplace_back(frame.begin() + 2, frame.end() - 1);
    i += length;
  }
  return frames;
}

Bytes AskOne(VirtualProcessor& p, const Bytes& request) {
  const auto frames = Ask(p, request);
  EXPECT_EQ(frames.size(), 1u);
  return frames.empty() ? Bytes{} : frames[0];
}

const Bytes kAccepted0{0, kAcceptedByte};

TEST(VirtualProcessor, AnswersIdentificationInBothVariants) {
  struct Row {
    bool reduced;
    std::string reply;
  };
  for (const Row& row : {Row{false, "HLV-88K1"}, Row{true, "HLV-88_1"}}) {
    VirtualProcessorOptions options;
    options.reducedVariant = row.reduced;
    VirtualProcessor p(options);
    const auto request = BuildIdentifyRequest();
    EXPECT_EQ(AskOne(p, Bytes(request.begin(), request.end())),
              Bytes(row.reply.begin(), row.reply.end()));
  }
}

TEST(VirtualProcessor, AnswersEverySyncByte) {
  VirtualProcessor p;
  const auto reports = p.HandleOutputReport(Report({kSyncByte, kSyncByte}));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0][1], 2);
  EXPECT_EQ(reports[0][2], kSyncByte);
  EXPECT_EQ(reports[0][3], kSyncByte);
  EXPECT_EQ(p.SyncsReceived(), 2);
}

TEST(VirtualProcessor, ReadStatusReportsTheDeviceMode) {
  VirtualProcessorOptions options;
  options.deviceMode = 6;
  VirtualProcessor p(options);
  Editor editor;
  EXPECT_EQ(AskOne(p, editor.Request(DeviceCommand::ReadStatus, 0, 0)), (Bytes{9, 6}));
}

// Every page block has the size the editor's image gives it, and no byte after the start of a
// frame reads as frame start or sync.
TEST(VirtualProcessor, PageBlocksHaveTheImagesRecordSizes) {
  VirtualProcessor p;
  Editor editor;
  for (int page = 0; page < kPageCount; ++page) {
    const int first = editor.model.state.PageFirstAddress[page];
    const int last = editor.model.state.PageLastAddress[page];
    if (page >= 8) editor.packet.ModeByteOverride = 0;
    const Bytes reply = AskOne(p, editor.Request(DeviceCommand::ReadBlock, 0, first));
    EXPECT_EQ(static_cast<int>(reply.size()), BlockPayloadSize(editor.model.store, first, last))
        << page;
    for (const std::uint8_t b : reply) EXPECT_LT(b, kFrameStart) << page;
  }
}

TEST(VirtualProcessor, WriteParameterFollowsTheScenesAndSharedRecords) {
  VirtualProcessor p;
  Editor editor;
  auto& store = editor.model.store;
  // 1024 belongs to the scene; 1028 (left channel volume) is shared by both scenes.
  WriteValue(store, 1024, 1, 55);
  WriteValue(store, 1028, 1, 66);
  EXPECT_EQ(AskOne(p, editor.Request(DeviceCommand::WriteParameter, 0, 1024, 1)), kAccepted0);
  EXPECT_EQ(AskOne(p, editor.Request(DeviceCommand::WriteParameter, 0, 1028, 1)), kAccepted0);
  EXPECT_EQ(p.Record(0, 1, 1024)->Value, 55);
  EXPECT_EQ(p.Record(0, 0, 1024)->Value, 100);
  EXPECT_EQ(p.Record(0, 0, 1028)->Value, 66);
  EXPECT_EQ(p.Record(0, 1, 1028)->Value, 66);

  store.At(3, 0)->EQdisabled = kTrue;
  store.At(3, 0)->FreqIndex = 77;
  EXPECT_EQ(AskOne(p, editor.Request(DeviceCommand::WriteParameter, 0, 3, 0)), kAccepted0);
  EXPECT_TRUE(IsTrue(p.Record(0, 0, 3)->EQdisabled));
  EXPECT_EQ(p.Record(0, 0, 3)->FreqIndex, 77);
}

TEST(VirtualProcessor, RefusesWritesOutsideThePagesOrOfTheWrongForm) {
  VirtualProcessor p;
  Editor editor;
  // 20 lies past the music page's last address; 3 is a band but gets a plain value.
  Bytes outside = editor.Request(DeviceCommand::WriteParameter, 0, 20);
  EXPECT_EQ(AskOne(p, outside), (Bytes{0, 'N'}));
  editor.model.store.At(3, 0)->Kind = kKindPlain;
  EXPECT_EQ(AskOne(p, editor.Request(DeviceCommand::WriteParameter, 0, 3)), (Bytes{0, 'N'}));
  EXPECT_EQ(p.Record(0, 0, 3)->Value, 0);
  EXPECT_EQ(p.Record(0, 0, 3)->GainCode, 250);
  // A block whose records do not match the page is refused whole.
  editor.model.transfer.At(1024, 0)->Kind = kKindBand;
  editor.model.transfer.At(1024, 0)->Value = 1;
  EXPECT_EQ(AskOne(p, editor.Request(DeviceCommand::WriteBlock, 0, 1024)), (Bytes{2, 'N'}));
  EXPECT_EQ(p.Record(0, 0, 1024)->Value, 100);
  EXPECT_EQ(p.RejectedRequests(), 0);
}

TEST(VirtualProcessor, ModesStoreRecallAndBlockWrites) {
  VirtualProcessor p;
  Editor editor;
  WriteValue(editor.model.store, 1024, 0, 11);
  AskOne(p, editor.Request(DeviceCommand::WriteParameter, 0, 1024));
  // StoreMode copies the current mode and makes the target current.
  EXPECT_EQ(AskOne(p, editor.Request(DeviceCommand::StoreMode, 5, 0)), (Bytes{3, 'S'}));
  EXPECT_EQ(p.DeviceMode(), 5);
  EXPECT_EQ(p.Record(5, 0, 1024)->Value, 11);
  // A block read recalls its mode.
  const Bytes block = AskOne(p, editor.Request(DeviceCommand::ReadBlock, 2, 1024));
  EXPECT_EQ(p.DeviceMode(), 2);
  EXPECT_EQ(GetPair(block.data()), 100);
  // A block write of the disco slot of mode 9 lands there, shared records in both slots.
  editor.model.transfer.At(1024, 1)->Value = 21;
  editor.model.transfer.At(1028, 1)->Value = 22;
  EXPECT_EQ(AskOne(p, editor.Request(DeviceCommand::WriteBlock, 11 + 9, 1024)), (Bytes{2, 'S'}));
  EXPECT_EQ(p.DeviceMode(), 9);
  EXPECT_EQ(p.Record(9, 1, 1024)->Value, 21);
  EXPECT_EQ(p.Record(9, 0, 1024)->Value, 100);
  EXPECT_EQ(p.Record(9, 0, 1028)->Value, 22);
  // Pages 8..10 take their mode from the override.
  editor.model.transfer.At(2048, 0)->Value = 31;
  editor.packet.ModeByteOverride = 4;
  EXPECT_EQ(AskOne(p, editor.Request(DeviceCommand::WriteBlock, 4, 2048)), (Bytes{2, 'S'}));
  EXPECT_EQ(p.Record(4, 0, 2048)->Value, 31);
  EXPECT_EQ(p.Record(9, 0, 2048)->Value, 100);
}

TEST(VirtualProcessor, VisibilityTwoBytesPerItemOfThePageList) {
  VirtualProcessorOptions options;
  options.hiddenItems = {{3, 0}, {3, 40}, {0, 15}};
  VirtualProcessor p(options);
  Editor editor;
  for (int page = 0; page < 10; ++page) {
    const Bytes reply = AskOne(p, editor.Request(DeviceCommand::ReadVisibility, 0, page));
    ASSERT_EQ(static_cast<int>(reply.size()), 2 * PageItemCount(page)) << page;
    for (int item = 0; item < PageItemCount(page); ++item) {
      const bool hidden = (page == 3 && (item == 0 || item == 40)) || (page == 0 && item == 15);
      EXPECT_EQ(reply[2 * item + 1] & 1, hidden ? 1 : 0) << page << ":" << item;
    }
  }
  EXPECT_EQ(AskOne(p, editor.Request(DeviceCommand::ReadVisibility, 0, 10)), (Bytes{5, 'N'}));
}

struct PasswordCase {
  const char* name;
  int kind;
  int operation;
  std::string digits;  // old and new for a change
  bool accepted;
  std::string lockAfter;
  std::string authorityAfter;
};

class Passwords : public testing::TestWithParam<PasswordCase> {};

TEST_P(Passwords, VerifyAndChange) {
  const PasswordCase& c = GetParam();
  VirtualProcessorOptions options;
  options.lockPassword = "4321";
  options.authorityPassword = "135790";
  VirtualProcessor p(options);
  Editor editor;
  editor.packet.StorePasswordDigits(c.digits, 0);
  EXPECT_EQ(AskOne(p, editor.Request(DeviceCommand::PasswordCommand, c.kind, c.operation)),
            (Bytes{8, c.accepted ? kAcceptedByte : std::uint8_t{'N'}}));
  EXPECT_EQ(p.Password(0), c.lockAfter);
  EXPECT_EQ(p.Password(2), c.authorityAfter);
}

const PasswordCase kPasswordCases[] = {
    {"LockRight", 0, 0, "4321", true, "4321", "135790"},
    {"LockWrong", 0, 0, "4322", false, "4321", "135790"},
    {"AuthorityRight", 2, 0, "135790", true, "4321", "135790"},
    {"AuthorityWithLockDigits", 2, 0, "4321", false, "4321", "135790"},
    {"ChangeLock", 0, 1, "43210000", true, "0000", "135790"},
    {"ChangeAuthority", 2, 1, "135790246802", true, "4321", "246802"},
    {"ChangeWithWrongOld", 2, 1, "135791246802", false, "4321", "135790"},
    {"CloseIsAccepted", 2, 2, "", true, "4321", "135790"},
    {"NonDigitIsRefused", 0, 0, "43:1", false, "4321", "135790"},
};

INSTANTIATE_TEST_SUITE_P(VirtualProcessor, Passwords, testing::ValuesIn(kPasswordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VirtualProcessor, UnknownPasswordKindAndCommandAreRefused) {
  VirtualProcessor p;
  // kind 1 has no digits: built by hand, the editor never sends it.
  Bytes password{kFrameStart, 8, 0, 1, 0, 9, kFiller, kFiller, 0};
  password.back() = Checksum(std::span(password).first(8));
  EXPECT_EQ(AskOne(p, password), (Bytes{8, 'N'}));
  Bytes unknown{kFrameStart, 4, 0, 0, 0, 9, kFiller, kFiller, 0};
  unknown.back() = Checksum(std::span(unknown).first(8));
  EXPECT_EQ(AskOne(p, unknown), (Bytes{4, 'N'}));
}

TEST(VirtualProcessor, RequestWithBadChecksumIsIgnored) {
  VirtualProcessor p;
  Editor editor;
  Bytes request = editor.Request(DeviceCommand::ReadStatus, 0, 0);
  request.back() ^= 1;
  EXPECT_TRUE(Ask(p, request).empty());
  EXPECT_EQ(p.RejectedRequests(), 1);
}

TEST(VirtualProcessor, RequestAssemblyAcrossReportsAndRestarts) {
  VirtualProcessor p;
  Editor editor;
  const Bytes request = editor.Request(DeviceCommand::ReadStatus, 0, 0);
  // A broken start, then the request in two reports with a sync byte in the middle.
  EXPECT_TRUE(p.HandleOutputReport(Report({kFrameStart, 9, 0x23})).empty());
  const Bytes first(request.begin(), request.begin() + 4);
  Bytes second{kSyncByte};
  second.insert(second.end(), request.begin() + 4, request.end());
  EXPECT_TRUE(p.HandleBytes(first).empty());
  EXPECT_EQ(p.HandleBytes(second), (Bytes{kSyncByte, kFrameStart, 5, 9, 0, 0x0C}));
}

TEST(VirtualProcessor, Faults) {
  Editor editor;
  const Bytes status = editor.Request(DeviceCommand::ReadStatus, 0, 0);
  {
    VirtualProcessor p;
    p.Faults().silent = true;
    EXPECT_TRUE(p.HandleOutputReport(Report({kSyncByte})).empty());
    EXPECT_TRUE(p.HandleOutputReport(Report(status)).empty());
    EXPECT_EQ(p.TotalRequests(), 1);
  }
  {
    VirtualProcessor p;
    p.Faults().dropReplies = 1;
    EXPECT_TRUE(Ask(p, status).empty());
    EXPECT_EQ(Ask(p, status).size(), 1u);
  }
  {
    VirtualProcessor p;
    p.Faults().corruptChecksums = 1;
    const Bytes stream = p.HandleBytes(status);
    ASSERT_EQ(stream.size(), 5u);
    EXPECT_NE(Checksum(std::span(stream).first(4)), stream[4]);
    EXPECT_EQ(Ask(p, status).size(), 1u);  // the next one is sound
  }
  {
    VirtualProcessor p;
    p.Faults().doubleFrames = true;
    const auto reports = p.HandleOutputReport(Report(status));
    ASSERT_EQ(reports.size(), 1u);  // two frames in one report
    EXPECT_EQ(reports[0][1], 10);
    EXPECT_EQ(Ask(p, status).size(), 2u);
  }
  {
    VirtualProcessor p;
    p.Faults().splitReplyBytes = 4;
    const auto reports =
        p.HandleOutputReport(Report(editor.Request(DeviceCommand::ReadBlock, 0, 0)));
    ASSERT_EQ(reports.size(), 32u);  // 125 bytes in fours
    EXPECT_EQ(reports[31][1], 1);
  }
}

// Reply frames lost or spoilt at random, each with its chance; sync bytes are never touched, and
// the same seed gives the same run.
TEST(VirtualProcessor, RandomFaultsFollowTheirChancesAndTheSeed) {
  Editor editor;
  const Bytes status = editor.Request(DeviceCommand::ReadStatus, 0, 0);
  const auto run = [&](std::uint32_t seed) {
    VirtualProcessor p;
    p.SeedFaults(seed);
    p.Faults().dropChance = 0.01;
    p.Faults().corruptChance = 0.005;
    std::vector<int> outcome;  // per request: 0 sound, 1 dropped, 2 wrong checksum
    for (int i = 0; i < 20000; ++i) {
      const Bytes stream = p.HandleBytes(status);
      EXPECT_EQ(p.HandleBytes(Bytes{kSyncByte}), Bytes{kSyncByte});
      if (stream.empty()) {
        outcome.push_back(1);
      } else {
        const bool sound = Checksum(std::span(stream).first(stream.size() - 1)) == stream.back();
        outcome.push_back(sound ? 0 : 2);
      }
    }
    EXPECT_EQ(std::count(outcome.begin(), outcome.end(), 1), p.DroppedReplies());
    EXPECT_EQ(std::count(outcome.begin(), outcome.end(), 2), p.CorruptedReplies());
    return outcome;
  };
  const std::vector<int> first = run(7);
  // 200 and 100 expected; the bounds are about four standard deviations.
  EXPECT_NEAR(std::count(first.begin(), first.end(), 1), 200, 60);
  EXPECT_NEAR(std::count(first.begin(), first.end(), 2), 100, 40);
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);

  VirtualProcessor p;
  p.Faults().latencyMs = 5;
  EXPECT_EQ(p.NextReportLatencyMs(), 5);
  p.Faults().latencyJitterMs = 20;
  int low = 100, high = 0;
  for (int i = 0; i < 2000; ++i) {
    const int ms = p.NextReportLatencyMs();
    low = std::min(low, ms);
    high = std::max(high, ms);
  }
  EXPECT_EQ(low, 5);
  EXPECT_EQ(high, 25);
}

}  // namespace
}  // namespace halvo
