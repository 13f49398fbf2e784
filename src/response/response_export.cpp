#include "response/response_export.h"

#include <cmath>
#include <ctime>
#include <iostream>
#include <memory>

#include "params/number_reader.h"
#include "params/number_text.h"
#include "params/page_options.h"
#include "params/page_tables.h"
#include "params/preset_file.h"
#include "params/store_ops.h"
#include "params/ui_text.h"
#include "params/value_tables.h"
#include "response/curve_host.h"
#include "response/response_curves.h"

namespace halvo {
namespace {

constexpr const char* kVerbPrefix = "halvo-preset response: ";

std::string UtcTimestamp(std::chrono::system_clock::time_point now) {
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buffer[32];
  const std::size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S UTC", &tm);
  return std::string(buffer, n);
}

const char* PointKindName(const CurvePoint& p) {
  switch (p.Kind) {
    case kPointBand:
      return "band";
    case kPointHighPass:
      return "high-pass";
    case kPointLowPass:
      return "low-pass";
    default:
      return "none";
  }
}

}  // namespace

std::string ResponseVerbHelp() {
  return UiText("ResponseExport",
                "Usage: halvo-preset response FILE --page P [--slot S] [--sub-page E] [--points N] "
                "[--point K]\n"
                "Prints the equaliser response of page P of the preset FILE, computed as the\n"
                "editor's graph computes it, as a frequency-response text file for measurement "
                "programs:\n"
                "'*' comment lines (file, page, slot, date), then one 'frequency_Hz magnitude_dB' "
                "line per\n"
                "frequency, with a point as decimal separator.\n") +
         PageOptionsHelp(kPageCount - 1) +
         FillText(UiText("ResponseExport",
                         "                 (SING is the default)\n"
                         "  --points N     number of frequencies, log-spaced from 10 Hz to 22000 "
                         "Hz (default\n"
                         "                 480, 2..%1)\n"
                         "  --point K      the response of curve point K alone instead of the sum "
                         "of all points\n"
                         "Exit status 0 done, 2 bad arguments or file.\n"),
                  {std::to_string(kExportMaxPoints)});
}

bool ParseResponseArgs(std::span<const std::string> args, ResponseExportOptions& options,
                       std::string& error) {
  options = ResponseExportOptions{};
  PageOptions page;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      return true;
    }
    if (arg.rfind("--", 0) == 0) {
      const OptionRead read = ReadPageOption(args, i, kPageCount - 1, page, error);
      if (read == OptionRead::kError) return false;
      if (read == OptionRead::kRead) continue;
      if (arg != "--points" && arg != "--point") {
        error = FillText(UiText("ResponseExport", "unknown option %1"), {arg});
        return false;
      }
      if (i + 1 >= args.size()) {
        error = FillText(UiText("ResponseExport", "%1 needs a number"), {arg});
        return false;
      }
      const std::string& text = args[++i];
      const bool points = arg == "--points";
      const std::optional<int> value = points ? ReadInteger(text, 2, kExportMaxPoints)
                                              : ReadInteger(text, 0, kCurvePointCount - 1);
      if (!value) {
        error =
            points ? FillText(UiText("ResponseExport", "%1 must be a count 2..%2, not '%3'"),
                              {arg, std::to_string(kExportMaxPoints), text})
                   : FillText(UiText("ResponseExport", "%1 must be a point number 0..%2, not '%3'"),
                              {arg, std::to_string(kCurvePointCount - 1), text});
        return false;
      }
      if (points) {
        options.points = *value;
      } else {
        options.point = *value;
      }
      continue;
    }
    if (!options.file.empty()) {
      error = FillText(UiText("ResponseExport", "more than one FILE given ('%1' and '%2')"),
                       {options.file.string(), arg});
      return false;
    }
    options.file = arg;
  }
  if (options.file.empty()) {
    error = UiText("ResponseExport", "no preset FILE given");
    return false;
  }
  if (!page.havePage) {
    error = UiText("ResponseExport", "--page P is required");
    return false;
  }
  options.page = page.page;
  options.slot = page.slot;
  options.subPage = page.subPage;
  return true;
}

std::vector<double> ExportFrequencies(int count) {
  std::vector<double> hz;
  if (count < 2) return hz;
  hz.reserve(static_cast<std::size_t>(count));
  const double ratio = kExportHighHz / kExportLowHz;
  for (int i = 0; i < count; ++i) {
    hz.push_back(kExportLowHz * std::pow(ratio, static_cast<double>(i) / (count - 1)));
  }
  hz.back() = kExportHighHz;
  return hz;
}

bool FormatResponseExport(ParamModel& model, const ResponseExportOptions& options,
                          std::chrono::system_clock::time_point now, std::string& text,
                          std::string& error) {
  model.state.CurrentPage = options.page;
  model.state.CurrentMode = options.slot;
  model.state.EffectSubPage = options.subPage;
  NullCurveHost host;
  ResponseCurves curves(model, host);
  curves.BuildCurvePoints();
  if (options.point && *options.point >= curves.PointCount()) {
    error =
        FillText(UiText("ResponseExport", "page %1 has %2 curve points; --point %3 does not exist"),
                 {std::to_string(options.page), std::to_string(curves.PointCount()),
                  std::to_string(*options.point)});
    return false;
  }
  const std::vector<double> hz = ExportFrequencies(options.points);
  const std::vector<float> db =
      options.point ? curves.EvaluatePoint(*options.point, hz) : curves.EvaluateTotal(hz);

  text.clear();
  text += "* Halvo equaliser response\n";
  text += "* File: " + options.file.filename().string() + "\n";
  text +=
      "* Page: " + std::to_string(options.page) + " (" + std::string(PageName(options.page)) + ")";
  if (options.page == PageEffect) {
    static constexpr const char* kSubPages[] = {"echo", "reverb", "effect"};
    text +=
        ", sub-page " + std::to_string(options.subPage) + " (" + kSubPages[options.subPage] + ")";
  }
  text += "\n* Slot: " + std::to_string(options.slot) +
          (options.slot == kSlotSing ? " (SING)\n" : " (DISCO)\n");
  if (options.point) {
    const CurvePoint& p = *curves.Point(*options.point);
    text += "* Curve: point " + std::to_string(*options.point) + " (" + PointKindName(p) + ", " +
            (p.IsCrossover() && p.FreqIndex == 0 ? std::string("off")
                                                 : FreqIndexToText(p.FreqIndex) + " Hz") +
            ")\n";
  } else {
    text += "* Curve: sum of " + std::to_string(curves.PointCount()) + " points\n";
  }
  text += "* Date: " + UtcTimestamp(now) + "\n";
  text += "* Frequency(Hz) Magnitude(dB)\n";
  for (std::size_t i = 0; i < hz.size(); ++i) {
    text += FixedPointText(hz[i], 4);
    text += ' ';
    text += FixedPointText(db[i], 4);
    text += '\n';
  }
  return true;
}

int RunResponseVerb(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  ResponseExportOptions options;
  std::string error;
  if (!ParseResponseArgs(args, options, error)) {
    err << kVerbPrefix
        << FillText(UiText("ResponseExport", "%1 (see halvo-preset %2 --help)"),
                    {error, "response"})
        << "\n";
    return 2;
  }
  if (options.help) {
    out << ResponseVerbHelp();
    return 0;
  }
  auto model = std::make_unique<ParamModel>();
  InitializeParamModel(*model);
  if (!ReadPresetFile(options.file, model->store, error)) {
    err << kVerbPrefix << error << "\n";
    return 2;
  }
  std::string text;
  if (!FormatResponseExport(*model, options, std::chrono::system_clock::now(), text, error)) {
    err << kVerbPrefix << error << "\n";
    return 2;
  }
  out << text;
  out.flush();
  if (!out) {
    err << kVerbPrefix << UiText("ResponseExport", "cannot write the output") << "\n";
    return 2;
  }
  return 0;
}

int RunResponseVerb(const std::vector<std::string>& args) {
  return RunResponseVerb(std::span<const std::string>(args), std::cout, std::cerr);
}

}  // namespace halvo
