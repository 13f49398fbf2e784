#include "exchange/filter_verbs.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "exchange/filter_mapping.h"
#include "exchange/filter_text.h"
#include "params/preset_file.h"
#include "params/store_ops.h"

namespace halvo {
namespace {

constexpr int kBadInput = 2;

struct VerbArgs {
  std::vector<std::string> files;
  FilterTarget target;
  bool havePage = false;
  bool haveSlot = false;
  std::string out;
};

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

bool ParseVerbArgs(std::span<const std::string> args, bool allowOut, VerbArgs& v,
                   std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) {
      v.files.push_back(arg);
      continue;
    }
    const bool known = arg == "--page" || arg == "--slot" || arg == "--sub-page" ||
                       arg == "--subpage" || (allowOut && arg == "--out");
    if (!known) {
      error = "unknown option " + arg;
      return false;
    }
    if (i + 1 >= args.size()) {
      error = arg + " needs a value";
      return false;
    }
    const std::string& text = args[++i];
    if (arg == "--out") {
      v.out = text;
      continue;
    }
    const std::optional<int> value = ParseInt(text);
    const auto bad = [&](const char* range) {
      error = arg + " must be " + range + ", not '" + text + "'";
      return false;
    };
    if (arg == "--page") {
      if (!value || *value < 0 || *value >= kPageCount) return bad("a page number 0..10");
      v.target.page = *value;
      v.havePage = true;
    } else if (arg == "--slot") {
      if (!value || (*value != kSlotSing && *value != kSlotDisco))
        return bad("0 (SING) or 1 (DISCO)");
      v.target.slot = *value;
      v.haveSlot = true;
    } else {
      if (!value || *value < 0 || *value > 2) return bad("0 (echo), 1 (reverb) or 2 (effect)");
      v.target.subPage = *value;
    }
  }
  if (!v.havePage || !v.haveSlot) {
    error = "--page P and --slot S are required";
    return false;
  }
  return true;
}

std::unique_ptr<ParamModel> LoadPreset(const std::string& path, std::string& error) {
  auto model = std::make_unique<ParamModel>();
  InitializeParamModel(*model);
  if (!ReadPresetFile(path, model->store, error)) return nullptr;
  return model;
}

}  // namespace

const char* ImportFiltersHelp() {
  return "Usage: halvo-preset import-filters PRESET FILTERS.txt --page P --slot S [--sub-page E]\n"
         "                                   [--out FILE]\n"
         "Maps the equaliser filters of FILTERS.txt (the 'Filter N: ON PK Fc ... Hz Gain ... dB\n"
         "Q ...' text of room-measurement programs and equaliser configurations) onto the bands\n"
         "and crossovers of page P in scene slot S of the preset, prints the mapping report and\n"
         "writes the preset to FILE, or back to PRESET without --out (atomically).\n"
         "  --page P       page 0..7\n"
         "  --slot S       0 SING or 1 DISCO (shared records are written to both)\n"
         "  --sub-page E   on page 3: 0 echo (default), 1 reverb, 2 effect\n"
         "  --out FILE     write the result here and leave PRESET as it is\n"
         "A filter line that cannot be read, a file over 1 MB or not text, more filters than the\n"
         "page has bands, or no filter the page can take: a message, and nothing is written.\n"
         "Exit status 0 done, 2 bad arguments, file or refusal.\n";
}

const char* ExportFiltersHelp() {
  return "Usage: halvo-preset export-filters PRESET --page P --slot S [--sub-page E]\n"
         "Prints the equaliser bands and crossovers of page P in scene slot S of the preset as\n"
         "filter lines ('Filter N: ON PK Fc ... Hz Gain ... dB Q ...'; shelves as LSC/HSC with\n"
         "their Q, switched-off bands as OFF, crossovers as HP/LP lines, one per section), as\n"
         "room-measurement programs and equaliser configurations read them.\n"
         "  --page P       page 0..7\n"
         "  --slot S       0 SING or 1 DISCO\n"
         "  --sub-page E   on page 3: 0 echo (default), 1 reverb, 2 effect\n"
         "Exit status 0 done, 2 bad arguments or file.\n";
}

bool ReadFilterFile(const std::string& path, std::string& bytes, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = path + ": cannot read the file (" + ec.message() + ")";
    return false;
  }
  if (size > kFilterFileMaxBytes) {
    error = path + ": the file is larger than 1 MB (" + std::to_string(size) +
            " bytes); a filter file holds a few kilobytes of text.";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open the file";
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) {
    error = path + ": cannot read the file";
    return false;
  }
  return true;
}

int RunImportFiltersVerb(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto fail = [&err](const std::string& message) {
    err << "halvo-preset import-filters: " << message << "\n";
    return kBadInput;
  };
  VerbArgs v;
  std::string error;
  if (!ParseVerbArgs(args, true, v, error)) {
    return fail(error + " (see halvo-preset import-filters --help)");
  }
  if (v.files.size() != 2) return fail("needs PRESET and FILTERS.txt");
  auto model = LoadPreset(v.files[0], error);
  if (!model) return fail(error);
  std::string bytes;
  if (!ReadFilterFile(v.files[1], bytes, error)) return fail(error);
  const FilterTextResult parsed = ParseFilterText(bytes);
  if (!parsed.ok) return fail(v.files[1] + ": " + parsed.error + " Nothing was written.");
  const FilterImportPlan plan = PlanFilterImport(*model, v.target, parsed.text);
  if (plan.refused) return fail(v.files[1] + ": " + plan.refusal);
  out << FormatImportReport(plan);
  ApplyFilterImport(model->store, v.target.slot, plan);
  const std::string target = v.out.empty() ? v.files[0] : v.out;
  if (!WritePresetFile(target, model->store, error)) return fail(error);
  out.flush();
  return out ? 0 : fail("cannot write the output");
}

int RunExportFiltersVerb(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto fail = [&err](const std::string& message) {
    err << "halvo-preset export-filters: " << message << "\n";
    return kBadInput;
  };
  VerbArgs v;
  std::string error;
  if (!ParseVerbArgs(args, false, v, error)) {
    return fail(error + " (see halvo-preset export-filters --help)");
  }
  if (v.files.size() != 1) return fail("needs one PRESET");
  auto model = LoadPreset(v.files[0], error);
  if (!model) return fail(error);
  const std::string text = ExportFilterText(*model, v.target);
  if (text.empty()) return fail(DescribeTarget(v.target) + " has no equaliser bands");
  out << text;
  out.flush();
  return out ? 0 : fail("cannot write the output");
}

int RunImportFiltersVerb(const std::vector<std::string>& args) {
  return RunImportFiltersVerb(std::span<const std::string>(args), std::cout, std::cerr);
}
int RunExportFiltersVerb(const std::vector<std::string>& args) {
  return RunExportFiltersVerb(std::span<const std::string>(args), std::cout, std::cerr);
}

}  // namespace halvo
