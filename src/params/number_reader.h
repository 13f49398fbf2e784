#pragma once

// Numbers that people type and files carry, read one way by every program: a plain decimal
// with a point (or, where asked, the decimal comma of other locales), never "inf", "nan", hex
// floats or thousands separators, and whatever the locale the program runs under.
//
//   ReadDecimal(text, mark, reason)           the number, or nullopt with a reason that quotes
//                                             the text ("'1,000' has a thousands separator")
//   ReadDecimalIn(text, low, high, ...)       and within low..high
//   ReadInteger(text, low, high, reason, hex) a whole number within low..high; hex also takes
//                                             0x404 and &H404
//   ParseDecimal(text, separator)             ReadDecimal with one given separator, no reason
//                                             (the editor passes its locale's separator)

#include <optional>
#include <string>
#include <string_view>

namespace halvo {

enum class DecimalMark {
  kPoint,         // "1.5"
  kComma,         // "1,5"
  kPointOrComma,  // either; "1,000" is refused as a thousands separator, not read as 1
};

std::optional<double> ReadDecimal(std::string_view text, DecimalMark mark = DecimalMark::kPoint,
                                  std::string* reason = nullptr);
std::optional<double> ReadDecimalIn(std::string_view text, double low, double high,
                                    DecimalMark mark = DecimalMark::kPoint,
                                    std::string* reason = nullptr);
std::optional<int> ReadInteger(std::string_view text, int low, int high,
                               std::string* reason = nullptr, bool hex = false);

// A plain decimal number: optional sign, digits with one optional separator, optional
// exponent, surrounding blanks allowed. "inf", "nan", hex and empty texts are not numbers.
std::optional<double> ParseDecimal(std::string_view text, char decimalSeparator = '.');

// A number's shortest text for messages ("100000", "0.01", "-60").
std::string ShortNumberText(double value);

}  // namespace halvo
