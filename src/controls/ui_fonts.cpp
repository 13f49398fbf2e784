#include "controls/ui_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>

namespace halvo {

bool RegisterUiFonts() {
  // Without an application there is no font database yet; a later call may still succeed.
  if (QGuiApplication::instance() == nullptr) return false;
  static const bool registered = [] {
    bool all = true;
    for (const char* file :
         {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf", ":/fonts/DejaVuSansMono.ttf"}) {
      all &= QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0;
    }
    return all;
  }();
  return registered;
}

QFont UiFont(int pixelSize, bool bold) {
  RegisterUiFonts();
  QFont font(QString::fromLatin1(kUiFontFamily));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

void UseUiFontAsApplicationFont() {
  RegisterUiFonts();
  QFont font = QGuiApplication::font();
  font.setFamilies({QString::fromLatin1(kUiFontFamily)});
  QGuiApplication::setFont(font);
}

}  // namespace halvo
