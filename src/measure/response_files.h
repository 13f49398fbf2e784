#pragma once

// The text files around a measurement: frequency-response text ("frequency magnitude_dB
// [phase]" per line, "*" comments), as measurement programs export it, and microphone
// calibration files (the same columns; "*", ";" and '"' begin comments; a sensitivity line is
// kept as information). Plus the averaging of several microphone positions.
//
//   ParseResponseText(text)        the response, or the first line that cannot be read
//   FormatResponseText(r, header)  "* " header lines, then one line per frequency
//   ParseCalibration(text)         the calibration points and the sensitivity line
//   ApplyCalibration(r, cal)       subtracts the microphone's deviation (linear in log frequency
//                                  between its points, its end values beyond them)
//   PowerAverage(responses)        10 log10 of the mean power per frequency
//
// Numbers: a point or a comma as the decimal separator, columns apart by blanks, tabs or
// semicolons; a line of one field is read as comma-separated columns ("1000,3.0"). A line whose
// first field is not a number is a header and skipped; a line that begins with a number but
// does not give both columns refuses the file with its line number.

#include <string>
#include <string_view>
#include <vector>

#include "measure/frequency_response.h"

namespace halvo {

struct ResponseTextResult {
  bool ok = false;
  FrequencyResponse response;
  std::vector<std::string> comments;  // without their comment mark
  int errorLine = 0;
  std::string error;
};
ResponseTextResult ParseResponseText(std::string_view text);
std::string FormatResponseText(const FrequencyResponse& response,
                               const std::vector<std::string>& header);

struct Calibration {
  std::vector<double> hz;
  std::vector<double> db;
  std::string sensitivity;  // the sensitivity line as written, "" when there is none
};
struct CalibrationResult {
  bool ok = false;
  Calibration calibration;
  int errorLine = 0;
  std::string error;
};
CalibrationResult ParseCalibration(std::string_view text);
void ApplyCalibration(FrequencyResponse& response, const Calibration& calibration);

// False with a reason when the responses do not share one grid (or there are none). Phases are
// dropped: positions a few decimetres apart have unrelated phases.
bool PowerAverage(const std::vector<FrequencyResponse>& responses, FrequencyResponse& average,
                  std::string& error);

}  // namespace halvo
