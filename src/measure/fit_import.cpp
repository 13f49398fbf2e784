#include "measure/fit_import.h"

#include <algorithm>

#include "params/store_ops.h"
#include "params/value_tables.h"

namespace halvo {

FilterText FitFilterText(const EqualiserFit& fit) {
  std::vector<FittedBand> bands = fit.bands;
  std::sort(bands.begin(), bands.end(),
            [](const FittedBand& a, const FittedBand& b) { return a.point < b.point; });
  FilterText text;
  int line = 0;
  for (const FittedBand& b : bands) {
    FilterLine f;
    f.line = ++line;
    f.number = line;
    f.shape = FilterShape::kPeaking;
    f.typeText = "PK";
    f.fcHz = FreqAt(b.freqIndex);
    f.gainDb = (b.gainCode - kGainCodeZero) / 10.0;
    f.q = QAt(b.qIndex);
    text.filters.push_back(f);
  }
  return text;
}

FilterImportPlan PlanFitImport(const ParamModel& model, const EqualiserFit& fit) {
  const FilterTarget target{fit.options.page, fit.options.slot, fit.options.subPage};
  return PlanFilterImport(model, target, FitFilterText(fit));
}

std::vector<int> ApplyImportByEditRule(ParameterEditor& edits, const FilterImportPlan& plan) {
  std::vector<int> written;
  ParamModel& model = edits.Model();
  if (plan.refused || plan.target.slot != model.state.CurrentMode) return written;
  std::vector<FilterRecordWrite> writes;
  for (const FilterRecordWrite& w : plan.writes) {
    const ParamRecord* current = ReadRecord(model.store, w.address, plan.target.slot);
    if (current == nullptr) continue;
    ParamRecord next = *current;
    ApplyFilterWrite(w, next);
    if (!(next == *current)) writes.push_back(w);
  }
  if (writes.empty()) return written;
  std::stable_sort(writes.begin(), writes.end(),
                   [](const auto& a, const auto& b) { return a.address < b.address; });
  edits.BeginUndoStep(writes.front().address, UndoStep::Snapshot);
  // A failed send puts the link offline; the rest is still stored, so the page is never half
  // fitted, and the next full read brings the processor along.
  for (const FilterRecordWrite& w : writes) {
    edits.EditRecord(w.address, UndoStep::None, [&w](ParamRecord& r) { ApplyFilterWrite(w, r); });
    written.push_back(w.address);
  }
  return written;
}

}  // namespace halvo
