#pragma once

// Drawing primitives of the skin generator: the few shapes every skin image is made of (key caps,
// lamps, grooves, display wells, legends), so all images share one light direction, one set of
// radii and one palette.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

namespace halvo::skingen {

QColor Rgb(QRgb rgba);
// Same hue, alpha replaced (0..255).
QColor WithAlpha(QRgb rgba, int alpha);

// A transparent image of the given size, ready to paint on.
QImage Canvas(QSize size);
// A painter with anti-aliasing on, for one image.
void PreparePainter(QPainter& painter);

// Legends and item texts use the shipped DejaVu Sans (fonts/), so the skin does not depend on the
// machine that regenerates it. Throws nothing: the generator checks the face once at start.
QFont LegendFont(int pixelSize, bool bold, int stretch = 100);
// Chinese legends are painted here, at generation time, with a system face that has the glyphs,
// so the editor needs no CJK face for its skin.
inline constexpr char kCjkLegendFamily[] = "WenQuanYi Micro Hei";
QFont CjkLegendFont(int pixelSize);
// Registers the shipped faces and finds the CJK face; true when all are in use, otherwise
// `missing` names what is not.
bool FontsAvailable(QString* missing);

// Draws `text` inside `box` with the given alignment; when it does not fit, the face is first
// narrowed (down to 75 % width), then made smaller (down to 7 px). Text in Chinese characters
// takes the CJK face, a little larger than `pixelSize`, made smaller until its inked glyphs fit.
void Legend(QPainter& painter, const QRectF& box, const QString& text, QColor colour, int pixelSize,
            bool bold, Qt::Alignment align = Qt::AlignCenter);
// Legend with a soft halo in the same colour, for lit legends and display texts.
void GlowLegend(QPainter& painter, const QRectF& box, const QString& text, QColor colour,
                int pixelSize, bool bold, Qt::Alignment align = Qt::AlignCenter);

enum class KeyState { Normal, Pressed, Lit, LitPressed, Locked, LockedLit, Disabled };

// A rectangular key cap lit from above. `lamp` colours the LED bar of lit states.
// Small keys (bar false) show their state by their legend or icon only.
void KeyCap(QPainter& painter, const QRectF& box, KeyState state, QRgb lamp, qreal radius = 3,
            bool bar = true);
// Legend colour that goes with a key state.
QColor KeyLegendColour(KeyState state);
// Vertical shift of a key's content: pressed keys sink by one pixel.
qreal KeySink(KeyState state);

// A round LED of radius r in a dark bezel; lit LEDs glow.
void Lamp(QPainter& painter, QPointF centre, qreal radius, QRgb colour, bool lit);

// A recessed display or groove: dark, with shade at the top and a highlight at the bottom edge.
void Well(QPainter& painter, const QRectF& box, qreal radius);

// Fader grooves and their lit fills. The groove is `width` wide, centred on the line.
void VerticalGroove(QPainter& painter, qreal x, qreal top, qreal bottom, qreal width);
void HorizontalGroove(QPainter& painter, qreal y, qreal left, qreal right, qreal width);
void VerticalFill(QPainter& painter, qreal x, qreal top, qreal bottom, qreal width, QRgb colour);
void HorizontalFill(QPainter& painter, qreal y, qreal left, qreal right, qreal width, QRgb colour);

// Fader caps. `grip` is the colour of the grip line across the cap; `rim` (alpha 0 = none)
// outlines the cap for the highlighted state.
void VerticalCap(QPainter& painter, const QRectF& box, QColor top, QColor bottom, QColor grip,
                 QColor rim);
void HorizontalCap(QPainter& painter, const QRectF& box, QColor left, QColor right, QColor grip,
                   QColor rim);

// A small downward triangle centred in box.
void DownArrow(QPainter& painter, const QRectF& box, QColor colour);

}  // namespace halvo::skingen
