// The secondary setting windows on a whole editor against the virtual processor, driven by
// mouse and key events.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "admin/frm_program_manager.h"
#include "admin/password_checks.h"
#include "controls/mbtnflag.h"
#include "controls/mcombobox.h"
#include "editor/frm_effect.h"
#include "editor/frm_rec.h"
#include "editor/frm_set.h"
#include "secondary_world.h"

namespace halvo {
namespace {

using test::SecondaryWorld;

class Secondary : public testing::Test {
 protected:
  // Counts only the WriteParameter requests made so far, not reads or other commands.
  int Writes() const {
    return static_cast<int>(w.RequestsOf(DeviceCommand::WriteParameter).size());
  }
  int Mode() { return w.processor().DeviceMode(); }
  // What the processor holds for an address of the current memory mode.
  int Processor(int address, int slot = 0) {
    // Reads the processor's record set for its current device mode, slot 0 unless another is
    // given.
    return w.processor().Record(Mode(), slot, address)->Value;
  }

  SecondaryWorld w;
};

// Stepping device-setting fader 1 down 20 times from 80 gives 60. Main fader 1's MaxValue follows
// at once, while main faders 0 and 2 keep 80.
TEST_F(Secondary, DeviceSettingFaderLimitsTheMainFaderAtOnce) {
  ASSERT_TRUE(w.GoOnline());
  w.window().MenuAction(QStringLiteral("cmdOption"))->trigger();
  frmSet* set = w.windows().DeviceSetting();
  ASSERT_NE(set, nullptr);
  MScrollBar* steps = set->Fader(1);
  ASSERT_EQ(steps->Value(), 80.0f);
  ASSERT_TRUE(SecondaryWorld::StepFader(steps, Qt::Key_Left, 20));
  EXPECT_EQ(w.window().Fader(1)->MaxValue(), 60);
  EXPECT_EQ(w.window().Fader(0)->MaxValue(), 80);
  EXPECT_EQ(w.window().Fader(2)->MaxValue(), 80);
  EXPECT_EQ(w.Store(2569, kSlotSing).Value, 60);
  // One write per key step: 20 steps, 20 WriteParameter requests.
  EXPECT_EQ(Writes(), 20);
  EXPECT_EQ(Processor(2569), 60);
  EXPECT_TRUE(steps->InputEnabled()) << "enabled again after its send";
  // Device settings leave nothing to undo.
  EXPECT_FALSE(w.session.Undo().CanUndo());
}

TEST_F(Secondary, DeviceSettingListSendsItsAddress) {
  ASSERT_TRUE(w.GoOnline());
  w.windows().ShowDeviceSetting();
  MComboBox* list = w.windows().DeviceSetting()->ComboBox(2);  // "OFF", "1", "2", "3" at 2596
  // A click inside the list opens its drop-down; the click on row 3 picks the fourth item, stored
  // as value 3, with a single write.
  QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(40, 10));
  QListWidget* rows = list->List();
  ASSERT_TRUE(rows->isVisible());
  QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                    rows->visualItemRect(rows->item(3)).center());
  EXPECT_EQ(w.Store(2596, kSlotSing).Value, 3);
  ASSERT_EQ(Writes(), 1);
  EXPECT_EQ(Processor(2596), 3);
  // List 3 stays closed to input after the send, as the form table expects for 2597.
  EXPECT_FALSE(w.windows().DeviceSetting()->ComboBox(3)->InputEnabled());
}

// With frmSet open, values changed directly in the processor reach its fader and list after a bulk
// read, and the same window object stays in place.
TEST_F(Secondary, OpenDeviceSettingFollowsABulkRead) {
  ASSERT_TRUE(w.GoOnline());
  w.windows().ShowDeviceSetting();
  frmSet* set = w.windows().DeviceSetting();
  const int mode = Mode();
  w.processor().Record(mode, 0, 2566)->Value = 47;  // fader 4
  w.processor().Record(mode, 0, 2564)->Value = 5;   // list 0: "P03"
  ASSERT_TRUE(w.session.Bulk().BulkRead(mode, false, DeviceCommand::ReadBlock));
  EXPECT_EQ(set->Fader(4)->Value(), 47.0f);
  EXPECT_EQ(set->ComboBox(0)->Value(), 5);
  EXPECT_EQ(w.windows().DeviceSetting(), set) << "frmSet stays open";
}

TEST_F(Secondary, AdvancedSettingsEditInDiscoSendsSlotOne) {
  ASSERT_TRUE(w.GoOnline());
  w.model().state.CurrentMode = kSlotDisco;
  // Both slots start at 310, so the check after two right steps can show that both become 312.
  w.Store(783, kSlotSing).Value = w.Store(783, kSlotDisco).Value = 310;
  w.windows().ShowAdvancedSettings();
  frmEffect* effect = w.windows().AdvancedSettings();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->isModal());
  MScrollBar* damping = effect->Fader(0);  // 783, frequency F[298..361]
  EXPECT_EQ(damping->Value(), 310.0f) << "loaded at load";
  ASSERT_TRUE(SecondaryWorld::StepFader(damping, Qt::Key_Right, 2));
  EXPECT_EQ(w.Store(783, kSlotSing).Value, 312);
  EXPECT_EQ(w.Store(783, kSlotDisco).Value, 312);
  const auto writes = w.RequestsOf(DeviceCommand::WriteParameter);
  // Two steps, two writes. The last carries slot byte 1 and address 783, split as 256 * b + c.
  ASSERT_EQ(writes.size(), 2u);
  EXPECT_EQ(writes.back().a, 1) << "mode byte: the DISCO slot travels";
  EXPECT_EQ(writes.back().b * 256 + writes.back().c, 783);
  EXPECT_EQ(Processor(783, kSlotDisco), 312);
  EXPECT_FALSE(w.session.Undo().CanUndo());
}

TEST_F(Secondary, RecordingEditsStayInSlotZeroWithoutUndo) {
  ASSERT_TRUE(w.GoOnline());
  w.model().state.CurrentMode = kSlotDisco;
  // The whole DISCO record is kept so the check below can show that the edit changed none of its
  // fields.
  const ParamRecord slot1Before = w.Store(2051, kSlotDisco);
  w.window().OpenRecordingSettings();
  frmRec* rec = w.windows().Recording();
  ASSERT_NE(rec, nullptr);
  EXPECT_TRUE(rec->isModal());
  MScrollBar* echoL = rec->Fader(3);  // 2051
  EXPECT_EQ(echoL->Value(), 100.0f) << "loaded at load";
  ASSERT_TRUE(SecondaryWorld::StepFader(echoL, Qt::Key_Up, 1));
  // The recording edit lands in the SING slot even though CurrentMode is DISCO. Its one write
  // carries slot byte 0, and no undo step is left.
  const int value = w.Store(2051, kSlotSing).Value;
  EXPECT_NE(value, 100);
  EXPECT_EQ(w.Store(2051, kSlotDisco), slot1Before);
  const auto writes = w.RequestsOf(DeviceCommand::WriteParameter);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].a, 0);
  EXPECT_EQ(Processor(2051), value);
  EXPECT_FALSE(w.session.Undo().CanUndo());
}

TEST_F(Secondary, BulkReadClosesTheRecordingWindow) {
  ASSERT_TRUE(w.GoOnline());
  w.windows().ShowRecording();
  ASSERT_NE(w.windows().Recording(), nullptr);
  w.windows().ShowAdvancedSettings();
  ASSERT_TRUE(w.session.Bulk().BulkRead(Mode(), false, DeviceCommand::ReadBlock));
  // The closed Rec window goes away by a deferred delete, so the posted deletes are run before its
  // pointer is checked.
  SecondaryWorld::RunDeferredDeletes();
  EXPECT_EQ(w.windows().Recording(), nullptr);
  EXPECT_NE(w.windows().AdvancedSettings(), nullptr) << "frmEffect is not closed by it";
}

// Offline, every window's edit changes the store and sends nothing.
struct OfflineCase {
  const char* name;
  int window;  // 0 frmSet, 1 frmEffect, 2 frmRec
  int fader;
  int address;
  Qt::Key key;
};
// gtest prints a case by its name instead of its bytes.
void PrintTo(const OfflineCase& c, std::ostream* os) { *os << c.name; }

class SecondaryOffline : public Secondary, public testing::WithParamInterface<OfflineCase> {};

// Offline, three fader steps must change the SING store value, while the processor receives no
// request at all.
TEST_P(SecondaryOffline, EditChangesOnlyTheStore) {
  const OfflineCase& c = GetParam();
  ASSERT_FALSE(w.session.Supervision().Online());
  SettingWindow* window = nullptr;
  // The comma expression shows the window, then takes its pointer. window stays null for any other
  // index, which ASSERT_NE catches.
  if (c.window == 0) w.windows().ShowDeviceSetting(), window = w.windows().DeviceSetting();
  if (c.window == 1) w.windows().ShowAdvancedSettings(), window = w.windows().AdvancedSettings();
  if (c.window == 2) w.windows().ShowRecording(), window = w.windows().Recording();
  ASSERT_NE(window, nullptr);
  const int before = w.Store(c.address, kSlotSing).Value;
  ASSERT_TRUE(SecondaryWorld::StepFader(window->Fader(c.fader), c.key, 3));
  EXPECT_NE(w.Store(c.address, kSlotSing).Value, before);
  EXPECT_EQ(w.processor().TotalRequests(), 0);
}

const OfflineCase kOfflineCases[] = {
    {"DeviceLevel", 0, 5, 2567, Qt::Key_Down},
    {"ReflectionDelay", 1, 7, 787, Qt::Key_Up},
    {"RecordingLevel", 2, 15, 2311, Qt::Key_Down},
};
// Each instance is named after its case's name field, e.g.
// Windows/SecondaryOffline.EditChangesOnlyTheStore/DeviceLevel.
INSTANTIATE_TEST_SUITE_P(Windows, SecondaryOffline, testing::ValuesIn(kOfflineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Secondary, WindowsHaveTheirCaptionSizeAndBorder) {
  // A fresh 16x16 icon on the main window; each secondary window's icon must share its cacheKey.
  w.window().setWindowIcon(QIcon(QPixmap(16, 16)));
  w.windows().ShowDeviceSetting();
  w.windows().ShowAdvancedSettings();
  w.windows().ShowRecording();
  struct Expected {
    SettingWindow* window;
    const char* caption;
    QSize size;
    bool modal;
  };
  const Expected expected[] = {
      {w.windows().DeviceSetting(), "Device Setting", {720, 230}, false},
      {w.windows().AdvancedSettings(), "Advanced Settings", {744, 223}, true},
      {w.windows().Recording(), "Rec Setting", {850, 630}, true},
  };
  for (const Expected& e : expected) {
    ASSERT_NE(e.window, nullptr) << e.caption;
    EXPECT_TRUE(e.window->Loaded()) << e.window->LoadError().toStdString();
    EXPECT_EQ(e.window->windowTitle(), QString::fromLatin1(e.caption));
    EXPECT_EQ(e.window->size(), e.size) << e.caption;
    // Equal minimum and maximum sizes keep each window at its fixed design size.
    EXPECT_EQ(e.window->minimumSize(), e.window->maximumSize()) << e.caption;
    EXPECT_FALSE(e.window->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(e.window->isModal(), e.modal) << e.caption;
    EXPECT_EQ(e.window->windowIcon().cacheKey(), w.window().windowIcon().cacheKey());
  }
  // The main window's unload closes them all.
  w.windows().CloseAll();
  SecondaryWorld::RunDeferredDeletes();
  EXPECT_EQ(w.windows().DeviceSetting(), nullptr);
  EXPECT_EQ(w.windows().AdvancedSettings(), nullptr);
  EXPECT_EQ(w.windows().Recording(), nullptr);
}

// SetDeviceMode(10) makes the menu refuse the program manager with the kMode11 message. After
// SetDeviceMode(9) the same action opens it, and not modally.
TEST_F(Secondary, InstallerPasswordRefusedInMode11FromTheMenu) {
  QAction* menu = w.window().MenuAction(QStringLiteral("cmdSetupPassword"));
  w.session.Bulk().SetDeviceMode(10);
  menu->trigger();
  EXPECT_EQ(w.windows().ProgramManager(), nullptr);
  EXPECT_EQ(w.prompts.Texts(), QStringList{PasswordMessages::kMode11});
  w.session.Bulk().SetDeviceMode(9);
  menu->trigger();
  ASSERT_NE(w.windows().ProgramManager(), nullptr);
  EXPECT_FALSE(w.windows().ProgramManager()->isModal());
}

TEST_F(Secondary, UnableUnderSystemAuthorityRefusesALaterPresetSave) {
  // The processor's authority record is set before going online, so the store shows 1 after the
  // connection's read.
  w.processor().Record(Mode(), 0, kAuthorityAddress)->Value = 1;
  ASSERT_TRUE(w.GoOnline());
  ASSERT_EQ(w.Store(kAuthorityAddress, kSlotSing).Value, 1);
  w.window().MenuAction(QStringLiteral("cmdSetupPassword"))->trigger();
  frmProgramManager* manager = w.windows().ProgramManager();
  ASSERT_NE(manager, nullptr);
  // The simulator's factory password, an option of the virtual processor.
  QTest::keyClicks(manager->PasswordBox(frmProgramManager::Box::kAuthority),
                   QString::fromStdString(w.processor().Password(2)));
  QTest::mouseClick(manager->OkButton(frmProgramManager::Ok::kVerifyAuthority), Qt::LeftButton);
  // Only after the password is verified does authority option 0 take input. Clicking it writes 0
  // to the store and processor with exactly one write.
  ASSERT_TRUE(manager->AuthorityOption(0)->isEnabled());
  QRadioButton* unable = manager->AuthorityOption(0);
  QTest::mouseClick(unable, Qt::LeftButton, {}, QPoint(6, unable->height() / 2));
  EXPECT_EQ(w.Store(kAuthorityAddress, kSlotSing).Value, 0);
  EXPECT_EQ(Processor(kAuthorityAddress), 0);
  ASSERT_EQ(Writes(), 1);

  w.window().SaveMenu()->actions().front()->trigger();  // cmdModeSave(0): "P01"
  EXPECT_EQ(w.prompts.Texts().last(),
            QStringLiteral("Guest users have no permissions to save files."));
  // The refused save sends no StoreMode request.
  EXPECT_TRUE(w.RequestsOf(DeviceCommand::StoreMode).empty());
}

}  // namespace
}  // namespace halvo
