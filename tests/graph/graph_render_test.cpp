// Pixels of the rendered graph: grid, markers, readout, locked look, fade and bypass banner.

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>

#include "controls/skin_drawing.h"
#include "controls/skin_image_cache.h"
#include "graph_world.h"
#include "locale_cases.h"
#include "params/device_addresses.h"
#include "params/value_tables.h"

namespace halvo::test {
namespace {

int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// Picture 303 stretched over a buffer of the graph's size, as the background starts.
QImage Reference303(QSize size, qreal dpr) {
  QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::black);
  QPainter p(&image);
  DrawSkinImage(p, graph_skin::kBackground, 0, 0, 0, size.width(), size.height());
  return image;
}

// Number of opaque pixels of the skin image found unchanged at topLeft in the frame, and the
// number of opaque pixels it has.
std::pair<int, int> OpaquePixelsAt(const QImage& frame, int id, QPoint topLeft) {
  const QImage* image = SkinImageCache::Instance().Image(id);
  if (image == nullptr) return {0, 0};
  int found = 0;
  int opaque = 0;
  for (int y = 0; y < image->height(); ++y) {
    for (int x = 0; x < image->width(); ++x) {
      const QRgb want = image->pixel(x, y);
      if (qAlpha(want) != 255) continue;
      ++opaque;
      const QPoint at = topLeft + QPoint(x, y);
      if (frame.rect().contains(at) && frame.pixel(at) == want) ++found;
    }
  }
  return {found, opaque};
}

bool InsideAnyMarker(const GraphWorld& w, QPoint at) {
  for (const GraphMarker& m : w.graph.Markers()) {
    if (m.rect.contains(at)) return true;
  }
  return false;
}

bool ReadoutBright(QRgb c) {
  // White at alpha 176 over the dark background: a light, neutral grey.
  return qRed(c) >= 140 && std::abs(qRed(c) - qGreen(c)) < 16 &&
         std::abs(qGreen(c) - qBlue(c)) < 16;
}

// Covered by the readout's white at alpha 176: every channel at least 176 + 0.31 * what lies
// below, a little less on the glyphs' anti-aliased edges; a glyph that crosses a curve takes a
// tint of it, so only the lightness is sure.
bool ReadoutCovered(QRgb c) { return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 150; }

// Checks that the text is drawn in the readout colour at its position: every pixel a glyph
// covers (outside the markers) is light in the frame. Returns the number checked.
int ExpectTextAt(const GraphWorld& w, const QString& text, QPoint position) {
  QImage mask(w.Front().size(), QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter p(&mask);
    DrawSkinText(p, text, 0xFFFFFFFF, position, 0);
  }
  int checked = 0;
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      if (qAlpha(mask.pixel(x, y)) < 230 || InsideAnyMarker(w, {x, y})) continue;
      ++checked;
      EXPECT_TRUE(ReadoutCovered(w.Front().pixel(x, y)))
          << text.toStdString() << " at " << x << "," << y << " is " << std::hex
          << w.Front().pixel(x, y);
    }
  }
  return checked;
}

int BrightPixelsIn(const GraphWorld& w, QRect area) {
  int count = 0;
  area &= w.Front().rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!InsideAnyMarker(w, {x, y}) && ReadoutBright(w.Front().pixel(x, y))) ++count;
    }
  }
  return count;
}

void FlattenBands(GraphWorld& w) {
  for (int n = 0; n < w.curves.PointCount(); ++n) {
    if (w.Point(n).Kind == kPointBand) {
      w.Edit(static_cast<int>(w.Point(n).Address), [](ParamRecord& r) { r.GainCode = 250; });
    }
  }
  w.Rebuild();
}

TEST(GraphRender, SkinImagesOfTheGraphAreThere) {
  for (const int id : {226, 279, 303, 325, 339, 340, 341, 342, 356, 357, 358}) {
    EXPECT_NE(SkinImageCache::Instance().Image(id), nullptr) << id;
  }
}

TEST(GraphRender, BuffersAreThePremultipliedGraphSize) {
  GraphWorld w;
  for (const QImage* image : {&w.graph.Renderer().GraphBackgroundImage(),
                              &w.graph.Renderer().GraphWorkImage(), &w.Front()}) {
    EXPECT_EQ(image->size(), QSize(GraphWorld::kWidth, GraphWorld::kHeight));
    EXPECT_EQ(image->format(), QImage::Format_ARGB32_Premultiplied);
  }
}

struct GridCase {
  qreal dpr;
};
class GraphGrid : public ::testing::TestWithParam<GridCase> {};

// The vertical lines at 100 Hz and 1 kHz and the 0 dB line are one pixel wide and aliased: at
// ratio 2 they cover exactly the two device pixels of their device-independent pixel.
TEST_P(GraphGrid, LinesAtTheirFrequencyAndLevel) {
  const qreal dpr = GetParam().dpr;
  GraphWorld w;
  GraphRenderer renderer(w.model, w.curves);
  const QSize size(GraphWorld::kWidth, GraphWorld::kHeight);
  ASSERT_TRUE(renderer.EnsureBuffers(size, dpr));
  const QImage& bg = renderer.GraphBackgroundImage();
  const QImage ref = Reference303(size, dpr);
  QImage withGrid = ref;
  {
    QPainter p(&withGrid);
    p.fillRect(QRect(0, 0, size.width(), size.height()), QColor::fromRgba(graph_colours::kGrid));
  }
  const int d = static_cast<int>(dpr);
  const int midY = Round(w.curves.DbToY(3.0)) * d;  // between two level lines
  for (const double hz : {100.0, 1000.0}) {
    const int x = Round(w.curves.FreqToX(hz)) * d;
    for (int k = 0; k < d; ++k) {
      EXPECT_EQ(bg.pixel(x + k, midY), withGrid.pixel(x + k, midY)) << hz << " Hz";
      EXPECT_NE(bg.pixel(x + k, midY), ref.pixel(x + k, midY)) << hz << " Hz";
    }
    EXPECT_EQ(bg.pixel(x - 1, midY), ref.pixel(x - 1, midY)) << hz << " Hz";
    EXPECT_EQ(bg.pixel(x + d, midY), ref.pixel(x + d, midY)) << hz << " Hz";
  }
  const int y0 = w.curves.Geometry().ZeroLineY() * d;
  const int x = Round(w.curves.FreqToX(150.0)) * d;  // between two frequency lines
  for (int k = 0; k < d; ++k) EXPECT_EQ(bg.pixel(x, y0 + k), withGrid.pixel(x, y0 + k));
  EXPECT_EQ(bg.pixel(x, y0 - 1), ref.pixel(x, y0 - 1));
  EXPECT_EQ(bg.pixel(x, y0 + d), ref.pixel(x, y0 + d));
  // The level lines start at x = 40 (where the 10 Hz line crosses them).
  EXPECT_EQ(bg.pixel(39 * d, y0), ref.pixel(39 * d, y0));
  EXPECT_EQ(bg.pixel(41 * d, y0), withGrid.pixel(41 * d, y0));
}

INSTANTIATE_TEST_SUITE_P(Ratios, GraphGrid, ::testing::Values(GridCase{1.0}, GridCase{2.0}));

TEST(GraphRender, BandMarkerAtItsFrequencyAndGain) {
  GraphWorld w;
  const int band = 5;
  w.Edit(static_cast<int>(w.Point(band).Address), [](ParamRecord& r) {
    r.GainCode = 310;  // +6 dB
    r.FreqIndex = FreqToIndex(400.0f);
  });
  w.Rebuild();
  const QPoint at(Round(w.curves.FreqToX(FreqAt(FreqToIndex(400.0f)))), Round(w.curves.DbToY(6.0)));
  const GraphMarker& marker = w.graph.Markers().at(band);
  EXPECT_EQ(marker.centre, at);
  EXPECT_EQ(marker.image, graph_skin::kBandMarker + band);
  EXPECT_EQ(marker.rect, QRect(at - QPoint(8, 8), QSize(16, 16)));
  const auto [found, opaque] =
      OpaquePixelsAt(w.Front(), graph_skin::kBandMarker + band, at - QPoint(8, 8));
  EXPECT_GT(opaque, 20);
  EXPECT_EQ(found, opaque);
}

TEST(GraphRender, SelectedMarkerPulsesEveryFourthSupervisionTick) {
  GraphWorld w;
  ASSERT_EQ(w.graph.MarkerPulseCounter(), 1);  // drawn once
  const QPoint at = w.MarkerAt(0);
  const int image = graph_skin::kSelectedBandMarker;
  EXPECT_EQ(w.graph.Markers().at(0).rect, QRect(at - QPoint(16, 16), QSize(32, 32)));
  for (int tick = 1; tick <= 3; ++tick) w.graph.SupervisionPulse();
  EXPECT_FALSE(w.graph.MarkerBlink());
  w.graph.SupervisionPulse();
  EXPECT_TRUE(w.graph.MarkerBlink());
  EXPECT_EQ(w.graph.Markers().at(0).rect, QRect(at - QPoint(19, 19), QSize(40, 40)));
  EXPECT_EQ(w.graph.Markers().at(0).image, image);
  for (int tick = 1; tick <= 4; ++tick) w.graph.SupervisionPulse();
  EXPECT_FALSE(w.graph.MarkerBlink());
  const auto [found, opaque] = OpaquePixelsAt(w.Front(), image, at - QPoint(16, 16));
  EXPECT_EQ(found, opaque);
}

TEST(GraphRender, NoPulseBeforeTheFirstFrame) {
  GraphWorld w;
  ResponseGraph fresh(w.model, w.curves, w.graphHost);  // never sized, never drawn
  fresh.SupervisionPulse();
  fresh.DrawGraph();
  for (int tick = 0; tick < 8; ++tick) fresh.SupervisionPulse();
  EXPECT_EQ(fresh.MarkerPulseCounter(), 0);
  EXPECT_FALSE(fresh.MarkerBlink());
}

TEST(GraphRender, ReadoutTextsOfABand) {
  GraphWorld w;
  w.curves.UpdatePointCurve(8);  // the 1 kHz band of the music page, 0 dB, Q 1.00
  const QPoint at = w.MarkerAt(8);
  const std::vector<GraphText> want = {{"1000Hz", at + QPoint(15, -16)},
                                       {"0.0dB", at + QPoint(15, -4)},
                                       {"1.00 Q", at + QPoint(15, 8)}};
  EXPECT_EQ(GraphReadout(w.curves), want);
  w.Edit(static_cast<int>(w.Point(8).Address), [](ParamRecord& r) {
    r.QType = 1;
    r.SlopeIndex = 28;
    r.GainCode = 215;
  });
  w.Rebuild();
  w.curves.UpdatePointCurve(8);
  const auto texts = GraphReadout(w.curves);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].text, "-3.5dB");
  EXPECT_EQ(texts[2].text, "2.00 Q");  // the slope: Q table index 28
}

// Near the right edge the readout moves 70 pixels left. The graph draws the numbers with the
// separator of the locale it was made under.
struct ReadoutCase {
  int point;
  bool shifted;
};
void PrintTo(const ReadoutCase& c, std::ostream* os) {
  *os << "point " << c.point << (c.shifted ? ", shifted" : "");
}
class GraphReadoutPlace : public ::testing::TestWithParam<std::tuple<ReadoutCase, LocaleCase>> {};

TEST_P(GraphReadoutPlace, DrawnWhereItFits) {
  const auto& [place, locale] = GetParam();
  const ScopedLocale scope(locale);
  GraphWorld w;
  const auto [point, shifted] = place;
  w.curves.UpdatePointCurve(point);
  w.graph.RedrawTick();
  const QPoint at = w.MarkerAt(point);
  EXPECT_EQ(at.x() > w.curves.Geometry().RightEdge() - 80, shifted);
  const int textX = at.x() + 15 - (shifted ? 70 : 0);
  const auto texts = GraphReadout(w.curves, static_cast<char>(locale.point.unicode()));
  ASSERT_EQ(texts.size(), 3u);
  ASSERT_TRUE(texts[1].text.contains(locale.point)) << texts[1].text.toStdString();
  int checked = 0;
  for (int line = 0; line < 3; ++line) {
    EXPECT_EQ(texts[line].position, QPoint(textX, at.y() - 16 + 12 * line));
    checked += ExpectTextAt(w, texts[line].text, texts[line].position);
  }
  EXPECT_GT(checked, 15);
  // Nothing of it where the other placement would be.
  const int otherX = at.x() + 15 - (shifted ? 0 : 70);
  EXPECT_EQ(BrightPixelsIn(w, QRect(otherX, at.y() - 16, 30, 36)), 0);
}

INSTANTIATE_TEST_SUITE_P(Points, GraphReadoutPlace,
                         ::testing::Combine(::testing::Values(ReadoutCase{4, false},
                                                              ReadoutCase{14, true}),
                                            ::testing::ValuesIn(kLocales)));

TEST(GraphRender, CrossoverAtIndexZeroReadsOff) {
  GraphWorld w;
  const int hp = w.FirstPointOfKind(kPointHighPass);
  ASSERT_GE(hp, 0);
  ASSERT_EQ(w.Point(hp).FreqIndex, 0);
  w.curves.UpdatePointCurve(hp);
  w.graph.RedrawTick();
  const QPoint at = w.MarkerAt(hp);
  EXPECT_EQ(at.y(), w.curves.Geometry().ZeroLineY());
  const std::vector<GraphText> off = {{"OFF", at + QPoint(-10, -22)}};
  ASSERT_EQ(GraphReadout(w.curves), off);
  EXPECT_GT(ExpectTextAt(w, "OFF", off[0].position), 8);
  for (const float value : w.curves.PointResponse(hp)) ASSERT_EQ(value, 0.0f);

  w.Edit(static_cast<int>(w.Point(hp).FrequencyAddress()), [](ParamRecord& r) { r.Value = 1; });
  w.Rebuild();
  w.curves.UpdatePointCurve(hp);
  const std::vector<GraphText> on = {{"19.7Hz", w.MarkerAt(hp) + QPoint(-15, -22)}};
  EXPECT_EQ(GraphReadout(w.curves), on);
}

// Locked: grey summed curve, every marker inactive, no readout.
struct LockCase {
  bool locked;
  QRgb summed;
};
class GraphLock : public ::testing::TestWithParam<LockCase> {};

TEST_P(GraphLock, SummedCurveAndMarkers) {
  GraphWorld w;
  w.model.state.AutoModeControl = GetParam().locked;
  FlattenBands(w);
  ASSERT_EQ(w.curves.CurveLocked(), GetParam().locked);
  // The flat summed curve lies on the zero line; its 2-pixel pen covers rows y0 - 1 and y0.
  const int y0 = w.curves.Geometry().ZeroLineY();
  const int x = (w.MarkerAt(4).x() + w.MarkerAt(5).x()) / 2;
  ASSERT_FALSE(InsideAnyMarker(w, {x, y0}));
  EXPECT_EQ(w.Front().pixel(x, y0 - 1), GetParam().summed);
  EXPECT_EQ(w.Front().pixel(x, y0), GetParam().summed);
  for (const GraphMarker& m : w.graph.Markers()) {
    if (GetParam().locked) {
      EXPECT_EQ(m.image, graph_skin::kInactiveMarker);
      EXPECT_EQ(m.rect.topLeft(), m.centre - QPoint(6, 6));
      const auto [found, opaque] = OpaquePixelsAt(w.Front(), m.image, m.rect.topLeft());
      EXPECT_EQ(found, opaque) << m.point;
    } else {
      EXPECT_NE(m.image, graph_skin::kInactiveMarker);
    }
  }
  EXPECT_EQ(GraphReadout(w.curves).empty(), GetParam().locked);
  const QPoint at = w.MarkerAt(0);
  EXPECT_EQ(BrightPixelsIn(w, QRect(at.x() + 15, at.y() - 16, 40, 36)) == 0, GetParam().locked);
}

INSTANTIATE_TEST_SUITE_P(States, GraphLock,
                         ::testing::Values(LockCase{false, 0xFFFFC800},
                                           LockCase{true, 0xFF828282}));

TEST(GraphRender, DisabledBandHasNoCurveNoReadoutAndAnInactiveMarker) {
  GraphWorld w;
  const int band = 7;  // +15 dB in the default image
  w.Edit(static_cast<int>(w.Point(band).Address), [](ParamRecord& r) { r.EQdisabled = kTrue; });
  w.Rebuild();
  for (const float value : w.curves.PointResponse(band)) ASSERT_EQ(value, 0.0f);
  EXPECT_EQ(w.graph.Markers().at(band).image, graph_skin::kInactiveMarker);
  w.curves.UpdatePointCurve(band);
  EXPECT_TRUE(GraphReadout(w.curves).empty());
}

// The selected band's fill fades out after 700 ms without changes, then the summed curve's
// yellow fill fades in; the graph then stands still.
TEST(GraphRender, IdleFadeSequence) {
  GraphWorld w;
  w.curves.UpdatePointCurve(0);  // +8 dB at 25 Hz: a fill between its curve and the zero line
  EXPECT_TRUE(w.graph.IdleFadeTimer().isActive());
  EXPECT_FALSE(w.graph.FadeStepTimer().isActive());
  w.graph.RedrawTick();
  const QPoint at = w.MarkerAt(0);
  const QPoint inFill(at.x(), (at.y() + w.curves.Geometry().ZeroLineY()) / 2);
  const QImage& work = w.graph.Renderer().GraphWorkImage();
  EXPECT_NE(w.Front().pixel(inFill), work.pixel(inFill));

  w.graph.IdleTick();
  EXPECT_FALSE(w.graph.IdleFadeTimer().isActive());
  EXPECT_TRUE(w.graph.FadeStepTimer().isActive());
  const std::vector<std::pair<int, bool>> steps = {{4, false}, {3, false}, {2, false}, {1, false},
                                                   {0, false}, {0, true},  {1, true},  {2, true},
                                                   {3, true},  {4, true},  {5, true}};
  for (const auto& [level, fading] : steps) {
    w.graph.FadeStep();
    EXPECT_EQ(w.graph.Fade().FadeLevel, level);
    EXPECT_EQ(w.graph.Fade().Fading, fading);
    EXPECT_EQ(w.graph.FadeStepTimer().isActive(), !(fading && level == 5)) << level;
    if (level == 0) {
      EXPECT_EQ(w.Front().pixel(inFill), work.pixel(inFill));
    }
  }
  // The summed curve's fill at full strength: yellow over the background.
  const QRgb filled = w.Front().pixel(inFill);
  EXPECT_GT(qRed(filled), qRed(work.pixel(inFill)));
  EXPECT_GT(qGreen(filled), qGreen(work.pixel(inFill)));
  EXPECT_LE(qBlue(filled), qBlue(work.pixel(inFill)));

  // Any change ends the fade at once.
  w.curves.UpdatePointCurve(0);
  EXPECT_EQ(w.graph.Fade().FadeLevel, 5);
  EXPECT_FALSE(w.graph.Fade().Fading);
  EXPECT_FALSE(w.graph.FadeStepTimer().isActive());
}

TEST(GraphRender, BypassBannerOverTheCurves) {
  GraphWorld w;
  const QPoint banner(GraphWorld::kWidth / 2 - 100, GraphWorld::kHeight / 3);
  for (const int bypass : {0, 1}) {
    WriteValue(w.model.store, 2582 + PageMusic, 0, bypass);
    w.graph.DrawGraph();
    const auto [found, opaque] = OpaquePixelsAt(w.Front(), graph_skin::kBypassBanner, banner);
    EXPECT_GT(opaque, 100);
    if (bypass == 1) {
      EXPECT_EQ(found, opaque);
    } else {
      EXPECT_LT(found, opaque / 2);
    }
  }
}

TEST(GraphRender, ResizeRecomputesTheCurvesAtTheNewWidth) {
  GraphWorld w;
  w.curves.UpdatePointCurve(3);
  w.graph.resize(1200, 400);
  EXPECT_EQ(w.Front().size(), QSize(1200, 400));
  EXPECT_EQ(w.curves.FrequencyCount(), 1155);
  EXPECT_EQ(w.curves.SelectedPoint(), 3);
  // Band 0 (+8 dB at 25 Hz) shows its peak at the new size at once.
  const auto column = w.curves.PointResponse(0);
  ASSERT_EQ(column.size(), 1155u);
  EXPECT_NEAR(*std::max_element(column.begin(), column.end()), 8.0f, 0.2f);
  EXPECT_EQ(w.graph.Markers().at(3).centre, w.MarkerAt(3));
}

// A frame puts back only what the frame before drew; after any sequence of drags, fade steps,
// pulses, readout moves, banner and selection changes it must be the very frame that fresh
// buffers give.
struct FrameSequenceCase {
  qreal dpr;
};
class GraphFrameSequence : public ::testing::TestWithParam<FrameSequenceCase> {};

TEST_P(GraphFrameSequence, EveryFrameEqualsOneDrawnAfresh) {
  const qreal dpr = GetParam().dpr;
  const QSize size(960, 345);
  ParamModel model;
  InitializeParamModel(model);
  NullCurveHost host;
  ResponseCurves curves(model, host);
  curves.SetGraphSize(size.width(), size.height());
  curves.RebuildCurve(true);
  curves.UpdatePointCurve(4);
  GraphRenderer renderer(model, curves);
  renderer.EnsureBuffers(size, dpr);
  renderer.DrawOtherCurves();

  GraphFade fade;
  bool blink = false;
  const auto edit = [&](int n, auto change) {
    WriteRecord(model.store, static_cast<int>(curves.Point(n)->Address), 0, change);
  };
  const auto select = [&](int n) {
    curves.UpdatePointCurve(n);
    renderer.DrawOtherCurves();
  };
  const auto drag = [&](int gain, int freq) {
    CurvePoint& point = *curves.Point(curves.SelectedPoint());
    point.GainCode = gain;
    point.FreqIndex = freq;
    curves.UpdatePointCurve(curves.SelectedPoint());
  };
  const auto rebuild = [&] {
    curves.RebuildCurve(true);
    renderer.DrawOtherCurves();
  };
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"first frame", [] {}},
      {"drag up", [&] { drag(400, 150); }},
      {"drag down and left", [&] { drag(100, 60); }},
      {"fade out 3", [&] { fade.FadeLevel = 3; }},
      {"fade out 0", [&] { fade.FadeLevel = 0; }},
      {"summed fill 1",
       [&] {
         fade = {1, true};
       }},
      {"summed fill 5",
       [&] {
         fade = {5, true};
       }},
      {"pulse", [&] { blink = true; }},
      {"drag while filled", [&] { drag(480, 200); }},
      {"pulse back", [&] { blink = false; }},
      {"drag to the right edge", [&] { drag(250, 299); }},
      {"fade reset", [&] { fade = {}; }},
      {"bypass on", [&] { WriteValue(model.store, kBypassFirstAddress + PageMusic, 0, 1); }},
      {"drag under the banner", [&] { drag(330, 180); }},
      {"bypass off", [&] { WriteValue(model.store, kBypassFirstAddress + PageMusic, 0, 0); }},
      {"other selection", [&] { select(1); }},
      {"drag the new one", [&] { drag(150, 40); }},
      {"band disabled",
       [&] {
         edit(1, [](ParamRecord& r) { r.EQdisabled = kTrue; });
         rebuild();
       }},
      {"locked",
       [&] {
         edit(1, [](ParamRecord& r) { r.EQdisabled = kFalse; });
         edit(0, [](ParamRecord& r) { r.PerMode = kTrue; });
         model.state.AutoModeControl = true;
         rebuild();
       }},
      {"unlocked, filled",
       [&] {
         model.state.AutoModeControl = false;
         rebuild();
         fade = {4, true};
       }},
  };
  for (const auto& [name, change] : steps) {
    change();
    renderer.DrawGraph(fade, blink);
    GraphRenderer fresh(model, curves);
    fresh.EnsureBuffers(size, dpr);
    fresh.DrawOtherCurves();
    fresh.DrawGraph(fade, blink);
    EXPECT_TRUE(renderer.GraphFrontImage() == fresh.GraphFrontImage()) << name;
  }
}
INSTANTIATE_TEST_SUITE_P(Ratios, GraphFrameSequence,
                         ::testing::Values(FrameSequenceCase{1.0}, FrameSequenceCase{2.0}));

}  // namespace
}  // namespace halvo::test
