// "Preset Save …" and "Preset Open…" of the main window.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string>

#include "editor/preset_files.h"
#include "params/preset_file.h"
#include "params/store_ops.h"
#include "preset_world.h"

namespace halvo::test {
namespace {

class PresetFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(w.exposed); }

  QString InFolder(const QString& name) const { return QDir(w.folder.path()).filePath(name); }

  void Trigger(const char* action) {
    QAction* a = w.window().MenuAction(QLatin1String(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
  }

  static RecordImage Read(const QString& path) {
    RecordImage image;
    std::string error;
    EXPECT_TRUE(ReadPresetFile(path.toStdString(), image, error)) << error;
    return image;
  }

  static void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }

  // A preset that differs from the default image in both scenes and the device-wide page.
  static RecordImage PreparedPreset() {
    ParamModel defaults;
    InitializeParamModel(defaults);
    RecordImage image = defaults.store;
    image.At(4, 0)->GainCode = 180;                           // music band, SING only
    image.At(4, 1)->GainCode = 310;                           // the same band in DISCO
    for (int slot : {0, 1}) image.At(276, slot)->Value = 64;  // microphone volume, shared
    image.At(2560, 0)->Value = 55;                            // music level
    return image;
  }

  PresetWorld w;
};

TEST_F(PresetFilesTest, SaveAppendsTheExtensionUnlessTheNameHasIt) {
  struct Case {
    const char* typed;
    const char* written;
  };
  for (const Case& c : {Case{"club", "club.Orvane02"}, Case{"club.ORVANE02", "club.ORVANE02"},
                        Case{"bar.orvane02", "bar.orvane02"}, Case{"a.txt", "a.txt.Orvane02"}}) {
    SCOPED_TRACE(c.typed);
    w.prompts.fileNames = {InFolder(QLatin1String(c.typed))};
    Trigger("cmdSave");
    const QFileInfo written(InFolder(QLatin1String(c.written)));
    ASSERT_TRUE(written.exists());
    EXPECT_EQ(written.size(), static_cast<qint64>(kPresetFileBytes));
    EXPECT_TRUE(Read(written.filePath()) == w.model().store);
  }
  EXPECT_EQ(QDir(w.folder.path()).entryList(QDir::Files).size(), 4);
  ASSERT_FALSE(w.prompts.fileDialogs.empty());
  EXPECT_EQ(w.prompts.fileDialogs[0].caption, QStringLiteral("Save Preset file"));
  EXPECT_EQ(w.prompts.fileDialogs[0].folder, w.session.PresetFolder());
  EXPECT_EQ(w.prompts.fileDialogs[0].filter, QStringLiteral("KTV files (*.Orvane02)"));
  EXPECT_TRUE(w.prompts.shown.empty());
}

// The dialogs start where the user last chose a file of their kind, also in the next run;
// presets and filter sets keep their own folders.
TEST(DialogFolders, StartInTheFolderLastUsedAcrossRuns) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString presets = dir.filePath(QStringLiteral("mode"));
  const QString elsewhere = dir.filePath(QStringLiteral("club"));
  const QString measured = dir.filePath(QStringLiteral("room"));
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  ASSERT_TRUE(QDir().mkpath(measured));
  EditorOptions options;
  options.demo = true;
  options.presetFolder = presets;
  options.settingsFile = dir.filePath(QStringLiteral("settings.ini"));
  const auto folderOf = [](const ScriptedPrompts& p, std::size_t i) {
    return i < p.fileDialogs.size() ? p.fileDialogs[i].folder : QStringLiteral("(none)");
  };
  {
    ScriptedPrompts prompts;
    EditorSession first(options, &prompts);
    prompts.fileNames = {QDir(elsewhere).filePath(QStringLiteral("evening.Orvane02"))};
    first.MainWindow().MenuAction(QStringLiteral("cmdSave"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(QDir(elsewhere).filePath(QStringLiteral("evening.Orvane02"))));
    first.MainWindow().MenuAction(QStringLiteral("cmdSave"))->trigger();           // cancelled
    first.MainWindow().MenuAction(QStringLiteral("cmdImportFilters"))->trigger();  // cancelled
    EXPECT_EQ(folderOf(prompts, 0), presets) << "nothing chosen before";
    EXPECT_EQ(folderOf(prompts, 1), elsewhere) << "right after a save elsewhere";
    EXPECT_EQ(folderOf(prompts, 2), presets) << "filter sets keep their own folder";
    prompts.fileNames = {QDir(measured).filePath(QStringLiteral("room.txt"))};
    first.MainWindow().MenuAction(QStringLiteral("cmdExportFilters"))->trigger();
  }
  ScriptedPrompts prompts;
  EditorSession next(options, &prompts);
  next.MainWindow().MenuAction(QStringLiteral("cmdSave"))->trigger();
  next.MainWindow().MenuAction(QStringLiteral("cmdImportFilters"))->trigger();
  EXPECT_EQ(folderOf(prompts, 0), elsewhere);
  EXPECT_EQ(folderOf(prompts, 1), measured);

  // A remembered folder that has gone: back to the preset folder.
  ASSERT_TRUE(QDir(elsewhere).removeRecursively());
  next.MainWindow().MenuAction(QStringLiteral("cmdSave"))->trigger();
  EXPECT_EQ(folderOf(prompts, 2), presets);
}

TEST_F(PresetFilesTest, SavedDefaultImageHasTheRecordLayout) {
  w.prompts.fileNames = {InFolder(QStringLiteral("default"))};
  Trigger("cmdSave");
  QFile f(InFolder(QStringLiteral("default.Orvane02")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  ASSERT_EQ(bytes.size(), 252000);
  // Address 2560 slot 0 is record 7680 at byte 215040: Kind 0, Value 20, Defined True.
  EXPECT_EQ(bytes.mid(215040, 28).toHex(),
            QByteArray("00140000000000000000000000000000000000000000ffff00000000"));
}

TEST_F(PresetFilesTest, CancelledSaveWritesNothing) {
  Trigger("cmdSave");
  EXPECT_TRUE(QDir(w.folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  EXPECT_TRUE(w.prompts.shown.empty());
}

// The dialog confirmed the name as typed; the completed name is confirmed here.
TEST_F(PresetFilesTest, ReplacingUnderTheCompletedNameAsksFirst) {
  const QString target = InFolder(QStringLiteral("club.Orvane02"));
  WriteBytes(target, QByteArray("old"));
  w.prompts.fileNames = {InFolder(QStringLiteral("club"))};
  Trigger("cmdSave");
  EXPECT_EQ(w.prompts.Texts(), QStringList{PresetFiles::kReplaceQuestion});
  EXPECT_EQ(QFileInfo(target).size(), 3);

  w.prompts.fileNames = {InFolder(QStringLiteral("club"))};
  w.prompts.answers = {true};
  Trigger("cmdSave");
  EXPECT_EQ(QFileInfo(target).size(), static_cast<qint64>(kPresetFileBytes));
}

TEST_F(PresetFilesTest, FailedSaveSaysSoAndKeepsTheOldFile) {
  // The longest name the file system takes: the temporary file beside it cannot be created.
  const QString name = QString(246, QLatin1Char('n')) + QStringLiteral(".Orvane02");
  const QString target = InFolder(name);
  WriteBytes(target, QByteArray("previous contents"));

  w.prompts.fileNames = {target};
  Trigger("cmdSave");

  ASSERT_EQ(w.prompts.shown.size(), 1u);
  EXPECT_TRUE(w.prompts.shown[0].text.contains(name)) << w.prompts.shown[0].text.toStdString();
  // The system's own reason, in the session's language ("File name too long" in English).
  const QString reason = QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
  EXPECT_TRUE(w.prompts.shown[0].text.contains(reason)) << reason.toStdString();
  QFile f(target);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("previous contents"));
}

TEST_F(PresetFilesTest, OpenNeedsTheProcessorOnline) {
  Trigger("cmdOpen");
  EXPECT_EQ(w.prompts.Texts(), QStringList{PresetFiles::kOnlineFirst});
  EXPECT_EQ(w.prompts.shown[0].icon, PromptIcon::Warning);
  EXPECT_TRUE(w.prompts.fileDialogs.empty());
}

TEST_F(PresetFilesTest, OpenWritesTheCurrentModeAndReadsItBack) {
  w.processor().SetDeviceMode(4);  // P02
  ASSERT_TRUE(w.GoOnline());
  ASSERT_EQ(w.session.Bulk().DeviceMode(), 4);
  const QString path = InFolder(QStringLiteral("prepared.Orvane02"));
  const RecordImage prepared = PreparedPreset();
  std::string error;
  ASSERT_TRUE(WritePresetFile(path.toStdString(), prepared, error)) << error;
  w.session.Undo().PushUndoSnapshot();
  w.prompts.fileNames = {path};

  Trigger("cmdOpen");

  ASSERT_EQ(w.prompts.fileDialogs.size(), 1u);
  EXPECT_EQ(w.prompts.fileDialogs[0].caption, QStringLiteral("Browse Preset file"));
  EXPECT_EQ(w.prompts.fileDialogs[0].folder, w.session.PresetFolder());
  EXPECT_EQ(w.prompts.fileDialogs[0].filter, QStringLiteral("KTV files (*.Orvane02)"));
  const auto writes = w.RequestsOf(DeviceCommand::WriteBlock);
  const auto reads = w.RequestsOf(DeviceCommand::ReadBackBlock);
  ASSERT_EQ(writes.size(), 16u);
  ASSERT_EQ(reads.size(), 16u);
  EXPECT_EQ(w.requests.size(), 32u);
  EXPECT_EQ(writes[0].a, 4);       // pass 1: mode 4, slot 0
  EXPECT_EQ(writes[8].a, 11 + 4);  // pass 2: slot 1
  EXPECT_EQ(w.processor().DeviceMode(), 4);
  EXPECT_EQ(w.processor().Record(4, 0, 4)->GainCode, 180);
  EXPECT_EQ(w.processor().Record(4, 1, 4)->GainCode, 310);
  EXPECT_EQ(w.Store(4, 0).GainCode, 180);
  EXPECT_EQ(w.Store(4, 1).GainCode, 310);
  EXPECT_EQ(w.Store(276, 1).Value, 64);
  EXPECT_EQ(w.Store(2560, 0).Value, 55);
  EXPECT_FALSE(w.session.Undo().CanUndo());
  EXPECT_EQ(w.session.Undo().UndoPosition(), -1);
  EXPECT_TRUE(w.prompts.shown.empty());
}

// Files that cannot be a preset: a message naming the file and the reason, the store and the
// transfer image unchanged, nothing sent.
TEST_F(PresetFilesTest, UnusableFilesAreRefusedBeforeAnythingIsSent) {
  ASSERT_TRUE(w.GoOnline());
  const QString shortFile = InFolder(QStringLiteral("short.Orvane02"));
  WriteBytes(shortFile, QByteArray(251999, '\0'));
  const QString longFile = InFolder(QStringLiteral("long.Orvane02"));
  WriteBytes(longFile, QByteArray(252001, '\0'));
  const QString folderName = InFolder(QStringLiteral("folder.Orvane02"));
  ASSERT_TRUE(QDir().mkdir(folderName));
  struct Case {
    QString path;
    QString reason;
  };
  for (const Case& c : {Case{shortFile, QStringLiteral("251999 bytes")},
                        Case{longFile, QStringLiteral("252001 bytes")},
                        Case{folderName, QStringLiteral("not a regular file")}}) {
    SCOPED_TRACE(c.path.toStdString());
    const ParameterStore store = w.model().store;
    const TransferImage transfer = w.model().transfer;
    w.prompts.shown.clear();
    w.prompts.fileNames = {c.path};
    Trigger("cmdOpen");
    ASSERT_EQ(w.prompts.shown.size(), 1u);
    EXPECT_TRUE(w.prompts.shown[0].text.contains(c.path)) << w.prompts.shown[0].text.toStdString();
    EXPECT_TRUE(w.prompts.shown[0].text.contains(c.reason))
        << w.prompts.shown[0].text.toStdString();
    EXPECT_TRUE(w.requests.empty());
    EXPECT_TRUE(w.model().store == store);
    EXPECT_TRUE(w.model().transfer == transfer);
  }
}

TEST_F(PresetFilesTest, OpeningAMissingFileDoesNothing) {
  ASSERT_TRUE(w.GoOnline());
  w.prompts.fileNames = {InFolder(QStringLiteral("gone.Orvane02"))};
  Trigger("cmdOpen");
  EXPECT_TRUE(w.prompts.shown.empty());
  EXPECT_TRUE(w.requests.empty());
}

}  // namespace
}  // namespace halvo::test
