#include "response/filter_math.h"

#include <cmath>

#include "params/list_choices.h"
#include "params/parameter_store.h"

namespace halvo {
namespace {

double LinearGain(double db) { return std::pow(10.0, db / 20.0); }

BiquadCoeffs Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
  return BiquadCoeffs{b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0, 1.0};
}

// Second-order low- or high-pass with the given alpha.
BiquadCoeffs PassSection(bool highPass, double f0, double fs, double outputGainDb,
                         double alphaPerSine) {
  const double w0 = kTwoPi * f0 / fs;
  const double c = std::cos(w0);
  const double alpha = std::sin(w0) * alphaPerSine;
  const double g = LinearGain(outputGainDb);
  const double a0 = 1.0 + alpha;
  const double a1 = -2.0 * c;
  const double a2 = 1.0 - alpha;
  if (highPass) {
    return Normalised(g * (1.0 + c) / 2.0, -g * (1.0 + c), g * (1.0 + c) / 2.0, a0, a1, a2);
  }
  return Normalised(g * (1.0 - c) / 2.0, g * (1.0 - c), g * (1.0 - c) / 2.0, a0, a1, a2);
}

// alpha = s / (2 Q): Q = 1/sqrt(2) gives s / sqrt(2), Q = 1/sqrt(3) gives s * sqrt(3) / 2.
double ButterworthAlphaPerSine() { return 1.0 / std::sqrt(2.0); }
double BesselAlphaPerSine() { return std::sqrt(3.0) / 2.0; }

struct ShelfTerms {
  double A, c, alpha, g;
};

ShelfTerms MakeShelfTerms(double f0, double fs, double outputGainDb, double slope, double gainDb) {
  const double w0 = kTwoPi * f0 / fs;
  const double A = std::pow(10.0, gainDb / 40.0);
  const double alpha = std::sin(w0) / 2.0 * std::sqrt((A + 1.0 / A) * (1.0 / slope - 1.0) + 2.0);
  return ShelfTerms{A, std::cos(w0), alpha, LinearGain(outputGainDb)};
}

}  // namespace

BiquadCoeffs CalcPeaking(double f0, double fs, double outputGainDb, double q, double gainDb) {
  const double w0 = kTwoPi * f0 / fs;
  const double c = std::cos(w0);
  const double A = std::pow(10.0, gainDb / 40.0);
  const double alpha = std::sin(w0) / (2.0 * q);
  const double g = LinearGain(outputGainDb);
  return Normalised(g * (1.0 + alpha * A), g * (-2.0 * c), g * (1.0 - alpha * A), 1.0 + alpha / A,
                    -2.0 * c, 1.0 - alpha / A);
}

BiquadCoeffs CalcLowShelf(double f0, double fs, double outputGainDb, double slope, double gainDb) {
  const auto [A, c, alpha, g] = MakeShelfTerms(f0, fs, outputGainDb, slope, gainDb);
  const double rootA2Alpha = 2.0 * std::sqrt(A) * alpha;
  return Normalised(
      g * A * ((A + 1.0) - (A - 1.0) * c + rootA2Alpha), g * 2.0 * A * ((A - 1.0) - (A + 1.0) * c),
      g * A * ((A + 1.0) - (A - 1.0) * c - rootA2Alpha), (A + 1.0) + (A - 1.0) * c + rootA2Alpha,
      -2.0 * ((A - 1.0) + (A + 1.0) * c), (A + 1.0) + (A - 1.0) * c - rootA2Alpha);
}

BiquadCoeffs CalcHighShelf(double f0, double fs, double outputGainDb, double slope, double gainDb) {
  const auto [A, c, alpha, g] = MakeShelfTerms(f0, fs, outputGainDb, slope, gainDb);
  const double rootA2Alpha = 2.0 * std::sqrt(A) * alpha;
  return Normalised(
      g * A * ((A + 1.0) + (A - 1.0) * c + rootA2Alpha), -2.0 * g * A * ((A - 1.0) + (A + 1.0) * c),
      g * A * ((A + 1.0) + (A - 1.0) * c - rootA2Alpha), (A + 1.0) - (A - 1.0) * c + rootA2Alpha,
      2.0 * ((A - 1.0) - (A + 1.0) * c), (A + 1.0) - (A - 1.0) * c - rootA2Alpha);
}

BiquadCoeffs CalcLowPassButterworth(double f0, double fs, double outputGainDb) {
  return PassSection(false, f0, fs, outputGainDb, ButterworthAlphaPerSine());
}
BiquadCoeffs CalcLowPassBessel(double f0, double fs, double outputGainDb) {
  return PassSection(false, f0, fs, outputGainDb, BesselAlphaPerSine());
}
BiquadCoeffs CalcHighPassButterworth(double f0, double fs, double outputGainDb) {
  return PassSection(true, f0, fs, outputGainDb, ButterworthAlphaPerSine());
}
BiquadCoeffs CalcHighPassBessel(double f0, double fs, double outputGainDb) {
  return PassSection(true, f0, fs, outputGainDb, BesselAlphaPerSine());
}
BiquadCoeffs CalcLowPassQ(double f0, double fs, double outputGainDb, double q) {
  return PassSection(false, f0, fs, outputGainDb, 1.0 / (2.0 * q));
}
BiquadCoeffs CalcHighPassQ(double f0, double fs, double outputGainDb, double q) {
  return PassSection(true, f0, fs, outputGainDb, 1.0 / (2.0 * q));
}

SectionTerms MakeSectionTerms(const BiquadCoeffs& c) {
  const double bSum = c.b0 + c.b1 + c.b2;
  const double aSum = c.a0 + c.a1 + c.a2;
  return SectionTerms{
      bSum * bSum, 4.0 * (4.0 * c.b0 * c.b2 + c.b0 * c.b1 + c.b1 * c.b2), 16.0 * c.b0 * c.b2,
      aSum * aSum, 4.0 * (4.0 * c.a0 * c.a2 + c.a0 * c.a1 + c.a1 * c.a2), 16.0 * c.a0 * c.a2};
}

PhiPair PhiOfFrequency(double hz) {
  const double s = std::sin(hz * kPiOverDisplayRate);
  const double phi = s * s;
  return PhiPair{static_cast<float>(phi), static_cast<float>(phi * phi)};
}

float SectionDb(const SectionTerms& t, float phi, float phi2, float previous) {
  const double p = phi;
  const double p2 = phi2;
  const double num = t.N0 - t.N1 * p + t.N2 * p2;
  const double den = t.D0 - t.D1 * p + t.D2 * p2;
  // Zero is the case the formula always guarded; negative values (rounding at a deep notch) and
  // non-finite ones (coefficients without a real solution) would put NaN into the curves.
  if (!(num > 0.0) || !(den > 0.0) || !std::isfinite(num) || !std::isfinite(den)) return previous;
  return static_cast<float>(10.0 * std::log(num) / kLn10 - 10.0 * std::log(den) / kLn10);
}

void AddCascadePass(const SectionTerms& t, int sections, std::span<const float> phi,
                    std::span<const float> phi2, std::span<float> out) {
  // The sections are identical, so one evaluation gives every section's value; adding it once
  // per section keeps the sum in the order of the cascade.
  float previous = 0.0f;
  const std::size_t n = out.size();
  for (std::size_t j = 0; j < n; ++j) {
    previous = SectionDb(t, phi[j], phi2[j], previous);
    for (int s = 0; s < sections; ++s) out[j] += previous;
  }
}

BiquadCoeffs BandSection(int qType, double f0, double qOrSlope, double gainDb) {
  switch (qType) {
    case 0:
      return CalcPeaking(f0, DisplaySampleRate, 0.0, qOrSlope, gainDb);
    case 2:
      return CalcHighShelf(f0, DisplaySampleRate, 0.0, qOrSlope, gainDb);
    default:
      return CalcLowShelf(f0, DisplaySampleRate, 0.0, qOrSlope, gainDb);
  }
}

double CrossoverShape::SectionQ() const {
  return bessel ? 1.0 / std::sqrt(3.0) : 1.0 / std::sqrt(2.0);
}

CrossoverShape CrossoverShapeOf(int page, int typeNumber) {
  // In the order of the type lists; any other type number takes the list's last entry.
  struct Sections {
    int count;
    bool bessel;
  };
  constexpr Sections kSub[] = {{4, false}, {2, false}, {1, false}, {2, true}, {1, true}};
  constexpr Sections kHighPass[] = {{1, false}, {2, false}};
  const bool sub = page == PageSub;
  const std::span<const std::string_view> names =
      ListChoices(sub ? kSubCrossoverList : kHighPassTypeList);
  const std::span<const Sections> sections(sub ? std::span<const Sections>(kSub)
                                               : std::span<const Sections>(kHighPass));
  const std::size_t i = typeNumber >= 0 && static_cast<std::size_t>(typeNumber) < names.size()
                            ? static_cast<std::size_t>(typeNumber)
                            : names.size() - 1;
  return {sections[i].count, sections[i].bessel, names[i].data()};
}

int CrossoverTypeCount(int page) {
  return static_cast<int>(
      ListChoices(page == PageSub ? kSubCrossoverList : kHighPassTypeList).size());
}

CrossoverCascade MakeCrossoverCascade(CrossoverSide side, int page, int typeNumber, double f0) {
  const bool highPass = side == CrossoverSide::kHighPass;
  const CrossoverShape shape = CrossoverShapeOf(page, typeNumber);
  if (shape.bessel) {
    return {highPass ? CalcHighPassBessel(f0, DisplaySampleRate, 0.0)
                     : CalcLowPassBessel(f0, DisplaySampleRate, 0.0),
            shape.sections};
  }
  return {highPass ? CalcHighPassButterworth(f0, DisplaySampleRate, 0.0)
                   : CalcLowPassButterworth(f0, DisplaySampleRate, 0.0),
          shape.sections};
}

}  // namespace halvo
