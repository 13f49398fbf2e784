#pragma once

// The main window's secondary windows (main_window_hooks.h): frmSet (modeless), frmEffect and
// frmRec (modal: they block every other window while open) and the installer password window
// frmProgramManager (modeless, refused in memory mode index 10). Each window is created when it
// is opened and deletes itself when closed; opening an open modeless window raises it.
//
//   SecondaryWindowSet windows({model, prompts, appClosing, &link, &supervision, &bulk}, window);
//   window.SetSecondaryWindows(&windows);

#include <QObject>
#include <QPointer>
#include <vector>

#include "editor/main_window_hooks.h"

class QWidget;

namespace halvo {

class BulkTransfer;
class DeviceLink;
class LinkSupervisor;
class Prompts;
class frmEQ;
class frmEffect;
class frmProgramManager;
class frmRec;
class frmSet;
struct ParamModel;

class SecondaryWindowSet : public QObject, public SecondaryWindows {
  Q_OBJECT

 public:
  struct Services {
    ParamModel& model;
    Prompts& prompts;
    const bool& appClosing;
    DeviceLink* link = nullptr;
    const LinkSupervisor* supervisor = nullptr;
    const BulkTransfer* bulk = nullptr;  // the processor's DeviceMode; nullptr: mode 0
  };

  SecondaryWindowSet(Services services, frmEQ& mainWindow);
  ~SecondaryWindowSet() override;

  void ShowDeviceSetting() override;
  void ShowAdvancedSettings() override;
  void ShowRecording() override;
  void ShowInstallerPassword() override;
  void DeviceSettingReload() override;
  void CloseRecording() override;
  void CloseAll() override;

  // The open windows (nullptr when closed).
  frmSet* DeviceSetting() const;
  frmEffect* AdvancedSettings() const;
  frmRec* Recording() const;
  frmProgramManager* ProgramManager() const;

 private:
  // Shows a new window (deleted on close), modal or not, and records the opening order.
  void Present(QWidget* window, bool modal);

  Services services_;
  frmEQ& main_;
  QPointer<frmSet> set_;
  QPointer<frmEffect> effect_;
  QPointer<frmRec> rec_;
  QPointer<frmProgramManager> programManager_;
  std::vector<QPointer<QWidget>> openOrder_;
};

}  // namespace halvo
