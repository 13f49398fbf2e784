// frmEQ: the edit handlers. Each maps its control to an address, a value and the curve point it
// shows; the edit rule (ParameterEditor) does the rest.

#include <cmath>

#include "controls/mbtnflag.h"
#include "controls/mcombobox.h"
#include "controls/mscrollbar.h"
#include "editor/frm_eq.h"
#include "link/device_link.h"
#include "params/device_addresses.h"
#include "params/store_ops.h"
#include "params/value_tables.h"
#include "response/graph_widget.h"

namespace halvo {

namespace {

constexpr const char* kRevSelect = "RevSelect";

// The faders a reverb-mode preset sets.
constexpr int kReverbHighCutFader = 140;
constexpr int kReverbLowCutFader = 135;
constexpr int kReverbTimeFader = 138;
constexpr int kReverbPreDelayFader = 139;

// The fader's value is a float; the store takes the nearest integer, halves to the even one.
int StoredValue(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void frmEQ::FaderEdited(int index) {
  MScrollBar* f = Fader(index);
  if (f == nullptr) return;
  const EditorState& st = services_.model.state;
  const int a = f->Addr();
  const int value = StoredValue(f->Value());
  // The fader stays disabled while its own send waits with the event loop running.
  f->SetInputEnabled(false);
  const int number = f->EQindex().isEmpty() ? -1 : f->EQindex().toInt();
  const CurvePoint* point = curves_.Point(number);
  if (point != nullptr && point->Kind == kPointBand) {
    const BandFields band{f->Freq(), value, f->Q(), f->SQ(), f->QType(), f->EQdisabled()};
    edits_.EditBand(a, band, UndoStep::Burst, number);
  } else {
    // Echo and reverb cut faders share the effect page; each set draws on its own sub-page.
    bool drawsNow = point != nullptr;
    if (drawsNow && st.CurrentPage == PageEffect) {
      drawsNow =
          ((a == kEchoLowCutAddress || a == kEchoHighCutAddress) && st.EffectSubPage == 0) ||
          ((a == kReverbLowCutAddress || a == kReverbHighCutAddress) && st.EffectSubPage == 1);
    }
    const CurveBinding curve{drawsNow ? number : -1, CurveField::Frequency};
    edits_.EditValue(a, value, UndoStep::Burst, curve);
  }
  f->SetInputEnabled(true);
}

void frmEQ::ListChosen(int index, int item) {
  MComboBox* c = ComboBox(index);
  if (c == nullptr) return;
  const int a = c->Addr();
  if (c->SpecialFeature() != QLatin1String(kRevSelect)) {
    edits_.EditValue(a, c->Value(), UndoStep::Snapshot,
                     {c->SpecialFeature().toInt(), CurveField::Type});
    return;
  }
  edits_.BeginUndoStep(a, UndoStep::Snapshot);
  WriteValue(services_.model.store, a, services_.model.state.CurrentMode, c->Value());
  if (reverbSettingsButton_ != nullptr) reverbSettingsButton_->SetInputEnabled(item == 0);
  if (item >= 1 && item < kReverbPresetCount) {
    const ReverbPreset& preset = kReverbPresets[item];
    const std::pair<int, int> faders[] = {{kReverbHighCutFader, FreqToIndex(preset.highCutHz)},
                                          {kReverbLowCutFader, FreqToIndex(preset.lowCutHz)},
                                          {kReverbTimeFader, preset.time},
                                          {kReverbPreDelayFader, preset.preDelay}};
    // Both scenes take the preset whatever the records' PerMode says; the processor applies
    // the preset itself, so only the list's own address is sent.
    for (const auto& [fader, value] : faders) {
      MScrollBar* f = Fader(fader);
      if (f == nullptr) continue;
      f->SetValue(static_cast<float>(value));
      edits_.WriteBothScenes(f->Addr(), value);
    }
  }
  edits_.SendIfOnline(a);
}

void frmEQ::SwitchClicked(int index) {
  if (index < 0 || index >= static_cast<int>(switches_.size())) return;
  MBtnFlag* b = switches_[static_cast<std::size_t>(index)];
  if (b == nullptr) return;
  edits_.EditValue(b->Addr(), b->Value(), UndoStep::Snapshot);
}

void frmEQ::OutputMuteClicked(int index) {
  if (index < 0 || index >= static_cast<int>(outputMutes_.size())) return;
  MBtnFlag* b = outputMutes_[static_cast<std::size_t>(index)];
  const FormControl* row = widgets_.RowOf(b);
  if (b == nullptr || row == nullptr) return;
  const auto address = ParseTagNumber(row->tag.toStdString());
  if (!address) return;
  edits_.EditValue(static_cast<int>(*address), b->Value(), UndoStep::Snapshot);
  // The output faders draw their fill by the mute state.
  RefreshPageControls();
}

void frmEQ::SingleMuteClicked(int index) {
  if (index < 0 || index >= static_cast<int>(singleMutes_.size())) return;
  MBtnFlag* b = singleMutes_[static_cast<std::size_t>(index)];
  if (b == nullptr) return;
  edits_.EditValue(kSingleMuteFirstAddress + index, b->Value(), UndoStep::Snapshot);
  RefreshPageControls();
}

void frmEQ::InputSourceChosen(int index) {
  SetOptionGroup(inputSourceButtons_, index);
  edits_.EditValue(kInputSourceAddress, index, UndoStep::Snapshot);
}

void frmEQ::FeedbackMic1Chosen(int index) {
  SetOptionGroup(feedbackMic1Buttons_, index);
  edits_.EditValue(kFeedbackMic1Address, index, UndoStep::Snapshot);
}

void frmEQ::FeedbackMic2Chosen(int index) {
  SetOptionGroup(feedbackMic2Buttons_, index);
  edits_.EditValue(kFeedbackMic2Address, index, UndoStep::Snapshot);
}

void frmEQ::BypassClicked() {
  if (bypassButton_ == nullptr) return;
  edits_.EditValue(kBypassFirstAddress + services_.model.state.CurrentPage, bypassButton_->Value(),
                   UndoStep::Snapshot);
  // The graph shows the bypass banner or the live curve at its next draw.
  redrawTimer_.start();
}

// ---- CurveHost: the faders bound to the curve points ----

int frmEQ::FaderOfAddress(int address) {
  for (std::size_t i = 0; i < faders_.size(); ++i) {
    if (faders_[i] != nullptr && faders_[i]->Addr() == address) {
      return static_cast<int>(i);
    }
  }
  return 0;
}

void frmEQ::SetFaderEQindex(int fader, int point) {
  if (MScrollBar* f = Fader(fader)) {
    f->SetEQindex(point == kNoPoint ? QString() : QString::number(point));
  }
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
