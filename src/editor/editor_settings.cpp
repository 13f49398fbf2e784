#include "editor/editor_settings.h"

namespace halvo {

std::unique_ptr<QSettings> OpenEditorSettings(const QString& file) {
  if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("halvo-editor"),
                                     QStringLiteral("halvo-editor"));
}

}  // namespace halvo
