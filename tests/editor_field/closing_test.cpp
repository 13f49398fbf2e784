// Once AppClosing is set, nothing more goes to the processor: not the password window's close
// request, nor a supervision tick that runs inside the close sequence's event processing.

#include <gtest/gtest.h>

#include <QPointer>

#include "admin/frm_program_manager.h"
#include "editor/secondary_windows.h"
#include "field_world.h"

namespace halvo::test {
namespace {

TEST(Closing, WithThePasswordWindowOpenWhileOnlineNoFrameGoesOutOnceAppClosingIsSet) {
  FieldWorld world;
  world.window().show();
  ASSERT_TRUE(world.GoOnline());
  world.session.SecondaryWindows().ShowInstallerPassword();
  const QPointer<frmProgramManager> passwords = world.session.SecondaryWindows().ProgramManager();
  ASSERT_FALSE(passwords.isNull());
  ASSERT_TRUE(passwords->isVisible());

  // The next tick would send the sync byte; with a zero interval it runs in the close
  // sequence's own event processing, right after AppClosing is set.
  QTimer& timer = world.window().SupervisionTimer();
  timer.start(0);
  ASSERT_TRUE(FieldWorld::RunUntil(
      [&] { return world.state().SyncTicks() == LinkState::kSyncEveryTicks - 1; }));
  int ticksWhileClosing = 0;
  QObject::connect(&timer, &QTimer::timeout, &world.window(), [&] {
    if (world.session.AppClosing()) ++ticksWhileClosing;
  });

  world.prompts.answers.push_back(false);  // no save before exiting
  EXPECT_TRUE(world.window().close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_GT(ticksWhileClosing, 0) << "no tick ran inside the close sequence";
  EXPECT_EQ(world.writesWhileClosing, 0);
  EXPECT_EQ(world.RequestCount(DeviceCommand::PasswordCommand), 0);
  EXPECT_TRUE(passwords.isNull()) << "the password window still closes";
  EXPECT_FALSE(world.window().isVisible());
  EXPECT_EQ(world.prompts.Texts(), QStringList{frmEQ::kExitQuestion});
}

}  // namespace
}  // namespace halvo::test
