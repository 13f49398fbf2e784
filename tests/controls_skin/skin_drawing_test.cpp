#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <functional>

#include "controls/skin_drawing.h"
#include "controls/skin_image_cache.h"
#include "controls/ui_fonts.h"

namespace halvo {
namespace {

QImage Blank(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage Draw(QSize size, const std::function<void(QPainter&)>& draw) {
  QImage image = Blank(size);
  QPainter painter(&image);
  draw(painter);
  return image;
}

// Bounding box of every pixel with some coverage.
QRect InkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 0) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

const QImage& Skin(int id) {
  const QImage* image = SkinImageCache::Instance().Image(id);
  EXPECT_NE(image, nullptr) << id;
  static const QImage none;
  return image != nullptr ? *image : none;
}

// The skin image with everything outside `keep` made transparent: what a partial draw at the
// image's own place must leave.
QImage Keep(const QImage& source, QRect keep) {
  QImage expected = Blank(source.size());
  QPainter painter(&expected);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(keep.topLeft(), source.copy(keep));
  return expected;
}

TEST(DrawSkinImage, NaturalSizeAtTheGivenCorner) {
  const QImage& source = Skin(129);
  const QImage out = Draw({60, 60}, [](QPainter& p) { DrawSkinImage(p, 129, 10, 20); });
  EXPECT_EQ(out.copy(10, 20, source.width(), source.height()), source);
  EXPECT_EQ(InkBounds(out), QRect(QPoint(10, 20), source.size()));
  const QImage fromText =
      Draw({60, 60}, [](QPainter& p) { DrawSkinImage(p, QStringView(u" 129"), 10, 20); });
  EXPECT_EQ(fromText, out);
}

TEST(DrawSkinImage, StretchedWhenAHeightIsGiven) {
  const QImage stretched =
      Draw({120, 60}, [](QPainter& p) { DrawSkinImage(p, 303, 5, 6, 0, 100, 40); });
  EXPECT_EQ(InkBounds(stretched), QRect(5, 6, 100, 40));
  // Width 0 keeps the natural width.
  const QImage tall = Draw({60, 60}, [](QPainter& p) { DrawSkinImage(p, 129, 0, 0, 0, 0, 40); });
  EXPECT_EQ(InkBounds(tall), QRect(0, 0, Skin(129).width(), 40));
}

// The rotary knob's pointer (amber) sits straight up at angle 0.
bool Amber(QRgb c) { return qRed(c) > 180 && qBlue(c) < 120 && qAlpha(c) > 200; }

TEST(DrawSkinImage, RotatesClockwiseAboutTheImageCentre) {
  const QSize size(200, 200);
  const QImage up = Draw(size, [](QPainter& p) { DrawSkinImage(p, 182, 0, 0, 0); });
  const QImage full = Draw(size, [](QPainter& p) { DrawSkinImage(p, 182, 0, 0, 360); });
  const QImage right = Draw(size, [](QPainter& p) { DrawSkinImage(p, 182, 0, 0, 90); });
  const QImage down = Draw(size, [](QPainter& p) { DrawSkinImage(p, 182, 0, 0, 180); });
  const QImage shifted = Draw(size, [](QPainter& p) { DrawSkinImage(p, 182, 30, 40, 90); });
  const int c = Skin(182).width() / 2;  // 51: the knob is square
  EXPECT_TRUE(Amber(up.pixel(c, c - 26)));
  EXPECT_FALSE(Amber(up.pixel(c + 26, c)));
  EXPECT_EQ(full, up);
  EXPECT_TRUE(Amber(right.pixel(c + 26, c)));
  EXPECT_FALSE(Amber(right.pixel(c, c - 26)));
  EXPECT_TRUE(Amber(down.pixel(c, c + 26)));
  EXPECT_TRUE(Amber(shifted.pixel(30 + c + 26, 40 + c)));
  EXPECT_EQ(shifted.copy(30, 40, 2 * c, 2 * c), right.copy(0, 0, 2 * c, 2 * c));
}

TEST(DrawSkinImage, EmptySlotsAndUnknownIdsDrawNothing) {
  const std::function<void(QPainter&)> draws[] = {
      [](QPainter& p) { DrawSkinImage(p, 395, 0, 0); },
      [](QPainter& p) { DrawSkinImage(p, 600, 0, 0); },
      [](QPainter& p) { DrawSkinImage(p, 0, 0, 0, 45); },
      [](QPainter& p) { DrawSkinImage(p, QStringView(u"abc"), 0, 0); },
      [](QPainter& p) { DrawSkinImage(p, 395, 0, 0, 0, 30, 30); },
      [](QPainter& p) { DrawSkinFillVertical(p, 395, 0); },
      [](QPainter& p) { DrawSkinFillHorizontal(p, 600, 100); },
  };
  for (const auto& draw : draws) EXPECT_TRUE(InkBounds(Draw({50, 50}, draw)).isNull());
}

TEST(DrawSkinFill, VerticalDrawsFromTheRoundedRowDownAtTheImagesOwnPlace) {
  const QImage& source = Skin(113);
  const int w = source.width();
  const int h = source.height();
  struct Case {
    qreal row;
    int firstRow;
  };
  const Case cases[] = {{0, 0}, {-3, 0}, {50.4, 50}, {50.5, 50}, {51.5, 52}, {177.4, 177}};
  for (const Case& c : cases) {
    const QImage out =
        Draw(source.size(), [&](QPainter& p) { DrawSkinFillVertical(p, 113, c.row); });
    EXPECT_EQ(out, Keep(source, QRect(0, c.firstRow, w, h - c.firstRow))) << c.row;
  }
  const QImage whole = Draw(source.size(), [](QPainter& p) { DrawSkinImage(p, 113, 0, 0); });
  EXPECT_EQ(Draw(source.size(), [](QPainter& p) { DrawSkinFillVertical(p, 113, 0); }), whole);
  EXPECT_TRUE(InkBounds(Draw(source.size(), [&](QPainter& p) {
                DrawSkinFillVertical(p, 113, h);
              })).isNull());
}

TEST(DrawSkinFill, HorizontalDrawsFromTheLeftEdgeToTheRoundedColumn) {
  const QImage& source = Skin(140);
  const int w = source.width();
  const int h = source.height();
  struct Case {
    qreal column;
    int columns;
  };
  const Case cases[] = {{0, 0}, {20.5, 20}, {21.5, 22}, {64.2, 64}, {qreal(w), w}, {500, w}};
  for (const Case& c : cases) {
    const QImage out =
        Draw(source.size(), [&](QPainter& p) { DrawSkinFillHorizontal(p, 140, c.column); });
    EXPECT_EQ(out, Keep(source, QRect(0, 0, c.columns, h))) << c.column;
  }
}

int LeftInk(const QImage& image) { return InkBounds(image).left(); }

QImage Text(const QString& text, int field, QRgb colour = 0xFFFFFFFF) {
  return Draw({200, 30}, [&](QPainter& p) { DrawSkinText(p, text, colour, QPoint(60, 5), field); });
}

// On a device of pixel ratio 2 the @2x images are drawn pixel for pixel, at positions and sizes
// in image (1x) pixels.
QImage DrawAtRatio2(QSize size, const std::function<void(QPainter&)>& draw) {
  QImage image = Blank(size * 2);
  image.setDevicePixelRatio(2);
  QPainter painter(&image);
  draw(painter);
  return image;
}

// Keep() on the pixels of a double-size image.
QImage KeepPixels(const QImage& source, QRect keep) {
  QImage pixels = source;
  pixels.setDevicePixelRatio(1);
  QImage kept = Keep(pixels, keep);
  kept.setDevicePixelRatio(2);
  return kept;
}

const QImage& Skin2x(int id) {
  const QImage* image = SkinImageCache::Instance().ImageFor(id, 2);
  EXPECT_NE(image, nullptr) << id;
  EXPECT_EQ(image->size(), SkinImageCache::Instance().Size(id) * 2) << id;
  return *image;
}

TEST(DrawSkinAtRatio2, ImagesAndFillsComeFromTheDoubleSizeImage) {
  const QImage& marker = Skin2x(342);
  const QImage out = DrawAtRatio2({40, 40}, [](QPainter& p) { DrawSkinImage(p, 342, 3, 5); });
  EXPECT_EQ(out.copy(6, 10, marker.width(), marker.height()), marker);
  EXPECT_EQ(InkBounds(out), InkBounds(marker).translated(6, 10));  // nothing drawn elsewhere

  // A vertical fill from row 50 of the strip's lit track: device rows from 100 down.
  const QImage& track = Skin2x(112);
  const QSize natural = SkinImageCache::Instance().Size(112);
  const QImage fill = DrawAtRatio2(natural, [](QPainter& p) { DrawSkinFillVertical(p, 112, 50); });
  EXPECT_EQ(fill, KeepPixels(track, QRect(0, 100, track.width(), track.height() - 100)));

  // A horizontal fill up to column 40 of a slider's lit track: device columns 0..79.
  const QImage& slider = Skin2x(136);
  const QImage part = DrawAtRatio2(SkinImageCache::Instance().Size(136),
                                   [](QPainter& p) { DrawSkinFillHorizontal(p, 136, 40); });
  EXPECT_EQ(part, KeepPixels(slider, QRect(0, 0, 80, slider.height())));
}

TEST(DrawSkinText, FieldWidthCentresInSixPixelCharacters) {
  struct Case {
    const char* text;
    int field;
    int shift;  // ink offset against the same text drawn at x
  };
  const Case cases[] = {{"88", 2, 0}, {"8", 2, 3},      {"8888", 2, -6},
                        {"8", 0, 0},  {"-12.0", 4, -3}, {"0.71", 5, 3}};
  for (const Case& c : cases) {
    const QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(LeftInk(Text(text, c.field)) - LeftInk(Text(text, 0)), c.shift) << c.text;
  }
  // The layouts leave about six pixels per character.
  EXPECT_LE(QFontMetricsF(SkinTextFont()).horizontalAdvance(QStringLiteral("20200")), 30.0);
  EXPECT_EQ(SkinTextFont().pixelSize(), 12);
}

// Text measures with the shipped faces whatever the machine has: the sans of labels and widgets,
// its bold, and the skin's monospaced face. A face missing from the resources would show here as
// a system font (or none at all with a font configuration that offers no DejaVu).
TEST(UiFonts, TheShippedFacesAreTheOnesInUse) {
  ASSERT_TRUE(RegisterUiFonts());
  struct Case {
    const char* name;
    QFont font;
    const char* family;
    bool bold;
  };
  const Case cases[] = {{"label", UiFont(11), "DejaVu Sans", false},
                        {"panel title", UiFont(15, true), "DejaVu Sans", true},
                        {"skin text", SkinTextFont(), "DejaVu Sans Mono", false},
                        {"application", QApplication::font(), "DejaVu Sans", false}};
  for (const Case& c : cases) {
    const QFontInfo info(c.font);
    EXPECT_EQ(info.family(), QLatin1String(c.family)) << c.name;
    EXPECT_EQ(info.bold(), c.bold) << c.name;
  }
}

TEST(DrawSkinText, PositionTextAndColour) {
  const QImage atPoint = Text(QStringLiteral("88"), 2);
  const QImage atText = Draw({200, 30}, [](QPainter& p) {
    DrawSkinText(p, QStringLiteral("88"), 0xFFFFFFFF, QStringView(u"60,5"), 2);
  });
  EXPECT_EQ(atText, atPoint);
  EXPECT_GE(InkBounds(atText).top(), 5);  // the position is the text's top, not its baseline
  for (const char16_t* bad : {u"60;5", u"x,5", u"60,"}) {
    const QImage none = Draw({200, 30}, [&](QPainter& p) {
      DrawSkinText(p, QStringLiteral("88"), 0xFFFFFFFF, QStringView(bad), 2);
    });
    EXPECT_TRUE(InkBounds(none).isNull());
  }

  // Locked grey: every painted pixel is grey, the most covered one 0x888888.
  const QImage grey = Text(QStringLiteral("-12.0"), 4, 0xFF888888);
  int strongest = 0;
  QRgb strongestColour = 0;
  for (int y = 0; y < grey.height(); ++y) {
    for (int x = 0; x < grey.width(); ++x) {
      const QColor c = QColor::fromRgba(grey.pixel(x, y));
      if (c.alpha() == 0) continue;
      EXPECT_EQ(c.red(), c.green());
      EXPECT_EQ(c.green(), c.blue());
      if (c.alpha() > strongest) {
        strongest = c.alpha();
        strongestColour = c.rgb();
      }
    }
  }
  EXPECT_GT(strongest, 200);
  EXPECT_NEAR(qRed(strongestColour), 0x88, 2);
  // The colour's alpha is honoured.
  const QImage faint = Text(QStringLiteral("-12.0"), 4, 0x60FFFFFF);
  int maxAlpha = 0;
  for (int y = 0; y < faint.height(); ++y) {
    for (int x = 0; x < faint.width(); ++x)
      maxAlpha = std::max(maxAlpha, qAlpha(faint.pixel(x, y)));
  }
  EXPECT_GT(maxAlpha, 0);
  EXPECT_LE(maxAlpha, 0x60);
}

}  // namespace
}  // namespace halvo
