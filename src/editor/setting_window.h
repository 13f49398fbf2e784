#pragma once

// What the three secondary setting windows (frmSet, frmEffect, frmRec) share: a fixed-border
// window without minimise and maximise buttons, centred on the screen when it first appears,
// with the main window's icon; its skinned controls built from its form table
// (forms/<name>.form) on a face that draws their labels; Addr bound from the tags; the controls'
// backgrounds captured on every activation; and their edits through the one edit rule, with
// the fader disabled during its own send.
//
// These windows record no undo steps and draw no graph.

#include <QString>
#include <QWidget>
#include <vector>

#include "controls/param_model_view.h"
#include "editor/form_builder.h"
#include "forms/form_table.h"
#include "params/parameter_editor.h"

namespace halvo {

class DeviceLink;
class FormPanel;
class LinkSupervisor;
class MComboBox;
class MScrollBar;
struct ParamModel;

class SettingWindow : public QWidget, private EditHost {
  Q_OBJECT

 public:
  struct Services {
    ParamModel& model;
    const bool& appClosing;                      // AppClosing of the application
    DeviceLink* link = nullptr;                  // nullptr: nothing is ever sent
    const LinkSupervisor* supervisor = nullptr;  // nullptr: never online
  };

  ~SettingWindow() override;

  // False when the form table could not be built (LoadError() says why).
  bool Loaded() const { return loadError_.isEmpty(); }
  QString LoadError() const { return loadError_; }

  // MyScrollBar(index); nullptr outside the window's array.
  MScrollBar* Fader(int index) const;
  const std::vector<MScrollBar*>& Faders() const { return faders_; }
  const FormWidgets& Widgets() const { return widgets_; }
  const FormTable& Table() const { return table_; }
  FormPanel* Face() const { return face_; }

  // BkGround_Init of every control (each activation).
  void BkGroundInitAll();

 protected:
  // Builds the window from ":/forms/<formName>.form"; mainWindow is the owner whose icon the
  // window takes (nullptr: none).
  SettingWindow(Services services, const QString& formName, QWidget* mainWindow);

  // The handler of MyScrollBar(index)'s Scroll.
  virtual void FaderScroll(int index) = 0;

  // The edit rule for a fader's value: written by the slot rule and sent while online, the
  // fader disabled while its own send waits with the event loop running.
  void EditFromFader(MScrollBar* fader);
  // Every fader's Value from the slot-0 Value of its Addr.
  void LoadFaderValues();
  // Value rounded to the nearest integer, halves to the even one.
  static int StoredValue(float value);
  int Slot0Value(int address) const;

  Services services_;
  ParamModelView modelView_;
  ParameterEditor edits_;

  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool Build(const QString& formName);

  // EditHost: the link; no undo steps.
  bool Online() const override;
  bool SendWriteParameter(int address) override;
  void BeginEditStep() override {}
  void PushUndoSnapshot() override {}

  FormTable table_;
  FormWidgets widgets_;
  FormPanel* face_ = nullptr;
  std::vector<MScrollBar*> faders_;
  QString loadError_;
  bool placed_ = false;
};

}  // namespace halvo
