#include "measure/equaliser_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>

#include "exchange/filter_mapping.h"
#include "measure/fit_import.h"
#include "measure/simulated_room.h"
#include "params/store_ops.h"
#include "params/undo_history.h"
#include "params/value_tables.h"
#include "response/curve_host.h"
#include "response/response_curves.h"

namespace halvo {
namespace {

std::unique_ptr<ParamModel> DefaultModel() {
  auto model = std::make_unique<ParamModel>();
  InitializeParamModel(*model);
  return model;
}

// The room's exact response, as a 1/48-octave measurement from 10 Hz to 1 kHz.
FrequencyResponse Measure(const RoomModel& room, const ParamModel& model) {
  const SimulatedRoom simulated(room, PageEqualiser(model, PageMusic, kSlotSing));
  FrequencyResponse r;
  r.hz = LogGrid(10.0, 1000.0, 48);
  for (double hz : r.hz) r.db.push_back(DbOfPower(std::norm(simulated.Response(hz))));
  return r;
}

// The page's curve as the graph computes it, from the store.
std::vector<float> PageCurve(const ParamModel& model, const std::vector<double>& hz) {
  auto work = std::make_unique<ParamModel>(model);
  work->state.CurrentPage = PageMusic;
  NullCurveHost host;
  ResponseCurves curves(*work, host);
  curves.BuildCurvePoints();
  return curves.EvaluateTotal(hz);
}

struct Outcome {
  double roomRms = 0.0;    // the room alone, 20-300 Hz, mean removed
  double fittedRms = 0.0;  // the room with the page as the import wrote it
  bool boosted = false;
};

// Fits, applies through the import's plan and measures the flatness the page really gives.
Outcome FitAndApply(const RoomModel& room, int bands, double maxBoostDb,
                    EqualiserFit* out = nullptr) {
  auto model = DefaultModel();
  const FrequencyResponse measured = Measure(room, *model);
  FitOptions options;
  options.bands = bands;
  options.maxBoostDb = maxBoostDb;
  const EqualiserFit fit = FitEqualiser(*model, measured, options);
  EXPECT_TRUE(fit.ok) << fit.error;
  const FilterImportPlan plan = PlanFitImport(*model, fit);
  EXPECT_FALSE(plan.refused) << plan.refusal;
  ApplyFilterImport(model->store, kSlotSing, plan);
  const std::vector<double> hz = LogGrid(20.0, 300.0, 48);
  const std::vector<float> page = PageCurve(*model, hz);
  const SimulatedRoom bare(room, {});
  std::vector<double> roomOnly, fitted;
  for (std::size_t j = 0; j < hz.size(); ++j) {
    roomOnly.push_back(DbOfPower(std::norm(bare.Response(hz[j]))));
    fitted.push_back(roomOnly.back() + page[j]);
  }
  Outcome o{FlatnessRms(roomOnly), FlatnessRms(fitted), false};
  for (const FilterRecordWrite& w : plan.writes) o.boosted |= w.band && w.GainCode > kGainCodeZero;
  if (out != nullptr) *out = fit;
  return o;
}

TEST(EqualiserFit, PeaksOnlyCutOnly) {
  for (int bands : {8, 5}) {
    double sum = 0.0, worst = 0.0;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
      const Outcome o = FitAndApply(SeededRoom(seed, 6, 0), bands, 0.0);
      EXPECT_FALSE(o.boosted) << "seed " << seed;
      sum += o.fittedRms;
      worst = std::max(worst, o.fittedRms);
      std::cout << bands << " bands, room " << seed << ": " << o.roomRms << " -> " << o.fittedRms
                << " dB\n";
    }
    std::cout << bands << " bands: mean " << sum / 10 << " dB, worst " << worst << " dB\n";
    EXPECT_LE(sum / 10, bands == 8 ? 0.5 : 0.8) << bands << " bands";
    if (bands == 8) {
      EXPECT_LE(worst, 0.8);
    }
  }
}

TEST(EqualiserFit, DipsWithBoostUpToSixDecibels) {
  double ratios = 0.0;
  for (std::uint32_t seed = 101; seed <= 110; ++seed) {
    const Outcome o = FitAndApply(SeededRoom(seed, 6, 2), 8, 6.0);
    const double ratio = o.fittedRms / o.roomRms;
    std::cout << "room " << seed << ": " << o.roomRms << " -> " << o.fittedRms << " dB ("
              << ratio * 100 << " %)\n";
    EXPECT_LE(ratio, 0.3) << "seed " << seed;
    ratios += ratio;
  }
  std::cout << "mean ratio " << ratios / 10 * 100 << " %\n";
}

TEST(EqualiserFit, CutOnlyNeverBoostsEvenOnDips) {
  for (std::uint32_t seed = 201; seed <= 203; ++seed) {
    EqualiserFit fit;
    const Outcome o = FitAndApply(SeededRoom(seed, 6, 3), 8, 0.0, &fit);
    EXPECT_FALSE(o.boosted);
    for (const FittedBand& b : fit.bands) EXPECT_LT(b.gainCode, kGainCodeZero);
    EXPECT_LT(o.fittedRms, o.roomRms);
  }
}

TEST(EqualiserFit, FindsAPlantedMode) {
  struct Case {
    double hz, gainDb, q, maxBoost;
  };
  for (const Case& c : {Case{71.3, 8.0, 5.0, 0.0}, Case{43.0, 11.0, 8.0, 0.0},
                        Case{160.0, 5.0, 3.0, 0.0}, Case{112.0, -5.0, 4.0, 6.0}}) {
    RoomModel room;
    room.modes = {{c.hz, c.gainDb, c.q}};
    // One band: with more, a second band may share the mode for a last tenth of a decibel.
    EqualiserFit fit;
    FitAndApply(room, 1, c.maxBoost, &fit);
    ASSERT_EQ(fit.bands.size(), 1u) << c.hz;
    const FittedBand& first = fit.bands.front();
    const int planted = FreqToIndex(static_cast<float>(c.hz));
    // The table entries either side of the planted frequency are both one step away.
    EXPECT_GE(first.freqIndex, planted - 2) << c.hz;
    EXPECT_LE(first.freqIndex, planted + 1) << c.hz;
    EXPECT_LE(std::abs(std::log(FreqAt(first.freqIndex) / c.hz)), std::log(2.0) / 36 * 1.01)
        << c.hz;
    EXPECT_NEAR((first.gainCode - kGainCodeZero) / 10.0, -c.gainDb, 1.0) << c.hz;
  }
}

class RecordingHost : public EditHost {
 public:
  explicit RecordingHost(UndoHistory& undo) : undo_(undo) {}
  std::vector<int> sent;
  int snapshots = 0;
  bool Online() const override { return true; }
  bool SendWriteParameter(int address) override {
    sent.push_back(address);
    return true;
  }
  void BeginEditStep() override { undo_.BeginEditStep(); }
  void PushUndoSnapshot() override {
    ++snapshots;
    undo_.PushUndoSnapshot();
  }

 private:
  UndoHistory& undo_;
};

TEST(EqualiserFit, AppliedByTheEditRuleTheGraphShowsThePrediction) {
  auto model = DefaultModel();
  model->state.CurrentPage = PageMusic;
  NullCurveHost curveHost;
  ResponseCurves curves(*model, curveHost);
  curves.BuildCurvePoints();
  // The page is not flat when measured: the fit takes its curve out of the measurement.
  std::vector<int> bandAddresses;
  for (int n = 0; n < curves.PointCount(); ++n) {
    if (curves.Point(n)->Kind == kPointBand)
      bandAddresses.push_back(static_cast<int>(curves.Point(n)->Address));
  }
  WriteRecord(model->store, bandAddresses[14], kSlotSing, [](ParamRecord& r) { r.GainCode = 310; });
  WriteRecord(model->store, bandAddresses[2], kSlotSing, [](ParamRecord& r) { r.GainCode = 200; });

  const RoomModel room = ExampleRoom();
  const FrequencyResponse measured = Measure(room, *model);
  FitOptions options;
  options.target.kind = FitTargetCurve::Kind::kHouse;
  const EqualiserFit fit = FitEqualiser(*model, measured, options);
  ASSERT_TRUE(fit.ok) << fit.error;
  EXPECT_LT(fit.rmsAfterDb, fit.rmsBeforeDb * 0.5);
  const SimulatedRoom bare(room, {});
  for (std::size_t j = 0; j < fit.hz.size(); j += 20) {
    EXPECT_NEAR(fit.roomDb[j], DbOfPower(std::norm(bare.Response(fit.hz[j]))), 0.05) << fit.hz[j];
  }
  // Each band flattens its own region; the bands follow the page's band order.
  ASSERT_FALSE(fit.bands.empty());
  for (std::size_t i = 0; i < fit.bands.size(); ++i) {
    EXPECT_LT(fit.bands[i].rmsAfterDb, fit.bands[i].rmsBeforeDb) << FreqAt(fit.bands[i].freqIndex);
    if (i > 0) {
      EXPECT_GT(fit.bands[i].point, fit.bands[i - 1].point);
    }
  }

  UndoHistory undo(*model);
  RecordingHost host(undo);
  ParameterEditor edits(*model, host, &curves);
  const FilterImportPlan plan = PlanFitImport(*model, fit);
  ASSERT_FALSE(plan.refused) << plan.refusal;
  const std::vector<int> written = ApplyImportByEditRule(edits, plan);
  EXPECT_EQ(host.snapshots, 1);
  EXPECT_EQ(host.sent, written);
  EXPECT_FALSE(written.empty());
  curves.RebuildCurve(true);
  const std::vector<float> graph = curves.EvaluateTotal(fit.hz);
  for (std::size_t j = 0; j < fit.hz.size(); ++j) {
    EXPECT_NEAR(graph[j], fit.equaliserDb[j], 0.05) << fit.hz[j];
  }
  // Bands beyond the fit: 0 dB; the two that were set before the fit among them.
  int neutral = 0;
  for (int address : bandAddresses) {
    const ParamRecord& r = *ReadRecord(model->store, address, kSlotSing);
    if (r.GainCode == kGainCodeZero) ++neutral;
  }
  EXPECT_EQ(neutral, 15 - static_cast<int>(fit.bands.size()));
  EXPECT_TRUE(undo.UndoStep());
  EXPECT_EQ(ReadRecord(model->store, bandAddresses[14], kSlotSing)->GainCode, 310);
}

TEST(EqualiserFit, RefusesWhatItCannotFit) {
  auto model = DefaultModel();
  const FrequencyResponse measured = Measure(ExampleRoom(), *model);
  struct Case {
    const char* name;
    FitOptions options;
    const char* says;
  };
  FitOptions tooMany;
  tooMany.bands = 16;
  FitOptions outside;
  outside.highHz = 2000.0;
  FitOptions boost;
  boost.maxBoostDb = 13.0;
  FitOptions noBands;
  noBands.page = PageCommon;
  FitOptions slot;
  slot.slot = 2;
  for (const Case& c : {Case{"16 bands", tooMany, "between 1 and 15"},
                        Case{"range beyond the measurement", outside, "does not cover"},
                        Case{"boost", boost, "maximum boost"},
                        Case{"page without bands", noBands, "no equaliser bands"},
                        Case{"slot 2", slot, "scene slot"}}) {
    const EqualiserFit fit = FitEqualiser(*model, measured, c.options);
    EXPECT_FALSE(fit.ok) << c.name;
    EXPECT_NE(fit.error.find(c.says), std::string::npos) << c.name << ": " << fit.error;
  }
}

}  // namespace
}  // namespace halvo
