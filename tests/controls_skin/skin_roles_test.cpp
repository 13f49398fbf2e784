// The skin images fit the places the controls and the graph draw them at.

#include <gtest/gtest.h>

#include <QImage>

#include "controls/fader_layout.h"
#include "controls/skin_image_cache.h"

namespace halvo {
namespace {

const QImage& Skin(int id) {
  static const QImage none;
  const QImage* image = SkinImageCache::Instance().Image(id);
  return image != nullptr ? *image : none;
}

bool Lit(int id, int x, int y) { return qAlpha(Skin(id).pixel(x, y)) > 0; }

// Vertical fills are cut below the knob centre: lit over the whole travel, clear below it, so
// the texts and lamps under the track stay readable.
TEST(SkinRoles, VerticalFillsCoverTheTravelAndNothingBelow) {
  struct Case {
    int fill;
    FaderLayout layout;
  };
  const Case cases[] = {{103, MakeFaderLayout(FaderKind::kChannel, 0, 0)},
                        {112, MakeFaderLayout(FaderKind::kEqStrip, 0, 0)},
                        {272, MakeFaderLayout(FaderKind::kEqStrip, 0, 0)},
                        {276, MakeFaderLayout(FaderKind::kEqStrip, 0, 0)},
                        {375, MakeFaderLayout(FaderKind::kEqStrip, 0, 1)},
                        {376, MakeFaderLayout(FaderKind::kEqStrip, 0, 1)},
                        {377, MakeFaderLayout(FaderKind::kEqStrip, 0, 1)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    ASSERT_EQ(Skin(c.fill).size(), c.layout.size);
    const int x = c.layout.x0 + Skin(102).width() / 2;  // the cap image centres the track
    const int bottom = c.layout.y0 + c.layout.travel;
    EXPECT_TRUE(Lit(c.fill, x, c.layout.y0));
    EXPECT_TRUE(Lit(c.fill, x, bottom));
    for (int y = bottom + 3; y < c.layout.size.height(); ++y) {
      for (int col = 0; col < c.layout.size.width(); ++col) ASSERT_FALSE(Lit(c.fill, col, y));
    }
  }
}

TEST(SkinRoles, HorizontalFillsCoverTheTravel) {
  struct Case {
    int fill;
    FaderLayout layout;
  };
  const Case cases[] = {{136, MakeFaderLayout(FaderKind::kSlider, 0, 0)},
                        {271, MakeFaderLayout(FaderKind::kSlider, 1, 0)},
                        {275, MakeFaderLayout(FaderKind::kSlider, 0, 0)},
                        {141, MakeFaderLayout(FaderKind::kSlider, 2, 0)},
                        {273, MakeFaderLayout(FaderKind::kSlider, 3, 0)},
                        {277, MakeFaderLayout(FaderKind::kSlider, 4, 0)},
                        {221, MakeFaderLayout(FaderKind::kMuteFillSlider, 0, 0)},
                        {274, MakeFaderLayout(FaderKind::kMuteFillSlider, 0, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    const int y = c.layout.y0 + c.layout.knobHeight / 2;
    const int end = c.layout.x0 + c.layout.travel;
    ASSERT_GE(Skin(c.fill).width(), end + 1);
    ASSERT_GE(Skin(c.fill).height(), y + 1);
    EXPECT_TRUE(Lit(c.fill, c.layout.x0, y));
    EXPECT_TRUE(Lit(c.fill, end, y));
    EXPECT_FALSE(Lit(c.fill, c.layout.x0, 0));  // only the groove is lit
  }
}

TEST(SkinRoles, KnobsMarkersAndFieldsHaveTheSizesTheirPositionsAssume) {
  struct Case {
    int first;
    int last;
    QSize size;
  };
  const FaderLayout strip = MakeFaderLayout(FaderKind::kEqStrip, 0, 0);
  const FaderLayout slider = MakeFaderLayout(FaderKind::kSlider, 0, 0);
  const Case cases[] = {
      {102, 102, {strip.knobWidth, strip.knobHeight}},  // drawn at centre - height / 2
      {107, 107, {strip.knobWidth, strip.knobHeight}},
      {270, 270, {strip.knobWidth, strip.knobHeight}},
      {137, 137, {slider.knobWidth, slider.knobHeight}},  // drawn at centre - width / 2
      {108, 108, {slider.knobWidth, slider.knobHeight}},
      {383, 383, {slider.knobWidth, slider.knobHeight}},
      {325, 341, {32, 32}},  // at (x - 16, y - 16)
      {342, 358, {16, 16}},  // at (x - 8, y - 8)
      {279, 279, {12, 12}},  // at (x - 6, y - 6)
      {384, 384, {87, 20}},  // drop-down fields fill their closed size
      {393, 393, {70, 21}},
      {316, 316, {138, 21}},  // the veil covers the largest closed drop-down
  };
  for (const Case& c : cases) {
    for (int id = c.first; id <= c.last; ++id) EXPECT_EQ(Skin(id).size(), c.size) << id;
  }
  EXPECT_EQ(Skin(226).width(), 200);  // the bypass banner is centred at W / 2 - 100
  EXPECT_LE(strip.x0 + Skin(102).width(), strip.size.width());
  EXPECT_LE(3 + Skin(150).width(), 138);  // ShowType 0/1 field at (3,0) in 138 x 21
}

}  // namespace
}  // namespace halvo
