#include "editor/preset_files.h"

#include <QFileInfo>
#include <filesystem>
#include <string>

#include "link/bulk_transfer.h"
#include "link/link_supervisor.h"
#include "link/prompts.h"
#include "params/preset_file.h"
#include "params/undo_history.h"

namespace halvo {

namespace {

std::filesystem::path ToPath(const QString& path) {
  return std::filesystem::path(path.toStdString());
}

}  // namespace

QString PresetFileFilter() {
  const QString pattern = QStringLiteral("*") + QLatin1String(kPresetExtension);
  return QStringLiteral("KTV files (%1)").arg(pattern);
}

QString WithPresetExtension(const QString& chosen) {
  if (chosen.endsWith(QLatin1String(kPresetExtension), Qt::CaseInsensitive)) return chosen;
  return chosen + QLatin1String(kPresetExtension);
}

bool SaveStoreToFile(const ParamModel& model, Prompts& prompts, const QString& path) {
  std::string error;
  if (WritePresetFile(ToPath(path), model.store, error)) return true;
  prompts.Message(QString::fromStdString(error), PromptIcon::Warning);
  return false;
}

void PresetFiles::SavePresetFile() {
  const QString chosen = s_.prompts.SaveFileName(kSaveCaption, s_.presetFolder, PresetFileFilter());
  if (chosen.isEmpty()) return;
  SaveAs(chosen);
}

bool PresetFiles::SaveAs(const QString& chosen) {
  const QString path = WithPresetExtension(chosen);
  // The dialog confirmed the name as typed; a file under the completed name would otherwise be
  // replaced without asking.
  if (path != chosen && QFileInfo::exists(path) && !s_.prompts.Question(kReplaceQuestion)) {
    return false;
  }
  return SaveStoreToFile(s_.model, s_.prompts, path);
}

void PresetFiles::OpenPresetFile() {
  if (!s_.supervisor.Online()) {
    s_.prompts.Message(kOnlineFirst, PromptIcon::Warning);
    return;
  }
  const QString path = s_.prompts.OpenFileName(kOpenCaption, s_.presetFolder, PresetFileFilter());
  if (path.isEmpty()) return;
  Open(path);
}

bool PresetFiles::Open(const QString& path) {
  if (!QFileInfo::exists(path)) return false;
  std::string error;
  if (!ReadPresetFile(ToPath(path), s_.model.transfer, error)) {
    s_.prompts.Message(QString::fromStdString(error), PromptIcon::Warning);
    return false;
  }
  s_.undo.ClearUndoHistory();
  // The processor's current memory mode takes the file; the store follows from the read-back.
  const int mode = s_.bulk.DeviceMode();
  if (!s_.bulk.BulkWrite(mode)) return false;
  return s_.bulk.BulkRead(mode, false, DeviceCommand::ReadBackBlock);
}

}  // namespace halvo
