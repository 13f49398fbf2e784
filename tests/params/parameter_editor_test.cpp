#include "params/parameter_editor.h"

#include <gtest/gtest.h>

#include <vector>

#include "params/device_addresses.h"
#include "params/undo_history.h"

namespace halvo {
namespace {

constexpr int kMicVolume = 276;    // shared (PerMode False)
constexpr int kMainVolume = 1024;  // per scene
constexpr int kMicBand = 257;      // shared equaliser band

// A host over a real undo history and a recorded link.
class RecordingHost : public EditHost {
 public:
  explicit RecordingHost(UndoHistory& undo) : undo_(undo) {}
  bool online = true;
  int failSendOf = -1;
  std::vector<int> sent;
  int bursts = 0;
  int snapshots = 0;

  bool Online() const override { return online; }
  bool SendWriteParameter(int address) override {
    sent.push_back(address);
    return address != failSendOf;
  }
  void BeginEditStep() override {
    ++bursts;
    undo_.BeginEditStep();
  }
  void PushUndoSnapshot() override {
    ++snapshots;
    undo_.PushUndoSnapshot();
  }

 private:
  UndoHistory& undo_;
};

struct CurveCall {
  int point;
  CurveField field;
  ParamRecord edited;
};

class RecordingCurve : public EditCurveHost {
 public:
  std::vector<CurveCall> calls;
  void CurvePointEdited(int point, CurveField field, const ParamRecord& edited) override {
    calls.push_back({point, field, edited});
  }
};

class ParameterEdit : public ::testing::Test {
 protected:
  ParameterEdit() {
    BuildDefaultImage(model);
    model.state.CurrentMode = kSlotDisco;
  }
  int Value(int address, int slot) const { return model.store.At(address, slot)->Value; }

  ParamModel model;
  UndoHistory undo{model};
  RecordingHost host{undo};
  RecordingCurve curve;
  ParameterEditor edits{model, host, &curve};
};

// Which scene slots take the value, whether an undo step is begun and whether it is sent.
TEST_F(ParameterEdit, WritesBySlotRuleStepsUndoOnlyBelowSharedAndSendsWhileOnline) {
  struct Case {
    const char* what;
    int address;
    UndoStep undo;
    bool online;
    bool singWritten, discoWritten;
    int bursts, snapshots;
    bool sent;
  };
  const Case cases[] = {
      {"shared record, fader burst", kMicVolume, UndoStep::Burst, true, true, true, 1, 0, true},
      {"per-scene record, click", kMainVolume, UndoStep::Snapshot, true, false, true, 0, 1, true},
      {"per-scene record, offline", kMainVolume, UndoStep::Burst, false, false, true, 1, 0, false},
      {"no undo asked", kMicVolume, UndoStep::None, true, true, true, 0, 0, true},
      {"device-wide switch, slot 0 only", kInputSourceAddress, UndoStep::Snapshot, true, true,
       false, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParamModel fresh;
    BuildDefaultImage(fresh);
    fresh.state.CurrentMode = kSlotDisco;
    UndoHistory history(fresh);
    RecordingHost h(history);
    h.online = c.online;
    ParameterEditor e(fresh, h);
    const int sing = fresh.store.At(c.address, kSlotSing)->Value;
    const int disco = fresh.store.At(c.address, kSlotDisco)->Value;

    EXPECT_TRUE(e.EditValue(c.address, 77, c.undo));

    EXPECT_EQ(fresh.store.At(c.address, kSlotSing)->Value, c.singWritten ? 77 : sing);
    EXPECT_EQ(fresh.store.At(c.address, kSlotDisco)->Value, c.discoWritten ? 77 : disco);
    EXPECT_EQ(h.bursts, c.bursts);
    EXPECT_EQ(h.snapshots, c.snapshots);
    EXPECT_EQ(h.sent, c.sent ? std::vector<int>{c.address} : std::vector<int>{});
  }
}

TEST_F(ParameterEdit, UndoStepIsTakenBeforeTheWrite) {
  const int before = Value(kMainVolume, kSlotDisco);
  edits.EditValue(kMainVolume, before + 5, UndoStep::Snapshot);
  ASSERT_TRUE(undo.UndoStep());
  EXPECT_EQ(Value(kMainVolume, kSlotDisco), before);
}

TEST_F(ParameterEdit, BandEditReachesStoreAndCurvePoint) {
  const BandFields band{120, 262, 30, 2, 1, true};
  EXPECT_TRUE(edits.EditBand(kMicBand, band, UndoStep::Burst, 4));

  for (int slot : {kSlotSing, kSlotDisco}) {  // a shared band: both scenes
    const ParamRecord& r = *model.store.At(kMicBand, slot);
    EXPECT_EQ(r.FreqIndex, 120);
    EXPECT_EQ(r.GainCode, 262);
    EXPECT_EQ(r.QIndex, 30);
    EXPECT_EQ(r.SlopeIndex, 2);
    EXPECT_EQ(r.QType, 1);
    EXPECT_TRUE(IsTrue(r.EQdisabled));
  }
  ASSERT_EQ(curve.calls.size(), 1u);
  EXPECT_EQ(curve.calls[0].point, 4);
  EXPECT_EQ(curve.calls[0].field, CurveField::Band);
  EXPECT_EQ(curve.calls[0].edited.GainCode, 262);
  EXPECT_EQ(host.sent, std::vector<int>{kMicBand});
}

TEST_F(ParameterEdit, CurveIsTouchedOnlyWhenBound) {
  edits.EditValue(kMainVolume, 3, UndoStep::Burst);
  EXPECT_TRUE(curve.calls.empty());
  edits.EditValue(kMainVolume, 9, UndoStep::Burst, {7, CurveField::Type});
  ASSERT_EQ(curve.calls.size(), 1u);
  EXPECT_EQ(curve.calls[0].point, 7);
  EXPECT_EQ(curve.calls[0].field, CurveField::Type);
  EXPECT_EQ(curve.calls[0].edited.Value, 9);
}

TEST_F(ParameterEdit, AddressOutsideTheStoreWritesSendsAndStepsNothing) {
  for (int address : {-1, kAddressCount}) {
    SCOPED_TRACE(address);
    EXPECT_FALSE(edits.EditValue(address, 1, UndoStep::Burst, {0, CurveField::Frequency}));
  }
  EXPECT_TRUE(host.sent.empty());
  EXPECT_TRUE(curve.calls.empty());
  EXPECT_EQ(host.bursts, 0);
}

TEST_F(ParameterEdit, FailedSendIsReportedAfterTheWrite) {
  host.failSendOf = kMainVolume;
  EXPECT_FALSE(edits.EditValue(kMainVolume, 12, UndoStep::None));
  EXPECT_EQ(Value(kMainVolume, kSlotDisco), 12);
}

TEST_F(ParameterEdit, BothScenesTakeAPresetWhateverPerModeSays) {
  const int singBefore = Value(kMainVolume, kSlotSing);
  edits.WriteBothScenes(kMainVolume, singBefore + 1);
  EXPECT_EQ(Value(kMainVolume, kSlotSing), singBefore + 1);
  EXPECT_EQ(Value(kMainVolume, kSlotDisco), singBefore + 1);
  EXPECT_TRUE(host.sent.empty());
  EXPECT_FALSE(undo.CanUndo());
}

}  // namespace
}  // namespace halvo
