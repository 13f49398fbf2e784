#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "link/link_window.h"

namespace halvo::test {

// The main window as the link layer sees it: records what was shown. The start values are the
// main window's at load.
class RecordingWindow : public LinkWindow {
 public:
  void SetCaption(const QString& text) override { caption = text; }
  void SetConnectStatus(int value) override { connectStatus = value; }
  void SetMenuTicks(bool onlineMode, bool offlineMode) override {
    onlineModeTicked = onlineMode;
    offlineModeTicked = offlineMode;
  }
  void SetMainEnabled(bool on) override {
    enabled = on;
    events << (on ? "enable" : "disable");
  }
  void ShowProgress(bool visible) override {
    progressVisible = visible;
    events << (visible ? "show progress" : "hide progress");
  }
  bool ProgressShowContent() const override { return progressShowContent; }
  int ProgressValue() const override { return progressValue; }
  void SetProgressValue(int value) override { progressValue = value; }
  void ShowFirstPage() override { ++pageZeroSelections; }
  void ApplyModelVariant(bool reduced) override { reducedVariant = reduced; }
  void RefreshPageControls() override { events << "refresh"; }
  void SetCommonFaderMaxValue(int fader, int maxValue) override {
    faderMaxValue.at(static_cast<std::size_t>(fader)) = maxValue;
  }
  void ShowScene(int currentMode, bool autoModeControl) override {
    events << QStringLiteral("scene %1 %2").arg(currentMode).arg(autoModeControl ? 1 : 0);
  }
  void SetDeviceModeDisplay(int deviceMode) override { modeDisplay = deviceMode; }
  void CloseRecordingWindow() override { events << "close frmRec"; }
  void MarkerPulseTick() override { ++markerPulseTicks; }

  QString caption = QStringLiteral("Orvane Entertainment - offline");
  int connectStatus = 0;
  bool onlineModeTicked = true;
  bool offlineModeTicked = false;
  bool enabled = true;
  bool progressVisible = false;
  bool progressShowContent = false;
  int progressValue = 0;
  int pageZeroSelections = 0;
  std::optional<bool> reducedVariant;
  std::array<int, 3> faderMaxValue{-1, -1, -1};
  int modeDisplay = -1;
  int markerPulseTicks = 0;
  // Steps of the transfers, in order.
  QStringList events;
};

}  // namespace halvo::test
