#include "params/display_names.h"

#include <array>
#include <map>

#include "params/page_tables.h"

namespace halvo {
namespace {

// The English names are those of the editor's labels; the Simplified names are the processor's
// own item names, which installers already know from its front panel.
constexpr ItemNameRow kItems[] = {
    {"高通滤波器频点",
     "highpass-freq",
     {"High-Pass Frequency", "高通滤波器频点", "高通濾波器頻點"}},
    {"高通滤波器", "highpass-freq", {"High-Pass Filter", "高通滤波器", "高通濾波器"}},
    {"高通滤波器类型", "highpass-type", {"High-Pass Type", "高通滤波器类型", "高通濾波器類型"}},
    {"低通滤波器类型", "lowpass-type", {"Low-Pass Type", "低通滤波器类型", "低通濾波器類型"}},
    {"低通滤波器频点", "lowpass-freq", {"Low-Pass Frequency", "低通滤波器频点", "低通濾波器頻點"}},
    {"话筒音量", "mic-volume", {"Mic Volume", "话筒音量", "麥克風音量"}},
    {"音乐音量", "music-volume", {"Music Volume", "音乐音量", "音樂音量"}},
    {"回声音量", "echo-volume", {"Echo Volume", "回声音量", "回聲音量"}},
    {"混响音量", "reverb-volume", {"Reverb Volume", "混响音量", "混響音量"}},
    {"左通道音量", "left-volume", {"Left Volume", "左通道音量", "左通道音量"}},
    {"右通道音量", "right-volume", {"Right Volume", "右通道音量", "右通道音量"}},
    {"中置通道音量", "centre-volume", {"Centre Volume", "中置通道音量", "中置通道音量"}},
    {"超低音音量", "sub-volume", {"Subwoofer Volume", "超低音音量", "超低音音量"}},
    {"左通道延时", "left-delay", {"Left Delay", "左通道延时", "左通道延遲"}},
    {"右通道延时", "right-delay", {"Right Delay", "右通道延时", "右通道延遲"}},
    {"中置通道延时", "centre-delay", {"Centre Delay", "中置通道延时", "中置通道延遲"}},
    {"超低音通道延时", "sub-delay", {"Subwoofer Delay", "超低音通道延时", "超低音通道延遲"}},
    {"启动电平", "comp-threshold", {"Threshold", "启动电平", "啟動電平"}},
    {"压缩比例", "comp-ratio", {"Ratio", "压缩比例", "壓縮比例"}},
    {"启动时间", "comp-attack", {"Attack", "启动时间", "啟動時間"}},
    {"释放时间", "comp-release", {"Release", "释放时间", "釋放時間"}},
    {"回声效果音量", "echo-effect-volume", {"Echo Effect Volume", "回声效果音量", "回聲效果音量"}},
    {"回声直达音量", "echo-direct-volume", {"Echo Direct Volume", "回声直达音量", "回聲直達音量"}},
    {"回声预延时", "echo-pre-delay", {"Echo Pre-Delay", "回声预延时", "回聲預延遲"}},
    {"回声延时", "echo-delay", {"Echo Delay", "回声延时", "回聲延遲"}},
    {"回声次数", "echo-repeats", {"Echo Repeats", "回声次数", "回聲次數"}},
    {"回声高频阻尼", "echo-hf-damping", {"Echo HF Damping", "回声高频阻尼", "回聲高頻阻尼"}},
    {"回声右预延时",
     "echo-right-pre-delay",
     {"Echo Right Pre-Delay", "回声右预延时", "回聲右預延遲"}},
    {"回声右延时", "echo-right-delay", {"Echo Right Delay", "回声右延时", "回聲右延遲"}},
    {"回声低切", "echo-low-cut", {"Echo Low Cut", "回声低切", "回聲低切"}},
    {"回声高切", "echo-high-cut", {"Echo High Cut", "回声高切", "回聲高切"}},
    {"混响模式", "reverb-mode", {"Reverb Mode", "混响模式", "混響模式"}},
    {"混响效果音量",
     "reverb-effect-volume",
     {"Reverb Effect Volume", "混响效果音量", "混響效果音量"}},
    {"混响直达音量",
     "reverb-direct-volume",
     {"Reverb Direct Volume", "混响直达音量", "混響直達音量"}},
    {"混响低切", "reverb-low-cut", {"Reverb Low Cut", "混响低切", "混響低切"}},
    {"混响高切", "reverb-high-cut", {"Reverb High Cut", "混响高切", "混響高切"}},
    {"混响预延时", "reverb-pre-delay", {"Reverb Pre-Delay", "混响预延时", "混響預延遲"}},
    {"混响时间", "reverb-time", {"Reverb Time", "混响时间", "混響時間"}},
    {"混响高频阻尼", "reverb-hf-damping", {"Reverb HF Damping", "混响高频阻尼", "混響高頻阻尼"}},
    {"早期反射延时",
     "early-reflection-delay",
     {"Early Reflections Delay", "早期反射延时", "早期反射延遲"}},
    {"早期反射高频阻尼",
     "early-reflection-hf-damping",
     {"Early Reflections HF Damping", "早期反射高频阻尼", "早期反射高頻阻尼"}},
    {"后期反射延时",
     "late-reflection-delay",
     {"Late Reflections Delay", "后期反射延时", "後期反射延遲"}},
    {"后期反射高频阻尼",
     "late-reflection-hf-damping",
     {"Late Reflections HF Damping", "后期反射高频阻尼", "後期反射高頻阻尼"}},
    {"混响空间", "reverb-room-size", {"Room Size", "混响空间", "混響空間"}},
    {"混响密度", "reverb-density", {"Density", "混响密度", "混響密度"}},
    {"早期反射音量",
     "early-reflection-volume",
     {"Early Reflections Level", "早期反射音量", "早期反射音量"}},
    {"后期反射音量",
     "late-reflection-volume",
     {"Late Reflections Level", "后期反射音量", "後期反射音量"}},
    {"控制对象：音乐通道",
     "control-music",
     {"Control: Music", "控制对象：音乐通道", "控制對象：音樂通道"}},
    {"控制对象：主输出通道",
     "control-main",
     {"Control: Main", "控制对象：主输出通道", "控制對象：主輸出通道"}},
    {"控制对象：辅助通道",
     "control-aux",
     {"Control: Aux", "控制对象：辅助通道", "控制對象：輔助通道"}},
    {"控制对象：中置通道",
     "control-centre",
     {"Control: Centre", "控制对象：中置通道", "控制對象：中置通道"}},
    {"控制对象：超低音通道",
     "control-sub",
     {"Control: Sub", "控制对象：超低音通道", "控制對象：超低音通道"}},
    {"超低音相位", "sub-phase", {"Phase", "超低音相位", "超低音相位"}},
    {"音乐音量L", "music-volume-left", {"Music L", "音乐音量L", "音樂音量L"}},
    {"音乐音量R", "music-volume-right", {"Music R", "音乐音量R", "音樂音量R"}},
    {"回声音量L", "echo-volume-left", {"Echo L", "回声音量L", "回聲音量L"}},
    {"回声音量R", "echo-volume-right", {"Echo R", "回声音量R", "回聲音量R"}},
    {"混响音量L", "reverb-volume-left", {"Reverb L", "混响音量L", "混響音量L"}},
    {"混响音量R", "reverb-volume-right", {"Reverb R", "混响音量R", "混響音量R"}},
    {"录音L通道音量", "rec-left-volume", {"Rec L Level", "录音L通道音量", "錄音L通道音量"}},
    {"录音R通道音量", "rec-right-volume", {"Rec R Level", "录音R通道音量", "錄音R通道音量"}},
};

// The equaliser band sets: the list's prefix, the script name's and the shown ones. Installers
// say "EQ" in Chinese too.
struct BandSet {
  std::string_view processorPrefix;
  std::string_view scriptPrefix;
  DisplayName shownPrefix;
};
constexpr BandSet kBandSets[] = {
    {"EQ", "EQ", {"EQ", "EQ", "EQ"}},
    {"Echo EQ", "echo-EQ", {"Echo EQ", "回声 EQ", "回聲 EQ"}},
    {"Rev EQ", "reverb-EQ", {"Reverb EQ", "混响 EQ", "混響 EQ"}},
    {"EFF EQ", "effect-EQ", {"Effect EQ", "效果 EQ", "效果 EQ"}},
};
constexpr int kMostBands = 15;

constexpr std::array<DisplayName, kPageCount> kPages = {{
    {"Music", "音乐", "音樂"},
    {"Mic 1", "话筒1", "麥克風1"},
    {"Mic 2", "话筒2", "麥克風2"},
    {"Effect", "效果", "效果"},
    {"Main", "主输出", "主輸出"},
    {"Aux", "辅助输出", "輔助輸出"},
    {"Centre", "中置", "中置"},
    {"Sub", "超低音", "超低音"},
    {"Rec L", "录音左", "錄音左"},
    {"Rec R", "录音右", "錄音右"},
    {"Device", "整机", "整機"},
}};

constexpr std::pair<std::string_view, DisplayName> kCommon[] = {
    {"music-level", {"Music Level", "音乐总音量", "音樂總音量"}},
    {"mic-level", {"Mic Level", "话筒总音量", "麥克風總音量"}},
    {"effect-level", {"Effect Level", "效果总音量", "效果總音量"}},
    {"music-steps", {"Music Steps", "音乐级数", "音樂級數"}},
    {"mic-steps", {"Mic Steps", "话筒级数", "麥克風級數"}},
    {"effect-steps", {"Effect Steps", "效果级数", "效果級數"}},
    {"music-mute", {"Music Mute", "音乐静音", "音樂靜音"}},
    {"mic-mute", {"Mic Mute", "话筒静音", "麥克風靜音"}},
    {"effect-mute", {"Effect Mute", "效果静音", "效果靜音"}},
    {"level1", {"Level 1", "电平 1", "電平 1"}},
    {"level2", {"Level 2", "电平 2", "電平 2"}},
    {"level3", {"Level 3", "电平 3", "電平 3"}},
    {"input-source", {"Input", "输入源", "輸入源"}},
    {"feedback-mic1", {"Feedback Suppression Mic 1", "话筒1反馈抑制", "麥克風1回授抑制"}},
    {"feedback-mic2", {"Feedback Suppression Mic 2", "话筒2反馈抑制", "麥克風2回授抑制"}},
    {"front-panel-lock", {"Front Panel Lock", "面板锁", "面板鎖"}},
    {"bypass-music", {"Bypass Music", "音乐直通", "音樂直通"}},
    {"bypass-mic1", {"Bypass Mic 1", "话筒1直通", "麥克風1直通"}},
    {"bypass-mic2", {"Bypass Mic 2", "话筒2直通", "麥克風2直通"}},
    {"bypass-effect", {"Bypass Effect", "效果直通", "效果直通"}},
    {"bypass-main", {"Bypass Main", "主输出直通", "主輸出直通"}},
    {"bypass-aux", {"Bypass Aux", "辅助输出直通", "輔助輸出直通"}},
    {"bypass-centre", {"Bypass Centre", "中置直通", "中置直通"}},
    {"bypass-sub", {"Bypass Sub", "超低音直通", "超低音直通"}},
    {"scene", {"Scene", "场景", "場景"}},
    {"auto-scene", {"Auto Scene", "自动场景", "自動場景"}},
    {"authority", {"System Authority", "系统权限", "系統權限"}},
};

constexpr std::pair<std::string_view, DisplayName> kBandFields[] = {
    {"freq", {"frequency", "频率", "頻率"}},
    {"gain", {"gain", "增益", "增益"}},
    {"q", {"Q", "Q 值", "Q 值"}},
};

struct BandNames {
  std::string script;
  std::array<std::string, 3> shown;
};

// "Echo EQ2" -> its names, for every band of every set; built once, read by every thread after.
const std::map<std::string, BandNames, std::less<>>& Bands() {
  static const auto* bands = [] {
    auto* built = new std::map<std::string, BandNames, std::less<>>;
    for (const BandSet& set : kBandSets) {
      for (int n = 1; n <= kMostBands; ++n) {
        const std::string number = std::to_string(n);
        BandNames names;
        names.script = std::string(set.scriptPrefix) + number;
        names.shown = {std::string(set.shownPrefix.english) + number,
                       std::string(set.shownPrefix.simplified) + number,
                       std::string(set.shownPrefix.traditional) + number};
        built->emplace(std::string(set.processorPrefix) + number, std::move(names));
      }
    }
    return built;
  }();
  return *bands;
}

}  // namespace

std::span<const ItemNameRow> ItemNameRows() { return kItems; }

std::optional<DisplayName> ItemDisplayName(std::string_view processorName) {
  for (const ItemNameRow& row : kItems) {
    if (row.processorName == processorName) return row.shown;
  }
  const auto& bands = Bands();
  if (const auto it = bands.find(processorName); it != bands.end()) {
    const auto& shown = it->second.shown;
    return DisplayName{shown[0], shown[1], shown[2]};
  }
  return std::nullopt;
}

std::optional<DisplayName> ItemDisplayNameOfAddress(int address) {
  const std::optional<std::string> name = ItemNameOfAddress(address);
  return name ? ItemDisplayName(*name) : std::nullopt;
}

std::string ItemScriptName(std::string_view processorName) {
  for (const ItemNameRow& row : kItems) {
    if (row.processorName == processorName) return std::string(row.scriptName);
  }
  const auto& bands = Bands();
  const auto it = bands.find(processorName);
  return it != bands.end() ? it->second.script : std::string();
}

DisplayName PageDisplayName(int page) {
  return page >= 0 && page < kPageCount ? kPages[static_cast<std::size_t>(page)] : DisplayName{};
}

std::optional<DisplayName> CommonDisplayName(std::string_view scriptName) {
  for (const auto& [name, shown] : kCommon) {
    if (name == scriptName) return shown;
  }
  return std::nullopt;
}

std::optional<DisplayName> BandFieldDisplayName(std::string_view field) {
  for (const auto& [name, shown] : kBandFields) {
    if (name == field) return shown;
  }
  return std::nullopt;
}

}  // namespace halvo
