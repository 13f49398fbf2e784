#include "editor/scene_modes.h"

#include "controls/mbtnflag.h"
#include "editor/frm_eq.h"
#include "link/device_link.h"
#include "link/link_supervisor.h"
#include "link/prompts.h"
#include "params/store_ops.h"
#include "params/undo_history.h"
#include "response/graph_widget.h"

namespace halvo {

bool SceneModes::Online() const { return s_.supervisor.Online(); }

void SceneModes::FlushGraphEdit() {
  // A graph edit still waiting to be sent belongs to the scene it was made in.
  if (ResponseGraph* graph = s_.window.Graph()) graph->FlushPendingSend();
}

void SceneModes::ChooseScene(int mode) {
  if (mode != 0 && mode != 1) return;
  FlushGraphEdit();
  EditorState& st = s_.model.state;
  if (st.AutoModeControl) {
    s_.prompts.Message(tr(qUtf8Printable(kAutoControlWarning)), PromptIcon::Warning);
    return;
  }
  if (MBtnFlag* b = s_.window.Button(QStringLiteral("cmdBassMode"), mode)) b->SetValue(1);
  if (MBtnFlag* b = s_.window.Button(QStringLiteral("cmdBassMode"), 1 - mode)) b->SetValue(0);
  st.CurrentMode = mode;
  WriteValue(s_.model.store, kSceneAddress, st.CurrentMode, mode);
  // The undo snapshots hold one scene only.
  s_.undo.ClearUndoHistory();
  s_.window.RefreshPageControls();
  s_.window.Curves().ShowSelectedFader();
  if (Online()) s_.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, kSceneAddress);
}

void SceneModes::ChooseSceneControl(int index) {
  if (index != 0 && index != 1) return;
  MBtnFlag* chosen = s_.window.Button(QStringLiteral("cmdBassAutoControl2"), index);
  MBtnFlag* other = s_.window.Button(QStringLiteral("cmdBassAutoControl2"), 1 - index);
  if (chosen != nullptr) chosen->SetValue(1);
  if (other != nullptr) other->SetValue(0);
  ApplyAutoControl(index == 1);
}

void SceneModes::ToggleSceneControl() {
  const MBtnFlag* sw = s_.window.Button(QStringLiteral("cmdBassAutoControl"));
  if (sw == nullptr) return;
  ApplyAutoControl(sw->Value() == 1);
}

void SceneModes::ApplyAutoControl(bool automatic) {
  FlushGraphEdit();
  EditorState& st = s_.model.state;
  st.AutoModeControl = automatic;
  // Both switches and the scene buttons: no scene lit while the processor chooses it.
  s_.window.ShowScene(st.CurrentMode, automatic);
  WriteValue(s_.model.store, kAutoControlAddress, st.CurrentMode, automatic ? 1 : 0);
  s_.undo.ClearUndoHistory();
  // Scene-dependent faders lock while the automatic control is on.
  s_.window.RefreshPageControls();
  if (Online()) s_.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, kAutoControlAddress);
}

void SceneModes::CopyScene() {
  FlushGraphEdit();
  EditorState& st = s_.model.state;
  const int source = st.CurrentMode == 1 ? 1 : 0;
  const int destination = 1 - source;
  if (!s_.prompts.Question(source == 0 ? tr(qUtf8Printable(kCopySingQuestion))
                                       : tr(qUtf8Printable(kCopyDiscoQuestion))))
    return;

  ParameterStore& store = s_.model.store;
  for (int a = 0; a < kAddressCount; ++a) {
    // The device-wide records (2048 on) live in slot 0 alone: a copy from DISCO must not
    // overwrite them with the unused slot 1.
    if (a >= kFirstSharedAddress && destination == kSlotSing) continue;
    *store.At(a, destination) = *store.At(a, source);
  }

  if (Online()) {
    // A WriteParameter carries the values of CurrentMode's slot and names that slot. The window
    // stays disabled meanwhile: an edit made during a wait would land in the other scene.
    st.CurrentMode = destination;
    s_.window.SetMainEnabled(false);
    bool sent = true;
    for (int a = 0; a < kAddressCount && sent; ++a) {
      if (!IsTrue(store.At(a, kSlotSing)->PerMode)) continue;
      sent = s_.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, a);
    }
    st.CurrentMode = source;
    s_.window.SetMainEnabled(true);
    // The link layer has shown its own message.
    if (!sent) return;
  }
  s_.prompts.Message(tr(qUtf8Printable(kCopyFinished)), PromptIcon::Warning);
}

}  // namespace halvo
