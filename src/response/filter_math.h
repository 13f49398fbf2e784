#pragma once

// Second-order sections (biquads) that model the processor's equaliser bands and crossover
// filters for display, and their magnitude in dB. Nothing here is sent to the processor: it only
// receives table indices and codes.
//
//   BiquadCoeffs                     b0, b1, b2, a1, a2, a0 normalised by the raw a0 (a0 = 1)
//   CalcPeaking / CalcLowShelf / CalcHighShelf
//   CalcLowPassButterworth / CalcLowPassBessel / CalcHighPassButterworth / CalcHighPassBessel
//   SectionTerms, SectionDb          magnitude from phi = sin^2(w / 2) and phi^2
//   AddCascadePass                   adds a cascade's dB over a run of graph frequencies
//   PhiOfFrequency                   phi and phi^2 of a frequency in Hz
//   BandSection, CrossoverCascade    the section (and count) a band or crossover is drawn with

#include <cstddef>
#include <span>

namespace halvo {

inline constexpr double DisplaySampleRate = 48000.0;
// The angular constants are the ones the graph has always used, not the library's pi: keep them
// so curves stay identical to what operators know.
inline constexpr double kTwoPi = 6.2831852;
inline constexpr double kPiOverDisplayRate = 0.0000654498;
inline constexpr double kLn10 = 2.302585092994049898;

struct BiquadCoeffs {
  double b0 = 1.0;
  double b1 = 0.0;
  double b2 = 0.0;
  double a1 = 0.0;
  double a2 = 0.0;
  double a0 = 1.0;
};

// f0 and fs in Hz, outputGainDb and gainDb in dB. Q and the shelf slope S are plain numbers
// (values of the Q table).
BiquadCoeffs CalcPeaking(double f0, double fs, double outputGainDb, double q, double gainDb);
BiquadCoeffs CalcLowShelf(double f0, double fs, double outputGainDb, double slope, double gainDb);
BiquadCoeffs CalcHighShelf(double f0, double fs, double outputGainDb, double slope, double gainDb);
BiquadCoeffs CalcLowPassButterworth(double f0, double fs, double outputGainDb);
BiquadCoeffs CalcLowPassBessel(double f0, double fs, double outputGainDb);
BiquadCoeffs CalcHighPassButterworth(double f0, double fs, double outputGainDb);
BiquadCoeffs CalcHighPassBessel(double f0, double fs, double outputGainDb);
// Second-order low- and high-pass of any Q (what imported filter files ask for).
BiquadCoeffs CalcLowPassQ(double f0, double fs, double outputGainDb, double q);
BiquadCoeffs CalcHighPassQ(double f0, double fs, double outputGainDb, double q);

// The six products of a section's magnitude polynomials, computed once per section:
// |H|^2 = (N0 - N1 phi + N2 phi^2) / (D0 - D1 phi + D2 phi^2).
// Double precision on purpose: in single precision N0 and N1 phi cancel at low frequencies and a
// -12 dB band at 25 Hz reads -10.7 dB at its centre.
struct SectionTerms {
  double N0 = 0, N1 = 0, N2 = 0;
  double D0 = 0, D1 = 0, D2 = 0;
};
SectionTerms MakeSectionTerms(const BiquadCoeffs& c);

// phi = sin^2(f * pi / 48000) and phi^2 = sin^4(...) in single precision, as the graph keeps
// them per frequency.
struct PhiPair {
  float phi = 0.0f;
  float phi2 = 0.0f;
};
PhiPair PhiOfFrequency(double hz);

// Magnitude of one section in dB at one frequency. When the numerator or the denominator is not
// a positive finite number the logarithm has no meaning and `previous` (the value at the
// previous frequency of the same pass) is returned instead.
float SectionDb(const SectionTerms& t, float phi, float phi2, float previous);
inline float SectionDb(const BiquadCoeffs& c, float phi, float phi2, float previous = 0.0f) {
  return SectionDb(MakeSectionTerms(c), phi, phi2, previous);
}

// A cascade of `sections` identical sections over a run of frequencies: each section adds
// SectionDb(t, phi[j], phi2[j], previous) to out[j], previous being that section's value at
// j - 1 (0 at the first frequency). phi and phi2 are at least as long as out.
void AddCascadePass(const SectionTerms& t, int sections, std::span<const float> phi,
                    std::span<const float> phi2, std::span<float> out);

// Shape of an equaliser band by QType: 0 peaking, 2 high shelf, anything else low shelf.
// qOrSlope is Q for a peaking band and S for a shelf.
BiquadCoeffs BandSection(int qType, double f0, double qOrSlope, double gainDb);

// A crossover drawn as `sections` identical sections.
struct CrossoverCascade {
  BiquadCoeffs section;
  int sections = 0;
};
enum class CrossoverSide { kHighPass, kLowPass };
// What a crossover type number stands for on a page: the number of identical second-order
// sections, their Q (Butterworth 1/sqrt(2) or Bessel 1/sqrt(3)) and the type list's item text.
struct CrossoverShape {
  int sections = 1;
  bool bessel = false;
  const char* name = "";
  double SectionQ() const;
};
CrossoverShape CrossoverShapeOf(int page, int typeNumber);
// How many type numbers the page's type list offers (5 on the subwoofer page, 2 elsewhere).
int CrossoverTypeCount(int page);
// The section type and count of a crossover by the page it is on and its type number: the
// subwoofer page offers the Linkwitz 48/24, Butterworth 12 and Bessel 24/12 types, every other
// page Butterworth 12 (type 0) and 24 (any other type).
CrossoverCascade MakeCrossoverCascade(CrossoverSide side, int page, int typeNumber, double f0);

}  // namespace halvo
