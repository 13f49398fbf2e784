// Pixels of rendered controls: the knob where the position says, the fill up to the knob, the
// scene colour, greyed images and grey texts when locked, mute buttons, button and drop-down
// images. Expected pixels come from the skin images themselves, so the tests hold for any skin
// that gives each id its role.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <optional>

#include "controls/mbtnflag.h"
#include "controls/mcombobox.h"
#include "controls/mscrollbar.h"
#include "controls/skin_image_cache.h"
#include "fake_model_view.h"

namespace halvo {
namespace {

using test::FakeModelView;

const QImage& Skin(int id) {
  const QImage* image = SkinImageCache::Instance().Image(id);
  if (image == nullptr) {
    ADD_FAILURE() << "skin image " << id << " missing";
    static const QImage empty;
    return empty;
  }
  return *image;
}

QRgb Pixel(const QImage& image, int x, int y) {
  return image.convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

// True when every opaque pixel of `sprite` appears unchanged at `at` in `canvas`.
bool SpriteAt(const QImage& canvas, const QImage& sprite, QPoint at) {
  const QImage c = canvas.convertToFormat(QImage::Format_ARGB32);
  const QImage s = sprite.convertToFormat(QImage::Format_ARGB32);
  int compared = 0;
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) {
      const QRgb want = s.pixel(x, y);
      if (qAlpha(want) != 255) continue;
      const QPoint p = at + QPoint(x, y);
      if (!c.rect().contains(p)) continue;
      if (c.pixel(p) != want) return false;
      ++compared;
    }
  }
  return compared > 20;
}

// The x (or y) offsets along one axis where the sprite is found.
std::vector<int> Find(const QImage& canvas, const QImage& sprite, bool alongX, int fixed, int from,
                      int to) {
  std::vector<int> found;
  for (int v = from; v <= to; ++v) {
    const QPoint at = alongX ? QPoint(v, fixed) : QPoint(fixed, v);
    if (SpriteAt(canvas, sprite, at)) found.push_back(v);
  }
  return found;
}

// A point where two images differ and both are opaque, inside `area`.
std::optional<QPoint> Discriminating(int a, int b, QRect area, QPoint offsetB = {}) {
  const QImage ia = Skin(a).convertToFormat(QImage::Format_ARGB32);
  const QImage ib = Skin(b).convertToFormat(QImage::Format_ARGB32);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QPoint pb = QPoint(x, y) - offsetB;
      if (!ia.rect().contains(x, y) || !ib.rect().contains(pb)) continue;
      const QRgb pa = ia.pixel(x, y);
      const QRgb qb = ib.pixel(pb);
      if (qAlpha(pa) == 255 && qAlpha(qb) == 255 && pa != qb) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

int CountColour(const QImage& image, QRect area, QRgb colour) {
  const QImage c = image.convertToFormat(QImage::Format_ARGB32);
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += c.pixel(x, y) == colour ? 1 : 0;
  }
  return n;
}

int BrightestGrey(const QImage& image, QRect area) {
  const QImage c = image.convertToFormat(QImage::Format_ARGB32);
  int brightest = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x)
      brightest = std::max(brightest, qGray(c.pixel(x, y)));
  }
  return brightest;
}

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SkinImageCache::Instance().LoadedCount(), 294);
    host_.resize(400, 300);
    host_.setAutoFillBackground(true);
    QPalette palette = host_.palette();
    palette.setColor(QPalette::Window, QColor(10, 60, 10));
    host_.setPalette(palette);
    host_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
  }
  MScrollBar* Fader(const QVariantMap& bag) {
    auto* fader = new MScrollBar(&host_, &model_);
    fader->ReadProperties(bag);
    fader->move(10, 10);
    fader->show();
    fader->BkGround_Init();
    return fader;
  }
  static const QImage& Working(const MScrollBar* f) { return f->Buffers().Working(); }

  FakeModelView model_;
  QWidget host_;
};

TEST_F(DrawTest, HorizontalKnobAndFillFollowThePosition) {
  MScrollBar* fader = Fader({{"ScrollBarType", 2}, {"HScrollSize", 2}, {"MaxValue", 100}});
  for (const int position : {0, 25, 50, 100}) {
    fader->SetValue(static_cast<float>(position));
    const double centre = 7 + position * 1.22;
    const std::vector<int> knobAt = Find(Working(fader), Skin(137), true, 2, -8, 140);
    ASSERT_EQ(knobAt.size(), 1u) << position;
    EXPECT_LE(std::abs(knobAt[0] - (centre - 7.5)), 0.5) << position;

    // The groove row: lit left of the knob, plain right of it.
    const auto lit = Discriminating(141, 140, QRect(0, 10, 137, 6));
    ASSERT_TRUE(lit.has_value());
    if (centre - 10 > 0) {
      const int x = static_cast<int>(centre) - 10;
      EXPECT_EQ(Pixel(Working(fader), x, 13), Pixel(Skin(141), x, 13)) << position;
    }
    if (centre + 10 < 129) {
      const int x = static_cast<int>(centre) + 10;
      EXPECT_EQ(Pixel(Working(fader), x, 13), Pixel(Skin(140), x, 13)) << position;
      EXPECT_NE(Pixel(Working(fader), x, 13), Pixel(Skin(141), x, 13)) << position;
    }
  }
}

TEST_F(DrawTest, VerticalKnobAndFillBelowIt) {
  MScrollBar* channel = Fader({{"ScrollBarType", 0}});
  for (const int position : {0, 75, 150}) {
    channel->SetValue(static_cast<float>(position < 100 ? position : 2 * position - 100));
    const double centre = 26 + (150 - position) * 123.0 / 150;
    const std::vector<int> knobAt = Find(Working(channel), Skin(102), false, 24, 0, 170);
    ASSERT_EQ(knobAt.size(), 1u) << position;
    EXPECT_LE(std::abs(knobAt[0] - (centre - 11)), 0.5) << position;
  }
  channel->SetValue(75);  // centre 87.5
  const auto groove = Discriminating(103, 104, QRect(24, 100, 26, 40), QPoint(0, 2));
  ASSERT_TRUE(groove.has_value());
  const int x = groove->x();
  EXPECT_EQ(Pixel(Working(channel), x, 120), Pixel(Skin(103), x, 120)) << "lit below the knob";
  EXPECT_EQ(Pixel(Working(channel), x, 50), Pixel(Skin(104), x, 48)) << "plain above it";
}

TEST_F(DrawTest, StripFillShowsTheSceneAndGreysWhenLockedOrBypassed) {
  MScrollBar* strip = Fader({{"ScrollBarType", 1}});
  strip->SetAddr(3);
  strip->SetValue(370);  // +12 dB: the knob at the top, the whole track below it lit
  const auto sing = Discriminating(112, 276, QRect(16, 30, 24, 80));
  const auto grey = Discriminating(272, 112, QRect(16, 30, 24, 80));
  ASSERT_TRUE(sing && grey);
  const QPoint s = *sing;
  struct Case {
    bool perMode;
    int mode;
    bool hidden, bypassed;
    int fill;
  };
  const Case cases[] = {
      {true, kSceneSing, false, false, 112},   {true, kSceneDisco, false, false, 276},
      {false, kSceneDisco, false, false, 112}, {true, kSceneDisco, true, false, 272},
      {true, kSceneDisco, false, true, 272},   {true, kSceneSing, false, true, 272}};
  for (const Case& c : cases) {
    model_.perMode = c.perMode ? std::set<int>{3} : std::set<int>{};
    model_.mode = c.mode;
    model_.hidden = c.hidden ? std::set<int>{3} : std::set<int>{};
    strip->SetEQdisabled(c.bypassed);
    strip->Refresh();
    EXPECT_EQ(Pixel(Working(strip), s.x(), s.y()), Pixel(Skin(c.fill), s.x(), s.y())) << c.fill;
    EXPECT_EQ(Pixel(Working(strip), grey->x(), grey->y()),
              Pixel(Skin(c.fill), grey->x(), grey->y()));
  }
}

TEST_F(DrawTest, StripShapeButtonsLampAndKnobImages) {
  MScrollBar* strip = Fader({{"ScrollBarType", 1}});
  strip->SetQType(1);
  strip->SetSQ(16);
  strip->SetForceShowFocus(true);
  const QImage& w = Working(strip);
  EXPECT_TRUE(SpriteAt(w, Skin(130), {0, 60}));
  EXPECT_TRUE(SpriteAt(w, Skin(131), {0, 78}));
  EXPECT_TRUE(SpriteAt(w, Skin(134), {0, 96}));
  EXPECT_TRUE(SpriteAt(w, Skin(294), {17, 166}));
  // Knob centre 18 + 120 * 95 / 360 = 49.7, so the 16-pixel cap starts near y = 41.7.
  const std::vector<int> highlighted = Find(w, Skin(270), false, 16, 20, 80);
  ASSERT_EQ(highlighted.size(), 1u);
  EXPECT_LE(std::abs(highlighted[0] - 41.67), 0.5);
  strip->SetEQdisabled(true);
  strip->Refresh();
  EXPECT_TRUE(SpriteAt(Working(strip), Skin(295), {17, 166}));
  EXPECT_TRUE(SpriteAt(Working(strip), Skin(102), {16, highlighted[0]}))
      << "a bypassed band drops the highlight";
}

TEST_F(DrawTest, LockedSliderDrawsGreyKnobFillAndText) {
  MScrollBar* slider = Fader({{"ScrollBarType", 4}, {"MaxValue", 110}});
  slider->SetAddr(1042);
  slider->SetValue(55);                // centre 8 + 55 = 63: knob at 55.5
  const QRect textArea(64, 3, 30, 8);  // inside the value window, around "55" at (67, 2)
  const auto greyFill = Discriminating(273, 141, QRect(0, 10, 40, 6));
  ASSERT_TRUE(greyFill.has_value());
  const QPoint g = *greyFill;

  // Anti-aliased glyphs rarely reach their full colour: compare the brightest text pixel.
  EXPECT_GE(BrightestGrey(Working(slider), textArea), 0xB0);
  EXPECT_EQ(Pixel(Working(slider), g.x(), g.y()), Pixel(Skin(141), g.x(), g.y()));
  EXPECT_EQ(Find(Working(slider), Skin(137), true, 18, 50, 60).size(), 1u);

  model_.hidden = {1042};
  slider->Refresh();
  EXPECT_LE(BrightestGrey(Working(slider), textArea), 0x88);
  EXPECT_GE(BrightestGrey(Working(slider), textArea), 0x60) << "the text is still there";
  EXPECT_EQ(Pixel(Working(slider), g.x(), g.y()), Pixel(Skin(273), g.x(), g.y()));
  EXPECT_EQ(Find(Working(slider), Skin(108), true, 18, 50, 60).size(), 1u);
}

TEST_F(DrawTest, MuteButtonsShowFlagAndHold) {
  MScrollBar* channel = Fader({{"ScrollBarType", 0}});
  channel->SetValue(250 + 30);
  EXPECT_TRUE(SpriteAt(Working(channel), Skin(308), {13, 161}));
  QTest::mousePress(channel, Qt::LeftButton, {}, QPoint(19, 165));
  EXPECT_TRUE(SpriteAt(Working(channel), Skin(309), {13, 161}));
  QTest::mouseRelease(channel, Qt::LeftButton, {}, QPoint(19, 165));
  EXPECT_TRUE(SpriteAt(Working(channel), Skin(310), {13, 161}));
  QTest::mousePress(channel, Qt::LeftButton, {}, QPoint(19, 165));
  EXPECT_TRUE(SpriteAt(Working(channel), Skin(311), {13, 161}));
  QTest::mouseRelease(channel, Qt::LeftButton, {}, QPoint(19, 165));

  MScrollBar* volume =
      Fader({{"ScrollBarType", 2}, {"HScrollSize", 3}, {"MaxValue", 150}, {"ValueType", 10}});
  volume->SetValue(250);
  EXPECT_TRUE(SpriteAt(Working(volume), Skin(308), {140, 5}));
  QTest::mousePress(volume, Qt::LeftButton, {}, QPoint(145, 10));
  EXPECT_TRUE(SpriteAt(Working(volume), Skin(309), {140, 6})) << "one pixel lower while held";
  QTest::mouseRelease(volume, Qt::LeftButton, {}, QPoint(145, 10));
}

TEST_F(DrawTest, MuteParameterGreysTheFill) {
  struct Case {
    QVariantMap bag;
    int lit, muted;
  };
  const Case cases[] = {
      {{{"ScrollBarType", 2}, {"HScrollSize", 3}, {"MuteRAMindex", 2576}}, 141, 273},
      {{{"ScrollBarType", 6}, {"MuteRAMindex", 2593}}, 221, 274},
  };
  for (const Case& c : cases) {
    MScrollBar* fader = Fader(c.bag);
    fader->SetValue(80);  // full
    const auto where = Discriminating(c.muted, c.lit, QRect(10, 8, 100, 10));
    ASSERT_TRUE(where.has_value());
    const QPoint p = *where;
    EXPECT_EQ(Pixel(Working(fader), p.x(), p.y()), Pixel(Skin(c.lit), p.x(), p.y()));
    model_.muted = {2576, 2593};
    fader->Refresh();
    EXPECT_EQ(Pixel(Working(fader), p.x(), p.y()), Pixel(Skin(c.muted), p.x(), p.y()));
    model_.muted.clear();
    delete fader;
  }
}

TEST_F(DrawTest, PlaceholderShowsOnlyTheBackground) {
  MScrollBar* placeholder = Fader({{"ScrollBarType", 2}, {"HScrollSize", 2}, {"TVisible", false}});
  const QImage w = Working(placeholder).convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(CountColour(w, w.rect(), qRgb(10, 60, 10)), w.width() * w.height());
}

TEST_F(DrawTest, NoOpChangesDoNotRedraw) {
  MScrollBar* fader = Fader({{"ScrollBarType", 2}, {"HScrollSize", 2}});
  fader->SetValue(30);
  const qint64 before = Working(fader).cacheKey();
  fader->SetValue(30);
  fader->SetMaxValue(80);
  fader->SetForceShowFocus(false);
  EXPECT_EQ(Working(fader).cacheKey(), before);
  fader->SetValue(31);
  EXPECT_NE(Working(fader).cacheKey(), before);
}

TEST_F(DrawTest, ButtonAndDropDownImages) {
  auto* mute = new MBtnFlag(&host_, &model_);
  mute->ReadProperties({{"ActionType", 0}, {"PngIndexStr", "142,143"}});
  mute->move(10, 10);
  mute->show();
  mute->BkGround_Init();
  EXPECT_EQ(mute->size(), Skin(142).size()) << "sized to its first image";
  EXPECT_TRUE(SpriteAt(mute->Buffers().Working(), Skin(142), {0, 0}));
  QTest::mouseClick(mute, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(SpriteAt(mute->Buffers().Working(), Skin(143), {0, 0}));
  mute->SetAddr(2576);
  model_.hidden = {2576};
  mute->Refresh();
  EXPECT_TRUE(SpriteAt(mute->Buffers().Working(), Skin(305), {0, 0}));

  auto* combo = new MComboBox(&host_, &model_);
  combo->ReadProperties({{"ShowType", 0}});
  combo->move(10, 60);
  combo->show();
  combo->BkGround_Init();
  combo->SetValue(2);
  // Field, third item and arrow at their places over the captured background.
  QImage expected = combo->Buffers().Background().copy();
  {
    QPainter painter(&expected);
    painter.drawImage(QPoint(3, 0), Skin(150));
    painter.drawImage(QPoint(6, 6), Skin(155));
    painter.drawImage(QPoint(117, 5), Skin(151));
  }
  EXPECT_EQ(combo->Buffers().Working().convertToFormat(QImage::Format_ARGB32),
            expected.convertToFormat(QImage::Format_ARGB32));
  combo->SetAddr(2576);
  combo->Refresh();
  {
    QPainter painter(&expected);
    painter.drawImage(QPoint(0, 0), Skin(316));
  }
  EXPECT_EQ(combo->Buffers().Working().convertToFormat(QImage::Format_ARGB32),
            expected.convertToFormat(QImage::Format_ARGB32))
      << "the veil over everything when locked";
}

// A control out of sight (on a page not shown) takes its background when it is shown, the one
// a twin beside it takes while visible; until then it holds none.
TEST_F(DrawTest, HiddenControlCapturesItsBackgroundWhenShown) {
  auto* page = new QWidget(&host_);
  page->setGeometry(0, 0, 300, 200);
  page->setAutoFillBackground(true);
  QPalette palette = page->palette();
  palette.setColor(QPalette::Window, QColor(90, 20, 120));
  page->setPalette(palette);
  page->hide();
  const QVariantMap bag{{"ScrollBarType", 2}, {"HScrollSize", 2}, {"MaxValue", 100}};
  auto* hidden = new MScrollBar(page, &model_);
  hidden->ReadProperties(bag);
  hidden->move(10, 10);
  hidden->SetValue(40);
  hidden->BkGround_Init();
  EXPECT_FALSE(hidden->Buffers().HasBackground());
  EXPECT_TRUE(hidden->CaptureWhenShown());

  page->show();
  EXPECT_FALSE(hidden->CaptureWhenShown());
  ASSERT_TRUE(hidden->Buffers().HasBackground());
  auto* twin = new MScrollBar(page, &model_);
  twin->ReadProperties(bag);
  twin->move(10, 100);
  twin->SetValue(40);
  twin->show();
  twin->BkGround_Init();
  EXPECT_EQ(Pixel(hidden->Buffers().Background(), 0, 0), qRgb(90, 20, 120));
  EXPECT_EQ(hidden->Buffers().Background(), twin->Buffers().Background());
  EXPECT_EQ(hidden->Buffers().Working(), twin->Buffers().Working());
}

TEST_F(DrawTest, NothingIsCapturedWhileTheApplicationCloses) {
  model_.closing = true;
  auto* fader = new MScrollBar(&host_, &model_);
  auto* button = new MBtnFlag(&host_, &model_);
  auto* combo = new MComboBox(&host_, &model_);
  fader->BkGround_Init();
  button->BkGround_Init();
  combo->BkGround_Init();
  EXPECT_FALSE(fader->Buffers().HasBackground());
  EXPECT_FALSE(button->Buffers().HasBackground());
  EXPECT_FALSE(combo->Buffers().HasBackground());
}

}  // namespace
}  // namespace halvo
