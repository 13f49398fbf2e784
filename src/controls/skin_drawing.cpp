#include "controls/skin_drawing.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>
#include <cmath>

#include "controls/skin_image_cache.h"
#include "controls/ui_fonts.h"

namespace halvo {

namespace {

constexpr qreal kSkinTextCharWidth = 6;

// Pixel positions of the skin are rounded half to even, as everywhere in the controls.
int RoundHalfEven(qreal value) { return static_cast<int>(std::nearbyint(value)); }

qreal DeviceRatio(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  return device != nullptr ? device->devicePixelRatioF() : 1;
}

// The image of `id` for the painter's device: @2x on a high-density device.
const QImage* ImageForPainter(const QPainter& painter, int id) {
  return SkinImageCache::Instance().ImageFor(id, DeviceRatio(painter));
}

// An image whose pixel ratio is not the device's (the @2x images at 1.5, the 1x images at 3) is
// resampled: filtered, or edges and text would come out ragged.
class FilterWhenResampled {
 public:
  FilterWhenResampled(QPainter& painter, const QImage& image) : painter_(painter) {
    if (image.devicePixelRatio() == DeviceRatio(painter) ||
        painter.testRenderHint(QPainter::SmoothPixmapTransform)) {
      return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    set_ = true;
  }
  ~FilterWhenResampled() {
    if (set_) painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  }
  FilterWhenResampled(const FilterWhenResampled&) = delete;
  FilterWhenResampled& operator=(const FilterWhenResampled&) = delete;

 private:
  QPainter& painter_;
  bool set_ = false;
};

}  // namespace

void DrawSkinImage(QPainter& painter, int id, qreal x, qreal y, qreal angle, qreal width,
                   qreal height) {
  const QImage* image = ImageForPainter(painter, id);
  if (image == nullptr) return;
  // Geometry in image (1x) pixels, whichever image is drawn.
  const QSize natural = SkinImageCache::Instance().Size(id);
  if (angle == 360) angle = 0;
  if (angle != 0) {
    const qreal halfW = natural.width() / 2.0;
    const qreal halfH = natural.height() / 2.0;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(x + halfW, y + halfH);
    painter.rotate(angle);
    painter.drawImage(QPointF(-halfW, -halfH), *image);
    painter.restore();
    return;
  }
  if (height != 0) {
    const qreal w = width != 0 ? width : natural.width();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(x, y, w, height), *image);
    painter.restore();
    return;
  }
  const FilterWhenResampled filter(painter, *image);
  painter.drawImage(QPointF(x, y), *image);
}

void DrawSkinImage(QPainter& painter, QStringView id, qreal x, qreal y, qreal angle, qreal width,
                   qreal height) {
  DrawSkinImage(painter, SkinIdFromText(id), x, y, angle, width, height);
}

namespace {

// Draws the part of the image that covers `part` (image pixels) at the same place.
void DrawSkinPart(QPainter& painter, const QImage& image, const QRect& part) {
  const qreal scale = image.devicePixelRatio();
  const QRectF source(part.x() * scale, part.y() * scale, part.width() * scale,
                      part.height() * scale);
  const FilterWhenResampled filter(painter, image);
  painter.drawImage(QRectF(part), image, source);
}

}  // namespace

void DrawSkinFillVertical(QPainter& painter, int id, qreal row) {
  const QImage* image = ImageForPainter(painter, id);
  if (image == nullptr) return;
  const QSize natural = SkinImageCache::Instance().Size(id);
  const int top = std::max(0, RoundHalfEven(row));
  if (top >= natural.height()) return;
  DrawSkinPart(painter, *image, QRect(0, top, natural.width(), natural.height() - top));
}

void DrawSkinFillHorizontal(QPainter& painter, int id, qreal column) {
  const QImage* image = ImageForPainter(painter, id);
  if (image == nullptr) return;
  const QSize natural = SkinImageCache::Instance().Size(id);
  const int right = std::min(natural.width(), RoundHalfEven(column));
  if (right <= 0) return;
  DrawSkinPart(painter, *image, QRect(0, 0, right, natural.height()));
}

QFont SkinTextFont() {
  RegisterUiFonts();
  QFont font;
  // The skin's texts were laid out for a 12-pixel font with 6-pixel Latin characters. The
  // shipped monospaced face draws the Latin text the same on every machine; CJK glyphs come
  // from the WenQuanYi faces the system has.
  font.setFamilies({QString::fromLatin1(kUiMonoFontFamily),
                    QStringLiteral("WenQuanYi Micro Hei Mono"),
                    QStringLiteral("WenQuanYi Micro Hei")});
  font.setPixelSize(12);
  font.setWeight(QFont::Normal);
  font.setHintingPreference(QFont::PreferFullHinting);
  // Narrow the face to the 6-pixel digits the layouts were measured with (value windows are
  // about 30 pixels wide for five characters).
  const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
  if (advance > kSkinTextCharWidth) {
    font.setStretch(static_cast<int>(std::floor(100 * kSkinTextCharWidth / advance)));
  }
  return font;
}

QPoint SkinTextOrigin(const QString& text, QPoint position, int fieldWidth) {
  if (fieldWidth <= 0) return position;
  return {position.x() + 3 * (fieldWidth - static_cast<int>(text.size())), position.y()};
}

namespace {
const QFont& SkinTextFontOnce() {
  static const QFont font = SkinTextFont();
  return font;
}
}  // namespace

QRect SkinTextBounds(const QString& text, QPoint position, int fieldWidth) {
  const QFontMetrics metrics(SkinTextFontOnce());
  const QPoint origin = SkinTextOrigin(text, position, fieldWidth);
  return metrics.boundingRect(text)
      .translated(origin.x(), origin.y() + metrics.ascent())
      .adjusted(-2, -2, 2, 2);
}

void DrawSkinText(QPainter& painter, const QString& text, QRgb argb, QPoint position,
                  int fieldWidth) {
  const QFont& font = SkinTextFontOnce();
  const QPoint origin = SkinTextOrigin(text, position, fieldWidth);
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.setPen(QColor::fromRgba(argb));
  const QFontMetrics metrics(font);
  painter.drawText(QPoint(origin.x(), origin.y() + metrics.ascent()), text);
  painter.restore();
}

void DrawSkinText(QPainter& painter, const QString& text, QRgb argb, QStringView position,
                  int fieldWidth) {
  const qsizetype comma = position.indexOf(u',');
  if (comma < 0) return;
  bool okX = false;
  bool okY = false;
  const int x = position.left(comma).trimmed().toInt(&okX);
  const int y = position.mid(comma + 1).trimmed().toInt(&okY);
  if (!okX || !okY) return;
  DrawSkinText(painter, text, argb, QPoint(x, y), fieldWidth);
}

QImage RenderBackgroundUnder(QWidget& control) {
  const qreal dpr = control.devicePixelRatioF();
  QImage image(control.size() * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  QWidget* window = control.window();
  if (window == &control) return image;

  QPainter painter(&image);
  const QPoint controlInWindow = control.mapTo(window, QPoint(0, 0));
  const QRect controlRect(QPoint(0, 0), control.size());
  // Paints `widget` (and, when asked, its children) where it overlaps the control.
  auto renderPart = [&](QWidget* widget, QWidget::RenderFlags flags) {
    const QPoint widgetInWindow =
        widget == window ? QPoint(0, 0) : widget->mapTo(window, QPoint(0, 0));
    const QPoint shift = widgetInWindow - controlInWindow;  // widget origin in control pixels
    const QRect overlap = widget->rect().translated(shift) & controlRect;
    if (overlap.isEmpty()) return;
    widget->render(&painter, overlap.topLeft(), QRegion(overlap.translated(-shift)), flags);
  };

  // Walk from the window down to the control: each ancestor paints itself without children,
  // then the siblings stacked below the next widget on the path paint with their children. The
  // control and whatever lies above it stay out, so a recapture never picks up a stale knob.
  std::vector<QWidget*> path;
  for (QWidget* w = &control; w != nullptr && w != window; w = w->parentWidget()) path.push_back(w);
  QWidget* ancestor = window;
  renderPart(window, QWidget::DrawWindowBackground);
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    QWidget* onPath = *it;
    for (QObject* child : ancestor->children()) {
      if (child == onPath) break;
      auto* sibling = qobject_cast<QWidget*>(child);
      if (sibling == nullptr || sibling->isHidden() || sibling->isWindow()) continue;
      renderPart(sibling, QWidget::DrawChildren);
    }
    if (onPath != &control) renderPart(onPath, {});
    ancestor = onPath;
  }
  return image;
}

void SkinBuffers::CaptureBackground(QWidget& control, bool hideWhileCapturing) {
  (void)hideWhileCapturing;  // rendering never sees the control's own pixels
  background_ = RenderBackgroundUnder(control);
  CreateWorkingBuffer(control);
}

void SkinBuffers::CreateWorkingBuffer(const QWidget& control) {
  const qreal dpr = control.devicePixelRatioF();
  working_ = QImage(control.size() * dpr, QImage::Format_ARGB32_Premultiplied);
  working_.setDevicePixelRatio(dpr);
  working_.fill(Qt::transparent);
}

bool SkinBuffers::BeginRedraw() {
  if (background_.isNull() || working_.isNull()) return false;
  if (working_.size() == background_.size()) {
    working_ = background_.copy();
  } else {
    working_.fill(Qt::transparent);
    QPainter painter(&working_);
    painter.drawImage(QPoint(0, 0), background_);
  }
  return true;
}

void SkinBuffers::Present(QPainter& painter) const {
  if (working_.isNull()) return;
  painter.drawImage(QPoint(0, 0), working_);
}

void SkinBuffers::Release() {
  background_ = QImage();
  working_ = QImage();
}

}  // namespace halvo
