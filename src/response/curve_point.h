#pragma once

#include <cstdint>

namespace halvo {

enum PointKind : std::int32_t {
  kPointNone = 0,  // a slot of the 17 that the current page does not use
  kPointBand = 1,
  kPointHighPass = 2,
  kPointLowPass = 3,
};

inline constexpr int kCurvePointCount = 17;

// One band or crossover of the page shown on the response graph. Its number is its column in
// the point responses and its colour on the graph.
struct CurvePoint {
  std::int32_t FreqIndex = 0;
  // The band's gain code; for a high-pass or low-pass point the crossover type number.
  std::int32_t GainCode = 0;
  std::int32_t QIndex = 0;
  std::int32_t SlopeIndex = 0;
  std::int32_t QType = 0;
  std::int32_t Kind = kPointNone;
  // The store address the point was built from; the type record of a paired crossover, whose
  // frequency record is the address after it.
  std::uint32_t Address = 0;
  // Number of the fader (MyScrollBar member) bound to the point; 0 when there is none.
  std::int32_t Fader = 0;
  bool Paired = false;
  bool Disabled = false;
  bool Hidden = false;
  std::uint8_t Number = 0;

  std::int32_t TypeNumber() const { return GainCode; }
  void SetTypeNumber(std::int32_t type) { GainCode = type; }
  bool IsCrossover() const { return Kind == kPointHighPass || Kind == kPointLowPass; }
  // The record holding the frequency of a crossover (the band's own record for a band).
  std::uint32_t FrequencyAddress() const { return Paired ? Address + 1 : Address; }

  friend bool operator==(const CurvePoint&, const CurvePoint&) = default;
};

}  // namespace halvo
