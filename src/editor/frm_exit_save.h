#pragma once

// frmExitSave: the save-before-exit dialog of the close sequence. It can store the settings in
// use into a user preset of the processor ("P01".."P07", storePresetCheck/presetChoice) and write
// them to a preset file in the preset folder under a plain name (saveFileCheck/fileNameBox), in
// that order. A refused step keeps the dialog open; "Operation completed!" closes it.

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
  static inline const QString kEnterFileName =
      QStringLiteral(QT_TR_NOOP("Please enter file name."));
  static inline const QString kFileNameOnly =
      QStringLiteral(QT_TR_NOOP("Please enter file name only!"));
  static inline const QString kReplaceQuestion =
      QStringLiteral(QT_TR_NOOP("The file already exists. Do you want to replace?"));
  static inline const QString kCompleted = QStringLiteral(QT_TR_NOOP("Operation completed!"));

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

  QCheckBox* StorePresetCheck() const { return storePresetCheck_; }
  QCheckBox* SaveFileCheck() const { return saveFileCheck_; }
  QComboBox* PresetChoice() const { return presetChoice_; }
  QLineEdit* FileNameBox() const { return fileNameBox_; }
  QPushButton* SaveButton() const { return saveButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }
  CProgressBar* TransferProgress() const { return progress_; }

 private:
  void StoreIntoPreset();

  PresetServices s_;
  QCheckBox* storePresetCheck_ = nullptr;
  QComboBox* presetChoice_ = nullptr;
  QCheckBox* saveFileCheck_ = nullptr;
  QLineEdit* fileNameBox_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  CProgressBar* progress_ = nullptr;
};

}  // namespace halvo
