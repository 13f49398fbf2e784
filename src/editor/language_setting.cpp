#include "editor/language_setting.h"

#include "editor/editor_settings.h"

namespace halvo {
namespace {

const QString kKey = QStringLiteral("ui/language");

}  // namespace

std::optional<UiLanguage> RememberedLanguage(const QString& settingsFile) {
  const QString code = OpenEditorSettings(settingsFile)->value(kKey).toString();
  if (code.isEmpty()) return std::nullopt;
  return LanguageFromCode(code);
}

void RememberLanguage(const QString& settingsFile, UiLanguage language) {
  OpenEditorSettings(settingsFile)->setValue(kKey, LanguageCode(language));
}

UiLanguage StartLanguage(const QString& settingsFile) {
  return RememberedLanguage(settingsFile).value_or(SystemLanguage());
}

}  // namespace halvo
