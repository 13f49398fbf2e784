// The send-and-wait operation and the receive path, against the virtual processor.
#include <gtest/gtest.h>

#include <QTimer>
#include <string>
#include <vector>

#include "link_world.h"

namespace halvo {
namespace {

using test::LinkWorld;

std::vector<std::uint8_t> FromHex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// ---- Receive path: the bytes of each chunk arrive as one report while a request waits. ----

struct ReceiveCase {
  const char* name;
  std::vector<std::string> chunks;
  bool completes;           // the waiting request completes on these bytes alone
  const char* replyPrefix;  // ReplyBuffer afterwards (when completed)
  int replyLength;
  int syncs;
};

class ReceivePath : public testing::TestWithParam<ReceiveCase> {};

TEST_P(ReceivePath, AssemblesFrames) {
  const ReceiveCase& c = GetParam();
  LinkWorld world;
  world.processor.Faults().silent = true;
  // Attempt 1 gets the case's bytes; a request still waiting then times out, and attempt 2
  // gets a valid frame. Completing on attempt 1 is what the case says.
  int completedOn = 0;
  QObject::connect(&world.link, &DeviceLink::RequestSent, &world.link, [&](auto, int attempt) {
    if (attempt == 1) {
      for (const auto& chunk : c.chunks) world.link.HandleReceivedBytes(FromHex(chunk));
      if (!world.link.ReplyPending()) {
        completedOn = 1;
        return;
      }
      world.link.TimeOuterFired();
    } else {
      world.link.HandleReceivedBytes(FromHex("fe0509535f"));
      completedOn = attempt;
    }
  });
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::ReadStatus, 0, 0));
  EXPECT_EQ(completedOn, c.completes ? 1 : 2);
  EXPECT_EQ(world.supervisor.syncs, c.syncs);
  if (c.completes) {
    const auto expected = FromHex(c.replyPrefix);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), world.link.ReplyBuffer().begin()));
    EXPECT_EQ(world.link.ReplyLength(), c.replyLength);
  }
}

const ReceiveCase kReceiveCases[] = {
    {"OneFrame", {"fe0509535f"}, true, "0953", 5, 0},
    {"BytesBeforeTheStartAreIgnored", {"0102035f", "fe0509535f"}, true, "0953", 5, 0},
    {"StartByteRestartsAssembly", {"fe0701020304", "fe0509535f"}, true, "0953", 5, 0},
    {"SyncInsideFrameIsDroppedWithoutShifting", {"fe05ff0953ff5f"}, true, "0953", 5, 2},
    {"SplitOverReports", {"fe", "05", "09", "535f"}, true, "0953", 5, 0},
    {"TwoFramesInOneReportLatestWins", {"fe05005356fe0509535f"}, true, "0953", 5, 0},
    {"SumEndingInFdCarriesZero", {"fe0509f100"}, true, "09f1", 5, 0},
    {"SumEndingInFdWithFdIsRejected", {"fe0509f1fd"}, false, "", 0, 0},
    {"BadChecksumIsDropped", {"fe05095360"}, false, "", 0, 0},
    {"LengthThreeCarriesNoPayload", {"fe0301"}, false, "", 0, 0},
    {"LengthBelowThreeIsDropped", {"fe00", "fe01", "fe0200", "fe02"}, false, "", 0, 0},
    {"OnlySyncBytes", {"ffff", "ff"}, false, "", 0, 3},
};

INSTANTIATE_TEST_SUITE_P(Link, ReceivePath, testing::ValuesIn(kReceiveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Replies carry no sequence number: a reply that comes after its request's time-out, or the
// identification reply to a request repeated while searching, arrives while the next request
// waits. Such a frame is left as late, and the wait goes on for the request's own reply.
TEST(ReceivePath, FramesThatAnswerAnotherRequestDoNotCompleteTheWaitingOne) {
  const std::string_view full = kIdentifyReplyFull;
  const std::string_view reduced = kIdentifyReplyReduced;
  const std::vector<std::uint8_t> identification(full.begin(), full.end());
  const std::vector<std::uint8_t> reducedIdentification(reduced.begin(), reduced.end());
  struct Row {
    const char* name;
    DeviceCommand command;
    int argument;
    int address;
    std::vector<std::uint8_t> late;
    std::vector<std::uint8_t> reply;
  };
  const std::vector<std::uint8_t> visibility(2 * 16, 0);
  const Row rows[] = {
      {"identification during the status read",
       DeviceCommand::ReadStatus,
       0,
       0,
       identification,
       {9, 3}},
      {"a write's reply during the status read", DeviceCommand::ReadStatus, 0, 0, {0, 'S'}, {9, 3}},
      {"the status during a write", DeviceCommand::WriteParameter, 0, 1024, {9, 0}, {0, 'S'}},
      {"a write's reply during a store", DeviceCommand::StoreMode, 4, 0, {0, 'S'}, {3, 'N'}},
      {"the status during the visibility read",
       DeviceCommand::ReadVisibility,
       0,
       0,
       {9, 0},
       visibility},
      {"identification during the visibility read", DeviceCommand::ReadVisibility, 0, 0,
       identification, visibility},
      {"a write's reply during a block read",
       DeviceCommand::ReadBlock,
       0,
       1024,
       {0, 'S'},
       {0, 100, 0, 100}},
      {"identification during a password request",
       DeviceCommand::PasswordCommand,
       0,
       kPasswordClose,
       reducedIdentification,
       {8, 'S'}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LinkWorld world;
    world.processor.Faults().silent = true;
    bool pendingAfterLate = false;
    QObject::connect(&world.link, &DeviceLink::RequestSent, &world.link, [&](auto, int attempt) {
      if (attempt != 1) return;
      world.link.HandleReceivedBytes(BuildReplyFrame(row.late));
      pendingAfterLate = world.link.ReplyPending();
      world.link.HandleReceivedBytes(BuildReplyFrame(row.reply));
    });
    ASSERT_TRUE(world.link.SendDeviceCommand(row.command, row.argument, row.address));
    EXPECT_TRUE(pendingAfterLate);
    EXPECT_EQ(world.link.ReplyPayloadLength(), static_cast<int>(row.reply.size()));
    EXPECT_TRUE(std::equal(row.reply.begin(), row.reply.end(), world.link.ReplyBuffer().begin()));
    EXPECT_EQ(world.supervisor.goOnlineCalls, 0);
  }
}

TEST(ReceivePath, IdentificationReplyWhileOfflineGoesOnline) {
  struct Row {
    const char* frame;
    int goOnline;
    bool variant;
  };
  for (const Row row :
       {Row{"fe0b484c562d38385f3120", 1, true}, Row{"fe0b484c562d38384b310c", 1, false},
        Row{"fe0b484c562d3838583119", 0, false}}) {
    LinkWorld world;
    world.supervisor.online = false;
    world.link.HandleReceivedBytes(FromHex(row.frame));
    EXPECT_EQ(world.supervisor.goOnlineCalls, row.goOnline) << row.frame;
    EXPECT_EQ(world.supervisor.lastVariant, row.variant) << row.frame;
  }
}

TEST(ReceivePath, IdentificationReplyWhileOnlineDoesNotGoOnlineAgain) {
  LinkWorld world;
  world.link.HandleReceivedBytes(FromHex("fe0b484c562d38385f3120"));
  EXPECT_EQ(world.supervisor.goOnlineCalls, 0);
  EXPECT_EQ(world.link.ReplyLength(), 11);
}

// ---- Send and wait against the virtual processor. ----

TEST(SendDeviceCommand, WriteParameterReachesTheProcessor) {
  LinkWorld world;
  world.model.state.CurrentMode = 1;
  WriteValue(world.model.store, 1024, 1, 42);  // music volume of the main output, per scene
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 1024));
  EXPECT_EQ(world.processor.Record(0, 1, 1024)->Value, 42);
  EXPECT_EQ(world.processor.Record(0, 0, 1024)->Value, 100);
  EXPECT_EQ(world.link.ReplyBuffer()[1], kAcceptedByte);
}

// The processor answers a write it does not take with [command, 'N']: a reply, and a refusal.
TEST(SendDeviceCommand, ARefusalIsToldApartFromAnAcceptance) {
  LinkWorld world;
  WriteValue(world.model.store, 1024, 0, 42);
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 1024));
  EXPECT_FALSE(world.link.LastReplyRefused());
  world.processor.Faults().refuseWrites = true;
  for (const DeviceCommand command : {DeviceCommand::WriteParameter, DeviceCommand::StoreMode}) {
    ASSERT_TRUE(
        world.link.SendDeviceCommand(command, 4, command == DeviceCommand::StoreMode ? 0 : 1024));
    EXPECT_TRUE(world.link.LastReplyRefused());
  }
  EXPECT_EQ(world.link.RefusedReplies(), 2);
  // A status reply's mode byte is no verdict, whatever its value.
  world.processor.Faults().silent = true;
  QObject::connect(&world.link, &DeviceLink::RequestSent, &world.link, [&] {
    world.link.HandleReceivedBytes(BuildReplyFrame(std::vector<std::uint8_t>{9, kRefusedByte}));
  });
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::ReadStatus, 0, 0));
  EXPECT_FALSE(world.link.LastReplyRefused());
  EXPECT_EQ(world.processor.Record(0, 0, 1024)->Value, 42);
}

TEST(SendDeviceCommand, PageBlockReplyHasThePagesRecordSizes) {
  LinkWorld world;
  world.processor.Record(3, 0, 0)->GainCode = 300;
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::ReadBlock, 3, 0));
  EXPECT_EQ(world.link.ReplyLength(), 125);  // 15 bands and one plain value
  EXPECT_EQ(GetPair(&world.link.ReplyBuffer()[4]), 300);
  EXPECT_EQ(world.processor.DeviceMode(), 3);
}

TEST(SendDeviceCommand, NineAttemptsThenOneMessageAndOffline) {
  LinkWorld world;
  world.processor.Faults().silent = true;
  world.FailEveryAttempt();
  EXPECT_FALSE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 276));
  EXPECT_EQ(world.processor.RequestCount(DeviceCommand::WriteParameter), 9);
  EXPECT_EQ(world.prompts.Texts(), QStringList{DeviceLink::kTimeoutMessage});
  EXPECT_EQ(world.prompts.shown.at(0).icon, PromptIcon::Warning);
  EXPECT_FALSE(world.supervisor.online);
  EXPECT_EQ(world.supervisor.goOfflineCalls, 1);
  EXPECT_EQ(world.link.LastFailure(), DeviceLink::Failure::NoReply);
  EXPECT_FALSE(world.link.WaitInProgress());
}

TEST(SendDeviceCommand, AlreadyOfflineIsNotRetriedAndShowsNothing) {
  LinkWorld world;
  world.supervisor.online = false;
  world.processor.Faults().silent = true;
  world.FailEveryAttempt();
  EXPECT_FALSE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 276));
  EXPECT_EQ(world.processor.TotalRequests(), 1);
  EXPECT_TRUE(world.prompts.shown.empty());
}

TEST(SendDeviceCommand, ReplyWithBadChecksumIsRetried) {
  LinkWorld world;
  world.processor.Faults().corruptChecksums = 1;
  // Once the corrupted reply has been taken in (and dropped), let the attempt time out.
  int arrivals = 0;
  QObject::connect(&world.usb, &UsbComm::DataArrival, &world.link, [&] {
    if (++arrivals == 1) {
      EXPECT_TRUE(world.link.ReplyPending());
      world.link.TimeOuterFired();
    }
  });
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::ReadStatus, 0, 0));
  EXPECT_EQ(world.processor.RequestCount(DeviceCommand::ReadStatus), 2);
  EXPECT_TRUE(world.prompts.shown.empty());
}

TEST(SendDeviceCommand, DroppedRepliesAreRetried) {
  LinkWorld world;
  world.processor.Faults().dropReplies = 3;
  QObject::connect(&world.link, &DeviceLink::RequestSent, &world.link, [&](auto, int attempt) {
    if (attempt <= 3) world.link.TimeOuterFired();
  });
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::ReadStatus, 0, 0));
  EXPECT_EQ(world.processor.RequestCount(DeviceCommand::ReadStatus), 4);
}

TEST(SendDeviceCommand, ClosingDuringTheWaitEndsItWithoutMessage) {
  LinkWorld world;
  world.processor.Faults().silent = true;
  // The close request is a user action processed inside the wait.
  QObject::connect(&world.link, &DeviceLink::RequestSent, &world.link, [&] {
    QTimer::singleShot(0, &world.link, [&] { world.supervisor.closing = true; });
  });
  EXPECT_FALSE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 276));
  EXPECT_EQ(world.processor.TotalRequests(), 1);
  EXPECT_TRUE(world.prompts.shown.empty());
  EXPECT_FALSE(world.link.WaitInProgress());
  EXPECT_FALSE(world.link.TimeOuter().isActive());
}

TEST(SendDeviceCommand, SupervisionTimeOutEndsTheWaitWithoutASecondMessage) {
  LinkWorld world;
  world.processor.Faults().silent = true;
  QObject::connect(&world.link, &DeviceLink::RequestSent, &world.link, [&] {
    QTimer::singleShot(0, &world.link, [&] {
      world.supervisor.online = false;
      world.link.EndPendingRequest();
    });
  });
  EXPECT_FALSE(world.link.SendDeviceCommand(DeviceCommand::ReadStatus, 0, 0));
  EXPECT_EQ(world.processor.TotalRequests(), 1);
  EXPECT_TRUE(world.prompts.shown.empty());
}

TEST(SendDeviceCommand, UnbuildableRequestSendsNothing) {
  LinkWorld world;
  for (int a = 768; a <= 810; ++a) world.model.transfer.At(a, 0)->Kind = kKindBand;
  EXPECT_FALSE(world.link.SendDeviceCommand(DeviceCommand::WriteBlock, 0, 768));
  EXPECT_EQ(world.link.LastFailure(), DeviceLink::Failure::NotBuildable);
  EXPECT_EQ(world.processor.TotalRequests(), 0);
  EXPECT_TRUE(world.supervisor.online);
}

// A user action processed during a wait starts further sends. They must not share the running
// request's wait: edits are queued (latest value per address) and sent right after it, and
// anything else is refused.
TEST(SendDeviceCommand, NestedSendsAreSerialised) {
  LinkWorld world(test::Options([](auto& o) { o.deviceMode = 7; }));
  std::vector<std::uint8_t> order;
  world.processor.SetObserver([&](const ProcessorRequest& r, auto) { order.push_back(r.command); });
  bool nestedRan = false;
  QObject::connect(&world.link, &DeviceLink::RequestSent, &world.link, [&](auto command, int) {
    if (command != DeviceCommand::ReadStatus) return;
    QTimer::singleShot(0, &world.link, [&] {
      nestedRan = true;
      ASSERT_TRUE(world.link.ReplyPending());
      WriteValue(world.model.store, 1024, 0, 11);
      EXPECT_TRUE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 1024));
      WriteValue(world.model.store, 1024, 0, 12);
      EXPECT_TRUE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 1024));
      EXPECT_EQ(world.link.DeferredWriteCount(), 1);
      EXPECT_FALSE(world.link.SendDeviceCommand(DeviceCommand::ReadBlock, 0, 0));
      EXPECT_EQ(world.link.LastFailure(), DeviceLink::Failure::Busy);
    });
  });
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::ReadStatus, 0, 0));
  ASSERT_TRUE(nestedRan);
  // The caller still reads its own reply; the edit went out once with the latest value.
  EXPECT_EQ(world.link.ReplyBuffer()[0], 9);
  EXPECT_EQ(world.link.ReplyBuffer()[1], 7);
  EXPECT_EQ(order, (std::vector<std::uint8_t>{9, 0}));
  EXPECT_EQ(world.processor.Record(7, 0, 1024)->Value, 12);
  EXPECT_EQ(world.link.DeferredWriteCount(), 0);
}

TEST(SendDeviceCommand, DeferredEditsAreDroppedWhenTheRunningRequestFails) {
  LinkWorld world;
  world.processor.Faults().silent = true;
  world.FailEveryAttempt();
  QObject::connect(&world.link, &DeviceLink::RequestSent, &world.link, [&](auto, int attempt) {
    if (attempt == 1) world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 1024);
  });
  EXPECT_FALSE(world.link.SendDeviceCommand(DeviceCommand::ReadStatus, 0, 0));
  EXPECT_EQ(world.processor.RequestCount(DeviceCommand::WriteParameter), 0);
  EXPECT_EQ(world.link.DeferredWriteCount(), 0);
}

}  // namespace
}  // namespace halvo
