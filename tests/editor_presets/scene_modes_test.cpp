// Scene buttons, automatic scene control and the scene copy on the main window.

#include <gtest/gtest.h>

#include "editor/scene_modes.h"
#include "preset_world.h"

namespace halvo::test {
namespace {

// Each test builds its own PresetWorld, so model, store, prompts and recorded requests start from
// their defaults. SetUp stops a test whose main window was never exposed, because every click
// below acts on that window's buttons.
class SceneModesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(w.exposed); }

  // cmdBassMode(0..1), then cmdBassAutoControl2(0..1), then the hidden switch.
  std::vector<int> SceneButtons() {
    // The order matches each expected vector below: scene button 0, scene button 1, automatic
    // button 0 (off), automatic button 1 (on), then the hidden switch.
    return {w.Button("cmdBassMode", 0)->Value(), w.Button("cmdBassMode", 1)->Value(),
            w.Button("cmdBassAutoControl2", 0)->Value(),
            w.Button("cmdBassAutoControl2", 1)->Value(), w.Button("cmdBassAutoControl")->Value()};
  }

  PresetWorld w;
};

// With automatic control on, a manual scene choice is answered with the warning prompt alone.
// Neither CurrentMode nor the scene record in slot 0 moves from 0.
TEST_F(SceneModesTest, AutomaticControlRefusesAManualSceneChoice) {
  PresetWorld::Click(w.Button("cmdBassAutoControl2", 1));
  ASSERT_TRUE(w.model().state.AutoModeControl);
  EXPECT_EQ(w.Store(kAutoControlAddress, 0).Value, 1);
  // The prompts raised by switching automatic control on are cleared, so the check below sees only
  // what the scene click raises.
  w.prompts.shown.clear();

  PresetWorld::Click(w.Button("cmdBassMode", 1));

  ASSERT_EQ(w.prompts.Texts(), QStringList{SceneModes::kAutoControlWarning});
  EXPECT_EQ(w.prompts.shown[0].icon, PromptIcon::Warning);
  EXPECT_EQ(w.model().state.CurrentMode, 0);
  EXPECT_EQ(w.Store(kSceneAddress, 0).Value, 0);
  // {0,0,0,1,1} means neither scene button is lit and the "on" button and hidden switch are at 1.
  // This is the same picture as right after automatic control was switched on, so the refused
  // click changed no button.
  EXPECT_EQ(SceneButtons(), (std::vector<int>{0, 0, 0, 1, 1}));
}

TEST_F(SceneModesTest, SwitchingAutomaticControlOffInDiscoLightsDiscoAgain) {
  // A snapshot is already pushed, yet CanUndo is expected false after the scene click: a scene
  // change leaves nothing to undo.
  w.session.Undo().PushUndoSnapshot();
  PresetWorld::Click(w.Button("cmdBassMode", 1));
  EXPECT_EQ(w.model().state.CurrentMode, 1);
  EXPECT_EQ(w.Store(kSceneAddress, 0).Value, 1);
  EXPECT_FALSE(w.session.Undo().CanUndo());
  EXPECT_EQ(SceneButtons(), (std::vector<int>{0, 1, 0, 0, 0}));

  PresetWorld::Click(w.Button("cmdBassAutoControl2", 1));
  // While automatic control is on, both scene buttons go dark even though CurrentMode is still 1.
  EXPECT_EQ(SceneButtons(), (std::vector<int>{0, 0, 0, 1, 1}));

  PresetWorld::Click(w.Button("cmdBassAutoControl2", 0));
  EXPECT_FALSE(w.model().state.AutoModeControl);
  EXPECT_EQ(w.Store(kAutoControlAddress, 0).Value, 0);
  // Switching off lights DISCO (index 1) again because CurrentMode stayed 1 the whole time, and
  // automatic button 0 takes the place of button 1.
  EXPECT_EQ(SceneButtons(), (std::vector<int>{0, 1, 1, 0, 0}));
  // No prompt on this path, unlike the refused manual choice above.
  EXPECT_TRUE(w.prompts.shown.empty());
}

// The hidden two-position switch drives the same state as the two buttons.
TEST_F(SceneModesTest, HiddenAutomaticSwitchMirrorsTheButtons) {
  // SetValue only moves the switch; the model follows once ToggleSceneControl runs.
  w.Button("cmdBassAutoControl")->SetValue(1);
  w.presets.ToggleSceneControl();
  EXPECT_TRUE(w.model().state.AutoModeControl);
  EXPECT_EQ(SceneButtons(), (std::vector<int>{0, 0, 0, 1, 1}));
  w.Button("cmdBassAutoControl")->SetValue(0);
  w.presets.ToggleSceneControl();
  // Off again, with CurrentMode 0, lights scene button 0 and automatic button 0. Compare
  // {0,1,1,0,0} for the same step in DISCO.
  EXPECT_EQ(SceneButtons(), (std::vector<int>{1, 0, 1, 0, 0}));
}

// Online, each click sends exactly one WriteParameter. Its address is rebuilt as b * kPageSize +
// c, and the processor's record in its current device mode must then hold 1.
TEST_F(SceneModesTest, SceneChangesReachTheProcessorWhileOnline) {
  ASSERT_TRUE(w.GoOnline());
  PresetWorld::Click(w.Button("cmdBassMode", 1));
  PresetWorld::Click(w.Button("cmdBassAutoControl2", 1));
  const auto writes = w.RequestsOf(DeviceCommand::WriteParameter);
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes[0].b * kPageSize + writes[0].c, kSceneAddress);
  EXPECT_EQ(writes[1].b * kPageSize + writes[1].c, kAutoControlAddress);
  EXPECT_EQ(w.processor().Record(w.processor().DeviceMode(), 0, kSceneAddress)->Value, 1);
  EXPECT_EQ(w.processor().Record(w.processor().DeviceMode(), 0, kAutoControlAddress)->Value, 1);
}

TEST_F(SceneModesTest, OfflineCopyFromSingFillsDiscoAndSendsNothing) {
  std::vector<std::vector<std::uint8_t>> reports;
  // Every raw report written to the in-process device is collected here; the offline copy must
  // produce none.
  w.session.InProcess()->SetWriteObserver(
      [&](int, std::span<const std::uint8_t> r) { reports.emplace_back(r.begin(), r.end()); });
  ASSERT_NE(w.Store(2, 0), w.Store(2, 1));  // page 0 differs between the scenes by default
  // 2100 lies in the range the later comment calls device-wide (slot 0 alone from 2048 on). The
  // loop still expects slot 1 to take this 17, so a copy from SING covers every address.
  w.Store(2100, 0).Value = 17;
  const ParameterStore before = w.model().store;
  w.session.Undo().PushUndoSnapshot();
  // One queued true answers Yes to the copy question.
  w.prompts.answers = {true};

  PresetWorld::Click(w.Button("cmdModeCopy"));

  EXPECT_EQ(w.prompts.Texts(),
            (QStringList{SceneModes::kCopySingQuestion, SceneModes::kCopyFinished}));
  EXPECT_EQ(w.prompts.shown[1].icon, PromptIcon::Warning);
  // For every address, slot 1 now equals the old slot 0, slot 0 itself is unchanged and slot 2 is
  // untouched.
  for (int a = 0; a < kAddressCount; ++a) {
    ASSERT_EQ(w.Store(a, 1), *before.At(a, 0)) << "address " << a;
    ASSERT_EQ(w.Store(a, 0), *before.At(a, 0)) << "address " << a;
    ASSERT_EQ(w.Store(a, 2), *before.At(a, 2)) << "address " << a;
  }
  EXPECT_EQ(w.model().state.CurrentMode, 0);
  // The snapshot pushed before the copy leaves the copy undoable, and CurrentMode stays on SING.
  EXPECT_TRUE(w.session.Undo().CanUndo());
  EXPECT_TRUE(reports.empty());
}

TEST_F(SceneModesTest, AnsweringNoCopiesNothing) {
  // Whole-store equality after the click shows that No leaves every slot as it was.
  const ParameterStore before = w.model().store;
  PresetWorld::Click(w.Button("cmdModeCopy"));  // no queued answer: No
  EXPECT_EQ(w.prompts.Texts(), QStringList{SceneModes::kCopySingQuestion});
  EXPECT_TRUE(w.model().store == before);
}

// DISCO onto SING: the scene records follow, the device-wide records (slot 0 alone from 2048
// on) keep their values instead of taking the unused slot 1.
TEST_F(SceneModesTest, CopyFromDiscoKeepsTheDeviceWideRecords) {
  w.Store(kAuthorityAddress, 0).Value = 1;
  // In DISCO, the copy button asks the DISCO question and copies slot 1 onto slot 0.
  PresetWorld::Click(w.Button("cmdBassMode", 1));
  const ParameterStore before = w.model().store;
  w.prompts.shown.clear();
  w.prompts.answers = {true};

  PresetWorld::Click(w.Button("cmdModeCopy"));

  EXPECT_EQ(w.prompts.Texts(),
            (QStringList{SceneModes::kCopyDiscoQuestion, SceneModes::kCopyFinished}));
  // Below kFirstSharedAddress slot 0 takes the old slot 1; from there to kAddressCount slot 0
  // keeps its own values.
  for (int a = 0; a < kFirstSharedAddress; ++a) {
    ASSERT_EQ(w.Store(a, 0), *before.At(a, 1)) << "address " << a;
  }
  for (int a = kFirstSharedAddress; a < kAddressCount; ++a) {
    ASSERT_EQ(w.Store(a, 0), *before.At(a, 0)) << "address " << a;
  }
  EXPECT_EQ(w.Store(kSceneAddress, 0).Value, 1);
  // The copy does not switch the scene back to SING.
  EXPECT_EQ(w.model().state.CurrentMode, 1);
}

TEST_F(SceneModesTest, OnlineCopySendsTheSceneRecordsUnderTheDestinationScene) {
  ASSERT_TRUE(w.GoOnline());
  w.Store(2, 0).GainCode = 377;  // a band of the music page, per scene
  std::vector<int> perMode;
  // Each address whose record is marked PerMode is collected in ascending order. The copy must
  // send exactly these, in this order.
  for (int a = 0; a < kAddressCount; ++a) {
    if (IsTrue(w.Store(a, 0).PerMode)) perMode.push_back(a);
  }
  ASSERT_FALSE(perMode.empty());
  w.prompts.answers = {true};

  PresetWorld::Click(w.Button("cmdModeCopy"));

  std::vector<int> sent;
  for (const auto& r : w.RequestsOf(DeviceCommand::WriteParameter)) {
    // The a byte is the slot: every write goes to slot 1, the destination of a copy from SING.
    EXPECT_EQ(r.a, 1) << "slot byte of address " << r.b * kPageSize + r.c;
    sent.push_back(r.b * kPageSize + r.c);
  }
  EXPECT_EQ(sent, perMode);
  // The total request count equals the write count, so no other command goes out with the copy.
  EXPECT_EQ(w.requests.size(), perMode.size());
  EXPECT_EQ(w.processor().Record(w.processor().DeviceMode(), 1, 2)->GainCode, 377);
  EXPECT_EQ(w.model().state.CurrentMode, 0);
  EXPECT_EQ(w.prompts.Texts(),
            (QStringList{SceneModes::kCopySingQuestion, SceneModes::kCopyFinished}));
  // The central widget is enabled again once the sends are done.
  EXPECT_TRUE(w.window().centralWidget()->isEnabled());
}

TEST_F(SceneModesTest, FailedSendEndsTheCopyWithoutFinish) {
  ASSERT_TRUE(w.GoOnline());
  // A silent processor whose every attempt expires makes the first write, address 0, go out
  // kMaxAttempts times. Then the copy stops without trying address 1.
  w.processor().Faults().silent = true;
  w.ExpireEveryAttempt();
  w.prompts.answers = {true};
  w.presets.CopyScene();
  const auto writes = w.RequestsOf(DeviceCommand::WriteParameter);
  ASSERT_EQ(writes.size(), static_cast<std::size_t>(DeviceLink::kMaxAttempts));
  for (const auto& r : writes) EXPECT_EQ(r.b * kPageSize + r.c, 0);
  EXPECT_FALSE(w.prompts.Texts().contains(SceneModes::kCopyFinished));
  EXPECT_EQ(w.model().state.CurrentMode, 0);
  // The exhausted retries take the session offline, yet the window is left enabled and no finished
  // prompt appears.
  EXPECT_FALSE(w.session.Supervision().Online());
  EXPECT_TRUE(w.window().centralWidget()->isEnabled());
}

}  // namespace
}  // namespace halvo::test
