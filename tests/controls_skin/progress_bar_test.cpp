/*
 * Checks CProgressBar through its Text() caption and the pixels of Render(), sampled mostly at row
 * 19 of 22, which is kept clear of the caption. With SetShowContent(true) the caption reads
 * "Saving, -- N%", where N is the whole-number percentage of value over maximum. The filled part
 * shades from red to blue across the inner columns, the rest is grey, and a yellow frame surrounds
 * the bar. A value above the maximum and a zero maximum are both clamped.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "controls/progress_bar.h"

namespace halvo {
namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 22;
constexpr int kRow = kHeight - 3;  // below the caption

QColor At(const QImage& image, int x, int y = kRow) { return image.pixelColor(x, y); }

TEST(CProgressBar, ValueAboveMaxIsStoredAsMaxAndShowsAFullBarAt100Percent) {
  CProgressBar bar;
  bar.resize(kWidth, kHeight);
  bar.SetShowContent(true);
  bar.SetValue(250);
  EXPECT_EQ(bar.Value(), 100);
  EXPECT_EQ(bar.Text(), QStringLiteral("Saving, -- 100%"));
  const QImage image = bar.Render();
  // Every inner column is shaded, the last one blue, none grey.
  EXPECT_EQ(At(image, 1), QColor(255, 0, 0));
  EXPECT_EQ(At(image, kWidth - 2), QColor(0, 0, 255));
  // ASSERT stops at the first grey column and reports its x.
  for (int x = 1; x <= kWidth - 2; ++x) ASSERT_NE(At(image, x), QColor(192, 192, 192)) << x;
}

TEST(CProgressBar, HalfBarShadesThenGreysAndKeepsTheYellowFrame) {
  CProgressBar bar;
  bar.resize(kWidth, kHeight);
  bar.SetValue(50);  // filled width 100: shaded columns 0..96, grey from column 97
  const QImage image = bar.Render();
  const QColor yellow(255, 255, 0);
  EXPECT_EQ(At(image, 0, 0), yellow);
  EXPECT_EQ(At(image, kWidth - 1), yellow);
  EXPECT_EQ(At(image, 0, kHeight - 1), yellow);
  EXPECT_EQ(At(image, 120, kHeight - 1), yellow);
  EXPECT_EQ(At(image, 1 + 50), QColor(255 - 65, 0, 65));  // 50 * 255 / 197 = 64.7
  // Column 97 is the last shaded one: 96 * 255 / 197 = 124.3 gives blue 124 and red 255 - 124 =
  // 131.
  EXPECT_EQ(At(image, 1 + 96), QColor(131, 0, 124));
  EXPECT_EQ(At(image, 1 + 97), QColor(192, 192, 192));
  EXPECT_EQ(At(image, kWidth - 3), QColor(192, 192, 192));
  EXPECT_EQ(At(image, 1 + 96, 1), QColor(131, 0, 124));  // columns run from row 1
}

TEST(CProgressBar, CaptionsAndAZeroMaximum) {
  CProgressBar bar;
  EXPECT_EQ(bar.Text(), QString::fromUtf8("Data synchronization under process. Please wait\u2026"));
  bar.SetShowContent(true);
  bar.SetValue(33);
  EXPECT_EQ(bar.Text(), QStringLiteral("Saving, -- 33%"));
  bar.SetMaxValue(70);
  // 33 * 100 / 70 = 47.1, which is truncated to 47.
  EXPECT_EQ(bar.Text(), QStringLiteral("Saving, -- 47%"));  // 3300 \ 70
  // A zero maximum would divide by zero when drawing; it is stored as 1.
  bar.SetMaxValue(0);
  EXPECT_EQ(bar.MaxValue(), 1);
  bar.SetValue(1);
  bar.resize(kWidth, kHeight);
  // With the maximum stored as 1, a value of 1 gives 1 * 100 / 1 = 100.
  EXPECT_EQ(bar.Text(), QStringLiteral("Saving, -- 100%"));
  EXPECT_EQ(At(bar.Render(), kWidth - 2), QColor(0, 0, 255));
}

}  // namespace
}  // namespace halvo
