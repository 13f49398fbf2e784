/*
 * Implements the measurement verbs of halvo-preset: sweep, analyse and fit-filters. Each verb
 * splits its arguments with Parse into plain files and an options map, reads numbers from them
 * with Number and Integer, and reports any failure through a local lambda that prefixes the verb's
 * name and returns 2. sweep encodes the generated sweep as a WAV in memory through MemoryFile and
 * libsndfile's virtual I/O, stores its settings in the file's comment and writes the file whole.
 * analyse reads those settings back with SpecOfSweepFile, analyses the first channel of each
 * capture, averages them and applies a calibration before writing the response text. fit-filters
 * fits a page's bands to a measured response, prints a report and writes the changed preset.
 */
#include "measure_verbs.h"

#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "exchange/filter_mapping.h"
#include "measure/equaliser_fit.h"
#include "measure/fit_import.h"
#include "measure/response_files.h"
#include "measure/sweep.h"
#include "measure/sweep_analysis.h"
#include "params/number_text.h"
#include "params/page_options.h"
#include "params/preset_file.h"
#include "params/store_ops.h"
#include "params/ui_text.h"
#include "params/value_tables.h"

namespace halvo {
namespace {

// The same bad-input status as halvo-preset's main: 2.
constexpr int kBadInput = 2;
// 16 MiB (16777216 bytes), the largest text file ReadText will load.
constexpr std::size_t kTextFileMaxBytes = 16 * 1024 * 1024;
// The sweep's settings ride in the WAV file's comment, so analyse knows the range it covers.
constexpr const char* kSweepTag = "halvo-sweep";

// Options of a verb: "--name value" pairs and the plain arguments, in order.
struct Arguments {
  // Arguments not starting with "--", in the order given.
  std::vector<std::string> files;
  // Values keyed by the option as typed, dashes included, such as "--out".
  std::map<std::string, std::string> options;
};

// With page: --page, --slot and --sub-page are read as every verb of halvo-preset reads them.
bool Parse(std::span<const std::string> args, std::initializer_list<const char*> known,
           Arguments& a, std::string& error, PageOptions* page = nullptr) {
  // With page given, the page options are tried first at each position; kRead means ReadPageOption
  // took the argument, so the generic handling below is skipped.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (page != nullptr) {
      const OptionRead read = ReadPageOption(args, i, kPageCount - 1, *page, error);
      if (read == OptionRead::kError) return false;
      if (read == OptionRead::kRead) continue;
    }
    const std::string& arg = args[i];
    // Anything not starting with "--" is a file, so an argument such as "-5" standing on its own
    // lands in files.
    if (arg.rfind("--", 0) != 0) {
      a.files.push_back(arg);
      continue;
    }
    bool ok = false;
    for (const char* k : known) ok |= arg == k;
    if (!ok) {
      error = FillText(UiText("halvo-preset", "unknown option %1"), {arg});
      return false;
    }
    // An option as the last argument has no value to take.
    if (i + 1 >= args.size()) {
      error = FillText(UiText("halvo-preset", "%1 needs a value"), {arg});
      return false;
    }
    // Unlike show in main.cpp, a repeated option is refused here rather than replacing the first.
    if (a.options.count(arg) != 0) {
      error = FillText(UiText("halvo-preset", "%1 is given twice"), {arg});
      return false;
    }
    // The next argument is the value whatever it looks like, so "--level -12" reads -12.
    a.options[arg] = args[++i];
  }
  return true;
}

// Returns fallback when the option is absent; error is written only on a bad value, so a caller
// can read several options and test them together, with error holding the last failure.
std::optional<double> Number(const Arguments& a, const std::string& name, double fallback,
                             std::string& error) {
  const auto it = a.options.find(name);
  if (it == a.options.end()) return fallback;
  const std::optional<double> value = ParseDecimal(it->second);
  // Infinity and NaN are refused along with text that is not a number.
  if (!value || !std::isfinite(*value)) {
    error = FillText(UiText("halvo-preset", "%1 takes a number, not '%2'"), {name, it->second});
    return std::nullopt;
  }
  return value;
}

// from_chars must consume the whole text: "44100.5" stops at the '.', and "48000Hz" leaves text
// behind, so both are refused, as is a value outside low..high or one too large for int.
std::optional<int> Integer(const Arguments& a, const std::string& name, int fallback, int low,
                           int high, std::string& error) {
  const auto it = a.options.find(name);
  if (it == a.options.end()) return fallback;
  int value = 0;
  const std::string& t = it->second;
  const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || ptr != t.data() + t.size() || value < low || value > high) {
    error = FillText(UiText("halvo-preset", "%1 takes a whole number from %2 to %3, not '%4'"),
                     {name, std::to_string(low), std::to_string(high), t});
    return std::nullopt;
  }
  return value;
}

// An interrupted write leaves the old file.
bool WriteTextAtomically(const std::string& path, const std::string& text, std::string& error) {
  // The text's bytes go to WriteFileAtomically unchanged; a failure is reported with the path and
  // the reason it gives.
  std::string reason;
  if (WriteFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                          reason)) {
    return true;
  }
  error = FillText(UiText("halvo-preset", "%1: cannot write the file (%2)"), {path, reason});
  return false;
}

// The size is checked before reading; if file_size fails, the check is skipped and opening the
// file reports the problem.
bool ReadText(const std::string& path, std::string& text, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > kTextFileMaxBytes) {
    error = FillText(UiText("halvo-preset",
                            "%1: the file is larger than 16 MB; a response or calibration file "
                            "is text of a few hundred kilobytes"),
                     {path});
    return false;
  }
  // Binary mode keeps the bytes, line endings included, exactly as stored.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = FillText(UiText("halvo-preset", "%1: cannot open the file"), {path});
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(in), {});
  // Reading to the end leaves eof set, so only bad() counts as a read failure.
  if (in.bad()) {
    error = FillText(UiText("halvo-preset", "%1: cannot read the file"), {path});
    return false;
  }
  return true;
}

// Deleter for the unique_ptr below: sf_close runs when the handle leaves scope, and not at all for
// a null handle.
struct SndFileClose {
  void operator()(SNDFILE* f) const { sf_close(f); }
};
using SndFile = std::unique_ptr<SNDFILE, SndFileClose>;

// A sound file in memory, for libsndfile's virtual I/O: the WAV writer seeks back to fill in
// its header when it closes.
struct MemoryFile {
  // The encoded file; it grows as libsndfile writes.
  std::vector<std::uint8_t> bytes;
  // The offset for the next read or write; seek may place it past the end of bytes.
  sf_count_t position = 0;

  // data is the MemoryFile passed to sf_open_virtual.
  static MemoryFile& Of(void* data) { return *static_cast<MemoryFile*>(data); }
  static SF_VIRTUAL_IO Io() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* data) { return static_cast<sf_count_t>(Of(data).bytes.size()); };
    // SEEK_SET counts from 0, SEEK_CUR from position and SEEK_END from the size; a result below
    // zero is held at 0, so position 10 with SEEK_CUR -20 gives 0.
    io.seek = [](sf_count_t offset, int whence, void* data) {
      MemoryFile& f = Of(data);
      const sf_count_t base = whence == SEEK_CUR   ? f.position
                              : whence == SEEK_END ? static_cast<sf_count_t>(f.bytes.size())
                                                   : 0;
      f.position = std::max<sf_count_t>(0, base + offset);
      return f.position;
    };
    io.read = [](void* out, sf_count_t count, void* data) {
      MemoryFile& f = Of(data);
      const auto size = static_cast<sf_count_t>(f.bytes.size());
      // Reads at most what remains: with 100 bytes and position 90, a request for 20 returns 10,
      // and from past the end it returns 0.
      const sf_count_t n = std::clamp<sf_count_t>(size - f.position, 0, count);
      if (n > 0) std::memcpy(out, f.bytes.data() + f.position, static_cast<std::size_t>(n));
      f.position += n;
      return n;
    };
    io.write = [](const void* in, sf_count_t count, void* data) {
      MemoryFile& f = Of(data);
      // A write past the end first grows the vector; resize zero-fills any gap left by an earlier
      // seek.
      const auto end = static_cast<std::size_t>(f.position + count);
      if (f.bytes.size() < end) f.bytes.resize(end);
      std::memcpy(f.bytes.data() + f.position, in, static_cast<std::size_t>(count));
      f.position += count;
      return count;
    };
    io.tell = [](void* data) { return Of(data).position; };
    return io;
  }
};

// One sound file read by ReadAudio: its rate, channel count, the samples of its first channel and
// its comment, which is empty when the file has none.
struct Audio {
  int rate = 0;
  int channels = 0;
  std::vector<float> samples;  // the first channel
  std::string comment;
};

bool ReadAudio(const std::string& path, Audio& audio, std::string& error) {
  SF_INFO info{};
  // sf_strerror(nullptr) gives the reason the last open failed.
  SndFile file(sf_open(path.c_str(), SFM_READ, &info));
  if (!file) {
    error = FillText(UiText("halvo-preset", "%1: cannot read the sound file (%2)"),
                     {path, sf_strerror(nullptr)});
    return false;
  }
  // The frame limit is 48000 × 60 × 20 = 57600000 whatever the rate, so at 96 kHz it allows 10
  // minutes.
  if (info.channels < 1 || info.frames < 0 || info.frames > 48000LL * 60 * 20) {
    error = FillText(
        UiText("halvo-preset", "%1: the sound file is empty or longer than 20 minutes"), {path});
    return false;
  }
  audio.rate = info.samplerate;
  audio.channels = info.channels;
  // libsndfile returns frames interleaved, one sample per channel per frame.
  std::vector<float> interleaved(static_cast<std::size_t>(info.frames) *
                                 static_cast<std::size_t>(info.channels));
  const sf_count_t read = sf_readf_float(file.get(), interleaved.data(), info.frames);
  // Sized by the frames actually read; a negative count gives no samples.
  audio.samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)));
  for (std::size_t i = 0; i < audio.samples.size(); ++i) {
    // Every channels-th sample starting at 0 is the first channel: with 2 channels, indices 0, 2,
    // 4 and so on.
    audio.samples[i] = interleaved[i * static_cast<std::size_t>(info.channels)];
  }
  if (const char* comment = sf_get_string(file.get(), SF_STR_COMMENT)) audio.comment = comment;
  return true;
}

// A sweep file's settings from its comment; the defaults where it has none (a sweep written by
// another program: then only its rate and length are known).
SweepSpec SpecOfSweepFile(const Audio& audio) {
  // Rate and length always come from the audio itself: 240000 samples at 48000 Hz give 5 s.
  SweepSpec spec;
  spec.rate = audio.rate;
  spec.lengthS = static_cast<double>(audio.samples.size()) / audio.rate;
  std::istringstream words(audio.comment);
  std::string word;
  // The first word must be exactly the tag; otherwise the spec keeps its default frequencies and
  // level.
  words >> word;
  if (word != kSweepTag) return spec;
  // Words without '=' or with a value that is not a number are skipped; only from, to and level
  // are taken, since length is known from the samples.
  while (words >> word) {
    const auto eq = word.find('=');
    if (eq == std::string::npos) continue;
    const std::optional<double> v = ParseDecimal(word.substr(eq + 1));
    if (!v) continue;
    const std::string key = word.substr(0, eq);
    if (key == "from") spec.fromHz = *v;
    if (key == "to") spec.toHz = *v;
    if (key == "level") spec.levelDbfs = *v;
  }
  return spec;
}

// Records EndHz() rather than toHz, because RunSweepVerb passes 0 for a missing --to, so the file
// holds the real end frequency for analyse to read back as to.
std::string SweepComment(const SweepSpec& s) {
  return std::string(kSweepTag) + " from=" + FixedPointText(s.fromHz, 3) +
         " to=" + FixedPointText(s.EndHz(), 3) + " length=" + FixedPointText(s.lengthS, 6) +
         " level=" + FixedPointText(s.levelDbfs, 2);
}

// "25", "19.7", "400".
std::string HzText(double hz) {
  // One decimal below 100 Hz and a trailing ".0" dropped: 25.0 gives "25", 19.7 stays "19.7", and
  // 99.96 rounds to "100.0", which becomes "100".
  std::string text = FixedPointText(hz, hz < 100.0 ? 1 : 0);
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text;
}

}  // namespace

// Each help text is translated at the call, in the "halvo-preset help" context that main.cpp's own
// help uses.
std::string SweepHelp() {
  return UiText(
      "halvo-preset help",
      "Usage: halvo-preset sweep --out SWEEP.wav [--from HZ] [--to HZ] [--length S]\n"
      "                          [--rate HZ] [--level DBFS]\n"
      "Writes an exponential sine sweep as a 24-bit WAV file, to be played through the room\n"
      "and recorded with any program; 'halvo-preset analyse' turns the recording into a\n"
      "frequency response. The sweep fades in over its first half octave and out over its\n"
      "last tenth of an octave.\n"
      "  --out SWEEP.wav   the file to write (replaced as a whole)\n"
      "  --from HZ         first frequency, half the lowest one of interest (default 10)\n"
      "  --to HZ           last frequency (default 95 % of half the rate)\n"
      "  --length S        seconds, 0.5 to 60 (default 5)\n"
      "  --rate HZ         sample rate (default 48000)\n"
      "  --level DBFS      peak level, -60 to 0 (default -12)\n");
}

std::string AnalyseHelp() {
  return UiText(
      "halvo-preset help",
      "Usage: halvo-preset analyse SWEEP.wav CAPTURE.wav... [--smoothing 1/N|var|none]\n"
      "                            [--calibration FILE] [--out RESPONSE.txt]\n"
      "Turns recordings of the sweep (the first channel of each) into a frequency-response\n"
      "text from 20 Hz to 20 kHz at 1/48 octave ('frequency dB' per line, '*' comments);\n"
      "several captures, one per microphone position, give their power average. Each capture\n"
      "is checked first: one that is clipped, too quiet, silent or shorter than the sweep is\n"
      "refused with the reason, and nothing is written.\n"
      "  --smoothing S       1/1 to 1/48 octave, var (1/48 octave up to 100 Hz widening to\n"
      "                      1/3 octave at 10 kHz) or none (with phase); default 1/48\n"
      "  --calibration FILE  the microphone's calibration file ('frequency dB' lines), taken\n"
      "                      off the measurement\n"
      "  --out RESPONSE.txt  the file to write; standard output without it\n");
}

std::string FitFiltersHelp() {
  return UiText(
      "halvo-preset help",
      "Usage: halvo-preset fit-filters PRESET MEASUREMENT.txt --page P --slot S\n"
      "                                [--sub-page E] [--bands N] [--target flat|house|FILE]\n"
      "                                [--range LO-HI] [--max-boost DB] [--out FILE]\n"
      "Fits the page's equaliser bands to a measured frequency response: searches the\n"
      "frequency table, the Q table and 0.1 dB gain steps for the peaking bands that bring\n"
      "the room closest to the target, prints the report (rms deviation from the target\n"
      "before and after, per band and overall) and writes the preset (to FILE, or back to\n"
      "PRESET). The page's current curve is taken out of the measurement first; the bands\n"
      "the fit leaves unused are set to 0 dB.\n"
      "  --page P          0..9 or the page's name (10 has no bands)\n"
      "  --slot S          0 or sing, 1 or disco\n"
      "  --sub-page E      page 3: 0 echo, 1 reverb, 2 effect\n"
      "  --bands N         bands to use (default 8, at most the page's)\n"
      "  --target T        flat (default); house: +4 dB below 120 Hz and -0.5 dB per octave\n"
      "                    above 1 kHz; or a response text file\n"
      "  --range LO-HI     frequencies fitted, in Hz (default 20-300)\n"
      "  --max-boost DB    largest boost, 0 to 12 (default 0: cuts only)\n"
      "  --out FILE        write the fitted preset here instead of PRESET\n");
}

// The spans are the arguments after the verb; the streams receive the summary and the errors.
int RunSweepVerb(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto fail = [&err](const std::string& message) {
    err << "halvo-preset sweep: " << message << "\n";
    return kBadInput;
  };
  Arguments a;
  std::string error;
  if (!Parse(args, {"--out", "--from", "--to", "--length", "--rate", "--level"}, a, error)) {
    return fail(
        FillText(UiText("halvo-preset", "%1 (see halvo-preset %2 --help)"), {error, "sweep"}));
  }
  // sweep takes only options; any plain argument is refused.
  if (!a.files.empty())
    return fail(FillText(UiText("halvo-preset", "unexpected argument '%1'"), {a.files.front()}));
  // Checked before the numbers, so a missing --out is reported first.
  if (a.options.count("--out") == 0) return fail(UiText("halvo-preset", "needs --out SWEEP.wav"));
  // A default SweepSpec supplies the fallbacks; --to falls back to 0, which EndHz resolves when
  // the sweep is generated and described.
  SweepSpec spec;
  const auto from = Number(a, "--from", spec.fromHz, error);
  const auto to = Number(a, "--to", 0.0, error);
  const auto length = Number(a, "--length", spec.lengthS, error);
  const auto level = Number(a, "--level", spec.levelDbfs, error);
  const auto rate = Integer(a, "--rate", spec.rate, 8000, 192000, error);
  // All five values are read before the test, so error holds the message of the last one that
  // failed.
  if (!from || !to || !length || !level || !rate) return fail(error);
  spec = {*rate, *from, *to, *length, *level};
  // CheckSweepSpec returns the reason as text, empty when the settings are accepted.
  if (std::string why = CheckSweepSpec(spec); !why.empty()) return fail(why);
  const std::vector<float> sweep = GenerateSweep(spec);

  // Encoded in memory, then written as every file of the program is: whole or not at all.
  const std::string path = a.options["--out"];
  MemoryFile memory;
  SF_VIRTUAL_IO io = MemoryFile::Io();
  SF_INFO info{};
  info.samplerate = spec.rate;
  info.channels = 1;
  // One channel of 24-bit PCM in a WAV container.
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_24;
  {
    // The block scope matters: the header is finished only when the handle closes at the end of
    // the block, so memory.bytes is complete only after it.
    SndFile file(sf_open_virtual(&io, SFM_WRITE, &info, &memory));
    if (!file) {
      return fail(FillText(UiText("halvo-preset", "%1: cannot write the file (%2)"),
                           {path, sf_strerror(nullptr)}));
    }
    // The comment carries the sweep's settings in the form SpecOfSweepFile reads.
    sf_set_string(file.get(), SF_STR_COMMENT, SweepComment(spec).c_str());
    sf_set_string(file.get(), SF_STR_SOFTWARE, "halvo-preset");
    const auto frames = static_cast<sf_count_t>(sweep.size());
    // A short write counts as a failure, and nothing reaches the disk.
    if (sf_writef_float(file.get(), sweep.data(), frames) != frames) {
      return fail(FillText(UiText("halvo-preset", "%1: cannot write the file"), {path}));
    }
  }
  std::string reason;
  // The whole encoded file is written at once, so an interrupted write leaves any old file as it
  // was.
  if (!WriteFileAtomically(path, memory.bytes, reason)) {
    return fail(FillText(UiText("halvo-preset", "%1: cannot write the file (%2)"), {path, reason}));
  }
  // Printed only after the file was written.
  out << FillText(UiText("halvo-preset", "Sweep %1-%2 Hz, %3 s at %4 Hz, peak %5 dBFS: %6"),
                  {HzText(spec.fromHz), HzText(spec.EndHz()), FixedPointText(spec.lengthS, 2),
                   std::to_string(spec.rate), FixedPointText(spec.levelDbfs, 1), path})
      << "\n";
  return 0;
}

int RunAnalyseVerb(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto fail = [&err](const std::string& message) {
    err << "halvo-preset analyse: " << message << "\n";
    return kBadInput;
  };
  Arguments a;
  std::string error;
  if (!Parse(args, {"--smoothing", "--calibration", "--out"}, a, error)) {
    return fail(
        FillText(UiText("halvo-preset", "%1 (see halvo-preset %2 --help)"), {error, "analyse"}));
  }
  // The first file is the sweep; every file after it is a capture.
  if (a.files.size() < 2)
    return fail(UiText("halvo-preset", "needs SWEEP.wav and at least one CAPTURE.wav"));
  AnalysisOptions options;
  // Without --smoothing, octave smoothing at the finest step, 1/48 per the help.
  options.smoothing = {Smoothing::Kind::kOctave, kFinestSmoothing};
  if (a.options.count("--smoothing") != 0) {
    const auto s = ParseSmoothing(a.options["--smoothing"]);
    if (!s)
      return fail(
          FillText(UiText("halvo-preset", "--smoothing takes 1/1 to 1/48, var or none, not '%1'"),
                   {a.options["--smoothing"]}));
    options.smoothing = *s;
  }
  std::optional<Calibration> calibration;
  if (a.options.count("--calibration") != 0) {
    const std::string& path = a.options["--calibration"];
    std::string text;
    // The calibration is read and parsed before any audio, so a bad calibration file fails before
    // the captures are analysed.
    if (!ReadText(path, text, error)) return fail(error);
    CalibrationResult c = ParseCalibration(text);
    if (!c.ok)
      return fail(
          FillText(UiText("halvo-preset", "%1: %2. Nothing was written."), {path, c.error}));
    calibration = std::move(c.calibration);
  }
  Audio sweepFile;
  if (!ReadAudio(a.files[0], sweepFile, error)) return fail(error);
  // A sweep without this program's comment gets the default frequencies together with its own rate
  // and length, and CheckSweepSpec may refuse that combination.
  const SweepSpec spec = SpecOfSweepFile(sweepFile);
  if (std::string why = CheckSweepSpec(spec); !why.empty())
    return fail(FillText(UiText("halvo-preset", "%1: %2"), {a.files[0], why}));

  std::vector<FrequencyResponse> responses;
  std::vector<std::string> header = {"Frequency response measured by halvo-preset analyse",
                                     "Sweep " + HzText(spec.fromHz) + "-" + HzText(spec.EndHz()) +
                                         " Hz, " + FixedPointText(spec.lengthS, 2) + " s at " +
                                         std::to_string(spec.rate) + " Hz",
                                     "Smoothing " + SmoothingName(options.smoothing)};
  for (std::size_t i = 1; i < a.files.size(); ++i) {
    const std::string& path = a.files[i];
    Audio capture;
    if (!ReadAudio(path, capture, error)) return fail(error);
    // A capture at a different rate is refused; nothing is resampled.
    if (capture.rate != spec.rate) {
      return fail(FillText(UiText("halvo-preset",
                                  "%1: recorded at %2 Hz, but the sweep is at %3 Hz. Record at "
                                  "the sweep's rate. Nothing was written."),
                           {path, std::to_string(capture.rate), std::to_string(spec.rate)}));
    }
    // The first failing capture ends the run before anything is written, so a partial average is
    // never produced.
    const CaptureAnalysis result =
        AnalyseCapture(spec, sweepFile.samples, capture.samples, options);
    if (!result.ok) {
      return fail(
          FillText(UiText("halvo-preset", "%1: %2 Nothing was written."), {path, result.message}));
    }
    // Only a note on the error stream; the analysis of the first channel is kept.
    if (capture.channels > 1) {
      err << "halvo-preset analyse: "
          << FillText(UiText("halvo-preset", "%1: the first of %2 channels is analysed"),
                      {path, std::to_string(capture.channels)})
          << "\n";
    }
    // Only the file's name goes into the header; latency is shown in milliseconds, so 0.0125 s
    // prints as 12.5 ms.
    header.push_back("Capture " + std::filesystem::path(path).filename().string() + ": peak " +
                     FixedPointText(result.peakDbfs, 1) + " dBFS, latency " +
                     FixedPointText(result.latencyS * 1000.0, 1) + " ms");
    responses.push_back(result.response);
  }
  FrequencyResponse response;
  // One capture is used as it is; several are power-averaged, which can itself fail.
  if (responses.size() == 1) {
    response = responses.front();
  } else {
    if (!PowerAverage(responses, response, error)) return fail(error);
    header.push_back("Power average of " + std::to_string(responses.size()) + " positions");
  }
  // The calibration is taken off after averaging, once for the final response.
  if (calibration) {
    ApplyCalibration(response, *calibration);
    header.push_back(
        "Calibration " + std::filesystem::path(a.options["--calibration"]).filename().string() +
        (calibration->sensitivity.empty() ? std::string() : " (" + calibration->sensitivity + ")"));
  }
  const std::string text = FormatResponseText(response, header);
  // Without --out the text goes to standard output, and the stream state after the flush decides
  // success.
  if (a.options.count("--out") == 0) {
    out << text;
    out.flush();
    return out ? 0 : fail(UiText("halvo-preset", "cannot write the output"));
  }
  // Written whole through WriteTextAtomically, so a failure leaves any existing file untouched.
  if (!WriteTextAtomically(a.options["--out"], text, error)) return fail(error);
  return 0;
}

int RunFitFiltersVerb(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const auto fail = [&err](const std::string& message) {
    err << "halvo-preset fit-filters: " << message << "\n";
    return kBadInput;
  };
  Arguments a;
  PageOptions page;
  std::string error;
  // page is passed, so --page, --slot and --sub-page are read by ReadPageOption and never reach
  // the options map.
  if (!Parse(args, {"--bands", "--target", "--range", "--max-boost", "--out"}, a, error, &page)) {
    return fail(FillText(UiText("halvo-preset", "%1 (see halvo-preset %2 --help)"),
                         {error, "fit-filters"}));
  }
  // Exactly the preset and the measurement, in that order.
  if (a.files.size() != 2) return fail(UiText("halvo-preset", "needs PRESET and MEASUREMENT.txt"));
  if (!page.havePage || !page.haveSlot)
    return fail(UiText("halvo-preset", "needs --page P and --slot S"));
  FitOptions options;
  // Accepts 1 to 17 here; the default is FitOptions' own.
  const auto bands = Integer(a, "--bands", options.bands, 1, 17, error);
  // Defaults to 0, which the report describes as cuts only.
  const auto boost = Number(a, "--max-boost", 0.0, error);
  if (!bands || !boost) return fail(error);
  options.page = page.page;
  options.slot = page.slot;
  options.subPage = page.subPage;
  options.bands = *bands;
  options.maxBoostDb = *boost;
  if (a.options.count("--range") != 0) {
    const std::string& r = a.options["--range"];
    // The search starts at index 1, so a leading minus sign on LO is not taken for the separator:
    // "20-300" splits into "20" and "300".
    const auto dash = r.find('-', 1);
    const auto lo = dash == std::string::npos ? std::nullopt : ParseDecimal(r.substr(0, dash));
    const auto hi = dash == std::string::npos ? std::nullopt : ParseDecimal(r.substr(dash + 1));
    if (!lo || !hi) {
      return fail(FillText(
          UiText("halvo-preset", "--range takes LO-HI in Hz (such as 20-300), not '%1'"), {r}));
    }
    options.lowHz = *lo;
    options.highHz = *hi;
  }
  // "flat" and "house" are keywords; any other value is read as the path of a response text file,
  // and targetName is printed in the report as given.
  std::string targetName = "flat";
  if (a.options.count("--target") != 0) {
    targetName = a.options["--target"];
    if (targetName == "house") {
      options.target.kind = FitTargetCurve::Kind::kHouse;
    } else if (targetName != "flat") {
      std::string text;
      if (!ReadText(targetName, text, error)) return fail(error);
      ResponseTextResult t = ParseResponseText(text);
      if (!t.ok) {
        return fail(FillText(UiText("halvo-preset", "%1: %2. Nothing was written."),
                             {targetName, t.error}));
      }
      options.target.kind = FitTargetCurve::Kind::kFile;
      options.target.file = std::move(t.response);
    }
  }
  // make_unique keeps the whole model off the stack.
  auto model = std::make_unique<ParamModel>();
  InitializeParamModel(*model);
  // The store is filled from the preset; the rest of the model stays at its initialised defaults.
  if (!ReadPresetFile(a.files[0], model->store, error)) return fail(error);
  std::string text;
  if (!ReadText(a.files[1], text, error)) return fail(error);
  const ResponseTextResult measured = ParseResponseText(text);
  if (!measured.ok) {
    return fail(FillText(UiText("halvo-preset", "%1: %2. Nothing was written."),
                         {a.files[1], measured.error}));
  }

  // Nothing has been written before this point; the fit and then the plan may each refuse with
  // their own reason.
  const EqualiserFit fit = FitEqualiser(*model, measured.response, options);
  if (!fit.ok)
    return fail(FillText(UiText("halvo-preset", "%1 Nothing was written."), {fit.error}));
  const FilterImportPlan plan = PlanFitImport(*model, fit);
  if (plan.refused)
    return fail(FillText(UiText("halvo-preset", "%1 Nothing was written."), {plan.refusal}));

  const FilterTarget target{options.page, options.slot, options.subPage};
  const std::string boostText = options.maxBoostDb > 0.0
                                    ? FillText(UiText("halvo-preset", "boost up to %1 dB"),
                                               {FixedPointText(options.maxBoostDb, 1)})
                                    : UiText("halvo-preset", "cuts only");
  out << FillText(UiText("halvo-preset",
                         "Fit of %1 band(s) to %2, %3-%4 Hz, target %5, %6.\n"
                         "Deviation from the target (rms, mean removed): %7 dB "
                         "before, %8 dB after.\n\n"),
                  {std::to_string(fit.bandsOffered), DescribeTarget(target), HzText(options.lowHz),
                   HzText(options.highHz), targetName, boostText,
                   FixedPointText(fit.rmsBeforeDb, 2), FixedPointText(fit.rmsAfterDb, 2)});
  // Maps each band address to the band name the plan targets; a band missing from the plan prints
  // with an empty name, because operator[] inserts an empty string.
  std::map<int, std::string> names;
  for (const MappedFilter& m : plan.filters) names[m.address] = m.target;
  // Padded by the columns a terminal gives each text, so a translated header stays over its
  // column.
  const auto cell = [](const std::string& text, int columns) {
    return text +
           std::string(static_cast<std::size_t>(std::max(columns - TextColumns(text), 1)), ' ');
  };
  out << cell(UiText("halvo-preset", "Band"), 6) << cell(UiText("halvo-preset", "Frequency"), 11)
      << cell(UiText("halvo-preset", "Gain"), 10) << cell("Q", 8)
      << UiText("halvo-preset", "Deviation around the band: before  after") << "\n";
  // snprintf cuts any longer line at 159 characters instead of overflowing the buffer.
  char line[160];
  for (const FittedBand& b : fit.bands) {
    // A gain code counts tenths of a dB from kGainCodeZero: 35 below it gives -3.5 dB.
    const std::string gain = FixedPointText((b.gainCode - kGainCodeZero) / 10.0, 1) + " dB";
    std::snprintf(line, sizeof line, "%-5s %-10s %-9s %-7s %-34s %s\n", names[b.address].c_str(),
                  (FreqIndexToText(b.freqIndex) + " Hz").c_str(), gain.c_str(),
                  QIndexToText(b.qIndex).c_str(),
                  (FixedPointText(b.rmsBeforeDb, 2) + " dB").c_str(),
                  (FixedPointText(b.rmsAfterDb, 2) + " dB").c_str());
    out << line;
  }
  if (fit.bands.empty()) out << UiText("halvo-preset", "(no band lowers the deviation)") << "\n";
  // Bands of the page the fit did not use: 8 in the plan with 5 fitted leaves 3, set to 0 dB.
  const int unused = plan.bandCount - static_cast<int>(fit.bands.size());
  if (unused > 0) {
    out << "\n"
        << FillText(UiText("halvo-preset", "%1 other band(s) of the page set to 0 dB."),
                    {std::to_string(unused)})
        << "\n";
  }
  // The plan is applied to the chosen slot of the store only after the report has been printed.
  ApplyFilterImport(model->store, options.slot, plan);
  // Without --out the input preset itself is replaced.
  const std::string presetOut = a.options.count("--out") != 0 ? a.options["--out"] : a.files[0];
  // If the preset cannot be written, the report has already been printed but the status is 2.
  if (!WritePresetFile(presetOut, model->store, error)) return fail(error);
  out.flush();
  return out ? 0 : fail(UiText("halvo-preset", "cannot write the output"));
}

// These overloads match the run type in main.cpp's verb table and use the process's standard
// output and error streams.
int RunSweepVerb(const std::vector<std::string>& args) {
  return RunSweepVerb(std::span<const std::string>(args), std::cout, std::cerr);
}
int RunAnalyseVerb(const std::vector<std::string>& args) {
  return RunAnalyseVerb(std::span<const std::string>(args), std::cout, std::cerr);
}
int RunFitFiltersVerb(const std::vector<std::string>& args) {
  return RunFitFiltersVerb(std::span<const std::string>(args), std::cout, std::cerr);
}

}  // namespace halvo
