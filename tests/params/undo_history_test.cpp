#include "params/undo_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "params/store_ops.h"

namespace halvo {
namespace {

constexpr int kMicVolume = 276;    // shared (PerMode False)
constexpr int kMainVolume = 1024;  // per scene
constexpr int kMicBand = 257;      // shared equaliser band

class Undo : public ::testing::Test {
 protected:
  Undo() {
    BuildDefaultImage(model);
    history.SetCallbacks({.Online = [this] { return online; },
                          .Send =
                              [this](int address) {
                                sent.push_back(address);
                                return failSendAt != address;
                              },
                          .RestartBurstTimer = [this] { ++timerRestarts; },
                          .Busy = [this](bool busy) { busyLog.push_back(busy); },
                          .Refresh = [this] { ++refreshes; },
                          .Changed =
                              [this] {
                                told.push_back({history.CanUndo(), history.CanRedo()});
                              }});
  }

  int Value(int address, int slot = -1) const {
    return model.store.At(address, slot < 0 ? model.state.CurrentMode : slot)->Value;
  }
  // A fader move: part of the running burst.
  void Move(int address, int value) {
    history.BeginEditStep();
    WriteValue(model.store, address, model.state.CurrentMode, value);
  }
  // A list choice or a fader move after the burst timer fired: its own step.
  void Step(int address, int value) {
    history.PushUndoSnapshot();
    WriteValue(model.store, address, model.state.CurrentMode, value);
  }

  ParamModel model;
  UndoHistory history{model};
  bool online = false;
  int failSendAt = -1;
  std::vector<int> sent;
  std::vector<bool> busyLog;
  int timerRestarts = 0;
  int refreshes = 0;
  std::vector<std::pair<bool, bool>> told;  // CanUndo, CanRedo when Changed was called
};

// The Edit menu greys its items from Changed: it must come after every move of the history,
// with the history already in its new state.
TEST_F(Undo, ChangedFollowsEveryMoveInItsNewState) {
  struct Step {
    const char* name;
    std::function<void()> act;
    bool canUndo, canRedo;
  };
  const Step steps[] = {
      {"snapshot", [this] { history.PushUndoSnapshot(); }, true, false},
      {"undo", [this] { history.UndoStep(); }, false, true},
      {"redo", [this] { history.RedoStep(); }, true, false},
      {"clear", [this] { history.ClearUndoHistory(); }, false, false},
  };
  for (const Step& step : steps) {
    told.clear();
    step.act();
    ASSERT_FALSE(told.empty()) << step.name;
    EXPECT_EQ(told.back(), std::make_pair(step.canUndo, step.canRedo)) << step.name;
  }
}

TEST_F(Undo, WorkedSequence) {
  struct Expect {
    int undoPosition;
    int redoLimit;
    int value;
  };
  EXPECT_EQ(history.UndoPosition(), -1);
  EXPECT_EQ(history.RedoLimit(), -1);
  Step(kMicVolume, 1);
  EXPECT_EQ(history.UndoPosition(), 0);
  Step(kMicVolume, 2);
  EXPECT_EQ(history.UndoPosition(), 1);
  EXPECT_EQ(history.RedoLimit(), 1);

  const std::pair<bool (UndoHistory::*)(), Expect> steps[] = {
      {&UndoHistory::UndoStep, {0, 2, 1}},
      {&UndoHistory::UndoStep, {-1, 2, 100}},
      {&UndoHistory::RedoStep, {0, 2, 1}},
      {&UndoHistory::RedoStep, {1, 2, 2}},
  };
  int n = 0;
  for (const auto& [step, expect] : steps) {
    EXPECT_TRUE((history.*step)()) << n;
    EXPECT_EQ(history.UndoPosition(), expect.undoPosition) << n;
    EXPECT_EQ(history.RedoLimit(), expect.redoLimit) << n;
    EXPECT_EQ(Value(kMicVolume), expect.value) << n;
    ++n;
  }
  EXPECT_FALSE(history.RedoStep());  // 1 + 2 > 2
  EXPECT_EQ(history.UndoPosition(), 1);
  EXPECT_EQ(Value(kMicVolume), 2);
  EXPECT_EQ(refreshes, 4);
}

TEST_F(Undo, TwentyNineStepsUndoToTheStart) {
  for (int i = 1; i <= 29; ++i) Step(kMainVolume, i);
  for (int i = 0; i < 29; ++i) ASSERT_TRUE(history.UndoStep()) << i;
  EXPECT_EQ(Value(kMainVolume), 100);
  EXPECT_FALSE(history.UndoStep());
}

TEST_F(Undo, ThirtyStepsLoseTheOldestState) {
  for (int i = 1; i <= 30; ++i) Step(kMainVolume, i);
  for (int i = 0; i < 29; ++i) ASSERT_TRUE(history.UndoStep()) << i;
  EXPECT_EQ(Value(kMainVolume), 1);  // the state before step 2: the first undo took a ring slot
  EXPECT_FALSE(history.UndoStep());
  // Everything undone can be redone, up to the newest state.
  for (int i = 0; i < 29; ++i) ASSERT_TRUE(history.RedoStep()) << i;
  EXPECT_EQ(Value(kMainVolume), 30);
  EXPECT_FALSE(history.RedoStep());
}

TEST_F(Undo, AFaderBurstIsOneStep) {
  // Three seconds of moves, 50 ms apart: the timer is restarted before it can fire.
  for (int i = 0; i < 60; ++i) Move(kMainVolume, 40 + i);
  EXPECT_TRUE(history.EditBurstOpen());
  EXPECT_EQ(timerRestarts, 60);
  history.BurstTimeout();
  EXPECT_FALSE(history.EditBurstOpen());
  ASSERT_TRUE(history.UndoStep());
  EXPECT_EQ(Value(kMainVolume), 100);
  EXPECT_FALSE(history.UndoStep());
}

TEST_F(Undo, MovesSeparatedByTheTimeoutAreTwoSteps) {
  Move(kMainVolume, 50);
  history.BurstTimeout();  // 1.5 s pause: the timer fired once
  Move(kMainVolume, 60);
  EXPECT_EQ(history.UndoPosition(), 1);
  history.UndoStep();
  EXPECT_EQ(Value(kMainVolume), 50);
  history.UndoStep();
  EXPECT_EQ(Value(kMainVolume), 100);
}

TEST_F(Undo, AListChoiceInsideAFaderBurstIsAStepOfItsOwn) {
  Move(kMainVolume, 50);
  Step(kMainVolume, 2);  // 200 ms later: the burst timer has not fired
  EXPECT_EQ(timerRestarts, 1) << "a list choice does not extend the burst";
  EXPECT_EQ(history.UndoPosition(), 1);
  ASSERT_TRUE(history.UndoStep());
  EXPECT_EQ(Value(kMainVolume), 50);
  ASSERT_TRUE(history.UndoStep());
  EXPECT_EQ(Value(kMainVolume), 100);
}

TEST_F(Undo, OfflineUndoSendsNothing) {
  Move(kMainVolume, 50);
  Move(kMicVolume, 60);
  ASSERT_TRUE(history.UndoStep());
  EXPECT_EQ(Value(kMainVolume), 100);
  EXPECT_EQ(Value(kMicVolume), 100);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(busyLog, (std::vector<bool>{true, false}));
}

TEST_F(Undo, OnlineUndoOfOneFaderMoveSendsOneAddress) {
  online = true;
  model.state.CurrentMode = kSlotDisco;
  for (int i = 0; i < 10; ++i) Move(kMainVolume, 60 + i);
  history.BurstTimeout();
  history.UndoStep();
  EXPECT_EQ(sent, std::vector<int>{kMainVolume});
  EXPECT_EQ(Value(kMainVolume, kSlotDisco), 100);
  history.RedoStep();
  EXPECT_EQ(sent, (std::vector<int>{kMainVolume, kMainVolume}));
  EXPECT_EQ(Value(kMainVolume, kSlotDisco), 69);
}

TEST_F(Undo, SharedBandIsRestoredInBothScenes) {
  online = true;
  model.state.CurrentMode = kSlotDisco;
  history.BeginEditStep();
  WriteRecord(model.store, kMicBand, kSlotDisco, [](ParamRecord& r) {
    r.GainCode = 300;
    r.EQdisabled = kTrue;
  });
  history.UndoStep();
  for (int slot : {kSlotSing, kSlotDisco}) {
    EXPECT_EQ(model.store.At(kMicBand, slot)->GainCode, 250) << slot;
    EXPECT_EQ(model.store.At(kMicBand, slot)->EQdisabled, kFalse) << slot;
  }
  EXPECT_EQ(sent, std::vector<int>{kMicBand});
}

TEST_F(Undo, SnapshotsHoldTheCurrentSceneOnly) {
  model.state.CurrentMode = kSlotDisco;
  Step(kMainVolume, 7);
  model.store.At(kMainVolume, kSlotSing)->Value = 55;  // the other scene is not in the history
  history.UndoStep();
  EXPECT_EQ(Value(kMainVolume, kSlotDisco), 100);
  EXPECT_EQ(Value(kMainVolume, kSlotSing), 55);
}

TEST_F(Undo, FailedSendEndsTheRestoreThere) {
  online = true;
  history.PushUndoSnapshot();
  for (int a : {1024, 1025, 1026}) WriteValue(model.store, a, 0, 1);
  failSendAt = 1025;
  EXPECT_TRUE(history.UndoStep());
  EXPECT_EQ(sent, (std::vector<int>{1024, 1025}));
  EXPECT_EQ(Value(1024), 100);
  EXPECT_EQ(Value(1025), 100);
  EXPECT_EQ(Value(1026), 1);              // above the failed address: left as it was
  EXPECT_EQ(history.UndoPosition(), -1);  // positions move as if the restore had completed
  EXPECT_EQ(busyLog, (std::vector<bool>{true, false}));
}

TEST_F(Undo, DeviceWideAddressesAreNotUndone) {
  online = true;
  Step(2560, 5);
  history.UndoStep();
  EXPECT_EQ(Value(2560), 5);
  EXPECT_TRUE(sent.empty());
}

TEST_F(Undo, NewEditAfterUndoDiscardsTheRedoBranch) {
  Step(kMainVolume, 1);
  Step(kMainVolume, 2);
  history.UndoStep();
  Step(kMainVolume, 3);
  EXPECT_EQ(history.RedoLimit(), history.UndoPosition());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_FALSE(history.RedoStep());
  EXPECT_EQ(Value(kMainVolume), 3);
  history.UndoStep();
  EXPECT_EQ(Value(kMainVolume), 1);
  history.RedoStep();
  EXPECT_EQ(Value(kMainVolume), 3);
}

TEST_F(Undo, ClearEmptiesTheHistoryAndEndsTheBurst) {
  Move(kMainVolume, 50);
  history.ClearUndoHistory();  // e.g. a scene change
  EXPECT_FALSE(history.UndoStep());
  EXPECT_FALSE(history.RedoStep());
  EXPECT_EQ(refreshes, 0);
  Move(kMainVolume, 60);  // within the old burst's second: still a new step
  ASSERT_TRUE(history.UndoStep());
  EXPECT_EQ(Value(kMainVolume), 50);
}

}  // namespace
}  // namespace halvo
