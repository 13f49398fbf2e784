#include "response/response_curves.h"

#include <algorithm>

#include "params/store_ops.h"
#include "params/value_tables.h"
#include "response/filter_math.h"

namespace halvo {
namespace {

bool ValidPoint(int n) { return n >= 0 && n < kCurvePointCount; }

// The store range of the page shown; empty outside the pages.
std::pair<int, int> PageAddressRange(const EditorState& state) {
  const int page = state.CurrentPage;
  if (page < 0 || page >= kPageCount) return {0, -1};
  return {state.PageFirstAddress[static_cast<std::size_t>(page)],
          state.PageLastAddress[static_cast<std::size_t>(page)]};
}

// The store range of the page's curve points: the effect page shows the echo, reverb or effect
// part by its sub-page.
std::pair<int, int> CurveAddressRange(const EditorState& state) {
  const int page = state.CurrentPage;
  if (page < 0 || page >= kPageCount) return {0, -1};
  const auto [first, last] = PageAddressRange(state);
  if (page != PageEffect) return {first, last};
  switch (state.EffectSubPage) {
    case 0:
      return {first, std::min(last, first + 12)};
    case 1:
      return {first + 13, std::min(last, first + 30)};
    default:
      return {first + 31, last};
  }
}

int CrossoverFreqIndex(int value) {
  const int off = FreqToIndex(10.0f);
  return value == off ? off : ClampFreqIndex(value, false);
}

}  // namespace

ResponseCurves::ResponseCurves(ParamModel& model, CurveHost& host) : model_(model), host_(host) {
  for (int n = 0; n < kCurvePointCount; ++n)
    points_[static_cast<std::size_t>(n)].Number = static_cast<std::uint8_t>(n);
}

bool ResponseCurves::SetGraphSize(int width, int height) {
  if (!geometry_.SetGraphSize(width, height)) return false;
  const auto n = static_cast<std::size_t>(geometry_.FrequencyCount());
  for (auto& column : columns_) column.assign(n, 0.0f);
  total_.assign(n, 0.0f);
  phiCurrent_ = false;
  return true;
}

void ResponseCurves::EnsurePhiTables() {
  if (phiCurrent_) return;
  const int n = geometry_.FrequencyCount();
  phi_.resize(static_cast<std::size_t>(n));
  phi2_.resize(static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j) {
    const PhiPair pair = PhiOfFrequency(geometry_.GraphFrequency(j));
    phi_[static_cast<std::size_t>(j)] = pair.phi;
    phi2_[static_cast<std::size_t>(j)] = pair.phi2;
  }
  phiCurrent_ = true;
}

CurvePoint* ResponseCurves::Point(int n) {
  return ValidPoint(n) ? &points_[static_cast<std::size_t>(n)] : nullptr;
}
const CurvePoint* ResponseCurves::Point(int n) const {
  return ValidPoint(n) ? &points_[static_cast<std::size_t>(n)] : nullptr;
}

std::span<const float> ResponseCurves::PointResponse(int point) const {
  if (!ValidPoint(point)) return {};
  return columns_[static_cast<std::size_t>(point)];
}

float ResponseCurves::PointResponse(int j, int point) const {
  const auto column = PointResponse(point);
  return j >= 0 && static_cast<std::size_t>(j) < column.size() ? column[static_cast<std::size_t>(j)]
                                                               : 0.0f;
}

int ResponseCurves::BindFader(int address, int point) {
  const int fader = host_.FaderOfAddress(address);
  if (fader != 0) {
    host_.SetFaderEQindex(fader, point);
    taggedFaders_[fader] = FaderTag{address, point};
  }
  return fader;
}

void ResponseCurves::BuildCurvePoints() {
  // The faders of the previous page or effect set let go of their points first: a number kept
  // would name a point of the set now shown, and the page refresh skips faders bound to points.
  // Focus marks are cleared on the page shown (another effect set's faders stay on it); another
  // page's faders get theirs back when that page is bound again.
  const std::pair<int, int> shownPage = PageAddressRange(model_.state);
  for (const auto& [fader, tag] : taggedFaders_) {
    host_.SetFaderEQindex(fader, CurveHost::kNoPoint);
    if (tag.address >= shownPage.first && tag.address <= shownPage.second) {
      host_.SetFaderForceShowFocus(fader, false);
    }
  }
  taggedFaders_.clear();
  for (int n = 0; n < kCurvePointCount; ++n) {
    points_[static_cast<std::size_t>(n)] = CurvePoint{};
    points_[static_cast<std::size_t>(n)].Number = static_cast<std::uint8_t>(n);
  }
  pointCount_ = 0;
  curveLocked_ = false;

  const EditorState& state = model_.state;
  const int mode = state.CurrentMode;
  // Plain variables: lambdas below use them, and clang 14 cannot capture structured bindings.
  const std::pair<int, int> range = CurveAddressRange(state);
  const int first = range.first;
  const int last = range.second;
  const auto record = [&](int address) { return ReadRecord(model_.store, address, mode); };
  const auto kindAt = [&](int address) {
    const ParamRecord* r = address <= last ? record(address) : nullptr;
    return r != nullptr ? r->Kind : std::uint8_t{kKindPlain};
  };

  for (int a = first; a <= last && pointCount_ < kCurvePointCount; ++a) {
    const ParamRecord* r = record(a);
    if (r == nullptr || r->Kind != kKindBand) continue;
    CurvePoint& p = points_[static_cast<std::size_t>(pointCount_)];
    p.FreqIndex = r->FreqIndex;
    p.GainCode = r->GainCode;
    p.QIndex = r->QIndex;
    p.SlopeIndex = r->SlopeIndex;
    p.QType = r->QType;
    p.Kind = kPointBand;
    p.Address = static_cast<std::uint32_t>(a);
    p.Disabled = IsTrue(r->EQdisabled);
    p.Fader = BindFader(a, pointCount_);
    if (p.Fader != 0) {
      host_.SetBandFader(p.Fader,
                         {p.FreqIndex, p.QIndex, p.SlopeIndex, p.QType, p.Disabled, p.GainCode});
    }
    ++pointCount_;
  }
  if (pointCount_ > 0) {
    const ParamRecord* firstBand = record(static_cast<int>(points_[0].Address));
    curveLocked_ = state.AutoModeControl && firstBand != nullptr && IsTrue(firstBand->PerMode);
  }

  const auto crossoverPass = [&](std::uint8_t recordKind, PointKind pointKind, int singleType) {
    for (int a = first; a <= last && pointCount_ < kCurvePointCount; ++a) {
      const ParamRecord* r = record(a);
      if (r == nullptr || r->Kind != recordKind) continue;
      CurvePoint& p = points_[static_cast<std::size_t>(pointCount_)];
      int frequencyValue;
      if (kindAt(a + 1) == recordKind) {
        p.SetTypeNumber(r->Value);
        frequencyValue = record(a + 1)->Value;
        p.Paired = true;
        p.Fader = BindFader(a + 1, pointCount_);
      } else {
        p.SetTypeNumber(singleType);
        frequencyValue = r->Value;
        p.Fader = BindFader(a, pointCount_);
      }
      p.Kind = pointKind;
      p.Address = static_cast<std::uint32_t>(a);
      p.FreqIndex = CrossoverFreqIndex(frequencyValue);
      if (p.Fader != 0) host_.SetFaderValue(p.Fader, p.FreqIndex);
      ++pointCount_;
      if (p.Paired) ++a;
    }
  };
  const int page = state.CurrentPage;
  crossoverPass(kKindHighPass, kPointHighPass, page == PageMic1 || page == PageMic2 ? 1 : 0);
  crossoverPass(kKindLowPass, kPointLowPass, 0);

  for (int n = 0; n < pointCount_; ++n) {
    CurvePoint& p = points_[static_cast<std::size_t>(n)];
    p.Hidden = model_.visibility.AddressHidden(static_cast<int>(p.Address));
  }
}

CrossoverCascade ResponseCurves::PointSections(int point) const {
  CrossoverCascade cascade;
  if (!ValidPoint(point)) return cascade;
  const CurvePoint& p = points_[static_cast<std::size_t>(point)];
  if (p.Disabled) return cascade;
  const double f0 = FreqAt(p.FreqIndex);
  if (p.Kind == kPointBand) {
    const double gainDb = (p.GainCode - 250) / 10.0;
    const double qOrSlope = p.QType == 0 ? QAt(p.QIndex) : QAt(p.SlopeIndex);
    cascade.section = BandSection(p.QType, f0, qOrSlope, gainDb);
    cascade.sections = 1;
  } else if (p.IsCrossover() && p.FreqIndex != 0) {  // index 0: the crossover is off
    cascade = MakeCrossoverCascade(
        p.Kind == kPointHighPass ? CrossoverSide::kHighPass : CrossoverSide::kLowPass,
        model_.state.CurrentPage, p.TypeNumber(), f0);
  }
  return cascade;
}

void ResponseCurves::AccumulatePoint(int point, std::span<const float> phi,
                                     std::span<const float> phi2, std::span<float> out) const {
  const CrossoverCascade cascade = PointSections(point);
  if (cascade.sections > 0) {
    AddCascadePass(MakeSectionTerms(cascade.section), cascade.sections, phi, phi2, out);
  }
}

void ResponseCurves::ComputePointResponse(int point) {
  if (!ValidPoint(point)) return;
  EnsurePhiTables();
  auto& column = columns_[static_cast<std::size_t>(point)];
  std::fill(column.begin(), column.end(), 0.0f);
  AccumulatePoint(point, phi_, phi2_, column);
}

void ResponseCurves::SumResponses() {
  std::fill(total_.begin(), total_.end(), 0.0f);
  for (int n = 0; n < pointCount_; ++n) {
    const auto& column = columns_[static_cast<std::size_t>(n)];
    for (std::size_t j = 0; j < total_.size(); ++j) total_[j] += column[j];
  }
}

void ResponseCurves::RebuildCurve(bool quiet) {
  EnsurePhiTables();
  BuildCurvePoints();
  selectedPoint_ = 0;
  for (int n = 0; n < kCurvePointCount; ++n) ComputePointResponse(n);
  SumResponses();
  host_.CurvesRebuilt(quiet);
}

void ResponseCurves::UpdatePointCurve(int number) {
  if (!ValidPoint(number)) return;
  if (number != selectedPoint_) {
    selectedPoint_ = number;
    ShowSelectedFader();
    host_.SelectionChanged();
  }
  ComputePointResponse(selectedPoint_);
  SumResponses();
  host_.PointCurveUpdated();
}

void ResponseCurves::ShowSelectedFader() {
  const int page = model_.state.CurrentPage;
  if (page < 0 || page >= kPageCount) return;
  const int first = model_.state.PageFirstAddress[static_cast<std::size_t>(page)];
  const int last = model_.state.PageLastAddress[static_cast<std::size_t>(page)];
  for (const auto& [fader, tag] : taggedFaders_) {
    if (tag.address >= first && tag.address <= last) {
      host_.SetFaderForceShowFocus(fader, tag.point == selectedPoint_);
    }
  }
}

void ResponseCurves::CurvePointEdited(int point, CurveField field, const ParamRecord& edited) {
  CurvePoint* p = Point(point);
  if (p == nullptr) return;
  switch (field) {
    case CurveField::Band:
      p->FreqIndex = edited.FreqIndex;
      p->GainCode = edited.GainCode;
      p->QIndex = edited.QIndex;
      p->SlopeIndex = edited.SlopeIndex;
      p->QType = edited.QType;
      p->Disabled = IsTrue(edited.EQdisabled);
      break;
    case CurveField::Frequency:
      p->FreqIndex = edited.Value;
      break;
    case CurveField::Type:
      p->SetTypeNumber(edited.Value);
      break;
  }
  UpdatePointCurve(point);
}

void ResponseCurves::CommitSelectedPoint() {
  const CurvePoint& p = points_[static_cast<std::size_t>(selectedPoint_)];
  const int mode = model_.state.CurrentMode;
  if (p.Kind == kPointBand) {
    if (p.Fader != 0) {
      host_.SetBandFader(p.Fader,
                         {p.FreqIndex, p.QIndex, p.SlopeIndex, p.QType, p.Disabled, p.GainCode});
    }
    WriteRecord(model_.store, static_cast<int>(p.Address), mode, [&p](ParamRecord& r) {
      r.FreqIndex = p.FreqIndex;
      r.QIndex = p.QIndex;
      r.SlopeIndex = p.SlopeIndex;
      r.GainCode = p.GainCode;
    });
  } else if (p.IsCrossover()) {
    if (p.Fader != 0) host_.SetFaderValue(p.Fader, p.FreqIndex);
    // The frequency record, whether or not a fader shows it.
    WriteValue(model_.store, static_cast<int>(p.FrequencyAddress()), mode, p.FreqIndex);
  }
}

std::vector<float> ResponseCurves::EvaluatePoint(int point, std::span<const double> hz) const {
  std::vector<float> phi(hz.size());
  std::vector<float> phi2(hz.size());
  for (std::size_t i = 0; i < hz.size(); ++i) {
    const PhiPair pair = PhiOfFrequency(hz[i]);
    phi[i] = pair.phi;
    phi2[i] = pair.phi2;
  }
  std::vector<float> out(hz.size(), 0.0f);
  AccumulatePoint(point, phi, phi2, out);
  return out;
}

std::vector<float> ResponseCurves::EvaluateTotal(std::span<const double> hz) const {
  std::vector<float> total(hz.size(), 0.0f);
  for (int n = 0; n < pointCount_; ++n) {
    const std::vector<float> column = EvaluatePoint(n, hz);
    for (std::size_t i = 0; i < total.size(); ++i) total[i] += column[i];
  }
  return total;
}

}  // namespace halvo
