// The import plan told to people: the summary, the table of filters and the notes, for the
// command line and for the editor's dialog.

#include <algorithm>
#include <cmath>

#include "exchange/filter_mapping.h"
#include "exchange/filter_mapping_parts.h"
#include "params/number_text.h"
#include "params/ui_text.h"

namespace halvo {
namespace {

using namespace filter_mapping_parts;

std::string PageTitle(int page) {
  switch (page) {
    case 0:
      return UiText("FilterReport", "music");
    case 1:
      return UiText("FilterReport", "microphones 1/2");
    case 2:
      return UiText("FilterReport", "microphones 3/4");
    case 3:
      return UiText("FilterReport", "effect");
    case 4:
      return UiText("FilterReport", "main output");
    case 5:
      return UiText("FilterReport", "aux output");
    case 6:
      return UiText("FilterReport", "centre output");
    case 7:
      return UiText("FilterReport", "subwoofer");
    case 8:
      return UiText("FilterReport", "recording L");
    case 9:
      return UiText("FilterReport", "recording R");
    default:
      return UiText("FilterReport", "device-wide");
  }
}

std::string SubPageTitle(int subPage) {
  switch (subPage) {
    case 0:
      return UiText("FilterReport", "echo equaliser");
    case 1:
      return UiText("FilterReport", "reverb equaliser");
    default:
      return UiText("FilterReport", "effect equaliser");
  }
}

std::string FilterLabel(const FilterLine& f) {
  std::string label = f.number > 0 ? std::to_string(f.number) + " " : std::string();
  return label + (f.on ? "ON " : "OFF ") + f.typeText;
}

std::string RequestedText(const MappedFilter& m) {
  const FilterLine& f = m.source;
  std::string text;
  if (f.fcHz) text += Hz(*f.fcHz) + " Hz";
  if (f.gainDb) text += "  " + Signed(*f.gainDb, 1) + " dB";
  if (f.q) {
    text += "  Q " + FixedPointText(*f.q, 2);
  } else if (f.slopeDbPerOct) {
    text += "  " + FixedPointText(*f.slopeDbPerOct, 1) + " dB/oct";
  }
  if (m.sections > 1) text += "  x" + std::to_string(m.sections);
  return text.empty() ? "-" : text;
}

std::string RealisedText(const MappedFilter& m) {
  switch (m.outcome) {
    case FilterOutcome::kBand: {
      std::string text = Hz(m.realisedHz) + " Hz  " + Signed(m.realisedGainDb, 1) + " dB";
      if (m.source.shape == FilterShape::kPeaking)
        return text + "  Q " + FixedPointText(m.realisedQ, 2);
      text += std::isfinite(m.realisedQ) ? "  Q " + FixedPointText(m.realisedQ, 2) : std::string();
      return text + "  S " + FixedPointText(m.realisedSlope, 2);
    }
    case FilterOutcome::kCrossover:
      if (m.crossoverType.empty()) return UiText("FilterReport", "(with the line above)");
      return (m.source.on ? Hz(m.realisedHz) + " Hz  " : UiText("FilterReport", "off") + "  ") +
             m.crossoverType;
    case FilterOutcome::kNotImported:
      return UiText("FilterReport", "not imported");
    case FilterOutcome::kDropped:
      return UiText("FilterReport", "dropped");
    case FilterOutcome::kEmpty:
      return "-";
  }
  return "-";
}

}  // namespace

std::string DescribeTarget(const FilterTarget& target) {
  const std::string page = std::to_string(target.page);
  const std::string scene = target.slot == kSlotDisco ? "DISCO" : "SING";
  if (target.page < 0 || target.page >= kPageCount) {
    return FillText(UiText("FilterReport", "page %1, %2"), {page, scene});
  }
  if (target.page == PageEffect && target.subPage >= 0 && target.subPage <= 2) {
    return FillText(UiText("FilterReport", "page %1 (%2, %3), %4"),
                    {page, PageTitle(target.page), SubPageTitle(target.subPage), scene});
  }
  return FillText(UiText("FilterReport", "page %1 (%2), %3"),
                  {page, PageTitle(target.page), scene});
}

std::vector<std::vector<std::string>> ImportReportRows(const FilterImportPlan& plan) {
  std::vector<std::vector<std::string>> rows;
  for (const MappedFilter& m : plan.filters) {
    std::string notes;
    for (const std::string& n : m.notes) notes += (notes.empty() ? "" : "; ") + n;
    const bool compared = m.outcome == FilterOutcome::kBand ||
                          (m.outcome == FilterOutcome::kCrossover && !m.crossoverType.empty());
    rows.push_back({std::to_string(m.source.line), FilterLabel(m.source), RequestedText(m),
                    RealisedText(m), m.target.empty() ? "-" : m.target,
                    compared ? FixedPointText(m.largestDifferenceDb, 2) : "-", notes});
  }
  return rows;
}

std::vector<std::string> ImportReportColumns() {
  return {UiText("FilterReport", "Line"),      UiText("FilterReport", "Filter"),
          UiText("FilterReport", "Requested"), UiText("FilterReport", "Realised"),
          UiText("FilterReport", "Target"),    UiText("FilterReport", "Diff dB"),
          UiText("FilterReport", "Notes")};
}

std::vector<std::string> ImportReportNotes(const FilterImportPlan& plan) {
  std::vector<std::string> notes = plan.notes;
  for (const SkippedLine& s : plan.skipped) {
    notes.push_back(FillText(UiText("FilterReport", "Line %1 skipped (%2): %3"),
                             {std::to_string(s.line), s.reason, s.text}));
  }
  return notes;
}

std::string ImportReportSummary(const FilterImportPlan& plan) {
  if (plan.refused) return plan.refusal;
  return FillText(UiText("FilterReport",
                         "Import %1 filter(s) into the %2 bands of %3. Largest difference between "
                         "the requested and the realised curve (20 Hz-20 kHz): %4 dB at %5 Hz."),
                  {std::to_string(plan.mappedCount), std::to_string(plan.bandCount),
                   DescribeTarget(plan.target), FixedPointText(plan.largestDifferenceDb, 2),
                   Hz(plan.largestDifferenceHz)});
}

std::string FormatImportReport(const FilterImportPlan& plan) {
  std::string out = ImportReportSummary(plan) + "\n";
  if (plan.refused) return out;
  const auto columns = ImportReportColumns();
  const auto rows = ImportReportRows(plan);
  std::vector<std::size_t> widths(columns.size(), 0);
  const auto width = [](const std::string& cell) {
    return static_cast<std::size_t>(TextColumns(cell));
  };
  for (std::size_t c = 0; c < columns.size(); ++c) widths[c] = width(columns[c]);
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], width(row[c]));
  }
  const auto line = [&](const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      text += cells[c];
      if (c + 1 < cells.size()) text += std::string(widths[c] - width(cells[c]) + 2, ' ');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text + "\n";
  };
  // Appended, not concatenated: gcc 12 warns falsely (-Wrestrict) on "literal" + string.
  out.append("\n").append(line(columns));
  for (const auto& row : rows) out += line(row);
  const auto notes = ImportReportNotes(plan);
  if (!notes.empty()) {
    out += "\n";
    for (const std::string& n : notes) out += n + "\n";
  }
  return out;
}

}  // namespace halvo
