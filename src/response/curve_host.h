#pragma once

#include <cstdint>

namespace halvo {

// What the curve computation needs from the window that owns the faders and from the graph that
// draws the curves. The main window implements it; tests use a recording fake.
class CurveHost {
 public:
  // The fader fields that show an equaliser band.
  struct BandFaderFields {
    std::int32_t Freq = 0;  // frequency index
    std::int32_t q = 0;     // Q index
    std::int32_t sQ = 0;    // slope index
    std::int32_t QType = 0;
    bool EQdisabled = false;
    std::int32_t Value = 0;  // gain code
  };

  virtual ~CurveHost() = default;

  // Number of the first fader (MyScrollBar member) whose Addr is the address; 0 when none.
  virtual int FaderOfAddress(int address) = 0;
  // A fader that shows no curve point: its EQindex is empty.
  static constexpr int kNoPoint = -1;

  // Sets the fader's EQindex to the point number as text (kNoPoint: empty).
  virtual void SetFaderEQindex(int fader, int point) = 0;
  virtual void SetBandFader(int fader, const BandFaderFields& fields) = 0;
  virtual void SetFaderValue(int fader, int value) = 0;
  virtual void SetFaderForceShowFocus(int fader, bool focused) = 0;

  // Graph side. After a full rebuild: stop idleFadeTimer, fadeStepTimer and redrawTimer, reset the
  // fade (not fading, level 5), draw the other curves into the work image, and unless quiet start
  // idleFadeTimer and redrawTimer.
  virtual void CurvesRebuilt(bool quiet) = 0;
  // The selected point changed: redraw the other curves into the work image.
  virtual void SelectionChanged() = 0;
  // The selected point's curve was recomputed: reset the fade, restart idleFadeTimer, stop
  // fadeStepTimer, start redrawTimer.
  virtual void PointCurveUpdated() = 0;
};

// A host without faders or graph, for computing curves alone (the response export).
class NullCurveHost : public CurveHost {
 public:
  int FaderOfAddress(int) override { return 0; }
  void SetFaderEQindex(int, int) override {}
  void SetBandFader(int, const BandFaderFields&) override {}
  void SetFaderValue(int, int) override {}
  void SetFaderForceShowFocus(int, bool) override {}
  void CurvesRebuilt(bool) override {}
  void SelectionChanged() override {}
  void PointCurveUpdated() override {}
};

}  // namespace halvo
