// Bulk transfers against the in-process virtual processor, with the transport's poll timer
// running (each request is answered on the next poll).

#include <gtest/gtest.h>

#include <QTimer>
#include <array>

#include "image_records.h"
#include "link_world.h"
#include "params/page_tables.h"

namespace halvo::test {
namespace {

using Header = std::array<int, 3>;  // command, header byte A (mode byte), header byte B (page)

std::vector<Header> Headers(const std::vector<ProcessorRequest>& requests) {
  std::vector<Header> out;
  for (const auto& r : requests) out.push_back({r.command, r.a, r.b});
  return out;
}

// The 16 block requests of one image: pass 1 pages 0..7, pass 2 pages 0 and 4..7 in the DISCO
// slot, pass 3 the device pages with the mode in the mode byte.
std::vector<Header> BlockHeaders(DeviceCommand command, int mode) {
  const int c = static_cast<int>(command);
  std::vector<Header> out;
  for (int page : {0, 1, 2, 3, 4, 5, 6, 7}) out.push_back({c, mode, page});
  for (int page : {0, 4, 5, 6, 7}) out.push_back({c, 11 + mode, page});
  for (int page : {8, 9, 10}) out.push_back({c, mode, page});
  return out;
}

// Gives every field that travels a value of its own, per address and scene slot; a record shared
// by the scenes gets the same values in both slots, as the processor keeps it.
void FillDistinct(const EditorState& pages, int seed,
                  const std::function<ParamRecord*(int address, int slot)>& at) {
  ForEachReadRecord(pages, [&](int a, int slot) {
    const bool perMode = IsTrue(at(a, kSlotSing)->PerMode);
    ParamRecord& r = *at(a, slot);
    const int k = a * 7 + (perMode ? slot * 3 : 0) + seed;
    if (a < kFirstSharedAddress && r.Kind == kKindBand) {
      r.QType = static_cast<std::uint8_t>(k % 3);
      r.SlopeIndex = k % 9;
      r.FreqIndex = k % 362;
      r.GainCode = k % 501;
      r.QIndex = k % 101;
      r.EQdisabled = ToStored(k % 4 == 0);
    } else {
      r.Value = k % 997;
    }
  });
}

int Differing(const EditorState& pages, const ImageView& left, const ImageView& right) {
  return static_cast<int>(DifferingRecords(pages, left, right).size());
}

auto ImageOf(ParameterStore& image) {
  return [&image](int a, int slot) { return image.At(a, slot); };
}
auto ProcessorMode(VirtualProcessor& processor, int mode) {
  return [&processor, mode](int a, int slot) { return processor.Record(mode, slot, a); };
}

const QStringList kReadStart = {"disable", "show progress", "close frmRec"};

TEST(BulkRead, FullReadAfterHandshakeUsesTheProcessorsModeAndFillsStoreAndVisibility) {
  VirtualProcessorOptions options;
  options.deviceMode = 4;
  options.hiddenItems = {{0, 2}, {5, 1}};
  LinkWorld world(options);
  const EditorState& pages = world.model.state;
  FillDistinct(pages, 1, ProcessorMode(world.processor, 4));
  world.processor.Record(4, 0, 2568)->Value = 30;
  world.processor.Record(4, 0, 2569)->Value = 40;
  world.processor.Record(4, 0, 2570)->Value = 50;
  world.processor.Record(4, 0, kSceneAddress)->Value = 1;
  world.processor.Record(4, 0, kAutoControlAddress)->Value = 0;
  world.undo.PushUndoSnapshot();

  ASSERT_TRUE(world.HandshakeAndFullRead());

  std::vector<Header> expected = {{0xFA, 0x23, 0x23}, {9, 0x23, 0x23}};
  for (int page = 0; page < 10; ++page) expected.push_back({5, 0, page});
  for (const Header& h : BlockHeaders(DeviceCommand::ReadBlock, 4)) expected.push_back(h);
  EXPECT_EQ(Headers(world.requests), expected);

  EXPECT_EQ(world.bulk.DeviceMode(), 4);
  EXPECT_EQ(world.window.modeDisplay, 4);
  EXPECT_EQ(Differing(pages, ImageOf(world.model.store), ProcessorMode(world.processor, 4)), 0);
  for (int page = 0; page < 10; ++page) {
    for (int item = 0; item < PageItemCount(page); ++item) {
      const bool hidden = (page == 0 && item == 2) || (page == 5 && item == 1);
      EXPECT_EQ(world.model.visibility.ItemVisibility(item, page), hidden ? 1 : 0)
          << page << "/" << item;
    }
  }
  EXPECT_TRUE(world.model.visibility.AddressHidden(PageItems(0)[2].Local));
  EXPECT_TRUE(world.model.visibility.AddressHidden(5 * kPageSize + PageItems(5)[1].Local));

  EXPECT_EQ(world.window.faderMaxValue, (std::array<int, 3>{30, 40, 50}));
  EXPECT_EQ(world.model.state.CurrentMode, 1);
  EXPECT_FALSE(world.model.state.AutoModeControl);
  EXPECT_EQ(world.window.events,
            (kReadStart + QStringList{"scene 1 0", "enable", "refresh", "hide progress"}));
  EXPECT_FALSE(world.undo.CanUndo());
  EXPECT_TRUE(world.state.Online());
  EXPECT_TRUE(world.prompts.shown.empty());
}

// A processor whose page 0 reply is one byte short or long: the data-count message, the read
// stops there, and the finish steps run.
class DataCount : public testing::TestWithParam<int> {};

TEST_P(DataCount, APageReplyOfTheWrongSizeStopsTheRead) {
  const int change = GetParam();
  LinkWorld world;
  world.Handshake();
  ASSERT_TRUE(world.state.Online());

  // Page 0 holds 15 bands and one plain value: 122 payload bytes.
  const int first = world.model.state.PageFirstAddress[0];
  ASSERT_EQ(BlockPayloadSize(world.model.store, first, world.model.state.PageLastAddress[0]),
            15 * 8 + 2);
  // The store starts from other values, so that what the reply carried shows.
  FillDistinct(world.model.state, 5, ImageOf(world.model.store));
  const ParameterStore before = world.model.store;

  VirtualProcessor twin;  // the same image: gives the reply the processor would send
  world.backend.SetWriteObserver([&](int, std::span<const std::uint8_t> report) {
    if (report[2] != kFrameStart || report[3] != static_cast<int>(DeviceCommand::ReadBlock)) {
      return;
    }
    std::vector<std::uint8_t> frame = twin.HandleBytes(report.subspan(2, report[1]));
    std::vector<std::uint8_t> payload(frame.begin() + 2, frame.end() - 1);
    if (change < 0) payload.pop_back();
    if (change > 0) payload.push_back(7);
    world.processor.Faults().dropReplies = 1;
    for (auto& input : twin.ToInputReports(BuildReplyFrame(payload))) {
      world.backend.InjectInputReport(0, input);
    }
  });

  world.usb.Start();
  const bool ok = world.bulk.BulkRead(0, false, DeviceCommand::ReadBlock);
  world.usb.Stop();

  EXPECT_FALSE(ok);
  ASSERT_EQ(world.prompts.shown.size(), 1u);
  EXPECT_EQ(world.prompts.shown[0].text,
            QStringLiteral("Number of returned data is not as expected. Please check! "));
  EXPECT_EQ(world.prompts.shown[0].icon, PromptIcon::Warning);
  EXPECT_EQ(world.RequestsOf(DeviceCommand::ReadBlock).size(), 1u);
  // The bands came in whole; the plain value only when the reply carried all of it.
  for (int a = first; a < first + 15; ++a) {
    EXPECT_EQ(*world.model.store.At(a, 0), *twin.Record(0, 0, a)) << a;
  }
  EXPECT_EQ(*world.model.store.At(first + 15, 0),
            change > 0 ? *twin.Record(0, 0, first + 15) : *before.At(first + 15, 0));
  EXPECT_EQ(world.window.events.mid(3),
            (QStringList{QStringLiteral("scene %1 %2")
                             .arg(world.model.state.CurrentMode)
                             .arg(world.model.state.AutoModeControl ? 1 : 0),
                         "enable", "refresh", "hide progress"}));
  EXPECT_TRUE(world.state.Online());
}

INSTANTIATE_TEST_SUITE_P(BulkRead, DataCount, testing::Values(-1, 1));

TEST(BulkRead, UnpluggingDuringTheReadEndsItCleanly) {
  LinkWorld world;
  world.processor.Record(0, 0, kSceneAddress)->Value = 1;
  world.Handshake();
  world.undo.PushUndoSnapshot();

  int blocks = 0;
  world.processor.SetObserver([&](const ProcessorRequest& r, std::span<const std::uint8_t>) {
    if (r.command == static_cast<int>(DeviceCommand::ReadBlock) && ++blocks == 5) {
      world.backend.Unplug(0);
    }
  });
  // Nothing answers any more; the supervision declares the loss inside the request's wait.
  int lastAttempt = 0;
  QObject::connect(&world.link, &DeviceLink::RequestSent, &world.link,
                   [&](DeviceCommand, int attempt) {
                     lastAttempt = attempt;
                     if (blocks < 5) return;
                     QMetaObject::invokeMethod(
                         &world.link, [&] { world.Tick(101); }, Qt::QueuedConnection);
                   });

  world.usb.Start();
  world.Tick();  // starts the full read
  ASSERT_TRUE(LinkWorld::RunUntil([&] { return world.window.events.contains("hide progress"); }));
  world.usb.Stop();

  EXPECT_EQ(blocks, 5);
  EXPECT_EQ(lastAttempt, 1);
  EXPECT_EQ(world.prompts.Texts(), QStringList{DeviceLink::kTimeoutMessage});
  EXPECT_FALSE(world.state.Online());
  EXPECT_EQ(world.window.caption, QStringLiteral("Orvane Entertainment - offline"));
  EXPECT_EQ(world.window.connectStatus, 0);
  EXPECT_TRUE(world.window.enabled);
  EXPECT_FALSE(world.window.progressVisible);
  EXPECT_EQ(world.window.events.mid(3),
            (QStringList{"scene 0 0", "enable", "refresh", "hide progress"}));
  EXPECT_FALSE(world.undo.CanUndo());
}

TEST(BulkRead, SyncBytesKeepFlowingDuringASlowRead) {
  LinkWorld world;
  world.Handshake();
  ASSERT_TRUE(world.state.Online());
  world.processor.Faults().latencyMs = 20;
  world.window.progressShowContent = true;
  int syncs = 0;
  int syncsDuringRead = 0;
  world.backend.SetWriteObserver([&](int, std::span<const std::uint8_t> report) {
    if (report[1] != 1 || report[2] != kSyncByte) return;
    ++syncs;
    if (world.bulk.Running()) ++syncsDuringRead;
  });

  // The main window's timer, at a faster pace so that the slow read spans many ticks.
  QTimer supervisionTimer;
  supervisionTimer.setInterval(1);
  QObject::connect(&supervisionTimer, &QTimer::timeout, [&] { world.state.SupervisionTick(); });
  world.usb.Start();
  supervisionTimer.start();
  ASSERT_TRUE(LinkWorld::RunUntil([&] { return world.window.events.contains("hide progress"); }));
  supervisionTimer.stop();
  world.usb.Stop();

  EXPECT_GT(syncsDuringRead, 0);
  EXPECT_EQ(world.window.progressValue, syncs);
  EXPECT_EQ(world.RequestsOf(DeviceCommand::ReadBlock).size(), 16u);
  EXPECT_TRUE(world.state.Online());
  EXPECT_TRUE(world.prompts.shown.empty());
}

TEST(BulkWrite, WriteThenReadBackRoundTripsAModifiedTransferImage) {
  VirtualProcessorOptions options;
  options.deviceMode = 6;
  LinkWorld world(options);
  ASSERT_TRUE(world.HandshakeAndFullRead());
  const EditorState& pages = world.model.state;
  world.model.transfer = world.model.store;
  FillDistinct(pages, 3, ImageOf(world.model.transfer));
  ASSERT_GT(Differing(pages, ImageOf(world.model.store), ImageOf(world.model.transfer)), 0);
  world.requests.clear();
  world.window.events.clear();
  world.undo.PushUndoSnapshot();

  world.usb.Start();
  EXPECT_TRUE(world.bulk.BulkWrite(6));
  EXPECT_EQ(Headers(world.requests), BlockHeaders(DeviceCommand::WriteBlock, 6));
  EXPECT_EQ(world.window.events,
            (QStringList{"disable", "show progress", "hide progress", "enable"}));
  EXPECT_FALSE(world.undo.CanUndo());

  world.requests.clear();
  EXPECT_TRUE(world.bulk.BulkRead(6, false, DeviceCommand::ReadBackBlock));
  world.usb.Stop();
  EXPECT_EQ(Headers(world.requests), BlockHeaders(DeviceCommand::ReadBackBlock, 6));
  EXPECT_EQ(Differing(pages, ImageOf(world.model.store), ImageOf(world.model.transfer)), 0);
  EXPECT_TRUE(world.prompts.shown.empty());
}

// While a request waits, its reply is taken as soon as it is waiting, not at the transport's
// next poll: here the poll never runs at all.
TEST(BulkWrite, RepliesAreTakenWhileTheRequestWaits) {
  LinkWorld world;
  world.Handshake();
  EXPECT_TRUE(world.bulk.BulkWrite(0));
  EXPECT_EQ(world.RequestsOf(DeviceCommand::WriteBlock).size(), 16u);
  EXPECT_TRUE(world.prompts.shown.empty());
}

TEST(BulkWrite, APageTooLongForOnePacketIsAnInternalFault) {
  LinkWorld world;
  world.Handshake();
  const EditorState& pages = world.model.state;
  // The first page whose records, all as bands, no longer fit one packet.
  int page = 0;
  while (page < 8 && 7 + 8 * (pages.PageLastAddress[static_cast<std::size_t>(page)] -
                              pages.PageFirstAddress[static_cast<std::size_t>(page)] + 1) <=
                         255) {
    ++page;
  }
  ASSERT_LT(page, 8);
  for (int a = pages.PageFirstAddress[static_cast<std::size_t>(page)];
       a <= pages.PageLastAddress[static_cast<std::size_t>(page)]; ++a) {
    world.model.transfer.At(a, kSlotSing)->Kind = kKindBand;
  }

  world.usb.Start();
  EXPECT_FALSE(world.bulk.BulkWrite(0));
  world.usb.Stop();

  ASSERT_EQ(world.prompts.shown.size(), 1u);
  EXPECT_EQ(world.prompts.shown[0].text, QStringLiteral("Error writing data to the device!"));
  EXPECT_EQ(world.prompts.shown[0].icon, PromptIcon::Error);
  EXPECT_EQ(world.RequestsOf(DeviceCommand::WriteBlock).size(), static_cast<std::size_t>(page));
  EXPECT_EQ(world.window.events.mid(2), (QStringList{"hide progress", "enable"}));
  EXPECT_TRUE(world.state.Online());
  EXPECT_EQ(world.link.ModeByteOverride(), 0);
}

TEST(BulkWrite, AWriteWithoutReplyShowsOnlyTheTimeOutMessage) {
  LinkWorld world;
  world.Handshake();
  world.processor.Faults().silent = true;
  // Each attempt's 600 ms run out at once.
  int attempts = 0;
  QObject::connect(&world.link, &DeviceLink::RequestSent, &world.link, [&](DeviceCommand, int) {
    ++attempts;
    QMetaObject::invokeMethod(&world.link, &DeviceLink::TimeOuterFired, Qt::QueuedConnection);
  });

  world.usb.Start();
  EXPECT_FALSE(world.bulk.BulkWrite(0));
  world.usb.Stop();

  EXPECT_EQ(attempts, DeviceLink::kMaxAttempts);
  EXPECT_EQ(world.prompts.Texts(), QStringList{DeviceLink::kTimeoutMessage});
  EXPECT_FALSE(world.state.Online());
  EXPECT_EQ(world.window.events,
            (QStringList{"disable", "show progress", "hide progress", "enable"}));
}

}  // namespace
}  // namespace halvo::test
