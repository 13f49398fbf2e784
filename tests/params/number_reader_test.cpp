#include "params/number_reader.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace halvo {
namespace {

struct DecimalCase {
  const char* text;
  DecimalMark mark;
  std::optional<double> value;
  const char* reasonPart;  // nullptr when the text is a number
};

TEST(NumberReader, ReadsDecimalsAndNamesWhatIsWrong) {
  const DecimalCase cases[] = {
      {"1000", DecimalMark::kPoint, 1000.0, nullptr},
      {" -3.5 ", DecimalMark::kPoint, -3.5, nullptr},
      {"+.5", DecimalMark::kPoint, 0.5, nullptr},
      {"1e3", DecimalMark::kPoint, 1000.0, nullptr},
      {"1,5", DecimalMark::kComma, 1.5, nullptr},
      {"1,5", DecimalMark::kPointOrComma, 1.5, nullptr},
      {"0,500", DecimalMark::kPointOrComma, 0.5, nullptr},  // no thousands group starts with 0
      {"1.25", DecimalMark::kPointOrComma, 1.25, nullptr},
      // A thousands separator is refused, never read as a decimal comma.
      {"1,000", DecimalMark::kPointOrComma, std::nullopt, "thousands separator"},
      {"1,000", DecimalMark::kPoint, std::nullopt, "thousands separator"},
      {"12,345.5", DecimalMark::kPointOrComma, std::nullopt, "thousands separator"},
      {"1,000,000", DecimalMark::kPointOrComma, std::nullopt, "thousands separator"},
      {"1,5", DecimalMark::kPoint, std::nullopt, "is not a number"},
      {"inf", DecimalMark::kPoint, std::nullopt, "is not a finite number"},
      {"-NaN", DecimalMark::kPointOrComma, std::nullopt, "is not a finite number"},
      {"info", DecimalMark::kPoint, std::nullopt, "is not a number"},
      {"0x10", DecimalMark::kPoint, std::nullopt, "is not a number"},
      {"", DecimalMark::kPoint, std::nullopt, "is not a number"},
      {"1e", DecimalMark::kPoint, std::nullopt, "is not a number"},
      {"1e999", DecimalMark::kPoint, std::nullopt, "is not a finite number"},
      {"-1e400", DecimalMark::kPointOrComma, std::nullopt, "is not a finite number"},
  };
  for (const DecimalCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::string reason;
    const std::optional<double> value = ReadDecimal(c.text, c.mark, &reason);
    EXPECT_EQ(value, c.value);
    if (c.reasonPart != nullptr) {
      EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << reason;
    }
  }
}

TEST(NumberReader, ChecksRanges) {
  std::string reason;
  EXPECT_EQ(ReadDecimalIn("100000", 1.0, 100000.0, DecimalMark::kPoint, &reason), 100000.0);
  EXPECT_EQ(ReadDecimalIn("1e300", 1.0, 100000.0, DecimalMark::kPoint, &reason), std::nullopt);
  EXPECT_EQ(reason, "'1e300' is outside 1..100000");
  EXPECT_EQ(ReadDecimalIn("0.009", 0.01, 100.0, DecimalMark::kPoint, &reason), std::nullopt);
  EXPECT_EQ(reason, "'0.009' is outside 0.01..100");
}

struct IntegerCase {
  const char* text;
  bool hex;
  std::optional<int> value;
};

TEST(NumberReader, ReadsWholeNumbersInRange) {
  const IntegerCase cases[] = {
      {"7", false, 7},
      {"-3", false, -3},
      {"+2", false, 2},
      {"0x404", true, 0x404},
      {"&H404", true, 0x404},
      {"1028", true, 1028},
      {"0x404", false, {}},
      {"1.0", false, {}},
      {"1,000", false, {}},
      {"11", false, {}},
      {"-11", false, {}},
      {"", false, {}},
      {"99999999999", false, {}},
      {"0x", true, {}},
      {"--1", false, {}},
      {"0x-1", true, {}},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.text);
    std::string reason;
    const int low = c.hex ? 0 : -10;
    const int high = c.hex ? 2999 : 10;
    EXPECT_EQ(ReadInteger(c.text, low, high, &reason, c.hex), c.value);
    if (!c.value) {
      EXPECT_FALSE(reason.empty());
    }
  }
  std::string reason;
  ReadInteger("11", 0, 10, &reason);
  EXPECT_EQ(reason, "'11' is outside 0..10");
}

TEST(NumberReader, IgnoresTheProcessLocale) {
  // A program that set a locale with a decimal comma still reads the point.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "locale de_DE.UTF-8 is not generated (scripts/test generates it)";
  }
  EXPECT_EQ(ReadDecimal("2.5"), 2.5);
  EXPECT_EQ(ReadDecimal("2,5"), std::nullopt);
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace halvo
