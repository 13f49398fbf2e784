#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <QWidget>

#include "i18n/ui_language.h"

namespace halvo {
namespace {

QString QtSave() { return QCoreApplication::translate("QPlatformTheme", "Save"); }

class LanguageChangeCounter : public QWidget {
 public:
  int changes = 0;

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) ++changes;
    QWidget::changeEvent(event);
  }
};

// A test's own translator, as the pseudo-language walks install one.
class MarkingTranslator : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) != QLatin1String("Marked")) return {};
    return QStringLiteral("[%1]").arg(QLatin1String(source));
  }
  bool isEmpty() const override { return false; }
};

TEST(ApplyLanguage, InstallsQtsCataloguesOfTheLanguageAndReplacesThoseOfTheLastCall) {
  LanguageChangeCounter widget;
  struct Step {
    UiLanguage language;
    const char* save;
  };
  const Step steps[] = {{UiLanguage::SimplifiedChinese, "保存"},
                        {UiLanguage::TraditionalChinese, "儲存"},
                        {UiLanguage::English, "Save"},
                        {UiLanguage::TraditionalChinese, "儲存"},
                        {UiLanguage::English, "Save"}};
  for (const Step& step : steps) {
    const int before = widget.changes;
    ApplyLanguage(step.language);
    QCoreApplication::processEvents();
    EXPECT_EQ(CurrentLanguage(), step.language);
    EXPECT_EQ(QtSave(), QString::fromUtf8(step.save)) << LanguageCode(step.language).toStdString();
    EXPECT_GT(widget.changes, before) << "windows must hear of the switch to retranslate";
  }
}

TEST(ApplyLanguage, LeavesTranslatorsItDidNotInstallAlone) {
  MarkingTranslator marking;
  QCoreApplication::installTranslator(&marking);
  ApplyLanguage(UiLanguage::SimplifiedChinese);
  ApplyLanguage(UiLanguage::English);
  EXPECT_EQ(QCoreApplication::translate("Marked", "Volume"), QStringLiteral("[Volume]"));
  QCoreApplication::removeTranslator(&marking);
  EXPECT_EQ(QCoreApplication::translate("Marked", "Volume"), QStringLiteral("Volume"));
}

}  // namespace
}  // namespace halvo
