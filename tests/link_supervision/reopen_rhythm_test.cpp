// The transport's 101-tick check against a device that behaves as hidraw does: the last close of
// the interface loses the input reports on their way, and the next open blocks for 50 ms.
#include <gtest/gtest.h>

#include "link_world.h"

namespace halvo::test {
namespace {

struct RhythmRun {
  bool fullRead = false;
  int writesDone = 0;
  int retries = 0;
  int lostReports = 0;
  int opens = 0;
  int enumerations = 0;
  int pollTicks = 0;
};

// A full read and 200 parameter writes, paced as a full-speed interrupt endpoint behind a
// processor that takes a few milliseconds to answer, with the transport's poll timer (and so
// its 101-tick checks) running throughout. The writes go on until the transport has been
// opened minOpens times: a check that falls just after a reply has come loses nothing, so a
// run of one or two checks may lose nothing by chance.
RhythmRun FullReadAndWrites(UsbComm::ReopenPolicy policy, int minOpens = 1) {
  LinkWorld world;
  world.backend.SetUsbCadence(true);
  world.processor.Faults().latencyMs = 4;
  world.usb.SetReopenPolicy(policy);
  RhythmRun run;
  QObject::connect(&world.link, &DeviceLink::RequestSent, &world.link,
                   [&run](DeviceCommand, int attempt) { run.retries += attempt > 1 ? 1 : 0; });
  QObject::connect(&world.usb.PollTimer(), &QTimer::timeout, [&run] { ++run.pollTicks; });
  world.usb.Start();
  world.Tick(LinkState::kSearchEveryTicks);
  if (LinkWorld::RunUntil([&] { return world.state.Online(); })) {
    world.Tick();  // starts the full read
    run.fullRead =
        LinkWorld::RunUntil([&] { return world.window.events.contains("hide progress"); });
  }
  for (int i = 0; i < 200 || (world.backend.Opens() < minOpens && i < 2000); ++i) {
    WriteValue(world.model.store, 1024, 0, i % 200);
    if (world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 1024)) ++run.writesDone;
  }
  world.usb.Stop();
  run.lostReports = world.backend.LostReports();
  run.opens = world.backend.Opens();
  run.enumerations = world.backend.Enumerations();
  return run;
}

TEST(ReopenRhythm, KeepingTheWorkingHandleLosesNoReply) {
  const RhythmRun run = FullReadAndWrites(UsbComm::ReopenPolicy::WhenBroken);
  EXPECT_TRUE(run.fullRead);
  EXPECT_EQ(run.writesDone, 200);
  EXPECT_EQ(run.retries, 0);
  EXPECT_EQ(run.lostReports, 0);
  EXPECT_EQ(run.opens, 1);
  EXPECT_GT(run.enumerations, 1) << "no 101-tick check ran while the link was busy; "
                                 << run.pollTicks << " poll ticks";
}

// The fixed rhythm of closing and opening again at every check: a reply on its way at the
// close is gone, and its request waits 600 ms for the retry.
TEST(ReopenRhythm, ReopeningAtEveryCheckLosesReplies) {
  const RhythmRun run = FullReadAndWrites(UsbComm::ReopenPolicy::EveryCheck, 8);
  EXPECT_GT(run.opens, 1) << run.pollTicks << " poll ticks";
  EXPECT_GT(run.lostReports, 0) << run.opens << " opens";
  EXPECT_GT(run.retries, 0);
}

}  // namespace
}  // namespace halvo::test
