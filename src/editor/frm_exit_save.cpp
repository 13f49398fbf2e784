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

  check1_ =
      Named(new QCheckBox(QStringLiteral("Save the current setting to preset."), this), "Check1");
  combo1_ = Named(new QComboBox(this), "Combo1");
  for (int i = 1; i <= DevicePresets::kUserPresetCount; ++i) {
    combo1_->addItem(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')));
  }
  check2_ = Named(new QCheckBox(QStringLiteral("Save the current setting to preset file."), this),
                  "Check2");
  text1_ = Named(new QLineEdit(this), "Text1");
  command1_ = Named(new QPushButton(QStringLiteral("Save"), this), "Command1");
  command2_ = Named(new QPushButton(QStringLiteral("Cancel"), this), "Command2");
  progress_ = Named(new CProgressBar(this), "C_ProgressBar1");

  auto* grid = new QGridLayout;
  grid->addWidget(check1_, 0, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Preset Name:"), this), 1, 0);
  grid->addWidget(combo1_, 1, 1);
  grid->addWidget(check2_, 2, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("File Name:"), this), 3, 0);
  grid->addWidget(text1_, 3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(command1_);
  buttons->addWidget(command2_);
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
  check1_->setChecked(true);
  combo1_->setCurrentIndex(0);
  check2_->setChecked(false);
  StorePresetToggled();
  SaveFileToggled();

  connect(check1_, &QCheckBox::clicked, this, &frmExitSave::StorePresetToggled);
  connect(check2_, &QCheckBox::clicked, this, &frmExitSave::SaveFileToggled);
  connect(command1_, &QPushButton::clicked, this, &frmExitSave::SaveClicked);
  connect(command2_, &QPushButton::clicked, this, &frmExitSave::CancelClicked);
  command1_->setDefault(true);
}

void frmExitSave::StorePresetToggled() { combo1_->setEnabled(check1_->isChecked()); }

void frmExitSave::SaveFileToggled() { text1_->setEnabled(check2_->isChecked()); }

QString frmExitSave::CheckFileName(const QString& name) {
  if (name.isEmpty()) return kEnterFileName;
  // A point would change the extension; the separators (both kinds, whatever the platform)
  // and the drive colon would leave the preset folder.
  for (const QChar c : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char(':'), QLatin1Char('.')}) {
    if (name.contains(c)) return kFileNameOnly;
  }
  return {};
}

QString frmExitSave::FilePathFor(const QString& name) const {
  return QDir(s_.presetFolder).filePath(name + QLatin1String(kPresetExtensionExit));
}

void frmExitSave::SaveClicked() {
  const bool toPreset = check1_->isChecked();
  const bool toFile = check2_->isChecked();
  if (toFile) {
    const QString refusal = CheckFileName(text1_->text());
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
    const QString path = FilePathFor(text1_->text());
    if (QFileInfo::exists(path) && !s_.prompts.Question(kReplaceQuestion)) return;
    // A failed write has been reported; the dialog stays, so another name can be tried.
    if (!SaveStoreToFile(s_.model, s_.prompts, path)) return;
  }
  s_.prompts.Message(kCompleted, PromptIcon::Warning);
  accept();
}

// The program is closing: the result of the store is not reported.
void frmExitSave::StoreIntoPreset() {
  setEnabled(false);
  progress_->show();
  QCoreApplication::processEvents();
  s_.link.SendDeviceCommand(DeviceCommand::StoreMode,
                            combo1_->currentIndex() + DevicePresets::kFirstUserPreset, 0);
  setEnabled(true);
  progress_->hide();
}

void frmExitSave::CancelClicked() { reject(); }

}  // namespace halvo
