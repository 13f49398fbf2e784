#include "admin/frm_program_manager.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <vector>

#include "controls/skin_palette.h"
#include "controls/translated_text.h"
#include "link/device_link.h"
#include "link/link_supervisor.h"
#include "link/packet.h"
#include "link/prompts.h"
#include "params/model.h"
#include "params/store_ops.h"
#include "session/password_checks.h"

namespace halvo {

namespace {

// The captions' context in the catalogues: the window's own.
constexpr const char* kContext = "halvo::frmProgramManager";

using M = PasswordMessages;

QString Css(QRgb colour) { return QColor(colour).name(); }

// The skin's dark face for a plain widget window: the same surfaces, text colours and amber
// "on" colour as the skinned windows.
QString StyleSheet() {
  return QStringLiteral(R"(
QWidget#frmProgramManager { background: %1; }
QWidget { color: %2; font-size: 12px; }
QGroupBox {
  border: 1px solid %3; border-radius: 4px; margin-top: 10px; padding: 12px 10px 8px 10px;
  background: %4;
}
QGroupBox::title {
  subcontrol-origin: margin; subcontrol-position: top left; left: 8px; padding: 0 4px;
  color: %5; background: %1;
}
QGroupBox QGroupBox { background: %4; }
QGroupBox QGroupBox::title { background: %4; }
QLabel:disabled, QRadioButton:disabled { color: %6; }
QLineEdit {
  background: %7; border: 1px solid %8; border-radius: 3px; padding: 3px 6px;
  selection-background-color: %9; selection-color: %7; lineedit-password-character: 42;
}
QLineEdit:focus { border-color: %9; }
QLineEdit:disabled { color: %6; border-color: %10; background: %4; }
QPushButton {
  background: %11; border: 1px solid %8; border-radius: 3px; padding: 4px 18px; min-width: 40px;
}
QPushButton:hover { border-color: %9; }
QPushButton:pressed { background: %12; }
QPushButton:focus { border-color: %9; }
QPushButton:disabled { color: %6; border-color: %10; background: %4; }
QRadioButton { spacing: 6px; }
QRadioButton::indicator {
  width: 10px; height: 10px; border-radius: 6px; border: 1px solid %8; background: %7;
}
QRadioButton::indicator:checked { background: %9; border-color: %9; }
QRadioButton::indicator:disabled { border-color: %10; background: %4; }
QRadioButton::indicator:checked:disabled { background: %6; }
)")
      .arg(Css(skin::kWindow), Css(skin::kLabel), Css(skin::kGroupFrame), Css(skin::kPanel),
           Css(skin::kGroupTitle), Css(skin::kLabelDisabled), Css(skin::kWell),
           Css(skin::kPanelEdgeLight), Css(skin::kAmber))
      .arg(Css(skin::kPanelEdgeDark), Css(skin::kKey), Css(skin::kKeyPressed));
}

QLineEdit* MakePasswordBox(const QString& name, int digits, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setEchoMode(QLineEdit::Password);
  box->setMaxLength(digits);
  box->setContextMenuPolicy(Qt::NoContextMenu);
  // Room for the digits and a little more, so the box does not look full while typing.
  box->setFixedWidth(digits * 14 + 24);
  return box;
}

QPushButton* MakeOk(const QString& name, QWidget* parent) {
  auto* button = SetTranslatedText(new QPushButton(parent), kContext,
                                   QT_TRANSLATE_NOOP("halvo::frmProgramManager", "OK"));
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

frmProgramManager::frmProgramManager(Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      services_(services) {
  setObjectName(QStringLiteral("frmProgramManager"));
  setWindowTitle(tr(qUtf8Printable(kCaption)));
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  BuildControls();
  ApplyLook();
  LoadOptions();
}

frmProgramManager::~frmProgramManager() = default;

void frmProgramManager::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(14, 12, 14, 14);
  root->setSpacing(12);
  // Fixed border: the window takes exactly the size its contents need.
  root->setSizeConstraint(QLayout::SetFixedSize);

  // One verify group: "Password:" box, OK and the Enable/Unable pair.
  // `name` names the box ("lock"), its OK button and its options after it.
  const auto verifyGroup = [this](const char* title, const QString& name, Box box, int digits,
                                  Ok ok, std::array<QRadioButton*, 2>& options,
                                  QButtonGroup*& group) {
    auto* frame = SetTranslatedText(new QGroupBox(this), kContext, title);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    grid->addWidget(SetTranslatedText(new QLabel(frame), kContext, QT_TR_NOOP("Password:")), 0, 0);
    BoxSlot(box) = MakePasswordBox(name + QStringLiteral("PasswordBox"), digits, frame);
    grid->addWidget(BoxSlot(box), 0, 1);
    OkSlot(ok) = MakeOk(name + QStringLiteral("VerifyButton"), frame);
    grid->addWidget(OkSlot(ok), 0, 2);
    group = new QButtonGroup(frame);
    auto* row = new QHBoxLayout;
    row->setSpacing(18);
    for (const int index : {1, 0}) {
      auto* option = SetTranslatedText(new QRadioButton(frame), kContext,
                                       index == 1 ? QT_TR_NOOP("Enable") : QT_TR_NOOP("Unable"));
      option->setObjectName(QStringLiteral("%1Option_%2").arg(name).arg(index));
      option->setEnabled(false);
      options[static_cast<std::size_t>(index)] = option;
      group->addButton(option, index);
      row->addWidget(option);
    }
    row->addStretch(1);
    grid->addLayout(row, 1, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    return frame;
  };

  auto* top = new QHBoxLayout;
  top->setSpacing(12);
  top->addWidget(verifyGroup(QT_TR_NOOP("Front Panel Buttons Auto-lock Setting:"),
                             QStringLiteral("lock"), Box::kLock, 4, Ok::kVerifyLock, lockOptions_,
                             lockOptionGroup_));
  top->addWidget(verifyGroup(QT_TR_NOOP("System authority Management:"),
                             QStringLiteral("authority"), Box::kAuthority, 6, Ok::kVerifyAuthority,
                             authorityOptions_, authorityOptionGroup_));
  root->addLayout(top);

  changeGroup_ = SetTranslatedText(new QGroupBox(this), kContext, QT_TR_NOOP("Change password:"));
  changeGroup_->setObjectName(QStringLiteral("ChangeGroup"));
  auto* columns = new QHBoxLayout(changeGroup_);
  columns->setSpacing(12);
  // The old, new and confirmation boxes follow each other in Box.
  const auto changeColumn = [this](const char* title, const QString& name, Box oldBox, int digits,
                                   Ok ok) {
    auto* column = SetTranslatedText(new QGroupBox(changeGroup_), kContext, title);
    auto* grid = new QGridLayout(column);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    const char* labels[] = {QT_TR_NOOP("Old Password:"), QT_TR_NOOP("New Password:"),
                            QT_TR_NOOP("Confirm Password:")};
    const QString roles[] = {QStringLiteral("Old"), QStringLiteral("New"),
                             QStringLiteral("Confirm")};
    for (int i = 0; i < 3; ++i) {
      grid->addWidget(SetTranslatedText(new QLabel(column), kContext, labels[i]), i, 0);
      QLineEdit*& box = BoxSlot(static_cast<Box>(static_cast<int>(oldBox) + i));
      box = MakePasswordBox(name + roles[i] + QStringLiteral("Box"), digits, column);
      grid->addWidget(box, i, 1);
    }
    OkSlot(ok) = MakeOk(name + QStringLiteral("ChangeButton"), column);
    grid->addWidget(OkSlot(ok), 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(2, 1);
    return column;
  };
  columns->addWidget(changeColumn(QT_TR_NOOP("Authority Management:"), QStringLiteral("authority"),
                                  Box::kOldAuthority, 6, Ok::kChangeAuthority),
                     1);
  columns->addWidget(changeColumn(QT_TR_NOOP("Front Panel Buttons Auto-lock:"),
                                  QStringLiteral("lock"), Box::kOldLock, 4, Ok::kChangeLock),
                     1);
  changeGroup_->setEnabled(false);
  root->addWidget(changeGroup_);

  // Enter in a box is its OK button.
  struct Action {
    Ok ok;
    void (frmProgramManager::*handler)();
    std::vector<Box> boxes;
  };
  const Action actions[] = {
      {Ok::kVerifyLock, &frmProgramManager::VerifyLockPassword, {Box::kLock}},
      {Ok::kVerifyAuthority, &frmProgramManager::VerifyAuthorityPassword, {Box::kAuthority}},
      {Ok::kChangeAuthority,
       &frmProgramManager::ChangeAuthorityPassword,
       {Box::kOldAuthority, Box::kNewAuthority, Box::kConfirmAuthority}},
      {Ok::kChangeLock,
       &frmProgramManager::ChangeLockPassword,
       {Box::kOldLock, Box::kNewLock, Box::kConfirmLock}}};
  for (const Action& action : actions) {
    connect(OkButton(action.ok), &QPushButton::clicked, this, action.handler);
    for (const Box box : action.boxes) {
      connect(PasswordBox(box), &QLineEdit::returnPressed, this, action.handler);
    }
  }
  // A choice reaches the handler once, on the button that became checked.
  connect(lockOptionGroup_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) LockOptionChosen(id);
  });
  connect(authorityOptionGroup_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) AuthorityOptionChosen(id);
  });
}

void frmProgramManager::ApplyLook() {
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(StyleSheet());
}

void frmProgramManager::LoadOptions() {
  loading_ = true;
  const auto show = [this](QButtonGroup* group, int address) {
    const ParamRecord* record = services_.model.store.At(address, kSlotSing);
    group->button(record != nullptr && record->Value != 0 ? 1 : 0)->setChecked(true);
  };
  show(lockOptionGroup_, kLockAddress);
  show(authorityOptionGroup_, kAuthorityAddress);
  loading_ = false;
}

bool frmProgramManager::Online() const {
  return services_.link != nullptr && services_.supervisor != nullptr &&
         services_.supervisor->Online();
}

void frmProgramManager::Warn(const QString& text, QLineEdit* focusBox) {
  if (!text.isEmpty()) services_.prompts.Message(text, PromptIcon::Warning);
  if (focusBox != nullptr) focusBox->setFocus(Qt::OtherFocusReason);
}

bool frmProgramManager::CheckOnline(QLineEdit* focusBox) {
  if (Online()) return true;
  Warn(M::kNotOnline, focusBox);
  return false;
}

void frmProgramManager::StoreDigits(const QLineEdit* box, int start) {
  // The line edit's own text is read in place; each character goes over on its own so that no
  // second copy of the password is made.
  const QString& text = box->text();
  for (qsizetype i = 0; i < text.size(); ++i) {
    char digit = static_cast<char>(text.at(i).unicode());
    services_.link->StorePasswordDigits(std::string_view(&digit, 1), start + static_cast<int>(i));
    digit = 0;
  }
}

bool frmProgramManager::SendPassword(int kind, int operation) {
  const QPointer<frmProgramManager> self(this);
  sending_ = true;
  const bool ok =
      services_.link->SendDeviceCommand(DeviceCommand::PasswordCommand, kind, operation);
  if (self.isNull()) return false;
  sending_ = false;
  if (closeRequested_) {
    // The user closed the window while it waited: close now, after the request.
    closeRequested_ = false;
    close();
    return false;
  }
  return ok;
}

void frmProgramManager::Verify(QLineEdit* box, int kind) {
  if (sending_ || !CheckOnline(box)) return;
  if (const auto problem = CheckVerifyEntry(box->text(), PasswordDigitCount(kind))) {
    Warn(problem->message, box);
    return;
  }
  StoreDigits(box, 0);
  // A failed send has been reported by the link.
  if (!SendPassword(kind, kPasswordVerify)) return;
  if (services_.link->ReplyBuffer()[1] != kAcceptedByte) {
    Warn(M::kWrongPassword, box);
    return;
  }
  if (kind == kLockKind) {
    for (QRadioButton* option : lockOptions_) option->setEnabled(true);
  } else {
    for (QRadioButton* option : authorityOptions_) option->setEnabled(true);
    changeGroup_->setEnabled(true);
  }
}

void frmProgramManager::Change(QLineEdit* oldBox, QLineEdit* newBox, QLineEdit* confirmBox,
                               int kind) {
  if (sending_ || !CheckOnline(oldBox)) return;
  const int digits = PasswordDigitCount(kind);
  if (const auto problem =
          CheckChangeEntries(oldBox->text(), newBox->text(), confirmBox->text(), digits)) {
    QLineEdit* focus = problem->box == PasswordBox::New       ? newBox
                       : problem->box == PasswordBox::Confirm ? confirmBox
                                                              : oldBox;
    Warn(problem->message, focus);
    return;
  }
  StoreDigits(oldBox, 0);
  StoreDigits(newBox, digits);
  if (!SendPassword(kind, kPasswordChange)) return;
  if (services_.link->ReplyBuffer()[1] == kAcceptedByte) {
    services_.prompts.Message(M::kChanged, PromptIcon::Information);
  } else {
    services_.prompts.Message(M::kChangeFailed, PromptIcon::Warning);
  }
}

void frmProgramManager::VerifyLockPassword() { Verify(PasswordBox(Box::kLock), kLockKind); }
void frmProgramManager::VerifyAuthorityPassword() {
  Verify(PasswordBox(Box::kAuthority), kAuthorityKind);
}
void frmProgramManager::ChangeAuthorityPassword() {
  Change(PasswordBox(Box::kOldAuthority), PasswordBox(Box::kNewAuthority),
         PasswordBox(Box::kConfirmAuthority), kAuthorityKind);
}
void frmProgramManager::ChangeLockPassword() {
  Change(PasswordBox(Box::kOldLock), PasswordBox(Box::kNewLock), PasswordBox(Box::kConfirmLock),
         kLockKind);
}

void frmProgramManager::SwitchSetting(int address, int value) {
  // Pages 8..10 live in slot 0 only; the writer keeps it there whatever the scene.
  WriteValue(services_.model.store, address, services_.model.state.CurrentMode, value);
  if (Online()) services_.link->SendDeviceCommand(DeviceCommand::WriteParameter, 0, address);
}

void frmProgramManager::LockOptionChosen(int index) {
  if (!loading_) SwitchSetting(kLockAddress, index);
}

void frmProgramManager::AuthorityOptionChosen(int index) {
  if (!loading_) SwitchSetting(kAuthorityAddress, index);
}

void frmProgramManager::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    setWindowTitle(tr(qUtf8Printable(kCaption)));
    RetranslateTexts(this);
  }
  QWidget::changeEvent(event);
}

void frmProgramManager::closeEvent(QCloseEvent* event) {
  if (sending_) {
    // Not in the middle of a request: the window closes as soon as its reply is in.
    if (!closeRequested_) closeRequested_ = true;
    event->ignore();
    return;
  }
  if (Online()) {
    sending_ = true;
    const QPointer<frmProgramManager> self(this);
    // The processor ends the unlocked state; the replies are not examined.
    if (services_.link->SendDeviceCommand(DeviceCommand::PasswordCommand, kLockKind,
                                          kPasswordClose) &&
        !self.isNull()) {
      services_.link->SendDeviceCommand(DeviceCommand::PasswordCommand, kAuthorityKind,
                                        kPasswordClose);
    }
    if (self.isNull()) return;
    sending_ = false;
    closeRequested_ = false;
  }
  event->accept();
}

frmProgramManager* OpenProgramManager(int deviceMode, frmProgramManager::Services services,
                                      QWidget* mainWindow, frmProgramManager* open) {
  if (deviceMode == frmProgramManager::kRefusedDeviceMode) {
    services.prompts.Message(M::kMode11, PromptIcon::Warning);
    return nullptr;
  }
  if (open != nullptr) {
    open->raise();
    open->activateWindow();
    return open;
  }
  auto* window = new frmProgramManager(services, mainWindow);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->adjustSize();
  const QRect over = mainWindow != nullptr && mainWindow->isVisible()
                         ? mainWindow->frameGeometry()
                         : QGuiApplication::primaryScreen()->availableGeometry();
  window->move(over.center() - window->rect().center());
  window->show();
  return window;
}

}  // namespace halvo
