#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QPointer>
#include <QTranslator>

#include "i18n/ui_language.h"

namespace halvo {
namespace {

// Owned by the application object, so they go with it; a program that makes a second
// application object (the editor reads its command line with a first one) starts afresh.
QList<QPointer<QTranslator>>& Installed() {
  static QList<QPointer<QTranslator>> translators;
  return translators;
}

bool Install(const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(name, folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  Installed().append(translator);
  return true;
}

}  // namespace

void ApplyLanguage(UiLanguage language) {
  RouteUiTextsThroughQt();
  SetCurrentLanguage(language);
  for (const QPointer<QTranslator>& translator : Installed()) {
    if (translator.isNull()) continue;
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  Installed().clear();
  if (language == UiLanguage::English || QCoreApplication::instance() == nullptr) return;

  const QString code = LanguageCode(language);
  const QString ours = QStringLiteral(":/i18n");
  for (const char* catalogue : {"halvo_editor_", "halvo_core_"}) {
    Install(QLatin1String(catalogue) + code, ours);
  }
  // "qt_" gathers every Qt module's catalogue; some distributions ship qtbase_ alone.
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!Install(QStringLiteral("qt_") + code, qtFolder))
    Install(QStringLiteral("qtbase_") + code, qtFolder);
}

}  // namespace halvo
