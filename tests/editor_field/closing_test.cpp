// Once AppClosing is set, nothing more goes to the processor: not the password window's close
// request, nor a supervision tick that runs inside the close sequence's event processing.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>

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
  QTimer& timer = world.session.Processor().SupervisionTimer();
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

// The user closes the window while an edit waits for the processor's reply. The exit question
// and the warning wait for the user; shown inside the wait, they would hold it and the link's
// timers with it. They come after it, in the same order.
TEST(Closing, DuringARequestWaitTheQuestionAndTheWarningComeAfterTheWait) {
  FieldWorld world;
  world.window().show();
  ASSERT_TRUE(world.GoOnline());
  world.processor().Faults().silent = true;
  DeviceLink& link = world.session.Link();
  QStringList shownDuringWait;
  world.prompts.onWaitingPrompt = [&](const QString& text) {
    if (link.WaitInProgress()) shownDuringWait << text;
  };
  // The window system's close request, delivered once the edit's request is on its way.
  bool closeRequested = false;
  world.onWrite = [&](std::span<const std::uint8_t>) {
    if (closeRequested) return;
    closeRequested = true;
    QCoreApplication::postEvent(world.window().windowHandle(), new QCloseEvent);
  };
  world.requests.clear();
  world.prompts.answers.push_back(false);  // no save before exiting

  QTest::keyClick(world.window().windowHandle(), 'w');  // fader 1 up: a write that waits
  ASSERT_TRUE(FieldWorld::RunUntil([&] { return !world.window().isVisible(); }));

  EXPECT_TRUE(shownDuringWait.isEmpty()) << shownDuringWait.join('|').toStdString();
  EXPECT_EQ(world.prompts.Texts(), (QStringList{frmEQ::kExitQuestion, frmEQ::kDiscontinueWarning}));
  EXPECT_EQ(world.RequestCount(DeviceCommand::WriteParameter), 1)
      << "closing ends the wait without a second attempt";
  EXPECT_EQ(world.writesWhileClosing, 0);
}

}  // namespace
}  // namespace halvo::test
