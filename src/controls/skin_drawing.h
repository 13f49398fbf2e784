#pragma once

// Drawing operations on the skin images (see skin_image_cache.h for the overview).

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringView>

class QPainter;
class QWidget;

namespace halvo {

// Draws image `id` with its top-left corner at (x, y), at its natural size, or stretched to
// width x height when height is not 0 (width 0 keeps the natural width). A non-zero angle
// (degrees, clockwise; 360 counts as 0) rotates the image about its own centre, which stays at
// (x + image width / 2, y + image height / 2); the stretch does not apply to a rotated image.
void DrawSkinImage(QPainter& painter, int id, qreal x, qreal y, qreal angle = 0, qreal width = 0,
                   qreal height = 0);
void DrawSkinImage(QPainter& painter, QStringView id, qreal x, qreal y, qreal angle = 0,
                   qreal width = 0, qreal height = 0);

// The lit part of a vertical fader below its knob: image rows round(row)..bottom, full width,
// drawn where they lie in the image (the fill image has the control's size).
void DrawSkinFillVertical(QPainter& painter, int id, qreal row);
// The lit part of a horizontal slider left of its knob: image columns 0..round(column).
void DrawSkinFillHorizontal(QPainter& painter, int id, qreal column);

// Value texts: 12-pixel regular monospaced font (the shipped DejaVu Sans Mono), ARGB colour,
// top-left at the position. With fieldWidth n > 0 the text starts 3 * (n - length) pixels right
// of x, which centres it in a field of n characters of 6 pixels.
void DrawSkinText(QPainter& painter, const QString& text, QRgb argb, QPoint position,
                  int fieldWidth);
// The same with the position as text "x,y" (for example "30,160"); a malformed position draws
// nothing.
void DrawSkinText(QPainter& painter, const QString& text, QRgb argb, QStringView position,
                  int fieldWidth);
// Where DrawSkinText starts a text: x + 3 * (fieldWidth - length) when fieldWidth > 0.
QPoint SkinTextOrigin(const QString& text, QPoint position, int fieldWidth);
// The pixels DrawSkinText may paint for the text (its glyphs' bounds, anti-aliased edges
// included).
QRect SkinTextBounds(const QString& text, QPoint position, int fieldWidth);
// The font DrawSkinText uses.
QFont SkinTextFont();

// The two per-control pixel buffers. Buffers carry the control's device pixel ratio, so skins
// stay sharp on high-density screens; all coordinates are in device-independent pixels.
class SkinBuffers {
 public:
  // Replaces the background buffer with the pixels under `control`: everything its ancestors
  // and the siblings stacked below it paint there, rendered into an image (not grabbed from the
  // screen). The control itself and whatever is stacked above it are left out, so a recapture
  // never bakes a stale knob into the background; hideWhileCapturing is accepted and changes
  // nothing, because rendering needs no hide-and-repaint. Then the working buffer is recreated
  // at the control's size. Callers skip the capture while the application is closing.
  void CaptureBackground(QWidget& control, bool hideWhileCapturing = false);
  // Replaces the working buffer with a new one of the control's client size.
  void CreateWorkingBuffer(const QWidget& control);

  bool HasBackground() const { return !background_.isNull(); }
  bool HasWorking() const { return !working_.isNull(); }

  // The control draws its static layer onto the background once after a capture.
  QImage& Background() { return background_; }
  const QImage& Background() const { return background_; }
  QImage& Working() { return working_; }
  const QImage& Working() const { return working_; }

  // Starts a redraw: copies the background into the working buffer. False when a buffer is
  // missing (nothing to draw on yet).
  bool BeginRedraw();
  // Copies the working buffer to the painter in one block (call from paintEvent).
  void Present(QPainter& painter) const;
  // Frees both buffers.
  void Release();

 private:
  QImage background_;
  QImage working_;
};

// The parent's pixels under `control` (see SkinBuffers::CaptureBackground); usable on its own.
QImage RenderBackgroundUnder(QWidget& control);

}  // namespace halvo
