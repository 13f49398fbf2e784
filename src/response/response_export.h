#pragma once

// The `response` verb of halvo-preset: the summed response (or one point's response) of a page
// of a preset file, as a frequency-response text file that measurement programs import.
//
//   halvo-preset response FILE --page P [--slot S] [--subpage E] [--points N] [--point K]
//
//   ParseResponseArgs      the arguments after the verb; false with a one-line reason
//   ExportFrequencies(n)   n frequencies log-spaced from 10 Hz to 22000 Hz
//   FormatResponseExport   the text for a model whose page and slot are set
//   RunResponseVerb        the whole verb: 0 done, 2 bad arguments or file (one line on err)
//   ResponseVerbHelp       the verb's --help text

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "params/model.h"

namespace halvo {

struct ResponseExportOptions {
  std::filesystem::path file;
  int page = -1;
  int slot = 0;     // 0 SING, 1 DISCO
  int subPage = 0;  // page 3: 0 echo, 1 reverb, 2 effect
  int points = 480;
  std::optional<int> point;  // one point's response instead of the sum
  bool help = false;
};

inline constexpr double kExportLowHz = 10.0;
inline constexpr double kExportHighHz = 22000.0;
inline constexpr int kExportMaxPoints = 100000;

bool ParseResponseArgs(std::span<const std::string> args, ResponseExportOptions& options,
                       std::string& error);
std::vector<double> ExportFrequencies(int count);

// The export of model.state's page, slot and sub-page. False with a reason when the chosen
// point does not exist on the page.
bool FormatResponseExport(ParamModel& model, const ResponseExportOptions& options,
                          std::chrono::system_clock::time_point now, std::string& text,
                          std::string& error);

std::string ResponseVerbHelp();
int RunResponseVerb(std::span<const std::string> args, std::ostream& out, std::ostream& err);
// The same on standard output and standard error, in the shape of halvo-preset's verb table.
int RunResponseVerb(const std::vector<std::string>& args);

}  // namespace halvo
