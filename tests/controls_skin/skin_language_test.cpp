// The skin in every language: the generator's language images against the committed files, the
// cache serving a language's copy of a legend and the shared image otherwise, legends that fit,
// and a control that changes its picture when the language changes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "controls/mbtnflag.h"
#include "controls/skin_image_cache.h"
#include "i18n/ui_language.h"
#include "legend_table.h"
#include "paint_kit.h"
#include "skin_table.h"

namespace halvo {
namespace {

using skingen::SkinEntry;

constexpr UiLanguage kChinese[] = {UiLanguage::SimplifiedChinese, UiLanguage::TraditionalChinese};

QString SkinFolder() { return QStringLiteral(HALVO_SOURCE_DIR "/skin/"); }

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage Pixels(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class LanguageRestorer {
 public:
  LanguageRestorer() : saved_(CurrentLanguage()) {}
  ~LanguageRestorer() { SetCurrentLanguage(saved_); }

 private:
  UiLanguage saved_;
};

// The English files are what the table paints, byte for byte: the language work left them as
// they were. The language folders hold exactly the images whose legend reads differently.
TEST(SkinLanguages, CommittedFilesAreWhatTheTablePaintsByteForByte) {
  for (const SkinEntry& entry : skingen::SkinTable()) {
    SCOPED_TRACE(entry.id);
    for (int scale : {1, 2}) {
      const QString name = QString::number(entry.id) + (scale == 2 ? "@2x.png" : ".png");
      ASSERT_EQ(skingen::SkinPngBytes(skingen::PaintEntry(entry, scale)),
                FileBytes(SkinFolder() + name))
          << name.toStdString();
      for (UiLanguage language : kChinese) {
        const QString path = SkinFolder() + LanguageCode(language) + "/" + name;
        if (skingen::HasLanguageImage(entry, language)) {
          EXPECT_EQ(skingen::SkinPngBytes(skingen::PaintEntry(entry, scale, language)),
                    FileBytes(path))
              << path.toStdString();
        } else {
          EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
        }
      }
    }
  }
  for (const skingen::BackgroundEntry& entry : skingen::BackgroundTable()) {
    EXPECT_EQ(skingen::SkinPngBytes(skingen::PaintBackground(entry, 1)),
              FileBytes(SkinFolder() + "windows/" + entry.name + ".png"))
        << entry.name.toStdString();
  }
  for (UiLanguage language : kChinese) {
    const QDir folder(SkinFolder() + LanguageCode(language));
    for (const QString& file : folder.entryList(QDir::Files)) {
      const SkinEntry* entry =
          skingen::FindSkinEntry(SkinIdFromText(file.section('@', 0, 0).section('.', 0, 0)));
      EXPECT_TRUE(entry != nullptr && skingen::HasLanguageImage(*entry, language))
          << "stray " << LanguageCode(language).toStdString() << "/" << file.toStdString();
    }
  }
}

TEST(SkinLanguages, EveryLegendInWordsHasARowOfTheLegendTable) {
  const QRegularExpression letters(QStringLiteral("[A-Za-z]"));
  int legends = 0;
  for (const SkinEntry& entry : skingen::SkinTable()) {
    if (!entry.paintLegend) continue;
    ++legends;
    if (entry.legend.contains(letters)) {
      EXPECT_NE(skingen::FindLegend(entry.legend), nullptr)
          << entry.id << " \"" << entry.legend.toStdString() << "\" has no translation";
    }
  }
  EXPECT_GT(legends, 100);
  for (const skingen::LegendText& row : skingen::LegendTable()) {
    EXPECT_FALSE(QString::fromUtf8(row.simplified).isEmpty()) << row.english;
    EXPECT_FALSE(QString::fromUtf8(row.traditional).isEmpty()) << row.english;
  }
}

// Painted with a margin of kSpare pixels around the image, so that ink the image would cut off
// shows.
constexpr int kSpare = 4;

QImage PaintWithLegend(const SkinEntry& entry, int scale, const QString& legend) {
  QImage image = skingen::Canvas((entry.size + QSize(2 * kSpare, 2 * kSpare)) * scale);
  image.setDevicePixelRatio(scale);
  QPainter painter(&image);
  skingen::PreparePainter(painter);
  painter.translate(kSpare, kSpare);
  entry.paintLegend(painter, entry.size, legend);
  return image;
}

// The pixels the legend changes, in device pixels.
QRect Ink(const QImage& with, const QImage& without) {
  QRect ink;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) != without.pixel(x, y)) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// A Chinese legend is drawn whole inside its image (nothing is cut off) and not shrunk below what
// reads as Chinese on a key.
TEST(SkinLanguages, ChineseLegendsFitTheirImagesAtALegibleSize) {
  int checked = 0;
  for (const SkinEntry& entry : skingen::SkinTable()) {
    for (UiLanguage language : kChinese) {
      if (!skingen::HasLanguageImage(entry, language)) continue;
      const QString legend = skingen::LegendIn(entry.legend, language);
      for (int scale : {1, 2}) {
        SCOPED_TRACE(
            QStringLiteral("%1 \"%2\" at %3x").arg(entry.id).arg(legend).arg(scale).toStdString());
        const QRect ink =
            Ink(PaintWithLegend(entry, scale, legend), PaintWithLegend(entry, scale, QString()));
        ASSERT_FALSE(ink.isEmpty());
        const QRect inside(QPoint(kSpare, kSpare) * scale, entry.size * scale);
        EXPECT_TRUE(inside.contains(ink))
            << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
        EXPECT_GE(ink.height(), 9 * scale);
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 200);
}

TEST(SkinImageCache, ALegendComesInTheLanguageShownAndEveryOtherImageIsShared) {
  const SkinImageCache cache(QStringLiteral(":/skin/"), true);
  for (const SkinEntry& entry : skingen::SkinTable()) {
    for (UiLanguage language : kChinese) {
      for (qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 at %3")
                         .arg(entry.id)
                         .arg(LanguageCode(language))
                         .arg(ratio)
                         .toStdString());
        const QImage* english = cache.ImageFor(entry.id, ratio, UiLanguage::English);
        const QImage* shown = cache.ImageFor(entry.id, ratio, language);
        ASSERT_NE(english, nullptr);
        ASSERT_NE(shown, nullptr);
        if (!skingen::HasLanguageImage(entry, language)) {
          EXPECT_EQ(shown, english);
          continue;
        }
        EXPECT_EQ(shown->size(), english->size());
        EXPECT_EQ(shown->devicePixelRatio(), english->devicePixelRatio());
        EXPECT_NE(Pixels(*shown), Pixels(*english));
      }
    }
  }
  LanguageRestorer restore;
  for (UiLanguage language : kUiLanguages) {
    SetCurrentLanguage(language);
    EXPECT_EQ(cache.Image(158), cache.ImageFor(158, 1, language));
    EXPECT_EQ(cache.ImageFor(158, 2), cache.ImageFor(158, 2, language));
  }
}

TEST(SkinImageCache, ALanguagesCopyOfTheWrongSizeIsLeftOutAndItsOwn1xStandsInForAMissing2x) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir("zh_CN"));
  const auto save = [&](const QString& name, QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(dir.filePath(name)));
  };
  save("101.png", {5, 7}, Qt::blue);
  save("101@2x.png", {10, 14}, Qt::blue);
  save("zh_CN/101.png", {6, 6}, Qt::red);  // stale: not the shared image's size
  save("102.png", {5, 7}, Qt::blue);
  save("102@2x.png", {10, 14}, Qt::blue);
  save("zh_CN/102.png", {5, 7}, Qt::red);  // no @2x copy

  const SkinImageCache cache(dir.path() + "/");
  EXPECT_EQ(cache.ImageFor(101, 1, UiLanguage::SimplifiedChinese),
            cache.ImageFor(101, 1, UiLanguage::English));
  const QImage* own = cache.ImageFor(102, 1, UiLanguage::SimplifiedChinese);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(cache.ImageFor(102, 2, UiLanguage::SimplifiedChinese), own);
  EXPECT_EQ(cache.ImageFor(102, 1, UiLanguage::TraditionalChinese)->pixelColor(0, 0),
            QColor(Qt::blue));
}

// A language switch reaches every widget as a LanguageChange (a parent before its children); the
// key then shows its legend in the new language without being rebuilt.
TEST(SkinLanguages, AKeyDrawsTheNewLanguagesLegendAfterALanguageChange) {
  LanguageRestorer restore;
  SetCurrentLanguage(UiLanguage::English);
  QWidget host;
  host.resize(200, 80);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  auto* tab = new MBtnFlag(&host);
  tab->ReadProperties({{"PngIndexStr", "158,159"}});
  tab->move(10, 10);
  tab->show();
  tab->BkGround_Init();

  const SkinImageCache& cache = SkinImageCache::Instance();
  const QImage english = Pixels(*cache.ImageFor(158, 1, UiLanguage::English));
  const QImage simplified = Pixels(*cache.ImageFor(158, 1, UiLanguage::SimplifiedChinese));
  // Opaque pixels where the two legends differ: what the key shows there is the image itself.
  std::vector<QPoint> samples;
  for (int y = 0; y < english.height(); ++y) {
    for (int x = 0; x < english.width(); ++x) {
      if (qAlpha(english.pixel(x, y)) == 255 && english.pixel(x, y) != simplified.pixel(x, y)) {
        samples.emplace_back(x, y);
      }
    }
  }
  ASSERT_GT(samples.size(), 20u);
  ASSERT_EQ(tab->size(), english.size());
  const auto shows = [&](const QImage& expected) {
    const QImage shown = Pixels(tab->grab().toImage());
    int same = 0;
    for (const QPoint& at : samples) same += shown.pixel(at) == expected.pixel(at) ? 1 : 0;
    return same == static_cast<int>(samples.size());
  };
  EXPECT_TRUE(shows(english));

  // As the Language menu does: Qt's catalogues change, and Qt tells the widgets.
  ApplyLanguage(UiLanguage::SimplifiedChinese);
  QApplication::processEvents();
  EXPECT_TRUE(shows(simplified));

  ApplyLanguage(UiLanguage::English);
  QApplication::processEvents();
  EXPECT_TRUE(shows(english));
}

}  // namespace
}  // namespace halvo
