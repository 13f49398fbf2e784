#include "params/page_tables.h"

#include <gtest/gtest.h>

#include <set>

#include "params/model.h"
#include "params/store_ops.h"

namespace halvo {
namespace {

TEST(PageTables, ItemCounts) {
  const int expected[kPageCount] = {16, 21, 21, 41, 24, 21, 19, 23, 8, 8, 0};
  const auto counts = BuildPageItemCounts();
  for (int p = 0; p < kPageCount; ++p) {
    EXPECT_EQ(PageItemCount(p), expected[p]) << p;
    EXPECT_EQ(counts[static_cast<std::size_t>(p)], expected[p]) << p;
    EXPECT_EQ(static_cast<int>(PageItems(p).size()), expected[p]) << p;
  }
  EXPECT_EQ(PageItemCount(11), 0);
  EXPECT_EQ(PageItemCount(-1), 0);
}

// Every item names a distinct, defined address of its page: a mistyped local address in a list
// would hide the wrong control.
TEST(PageTables, ItemsOwnDistinctDefinedAddresses) {
  ParamModel model;
  BuildDefaultImage(model);
  for (int p = 0; p < 10; ++p) {
    std::set<int> locals;
    std::set<std::string> names;
    for (const auto& item : PageItems(p)) {
      EXPECT_TRUE(locals.insert(item.Local).second) << p << " " << item.Name;
      EXPECT_TRUE(names.insert(item.Name).second) << p << " " << item.Name;
      EXPECT_TRUE(IsTrue(model.store.At(p * 256 + item.Local, 0)->Defined))
          << p << " " << item.Name;
    }
  }
}

TEST(PageTables, NamesAndAddresses) {
  struct Case {
    int page;
    int item;
    const char* name;
    int local;
  };
  const Case cases[] = {
      {0, 0, "高通滤波器频点", 15}, {0, 15, "EQ15", 14},        {1, 0, "话筒音量", 20},
      {2, 1, "高通滤波器", 0},      {3, 15, "混响模式", 42},    {3, 33, "Rev EQ3", 28},
      {3, 40, "EFF EQ5", 35},       {4, 23, "右通道延时", 23},  {5, 15, "启动电平", 15},
      {6, 18, "中置通道延时", 18},  {7, 2, "超低音音量", 3},    {7, 7, "控制对象：超低音通道", 25},
      {8, 7, "录音L通道音量", 7},   {9, 7, "录音R通道音量", 7},
  };
  for (const auto& c : cases) {
    const auto& item = PageItems(c.page)[static_cast<std::size_t>(c.item)];
    EXPECT_EQ(item.Name, c.name) << c.page << "/" << c.item;
    EXPECT_EQ(item.Local, c.local) << c.page << "/" << c.item;
  }
  EXPECT_EQ(ItemNameOfAddress(796), "Rev EQ3");
  EXPECT_EQ(ItemNameOfAddress(532), "话筒音量");
  EXPECT_EQ(ItemNameOfAddress(804), std::nullopt);
  EXPECT_EQ(ItemNameOfAddress(2560), std::nullopt);
  EXPECT_EQ(ItemNameOfAddress(-5), std::nullopt);
  EXPECT_EQ(PageName(7), "PageSub");
  EXPECT_EQ(PageName(11), "");
}

TEST(ItemVisibility, HiddenItemsLockTheirAddresses) {
  struct Case {
    int page;
    int item;
    int address;
  };
  const Case cases[] = {{1, 0, 276},  {1, 1, 256}, {2, 0, 532},
                        {3, 33, 796}, {0, 0, 15},  {7, 3, 1813}};
  for (const auto& c : cases) {
    ItemVisibilityTable table;
    ASSERT_TRUE(table.SetItemVisibility(c.item, c.page, 1));
    ApplyItemVisibility(table);
    EXPECT_TRUE(table.AddressHidden(c.address)) << c.page << "/" << c.item;
    int hidden = 0;
    for (int a = 0; a < kAddressCount; ++a) hidden += table.AddressHidden(a) ? 1 : 0;
    EXPECT_EQ(hidden, 1) << c.page << "/" << c.item;
  }
}

TEST(ItemVisibility, AddressesInNoListAreNeverHidden) {
  ItemVisibilityTable table;
  for (int p = 0; p < kPageCount; ++p) {
    for (int i = 0; i < ItemVisibilityTable::kMaxItems; ++i) table.SetItemVisibility(i, p, 1);
  }
  ApplyItemVisibility(table);
  for (int a : {768 + 36, 768 + 37, 2560, 2597, 1048, 16})
    EXPECT_FALSE(table.AddressHidden(a)) << a;
  EXPECT_TRUE(table.AddressHidden(768 + 38));
  // Shown again once the processor reports the item shown.
  table.SetItemVisibility(0, 1, 0);
  ApplyItemVisibility(table);
  EXPECT_FALSE(table.AddressHidden(276));
}

TEST(ItemVisibility, OutOfRangeIsRejected) {
  ItemVisibilityTable table;
  EXPECT_FALSE(table.SetItemVisibility(ItemVisibilityTable::kMaxItems, 0, 1));
  EXPECT_FALSE(table.SetItemVisibility(0, kPageCount, 1));
  EXPECT_FALSE(table.SetItemVisibility(-1, 0, 1));
  EXPECT_EQ(table.ItemVisibility(-1, 0), 0);
  EXPECT_FALSE(table.AddressHidden(3000));
  EXPECT_FALSE(table.AddressHidden(-1));
}

}  // namespace
}  // namespace halvo
