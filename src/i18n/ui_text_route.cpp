#include <QCoreApplication>
#include <string>

#include "i18n/ui_language.h"
#include "params/ui_text.h"

namespace halvo {
namespace {

std::string TranslatedUiText(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

void RouteUiTextsThroughQt() { SetUiTextTranslator(&TranslatedUiText); }

}  // namespace halvo
