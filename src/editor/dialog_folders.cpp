#include "editor/dialog_folders.h"

#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace halvo {

namespace {

QString Key(DialogFolders::Kind kind) {
  return kind == DialogFolders::Kind::Presets ? QStringLiteral("dialogs/presetFolder")
                                              : QStringLiteral("dialogs/filterFolder");
}

std::unique_ptr<QSettings> OpenSettings(const QString& file) {
  if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("halvo-editor"),
                                     QStringLiteral("halvo-editor"));
}

}  // namespace

DialogFolders::DialogFolders(QString fallback, QString settingsFile)
    : fallback_(std::move(fallback)), settingsFile_(std::move(settingsFile)) {}

QString DialogFolders::Start(Kind kind) const {
  const QString last = OpenSettings(settingsFile_)->value(Key(kind)).toString();
  return !last.isEmpty() && QFileInfo(last).isDir() ? last : fallback_;
}

void DialogFolders::Remember(Kind kind, const QString& chosenFile) {
  if (chosenFile.isEmpty()) return;
  OpenSettings(settingsFile_)->setValue(Key(kind), QFileInfo(chosenFile).absolutePath());
}

}  // namespace halvo
