#pragma once

// The response curves of the page shown: up to 17 curve points built from the store's records
// of the current page and scene slot, each point's response in dB at every graph frequency, and
// their sum. The faders bound to the points and the graph's timers are reached through
// CurveHost, so this compiles and tests without widgets.
//
//   SetGraphSize(w, h)        geometry, response arrays resized, phi tables marked stale
//   RebuildCurve(quiet)       points rebuilt from the store, every column and the sum recomputed
//   UpdatePointCurve(n)       point n selected (if it was not) and its column and the sum redone
//   ShowSelectedFader()       ForceShowFocus on the page's point faders, True for the selected
//   CommitSelectedPoint()     the selected point's fields written to its fader and the store
//   Point(n), PointCount()    the points (Point is nullptr outside 0..16)
//   PointResponse(n), TotalResponse()   columns of N single-precision dB values
//   EvaluatePoint / EvaluateTotal       the same math at arbitrary frequencies (export)

#include <array>
#include <map>
#include <span>
#include <vector>

#include "params/model.h"
#include "params/parameter_editor.h"
#include "response/curve_host.h"
#include "response/curve_point.h"
#include "response/filter_math.h"
#include "response/graph_geometry.h"

namespace halvo {

class ResponseCurves : public EditCurveHost {
 public:
  ResponseCurves(ParamModel& model, CurveHost& host);

  // An edit of the record bound to the point: the point takes its fields and is redrawn
  // (UpdatePointCurve). A number outside the points is ignored.
  void CurvePointEdited(int point, CurveField field, const ParamRecord& edited) override;

  // False when the size did not change; nothing is touched then.
  bool SetGraphSize(int width, int height);
  const GraphGeometry& Geometry() const { return geometry_; }
  double FreqToX(double hz) const { return geometry_.FreqToX(hz); }
  double XToFreq(double x) const { return geometry_.XToFreq(x); }
  double DbToY(double db) const { return geometry_.DbToY(db); }
  double GainCodeToY(int code) const { return geometry_.GainCodeToY(code); }
  int YToGainCode(double y) const { return geometry_.YToGainCode(y); }

  void BuildCurvePoints();
  // Recomputes one column; a number outside 0..16 is ignored.
  void ComputePointResponse(int point);
  void SumResponses();
  void RebuildCurve(bool quiet);
  // A number outside 0..16 is ignored.
  void UpdatePointCurve(int number);
  void ShowSelectedFader();
  void CommitSelectedPoint();

  int PointCount() const { return pointCount_; }
  CurvePoint* Point(int n);
  const CurvePoint* Point(int n) const;
  int SelectedPoint() const { return selectedPoint_; }
  bool CurveLocked() const { return curveLocked_; }

  int FrequencyCount() const { return geometry_.FrequencyCount(); }
  double GraphFrequency(int j) const { return geometry_.GraphFrequency(j); }
  // Column of one point (empty outside 0..16), N values.
  std::span<const float> PointResponse(int point) const;
  // 0 outside the columns.
  float PointResponse(int j, int point) const;
  std::span<const float> TotalResponse() const { return total_; }

  bool PhiTablesCurrent() const { return phiCurrent_; }
  std::span<const float> Phi() const { return phi_; }
  std::span<const float> Phi2() const { return phi2_; }

  // A point's response (or the sum of the page's points) at the given frequencies, computed as
  // the graph computes its columns.
  std::vector<float> EvaluatePoint(int point, std::span<const double> hz) const;
  std::vector<float> EvaluateTotal(std::span<const double> hz) const;
  // The identical sections a point is drawn with (one for a band); no sections for a disabled
  // point, a crossover that is off or a number outside the points. What a signal passed through
  // the page's equaliser goes through, for the simulated room of the measurement.
  CrossoverCascade PointSections(int point) const;

 private:
  struct FaderTag {
    int address = 0;
    int point = 0;
  };

  void EnsurePhiTables();
  // Adds the point's sections to out, evaluated at phi/phi2 (same length as out).
  void AccumulatePoint(int point, std::span<const float> phi, std::span<const float> phi2,
                       std::span<float> out) const;
  int BindFader(int address, int point);

  ParamModel& model_;
  CurveHost& host_;
  GraphGeometry geometry_;
  std::array<CurvePoint, kCurvePointCount> points_{};
  int pointCount_ = 0;
  int selectedPoint_ = 0;
  bool curveLocked_ = false;
  std::array<std::vector<float>, kCurvePointCount> columns_;
  std::vector<float> total_;
  std::vector<float> phi_;
  std::vector<float> phi2_;
  bool phiCurrent_ = false;
  // Faders that carry an EQindex, with the address they were found for: ShowSelectedFader
  // reaches every such fader of the page, also those tagged for another effect sub-page.
  std::map<int, FaderTag> taggedFaders_;
};

}  // namespace halvo
