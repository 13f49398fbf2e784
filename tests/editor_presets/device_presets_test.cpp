// Recalling memory modes from the processor and storing into its user presets.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "controls/progress_bar.h"
#include "editor/device_presets.h"
#include "preset_world.h"

namespace halvo::test {
namespace {

class DevicePresetsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(w.exposed); }

  void Trigger(const QString& action) {
    QAction* a = w.window().MenuAction(action);
    ASSERT_NE(a, nullptr) << action.toStdString();
    a->trigger();
  }

  PresetWorld w;
};

TEST_F(DevicePresetsTest, MenusOfferTheModesInOrder) {
  QStringList load, save;
  for (QAction* a : w.window().LoadMenu()->actions()) load << a->text();
  for (QAction* a : w.window().SaveMenu()->actions()) save << a->text();
  EXPECT_EQ(load.join(','), QStringLiteral("POP,PRO,STE,P01,P02,P03,P04,P05,P06,P07"));
  EXPECT_EQ(save.join(','), QStringLiteral("P01,P02,P03,P04,P05,P06,P07"));
}

TEST_F(DevicePresetsTest, StoringIntoP04SendsStoreModeSixAndShowsModeSix) {
  ASSERT_TRUE(w.GoOnline());
  w.Store(kAuthorityAddress, 0).Value = 1;
  w.Store(3, 0).GainCode = 301;
  w.session.Link().SendDeviceCommand(DeviceCommand::WriteParameter, 0, 3);
  w.requests.clear();
  bool busyShown = false;
  w.onRequest = [&](const ProcessorRequest&) {
    busyShown =
        !w.window().centralWidget()->isEnabled() && w.window().TransferProgress()->isVisible();
  };

  Trigger(QStringLiteral("cmdModeSave(3)"));

  const auto stores = w.RequestsOf(DeviceCommand::StoreMode);
  ASSERT_EQ(stores.size(), 1u);
  EXPECT_EQ(stores[0].a, 6);
  EXPECT_EQ(w.requests.size(), 1u);
  EXPECT_EQ(w.processor().DeviceMode(), 6);
  EXPECT_EQ(w.processor().Record(6, 0, 3)->GainCode, 301);
  EXPECT_EQ(w.session.Bulk().DeviceMode(), 6);
  EXPECT_EQ(w.Button("cmdPreShow")->Value(), 6);
  EXPECT_EQ(w.prompts.Texts(), QStringList{DevicePresets::kWritingCompleted});
  EXPECT_EQ(w.prompts.shown[0].icon, PromptIcon::Warning);
  EXPECT_TRUE(busyShown);
  EXPECT_TRUE(w.window().centralWidget()->isEnabled());
  EXPECT_FALSE(w.window().TransferProgress()->isVisible());
}

TEST_F(DevicePresetsTest, FailedStoreKeepsTheModeShown) {
  ASSERT_TRUE(w.GoOnline());
  w.Store(kAuthorityAddress, 0).Value = 1;
  const int before = w.Button("cmdPreShow")->Value();
  w.processor().Faults().silent = true;
  w.ExpireEveryAttempt();

  Trigger(QStringLiteral("cmdModeSave(0)"));

  EXPECT_EQ(w.Button("cmdPreShow")->Value(), before);
  EXPECT_EQ(w.session.Bulk().DeviceMode(), before);
  EXPECT_FALSE(w.prompts.Texts().contains(DevicePresets::kWritingCompleted));
  EXPECT_TRUE(w.window().centralWidget()->isEnabled());
  EXPECT_FALSE(w.window().TransferProgress()->isVisible());
}

// Authority management on (2592 at 0) refuses every preset, online or not, before anything
// goes out.
TEST_F(DevicePresetsTest, GuestsCannotStorePresets) {
  for (const bool online : {false, true}) {
    SCOPED_TRACE(online ? "online" : "offline");
    if (online) {
      ASSERT_TRUE(w.GoOnline());
    }
    ASSERT_EQ(w.Store(kAuthorityAddress, 0).Value, 0);  // the default image's setting
    w.prompts.shown.clear();
    Trigger(QStringLiteral("cmdModeSave(6)"));
    EXPECT_EQ(w.prompts.Texts(), QStringList{DevicePresets::kNoPermission});
    EXPECT_TRUE(w.requests.empty());
    EXPECT_EQ(w.Button("cmdPreShow")->Value(), 0);
  }
}

TEST_F(DevicePresetsTest, StoringOfflineDoesNothingElse) {
  w.Store(kAuthorityAddress, 0).Value = 1;
  Trigger(QStringLiteral("cmdModeSave(2)"));
  EXPECT_TRUE(w.prompts.shown.empty());
  EXPECT_TRUE(w.requests.empty());
  EXPECT_EQ(w.Button("cmdPreShow")->Value(), 0);
  EXPECT_TRUE(w.window().centralWidget()->isEnabled());
}

TEST_F(DevicePresetsTest, RecallWhileOfflineDoesNothing) {
  const ParameterStore before = w.model().store;
  Trigger(QStringLiteral("cmdModeLoad(4)"));
  EXPECT_TRUE(w.prompts.shown.empty());
  EXPECT_TRUE(w.requests.empty());
  EXPECT_EQ(w.session.Bulk().DeviceMode(), 0);
  EXPECT_TRUE(w.model().store == before);
}

TEST_F(DevicePresetsTest, RecallReadsTheModeIntoTheStore) {
  ASSERT_TRUE(w.GoOnline());
  w.processor().Record(5, 0, 2)->GainCode = 222;
  w.processor().Record(5, 1, 2)->GainCode = 288;
  w.processor().Record(5, 0, kSceneAddress)->Value = 1;
  w.session.Undo().PushUndoSnapshot();

  Trigger(QStringLiteral("cmdModeLoad(5)"));

  const auto reads = w.RequestsOf(DeviceCommand::ReadBlock);
  EXPECT_EQ(reads.size(), 16u);
  EXPECT_EQ(w.requests.size(), 16u);
  EXPECT_EQ(w.session.Bulk().DeviceMode(), 5);
  EXPECT_EQ(w.processor().DeviceMode(), 5);
  EXPECT_EQ(w.Button("cmdPreShow")->Value(), 5);
  EXPECT_EQ(w.Store(2, 0).GainCode, 222);
  EXPECT_EQ(w.Store(2, 1).GainCode, 288);
  EXPECT_EQ(w.model().state.CurrentMode, 1);
  EXPECT_EQ(w.Button("cmdBassMode", 1)->Value(), 1);
  EXPECT_FALSE(w.session.Undo().CanUndo());
  EXPECT_TRUE(w.prompts.shown.empty());
}

}  // namespace
}  // namespace halvo::test
