#pragma once

#include <map>
#include <string>
#include <vector>

#include "response/curve_host.h"

namespace halvo::test {

// A window and graph stand-in: faders are numbers with an Addr each; every call is recorded.
class FakeCurveHost : public CurveHost {
 public:
  // fader number -> Addr, as the window's form table would bind them.
  std::map<int, int> faderAddr;
  std::map<int, int> eqIndex;
  std::map<int, BandFaderFields> bandFields;
  std::map<int, int> faderValue;
  std::map<int, bool> forceShowFocus;
  std::vector<std::string> graphEvents;

  void AddFader(int fader, int address) { faderAddr[fader] = address; }

  int FaderOfAddress(int address) override {
    for (const auto& [fader, addr] : faderAddr) {
      if (addr == address) return fader;
    }
    return 0;
  }
  void SetFaderEQindex(int fader, int point) override { eqIndex[fader] = point; }
  void SetBandFader(int fader, const BandFaderFields& fields) override {
    bandFields[fader] = fields;
    faderValue[fader] = fields.Value;
  }
  void SetFaderValue(int fader, int value) override { faderValue[fader] = value; }
  void SetFaderForceShowFocus(int fader, bool focused) override { forceShowFocus[fader] = focused; }
  void CurvesRebuilt(bool quiet) override {
    graphEvents.push_back(quiet ? "rebuilt quiet" : "rebuilt");
  }
  void SelectionChanged() override { graphEvents.push_back("selection"); }
  void PointCurveUpdated() override { graphEvents.push_back("updated"); }
};

}  // namespace halvo::test
