#pragma once

// A room that answers a sweep, in process and with a known response: what the measurement is
// tested against and what the demonstration measures when there is no microphone.
//
// The signal path: the page's equaliser as the virtual processor applies it (the sections the
// response curves draw, from the store), the room (low-frequency modes as peaks and dips, a
// treble slope as a high shelf, early reflections), the acoustic gain, then what the sound card
// adds when asked: latency, clock drift between output and input, noise, input gain and
// clipping.
//
//   RoomModel                     the room's parts; ExampleRoom() a typical small room
//   SeededRoom(seed, modes, dips) modes between 30 and 250 Hz from a seed, about `dips` of them
//                                 dips (the fit's statistics)
//   PageEqualiser(model, page, slot, subPage)   the sections of a page's points
//   SimulatedRoom::Capture(played, options)     what the microphone records
//   SimulatedRoom::Response(hz)                 the known transfer function
//   SimulatedRoom::KnownSpectrum(binHz, bins)   |H|^2 on the analysis bins

#include <complex>
#include <cstdint>
#include <span>
#include <vector>

#include "measure/frequency_response.h"
#include "params/model.h"
#include "response/filter_math.h"

namespace halvo {

struct RoomMode {
  double hz = 50.0;
  double gainDb = 6.0;  // negative: a dip
  double q = 5.0;
};

struct Reflection {
  double delayMs = 3.0;
  double gain = 0.3;  // relative to the direct sound; negative inverts
};

struct RoomModel {
  std::vector<RoomMode> modes;
  double trebleShelfHz = 4000.0;
  double trebleShelfDb = 0.0;
  std::vector<Reflection> reflections;
  double gainDb = -20.0;  // from the output at full scale to the input
};

RoomModel ExampleRoom();
RoomModel SeededRoom(std::uint32_t seed, int modeCount, int dipCount);

using EqualiserSections = std::vector<CrossoverCascade>;
EqualiserSections PageEqualiser(const ParamModel& model, int page, int slot, int subPage = 0);

struct CaptureOptions {
  double latencyS = 0.0;
  double tailS = 1.0;         // recorded after the sweep (and the latency) ended
  double driftPpm = 0.0;      // the input's clock runs this much faster than the output's
  double noiseDbfs = -300.0;  // white noise at the input, rms
  double inputGainDb = 0.0;
  bool clip = true;  // the input limits at full scale, as a converter does
  std::uint32_t noiseSeed = 1;
};

class SimulatedRoom {
 public:
  SimulatedRoom(RoomModel room, EqualiserSections equaliser, int rate = 48000);

  std::vector<float> Capture(std::span<const float> played, const CaptureOptions& options) const;
  // Noise alone, as the input records it during `seconds`.
  std::vector<float> NoiseOnly(double seconds, const CaptureOptions& options) const;
  std::complex<double> Response(double hz) const;
  PowerSpectrum KnownSpectrum(double binHz, std::size_t bins) const;
  // The known response on a grid, smoothed as the analysis smooths.
  FrequencyResponse KnownResponse(std::span<const double> grid, const Smoothing& smoothing) const;

  const RoomModel& Room() const { return room_; }
  int Rate() const { return rate_; }

 private:
  RoomModel room_;
  EqualiserSections equaliser_;
  std::vector<BiquadCoeffs> roomSections_;
  int rate_;
};

}  // namespace halvo
