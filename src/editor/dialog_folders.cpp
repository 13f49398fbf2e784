#include "editor/dialog_folders.h"

#include <QFileInfo>

#include "editor/editor_settings.h"

namespace halvo {

namespace {

QString Key(DialogFolders::Kind kind) {
  return kind == DialogFolders::Kind::Presets ? QStringLiteral("dialogs/presetFolder")
                                              : QStringLiteral("dialogs/filterFolder");
}

}  // namespace

DialogFolders::DialogFolders(QString fallback, QString settingsFile)
    : fallback_(std::move(fallback)), settingsFile_(std::move(settingsFile)) {}

QString DialogFolders::Start(Kind kind) const {
  const QString last = OpenEditorSettings(settingsFile_)->value(Key(kind)).toString();
  return !last.isEmpty() && QFileInfo(last).isDir() ? last : fallback_;
}

void DialogFolders::Remember(Kind kind, const QString& chosenFile) {
  if (chosenFile.isEmpty()) return;
  OpenEditorSettings(settingsFile_)->setValue(Key(kind), QFileInfo(chosenFile).absolutePath());
}

}  // namespace halvo
