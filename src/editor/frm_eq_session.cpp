// frmEQ as a view of the processor session: what the session shows on the window (caption,
// status button, menu ticks, enabling during transfers, progress, the scene and mode displays),
// and what the window asks of the session (online, sending an edit, the connection log).

#include <QAction>
#include <QMenuBar>

#include "controls/mbtnflag.h"
#include "controls/mscrollbar.h"
#include "controls/progress_bar.h"
#include "editor/connection_log_window.h"
#include "editor/frm_eq.h"
#include "editor/link_status_line.h"
#include "params/undo_history.h"
#include "response/graph_widget.h"
#include "session/processor_session.h"

namespace halvo {

// ---- the window as the link sees it ----

void frmEQ::SetConnectStatus(int value) {
  if (connectStatusButton_ != nullptr) connectStatusButton_->SetValue(value);
}

int frmEQ::ConnectStatus() const {
  return connectStatusButton_ != nullptr ? connectStatusButton_->Value() : 0;
}

void frmEQ::SetMenuTicks(bool onlineMode, bool offlineMode) {
  onlineModeTick_ = onlineMode;
  offlineModeTick_ = offlineMode;
  if (QAction* a = MenuAction(QStringLiteral("cmdConMode"))) a->setChecked(onlineMode);
  if (QAction* a = MenuAction(QStringLiteral("cmdOfflineMode"))) a->setChecked(offlineMode);
}

void frmEQ::ShowProgress(bool visible) {
  if (progress_ == nullptr) return;
  progress_->setVisible(visible);
  if (visible) progress_->raise();
}

// The controls and the menus, not the window itself: a message box shown meanwhile (a time-out
// during a transfer) is a child of the window and must stay usable.
void frmEQ::SetMainEnabled(bool enabled) {
  if (centralWidget() != nullptr) centralWidget()->setEnabled(enabled);
  menuBar()->setEnabled(enabled);
}

bool frmEQ::MainEnabled() const {
  return centralWidget() == nullptr || centralWidget()->isEnabled();
}

void frmEQ::ApplyModelVariant(bool reduced) {
  for (MBtnFlag* b : {Button(QStringLiteral("cmdPage"), 2), Button(QStringLiteral("cmdPage"), 5),
                      recordingButton_, Button(QStringLiteral("OptionInput"), 2)}) {
    if (b != nullptr) b->SetInputEnabled(!reduced);
  }
}

void frmEQ::SetCommonFaderMaxValue(int fader, int maxValue) {
  if (fader < 0 || fader > 2) return;
  if (MScrollBar* f = Fader(fader)) f->SetMaxValue(maxValue);
}

void frmEQ::ShowScene(int currentMode, bool autoModeControl) {
  const int automatic = autoModeControl ? 1 : 0;
  if (MBtnFlag* b = Button(QStringLiteral("cmdBassAutoControl"))) b->SetValue(automatic);
  if (MBtnFlag* b = Button(QStringLiteral("cmdBassAutoControl2"), 0)) b->SetValue(1 - automatic);
  if (MBtnFlag* b = Button(QStringLiteral("cmdBassAutoControl2"), 1)) b->SetValue(automatic);
  const int mode = currentMode == 1 ? 1 : 0;
  if (MBtnFlag* b = Button(QStringLiteral("cmdBassMode"), mode)) b->SetValue(automatic ? 0 : 1);
  if (MBtnFlag* b = Button(QStringLiteral("cmdBassMode"), 1 - mode)) b->SetValue(0);
}

void frmEQ::SetDeviceModeDisplay(int deviceMode) {
  if (deviceModeDisplay_ != nullptr) deviceModeDisplay_->SetValue(deviceMode);
}

void frmEQ::CloseRecordingWindow() {
  if (secondary_ != nullptr) secondary_->CloseRecording();
}

void frmEQ::MarkerPulseTick() {
  if (graph_ != nullptr) graph_->SupervisionPulse();
}

bool frmEQ::Online() const { return session_ != nullptr && session_->Online(); }

bool frmEQ::SendWriteParameter(int address) {
  return session_ != nullptr && session_->SendWriteParameter(address);
}

void frmEQ::BeginEditStep() { services_.undo.BeginEditStep(); }

void frmEQ::PushUndoSnapshot() { services_.undo.PushUndoSnapshot(); }

void frmEQ::AttachSession(ProcessorSession* session) {
  session_ = session;
  if (statusLine_ != nullptr) {
    statusLine_->SetMonitor(session != nullptr ? &session->Monitor() : nullptr);
  }
  if (session == nullptr) {
    delete connectionLog_;
    connectionLog_ = nullptr;
  }
  if (QAction* a = MenuAction(QStringLiteral("cmdConnectionLog"))) {
    a->setEnabled(session != nullptr);
  }
}

void frmEQ::ShowConnectionLog() {
  if (session_ == nullptr) return;
  if (connectionLog_ == nullptr) {
    connectionLog_ = new ConnectionLogWindow(session_->Monitor(), services_.prompts, this);
  }
  connectionLog_->show();
  connectionLog_->raise();
  connectionLog_->activateWindow();
}

bool frmEQ::ProgressShowContent() const { return progress_ != nullptr && progress_->ShowContent(); }

int frmEQ::ProgressValue() const { return progress_ != nullptr ? progress_->Value() : 0; }

void frmEQ::SetProgressValue(int value) {
  if (progress_ != nullptr) progress_->SetValue(value);
}

}  // namespace halvo
