// frmEQ: the edit handlers. Every control edit writes the store first (by the scene-slot rule),
// records an undo step where the address is scene-dependent, updates the curve where the
// control is a point of the graph, and sends the one address while the link is online.

#include <cmath>

#include "controls/mbtnflag.h"
#include "controls/mcombobox.h"
#include "controls/mscrollbar.h"
#include "editor/frm_eq.h"
#include "link/device_link.h"
#include "params/store_ops.h"
#include "params/value_tables.h"
#include "response/graph_widget.h"

namespace halvo {

namespace {

constexpr int kAddressInput = 2563;
constexpr int kAddressFbx = 2572;
constexpr int kAddressFbx2 = 2573;
constexpr int kAddressBypass = 2582;
constexpr int kAddressSingleMute = 2593;
// Echo and reverb cut faders of the effect page: each set draws only on its own sub-page.
constexpr int kEchoLowCut = 774;
constexpr int kEchoHighCut = 775;
constexpr int kReverbLowCut = 781;
constexpr int kReverbHighCut = 782;

constexpr const char* kRevSelect = "RevSelect";

// The reverb-mode presets: high cut and low cut in Hz, reverb time and pre-delay as stored.
// The cut records hold frequency-table indices (the default image's reverb low cut of 80 Hz is
// index 74, and the faders show indices 1..143 and 298..361), so the preset's frequencies are
// stored as their indices: 9808 stored as such would lie beyond the table, the fader would show
// its end stop and the graph a filter the processor does not have.
struct ReverbPreset {
  float highCutHz, lowCutHz;
  int time, preDelay;
};
constexpr ReverbPreset kReverbPresets[] = {
    {0, 0, 0, 0},  // "Custom" writes nothing
    {9982, 80, 543, 0}, {10156, 118, 630, 0}, {9808, 160, 700, 0}, {9112, 153, 575, 0},
};
constexpr int kReverbHighCutFader = 140;
constexpr int kReverbLowCutFader = 135;
constexpr int kReverbTimeFader = 138;
constexpr int kReverbPreDelayFader = 139;

// The fader's value is a float; the store takes the nearest integer, halves to the even one.
int StoredValue(float value) { return static_cast<int>(std::nearbyint(value)); }

void WriteSlot0(ParameterStore& store, int address, int value) {
  if (ParamRecord* r = store.At(address, kSlotSing)) r->Value = value;
}

}  // namespace

void frmEQ::SendIfOnline(int address) {
  if (address >= 0 && Online()) SendWriteParameter(address);
}

void frmEQ::MyScrollBar_Scroll(int index) {
  MScrollBar* f = Fader(index);
  if (f == nullptr) return;
  ParamModel& m = services_.model;
  const EditorState& st = m.state;
  const int a = f->Addr();
  const int mode = st.CurrentMode;
  if (a >= 0 && a < kFirstSharedAddress) BeginEditStep();
  const int value = StoredValue(f->Value());
  if (!f->EQindex().isEmpty()) {
    const int number = f->EQindex().toInt();
    CurvePoint* point = curves_.Point(number);
    if (point != nullptr && point->Kind == kPointBand) {
      point->FreqIndex = f->Freq();
      point->GainCode = value;
      point->QIndex = f->Q();
      point->SlopeIndex = f->SQ();
      point->QType = f->QType();
      point->Disabled = f->EQdisabled();
      const int freq = f->Freq(), q = f->Q(), slope = f->SQ(), qType = f->QType();
      const StoredBool disabled = ToStored(f->EQdisabled());
      WriteRecord(m.store, a, mode, [&](ParamRecord& r) {
        r.FreqIndex = freq;
        r.GainCode = value;
        r.QIndex = q;
        r.SlopeIndex = slope;
        r.QType = static_cast<std::uint8_t>(qType);
        r.EQdisabled = disabled;
      });
      curves_.UpdatePointCurve(number);
    } else {
      bool drawsNow = true;
      if (st.CurrentPage == PageEffect) {
        drawsNow = ((a == kEchoLowCut || a == kEchoHighCut) && st.EffectSubPage == 0) ||
                   ((a == kReverbLowCut || a == kReverbHighCut) && st.EffectSubPage == 1);
      }
      if (drawsNow && point != nullptr) {
        point->FreqIndex = value;
        curves_.UpdatePointCurve(number);
      }
      WriteValue(m.store, a, mode, value);
    }
  } else {
    // The slot rule sends an address above 2047 to slot 0 only.
    WriteValue(m.store, a, mode, value);
  }
  // The fader stays disabled while its own send waits with the event loop running.
  f->SetEnabled(false);
  SendIfOnline(a);
  f->SetEnabled(true);
}

void frmEQ::MyComboBox_Click(int index, int item) {
  MComboBox* c = ComboBox(index);
  if (c == nullptr) return;
  ParamModel& m = services_.model;
  const int a = c->Addr();
  if (a >= 0 && a < kFirstSharedAddress) PushUndoSnapshot();
  WriteValue(m.store, a, m.state.CurrentMode, c->Value());
  if (c->SpecialFeature() != QLatin1String(kRevSelect)) {
    const int number = c->SpecialFeature().toInt();
    if (CurvePoint* point = curves_.Point(number)) {
      point->SetTypeNumber(c->Value());
      curves_.UpdatePointCurve(number);
    }
  } else {
    if (mBtnFlag2_ != nullptr) mBtnFlag2_->SetEnabled(item == 0);
    if (item >= 1 && item <= 4) {
      const ReverbPreset& preset = kReverbPresets[item];
      const std::pair<int, int> faders[] = {{kReverbHighCutFader, FreqToIndex(preset.highCutHz)},
                                            {kReverbLowCutFader, FreqToIndex(preset.lowCutHz)},
                                            {kReverbTimeFader, preset.time},
                                            {kReverbPreDelayFader, preset.preDelay}};
      // Both scenes take the preset whatever the records' PerMode says; the processor
      // applies the preset itself, so only the list's own address is sent.
      for (const auto& [fader, value] : faders) {
        MScrollBar* f = Fader(fader);
        if (f == nullptr) continue;
        f->SetValue(static_cast<float>(value));
        for (int slot : {kSlotSing, kSlotDisco}) {
          if (ParamRecord* r = m.store.At(f->Addr(), slot)) r->Value = value;
        }
      }
    }
  }
  SendIfOnline(a);
}

void frmEQ::MyBTN_Click(int index) {
  if (index < 0 || index >= static_cast<int>(myBtn_.size())) return;
  MBtnFlag* b = myBtn_[static_cast<std::size_t>(index)];
  if (b == nullptr) return;
  const int a = b->Addr();
  if (a >= 0 && a < kFirstSharedAddress) PushUndoSnapshot();
  if (a == -1) return;
  WriteValue(services_.model.store, a, services_.model.state.CurrentMode, b->Value());
  SendIfOnline(a);
}

void frmEQ::MyMute_Click(int index) {
  if (index < 0 || index >= static_cast<int>(myMute_.size())) return;
  MBtnFlag* b = myMute_[static_cast<std::size_t>(index)];
  const FormControl* row = widgets_.RowOf(b);
  if (b == nullptr || row == nullptr) return;
  const auto address = ParseTagNumber(row->tag.toStdString());
  if (!address) return;
  const int a = static_cast<int>(*address);
  WriteSlot0(services_.model.store, a, b->Value());
  SendIfOnline(a);
  // The output faders draw their fill by the mute state.
  RefreshPageControls();
}

void frmEQ::SingleMute_Click(int index) {
  if (index < 0 || index >= static_cast<int>(singleMute_.size())) return;
  MBtnFlag* b = singleMute_[static_cast<std::size_t>(index)];
  if (b == nullptr) return;
  const int a = kAddressSingleMute + index;
  WriteSlot0(services_.model.store, a, b->Value());
  RefreshPageControls();
  SendIfOnline(a);
}

void frmEQ::OptionInput_Click(int index) {
  SetOptionGroup(optionInput_, index);
  WriteSlot0(services_.model.store, kAddressInput, index);
  SendIfOnline(kAddressInput);
}

void frmEQ::OptionFBX_Click(int index) {
  SetOptionGroup(optionFbx_, index);
  WriteSlot0(services_.model.store, kAddressFbx, index);
  SendIfOnline(kAddressFbx);
}

void frmEQ::OptionFBX2_Click(int index) {
  SetOptionGroup(optionFbx2_, index);
  WriteSlot0(services_.model.store, kAddressFbx2, index);
  SendIfOnline(kAddressFbx2);
}

void frmEQ::cmdByPass_Click() {
  if (cmdByPass_ == nullptr) return;
  const int a = kAddressBypass + services_.model.state.CurrentPage;
  WriteSlot0(services_.model.store, a, cmdByPass_->Value());
  SendIfOnline(a);
  // The graph shows the bypass banner or the live curve at its next draw.
  tmrDrawWave_.start();
}

// ---- CurveHost: the faders bound to the curve points ----

int frmEQ::FaderOfAddress(int address) {
  for (std::size_t i = 0; i < myScrollBar_.size(); ++i) {
    if (myScrollBar_[i] != nullptr && myScrollBar_[i]->Addr() == address) {
      return static_cast<int>(i);
    }
  }
  return 0;
}

void frmEQ::SetFaderEQindex(int fader, int point) {
  if (MScrollBar* f = Fader(fader)) f->SetEQindex(QString::number(point));
}

void frmEQ::SetBandFader(int fader, const BandFaderFields& fields) {
  MScrollBar* f = Fader(fader);
  if (f == nullptr) return;
  f->SetFreq(fields.Freq);
  f->SetQ(fields.q);
  f->SetSQ(fields.sQ);
  f->SetQType(fields.QType);
  f->SetEQdisabled(fields.EQdisabled);
  f->SetValue(static_cast<float>(fields.Value));
  f->Refresh();
}

void frmEQ::SetFaderValue(int fader, int value) {
  if (MScrollBar* f = Fader(fader)) f->SetValue(static_cast<float>(value));
}

void frmEQ::SetFaderForceShowFocus(int fader, bool focused) {
  if (MScrollBar* f = Fader(fader)) f->SetForceShowFocus(focused);
}

// The graph runs its own timers (lent by the window) for these.
void frmEQ::CurvesRebuilt(bool quiet) {
  if (graph_ != nullptr) graph_->CurvesRebuilt(quiet);
}

void frmEQ::SelectionChanged() {
  if (graph_ != nullptr) graph_->SelectionChanged();
}

void frmEQ::PointCurveUpdated() {
  if (graph_ != nullptr) graph_->PointCurveUpdated();
}

}  // namespace halvo
