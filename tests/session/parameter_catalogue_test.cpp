// The names halvo-ctl takes: every one of them unique and bound to the right address and
// field, and values converted as the editor's controls convert them.
#include <gtest/gtest.h>

#include <set>

#include "params/device_addresses.h"
#include "params/store_ops.h"
#include "session/parameter_catalogue.h"
#include "session/parameter_value_formatter.h"

namespace halvo {
namespace {

const ParameterCatalogue& Catalogue() { return ParameterCatalogue::Instance(); }

TEST(ParameterCatalogue, NamesAreUniqueAndAddressesFollowThePageTables) {
  std::set<std::string> names;
  for (const ParameterInfo& info : Catalogue().All()) {
    EXPECT_TRUE(names.insert(info.name).second) << "twice: " << info.name;
    for (const char c : info.name) {
      EXPECT_TRUE(c > ' ' && static_cast<unsigned char>(c) < 0x80)
          << "not plain ASCII: " << info.name;
    }
    const auto dot = info.name.find('.');
    const auto page = PageFromKey(info.name.substr(0, dot));
    ASSERT_TRUE(page.has_value()) << info.name;
    // Page 10 takes the device-wide addresses above the recording pages.
    if (*page < PageCommon) {
      EXPECT_EQ(info.address / kPageSize, *page) << info.name;
    }
  }
  EXPECT_GT(names.size(), 300U);
}

// Each name halvo-ctl lists has a name for people in every language, one parameter's alone.
TEST(ParameterCatalogue, EveryParameterHasADistinctNameInEachLanguage) {
  for (const NameLanguage language :
       {NameLanguage::English, NameLanguage::Simplified, NameLanguage::Traditional}) {
    std::set<std::string> shown;
    for (const ParameterInfo& info : Catalogue().All()) {
      const std::string name = ParameterDisplayName(info, language);
      EXPECT_FALSE(name.empty()) << info.name;
      EXPECT_TRUE(shown.insert(name).second) << "twice: " << name << " (" << info.name << ")";
    }
  }
  const struct {
    const char* name;
    const char* english;
    const char* simplified;
  } cases[] = {
      {"music.EQ3.gain", "Music EQ3 gain", "音乐 EQ3 增益"},
      {"main.comp-threshold", "Main Threshold", "主输出 启动电平"},
      {"mic2.highpass-freq", "Mic 2 High-Pass Filter", "话筒2 高通滤波器"},
      {"effect.reverb-EQ2.q", "Effect Reverb EQ2 Q", "效果 混响 EQ2 Q 值"},
      {"common.front-panel-lock", "Device Front Panel Lock", "整机 面板锁"},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto info = Catalogue().Find(c.name, error);
    ASSERT_TRUE(info.has_value()) << c.name << ": " << error;
    EXPECT_EQ(ParameterDisplayName(*info, NameLanguage::English), c.english);
    EXPECT_EQ(ParameterDisplayName(*info, NameLanguage::Simplified), c.simplified);
  }
  EXPECT_EQ(ParameterDisplayName(ParameterInfo{}, NameLanguage::English), "");
}

TEST(ParameterCatalogue, FindsNamesAndAddresses) {
  struct Case {
    const char* text;
    int address;
    ParameterField field;
    int valueType;
  };
  const Case cases[] = {
      {"music.EQ3.gain", 2, ParameterField::Gain, -1},
      {"MUSIC.eq3.GAIN", 2, ParameterField::Gain, -1},
      {"main.left-volume", 1028, ParameterField::Value, 0},
      {"main.comp-threshold", 1042, ParameterField::Value, 12},
      {"mic1.comp-threshold", 272, ParameterField::Value, 2},
      {"effect.reverb-EQ2.freq", 795, ParameterField::Frequency, -1},
      {"effect.reverb-time", 788, ParameterField::Value, 14},
      {"sub.lowpass-freq", 1802, ParameterField::Value, 1},
      {"rec-left.rec-left-volume", 2055, ParameterField::Value, 0},
      {"common.scene", kSceneAddress, ParameterField::Value, -1},
      {"common.music-level", 2560, ParameterField::Value, 0},
      {"1028", 1028, ParameterField::Value, 0},
      {"0x404", 1028, ParameterField::Value, 0},
      {"2.q", 2, ParameterField::Q, -1},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto info = Catalogue().Find(c.text, error);
    ASSERT_TRUE(info.has_value()) << c.text << ": " << error;
    EXPECT_EQ(info->address, c.address) << c.text;
    EXPECT_EQ(info->field, c.field) << c.text;
    EXPECT_EQ(info->valueType, c.valueType) << c.text;
  }
  for (const char* bad : {"music.EQ16.gain", "music.EQ3", "2", "1028.gain", "3000", "-1", "",
                          "music.EQ3.gain.x", "0x"}) {
    std::string error;
    EXPECT_FALSE(Catalogue().Find(bad, error).has_value()) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  std::string error;
  EXPECT_EQ(Catalogue().Find("common.authority", error)->passwordKind, 2);
  EXPECT_EQ(Catalogue().Find("common.front-panel-lock", error)->passwordKind, 0);
}

struct ValueCase {
  const char* name;
  const char* text;
  const char* shown;  // FormatParameter afterwards
};

TEST(ParameterCatalogue, ValuesInUnitsAreConvertedAndClampedAsTheEditorDoes) {
  ParamModel model;
  InitializeParamModel(model);
  const ValueCase cases[] = {
      {"music.EQ3.gain", "-3.5", "-3.5"},
      {"music.EQ3.gain", "-3.5 dB", "-3.5"},
      {"music.EQ3.gain", "40", "12.0"},
      {"music.EQ3.freq", "1000", "1000"},
      {"music.EQ3.q", "0.1", "0.40"},
      {"main.left-volume", "200", "80"},
      {"main.comp-threshold", "-13.37", "-13.4"},
      {"main.music-volume", "151", "150"},
      {"music.highpass-freq", "off", "OFF"},
      {"music.highpass-freq", "OFF", "OFF"},
      {"effect.reverb-time", "4321 ms", "4320"},
      {"common.scene", "1", "disco"},
      {"common.scene", "7", "disco"},
      {"common.scene", "SING", "sing"},
      {"main.left-delay", "12.34", "12.3"},
      // A drop-down takes its item, in any case and spacing, or its position.
      {"sub.lowpass-type", "bessel 24DB", "Bessel 24dB"},
      {"sub.lowpass-type", "Bessel24dB", "Bessel 24dB"},
      {"sub.lowpass-type", "9", "Bessel 12dB"},
      {"main.highpass-type", "ButterWorth 24dB", "ButterWorth 24dB"},
      {"effect.reverb-mode", "small hall", "Small Hall"},
      {"common.input-source", "Input 3", "Input 3"},
      {"common.feedback-mic1", "off", "Off"},
      // An option button's item names the position it is at.
      {"common.feedback-mic1", "2", "2"},
      {"sub.sub-phase", "5", "1"},
  };
  for (const ValueCase& c : cases) {
    std::string error;
    const auto info = Catalogue().Find(c.name, error);
    ASSERT_TRUE(info.has_value()) << c.name;
    ParamRecord record = *model.store.At(info->address, kSlotSing);
    ASSERT_TRUE(ApplyParameterText(*info, c.text, record, model, error)) << c.text << error;
    EXPECT_EQ(FormatParameter(*info, record, model), c.shown) << c.name << " " << c.text;
  }
  std::string error;
  const auto gain = Catalogue().Find("music.EQ3.gain", error);
  ParamRecord record = *model.store.At(2, kSlotSing);
  ASSERT_TRUE(ApplyParameterText(*gain, "-3.5", record, model, error));
  EXPECT_EQ(record.GainCode, 215);
  for (const auto& [name, text] :
       {std::pair{"music.EQ3.gain", "loud"}, std::pair{"main.left-volume", "off"},
        std::pair{"main.left-volume", ""}, std::pair{"music.EQ3.freq", "1 kHz"},
        std::pair{"sub.lowpass-type", "Bessel 48dB"}}) {
    const auto info = Catalogue().Find(name, error);
    ParamRecord untouched = *model.store.At(info->address, kSlotSing);
    const ParamRecord before = untouched;
    error.clear();
    EXPECT_FALSE(ApplyParameterText(*info, text, untouched, model, error)) << name << text;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(untouched, before) << "a refused value changes nothing";
  }
}

// What set checks before it looks for a processor: the text alone, whatever the processor holds.
TEST(ParameterCatalogue, TextIsCheckedBeforeThereIsAProcessor) {
  ParamModel model;
  InitializeParamModel(model);
  ASSERT_EQ(model.store.At(2, kSlotSing)->QType, 0) << "EQ3 starts as a bell";
  const struct {
    const char* name;
    const char* text;
    bool accepted;
  } cases[] = {
      {"music.EQ3.gain", "-3.5", true},
      {"music.EQ3.gain", "loud", false},
      {"music.EQ3.q", "2 Q", true},
      {"music.EQ3.q", "wide", false},
      // A shelf on the processor takes its slope in the same field.
      {"music.EQ3.q", "2 slope", true},
      {"main.left-volume", "off", false},
      {"main.left-volume", "-12", true},
      {"sub.lowpass-type", "Bessel 48dB", false},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto info = Catalogue().Find(c.name, error);
    ASSERT_TRUE(info.has_value()) << c.name;
    EXPECT_EQ(ParameterTextAccepted(*info, c.text, error), c.accepted) << c.name << " " << c.text;
    EXPECT_EQ(error.empty(), c.accepted) << c.name << " " << c.text << ": " << error;
  }
}

TEST(ParameterCatalogue, CommonLevelsTakeTheirStepCountFromTheStore) {
  ParamModel model;
  InitializeParamModel(model);
  std::string error;
  const auto level = Catalogue().Find("common.music-level", error);
  model.store.At(kFaderStepsFirstAddress, kSlotSing)->Value = 40;
  ParamRecord record{};
  ASSERT_TRUE(ApplyParameterText(*level, "70", record, model, error));
  EXPECT_EQ(record.Value, 40);
  EXPECT_EQ(ParameterRange(*level, model), "0 .. 40 steps");
}

// The drop-downs hand out their items in wire order, and the link log prints values as the
// windows show them: the item of a list, a fader's value with its unit.
TEST(ParameterCatalogue, ListsShowTheirItemsInListAndLog) {
  ParamModel model;
  InitializeParamModel(model);
  std::string error;
  const auto type = Catalogue().Find("sub.highpass-type", error);
  ASSERT_TRUE(type.has_value()) << error;
  EXPECT_EQ(type->choices.size(), 5U);
  EXPECT_EQ(ParameterRange(*type, model),
            "LinkWitz 48dB | LinkWitz 24dB | ButterWorth 12dB | Bessel 24dB | Bessel 12dB");
  EXPECT_EQ(ParameterUnit(*type, ParamRecord{}), "");
  ParamRecord outside{};
  outside.Value = 12;
  EXPECT_EQ(FormatParameter(*type, outside, model), "12") << "a value the list cannot show";

  const ParameterValueFormatter log(model);
  struct Case {
    int address;
    int value;
    const char* text;
  };
  const Case cases[] = {
      {type->address, 3, "Bessel 24dB"},
      {type->address, 12, "12"},
      {kInputSourceAddress, 0, "Input 1"},
      {1812, 500, "50.0 ms"},  // sub.sub-delay
      {1028, 40, "40"},        // main.left-volume: steps carry no unit
      {1043, 40, "4.0:1"},     // main.comp-ratio
      {kSceneAddress, 1, "disco"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(log.PlainValueText(c.address, c.value).toStdString(), c.text) << c.address;
  }
}

}  // namespace
}  // namespace halvo
