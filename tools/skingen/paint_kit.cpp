#include "paint_kit.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "controls/skin_palette.h"
#include "controls/ui_fonts.h"
#include "legend_table.h"

namespace halvo::skingen {

QColor Rgb(QRgb rgba) { return QColor::fromRgba(rgba); }

QColor WithAlpha(QRgb rgba, int alpha) {
  QColor c = QColor::fromRgba(rgba);
  c.setAlpha(alpha);
  return c;
}

QImage Canvas(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void PreparePainter(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont LegendFont(int pixelSize, bool bold, int stretch) {
  QFont font(QString::fromLatin1(kUiFontFamily));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStretch(stretch);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QFont CjkLegendFont(int pixelSize) {
  QFont font(QString::fromLatin1(kCjkLegendFamily));
  font.setPixelSize(pixelSize);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

bool FontsAvailable(QString* missing) {
  if (!RegisterUiFonts() ||
      QFontInfo(LegendFont(12, false)).family() != QLatin1String(kUiFontFamily)) {
    if (missing != nullptr) *missing = QStringLiteral("DejaVu Sans (the shipped :/fonts/)");
    return false;
  }
  if (QFontInfo(CjkLegendFont(12)).family() != QLatin1String(kCjkLegendFamily)) {
    if (missing != nullptr) {
      *missing = QStringLiteral("%1 (Debian package fonts-wqy-microhei)")
                     .arg(QLatin1String(kCjkLegendFamily));
    }
    return false;
  }
  return true;
}

namespace {

// The largest face, narrowed first, that fits `text` into `box`.
QFont FittingFont(const QRectF& box, const QString& text, int pixelSize, bool bold) {
  // Narrow a little before going smaller; squeeze harder only at the smallest size.
  for (int size = pixelSize; size >= 7; --size) {
    for (int stretch : {100, 92, 85}) {
      QFont font = LegendFont(size, bold, stretch);
      if (QFontMetricsF(font).horizontalAdvance(text) <= box.width()) return font;
    }
  }
  for (int stretch = 80; stretch > 60; stretch -= 5) {
    QFont font = LegendFont(7, bold, stretch);
    if (QFontMetricsF(font).horizontalAdvance(text) <= box.width()) return font;
  }
  return LegendFont(7, bold, 60);
}

// Baseline position that centres the font's cap height in the box (so legends sit optically in
// the middle, independent of descenders), snapped to whole pixels for crisp stems.
QPointF TextOrigin(const QRectF& box, const QString& text, const QFont& font, Qt::Alignment align) {
  const QFontMetricsF metrics(font);
  const qreal width = metrics.horizontalAdvance(text);
  qreal x = box.left();
  if (align & Qt::AlignHCenter) x = box.left() + (box.width() - width) / 2;
  if (align & Qt::AlignRight) x = box.right() - width;
  const qreal cap = metrics.capHeight();
  qreal baseline = box.top() + (box.height() + cap) / 2;
  if (align & Qt::AlignTop) baseline = box.top() + metrics.ascent();
  return {std::round(x), std::round(baseline)};
}

// Han characters need more pixels than Latin capitals to stay legible: the same legend role
// asks for a larger CJK face, never below kMinimumCjkPixels unless the box is too small.
constexpr int kMinimumCjkPixels = 12;
constexpr int kSmallestCjkPixels = 8;

int CjkPixelSize(int latinPixelSize) { return std::max(latinPixelSize + 3, kMinimumCjkPixels); }

struct PlacedLegend {
  QFont font;
  QPointF origin;
};

// The ink of a character that fills the ideographic square: legends are centred on it, so the
// items of one list and the keys of one row share a baseline whatever their characters' shapes.
QRectF CjkSquare(const QFont& font) {
  return QFontMetricsF(font).tightBoundingRect(QStringLiteral("\u56FD"));  // 国
}

// The largest CJK face whose ideographic square fits the box with a pixel to spare above and
// below (one size for every legend of a list or a row) and whose inked glyphs (the bounding
// rectangle, not the advance), placed, stay inside the box. Han glyphs are not narrowed: a
// squeezed character reads as a different one. Centred horizontally on the ink, vertically on
// the ideographic square, on whole pixels.
PlacedLegend PlaceCjkLegend(const QRectF& box, const QString& text, int latinPixelSize,
                            Qt::Alignment align) {
  PlacedLegend placed;
  for (int size = CjkPixelSize(latinPixelSize); size >= kSmallestCjkPixels; --size) {
    placed.font = CjkLegendFont(size);
    const QRectF ink = QFontMetricsF(placed.font).tightBoundingRect(text);
    const QRectF square = CjkSquare(placed.font);
    qreal x = box.left() - ink.left();
    if (align & Qt::AlignHCenter) x = box.left() + (box.width() - ink.width()) / 2 - ink.left();
    if (align & Qt::AlignRight) x = box.right() - ink.right();
    const qreal baseline =
        std::round(box.top() + (box.height() - square.height()) / 2 - square.top());
    placed.origin = {std::round(x), baseline};
    if (ink.width() <= box.width() && square.height() <= box.height() - 2 &&
        baseline + ink.top() >= box.top() && baseline + ink.bottom() <= box.bottom()) {
      break;
    }
  }
  return placed;
}

PlacedLegend PlaceLegend(const QRectF& box, const QString& text, int pixelSize, bool bold,
                         Qt::Alignment align) {
  if (NeedsCjkFace(text)) return PlaceCjkLegend(box, text, pixelSize, align);
  const QFont font = FittingFont(box, text, pixelSize, bold);
  return {font, TextOrigin(box, text, font, align)};
}

}  // namespace

void Legend(QPainter& painter, const QRectF& box, const QString& text, QColor colour, int pixelSize,
            bool bold, Qt::Alignment align) {
  const PlacedLegend placed = PlaceLegend(box, text, pixelSize, bold, align);
  painter.save();
  painter.setFont(placed.font);
  painter.setPen(colour);
  painter.drawText(placed.origin, text);
  painter.restore();
}

void GlowLegend(QPainter& painter, const QRectF& box, const QString& text, QColor colour,
                int pixelSize, bool bold, Qt::Alignment align) {
  const PlacedLegend placed = PlaceLegend(box, text, pixelSize, bold, align);
  const QFont& font = placed.font;
  const QPointF origin = placed.origin;
  painter.save();
  painter.setFont(font);
  QColor halo = colour;
  halo.setAlpha(38);
  painter.setPen(halo);
  for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)}) {
    painter.drawText(origin + d, text);
  }
  painter.setPen(colour);
  painter.drawText(origin, text);
  painter.restore();
}

void KeyCap(QPainter& painter, const QRectF& box, KeyState state, QRgb lamp, qreal radius,
            bool bar) {
  const QRectF body = box.adjusted(0.5, 0.5, -0.5, -0.5);
  const bool pressed = state == KeyState::Pressed || state == KeyState::LitPressed;
  const bool flat = state == KeyState::Disabled;
  QColor top(0x4A, 0x4E, 0x55);
  QColor bottom(0x30, 0x33, 0x38);
  if (pressed) {
    top = QColor(0x2A, 0x2C, 0x30);
    bottom = QColor(0x35, 0x38, 0x3D);
  }
  if (state == KeyState::Locked || state == KeyState::LockedLit) {
    top = QColor(0x3E, 0x40, 0x44);
    bottom = QColor(0x33, 0x35, 0x38);
  }
  if (flat) {
    top = QColor(0x2E, 0x30, 0x34);
    bottom = QColor(0x2A, 0x2C, 0x30);
  }
  painter.save();
  // Drop shadow below raised keys.
  if (!pressed && !flat) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawRoundedRect(body.translated(0, 1), radius, radius);
  }
  QLinearGradient face(body.topLeft(), body.bottomLeft());
  face.setColorAt(0, top);
  face.setColorAt(1, bottom);
  painter.setBrush(face);
  painter.setPen(QPen(QColor(0x0C, 0x0D, 0x0F), 1));
  painter.drawRoundedRect(body, radius, radius);
  // Top highlight of a raised key; inner shade of a pressed one.
  painter.setBrush(Qt::NoBrush);
  if (!pressed && !flat) {
    painter.setPen(QPen(QColor(255, 255, 255, 46), 1));
    painter.drawLine(QPointF(body.left() + radius, body.top() + 1),
                     QPointF(body.right() - radius, body.top() + 1));
  } else if (pressed) {
    painter.setPen(QPen(QColor(0, 0, 0, 110), 1));
    painter.drawLine(QPointF(body.left() + radius, body.top() + 1),
                     QPointF(body.right() - radius, body.top() + 1));
  }
  // LED bar along the bottom edge: dark when unlit, glowing when lit, grey when locked.
  const qreal barH = box.height() >= 22 ? 3 : 2;
  const QRectF ledBar(body.left() + 5, body.bottom() - barH - 2 + KeySink(state), body.width() - 10,
                      barH);
  // A held key lights its bar as well, so a press is seen even on keys without a lit state.
  const bool glowing = state == KeyState::Lit || pressed;
  if (lamp == 0) lamp = skin::kAmber;
  QColor barColour(0x1A, 0x1B, 0x1E);
  if (glowing) barColour = Rgb(lamp);
  if (state == KeyState::LockedLit) barColour = Rgb(skin::kLocked).lighter(125);
  if (bar && !flat && ledBar.width() > 4) {
    if (glowing) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(WithAlpha(lamp, 70));
      painter.drawRoundedRect(ledBar.adjusted(-2, -1.5, 2, 1.5), 2, 2);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(barColour);
    painter.drawRoundedRect(ledBar, 1, 1);
  }
  painter.restore();
}

QColor KeyLegendColour(KeyState state) {
  switch (state) {
    case KeyState::Lit:
    case KeyState::LitPressed:
      return QColor(0xF4, 0xF5, 0xF7);
    case KeyState::Locked:
    case KeyState::LockedLit:
      return QColor(0x8A, 0x8D, 0x93);
    case KeyState::Disabled:
      return Rgb(skin::kLabelDisabled);
    case KeyState::Pressed:
      return QColor(0xE6, 0xE7, 0xEA);
    case KeyState::Normal:
      break;
  }
  return Rgb(skin::kLabel);
}

qreal KeySink(KeyState state) {
  return state == KeyState::Pressed || state == KeyState::LitPressed ? 1 : 0;
}

void Lamp(QPainter& painter, QPointF centre, qreal radius, QRgb colour, bool lit) {
  painter.save();
  painter.setPen(Qt::NoPen);
  // Bezel.
  QLinearGradient bezel(centre - QPointF(0, radius + 1), centre + QPointF(0, radius + 1));
  bezel.setColorAt(0, QColor(0x0E, 0x0F, 0x11));
  bezel.setColorAt(1, QColor(0x4A, 0x4D, 0x53));
  painter.setBrush(bezel);
  painter.drawEllipse(centre, radius + 1, radius + 1);
  QRadialGradient body(centre - QPointF(radius * 0.3, radius * 0.35), radius * 1.2);
  const QColor c = Rgb(colour);
  if (lit) {
    body.setColorAt(0, c.lighter(170));
    body.setColorAt(0.45, c);
    body.setColorAt(1, c.darker(150));
  } else {
    body.setColorAt(0, c.darker(300));
    body.setColorAt(1, c.darker(600));
  }
  painter.setBrush(body);
  painter.drawEllipse(centre, radius, radius);
  // Specular dot.
  painter.setBrush(QColor(255, 255, 255, lit ? 150 : 40));
  painter.drawEllipse(centre - QPointF(radius * 0.35, radius * 0.4), radius * 0.28, radius * 0.22);
  painter.restore();
}

void Well(QPainter& painter, const QRectF& box, qreal radius) {
  const QRectF r = box.adjusted(0.5, 0.5, -0.5, -0.5);
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 26));  // lower highlight edge
  painter.drawRoundedRect(r.translated(0, 1), radius, radius);
  QLinearGradient face(r.topLeft(), r.bottomLeft());
  face.setColorAt(0, QColor(0x08, 0x09, 0x0A));
  face.setColorAt(0.3, Rgb(skin::kWell));
  face.setColorAt(1, QColor(0x15, 0x16, 0x19));
  painter.setBrush(face);
  painter.setPen(QPen(QColor(0x05, 0x05, 0x06), 1));
  painter.drawRoundedRect(r, radius, radius);
  painter.restore();
}

void VerticalGroove(QPainter& painter, qreal x, qreal top, qreal bottom, qreal width) {
  Well(painter, QRectF(x - width / 2, top - width / 2, width, bottom - top + width), width / 2);
}

void HorizontalGroove(QPainter& painter, qreal y, qreal left, qreal right, qreal width) {
  Well(painter, QRectF(left - width / 2, y - width / 2, right - left + width, width), width / 2);
}

void VerticalFill(QPainter& painter, qreal x, qreal top, qreal bottom, qreal width, QRgb colour) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(WithAlpha(colour, 60));
  painter.drawRoundedRect(QRectF(x - width / 2 - 1, top, width + 2, bottom - top), 2, 2);
  QLinearGradient core(QPointF(x - width / 2, 0), QPointF(x + width / 2, 0));
  core.setColorAt(0, Rgb(colour).darker(130));
  core.setColorAt(0.5, Rgb(colour).lighter(125));
  core.setColorAt(1, Rgb(colour).darker(130));
  painter.setBrush(core);
  painter.drawRoundedRect(QRectF(x - width / 2 + 0.5, top, width - 1, bottom - top), 1, 1);
  painter.restore();
}

void HorizontalFill(QPainter& painter, qreal y, qreal left, qreal right, qreal width, QRgb colour) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(WithAlpha(colour, 60));
  painter.drawRoundedRect(QRectF(left, y - width / 2 - 1, right - left, width + 2), 2, 2);
  QLinearGradient core(QPointF(0, y - width / 2), QPointF(0, y + width / 2));
  core.setColorAt(0, Rgb(colour).darker(130));
  core.setColorAt(0.5, Rgb(colour).lighter(125));
  core.setColorAt(1, Rgb(colour).darker(130));
  painter.setBrush(core);
  painter.drawRoundedRect(QRectF(left, y - width / 2 + 0.5, right - left, width - 1), 1, 1);
  painter.restore();
}

void VerticalCap(QPainter& painter, const QRectF& box, QColor top, QColor bottom, QColor grip,
                 QColor rim) {
  const QRectF r = box.adjusted(0.5, 0.5, -0.5, -0.5);
  painter.save();
  QLinearGradient face(r.topLeft(), r.bottomLeft());
  face.setColorAt(0, top);
  face.setColorAt(0.48, top.darker(115));
  face.setColorAt(0.52, bottom.lighter(110));
  face.setColorAt(1, bottom);
  painter.setBrush(face);
  painter.setPen(QPen(rim.alpha() > 0 ? rim : QColor(0x08, 0x08, 0x09), 1));
  painter.drawRoundedRect(r, 2, 2);
  // Ribs above and below the grip line, and the grip line itself.
  const qreal mid = box.top() + box.height() / 2;
  painter.setPen(QPen(QColor(255, 255, 255, 34), 1));
  for (qreal dy : {-5.0, -3.0, 3.0, 5.0}) {
    if (std::abs(dy) + 2 < box.height() / 2) {
      painter.drawLine(QPointF(r.left() + 3, mid + dy - 0.5),
                       QPointF(r.right() - 3, mid + dy - 0.5));
    }
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(grip);
  painter.drawRect(QRectF(r.left() + 1, mid - 1, r.width() - 2, 2));
  painter.restore();
}

void HorizontalCap(QPainter& painter, const QRectF& box, QColor left, QColor right, QColor grip,
                   QColor rim) {
  const QRectF r = box.adjusted(0.5, 0.5, -0.5, -0.5);
  painter.save();
  QLinearGradient face(r.topLeft(), r.bottomLeft());
  face.setColorAt(0, left);
  face.setColorAt(1, right);
  painter.setBrush(face);
  painter.setPen(QPen(rim.alpha() > 0 ? rim : QColor(0x08, 0x08, 0x09), 1));
  painter.drawRoundedRect(r, 2, 2);
  // A one-pixel core on the middle column (caps are an odd number of pixels wide, so the line
  // stays on whole pixels) with softer neighbours.
  const qreal mid = box.left() + std::floor(box.width() / 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 30));
  for (qreal dx : {-4.0, 4.0}) painter.drawRect(QRectF(mid + dx, r.top() + 3, 1, r.height() - 6));
  QColor side = grip;
  side.setAlpha(grip.alpha() / 2);
  painter.setBrush(side);
  painter.drawRect(QRectF(mid - 1, r.top() + 1.5, 3, r.height() - 3));
  painter.setBrush(grip);
  painter.drawRect(QRectF(mid, r.top() + 1.5, 1, r.height() - 3));
  painter.restore();
}

void DownArrow(QPainter& painter, const QRectF& box, QColor colour) {
  const qreal w = std::min(box.width(), box.height() * 1.6);
  const qreal h = w / 1.8;
  const QPointF c = box.center();
  QPainterPath path;
  path.moveTo(c.x() - w / 2, c.y() - h / 2);
  path.lineTo(c.x() + w / 2, c.y() - h / 2);
  path.lineTo(c.x(), c.y() + h / 2);
  path.closeSubpath();
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPath(path);
  painter.restore();
}

}  // namespace halvo::skingen
