// skingen: paints the skin images from the skin table, writes skin/README.md, and makes the
// pictures used to look at the skin (contact sheet, composed controls).
//
//   skingen [--out DIR]                       write DIR/<id>.png and DIR/<id>@2x.png,
//                                             DIR/<language>/<id>.png (also @2x) for the
//                                             images whose legend reads differently there,
//                                             DIR/windows/*.png (also @2x), DIR/README.md
//   skingen --icons DIR                       the application icon: DIR/<n>.png for every
//                                             size, DIR/scalable.svg
//   skingen --contact-sheet FILE.png [--from DIR] [--ids FIRST-LAST]
//   skingen --compose FILE.png                controls composed from the embedded skin

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "app_icon.h"
#include "compose.h"
#include "paint_kit.h"
#include "skin_table.h"

namespace {

bool WritePng(const QImage& image, const QString& path) {
  const QByteArray png = halvo::skingen::SkinPngBytes(image);
  QSaveFile file(path);
  if (!png.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(png) == png.size() &&
      file.commit()) {
    return true;
  }
  std::fprintf(
      stderr, "skingen: cannot write %s: %s\n", qPrintable(path),
      qPrintable(png.isEmpty() ? QStringLiteral("PNG encoding failed") : file.errorString()));
  return false;
}

bool Generate(const QString& out) {
  using namespace halvo::skingen;
  using halvo::UiLanguage;
  if (!QDir().mkpath(out + QStringLiteral("/windows"))) {
    std::fprintf(stderr, "skingen: cannot create %s/windows\n", qPrintable(out));
    return false;
  }
  for (const SkinEntry& entry : SkinTable()) {
    if (!WritePng(PaintEntry(entry, 1), QStringLiteral("%1/%2.png").arg(out).arg(entry.id)) ||
        !WritePng(PaintEntry(entry, 2), QStringLiteral("%1/%2@2x.png").arg(out).arg(entry.id))) {
      return false;
    }
  }
  int languageImages = 0;
  for (const UiLanguage language : halvo::kUiLanguages) {
    if (language == UiLanguage::English) continue;
    const QString folder = QStringLiteral("%1/%2").arg(out, halvo::LanguageCode(language));
    if (!QDir().mkpath(folder)) {
      std::fprintf(stderr, "skingen: cannot create %s\n", qPrintable(folder));
      return false;
    }
    for (const SkinEntry& entry : SkinTable()) {
      if (!HasLanguageImage(entry, language)) continue;
      if (!WritePng(PaintEntry(entry, 1, language),
                    QStringLiteral("%1/%2.png").arg(folder).arg(entry.id)) ||
          !WritePng(PaintEntry(entry, 2, language),
                    QStringLiteral("%1/%2@2x.png").arg(folder).arg(entry.id))) {
        return false;
      }
      ++languageImages;
    }
  }
  for (const BackgroundEntry& entry : BackgroundTable()) {
    if (!WritePng(PaintBackground(entry, 1),
                  QStringLiteral("%1/windows/%2.png").arg(out, entry.name)) ||
        !WritePng(PaintBackground(entry, 2),
                  QStringLiteral("%1/windows/%2@2x.png").arg(out, entry.name))) {
      return false;
    }
  }
  QSaveFile readme(out + QStringLiteral("/README.md"));
  if (!readme.open(QIODevice::WriteOnly) || readme.write(SkinReadme().toUtf8()) < 0 ||
      !readme.commit()) {
    std::fprintf(stderr, "skingen: cannot write %s/README.md\n", qPrintable(out));
    return false;
  }
  std::printf(
      "skingen: wrote %zu images, %d language images, %zu backgrounds (each at 1x and 2x) and "
      "README.md to %s\n",
      SkinTable().size(), languageImages, BackgroundTable().size(), qPrintable(out));
  return true;
}

bool GenerateIcons(const QString& out) {
  if (!QDir().mkpath(out)) {
    std::fprintf(stderr, "skingen: cannot create %s\n", qPrintable(out));
    return false;
  }
  for (int size : halvo::skingen::kAppIconSizes) {
    if (!WritePng(halvo::skingen::PaintAppIcon(size),
                  QStringLiteral("%1/%2.png").arg(out).arg(size))) {
      return false;
    }
  }
  QSaveFile svg(out + QStringLiteral("/scalable.svg"));
  if (!svg.open(QIODevice::WriteOnly) || svg.write(halvo::skingen::AppIconSvg()) < 0 ||
      !svg.commit()) {
    std::fprintf(stderr, "skingen: cannot write %s/scalable.svg\n", qPrintable(out));
    return false;
  }
  std::printf("skingen: wrote the application icon to %s\n", qPrintable(out));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Paints the skin images of Halvo Editor."));
  parser.addHelpOption();
  const QCommandLineOption outOption(QStringLiteral("out"),
                                     QStringLiteral("Folder to write the skin to (default skin)."),
                                     QStringLiteral("DIR"), QStringLiteral("skin"));
  const QCommandLineOption sheetOption(QStringLiteral("contact-sheet"),
                                       QStringLiteral("Write a contact sheet of the images."),
                                       QStringLiteral("FILE.png"));
  const QCommandLineOption fromOption(QStringLiteral("from"),
                                      QStringLiteral("Skin folder the contact sheet reads "
                                                     "(default skin)."),
                                      QStringLiteral("DIR"), QStringLiteral("skin"));
  const QCommandLineOption idsOption(QStringLiteral("ids"),
                                     QStringLiteral("Id range of the contact sheet "
                                                    "(default 101-394)."),
                                     QStringLiteral("FIRST-LAST"), QStringLiteral("101-394"));
  const QCommandLineOption composeOption(
      QStringLiteral("compose"),
      QStringLiteral("Write a picture of controls composed from the embedded skin."),
      QStringLiteral("FILE.png"));
  const QCommandLineOption iconsOption(
      QStringLiteral("icons"),
      QStringLiteral("Write the application icon (PNG sizes and scalable SVG) to DIR."),
      QStringLiteral("DIR"));
  parser.addOptions({outOption, sheetOption, fromOption, idsOption, composeOption, iconsOption});
  parser.process(app);

  QString missing;
  if (!halvo::skingen::FontsAvailable(&missing)) {
    std::fprintf(stderr, "skingen: missing font: %s\n", qPrintable(missing));
    return 1;
  }
  const bool pictures =
      parser.isSet(sheetOption) || parser.isSet(composeOption) || parser.isSet(iconsOption);
  if (!pictures || parser.isSet(outOption)) {
    if (!Generate(parser.value(outOption))) return 1;
  }
  if (parser.isSet(sheetOption)) {
    const QStringList range = parser.value(idsOption).split(QLatin1Char('-'));
    bool okFirst = false;
    bool okLast = false;
    const int first = range.value(0).toInt(&okFirst);
    const int last = range.value(1).toInt(&okLast);
    if (range.size() != 2 || !okFirst || !okLast || first < 101 || last > 500 || first > last) {
      std::fprintf(stderr, "skingen: --ids wants FIRST-LAST within 101-500, got \"%s\"\n",
                   qPrintable(parser.value(idsOption)));
      return 1;
    }
    const QImage sheet = halvo::skingen::ContactSheet(parser.value(fromOption), first, last);
    if (!WritePng(sheet, parser.value(sheetOption))) return 1;
  }
  if (parser.isSet(iconsOption) && !GenerateIcons(parser.value(iconsOption))) return 1;
  if (parser.isSet(composeOption)) {
    if (!WritePng(halvo::skingen::ComposeControls(), parser.value(composeOption))) return 1;
  }
  return 0;
}
