#pragma once

// The application icon: a dark key with a response curve over three faders. It is one list of
// filled and stroked paths on a 256-unit square, so the PNG sizes and the scalable SVG are drawn
// from the same shapes.

#include <QByteArray>
#include <QImage>

namespace halvo::skingen {

// The icon at size x size pixels.
QImage PaintAppIcon(int size);
// The icon as a standalone SVG document (256 x 256 user units).
QByteArray AppIconSvg();

// The icon sizes the desktop expects, in pixels (plus the scalable SVG).
inline constexpr int kAppIconSizes[] = {48, 128, 256};

}  // namespace halvo::skingen
