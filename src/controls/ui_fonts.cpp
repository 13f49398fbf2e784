#include "controls/ui_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QString>

namespace halvo {

bool RegisterUiFonts() {
  // Without an application there is no font database yet; a later call may still succeed.
  if (QGuiApplication::instance() == nullptr) return false;
  static const bool registered = [] {
    bool all = true;
    for (const char* file :
         {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf", ":/fonts/DejaVuSansMono.ttf"}) {
      // The faces are read where the program holds them: reading the files would copy 1.4 MB
      // into fresh memory before the first paint, and the font database keeps the bytes it
      // is given for as long as the program runs, which embedded data outlives.
      const QResource resource(QString::fromLatin1(file));
      const QByteArray face =
          resource.compressionAlgorithm() == QResource::NoCompression
              ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                        static_cast<qsizetype>(resource.size()))
              : resource.uncompressedData();
      all &= QFontDatabase::addApplicationFontFromData(face) >= 0;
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
