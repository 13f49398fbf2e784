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

}  // namespace halvo
