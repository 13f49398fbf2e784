#pragma once

// frmExitSave: the save-before-exit dialog of the close sequence. It can store the settings in
// use into a user preset of the processor ("P01".."P07", Check1/Combo1) and write them to a
// preset file in the preset folder under a plain name (Check2/Text1), in that order. A
// refused step keeps the dialog open; "Operation completed!" closes it.

#include <QDialog>
#include <QString>

#include "editor/preset_services.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace halvo {

class CProgressBar;

class frmExitSave : public QDialog {
  Q_OBJECT

 public:
  static inline const QString kCaption = QStringLiteral("Halvo");
  static inline const QString kEnterFileName = QStringLiteral("Please enter file name.");
  static inline const QString kFileNameOnly = QStringLiteral("Please enter file name only!");
  static inline const QString kReplaceQuestion =
      QStringLiteral("The file already exists. Do you want to replace?");
  static inline const QString kCompleted = QStringLiteral("Operation completed!");

  // The dialog belongs to the main window of services (its icon, its modality).
  explicit frmExitSave(PresetServices services);

  // The file a plain name is written to: the preset folder, the name and ".orvane02".
  QString FilePathFor(const QString& name) const;
  // Empty when a plain name is acceptable, else the message that refuses it.
  static QString CheckFileName(const QString& name);

  void StorePresetToggled();
  void SaveFileToggled();
  void SaveClicked();
  void CancelClicked();

  QCheckBox* Check1() const { return check1_; }
  QCheckBox* Check2() const { return check2_; }
  QComboBox* Combo1() const { return combo1_; }
  QLineEdit* Text1() const { return text1_; }
  QPushButton* Command1() const { return command1_; }
  QPushButton* Command2() const { return command2_; }
  CProgressBar* TransferProgress() const { return progress_; }

 private:
  void StoreIntoPreset();

  PresetServices s_;
  QCheckBox* check1_ = nullptr;
  QComboBox* combo1_ = nullptr;
  QCheckBox* check2_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  CProgressBar* progress_ = nullptr;
};

}  // namespace halvo
