#include "params/display_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "params/page_tables.h"

namespace halvo {
namespace {

constexpr NameLanguage kLanguages[] = {NameLanguage::English, NameLanguage::Simplified,
                                       NameLanguage::Traditional};

// Every item of every list has a script name and a name in each language, and no two items of
// a page share one: a log line or a list row names exactly one item of its page.
TEST(DisplayNames, EveryPageItemHasThreeDistinctNames) {
  int items = 0;
  for (int page = 0; page < PageCommon; ++page) {
    std::set<std::string> scriptNames;
    std::set<std::string> shown[3];
    for (const PageItem& item : PageItems(page)) {
      ++items;
      const std::string script = ItemScriptName(item.Name);
      EXPECT_FALSE(script.empty()) << page << " " << item.Name;
      for (const char c : script) {
        EXPECT_TRUE(c > ' ' && static_cast<unsigned char>(c) < 0x80) << script;
      }
      EXPECT_TRUE(scriptNames.insert(script).second) << page << " twice: " << script;
      const auto names = ItemDisplayName(item.Name);
      ASSERT_TRUE(names.has_value()) << page << " " << item.Name;
      for (const NameLanguage language : kLanguages) {
        const std::string name(names->In(language));
        const auto l = static_cast<std::size_t>(language);
        EXPECT_FALSE(name.empty()) << page << " " << item.Name << " " << l;
        EXPECT_TRUE(shown[l].insert(name).second) << page << " twice: " << name;
      }
      EXPECT_EQ(ItemDisplayNameOfAddress(page * kPageSize + item.Local)->english, names->english);
    }
  }
  EXPECT_EQ(items, 202);
}

TEST(DisplayNames, NamesOfBandsPagesAndFields) {
  const struct {
    std::string_view processorName;
    const char* script;
    const char* english;
    const char* simplified;
    const char* traditional;
  } cases[] = {
      {"启动电平", "comp-threshold", "Threshold", "启动电平", "啟動電平"},
      {"EQ3", "EQ3", "EQ3", "EQ3", "EQ3"},
      {"Rev EQ5", "reverb-EQ5", "Reverb EQ5", "混响 EQ5", "混響 EQ5"},
      {"Echo EQ1", "echo-EQ1", "Echo EQ1", "回声 EQ1", "回聲 EQ1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ItemScriptName(c.processorName), c.script);
    const auto names = ItemDisplayName(c.processorName);
    ASSERT_TRUE(names.has_value()) << c.script;
    EXPECT_EQ(names->In(NameLanguage::English), c.english);
    EXPECT_EQ(names->In(NameLanguage::Simplified), c.simplified);
    EXPECT_EQ(names->In(NameLanguage::Traditional), c.traditional);
  }
  EXPECT_FALSE(ItemDisplayName("EQ16").has_value());
  EXPECT_FALSE(ItemDisplayName("").has_value());
  EXPECT_EQ(ItemScriptName("no such item"), "");
  EXPECT_FALSE(ItemDisplayNameOfAddress(804).has_value());
  EXPECT_EQ(PageDisplayName(PageMain).In(NameLanguage::Simplified), "主输出");
  EXPECT_EQ(PageDisplayName(kPageCount).english, "");
  EXPECT_EQ(BandFieldDisplayName("gain")->In(NameLanguage::Traditional), "增益");
  EXPECT_FALSE(BandFieldDisplayName("slope").has_value());
}

}  // namespace
}  // namespace halvo
