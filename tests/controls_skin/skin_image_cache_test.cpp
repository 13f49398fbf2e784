#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "controls/skin_image_cache.h"
#include "skin_table.h"

namespace halvo {
namespace {

TEST(SkinImageCache, EveryImageIdLoadsAtTheSizeOfTheSkinTable) {
  const SkinImageCache& cache = SkinImageCache::Instance();
  for (int id = 101; id <= 394; ++id) {
    SCOPED_TRACE(id);
    const QImage* image = cache.Image(id);
    ASSERT_NE(image, nullptr);
    const skingen::SkinEntry* entry = skingen::FindSkinEntry(id);
    ASSERT_NE(entry, nullptr);
    // A mismatch means the committed PNGs are older than the generator's table.
    EXPECT_EQ(image->size(), entry->size);
    EXPECT_EQ(cache.Size(id), entry->size);
  }
  EXPECT_EQ(cache.LoadedCount(), 294);
}

TEST(SkinImageCache, IdsBeyondTheImageSetHaveEmptySlotsAndOutsideIdsNoSlot) {
  const SkinImageCache& cache = SkinImageCache::Instance();
  for (int id : {395, 450, 500}) {
    ASSERT_NE(cache.Slot(id), nullptr) << id;
    EXPECT_TRUE(cache.Slot(id)->IsEmpty()) << id;
    EXPECT_EQ(cache.Size(id), QSize(0, 0)) << id;
  }
  for (int id : {0, 100, 501, -101}) {
    EXPECT_EQ(cache.Slot(id), nullptr) << id;
    EXPECT_EQ(cache.Image(id), nullptr) << id;
  }
}

TEST(SkinImageCache, MissingOrUndecodableFilesLeaveEmptySlotsAndLoadingGoesOn) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage red(5, 7, QImage::Format_ARGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(dir.filePath("101.png")));
  QFile broken(dir.filePath("102.png"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("\x89PNG\r\n\x1a\n not really a png");
  broken.close();
  ASSERT_TRUE(red.save(dir.filePath("500.png")));  // 103..499 are absent

  const SkinImageCache cache(dir.path() + "/");
  EXPECT_EQ(cache.Size(101), QSize(5, 7));
  EXPECT_TRUE(cache.Slot(102)->IsEmpty());
  EXPECT_TRUE(cache.Slot(103)->IsEmpty());
  EXPECT_EQ(cache.Size(500), QSize(5, 7));
  EXPECT_EQ(cache.LoadedCount(), 2);
}

TEST(SkinImageCache, EveryImageHasItsDoubleSizeImagePaintedFromTheTable) {
  const SkinImageCache cache(QStringLiteral(":/skin/"), true);
  ASSERT_TRUE(cache.DoubleSizeLoaded());
  for (int id = 101; id <= 394; ++id) {
    SCOPED_TRACE(id);
    const QImage* large = cache.ImageFor(id, 2);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(large, cache.Image(id));
    // A mismatch means the committed @2x PNGs are older than the generator's table.
    EXPECT_EQ(large->size(), skingen::FindSkinEntry(id)->size * 2);
    EXPECT_EQ(large->devicePixelRatio(), 2);
    EXPECT_EQ(cache.ImageFor(id, 1.5), large);
    EXPECT_EQ(cache.ImageFor(id, 1), cache.Image(id));
  }
  EXPECT_EQ(cache.ImageFor(395, 2), nullptr);
}

TEST(SkinImageCache, DoubleSizeImagesLoadOnFirstDemandAndOnlyAtTwiceTheSize) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto save = [&](const QString& name, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(dir.filePath(name)));
  };
  save("101.png", {5, 7});
  save("101@2x.png", {10, 14});
  save("102.png", {5, 7});
  save("102@2x.png", {8, 11});  // stale: not twice the size
  save("103.png", {5, 7});      // no @2x image

  const SkinImageCache cache(dir.path() + "/");
  EXPECT_FALSE(cache.DoubleSizeLoaded());
  EXPECT_EQ(cache.ImageFor(101, 1), cache.Image(101));
  EXPECT_FALSE(cache.DoubleSizeLoaded());
  ASSERT_NE(cache.ImageFor(101, 2), nullptr);
  EXPECT_TRUE(cache.DoubleSizeLoaded());
  EXPECT_EQ(cache.ImageFor(101, 2)->size(), QSize(10, 14));
  EXPECT_EQ(cache.ImageFor(102, 2), cache.Image(102));
  EXPECT_EQ(cache.ImageFor(103, 2), cache.Image(103));
  EXPECT_EQ(cache.ImageFor(104, 2), nullptr);
  EXPECT_EQ(cache.Size(101), QSize(5, 7));
}

TEST(SkinImageCache, IdListsAndIdTexts) {
  struct Case {
    const char* text;
    std::vector<int> ids;
  };
  const Case cases[] = {{"142,143", {142, 143}},
                        {"162,163,385", {162, 163, 385}},
                        {" 218 , 219 ", {218, 219}},
                        {"142,,x", {142, 0, 0}},
                        {"", {}}};
  for (const Case& c : cases) {
    EXPECT_EQ(ParseSkinIdList(QString::fromLatin1(c.text)), c.ids) << c.text;
  }
  EXPECT_EQ(SkinIdFromText(u"303"), 303);
  EXPECT_EQ(SkinIdFromText(u"3O3"), 0);
}

}  // namespace
}  // namespace halvo
