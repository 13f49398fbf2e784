#include "app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <vector>

#include "controls/skin_palette.h"
#include "paint_kit.h"

namespace halvo::skingen {

namespace {

constexpr qreal kUnits = 256;

// A shape of the icon: filled with a vertical gradient from `top` to `bottom` over the path's
// height (the same colour twice for a flat fill, alpha 0 for none), then stroked when
// strokeWidth > 0.
struct IconShape {
  QPainterPath path;
  QColor top;
  QColor bottom;
  QColor stroke;
  qreal strokeWidth = 0;
};

QPainterPath RoundedRect(const QRectF& r, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

QPainterPath Circle(QPointF centre, qreal radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

QPainterPath Line(QPointF from, QPointF to) {
  QPainterPath path(from);
  path.lineTo(to);
  return path;
}

std::vector<IconShape> Shapes() {
  const QColor none(0, 0, 0, 0);
  const QColor amber = Rgb(skin::kAmber);
  std::vector<IconShape> shapes;
  // The key: charcoal, lit from above, with a dark rim.
  shapes.push_back({RoundedRect(QRectF(12, 12, 232, 232), 44), QColor(0x4A, 0x4E, 0x56),
                    QColor(0x22, 0x24, 0x28), Rgb(skin::kPanelEdgeDark), 4});
  // The graph's display well.
  shapes.push_back({RoundedRect(QRectF(36, 36, 184, 104), 14), Rgb(skin::kWell),
                    QColor(0x1A, 0x1C, 0x20), QColor(0x5A, 0x5E, 0x66), 2});
  // Zero line of the graph.
  shapes.push_back(
      {Line(QPointF(48, 98), QPointF(208, 98)), none, none, WithAlpha(skin::kLabelDim, 150), 2});
  // A response curve: a lift in the lows, a cut in the mids, a gentle top.
  QPainterPath curve(QPointF(48, 92));
  curve.cubicTo(QPointF(70, 92), QPointF(78, 58), QPointF(100, 58));
  curve.cubicTo(QPointF(122, 58), QPointF(126, 118), QPointF(148, 118));
  curve.cubicTo(QPointF(170, 118), QPointF(178, 84), QPointF(208, 82));
  shapes.push_back({curve, none, none, amber, 9});
  // The selected band's marker on the peak.
  shapes.push_back({Circle(QPointF(100, 58), 11), Rgb(skin::kPointColours[0]),
                    Rgb(skin::kPointColours[0]), QColor(0xF4, 0xF6, 0xF8), 4});
  // Three faders: grooves, lit part below the caps, caps.
  const qreal grooveTop = 160;
  const qreal grooveBottom = 226;
  const qreal capY[] = {196, 172, 186};
  for (int i = 0; i < 3; ++i) {
    const qreal x = 80 + 48 * i;
    shapes.push_back({RoundedRect(QRectF(x - 5, grooveTop, 10, grooveBottom - grooveTop), 5),
                      Rgb(skin::kWell), Rgb(skin::kWell), none, 0});
    shapes.push_back({RoundedRect(QRectF(x - 3, capY[i], 6, grooveBottom - 2 - capY[i]), 3), amber,
                      amber, none, 0});
    shapes.push_back({RoundedRect(QRectF(x - 17, capY[i] - 8, 34, 16), 4), QColor(0xE6, 0xE8, 0xEC),
                      QColor(0x9A, 0x9E, 0xA6), QColor(0x18, 0x19, 0x1C), 2});
  }
  return shapes;
}

QString SvgColour(const QColor& c) { return c.name(QColor::HexRgb); }

QString SvgOpacity(const char* attribute, const QColor& c) {
  if (c.alpha() == 255) return {};
  return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(attribute)).arg(c.alphaF(), 0, 'f', 3);
}

QString PathData(const QPainterPath& path) {
  QString d;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    const QString point = QStringLiteral("%1 %2").arg(e.x, 0, 'f', 2).arg(e.y, 0, 'f', 2);
    switch (e.type) {
      case QPainterPath::MoveToElement:
        d += QStringLiteral("M") + point;
        break;
      case QPainterPath::LineToElement:
        d += QStringLiteral("L") + point;
        break;
      case QPainterPath::CurveToElement:
        d += QStringLiteral("C") + point;
        break;
      case QPainterPath::CurveToDataElement:
        d += QStringLiteral(" ") + point;
        break;
    }
  }
  return d;
}

}  // namespace

QImage PaintAppIcon(int size) {
  QImage image = Canvas(QSize(size, size));
  QPainter painter(&image);
  PreparePainter(painter);
  painter.scale(size / kUnits, size / kUnits);
  for (const IconShape& shape : Shapes()) {
    if (shape.top.alpha() != 0 || shape.bottom.alpha() != 0) {
      const QRectF box = shape.path.boundingRect();
      QLinearGradient fill(box.topLeft(), box.bottomLeft());
      fill.setColorAt(0, shape.top);
      fill.setColorAt(1, shape.bottom);
      painter.fillPath(shape.path, fill);
    }
    if (shape.strokeWidth > 0) {
      painter.strokePath(shape.path, QPen(shape.stroke, shape.strokeWidth, Qt::SolidLine,
                                          Qt::RoundCap, Qt::RoundJoin));
    }
  }
  return image;
}

QByteArray AppIconSvg() {
  QString defs;
  QString body;
  int gradients = 0;
  for (const IconShape& shape : Shapes()) {
    QString fill = QStringLiteral(" fill=\"none\"");
    if (shape.top.alpha() != 0 || shape.bottom.alpha() != 0) {
      if (shape.top == shape.bottom) {
        fill = QStringLiteral(" fill=\"%1\"").arg(SvgColour(shape.top)) +
               SvgOpacity("fill-opacity", shape.top);
      } else {
        const QRectF box = shape.path.boundingRect();
        const QString id = QStringLiteral("g%1").arg(++gradients);
        defs += QStringLiteral(
                    "<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" "
                    "y1=\"%2\" x2=\"0\" y2=\"%3\"><stop offset=\"0\" stop-color=\"%4\"/>"
                    "<stop offset=\"1\" stop-color=\"%5\"/></linearGradient>\n")
                    .arg(id)
                    .arg(box.top(), 0, 'f', 2)
                    .arg(box.bottom(), 0, 'f', 2)
                    .arg(SvgColour(shape.top), SvgColour(shape.bottom));
        fill = QStringLiteral(" fill=\"url(#%1)\"").arg(id);
      }
    }
    QString stroke;
    if (shape.strokeWidth > 0) {
      stroke = QStringLiteral(
                   " stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\" "
                   "stroke-linejoin=\"round\"")
                   .arg(SvgColour(shape.stroke))
                   .arg(shape.strokeWidth, 0, 'f', 2) +
               SvgOpacity("stroke-opacity", shape.stroke);
    }
    body += QStringLiteral("<path d=\"%1\"%2%3/>\n").arg(PathData(shape.path), fill, stroke);
  }
  const QString svg = QStringLiteral(
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                          "viewBox=\"0 0 256 256\">\n<defs>\n%1</defs>\n%2</svg>\n")
                          .arg(defs, body);
  return svg.toUtf8();
}

}  // namespace halvo::skingen
