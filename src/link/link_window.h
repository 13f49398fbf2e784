#pragma once

// What the link layer (LinkState, BulkTransfer) shows on the main window or asks of it. The main
// window frmEQ implements it (the names are frmEQ's own public methods); the link layer never
// includes a window header.
//
//   SetCaption, SetConnectStatus, SetMenuTicks          the link state indicators
//   SetMainEnabled, ShowProgress, Progress*             during bulk transfers (C_ProgressBar1)
//   ShowFirstPage, ApplyModelVariant                    on going online
//   RefreshPageControls, SetCommonFaderMaxValue,
//   ShowScene, SetDeviceModeDisplay                     after a bulk read
//   CloseRecordingWindow                                before a bulk read (frmRec)
//   MarkerPulseTick                                     every supervision tick (graph marker)

#include <QString>

namespace halvo {

class LinkWindow {
 public:
  virtual ~LinkWindow() = default;

  // The main window's caption.
  virtual void SetCaption(const QString& caption) = 0;
  // cmdConnectStatus: 0 not connected, 1 online, 2 online not allowed.
  virtual void SetConnectStatus(int value) = 0;
  // The check marks of the menu items cmdConMode ("online mode") and cmdOfflineMode.
  virtual void SetMenuTicks(bool onlineMode, bool offlineMode) = 0;

  virtual void SetMainEnabled(bool enabled) = 0;

  // C_ProgressBar1: shown or hidden, its ShowContent and Value.
  virtual void ShowProgress(bool visible) = 0;
  virtual bool ProgressShowContent() const = 0;
  virtual int ProgressValue() const = 0;
  virtual void SetProgressValue(int value) = 0;

  // Selects page 0 exactly as a click on cmdPage(0).
  virtual void ShowFirstPage() = 0;
  // The reduced processor variant disables cmdPage(2), cmdPage(5), cmdRecordPage and
  // OptionInput(2); the full variant enables them.
  virtual void ApplyModelVariant(bool reduced) = 0;

  // Pushes the store's values of the current page into its controls and rebuilds the curves.
  virtual void RefreshPageControls() = 0;
  // MaxValue of the common faders MyScrollBar(0..2).
  virtual void SetCommonFaderMaxValue(int fader, int maxValue) = 0;
  // The scene buttons cmdBassMode(0..1), cmdBassAutoControl and cmdBassAutoControl2(0..1) for
  // a scene (0 SING, 1 DISCO) and automatic control.
  virtual void ShowScene(int currentMode, bool autoModeControl) = 0;
  // cmdPreShow: the processor memory mode 0..10.
  virtual void SetDeviceModeDisplay(int deviceMode) = 0;
  // Closes the recording settings window frmRec when it is open.
  virtual void CloseRecordingWindow() = 0;

  // Called on every supervision tick: the graph's marker pulse counter advances and every
  // fourth tick MarkerBlink is inverted and the graph redrawn (once the graph has been drawn).
  virtual void MarkerPulseTick() = 0;
};

}  // namespace halvo
