// MComboBox under real mouse events: item lists, Value, opening and closing the list, the
// selection following the pointer, Click, placement near the screen's bottom, locked state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "controls/mcombobox.h"
#include "fake_model_view.h"

namespace halvo {
namespace {

using test::FakeModelView;

class ComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.resize(300, 200);
    other_ = new QLineEdit(&host_);
    other_->setGeometry(200, 170, 80, 20);
    host_.move(50, 50);
    host_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
    host_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host_));
  }
  MComboBox* Make(int showType) {
    auto* combo = new MComboBox(&host_, &model_);
    combo->ReadProperties({{"ShowType", showType}});
    combo->move(20, 20);
    combo->show();
    combo->BkGround_Init();
    return combo;
  }
  // Moves the pointer over row `row` of the open list.
  void HoverRow(MComboBox* combo, int row) {
    QListWidget* list = combo->List();
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
  }

  FakeModelView model_;
  QWidget host_;
  QLineEdit* other_ = nullptr;
};

TEST_F(ComboTest, ShowTypesCarryTheirItemsSizesAndImages) {
  struct Case {
    int showType;
    int count;
    const char* first;
    QSize size;
    int firstImage;
  };
  const Case cases[] = {
      {0, 5, "LinkWitz 48dB", QSize(138, 21), 153}, {1, 2, "ButterWorth 12dB", QSize(138, 21), 224},
      {2, 10, "POP", QSize(87, 20), 229},           {3, 5, "Custom", QSize(87, 20), 318},
      {4, 2, "Auto", QSize(87, 20), 363},           {5, 4, "OFF", QSize(87, 20), 365},
      {6, 4, "-6dB", QSize(87, 20), 369},           {7, 10, "POP", QSize(70, 21), 229},
  };
  for (const Case& c : cases) {
    MComboBox* combo = Make(c.showType);
    EXPECT_EQ(combo->Items().size(), c.count) << c.showType;
    EXPECT_EQ(combo->List()->count(), c.count);
    EXPECT_EQ(combo->Items().first(), c.first);
    EXPECT_EQ(combo->size(), c.size);
    EXPECT_EQ(combo->Value(), 0);
    EXPECT_EQ(combo->ShownItemImage(), c.firstImage);
    EXPECT_EQ(combo->List()->width(), c.size.width() - 3);
    delete combo;
  }
  MComboBox* none = Make(9);
  EXPECT_TRUE(none->Items().isEmpty());
  EXPECT_EQ(none->ShownItemImage(), 0);
}

TEST_F(ComboTest, ValueIsClampedToTheLastItem) {
  MComboBox* control = Make(4);
  QSignalSpy clicks(control, &MComboBox::Click);
  control->setProperty("Value", 9);
  EXPECT_EQ(control->Value(), 1);
  EXPECT_EQ(control->Items().at(control->Value()), "Manual");
  EXPECT_EQ(control->ShownItemImage(), 364);
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ComboTest, TwoPressesOpenAndCloseWithoutClick) {
  MComboBox* combo = Make(3);
  QSignalSpy clicks(combo, &MComboBox::Click);
  QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(40, 10));
  EXPECT_TRUE(combo->DroppedDown());
  EXPECT_TRUE(combo->List()->isVisible());
  EXPECT_TRUE(combo->List()->isWindow());
  const QRect control(combo->mapToGlobal(QPoint(0, 0)), combo->size());
  EXPECT_EQ(combo->List()->geometry().topLeft(),
            QPoint(control.x() + 2, control.y() + control.height() - 1))
      << "below the control, overlapping its bottom edge by a pixel";
  QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(40, 10));
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_FALSE(combo->List()->isVisible());
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ComboTest, DoubleClickLeavesTheListOpen) {
  MComboBox* combo = Make(3);
  const QPoint at(40, 10);
  QTest::mouseClick(combo, Qt::LeftButton, {}, at);
  QTest::mouseDClick(combo, Qt::LeftButton, {}, at);
  QTest::mouseRelease(combo, Qt::LeftButton, {}, at);
  EXPECT_TRUE(combo->DroppedDown()) << "the double-click is no second press";
  EXPECT_TRUE(combo->List()->isVisible());
}

TEST_F(ComboTest, PressOnTheListRaisesClickWithTheRow) {
  MComboBox* combo = Make(2);
  QSignalSpy clicks(combo, &MComboBox::Click);
  QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(40, 10));
  QListWidget* list = combo->List();
  HoverRow(combo, 4);
  EXPECT_EQ(combo->Value(), 4) << "the selection follows the pointer";
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(6)).center());
  EXPECT_FALSE(combo->DroppedDown());
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks.at(0).at(0).toInt(), 6);
  EXPECT_EQ(combo->ShownItemImage(), 235);
}

TEST_F(ComboTest, LosingFocusClosesAndKeepsTheHoveredItem) {
  MComboBox* combo = Make(5);
  QSignalSpy clicks(combo, &MComboBox::Click);
  QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(40, 10));
  ASSERT_TRUE(combo->hasFocus());
  HoverRow(combo, 2);
  other_->setFocus();
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_FALSE(combo->List()->isVisible());
  EXPECT_EQ(combo->Value(), 2);
  EXPECT_EQ(combo->ShownItemImage(), 367);
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ComboTest, ListOpensAboveNearTheScreenBottom) {
  const QRect screen = host_.screen()->geometry();
  host_.move(50, screen.bottom() - 60);
  QTest::qWait(0);
  MComboBox* combo = Make(2);  // a 137-pixel list does not fit below
  QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(40, 10));
  const QRect control(combo->mapToGlobal(QPoint(0, 0)), combo->size());
  ASSERT_LT(screen.bottom() + 1 - (control.y() + control.height()), combo->List()->height());
  EXPECT_EQ(combo->List()->geometry().bottom() + 1, control.y()) << "right above the control";
  EXPECT_EQ(combo->List()->x(), control.x() + 2);
  QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(40, 10));
}

TEST_F(ComboTest, LockedOrDisabledDoesNotOpen) {
  MComboBox* locked = Make(1);
  locked->SetAddr(256);
  model_.hidden = {256};
  locked->Refresh();
  MComboBox* disabled = Make(6);
  disabled->move(20, 80);
  disabled->setProperty("InputEnabled", false);
  disabled->Refresh();
  for (MComboBox* combo : {locked, disabled}) {
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_FALSE(combo->List()->isVisible());
  }
  EXPECT_TRUE(locked->Locked());
}

}  // namespace
}  // namespace halvo
