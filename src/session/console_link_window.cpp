#include "session/console_link_window.h"

#include "link/link_state.h"

namespace halvo {

void ConsoleLinkWindow::SetCaption(const QString& caption) {
  if (view_ != nullptr) view_->SetCaption(caption);
}

// The view shows the status before the listener hears of it: what the listener starts (the
// session's own tick, a front end's reaction) finds the window up to date.
void ConsoleLinkWindow::SetConnectStatus(int value) {
  const bool wasOnline = connectStatus_ == LinkState::kStatusOnline;
  connectStatus_ = value;
  if (view_ != nullptr) view_->SetConnectStatus(value);
  const bool online = value == LinkState::kStatusOnline;
  if (online != wasOnline && listener_) listener_(online);
}

void ConsoleLinkWindow::SetMenuTicks(bool onlineMode, bool offlineMode) {
  if (view_ != nullptr) view_->SetMenuTicks(onlineMode, offlineMode);
}

void ConsoleLinkWindow::SetMainEnabled(bool enabled) {
  mainEnabled_ = enabled;
  if (view_ != nullptr) view_->SetMainEnabled(enabled);
  if (enabledListener_) enabledListener_(enabled);
}

void ConsoleLinkWindow::ShowProgress(bool visible) {
  if (view_ != nullptr) view_->ShowProgress(visible);
}

bool ConsoleLinkWindow::ProgressShowContent() const {
  return view_ != nullptr && view_->ProgressShowContent();
}

int ConsoleLinkWindow::ProgressValue() const {
  return view_ != nullptr ? view_->ProgressValue() : 0;
}

void ConsoleLinkWindow::SetProgressValue(int value) {
  if (view_ != nullptr) view_->SetProgressValue(value);
}

void ConsoleLinkWindow::ShowFirstPage() {
  if (view_ != nullptr) view_->ShowFirstPage();
}

void ConsoleLinkWindow::ApplyModelVariant(bool reduced) {
  reduced_ = reduced;
  if (view_ != nullptr) view_->ApplyModelVariant(reduced);
}

void ConsoleLinkWindow::RefreshPageControls() {
  if (view_ != nullptr) view_->RefreshPageControls();
}

void ConsoleLinkWindow::SetCommonFaderMaxValue(int fader, int maxValue) {
  if (view_ != nullptr) view_->SetCommonFaderMaxValue(fader, maxValue);
}

void ConsoleLinkWindow::ShowScene(int currentMode, bool autoModeControl) {
  scene_ = currentMode;
  autoScene_ = autoModeControl;
  if (view_ != nullptr) view_->ShowScene(currentMode, autoModeControl);
}

void ConsoleLinkWindow::SetDeviceModeDisplay(int deviceMode) {
  deviceMode_ = deviceMode;
  if (view_ != nullptr) view_->SetDeviceModeDisplay(deviceMode);
}

void ConsoleLinkWindow::CloseRecordingWindow() {
  if (view_ != nullptr) view_->CloseRecordingWindow();
}

void ConsoleLinkWindow::MarkerPulseTick() {
  if (view_ != nullptr) view_->MarkerPulseTick();
}

}  // namespace halvo
