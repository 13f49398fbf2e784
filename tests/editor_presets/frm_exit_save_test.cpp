// The save-before-exit dialog frmExitSave, alone and in the main window's close sequence.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "controls/progress_bar.h"
#include "editor/device_presets.h"
#include "editor/frm_exit_save.h"
#include "params/preset_file.h"
#include "preset_world.h"

namespace halvo::test {
namespace {

class ExitSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.exposed);
    OpenDialog();
  }

  void OpenDialog() {
    dialog = std::make_unique<frmExitSave>(PresetServices{
        w.session.Model(), w.prompts, w.session.MainWindow(), w.session.Link(),
        w.session.Supervision(), w.session.Bulk(), w.session.Undo(), w.session.PresetFolder()});
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  }

  void TypeFileName(const QString& name) {
    if (!dialog->SaveFileCheck()->isChecked()) PresetWorld::Click(dialog->SaveFileCheck());
    dialog->FileNameBox()->clear();
    QTest::keyClicks(dialog->FileNameBox(), name);
  }

  QStringList Files() const { return QDir(w.folder.path()).entryList(QDir::Files | QDir::Hidden); }

  PresetWorld w;
  std::unique_ptr<frmExitSave> dialog;
};

TEST_F(ExitSaveTest, OpensWithThePresetListChosen) {
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Halvo"));
  EXPECT_TRUE(dialog->StorePresetCheck()->isChecked());
  EXPECT_TRUE(dialog->PresetChoice()->isEnabled());
  EXPECT_EQ(dialog->PresetChoice()->currentText(), QStringLiteral("P01"));
  EXPECT_EQ(dialog->PresetChoice()->count(), 7);
  EXPECT_EQ(dialog->PresetChoice()->itemText(6), QStringLiteral("P07"));
  EXPECT_FALSE(dialog->SaveFileCheck()->isChecked());
  EXPECT_FALSE(dialog->FileNameBox()->isEnabled());
  EXPECT_TRUE(dialog->FileNameBox()->text().isEmpty());
  EXPECT_FALSE(dialog->TransferProgress()->isVisible());
  EXPECT_EQ(dialog->StorePresetCheck()->text(),
            QStringLiteral("Save the current setting to preset."));
  EXPECT_EQ(dialog->SaveFileCheck()->text(),
            QStringLiteral("Save the current setting to preset file."));
}

TEST_F(ExitSaveTest, CheckBoxesEnableTheirFields) {
  PresetWorld::Click(dialog->SaveFileCheck());
  EXPECT_TRUE(dialog->FileNameBox()->isEnabled());
  PresetWorld::Click(dialog->StorePresetCheck());
  EXPECT_FALSE(dialog->PresetChoice()->isEnabled());
  PresetWorld::Click(dialog->SaveFileCheck());
  EXPECT_FALSE(dialog->FileNameBox()->isEnabled());
  PresetWorld::Click(dialog->StorePresetCheck());
  EXPECT_TRUE(dialog->PresetChoice()->isEnabled());
}

TEST_F(ExitSaveTest, WritesThePlainNameIntoThePresetFolder) {
  PresetWorld::Click(dialog->StorePresetCheck());
  TypeFileName(QStringLiteral("club"));
  PresetWorld::Click(dialog->SaveButton());

  EXPECT_EQ(Files(), QStringList{QStringLiteral("club.orvane02")});
  RecordImage saved;
  std::string error;
  ASSERT_TRUE(
      ReadPresetFile(QDir(w.folder.path()).filePath("club.orvane02").toStdString(), saved, error))
      << error;
  EXPECT_TRUE(saved == w.model().store);
  EXPECT_EQ(w.prompts.Texts(), QStringList{frmExitSave::kCompleted});
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ExitSaveTest, RefusesNamesThatAreNotPlain) {
  PresetWorld::Click(dialog->StorePresetCheck());
  struct Case {
    QString name;
    QString message;
  };
  for (const Case& c : {Case{QStringLiteral("a.b"), frmExitSave::kFileNameOnly},
                        Case{QStringLiteral("c:d"), frmExitSave::kFileNameOnly},
                        Case{QStringLiteral("e\\f"), frmExitSave::kFileNameOnly},
                        Case{QStringLiteral("g/h"), frmExitSave::kFileNameOnly},
                        Case{QString(), frmExitSave::kEnterFileName}}) {
    SCOPED_TRACE(c.name.toStdString());
    w.prompts.shown.clear();
    TypeFileName(c.name);
    PresetWorld::Click(dialog->SaveButton());
    EXPECT_EQ(w.prompts.Texts(), QStringList{c.message});
    EXPECT_EQ(w.prompts.shown[0].icon, PromptIcon::Warning);
    EXPECT_TRUE(dialog->isVisible());
  }
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(ExitSaveTest, GuestsSaveNothingAnywhere) {
  ASSERT_TRUE(w.GoOnline());
  ASSERT_EQ(w.Store(kAuthorityAddress, 0).Value, 0);
  TypeFileName(QStringLiteral("club"));
  ASSERT_TRUE(dialog->StorePresetCheck()->isChecked());

  PresetWorld::Click(dialog->SaveButton());

  EXPECT_EQ(w.prompts.Texts(), QStringList{DevicePresets::kNoPermission});
  EXPECT_TRUE(w.requests.empty());
  EXPECT_TRUE(Files().isEmpty());
  EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ExitSaveTest, StoresTheChosenPresetWhileOnline) {
  ASSERT_TRUE(w.GoOnline());
  w.Store(kAuthorityAddress, 0).Value = 1;
  QTest::keyClick(dialog->PresetChoice(), Qt::Key_Down);
  QTest::keyClick(dialog->PresetChoice(), Qt::Key_Down);
  ASSERT_EQ(dialog->PresetChoice()->currentText(), QStringLiteral("P03"));
  bool busyShown = false;
  w.onRequest = [&](const ProcessorRequest&) {
    busyShown = !dialog->isEnabled() && dialog->TransferProgress()->isVisible();
  };

  PresetWorld::Click(dialog->SaveButton());

  const auto stores = w.RequestsOf(DeviceCommand::StoreMode);
  ASSERT_EQ(stores.size(), 1u);
  EXPECT_EQ(stores[0].a, 5);
  EXPECT_EQ(w.processor().DeviceMode(), 5);
  EXPECT_EQ(w.prompts.Texts(), QStringList{frmExitSave::kCompleted});
  EXPECT_TRUE(Files().isEmpty());
  EXPECT_TRUE(busyShown);
  EXPECT_FALSE(dialog->TransferProgress()->isVisible());
}

TEST_F(ExitSaveTest, AsksBeforeReplacingAFile) {
  PresetWorld::Click(dialog->StorePresetCheck());
  const QString path = QDir(w.folder.path()).filePath(QStringLiteral("club.orvane02"));
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  TypeFileName(QStringLiteral("club"));
  PresetWorld::Click(dialog->SaveButton());  // no queued answer: No
  EXPECT_EQ(w.prompts.Texts(), QStringList{frmExitSave::kReplaceQuestion});
  EXPECT_EQ(QFileInfo(path).size(), 3);
  EXPECT_TRUE(dialog->isVisible());

  w.prompts.answers = {true};
  PresetWorld::Click(dialog->SaveButton());
  EXPECT_EQ(QFileInfo(path).size(), static_cast<qint64>(kPresetFileBytes));
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ExitSaveTest, CancelClosesWithoutSaving) {
  PresetWorld::Click(dialog->CancelButton());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(w.prompts.shown.empty());
}

// Yes to the exit question shows the dialog modally; the close goes on once it is gone.
TEST_F(ExitSaveTest, CloseSequenceShowsTheDialog) {
  dialog.reset();
  QString seen;
  QTimer::singleShot(0, [&] {
    auto* modal = qobject_cast<frmExitSave*>(QApplication::activeModalWidget());
    if (modal == nullptr) return;
    seen = modal->windowTitle();
    PresetWorld::Click(modal->CancelButton());
  });
  w.prompts.answers = {true};
  w.window().close();
  EXPECT_EQ(seen, QStringLiteral("Halvo"));
  EXPECT_EQ(w.prompts.Texts(), QStringList{frmEQ::kExitQuestion});
  EXPECT_TRUE(w.session.AppClosing());
  EXPECT_FALSE(w.window().isVisible());
}

}  // namespace
}  // namespace halvo::test
