#include "exchange/filter_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "params/number_reader.h"
#include "params/ui_text.h"
#include "params/value_tables.h"

namespace halvo {
namespace {

constexpr std::size_t kShownLineLength = 60;

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && Blank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !Blank(text[i])) ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

std::string Shown(std::string_view line) {
  std::string text(Trim(line));
  if (text.size() > kShownLineLength) text = text.substr(0, kShownLineLength - 3) + "...";
  return text;
}

// UTF-16 files (an editor's "Unicode" save) carry their mark; everything the parser reads is
// ASCII, so other characters become '?'. Empty optional: not UTF-16 or a torn last unit.
std::optional<std::string> FromUtf16(std::string_view bytes) {
  if (bytes.size() < 2) return std::nullopt;
  const auto b0 = static_cast<unsigned char>(bytes[0]);
  const auto b1 = static_cast<unsigned char>(bytes[1]);
  const bool little = b0 == 0xFF && b1 == 0xFE;
  const bool big = b0 == 0xFE && b1 == 0xFF;
  if (!little && !big) return std::nullopt;
  if (bytes.size() % 2 != 0) return std::string(1, '\0');  // refused as binary below
  std::string out;
  out.reserve(bytes.size() / 2);
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    const auto lo = static_cast<unsigned char>(bytes[little ? i : i + 1]);
    const auto hi = static_cast<unsigned char>(bytes[little ? i + 1 : i]);
    const unsigned unit = static_cast<unsigned>(hi) << 8 | lo;
    out += unit < 0x80 ? static_cast<char>(unit) : '?';
  }
  return out;
}

bool LooksBinary(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return false;
    return c < 0x20 || c == 0x7F;
  });
}

struct LineError {
  std::string message;
};

// A number, with the decimal point or the decimal comma of other locales; a thousands
// separator is refused, never taken for a decimal comma. The reason is set when the text is not
// a finite number.
std::optional<double> Number(std::string_view text, std::string& reason) {
  return ReadDecimal(text, DecimalMark::kPointOrComma, &reason);
}

// Reads "<number>[unit]" from tokens[i], and a separate unit token after it when the unit is
// not glued on. units: accepted lower-case units with their factor; an empty list takes none.
struct Unit {
  const char* name;
  double factor;
};

class BodyReader {
 public:
  explicit BodyReader(std::vector<std::string_view> tokens) : tokens_(std::move(tokens)) {}

  bool AtEnd() const { return i_ >= tokens_.size(); }
  std::string_view Peek() const { return AtEnd() ? std::string_view{} : tokens_[i_]; }
  std::string_view Next() { return AtEnd() ? std::string_view{} : tokens_[i_++]; }

  // The value after a keyword. unitRequired: "6dB" slopes need their unit to be a slope.
  std::optional<double> Value(const std::string& what, std::initializer_list<Unit> units,
                              std::string& error, bool unitRequired = false) {
    if (AtEnd()) {
      error = FillText(UiText("FilterText", "%1 has no value"), {what});
      return std::nullopt;
    }
    const std::string_view token = Next();
    written_ = std::string(token);
    std::size_t split = 0;
    while (split < token.size() &&
           (Digit(token[split]) || token[split] == '.' || token[split] == ',' ||
            token[split] == '+' || token[split] == '-' || token[split] == 'e' ||
            token[split] == 'E')) {
      ++split;
    }
    // "inf", "nan" and the like: the whole token is the number text.
    if (split == 0) split = token.size();
    std::string reason;
    const auto number = Number(token.substr(0, split), reason);
    if (!number) {
      Number(token, reason);  // names the whole token ("-inf", "12x")
      error = FillText("%1: %2", {what, reason});
      return std::nullopt;
    }
    std::string unit = Lower(token.substr(split));
    if (unit.empty() && !AtEnd()) {
      const std::string next = Lower(Peek());
      for (const Unit& u : units) {
        if (next == u.name) {
          unit = next;
          written_.append(1, ' ').append(Peek());
          ++i_;
          break;
        }
      }
    }
    double factor = 1.0;
    if (!unit.empty()) {
      const auto found =
          std::find_if(units.begin(), units.end(), [&](const Unit& u) { return unit == u.name; });
      if (found == units.end()) {
        error =
            FillText(UiText("FilterText", "%1: unknown unit '%2'"), {what, token.substr(split)});
        return std::nullopt;
      }
      factor = found->factor;
    } else if (unitRequired) {
      error = FillText(UiText("FilterText", "%1 '%2' has no unit"), {what, token});
      return std::nullopt;
    }
    return *number * factor;
  }

  // The last value as the file writes it, unit included ("1e300 Hz", "6dB").
  const std::string& Written() const { return written_; }

 private:
  std::string written_;
  std::vector<std::string_view> tokens_;
  std::size_t i_ = 0;
};

struct TypeWord {
  const char* word;
  FilterShape shape;
};
constexpr TypeWord kTypes[] = {
    {"pk", FilterShape::kPeaking},    {"peq", FilterShape::kPeaking},
    {"ls", FilterShape::kLowShelf},   {"lsc", FilterShape::kLowShelf},
    {"lsq", FilterShape::kLowShelf},  {"hs", FilterShape::kHighShelf},
    {"hsc", FilterShape::kHighShelf}, {"hsq", FilterShape::kHighShelf},
    {"hp", FilterShape::kHighPass},   {"hpq", FilterShape::kHighPass},
    {"lp", FilterShape::kLowPass},    {"lpq", FilterShape::kLowPass},
    {"hp1", FilterShape::kHighPass1}, {"lp1", FilterShape::kLowPass1},
    {"bp", FilterShape::kBandPass},   {"bpq", FilterShape::kBandPass},
    {"ap", FilterShape::kAllPass},    {"no", FilterShape::kNone},
    {"none", FilterShape::kNone},     {"off", FilterShape::kNone},
};

bool IsShelf(FilterShape s) { return s == FilterShape::kLowShelf || s == FilterShape::kHighShelf; }

// The part after "Filter N:". False with the reason when the line cannot be read.
bool ReadFilterBody(std::string_view body, FilterLine& f, std::string& error) {
  BodyReader in(Tokens(body));
  if (in.AtEnd()) {
    error = UiText("FilterText", "no filter type");
    return false;
  }
  const std::string state = Lower(in.Peek());
  if (state == "on" || state == "off") {
    f.on = state == "on";
    in.Next();
    if (in.AtEnd()) {
      if (f.on) {
        error = UiText("FilterText", "no filter type after ON");
        return false;
      }
      f.typeText = "OFF";
      f.shape = FilterShape::kNone;
      return true;
    }
  }
  const std::string_view typeToken = in.Next();
  const std::string type = Lower(typeToken);
  const auto found = std::find_if(std::begin(kTypes), std::end(kTypes),
                                  [&](const TypeWord& t) { return type == t.word; });
  if (found == std::end(kTypes)) {
    error = FillText(UiText("FilterText", "unknown filter type '%1'"), {typeToken});
    return false;
  }
  f.typeText = std::string(typeToken);
  f.shape = found->shape;

  if (IsShelf(f.shape) && !in.AtEnd() && (Digit(in.Peek().front()) || in.Peek().front() == '.')) {
    const auto slope =
        in.Value("slope", {{"db", 1.0}, {"db/oct", 1.0}, {"db/octave", 1.0}}, error, true);
    if (!slope) return false;
    f.slopeDbPerOct = slope;
  }
  std::string fcText, gainText, qText, bwText;
  const std::string slopeText = f.slopeDbPerOct ? in.Written() : std::string();
  while (!in.AtEnd()) {
    const std::string_view keywordToken = in.Next();
    const std::string keyword = Lower(keywordToken);
    std::optional<double>* slot = nullptr;
    std::optional<double> value;
    if (keyword == "fc") {
      slot = &f.fcHz;
      value = in.Value("Fc", {{"hz", 1.0}, {"khz", 1000.0}}, error);
      fcText = in.Written();
    } else if (keyword == "gain") {
      slot = &f.gainDb;
      value = in.Value("Gain", {{"db", 1.0}}, error);
      gainText = in.Written();
    } else if (keyword == "q") {
      slot = &f.q;
      value = in.Value("Q", {}, error);
      qText = in.Written();
    } else if (keyword == "bw") {
      slot = &f.q;
      if (Lower(in.Peek()) == "oct") in.Next();
      value = in.Value("BW", {}, error);
      bwText = in.Written();
      if (value) {
        if (!(*value > 0.0)) {
          error = UiText("FilterText", "BW must be above 0 octaves");
          return false;
        }
        // Bandwidth in octaves to Q, as the equaliser programs convert it.
        const double ratio = std::pow(2.0, *value);
        value = std::sqrt(ratio) / (ratio - 1.0);
      }
    } else {
      error = FillText(UiText("FilterText", "cannot read '%1'"), {keywordToken});
      return false;
    }
    if (!value) return false;
    if (slot->has_value()) {
      error = FillText(UiText("FilterText", "%1 is given twice"), {keywordToken});
      return false;
    }
    *slot = value;
  }

  if (f.fcHz && !(*f.fcHz > 0.0)) {
    error = UiText("FilterText", "Fc must be above 0 Hz");
    return false;
  }
  if (f.q && !(*f.q > 0.0 && std::isfinite(*f.q))) {
    error = UiText("FilterText", "Q must be above 0");
    return false;
  }
  if (f.slopeDbPerOct && !(*f.slopeDbPerOct > 0.0)) {
    error = UiText("FilterText", "the shelf slope must be above 0 dB per octave");
    return false;
  }
  // What no equaliser means is refused here, so that no clamp, curve or report ever meets it.
  const auto within = [&](const std::optional<double>& value, double low, double high,
                          const std::string& what, const std::string& written, const char* unit) {
    if (!value || (*value >= low && *value <= high)) return true;
    error = FillText(UiText("FilterText", "%1 %2 is outside %3..%4%5"),
                     {what, written, ShortNumberText(low), ShortNumberText(high), unit});
    return false;
  };
  if (!within(f.fcHz, kFilterMinHz, kFilterMaxHz, "Fc", fcText, " Hz") ||
      !within(f.gainDb, -kFilterMaxGainDb, kFilterMaxGainDb, "Gain", gainText, " dB") ||
      !within(f.slopeDbPerOct, 0.0, kFilterMaxSlopeDbPerOct, UiText("FilterText", "slope"),
              slopeText, UiText("FilterText", " dB per octave").c_str())) {
    return false;
  }
  if (f.q && (*f.q < kFilterMinQ || *f.q > kFilterMaxQ)) {
    if (!bwText.empty()) {
      error = FillText(UiText("FilterText", "BW %1 is a Q of %2, outside %3..%4"),
                       {bwText, ShortNumberText(std::round(*f.q)), ShortNumberText(kFilterMinQ),
                        ShortNumberText(kFilterMaxQ)});
      return false;
    }
    return within(f.q, kFilterMinQ, kFilterMaxQ, "Q", qText, "");
  }
  if (f.shape == FilterShape::kNone && found->shape == FilterShape::kNone && type == "no" &&
      f.fcHz) {
    f.shape = FilterShape::kNotch;
  }
  const auto need = [&](bool present, const char* what) {
    if (!present) {
      error = FillText(UiText("FilterText", "%1 filter without %2"),
                       {ShownFilterShapeName(f.shape), what});
    }
    return present;
  };
  switch (f.shape) {
    case FilterShape::kPeaking:
      return need(f.fcHz.has_value(), "Fc") && need(f.gainDb.has_value(), "Gain") &&
             need(f.q.has_value(), "Q");
    case FilterShape::kLowShelf:
    case FilterShape::kHighShelf:
      if (f.q && f.slopeDbPerOct) {
        error = UiText("FilterText", "a shelf with both a slope and a Q");
        return false;
      }
      return need(f.fcHz.has_value(), "Fc") && need(f.gainDb.has_value(), "Gain");
    case FilterShape::kHighPass:
    case FilterShape::kLowPass:
      return need(f.fcHz.has_value(), "Fc");
    default:
      return true;
  }
}

// "Filter", "Filter 12", "Filter12" (lower-cased head before the colon); the number, 0 without.
std::optional<int> FilterHead(std::string_view head) {
  constexpr std::string_view kFilter = "filter";
  if (head.substr(0, kFilter.size()) != kFilter) return std::nullopt;
  const std::string_view rest = Trim(head.substr(kFilter.size()));
  if (rest.empty()) return 0;
  if (rest.size() > 6 || !std::all_of(rest.begin(), rest.end(), Digit)) return std::nullopt;
  return std::stoi(std::string(rest));
}

}  // namespace

const char* FilterShapeName(FilterShape shape) {
  switch (shape) {
    case FilterShape::kNone:
      return "no";
    case FilterShape::kPeaking:
      return "peaking";
    case FilterShape::kLowShelf:
      return "low-shelf";
    case FilterShape::kHighShelf:
      return "high-shelf";
    case FilterShape::kHighPass:
      return "high-pass";
    case FilterShape::kLowPass:
      return "low-pass";
    case FilterShape::kHighPass1:
      return "first-order high-pass";
    case FilterShape::kLowPass1:
      return "first-order low-pass";
    case FilterShape::kBandPass:
      return "band-pass";
    case FilterShape::kAllPass:
      return "all-pass";
    case FilterShape::kNotch:
      return "notch";
  }
  return "unknown";
}

std::string ShownFilterShapeName(FilterShape shape) {
  switch (shape) {
    case FilterShape::kNone:
      return UiText("FilterShape", "no");
    case FilterShape::kPeaking:
      return UiText("FilterShape", "peaking");
    case FilterShape::kLowShelf:
      return UiText("FilterShape", "low-shelf");
    case FilterShape::kHighShelf:
      return UiText("FilterShape", "high-shelf");
    case FilterShape::kHighPass:
      return UiText("FilterShape", "high-pass");
    case FilterShape::kLowPass:
      return UiText("FilterShape", "low-pass");
    case FilterShape::kHighPass1:
      return UiText("FilterShape", "first-order high-pass");
    case FilterShape::kLowPass1:
      return UiText("FilterShape", "first-order low-pass");
    case FilterShape::kBandPass:
      return UiText("FilterShape", "band-pass");
    case FilterShape::kAllPass:
      return UiText("FilterShape", "all-pass");
    case FilterShape::kNotch:
      return UiText("FilterShape", "notch");
  }
  return UiText("FilterShape", "unknown");
}

FilterTextResult ParseFilterText(std::string_view bytes, std::string_view channel) {
  const std::string wanted = Lower(channel);
  bool taking = true;         // the block the line is in applies to the wanted channel
  std::string block = "all";  // the block's channel list as written, for the skip reason
  FilterTextResult result;
  if (bytes.size() > kFilterFileMaxBytes) {
    result.error = FillText(UiText("FilterText",
                                   "The file is larger than 1 MB (%1 bytes); a filter file holds a "
                                   "few kilobytes of text."),
                            {std::to_string(bytes.size())});
    return result;
  }
  std::string decoded;
  if (auto utf16 = FromUtf16(bytes)) {
    decoded = std::move(*utf16);
  } else {
    decoded.assign(bytes);
    if (decoded.rfind("\xEF\xBB\xBF", 0) == 0) decoded.erase(0, 3);
  }
  if (LooksBinary(decoded)) {
    result.error = UiText("FilterText", "The file is not a text file: it holds binary data.");
    return result;
  }

  FilterText& out = result.text;
  std::string_view text = decoded;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) continue;
    const auto skip = [&](std::string reason) {
      out.skipped.push_back({lineNumber, Shown(trimmed), std::move(reason)});
    };
    if (trimmed.front() == '#' || trimmed.front() == '*' || trimmed.front() == ';' ||
        trimmed.substr(0, 2) == "//") {
      skip(UiText("FilterText", "comment"));
      continue;
    }
    const std::size_t colon = trimmed.find(':');
    if (colon == std::string_view::npos) {
      skip(UiText("FilterText", "header or unknown line"));
      continue;
    }
    const std::string head = Lower(Trim(trimmed.substr(0, colon)));
    const std::string_view body = trimmed.substr(colon + 1);
    if (head == "preamp") {
      BodyReader in(Tokens(body));
      std::string error;
      const auto db = in.Value("Preamp", {{"db", 1.0}}, error);
      if (!db || !in.AtEnd()) {
        skip(UiText("FilterText", "preamp value cannot be read"));
        continue;
      }
      out.preampDb = out.preampDb.value_or(0.0) + *db;
      if (out.preampLine == 0) out.preampLine = lineNumber;
      continue;
    }
    const auto number = FilterHead(head);
    if (!number) {
      if (head != "channel") {
        skip(UiText("FilterText", "header or unknown line"));
        continue;
      }
      // "Channel: L", "Channel: L R", "Channel: all": the filters below apply to these.
      const std::vector<std::string_view> names = Tokens(body);
      block = std::string(Trim(body));
      if (std::any_of(names.begin(), names.end(),
                      [](std::string_view n) { return Lower(n) != "all"; })) {
        out.channelBlocks = true;
      }
      taking = names.empty() || std::any_of(names.begin(), names.end(), [&](std::string_view n) {
                 const std::string lower = Lower(n);
                 return lower == "all" || lower == wanted;
               });
      skip(taking ? UiText("FilterText", "channel selection: the filters below are taken")
                  : FillText(UiText("FilterText",
                                    "channel selection: the filters below are for channel %1"),
                             {block}));
      continue;
    }
    if (!taking) {
      skip(FillText(
          UiText("FilterText", "for channel %1, not imported (choose channel %1 to take it)"),
          {block}));
      continue;
    }
    if (static_cast<int>(out.filters.size()) >= kFilterLinesMax) {
      result.errorLine = lineNumber;
      result.error = FillText(UiText("FilterText",
                                     "Line %1: more than %2 filter lines; no page has room for "
                                     "that many (15 bands and 2 crossovers at most)."),
                              {std::to_string(lineNumber), std::to_string(kFilterLinesMax)});
      result.text = FilterText{};
      return result;
    }
    FilterLine f;
    f.line = lineNumber;
    f.number = *number;
    std::string error;
    if (!ReadFilterBody(body, f, error)) {
      result.errorLine = lineNumber;
      result.error =
          FillText(UiText("FilterText", "Line %1: %2."), {std::to_string(lineNumber), error});
      result.text = FilterText{};
      return result;
    }
    out.filters.push_back(std::move(f));
  }
  result.ok = true;
  return result;
}

}  // namespace halvo
