#include "i18n/ui_language.h"

#include <QLocale>
#include <atomic>

namespace halvo {
namespace {

std::atomic<UiLanguage> current{UiLanguage::English};

}  // namespace

QString LanguageCode(UiLanguage language) {
  switch (language) {
    case UiLanguage::SimplifiedChinese:
      return QStringLiteral("zh_CN");
    case UiLanguage::TraditionalChinese:
      return QStringLiteral("zh_TW");
    case UiLanguage::English:
      break;
  }
  return QStringLiteral("en");
}

std::optional<UiLanguage> LanguageFromCode(QStringView code) {
  // "zh_TW.UTF-8@variant" -> "zh-tw"
  QString tag = code.toString();
  tag.truncate(tag.indexOf(QLatin1Char('.')) < 0 ? tag.size() : tag.indexOf(QLatin1Char('.')));
  tag.truncate(tag.indexOf(QLatin1Char('@')) < 0 ? tag.size() : tag.indexOf(QLatin1Char('@')));
  tag = tag.replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
  if (tag == QLatin1String("c") || tag == QLatin1String("posix")) return UiLanguage::English;
  const QStringList parts = tag.split(QLatin1Char('-'));
  if (parts.front() == QLatin1String("en")) return UiLanguage::English;
  if (parts.front() != QLatin1String("zh")) return std::nullopt;
  // A script says it plainly; else the region: Taiwan, Hong Kong and Macau write Traditional.
  if (parts.contains(QLatin1String("hant"))) return UiLanguage::TraditionalChinese;
  if (parts.contains(QLatin1String("hans"))) return UiLanguage::SimplifiedChinese;
  for (const char* region : {"tw", "hk", "mo"}) {
    if (parts.contains(QLatin1String(region))) return UiLanguage::TraditionalChinese;
  }
  return UiLanguage::SimplifiedChinese;
}

UiLanguage LanguageFromPreferences(const QStringList& uiLanguages) {
  for (const QString& entry : uiLanguages) {
    if (const auto language = LanguageFromCode(entry)) return *language;
  }
  return UiLanguage::English;
}

UiLanguage SystemLanguage() { return LanguageFromPreferences(QLocale::system().uiLanguages()); }

UiLanguage CurrentLanguage() { return current.load(); }

void SetCurrentLanguage(UiLanguage language) { current.store(language); }

}  // namespace halvo
