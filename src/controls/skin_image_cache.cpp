#include "controls/skin_image_cache.h"

#include <QImageReader>

namespace halvo {

SkinImageCache::SkinImageCache(const QString& prefix) {
  for (int id = kFirstId; id <= kLastId; ++id) {
    QImageReader reader(prefix + QString::number(id) + QStringLiteral(".png"), "png");
    QImage image = reader.read();
    if (image.isNull()) continue;  // missing or undecodable: the slot stays empty, silently
    // One pixel format for every image keeps drawing on the raster engine's fast path.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    SkinImage& slot = slots_[static_cast<size_t>(id - kFirstId)];
    slot.width = image.width();
    slot.height = image.height();
    slot.image = std::move(image);
  }
}

const SkinImageCache& SkinImageCache::Instance() {
  static const SkinImageCache cache;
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
