#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <complex>
#include <sstream>
#include <string>
#include <vector>

#include "params/value_tables.h"
#include "response/filter_math.h"

namespace halvo::test {

struct ExportLine {
  double hz = 0;
  double db = 0;
};

struct ExportText {
  std::vector<std::string> comments;
  std::vector<ExportLine> lines;
  std::vector<std::string> dbTexts;
};

inline double ParseNumber(const std::string& text) {
  double value = NAN;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(ec == std::errc() && ptr == text.data() + text.size()) << "not a number: " << text;
  return value;
}

// Comment lines start with '*'; every other line is "frequency dB" with one space.
inline ExportText ParseExport(const std::string& text) {
  ExportText result;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '*') {
      EXPECT_TRUE(result.lines.empty()) << "comment after the data: " << line;
      result.comments.push_back(line);
      continue;
    }
    const auto space = line.find(' ');
    EXPECT_NE(space, std::string::npos) << line;
    EXPECT_EQ(line.find(' ', space + 1), std::string::npos) << line;
    if (space == std::string::npos) continue;
    result.lines.push_back(
        {ParseNumber(line.substr(0, space)), ParseNumber(line.substr(space + 1))});
    result.dbTexts.push_back(line.substr(space + 1));
  }
  return result;
}

// The default image's music bands in SING: the 15-band list at Q 1.00, six gains changed.
inline const int kMusicSingGains[15] = {330, 250, 350, 250, 250, 250, 250, 400,
                                        250, 60,  250, 320, 250, 250, 300};

// |H(e^jw)| of one default music band, evaluated directly in complex arithmetic.
inline double MusicBandDb(int band, double hz) {
  const double f0 = FreqAt(FreqToIndex(DefaultBandFrequencies(15)[static_cast<std::size_t>(band)]));
  const BiquadCoeffs c =
      CalcPeaking(f0, DisplaySampleRate, 0, 1.0, (kMusicSingGains[band] - 250) / 10.0);
  const std::complex<double> z1 = std::polar(1.0, -2.0 * hz * kPiOverDisplayRate);
  const std::complex<double> z2 = z1 * z1;
  return 20.0 *
         std::log10(std::abs((c.b0 + c.b1 * z1 + c.b2 * z2) / (1.0 + c.a1 * z1 + c.a2 * z2)));
}

inline double MusicSingSumDb(double hz) {
  double sum = 0;
  for (int band = 0; band < 15; ++band) sum += MusicBandDb(band, hz);
  return sum;
}

// The default music page in SING: N log-spaced frequencies from 10 to 22000 Hz, each line the
// independently computed sum to the printed precision.
inline void ExpectMusicSingExport(const ExportText& e, int count) {
  ASSERT_EQ(static_cast<int>(e.lines.size()), count);
  for (int i = 0; i < count; ++i) {
    const double hz = 10.0 * std::pow(2200.0, static_cast<double>(i) / (count - 1));
    const ExportLine& l = e.lines[static_cast<std::size_t>(i)];
    ASSERT_NEAR(l.hz, hz, 5e-5 + hz * 1e-12) << "line " << i;
    ASSERT_NEAR(l.db, MusicSingSumDb(hz), 0.0005) << l.hz << " Hz";
  }
  // The six changed bands show at their centres with their sign; their size there depends on
  // the neighbours' overlap (the +15 dB band at 630 Hz reads about +11 dB beside -19 dB at
  // 1600 Hz), which the exact comparison above covers.
  const int changed[6] = {0, 2, 7, 9, 11, 14};
  for (int band : changed) {
    const double centre =
        FreqAt(FreqToIndex(DefaultBandFrequencies(15)[static_cast<std::size_t>(band)]));
    const ExportLine* nearest = &e.lines[0];
    for (const ExportLine& l : e.lines) {
      if (std::abs(std::log(l.hz / centre)) < std::abs(std::log(nearest->hz / centre)))
        nearest = &l;
    }
    const double nominal = (kMusicSingGains[band] - 250) / 10.0;
    EXPECT_GT(nearest->db * (nominal > 0 ? 1 : -1), 2.5) << centre << " Hz";
  }
}

}  // namespace halvo::test
