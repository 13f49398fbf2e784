#pragma once

// The link layer's view of a main window (LinkWindow) for programs without one: it keeps what a
// window would show (connect status, memory mode, scene, variant) and tells a listener when the
// link goes online or offline. Progress is not drawn; a bulk transfer's requests are counted by
// the caller from the packet layer instead.

#include <functional>

#include "link/link_window.h"

namespace halvo {

class ConsoleLinkWindow : public LinkWindow {
 public:
  void SetCaption(const QString&) override {}
  void SetConnectStatus(int value) override;
  void SetMenuTicks(bool, bool) override {}
  void SetMainEnabled(bool) override {}
  void ShowProgress(bool) override {}
  bool ProgressShowContent() const override { return false; }
  int ProgressValue() const override { return 0; }
  void SetProgressValue(int) override {}
  void ShowFirstPage() override {}
  void ApplyModelVariant(bool reduced) override { reduced_ = reduced; }
  void RefreshPageControls() override {}
  void SetCommonFaderMaxValue(int, int) override {}
  void ShowScene(int currentMode, bool autoModeControl) override {
    scene_ = currentMode;
    autoScene_ = autoModeControl;
  }
  void SetDeviceModeDisplay(int deviceMode) override { deviceMode_ = deviceMode; }
  void CloseRecordingWindow() override {}
  void MarkerPulseTick() override {}

  int ConnectStatus() const { return connectStatus_; }
  bool Reduced() const { return reduced_; }
  int Scene() const { return scene_; }
  bool AutoScene() const { return autoScene_; }
  int DeviceMode() const { return deviceMode_; }
  // Called with true when the status turns online, false when it leaves online.
  void SetOnlineListener(std::function<void(bool)> listener) { listener_ = std::move(listener); }

 private:
  int connectStatus_ = 0;
  bool reduced_ = false;
  int scene_ = 0;
  bool autoScene_ = false;
  int deviceMode_ = 0;
  std::function<void(bool)> listener_;
};

}  // namespace halvo
