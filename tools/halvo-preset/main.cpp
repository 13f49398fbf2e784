// halvo-preset: prepares and inspects preset files without a processor.
//
//   halvo-preset default FILE
//   halvo-preset show FILE [--address A] [--slot S] [--all]
//   halvo-preset diff A B
//   halvo-preset response FILE --page P ...
//   halvo-preset import-filters PRESET FILTERS.txt --page P --slot S [--sub-page E] [--out FILE]
//   halvo-preset export-filters PRESET --page P --slot S [--sub-page E]
//   halvo-preset sweep --out SWEEP.wav [options]
//   halvo-preset analyse SWEEP.wav CAPTURE.wav... [options]
//   halvo-preset fit-filters PRESET MEASUREMENT.txt --page P --slot S [options]
//
// Exit status: 0 done (diff: equal), 1 diff found differences, 2 bad input or usage.

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/filter_verbs.h"
#include "i18n/ui_language.h"
#include "measure_verbs.h"
#include "params/model.h"
#include "params/number_reader.h"
#include "params/preset_file.h"
#include "params/store_ops.h"
#include "params/ui_text.h"
#include "preset_report.h"
#include "response/response_export.h"

namespace {

using namespace halvo;

// Exit status 2, for bad input or usage; every failure path in this file returns it, and diff
// alone also uses 1.
constexpr int kBadInput = 2;

// QT_TRANSLATE_NOOP only marks the text for the translation tools and yields it unchanged; Help
// translates it at run time in the same "halvo-preset help" context, so the two contexts must stay
// identical or the translation is not found.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "halvo-preset help",
    "Usage: halvo-preset <command> [arguments]\n"
    "Prepares and inspects Halvo preset files (252000 bytes, the whole parameter store).\n"
    "\n"
    "Commands:\n"
    "  default FILE                          write the editor's default image as a preset file\n"
    "  show FILE [--address A] [--slot S]    print the records of a preset file\n"
    "  diff A B                              list the records in which two preset files differ\n"
    "  response FILE --page P [options]      print a page's equaliser response for measurement\n"
    "                                        programs\n"
    "  import-filters PRESET FILTERS.txt --page P --slot S\n"
    "                                        map an equaliser filter set onto a page's bands\n"
    "  export-filters PRESET --page P --slot S\n"
    "                                        print a page's bands as an equaliser filter set\n"
    "  sweep --out SWEEP.wav [options]       write a measurement sweep as a WAV file\n"
    "  analyse SWEEP.wav CAPTURE.wav...      turn recordings of the sweep into a frequency\n"
    "                                        response\n"
    "  fit-filters PRESET MEASUREMENT.txt --page P --slot S\n"
    "                                        fit a page's bands to a measured response\n"
    "\n"
    "Run 'halvo-preset <command> --help' for the details of a command;\n"
    "'halvo-preset --version' prints the version.\n");

// Help for default, looked up through Help in the same context as kUsage.
const char* const kDefaultHelp = QT_TRANSLATE_NOOP(
    "halvo-preset help",
    "Usage: halvo-preset default FILE\n"
    "Writes the default parameter image (what the editor shows before a processor answered)\n"
    "to FILE. An existing FILE is replaced as a whole; an interrupted write leaves it as it "
    "was.\n");

// Help for show; the slot numbers and the address range it names must agree with the checks in
// RunShow.
const char* const kShowHelp = QT_TRANSLATE_NOOP(
    "halvo-preset help",
    "Usage: halvo-preset show FILE [--address A] [--slot S] [--all]\n"
    "Prints the records of FILE, one line each, tab-separated: address, slot, page, item name\n"
    "('-' when the page's item list has none) and the fields. Equaliser bands also show the\n"
    "frequency in Hz, the gain in dB and the Q as text; crossover frequencies show Hz.\n"
    "  --address A   only address A (0..2999: 1028, 0x404 or &H404)\n"
    "  --slot S      only slot S (0 SING, 1 DISCO, 2 defaults)\n"
    "  --all         also print records whose fields are all zero (skipped otherwise, unless\n"
    "                --address is given)\n");

// Help for diff; the exit statuses it lists are the ones RunDiff returns.
const char* const kDiffHelp = QT_TRANSLATE_NOOP(
    "halvo-preset help",
    "Usage: halvo-preset diff A B\n"
    "Lists every field that differs between two preset files, one line each, tab-separated:\n"
    "address, slot, page, item name, field, value in A, value in B.\n"
    "Exit status 0 when the files hold equal records, 1 when they differ, 2 on bad input.\n");

// The help in the language shown.
std::string Help(const char* text) { return UiText("halvo-preset help", text); }

// Both spellings count, wherever they stand among a verb's arguments.
bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// Prints the message with the program prefix and returns kBadInput, so a caller can end with
// return Fail(...).
int Fail(const std::string& message) {
  std::cerr << "halvo-preset: " << message << "\n";
  return kBadInput;
}

// The error is printed here, so a caller only has to return kBadInput on false.
bool Load(const std::string& path, RecordImage& image) {
  std::string error;
  if (ReadPresetFile(path, image, error)) return true;
  Fail(error);
  return false;
}

// Accepts only whole numbers within low..high: the value must survive a round trip through long
// long, so "1.5" becomes 1 and is refused, while "2" passes.
std::optional<int> ParseInteger(std::string_view text, int low, int high) {
  const auto value = ParseTagNumber(text);
  if (!value || *value != static_cast<double>(static_cast<long long>(*value))) return std::nullopt;
  if (*value < low || *value > high) return std::nullopt;
  return static_cast<int>(*value);
}

// Writes the store of a freshly initialised model, which is the editor's default image, with no
// processor involved.
int RunDefault(const std::vector<std::string>& args) {
  if (args.size() != 1)
    return Fail(UiText("halvo-preset",
                       "default needs exactly one FILE (see 'halvo-preset default --help')"));
  ParamModel model;
  InitializeParamModel(model);
  std::string error;
  if (!WritePresetFile(args[0], model.store, error)) return Fail(error);
  return 0;
}

// Options and the file may come in any order; a repeated --address or --slot simply replaces the
// earlier value.
int RunShow(const std::vector<std::string>& args) {
  std::optional<std::string> file;
  std::optional<int> address;
  std::optional<int> slot;
  bool all = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--address" || arg == "--slot") {
      if (i + 1 >= args.size())
        return Fail(FillText(UiText("halvo-preset", "%1 needs a value"), {arg}));
      const std::string& text = args[++i];
      if (arg == "--address") {
        // The forms halvo-ctl takes (1028, 0x404) and the tables' own (&H404).
        address = ReadInteger(text, 0, kAddressCount - 1, nullptr, true);
        if (!address)
          return Fail(
              FillText(UiText("halvo-preset", "--address takes 0..2999, not '%1'"), {text}));
      } else {
        slot = ParseInteger(text, 0, kSlotCount - 1);
        if (!slot)
          return Fail(FillText(UiText("halvo-preset", "--slot takes 0, 1 or 2, not '%1'"), {text}));
      }
    } else if (arg == "--all") {
      all = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return Fail(FillText(
          UiText("halvo-preset", "unknown option '%1' (see 'halvo-preset show --help')"), {arg}));
    } else if (file) {
      return Fail(
          FillText(UiText("halvo-preset", "show takes one FILE, got '%1' and '%2'"), {*file, arg}));
    } else {
      file = arg;
    }
  }
  if (!file)
    return Fail(UiText("halvo-preset", "show needs a FILE (see 'halvo-preset show --help')"));
  RecordImage image;
  if (!Load(*file, image)) return kBadInput;
  // Records come out address by address, and within each address slot by slot, so the output order
  // does not depend on the filters.
  for (int a = 0; a < kAddressCount; ++a) {
    if (address && a != *address) continue;
    for (int s = 0; s < kSlotCount; ++s) {
      if (slot && s != *slot) continue;
      // All-zero records are skipped unless --all is given or an address is chosen; with --address
      // 1028 all three slots of that address print even when they are zero, while --slot alone
      // still skips zero records.
      if (!all && !address && *image.At(a, s) == ParamRecord{}) continue;
      std::cout << preset_tool::DescribeRecord(image, a, s) << "\n";
    }
  }
  return 0;
}

// Reads both files fully before comparing; if A cannot be read, B is not opened.
int RunDiff(const std::vector<std::string>& args) {
  if (args.size() != 2)
    return Fail(
        UiText("halvo-preset", "diff needs two files A B (see 'halvo-preset diff --help')"));
  RecordImage a;
  RecordImage b;
  if (!Load(args[0], a) || !Load(args[1], b)) return kBadInput;
  const auto lines = preset_tool::DiffImages(a, b);
  for (const auto& line : lines) std::cout << line << "\n";
  // No lines means equal records (0), any line means a difference (1).
  return lines.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // For the reports in the language of the system; the files and their numbers stay in the
  // C form whatever the locale.
  QCoreApplication app(argc, argv);
  // Applied before any help or error text is built, so every UiText below is translated.
  halvo::ApplyLanguage(halvo::SystemLanguage());
  std::vector<std::string> args(argv + 1, argv + argc);
  // With no arguments the usage goes to standard error as a usage failure, whereas an explicit
  // help request prints it to standard output with status 0.
  if (args.empty()) {
    std::cerr << Help(kUsage);
    return kBadInput;
  }
  if (IsHelp(args[0]) || args[0] == "help") {
    std::cout << Help(kUsage);
    return 0;
  }
  if (args[0] == "--version") {
    std::cout << "halvo-preset " << HALVO_VERSION << "\n";
    return 0;
  }
  // The verb is copied and removed, so each run function sees only its own arguments.
  const std::string verb = args[0];
  args.erase(args.begin());
  struct Verb {
    const char* name;
    std::string help;
    int (*run)(const std::vector<std::string>&);
  };
  // Each verb's help text is translated here, after the language was applied.
  const Verb verbs[] = {{"default", Help(kDefaultHelp), RunDefault},
                        {"show", Help(kShowHelp), RunShow},
                        {"diff", Help(kDiffHelp), RunDiff},
                        {"response", ResponseVerbHelp(), RunResponseVerb},
                        {"import-filters", ImportFiltersHelp(), RunImportFiltersVerb},
                        {"export-filters", ExportFiltersHelp(), RunExportFiltersVerb},
                        {"sweep", SweepHelp(), RunSweepVerb},
                        {"analyse", AnalyseHelp(), RunAnalyseVerb},
                        {"fit-filters", FitFiltersHelp(), RunFitFiltersVerb}};
  for (const auto& v : verbs) {
    if (verb != v.name) continue;
    // A help flag anywhere among the verb's arguments wins over running it, so "show FILE --help"
    // prints help and reads no file.
    for (const auto& arg : args) {
      if (IsHelp(arg)) {
        std::cout << v.help;
        return 0;
      }
    }
    // Output is flushed and the stream checked after the run: if standard output could not be
    // written, the status becomes 2 even when the verb returned 0 or 1.
    const int status = v.run(args);
    std::cout.flush();
    if (!std::cout) return Fail(UiText("halvo-preset", "cannot write the output"));
    return status;
  }
  // Reached only when no entry of the table matches the verb.
  return Fail(
      FillText(UiText("halvo-preset", "unknown command '%1' (see 'halvo-preset --help')"), {verb}));
}
