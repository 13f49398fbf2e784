#include "measure/equaliser_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "params/number_text.h"
#include "params/page_model.h"
#include "params/ui_text.h"
#include "params/value_tables.h"
#include "response/curve_host.h"
#include "response/filter_math.h"
#include "response/response_curves.h"

namespace halvo {
namespace {

constexpr int kFitPointsPerOctave = 48;
constexpr int kStartCandidates = 3;
constexpr int kCoarseQStride = 3;
constexpr int kFrequencyReach = 4;  // table steps tried around a band's start
constexpr int kPolishRounds = 40;

struct Setting {
  int f = 1;
  int q = 16;
  int g = kGainCodeZero;
  bool Used() const { return g != kGainCodeZero; }
};

class Search {
 public:
  Search(const std::vector<double>& hz, std::vector<double> base, int fLow, int fHigh, int gLow,
         int gHigh, int bandCount)
      : hz_(hz),
        base_(std::move(base)),
        fLow_(fLow),
        fHigh_(fHigh),
        gLow_(gLow),
        gHigh_(gHigh),
        bands_(static_cast<std::size_t>(bandCount)),
        curves_(static_cast<std::size_t>(bandCount), std::vector<float>(hz.size(), 0.0f)),
        residual_(base_) {
    for (double f : hz) {
      const PhiPair p = PhiOfFrequency(f);
      phi_.push_back(p.phi);
      phi2_.push_back(p.phi2);
    }
    scratch_.resize(hz.size());
  }

  void Run() {
    for (std::size_t k = 0; k < bands_.size(); ++k) {
      const Setting s = Place(k);
      if (!s.Used()) break;
      Commit(k, s);
    }
    for (int pass = 0; pass < 3; ++pass) {
      Polish();
      if (!Replace()) break;
    }
  }

  const std::vector<Setting>& Bands() const { return bands_; }
  double CurrentLoss() const { return Loss(residual_); }
  const std::vector<float>& Curve(std::size_t k) const { return curves_[k]; }

  std::vector<float> CurveOf(const Setting& s) {
    std::vector<float> out(phi_.size(), 0.0f);
    if (!s.Used()) return out;
    const BiquadCoeffs c =
        CalcPeaking(FreqAt(s.f), DisplaySampleRate, 0.0, QAt(s.q), (s.g - kGainCodeZero) / 10.0);
    AddCascadePass(MakeSectionTerms(c), 1, phi_, phi2_, out);
    return out;
  }

 private:
  static double Loss(const std::vector<double>& e) { return FlatnessRms(e); }

  // The deviation with band k set to s.
  double LossWith(std::size_t k, const Setting& s) {
    std::fill(scratch_.begin(), scratch_.end(), 0.0f);
    if (s.Used()) {
      const BiquadCoeffs c =
          CalcPeaking(FreqAt(s.f), DisplaySampleRate, 0.0, QAt(s.q), (s.g - kGainCodeZero) / 10.0);
      AddCascadePass(MakeSectionTerms(c), 1, phi_, phi2_, scratch_);
    }
    const std::vector<float>& old = curves_[k];
    double sum = 0.0, squares = 0.0;
    for (std::size_t j = 0; j < residual_.size(); ++j) {
      const double e = residual_[j] - old[j] + scratch_[j];
      sum += e;
      squares += e * e;
    }
    const double n = static_cast<double>(residual_.size());
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, squares / n - mean * mean));
  }

  void Commit(std::size_t k, const Setting& s) {
    const std::vector<float> curve = CurveOf(s);
    for (std::size_t j = 0; j < residual_.size(); ++j) {
      residual_[j] += static_cast<double>(curve[j]) - curves_[k][j];
    }
    curves_[k] = curve;
    bands_[k] = s;
  }

  // The best gain code for frequency f and Q q, by a ternary search over the codes (the
  // deviation is unimodal in the gain of one band), and its deviation.
  double BestGain(std::size_t k, int f, int q, int& gain) {
    int lo = gLow_, hi = gHigh_;
    while (hi - lo > 3) {
      const int m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
      if (LossWith(k, {f, q, m1}) < LossWith(k, {f, q, m2})) {
        hi = m2;
      } else {
        lo = m1;
      }
    }
    double best = std::numeric_limits<double>::infinity();
    for (int g = lo; g <= hi; ++g) {
      const double loss = LossWith(k, {f, q, g});
      if (loss < best) {
        best = loss;
        gain = g;
      }
    }
    return best;
  }

  // Where a new band may start: the largest deviations from the mean, peaks for cuts and (when
  // boosts are allowed) dips, as table indices.
  std::vector<int> Starts(std::size_t k) {
    std::vector<double> dev(residual_.size());
    double mean = 0.0;
    for (std::size_t j = 0; j < dev.size(); ++j) {
      dev[j] = residual_[j] - curves_[k][j];
      mean += dev[j];
    }
    mean /= static_cast<double>(dev.size());
    const double boost = (gHigh_ - kGainCodeZero) / 10.0;
    std::vector<std::pair<double, std::size_t>> extremes;
    for (std::size_t j = 0; j < dev.size(); ++j) {
      const double v = dev[j] - mean;
      const bool peak =
          (j == 0 || dev[j] >= dev[j - 1]) && (j + 1 == dev.size() || dev[j] >= dev[j + 1]);
      const bool dip =
          (j == 0 || dev[j] <= dev[j - 1]) && (j + 1 == dev.size() || dev[j] <= dev[j + 1]);
      if (peak && v > 0.0) extremes.emplace_back(v, j);
      if (dip && v < 0.0 && boost > 0.0) extremes.emplace_back(std::min(-v, boost), j);
    }
    std::sort(extremes.begin(), extremes.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> starts;
    for (const auto& [size, j] : extremes) {
      if (static_cast<int>(starts.size()) >= kStartCandidates) break;
      const int f = NearestFrequency(hz_[j]);
      if (std::find(starts.begin(), starts.end(), f) == starts.end()) starts.push_back(f);
    }
    return starts;
  }

  int NearestFrequency(double hz) const {
    int best = fLow_;
    for (int i = fLow_; i <= fHigh_; ++i) {
      if (std::abs(std::log(FreqAt(i) / hz)) < std::abs(std::log(FreqAt(best) / hz))) best = i;
    }
    return best;
  }

  // The best setting for band k from scratch (the band's current setting ignored); unused when
  // no setting lowers the deviation.
  Setting Place(std::size_t k) {
    Setting best{bands_[k].f, bands_[k].q, kGainCodeZero};
    double bestLoss = LossWith(k, best);
    for (int start : Starts(k)) {
      Setting here{start, 16, kGainCodeZero};
      double hereLoss = std::numeric_limits<double>::infinity();
      const auto tryAt = [&](int f, int q) {
        if (f < fLow_ || f > fHigh_ || q < 0 || q > kQIndexMax) return;
        int g = kGainCodeZero;
        const double loss = BestGain(k, f, q, g);
        if (loss < hereLoss) {
          hereLoss = loss;
          here = {f, q, g};
        }
      };
      for (int q = 0; q <= kQIndexMax; q += kCoarseQStride) tryAt(start, q);
      const int coarseQ = here.q;
      for (int q = coarseQ - kCoarseQStride + 1; q < coarseQ + kCoarseQStride; ++q) tryAt(start, q);
      const Setting centred = here;
      for (int df = -kFrequencyReach; df <= kFrequencyReach; ++df) {
        for (int dq = -1; dq <= 1; ++dq) tryAt(centred.f + df, centred.q + dq);
      }
      if (hereLoss < bestLoss) {
        bestLoss = hereLoss;
        best = here;
      }
    }
    return best;
  }

  // Table steps of every band while the deviation falls.
  void Polish() {
    static const int kMoves[][2] = {{-1, 0}, {1, 0},  {-2, 0}, {2, 0},   {0, -1}, {0, 1},  {0, -2},
                                    {0, 2},  {0, -4}, {0, 4},  {-1, -1}, {1, 1},  {-1, 1}, {1, -1}};
    for (int round = 0; round < kPolishRounds; ++round) {
      bool moved = false;
      for (std::size_t k = 0; k < bands_.size(); ++k) {
        if (!bands_[k].Used()) continue;
        Setting best = bands_[k];
        double bestLoss = LossWith(k, best);
        for (const auto& m : kMoves) {
          const int f = best.f + m[0], q = best.q + m[1];
          if (f < fLow_ || f > fHigh_ || q < 0 || q > kQIndexMax) continue;
          int g = kGainCodeZero;
          const double loss = BestGain(k, f, q, g);
          if (loss < bestLoss - 1e-9) {
            bestLoss = loss;
            best = {f, q, g};
          }
        }
        int g = best.g;
        if (BestGain(k, best.f, best.q, g) < bestLoss - 1e-9) best.g = g;
        if (best.f != bands_[k].f || best.q != bands_[k].q || best.g != bands_[k].g) {
          Commit(k, best);
          moved = true;
        }
      }
      if (!moved) break;
    }
  }

  // Each band taken out and placed again from scratch; true when one found a better place.
  bool Replace() {
    bool improved = false;
    for (std::size_t k = 0; k < bands_.size(); ++k) {
      const double now = Loss(residual_);
      const Setting s = Place(k);
      if (LossWith(k, s) < now - 1e-6) {
        Commit(k, s);
        improved = true;
      }
    }
    return improved;
  }

  std::vector<double> hz_;
  std::vector<double> base_;
  int fLow_, fHigh_, gLow_, gHigh_;
  std::vector<Setting> bands_;
  std::vector<std::vector<float>> curves_;
  std::vector<double> residual_;
  std::vector<float> phi_, phi2_, scratch_;
};

EqualiserFit Fail(EqualiserFit fit, std::string why) {
  fit.ok = false;
  fit.error = std::move(why);
  return fit;
}

std::string Hz(double hz) { return FixedPointText(hz, hz < 100.0 ? 1 : 0); }

double Mean(const std::vector<double>& values) {
  double sum = 0.0;
  for (double v : values) sum += v;
  return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

}  // namespace

double FitTargetCurve::DbAt(double hz) const {
  switch (kind) {
    case Kind::kFlat:
      return 0.0;
    case Kind::kHouse: {
      const double ratio = hz / house.bassCornerHz;
      return house.bassShelfDb / (1.0 + ratio * ratio) +
             house.trebleTiltDbPerOctave * std::max(0.0, std::log2(hz / 1000.0));
    }
    case Kind::kFile:
      return file.DbAt(hz);
  }
  return 0.0;
}

double FlatnessRms(const std::vector<double>& deviation) {
  if (deviation.empty()) return 0.0;
  double sum = 0.0, squares = 0.0;
  for (double e : deviation) {
    sum += e;
    squares += e * e;
  }
  const double n = static_cast<double>(deviation.size());
  const double mean = sum / n;
  return std::sqrt(std::max(0.0, squares / n - mean * mean));
}

EqualiserFit FitEqualiser(const ParamModel& model, const FrequencyResponse& measured,
                          const FitOptions& options) {
  EqualiserFit fit;
  fit.options = options;
  if (options.slot != kSlotSing && options.slot != kSlotDisco) {
    return Fail(fit, UiText("EqualiserFit", "The scene slot must be 0 (SING) or 1 (DISCO)."));
  }
  if (options.page < 0 || options.page >= kPageCount)
    return Fail(fit, UiText("EqualiserFit", "There is no such page."));
  if (!(options.lowHz >= FreqAt(1) && options.highHz <= FreqAt(kFreqIndexMax) &&
        options.highHz >= options.lowHz * 1.5)) {
    return Fail(fit, FillText(UiText("EqualiserFit",
                                     "The fit range must lie within %1-%2 Hz and span more than "
                                     "half an octave."),
                              {Hz(FreqAt(1)), Hz(FreqAt(kFreqIndexMax))}));
  }
  if (!(options.maxBoostDb >= 0.0 && options.maxBoostDb <= 12.0)) {
    return Fail(fit, UiText("EqualiserFit", "The maximum boost must lie between 0 and 12 dB."));
  }
  if (measured.hz.size() < 2 || measured.hz.front() > options.lowHz * 1.0001 ||
      measured.hz.back() < options.highHz * 0.9999) {
    return Fail(fit, FillText(UiText("EqualiserFit",
                                     "The measurement does not cover the fit range %1-%2 Hz."),
                              {Hz(options.lowHz), Hz(options.highHz)}));
  }
  auto work = ModelShowingPage(model, options.page, options.slot, options.subPage);
  NullCurveHost host;
  ResponseCurves curves(*work, host);
  curves.BuildCurvePoints();
  if (curves.CurveLocked()) {
    return Fail(fit,
                UiText("EqualiserFit",
                       "The processor switches the scenes by itself (automatic scene control), "
                       "so the equaliser of this page is locked. Switch the automatic control "
                       "off to fit it."));
  }
  std::vector<int> free;
  for (int n = 0; n < curves.PointCount(); ++n) {
    const CurvePoint& p = *curves.Point(n);
    if (p.Kind == kPointBand && !p.Hidden) free.push_back(n);
  }
  if (free.empty())
    return Fail(fit, UiText("EqualiserFit", "This page has no equaliser bands to fit."));
  if (options.bands < 1 || options.bands > static_cast<int>(free.size())) {
    return Fail(fit, FillText(UiText("EqualiserFit",
                                     "The band count must lie between 1 and %1, the bands this "
                                     "page offers."),
                              {std::to_string(free.size())}));
  }
  fit.bandsOffered = options.bands;

  fit.hz = LogGrid(options.lowHz, options.highHz, kFitPointsPerOctave);
  const std::vector<float> pageNow = curves.EvaluateTotal(fit.hz);
  std::vector<float> fixed(fit.hz.size(), 0.0f);
  for (int n = 0; n < curves.PointCount(); ++n) {
    if (std::find(free.begin(), free.end(), n) != free.end()) continue;
    const std::vector<float> column = curves.EvaluatePoint(n, fit.hz);
    for (std::size_t j = 0; j < fixed.size(); ++j) fixed[j] += column[j];
  }
  std::vector<double> base(fit.hz.size()), before(fit.hz.size());
  fit.roomDb.resize(fit.hz.size());
  fit.targetDb.resize(fit.hz.size());
  for (std::size_t j = 0; j < fit.hz.size(); ++j) {
    const double m = measured.DbAt(fit.hz[j]);
    fit.roomDb[j] = m - pageNow[j];
    fit.targetDb[j] = options.target.DbAt(fit.hz[j]);
    base[j] = fit.roomDb[j] + fixed[j] - fit.targetDb[j];
    before[j] = m - fit.targetDb[j];
  }
  fit.rmsBeforeDb = FlatnessRms(before);

  const int fLow = FreqToIndex(static_cast<float>(options.lowHz));
  int fHigh = FreqToIndex(static_cast<float>(options.highHz));
  if (FreqAt(fHigh) > options.highHz * 1.0001 && fHigh > fLow) --fHigh;
  const int gHigh = kGainCodeZero + static_cast<int>(std::floor(options.maxBoostDb * 10.0 + 1e-9));
  Search search(fit.hz, base, fLow, fHigh, kGainCodeMin, gHigh, options.bands);
  search.Run();

  // The page's bands in address order take the fitted bands in frequency order.
  std::vector<std::size_t> used;
  for (std::size_t k = 0; k < search.Bands().size(); ++k) {
    if (search.Bands()[k].Used()) used.push_back(k);
  }
  std::sort(used.begin(), used.end(), [&](std::size_t a, std::size_t b) {
    return search.Bands()[a].f < search.Bands()[b].f;
  });
  fit.equaliserDb.assign(fixed.begin(), fixed.end());
  for (std::size_t k : used) {
    for (std::size_t j = 0; j < fit.hz.size(); ++j) fit.equaliserDb[j] += search.Curve(k)[j];
  }
  fit.predictedDb.resize(fit.hz.size());
  std::vector<double> after(fit.hz.size());
  for (std::size_t j = 0; j < fit.hz.size(); ++j) {
    fit.predictedDb[j] = fit.roomDb[j] + fit.equaliserDb[j];
    after[j] = fit.predictedDb[j] - fit.targetDb[j];
  }
  fit.rmsAfterDb = FlatnessRms(after);
  const double meanBefore = Mean(before), meanAfter = Mean(after);
  for (std::size_t i = 0; i < used.size(); ++i) {
    const Setting& s = search.Bands()[used[i]];
    const CurvePoint& p = *curves.Point(free[i]);
    FittedBand band{free[i], static_cast<int>(p.Address), s.f, s.q, s.g, 0.0, 0.0};
    // The band's own region: its bandwidth, a third of an octave at least.
    const double octaves = std::max(1.0 / 3.0, 2.0 / std::log(2.0) * std::asinh(0.5 / QAt(s.q)));
    const double lo = FreqAt(s.f) * std::exp2(-octaves / 2),
                 hi = FreqAt(s.f) * std::exp2(octaves / 2);
    double sumBefore = 0.0, sumAfter = 0.0;
    int count = 0;
    for (std::size_t j = 0; j < fit.hz.size(); ++j) {
      if (fit.hz[j] < lo || fit.hz[j] > hi) continue;
      sumBefore += (before[j] - meanBefore) * (before[j] - meanBefore);
      sumAfter += (after[j] - meanAfter) * (after[j] - meanAfter);
      ++count;
    }
    if (count > 0) {
      band.rmsBeforeDb = std::sqrt(sumBefore / count);
      band.rmsAfterDb = std::sqrt(sumAfter / count);
    }
    fit.bands.push_back(band);
  }
  for (double& t : fit.targetDb) t += meanAfter;
  fit.ok = true;
  return fit;
}

}  // namespace halvo
