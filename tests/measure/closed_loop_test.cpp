// The whole loop on the simulated room, as the demonstration runs it: the music page's room
// measured with a sweep through the page's equaliser, 8 bands fitted and applied by the edit
// rule, the room measured again through the new equaliser.

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>

#include "measure/equaliser_fit.h"
#include "measure/fit_import.h"
#include "measure/simulated_room.h"
#include "measure/sweep_analysis.h"
#include "params/store_ops.h"
#include "params/undo_history.h"
#include "response/curve_host.h"
#include "response/response_curves.h"

namespace halvo {
namespace {

class SilentHost : public EditHost {
 public:
  explicit SilentHost(UndoHistory& undo) : undo_(undo) {}
  bool Online() const override { return false; }
  bool SendWriteParameter(int) override { return true; }
  void BeginEditStep() override { undo_.BeginEditStep(); }
  void PushUndoSnapshot() override { undo_.PushUndoSnapshot(); }

 private:
  UndoHistory& undo_;
};

FrequencyResponse MeasureThroughPage(const ParamModel& model, const SweepSpec& sweep) {
  const SimulatedRoom room(ExampleRoom(), PageEqualiser(model, PageMusic, kSlotSing));
  CaptureOptions capture;
  capture.latencyS = 0.12;
  capture.noiseDbfs = -100.0;
  AnalysisOptions analysis;
  analysis.smoothing = {Smoothing::Kind::kOctave, 24};
  const CaptureAnalysis a =
      AnalyseCapture(sweep, room.Capture(GenerateSweep(sweep), capture), analysis);
  EXPECT_TRUE(a.ok) << a.message;
  return a.response;
}

TEST(ClosedLoop, MeasureFitApplyMeasureAgain) {
  auto model = std::make_unique<ParamModel>();
  InitializeParamModel(*model);
  model->state.CurrentPage = PageMusic;
  SweepSpec sweep;
  sweep.lengthS = 3.0;
  const FrequencyResponse first = MeasureThroughPage(*model, sweep);

  const EqualiserFit fit = FitEqualiser(*model, first, FitOptions{});
  ASSERT_TRUE(fit.ok) << fit.error;
  NullCurveHost curveHost;
  ResponseCurves curves(*model, curveHost);
  curves.BuildCurvePoints();
  UndoHistory undo(*model);
  SilentHost host(undo);
  ParameterEditor edits(*model, host, &curves);
  ASSERT_FALSE(ApplyImportByEditRule(edits, PlanFitImport(*model, fit)).empty());

  const FrequencyResponse second = MeasureThroughPage(*model, sweep);
  std::vector<double> before, after;
  double worst = 0.0, offset = 0.0;
  for (std::size_t j = 0; j < fit.hz.size(); ++j) {
    before.push_back(first.DbAt(fit.hz[j]));
    after.push_back(second.DbAt(fit.hz[j]));
    offset += after.back() - fit.predictedDb[j];
  }
  offset /= static_cast<double>(fit.hz.size());
  for (std::size_t j = 0; j < fit.hz.size(); ++j) {
    worst = std::max(worst, std::abs(after[j] - fit.predictedDb[j]));
  }
  const double roomRms = FlatnessRms(before), fittedRms = FlatnessRms(after);
  std::cout << "20-300 Hz: room " << roomRms << " dB rms, after the fit " << fittedRms
            << " dB rms (" << 100 * fittedRms / roomRms << " %); second measurement against the "
            << "prediction: largest difference " << worst << " dB, mean " << offset << " dB\n";
  EXPECT_LE(fittedRms, 0.3 * roomRms);
  EXPECT_LE(worst, 0.5);
}

}  // namespace
}  // namespace halvo
