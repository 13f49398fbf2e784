#pragma once

// A parsed filter set mapped onto the equaliser bands and crossovers of one page, and a page's
// bands written out as a filter set.
//
//   FilterTarget                      page, scene slot and effect sub-page acted on
//   PlanFilterImport(model, target, text)
//                                     what the import would write, with a report: requested
//                                     against realised values per filter, what was clamped,
//                                     dropped or skipped, and the largest difference between
//                                     the requested and the realised curve over 20 Hz-20 kHz;
//                                     or a refusal (too many filters, nothing mappable)
//   ApplyFilterImport(store, slot, plan)
//                                     the plan's records written by the scene-slot rule; the
//                                     addresses whose records changed, in address order
//   ApplyImportByEditRule(edits, plan)
//                                     the editor's way: one undo step, then every record the plan
//                                     changes by the edit rule (curve updated, sent while online);
//                                     the addresses written. The plan's slot must be the current
//                                     scene slot (nothing is written otherwise).
//   FormatImportReport(plan)          the report as text (command line, plain prompts)
//   ExportFilterText(model, target)   "Filter N: ON PK Fc ... Hz Gain ... dB Q ..." lines
//
// The mapping: frequency, peaking Q and shelf slope to the table entry the editor's own entry
// rows and halvo-ctl take (SnapToFreqTable / SnapToQTable: the first entry at or above); gain in
// 0.1 dB steps within -24..+12 dB; a shelf's slope S from its Q (or from a dB-per-octave slope, 12
// dB/oct being S = 1) by the cookbook relation 1/Q = sqrt((A + 1/A)(1/S - 1) + 2), snapped to the
// slope table; high- and low-passes to the page's crossover of that kind, with the type (where the
// page has a type list) whose curve is closest. Bands the file leaves unused are set to 0 dB and
// keep their frequency, Q and shape. Bands and crossovers hidden from the operator are not touched.

#include <optional>
#include <string>
#include <vector>

#include "exchange/filter_text.h"
#include "params/model.h"

namespace halvo {

class ParameterEditor;

struct FilterTarget {
  int page = 0;
  int slot = kSlotSing;  // 0 SING, 1 DISCO
  int subPage = 0;       // effect page: 0 echo, 1 reverb, 2 effect
};

enum class FilterOutcome {
  kBand,         // mapped onto an equaliser band
  kCrossover,    // mapped onto the page's high-pass or low-pass
  kNotImported,  // a type the page cannot take, or its crossover is taken
  kDropped,      // switched off in the file, and no band left for it
  kEmpty,        // an empty filter slot (NO / None)
};

struct MappedFilter {
  FilterLine source;
  FilterOutcome outcome = FilterOutcome::kEmpty;
  std::string target;  // "EQ3", "high-pass", "" when none
  int address = -1;
  // Requested values after defaults (a shelf without Q or slope is S = 1); NaN where none.
  double requestedHz = 0.0, requestedGainDb = 0.0, requestedQ = 0.0;
  // Realised: the table values the records hold. For a shelf, realisedQ is the Q the slope
  // index stands for at the realised gain; for a crossover, the type's name in crossoverType.
  double realisedHz = 0.0, realisedGainDb = 0.0, realisedQ = 0.0, realisedSlope = 0.0;
  std::string crossoverType;
  int sections = 0;            // crossovers: identical lines taken together
  bool withLineAbove = false;  // a further section of the crossover on the line above
  std::vector<std::string> notes;
  // Largest |requested - realised| of this filter alone, 20 Hz-20 kHz.
  double largestDifferenceDb = 0.0;
};

// One record the import writes. A band's fields, or a plain value (crossover type and
// frequency records).
struct FilterRecordWrite {
  int address = -1;
  bool band = false;
  std::int32_t FreqIndex = 0, GainCode = 0, QIndex = 0, SlopeIndex = 0;
  std::uint8_t QType = 0;
  StoredBool EQdisabled = kFalse;
  std::int32_t Value = 0;
};

struct FilterImportPlan {
  bool refused = false;
  std::string refusal;
  FilterTarget target;
  std::vector<MappedFilter> filters;
  std::vector<SkippedLine> skipped;
  std::optional<double> preampDb;
  std::vector<std::string> notes;
  int bandCount = 0;        // bands the page offers (not hidden)
  int bandFilterCount = 0;  // filters of the file that need a band
  int mappedCount = 0;
  double largestDifferenceDb = 0.0;
  double largestDifferenceHz = 0.0;
  std::vector<FilterRecordWrite> writes;
};

inline constexpr double kCompareLowHz = 20.0;
inline constexpr double kCompareHighHz = 20000.0;

FilterImportPlan PlanFilterImport(const ParamModel& model, const FilterTarget& target,
                                  const FilterText& text);
// The fields one write sets in a record (a band's six fields, or the Value).
void ApplyFilterWrite(const FilterRecordWrite& write, ParamRecord& record);
std::vector<int> ApplyFilterImport(ParameterStore& store, int slot, const FilterImportPlan& plan);
std::vector<int> ApplyImportByEditRule(ParameterEditor& edits, const FilterImportPlan& plan);
std::string FormatImportReport(const FilterImportPlan& plan);
// The parts of the report, for a dialog: one sentence, the table and the notes (skipped
// lines included).
std::string ImportReportSummary(const FilterImportPlan& plan);
std::vector<std::string> ImportReportColumns();
std::vector<std::vector<std::string>> ImportReportRows(const FilterImportPlan& plan);
std::vector<std::string> ImportReportNotes(const FilterImportPlan& plan);

// The page's bands and crossovers as a filter set; empty when the page has none.
std::string ExportFilterText(const ParamModel& model, const FilterTarget& target);

// Human names of the target ("page 0 (music), SING").
std::string DescribeTarget(const FilterTarget& target);

}  // namespace halvo
