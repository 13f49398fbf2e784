#pragma once

// The filter-set verbs of halvo-preset:
//
//   halvo-preset import-filters PRESET FILTERS.txt --page P --slot S [--sub-page E] [--out FILE]
//   halvo-preset export-filters PRESET --page P --slot S [--sub-page E]
//
// import-filters prints the mapping report and writes the preset (to FILE, or back to PRESET)
// atomically; a file that cannot be read or is refused changes nothing. export-filters prints
// the page's bands as a filter set. Exit status 0 done, 2 bad arguments, file or refusal.

#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace halvo {

std::string ImportFiltersHelp();
std::string ExportFiltersHelp();
int RunImportFiltersVerb(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunExportFiltersVerb(std::span<const std::string> args, std::ostream& out, std::ostream& err);
// On standard output and standard error, in the shape of halvo-preset's verb table.
int RunImportFiltersVerb(const std::vector<std::string>& args);
int RunExportFiltersVerb(const std::vector<std::string>& args);

// Reads a filter file for the import: false with a reason for a file that cannot be opened or
// is over the size limit (checked before reading).
bool ReadFilterFile(const std::string& path, std::string& bytes, std::string& error);

}  // namespace halvo
