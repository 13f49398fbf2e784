#include "exchange/filter_mapping.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "exchange/filter_mapping_parts.h"
#include "params/number_text.h"
#include "params/parameter_editor.h"
#include "params/store_ops.h"
#include "params/ui_text.h"
#include "params/value_tables.h"
#include "response/curve_host.h"
#include "response/filter_math.h"
#include "response/response_curves.h"

namespace halvo {
namespace {

using namespace filter_mapping_parts;

// The crossover filters as the report names them: "high-pass" or "low-pass".
std::string CrossoverName(std::string_view name) {
  return name == "high-pass" ? UiText("FilterImport", "high-pass")
                             : UiText("FilterImport", "low-pass");
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool IsBandShape(FilterShape s) {
  return s == FilterShape::kPeaking || s == FilterShape::kLowShelf || s == FilterShape::kHighShelf;
}
bool IsCrossoverShape(FilterShape s) {
  return s == FilterShape::kHighPass || s == FilterShape::kLowPass;
}

// The frequencies the curves are compared at: a fixed log grid of 1/48 octave over
// 20 Hz-20 kHz and every centre frequency in that range, so a narrow band's peak is never
// missed. The parser caps the filters a file may hold, so the grid stays near 500 points.
struct CompareGrid {
  std::vector<double> hz;
  std::vector<float> phi, phi2;

  explicit CompareGrid(std::vector<double> centres) {
    const int steps =
        static_cast<int>(std::lround(std::log2(kCompareHighHz / kCompareLowHz) * kStepsPerOctave));
    for (int i = 0; i <= steps; ++i) {
      hz.push_back(std::min(kCompareHighHz, kCompareLowHz * std::pow(2.0, i / kStepsPerOctave)));
    }
    for (double c : centres) {
      if (c > kCompareLowHz && c < kCompareHighHz) hz.push_back(c);
    }
    std::sort(hz.begin(), hz.end());
    hz.erase(std::unique(hz.begin(), hz.end()), hz.end());
    for (double f : hz) {
      const PhiPair p = PhiOfFrequency(f);
      phi.push_back(p.phi);
      phi2.push_back(p.phi2);
    }
  }
  std::vector<float> Zero() const { return std::vector<float>(hz.size(), 0.0f); }
  void Add(const BiquadCoeffs& c, int sections, std::vector<float>& out) const {
    AddCascadePass(MakeSectionTerms(c), sections, phi, phi2, out);
  }

  static constexpr double kStepsPerOctave = 48.0;
};

double LargestDifference(const std::vector<float>& a, const std::vector<float>& b,
                         std::size_t* at = nullptr) {
  double largest = 0.0;
  for (std::size_t j = 0; j < a.size() && j < b.size(); ++j) {
    const double d = std::abs(static_cast<double>(a[j]) - static_cast<double>(b[j]));
    if (d > largest) {
      largest = d;
      if (at != nullptr) *at = j;
    }
  }
  return largest;
}

// The requested shelf's S (passed to the shelf math; negative or huge when the Q is steeper
// than any S, which the math still evaluates with alpha = sin(w0) / 2Q).
double RequestedShelfSlope(const FilterLine& f) {
  if (f.q) {
    const double inverse = InverseSlopeOfQ(*f.q, *f.gainDb);
    return inverse == 0.0 ? 1e300 : 1.0 / inverse;
  }
  if (f.slopeDbPerOct) return *f.slopeDbPerOct / 12.0;
  return 1.0;
}

// Equaliser programs read LS and HS with a Q or a slope as given by the corner frequency, and
// LSC, HSC and a bare LS or HS by the centre (halfway through the shelf in dB), which is what
// the processor's band means.
bool ShelfGivenByCorner(const FilterLine& f) {
  if (f.shape != FilterShape::kLowShelf && f.shape != FilterShape::kHighShelf) return false;
  if (!f.q && !f.slopeDbPerOct) return false;
  std::string type = f.typeText;
  for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return type == "ls" || type == "hs";
}

// The centre of a shelf given by its corner: corner * 10^(|gain| / 80 / S) for a low shelf (at
// S = 1 the corner is the shelf's pole), divided for a high shelf.
double ShelfCentreOfCorner(const FilterLine& f) {
  const double slope = RequestedShelfSlope(f);
  const double factor = std::pow(10.0, std::abs(*f.gainDb) / 80.0 / slope);
  return f.shape == FilterShape::kLowShelf ? *f.fcHz * factor : *f.fcHz / factor;
}

// The curve a filter of the file asks for; false for shapes the curve math does not model.
bool AddRequested(const FilterLine& f, int sections, const CompareGrid& grid,
                  std::vector<float>& out) {
  if (!f.on) return true;
  switch (f.shape) {
    case FilterShape::kPeaking:
      grid.Add(CalcPeaking(*f.fcHz, DisplaySampleRate, 0.0, *f.q, *f.gainDb), 1, out);
      return true;
    case FilterShape::kLowShelf:
      grid.Add(CalcLowShelf(*f.fcHz, DisplaySampleRate, 0.0, RequestedShelfSlope(f), *f.gainDb), 1,
               out);
      return true;
    case FilterShape::kHighShelf:
      grid.Add(CalcHighShelf(*f.fcHz, DisplaySampleRate, 0.0, RequestedShelfSlope(f), *f.gainDb), 1,
               out);
      return true;
    case FilterShape::kHighPass:
      grid.Add(CalcHighPassQ(*f.fcHz, DisplaySampleRate, 0.0, f.q.value_or(kButterworthQ)),
               sections, out);
      return true;
    case FilterShape::kLowPass:
      grid.Add(CalcLowPassQ(*f.fcHz, DisplaySampleRate, 0.0, f.q.value_or(kButterworthQ)), sections,
               out);
      return true;
    case FilterShape::kNone:
      return true;
    default:
      return false;
  }
}

// A group of identical high- or low-pass lines in a row: one crossover of that many sections.
bool SameCrossoverLine(const FilterLine& a, const FilterLine& b) {
  return a.shape == b.shape && a.on == b.on && a.fcHz == b.fcHz &&
         a.q.value_or(kButterworthQ) == b.q.value_or(kButterworthQ);
}

class Planner {
 public:
  Planner(const ParamModel& model, const FilterTarget& target, const FilterText& text)
      : work_(TargetModel(model, target)), curves_(*work_, host_), target_(target), text_(text) {
    curves_.BuildCurvePoints();
    points_ = CollectPoints(curves_);
  }

  FilterImportPlan Run() {
    plan_.target = target_;
    plan_.skipped = text_.skipped;
    plan_.preampDb = text_.preampDb;
    if (target_.page < 0 || target_.page > PageSub || points_.bands.empty()) {
      return Refuse(
          UiText("FilterImport", "This page has no equaliser bands to import filters into."));
    }
    if (curves_.CurveLocked()) {
      return Refuse(UiText(
          "FilterImport",
          "The processor switches the scenes by itself (automatic scene control), so the "
          "equaliser of this page is locked. Switch the automatic control off to import filters."));
    }
    for (const FilterLine& f : text_.filters) {
      MappedFilter m;
      m.source = f;
      if (ShelfGivenByCorner(f)) {
        m.source.fcHz = ShelfCentreOfCorner(f);
        m.notes.push_back(FillText(
            f.q ? UiText("FilterImport",
                         "%1 with a Q gives the corner frequency: %2 Hz is the centre %3 Hz")
                : UiText("FilterImport",
                         "%1 with a slope gives the corner frequency: %2 Hz is the centre %3 Hz"),
            {f.typeText, Hz(*f.fcHz), Hz(*m.source.fcHz)}));
      }
      plan_.filters.push_back(std::move(m));
    }
    if (!MapBands()) return plan_;
    MapCrossover(FilterShape::kHighPass, points_.highPass, "high-pass");
    MapCrossover(FilterShape::kLowPass, points_.lowPass, "low-pass");
    for (MappedFilter& m : plan_.filters) {
      const FilterShape s = m.source.shape;
      if (s == FilterShape::kNone) {
        m.outcome = FilterOutcome::kEmpty;
        m.notes.push_back(UiText("FilterImport", "empty filter slot"));
      } else if (!IsBandShape(s) && !IsCrossoverShape(s)) {
        m.outcome = FilterOutcome::kNotImported;
        m.notes.push_back(
            FillText(UiText("FilterImport",
                            "the processor has no %1 filter; not part of the curve comparison"),
                     {ShownFilterShapeName(s)}));
      }
    }
    if (plan_.mappedCount == 0) {
      return Refuse(FillText(
          UiText(
              "FilterImport",
              "The file holds no filter that this page can take: %1 filter line(s) read, none "
              "of them a band, shelf, high-pass or low-pass filter that is switched on or fits."),
          {std::to_string(text_.filters.size())}));
    }
    if (plan_.preampDb) {
      plan_.notes.push_back(
          FillText(UiText("FilterImport",
                          "Preamp %1 dB (line %2) is not applied: set the page's level yourself."),
                   {Signed(*plan_.preampDb, 1), std::to_string(text_.preampLine)}));
    }
    Compare();
    return std::move(plan_);
  }

 private:
  FilterImportPlan Refuse(std::string why) {
    FilterImportPlan refused;
    refused.target = target_;
    refused.refused = true;
    refused.refusal = std::move(why);
    refused.skipped = text_.skipped;
    refused.preampDb = text_.preampDb;
    refused.bandCount = plan_.bandCount;
    refused.bandFilterCount = plan_.bandFilterCount;
    return refused;
  }

  std::string BandName(int point) const {
    const auto it = std::find(points_.bands.begin(), points_.bands.end(), point);
    return "EQ" + std::to_string(it - points_.bands.begin() + 1);
  }

  bool MapBands() {
    std::vector<int> available;
    std::vector<std::string> hidden;
    for (int n : points_.bands) {
      if (curves_.Point(n)->Hidden) {
        hidden.push_back(BandName(n));
      } else {
        available.push_back(n);
      }
    }
    plan_.bandCount = static_cast<int>(available.size());
    std::vector<MappedFilter*> wanted;
    int onCount = 0;
    for (MappedFilter& m : plan_.filters) {
      if (!IsBandShape(m.source.shape)) continue;
      wanted.push_back(&m);
      if (m.source.on) ++onCount;
    }
    plan_.bandFilterCount = onCount;
    if (onCount > plan_.bandCount) {
      plan_ = Refuse(FillText(
          hidden.empty() ? UiText("FilterImport",
                                  "The file has %1 equaliser filters, but this page has only %2 "
                                  "bands. Nothing was imported.")
                         : UiText("FilterImport",
                                  "The file has %1 equaliser filters, but this page has only %2 "
                                  "bands that are not hidden. Nothing was imported."),
          {std::to_string(onCount), std::to_string(plan_.bandCount)}));
      return false;
    }
    if (static_cast<int>(wanted.size()) > plan_.bandCount) {
      // Only the switched-off filters do not fit: they go, the filters in use all stay.
      std::vector<MappedFilter*> kept;
      for (MappedFilter* m : wanted) {
        if (m->source.on) {
          kept.push_back(m);
        } else {
          m->outcome = FilterOutcome::kDropped;
          m->notes.push_back(UiText("FilterImport", "switched off, and no band is left for it"));
        }
      }
      wanted = std::move(kept);
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) MapBand(*wanted[i], available[i]);
    std::vector<std::string> neutral;
    for (std::size_t i = wanted.size(); i < available.size(); ++i) {
      const int n = available[i];
      const CurvePoint& p = *curves_.Point(n);
      FilterRecordWrite w = BandWrite(p);
      w.GainCode = kGainCodeZero;
      w.EQdisabled = kFalse;
      plan_.writes.push_back(w);
      touched_.push_back(n);
      neutral.push_back(BandName(n));
    }
    if (!neutral.empty()) {
      plan_.notes.push_back(
          FillText(neutral.size() == 1
                       ? UiText("FilterImport",
                                "%1 is not used by the file: set to 0 dB and switched on, keeping "
                                "frequency, Q and shape.")
                       : UiText("FilterImport",
                                "%1 are not used by the file: set to 0 dB and switched on, keeping "
                                "frequency, Q and shape."),
                   {Join(neutral)}));
    }
    if (!hidden.empty()) {
      plan_.notes.push_back(FillText(
          hidden.size() == 1
              ? UiText("FilterImport", "%1 is hidden from the operator and stays as it is.")
              : UiText("FilterImport", "%1 are hidden from the operator and stay as they are."),
          {Join(hidden)}));
    }
    return true;
  }

  static std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
    return out;
  }

  static FilterRecordWrite BandWrite(const CurvePoint& p) {
    FilterRecordWrite w;
    w.address = static_cast<int>(p.Address);
    w.band = true;
    w.FreqIndex = p.FreqIndex;
    w.GainCode = p.GainCode;
    w.QIndex = p.QIndex;
    w.SlopeIndex = p.SlopeIndex;
    w.QType = static_cast<std::uint8_t>(p.QType);
    w.EQdisabled = ToStored(p.Disabled);
    return w;
  }

  void MapBand(MappedFilter& m, int point) {
    const FilterLine& f = m.source;
    const CurvePoint& p = *curves_.Point(point);
    FilterRecordWrite w = BandWrite(p);
    m.outcome = FilterOutcome::kBand;
    m.target = BandName(point);
    m.address = w.address;
    m.requestedHz = *f.fcHz;
    m.requestedGainDb = *f.gainDb;

    const TableSnap freq = SnapToFreqTable(*f.fcHz);
    w.FreqIndex = freq.index;
    m.realisedHz = FreqAt(freq.index);
    if (freq.clamped && f.on) {
      m.notes.push_back(FillText(UiText("FilterImport", "Fc %1 Hz outside %2-%3 Hz: clamped"),
                                 {Hz(*f.fcHz), Hz(FreqAt(1)), Hz(FreqAt(kFreqIndexMax))}));
    }
    const double code = std::clamp(std::nearbyint(*f.gainDb * 10.0 + kGainCodeZero), -1e6, 1e6);
    w.GainCode = ClampGainCode(static_cast<int>(code));
    m.realisedGainDb = GainOfCode(w.GainCode);
    if (w.GainCode != static_cast<int>(code)) {
      m.notes.push_back(
          FillText(UiText("FilterImport", "gain %1 dB outside -24.0..+12.0 dB: clamped"),
                   {Signed(*f.gainDb, 1)}));
    }
    w.EQdisabled = ToStored(!f.on);
    if (!f.on) {
      m.notes.push_back(
          UiText("FilterImport", "switched off in the file: the band is switched off"));
    }

    if (f.shape == FilterShape::kPeaking) {
      w.QType = 0;
      const TableSnap q = SnapToQTable(*f.q);
      w.QIndex = q.index;
      m.requestedQ = *f.q;
      m.realisedQ = QAt(q.index);
      if (q.clamped) {
        m.notes.push_back(FillText(UiText("FilterImport", "Q %1 outside %2-%3: clamped"),
                                   {FixedPointText(*f.q, 2), FixedPointText(QAt(0), 2),
                                    FixedPointText(QAt(kQIndexMax), 2)}));
      }
    } else {
      w.QType = f.shape == FilterShape::kLowShelf ? 1 : 2;
      TableSnap slope;
      if (f.q) {
        slope = SlopeIndexOfQ(*f.q, m.realisedGainDb);
        m.requestedQ = *f.q;
      } else if (f.slopeDbPerOct) {
        slope = SlopeIndexOfDbPerOctave(*f.slopeDbPerOct);
        m.requestedQ = QOfSlope(*f.slopeDbPerOct / 12.0, *f.gainDb);
        m.notes.push_back(FillText(
            UiText("FilterImport", "slope %1 dB/oct taken as S %2"),
            {FixedPointText(*f.slopeDbPerOct, 1), FixedPointText(*f.slopeDbPerOct / 12.0, 2)}));
      } else {
        slope = SlopeIndexOfDbPerOctave(12.0);
        m.requestedQ = QOfSlope(1.0, *f.gainDb);
        m.notes.push_back(
            UiText("FilterImport", "no Q or slope given: S 1.00 (12 dB/oct) assumed"));
      }
      w.SlopeIndex = slope.index;
      m.realisedSlope = QAt(slope.index);
      m.realisedQ = QOfSlope(m.realisedSlope, m.realisedGainDb);
      if (slope.clamped) {
        m.notes.push_back(FillText(
            UiText("FilterImport", "shelf slope beyond the slope table (S %1-%2): clamped"),
            {FixedPointText(QAt(0), 2), FixedPointText(QAt(kSlopeIndexMax), 2)}));
      }
    }
    plan_.writes.push_back(w);
    touched_.push_back(point);
    pointOfFilter_.emplace_back(&m, point);
    ++plan_.mappedCount;
  }

  void MapCrossover(FilterShape shape, int point, const char* name) {
    const std::string shown = CrossoverName(name);
    const bool highPass = shape == FilterShape::kHighPass;
    const CurvePoint* p = point >= 0 ? curves_.Point(point) : nullptr;
    bool taken = false;
    int takenLine = 0;
    auto& filters = plan_.filters;
    for (std::size_t i = 0; i < filters.size();) {
      if (filters[i].source.shape != shape) {
        ++i;
        continue;
      }
      std::size_t end = i + 1;
      while (end < filters.size() && SameCrossoverLine(filters[i].source, filters[end].source)) {
        ++end;
      }
      const int sections = static_cast<int>(end - i);
      for (std::size_t k = i; k < end; ++k) {
        MappedFilter& m = filters[k];
        m.sections = sections;
        m.requestedHz = *m.source.fcHz;
        m.requestedQ = m.source.q.value_or(kButterworthQ);
        m.requestedGainDb = kNaN;
        if (k > i) {
          // The group is reported on its first line.
          m.outcome = FilterOutcome::kCrossover;
          m.target = shown;
          m.withLineAbove = true;
          m.notes.push_back(FillText(UiText("FilterImport", "taken together with line %1"),
                                     {std::to_string(filters[i].source.line)}));
          continue;
        }
        if (p == nullptr) {
          m.outcome = FilterOutcome::kNotImported;
          m.notes.push_back(FillText(UiText("FilterImport", "this page has no %1"), {shown}));
        } else if (p->Hidden) {
          m.outcome = FilterOutcome::kNotImported;
          m.notes.push_back(FillText(
              UiText("FilterImport", "the page's %1 is hidden from the operator"), {shown}));
        } else if (taken) {
          m.outcome = FilterOutcome::kNotImported;
          m.notes.push_back(
              FillText(UiText("FilterImport", "the page's only %1 is taken by line %2"),
                       {shown, std::to_string(takenLine)}));
        } else if (MapCrossoverGroup(m, *p, highPass, name)) {
          taken = true;
          takenLine = m.source.line;
        }
      }
      if (filters[i].outcome != FilterOutcome::kCrossover) {
        for (std::size_t k = i + 1; k < end; ++k) {
          filters[k].outcome = FilterOutcome::kNotImported;
        }
      }
      i = end;
    }
    if (p != nullptr && !taken && !p->Hidden) {
      plan_.notes.push_back(
          p->FreqIndex == 0
              ? FillText(UiText("FilterImport", "The page's %1 is not in the file and stays off."),
                         {shown})
              : FillText(
                    UiText("FilterImport", "The page's %1 is not in the file and stays at %2 Hz."),
                    {shown, Hz(FreqAt(p->FreqIndex))}));
    }
  }

  bool MapCrossoverGroup(MappedFilter& m, const CurvePoint& p, bool highPass, const char* name) {
    const FilterLine& f = m.source;
    const int kind = highPass ? kPointHighPass : kPointLowPass;
    const int page = target_.page;
    const int lowest = ClampFreqIndex(0, true, kind, page);
    const int highest = ClampFreqIndex(kFreqIndexMax, true, kind, page);
    const TableSnap freq = SnapToFreqTable(*f.fcHz, std::max(lowest, 1), highest);
    if (!f.on && lowest != 0) {
      m.outcome = FilterOutcome::kNotImported;
      m.notes.push_back(
          FillText(UiText("FilterImport",
                          "switched off in the file, and the page's %1 cannot be switched off"),
                   {CrossoverName(name)}));
      return false;
    }
    if (freq.clamped && f.on) {
      m.notes.push_back(
          FillText(UiText("FilterImport", "Fc %1 Hz outside %2-%3 Hz: clamped"),
                   {Hz(*f.fcHz), Hz(FreqAt(std::max(lowest, 1))), Hz(FreqAt(highest))}));
    }
    // The type whose curve is closest to the requested one, compared at the realised frequency.
    const CrossoverSide side = highPass ? CrossoverSide::kHighPass : CrossoverSide::kLowPass;
    const double shapeHz = FreqAt(freq.index);
    const CompareGrid grid({shapeHz});
    std::vector<float> requested = grid.Zero();
    const double q = f.q.value_or(kButterworthQ);
    grid.Add(highPass ? CalcHighPassQ(shapeHz, DisplaySampleRate, 0.0, q)
                      : CalcLowPassQ(shapeHz, DisplaySampleRate, 0.0, q),
             m.sections, requested);
    int type = p.TypeNumber();
    if (p.Paired) {
      double best = std::numeric_limits<double>::infinity();
      for (int t = 0; t < CrossoverTypeCount(page); ++t) {
        const CrossoverCascade c = MakeCrossoverCascade(side, page, t, shapeHz);
        std::vector<float> offered = grid.Zero();
        grid.Add(c.section, c.sections, offered);
        const double d = LargestDifference(requested, offered);
        if (d < best) {
          best = d;
          type = t;
        }
      }
    }
    const CrossoverShape shape = CrossoverShapeOf(page, type);
    if (!p.Paired && (shape.sections != m.sections ||
                      std::abs(shape.SectionQ() - q) > 0.01 * shape.SectionQ())) {
      m.notes.push_back(FillText(UiText("FilterImport", "the page's %1 is always %2"),
                                 {CrossoverName(name), shape.name}));
    }
    m.outcome = FilterOutcome::kCrossover;
    m.target = CrossoverName(name);
    m.address = static_cast<int>(p.Address);
    m.crossoverType = shape.name;
    m.realisedHz = shapeHz;
    const int index = f.on ? freq.index : 0;
    if (!f.on) {
      m.notes.push_back(FillText(UiText("FilterImport", "switched off in the file: the %1 is off"),
                                 {CrossoverName(name)}));
    }
    if (p.Paired) {
      FilterRecordWrite typeWrite;
      typeWrite.address = static_cast<int>(p.Address);
      typeWrite.Value = type;
      plan_.writes.push_back(typeWrite);
    }
    FilterRecordWrite freqWrite;
    freqWrite.address = static_cast<int>(p.FrequencyAddress());
    freqWrite.Value = index;
    plan_.writes.push_back(freqWrite);
    const int number = p.Number;
    touched_.push_back(number);
    pointOfFilter_.emplace_back(&m, number);
    ++plan_.mappedCount;
    return true;
  }

  // The requested and the realised curves: per filter and in total.
  void Compare() {
    std::vector<double> centres;
    for (const MappedFilter& m : plan_.filters) {
      if (m.source.fcHz) centres.push_back(*m.source.fcHz);
      if (m.realisedHz > 0.0) centres.push_back(m.realisedHz);
    }
    const CompareGrid grid(std::move(centres));
    ApplyFilterImport(work_->store, target_.slot, plan_);
    curves_.BuildCurvePoints();

    std::vector<float> requestedTotal = grid.Zero();
    std::vector<float> realisedTotal = grid.Zero();
    std::sort(touched_.begin(), touched_.end());
    touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
    for (int n : touched_) {
      const std::vector<float> r = curves_.EvaluatePoint(n, grid.hz);
      for (std::size_t j = 0; j < r.size(); ++j) realisedTotal[j] += r[j];
    }
    for (MappedFilter& m : plan_.filters) {
      if (m.withLineAbove) continue;
      std::vector<float> requested = grid.Zero();
      if (!AddRequested(m.source, std::max(1, m.sections), grid, requested)) continue;
      for (std::size_t j = 0; j < requested.size(); ++j) requestedTotal[j] += requested[j];
      const auto own = std::find_if(pointOfFilter_.begin(), pointOfFilter_.end(),
                                    [&](const auto& e) { return e.first == &m; });
      const std::vector<float> realised =
          own != pointOfFilter_.end() ? curves_.EvaluatePoint(own->second, grid.hz) : grid.Zero();
      m.largestDifferenceDb = LargestDifference(requested, realised);
    }
    std::size_t at = 0;
    plan_.largestDifferenceDb = LargestDifference(requestedTotal, realisedTotal, &at);
    plan_.largestDifferenceHz = grid.hz.empty() ? 0.0 : grid.hz[at];
  }

  std::unique_ptr<ParamModel> work_;
  NullCurveHost host_;
  ResponseCurves curves_;
  FilterTarget target_;
  const FilterText& text_;
  PagePoints points_;
  FilterImportPlan plan_;
  std::vector<int> touched_;  // curve points the import writes
  std::vector<std::pair<const MappedFilter*, int>> pointOfFilter_;
};

}  // namespace

FilterImportPlan PlanFilterImport(const ParamModel& model, const FilterTarget& target,
                                  const FilterText& text) {
  if (target.slot != kSlotSing && target.slot != kSlotDisco) {
    FilterImportPlan plan;
    plan.target = target;
    plan.refused = true;
    plan.refusal = UiText("FilterImport", "The scene slot must be 0 (SING) or 1 (DISCO).");
    return plan;
  }
  Planner planner(model, target, text);
  return planner.Run();
}

void ApplyFilterWrite(const FilterRecordWrite& w, ParamRecord& r) {
  if (w.band) {
    r.FreqIndex = w.FreqIndex;
    r.GainCode = w.GainCode;
    r.QIndex = w.QIndex;
    r.SlopeIndex = w.SlopeIndex;
    r.QType = w.QType;
    r.EQdisabled = w.EQdisabled;
  } else {
    r.Value = w.Value;
  }
}

std::vector<int> ApplyFilterImport(ParameterStore& store, int slot, const FilterImportPlan& plan) {
  std::vector<int> changed;
  if (plan.refused) return changed;
  for (const FilterRecordWrite& w : plan.writes) {
    const ParamRecord* record = ReadRecord(store, w.address, slot);
    if (record == nullptr) continue;
    const ParamRecord before = *record;
    WriteRecord(store, w.address, slot, [&w](ParamRecord& r) { ApplyFilterWrite(w, r); });
    if (!(*ReadRecord(store, w.address, slot) == before)) changed.push_back(w.address);
  }
  std::sort(changed.begin(), changed.end());
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  return changed;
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
