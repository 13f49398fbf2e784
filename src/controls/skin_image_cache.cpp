#include "controls/skin_image_cache.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QStringList>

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

SkinImageCache::SkinImageCache(const QString& prefix, bool doubleSize)
    : prefix_(prefix), doubleLoaded_(doubleSize) {}

QString SkinImageCache::Path(int id, bool doubleSize) const {
  return prefix_ + QString::number(id) +
         (doubleSize ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

QString SkinImageCache::LanguagePath(int id, bool doubleSize, UiLanguage language) const {
  return prefix_ + LanguageCode(language) + QLatin1Char('/') + QString::number(id) +
         (doubleSize ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
}

const QImage* SkinImageCache::LanguageImage(int id, bool doubleSize, UiLanguage language) const {
  LanguageSet& set = languages_[static_cast<std::size_t>(language) - 1];
  if (!set.folderRead) {
    // Only the images with a legend have a copy: one look at the folder says which, rather than
    // a look for every id drawn; the rest fall through to the shared set.
    set.folderRead = true;
    const QStringList files =
        QDir(prefix_ + LanguageCode(language)).entryList({QStringLiteral("*.png")}, QDir::Files);
    for (const QString& file : files) {
      bool ok = false;
      const int listed = QStringView(file).chopped(4).toInt(&ok);  // "<id>.png", not "@2x"
      if (ok && listed >= kFirstId && listed <= kLastId) {
        set.listed[static_cast<std::size_t>(listed - kFirstId)] = true;
      }
    }
  }
  const auto index = static_cast<std::size_t>(id - kFirstId);
  if (!set.listed[index]) return nullptr;
  if (!set.decoded[index]) {
    set.decoded[index] = true;
    set.images[index] = ReadSkinPng(LanguagePath(id, false, language));
    set.present[index] = set.images[index].size() == Size(id);
  }
  if (!set.present[index]) return nullptr;
  if (!doubleSize) return &set.images[index];
  QImage& large = set.doubles[index];
  if (!set.doubleRead[index]) {
    set.doubleRead[index] = true;
    large = ReadSkinPng(LanguagePath(id, true, language));
    if (large.size() == set.images[index].size() * 2) {
      large.setDevicePixelRatio(2);
    } else {
      large = QImage();
    }
  }
  return large.isNull() ? &set.images[index] : &large;
}

const SkinImage& SkinImageCache::Decoded(std::size_t index) const {
  SkinImage& slot = slots_[index];
  if (read_[index] != Read::Decoded) {
    read_[index] = Read::Decoded;
    // Missing or undecodable: the slot stays empty, silently.
    slot.image = ReadSkinPng(Path(kFirstId + static_cast<int>(index), false));
    slot.width = slot.image.width();
    slot.height = slot.image.height();
  }
  return slot;
}

const SkinImageCache& SkinImageCache::Instance() {
  static const SkinImageCache cache(QStringLiteral(":/skin/"),
                                    qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1);
  return cache;
}

const SkinImage* SkinImageCache::Slot(int id) const {
  if (id < kFirstId || id > kLastId) return nullptr;
  return &Decoded(static_cast<std::size_t>(id - kFirstId));
}

const QImage* SkinImageCache::Image(int id) const { return ImageFor(id, 1, CurrentLanguage()); }

const QImage* SkinImageCache::ImageFor(int id, qreal devicePixelRatio) const {
  return ImageFor(id, devicePixelRatio, CurrentLanguage());
}

const QImage* SkinImageCache::ImageFor(int id, qreal devicePixelRatio, UiLanguage language) const {
  if (id < kFirstId || id > kLastId) return nullptr;
  if (devicePixelRatio > 1) doubleLoaded_ = true;
  if (language != UiLanguage::English) {
    if (const QImage* own = LanguageImage(id, devicePixelRatio > 1, language)) return own;
  }
  const SkinImage* slot = Slot(id);
  if (slot == nullptr || slot->IsEmpty()) return nullptr;
  if (devicePixelRatio <= 1) return &slot->image;
  const auto index = static_cast<std::size_t>(id - kFirstId);
  QImage& large = doubles_[index];
  if (!doubleRead_[index]) {
    doubleRead_[index] = true;
    large = ReadSkinPng(Path(id, true));
    if (large.size() == QSize(slot->width * 2, slot->height * 2)) {
      large.setDevicePixelRatio(2);
    } else {
      large = QImage();
    }
  }
  return large.isNull() ? &slot->image : &large;
}

QSize SkinImageCache::Size(int id) const {
  if (id < kFirstId || id > kLastId) return {0, 0};
  const auto index = static_cast<std::size_t>(id - kFirstId);
  SkinImage& slot = slots_[index];
  if (read_[index] == Read::No) {
    const QSize header = QImageReader(Path(id, false), "png").size();
    if (header.isValid() && !header.isEmpty()) {
      read_[index] = Read::SizeOnly;
      slot.width = header.width();
      slot.height = header.height();
    } else {
      Decoded(index);  // no header: whether it decodes at all settles it
    }
  }
  return {slot.width, slot.height};
}

int SkinImageCache::LoadedCount() const {
  int count = 0;
  for (std::size_t index = 0; index < slots_.size(); ++index) {
    count += Decoded(index).IsEmpty() ? 0 : 1;
  }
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
