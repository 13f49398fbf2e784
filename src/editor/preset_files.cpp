#include "editor/preset_files.h"

#include <QFileInfo>

#include "editor/dialog_folders.h"
#include "link/link_supervisor.h"
#include "link/prompts.h"
#include "params/preset_file.h"
#include "session/preset_sequences.h"

namespace halvo {

QString PresetFileFilter() {
  const QString pattern = QStringLiteral("*") + QLatin1String(kPresetExtension);
  return PresetFiles::tr("KTV files (%1)").arg(pattern);
}

QString WithPresetExtension(const QString& chosen) {
  if (chosen.endsWith(QLatin1String(kPresetExtension), Qt::CaseInsensitive)) return chosen;
  return chosen + QLatin1String(kPresetExtension);
}

QString PresetFiles::DialogStart() const {
  return s_.folders != nullptr ? s_.folders->Start(DialogFolders::Kind::Presets) : s_.presetFolder;
}

void PresetFiles::Remember(const QString& chosen) {
  if (s_.folders != nullptr) s_.folders->Remember(DialogFolders::Kind::Presets, chosen);
}

void PresetFiles::SavePresetFile() {
  const QString chosen =
      s_.prompts.SaveFileName(tr(qUtf8Printable(kSaveCaption)), DialogStart(), PresetFileFilter());
  if (chosen.isEmpty()) return;
  Remember(chosen);
  SaveAs(chosen);
}

bool PresetFiles::SaveAs(const QString& chosen) {
  const QString path = WithPresetExtension(chosen);
  // The dialog confirmed the name as typed; a file under the completed name would otherwise be
  // replaced without asking.
  if (path != chosen && QFileInfo::exists(path) &&
      !s_.prompts.Question(tr(qUtf8Printable(kReplaceQuestion)))) {
    return false;
  }
  return SaveStoreToFile(s_.model, s_.prompts, path);
}

void PresetFiles::OpenPresetFile() {
  if (!s_.supervisor.Online()) {
    s_.prompts.Message(tr(qUtf8Printable(kOnlineFirst)), PromptIcon::Warning);
    return;
  }
  const QString path =
      s_.prompts.OpenFileName(tr(qUtf8Printable(kOpenCaption)), DialogStart(), PresetFileFilter());
  if (path.isEmpty()) return;
  Remember(path);
  Open(path);
}

bool PresetFiles::Open(const QString& path) {
  if (!QFileInfo::exists(path)) return false;
  return OpenPresetIntoProcessor(PresetLink{s_.model, s_.bulk, s_.undo, s_.prompts}, path) ==
         PresetOpenResult::Done;
}

}  // namespace halvo
