#include "exchange/filter_verbs.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "exchange/filter_mapping.h"
#include "exchange/filter_text.h"
#include "params/page_options.h"
#include "params/preset_file.h"
#include "params/store_ops.h"
#include "params/ui_text.h"

namespace halvo {
namespace {

constexpr int kBadInput = 2;

struct VerbArgs {
  std::vector<std::string> files;
  FilterTarget target;
  std::string out;
  std::string channel = "L";
};

bool ParseVerbArgs(std::span<const std::string> args, bool allowOut, VerbArgs& v,
                   std::string& error) {
  PageOptions page;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) {
      v.files.push_back(arg);
      continue;
    }
    const OptionRead read = ReadPageOption(args, i, PageSub, page, error);
    if (read == OptionRead::kError) return false;
    if (read == OptionRead::kRead) continue;
    if (!allowOut || (arg != "--out" && arg != "--channel")) {
      error = FillText(UiText("FilterVerbs", "unknown option %1"), {arg});
      return false;
    }
    if (i + 1 >= args.size()) {
      error = FillText(UiText("FilterVerbs", "%1 needs a value"), {arg});
      return false;
    }
    const std::string& value = args[++i];
    if (arg == "--out") {
      v.out = value;
    } else if (value == "L" || value == "R" || value == "l" || value == "r") {
      v.channel = value;
    } else {
      error = FillText(UiText("FilterVerbs", "--channel must be L or R, not '%1'"), {value});
      return false;
    }
  }
  if (!page.havePage || !page.haveSlot) {
    error = UiText("FilterVerbs", "--page P and --slot S are required");
    return false;
  }
  v.target = {page.page, page.slot, page.subPage};
  return true;
}

std::unique_ptr<ParamModel> LoadPreset(const std::string& path, std::string& error) {
  auto model = std::make_unique<ParamModel>();
  InitializeParamModel(*model);
  if (!ReadPresetFile(path, model->store, error)) return nullptr;
  return model;
}

}  // namespace

std::string ImportFiltersHelp() {
  return UiText("FilterVerbs",
                "Usage: halvo-preset import-filters PRESET FILTERS.txt --page P --slot S "
                "[--sub-page E]\n"
                "                                   [--channel L|R] [--out FILE]\n"
                "Maps the equaliser filters of FILTERS.txt (the 'Filter N: ON PK Fc ... Hz Gain "
                "... dB\n"
                "Q ...' text of room-measurement programs and equaliser configurations) onto the "
                "bands\n"
                "and crossovers of page P in scene slot S of the preset, prints the mapping report "
                "and\n"
                "writes the preset to FILE, or back to PRESET without --out (atomically).\n") +
         PageOptionsHelp(PageSub) +
         UiText(
             "FilterVerbs",
             "                 (SING or DISCO; shared records are written to both)\n"
             "  --channel C    a file with 'Channel:' blocks: take the filters of channel L "
             "(default)\n"
             "                 or R, and those for all channels; the others are reported, not "
             "imported\n"
             "  --out FILE     write the result here and leave PRESET as it is\n"
             "A filter line that cannot be read or holds a value no equaliser means, a file over 1 "
             "MB\n"
             "or not text, more filters than the page has bands, or no filter the page can take: "
             "a\n"
             "message, and nothing is written. The report is written before the preset: when it\n"
             "cannot be written, the preset is not changed either.\n"
             "Exit status 0 done, 2 bad arguments, file or refusal.\n");
}

std::string ExportFiltersHelp() {
  return UiText("FilterVerbs",
                "Usage: halvo-preset export-filters PRESET --page P --slot S [--sub-page E]\n"
                "Prints the equaliser bands and crossovers of page P in scene slot S of the preset "
                "as\n"
                "filter lines ('Filter N: ON PK Fc ... Hz Gain ... dB Q ...'; shelves as LSC/HSC "
                "with\n"
                "their centre frequency and Q, switched-off bands as OFF, crossovers as HP/LP "
                "lines, one\n"
                "per section), as room-measurement programs and equaliser configurations read "
                "them.\n") +
         PageOptionsHelp(PageSub) +
         UiText("FilterVerbs", "Exit status 0 done, 2 bad arguments or file.\n");
}

bool ReadFilterFile(const std::string& path, std::string& bytes, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = FillText(UiText("FilterVerbs", "%1: cannot read the file (%2)"), {path, ec.message()});
    return false;
  }
  if (size > kFilterFileMaxBytes) {
    error = FillText(UiText("FilterVerbs",
                            "%1: the file is larger than 1 MB (%2 bytes); a filter file holds a "
                            "few kilobytes of text."),
                     {path, std::to_string(size)});
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = FillText(UiText("FilterVerbs", "%1: cannot open the file"), {path});
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) {
    error = FillText(UiText("FilterVerbs", "%1: cannot read the file"), {path});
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
    return fail(FillText(UiText("FilterVerbs", "%1 (see halvo-preset %2 --help)"),
                         {error, "import-filters"}));
  }
  if (v.files.size() != 2) return fail(UiText("FilterVerbs", "needs PRESET and FILTERS.txt"));
  auto model = LoadPreset(v.files[0], error);
  if (!model) return fail(error);
  std::string bytes;
  if (!ReadFilterFile(v.files[1], bytes, error)) return fail(error);
  const FilterTextResult parsed = ParseFilterText(bytes, v.channel);
  if (!parsed.ok) {
    return fail(
        FillText(UiText("FilterVerbs", "%1: %2 Nothing was written."), {v.files[1], parsed.error}));
  }
  const FilterImportPlan plan = PlanFilterImport(*model, v.target, parsed.text);
  if (plan.refused) return fail(FillText("%1: %2", {v.files[1], plan.refusal}));
  // The report first: when it cannot be written (a full disk, a closed pipe), the preset is
  // left as it was, as the help promises of every failure.
  out << FormatImportReport(plan);
  out.flush();
  if (!out)
    return fail(UiText("FilterVerbs", "cannot write the report; the preset was not changed"));
  ApplyFilterImport(model->store, v.target.slot, plan);
  const std::string target = v.out.empty() ? v.files[0] : v.out;
  if (!WritePresetFile(target, model->store, error)) return fail(error);
  return 0;
}

int RunExportFiltersVerb(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto fail = [&err](const std::string& message) {
    err << "halvo-preset export-filters: " << message << "\n";
    return kBadInput;
  };
  VerbArgs v;
  std::string error;
  if (!ParseVerbArgs(args, false, v, error)) {
    return fail(FillText(UiText("FilterVerbs", "%1 (see halvo-preset %2 --help)"),
                         {error, "export-filters"}));
  }
  if (v.files.size() != 1) return fail(UiText("FilterVerbs", "needs one PRESET"));
  auto model = LoadPreset(v.files[0], error);
  if (!model) return fail(error);
  const std::string text = ExportFilterText(*model, v.target);
  if (text.empty()) {
    return fail(
        FillText(UiText("FilterVerbs", "%1 has no equaliser bands"), {DescribeTarget(v.target)}));
  }
  out << text;
  out.flush();
  return out ? 0 : fail(UiText("FilterVerbs", "cannot write the output"));
}

int RunImportFiltersVerb(const std::vector<std::string>& args) {
  return RunImportFiltersVerb(std::span<const std::string>(args), std::cout, std::cerr);
}
int RunExportFiltersVerb(const std::vector<std::string>& args) {
  return RunExportFiltersVerb(std::span<const std::string>(args), std::cout, std::cerr);
}

}  // namespace halvo
