#pragma once

// frmProgramManager, "Device Installer Password Setting": the installer enters a password that
// the processor checks, then switches the protected setting (front-panel auto-lock,
// kLockAddress; system authority, kAuthorityAddress) or changes either password.
//
// The editor never keeps, compares or shows a password: the boxes echo "*", an entry goes
// straight from its box into the packet layer's PasswordDigits (wiped by the link after each
// request), and the processor's reply decides. Every check runs before anything is sent, so only
// the digits 0-9 ever reach the processor.
//
// Handlers are public so that tests can also call them directly; tests normally click.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>

#include "params/device_addresses.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace halvo {

class DeviceLink;
class LinkSupervisor;
class Prompts;
struct ParamModel;

class frmProgramManager : public QWidget {
  Q_OBJECT

 public:
  struct Services {
    ParamModel& model;
    Prompts& prompts;
    DeviceLink* link = nullptr;                  // nullptr: nothing is ever sent
    const LinkSupervisor* supervisor = nullptr;  // nullptr: never online
  };

  static inline const QString kCaption =
      QStringLiteral(QT_TR_NOOP("Device Installer Password Setting"));
  // Password kinds of PasswordCommand and the switches they protect.
  static constexpr int kLockKind = 0;
  static constexpr int kAuthorityKind = 2;
  // The memory mode index in which the processor refuses program management.
  static constexpr int kRefusedDeviceMode = 10;

  explicit frmProgramManager(Services services, QWidget* parent = nullptr);
  ~frmProgramManager() override;

  // The password boxes: the two verify boxes, and old, new and confirmation of each change.
  enum class Box {
    kOldAuthority,
    kNewAuthority,
    kConfirmAuthority,
    kOldLock,
    kNewLock,
    kConfirmLock,
    kLock,
    kAuthority,
  };
  static constexpr std::size_t kBoxCount = 8;
  // The OK buttons, named by what they run.
  enum class Ok { kVerifyLock, kVerifyAuthority, kChangeAuthority, kChangeLock };
  static constexpr std::size_t kOkCount = 4;

  // ---- controls ----
  QLineEdit* PasswordBox(Box box) const { return boxes_[static_cast<std::size_t>(box)]; }
  QPushButton* OkButton(Ok button) const { return okButtons_[static_cast<std::size_t>(button)]; }
  // index 1 "Enable", 0 "Unable": the front-panel auto-lock and the system authority switch.
  QRadioButton* LockOption(int index) const {
    return lockOptions_.at(static_cast<std::size_t>(index));
  }
  QRadioButton* AuthorityOption(int index) const {
    return authorityOptions_.at(static_cast<std::size_t>(index));
  }
  QGroupBox* ChangeGroup() const { return changeGroup_; }

  // ---- handlers ----
  void VerifyLockPassword();       // verify the front-panel lock password (Box::kLock)
  void VerifyAuthorityPassword();  // verify the system authority password (Box::kAuthority)
  void ChangeAuthorityPassword();  // change the system authority password (old, new, confirm)
  void ChangeLockPassword();       // change the front-panel lock password (old, new, confirm)
  void LockOptionChosen(int index);
  void AuthorityOptionChosen(int index);

  // A request of this window is waiting for its reply.
  bool Sending() const { return sending_; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void ApplyLook();
  void LoadOptions();
  bool Online() const;
  // The online check of every OK button; false (after the message) when offline.
  bool CheckOnline(QLineEdit* focusBox);
  void Verify(QLineEdit* box, int kind);
  void Change(QLineEdit* oldBox, QLineEdit* newBox, QLineEdit* confirmBox, int kind);
  void SwitchSetting(int address, int value);
  // Copies the digits of a box into PasswordDigits from `start`, without an intermediate copy.
  void StoreDigits(const QLineEdit* box, int start);
  // Sends one PasswordCommand; false when the send failed or the window must not go on.
  bool SendPassword(int kind, int operation);
  void Warn(const QString& text, QLineEdit* focusBox);

  Services services_;
  bool loading_ = true;
  bool sending_ = false;
  bool closeRequested_ = false;

  QLineEdit*& BoxSlot(Box box) { return boxes_[static_cast<std::size_t>(box)]; }
  QPushButton*& OkSlot(Ok button) { return okButtons_[static_cast<std::size_t>(button)]; }

  std::array<QLineEdit*, kBoxCount> boxes_{};
  std::array<QPushButton*, kOkCount> okButtons_{};
  std::array<QRadioButton*, 2> lockOptions_{};
  std::array<QRadioButton*, 2> authorityOptions_{};
  QButtonGroup* lockOptionGroup_ = nullptr;
  QButtonGroup* authorityOptionGroup_ = nullptr;
  QGroupBox* changeGroup_ = nullptr;
};

// cmdSetupPassword of the main window. While the processor is in memory mode index 10 it shows
// "The device is in Mode 11. Cannot enter Program Management!" and returns nullptr. Otherwise it
// shows the window (not modal) over mainWindow, with its icon, and returns it; when `open`
// already shows one, that one is raised instead. The window deletes itself when closed.
frmProgramManager* OpenProgramManager(int deviceMode, frmProgramManager::Services services,
                                      QWidget* mainWindow, frmProgramManager* open = nullptr);

}  // namespace halvo
