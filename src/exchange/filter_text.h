#pragma once

// Equaliser filter sets as room-measurement and equaliser programs write them: plain text, one
// filter per line ("Filter 1: ON PK Fc 63.0 Hz Gain -5.0 dB Q 4.00"), with header, comment and
// "Preamp:" lines around them.
//
//   ParseFilterText(bytes)   the filters with their line numbers, the lines skipped and why, the
//                            preamp; or the first line that names a filter but cannot be read
//   FilterShapeName(shape)   "peaking", "low shelf", ...
//
// The parser is tolerant where files differ (decimal comma, "Filter:" without a number, units
// glued to numbers, a UTF-8 or UTF-16 byte-order mark) and strict where a line claims to be a
// filter: an unknown type, a missing or unreadable value, a non-finite number, a number with a
// thousands separator, a value outside the plausible ranges below or a duplicate keyword
// refuses the whole file, so that nothing is half-imported.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvo {

// Files above this size are refused unread: a filter set is a few kilobytes.
inline constexpr std::size_t kFilterFileMaxBytes = 1024 * 1024;

// More filter lines than any page could take (15 bands and two crossovers of up to four
// sections, with room for switched-off and empty slots) refuse the file before it is planned.
inline constexpr int kFilterLinesMax = 64;

// The values a filter line may carry: beyond them no equaliser means the number, and the line
// is refused rather than clamped. Q reaches past the Q table's 128 so that a narrow notch is
// clamped with a note instead of refused.
inline constexpr double kFilterMinHz = 1.0;
inline constexpr double kFilterMaxHz = 100000.0;
inline constexpr double kFilterMaxGainDb = 60.0;
inline constexpr double kFilterMinQ = 0.01;
inline constexpr double kFilterMaxQ = 1000.0;
inline constexpr double kFilterMaxSlopeDbPerOct = 60.0;

enum class FilterShape {
  kNone,       // NO / None / OFF: an empty filter slot
  kPeaking,    // PK, PEQ
  kLowShelf,   // LS, LSC, LSQ
  kHighShelf,  // HS, HSC, HSQ
  kHighPass,   // HP, HPQ: second order
  kLowPass,    // LP, LPQ: second order
  kHighPass1,  // HP1: first order
  kLowPass1,   // LP1: first order
  kBandPass,   // BP
  kAllPass,    // AP
  kNotch,      // NO with a frequency
};

const char* FilterShapeName(FilterShape shape);
// The same in the language shown, for messages.
std::string ShownFilterShapeName(FilterShape shape);

struct FilterLine {
  int line = 0;    // 1-based line number in the file
  int number = 0;  // N of "Filter N:"; 0 for "Filter:"
  bool on = true;  // ON / OFF
  FilterShape shape = FilterShape::kNone;
  std::string typeText;  // the type as written ("LSC", "PK")
  std::optional<double> fcHz;
  std::optional<double> gainDb;
  std::optional<double> q;              // Q, or converted from "BW Oct"
  std::optional<double> slopeDbPerOct;  // a shelf's "6dB" / "12 dB"
};

struct SkippedLine {
  int line = 0;
  std::string text;    // the line, trimmed and cut to a readable length
  std::string reason;  // "header or unknown line", "comment", ...
};

struct FilterText {
  std::vector<FilterLine> filters;
  std::vector<SkippedLine> skipped;
  std::optional<double> preampDb;
  int preampLine = 0;
  // A "Channel:" line names a channel other than "all": the file holds filters per channel and
  // the caller may offer the choice of channel.
  bool channelBlocks = false;
};

struct FilterTextResult {
  bool ok = false;
  FilterText text;
  // When not ok: the line at fault (0 when the file as a whole is refused) and why.
  int errorLine = 0;
  std::string error;
};

// channel: the channel whose filters are taken from a file with "Channel:" blocks ("L" or
// "R"); filters before any "Channel:" line, and in blocks for all channels or that name the
// channel among others, are taken too. The others are skipped lines, not filters.
FilterTextResult ParseFilterText(std::string_view bytes, std::string_view channel = "L");

}  // namespace halvo
