// The installer password window against the virtual processor, driven by key and mouse events.

#include "admin/frm_program_manager.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "link_world.h"
#include "session/password_checks.h"

namespace halvo {
namespace {

using M = PasswordMessages;
constexpr char kLock[] = "4321";
constexpr char kAuthority[] = "135790";

class ProgramManager : public testing::Test {
 protected:
  ProgramManager()
      : world(test::Options([](auto& o) {
          o.lockPassword = kLock;
          o.authorityPassword = kAuthority;
        })) {
    world.processor.SetObserver(
        [this](const ProcessorRequest& request, auto) { requests.push_back(request); });
  }

  frmProgramManager& Open() {
    window = std::make_unique<frmProgramManager>(
        frmProgramManager::Services{world.model, world.prompts, &world.link, &world.supervisor});
    window->show();
    return *window;
  }

  void Type(int box, const QString& text) { QTest::keyClicks(window->Text(box), text); }
  void Click(int command) { QTest::mouseClick(window->Command(command), Qt::LeftButton); }
  // Radio buttons take clicks on their indicator.
  static void Choose(QRadioButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
  }
  int PasswordRequests() const {
    return world.processor.RequestCount(DeviceCommand::PasswordCommand);
  }
  QStringList Shown() const { return world.prompts.Texts(); }
  void Unlock(int box, int command, const QString& password) {
    Type(box, password);
    Click(command);
    ASSERT_TRUE(Shown().isEmpty()) << Shown().join('|').toStdString();
  }

  test::LinkWorld world;
  std::vector<ProcessorRequest> requests;
  std::unique_ptr<frmProgramManager> window;
};

// Deletes the windows that closed with WA_DeleteOnClose.
void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST_F(ProgramManager, StartsLockedWithMaskedBoxesOfTheirDigitCount) {
  frmProgramManager& w = Open();
  EXPECT_EQ(w.windowTitle(), frmProgramManager::kCaption);
  for (int i : {0, 1}) {
    EXPECT_FALSE(w.Option1(i)->isEnabled());
    EXPECT_FALSE(w.Option2(i)->isEnabled());
  }
  EXPECT_FALSE(w.ChangeGroup()->isEnabled());
  for (int box : {2, 3, 4, 5, 6, 7}) EXPECT_FALSE(w.Text(box)->isEnabled()) << box;
  EXPECT_TRUE(w.Text(8)->isEnabled());
  EXPECT_TRUE(w.Command(5)->isEnabled());

  Type(8, "123456");
  Type(9, "1234567");
  EXPECT_EQ(w.Text(8)->displayText(), "****");
  EXPECT_EQ(w.Text(9)->displayText(), "******");
  for (int box = 2; box <= 9; ++box) {
    EXPECT_EQ(w.Text(box)->maxLength(), box == 8 || (box >= 5 && box <= 7) ? 4 : 6) << box;
    EXPECT_EQ(w.Text(box)->echoMode(), QLineEdit::Password) << box;
  }
}

struct RefusedEntry {
  const char* name;
  int box;
  const char* typed;
  QString message;  // empty: none
};
void PrintTo(const RefusedEntry& c, std::ostream* os) { *os << c.name; }

class ProgramManagerRefuses : public ProgramManager,
                              public testing::WithParamInterface<RefusedEntry> {};

TEST_P(ProgramManagerRefuses, VerifyEntrySendingNothing) {
  const RefusedEntry& c = GetParam();
  frmProgramManager& w = Open();
  Type(c.box, c.typed);
  Click(c.box == 8 ? 4 : 5);
  EXPECT_EQ(Shown(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
  EXPECT_EQ(PasswordRequests(), 0);
  EXPECT_EQ(w.focusWidget(), w.Text(c.box));
  EXPECT_FALSE(w.Option1(1)->isEnabled());
}

const RefusedEntry kRefusedEntries[] = {
    {"LetterInLockBox", 8, "12a4", M::kEntryDigits},
    {"ThreeDigitsInLockBox", 8, "123", M::kFourDigits},
    {"EmptyLockBox", 8, "", QString()},
    {"FiveDigitsInAuthorityBox", 9, "13579", M::kSixDigits},
    {"SignInAuthorityBox", 9, "13579-", M::kEntryDigits},
};
INSTANTIATE_TEST_SUITE_P(Window, ProgramManagerRefuses, testing::ValuesIn(kRefusedEntries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramManager, OfflineOkAsksForTheLinkFirst) {
  world.supervisor.online = false;
  frmProgramManager& w = Open();
  Type(8, "12a");  // the link is checked before the entry
  Click(4);
  EXPECT_EQ(Shown(), QStringList{M::kNotOnline});
  EXPECT_EQ(world.processor.TotalRequests(), 0);
  EXPECT_EQ(w.focusWidget(), w.Text(8));
}

TEST_F(ProgramManager, WrongPasswordIsRefusedByTheProcessor) {
  frmProgramManager& w = Open();
  Type(8, "4322");
  Click(4);
  EXPECT_EQ(Shown(), QStringList{M::kWrongPassword});
  EXPECT_EQ(PasswordRequests(), 1);
  EXPECT_EQ(w.focusWidget(), w.Text(8));
  EXPECT_FALSE(w.Option1(0)->isEnabled());
}

TEST_F(ProgramManager, LockPasswordEnablesOnlyTheLockSwitch) {
  frmProgramManager& w = Open();
  Unlock(8, 4, kLock);
  EXPECT_TRUE(w.Option1(0)->isEnabled());
  EXPECT_TRUE(w.Option1(1)->isEnabled());
  EXPECT_FALSE(w.Option2(0)->isEnabled());
  EXPECT_FALSE(w.ChangeGroup()->isEnabled());
}

TEST_F(ProgramManager, AuthorityPasswordEnablesBothChangeColumns) {
  frmProgramManager& w = Open();
  Type(9, kAuthority);
  QTest::keyClick(w.Text(9), Qt::Key_Return);  // Enter is the group's OK
  ASSERT_TRUE(Shown().isEmpty());
  EXPECT_TRUE(w.Option2(0)->isEnabled());
  EXPECT_TRUE(w.Option2(1)->isEnabled());
  EXPECT_FALSE(w.Option1(1)->isEnabled());
  for (int box = 2; box <= 7; ++box) EXPECT_TRUE(w.Text(box)->isEnabled()) << box;
  EXPECT_TRUE(w.Command(6)->isEnabled());
  EXPECT_TRUE(w.Command(7)->isEnabled());  // the 4-digit column as well
}

TEST_F(ProgramManager, DifferentConfirmationIsRefusedBeforeSending) {
  frmProgramManager& w = Open();
  Unlock(9, 5, kAuthority);
  Type(2, kAuthority);
  Type(3, "111111");
  Type(4, "222222");
  Click(6);
  EXPECT_EQ(Shown(), QStringList{M::kConfirmDiffers});
  EXPECT_EQ(PasswordRequests(), 1);  // the verify only
  EXPECT_EQ(w.focusWidget(), w.Text(3));
  EXPECT_EQ(world.processor.Password(2), kAuthority);
}

TEST_F(ProgramManager, ChangeChecksRunBoxByBox) {
  frmProgramManager& w = Open();
  Unlock(9, 5, kAuthority);
  Type(5, "4321");
  Type(6, "98");
  Click(7);  // new box too short before the empty confirmation is looked at
  EXPECT_EQ(Shown(), QStringList{M::kFourDigits});
  EXPECT_EQ(w.focusWidget(), w.Text(6));
  Type(6, "76");
  Click(7);
  EXPECT_EQ(Shown().last(), M::kConfirmEmpty);
  EXPECT_EQ(w.focusWidget(), w.Text(7));
  EXPECT_EQ(PasswordRequests(), 1);
}

TEST_F(ProgramManager, ChangesBothPasswordsWhenTheOldOnesAreRight) {
  frmProgramManager& w = Open();
  Unlock(9, 5, kAuthority);
  Type(2, kAuthority);
  Type(3, "246802");
  Type(4, "246802");
  Click(6);
  Type(5, "1111");  // wrong old lock password
  Type(6, "8765");
  Type(7, "8765");
  Click(7);
  EXPECT_EQ(Shown(), (QStringList{M::kChanged, M::kChangeFailed}));
  EXPECT_EQ(world.prompts.shown[0].icon, PromptIcon::Information);
  EXPECT_EQ(world.prompts.shown[1].icon, PromptIcon::Warning);
  EXPECT_EQ(world.processor.Password(2), "246802");
  EXPECT_EQ(world.processor.Password(0), kLock);
  w.Text(5)->clear();
  Type(5, kLock);
  Click(7);
  EXPECT_EQ(Shown().last(), M::kChanged);
  EXPECT_EQ(world.processor.Password(0), "8765");
}

TEST_F(ProgramManager, UnableUnderSystemAuthoritySetsAndSends2592) {
  world.model.store.At(kAuthorityAddress, kSlotSing)->Value = 1;
  world.processor.Record(0, 0, kAuthorityAddress)->Value = 1;
  world.model.state.CurrentMode = kSlotDisco;  // the switch lives in slot 0 whatever the scene
  frmProgramManager& w = Open();
  EXPECT_TRUE(w.Option2(1)->isChecked());
  EXPECT_EQ(world.processor.RequestCount(DeviceCommand::WriteParameter), 0);  // loading is quiet
  Unlock(9, 5, kAuthority);
  Choose(w.Option2(0));
  EXPECT_TRUE(w.Option2(0)->isChecked());
  EXPECT_EQ(world.model.store.At(kAuthorityAddress, kSlotSing)->Value, 0);
  EXPECT_EQ(world.processor.RequestCount(DeviceCommand::WriteParameter), 1);
  EXPECT_EQ(world.processor.Record(0, 0, kAuthorityAddress)->Value, 0);
}

TEST_F(ProgramManager, LockSwitchWhileOfflineChangesOnlyTheStore) {
  frmProgramManager& w = Open();
  Unlock(8, 4, kLock);
  world.supervisor.online = false;
  Choose(w.Option1(1));
  EXPECT_EQ(world.model.store.At(kLockAddress, kSlotSing)->Value, 1);
  EXPECT_EQ(world.processor.RequestCount(DeviceCommand::WriteParameter), 0);
}

TEST_F(ProgramManager, ClosingOnlineEndsBothPasswordSessions) {
  Open();
  Unlock(8, 4, kLock);
  requests.clear();
  EXPECT_TRUE(window->close());
  ASSERT_EQ(requests.size(), 2u);
  for (std::size_t i : {0u, 1u}) {
    EXPECT_EQ(requests[i].command, static_cast<int>(DeviceCommand::PasswordCommand));
    EXPECT_EQ(requests[i].b, i == 0 ? 0 : 2);  // kind
    EXPECT_EQ(requests[i].c, kPasswordClose);
  }
}

TEST_F(ProgramManager, ClosingOfflineSendsNothing) {
  Open();
  world.supervisor.online = false;
  EXPECT_TRUE(window->close());
  EXPECT_EQ(world.processor.TotalRequests(), 0);
}

TEST_F(ProgramManager, ClosingStopsAfterAFailedFirstRequest) {
  Open();
  world.processor.Faults().silent = true;
  world.FailEveryAttempt();
  EXPECT_TRUE(window->close());
  ASSERT_FALSE(requests.empty());
  for (const ProcessorRequest& r : requests) EXPECT_EQ(r.b, 0) << "no kind-2 request";
  EXPECT_EQ(Shown(), QStringList{DeviceLink::kTimeoutMessage});
  EXPECT_FALSE(world.supervisor.online);
}

TEST_F(ProgramManager, CloseDuringAVerifyWaitsForItsReply) {
  auto* w = new frmProgramManager(
      frmProgramManager::Services{world.model, world.prompts, &world.link, &world.supervisor});
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->show();
  QPointer<frmProgramManager> alive(w);
  bool sendingWhenClosed = false;
  // The close arrives from the event loop that runs inside the verify's wait.
  QTimer::singleShot(0, w, [&] {
    sendingWhenClosed = w->Sending();
    w->close();
  });
  QTest::keyClicks(w->Text(8), kLock);
  QTest::mouseClick(w->Command(4), Qt::LeftButton);
  EXPECT_TRUE(sendingWhenClosed);
  RunDeferredDeletes();
  EXPECT_TRUE(alive.isNull());
  // verify, then both closing requests
  EXPECT_EQ(PasswordRequests(), 3);
}

TEST(ProgramManagerOpening, Mode11RefusesTheWindow) {
  ParamModel model;
  test::ScriptedPrompts prompts;
  EXPECT_EQ(OpenProgramManager(10, {model, prompts}, nullptr), nullptr);
  EXPECT_EQ(prompts.Texts(), QStringList{M::kMode11});

  QWidget main;
  main.setWindowIcon(QIcon(QPixmap(16, 16)));
  QPointer<frmProgramManager> w = OpenProgramManager(9, {model, prompts}, &main);
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_EQ(w->windowIcon().cacheKey(), main.windowIcon().cacheKey());
  EXPECT_EQ(OpenProgramManager(0, {model, prompts}, &main, w), w.data());  // raised, not doubled
  EXPECT_EQ(prompts.Texts().size(), 1);
  w->close();  // offline: closes at once and deletes itself
  RunDeferredDeletes();
  EXPECT_TRUE(w.isNull());
}

}  // namespace
}  // namespace halvo
