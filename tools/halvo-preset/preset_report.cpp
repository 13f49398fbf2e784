#include "preset_report.h"

#include "params/page_tables.h"
#include "params/value_tables.h"
#include "session/parameter_catalogue.h"

namespace halvo::preset_tool {
namespace {

// The page and the record under the names halvo-ctl takes, so a line can be pasted into a
// halvo-ctl command; "-" for a record no command reaches.
std::string Location(int address, int slot) {
  const std::string_view page = PageKey(address / kPageSize);
  const std::string name = ParameterCatalogue::Instance().NameOfAddress(address);
  return std::to_string(address) + "\t" + std::to_string(slot) + "\t" +
         (page.empty() ? std::string("-") : std::string(page)) + "\t" + (name.empty() ? "-" : name);
}

const char* KindName(int kind) {
  switch (kind) {
    case kKindPlain:
      return "plain";
    case kKindBand:
      return "band";
    case kKindHighPass:
      return "high-pass";
    case kKindLowPass:
      return "low-pass";
    default:
      return "unknown";
  }
}

// A crossover is either one frequency record or a type record followed by its frequency
// record of the same kind; the curve code pairs them the same way, walking the page in order.
bool IsCrossoverFrequency(const RecordImage& image, int address, int slot) {
  const int kind = image.At(address, slot)->Kind;
  const int pageEnd = (address / kPageSize + 1) * kPageSize;
  bool frequency = false;
  bool pendingType = false;
  for (int a = (address / kPageSize) * kPageSize; a <= address; ++a) {
    if (image.At(a, slot)->Kind != kind) {
      pendingType = false;
      continue;
    }
    if (pendingType) {
      frequency = true;
      pendingType = false;
    } else {
      const ParamRecord* next = a + 1 < pageEnd ? image.At(a + 1, slot) : nullptr;
      pendingType = next != nullptr && next->Kind == kind;
      frequency = !pendingType;
    }
  }
  return frequency;
}

std::vector<std::pair<const char*, long long>> Fields(const ParamRecord& r) {
  return {{"Kind", r.Kind},
          {"Value", r.Value},
          {"QType", r.QType},
          {"FreqIndex", r.FreqIndex},
          {"GainCode", r.GainCode},
          {"QIndex", r.QIndex},
          {"SlopeIndex", r.SlopeIndex},
          {"Defined", r.Defined},
          {"PerMode", r.PerMode},
          {"EQdisabled", r.EQdisabled}};
}

}  // namespace

std::string DescribeRecord(const RecordImage& image, int address, int slot) {
  const ParamRecord* r = image.At(address, slot);
  if (r == nullptr) return {};
  std::string line = Location(address, slot) + "\t";
  line += "Kind=" + std::to_string(r->Kind) + " (" + KindName(r->Kind) + ")";
  line += " Value=" + std::to_string(r->Value);
  const bool crossover = r->Kind == kKindHighPass || r->Kind == kKindLowPass;
  if (crossover && IsCrossoverFrequency(image, address, slot)) {
    line += r->Value == 0 ? " (off)" : " (" + FreqIndexToText(r->Value) + " Hz)";
  }
  line += " QType=" + std::to_string(r->QType);
  line += " FreqIndex=" + std::to_string(r->FreqIndex);
  if (r->Kind == kKindBand) line += " (" + FreqIndexToText(r->FreqIndex) + " Hz)";
  line += " GainCode=" + std::to_string(r->GainCode);
  if (r->Kind == kKindBand) line += " (" + GainCodeToText(r->GainCode) + " dB)";
  line += " QIndex=" + std::to_string(r->QIndex);
  if (r->Kind == kKindBand) line += " (Q " + QIndexToText(r->QIndex) + ")";
  line += " SlopeIndex=" + std::to_string(r->SlopeIndex);
  if (r->Kind == kKindBand) line += " (slope " + QIndexToText(r->SlopeIndex) + ")";
  line += " Defined=" + std::to_string(r->Defined);
  line += " PerMode=" + std::to_string(r->PerMode);
  line += " EQdisabled=" + std::to_string(r->EQdisabled);
  return line;
}

std::vector<std::string> DiffImages(const RecordImage& a, const RecordImage& b) {
  std::vector<std::string> lines;
  for (int address = 0; address < kAddressCount; ++address) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
      const ParamRecord& ra = *a.At(address, slot);
      const ParamRecord& rb = *b.At(address, slot);
      if (ra == rb) continue;
      const auto fa = Fields(ra);
      const auto fb = Fields(rb);
      for (std::size_t i = 0; i < fa.size(); ++i) {
        if (fa[i].second == fb[i].second) continue;
        lines.push_back(Location(address, slot) + "\t" + fa[i].first + "\t" +
                        std::to_string(fa[i].second) + "\t" + std::to_string(fb[i].second));
      }
    }
  }
  return lines;
}

}  // namespace halvo::preset_tool
