#include "session/password_checks.h"

#include <gtest/gtest.h>

namespace halvo {
namespace {

using M = PasswordMessages;

struct VerifyCase {
  const char* name;
  QString entry;
  int digits;
  bool problem;
  QString message;
};
void PrintTo(const VerifyCase& c, std::ostream* os) { *os << c.name; }

class VerifyEntry : public testing::TestWithParam<VerifyCase> {};

TEST_P(VerifyEntry, GivesTheFirstProblem) {
  const VerifyCase& c = GetParam();
  const auto problem = CheckVerifyEntry(c.entry, c.digits);
  ASSERT_EQ(problem.has_value(), c.problem);
  if (!problem) return;
  EXPECT_EQ(problem->box, PasswordBox::Entry);
  EXPECT_EQ(problem->message, c.message);
}

const VerifyCase kVerifyCases[] = {
    {"EmptyFocusesWithoutMessage", QString(), 4, true, QString()},
    {"LetterAmongFour", QStringLiteral("12a4"), 4, true, M::kEntryDigits},
    {"LetterBeatsLength", QStringLiteral("1a"), 4, true, M::kEntryDigits},
    {"ThreeOfFour", QStringLiteral("123"), 4, true, M::kFourDigits},
    {"FiveOfSix", QStringLiteral("12345"), 6, true, M::kSixDigits},
    {"SpaceIsNoDigit", QStringLiteral("12 4"), 4, true, M::kEntryDigits},
    // Digits of other scripts would reach the processor as wrong values.
    {"ArabicIndicDigits", QStringLiteral("\u0661\u0662\u0663\u0664"), 4, true, M::kEntryDigits},
    {"FullWidthDigits", QStringLiteral("\uFF11\uFF12\uFF13\uFF14"), 4, true, M::kEntryDigits},
    {"FourDigits", QStringLiteral("0429"), 4, false, QString()},
    {"SixDigits", QStringLiteral("987650"), 6, false, QString()},
};
INSTANTIATE_TEST_SUITE_P(Passwords, VerifyEntry, testing::ValuesIn(kVerifyCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ChangeCase {
  const char* name;
  QString oldPassword, newPassword, confirmed;
  int digits;
  bool problem;
  PasswordBox box;
  QString message;
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ChangeEntries : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeEntries, GivesTheFirstProblemAndItsBox) {
  const ChangeCase& c = GetParam();
  const auto problem = CheckChangeEntries(c.oldPassword, c.newPassword, c.confirmed, c.digits);
  ASSERT_EQ(problem.has_value(), c.problem);
  if (!problem) return;
  EXPECT_EQ(problem->box, c.box);
  EXPECT_EQ(problem->message, c.message);
}

const QString k6 = QStringLiteral("123456");
const QString k4 = QStringLiteral("1234");

const ChangeCase kChangeCases[] = {
    {"OldEmpty", {}, {}, {}, 6, true, PasswordBox::Old, M::kOldEmpty},
    {"OldLetter", QStringLiteral("12345x"), k6, k6, 6, true, PasswordBox::Old, M::kOldDigits},
    {"OldShortSix", QStringLiteral("12345"), k6, k6, 6, true, PasswordBox::Old, M::kSixDigits},
    {"OldShortFour", QStringLiteral("123"), k4, k4, 4, true, PasswordBox::Old, M::kFourDigits},
    // The old box is checked completely before the new one is looked at.
    {"OldBeforeNew",
     QStringLiteral("1"),
     QStringLiteral("x"),
     {},
     6,
     true,
     PasswordBox::Old,
     M::kSixDigits},
    {"NewEmpty", k6, {}, k6, 6, true, PasswordBox::New, M::kNewEmpty},
    {"NewLetter", k6, QStringLiteral("a23456"), k6, 6, true, PasswordBox::New, M::kNewDigits},
    {"NewShortSix", k6, QStringLiteral("12345"), k6, 6, true, PasswordBox::New, M::kNewSixDigits},
    {"NewShortFour", k4, QStringLiteral("12"), k4, 4, true, PasswordBox::New, M::kFourDigits},
    {"ConfirmEmpty", k6, k6, {}, 6, true, PasswordBox::Confirm, M::kConfirmEmpty},
    {"ConfirmLetter", k6, k6, QStringLiteral("12345-"), 6, true, PasswordBox::Confirm,
     M::kNewDigits},
    {"ConfirmShortSix", k6, k6, QStringLiteral("1234"), 6, true, PasswordBox::Confirm,
     M::kNewSixDigits},
    {"ConfirmDiffers", k6, QStringLiteral("111111"), QStringLiteral("222222"), 6, true,
     PasswordBox::New, M::kConfirmDiffers},
    {"FourDigitChange",
     k4,
     QStringLiteral("9876"),
     QStringLiteral("9876"),
     4,
     false,
     PasswordBox::Old,
     {}},
    {"SixDigitChange",
     k6,
     QStringLiteral("000000"),
     QStringLiteral("000000"),
     6,
     false,
     PasswordBox::Old,
     {}},
};
INSTANTIATE_TEST_SUITE_P(Passwords, ChangeEntries, testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace halvo
