// MScrollBar behaviour under real input events: presses, drags, the repeat, keys, the wheel,
// the entry box of the equaliser strip, the mute flag and the locked state. One file of more
// than 600 lines: every case drives the same fader fixture with the same event helpers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <memory>

#include "controls/mscrollbar.h"
#include "fake_model_view.h"
#include "locale_cases.h"

namespace halvo {
namespace {

using test::FakeModelView;

class FaderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(QTestPrivate::qtestMouseButtons, Qt::NoButton) << "a test left a button held";
  }
  void SetUp() override {
    host_.resize(400, 320);
    other_ = new QLineEdit(&host_);
    other_->setGeometry(300, 280, 80, 20);
    host_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
    host_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host_));
    // Start every test with the pointer away from where the faders appear.
    QTest::mouseMove(&host_, QPoint(399, 1));
  }

  MScrollBar* Make(const QVariantMap& bag) {
    auto* fader = new MScrollBar(&host_, &model_);
    fader->ReadProperties(bag);
    fader->move(20, 20);
    fader->show();
    fader->BkGround_Init();
    scrolls_ = std::make_unique<QSignalSpy>(fader, &MScrollBar::Scroll);
    return fader;
  }
  // A horizontal slider 0..100 at position 50: knob centre at x = 7 + 50 * 122 / 100 = 68.
  MScrollBar* Slider() {
    MScrollBar* fader = Make({{"ScrollBarType", 2}, {"HScrollSize", 2}, {"MaxValue", 100}});
    fader->SetValue(50);
    return fader;
  }
  MScrollBar* Strip() { return Make({{"ScrollBarType", 1}}); }
  void Wheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             Qt::MouseButtons buttons = Qt::NoButton) {
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), buttons, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
  }
  int Scrolls() const { return static_cast<int>(scrolls_->count()); }

  FakeModelView model_;
  QWidget host_;
  QLineEdit* other_ = nullptr;
  std::unique_ptr<QSignalSpy> scrolls_;
};

TEST_F(FaderTest, KindDefaultsAndSizesWhenPropertiesAreRead) {
  struct Case {
    QVariantMap bag;
    int maxValue, valueType, position;
    QSize size;
  };
  const Case cases[] = {
      {{{"ScrollBarType", 0}, {"MaxValue", 5}}, 150, 10, 75, QSize(74, 180)},
      {{{"ScrollBarType", 1}}, 360, 15, 240, QSize(43, 178)},
      {{{"ScrollBarType", 1}, {"EQNormalStyle", 1}}, 360, 15, 240, QSize(43, 224)},
      {{{"ScrollBarType", 8}, {"ValueType", 3}}, 80, 0, 40, QSize(74, 180)},
      {{{"ScrollBarType", 2}, {"MaxValue", 143}, {"ValueType", 13}}, 143, 13, 72, QSize(150, 40)},
      {{{"ScrollBarType", 2}, {"HScrollSize", 3}}, 80, 0, 40, QSize(180, 26)},
      {{{"ScrollBarType", 4}, {"MaxValue", -3}}, 1, 0, 0, QSize(124, 42)},
      {{{"ScrollBarType", 6}}, 80, 0, 40, QSize(162, 28)},
  };
  for (const Case& c : cases) {
    MScrollBar* fader = Make(c.bag);
    EXPECT_EQ(fader->MaxValue(), c.maxValue) << c.bag.value("ScrollBarType").toInt();
    EXPECT_EQ(fader->ValueType(), c.valueType);
    EXPECT_EQ(fader->Position(), c.position);
    EXPECT_EQ(fader->size(), c.size);
    delete fader;
  }
}

TEST_F(FaderTest, PropertiesAreSetByTheirNames) {
  MScrollBar* fader = Make({});
  ASSERT_TRUE(fader->setProperty("ScrollBarType", 2));
  ASSERT_TRUE(fader->setProperty("HScrollSize", 4));
  ASSERT_TRUE(fader->setProperty("MaxValue", 0));
  ASSERT_TRUE(fader->setProperty("q", 33));
  ASSERT_TRUE(fader->setProperty("sQ", 12));
  ASSERT_TRUE(fader->setProperty("MuteRAMindex", 2593));
  ASSERT_TRUE(fader->setProperty("EQindex", QStringLiteral("x")));
  ASSERT_TRUE(fader->setProperty("Tag", QStringLiteral("EQ,0,3")));
  EXPECT_EQ(fader->size(), QSize(170, 30));
  EXPECT_EQ(fader->MaxValue(), 1) << "a MaxValue of 0 or less stores 1";
  EXPECT_EQ(fader->Q(), 33);
  EXPECT_EQ(fader->SQ(), 12);
  EXPECT_EQ(fader->MuteRAMindex(), 2593);
  EXPECT_EQ(fader->Tag(), "EQ,0,3");
  EXPECT_EQ(fader->property("Value").toFloat(), 1.0f) << "position clamped to the new maximum";
}

TEST_F(FaderTest, MuteFlagTravelsInTheValueOfKindZeroAndLayoutThree) {
  MScrollBar* channel = Make({{"ScrollBarType", 0}});
  channel->SetValue(262);
  EXPECT_TRUE(channel->MuteFlag());
  EXPECT_EQ(channel->Position(), 12);
  EXPECT_EQ(channel->ValueText(), "12%");
  EXPECT_EQ(channel->Value(), 262.0f);
  channel->SetValue(12);
  EXPECT_FALSE(channel->MuteFlag());
  EXPECT_EQ(channel->Value(), 12.0f);

  MScrollBar* volume =
      Make({{"ScrollBarType", 2}, {"HScrollSize", 3}, {"ValueType", 10}, {"MaxValue", 150}});
  volume->SetValue(250 + 150);
  EXPECT_TRUE(volume->MuteFlag());
  EXPECT_EQ(volume->Position(), 125);

  MScrollBar* plain = Make({{"ScrollBarType", 2}, {"HScrollSize", 2}, {"MaxValue", 80}});
  plain->SetValue(262);
  EXPECT_FALSE(plain->MuteFlag());
  EXPECT_EQ(plain->Position(), 80);
  EXPECT_EQ(Scrolls(), 0);
}

TEST_F(FaderTest, MuteButtonTogglesAtTheRelease) {
  MScrollBar* channel = Make({{"ScrollBarType", 0}});
  channel->SetValue(30);
  QSignalSpy scrolls(channel, &MScrollBar::Scroll);
  QTest::mousePress(channel, Qt::LeftButton, {}, QPoint(19, 165));
  EXPECT_FALSE(channel->MuteFlag());
  EXPECT_EQ(scrolls.count(), 0);
  QTest::mouseRelease(channel, Qt::LeftButton, {}, QPoint(19, 165));
  EXPECT_TRUE(channel->MuteFlag());
  EXPECT_EQ(channel->Value(), 280.0f);
  EXPECT_EQ(channel->Position(), 30) << "the mute button does not step the fader";
  EXPECT_EQ(scrolls.count(), 1);
}

TEST_F(FaderTest, QuickClickOffTheKnobMovesExactlyOneStep) {
  MScrollBar* fader = Slider();
  QTest::mouseClick(fader, Qt::LeftButton, {}, QPoint(120, 12));
  EXPECT_EQ(fader->Position(), 51);
  EXPECT_EQ(Scrolls(), 1);
  EXPECT_FALSE(fader->RepeatTimer().isActive());
  QTest::mouseClick(fader, Qt::LeftButton, {}, QPoint(20, 12));
  EXPECT_EQ(fader->Position(), 50);

  MScrollBar* channel = Make({{"ScrollBarType", 0}});  // knob centre y = 26 + 75 * 123 / 150
  QTest::mouseClick(channel, Qt::LeftButton, {}, QPoint(33, 140));
  EXPECT_EQ(channel->Position(), 74) << "below the knob is one step down";
}

TEST_F(FaderTest, HoldingRepeatsOneStepPerTickFromTheFifthTick) {
  MScrollBar* fader = Slider();
  QTest::mousePress(fader, Qt::LeftButton, {}, QPoint(120, 12));
  ASSERT_TRUE(fader->RepeatTimer().isActive());
  EXPECT_EQ(fader->RepeatTimer().interval(), 50);
  for (int tick = 1; tick <= 4; ++tick) fader->RepeatTick();
  EXPECT_EQ(fader->Position(), 50) << "nothing in the first 200 ms";
  EXPECT_EQ(Scrolls(), 0);
  fader->RepeatTick();  // 250 ms
  EXPECT_EQ(fader->Position(), 51);
  fader->RepeatTick();
  EXPECT_EQ(fader->Position(), 52);
  EXPECT_EQ(Scrolls(), 2);
  QTest::mouseRelease(fader, Qt::LeftButton, {}, QPoint(120, 12));
  EXPECT_FALSE(fader->RepeatTimer().isActive());
  EXPECT_EQ(fader->Position(), 53) << "the release adds the click step";
}

TEST_F(FaderTest, RepeatStopsAtTheTargetUnderThePointer) {
  MScrollBar* fader = Slider();
  // x = 7 + 52 * 1.22 = 70.44: the target is position 52.
  QTest::mousePress(fader, Qt::LeftButton, {}, QPoint(77, 12));
  QTest::mouseMove(fader, QPoint(70, 12));
  for (int tick = 0; tick < 12; ++tick) fader->RepeatTick();
  EXPECT_EQ(fader->Position(), 52);
  EXPECT_EQ(Scrolls(), 8) << "every tick from the fifth raises Scroll, also at the target";
  QTest::mouseRelease(fader, Qt::LeftButton, {}, QPoint(70, 12));
}

TEST_F(FaderTest, DragReportsOnlyChangedPositions) {
  MScrollBar* fader = Slider();
  QTest::mousePress(fader, Qt::LeftButton, {}, QPoint(68, 12));  // on the knob
  EXPECT_FALSE(fader->RepeatTimer().isActive());
  QTest::mouseMove(fader, QPoint(80, 12));  // (80 - 7) / 1.22 = 59.8
  EXPECT_EQ(fader->Position(), 60);
  QTest::mouseMove(fader, QPoint(80, 14));
  EXPECT_EQ(Scrolls(), 1);
  QTest::mouseMove(fader, QPoint(300, 12));
  EXPECT_EQ(fader->Position(), 100);
  QTest::mouseRelease(fader, Qt::LeftButton, {}, QPoint(160, 12));
  EXPECT_EQ(fader->Position(), 100) << "a drag ends without a click step";
  EXPECT_EQ(Scrolls(), 2);
}

TEST_F(FaderTest, VerticalDragKeepsTheGrabOffset) {
  MScrollBar* channel = Make({{"ScrollBarType", 0}});
  const double centre = channel->KnobCentre();  // 87.5
  QTest::mousePress(channel, Qt::LeftButton, {}, QPoint(30, 93));
  QTest::mouseMove(channel, QPoint(30, 93));
  EXPECT_EQ(channel->Position(), 75) << "grabbing the knob off-centre does not move it";
  QTest::mouseMove(channel, QPoint(30, 93 - 41));  // 41 px = 50 steps of 0.82 px
  EXPECT_EQ(channel->Position(), 125);
  EXPECT_DOUBLE_EQ(centre, 87.5);
  QTest::mouseRelease(channel, Qt::LeftButton, {}, QPoint(30, 52));
}

TEST_F(FaderTest, KeysActOnlyWhileThePointerIsInside) {
  MScrollBar* fader = Slider();
  fader->setFocus();
  QTest::keyClick(fader, Qt::Key_Up);
  EXPECT_EQ(fader->Position(), 50) << "pointer never entered";
  QTest::mouseMove(fader, QPoint(100, 5));
  ASSERT_TRUE(fader->MouseInside());
  QTest::keyClick(fader, Qt::Key_Up);
  QTest::keyClick(fader, Qt::Key_Right);
  QTest::keyClick(fader, Qt::Key_Left);
  QTest::keyClick(fader, Qt::Key_PageUp);
  QTest::keyClick(fader, Qt::Key_Home);
  EXPECT_EQ(fader->Position(), 51);
  EXPECT_EQ(Scrolls(), 3);
  QTest::mouseMove(&host_, QPoint(5, 300));
  ASSERT_FALSE(fader->MouseInside());
  QTest::keyClick(fader, Qt::Key_Down);
  EXPECT_EQ(fader->Position(), 51);
  EXPECT_EQ(Scrolls(), 3);
}

TEST_F(FaderTest, KeysStopAtTheLimitsWithoutEvents) {
  MScrollBar* fader = Slider();
  fader->SetValue(100);
  QTest::mouseMove(fader, QPoint(100, 5));
  QTest::keyClick(fader, Qt::Key_Up);
  fader->SetValue(0);
  QTest::keyClick(fader, Qt::Key_Down);
  EXPECT_EQ(fader->Position(), 0);
  EXPECT_EQ(Scrolls(), 0);
}

// A gain beyond the strip's travel (the default image's +15 dB, gain code 400): the knob rests
// at the top while the readout and Value tell the stored gain. Once the operator moves it, the
// top of the travel is +12 dB again.
TEST_F(FaderTest, GainBeyondTheTravelIsToldUntilTheStripMoves) {
  MScrollBar* strip = Strip();
  strip->SetValue(400);
  EXPECT_EQ(strip->Position(), strip->MaxValue());
  EXPECT_EQ(strip->ValueText(), QStringLiteral("15.0"));
  EXPECT_EQ(strip->Value(), 400.0f);
  QTest::mouseMove(strip, QPoint(strip->width() / 2, strip->height() / 3));
  ASSERT_TRUE(strip->MouseInside());
  struct Step {
    int delta;
    int position;
    const char* text;
    float value;
  };
  const Step steps[] = {
      {120, 360, "15.0", 400.0f},   // already at the top: nothing moves
      {-120, 359, "11.9", 369.0f},  // the operator's gain
      {120, 360, "12.0", 370.0f},   // back at the top: the operator's +12 dB
  };
  for (const Step& s : steps) {
    Wheel(strip, s.delta);
    EXPECT_EQ(strip->Position(), s.position) << s.delta;
    EXPECT_EQ(strip->ValueText(), QLatin1String(s.text)) << s.delta;
    EXPECT_EQ(strip->Value(), s.value) << s.delta;
  }
  EXPECT_EQ(Scrolls(), 2);
}

TEST_F(FaderTest, WheelTakesOnlyPlainNotches) {
  MScrollBar* fader = Slider();
  QTest::mouseMove(fader, QPoint(100, 5));
  struct Case {
    int delta;
    Qt::KeyboardModifiers modifiers;
    Qt::MouseButtons buttons;
    int expected;
  };
  const Case cases[] = {
      {120, Qt::NoModifier, Qt::NoButton, 51},     {-120, Qt::NoModifier, Qt::NoButton, 50},
      {-120, Qt::ShiftModifier, Qt::NoButton, 50}, {120, Qt::ControlModifier, Qt::NoButton, 50},
      {120, Qt::NoModifier, Qt::LeftButton, 50},   {240, Qt::NoModifier, Qt::NoButton, 50},
      {60, Qt::NoModifier, Qt::NoButton, 50},      {-120, Qt::NoModifier, Qt::NoButton, 49},
  };
  for (const Case& c : cases) {
    Wheel(fader, c.delta, c.modifiers, c.buttons);
    EXPECT_EQ(fader->Position(), c.expected) << c.delta << " " << c.modifiers;
  }
  EXPECT_EQ(Scrolls(), 3);
}

TEST_F(FaderTest, LockedFaderIgnoresEverything) {
  for (const bool byVisibility : {true, false}) {
    MScrollBar* fader = Slider();
    fader->SetAddr(1028);
    if (byVisibility) {
      model_.hidden = {1028};
    } else {
      model_.hidden.clear();
      model_.autoMode = true;
      model_.perMode = {1028};
    }
    fader->Refresh();
    ASSERT_TRUE(fader->Locked());
    QTest::mouseMove(fader, QPoint(100, 5));
    fader->setFocus();
    QTest::mouseClick(fader, Qt::LeftButton, {}, QPoint(120, 12));
    QTest::mousePress(fader, Qt::LeftButton, {}, QPoint(68, 12));
    QTest::mouseMove(fader, QPoint(100, 12));
    QTest::mouseRelease(fader, Qt::LeftButton, {}, QPoint(100, 12));
    QTest::keyClick(fader, Qt::Key_Up);
    Wheel(fader, 120);
    EXPECT_FALSE(fader->RepeatTimer().isActive());
    EXPECT_EQ(fader->Position(), 50);
    EXPECT_EQ(Scrolls(), 0);
    EXPECT_NE(fader->cursor().shape(), Qt::PointingHandCursor);
    delete fader;
  }
  model_.autoMode = false;
  MScrollBar* perSceneOnly = Slider();
  perSceneOnly->SetAddr(1028);
  perSceneOnly->Refresh();
  EXPECT_FALSE(perSceneOnly->Locked()) << "a per-scene record locks only under automatic control";
}

TEST_F(FaderTest, DisabledAndPlaceholderFadersTakeNoInput) {
  MScrollBar* disabled = Slider();
  disabled->setProperty("InputEnabled", false);
  EXPECT_TRUE(disabled->isEnabled()) << "QWidget's own enabled state is not the operator's";
  MScrollBar* placeholder = Make({{"ScrollBarType", 2}, {"HScrollSize", 2}, {"TVisible", false}});
  placeholder->move(20, 120);
  QSignalSpy placeholderScrolls(placeholder, &MScrollBar::Scroll);
  for (MScrollBar* fader : {disabled, placeholder}) {
    const int before = fader->Position();
    QTest::mouseMove(fader, QPoint(100, 5));
    QTest::mouseClick(fader, Qt::LeftButton, {}, QPoint(120, 12));
    QTest::keyClick(fader, Qt::Key_Up);
    Wheel(fader, 120);
    EXPECT_EQ(fader->Position(), before);
  }
  EXPECT_EQ(placeholderScrolls.count(), 0);
  EXPECT_FALSE(placeholder->MouseInside()) << "a placeholder has no hover";
  placeholder->SetValue(7);
  EXPECT_EQ(placeholder->Position(), 7) << "a placeholder still receives values";
}

TEST_F(FaderTest, HoverRaisesMouseInAndShowsTheControlPointer) {
  MScrollBar* fader = Slider();
  QSignalSpy mouseIn(fader, &MScrollBar::MouseIn);
  QTest::mouseMove(fader, QPoint(100, 5));
  QTest::mouseMove(fader, QPoint(101, 6));
  EXPECT_EQ(mouseIn.count(), 1);
  EXPECT_EQ(fader->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseMove(&host_, QPoint(5, 300));
  EXPECT_FALSE(fader->MouseInside());
  EXPECT_EQ(fader->cursor().shape(), Qt::ArrowCursor);
  QTest::mouseMove(fader, QPoint(100, 5));
  EXPECT_EQ(mouseIn.count(), 2);
}

TEST_F(FaderTest, PressRaisesPressOnTheActiveArea) {
  MScrollBar* channel = Make({{"ScrollBarType", 0}});
  QSignalSpy presses(channel, &MScrollBar::Press);
  QTest::mouseClick(channel, Qt::LeftButton, {}, QPoint(19, 165));  // mute button
  EXPECT_EQ(presses.count(), 0);
  QTest::mouseClick(channel, Qt::LeftButton, {}, QPoint(33, 40));
  EXPECT_EQ(presses.count(), 1);
}

// --- the equaliser strip ---

struct EntryCase {
  int pressY;
  int qType;
  const char* typed;
  int position, freq, q, sQ;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << "row at y " << c.pressY << ", QType " << c.qType << ", typed \"" << c.typed << '"';
}

// Under a point and a comma locale: the typed numbers use the locale's separator.
class StripEntry : public FaderTest,
                   public ::testing::WithParamInterface<std::tuple<EntryCase, test::LocaleCase>> {};

TEST_P(StripEntry, EnterCommitsTheRowWithFallbacksAndClamps) {
  const auto& [c, locale] = GetParam();
  const test::ScopedLocale scope(locale);
  MScrollBar* strip = Strip();
  strip->SetQType(c.qType);
  QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(20, c.pressY));
  QLineEdit* box = strip->EntryBox();
  ASSERT_FALSE(box->isHidden());
  ASSERT_TRUE(box->hasFocus());
  EXPECT_EQ(box->selectedText(), box->text()) << "the whole text is selected for typing over";
  EXPECT_EQ(Scrolls(), 0) << "opening the box is no change";
  QTest::keyClicks(box, locale.Text(c.typed));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_TRUE(box->isHidden());
  EXPECT_EQ(Scrolls(), 1);
  EXPECT_EQ(strip->Position(), c.position);
  EXPECT_EQ(strip->Freq(), c.freq);
  EXPECT_EQ(strip->Q(), c.q);
  EXPECT_EQ(strip->SQ(), c.sQ);
}

// Defaults read from an empty bag: position 240, Freq = index of 100 Hz (86), Q 70, sQ 60.
INSTANTIATE_TEST_SUITE_P(
    GainFreqQ, StripEntry,
    ::testing::Combine(
        ::testing::Values(
            EntryCase{132, 0, "abc", 240, 86, 70, 60}, EntryCase{132, 0, "20", 360, 86, 70, 60},
            EntryCase{132, 0, "-30", 0, 86, 70, 60}, EntryCase{132, 0, "-3.5", 205, 86, 70, 60},
            EntryCase{145, 0, "1000", 240, 205, 70, 60}, EntryCase{145, 0, "x", 240, 86, 70, 60},
            EntryCase{145, 0, "5", 240, 1, 70, 60}, EntryCase{158, 0, "1.0", 240, 86, 16, 60},
            EntryCase{158, 0, "?", 240, 86, 10, 60}, EntryCase{158, 1, "200", 240, 86, 70, 28},
            EntryCase{158, 2, "1.0", 240, 86, 70, 16}),
        ::testing::ValuesIn(test::kLocales)));

// The box is made when the strip is first clicked, and still follows its fader in the keyboard
// order, as one made with the fader would, not after the controls made since.
TEST_F(FaderTest, EntryBoxMadeOnFirstUseFollowsItsFaderInTheKeyboardOrder) {
  MScrollBar* strip = Strip();
  EXPECT_TRUE(strip->findChildren<QLineEdit*>().empty());
  EXPECT_FALSE(strip->EntryOpen());
  MScrollBar* later = Strip();
  later->move(200, 20);
  QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(20, 132));
  QLineEdit* box = strip->EntryBox();
  ASSERT_TRUE(strip->EntryOpen());
  EXPECT_EQ(strip->findChildren<QLineEdit*>().size(), 1u);
  EXPECT_EQ(strip->nextInFocusChain(), box);
  EXPECT_EQ(later->previousInFocusChain(), box);
}

TEST_F(FaderTest, LosingFocusCancelsTheEntry) {
  MScrollBar* strip = Strip();
  QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(20, 132));
  QTest::keyClicks(strip->EntryBox(), "9");
  other_->setFocus();
  EXPECT_TRUE(strip->EntryBox()->isHidden());
  EXPECT_EQ(strip->Position(), 240);
  EXPECT_EQ(Scrolls(), 0);
}

// The texts of the rows under a point and a comma locale.
class StripText : public FaderTest, public ::testing::WithParamInterface<test::LocaleCase> {};

TEST_P(StripText, ArrowsEditTheOpenRowWhereverThePointerIs) {
  const test::ScopedLocale scope(GetParam());
  MScrollBar* strip = Strip();
  QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(20, 132));
  QTest::mouseMove(&host_, QPoint(5, 300));
  QTest::keyClick(strip->EntryBox(), Qt::Key_Up);
  QTest::keyClick(strip->EntryBox(), Qt::Key_Right);
  EXPECT_EQ(strip->Position(), 242);
  EXPECT_EQ(strip->EntryBox()->text(), GetParam().Text("0.2"));
  EXPECT_EQ(Scrolls(), 2);

  strip->SetValue(370);  // +12.0 dB: the gain row holds at the top
  QTest::keyClick(strip->EntryBox(), Qt::Key_Up);
  EXPECT_EQ(strip->Position(), 360);
}

TEST_P(StripText, KeysStepTheRowUnderTheLastPointerPosition) {
  const test::ScopedLocale scope(GetParam());
  MScrollBar* strip = Strip();
  strip->SetQType(1);
  strip->SetSQ(28);
  strip->setFocus();
  QTest::mouseMove(strip, QPoint(20, 158));  // Q row
  QTest::mouseMove(&host_, QPoint(5, 300));  // the pointer leaves; the row is remembered
  QTest::keyClick(strip, Qt::Key_Up);
  EXPECT_EQ(strip->SQ(), 28) << "the slope index holds at 28";
  QTest::keyClick(strip, Qt::Key_Down);
  EXPECT_EQ(strip->SQ(), 27);
  EXPECT_EQ(strip->EntryBox()->text(), GetParam().Text("1.90")) << "the hidden box's text follows";
  EXPECT_EQ(Scrolls(), 2);
  QTest::mouseMove(strip, QPoint(20, 145));  // frequency row
  QTest::keyClick(strip, Qt::Key_Up);
  EXPECT_EQ(strip->Freq(), 87);
  EXPECT_EQ(strip->Position(), 240);
}

INSTANTIATE_TEST_SUITE_P(Locales, StripText, ::testing::ValuesIn(test::kLocales));

TEST_F(FaderTest, ClickingAStripSelectsItWithoutChangingTheGain) {
  MScrollBar* strip = Strip();
  QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(28, 110));
  EXPECT_EQ(strip->Position(), 240);
  EXPECT_EQ(Scrolls(), 1);
  strip->SetForceShowFocus(true);
  QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(28, 110));  // below the knob at 49.7
  EXPECT_EQ(strip->Position(), 239);
}

TEST_F(FaderTest, BypassLampAndShapeButtons) {
  MScrollBar* strip = Strip();
  QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(20, 170));
  EXPECT_TRUE(strip->EQdisabled());
  EXPECT_EQ(Scrolls(), 1);
  QTest::mouseMove(strip, QPoint(28, 110));
  QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(28, 110));
  QTest::keyClick(strip, Qt::Key_Up);
  EXPECT_EQ(strip->Position(), 240) << "a bypassed band takes no edits";
  QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(20, 170));
  EXPECT_FALSE(strip->EQdisabled());

  struct Shape {
    int y, qType;
  };
  for (const Shape s : {Shape{87, 1}, Shape{105, 2}, Shape{70, 0}, Shape{70, 0}}) {
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(8, s.y));
    EXPECT_EQ(strip->QType(), s.qType);
  }
  EXPECT_EQ(Scrolls(), 6) << "each shape press raises Scroll, also without a change";
  EXPECT_EQ(strip->Position(), 240);
}

// What the window system delivers for a double-click: press, release, double-click, release.
// The second press arrives only as the double-click event.
void DoubleClickPress(QWidget* target, QPoint at) {
  QTest::mouseClick(target, Qt::LeftButton, {}, at);
  QTest::mouseDClick(target, Qt::LeftButton, {}, at);
}

TEST_F(FaderTest, DoubleClickRunsTheClickStepTwice) {
  MScrollBar* fader = Slider();
  const QPoint at(120, 12);
  DoubleClickPress(fader, at);
  QTest::mouseRelease(fader, Qt::LeftButton, {}, at);
  EXPECT_EQ(fader->Position(), 52);
  EXPECT_EQ(Scrolls(), 2);
  EXPECT_FALSE(fader->RepeatTimer().isActive());
}

TEST_F(FaderTest, HoldingTheSecondClickOfADoubleClickRepeats) {
  MScrollBar* fader = Slider();
  const QPoint at(120, 12);
  DoubleClickPress(fader, at);
  ASSERT_TRUE(fader->RepeatTimer().isActive());
  for (int tick = 1; tick <= MScrollBar::kRepeatIdleTicks + 2; ++tick) fader->RepeatTick();
  EXPECT_EQ(fader->Position(), 53) << "the first click's step, then two repeat steps";
  QTest::mouseRelease(fader, Qt::LeftButton, {}, at);
  EXPECT_FALSE(fader->RepeatTimer().isActive());
  EXPECT_EQ(fader->Position(), 54) << "the release adds the second click step";
  EXPECT_EQ(Scrolls(), 4);
}

TEST_F(FaderTest, DoubleClickOnTheKnobDragsLikeAPress) {
  MScrollBar* fader = Slider();
  const QPoint knob(68, 12);
  DoubleClickPress(fader, knob);
  QTest::mouseMove(fader, QPoint(80, 12));  // (80 - 7) / 1.22 = 59.8
  QTest::mouseRelease(fader, Qt::LeftButton, {}, QPoint(80, 12));
  EXPECT_EQ(fader->Position(), 60) << "a drag ends without a click step";
}

// The buttons drawn on a fader act once on a double-click, as the image buttons do.
TEST_F(FaderTest, DoubleClickOnAButtonOfTheFaderActsOnce) {
  struct Case {
    const char* what;
    QVariantMap bag;
    QPoint at;
    std::function<bool(const MScrollBar&)> changed;
  };
  const Case cases[] = {
      {"channel mute", {{"ScrollBarType", 0}}, {18, 165}, &MScrollBar::MuteFlag},
      {"volume mute", {{"ScrollBarType", 2}, {"HScrollSize", 3}}, {146, 13}, &MScrollBar::MuteFlag},
      {"bypass lamp", {{"ScrollBarType", 1}}, {20, 170}, &MScrollBar::EQdisabled},
      {"shape button",
       {{"ScrollBarType", 1}},
       {8, 87},
       [](const MScrollBar& f) { return f.QType() == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MScrollBar* fader = Make(c.bag);
    const int position = fader->Position();
    DoubleClickPress(fader, c.at);
    QTest::mouseRelease(fader, Qt::LeftButton, {}, c.at);
    EXPECT_TRUE(c.changed(*fader));
    EXPECT_EQ(Scrolls(), 1) << "one edit, one undo step, one send";
    EXPECT_EQ(fader->Position(), position);
    delete fader;
  }
}

// A press starts a gesture that only its release ends; Qt drops the release when the fader's
// window was disabled, hidden or blocked by a window-modal box while the button was down.
TEST_F(FaderTest, AGestureWhoseReleaseIsLostEndsThere) {
  enum class Gesture { Repeat, Drag, Mute };
  enum class Loss { DisabledParent, HiddenWindow, ModalBox };
  QWidget elsewhere;  // another window, where the pointer is when the button comes up
  elsewhere.setGeometry(600, 400, 100, 100);
  elsewhere.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));

  for (const Gesture gesture : {Gesture::Repeat, Gesture::Drag, Gesture::Mute}) {
    for (const Loss loss : {Loss::DisabledParent, Loss::HiddenWindow, Loss::ModalBox}) {
      static const char* const kGestures[] = {"repeat", "drag", "mute"};
      static const char* const kLosses[] = {"disabled parent", "hidden window", "modal box"};
      SCOPED_TRACE(testing::Message() << kGestures[static_cast<int>(gesture)] << ", "
                                      << kLosses[static_cast<int>(loss)]);
      // Channel fader: mute at (18, 165), knob centre y = 87.5; above the knob is a step up.
      MScrollBar* fader = gesture == Gesture::Mute ? Make({{"ScrollBarType", 0}}) : Slider();
      const QPoint press = gesture == Gesture::Repeat ? QPoint(120, 12)
                           : gesture == Gesture::Drag ? QPoint(68, 12)
                                                      : QPoint(18, 165);
      const QPoint track = gesture == Gesture::Mute ? QPoint(33, 40) : QPoint(120, 12);
      const int start = fader->Position();
      QTest::mousePress(host_.windowHandle(), Qt::LeftButton, {}, fader->mapTo(&host_, press));

      const auto ticks = [fader] {
        for (int tick = 0; tick < MScrollBar::kRepeatIdleTicks + 3; ++tick) fader->RepeatTick();
      };
      std::unique_ptr<QMessageBox> box;
      QWindow* releasedOn = host_.windowHandle();
      QPoint releasedAt = fader->mapTo(&host_, press);
      switch (loss) {
        case Loss::DisabledParent:
          host_.setEnabled(false);
          break;
        case Loss::HiddenWindow:
          host_.hide();
          releasedOn = elsewhere.windowHandle();
          releasedAt = QPoint(50, 50);
          break;
        case Loss::ModalBox:
          box = std::make_unique<QMessageBox>(QMessageBox::Warning, QString(),
                                              QStringLiteral("time-out"), QMessageBox::Ok, &host_);
          box->setWindowModality(Qt::WindowModal);
          box->open();
          break;
      }
      if (loss != Loss::ModalBox) {
        // Still held, but out of the operator's reach: the repeat ends at once.
        EXPECT_FALSE(fader->RepeatTimer().isActive());
        ticks();
        EXPECT_EQ(Scrolls(), 0);
      }
      QTest::mouseRelease(releasedOn, Qt::LeftButton, {}, releasedAt);
      ticks();
      EXPECT_FALSE(fader->RepeatTimer().isActive());
      EXPECT_EQ(Scrolls(), 0) << "no step behind the box once the button is up";

      host_.setEnabled(true);
      host_.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
      box.reset();
      // The pointer comes back over the fader with no button down: a hover, not a drag.
      QTest::mouseMove(fader, QPoint(100, 30));
      QTest::mouseMove(fader, QPoint(30, 30));
      EXPECT_EQ(fader->Position(), start);
      EXPECT_FALSE(fader->MuteFlag());
      EXPECT_EQ(Scrolls(), 0);

      // The next click is a click of its own: one step, and no mute left over from before.
      QTest::mouseClick(fader, Qt::LeftButton, {}, track);
      EXPECT_EQ(std::abs(fader->Position() - start), 1);
      EXPECT_FALSE(fader->MuteFlag());
      EXPECT_EQ(Scrolls(), 1);
      delete fader;
    }
  }
}

TEST_F(FaderTest, ParkingAHeldFaderEndsItsRepeat) {
  MScrollBar* fader = Slider();
  QTest::mousePress(fader, Qt::LeftButton, {}, QPoint(120, 12));
  ASSERT_TRUE(fader->RepeatTimer().isActive());
  fader->Park();
  EXPECT_FALSE(fader->RepeatTimer().isActive());
  for (int tick = 0; tick < MScrollBar::kRepeatIdleTicks + 3; ++tick) fader->RepeatTick();
  QTest::mouseRelease(fader, Qt::LeftButton, {}, QPoint(120, 12));
  EXPECT_EQ(fader->Position(), 50) << "nor does its release add a click step";
  EXPECT_EQ(Scrolls(), 0);
}

TEST_F(FaderTest, RotaryKnobFollowsVerticalTravel) {
  MScrollBar* knob = Make({{"ScrollBarType", 5}, {"MaxValue", 100}});
  knob->SetValue(50);
  EXPECT_DOUBLE_EQ(knob->KnobCentre(), 0.0);
  QTest::mousePress(knob, Qt::LeftButton, {}, QPoint(60, 60));
  QTest::mouseMove(knob, QPoint(60, 40));  // 20 px = 300 twips = 3 steps up
  EXPECT_EQ(knob->Position(), 53);
  QTest::mouseMove(knob, QPoint(61, 40));
  EXPECT_EQ(Scrolls(), 2) << "the knob reports every move";
  QTest::mouseRelease(knob, Qt::LeftButton, {}, QPoint(61, 40));
  knob->SetValue(0);
  EXPECT_DOUBLE_EQ(knob->KnobCentre(), 227.0);
}

}  // namespace
}  // namespace halvo
