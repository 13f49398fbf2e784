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

#include "i18n/shown_text.h"

namespace halvo {

// The boxes of one entry: a verify entry has only Entry.
enum class PasswordBox { Entry, Old, New, Confirm };

struct PasswordProblem {
  PasswordBox box;
  QString message;  // empty: no message, the focus only goes back to the box
};

struct PasswordMessages {
  static constexpr ShownText kNotOnline{
      "PasswordMessages",
      QT_TRANSLATE_NOOP("PasswordMessages", "Please get your device online first.")};
  static constexpr ShownText kEntryDigits{
      "PasswordMessages",
      QT_TRANSLATE_NOOP("PasswordMessages", "Your password must contain numeric characters 0-9.")};
  static constexpr ShownText kOldDigits{
      "PasswordMessages",
      QT_TRANSLATE_NOOP("PasswordMessages",
                        "The old password must contain numeric characters 0-9.")};
  static constexpr ShownText kNewDigits{
      "PasswordMessages",
      QT_TRANSLATE_NOOP("PasswordMessages",
                        "Your new password must contain numeric characters 0-9.")};
  static constexpr ShownText kFourDigits{
      "PasswordMessages", QT_TRANSLATE_NOOP("PasswordMessages", "Please enter 4 digits!")};
  static constexpr ShownText kSixDigits{
      "PasswordMessages", QT_TRANSLATE_NOOP("PasswordMessages", "Please enter 6 digits!")};
  static constexpr ShownText kNewSixDigits{
      "PasswordMessages", QT_TRANSLATE_NOOP("PasswordMessages", "Please enter 6 digits. ")};
  static constexpr ShownText kOldEmpty{
      "PasswordMessages", QT_TRANSLATE_NOOP("PasswordMessages", "Please enter old password.")};
  static constexpr ShownText kNewEmpty{
      "PasswordMessages", QT_TRANSLATE_NOOP("PasswordMessages", "Please enter your new password.")};
  static constexpr ShownText kConfirmEmpty{
      "PasswordMessages",
      QT_TRANSLATE_NOOP("PasswordMessages", "Please confirm your new password!")};
  static constexpr ShownText kConfirmDiffers{
      "PasswordMessages",
      QT_TRANSLATE_NOOP("PasswordMessages",
                        "Sorry! The password you confirmed is different to your new password!")};
  static constexpr ShownText kWrongPassword{
      "PasswordMessages", QT_TRANSLATE_NOOP("PasswordMessages", "Wrong password!")};
  static constexpr ShownText kChanged{
      "PasswordMessages", QT_TRANSLATE_NOOP("PasswordMessages", "Password is changed.")};
  static constexpr ShownText kChangeFailed{
      "PasswordMessages", QT_TRANSLATE_NOOP("PasswordMessages", "Password change failed.")};
  static constexpr ShownText kMode11{
      "PasswordMessages",
      QT_TRANSLATE_NOOP("PasswordMessages",
                        "The device is in Mode 11. Cannot enter Program Management!")};
};

// True when every character is one of the ASCII digits 0-9 (true for an empty text).
bool OnlyPasswordDigits(QStringView text);

// A verify entry of `digits` (4 or 6) characters.
std::optional<PasswordProblem> CheckVerifyEntry(QStringView entry, int digits);

// A change: old, new and confirmed password of `digits` (4 or 6) characters each.
std::optional<PasswordProblem> CheckChangeEntries(QStringView oldPassword, QStringView newPassword,
                                                  QStringView confirmed, int digits);

}  // namespace halvo
