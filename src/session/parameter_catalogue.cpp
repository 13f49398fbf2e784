#include "session/parameter_catalogue.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "forms/form_table.h"
#include "params/device_addresses.h"
#include "params/display_names.h"
#include "params/fader_scale.h"
#include "params/list_choices.h"
#include "params/page_tables.h"
#include "params/store_ops.h"
#include "params/ui_text.h"
#include "params/value_tables.h"

namespace halvo {

namespace {

struct Fader {
  int valueType = -1;
  int maxValue = 0;
  bool visible = false;
};

// What the windows' controls tell about the addresses they edit.
struct WindowControls {
  // Every value fader by address; a visible fader wins over an inert placeholder.
  std::map<int, Fader> faders;
  // The lists a value is chosen from: the drop-downs, and the option groups the main window
  // wires to the device-wide addresses.
  std::map<int, std::vector<std::string>> lists;
  // The on/off buttons: whatever they send is 0 or 1.
  std::set<int> switches;
};

void AddFader(WindowControls& found, const FormControl& control, int address) {
  const QVariant valueType = control.Property(QStringLiteral("ValueType"));
  if (!valueType.isValid() || valueType.toInt() == kEqualiserValueType) return;
  const QVariant visible = control.Property(QStringLiteral("TVisible"));
  Fader fader{valueType.toInt(), control.Property(QStringLiteral("MaxValue")).toInt(),
              !visible.isValid() || visible.toBool()};
  auto [it, inserted] = found.faders.emplace(address, fader);
  if (!inserted && fader.visible && !it->second.visible) it->second = fader;
}

void AddOptionGroups(WindowControls& found, const FormTable& mainWindow) {
  const std::pair<const char*, int> groups[] = {{"OptionInput", kInputSourceAddress},
                                                {"OptionFBX", kFeedbackMic1Address},
                                                {"OptionFBX2", kFeedbackMic2Address}};
  for (const auto& [group, address] : groups) {
    std::map<int, std::string> labels;
    for (const FormControl& control : mainWindow.controls) {
      if (control.name == QLatin1String(group)) labels[control.index] = control.label.toStdString();
    }
    std::vector<std::string>& items = found.lists[address];
    for (auto& [index, label] : labels) items.push_back(std::move(label));
  }
}

// Each window table is read once.
WindowControls ReadWindowControls() {
  WindowControls found;
  const QLatin1String mainWindow(":/forms/frmEQ.form");
  for (const char* form : {":/forms/frmEQ.form", ":/forms/frmSet.form", ":/forms/frmEffect.form",
                           ":/forms/frmRec.form"}) {
    const FormParseResult parsed = LoadFormTable(QString::fromLatin1(form));
    if (!parsed.table) continue;
    const bool isMainWindow = QLatin1String(form) == mainWindow;
    for (const FormControl& control : parsed.table->controls) {
      if (control.tag.isEmpty()) continue;
      const int address = AddressFromTag(control.tag.toStdString());
      if (address < 0) continue;
      if (control.className == QLatin1String("MScrollBar")) {
        AddFader(found, control, address);
      } else if (control.className == QLatin1String("MComboBox")) {
        const QVariant showType = control.Property(QStringLiteral("ShowType"));
        if (!showType.isValid()) continue;
        const auto items = ListChoices(showType.toInt());
        found.lists.try_emplace(address, items.begin(), items.end());
      } else if (isMainWindow && control.className == QLatin1String("MBtnFlag")) {
        // A plain push (2) and a momentary key (1) leave the value to the window.
        const int action = control.Property(QStringLiteral("ActionType")).toInt();
        if (action != 1 && action != 2) found.switches.insert(address);
      }
    }
    if (isMainWindow) AddOptionGroups(found, *parsed.table);
  }
  return found;
}

const ParamModel& DefaultModel() {
  static const ParamModel* model = [] {
    auto* m = new ParamModel;
    InitializeParamModel(*m);
    return m;
  }();
  return *model;
}

bool IsBand(int address) {
  const ParamRecord* r = DefaultModel().store.At(address, kSlotSing);
  return address < kFirstSharedAddress && r != nullptr && r->Kind == kKindBand;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

constexpr std::array<std::pair<std::string_view, ParameterField>, 3> kBandFields = {
    {{"freq", ParameterField::Frequency},
     {"gain", ParameterField::Gain},
     {"q", ParameterField::Q}}};

std::optional<int> ParseAddress(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  for (char c : text) {
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                          ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                          : -1;
    if (digit < 0) return std::nullopt;
    value = value * base + digit;
  }
  return value;
}

// The processor keeps the addresses of its page blocks and no others; bytes of an address
// outside them (0x1FE, 2047) would even mean frame start and sync in a request's header.
bool InPageBlock(int address) {
  static const auto blocks = [] {
    ParamModel model;
    BuildDefaultImage(model);
    return std::pair{model.state.PageFirstAddress, model.state.PageLastAddress};
  }();
  for (std::size_t page = 0; page < blocks.first.size(); ++page) {
    if (address >= blocks.first[page] && address <= blocks.second[page]) return true;
  }
  return false;
}

int MaxOf(const ParameterInfo& info, const ParamModel& model) {
  if (info.maxValueAddress >= 0) {
    const ParamRecord* r = model.store.At(info.maxValueAddress, kSlotSing);
    if (r != nullptr && r->Value > 0) return r->Value;
  }
  return info.maxValue;
}

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '\'';
  quoted += text;
  quoted += '\'';
  return quoted;
}

// Lower case without blanks: "ButterWorth 24dB" and "butterworth24db" name the same item.
std::string Compact(std::string_view text) {
  std::string compact;
  for (char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) {
      compact += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return compact;
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return std::string(text);
}

}  // namespace

const ParameterCatalogue& ParameterCatalogue::Instance() {
  static const ParameterCatalogue catalogue;
  return catalogue;
}

ParameterCatalogue::ParameterCatalogue() {
  const WindowControls controls = ReadWindowControls();
  const std::map<int, Fader>& faders = controls.faders;
  const std::map<int, std::vector<std::string>>& lists = controls.lists;
  const std::set<int>& switches = controls.switches;
  auto addValue = [&](std::string name, int address) {
    ParameterInfo info;
    info.name = std::move(name);
    info.address = address;
    if (const auto it = faders.find(address); it != faders.end()) {
      info.valueType = it->second.valueType;
      info.maxValue = it->second.maxValue;
    } else if (const auto list = lists.find(address);
               list != lists.end() && !list->second.empty()) {
      info.choices = list->second;
      info.maxValue = static_cast<int>(info.choices.size()) - 1;
    } else {
      info.maxValue = switches.contains(address) ? 1 : kPlainStepsMax;
    }
    entries_.push_back(std::move(info));
  };
  for (int page = 0; page < PageCommon; ++page) {
    for (const PageItem& item : PageItems(page)) {
      const int address = page * kPageSize + item.Local;
      const std::string name = std::string(PageKey(page)) + '.' + ItemScriptName(item.Name);
      if (!IsBand(address)) {
        addValue(name, address);
        entries_.back().shown = ItemDisplayName(item.Name);
        continue;
      }
      for (const auto& [field, kind] : kBandFields) {
        ParameterInfo info;
        info.name = name + '.' + std::string(field);
        info.address = address;
        info.field = kind;
        info.shown = ItemDisplayName(item.Name);
        entries_.push_back(std::move(info));
      }
    }
  }
  // The common page has no item list: its names come from the device-wide addresses.
  const std::string common = "common.";
  const std::array<std::string_view, kCommonFaderCount> levels = {"music", "mic", "effect"};
  for (int i = 0; i < kCommonFaderCount; ++i) {
    const auto level = std::string(levels[static_cast<std::size_t>(i)]);
    addValue(common + level + "-level", kPageSize * PageCommon + i);
    entries_.back().maxValueAddress = kFaderStepsFirstAddress + i;
    addValue(common + level + "-steps", kFaderStepsFirstAddress + i);
  }
  for (int i = 0; i < kCommonFaderCount; ++i) {
    // The single mute beside each of the three common faders.
    addValue(common + std::string(levels[static_cast<std::size_t>(i)]) + "-mute",
             kSingleMuteFirstAddress + i);
  }
  for (int i = 0; i < 3; ++i) {
    addValue(common + "level" + std::to_string(i + 1), kFaderStepsFirstAddress - 3 + i);
  }
  addValue(common + "input-source", kInputSourceAddress);
  addValue(common + "feedback-mic1", kFeedbackMic1Address);
  addValue(common + "feedback-mic2", kFeedbackMic2Address);
  addValue(common + "front-panel-lock", kLockAddress);
  entries_.back().passwordKind = 0;
  for (int page = 0; page <= PageSub; ++page) {
    addValue(common + "bypass-" + std::string(PageKey(page)), kBypassFirstAddress + page);
  }
  addValue(common + "scene", kSceneAddress);
  // As 'scene' and status name it.
  entries_.back().choices = {"sing", "disco"};
  entries_.back().maxValue = 1;
  addValue(common + "auto-scene", kAutoControlAddress);
  addValue(common + "authority", kAuthorityAddress);
  entries_.back().passwordKind = 2;
  // Switches: on or off.
  for (ParameterInfo& info : entries_) {
    if (info.valueType < 0 &&
        (info.address == kLockAddress || info.address == kAuthorityAddress ||
         info.address == kAutoControlAddress || info.address == kSceneAddress ||
         (info.address >= kSingleMuteFirstAddress &&
          info.address < kSingleMuteFirstAddress + kCommonFaderCount) ||
         (info.address >= kBypassFirstAddress && info.address <= kBypassFirstAddress + PageSub))) {
      info.maxValue = 1;
    }
  }
  for (ParameterInfo& info : entries_) {
    if (info.name.starts_with(common))
      info.shown = CommonDisplayName(info.name.substr(common.size()));
  }
  // Reports name every record of a file or of the traffic: one scan here, not one per record.
  for (const ParameterInfo& info : entries_) {
    if (info.address < 0) continue;
    if (static_cast<std::size_t>(info.address) >= recordNames_.size())
      recordNames_.resize(info.address + 1);
    if (!recordNames_[info.address].empty()) continue;
    recordNames_[info.address] =
        info.field == ParameterField::Value ? info.name : info.name.substr(0, info.name.rfind('.'));
  }
}

std::string ParameterCatalogue::NameOfAddress(int address) const {
  if (address < 0 || static_cast<std::size_t>(address) >= recordNames_.size()) return {};
  return recordNames_[address];
}

std::optional<ParameterInfo> ParameterCatalogue::Find(std::string_view text,
                                                      std::string& error) const {
  const std::string wanted = Lower(text);
  for (const ParameterInfo& info : entries_) {
    if (Lower(info.name) == wanted) return info;
  }
  // An address, with a band's field after a dot.
  std::string_view number = text;
  std::optional<ParameterField> field;
  if (const auto dot = text.find('.'); dot != std::string_view::npos) {
    number = text.substr(0, dot);
    const std::string fieldName = Lower(text.substr(dot + 1));
    for (const auto& [name, kind] : kBandFields) {
      if (name == fieldName) field = kind;
    }
    if (!field) {
      error = FillText(
          UiText("ParameterCatalogue", "no parameter named '%1' (halvo-ctl list shows the names)"),
          {text});
      return std::nullopt;
    }
  }
  const std::optional<int> address = ParseAddress(number);
  if (!address) {
    error = FillText(
        UiText("ParameterCatalogue", "no parameter named '%1' (halvo-ctl list shows the names)"),
        {text});
    return std::nullopt;
  }
  if (!ValidAddress(*address) || !InPageBlock(*address)) {
    error = FillText(UiText("ParameterCatalogue",
                            "no parameter at address %1 (no page block holds it; halvo-ctl list "
                            "shows the addresses)"),
                     {std::to_string(*address)});
    return std::nullopt;
  }
  const bool band = IsBand(*address);
  if (band != field.has_value()) {
    error =
        FillText(band ? UiText("ParameterCatalogue",
                               "address %1 is an equaliser band: name a field, e.g. %1.gain")
                      : UiText("ParameterCatalogue", "address %1 holds a single value, not a band"),
                 {std::to_string(*address)});
    return std::nullopt;
  }
  for (const ParameterInfo& info : entries_) {
    if (info.address == *address && (!field || info.field == *field)) return info;
  }
  ParameterInfo plain;
  plain.address = *address;
  plain.maxValue = kPlainStepsMax;
  if (field) plain.field = *field;
  return plain;
}

std::string ParameterDisplayName(const ParameterInfo& info, NameLanguage language) {
  if (!info.shown) return {};
  std::string text;
  if (const auto page = PageFromKey(info.name.substr(0, info.name.find('.')))) {
    text.append(PageDisplayName(*page).In(language)).append(" ");
  }
  text.append(info.shown->In(language));
  if (info.field != ParameterField::Value) {
    const std::string field = info.name.substr(info.name.rfind('.') + 1);
    if (const auto shown = BandFieldDisplayName(field))
      text.append(" ").append(shown->In(language));
  }
  return text;
}

std::string_view ParameterUnit(const ParameterInfo& info, const ParamRecord& record) {
  switch (info.field) {
    case ParameterField::Frequency:
      return "Hz";
    case ParameterField::Gain:
      return "dB";
    case ParameterField::Q:
      return record.QType != 0 ? "slope" : "Q";
    case ParameterField::Value:
      break;
  }
  if (!info.choices.empty()) return "";
  return info.valueType < 0 ? "steps" : FaderUnit(info.valueType);
}

std::string FormatParameter(const ParameterInfo& info, const ParamRecord& record,
                            const ParamModel& model) {
  switch (info.field) {
    case ParameterField::Frequency:
      return FreqIndexToText(record.FreqIndex);
    case ParameterField::Gain:
      return GainCodeToText(record.GainCode);
    case ParameterField::Q:
      return QIndexToText(record.QType != 0 ? record.SlopeIndex : record.QIndex);
    case ParameterField::Value:
      break;
  }
  if (!info.choices.empty()) {
    const auto item = static_cast<std::size_t>(record.Value);
    return record.Value >= 0 && item < info.choices.size() ? info.choices[item]
                                                           : std::to_string(record.Value);
  }
  if (info.valueType < 0) return std::to_string(record.Value);
  int position = FaderPositionOfValue(info.valueType, MaxOf(info, model), record.Value);
  // Beyond the top of the travel the fader's encoding still names the stored value.
  position =
      std::max(position, RoundHalfEven(FaderPositionFromValue(info.valueType, record.Value)));
  std::string text = FaderValueString(info.valueType, position);
  if (!text.empty() && text.back() == '%') text.pop_back();
  return text;
}

bool ParameterOutsideRange(const ParameterInfo& info, const ParamRecord& record,
                           const ParamModel& model) {
  switch (info.field) {
    case ParameterField::Frequency:
      return record.FreqIndex != ClampFreqIndex(record.FreqIndex, false);
    case ParameterField::Gain:
      return record.GainCode != ClampGainCode(record.GainCode);
    case ParameterField::Q:
      return record.QType != 0 ? record.SlopeIndex != ClampSlopeIndex(record.SlopeIndex)
                               : record.QIndex != ClampQIndex(record.QIndex);
    case ParameterField::Value:
      break;
  }
  if (!info.choices.empty()) {
    return record.Value < 0 || record.Value >= static_cast<int>(info.choices.size());
  }
  const int max = MaxOf(info, model);
  if (info.valueType < 0) return record.Value < 0 || record.Value > max;
  const int position = RoundHalfEven(FaderPositionFromValue(info.valueType, record.Value));
  return position < 0 || position > max;
}

std::string ParameterRange(const ParameterInfo& info, const ParamModel& model) {
  switch (info.field) {
    case ParameterField::Frequency:
      return FreqIndexToText(ClampFreqIndex(0, false)) + " .. " +
             FreqIndexToText(ClampFreqIndex(kFreqIndexMax, false)) + " Hz";
    case ParameterField::Gain:
      return GainCodeToText(kGainCodeMin) + " .. " + GainCodeToText(kGainCodeMax) + " dB";
    case ParameterField::Q:
      return QIndexToText(ClampQIndex(0)) + " .. " + QIndexToText(ClampQIndex(kQIndexMax)) +
             " Q (shelf: slope " + QIndexToText(ClampSlopeIndex(0)) + " .. " +
             QIndexToText(ClampSlopeIndex(kQIndexMax)) + ")";
    case ParameterField::Value:
      break;
  }
  if (!info.choices.empty()) {
    std::string text;
    for (const std::string& item : info.choices) text += (text.empty() ? "" : " | ") + item;
    return text;
  }
  const int max = MaxOf(info, model);
  if (info.valueType < 0) return "0 .. " + std::to_string(max) + " steps";
  auto shown = [&](int p) {
    std::string text = FaderValueString(info.valueType, p);
    if (!text.empty() && text.back() == '%') text.pop_back();
    return text;
  };
  return shown(0) + " .. " + shown(max) + " " + std::string(FaderUnit(info.valueType));
}

bool ApplyParameterText(const ParameterInfo& info, std::string_view text, ParamRecord& record,
                        const ParamModel& model, std::string& error) {
  std::string value = Trimmed(text);
  // A unit typed after the number is welcome when it is the parameter's own.
  const std::string unit(ParameterUnit(info, record));
  if (value.size() > unit.size() &&
      Lower(value.substr(value.size() - unit.size())) == Lower(unit)) {
    value = Trimmed(value.substr(0, value.size() - unit.size()));
  }
  auto notANumber = [&] {
    error =
        FillText(UiText("ParameterCatalogue", "%1 is not a number in %2"), {Quoted(text), unit});
    return false;
  };
  switch (info.field) {
    case ParameterField::Frequency: {
      const auto index = EntryFreqIndex(value);
      if (!index) return notANumber();
      record.FreqIndex = *index;
      return true;
    }
    case ParameterField::Gain: {
      const auto code = EntryGainCode(value);
      if (!code) return notANumber();
      record.GainCode = *code;
      return true;
    }
    case ParameterField::Q: {
      const bool slope = record.QType != 0;
      const auto index = EntryQIndex(value, slope);
      if (!index) return notANumber();
      (slope ? record.SlopeIndex : record.QIndex) = *index;
      return true;
    }
    case ParameterField::Value:
      break;
  }
  const int max = MaxOf(info, model);
  if (!info.choices.empty()) {
    const std::string wanted = Compact(value);
    for (std::size_t i = 0; i < info.choices.size(); ++i) {
      if (Compact(info.choices[i]) == wanted) {
        record.Value = static_cast<std::int32_t>(i);
        return true;
      }
    }
    const std::optional<double> number = ParseDecimal(value);
    if (!number) {
      error = FillText(UiText("ParameterCatalogue", "%1 is none of: %2"),
                       {Quoted(text), ParameterRange(info, model)});
      return false;
    }
    record.Value = std::clamp(RoundHalfEven(*number), 0, max);
    return true;
  }
  if (info.valueType >= 0 && Lower(value) == "off") {
    const std::optional<int> off = FaderOffPosition(info.valueType);
    if (!off) {
      error = FillText(UiText("ParameterCatalogue", "%1: this parameter has no OFF position"),
                       {Quoted(text)});
      return false;
    }
    record.Value = static_cast<std::int32_t>(FaderValueFromPosition(info.valueType, *off));
    return true;
  }
  const std::optional<double> number = ParseDecimal(value);
  if (!number) return notANumber();
  if (info.valueType < 0) {
    record.Value = std::clamp(RoundHalfEven(*number), 0, max);
    return true;
  }
  const std::optional<int> position = FaderPositionForNumber(info.valueType, max, *number);
  if (!position) return notANumber();
  record.Value = static_cast<std::int32_t>(FaderValueFromPosition(info.valueType, *position));
  return true;
}

bool ParameterTextAccepted(const ParameterInfo& info, std::string_view text, std::string& error) {
  const ParamModel& model = DefaultModel();
  const ParamRecord* defaults = model.store.At(info.address, kSlotSing);
  if (defaults == nullptr) {
    error = FillText(UiText("ParameterCatalogue", "no parameter at address %1"),
                     {std::to_string(info.address)});
    return false;
  }
  ParamRecord scratch = *defaults;
  if (ApplyParameterText(info, text, scratch, model, error)) return true;
  if (info.field != ParameterField::Q) return false;
  scratch = *defaults;
  scratch.QType = scratch.QType != 0 ? 0 : 1;
  std::string unused;
  if (!ApplyParameterText(info, text, scratch, model, unused)) return false;
  error.clear();
  return true;
}

std::string RawRecordText(const ParamRecord& r) {
  return "Kind=" + std::to_string(r.Kind) + " Value=" + std::to_string(r.Value) +
         " QType=" + std::to_string(r.QType) + " FreqIndex=" + std::to_string(r.FreqIndex) +
         " GainCode=" + std::to_string(r.GainCode) + " QIndex=" + std::to_string(r.QIndex) +
         " SlopeIndex=" + std::to_string(r.SlopeIndex) +
         " EQdisabled=" + std::to_string(r.EQdisabled);
}

}  // namespace halvo
