// halvo-sim: serves one virtual processor on a report socket, so the editor (started with
// --device-socket PATH) talks to it as to the real processor.
#include <QCoreApplication>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "device/report_socket_server.h"
#include "device/virtual_processor.h"
#include "i18n/ui_language.h"
#include "params/page_tables.h"
#include "params/preset_file.h"
#include "params/ui_text.h"
#include "session/parameter_catalogue.h"
#include "session/processor_trace.h"

namespace {

const char* const kUsage = QT_TRANSLATE_NOOP(
    "halvo-sim help",
    "usage: halvo-sim --socket PATH [options]\n"
    "  --socket PATH            Unix socket to serve on (required)\n"
    "  --variant full|reduced   identification text HLV-88K1 (full, default) or HLV-88_1\n"
    "  --mode N                 current memory mode (default 0), numbered as halvo-ctl status\n"
    "                           and recall number them: 0 POP, 1 PRO, 2 STE, 3..9 P01..P07;\n"
    "                           10 is the eleventh mode, which only the processor itself\n"
    "                           selects (the editor refuses Program Management in it)\n"
    "  --hide PAGE:ITEM         hide an item of a page's list from the operator (repeatable);\n"
    "                           PAGE and ITEM by the names halvo-ctl list prints (music:EQ3,\n"
    "                           main:left-volume) or by number (0:3, the list's fourth item)\n"
    "  --lock-password DIGITS   factory password of kind 0 (4 digits, default 1234)\n"
    "  --authority-password DIGITS  factory password of kind 2 (6 digits, default 123456)\n"
    "  --latency MS             delay of every input report (default 0)\n"
    "  --refuse-writes          refuse every parameter write, block write and preset store\n"
    "  --product-id HEX         USB product id announced (default 0042)\n"
    "  --report-lengths IN:OUT  input and output report lengths (default 65:65)\n"
    "  --trace FILE             add every request and reply to FILE, one line each, as the\n"
    "                           editor's connection log shows them (password digits hidden)\n"
    "  --image-out FILE         on a clean stop, save the current memory mode's settings as a\n"
    "                           preset file (what the processor holds, for checks)\n"
    "  -h, --help               show this help\n"
    "  --version                show the version\n");

halvo::ReportSocketServer* gServer = nullptr;

void OnSignal(int) {
  if (gServer != nullptr) gServer->Stop();
}

bool ParseInt(std::string_view text, int low, int high, int& out, int base = 10) {
  const std::string s(text);
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(s.c_str(), &end, base);
  if (s.empty() || errno != 0 || end == nullptr || *end != '\0' || value < low || value > high) {
    return false;
  }
  out = static_cast<int>(value);
  return true;
}

bool Digits(std::string_view text, std::size_t count) {
  return text.size() == count && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int Fail(const std::string& message) {
  std::cerr << "halvo-sim: " << message << "\n";
  return 2;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// A page by halvo-ctl's name for it ("music") or its number; only pages with an item list.
std::optional<int> HidePage(std::string_view text) {
  int page = 0;
  if (ParseInt(text, 0, halvo::PageRecR, page)) return page;
  const std::optional<int> named = halvo::PageFromKey(Lower(text));
  if (named && *named <= halvo::PageRecR) return named;
  return std::nullopt;
}

// An item of the page's list by its position or by the name halvo-ctl gives it ("EQ3").
std::optional<int> HideItem(int page, std::string_view text) {
  const int count = halvo::PageItemCount(page);
  int item = 0;
  if (ParseInt(text, 0, 255, item)) return item < count ? std::optional<int>(item) : std::nullopt;
  const std::string wanted = Lower(std::string(halvo::PageKey(page)) + "." + std::string(text));
  const auto& items = halvo::PageItems(page);
  const halvo::ParameterCatalogue& names = halvo::ParameterCatalogue::Instance();
  for (int i = 0; i < count; ++i) {
    const int address = page * halvo::kPageSize + items[static_cast<std::size_t>(i)].Local;
    if (Lower(names.NameOfAddress(address)) == wanted) return i;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  using halvo::FillText;
  using halvo::UiText;
  QCoreApplication app(argc, argv);
  halvo::ApplyLanguage(halvo::SystemLanguage());
  const std::string usage = UiText("halvo-sim help", kUsage);
  const std::string tryHelp = UiText("halvo-sim", "Try 'halvo-sim --help'.");
  halvo::VirtualProcessorOptions options;
  std::string socketPath;
  std::string tracePath;
  std::string imagePath;
  int latency = 0;

  static const std::set<std::string_view> kWithValue = {
      "--socket",     "--variant",           "--mode",
      "--hide",       "--lock-password",     "--latency",
      "--product-id", "--report-lengths",    "--trace",
      "--image-out",  "--authority-password"};
  bool refuseWrites = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << usage;
      return 0;
    }
    if (arg == "--version") {
      std::cout << "halvo-sim " << HALVO_VERSION << "\n";
      return 0;
    }
    if (arg == "--refuse-writes") {
      refuseWrites = true;
      continue;
    }
    if (!kWithValue.contains(arg)) {
      return Fail(FillText(UiText("halvo-sim", "unknown option %1"), {arg}) + "\n" + tryHelp);
    }
    if (i + 1 >= argc)
      return Fail(FillText(UiText("halvo-sim", "%1 needs a value"), {arg}) + "\n" + tryHelp);
    const std::string_view value = argv[++i];
    if (arg == "--socket") {
      socketPath = value;
    } else if (arg == "--variant") {
      if (value != "full" && value != "reduced")
        return Fail(UiText("halvo-sim", "--variant is full or reduced"));
      options.reducedVariant = value == "reduced";
    } else if (arg == "--mode") {
      if (!ParseInt(value, 0, 10, options.deviceMode))
        return Fail(UiText("halvo-sim", "--mode is 0..10"));
    } else if (arg == "--hide") {
      const auto colon = value.find(':');
      const std::optional<int> page =
          colon == std::string_view::npos ? std::nullopt : HidePage(value.substr(0, colon));
      const std::optional<int> item =
          page ? HideItem(*page, value.substr(colon + 1)) : std::nullopt;
      if (!item) {
        return Fail(FillText(UiText("halvo-sim",
                                    "--hide takes PAGE:ITEM with an item of the page's list "
                                    "(halvo-ctl list PAGE shows the names): %1"),
                             {value}));
      }
      options.hiddenItems.emplace_back(*page, *item);
    } else if (arg == "--lock-password") {
      if (!Digits(value, 4)) return Fail(UiText("halvo-sim", "--lock-password takes 4 digits"));
      options.lockPassword = value;
    } else if (arg == "--authority-password") {
      if (!Digits(value, 6))
        return Fail(UiText("halvo-sim", "--authority-password takes 6 digits"));
      options.authorityPassword = value;
    } else if (arg == "--latency") {
      if (!ParseInt(value, 0, 60000, latency))
        return Fail(UiText("halvo-sim", "--latency is 0..60000 ms"));
    } else if (arg == "--product-id") {
      int id = 0;
      if (!ParseInt(value, 0, 0xFFFF, id, 16))
        return Fail(UiText("halvo-sim", "--product-id is a hex number"));
      options.productId = static_cast<std::uint16_t>(id);
    } else if (arg == "--report-lengths") {
      const auto colon = value.find(':');
      if (colon == std::string_view::npos ||
          !ParseInt(value.substr(0, colon), 3, 65535, options.inputReportLength) ||
          !ParseInt(value.substr(colon + 1), 1, 65535, options.outputReportLength)) {
        return Fail(UiText("halvo-sim", "--report-lengths takes IN:OUT, e.g. 65:65"));
      }
    } else if (arg == "--trace") {
      tracePath = value;
    } else if (arg == "--image-out") {
      imagePath = value;
    }
  }
  if (socketPath.empty()) return Fail(UiText("halvo-sim", "--socket is required") + "\n" + usage);

  halvo::VirtualProcessor processor(options);
  processor.Faults().latencyMs = latency;
  processor.Faults().refuseWrites = refuseWrites;

  halvo::ProcessorTrace trace;
  if (!tracePath.empty()) {
    QString error;
    if (!trace.Start(QString::fromStdString(tracePath), &error)) return Fail(error.toStdString());
    processor.SetObserver(
        [&trace](const halvo::ProcessorRequest& request, std::span<const std::uint8_t> sent) {
          trace.Record(request, sent);
        });
  }

  halvo::ReportSocketServer server(processor, socketPath);
  // Handlers first: a signal that comes while the socket is being set up still stops the run.
  gServer = &server;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  std::string error;
  if (!server.Listen(error)) {
    gServer = nullptr;
    return Fail(error);
  }

  std::cerr << "halvo-sim: " << FillText(UiText("halvo-sim", "serving on %1"), {socketPath})
            << "\n";
  server.Serve();
  gServer = nullptr;
  if (!imagePath.empty()) {
    halvo::RecordImage image;
    const int mode = processor.DeviceMode();
    for (int address = 0; address < halvo::kAddressCount; ++address) {
      for (int slot : {halvo::kSlotSing, halvo::kSlotDisco}) {
        if (const halvo::ParamRecord* r = processor.Record(mode, slot, address)) {
          *image.At(address, slot) = *r;
        }
      }
    }
    std::string error;
    if (!halvo::WritePresetFile(imagePath, image, error)) return Fail(error);
  }
  if (!trace.Monitor().TraceError().isEmpty()) {
    std::cerr << "halvo-sim: " << trace.Monitor().TraceError().toStdString() << "\n";
  }
  std::cerr << "halvo-sim: " << UiText("halvo-sim", "stopped") << "\n";
  return 0;
}
