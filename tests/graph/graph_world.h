#pragma once

// A whole graph world in one object: the default parameter model, a virtual processor behind
// the in-process HID backend and the real packet layer, the response curves, and the graph
// widget at the size the main window gives it at its smallest (965 x 165 would be the design
// size; the tests use the usual 960 x 345).

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <map>
#include <memory>
#include <vector>

#include "device/inprocess_backend.h"
#include "device/virtual_processor.h"
#include "link/device_link.h"
#include "link/link_supervisor.h"
#include "link/usb_comm.h"
#include "params/model.h"
#include "params/store_ops.h"
#include "response/curve_host.h"
#include "response/graph_host.h"
#include "response/graph_widget.h"
#include "response/response_curves.h"
#include "scripted_prompts.h"

namespace halvo::test {

class FlagSupervisor : public LinkSupervisor {
 public:
  bool online = true;
  bool Online() const override { return online; }
  void GoOnline(bool) override { online = true; }
  void GoOffline() override { online = false; }
  void SyncReceived() override {}
  bool AppClosing() const override { return false; }
};

// Faders as numbers bound by address; the graph hooks go to the graph.
class WindowCurveHost : public CurveHost {
 public:
  ResponseGraph* graph = nullptr;
  std::map<int, int> faderAddr;  // fader -> Addr
  std::map<int, int> faderValue;
  std::map<int, BandFaderFields> bandFields;

  int FaderOfAddress(int address) override {
    for (const auto& [fader, addr] : faderAddr) {
      if (addr == address) return fader;
    }
    return 0;
  }
  void SetFaderEQindex(int, int) override {}
  void SetBandFader(int fader, const BandFaderFields& fields) override {
    bandFields[fader] = fields;
    faderValue[fader] = fields.Value;
  }
  void SetFaderValue(int fader, int value) override { faderValue[fader] = value; }
  void SetFaderForceShowFocus(int, bool) override {}
  void CurvesRebuilt(bool quiet) override {
    if (graph != nullptr) graph->CurvesRebuilt(quiet);
  }
  void SelectionChanged() override {
    if (graph != nullptr) graph->SelectionChanged();
  }
  void PointCurveUpdated() override {
    if (graph != nullptr) graph->PointCurveUpdated();
  }
};

class WindowGraphHost : public GraphHost {
 public:
  WindowGraphHost(FlagSupervisor& supervisor, DeviceLink& link, ResponseCurves& curves)
      : supervisor_(supervisor), link_(link), curves_(curves) {}

  int beginEditSteps = 0;
  int undoSnapshots = 0;
  int refreshes = 0;
  std::vector<int> sent;   // addresses, in order
  int failSendNumber = 0;  // > 0: that send (1-based) fails without reaching the link

  bool Online() const override { return supervisor_.Online(); }
  bool SendWriteParameter(int address) override {
    sent.push_back(address);
    if (failSendNumber > 0 && static_cast<int>(sent.size()) == failSendNumber) return false;
    return link_.SendDeviceCommand(DeviceCommand::WriteParameter, 0, address);
  }
  void BeginEditStep() override { ++beginEditSteps; }
  void PushUndoSnapshot() override { ++undoSnapshots; }
  void RefreshPageControls() override {
    ++refreshes;
    curves_.RebuildCurve(false);
  }

 private:
  FlagSupervisor& supervisor_;
  DeviceLink& link_;
  ResponseCurves& curves_;
};

struct GraphWorld {
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 345;

  ParamModel model;
  VirtualProcessor processor;
  InProcessBackend backend;
  ScriptedPrompts prompts;
  UsbComm usb{backend, prompts};
  FlagSupervisor supervisor;
  DeviceLink link{model, usb, supervisor, prompts};
  WindowCurveHost curveHost;
  ResponseCurves curves{model, curveHost};
  WindowGraphHost graphHost{supervisor, link, curves};
  ResponseGraph graph{model, curves, graphHost};

  explicit GraphWorld(int page = PageMusic, int effectSubPage = 0) {
    InitializeParamModel(model);
    model.state.CurrentPage = page;
    model.state.EffectSubPage = effectSubPage;
    backend.Attach(processor);
    usb.SetVendorID(QStringLiteral("&H1210"));
    usb.SetProductID(QStringLiteral("&H0042"));
    usb.Connect();
    usb.Start();
    curveHost.graph = &graph;
    graph.resize(kWidth, kHeight);
    graph.show();
    QApplication::processEvents();
    Rebuild();
  }
  ~GraphWorld() {
    usb.Stop();
    // QTest keeps the buttons it pressed; a held one would turn the next test's moves into drags.
    EXPECT_EQ(QTestPrivate::qtestMouseButtons, Qt::NoButton) << "a test left a button held";
  }

  // RefreshPageControls as the window does it, then the frame at once.
  void Rebuild() {
    curves.RebuildCurve(false);
    graph.RedrawTick();
  }

  const ParamRecord& Record(int address) const {
    return *ReadRecord(model.store, address, model.state.CurrentMode);
  }
  template <class Fn>
  void Edit(int address, Fn&& edit) {
    WriteRecord(model.store, address, model.state.CurrentMode, edit);
  }
  const CurvePoint& Point(int n) const { return *curves.Point(n); }
  QPoint MarkerAt(int n) const { return PointPosition(curves, Point(n)); }
  // The first point of a kind on the page, or -1.
  int FirstPointOfKind(int kind) const {
    for (int n = 0; n < curves.PointCount(); ++n) {
      if (Point(n).Kind == kind) return n;
    }
    return -1;
  }
  int WriteRequests() const { return processor.RequestCount(DeviceCommand::WriteParameter); }
  const ParamRecord* DeviceRecord(int address) const {
    return processor.Record(processor.DeviceMode(), model.state.CurrentMode, address);
  }
  const QImage& Front() const { return graph.GraphFrontImage(); }
};

}  // namespace halvo::test
