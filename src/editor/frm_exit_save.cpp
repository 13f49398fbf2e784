#include "editor/frm_exit_save.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/progress_bar.h"
#include "editor/device_presets.h"
#include "editor/frm_eq.h"
#include "editor/preset_files.h"
#include "link/device_link.h"
#include "link/link_supervisor.h"
#include "link/prompts.h"
#include "params/preset_file.h"

namespace halvo {

namespace {

constexpr int kProgressWidth = 640;

template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

}  // namespace

frmExitSave::frmExitSave(PresetServices services)
    : QDialog(&services.window), s_(std::move(services)) {
  setObjectName(QStringLiteral("frmExitSave"));
  setWindowTitle(kCaption);
  setWindowIcon(s_.window.windowIcon());
  setModal(true);

  storePresetCheck_ =
      Named(new QCheckBox(tr("Save the current setting to preset."), this), "storePresetCheck");
  presetChoice_ = Named(new QComboBox(this), "presetChoice");
  for (int i = 1; i <= DevicePresets::kUserPresetCount; ++i) {
    presetChoice_->addItem(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')));
  }
  saveFileCheck_ =
      Named(new QCheckBox(tr("Save the current setting to preset file."), this), "saveFileCheck");
  fileNameBox_ = Named(new QLineEdit(this), "fileNameBox");
  saveButton_ = Named(new QPushButton(tr("Save"), this), "saveButton");
  cancelButton_ = Named(new QPushButton(tr("Cancel"), this), "cancelButton");
  progress_ = Named(new CProgressBar(this), "C_ProgressBar1");

  auto* grid = new QGridLayout;
  grid->addWidget(storePresetCheck_, 0, 0, 1, 2);
  grid->addWidget(new QLabel(tr("Preset Name:"), this), 1, 0);
  grid->addWidget(presetChoice_, 1, 1);
  grid->addWidget(saveFileCheck_, 2, 0, 1, 2);
  grid->addWidget(new QLabel(tr("File Name:"), this), 3, 0);
  grid->addWidget(fileNameBox_, 3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(saveButton_);
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(progress_);
  layout->addLayout(buttons);
  // The bar's caption starts left of its middle and needs the width of the main window's bar;
  // its place is kept while hidden, so the dialog does not jump when a store starts.
  progress_->setFixedSize(kProgressWidth, progress_->sizeHint().height());
  QSizePolicy keepPlace = progress_->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  progress_->setSizePolicy(keepPlace);
  progress_->hide();

  // Opening state: the preset list chosen and enabled on "P01", the file name off and empty.
  storePresetCheck_->setChecked(true);
  presetChoice_->setCurrentIndex(0);
  saveFileCheck_->setChecked(false);
  StorePresetToggled();
  SaveFileToggled();

  connect(storePresetCheck_, &QCheckBox::clicked, this, &frmExitSave::StorePresetToggled);
  connect(saveFileCheck_, &QCheckBox::clicked, this, &frmExitSave::SaveFileToggled);
  connect(saveButton_, &QPushButton::clicked, this, &frmExitSave::SaveClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &frmExitSave::CancelClicked);
  saveButton_->setDefault(true);
}

void frmExitSave::StorePresetToggled() {
  presetChoice_->setEnabled(storePresetCheck_->isChecked());
}

void frmExitSave::SaveFileToggled() { fileNameBox_->setEnabled(saveFileCheck_->isChecked()); }

QString frmExitSave::CheckFileName(const QString& name) {
  if (name.isEmpty()) return tr(qUtf8Printable(kEnterFileName));
  // A point would change the extension; the separators (both kinds, whatever the platform)
  // and the drive colon would leave the preset folder.
  for (const QChar c : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char(':'), QLatin1Char('.')}) {
    if (name.contains(c)) return tr(qUtf8Printable(kFileNameOnly));
  }
  return {};
}

QString frmExitSave::FilePathFor(const QString& name) const {
  return QDir(s_.presetFolder).filePath(name + QLatin1String(kPresetExtensionExit));
}

void frmExitSave::SaveClicked() {
  const bool toPreset = storePresetCheck_->isChecked();
  const bool toFile = saveFileCheck_->isChecked();
  if (toFile) {
    const QString refusal = CheckFileName(fileNameBox_->text());
    if (!refusal.isEmpty()) {
      s_.prompts.Message(refusal, PromptIcon::Warning);
      return;
    }
  }
  if (toPreset) {
    if (!SavePermitted(s_.model)) {
      s_.prompts.Message(DevicePresets::kNoPermission, PromptIcon::Warning);
      return;
    }
    if (s_.supervisor.Online()) StoreIntoPreset();
  }
  if (toFile) {
    const QString path = FilePathFor(fileNameBox_->text());
    if (QFileInfo::exists(path) && !s_.prompts.Question(tr(qUtf8Printable(kReplaceQuestion))))
      return;
    // A failed write has been reported; the dialog stays, so another name can be tried.
    if (!SaveStoreToFile(s_.model, s_.prompts, path)) return;
  }
  s_.prompts.Message(tr(qUtf8Printable(kCompleted)), PromptIcon::Warning);
  accept();
}

// The program is closing: the result of the store is not reported.
void frmExitSave::StoreIntoPreset() {
  setEnabled(false);
  progress_->show();
  QCoreApplication::processEvents();
  s_.link.SendDeviceCommand(DeviceCommand::StoreMode,
                            presetChoice_->currentIndex() + DevicePresets::kFirstUserPreset, 0);
  setEnabled(true);
  progress_->hide();
}

void frmExitSave::CancelClicked() { reject(); }

}  // namespace halvo
