#pragma once

// The checks an installer's password entry passes before anything is sent to the processor, in
// the password window and in halvo-ctl alike: each box from the first to the last (old, new,
// confirmed) for empty, digits and length, then the new password against its confirmation. The
// first problem found is returned with the box that takes the focus after its message.
//
// Only the ASCII digits 0-9 pass: the processor receives each character as its code minus 48,
// so any other character (a letter, a full-width or Arabic-Indic digit) would reach it as a
// wrong value.

#include <QString>
#include <QStringView>
#include <optional>

namespace halvo {

// The boxes of one entry: a verify entry has only Entry.
enum class PasswordBox { Entry, Old, New, Confirm };

struct PasswordProblem {
  PasswordBox box;
  QString message;  // empty: no message, the focus only goes back to the box
};

struct PasswordMessages {
  static inline const QString kNotOnline = QStringLiteral("Please get your device online first.");
  static inline const QString kEntryDigits =
      QStringLiteral("Your password must contain numeric characters 0-9.");
  static inline const QString kOldDigits =
      QStringLiteral("The old password must contain numeric characters 0-9.");
  static inline const QString kNewDigits =
      QStringLiteral("Your new password must contain numeric characters 0-9.");
  static inline const QString kFourDigits = QStringLiteral("Please enter 4 digits!");
  static inline const QString kSixDigits = QStringLiteral("Please enter 6 digits!");
  static inline const QString kNewSixDigits = QStringLiteral("Please enter 6 digits. ");
  static inline const QString kOldEmpty = QStringLiteral("Please enter old password.");
  static inline const QString kNewEmpty = QStringLiteral("Please enter your new password.");
  static inline const QString kConfirmEmpty = QStringLiteral("Please confirm your new password!");
  static inline const QString kConfirmDiffers =
      QStringLiteral("Sorry! The password you confirmed is different to your new password!");
  static inline const QString kWrongPassword = QStringLiteral("Wrong password!");
  static inline const QString kChanged = QStringLiteral("Password is changed.");
  static inline const QString kChangeFailed = QStringLiteral("Password change failed.");
  static inline const QString kMode11 =
      QStringLiteral("The device is in Mode 11. Cannot enter Program Management!");
};

// True when every character is one of the ASCII digits 0-9 (true for an empty text).
bool OnlyPasswordDigits(QStringView text);

// A verify entry of `digits` (4 or 6) characters.
std::optional<PasswordProblem> CheckVerifyEntry(QStringView entry, int digits);

// A change: old, new and confirmed password of `digits` (4 or 6) characters each.
std::optional<PasswordProblem> CheckChangeEntries(QStringView oldPassword, QStringView newPassword,
                                                  QStringView confirmed, int digits);

}  // namespace halvo
