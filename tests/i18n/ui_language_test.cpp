#include "i18n/ui_language.h"

#include <gtest/gtest.h>

namespace halvo {
namespace {

TEST(UiLanguage, CodesAndLocaleSpellingsMapToTheLanguagesSpoken) {
  struct Case {
    const char* code;
    std::optional<UiLanguage> language;
  };
  const Case cases[] = {
      {"en", UiLanguage::English},
      {"en_GB.UTF-8", UiLanguage::English},
      {"C", UiLanguage::English},
      {"C.UTF-8", UiLanguage::English},
      {"POSIX", UiLanguage::English},
      {"zh_CN", UiLanguage::SimplifiedChinese},
      {"zh_CN.UTF-8", UiLanguage::SimplifiedChinese},
      {"zh", UiLanguage::SimplifiedChinese},
      {"zh-Hans-TW", UiLanguage::SimplifiedChinese},
      {"zh_SG", UiLanguage::SimplifiedChinese},
      {"zh_TW.UTF-8", UiLanguage::TraditionalChinese},
      {"zh-HK", UiLanguage::TraditionalChinese},
      {"zh_MO", UiLanguage::TraditionalChinese},
      {"zh-Hant", UiLanguage::TraditionalChinese},
      {"de_DE.UTF-8", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageFromCode(QString::fromUtf8(c.code)), c.language) << c.code;
  }
  for (const UiLanguage language : kUiLanguages) {
    EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
  }
}

TEST(UiLanguage, FirstSpokenPreferenceWinsAndEnglishIsTheFallback) {
  EXPECT_EQ(LanguageFromPreferences({"de-DE", "zh-TW", "zh-CN"}), UiLanguage::TraditionalChinese);
  EXPECT_EQ(LanguageFromPreferences({"fr-FR", "de-DE"}), UiLanguage::English);
  EXPECT_EQ(LanguageFromPreferences({}), UiLanguage::English);
  EXPECT_EQ(LanguageFromPreferences({"en-US", "zh-CN"}), UiLanguage::English);
}

}  // namespace
}  // namespace halvo
