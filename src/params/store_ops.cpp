#include "params/store_ops.h"

#include <unistd.h>

#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

#include "params/page_tables.h"
#include "params/value_tables.h"

namespace halvo {
namespace {

// Appends records at a running address of one slot, as the default image is written down.
class ImageBuilder {
 public:
  ImageBuilder(ParameterStore& store, int slot) : store_(store), slot_(slot) {}

  void StartPage(int page) { address_ = page * kPageSize; }
  int Address() const { return address_; }

  void Append(int value, bool perMode, std::uint8_t kind = kKindPlain) {
    if (ParamRecord* r = store_.At(address_, slot_)) {
      r->Kind = kind;
      r->Value = value;
      r->Defined = kTrue;
      r->PerMode = ToStored(perMode);
    }
    ++address_;
  }
  void AppendRepeated(int value, int times, bool perMode) {
    for (int i = 0; i < times; ++i) Append(value, perMode);
  }
  void AppendFrequency(float hz, bool perMode, std::uint8_t kind = kKindPlain) {
    Append(FreqToIndex(hz), perMode, kind);
  }
  void AppendBands(int count, bool perMode) {
    for (float hz : DefaultBandFrequencies(count)) {
      if (ParamRecord* r = store_.At(address_, slot_)) {
        *r = ParamRecord{};
        r->Kind = kKindBand;
        r->FreqIndex = FreqToIndex(hz);
        r->GainCode = kGainCodeZero;
        r->QIndex = QToIndex(1.0f);
        r->SlopeIndex = QToIndex(0.71f);
        r->Defined = kTrue;
        r->PerMode = ToStored(perMode);
      }
      ++address_;
    }
  }
  void SetGain(int address, int gainCode) {
    if (ParamRecord* r = store_.At(address, slot_)) r->GainCode = gainCode;
  }

 private:
  ParameterStore& store_;
  int slot_;
  int address_ = 0;
};

// Pages 4 and 5 differ only in their band count.
void BuildOutputPage(ImageBuilder& b, int bands) {
  b.AppendRepeated(100, 4, true);
  b.AppendRepeated(80, 2, false);
  b.Append(0, true, kKindHighPass);
  b.AppendFrequency(19.7f, true, kKindHighPass);
  b.AppendBands(bands, true);
  for (int v : {140, 40, 90, 36, 0, 0}) b.Append(v, false);
  b.Append(100, true);
}

void BuildScenePages(ImageBuilder& b, EditorState& state, int slot) {
  auto page = [&](int p, auto&& fill) {
    state.PageFirstAddress[static_cast<std::size_t>(p)] = p * kPageSize;
    b.StartPage(p);
    fill();
    state.PageLastAddress[static_cast<std::size_t>(p)] = b.Address() - 1;
  };

  page(PageMusic, [&] {
    b.AppendBands(15, true);
    if (slot == kSlotSing) {
      // The SING scene ships with a voiced music curve; DISCO and the defaults stay flat.
      constexpr std::pair<int, int> kVoicing[] = {{0, 330}, {2, 350},  {7, 400},
                                                  {9, 60},  {11, 320}, {14, 300}};
      for (auto [band, gain] : kVoicing) b.SetGain(band, gain);
    }
    b.AppendFrequency(10.0f, true, kKindHighPass);
  });
  for (int mic : {PageMic1, PageMic2}) {
    page(mic, [&] {
      b.AppendFrequency(80.0f, false, kKindHighPass);
      b.AppendBands(15, false);
      for (int v : {0, 40, 90, 36}) b.Append(v, false);
      b.Append(100, false);
    });
  }
  page(PageEffect, [&] {
    for (int v : {0, 220, 60}) b.Append(v, false);
    b.AppendFrequency(8000.0f, false);
    for (int v : {0, 65}) b.Append(v, false);
    b.AppendFrequency(120.0f, false, kKindHighPass);
    b.AppendFrequency(10000.0f, false, kKindLowPass);
    b.AppendBands(5, false);
    b.AppendFrequency(80.0f, false, kKindHighPass);
    b.AppendFrequency(12000.0f, false, kKindLowPass);
    b.AppendFrequency(10000.0f, false);
    for (int v : {20, 0}) b.Append(v, false);
    b.AppendFrequency(15000.0f, false);
    for (int v : {0, 500}) b.Append(v, false);
    b.AppendFrequency(8000.0f, false);
    for (int v : {50, 70, 40, 60}) b.Append(v, false);
    b.AppendBands(5, false);
    b.AppendBands(5, false);
    b.AppendRepeated(100, 6, false);
    b.Append(2, false);
  });
  page(PageMain, [&] { BuildOutputPage(b, 10); });
  page(PageAux, [&] { BuildOutputPage(b, 7); });
  page(PageCentre, [&] {
    b.AppendRepeated(100, 4, true);
    b.Append(80, false);
    b.Append(0, true, kKindHighPass);
    b.AppendFrequency(19.7f, true, kKindHighPass);
    b.AppendBands(7, true);
    for (int v : {140, 40, 90, 36, 0}) b.Append(v, false);
    b.Append(100, true);
  });
  page(PageSub, [&] {
    b.AppendRepeated(100, 3, true);
    for (int v : {30, 0, 0, 0}) b.Append(v, false);
    b.Append(0, true, kKindHighPass);
    b.AppendFrequency(19.7f, true, kKindHighPass);
    b.Append(0, true, kKindLowPass);
    b.AppendFrequency(320.0f, true, kKindLowPass);
    b.AppendBands(51, true);
    for (int v : {140, 40, 90, 36, 0}) b.Append(v, false);
    b.AppendRepeated(1, 5, false);
  });
}

void BuildDevicePages(ImageBuilder& b, EditorState& state) {
  for (int p : {PageRecL, PageRecR}) {
    state.PageFirstAddress[static_cast<std::size_t>(p)] = p * kPageSize;
    b.StartPage(p);
    b.AppendRepeated(100, 7, false);
    b.Append(80, false);
    b.Append(100, false);
    state.PageLastAddress[static_cast<std::size_t>(p)] = b.Address() - 1;
  }
  state.PageFirstAddress[PageCommon] = PageCommon * kPageSize;
  b.StartPage(PageCommon);
  for (int v : {20, 23, 32, 1, 0, 20, 33, 30, 80, 80, 80, 0, 2, 2}) b.Append(v, false);
  b.AppendRepeated(0, 22, false);
  b.Append(2, false);
  b.Append(1, false);
  state.PageLastAddress[PageCommon] = b.Address() - 1;
}

std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

void BuildDefaultImage(ParamModel& model) {
  model.store.Clear();
  for (int slot : {kSlotSing, kSlotDisco, kSlotDefaults}) {
    ImageBuilder builder(model.store, slot);
    BuildScenePages(builder, model.state, slot);
  }
  ImageBuilder device(model.store, kSlotSing);
  BuildDevicePages(device, model.state);

  for (int address = 0; address < kAddressCount; ++address) {
    for (int slot : {kSlotSing, kSlotDisco}) {
      *model.transfer.At(address, slot) = *model.store.At(address, slot);
    }
  }
}

void MirrorSharedAfterRead(ParameterStore& store) {
  for (int address = 0; address < kAddressCount; ++address) {
    const ParamRecord& first = *store.At(address, kSlotSing);
    if (!IsTrue(first.PerMode)) *store.At(address, kSlotDisco) = first;
  }
}

std::optional<double> ParseTagNumber(std::string_view text) {
  text = Trim(text);
  if (text.size() > 2 && (text[0] == '&') && (text[1] == 'H' || text[1] == 'h')) {
    // Eight hex digits at most: a tag never needs more, and more would overflow.
    const auto digits = text.substr(2);
    if (digits.size() > 8) return std::nullopt;
    long long value = 0;
    for (char c : digits) {
      int d = -1;
      if (c >= '0' && c <= '9') d = c - '0';
      if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      if (d < 0) return std::nullopt;
      value = value * 16 + d;
    }
    return static_cast<double>(value);
  }
  return ParseDecimal(text);
}

int AddressFromTag(std::string_view tag) {
  std::vector<std::string_view> parts;
  while (true) {
    const auto comma = tag.find(',');
    parts.push_back(tag.substr(0, comma));
    if (comma == std::string_view::npos) break;
    tag.remove_prefix(comma + 1);
  }
  if (parts.size() != 3) return -1;
  const auto page = ParseTagNumber(parts[1]);
  const auto local = ParseTagNumber(parts[2]);
  if (!page || !local) return -1;
  const double address = std::nearbyint(*page * kPageSize + *local);
  // A tag whose number does not fit is as malformed as one with two parts.
  if (!(address >= std::numeric_limits<int>::min() && address <= std::numeric_limits<int>::max())) {
    return -1;
  }
  return static_cast<int>(address);
}

void InitializeParamModel(ParamModel& model) {
  Tables();
  BuildDefaultImage(model);
  BuildPageItemCounts();
  model.visibility = ItemVisibilityTable{};
  model.state.CurrentPage = PageMusic;
}

std::filesystem::path ChoosePresetFolder(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& fallbackFolder) {
  std::error_code ec;
  // Only a portable install brings its own "mode" folder; an installed program never writes
  // beside itself, even where it could (run as root from /usr/bin).
  const auto portable = programFolder / "mode";
  if (std::filesystem::is_directory(portable, ec) && ::access(portable.c_str(), W_OK) == 0) {
    return portable;
  }
  return fallbackFolder / "mode";
}

bool EnsurePresetFolder(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder)) {
    error = "Cannot create the preset folder \"" + folder.string() +
            "\": " + (ec ? ec.message() : std::string("a file of that name is in the way"));
    return false;
  }
  return true;
}

}  // namespace halvo
