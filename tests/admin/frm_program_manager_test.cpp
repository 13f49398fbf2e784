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
#include <utility>

#include "admin/password_checks.h"
#include "link_world.h"

namespace halvo {
namespace {

using M = PasswordMessages;
using Box = frmProgramManager::Box;
using Ok = frmProgramManager::Ok;
constexpr Box kChangeBoxes[] = {Box::kOldAuthority, Box::kNewAuthority, Box::kConfirmAuthority,
                                Box::kOldLock,      Box::kNewLock,      Box::kConfirmLock};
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

  void Type(Box box, const QString& text) { QTest::keyClicks(window->PasswordBox(box), text); }
  void Click(Ok button) { QTest::mouseClick(window->OkButton(button), Qt::LeftButton); }
  // Radio buttons take clicks on their indicator.
  static void Choose(QRadioButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
  }
  int PasswordRequests() const {
    return world.processor.RequestCount(DeviceCommand::PasswordCommand);
  }
  QStringList Shown() const { return world.prompts.Texts(); }
  void Unlock(Box box, Ok button, const QString& password) {
    Type(box, password);
    Click(button);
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
    EXPECT_FALSE(w.LockOption(i)->isEnabled());
    EXPECT_FALSE(w.AuthorityOption(i)->isEnabled());
  }
  EXPECT_FALSE(w.ChangeGroup()->isEnabled());
  for (Box box : kChangeBoxes) EXPECT_FALSE(w.PasswordBox(box)->isEnabled()) << int(box);
  EXPECT_TRUE(w.PasswordBox(Box::kLock)->isEnabled());
  EXPECT_TRUE(w.OkButton(Ok::kVerifyAuthority)->isEnabled());

  Type(Box::kLock, "123456");
  Type(Box::kAuthority, "1234567");
  EXPECT_EQ(w.PasswordBox(Box::kLock)->displayText(), "****");
  EXPECT_EQ(w.PasswordBox(Box::kAuthority)->displayText(), "******");
  const std::pair<Box, int> digits[] = {
      {Box::kOldAuthority, 6}, {Box::kNewAuthority, 6}, {Box::kConfirmAuthority, 6},
      {Box::kOldLock, 4},      {Box::kNewLock, 4},      {Box::kConfirmLock, 4},
      {Box::kLock, 4},         {Box::kAuthority, 6}};
  for (const auto& [box, count] : digits) {
    EXPECT_EQ(w.PasswordBox(box)->maxLength(), count) << int(box);
    EXPECT_EQ(w.PasswordBox(box)->echoMode(), QLineEdit::Password) << int(box);
  }
}

struct RefusedEntry {
  const char* name;
  Box box;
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
  Click(c.box == Box::kLock ? Ok::kVerifyLock : Ok::kVerifyAuthority);
  EXPECT_EQ(Shown(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
  EXPECT_EQ(PasswordRequests(), 0);
  EXPECT_EQ(w.focusWidget(), w.PasswordBox(c.box));
  EXPECT_FALSE(w.LockOption(1)->isEnabled());
}

const RefusedEntry kRefusedEntries[] = {
    {"LetterInLockBox", Box::kLock, "12a4", M::kEntryDigits},
    {"ThreeDigitsInLockBox", Box::kLock, "123", M::kFourDigits},
    {"EmptyLockBox", Box::kLock, "", QString()},
    {"FiveDigitsInAuthorityBox", Box::kAuthority, "13579", M::kSixDigits},
    {"SignInAuthorityBox", Box::kAuthority, "13579-", M::kEntryDigits},
};
INSTANTIATE_TEST_SUITE_P(Window, ProgramManagerRefuses, testing::ValuesIn(kRefusedEntries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramManager, OfflineOkAsksForTheLinkFirst) {
  world.supervisor.online = false;
  frmProgramManager& w = Open();
  Type(Box::kLock, "12a");  // the link is checked before the entry
  Click(Ok::kVerifyLock);
  EXPECT_EQ(Shown(), QStringList{M::kNotOnline});
  EXPECT_EQ(world.processor.TotalRequests(), 0);
  EXPECT_EQ(w.focusWidget(), w.PasswordBox(Box::kLock));
}

TEST_F(ProgramManager, WrongPasswordIsRefusedByTheProcessor) {
  frmProgramManager& w = Open();
  Type(Box::kLock, "4322");
  Click(Ok::kVerifyLock);
  EXPECT_EQ(Shown(), QStringList{M::kWrongPassword});
  EXPECT_EQ(PasswordRequests(), 1);
  EXPECT_EQ(w.focusWidget(), w.PasswordBox(Box::kLock));
  EXPECT_FALSE(w.LockOption(0)->isEnabled());
}

TEST_F(ProgramManager, LockPasswordEnablesOnlyTheLockSwitch) {
  frmProgramManager& w = Open();
  Unlock(Box::kLock, Ok::kVerifyLock, kLock);
  EXPECT_TRUE(w.LockOption(0)->isEnabled());
  EXPECT_TRUE(w.LockOption(1)->isEnabled());
  EXPECT_FALSE(w.AuthorityOption(0)->isEnabled());
  EXPECT_FALSE(w.ChangeGroup()->isEnabled());
}

TEST_F(ProgramManager, AuthorityPasswordEnablesBothChangeColumns) {
  frmProgramManager& w = Open();
  Type(Box::kAuthority, kAuthority);
  QTest::keyClick(w.PasswordBox(Box::kAuthority), Qt::Key_Return);  // Enter is the group's OK
  ASSERT_TRUE(Shown().isEmpty());
  EXPECT_TRUE(w.AuthorityOption(0)->isEnabled());
  EXPECT_TRUE(w.AuthorityOption(1)->isEnabled());
  EXPECT_FALSE(w.LockOption(1)->isEnabled());
  for (Box box : kChangeBoxes) EXPECT_TRUE(w.PasswordBox(box)->isEnabled()) << int(box);
  EXPECT_TRUE(w.OkButton(Ok::kChangeAuthority)->isEnabled());
  EXPECT_TRUE(w.OkButton(Ok::kChangeLock)->isEnabled());  // the 4-digit column as well
}

TEST_F(ProgramManager, DifferentConfirmationIsRefusedBeforeSending) {
  frmProgramManager& w = Open();
  Unlock(Box::kAuthority, Ok::kVerifyAuthority, kAuthority);
  Type(Box::kOldAuthority, kAuthority);
  Type(Box::kNewAuthority, "111111");
  Type(Box::kConfirmAuthority, "222222");
  Click(Ok::kChangeAuthority);
  EXPECT_EQ(Shown(), QStringList{M::kConfirmDiffers});
  EXPECT_EQ(PasswordRequests(), 1);  // the verify only
  EXPECT_EQ(w.focusWidget(), w.PasswordBox(Box::kNewAuthority));
  EXPECT_EQ(world.processor.Password(2), kAuthority);
}

TEST_F(ProgramManager, ChangeChecksRunBoxByBox) {
  frmProgramManager& w = Open();
  Unlock(Box::kAuthority, Ok::kVerifyAuthority, kAuthority);
  Type(Box::kOldLock, "4321");
  Type(Box::kNewLock, "98");
  Click(Ok::kChangeLock);  // new box too short before the empty confirmation is looked at
  EXPECT_EQ(Shown(), QStringList{M::kFourDigits});
  EXPECT_EQ(w.focusWidget(), w.PasswordBox(Box::kNewLock));
  Type(Box::kNewLock, "76");
  Click(Ok::kChangeLock);
  EXPECT_EQ(Shown().last(), M::kConfirmEmpty);
  EXPECT_EQ(w.focusWidget(), w.PasswordBox(Box::kConfirmLock));
  EXPECT_EQ(PasswordRequests(), 1);
}

TEST_F(ProgramManager, ChangesBothPasswordsWhenTheOldOnesAreRight) {
  frmProgramManager& w = Open();
  Unlock(Box::kAuthority, Ok::kVerifyAuthority, kAuthority);
  Type(Box::kOldAuthority, kAuthority);
  Type(Box::kNewAuthority, "246802");
  Type(Box::kConfirmAuthority, "246802");
  Click(Ok::kChangeAuthority);
  Type(Box::kOldLock, "1111");  // wrong old lock password
  Type(Box::kNewLock, "8765");
  Type(Box::kConfirmLock, "8765");
  Click(Ok::kChangeLock);
  EXPECT_EQ(Shown(), (QStringList{M::kChanged, M::kChangeFailed}));
  EXPECT_EQ(world.prompts.shown[0].icon, PromptIcon::Information);
  EXPECT_EQ(world.prompts.shown[1].icon, PromptIcon::Warning);
  EXPECT_EQ(world.processor.Password(2), "246802");
  EXPECT_EQ(world.processor.Password(0), kLock);
  w.PasswordBox(Box::kOldLock)->clear();
  Type(Box::kOldLock, kLock);
  Click(Ok::kChangeLock);
  EXPECT_EQ(Shown().last(), M::kChanged);
  EXPECT_EQ(world.processor.Password(0), "8765");
}

TEST_F(ProgramManager, UnableUnderSystemAuthoritySetsAndSends2592) {
  world.model.store.At(kAuthorityAddress, kSlotSing)->Value = 1;
  world.processor.Record(0, 0, kAuthorityAddress)->Value = 1;
  world.model.state.CurrentMode = kSlotDisco;  // the switch lives in slot 0 whatever the scene
  frmProgramManager& w = Open();
  EXPECT_TRUE(w.AuthorityOption(1)->isChecked());
  EXPECT_EQ(world.processor.RequestCount(DeviceCommand::WriteParameter), 0);  // loading is quiet
  Unlock(Box::kAuthority, Ok::kVerifyAuthority, kAuthority);
  Choose(w.AuthorityOption(0));
  EXPECT_TRUE(w.AuthorityOption(0)->isChecked());
  EXPECT_EQ(world.model.store.At(kAuthorityAddress, kSlotSing)->Value, 0);
  EXPECT_EQ(world.processor.RequestCount(DeviceCommand::WriteParameter), 1);
  EXPECT_EQ(world.processor.Record(0, 0, kAuthorityAddress)->Value, 0);
}

TEST_F(ProgramManager, LockSwitchWhileOfflineChangesOnlyTheStore) {
  frmProgramManager& w = Open();
  Unlock(Box::kLock, Ok::kVerifyLock, kLock);
  world.supervisor.online = false;
  Choose(w.LockOption(1));
  EXPECT_EQ(world.model.store.At(kLockAddress, kSlotSing)->Value, 1);
  EXPECT_EQ(world.processor.RequestCount(DeviceCommand::WriteParameter), 0);
}

TEST_F(ProgramManager, ClosingOnlineEndsBothPasswordSessions) {
  Open();
  Unlock(Box::kLock, Ok::kVerifyLock, kLock);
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
  QTest::keyClicks(w->PasswordBox(Box::kLock), kLock);
  QTest::mouseClick(w->OkButton(Ok::kVerifyLock), Qt::LeftButton);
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
