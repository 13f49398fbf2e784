// The application icon in packaging/icons is the generator's (skingen --icons packaging/icons).

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "app_icon.h"

namespace halvo {
namespace {

// Resolved at compile time from HALVO_SOURCE_DIR, so the test reads the committed files in the
// source tree, not copies in the build directory.
const QString kIconFolder = QStringLiteral(HALVO_SOURCE_DIR "/packaging/icons/");

TEST(AppIcon, CommittedFilesAreTheGeneratorsDrawing) {
  QFile svg(kIconFolder + "scalable.svg");
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_EQ(svg.readAll(), skingen::AppIconSvg());
  // Each size in kAppIconSizes has its own committed PNG named after the size, such as 32.png.
  for (int size : skingen::kAppIconSizes) {
    SCOPED_TRACE(size);
    const QImage committed =
        QImage(kIconFolder + QString::number(size) + ".png").convertToFormat(QImage::Format_ARGB32);
    const QImage painted = skingen::PaintAppIcon(size).convertToFormat(QImage::Format_ARGB32);
    // Checked before the loops because they index pixels up to size - 1 in the committed image.
    ASSERT_EQ(committed.size(), QSize(size, size));
    // worst ends as the largest difference on any channel of any pixel. For example, a committed
    // red of 130 against a painted 128 gives 2, which still passes, while 3 fails.
    int worst = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QRgb a = committed.pixel(x, y);
        const QRgb b = painted.pixel(x, y);
        for (int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b),
                      qAlpha(a) - qAlpha(b)}) {
          worst = std::max(worst, std::abs(d));
        }
      }
    }
    EXPECT_LE(worst, 2) << "regenerate with skingen --icons packaging/icons";
    // Transparent corners, an opaque middle: a key shape, not a square.
    EXPECT_EQ(qAlpha(committed.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(committed.pixel(size / 2, size / 2)), 255);
  }
}

}  // namespace
}  // namespace halvo
