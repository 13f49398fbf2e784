#pragma once

// The scene modes SING and DISCO on the main window: choosing the scene (cmdBassMode), the
// automatic scene control of the processor (cmdBassAutoControl2, cmdBassAutoControl) and the
// copy of the current scene onto the other (cmdModeCopy). Scene and automatic control change
// the store and the display offline too; the processor hears of them while online.

#include <QCoreApplication>
#include <QString>

#include "editor/preset_services.h"

namespace halvo {

class SceneModes {
  Q_DECLARE_TR_FUNCTIONS(halvo::SceneModes)

 public:
  static inline const QString kAutoControlWarning = QStringLiteral(
      QT_TR_NOOP("Sing and dance mode cannot be switched manually when in auto control. "));
  static inline const QString kCopySingQuestion =
      QStringLiteral(QT_TR_NOOP("Do you want to copy the current SING mode data to DISCO mode?"));
  static inline const QString kCopyDiscoQuestion =
      QStringLiteral(QT_TR_NOOP("Do you want to copy the current DISCO mode data to SING mode?"));
  static inline const QString kCopyFinished = QStringLiteral(QT_TR_NOOP("Finish!"));

  explicit SceneModes(PresetServices services) : s_(std::move(services)) {}

  // cmdBassMode(mode): 0 SING, 1 DISCO.
  void ChooseScene(int mode);
  // cmdBassAutoControl2(index): 0 manual, 1 automatic.
  void ChooseSceneControl(int index);
  // cmdBassAutoControl: the hidden two-position switch; its Value is the new setting.
  void ToggleSceneControl();
  void CopyScene();

 private:
  void ApplyAutoControl(bool automatic);
  void FlushGraphEdit();
  bool Online() const;

  PresetServices s_;
};

}  // namespace halvo
