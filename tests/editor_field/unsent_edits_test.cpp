// Edits made while the processor could not take them meet the processor's full read: the read
// waits for the user's answer, asked once, outside the tick and any request's wait, and each
// answer does what it says. Against the in-process virtual processor with scripted answers;
// tests/e2e/unsent_edits_e2e_test.cpp clicks the real box against halvo-sim.

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <memory>

#include "controls/fader_layout.h"
#include "controls/mscrollbar.h"
#include "editor/unsent_edits_question.h"
#include "editor_world.h"
#include "link/device_link.h"
#include "params/preset_file.h"
#include "params/undo_history.h"
#include "session/preset_sequences.h"
#include "session/unsent_edits.h"

namespace halvo::test {
namespace {

constexpr int kEq5Fader = 7;  // MyScrollBar(7), tag "EQ,0,4"
constexpr int kEq5Address = 4;

// What the processor holds in its current memory mode, in the store's shape.
RecordImage ProcessorImage(VirtualProcessor& processor) {
  RecordImage image;
  for (int a = 0; a < kAddressCount; ++a) {
    for (int slot : {kSlotSing, kSlotDisco}) {
      if (const ParamRecord* r = processor.Record(processor.DeviceMode(), slot, a)) {
        *image.At(a, slot) = *r;
      }
    }
  }
  return image;
}

class UnsentEditsTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  // A new editor and processor.
  void Fresh() {
    world.reset();
    world = std::make_unique<EditorWorld>();
    askedWhileBusy = askedWithReadHeld = 0;
    statusRequestsBefore = 0;
    statusRequestsBeforeAnswer = -1;
    EditorWorld& w = *world;
    w.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window()));
    ASSERT_NE(w.session.Unsent(), nullptr);
    w.prompts.onChoose = [this, &w](int) {
      // Where the question is asked: not inside a request's wait, the read still held.
      askedWhileBusy += w.session.Link().Busy() || w.session.Bulk().Running();
      askedWithReadHeld += w.session.Supervision().FullReadHeld();
      statusRequestsBeforeAnswer = w.processor().RequestCount(DeviceCommand::ReadStatus);
    };
  }

  // A real drag of EQ5's knob upwards on the music page.
  void DragEq5Up() {
    MScrollBar* fader = world->window().Fader(kEq5Fader);
    ASSERT_NE(fader, nullptr);
    const FaderLayout& l = fader->Layout();
    const QPoint knob(l.x0 + l.knobWidth / 2, static_cast<int>(fader->KnobCentre()));
    QTest::mousePress(fader, Qt::LeftButton, {}, knob);
    QTest::mouseMove(fader, knob - QPoint(0, 40));
    QTest::mouseRelease(fader, Qt::LeftButton, {}, knob - QPoint(0, 40));
  }
  int Eq5Gain() { return world->Store(kEq5Address, world->model().state.CurrentMode).GainCode; }
  int ProcessorEq5Gain() {
    VirtualProcessor& p = world->processor();
    return p.Record(p.DeviceMode(), world->model().state.CurrentMode, kEq5Address)->GainCode;
  }
  int Questions() const { return static_cast<int>(world->prompts.choiceAnswers.size()); }
  bool StoreEqualsProcessor() {
    return WireDifferences(world->model(), ProcessorImage(world->processor())).empty();
  }
  // The search finds the processor; the read follows (once answered, when asked).
  bool FindProcessor() {
    EditorWorld& w = *world;
    LinkState& state = w.session.Supervision();
    for (int i = 0; i < LinkState::kSearchEveryTicks; ++i) state.SupervisionTick();
    if (!w.RunUntil([&] { return state.Online(); })) return false;
    state.SupervisionTick();
    const auto readStarted = [&] {
      return w.processor().RequestCount(DeviceCommand::ReadStatus) > statusRequestsBefore;
    };
    // Answered (when asked), the read waits for the next tick.
    if (!w.RunUntil([&] {
          return readStarted() || (!w.session.Unsent()->Asking() && state.BulkReadPending());
        })) {
      return false;
    }
    if (!readStarted()) state.SupervisionTick();
    return w.RunUntil([&] {
      return readStarted() && !state.FullReadHeld() && !w.session.Bulk().Running() &&
             !w.session.Link().Busy();
    });
  }
  void LoseLink() {
    EditorWorld& w = *world;
    w.processor().Faults().silent = true;
    for (int i = 0; i <= LinkState::kSupervisionLimitTicks; ++i) {
      w.session.Supervision().SupervisionTick();
    }
    w.processor().Faults().silent = false;
  }

  std::unique_ptr<EditorWorld> world;
  int askedWhileBusy = 0;
  int askedWithReadHeld = 0;
  int statusRequestsBeforeAnswer = -1;
  int statusRequestsBefore = 0;
};

// Three ways to be offline when the edit is made, each with each answer.
TEST_F(UnsentEditsTest, EachWayOfflineAsksOnceAndEachAnswerDoesWhatItSays) {
  enum class Offline { FromStart, OfflineMode, LostLink };
  for (const Offline way : {Offline::FromStart, Offline::OfflineMode, Offline::LostLink}) {
    for (const int answer :
         {UnsentEditsQuestion::kWrite, UnsentEditsQuestion::kSave, UnsentEditsQuestion::kDiscard}) {
      SCOPED_TRACE(testing::Message()
                   << "offline " << static_cast<int>(way) << ", answer " << answer);
      Fresh();
      EditorWorld& w = *world;
      LinkState& state = w.session.Supervision();
      if (way != Offline::FromStart) {
        ASSERT_TRUE(w.GoOnline());
        ASSERT_EQ(Questions(), 0) << "nothing was edited";
        if (way == Offline::OfflineMode) {
          state.OfflineModeChosen();
        } else {
          LoseLink();
        }
        ASSERT_FALSE(state.Online());
      }
      const int before = ProcessorEq5Gain();
      DragEq5Up();
      const int edited = Eq5Gain();
      ASSERT_NE(edited, before);
      ASSERT_EQ(ProcessorEq5Gain(), before) << "offline: nothing sent";
      if (way == Offline::OfflineMode) state.OnlineModeChosen();

      const QString file = QDir(w.folder.path()).filePath(QStringLiteral("kept.Orvane02"));
      w.prompts.choices = {answer};
      if (answer == UnsentEditsQuestion::kSave) w.prompts.fileNames = {file};
      statusRequestsBefore = w.processor().RequestCount(DeviceCommand::ReadStatus);
      ASSERT_TRUE(FindProcessor());

      EXPECT_EQ(Questions(), 1);
      EXPECT_EQ(w.prompts.choiceAnswers.front(), UnsentEditsQuestion::Answers());
      EXPECT_EQ(askedWhileBusy, 0);
      EXPECT_EQ(askedWithReadHeld, 1);
      EXPECT_EQ(statusRequestsBeforeAnswer, statusRequestsBefore) << "the read waited";
      EXPECT_TRUE(state.Online());
      switch (answer) {
        case UnsentEditsQuestion::kWrite:
          EXPECT_EQ(ProcessorEq5Gain(), edited);
          EXPECT_EQ(Eq5Gain(), edited) << "read back from the processor";
          break;
        case UnsentEditsQuestion::kSave: {
          RecordImage saved;
          std::string error;
          ASSERT_TRUE(ReadPresetFile(file.toStdString(), saved, error)) << error;
          EXPECT_EQ(saved.At(kEq5Address, w.model().state.CurrentMode)->GainCode, edited);
          EXPECT_EQ(ProcessorEq5Gain(), before);
          EXPECT_EQ(Eq5Gain(), before);
          break;
        }
        default:
          EXPECT_EQ(ProcessorEq5Gain(), before);
          EXPECT_EQ(Eq5Gain(), before);
          break;
      }
      EXPECT_TRUE(StoreEqualsProcessor());
      EXPECT_FALSE(w.session.Unsent()->Any());
    }
  }
}

// Nothing to lose: an edit undone again, or one the processor took before the link went.
TEST_F(UnsentEditsTest, NoQuestionWhenTheStoreHoldsNothingTheProcessorLacks) {
  EditorWorld& w = *world;
  DragEq5Up();
  ASSERT_TRUE(w.window().Undo().UndoStep());
  ASSERT_TRUE(FindProcessor());
  EXPECT_EQ(Questions(), 0);

  DragEq5Up();  // online: sent at once
  ASSERT_EQ(ProcessorEq5Gain(), Eq5Gain());
  LoseLink();
  ASSERT_FALSE(w.session.Supervision().Online());
  statusRequestsBefore = w.processor().RequestCount(DeviceCommand::ReadStatus);
  ASSERT_TRUE(FindProcessor());
  EXPECT_EQ(Questions(), 0);
  EXPECT_TRUE(StoreEqualsProcessor());
}

// The link goes while the question is open: the answer changes nothing then, the edits keep
// waiting, and the question comes again with the processor.
TEST_F(UnsentEditsTest, ALinkLostDuringTheQuestionKeepsTheEditsForTheNextTime) {
  EditorWorld& w = *world;
  DragEq5Up();
  const int edited = Eq5Gain();
  w.prompts.onChoose = [this](int) { LoseLink(); };
  w.prompts.choices = {UnsentEditsQuestion::kDiscard};
  LinkState& state = w.session.Supervision();
  for (int i = 0; i < LinkState::kSearchEveryTicks; ++i) state.SupervisionTick();
  ASSERT_TRUE(w.RunUntil([&] { return state.Online(); }));
  state.SupervisionTick();
  ASSERT_TRUE(w.RunUntil([&] { return Questions() == 1 && !w.session.Unsent()->Asking(); }));
  EXPECT_FALSE(state.Online());
  EXPECT_EQ(w.processor().RequestCount(DeviceCommand::ReadStatus), 0);
  EXPECT_EQ(Eq5Gain(), edited);

  w.prompts.onChoose = {};
  w.prompts.choices = {UnsentEditsQuestion::kWrite};
  ASSERT_TRUE(FindProcessor());
  EXPECT_EQ(Questions(), 2);
  EXPECT_EQ(ProcessorEq5Gain(), edited);
}

}  // namespace
}  // namespace halvo::test
