#pragma once

// The names, units and ranges by which halvo-ctl get / set / list address parameters.
//
// A name is PAGE.ITEM for a value and PAGE.ITEM.FIELD for a field of an equaliser band:
//   PAGE   music, mic1, mic2, effect, main, aux, centre, sub, rec-left, rec-right, common
//   ITEM   the page's item list (params/page_tables.h) in English: EQ1..EQ15 for the bands
//          (echo-EQ1, reverb-EQ1, effect-EQ1 on the effect page), left-volume, comp-threshold,
//          highpass-freq, ...; the common page names the device-wide switches and levels
//   FIELD  freq (Hz), gain (dB), q (the band's Q; the slope for a shelf, as the strip shows it)
// e.g. music.EQ3.gain, main.left-volume, common.scene. Names are matched without regard to case.
// An address stands for its parameter too: "1028", "0x404", and "2.gain" for a band's field.
//
// Values travel in the units the editor shows: a value parameter takes the encoding of the
// fader bound to its address in the window tables (ValueType, MaxValue: Hz, dB, ms, %, ratio or
// steps), a band field the strip's entry rows, a drop-down or an option group the name of one
// of its items (or its position). A value outside the range lands on its end, as an edit in
// the editor would. Items without any control take plain steps; those with a switch, 0 or 1.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "params/display_names.h"
#include "params/model.h"
#include "params/page_tables.h"  // PageKey, PageFromKey

namespace halvo {

enum class ParameterField { Value, Frequency, Gain, Q };

struct ParameterInfo {
  std::string name;  // full name, e.g. "music.EQ3.gain"; "" for an address without one
  int address = 0;
  ParameterField field = ParameterField::Value;
  // Encoding of a value: the fader's ValueType and MaxValue; -1: plain steps without a fader.
  int valueType = -1;
  int maxValue = 0;
  // The common faders take their step count from the store (frmSet): its address, else -1.
  int maxValueAddress = -1;
  // Installer password kind guarding the value (0 front-panel lock, 2 authority), else -1.
  int passwordKind = -1;
  // A value chosen from a drop-down list or a group of option buttons: the items in wire
  // order. Empty for every other parameter.
  std::vector<std::string> choices;
  // The item's names for people (the page and the band's field are added by
  // ParameterDisplayName); none for an address without a name.
  std::optional<DisplayName> shown;
};

// The plain-steps range of items without a fader: what one wire value carries.
inline constexpr int kPlainStepsMax = 62499;

class ParameterCatalogue {
 public:
  // Built once from the page item tables and the window tables.
  static const ParameterCatalogue& Instance();

  const std::vector<ParameterInfo>& All() const { return entries_; }
  // A name or an address (with .field for a band); nullopt with a message otherwise.
  std::optional<ParameterInfo> Find(std::string_view text, std::string& error) const;
  // The name of a record (a band's fields share it); "" when the address has none.
  std::string NameOfAddress(int address) const;

 private:
  ParameterCatalogue();
  std::vector<ParameterInfo> entries_;
  std::vector<std::string> recordNames_;  // by address; "" where no entry has the address
};

// The parameter as people read it in language: "Main Threshold", "Music EQ3 gain",
// "音乐 EQ3 增益"; "" for an address without a name.
std::string ParameterDisplayName(const ParameterInfo& info, NameLanguage language);

// The value's unit: "Hz", "dB", "Q", "ms", "%", "ratio", "steps"; "" for a choice.
std::string_view ParameterUnit(const ParameterInfo& info, const ParamRecord& record);
// The value of the record in its unit, as the editor shows it ("-3.5", "1000", "OFF", "45%"
// is written "45"); a choice by its item ("ButterWorth 24dB"), or its number when the list has
// no such item.
std::string FormatParameter(const ParameterInfo& info, const ParamRecord& record,
                            const ParamModel& model);
// Whether the record holds a value beyond what set accepts: the processor's default image has
// a few (a band at +15 dB, the subwoofer's low-pass at 321 Hz). FormatParameter tells such a
// value as stored, not as the end of the range it would be clamped to.
bool ParameterOutsideRange(const ParameterInfo& info, const ParamRecord& record,
                           const ParamModel& model);
// "first .. last unit" of what set accepts, as scripts read it (list --json).
std::string ParameterRange(const ParameterInfo& info, const ParamModel& model);
// The same for people: the unit words ("steps", "ratio", "slope") in the language shown.
std::string ShownParameterRange(const ParameterInfo& info, const ParamModel& model);
// A unit of ParameterUnit in the language shown; the symbols (Hz, dB, Q, ms, %) stay.
std::string ShownUnit(std::string_view unit);
// Converts the text (in the parameter's unit, '.' as decimal point; "off" where the fader
// has an OFF position; a choice's item, without regard to case or spaces, or its position)
// and writes it into the record, clamped; false with a message when the text is neither.
bool ApplyParameterText(const ParameterInfo& info, std::string_view text, ParamRecord& record,
                        const ParamModel& model, std::string& error);
// Whether ApplyParameterText would take the text on some processor, known before there is one
// to read: checked on the default image, and for a band's Q both as a Q and as a slope (the
// band's shape on the processor decides). false with the message when it would not.
bool ParameterTextAccepted(const ParameterInfo& info, std::string_view text, std::string& error);
// The record's fields: "Kind=1 Value=0 QType=0 FreqIndex=.. GainCode=.. QIndex=.. SlopeIndex=..
// EQdisabled=0".
std::string RawRecordText(const ParamRecord& record);

}  // namespace halvo
