#pragma once

// The equaliser fit: from a measured response and a target, the settings of a page's bands that
// bring the room closest to the target, chosen among the values the processor can take (the
// frequency table, the Q table, 0.1 dB gain steps), not a continuous fit rounded at the end.
//
//   FitTargetCurve           flat, a house curve (bass shelf and treble tilt) or a target file
//   FitOptions               page, scene slot, sub-page, band count, range, maximum boost
//   FitEqualiser(model, measured, options)
//
// What is fitted is the room alone: the page's current curve is taken out of the measurement
// first (it was measured through it), and the page's other points (crossovers, hidden bands)
// stay in the prediction as they are. The deviation is the rms of (room + equaliser - target)
// over the range with its mean removed: the level of the target is free.
//
// The search: each band starts on the largest remaining deviation (cuts on peaks, and boosts on
// dips where boosts are allowed), its Q and gain are searched over the tables, the frequency is
// moved step by step around the start; then every band is moved in frequency, Q and gain one
// table step at a time, and taken out and placed again, while the deviation still falls.

#include <string>
#include <vector>

#include "measure/frequency_response.h"
#include "params/model.h"

namespace halvo {

struct HouseCurve {
  double bassShelfDb = 4.0;  // added far below the corner
  double bassCornerHz = 120.0;
  double trebleTiltDbPerOctave = -0.5;  // from 1 kHz
};

struct FitTargetCurve {
  enum class Kind { kFlat, kHouse, kFile };
  Kind kind = Kind::kFlat;
  HouseCurve house;
  FrequencyResponse file;

  double DbAt(double hz) const;
};

struct FitOptions {
  int page = 0;
  int slot = 0;
  int subPage = 0;
  int bands = 8;
  double lowHz = 20.0;
  double highHz = 300.0;
  double maxBoostDb = 0.0;  // 0: cut only
  FitTargetCurve target;
};

struct FittedBand {
  int point = -1;  // the page's curve point the band is written to
  int address = -1;
  int freqIndex = 0;
  int qIndex = 0;
  int gainCode = 250;
  // The deviation (rms, the whole range's mean removed) over the band's own bandwidth, a third
  // of an octave at least: as measured, and with the fitted equaliser.
  double rmsBeforeDb = 0.0;
  double rmsAfterDb = 0.0;
};

struct EqualiserFit {
  bool ok = false;
  std::string error;
  FitOptions options;
  int bandsOffered = 0;           // the page's bands the fit may use
  std::vector<FittedBand> bands;  // the bands with a gain, by frequency (the page's band order)
  double rmsBeforeDb = 0.0;       // the room alone against the target
  double rmsAfterDb = 0.0;        // the room with the fitted equaliser
  // On the fit's grid (1/48 octave over the range).
  std::vector<double> hz;
  std::vector<double> roomDb;       // the measurement without the page's current curve
  std::vector<double> targetDb;     // the target, moved to the room's mean level
  std::vector<double> equaliserDb;  // the page's whole curve after the fit
  std::vector<double> predictedDb;  // room + equaliser
};

// The rms of the values with their mean removed.
double FlatnessRms(const std::vector<double>& deviation);

EqualiserFit FitEqualiser(const ParamModel& model, const FrequencyResponse& measured,
                          const FitOptions& options);

}  // namespace halvo
