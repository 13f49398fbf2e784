// frmEQ: page navigation, the effect sub-pages and the refresh of a page's controls.

#include <QCoreApplication>

#include "controls/mbtnflag.h"
#include "controls/mcombobox.h"
#include "controls/mscrollbar.h"
#include "editor/form_panel.h"
#include "editor/frm_eq.h"
#include "params/device_addresses.h"
#include "params/store_ops.h"
#include "response/graph_widget.h"

namespace halvo {

namespace {

constexpr int kEffectFirstFader = 157;
constexpr int kEffectFaderCount = 15;
constexpr int kEffectSetSize = 5;
// Design position of the shown effect faders, in twips: the first at 570, then every 754.
constexpr int kEffectLeftTwips = 570;
constexpr int kEffectStepTwips = 754;
constexpr int kEffectTopTwips = 820;
// Far outside the panel: where the faders of the other two sets wait.
constexpr int kParkedLeftTwips = 100000;

}  // namespace

void frmEQ::ShowPage(int page) {
  if (page < 0 || page >= static_cast<int>(pagePanels_.size())) return;
  if (graph_ != nullptr) graph_->FlushPendingSend();
  for (std::size_t i = 0; i < pageButtons_.size(); ++i) {
    if (pageButtons_[i] != nullptr) pageButtons_[i]->SetValue(static_cast<int>(i) == page ? 1 : 0);
  }
  services_.model.state.CurrentPage = page;
  ChangePage();
}

void frmEQ::ShowFirstPage() { ShowPage(0); }

std::vector<int> frmEQ::PageMuteButtons(int page) const {
  switch (page) {
    case PageMain:
      return {0, 1};
    case PageAux:
      return {2, 3};
    case PageCentre:
      return {4};
    case PageSub:
      return {5};
    default:
      return {};
  }
}

std::vector<SkinnedControl*> frmEQ::CurrentPageControls() const {
  const EditorState& st = services_.model.state;
  const int page = st.CurrentPage;
  const int first = st.PageFirstAddress[static_cast<std::size_t>(page)];
  const int last = st.PageLastAddress[static_cast<std::size_t>(page)];
  auto onPage = [&](int a) { return a >= first && a <= last; };
  std::vector<SkinnedControl*> controls;
  for (MScrollBar* f : faders_) {
    if (f != nullptr && onPage(f->Addr())) controls.push_back(f);
  }
  for (MBtnFlag* b : switches_) {
    if (b != nullptr && onPage(b->Addr())) controls.push_back(b);
  }
  for (MComboBox* c : lists_) {
    if (c != nullptr && onPage(c->Addr())) controls.push_back(c);
  }
  for (int i : PageMuteButtons(page)) {
    if (MBtnFlag* b = outputMutes_[static_cast<std::size_t>(i)]) controls.push_back(b);
  }
  return controls;
}

// Shows the current page. The controls belong to their panels from the start, so a page change
// never rebinds them; it shows the panel and loads the page's values. The controls are redrawn
// before the panel appears, so it never shows stale pictures.
void frmEQ::ChangePage() {
  const int page = services_.model.state.CurrentPage;
  if (page == PageEffect) PlaceEffectFaders();
  for (SkinnedControl* c : CurrentPageControls()) c->Refresh();
  for (std::size_t p = 0; p < pagePanels_.size(); ++p) {
    if (pagePanels_[p] != nullptr) pagePanels_[p]->setVisible(static_cast<int>(p) == page);
  }
  RefreshPageControls();
  curves_.ShowSelectedFader();
}

// The effect page's fifteen faders serve three equaliser sets; the chosen set stands in the
// row, the others wait far outside the panel, where the mouse cannot reach them.
void frmEQ::PlaceEffectFaders() {
  const int shownSet = services_.model.state.EffectSubPage;
  for (int k = 0; k < kEffectFaderCount; ++k) {
    MScrollBar* f = Fader(kEffectFirstFader + k);
    if (f == nullptr) continue;
    const int set = k / kEffectSetSize;
    const int left = set == shownSet ? kEffectLeftTwips + (k % kEffectSetSize) * kEffectStepTwips
                                     : kParkedLeftTwips;
    // Out of reach, a fader must not keep the keyboard or an open entry box either.
    if (set != shownSet) f->Park();
    const QPoint before = f->pos();
    PlaceTwips(f, left, kEffectTopTwips);
    if (firstActivation_ && f->pos() != before) f->BkGround_Init();
  }
  if (FormPanel* panel = Panel(PageEffect)) panel->update();
}

void frmEQ::ShowEffectSet(int subPage) {
  if (subPage < 0 || subPage >= static_cast<int>(effectSetButtons_.size())) return;
  if (graph_ != nullptr) graph_->FlushPendingSend();
  services_.model.state.EffectSubPage = subPage;
  for (MBtnFlag* b : effectSetButtons_) {
    if (b != nullptr) b->SetValue(0);
  }
  if (effectSetButtons_[static_cast<std::size_t>(subPage)] != nullptr) {
    effectSetButtons_[static_cast<std::size_t>(subPage)]->SetValue(1);
  }
  PlaceEffectFaders();
  for (int k = 0; k < kEffectFaderCount; ++k) {
    if (MScrollBar* f = Fader(kEffectFirstFader + k)) f->Refresh();
  }
  RefreshPageControls();
  curves_.ShowSelectedFader();
}

void frmEQ::OpenRecordingSettings() {
  if (secondary_ != nullptr) secondary_->ShowRecording();
}

void frmEQ::SetOptionGroup(const std::vector<MBtnFlag*>& group, int chosen) {
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (group[i] != nullptr) group[i]->SetValue(static_cast<int>(i) == chosen ? 1 : 0);
  }
}

// The controls take the store's values of the current page in the scene slot, then the page's
// curve is rebuilt.
void frmEQ::RefreshPageControls() {
  if (!Loaded()) return;
  ParamModel& m = services_.model;
  const EditorState& st = m.state;
  const int page = st.CurrentPage;
  const int first = st.PageFirstAddress[static_cast<std::size_t>(page)];
  const int last = st.PageLastAddress[static_cast<std::size_t>(page)];
  auto onPage = [&](int a) { return a >= first && a <= last; };
  auto shown = [&](int a) -> const ParamRecord* { return ReadRecord(m.store, a, st.CurrentMode); };
  auto slot0 = [&](int a) -> int {
    const ParamRecord* r = m.store.At(a, kSlotSing);
    return r != nullptr ? r->Value : 0;
  };

  // Faders bound to curve points take their fields from the curve rebuild below; so do the
  // parked strips of the other effect sets once their set is shown again.
  for (MScrollBar* f : faders_) {
    if (f == nullptr || !onPage(f->Addr()) || !f->EQindex().isEmpty()) continue;
    if (f->Kind() == FaderKind::kEqStrip) continue;
    if (const ParamRecord* r = shown(f->Addr())) f->SetValue(static_cast<float>(r->Value));
    f->Refresh();
  }
  for (MComboBox* c : lists_) {
    if (c == nullptr || !onPage(c->Addr())) continue;
    if (const ParamRecord* r = shown(c->Addr())) c->SetValue(r->Value);
    c->Refresh();
  }
  for (MBtnFlag* b : switches_) {
    if (b == nullptr || !onPage(b->Addr())) continue;
    if (const ParamRecord* r = shown(b->Addr())) b->SetValue(r->Value);
    b->Refresh();
  }
  for (int i = 0; i < 3; ++i) {
    if (MScrollBar* f = Fader(i)) {
      f->SetValue(static_cast<float>(slot0(f->Addr())));
      f->Refresh();
    }
  }
  if (page == PageMic1) SetOptionGroup(feedbackMic1Buttons_, slot0(kFeedbackMic1Address));
  if (page == PageMic2) SetOptionGroup(feedbackMic2Buttons_, slot0(kFeedbackMic2Address));
  if (page == PageEffect && reverbSettingsButton_ != nullptr) {
    MComboBox* reverbMode = ComboBox(5);
    reverbSettingsButton_->SetInputEnabled(reverbMode != nullptr && reverbMode->Value() == 0);
  }
  const int input = slot0(kInputSourceAddress);
  if (input >= 0 && input <= 2) SetOptionGroup(inputSourceButtons_, input);
  for (std::size_t i = 0; i < singleMutes_.size(); ++i) {
    if (singleMutes_[i] != nullptr) {
      singleMutes_[i]->SetValue(slot0(kSingleMuteFirstAddress + static_cast<int>(i)));
    }
  }
  for (int i : PageMuteButtons(page)) {
    MBtnFlag* b = outputMutes_[static_cast<std::size_t>(i)];
    if (b == nullptr) continue;
    const FormControl* row = widgets_.RowOf(b);
    const auto address = ParseTagNumber(row != nullptr ? row->tag.toStdString() : std::string());
    if (address) b->SetValue(slot0(static_cast<int>(*address)));
  }
  if (bypassButton_ != nullptr) bypassButton_->SetValue(slot0(kBypassFirstAddress + page));
  if (secondary_ != nullptr) secondary_->DeviceSettingReload();
  curves_.RebuildCurve(false);
}

}  // namespace halvo
