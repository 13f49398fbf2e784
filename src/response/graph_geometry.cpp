#include "response/graph_geometry.h"

#include <algorithm>
#include <cmath>

namespace halvo {

bool GraphGeometry::SetGraphSize(int width, int height) {
  if (width == width_ && height == height_) return false;
  width_ = width;
  height_ = height;
  zeroY_ = static_cast<int>(std::lround((Bottom() - kTop) * kTopDb / kSpanDb + kTop));
  frequencyCount_ = std::max(0, width - 45);
  pixelsPerDecade_ = static_cast<float>((RightEdge() - kLeft) / (std::log10(22000.0) - 1.0));
  return true;
}

double GraphGeometry::FreqToX(double hz) const {
  return (std::log10(hz) - 1.0) * pixelsPerDecade_ + kLeft;
}

double GraphGeometry::XToFreq(double x) const {
  return std::pow(10.0, 1.0 + (x - kLeft) / pixelsPerDecade_);
}

double GraphGeometry::DbToY(double db) const { return zeroY_ + db * (kTop - Bottom()) / kSpanDb; }

double GraphGeometry::GainCodeToY(int code) const {
  const double db = (code - 250) / 10.0;
  if (db > kTopDb) return kTop;
  if (db < kBottomDb) return Bottom();
  return DbToY(db);
}

int GraphGeometry::YToGainCode(double y) const {
  double db;
  if (y < kTop) {
    db = kTopDb;
  } else if (y > Bottom()) {
    db = kBottomDb;
  } else if (Bottom() > kTop) {
    db = (zeroY_ - y) * kSpanDb / (Bottom() - kTop);
  } else {
    db = 0.0;  // a graph without height has only its zero line
  }
  // nearbyint follows the default rounding mode: to nearest, halves to even.
  return static_cast<int>(std::nearbyint(db * 10.0 + 250.0));
}

}  // namespace halvo
