#include "controls/skin_image_cache.h"

#include <QGuiApplication>
#include <QImageReader>

namespace halvo {

namespace {

QImage ReadSkinPng(const QString& path) {
  QImageReader reader(path, "png");
  QImage image = reader.read();
  // One pixel format for every image keeps drawing on the raster engine's fast path.
  if (!image.isNull()) image.convertTo(QImage::Format_ARGB32_Premultiplied);
  return image;
}

}  // namespace

SkinImageCache::SkinImageCache(const QString& prefix, bool doubleSize) : prefix_(prefix) {
  for (int id = kFirstId; id <= kLastId; ++id) {
    QImage image = ReadSkinPng(prefix + QString::number(id) + QStringLiteral(".png"));
    if (image.isNull()) continue;  // missing or undecodable: the slot stays empty, silently
    SkinImage& slot = slots_[static_cast<size_t>(id - kFirstId)];
    slot.width = image.width();
    slot.height = image.height();
    slot.image = std::move(image);
  }
  if (doubleSize) LoadDoubleSize();
}

void SkinImageCache::LoadDoubleSize() const {
  doubleLoaded_ = true;
  for (int id = kFirstId; id <= kLastId; ++id) {
    const SkinImage& slot = slots_[static_cast<size_t>(id - kFirstId)];
    if (slot.IsEmpty()) continue;
    QImage large = ReadSkinPng(prefix_ + QString::number(id) + QStringLiteral("@2x.png"));
    if (large.size() != QSize(slot.width * 2, slot.height * 2)) continue;
    large.setDevicePixelRatio(2);
    doubles_[static_cast<size_t>(id - kFirstId)] = std::move(large);
  }
}

const SkinImageCache& SkinImageCache::Instance() {
  static const SkinImageCache cache(QStringLiteral(":/skin/"),
                                    qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1);
  return cache;
}

const SkinImage* SkinImageCache::Slot(int id) const {
  if (id < kFirstId || id > kLastId) return nullptr;
  return &slots_[static_cast<size_t>(id - kFirstId)];
}

const QImage* SkinImageCache::Image(int id) const {
  const SkinImage* slot = Slot(id);
  return slot != nullptr && !slot->IsEmpty() ? &slot->image : nullptr;
}

const QImage* SkinImageCache::ImageFor(int id, qreal devicePixelRatio) const {
  const SkinImage* slot = Slot(id);
  if (slot == nullptr || slot->IsEmpty()) return nullptr;
  if (devicePixelRatio <= 1) return &slot->image;
  if (!doubleLoaded_) LoadDoubleSize();
  const QImage& large = doubles_[static_cast<size_t>(id - kFirstId)];
  return large.isNull() ? &slot->image : &large;
}

QSize SkinImageCache::Size(int id) const {
  const SkinImage* slot = Slot(id);
  return slot != nullptr ? QSize(slot->width, slot->height) : QSize(0, 0);
}

int SkinImageCache::LoadedCount() const {
  int count = 0;
  for (const SkinImage& slot : slots_) count += slot.IsEmpty() ? 0 : 1;
  return count;
}

int SkinIdFromText(QStringView text) {
  bool ok = false;
  const int id = text.trimmed().toInt(&ok);
  return ok ? id : 0;
}

std::vector<int> ParseSkinIdList(QStringView text) {
  std::vector<int> ids;
  if (text.trimmed().isEmpty()) return ids;
  for (QStringView part : text.split(u',')) ids.push_back(SkinIdFromText(part));
  return ids;
}

}  // namespace halvo
