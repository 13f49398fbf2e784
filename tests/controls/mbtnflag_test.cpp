// MBtnFlag under real mouse and wheel events: the ActionType rules, Value, the locked and
// disabled images, hover and wheel events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "controls/mbtnflag.h"
#include "fake_model_view.h"

namespace halvo {
namespace {

using test::FakeModelView;

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.resize(300, 200);
    host_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
    QTest::mouseMove(&host_, QPoint(299, 199));
  }
  MBtnFlag* Make(const QVariantMap& bag) {
    auto* button = new MBtnFlag(&host_, &model_);
    button->ReadProperties(bag);
    button->move(20, 20);
    if (button->width() < 2) button->resize(40, 20);  // an image list without a loaded image
    button->show();
    button->BkGround_Init();
    return button;
  }
  void Wheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF pos(2, 2);
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
  }

  FakeModelView model_;
  QWidget host_;
};

struct ActionCase {
  int actionType;
  int startState;
  bool rightHalf;
  int stateWhileHeld, clicksAtPress, stateAfter, clicksAfter;
  int valueAfter;
};

void PrintTo(const ActionCase& c, std::ostream* os) {
  *os << "ActionType " << c.actionType << " from " << c.startState
      << (c.rightHalf ? " right" : " left");
}

class ActionTypes : public ButtonTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ActionTypes, PressAndReleaseFollowTheTable) {
  const ActionCase& c = GetParam();
  MBtnFlag* button = Make({{"ActionType", c.actionType}, {"Value", c.startState}});
  QSignalSpy clicks(button, &MBtnFlag::Click);
  QSignalSpy downs(button, &MBtnFlag::MouseDown);
  const int half = (button->width() + 1) / 2;  // the first x at or above half the width
  const QPoint at(c.rightHalf ? half : half - 1, 3);
  QTest::mousePress(button, Qt::LeftButton, {}, at);
  EXPECT_EQ(downs.count(), 1);
  EXPECT_EQ(button->State(), c.stateWhileHeld);
  EXPECT_EQ(clicks.count(), c.clicksAtPress);
  QTest::mouseRelease(button, Qt::LeftButton, {}, at);
  EXPECT_EQ(button->State(), c.stateAfter);
  EXPECT_EQ(clicks.count(), c.clicksAfter);
  EXPECT_EQ(button->Value(), c.valueAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ActionTypes,
    ::testing::Values(ActionCase{0, 0, false, 1, 1, 1, 1, 1}, ActionCase{0, 1, true, 0, 1, 0, 1, 0},
                      ActionCase{1, 0, false, 1, 0, 0, 1, 0}, ActionCase{2, 1, true, 1, 1, 1, 1, 1},
                      ActionCase{3, 0, true, 1, 1, 1, 1, 1}, ActionCase{3, 0, false, 0, 1, 0, 1, 0},
                      ActionCase{3, 1, true, 1, 1, 1, 1, 1}, ActionCase{4, 0, false, 0, 1, 0, 1, 1},
                      ActionCase{4, 0, true, 1, 1, 1, 1, 0},
                      ActionCase{7, 1, true, 1, 0, 1, 0, 1}));

// A real double-click: press, release, double-click, release. The double-click is no second
// press for a button: a toggle changes once; a momentary button clicks at each release.
TEST_F(ButtonTest, DoubleClickIsNoSecondPress) {
  struct Case {
    int actionType;
    int stateAfter, clicks;
  };
  for (const Case c : {Case{0, 1, 1}, Case{1, 0, 2}, Case{3, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << "ActionType " << c.actionType);
    MBtnFlag* button = Make({{"ActionType", c.actionType}});
    QSignalSpy clicks(button, &MBtnFlag::Click);
    QSignalSpy downs(button, &MBtnFlag::MouseDown);
    const QPoint at(button->width() - 2, 3);
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
    QTest::mouseDClick(button, Qt::LeftButton, {}, at);
    QTest::mouseRelease(button, Qt::LeftButton, {}, at);
    EXPECT_EQ(button->State(), c.stateAfter);
    EXPECT_EQ(clicks.count(), c.clicks);
    EXPECT_EQ(downs.count(), 1);
    delete button;
  }
}

TEST_F(ButtonTest, MomentaryShowsItsSecondImageOnlyWhileHeld) {
  MBtnFlag* undo = Make({{"ActionType", 1}, {"PngIndexStr", "194,195"}});
  QTest::mousePress(undo, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(undo->DrawnImage(), 195);
  QTest::mouseRelease(undo, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(undo->DrawnImage(), 194);
}

TEST_F(ButtonTest, ValueRules) {
  MBtnFlag* toggle = Make({{"ActionType", 0}});
  toggle->setProperty("Value", 5);
  EXPECT_EQ(toggle->State(), 1);

  MBtnFlag* preview =
      Make({{"ActionType", 2}, {"PngIndexStr", "240,241,242,243,244,245,246,247,248,249,250"}});
  preview->setProperty("Value", 5);
  EXPECT_EQ(preview->DrawnImage(), 245);
  preview->SetValue(11);
  EXPECT_EQ(preview->DrawnImage(), 0) << "a state beyond the list draws only the background";
  preview->SetValue(-2);
  EXPECT_EQ(preview->State(), -2) << "negative values are kept as they are";

  MBtnFlag* inverted = Make({{"ActionType", 4}});
  QSignalSpy clicks(inverted, &MBtnFlag::Click);
  inverted->SetValue(1);
  EXPECT_EQ(inverted->DrawnImage(), 142);
  inverted->SetValue(0);
  EXPECT_EQ(inverted->DrawnImage(), 143);
  EXPECT_EQ(clicks.count(), 0) << "a programmatic Value raises no event";
}

TEST_F(ButtonTest, LockedButtonShowsGreyedImagesAndIgnoresInput) {
  struct Case {
    const char* ids;
    int state, greyed;
  };
  const Case cases[] = {{"142,143", 0, 304}, {"142,143", 1, 305}, {"380,381", 0, 196},
                        {"380,381", 1, 197}, {"378,379", 0, 198}, {"378,379", 1, 199},
                        {"292,293", 1, 293}};
  model_.hidden = {2576};
  for (const Case& c : cases) {
    MBtnFlag* mute = Make({{"ActionType", 0}, {"PngIndexStr", c.ids}, {"Value", c.state}});
    mute->SetAddr(2576);
    mute->Refresh();
    EXPECT_EQ(mute->DrawnImage(), c.greyed) << c.ids;
    delete mute;
  }
  MBtnFlag* mute = Make({{"ActionType", 0}});
  mute->SetAddr(2576);
  mute->Refresh();
  QSignalSpy clicks(mute, &MBtnFlag::Click);
  QSignalSpy downs(mute, &MBtnFlag::MouseDown);
  QSignalSpy ins(mute, &MBtnFlag::MouseIn);
  QSignalSpy wheels(mute, &MBtnFlag::Wheel);
  QTest::mouseMove(mute, QPoint(3, 3));
  QTest::mouseClick(mute, Qt::LeftButton, {}, QPoint(3, 3));
  Wheel(mute, 120);
  EXPECT_EQ(mute->State(), 0);
  EXPECT_EQ(clicks.count() + downs.count() + ins.count() + wheels.count(), 0);
  mute->SetAddr(-1);
  mute->Refresh();
  EXPECT_FALSE(mute->Locked()) << "Addr -1 is never locked";
}

TEST_F(ButtonTest, DisabledImagesAndDisabledRefresh) {
  MBtnFlag* tab = Make(
      {{"ActionType", 2}, {"PngIndexStr", "162,163,385"}, {"SpecialFeature", "DisabledRefresh"}});
  MBtnFlag* option = Make({{"ActionType", 2}, {"PngIndexStr", "218,219,388"}});
  MBtnFlag* plain = Make({{"ActionType", 1}, {"PngIndexStr", "312,313"}});
  tab->setProperty("InputEnabled", false);
  EXPECT_EQ(tab->DrawnImage(), 385) << "redrawn at once";
  option->setProperty("InputEnabled", false);
  EXPECT_EQ(option->DrawnImage(), 218) << "keeps its picture until the next redraw";
  option->Refresh();
  EXPECT_EQ(option->DrawnImage(), 388);
  plain->SetInputEnabled(false);
  plain->Refresh();
  EXPECT_EQ(plain->DrawnImage(), 317);
  QSignalSpy clicks(tab, &MBtnFlag::Click);
  QTest::mouseClick(tab, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ButtonTest, MouseDownCarriesButtonShiftAndPosition) {
  MBtnFlag* button = Make({{"ActionType", 2}});
  QSignalSpy downs(button, &MBtnFlag::MouseDown);
  QTest::mouseClick(button, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(3, 4));
  ASSERT_EQ(downs.count(), 1);
  const QList<QVariant> args = downs.takeFirst();
  EXPECT_EQ(args.at(0).toInt(), 2);
  EXPECT_EQ(args.at(1).toInt(), 3);
  EXPECT_EQ(args.at(2).toFloat(), 3.0f);
  EXPECT_EQ(args.at(3).toFloat(), 4.0f);
}

TEST_F(ButtonTest, HoverAndWheelEvents) {
  MBtnFlag* button = Make({{"ActionType", 2}});
  QSignalSpy ins(button, &MBtnFlag::MouseIn);
  QSignalSpy leaves(button, &MBtnFlag::MouseLeave);
  QSignalSpy wheels(button, &MBtnFlag::Wheel);
  QTest::mouseMove(button, QPoint(3, 3));
  QTest::mouseMove(button, QPoint(4, 3));
  EXPECT_EQ(ins.count(), 1);
  Wheel(button, 120);
  Wheel(button, -120);
  Wheel(button, -120, Qt::ShiftModifier);
  Wheel(button, 240);
  ASSERT_EQ(wheels.count(), 2);
  EXPECT_TRUE(wheels.at(0).at(0).toBool());
  EXPECT_FALSE(wheels.at(1).at(0).toBool());
  QTest::mouseMove(&host_, QPoint(299, 199));
  EXPECT_EQ(leaves.count(), 1);
  EXPECT_FALSE(button->MouseInside());
}

}  // namespace
}  // namespace halvo
