#pragma once

// Geometry of the response graph: a logarithmic frequency axis from 10 Hz at x = 40 to 22000 Hz at
// the right edge, and a linear dB axis from +16 dB at y = 10 to -27 dB at the bottom. One graph
// frequency per pixel column from x = 40.

namespace halvo {

class GraphGeometry {
 public:
  static constexpr int kLeft = 40;
  static constexpr int kTop = 10;
  static constexpr double kTopDb = 16.0;
  static constexpr double kBottomDb = -27.0;
  static constexpr double kSpanDb = kTopDb - kBottomDb;  // 43 dB from top to bottom

  GraphGeometry() { SetGraphSize(0, 0); }

  // Recomputes everything from the drawing area's size in pixels; false when the size is the
  // stored one already (nothing changes then).
  bool SetGraphSize(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int RightEdge() const { return width_ - 5; }
  int Bottom() const { return height_ - 8; }
  int ZeroLineY() const { return zeroY_; }
  // Number of graph frequencies N; never negative.
  int FrequencyCount() const { return frequencyCount_; }
  float PixelsPerDecade() const { return pixelsPerDecade_; }

  double FreqToX(double hz) const;
  double XToFreq(double x) const;
  // Frequency of graph frequency j, drawn at x = 40 + j.
  double GraphFrequency(int j) const { return XToFreq(kLeft + j); }
  double DbToY(double db) const;
  double GainCodeToY(int code) const;
  // Rounded to the nearest code, halves to even.
  int YToGainCode(double y) const;

 private:
  int width_ = -1;
  int height_ = -1;
  int zeroY_ = 0;
  int frequencyCount_ = 0;
  float pixelsPerDecade_ = 0.0f;
};

}  // namespace halvo
