// The faders' images: strip, channel fader, sliders, knob and their caps, fills, value
// windows, shape buttons, bypass lamps and mute keys. Their geometry comes from the faders'
// own layout (controls/fader_layout.h), so an image always fits the control that draws it.

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "controls/fader_layout.h"
#include "controls/skin_palette.h"
#include "paint_kit.h"
#include "skin_table_parts.h"

namespace halvo::skingen {

namespace {

void Add(int id, QSize size, const char* user, const QString& role, SkinPainter paint) {
  AddSkinEntry(id, size, user, role, std::move(paint));
}

// ---- control geometry the images must fit (pixels, control coordinates) ----
// Sizes, track origins and travels come from the faders' own layout table.

// Equaliser strip; e is the tall-variant flag (EQNormalStyle).
FaderLayout StripLayout(int e) { return MakeFaderLayout(FaderKind::kEqStrip, 0, e); }
// Every vertical kind draws the strip's cap images, so the cap's width centres the groove.
int CapWidth() { return StripLayout(0).knobWidth; }
int CapHeight() { return StripLayout(0).knobHeight; }
QSize SliderKnob() {
  const FaderLayout l = MakeFaderLayout(FaderKind::kSlider, 0, 0);
  return {l.knobWidth, l.knobHeight};
}
int StripGrooveX() { return StripLayout(0).x0 + CapWidth() / 2; }
// Shape buttons fill their step of the strip's left edge but one pixel each way.
constexpr QSize kShapeButton(StripGeometry::kShapeWidth - 1, StripGeometry::kShapeStep - 1);
constexpr QSize kLamp(StripGeometry::kLampSize, StripGeometry::kLampSize);
constexpr int kStripGainSteps = 360;  // MaxValue of the strip; position 240 is 0 dB

// Channel faders (with and without mute button). Their background is drawn 2 pixels down.
FaderLayout ChannelLayout() { return MakeFaderLayout(FaderKind::kChannel, 0, 0); }
int ChannelGrooveX() { return ChannelLayout().x0 + CapWidth() / 2; }
constexpr int kChannelBackgroundTop = 2;

// Horizontal tracks: knob centre runs x0..x0 + travel, the knob's top at y0.
struct HorizontalTrack {
  int x0;
  int y0;
  int travel;
  int knobHeight;
  int GrooveY() const { return y0 + knobHeight / 2; }
};
HorizontalTrack Track(FaderKind kind, int hScrollSize) {
  const FaderLayout l = MakeFaderLayout(kind, hScrollSize, 0);
  return {l.x0, l.y0, l.travel, l.knobHeight};
}
// Sliders with HScrollSize 0 and 1, sliders with HScrollSize 2, 3, 4, the bottom strip's sliders.
HorizontalTrack TrackWide() { return Track(FaderKind::kSlider, 0); }
HorizontalTrack TrackSlim() { return Track(FaderKind::kSlider, 2); }
HorizontalTrack TrackCommon() { return Track(FaderKind::kMuteFillSlider, 0); }

constexpr int kGrooveWidth = 4;

// ---- faders ----

void ScaleTick(QPainter& p, qreal x1, qreal x2, qreal y, QColor colour) {
  p.setPen(QPen(colour, 1));
  p.drawLine(QPointF(x1, std::floor(y) + 0.5), QPointF(x2, std::floor(y) + 0.5));
}

void StripPlate(QPainter& p, QSize size) {
  const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
  QLinearGradient face(r.topLeft(), r.bottomLeft());
  face.setColorAt(0, QColor(0x30, 0x33, 0x38));
  face.setColorAt(1, QColor(0x27, 0x29, 0x2D));
  p.setBrush(face);
  p.setPen(QPen(QColor(0x17, 0x18, 0x1B), 1));
  p.drawRoundedRect(r, 4, 4);
  p.setPen(QPen(QColor(255, 255, 255, 22), 1));
  p.drawLine(QPointF(4, 1.5), QPointF(size.width() - 4, 1.5));
}

void PaintStripBackground(QPainter& p, QSize size, int e) {
  StripPlate(p, size);
  const int top = StripLayout(e).y0;
  const int bottom = StripLayout(e).y0 + StripLayout(e).travel;
  // Gain scale behind the cap: +12 .. -24 dB in 6 dB steps, 0 dB marked longer and brighter.
  for (int db = 12; db >= -24; db -= 6) {
    const int position = 240 + 10 * db;
    const qreal y =
        top + (kStripGainSteps - position) * StripLayout(e).travel / qreal(kStripGainSteps);
    const bool zero = db == 0;
    const QColor c = zero ? Rgb(skin::kLabel) : WithAlpha(skin::kLabelDim, 170);
    ScaleTick(p, zero ? 17 : 19, StripGrooveX() - 4, y, c);
    ScaleTick(p, StripGrooveX() + 4, zero ? 39 : 37, y, c);
  }
  VerticalGroove(p, StripGrooveX(), top, bottom, kGrooveWidth);
  // Readout well behind the gain, frequency and Q rows.
  const StripGeometry rows = MakeStripGeometry(e);
  const int wellTop = rows.gainRow - 3;
  const int wellBottom = rows.qRow + StripGeometry::kRowHeight;
  Well(p, QRectF(2, wellTop, size.width() - 4, wellBottom - wellTop), 2);
}

void PaintStripFill(QPainter& p, int e, QRgb colour) {
  const FaderLayout l = StripLayout(e);
  VerticalFill(p, StripGrooveX(), l.y0, l.y0 + l.travel + 1, kGrooveWidth, colour);
}

void PaintChannelBackground(QPainter& p, QSize size) {
  StripPlate(p, size);
  const FaderLayout l = ChannelLayout();
  const qreal top = l.y0 - kChannelBackgroundTop;
  const qreal bottom = top + l.travel;
  for (int i = 0; i <= 10; ++i) {
    const qreal y = top + i * l.travel / 10.0;
    const bool major = i % 5 == 0;
    const QColor c = major ? Rgb(skin::kLabel) : WithAlpha(skin::kLabelDim, 170);
    ScaleTick(p, major ? 14 : 17, ChannelGrooveX() - 7, y, c);
    ScaleTick(p, ChannelGrooveX() + 7, major ? 58 : 55, y, c);
  }
  VerticalGroove(p, ChannelGrooveX(), top, bottom, kGrooveWidth);
}

void PaintChannelFill(QPainter& p) {
  const FaderLayout l = ChannelLayout();
  VerticalFill(p, ChannelGrooveX(), l.y0, l.y0 + l.travel + 1, kGrooveWidth, skin::kAmber);
}

void PaintHorizontalBackground(QPainter& p, const HorizontalTrack& t) {
  const qreal y = t.GrooveY();
  for (int i = 0; i <= 10; ++i) {
    const qreal x = std::floor(t.x0 + i * t.travel / 10.0) + 0.5;
    const bool major = i % 5 == 0;
    const QColor c = major ? Rgb(skin::kLabel) : WithAlpha(skin::kLabelDim, 170);
    p.setPen(QPen(c, 1));
    p.drawLine(QPointF(x, y - (major ? 10 : 9)), QPointF(x, y - 7));
    p.drawLine(QPointF(x, y + 7), QPointF(x, y + (major ? 10 : 9)));
  }
  HorizontalGroove(p, y, t.x0, t.x0 + t.travel, kGrooveWidth);
}

void PaintHorizontalFill(QPainter& p, const HorizontalTrack& t, QRgb colour) {
  HorizontalFill(p, t.GrooveY(), t.x0 - 2, t.x0 + t.travel + 1, kGrooveWidth, colour);
}

void PaintValueBox(QPainter& p, QSize size) { Well(p, QRectF(QPointF(0, 0), size), 2.5); }

enum class CapStyle { Normal, Focus, Locked, Master };

void PaintVerticalCap(QPainter& p, QSize size, CapStyle style) {
  const QRectF box(QPointF(0, 0), size);
  switch (style) {
    case CapStyle::Focus:
      VerticalCap(p, box, QColor(0x70, 0x74, 0x7C), QColor(0x2E, 0x30, 0x35), Rgb(skin::kAmber),
                  Rgb(skin::kAmber));
      break;
    case CapStyle::Locked:
      VerticalCap(p, box, QColor(0x4C, 0x4E, 0x53), QColor(0x36, 0x38, 0x3C),
                  QColor(0x7C, 0x7F, 0x85), QColor(0, 0, 0, 0));
      break;
    default:
      VerticalCap(p, box, QColor(0x6C, 0x70, 0x78), QColor(0x2C, 0x2E, 0x33),
                  QColor(0xF2, 0xF3, 0xF5), QColor(0, 0, 0, 0));
  }
}

void PaintHorizontalCap(QPainter& p, QSize size, CapStyle style) {
  const QRectF box(QPointF(0, 0), size);
  switch (style) {
    case CapStyle::Locked:
      HorizontalCap(p, box, QColor(0x4C, 0x4E, 0x53), QColor(0x36, 0x38, 0x3C),
                    QColor(0x7C, 0x7F, 0x85), QColor(0, 0, 0, 0));
      break;
    case CapStyle::Master:
      HorizontalCap(p, box, QColor(0xA4, 0xA8, 0xAF), QColor(0x5A, 0x5E, 0x65),
                    QColor(0x14, 0x15, 0x17), QColor(0, 0, 0, 0));
      break;
    default:
      HorizontalCap(p, box, QColor(0x6C, 0x70, 0x78), QColor(0x2C, 0x2E, 0x33),
                    QColor(0xF2, 0xF3, 0xF5), QColor(0, 0, 0, 0));
  }
}

enum class Shape { Peak, LowShelf, HighShelf };
enum class ShapeState { Off, Lit, LockedLit };

void PaintShapeButton(QPainter& p, QSize size, Shape shape, ShapeState state) {
  const QRectF box(QPointF(0, 0), size);
  KeyCap(p, box, state == ShapeState::LockedLit ? KeyState::Locked : KeyState::Normal, 0, 2, false);
  QColor ink = Rgb(skin::kLabelDim);
  if (state == ShapeState::Lit) ink = Rgb(skin::kAmber);
  if (state == ShapeState::LockedLit) ink = QColor(0xB4, 0xB7, 0xBC);
  if (state == ShapeState::Lit) {
    p.setPen(QPen(WithAlpha(skin::kAmber, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 1.5, 1.5);
  }
  const qreal l = 3;
  const qreal r = size.width() - 3;
  const qreal top = 5;
  const qreal base = size.height() - 5;
  QPainterPath path;
  switch (shape) {
    case Shape::Peak:
      path.moveTo(l, base);
      path.cubicTo(l + 3.5, base, (l + r) / 2 - 1.5, top, (l + r) / 2, top);
      path.cubicTo((l + r) / 2 + 1.5, top, r - 3.5, base, r, base);
      break;
    case Shape::LowShelf:
      path.moveTo(l, top);
      path.lineTo(l + 2, top);
      path.cubicTo(l + 5, top, l + 4.5, base, l + 7.5, base);
      path.lineTo(r, base);
      break;
    case Shape::HighShelf:
      path.moveTo(l, base);
      path.lineTo(r - 7.5, base);
      path.cubicTo(r - 4.5, base, r - 5, top, r - 2, top);
      path.lineTo(r, top);
      break;
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

void PaintMuteMini(QPainter& p, QSize size, bool on, bool pressed) {
  const QRectF box(QPointF(0, 0), size);
  KeyCap(p, box, pressed ? KeyState::Pressed : KeyState::Normal, 0, 2, false);
  const QPointF centre(size.width() / 2.0, size.height() / 2.0 + (pressed ? 0.5 : 0));
  p.setPen(Qt::NoPen);
  if (on) {
    p.setBrush(WithAlpha(skin::kRed, 90));
    p.drawEllipse(centre, 3.6, 3.6);
  }
  p.setBrush(on ? Rgb(skin::kRed) : QColor(0x4A, 0x1C, 0x1A));
  p.drawEllipse(centre, 2.4, 2.4);
}

void PaintRotaryKnob(QPainter& p, QSize size) {
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  const qreal outer = size.width() / 2.0 - 2;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawEllipse(c + QPointF(0, 2), outer, outer);
  // Knurled skirt.
  QRadialGradient skirt(c, outer);
  skirt.setColorAt(0.8, QColor(0x2A, 0x2C, 0x30));
  skirt.setColorAt(1, QColor(0x18, 0x19, 0x1C));
  p.setBrush(skirt);
  p.drawEllipse(c, outer, outer);
  p.setPen(QPen(QColor(255, 255, 255, 30), 1.2));
  for (int i = 0; i < 48; ++i) {
    const qreal a = i * 2 * M_PI / 48;
    p.drawLine(c + QPointF(std::sin(a), -std::cos(a)) * (outer - 6),
               c + QPointF(std::sin(a), -std::cos(a)) * (outer - 1));
  }
  // Cap.
  const qreal cap = outer - 9;
  QLinearGradient face(c - QPointF(0, cap), c + QPointF(0, cap));
  face.setColorAt(0, QColor(0x66, 0x6A, 0x72));
  face.setColorAt(1, QColor(0x26, 0x28, 0x2C));
  p.setPen(QPen(QColor(0x0A, 0x0A, 0x0C), 1));
  p.setBrush(face);
  p.drawEllipse(c, cap, cap);
  QRadialGradient sheen(c - QPointF(cap * 0.3, cap * 0.45), cap);
  sheen.setColorAt(0, QColor(255, 255, 255, 50));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  p.drawEllipse(c, cap, cap);
  // Pointer (angle 0 points up; the control rotates the whole image).
  p.setPen(QPen(Rgb(skin::kAmber), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c - QPointF(0, cap - 4), c - QPointF(0, cap * 0.45));
}

}  // namespace

void BuildFaderEntries() {
  Add(101, {20, 16}, "fader", "kind 6 value window at (137,4); kind 7 with ValueType 0 at (135,5)",
      [](QPainter& p, QSize s) { PaintValueBox(p, s); });
  Add(102, {CapWidth(), CapHeight()}, "fader", "vertical fader cap (kinds 0, 1, 8), normal",
      [](QPainter& p, QSize s) { PaintVerticalCap(p, s, CapStyle::Normal); });
  Add(103, ChannelLayout().size, "fader",
      "kinds 0/8 lit track, full control size, cut below the cap centre",
      [](QPainter& p, QSize) { PaintChannelFill(p); });
  Add(104, ChannelLayout().size - QSize(0, kChannelBackgroundTop), "fader",
      "kinds 0/8 background (groove and scale) at (0,2)",
      [](QPainter& p, QSize s) { PaintChannelBackground(p, s); });
  Add(105, {26, 10}, "fader", "equaliser strip label \"EQ\" at (15,0) (LabelID default)",
      [](QPainter& p, QSize s) {
        Legend(p, QRectF(QPointF(0, 0), s), QStringLiteral("EQ"), Rgb(skin::kLabelDim), 8, true);
      });
  Add(107, {CapWidth(), CapHeight()}, "fader", "vertical fader cap, locked (grey)",
      [](QPainter& p, QSize s) { PaintVerticalCap(p, s, CapStyle::Locked); });
  Add(108, SliderKnob(), "fader", "horizontal slider cap, locked (grey)",
      [](QPainter& p, QSize s) { PaintHorizontalCap(p, s, CapStyle::Locked); });
  for (int e = 0; e <= 1; ++e) {
    const QSize strip(StripLayout(e).size);
    const QString variant =
        e == 0 ? QStringLiteral("equaliser strip") : QStringLiteral("tall equaliser strip");
    Add(e == 0 ? 113 : 374, strip, "fader",
        variant + QStringLiteral(" background: plate, gain scale, groove, readout well"),
        [e](QPainter& p, QSize s) { PaintStripBackground(p, s, e); });
    Add(e == 0 ? 112 : 375, strip, "fader", variant + QStringLiteral(" lit track, SING (amber)"),
        [e](QPainter& p, QSize) { PaintStripFill(p, e, skin::kAmber); });
    Add(e == 0 ? 276 : 376, strip, "fader",
        variant + QStringLiteral(" lit track, DISCO scene (ice blue)"),
        [e](QPainter& p, QSize) { PaintStripFill(p, e, skin::kDisco); });
    Add(e == 0 ? 272 : 377, strip, "fader",
        variant + QStringLiteral(" track, locked or bypassed (grey)"),
        [e](QPainter& p, QSize) { PaintStripFill(p, e, skin::kLocked); });
  }
  struct ShapeIds {
    int lit, off, locked;
    Shape shape;
    const char* name;
  };
  const ShapeIds shapes[] = {{129, 130, 300, Shape::Peak, "peaking (QType 0)"},
                             {131, 132, 301, Shape::LowShelf, "low shelf (QType 1)"},
                             {133, 134, 302, Shape::HighShelf, "high shelf (QType 2)"}};
  for (const ShapeIds& s : shapes) {
    const QString name = QString::fromLatin1(s.name);
    const Shape shape = s.shape;
    Add(s.lit, kShapeButton, "fader", QStringLiteral("strip shape button ") + name + ", chosen",
        [shape](QPainter& p, QSize z) { PaintShapeButton(p, z, shape, ShapeState::Lit); });
    Add(s.off, kShapeButton, "fader", QStringLiteral("strip shape button ") + name + ", not chosen",
        [shape](QPainter& p, QSize z) { PaintShapeButton(p, z, shape, ShapeState::Off); });
    Add(s.locked, kShapeButton, "fader",
        QStringLiteral("strip shape button ") + name + ", chosen, locked",
        [shape](QPainter& p, QSize z) { PaintShapeButton(p, z, shape, ShapeState::LockedLit); });
  }
  Add(135, {150, 40}, "fader",
      "kind 2 background for HScrollSize 0/1 (also kinds 3, 7): groove x 12..134 at y 27",
      [](QPainter& p, QSize) { PaintHorizontalBackground(p, TrackWide()); });
  Add(136, {150, 40}, "fader", "HScrollSize 0/1 lit track, SING",
      [](QPainter& p, QSize) { PaintHorizontalFill(p, TrackWide(), skin::kAmber); });
  Add(271, {150, 40}, "fader", "HScrollSize 0/1 track, locked or muted (grey)",
      [](QPainter& p, QSize) { PaintHorizontalFill(p, TrackWide(), skin::kLocked); });
  Add(275, {150, 40}, "fader", "HScrollSize 0/1 lit track, DISCO",
      [](QPainter& p, QSize) { PaintHorizontalFill(p, TrackWide(), skin::kDisco); });
  Add(137, SliderKnob(), "fader", "horizontal slider cap, normal",
      [](QPainter& p, QSize s) { PaintHorizontalCap(p, s, CapStyle::Normal); });
  Add(138, {38, 14}, "fader", "kind 4 value window at (57,1.5)",
      [](QPainter& p, QSize s) { PaintValueBox(p, s); });
  Add(139, {50, 14}, "fader", "kind 3 value window at (126,5)",
      [](QPainter& p, QSize s) { PaintValueBox(p, s); });
  Add(140, {137, 26}, "fader",
      "kind 2 background for HScrollSize 2/3/4 (also kind 4): groove x 7..129 at y 13",
      [](QPainter& p, QSize) { PaintHorizontalBackground(p, TrackSlim()); });
  Add(141, {137, 26}, "fader", "HScrollSize 2/3/4 lit track, SING",
      [](QPainter& p, QSize) { PaintHorizontalFill(p, TrackSlim(), skin::kAmber); });
  Add(273, {137, 26}, "fader", "HScrollSize 2/3/4 track, locked or muted (grey)",
      [](QPainter& p, QSize) { PaintHorizontalFill(p, TrackSlim(), skin::kLocked); });
  Add(277, {137, 26}, "fader", "HScrollSize 2/3/4 lit track, DISCO",
      [](QPainter& p, QSize) { PaintHorizontalFill(p, TrackSlim(), skin::kDisco); });
  Add(182, {102, 102}, "fader",
      "kind 5 rotary knob, pointer up at angle 0, rotated about its centre",
      [](QPainter& p, QSize s) { PaintRotaryKnob(p, s); });
  Add(220, {136, 28}, "fader", "kind 6 background: groove x 8..128 at y 13",
      [](QPainter& p, QSize) { PaintHorizontalBackground(p, TrackCommon()); });
  Add(221, {136, 28}, "fader", "kind 6 lit track",
      [](QPainter& p, QSize) { PaintHorizontalFill(p, TrackCommon(), skin::kAmber); });
  Add(274, {136, 28}, "fader", "kind 6 track while its mute is on (red)",
      [](QPainter& p, QSize) { PaintHorizontalFill(p, TrackCommon(), skin::kRed); });
  Add(383, SliderKnob(), "fader", "kind 6 cap (silver master cap)",
      [](QPainter& p, QSize s) { PaintHorizontalCap(p, s, CapStyle::Master); });
  Add(269, {30, 14}, "fader",
      "value window: kinds 0 (22,160), 8 (15,160), 2 HScrollSize 2 (138,4) and 3 (150,4), kind 7",
      [](QPainter& p, QSize s) { PaintValueBox(p, s); });
  Add(382, {32, 14}, "fader",
      "value window: HScrollSize 0 (66,0), 1 (37,0), 4 (138,4); kind 5 (36,120)",
      [](QPainter& p, QSize s) { PaintValueBox(p, s); });
  Add(270, {CapWidth(), CapHeight()}, "fader", "vertical fader cap, highlighted (selected band)",
      [](QPainter& p, QSize s) { PaintVerticalCap(p, s, CapStyle::Focus); });
  Add(294, kLamp, "fader", "strip bypass lamp, band active (green)", [](QPainter& p, QSize) {
    Lamp(p, {5.5, 5.5}, 4, skin::kGreen, true);
  });
  Add(295, kLamp, "fader", "strip bypass lamp, band bypassed (amber)", [](QPainter& p, QSize) {
    Lamp(p, {5.5, 5.5}, 4, skin::kAmber, true);
  });
  Add(308, {10, 10}, "fader", "fader mute key, mute on",
      [](QPainter& p, QSize s) { PaintMuteMini(p, s, true, false); });
  Add(309, {10, 10}, "fader", "fader mute key, mute on, held",
      [](QPainter& p, QSize s) { PaintMuteMini(p, s, true, true); });
  Add(310, {10, 10}, "fader", "fader mute key, mute off",
      [](QPainter& p, QSize s) { PaintMuteMini(p, s, false, false); });
  Add(311, {10, 10}, "fader", "fader mute key, mute off, held",
      [](QPainter& p, QSize s) { PaintMuteMini(p, s, false, true); });
}

}  // namespace halvo::skingen
