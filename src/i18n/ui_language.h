#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace halvo {

// The languages the programs speak to people. Names scripts use, JSON and exit codes never
// depend on it.
enum class UiLanguage { English, SimplifiedChinese, TraditionalChinese };

inline constexpr UiLanguage kUiLanguages[] = {UiLanguage::English, UiLanguage::SimplifiedChinese,
                                              UiLanguage::TraditionalChinese};

// "en", "zh_CN", "zh_TW": the names of the catalogues and of the settings value.
QString LanguageCode(UiLanguage language);
// Accepts the codes above and the usual spellings of a locale or BCP 47 tag ("zh-Hant-TW",
// "zh_HK.UTF-8", "en_GB", "C"); nullopt for a language the programs do not speak.
std::optional<UiLanguage> LanguageFromCode(QStringView code);
// The first language of uiLanguages the programs speak; English when none.
UiLanguage LanguageFromPreferences(const QStringList& uiLanguages);
// From the system's settings (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in the order Qt reads them).
UiLanguage SystemLanguage();

// The language shown now; English until a program sets it.
UiLanguage CurrentLanguage();
void SetCurrentLanguage(UiLanguage language);

// Shows the program in language from now on: sets CurrentLanguage(), removes the catalogues an
// earlier call installed and installs those of language that the program carries (the editor's
// and the core's, ":/i18n/halvo_{editor,core}_<code>.qm"; one the program does not link is left
// out) and Qt's own for its dialogs and buttons. Qt then sends QEvent::LanguageChange to every
// widget. Call it from the main thread once the application object exists; translators others
// installed (a test's) are left alone.
void ApplyLanguage(UiLanguage language);

// The texts of the libraries without Qt (params/ui_text.h) through Qt's catalogues from now on;
// ApplyLanguage does it.
void RouteUiTextsThroughQt();

}  // namespace halvo
