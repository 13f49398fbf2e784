#include "session/password_checks.h"

#include <algorithm>

namespace halvo {

namespace {

using M = PasswordMessages;

// The length message of a box: the 6-digit new and confirmed passwords have their own text.
QString LengthMessage(PasswordBox box, int digits) {
  if (digits == 4) return M::kFourDigits;
  return box == PasswordBox::New || box == PasswordBox::Confirm ? M::kNewSixDigits : M::kSixDigits;
}

QString DigitsMessage(PasswordBox box) {
  switch (box) {
    case PasswordBox::Entry:
      return M::kEntryDigits;
    case PasswordBox::Old:
      return M::kOldDigits;
    case PasswordBox::New:
    case PasswordBox::Confirm:
      break;
  }
  return M::kNewDigits;
}

QString EmptyMessage(PasswordBox box) {
  switch (box) {
    case PasswordBox::Entry:
      break;
    case PasswordBox::Old:
      return M::kOldEmpty;
    case PasswordBox::New:
      return M::kNewEmpty;
    case PasswordBox::Confirm:
      return M::kConfirmEmpty;
  }
  return {};
}

std::optional<PasswordProblem> CheckBox(PasswordBox box, QStringView text, int digits) {
  if (text.isEmpty()) return PasswordProblem{box, EmptyMessage(box)};
  if (!OnlyPasswordDigits(text)) return PasswordProblem{box, DigitsMessage(box)};
  if (text.size() != digits) return PasswordProblem{box, LengthMessage(box, digits)};
  return std::nullopt;
}

}  // namespace

bool OnlyPasswordDigits(QStringView text) {
  return std::all_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; });
}

std::optional<PasswordProblem> CheckVerifyEntry(QStringView entry, int digits) {
  return CheckBox(PasswordBox::Entry, entry, digits);
}

std::optional<PasswordProblem> CheckChangeEntries(QStringView oldPassword, QStringView newPassword,
                                                  QStringView confirmed, int digits) {
  if (auto p = CheckBox(PasswordBox::Old, oldPassword, digits)) return p;
  if (auto p = CheckBox(PasswordBox::New, newPassword, digits)) return p;
  if (auto p = CheckBox(PasswordBox::Confirm, confirmed, digits)) return p;
  if (newPassword != confirmed) return PasswordProblem{PasswordBox::New, M::kConfirmDiffers};
  return std::nullopt;
}

}  // namespace halvo
