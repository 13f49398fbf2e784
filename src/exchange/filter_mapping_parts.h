#pragma once

// What the import planner, its report and the export share: the shelf relation between Q and
// slope, the texts of signed values and frequencies, and the page as the curve code sees it.
// Internal to the exchange library.

#include <memory>
#include <string>
#include <vector>

#include "exchange/filter_mapping.h"
#include "params/page_model.h"
#include "params/value_tables.h"
#include "response/response_curves.h"

namespace halvo::filter_mapping_parts {

inline const double kButterworthQ = 0.70710678118654752;

// "+1.5", "-3.0", "0.0".
std::string Signed(double value, int decimals);
// Shortest form of a frequency: "63", "19.7", "10100"; "-" when not finite.
std::string Hz(double hz);

// The cookbook's shelf relation 1/Q^2 = (A + 1/A)(1/S - 1) + 2, solved for 1/S.
double InverseSlopeOfQ(double q, double gainDb);
// The Q a shelf of slope S has at the gain; NaN where the relation has no real Q (a steep
// slope at a large gain).
double QOfSlope(double slope, double gainDb);
double GainOfCode(int code);
// A slope index for a Q at the band's gain, or for a slope in dB per octave (12 is S = 1),
// by the one snapping rule; clamped when the shelf is steeper or flatter than the table.
TableSnap SlopeIndexOfQ(double q, double gainDb);
TableSnap SlopeIndexOfDbPerOctave(double dbPerOctave);

// The model as the curve code sees the target: page, slot and sub-page set.
inline std::unique_ptr<ParamModel> TargetModel(const ParamModel& model,
                                               const FilterTarget& target) {
  return ModelShowingPage(model, target.page, target.slot, target.subPage);
}

struct PagePoints {
  std::vector<int> bands;  // point numbers of the page's bands, in address order
  int highPass = -1;
  int lowPass = -1;
};
PagePoints CollectPoints(const ResponseCurves& curves);

}  // namespace halvo::filter_mapping_parts
