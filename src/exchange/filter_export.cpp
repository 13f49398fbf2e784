// A page's bands and crossovers written as a filter set that measurement and equaliser
// programs read, in the form the import reads back into the same records.

#include <cmath>
#include <optional>

#include "exchange/filter_mapping.h"
#include "exchange/filter_mapping_parts.h"
#include "params/number_reader.h"
#include "params/number_text.h"
#include "response/curve_host.h"
#include "response/filter_math.h"

namespace halvo {

using namespace filter_mapping_parts;

namespace {

// The shortest text of a value that the import reads back into the same table index.
template <class Check>
std::string RoundTripText(double value, int minDecimals, Check readsBack) {
  for (int decimals = minDecimals; decimals <= 9; ++decimals) {
    std::string text = FixedPointText(value, decimals);
    // ParseDecimal, not stod: the editor runs with the user's locale, whose separator may be ','.
    const std::optional<double> back = ParseDecimal(text);
    if (back && readsBack(*back)) return text;
  }
  return FixedPointText(value, 9);
}

}  // namespace

std::string ExportFilterText(const ParamModel& model, const FilterTarget& target) {
  auto work = TargetModel(model, target);
  NullCurveHost host;
  ResponseCurves curves(*work, host);
  curves.BuildCurvePoints();
  const PagePoints points = CollectPoints(curves);
  if (points.bands.empty()) return {};
  std::string out;
  int number = 0;
  const auto begin = [&](bool on) {
    std::string text = "Filter ";
    text.append(std::to_string(++number)).append(": ").append(on ? "ON " : "OFF ");
    return text;
  };
  for (int n : points.bands) {
    const CurvePoint& p = *curves.Point(n);
    const double gain = GainOfCode(p.GainCode);
    std::string line = begin(!p.Disabled);
    // Appended piece by piece: gcc 12 warns falsely (-Wrestrict) on "literal" + string.
    std::string fc = " Fc ";
    fc.append(FreqIndexToText(p.FreqIndex)).append(" Hz");
    std::string gainText = " Gain ";
    gainText.append(FixedPointText(gain, 1)).append(" dB");
    if (p.QType == 0) {
      line.append("PK").append(fc).append(gainText).append(" Q ").append(
          FixedPointText(QAt(p.QIndex), 2));
    } else {
      line += p.QType == 2 ? "HSC" : "LSC";
      const double slope = QAt(p.SlopeIndex);
      const double q = QOfSlope(slope, gain);
      if (std::isfinite(q)) {
        line.append(fc).append(gainText).append(" Q ").append(RoundTripText(
            q, 4, [&](double back) { return SlopeIndexOfQ(back, gain).index == p.SlopeIndex; }));
      } else {
        // No real Q has this slope at this gain: the slope itself, in dB per octave.
        line.append(" ")
            .append(RoundTripText(
                slope * 12.0, 1,
                [&](double back) { return SlopeIndexOfDbPerOctave(back).index == p.SlopeIndex; }))
            .append("dB")
            .append(fc)
            .append(gainText);
      }
    }
    out.append(line).append("\n");
  }
  for (int n : {points.highPass, points.lowPass}) {
    if (n < 0) continue;
    const CurvePoint& p = *curves.Point(n);
    const CrossoverShape shape = CrossoverShapeOf(target.page, p.TypeNumber());
    const bool highPass = p.Kind == kPointHighPass;
    const std::string word = std::string(highPass ? "HP" : "LP") + (shape.bessel ? "Q" : "");
    for (int s = 0; s < shape.sections; ++s) {
      out.append(begin(p.FreqIndex != 0))
          .append(word)
          .append(" Fc ")
          .append(FreqIndexToText(p.FreqIndex))
          .append(" Hz");
      if (shape.bessel) out.append(" Q ").append(FixedPointText(shape.SectionQ(), 4));
      out.append("\n");
    }
  }
  return out;
}

}  // namespace halvo
