#pragma once

// The link layer's view of a main window (LinkWindow), kept by the processor session. It keeps
// what a window would show (connect status, memory mode, scene, variant) and tells a listener
// when the link goes online or offline; a front end with a window attaches it as the view, and
// every call is passed on to it after being kept. Without a view, progress is not drawn; a
// bulk transfer's requests are counted by the caller from the packet layer instead.

#include <functional>

#include "link/link_window.h"

namespace halvo {

class ConsoleLinkWindow : public LinkWindow {
 public:
  // The window that shows the link from now on; nullptr: none.
  void SetView(LinkWindow* view) { view_ = view; }
  LinkWindow* View() const { return view_; }

  void SetCaption(const QString& caption) override;
  void SetConnectStatus(int value) override;
  void SetMenuTicks(bool onlineMode, bool offlineMode) override;
  void SetMainEnabled(bool enabled) override;
  void ShowProgress(bool visible) override;
  bool ProgressShowContent() const override;
  int ProgressValue() const override;
  void SetProgressValue(int value) override;
  void ShowFirstPage() override;
  void ApplyModelVariant(bool reduced) override;
  void RefreshPageControls() override;
  void SetCommonFaderMaxValue(int fader, int maxValue) override;
  void ShowScene(int currentMode, bool autoModeControl) override;
  void SetDeviceModeDisplay(int deviceMode) override;
  void CloseRecordingWindow() override;
  void MarkerPulseTick() override;

  int ConnectStatus() const { return connectStatus_; }
  bool Reduced() const { return reduced_; }
  int Scene() const { return scene_; }
  bool AutoScene() const { return autoScene_; }
  int DeviceMode() const { return deviceMode_; }
  // False while a transfer holds the window (SetMainEnabled).
  bool MainEnabled() const { return mainEnabled_; }
  // Called with true when the status turns online, false when it leaves online.
  void SetOnlineListener(std::function<void(bool)> listener) { listener_ = std::move(listener); }
  // Called after every change of the enabled state (a transfer begins or ends).
  void SetEnabledListener(std::function<void(bool)> listener) {
    enabledListener_ = std::move(listener);
  }

 private:
  LinkWindow* view_ = nullptr;
  int connectStatus_ = 0;
  bool reduced_ = false;
  int scene_ = 0;
  bool autoScene_ = false;
  int deviceMode_ = 0;
  bool mainEnabled_ = true;
  std::function<void(bool)> listener_;
  std::function<void(bool)> enabledListener_;
};

}  // namespace halvo
