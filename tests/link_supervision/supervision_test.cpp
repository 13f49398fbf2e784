// Link supervision driven by direct calls of the 50 ms tick (supervisionTimer' handler) and of
// the transport's poll tick.

#include <gtest/gtest.h>

#include "link_world.h"

namespace halvo::test {
namespace {

const QString kOffline = QStringLiteral("Orvane Entertainment - offline");
const QString kOnline = QStringLiteral("Orvane Entertainment - online");
const QString kOfflineMode = QStringLiteral("Orvane Entertainment - offline mode");

TEST(Supervision, SearchingSendsOnlyIdentificationRequestsEveryTenTicks) {
  LinkWorld world;  // the processor answers, but the transport is not polled
  // A half-received frame is dropped before each identification request.
  const std::uint8_t partial[] = {kFrameStart, 40, 1, 2};
  world.link.HandleReceivedBytes(partial);

  std::vector<int> sentAtTick;
  for (int tick = 1; tick <= 100; ++tick) {
    const std::size_t before = world.writes.size();
    world.Tick();
    if (tick == 9) {
      EXPECT_EQ(world.link.AssemblyPosition(), 4);
    }
    if (world.writes.size() != before) sentAtTick.push_back(tick);
  }
  EXPECT_EQ(sentAtTick, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  EXPECT_EQ(world.link.AssemblyPosition(), 0);
  const auto identify = BuildIdentifyRequest();
  EXPECT_EQ(world.WritesOf(identify), 10);
  EXPECT_EQ(world.writes.size(), 10u);
  EXPECT_EQ(world.RequestsOf(DeviceCommand::Identify).size(), 10u);
  EXPECT_TRUE(world.RequestsOf(DeviceCommand::Identify).front().checksumOk);
  EXPECT_EQ(world.window.markerPulseTicks, 100);
  EXPECT_TRUE(world.state.Searching());
  EXPECT_TRUE(world.prompts.shown.empty());
}

TEST(Supervision, OfflineModeStopsTheSearchAndOnlineModeResumesIt) {
  LinkWorld world;
  world.state.OfflineModeChosen();
  EXPECT_EQ(world.window.caption, kOfflineMode);
  EXPECT_FALSE(world.window.onlineModeTicked);
  EXPECT_TRUE(world.window.offlineModeTicked);
  world.Tick(100);
  EXPECT_TRUE(world.writes.empty());

  world.state.OnlineModeChosen();
  EXPECT_EQ(world.window.caption, kOffline);
  EXPECT_TRUE(world.window.onlineModeTicked);
  EXPECT_FALSE(world.window.offlineModeTicked);
  world.Tick(10);
  EXPECT_EQ(world.WritesOf(BuildIdentifyRequest()), 1);
  EXPECT_TRUE(world.prompts.shown.empty());
}

class Variant : public testing::TestWithParam<bool> {};

TEST_P(Variant, HandshakeGoesOnlineWithTheVariantsControls) {
  const bool reduced = GetParam();
  VirtualProcessorOptions options;
  options.reducedVariant = reduced;
  LinkWorld world(options);
  world.window.connectStatus = -1;
  world.Handshake();
  EXPECT_TRUE(world.state.Online());
  EXPECT_EQ(world.state.ModelVariant(), reduced);
  EXPECT_EQ(world.window.reducedVariant, reduced);
  EXPECT_EQ(world.window.pageZeroSelections, 1);
  EXPECT_EQ(world.window.caption, kOnline);
  EXPECT_EQ(world.window.connectStatus, 1);
  EXPECT_TRUE(world.state.BulkReadPending());
}

INSTANTIATE_TEST_SUITE_P(Supervision, Variant, testing::Bool());

TEST(Supervision, IdentificationReplyIsIgnoredWhileInOfflineMode) {
  LinkWorld world;
  world.Tick(10);  // the request is answered; the answer waits in the transport
  world.state.OfflineModeChosen();
  world.usb.PollTick();
  EXPECT_FALSE(world.state.Online());
  EXPECT_FALSE(world.state.BulkReadPending());
  EXPECT_EQ(world.window.caption, kOfflineMode);
  EXPECT_EQ(world.window.pageZeroSelections, 0);
}

struct KeepAliveCase {
  int syncEveryTicks;  // the processor's 0xFF arrives after this many ticks
  int lostAtTick;      // 0: never within the run
};

class KeepAlive : public testing::TestWithParam<KeepAliveCase> {};

TEST_P(KeepAlive, OneReceivedSyncByteResetsTheSupervision) {
  const KeepAliveCase c = GetParam();
  LinkWorld world;
  world.window.progressShowContent = true;
  world.Handshake();
  ASSERT_TRUE(world.state.Online());

  int lostAt = 0;
  for (int tick = 1; tick <= 1000 && lostAt == 0; ++tick) {
    world.Tick();
    if (!world.state.Online()) lostAt = tick;
    if (tick % c.syncEveryTicks == 0) world.link.HandleReceivedBytes(kSync);
  }
  EXPECT_EQ(lostAt, c.lostAtTick);
  const int ticksOnline = c.lostAtTick == 0 ? 1000 : c.lostAtTick;
  // One sync byte each second while online, and the progress bar advances with it.
  EXPECT_EQ(world.WritesOf(kSync), ticksOnline / 20);
  EXPECT_EQ(world.window.progressValue, ticksOnline / 20);
  if (c.lostAtTick == 0) {
    EXPECT_TRUE(world.prompts.shown.empty());
    EXPECT_EQ(world.window.caption, kOnline);
    return;
  }
  EXPECT_EQ(world.prompts.Texts(), QStringList{DeviceLink::kTimeoutMessage});
  EXPECT_TRUE(world.prompts.shown[0].notice) << "a box that waited would stop the ticks";
  EXPECT_EQ(world.window.caption, kOffline);
  EXPECT_EQ(world.window.connectStatus, 0);
  // Searching again: the next identification request goes out ten ticks later.
  world.writes.clear();
  world.Tick(10);
  EXPECT_EQ(world.WritesOf(BuildIdentifyRequest()), 1);
  EXPECT_EQ(world.writes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Supervision, KeepAlive,
                         testing::Values(KeepAliveCase{100, 0}, KeepAliveCase{101, 101},
                                         KeepAliveCase{102, 101}));

// A tick can run inside the close sequence's event processing: once AppClosing is set it
// sends nothing (no sync byte, no identification request), starts no read and drops no link.
TEST(Supervision, OnceClosingTheTickStartsNoFrameAndShowsNothing) {
  LinkWorld online;
  online.Handshake();
  ASSERT_TRUE(online.state.Online());
  ASSERT_TRUE(online.state.BulkReadPending());
  online.appClosing = true;
  online.writes.clear();
  online.Tick(1000);
  EXPECT_TRUE(online.writes.empty());
  EXPECT_TRUE(online.state.Online()) << "no loss is declared while closing";
  EXPECT_TRUE(online.prompts.shown.empty());
  QCoreApplication::processEvents();
  EXPECT_FALSE(online.window.events.contains("show progress")) << "no read starts";

  LinkWorld searching;
  searching.appClosing = true;
  searching.Tick(100);
  EXPECT_TRUE(searching.writes.empty());
}

TEST(Supervision, OfflineModeWhileOnlineDropsTheLinkAndTheImageIsReadAgainLater) {
  LinkWorld world;
  ASSERT_TRUE(world.HandshakeAndFullRead());
  world.state.OnlineModeChosen();  // already allowed: the link stays and says so
  EXPECT_EQ(world.window.caption, kOnline);
  world.state.OfflineModeChosen();
  EXPECT_FALSE(world.state.Online());
  EXPECT_EQ(world.window.caption, kOfflineMode);
  EXPECT_EQ(world.window.connectStatus, 0);
  // A request still waiting then fails; the offline-mode caption stays.
  static_cast<LinkSupervisor&>(world.state).GoOffline();
  EXPECT_EQ(world.window.caption, kOfflineMode);

  world.state.OnlineModeChosen();
  world.requests.clear();
  world.window.events.clear();
  ASSERT_TRUE(world.HandshakeAndFullRead());
  EXPECT_EQ(world.window.caption, kOnline);
  EXPECT_EQ(world.requests.size(), 1u + 1u + 10u + 16u);
  EXPECT_TRUE(world.prompts.shown.empty());
}

// The hidden online switch holds whether online is allowed; the status button toggles it.
TEST(Supervision, StatusButtonAllowsAndForbidsOnline) {
  LinkWorld world;
  world.Handshake();
  ASSERT_TRUE(world.state.Online());
  EXPECT_EQ(world.state.OnlineSwitchCaption(), QStringLiteral("联机开启"));

  struct Step {
    QString onlineSwitch;
    bool offlineMode;
    bool online;
    int status;
    QString caption;
  };
  const Step steps[] = {
      {"Allow online", false, true, 1, kOnline},             // still online
      {"Not allowed online", true, false, 2, kOfflineMode},  // dropped, no message
      {"Allow online", false, false, 0, kOffline},           // searching again
      {"Not allowed online", true, false, 2, kOfflineMode},
  };
  for (const Step& step : steps) {
    world.state.ConnectStatusClicked();
    EXPECT_EQ(world.state.OnlineSwitchCaption(), step.onlineSwitch);
    EXPECT_EQ(world.state.OfflineMode(), step.offlineMode);
    EXPECT_EQ(world.state.Online(), step.online);
    EXPECT_EQ(world.window.connectStatus, step.status);
    EXPECT_EQ(world.window.caption, step.caption);
  }
  world.writes.clear();
  world.Tick(50);
  EXPECT_TRUE(world.writes.empty());
  EXPECT_TRUE(world.prompts.shown.empty());
}

}  // namespace
}  // namespace halvo::test
