#pragma once

// The room-measurement verbs of halvo-preset:
//
//   halvo-preset sweep --out SWEEP.wav [--from HZ] [--to HZ] [--length S] [--rate HZ]
//                      [--level DBFS]
//   halvo-preset analyse SWEEP.wav CAPTURE.wav... [--smoothing 1/N|var|none]
//                        [--calibration FILE] [--out RESPONSE.txt]
//   halvo-preset fit-filters PRESET MEASUREMENT.txt --page P --slot S [--sub-page E]
//                            [--bands N] [--target flat|house|FILE] [--range LO-HI]
//                            [--max-boost DB] [--out FILE]
//
// Exit status 0 done, 2 bad arguments, a file that cannot be read or written, or a capture
// that the checks refuse (nothing is written then).

#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace halvo {

std::string SweepHelp();
std::string AnalyseHelp();
std::string FitFiltersHelp();
int RunSweepVerb(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunAnalyseVerb(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunFitFiltersVerb(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunSweepVerb(const std::vector<std::string>& args);
int RunAnalyseVerb(const std::vector<std::string>& args);
int RunFitFiltersVerb(const std::vector<std::string>& args);

}  // namespace halvo
