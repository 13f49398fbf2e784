// The processor listed but not to be opened (missing access rights), as the editor and
// --check-device meet it.
#include <gtest/gtest.h>

#include "device/inprocess_backend.h"
#include "editor/link_status_line.h"
#include "editor_world.h"
#include "link/link_text.h"
#include "link/usb_comm.h"
#include "session/device_backend.h"

namespace halvo::test {
namespace {

TEST(DeviceCheck, ExitCodeAndReportPerFinding) {
  struct Row {
    const char* name;
    bool attached;
    bool denied;
    int exitCode;
    const char* reportStart;
  };
  for (const Row row : {Row{"usable", true, false, 0, "Processor found at inprocess:0"},
                        Row{"none", false, false, 1, "No processor found (USB 1210:0042)."},
                        Row{"no access", true, true, 2, "The processor is connected"}}) {
    VirtualProcessor processor;
    InProcessBackend backend;
    if (row.attached) backend.Attach(processor);
    backend.SetAccessDenied(0, row.denied);
    const DeviceFinding finding = CheckForDevice(backend);
    EXPECT_EQ(DeviceCheckExitCode(finding), row.exitCode) << row.name;
    EXPECT_TRUE(DescribeFinding(finding).startsWith(QLatin1String(row.reportStart)))
        << row.name << ": " << DescribeFinding(finding).toStdString();
  }
}

// The editor keeps searching while it explains, once, without a modal box, and goes online as
// soon as the rights are there.
TEST(DeviceAccess, EditorExplainsOnceWithoutBlockingAndConnectsOnceAllowed) {
  EditorWorld world;
  InProcessBackend& backend = *world.session.InProcess();
  UsbComm& usb = world.session.Transport();
  LinkState& state = world.session.Supervision();
  auto now = UsbComm::Clock::now();
  usb.SetClock([&now] { return now; });
  backend.SetAccessDenied(0, true);

  for (int search = 0; search < 4; ++search) {
    now += std::chrono::milliseconds(UsbComm::kSearchIntervalMs);
    usb.PollTick();
    for (int i = 0; i < LinkState::kSearchEveryTicks; ++i) state.SupervisionTick();
  }
  EXPECT_FALSE(state.Online());
  EXPECT_TRUE(usb.AccessDenied());
  ASSERT_EQ(world.prompts.shown.size(), 1u);
  EXPECT_TRUE(world.prompts.shown[0].notice);
  EXPECT_TRUE(world.prompts.shown[0].text.contains(QLatin1String("70-halvo.rules")));
  EXPECT_EQ(world.window().windowTitle(), QStringLiteral("Orvane Entertainment - offline"));

  backend.SetAccessDenied(0, false);
  now += std::chrono::milliseconds(UsbComm::kSearchIntervalMs);
  usb.PollTick();
  ASSERT_TRUE(usb.IsOpen());
  world.prompts.shown.clear();
  EXPECT_TRUE(world.GoOnline());
  EXPECT_TRUE(world.prompts.shown.empty());
}

// The status line says "no access" only while a refused processor is there: unplugged, the
// editor is searching again.
TEST(DeviceAccess, StatusLineLeavesNoAccessWhenTheProcessorIsUnplugged) {
  EditorWorld world;
  InProcessBackend& backend = *world.session.InProcess();
  UsbComm& usb = world.session.Transport();
  LinkStatusLine* line = world.window().StatusLine();
  ASSERT_NE(line, nullptr);
  backend.SetAccessDenied(0, true);
  usb.Connect();
  line->Refresh();
  ASSERT_EQ(line->Text(), QStringLiteral("no access to the processor"));

  backend.Unplug(0);
  usb.Connect();
  line->Refresh();
  EXPECT_EQ(line->Text(), LinkStateText(LinkHealthState::Searching));

  // Offline mode chosen meanwhile: unplugging shows offline mode, not the search.
  backend.Replug(0);
  usb.Connect();
  world.session.Supervision().OfflineModeChosen();
  usb.Connect();
  line->Refresh();
  ASSERT_EQ(line->Text(), QStringLiteral("no access to the processor"));
  backend.Unplug(0);
  usb.Connect();
  line->Refresh();
  EXPECT_EQ(line->Text(), LinkStateText(LinkHealthState::OfflineMode));
}

}  // namespace
}  // namespace halvo::test
