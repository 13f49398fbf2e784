#include "editor/language_setting.h"

#include <QSettings>
#include <memory>

namespace halvo {
namespace {

const QString kKey = QStringLiteral("ui/language");

std::unique_ptr<QSettings> OpenSettings(const QString& file) {
  if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("halvo-editor"),
                                     QStringLiteral("halvo-editor"));
}

}  // namespace

std::optional<UiLanguage> RememberedLanguage(const QString& settingsFile) {
  const QString code = OpenSettings(settingsFile)->value(kKey).toString();
  if (code.isEmpty()) return std::nullopt;
  return LanguageFromCode(code);
}

void RememberLanguage(const QString& settingsFile, UiLanguage language) {
  OpenSettings(settingsFile)->setValue(kKey, LanguageCode(language));
}

UiLanguage StartLanguage(const QString& settingsFile) {
  return RememberedLanguage(settingsFile).value_or(SystemLanguage());
}

}  // namespace halvo
