// The design properties of every control of the secondary windows: the range and text each
// parameter gets, the address its tag binds, and a label for every visible control.

#include <gtest/gtest.h>

#include <QImage>

#include "controls/mcombobox.h"
#include "controls/mscrollbar.h"
#include "editor/form_panel.h"
#include "editor/frm_effect.h"
#include "editor/frm_rec.h"
#include "editor/frm_set.h"
#include "params/model.h"
#include "params/store_ops.h"

namespace halvo {
namespace {

// One expected fader. window indexes the fixture's windows[], fader is the index within that
// window, and the remaining fields are compared one by one with the MScrollBar. visible false also
// means an empty label.
struct FaderRow {
  int window;  // 0 frmSet, 1 frmEffect, 2 frmRec
  int fader;
  int address;
  int kind, valueType, maxValue, hScrollSize;
  bool visible;
};

// clang-format off
const FaderRow kFaders[] = {
    {0, 0, 2568, 2, 0, 80, 2, true},  {0, 1, 2569, 2, 0, 80, 2, true},
    {0, 2, 2570, 2, 0, 80, 2, true},  {0, 3, 2565, 2, 0, 80, 2, true},
    {0, 4, 2566, 2, 0, 80, 2, true},  {0, 5, 2567, 2, 0, 80, 2, true},
    {1, 0, 783, 2, 6, 63, 4, true},   {1, 1, 786, 2, 6, 63, 4, true},
    {1, 2, 789, 2, 6, 63, 4, true},   {1, 3, 792, 2, 0, 80, 3, true},
    {1, 4, 793, 2, 0, 80, 3, true},   {1, 5, 790, 2, 9, 50, 2, true},
    {1, 8, 791, 2, 7, 89, 2, true},   {1, 6, 785, 2, 0, 250, 2, true},
    {1, 7, 787, 2, 0, 250, 2, true},
    {2, 0, 2048, 0, 10, 150, 0, true}, {2, 1, 2049, 0, 10, 150, 0, true},
    {2, 2, 2050, 0, 10, 150, 0, true}, {2, 3, 2051, 0, 10, 150, 0, true},
    {2, 4, 2052, 0, 10, 150, 0, true}, {2, 5, 2053, 0, 10, 150, 0, true},
    {2, 6, 2054, 0, 10, 150, 0, true}, {2, 7, 2304, 0, 10, 150, 0, true},
    {2, 8, 2305, 0, 10, 150, 0, true}, {2, 9, 2306, 0, 10, 150, 0, true},
    {2, 10, 2307, 0, 10, 150, 0, true}, {2, 11, 2308, 0, 10, 150, 0, true},
    {2, 12, 2309, 0, 10, 150, 0, true}, {2, 13, 2310, 0, 10, 150, 0, true},
    {2, 14, 2055, 8, 0, 80, 0, true}, {2, 15, 2311, 8, 0, 80, 0, true},
    {2, 16, 2056, 0, 10, 150, 0, false}, {2, 17, 2312, 0, 10, 150, 0, false},
};
// clang-format on

class SecondaryForms : public testing::Test {
 protected:
  // The model is initialised before the windows are built, since each window loads its faders and
  // lists from the store when it loads. frmSet takes one argument more than the other two.
  SecondaryForms() {
    InitializeParamModel(model);
    windows[0] = std::make_unique<frmSet>(services, nullptr);
    windows[1] = std::make_unique<frmEffect>(services);
    windows[2] = std::make_unique<frmRec>(services);
  }

  // services is brace-initialised from model and closing, so both are declared above it.
  bool closing = false;
  ParamModel model;
  SettingWindow::Services services{model, closing};
  std::unique_ptr<SettingWindow> windows[3];
};

TEST_F(SecondaryForms, EveryFaderHasItsDesignProperties) {
  // Table rows counted per window, compared at the end with the non-null faders each window
  // reports. A fader the table does not list fails that check.
  std::size_t counted[3] = {};
  for (const FaderRow& row : kFaders) {
    SettingWindow& window = *windows[row.window];
    ASSERT_TRUE(window.Loaded()) << window.LoadError().toStdString();
    const MScrollBar* f = window.Fader(row.fader);
    ASSERT_NE(f, nullptr) << window.objectName().toStdString() << " fader " << row.fader;
    SCOPED_TRACE(window.objectName().toStdString() + " fader " + std::to_string(row.fader));
    EXPECT_EQ(f->Addr(), row.address);
    EXPECT_EQ(f->ScrollBarType(), row.kind);
    EXPECT_EQ(f->ValueType(), row.valueType);
    EXPECT_EQ(f->MaxValue(), row.maxValue);
    EXPECT_EQ(f->HScrollSize(), row.hScrollSize);
    EXPECT_EQ(f->TVisible(), row.visible);
    // A visible fader must have label text and an invisible one none.
    EXPECT_EQ(window.Face()->LabelText(f).isEmpty(), !row.visible);
    // Loaded from the store at load: the default image's value, as the fader encodes it.
    EXPECT_EQ(f->Value(), static_cast<float>(model.store.At(row.address, kSlotSing)->Value));
    ++counted[row.window];
  }
  for (int i = 0; i < 3; ++i) {
    std::size_t faders = 0;
    // Null entries in Faders() are gaps, not faders, and are not counted.
    for (const MScrollBar* f : windows[i]->Faders()) faders += f != nullptr ? 1 : 0;
    EXPECT_EQ(faders, counted[i]) << "no fader beyond the table in window " << i;
  }
}

TEST_F(SecondaryForms, DeviceSettingListsShowTheirAddressesItems) {
  struct ListRow {
    int address, showType;
    bool enabled;
    int items;
  };
  // The four lists of frmSet in ComboBox order. Only the last, at 2597, takes no input.
  const ListRow rows[] = {
      {2564, 2, true, 10}, {2571, 4, true, 2}, {2596, 5, true, 4}, {2597, 6, false, 4}};
  // windows[0] is always the frmSet built in the fixture, so this cast holds.
  auto& set = static_cast<frmSet&>(*windows[0]);
  for (int j = 0; j < 4; ++j) {
    const MComboBox* list = set.ComboBox(j);
    ASSERT_NE(list, nullptr) << j;
    EXPECT_EQ(list->Addr(), rows[j].address) << j;
    EXPECT_EQ(list->ShowType(), rows[j].showType) << j;
    EXPECT_EQ(list->InputEnabled(), rows[j].enabled) << j;
    EXPECT_EQ(list->Items().size(), rows[j].items) << j;
    EXPECT_EQ(list->Value(), model.store.At(rows[j].address, kSlotSing)->Value) << j;
    EXPECT_FALSE(set.Face()->LabelText(list).isEmpty()) << j;
  }
}

// Every visible control's geometry, and its label rectangle when it has one, must lie inside the
// rectangle of the window's design size.
TEST_F(SecondaryForms, ControlsLieInsideTheirWindow) {
  for (const auto& window : windows) {
    const QRect face(QPoint(0, 0), window->Table().size);
    window->Widgets().ForEach([&](const FormControl& row, QWidget* widget) {
      const auto* f = qobject_cast<MScrollBar*>(widget);
      // Hidden faders are skipped, so their placement is not checked.
      if (f != nullptr && !f->TVisible()) return;
      EXPECT_TRUE(face.contains(widget->geometry()))
          << window->objectName().toStdString() << " " << row.Key().toStdString();
      const QRect label = window->Face()->LabelRect(widget);
      if (!label.isEmpty()) {
        EXPECT_TRUE(face.contains(label)) << row.Key().toStdString() << " label";
      }
    });
  }
}

// The grabbed face must be exactly as large as the window's skin picture, and a pixel 3 in from
// the lower left must be the skin's own.
TEST_F(SecondaryForms, FacesAreTheirSkinPictures) {
  for (const auto& window : windows) {
    const QImage face = window->Face()->grab().toImage();
    // The skin resource is found by the window's objectName, so renaming the window breaks this
    // lookup.
    const QImage skin(QStringLiteral(":/skin/windows/%1.png").arg(window->objectName()));
    ASSERT_FALSE(skin.isNull()) << window->objectName().toStdString();
    ASSERT_EQ(face.size(), skin.size());
    // The lower left corner holds no control, label or outline.
    const QPoint corner(3, face.height() - 3);
    EXPECT_EQ(face.pixel(corner), skin.pixel(corner)) << window->objectName().toStdString();
  }
}

}  // namespace
}  // namespace halvo
