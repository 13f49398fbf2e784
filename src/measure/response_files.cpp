#include "measure/response_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "params/number_reader.h"
#include "params/number_text.h"
#include "params/ui_text.h"

namespace halvo {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> SplitColumns(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  const auto separator = [](char c) {
    return c == ' ' || c == '\t' || c == ';' || c == '\r' || c == '\v' || c == '\f';
  };
  while (i < line.size()) {
    while (i < line.size() && separator(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !separator(line[i])) ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  if (fields.size() == 1 && fields[0].find(',') != std::string_view::npos) {
    std::string_view rest = fields[0];
    fields.clear();
    for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos;) {
      fields.push_back(rest.substr(0, comma));
      rest.remove_prefix(comma + 1);
    }
    fields.push_back(rest);
  }
  return fields;
}

// The project's one number reader: a point or a decimal comma, never a thousands separator.
std::optional<double> Number(std::string_view field) {
  const std::optional<double> value = ReadDecimal(field, DecimalMark::kPointOrComma);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

bool HasWord(std::string_view line, std::string_view word) {
  std::string lower(line);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find(word) != std::string::npos;
}

struct Columns {
  bool ok = false;
  int errorLine = 0;
  std::string error;
  std::vector<double> hz, db, phase;
  std::vector<std::string> comments;
  std::string sensitivity;
};

// The reader both file kinds share. commentMarks: the characters that begin a comment line.
Columns ReadColumns(std::string_view text, std::string_view commentMarks, bool allowPhase) {
  Columns c;
  int number = 0;
  bool phaseColumn = true;
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    const std::string_view line = Trim(raw);
    if (line.empty()) continue;
    const bool comment = commentMarks.find(line.front()) != std::string_view::npos;
    if (comment || !Number(SplitColumns(line).front())) {
      std::string_view body = comment ? Trim(line.substr(1)) : line;
      if (!body.empty() && body.back() == '"') body = Trim(body.substr(0, body.size() - 1));
      if (c.sensitivity.empty() && HasWord(body, "sens")) c.sensitivity = std::string(body);
      c.comments.emplace_back(body);
      continue;
    }
    const auto fields = SplitColumns(line);
    const auto fail = [&](const std::string& why) {
      c.errorLine = number;
      c.error = FillText(UiText("ResponseFile", "line %1: %2: %3"),
                         {std::to_string(number), why, line.substr(0, 80)});
      return c;
    };
    if (fields.size() < 2) return fail(UiText("ResponseFile", "a frequency without a level"));
    const std::optional<double> hz = Number(fields[0]);
    const std::optional<double> db = Number(fields[1]);
    if (!db) return fail(UiText("ResponseFile", "the level is not a number"));
    // The written form keeps three decimals: a frequency below 0.001 Hz would come back as 0.
    if (!(*hz >= 0.001))
      return fail(UiText("ResponseFile", "the frequency must be at least 0.001 Hz"));
    if (!c.hz.empty() && *hz <= c.hz.back())
      return fail(UiText("ResponseFile", "the frequencies must rise line by line"));
    std::optional<double> phase =
        allowPhase && fields.size() >= 3 ? Number(fields[2]) : std::nullopt;
    if (!phase) phaseColumn = false;
    c.hz.push_back(*hz);
    c.db.push_back(*db);
    c.phase.push_back(phase.value_or(0.0));
  }
  if (c.hz.empty()) {
    c.error = UiText("ResponseFile", "the file holds no line of a frequency and a level");
    return c;
  }
  if (!phaseColumn) c.phase.clear();
  c.ok = true;
  return c;
}

}  // namespace

ResponseTextResult ParseResponseText(std::string_view text) {
  Columns c = ReadColumns(text, "*;\"#", true);
  ResponseTextResult result;
  result.ok = c.ok;
  result.errorLine = c.errorLine;
  result.error = std::move(c.error);
  result.comments = std::move(c.comments);
  if (c.ok) result.response = {std::move(c.hz), std::move(c.db), std::move(c.phase)};
  return result;
}

std::string FormatResponseText(const FrequencyResponse& response,
                               const std::vector<std::string>& header) {
  std::string out;
  // Appended piece by piece: gcc 12 warns falsely about "literal" + string in optimised builds.
  for (const std::string& line : header) {
    out += "* ";
    out += line;
    out += "\n";
  }
  const bool phase = response.phaseDeg.size() == response.hz.size();
  out += phase ? "* Freq(Hz) SPL(dB) Phase(degrees)\n" : "* Freq(Hz) SPL(dB)\n";
  for (std::size_t i = 0; i < response.hz.size(); ++i) {
    out += FixedPointText(response.hz[i], 3);
    out += ' ';
    out += FixedPointText(response.db[i], 3);
    if (phase) {
      out += ' ';
      out += FixedPointText(response.phaseDeg[i], 2);
    }
    out += '\n';
  }
  return out;
}

CalibrationResult ParseCalibration(std::string_view text) {
  Columns c = ReadColumns(text, "*;\"", true);
  CalibrationResult result;
  result.ok = c.ok;
  result.errorLine = c.errorLine;
  result.error = std::move(c.error);
  if (c.ok) result.calibration = {std::move(c.hz), std::move(c.db), std::move(c.sensitivity)};
  return result;
}

void ApplyCalibration(FrequencyResponse& response, const Calibration& calibration) {
  const FrequencyResponse deviation{calibration.hz, calibration.db, {}};
  for (std::size_t i = 0; i < response.hz.size(); ++i) {
    response.db[i] -= deviation.DbAt(response.hz[i]);
  }
}

bool PowerAverage(const std::vector<FrequencyResponse>& responses, FrequencyResponse& average,
                  std::string& error) {
  if (responses.empty()) {
    error = UiText("ResponseFile", "no measurement to average");
    return false;
  }
  const std::vector<double>& grid = responses.front().hz;
  for (const FrequencyResponse& r : responses) {
    bool same = r.hz.size() == grid.size();
    for (std::size_t i = 0; same && i < grid.size(); ++i) {
      same = std::abs(r.hz[i] - grid[i]) <= 1e-6 * grid[i];
    }
    if (!same) {
      error = UiText("ResponseFile",
                     "the measurements do not share their frequencies; analyse them with the "
                     "same settings");
      return false;
    }
  }
  average = FrequencyResponse{grid, std::vector<double>(grid.size(), 0.0), {}};
  for (std::size_t i = 0; i < grid.size(); ++i) {
    double sum = 0.0;
    for (const FrequencyResponse& r : responses) sum += PowerOfDb(r.db[i]);
    average.db[i] = DbOfPower(sum / static_cast<double>(responses.size()));
  }
  return true;
}

}  // namespace halvo
