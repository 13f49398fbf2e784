#pragma once

// Skin images and the drawing operations every skinned control and the response graph are built
// from.
//
// Images are addressed by id only (101..394, embedded as ":/skin/<id>.png", each with a twice
// as large "<id>@2x.png"). The process-wide SkinImageCache decodes each image once, the first
// time it is asked for, so start-up decodes only what the first window shows and a ratio-1
// screen never decodes the @2x set; a size alone is read from the PNG header. The drawing
// operations take the @2x image when the painter's device has a pixel ratio above 1, so the skin
// stays sharp on high-density screens; sizes and positions stay in image (1x) pixels either way.
//
// Images with a legend also exist per language, "<code>/<id>.png" ("zh_CN/158.png", with its
// @2x): the lookups serve the copy of the language shown (CurrentLanguage()) where there is one,
// and the shared image otherwise. A switch of language therefore needs no reload: the next draw
// takes the other copy, decoded on first demand like every image, so a language decodes only
// the legends it shows and English never looks at a language folder.
// The drawing operations are free functions on a QPainter and read that cache:
//
//   DrawSkinImage(p, id, x, y)                  natural size, top-left at (x, y)
//   DrawSkinImage(p, id, x, y, 0, w, h)         stretched to w x h when h != 0
//   DrawSkinImage(p, id, x, y, angle)           rotated clockwise about the image's own centre
//   DrawSkinImage(p, u"142", x, y)              the id may be decimal text
//   DrawSkinFillVertical(p, id, row)            rows round(row)..bottom, at the same place
//   DrawSkinFillHorizontal(p, id, column)       columns 0..round(column), at the same place
//   DrawSkinText(p, text, 0xFFDDDDDD, "30,160", fieldWidth)
//
// An empty slot (missing or undecodable image, or any id 395..500) and an id outside 101..500
// draw nothing and report nothing.
//
// Each skinned control keeps a SkinBuffers: CaptureBackground renders the parent's pixels under
// the control into the background buffer (rendered, not grabbed from the screen, so it works
// offscreen and never contains the control's own stale picture); the control draws its static
// layer onto Background(); every redraw starts with BeginRedraw() (background -> working buffer),
// draws into Working(), then calls update(); paintEvent calls Present() to copy the working
// buffer to the screen in one block.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringView>
#include <array>
#include <iterator>
#include <vector>

#include "i18n/ui_language.h"

namespace halvo {

// One cache slot: the decoded image, or a null image with width and height 0.
struct SkinImage {
  QImage image;
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return image.isNull(); }
};

class SkinImageCache {
 public:
  static constexpr int kFirstId = 101;
  static constexpr int kLastId = 500;
  static constexpr int kSlotCount = kLastId - kFirstId + 1;  // 400
  static constexpr int kLastImageId = 394;                   // 395..500 are always empty

  // Serves "<prefix><id>.png" for the ids 101..500, and "<prefix><id>@2x.png" as well when
  // doubleSize is set; the default prefix is the embedded skin. A file system folder works as
  // well (the generator uses one: "skin/"). Files are read when an image is first asked for.
  explicit SkinImageCache(const QString& prefix = QStringLiteral(":/skin/"),
                          bool doubleSize = false);

  // The process-wide cache of the embedded skin (needs a QGuiApplication), serving the @2x
  // images when a screen has a pixel ratio above 1 at the first call.
  // Thread: user-interface thread only.
  static const SkinImageCache& Instance();

  // nullptr for an id outside 101..500; otherwise the slot, which may be empty.
  const SkinImage* Slot(int id) const;
  // nullptr when the id has no slot or its slot is empty; the image of the language shown.
  const QImage* Image(int id) const;
  // The image to draw on a device of the given pixel ratio: above 1 the @2x image (pixel ratio
  // 2), or the 1x image when the slot has none; nullptr as Image(). The first call above 1
  // turns the @2x set on when the constructor did not (a high-density screen attached later).
  // An @2x file of the wrong size is left out: what is drawn from it would move.
  const QImage* ImageFor(int id, qreal devicePixelRatio) const;
  // As above, for a given language rather than the one shown. A language's copy of the wrong
  // size is left out, as a stale @2x image is.
  const QImage* ImageFor(int id, qreal devicePixelRatio, UiLanguage language) const;
  // Whether the @2x images are served.
  bool DoubleSizeLoaded() const { return doubleLoaded_; }
  // Natural size; 0 x 0 for an empty slot or an id without a slot. Reads only the PNG header
  // of an image not decoded yet.
  QSize Size(int id) const;
  // Number of non-empty slots (decodes every image).
  int LoadedCount() const;

 private:
  enum class Read : unsigned char { No, SizeOnly, Decoded };

  // The decoded copies of one language's images. The folder is listed once, at the first
  // lookup: `listed` marks the ids that have a copy there.
  struct LanguageSet {
    bool folderRead = false;
    std::array<bool, kSlotCount> listed{};
    std::array<bool, kSlotCount> decoded{};
    std::array<bool, kSlotCount> present{};  // decoded, and of the shared image's size
    std::array<QImage, kSlotCount> images;
    std::array<bool, kSlotCount> doubleRead{};
    std::array<QImage, kSlotCount> doubles;
  };

  QString Path(int id, bool doubleSize) const;
  QString LanguagePath(int id, bool doubleSize, UiLanguage language) const;
  const SkinImage& Decoded(std::size_t index) const;
  const QImage* LanguageImage(int id, bool doubleSize, UiLanguage language) const;

  QString prefix_;
  // Filled on demand from a const cache, hence mutable (one thread).
  mutable std::array<SkinImage, kSlotCount> slots_;
  mutable std::array<Read, kSlotCount> read_{};
  mutable std::array<QImage, kSlotCount> doubles_;
  mutable std::array<bool, kSlotCount> doubleRead_{};
  mutable bool doubleLoaded_ = false;
  // Every language but English, which is the shared set.
  mutable std::array<LanguageSet, std::size(kUiLanguages) - 1> languages_;
};

// An id given as decimal text ("142", " 143 "); 0 (no slot) when the text is not a number.
int SkinIdFromText(QStringView text);
// "142,143" -> {142, 143}; an entry that is not a number becomes 0, which draws nothing.
std::vector<int> ParseSkinIdList(QStringView text);

}  // namespace halvo
