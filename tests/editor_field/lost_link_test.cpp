// A lost link shows its warning without holding up the link: the state changes first, the box
// is window-modal but waits for nobody, the search goes on while it is open, and a processor
// that answers again is read as usual, whether or not the user has closed the box.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "field_world.h"

namespace halvo::test {
namespace {

bool IsIdentifyReport(std::span<const std::uint8_t> report) {
  return report.size() > 3 && report[2] == kFrameStart &&
         report[3] == static_cast<std::uint8_t>(DeviceCommand::Identify);
}

// What the window showed when the warning was asked for.
struct AtNotice {
  QString caption;
  int connectStatus = -1;
  bool online = true;
};

void WatchNotices(FieldWorld& world, AtNotice& seen) {
  world.prompts.onNotice = [&world, &seen](const QString&) {
    seen = {world.window().windowTitle(), world.window().ConnectStatus(), world.state().Online()};
  };
}

void ExpectOneWindowModalTimeoutBox(FieldWorld& world) {
  const QList<QMessageBox*> open = world.prompts.boxes.OpenNotices();
  ASSERT_EQ(open.size(), 1);
  EXPECT_EQ(open[0]->text(), DeviceLink::kTimeoutMessage);
  EXPECT_EQ(open[0]->icon(), QMessageBox::Warning);
  EXPECT_EQ(open[0]->windowModality(), Qt::WindowModal);
  EXPECT_EQ(open[0]->parentWidget(), &world.window());
}

TEST(LostLink, SearchGoesOnUnderTheWarningAndTheProcessorIsReadAgainWithoutTouchingIt) {
  FieldWorld world;
  ASSERT_TRUE(world.GoOnline());
  AtNotice seen;
  WatchNotices(world, seen);
  world.processor().Faults().silent = true;

  int lostAt = 0;
  for (int tick = 1; tick <= 200 && lostAt == 0; ++tick) {
    world.state().SupervisionTick();
    if (!world.state().Online()) lostAt = tick;
  }
  ASSERT_GT(lostAt, 0);
  ASSERT_EQ(world.prompts.shown.size(), 1u);
  EXPECT_TRUE(world.prompts.shown[0].notice) << "a box that waits would stop the ticks";
  EXPECT_EQ(seen.caption, LinkState::kCaptionOffline) << "the state changes before the box";
  EXPECT_EQ(seen.connectStatus, LinkState::kStatusOffline);
  EXPECT_FALSE(seen.online);
  ExpectOneWindowModalTimeoutBox(world);

  // The tick of the loss is the first of the ten searching ticks: nine ticks (450 ms) later the
  // first identification request goes out, under the box.
  world.requests.clear();
  for (int tick = 1; tick < LinkState::kSearchEveryTicks - 1; ++tick) {
    world.state().SupervisionTick();
  }
  EXPECT_EQ(world.RequestCount(DeviceCommand::Identify), 0);
  world.state().SupervisionTick();
  EXPECT_EQ(world.RequestCount(DeviceCommand::Identify), 1);
  EXPECT_EQ(world.OpenNotices(), 1);

  // The processor answers again with another image: online and a full read, box untouched.
  world.FillProcessorImage(3);
  ASSERT_GT(world.DifferingRecords(), 0);
  world.processor().Faults().silent = false;
  ASSERT_TRUE(world.GoOnline());
  EXPECT_EQ(world.RequestCount(DeviceCommand::ReadStatus), 1);
  EXPECT_EQ(world.DifferingRecords(), 0);
  EXPECT_EQ(world.window().windowTitle(), LinkState::kCaptionOnline);
  EXPECT_EQ(world.window().ConnectStatus(), LinkState::kStatusOnline);
  ExpectOneWindowModalTimeoutBox(world);

  // Lost again while the first warning is still open: no second box.
  world.processor().Faults().silent = true;
  for (int tick = 0; tick <= LinkState::kSupervisionLimitTicks; ++tick) {
    world.state().SupervisionTick();
  }
  EXPECT_FALSE(world.state().Online());
  EXPECT_EQ(world.prompts.shown.size(), 2u);
  EXPECT_EQ(world.OpenNotices(), 1);

  // Once closed, the next loss shows a box again.
  world.prompts.boxes.OpenNotices()[0]->close();
  world.processor().Faults().silent = false;
  ASSERT_TRUE(world.GoOnline());
  world.processor().Faults().silent = true;
  for (int tick = 0; tick <= LinkState::kSupervisionLimitTicks; ++tick) {
    world.state().SupervisionTick();
  }
  ExpectOneWindowModalTimeoutBox(world);
}

TEST(LostLink, WithTheRealTimerTheSearchResumesNineTicksAfterTheLossWhileTheBoxIsOpen) {
  FieldWorld world;
  ASSERT_TRUE(world.GoOnline());
  QTimer& timer = world.session.Processor().SupervisionTimer();
  int ticks = 0;
  QObject::connect(&timer, &QTimer::timeout, &world.window(), [&ticks] { ++ticks; });
  int lossTick = -1;
  QElapsedTimer sinceLoss;
  world.prompts.onNotice = [&](const QString&) {
    lossTick = ticks;
    sinceLoss.start();
  };
  int identifyTick = -1;
  qint64 identifyMs = -1;
  int boxesAtIdentify = -1;
  world.onWrite = [&](std::span<const std::uint8_t> report) {
    if (lossTick < 0 || identifyTick >= 0 || !IsIdentifyReport(report)) return;
    identifyTick = ticks;
    identifyMs = sinceLoss.elapsed();
    boxesAtIdentify = world.OpenNotices();
  };

  world.processor().Faults().silent = true;
  timer.start();
  // A box with a loop of its own inside the tick would stop every later tick.
  ASSERT_TRUE(FieldWorld::RunUntil([&] { return identifyTick >= 0; }, 20000))
      << "no identification request after the loss (lost at tick " << lossTick << ")";
  // 450 ms of ticks: the tick of the loss already counts for the search.
  EXPECT_EQ(identifyTick - lossTick, LinkState::kSearchEveryTicks - 1);
  EXPECT_EQ(boxesAtIdentify, 1);
  RecordProperty("identify_after_loss_ms", static_cast<int>(identifyMs));

  world.FillProcessorImage(11);
  world.processor().Faults().silent = false;
  ASSERT_TRUE(FieldWorld::RunUntil(
      [&] { return world.Settled() && world.RequestCount(DeviceCommand::ReadStatus) == 2; }));
  EXPECT_EQ(world.DifferingRecords(), 0);
  EXPECT_EQ(world.OpenNotices(), 1);
  EXPECT_EQ(world.prompts.shown.size(), 1u);
}

TEST(LostLink, AFailedRequestGoesOfflineBeforeItsWarningAndTheSearchGoesOn) {
  FieldWorld world;
  ASSERT_TRUE(world.GoOnline());
  AtNotice seen;
  WatchNotices(world, seen);
  DeviceLink& link = world.session.Link();
  world.processor().Faults().dropReplies = DeviceLink::kMaxAttempts;
  // Each attempt's 600 ms run out at once.
  QObject::connect(&link, &DeviceLink::RequestSent, &link,
                   [&link] { QTimer::singleShot(0, &link, [&link] { link.TimeOuterFired(); }); });
  world.requests.clear();

  EXPECT_FALSE(link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, kFaderStepsFirstAddress));
  EXPECT_EQ(world.RequestCount(DeviceCommand::WriteParameter), DeviceLink::kMaxAttempts);
  ASSERT_EQ(world.prompts.Texts(), QStringList{DeviceLink::kTimeoutMessage});
  EXPECT_TRUE(world.prompts.shown[0].notice);
  EXPECT_FALSE(seen.online) << "the state changes before the box";
  EXPECT_EQ(seen.caption, LinkState::kCaptionOffline);
  EXPECT_EQ(seen.connectStatus, LinkState::kStatusOffline);
  ExpectOneWindowModalTimeoutBox(world);

  QObject::disconnect(&link, &DeviceLink::RequestSent, &link, nullptr);
  ASSERT_TRUE(world.GoOnline());
  EXPECT_EQ(world.RequestCount(DeviceCommand::Identify), 1);
  EXPECT_EQ(world.RequestCount(DeviceCommand::ReadStatus), 1);
  EXPECT_EQ(world.OpenNotices(), 1);
}

}  // namespace
}  // namespace halvo::test
