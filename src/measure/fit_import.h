#pragma once

// The fitted bands go into the page by the filter import's path: as a filter set (one peaking
// filter per fitted band, at its table values, in the page's band order), planned by the import
// (which sets the bands the fit leaves unused to 0 dB), and written either straight into a store
// (the command line) or by the edit rule (the editor: one undo step, each changed record written,
// its curve updated and sent while online).
//
//   FitFilterText(fit)                 the filter set
//   PlanFitImport(model, fit)          the import's plan for the fit's page and slot
// The editor applies the plan with ApplyImportByEditRule (exchange/filter_mapping.h).

#include <vector>

#include "exchange/filter_mapping.h"
#include "exchange/filter_text.h"
#include "measure/equaliser_fit.h"

namespace halvo {

FilterText FitFilterText(const EqualiserFit& fit);
FilterImportPlan PlanFitImport(const ParamModel& model, const EqualiserFit& fit);

}  // namespace halvo
