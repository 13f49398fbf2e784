#pragma once

// The language the user chose in the Language menu, kept in the editor's settings so it wins over
// the system's on the next start.
//
//   ApplyLanguage(StartLanguage(settingsFile));          // at start
//   RememberLanguage(settingsFile, UiLanguage::...);     // when the menu changes it

#include <QString>
#include <optional>

#include "i18n/ui_language.h"

namespace halvo {

// The choice kept in settingsFile (empty: the user's settings); nullopt when none was made.
std::optional<UiLanguage> RememberedLanguage(const QString& settingsFile);
void RememberLanguage(const QString& settingsFile, UiLanguage language);
// The remembered choice, else the system's.
UiLanguage StartLanguage(const QString& settingsFile);

}  // namespace halvo
