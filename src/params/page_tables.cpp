#include "params/page_tables.h"

#include <algorithm>
#include <cmath>

#include "params/model.h"
#include "params/store_ops.h"

namespace halvo {
namespace {

// The item lists in the processor's item order: name, local address, name, local address, ...
// The processor exchanges one visibility flag per item in exactly this order.
constexpr std::string_view kMusicItems =
    "高通滤波器频点,&HF,EQ1,0,EQ2,1,EQ3,2,EQ4,3,EQ5,4,EQ6,5,EQ7,6,EQ8,7,EQ9,8,EQ10,9,EQ11,10,"
    "EQ12,11,EQ13,12,EQ14,13,EQ15,14";

constexpr std::string_view kMicItems =
    "话筒音量,&H14,高通滤波器,0,EQ1,1,EQ2,2,EQ3,3,EQ4,4,EQ5,5,EQ6,6,EQ7,7,EQ8,8,EQ9,9,EQ10,10,"
    "EQ11,11,EQ12,12,EQ13,13,EQ14,14,EQ15,15,启动电平,16,压缩比例,17,启动时间,18,释放时间,19";

constexpr std::string_view kEffectItems =
    "回声效果音量,&H26,回声直达音量,&H27,回声预延时,0,回声延时,1,回声次数,2,回声高频阻尼,3,"
    "回声右预延时,4,回声右延时,5,回声低切,6,回声高切,7,Echo EQ1,8,Echo EQ2,9,Echo EQ3,10,"
    "Echo EQ4,11,Echo EQ5,12,混响模式,&H2A,混响效果音量,&H28,混响直达音量,&H29,混响低切,&HD,"
    "混响高切,&HE,混响预延时,&H10,混响时间,&H14,混响高频阻尼,&HF,早期反射延时,&H11,"
    "早期反射高频阻尼,&H12,后期反射延时,&H13,后期反射高频阻尼,&H15,混响空间,&H16,混响密度,&H17,"
    "早期反射音量,&H18,后期反射音量,&H19,Rev EQ1,26,Rev EQ2,27,Rev EQ3,28,Rev EQ4,29,"
    "Rev EQ5,30,EFF EQ1,31,EFF EQ2,32,EFF EQ3,33,EFF EQ4,34,EFF EQ5,35";

constexpr std::string_view kMainItems =
    "音乐音量,0,话筒音量,1,回声音量,2,混响音量,3,左通道音量,4,右通道音量,5,高通滤波器类型,6,"
    "高通滤波器频点,7,EQ1,8,EQ2,9,EQ3,10,EQ4,11,EQ5,12,EQ6,13,EQ7,14,EQ8,15,EQ9,16,EQ10,17,"
    "启动电平,&H12,压缩比例,&H13,启动时间,&H14,释放时间,&H15,左通道延时,&H16,右通道延时,&H17";

constexpr std::string_view kAuxItems =
    "音乐音量,0,话筒音量,1,回声音量,2,混响音量,3,左通道音量,4,右通道音量,5,高通滤波器类型,6,"
    "高通滤波器频点,7,EQ1,8,EQ2,9,EQ3,10,EQ4,11,EQ5,12,EQ6,13,EQ7,14,启动电平,&HF,压缩比例,&H10,"
    "启动时间,&H11,释放时间,&H12,左通道延时,&H13,右通道延时,&H14";

constexpr std::string_view kCentreItems =
    "音乐音量,0,话筒音量,1,回声音量,2,混响音量,3,中置通道音量,4,高通滤波器类型,5,"
    "高通滤波器频点,6,EQ1,7,EQ2,8,EQ3,9,EQ4,10,EQ5,11,EQ6,12,EQ7,13,启动电平,&HE,压缩比例,&HF,"
    "启动时间,&H10,释放时间,&H11,中置通道延时,&H12";

constexpr std::string_view kSubItems =
    "音乐音量,0,话筒音量,1,超低音音量,3,控制对象：音乐通道,&H15,控制对象：主输出通道,&H16,"
    "控制对象：辅助通道,&H17,控制对象：中置通道,&H18,控制对象：超低音通道,&H19,超低音相位,6,"
    "高通滤波器类型,7,高通滤波器频点,8,低通滤波器类型,9,低通滤波器频点,10,EQ1,11,EQ2,12,EQ3,13,"
    "EQ4,14,EQ5,15,启动电平,&H10,压缩比例,&H11,启动时间,&H12,释放时间,&H13,超低音通道延时,&H14";

constexpr std::string_view kRecLItems =
    "音乐音量L,0,音乐音量R,1,话筒音量,2,回声音量L,3,回声音量R,4,混响音量L,5,混响音量R,6,"
    "录音L通道音量,7";

constexpr std::string_view kRecRItems =
    "音乐音量L,0,音乐音量R,1,话筒音量,2,回声音量L,3,回声音量R,4,混响音量L,5,混响音量R,6,"
    "录音R通道音量,7";

constexpr std::array<std::string_view, kPageCount> kPageNames = {
    "PageMusic",  "PageMic1", "PageMic2", "PageEffect", "PageMain",  "PageAux",
    "PageCentre", "PageSub",  "PageRecL", "PageRecR",   "PageCommon"};

std::size_t CountElements(std::string_view list) {
  if (list.empty()) return 0;
  std::size_t count = 1;
  for (char c : list) count += c == ',' ? 1 : 0;
  return count;
}

// A local address of a list: decimal or "&H" hexadecimal, as in the control tags.
int ParseLocal(std::string_view text) {
  const double value = ParseTagNumber(text).value_or(-1.0);
  return static_cast<int>(value);
}

std::vector<PageItem> ParseItems(std::string_view list) {
  std::vector<PageItem> items;
  while (!list.empty()) {
    const auto nameEnd = list.find(',');
    if (nameEnd == std::string_view::npos) break;
    PageItem item;
    item.Name = std::string(list.substr(0, nameEnd));
    list.remove_prefix(nameEnd + 1);
    const auto localEnd = list.find(',');
    item.Local = ParseLocal(list.substr(0, localEnd));
    items.push_back(std::move(item));
    if (localEnd == std::string_view::npos) break;
    list.remove_prefix(localEnd + 1);
  }
  return items;
}

using PageItemTable = std::array<std::vector<PageItem>, kPageCount>;

const PageItemTable& AllPageItems() {
  static const PageItemTable table = [] {
    PageItemTable parsed;
    for (int page = 0; page < kPageCount; ++page) {
      parsed[static_cast<std::size_t>(page)] = ParseItems(PageItemList(page));
    }
    return parsed;
  }();
  return table;
}

}  // namespace

std::string_view PageItemList(int page) {
  switch (page) {
    case PageMusic:
      return kMusicItems;
    case PageMic1:
    case PageMic2:
      return kMicItems;
    case PageEffect:
      return kEffectItems;
    case PageMain:
      return kMainItems;
    case PageAux:
      return kAuxItems;
    case PageCentre:
      return kCentreItems;
    case PageSub:
      return kSubItems;
    case PageRecL:
      return kRecLItems;
    case PageRecR:
      return kRecRItems;
    default:
      return {};
  }
}

const std::vector<PageItem>& PageItems(int page) {
  static const std::vector<PageItem> kNone;
  if (page < 0 || page >= kPageCount) return kNone;
  return AllPageItems()[static_cast<std::size_t>(page)];
}

int PageItemCount(int page) { return static_cast<int>(CountElements(PageItemList(page)) / 2); }

std::array<std::uint8_t, kPageCount> BuildPageItemCounts() {
  std::array<std::uint8_t, kPageCount> counts{};
  for (int page = 0; page < kPageCount; ++page) {
    counts[static_cast<std::size_t>(page)] = static_cast<std::uint8_t>(PageItemCount(page));
  }
  return counts;
}

std::optional<std::string> ItemNameOfAddress(int address) {
  if (!ValidAddress(address)) return std::nullopt;
  const int page = address / kPageSize;
  const int local = address % kPageSize;
  for (const auto& item : PageItems(page)) {
    if (item.Local == local) return item.Name;
  }
  return std::nullopt;
}

std::string_view PageName(int page) {
  return page >= 0 && page < kPageCount ? kPageNames[static_cast<std::size_t>(page)]
                                        : std::string_view{};
}

void ApplyItemVisibility(ItemVisibilityTable& table) {
  for (int page = 0; page <= PageRecR; ++page) {
    const auto& items = PageItems(page);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      const int address = page * kPageSize + items[static_cast<std::size_t>(i)].Local;
      if (!ValidAddress(address)) continue;
      table.addressFlags[static_cast<std::size_t>(address)] =
          static_cast<std::uint8_t>(table.ItemVisibility(i, page));
    }
  }
}

namespace {

constexpr std::array<std::string_view, kPageCount> kPageKeys = {
    "music",  "mic1", "mic2",     "effect",    "main",  "aux",
    "centre", "sub",  "rec-left", "rec-right", "common"};

}  // namespace

std::string_view PageKey(int page) {
  return page >= 0 && page < kPageCount ? kPageKeys[static_cast<std::size_t>(page)]
                                        : std::string_view{};
}

std::optional<int> PageFromKey(std::string_view key) {
  for (int page = 0; page < kPageCount; ++page) {
    const std::string_view name = kPageKeys[static_cast<std::size_t>(page)];
    const bool same = name.size() == key.size() &&
                      std::equal(name.begin(), name.end(), key.begin(), [](char a, char b) {
                        return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
                      });
    if (same) return page;
  }
  return std::nullopt;
}

}  // namespace halvo
