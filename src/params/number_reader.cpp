#include "params/number_reader.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "params/ui_text.h"

namespace halvo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool Blank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Quoted(std::string_view text) {
  // Built from a character: gcc 12 warns falsely (-Wrestrict) on "'" + std::string(text).
  std::string quoted(1, '\'');
  quoted.append(text);
  quoted += '\'';
  return quoted;
}

void Tell(std::string* reason, std::string text) {
  if (reason != nullptr) *reason = std::move(text);
}

// The grammar, with one separator; the number in the C form from_chars reads, or empty.
std::string Normalised(std::string_view text, char separator) {
  std::string normal;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') normal += '-';
    ++i;
  }
  int digits = 0;
  while (i < text.size() && IsDigit(text[i])) normal += text[i++], ++digits;
  if (i < text.size() && text[i] == separator) {
    normal += '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) normal += text[i++], ++digits;
  }
  if (digits == 0) return {};
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    normal += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    int exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) normal += text[i++], ++exponentDigits;
    if (exponentDigits == 0) return {};
  }
  return i == text.size() ? normal : std::string();
}

// "1,000", "12,345.5", "1,000,000": digit groups of three after a comma, the way a thousands
// separator writes them. With a decimal comma "1,000" could also mean one; such a text is
// refused rather than guessed.
bool LooksGrouped(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t lead = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++lead;
  if (lead == 0 || lead > 3 || text[i - lead] == '0') return false;
  int groups = 0;
  while (i < text.size() && text[i] == ',') {
    std::size_t n = 0;
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++n;
    if (n != 3) return false;
    ++groups;
  }
  if (groups == 0) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i;
  }
  return i == text.size();
}

// "inf", "-Infinity", "nan": what other programs print for values that are no number.
bool NamesInfinityOrNaN(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  std::string lower(text);
  for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return lower == "inf" || lower == "infinity" || lower == "nan";
}

std::optional<double> Convert(const std::string& normal) {
  double value = 0.0;
  const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (result.ec != std::errc() || result.ptr != normal.data() + normal.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> ReadDecimal(std::string_view text, DecimalMark mark, std::string* reason) {
  text = Trimmed(text);
  const bool commaMeansDecimal = mark != DecimalMark::kPoint;
  if (mark != DecimalMark::kComma && LooksGrouped(text)) {
    Tell(reason,
         FillText(commaMeansDecimal
                      ? UiText("NumberReader",
                               "%1 has a thousands separator: write the number without it (or "
                               "with a decimal point)")
                      : UiText("NumberReader",
                               "%1 has a thousands separator: write the number without it"),
                  {Quoted(text)}));
    return std::nullopt;
  }
  std::string normal = Normalised(text, mark == DecimalMark::kComma ? ',' : '.');
  if (normal.empty() && mark == DecimalMark::kPointOrComma) normal = Normalised(text, ',');
  if (normal.empty()) {
    Tell(reason,
         FillText(NamesInfinityOrNaN(text) ? UiText("NumberReader", "%1 is not a finite number")
                                           : UiText("NumberReader", "%1 is not a number"),
                  {Quoted(text)}));
    return std::nullopt;
  }
  const std::optional<double> value = Convert(normal);
  if (!value || !std::isfinite(*value)) {
    // 1e999 has the grammar of a number but no finite value.
    Tell(reason, FillText(UiText("NumberReader", "%1 is not a finite number"), {Quoted(text)}));
    return std::nullopt;
  }
  return value;
}

std::optional<double> ReadDecimalIn(std::string_view text, double low, double high,
                                    DecimalMark mark, std::string* reason) {
  const std::optional<double> value = ReadDecimal(text, mark, reason);
  if (!value) return std::nullopt;
  if (*value < low || *value > high) {
    Tell(reason, FillText(UiText("NumberReader", "%1 is outside %2..%3"),
                          {Quoted(Trimmed(text)), ShortNumberText(low), ShortNumberText(high)}));
    return std::nullopt;
  }
  return value;
}

std::optional<int> ReadInteger(std::string_view text, int low, int high, std::string* reason,
                               bool hex) {
  text = Trimmed(text);
  std::string_view digits = text;
  int base = 10;
  if (hex) {
    for (std::string_view prefix : {"0x", "0X", "&H", "&h"}) {
      if (digits.starts_with(prefix)) {
        digits.remove_prefix(prefix.size());
        base = 16;
        break;
      }
    }
  }
  bool negative = false;
  if (base == 10 && !digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  long long value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value, base);
  const bool whole = !digits.empty() && ptr == end && digits.front() != '+' &&
                     digits.front() != '-' && ec == std::errc();
  if (!whole) {
    if (base == 10 && LooksGrouped(text)) {
      Tell(reason, FillText(UiText("NumberReader",
                                   "%1 has a thousands separator: write the number without it"),
                            {Quoted(text)}));
    } else {
      Tell(reason, FillText(UiText("NumberReader", "%1 is not a whole number"), {Quoted(text)}));
    }
    return std::nullopt;
  }
  if (negative) value = -value;
  if (value < low || value > high) {
    Tell(reason, FillText(UiText("NumberReader", "%1 is outside %2..%3"),
                          {Quoted(text), std::to_string(low), std::to_string(high)}));
    return std::nullopt;
  }
  return static_cast<int>(value);
}

std::optional<double> ParseDecimal(std::string_view text, char decimalSeparator) {
  const std::string normal = Normalised(Trimmed(text), decimalSeparator);
  if (normal.empty()) return std::nullopt;
  return Convert(normal);
}

std::string ShortNumberText(double value) {
  char buffer[64];
  const auto [ptr, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("?");
}

}  // namespace halvo
