// Mapping filter sets onto a page's bands and crossovers, checked against the curve math, and
// the export read back by the import.

#include "exchange/filter_mapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "exchange/filter_text.h"
#include "params/fader_scale.h"
#include "params/store_ops.h"
#include "params/value_tables.h"
#include "response/curve_host.h"
#include "response/filter_math.h"
#include "response/response_curves.h"

namespace halvo {
namespace {

std::unique_ptr<ParamModel> DefaultModel() {
  auto model = std::make_unique<ParamModel>();
  InitializeParamModel(*model);
  return model;
}

FilterText Parse(const std::string& text) {
  const FilterTextResult r = ParseFilterText(text);
  EXPECT_TRUE(r.ok) << r.error;
  return r.text;
}

FilterImportPlan Plan(const ParamModel& model, const std::string& text, FilterTarget target = {}) {
  return PlanFilterImport(model, target, Parse(text));
}

const ParamRecord& Rec(const ParamModel& m, int address, int slot = 0) {
  return *m.store.At(address, slot);
}

std::string Notes(const MappedFilter& m) {
  std::string all;
  for (const auto& n : m.notes) all += n + "|";
  return all;
}

// The summed curve of the page after the plan, computed by the graph's own code, against the
// requested peaking filters computed straight from the section math.
double PageAgainstRequest(const ParamModel& model, const FilterImportPlan& plan,
                          const std::vector<std::array<double, 3>>& peaks) {
  auto after = std::make_unique<ParamModel>(model);
  ApplyFilterImport(after->store, plan.target.slot, plan);
  after->state.CurrentPage = plan.target.page;
  after->state.CurrentMode = plan.target.slot;
  NullCurveHost host;
  ResponseCurves curves(*after, host);
  curves.BuildCurvePoints();
  std::vector<double> hz;
  for (int i = 0; i <= 2000; ++i) hz.push_back(20.0 * std::pow(1000.0, i / 2000.0));
  const std::vector<float> realised = curves.EvaluateTotal(hz);
  double largest = 0.0;
  for (std::size_t j = 0; j < hz.size(); ++j) {
    double requested = 0.0;
    for (const auto& [f, gain, q] : peaks) {
      const PhiPair p = PhiOfFrequency(hz[j]);
      requested += SectionDb(CalcPeaking(f, DisplaySampleRate, 0.0, q, gain), p.phi, p.phi2);
    }
    largest = std::max(largest, std::abs(requested - realised[j]));
  }
  return largest;
}

TEST(FilterMapping, OnTablePeakingFiltersGiveTheRequestedCurve) {
  const auto model = DefaultModel();
  // Frequencies, Q values and gains that the tables hold, across the range.
  const std::vector<std::array<double, 3>> peaks = {
      {25.3, -12.0, 0.71},  {63.7, -5.0, 4.0},  {1000.0, 6.0, 1.0}, {5040.0, -24.0, 128.0},
      {16000.0, 3.5, 10.1}, {180.0, 12.0, 2.5}, {19.7, -3.2, 0.4}};
  std::string text;
  for (const auto& [f, gain, q] : peaks) {
    text += "Filter: ON PK Fc " + std::to_string(f) + " Hz Gain " + std::to_string(gain) +
            " dB Q " + std::to_string(q) + "\n";
  }
  for (int slot : {0, 1}) {
    const FilterImportPlan plan = Plan(*model, text, {PageMusic, slot, 0});
    ASSERT_FALSE(plan.refused) << plan.refusal;
    ASSERT_EQ(plan.filters.size(), peaks.size());
    for (std::size_t i = 0; i < peaks.size(); ++i) {
      const MappedFilter& m = plan.filters[i];
      EXPECT_EQ(m.outcome, FilterOutcome::kBand);
      EXPECT_EQ(m.address, static_cast<int>(i));
      EXPECT_FLOAT_EQ(static_cast<float>(m.realisedHz), static_cast<float>(peaks[i][0]));
      EXPECT_DOUBLE_EQ(m.realisedGainDb, peaks[i][1]);
      EXPECT_FLOAT_EQ(static_cast<float>(m.realisedQ), static_cast<float>(peaks[i][2]));
      EXPECT_TRUE(m.notes.empty()) << Notes(m);
      EXPECT_LT(m.largestDifferenceDb, 0.3);
    }
    EXPECT_LT(plan.largestDifferenceDb, 0.3);
    EXPECT_LT(PageAgainstRequest(*model, plan, peaks), 0.3);
  }
}

TEST(FilterMapping, OffTablePeakingFiltersReportTheirDifference) {
  const auto model = DefaultModel();
  // 63.0 Hz lies between 62.5 and 63.7 Hz and Q 3.3 between 3.20 and 3.40: both go up to the
  // next entry, as a typed value does in the editor and in halvo-ctl.
  const FilterImportPlan plan = Plan(*model, "Filter 1: ON PK Fc 63.0 Hz Gain -5.04 dB Q 3.3\n");
  ASSERT_FALSE(plan.refused);
  const MappedFilter& m = plan.filters[0];
  EXPECT_FLOAT_EQ(static_cast<float>(m.realisedHz), 63.7f);
  EXPECT_DOUBLE_EQ(m.realisedGainDb, -5.0);
  EXPECT_FLOAT_EQ(static_cast<float>(m.realisedQ), 3.4f);
  const double measured = PageAgainstRequest(*model, plan, {{63.0, -5.04, 3.3}});
  EXPECT_GT(m.largestDifferenceDb, 0.01);
  EXPECT_NEAR(m.largestDifferenceDb, measured, 0.02);
  EXPECT_NEAR(plan.largestDifferenceDb, measured, 0.02);
}

// A frequency or Q lands on the entry an entry row and halvo-ctl set give for the same text.
TEST(FilterMapping, SnapsLikeTheEditorsEntryRows) {
  const auto model = DefaultModel();
  for (const char* hz : {"63", "150", "1001", "19", "25000", "39.4"}) {
    for (const char* q : {"3.3", "0.1", "1", "0.72", "500"}) {
      SCOPED_TRACE(std::string(hz) + " Hz Q " + q);
      const FilterImportPlan plan =
          Plan(*model, std::string("Filter 1: ON PK Fc ") + hz + " Hz Gain 1 dB Q " + q + "\n");
      ASSERT_FALSE(plan.refused) << plan.refusal;
      auto after = std::make_unique<ParamModel>(*model);
      ApplyFilterImport(after->store, kSlotSing, plan);
      EXPECT_EQ(Rec(*after, 0).FreqIndex, EntryFreqIndex(hz));
      EXPECT_EQ(Rec(*after, 0).QIndex, EntryQIndex(q, false));
    }
  }
}

// One filter each on the music page: the band record it becomes, and the note it gets.
TEST(FilterMapping, BandRecordsAndClamps) {
  struct Row {
    const char* line;
    int freqIndex, gainCode, qIndex, slopeIndex, qType;
    bool disabled;
    const char* note;  // "" when none
  };
  const int q1 = QToIndex(1.0f);         // 16, the default band's Q
  const int s071 = QToIndex(0.71f);      // 10, the default band's slope
  const int f101 = FreqToIndex(101.0f);  // 100 Hz lies nearer to 101 than to 99 Hz
  const Row rows[] = {
      {"ON PK Fc 1000 Hz Gain 6 dB Q 1", 205, 310, q1, s071, 0, false, ""},
      {"ON PK Fc 10 Hz Gain 1 dB Q 1", 1, 260, q1, s071, 0, false, "Fc 10 Hz outside 19.7-20200"},
      {"ON PK Fc 30000 Hz Gain 1 dB Q 1", 361, 260, q1, s071, 0, false, "Fc 30000 Hz outside"},
      {"ON PK Fc 1000 Hz Gain 15 dB Q 1", 205, 370, q1, s071, 0, false,
       "gain +15.0 dB outside -24.0..+12.0 dB: clamped"},
      {"ON PK Fc 1000 Hz Gain -30 dB Q 1", 205, 10, q1, s071, 0, false, "gain -30.0 dB outside"},
      {"ON PK Fc 1000 Hz Gain 1 dB Q 0.2", 205, 260, 0, s071, 0, false,
       "Q 0.20 outside 0.40-128.00: clamped"},
      {"ON PK Fc 1000 Hz Gain 1 dB Q 200", 205, 260, 100, s071, 0, false, "Q 200.00 outside"},
      {"OFF PK Fc 1000 Hz Gain 1 dB Q 2", 205, 260, 28, s071, 0, true, "switched off"},
      // At 0 dB the relation gives S = 2 Q^2: Q 0.5 is S 0.50 (index 4).
      {"ON LSC Fc 100 Hz Gain 0 dB Q 0.5", f101, 250, q1, 4, 1, false, ""},
      // Q 1/sqrt(2) is S 1 at every gain.
      {"ON LSC Fc 100 Hz Gain 6 dB Q 0.70710678", f101, 310, q1, 16, 1, false, ""},
      {"ON HSC Fc 8000 Hz Gain -3 dB", 313, 220, q1, 16, 2, false, "S 1.00 (12 dB/oct) assumed"},
      // LS and HS with a Q or a slope give the corner: the centre is 10^(|gain| / 80 / S) away.
      {"ON HS 6dB Fc 8000 Hz Gain -3 dB", FreqToIndex(6731.16f), 220, q1, 4, 2, false,
       "HS with a slope gives the corner frequency: 8000 Hz is the centre 6731.2 Hz"},
      {"ON LS Fc 100 Hz Gain 6 dB Q 0.70710678", FreqToIndex(118.85f), 310, q1, 16, 1, false,
       "LS with a Q gives the corner frequency: 100 Hz is the centre 118.9 Hz"},
      {"ON ls Fc 1000 Hz Gain -6 dB Q 0.70710678", FreqToIndex(1188.5f), 190, q1, 16, 1, false,
       "centre 1188.5 Hz"},
      // Without a Q or a slope, LS gives the centre as LSC does.
      {"ON LS Fc 100 Hz Gain 6 dB", f101, 310, q1, 16, 1, false, "S 1.00 (12 dB/oct) assumed"},
      // Q 5 at +12 dB is S 4.65, beyond the table; the corner still moves by that S.
      {"ON LS Fc 100 Hz Gain 12 dB Q 5", FreqToIndex(107.7f), 370, q1, 28, 1, false,
       "shelf slope beyond"},
  };
  const auto model = DefaultModel();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const FilterImportPlan plan = Plan(*model, std::string("Filter 1: ") + row.line + "\n");
    ASSERT_FALSE(plan.refused) << plan.refusal;
    auto after = std::make_unique<ParamModel>(*model);
    const std::vector<int> changed = ApplyFilterImport(after->store, kSlotSing, plan);
    const ParamRecord& r = Rec(*after, 0);
    EXPECT_EQ(r.FreqIndex, row.freqIndex);
    EXPECT_EQ(r.GainCode, row.gainCode);
    EXPECT_EQ(r.QIndex, row.qIndex);
    EXPECT_EQ(r.SlopeIndex, row.slopeIndex);
    EXPECT_EQ(r.QType, row.qType);
    EXPECT_EQ(IsTrue(r.EQdisabled), row.disabled);
    const std::string notes = Notes(plan.filters[0]);
    if (*row.note == '\0') {
      EXPECT_EQ(notes, "");
    } else {
      EXPECT_NE(notes.find(row.note), std::string::npos) << notes;
    }
    // Bands 2..15 go to 0 dB: in SING the default image has raised and lowered bands.
    EXPECT_EQ(Rec(*after, 2).GainCode, kGainCodeZero);
    EXPECT_EQ(Rec(*after, 2).FreqIndex, Rec(*model, 2).FreqIndex);
    EXPECT_TRUE(std::find(changed.begin(), changed.end(), 2) != changed.end());
    // DISCO keeps its own values: the music page's records are per scene.
    EXPECT_EQ(after->store.At(0, kSlotDisco)->GainCode, model->store.At(0, kSlotDisco)->GainCode);
  }
}

TEST(FilterMapping, SampleFileOnMusicPageWithAHiddenBand) {
  auto model = DefaultModel();
  model->visibility.addressFlags[1] = 1;  // EQ2 hidden from the operator
  const FilterImportPlan plan =
      Plan(*model,
           "Filter Settings file\n"
           "Preamp: -6.2 dB\n"
           "Filter  1: ON  PK       Fc   63.0 Hz  Gain  -5.0 dB  Q  4.00\n"
           "Filter  2: ON  LS       Fc   80.0 Hz  Gain   3.0 dB  Q  0.80\n"
           "Filter  3: ON  HS       Fc 8000   Hz  Gain  -2.0 dB  Q  0.80\n"
           "Filter  4: ON  None\n"
           "Filter  5: OFF PK       Fc 1000   Hz  Gain   0.0 dB  Q  1.00\n"
           "Filter  6: ON  BP       Fc 1000   Hz  Q  1.00\n");
  ASSERT_FALSE(plan.refused) << plan.refusal;
  EXPECT_EQ(plan.bandCount, 14);
  EXPECT_EQ(plan.bandFilterCount, 3);
  const std::vector<std::string> targets = {"EQ1", "EQ3", "EQ4", "", "EQ5", ""};
  const std::vector<FilterOutcome> outcomes = {FilterOutcome::kBand, FilterOutcome::kBand,
                                               FilterOutcome::kBand, FilterOutcome::kEmpty,
                                               FilterOutcome::kBand, FilterOutcome::kNotImported};
  ASSERT_EQ(plan.filters.size(), targets.size());
  for (std::size_t i = 0; i < targets.size(); ++i) {
    EXPECT_EQ(plan.filters[i].target, targets[i]);
    EXPECT_EQ(plan.filters[i].outcome, outcomes[i]);
  }
  auto after = std::make_unique<ParamModel>(*model);
  ApplyFilterImport(after->store, kSlotSing, plan);
  EXPECT_EQ(Rec(*after, 1), Rec(*model, 1));  // the hidden band
  EXPECT_EQ(Rec(*after, 2).QType, 1);
  EXPECT_EQ(Rec(*after, 3).QType, 2);
  EXPECT_TRUE(IsTrue(Rec(*after, 4).EQdisabled));
  const std::string report = FormatImportReport(plan);
  for (const char* expected :
       {"EQ2 is hidden from the operator and stays as it is.",
        "EQ6, EQ7, EQ8, EQ9, EQ10, EQ11, EQ12, EQ13, EQ14, EQ15 are not used by the file",
        "Preamp -6.2 dB (line 2) is not applied", "Line 1 skipped (header or unknown line)",
        "the processor has no band-pass filter", "The page's high-pass is not in the file"}) {
    EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
  }
}

TEST(FilterMapping, RefusalsNameTheCounts) {
  auto model = DefaultModel();
  std::string sixteen;
  for (int i = 0; i < 16; ++i) sixteen += "Filter: ON PK Fc 1000 Hz Gain 1 dB Q 1\n";
  const FilterImportPlan tooMany = Plan(*model, sixteen);
  EXPECT_TRUE(tooMany.refused);
  EXPECT_EQ(tooMany.refusal,
            "The file has 16 equaliser filters, but this page has only 15 bands. Nothing was "
            "imported.");
  EXPECT_TRUE(tooMany.writes.empty());
  // The same sixteen on the main output page's ten bands.
  EXPECT_EQ(Plan(*model, sixteen, {PageMain, 0, 0}).refusal,
            "The file has 16 equaliser filters, but this page has only 10 bands. Nothing was "
            "imported.");

  // Fifteen in use and three switched off: the switched-off ones give way.
  std::string withOff = "Filter: OFF PK Fc 500 Hz Gain 1 dB Q 1\n";
  for (int i = 0; i < 15; ++i) withOff += "Filter: ON PK Fc 1000 Hz Gain 2 dB Q 1\n";
  withOff += "Filter: OFF PK Fc 500 Hz Gain 1 dB Q 1\nFilter: OFF LS Fc 50 Hz Gain 1 dB\n";
  const FilterImportPlan dropped = Plan(*model, withOff);
  ASSERT_FALSE(dropped.refused) << dropped.refusal;
  EXPECT_EQ(dropped.filters[0].outcome, FilterOutcome::kDropped);
  EXPECT_EQ(dropped.filters[1].target, "EQ1");
  EXPECT_EQ(dropped.filters[17].outcome, FilterOutcome::kDropped);

  const FilterImportPlan none =
      Plan(*model, "Filter 1: ON BP Fc 100 Hz Q 1\nFilter 2: ON None\nFilter 3: ON AP Fc 1 Hz\n");
  EXPECT_TRUE(none.refused);
  EXPECT_EQ(none.refusal.rfind("The file holds no filter that this page can take", 0), 0u);
  EXPECT_TRUE(Plan(*model, "").refused);

  EXPECT_EQ(Plan(*model, "Filter: ON PK Fc 1000 Hz Gain 1 dB Q 1\n", {PageRecL, 0, 0}).refusal,
            "This page has no equaliser bands to import filters into.");
  model->state.AutoModeControl = true;  // the music page's records are per scene: locked
  EXPECT_EQ(Plan(*model, "Filter: ON PK Fc 1000 Hz Gain 1 dB Q 1\n")
                .refusal.rfind("The processor switches the scenes by itself", 0),
            0u);
  EXPECT_FALSE(Plan(*model, "Filter: ON PK Fc 1000 Hz Gain 1 dB Q 1\n", {PageMic1, 0, 0}).refused);
}

TEST(FilterMapping, CrossoversTakeThePageTypeClosestToTheRequest) {
  const auto model = DefaultModel();
  struct Row {
    FilterTarget target;
    const char* text;
    int typeAddress;  // -1: a page without a type list
    int type, freqAddress, freqIndex;
    const char* note;
  };
  const Row rows[] = {
      // Two identical second-order lines are one 24 dB/oct crossover.
      {{PageSub, 0, 0},
       "Filter: ON PK Fc 50 Hz Gain 1 dB Q 1\nFilter: ON HP Fc 40 Hz\nFilter: ON HP Fc 40 Hz\n",
       1799,
       1,
       1800,
       FreqToIndex(40.1f),
       ""},
      {{PageSub, 0, 0},
       "Filter: ON PK Fc 50 Hz Gain 1 dB Q 1\nFilter: ON LPQ Fc 150 Hz Q 0.5774\n",
       1801,
       4,
       1802,
       FreqToIndex(152.0f),  // 150 Hz lies between 149 and 152 Hz
       ""},
      {{PageSub, 0, 0},
       "Filter: ON PK Fc 50 Hz Gain 1 dB Q 1\nFilter: ON LP Fc 150 Hz\nFilter: ON LP Fc 150 Hz\n"
       "Filter: ON LP Fc 150 Hz\nFilter: ON LP Fc 150 Hz\n",
       1801,
       0,
       1802,
       FreqToIndex(152.0f),  // 150 Hz lies between 149 and 152 Hz
       ""},
      {{PageSub, 0, 0},
       "Filter: ON PK Fc 50 Hz Gain 1 dB Q 1\nFilter: ON LP Fc 500 Hz\n",
       1801,
       2,
       1802,
       143,
       "Fc 500 Hz outside 19.7-303 Hz: clamped"},
      {{PageMain, 1, 0},
       "Filter: ON PK Fc 50 Hz Gain 1 dB Q 1\nFilter: ON HP Fc 80 Hz\n",
       1030,
       0,
       1031,
       74,
       ""},
      // The microphone pages' high-pass is always 24 dB/oct: a 12 dB/oct request is noted.
      {{PageMic1, 0, 0},
       "Filter: ON PK Fc 50 Hz Gain 1 dB Q 1\nFilter: ON HP Fc 100 Hz\n",
       -1,
       0,
       256,
       FreqToIndex(101.0f),
       "the page's high-pass is always ButterWorth 24dB"},
      {{PageEffect, 0, 0},
       "Filter: ON PK Fc 500 Hz Gain 1 dB Q 1\nFilter: ON LP Fc 5000 Hz\n",
       -1,
       0,
       775,
       299,
       "Fc 5000 Hz outside 6110-20200 Hz: clamped"},
      // The music page's high-pass can be switched off (10 Hz, index 0).
      {{PageMusic, 0, 0},
       "Filter: ON PK Fc 500 Hz Gain 1 dB Q 1\nFilter: OFF HP Fc 17 Hz\n",
       -1,
       0,
       15,
       0,
       "switched off in the file: the high-pass is off"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const FilterImportPlan plan = Plan(*model, row.text, row.target);
    ASSERT_FALSE(plan.refused) << plan.refusal;
    const MappedFilter& m = plan.filters[1];
    EXPECT_EQ(m.outcome, FilterOutcome::kCrossover);
    auto after = std::make_unique<ParamModel>(*model);
    ApplyFilterImport(after->store, row.target.slot, plan);
    if (row.typeAddress >= 0) {
      EXPECT_EQ(Rec(*after, row.typeAddress, row.target.slot).Value, row.type);
    }
    EXPECT_EQ(Rec(*after, row.freqAddress, row.target.slot).Value, row.freqIndex);
    const std::string notes = Notes(m);
    if (*row.note == '\0') {
      EXPECT_EQ(notes, "");
    } else {
      EXPECT_NE(notes.find(row.note), std::string::npos) << notes;
    }
  }
}

TEST(FilterMapping, CrossoversThePageCannotTake) {
  const auto model = DefaultModel();
  const FilterImportPlan effect = Plan(*model,
                                       "Filter: ON PK Fc 500 Hz Gain 1 dB Q 1\n"
                                       "Filter: ON HP Fc 100 Hz\n",
                                       {PageEffect, 0, 2});
  ASSERT_FALSE(effect.refused);
  EXPECT_EQ(effect.filters[1].outcome, FilterOutcome::kNotImported);
  EXPECT_EQ(Notes(effect.filters[1]), "this page has no high-pass|");
  // The missing high-pass counts in the curve comparison.
  EXPECT_GT(effect.largestDifferenceDb, 10.0);

  const FilterImportPlan twice = Plan(*model,
                                      "Filter: ON PK Fc 50 Hz Gain 1 dB Q 1\n"
                                      "Filter: ON HP Fc 40 Hz\n"
                                      "Filter: ON HP Fc 30 Hz\n",
                                      {PageSub, 0, 0});
  EXPECT_EQ(twice.filters[2].outcome, FilterOutcome::kNotImported);
  EXPECT_EQ(Notes(twice.filters[2]), "the page's only high-pass is taken by line 2|");
  // The echo low cut cannot be switched off.
  const FilterImportPlan off =
      Plan(*model, "Filter: ON PK Fc 500 Hz Gain 1 dB Q 1\nFilter: OFF HP Fc 100 Hz\n",
           {PageEffect, 0, 0});
  EXPECT_EQ(off.filters[1].outcome, FilterOutcome::kNotImported);
}

// Every page's bands and crossovers with random values: the export read back by the import
// into another preset gives the same records, field for field; the fields the text does not
// carry (a peaking band's slope, a shelf's Q) stay those of the target.
TEST(FilterMapping, ExportReadBackGivesTheSameRecords) {
  std::mt19937 random(18);
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(random); };
  std::vector<FilterTarget> targets;
  for (int page = 0; page <= PageSub; ++page) {
    for (int slot : {0, 1}) {
      for (int sub = 0; sub < (page == PageEffect ? 3 : 1); ++sub)
        targets.push_back({page, slot, sub});
    }
  }
  const auto defaults = DefaultModel();
  for (const FilterTarget& target : targets) {
    SCOPED_TRACE(DescribeTarget(target));
    auto source = DefaultModel();
    source->state.CurrentPage = target.page;
    source->state.CurrentMode = target.slot;
    source->state.EffectSubPage = target.subPage;
    NullCurveHost host;
    ResponseCurves curves(*source, host);
    curves.BuildCurvePoints();
    std::vector<int> addresses;
    for (int n = 0; n < curves.PointCount(); ++n) {
      const CurvePoint& p = *curves.Point(n);
      const int a = static_cast<int>(p.Address);
      addresses.push_back(a);
      if (p.Kind == kPointBand) {
        // Drawn once: a shared record's edit is applied to both scene slots.
        ParamRecord v;
        v.FreqIndex = pick(1, kFreqIndexMax);
        v.GainCode = pick(kGainCodeMin, kGainCodeMax);
        v.QType = static_cast<std::uint8_t>(pick(0, 2));
        v.QIndex = pick(0, kQIndexMax);
        v.SlopeIndex = pick(0, kSlopeIndexMax);
        v.EQdisabled = ToStored(pick(0, 3) == 0);
        WriteRecord(source->store, a, target.slot, [&v](ParamRecord& r) {
          r.FreqIndex = v.FreqIndex;
          r.GainCode = v.GainCode;
          r.QType = v.QType;
          r.QIndex = v.QIndex;
          r.SlopeIndex = v.SlopeIndex;
          r.EQdisabled = v.EQdisabled;
        });
        continue;
      }
      const int kind = p.Kind;
      const int low = std::max(1, ClampFreqIndex(0, true, kind, target.page));
      const int high = ClampFreqIndex(kFreqIndexMax, true, kind, target.page);
      const bool canBeOff = ClampFreqIndex(0, true, kind, target.page) == 0;
      const int freq = canBeOff && pick(0, 3) == 0 ? 0 : pick(low, high);
      WriteValue(source->store, static_cast<int>(p.FrequencyAddress()), target.slot, freq);
      addresses.push_back(static_cast<int>(p.FrequencyAddress()));
      if (p.Paired) {
        WriteValue(source->store, a, target.slot, pick(0, CrossoverTypeCount(target.page) - 1));
      }
    }
    const std::string text = ExportFilterText(*source, target);
    ASSERT_FALSE(text.empty());
    const FilterImportPlan plan = Plan(*defaults, text, target);
    ASSERT_FALSE(plan.refused) << plan.refusal;
    auto imported = std::make_unique<ParamModel>(*defaults);
    ApplyFilterImport(imported->store, target.slot, plan);
    for (int a : addresses) {
      SCOPED_TRACE("address " + std::to_string(a) + "\n" + text);
      for (int slot : {0, 1}) {
        const ParamRecord& want = Rec(*source, a, slot);
        const ParamRecord& got = Rec(*imported, a, slot);
        const ParamRecord& before = Rec(*defaults, a, slot);
        EXPECT_EQ(got.Value, want.Value);
        EXPECT_EQ(got.FreqIndex, want.FreqIndex);
        EXPECT_EQ(got.GainCode, want.GainCode);
        EXPECT_EQ(got.QType, want.QType);
        EXPECT_EQ(got.EQdisabled, want.EQdisabled);
        if (got.Kind == kKindBand) {
          EXPECT_EQ(got.QIndex, want.QType == 0 ? want.QIndex : before.QIndex);
          EXPECT_EQ(got.SlopeIndex, want.QType == 0 ? before.SlopeIndex : want.SlopeIndex);
        }
      }
    }
    // Read back into the preset it came from, nothing changes.
    auto same = std::make_unique<ParamModel>(*source);
    EXPECT_TRUE(
        ApplyFilterImport(same->store, target.slot, PlanFilterImport(*source, target, Parse(text)))
            .empty());
  }
}

// Every shelf slope at gains across the range: the Q written is read back into the same
// slope, also where no real Q exists and the slope is written in dB per octave.
TEST(FilterMapping, ShelfQReadsBackIntoTheSameSlope) {
  auto model = DefaultModel();
  const FilterTarget target{PageMusic, 0, 0};
  std::vector<std::array<int, 3>> cases;  // slope index, gain code, QType
  for (int slope = 0; slope <= kSlopeIndexMax; ++slope) {
    for (int gain = kGainCodeMin; gain <= kGainCodeMax; gain += 7)
      cases.push_back({slope, gain, 1});
    cases.push_back({slope, kGainCodeMax, 2});
    cases.push_back({slope, kGainCodeMin, 2});
  }
  int slopeForm = 0;
  for (std::size_t start = 0; start < cases.size(); start += 15) {
    auto source = std::make_unique<ParamModel>(*model);
    const std::size_t end = std::min(cases.size(), start + 15);
    for (std::size_t i = start; i < end; ++i) {
      ParamRecord& r = *source->store.At(static_cast<int>(i - start), 0);
      r.SlopeIndex = cases[i][0];
      r.GainCode = cases[i][1];
      r.QType = static_cast<std::uint8_t>(cases[i][2]);
    }
    const std::string text = ExportFilterText(*source, target);
    for (std::size_t at = text.find("dB Fc"); at != std::string::npos;
         at = text.find("dB Fc", at + 1)) {
      ++slopeForm;
    }
    auto back = std::make_unique<ParamModel>(*model);
    ApplyFilterImport(back->store, 0, Plan(*model, text, target));
    for (std::size_t i = start; i < end; ++i) {
      const ParamRecord& r = Rec(*back, static_cast<int>(i - start));
      EXPECT_EQ(r.SlopeIndex, cases[i][0]) << "gain code " << cases[i][1] << "\n" << text;
      EXPECT_EQ(r.GainCode, cases[i][1]);
    }
  }
  EXPECT_GT(slopeForm, 0) << "no shelf needed the dB-per-octave form";
}

// The processor's default image holds EQ8 at +15 dB, beyond what an edit may set: a round trip
// through a filter file cannot keep it, and the report says so instead of changing it quietly.
TEST(FilterMapping, RoundTripNamesTheStoredGainItCannotKeep) {
  const auto model = DefaultModel();
  ASSERT_EQ(Rec(*model, 7).GainCode, 400);
  const FilterImportPlan plan = Plan(*model, ExportFilterText(*model, {PageMusic, 0, 0}));
  ASSERT_FALSE(plan.refused) << plan.refusal;
  EXPECT_NE(FormatImportReport(plan).find("gain +15.0 dB outside -24.0..+12.0 dB: clamped"),
            std::string::npos);
  auto after = std::make_unique<ParamModel>(*model);
  ApplyFilterImport(after->store, kSlotSing, plan);
  EXPECT_EQ(Rec(*after, 7).GainCode, 370);
  EXPECT_EQ(Rec(*after, 6), Rec(*model, 6));
}

TEST(FilterMapping, ExportLines) {
  auto model = DefaultModel();
  ParamRecord& shelf = *model->store.At(1, 0);
  shelf.QType = 2;
  shelf.SlopeIndex = QToIndex(0.71f);
  shelf.GainCode = 250;
  model->store.At(2, 0)->EQdisabled = kTrue;
  const std::string text = ExportFilterText(*model, {PageMusic, 0, 0});
  const std::string expectedStart =
      "Filter 1: ON PK Fc 25.3 Hz Gain 8.0 dB Q 1.00\n"
      "Filter 2: ON HSC Fc 40.1 Hz Gain 0.0 dB Q 0.5958\n"
      "Filter 3: OFF PK Fc 63.7 Hz Gain 10.0 dB Q 1.00\n";
  EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
  EXPECT_NE(text.find("Filter 16: OFF HP Fc 17 Hz\n"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16);

  // The subwoofer's crossovers: LinkWitz 48 as four high-pass lines, Bessel 12 as one.
  auto sub = DefaultModel();
  sub->store.At(1801, 0)->Value = 4;
  sub->store.At(1802, 0)->Value = 100;
  const std::string hp = "ON HP Fc 19.7 Hz\n";
  const std::string subText = ExportFilterText(*sub, {PageSub, 0, 0});
  EXPECT_NE(subText.find("Filter 6: " + hp + "Filter 7: " + hp + "Filter 8: " + hp + "Filter 9: " +
                         hp + "Filter 10: ON LPQ Fc " + FreqIndexToText(100) + " Hz Q 0.5774\n"),
            std::string::npos)
      << subText;
  EXPECT_EQ(ExportFilterText(*sub, {PageRecL, 0, 0}), "");
}

}  // namespace
}  // namespace halvo
