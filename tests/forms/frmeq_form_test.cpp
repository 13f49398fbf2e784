// The main window's fader table: every one of the 183 MyScrollBar members, its address and its
// design properties, checked against the parameter control table typed out independently here.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "forms/form_table.h"
#include "params/store_ops.h"

namespace halvo {
namespace {

struct FaderSpec {
  int index;
  int address;
  int kind;  // ScrollBarType
  int valueType;
  int maxValue;
  int hScrollSize;
  int mute;  // MuteRAMindex, 0 = none
  bool visible;
};

// Non-strip faders, as the parameter control table lists them.
const FaderSpec kFaders[] = {
    {0, 2560, 6, 0, 80, 0, 2593, true},
    {1, 2561, 6, 0, 80, 0, 2594, true},
    {2, 2562, 6, 0, 80, 0, 2595, true},
    {126, 15, 2, 13, 143, 1, 0, true},
    {33, 256, 2, 13, 143, 2, 0, true},
    {34, 512, 2, 13, 143, 2, 0, true},
    {125, 272, 2, 2, 400, 0, 0, true},
    {153, 528, 2, 2, 400, 0, 0, true},
    {127, 273, 2, 3, 180, 0, 0, true},
    {156, 529, 2, 3, 180, 0, 0, true},
    {124, 274, 2, 4, 199, 0, 0, true},
    {154, 530, 2, 4, 199, 0, 0, true},
    {123, 275, 2, 5, 199, 0, 0, true},
    {155, 531, 2, 5, 199, 0, 0, true},
    {181, 276, 2, 10, 150, 2, 0, true},
    {182, 532, 2, 10, 150, 2, 0, true},
    {143, 768, 2, 0, 250, 2, 0, true},
    {144, 769, 2, 0, 500, 2, 0, true},
    {146, 770, 2, 7, 89, 2, 0, true},
    {145, 771, 2, 6, 63, 2, 0, true},
    {148, 772, 2, 0, 50, 2, 0, true},
    {147, 773, 2, 8, 100, 2, 0, true},
    {141, 774, 2, 1, 142, 4, 0, true},
    {142, 775, 2, 6, 63, 4, 0, true},
    {135, 781, 2, 1, 142, 4, 0, true},
    {140, 782, 2, 6, 63, 4, 0, true},
    {139, 784, 2, 0, 250, 2, 0, true},
    {138, 788, 2, 14, 900, 2, 0, true},
    {177, 806, 2, 10, 150, 3, 0, true},
    {178, 807, 2, 10, 150, 3, 0, true},
    {179, 808, 2, 10, 150, 3, 0, true},
    {180, 809, 2, 10, 150, 3, 0, true},
    {128, 783, 2, 6, 14000, 2, 0, false},
    {129, 786, 2, 6, 14000, 2, 0, false},
    {130, 789, 2, 6, 14000, 2, 0, false},
    {131, 792, 2, 0, 80, 2, 0, false},
    {132, 793, 2, 0, 80, 2, 0, false},
    {133, 790, 6, 9, 50, 2, 0, false},
    {134, 791, 6, 7, 89, 2, 0, false},
    {136, 785, 2, 0, 250, 2, 0, false},
    {137, 787, 2, 0, 250, 2, 0, false},
    {173, 804, 7, 10, 150, 0, 0, false},
    {174, 805, 7, 10, 150, 0, 0, false},
    // page 4
    {60, 1024, 2, 10, 150, 3, 0, true},
    {61, 1025, 2, 10, 150, 3, 0, true},
    {63, 1026, 2, 10, 150, 3, 0, true},
    {62, 1027, 2, 10, 150, 3, 0, true},
    {68, 1028, 2, 0, 80, 2, 2576, true},
    {69, 1029, 2, 0, 80, 2, 2577, true},
    {67, 1031, 2, 13, 143, 2, 0, true},
    {64, 1042, 2, 12, 400, 0, 0, true},
    {152, 1043, 2, 3, 180, 0, 0, true},
    {65, 1044, 2, 4, 199, 0, 0, true},
    {66, 1045, 2, 5, 199, 0, 0, true},
    {70, 1046, 2, 11, 1200, 2, 0, true},
    {71, 1047, 2, 11, 1200, 2, 0, true},
    {175, 1048, 7, 10, 150, 0, 0, false},
    // page 5
    {79, 1280, 2, 10, 150, 3, 0, true},
    {80, 1281, 2, 10, 150, 3, 0, true},
    {82, 1282, 2, 10, 150, 3, 0, true},
    {81, 1283, 2, 10, 150, 3, 0, true},
    {87, 1284, 2, 0, 80, 2, 2578, true},
    {88, 1285, 2, 0, 80, 2, 2579, true},
    {86, 1287, 2, 13, 143, 2, 0, true},
    {83, 1295, 2, 12, 400, 0, 0, true},
    {151, 1296, 2, 3, 180, 0, 0, true},
    {84, 1297, 2, 4, 199, 0, 0, true},
    {85, 1298, 2, 5, 199, 0, 0, true},
    {89, 1299, 2, 11, 1200, 2, 0, true},
    {90, 1300, 2, 11, 1200, 2, 0, true},
    {176, 1301, 7, 10, 150, 0, 0, false},
    // page 6
    {98, 1536, 2, 10, 150, 3, 0, true},
    {99, 1537, 2, 10, 150, 3, 0, true},
    {101, 1538, 2, 10, 150, 3, 0, true},
    {100, 1539, 2, 10, 150, 3, 0, true},
    {106, 1540, 2, 0, 80, 2, 2580, true},
    {105, 1542, 2, 13, 143, 2, 0, true},
    {102, 1550, 2, 12, 400, 0, 0, true},
    {150, 1551, 2, 3, 180, 0, 0, true},
    {103, 1552, 2, 4, 199, 0, 0, true},
    {104, 1553, 2, 5, 199, 0, 0, true},
    {107, 1554, 2, 11, 1200, 2, 0, true},
    {172, 1555, 7, 10, 150, 0, 0, false},
    // page 7
    {113, 1792, 2, 10, 150, 3, 0, true},
    {114, 1793, 2, 10, 150, 3, 0, true},
    {120, 1794, 7, 10, 150, 0, 0, false},
    {121, 1795, 2, 0, 80, 2, 2581, true},
    {118, 1800, 2, 13, 143, 2, 0, true},
    {119, 1802, 2, 1, 142, 2, 0, true},
    {115, 1808, 2, 12, 400, 0, 0, true},
    {149, 1809, 2, 3, 180, 0, 0, true},
    {116, 1810, 2, 4, 199, 0, 0, true},
    {117, 1811, 2, 5, 199, 0, 0, true},
    {122, 1812, 2, 11, 1200, 2, 0, true},
};

struct StripRun {
  int firstFader;
  int count;
  int firstAddress;
  int tall;  // EQNormalStyle
};

// Equaliser strips: kind 1, ValueType 15, MaxValue 360, no label image, visible.
const StripRun kStrips[] = {
    {3, 15, 0, 1},    {18, 15, 257, 0},  {35, 15, 513, 0}, {157, 5, 776, 0}, {162, 5, 794, 0},
    {167, 5, 799, 0}, {50, 10, 1032, 0}, {72, 7, 1288, 0}, {91, 7, 1543, 0}, {108, 5, 1803, 1},
};

struct Expected {
  FaderSpec spec;
  int tall = -1;  // strips only
  int labelId = -1;
};

std::map<int, Expected> ExpectedFaders() {
  std::map<int, Expected> expected;
  for (const FaderSpec& f : kFaders) expected[f.index] = {f};
  for (const StripRun& run : kStrips) {
    for (int k = 0; k < run.count; ++k) {
      const int index = run.firstFader + k;
      expected[index] = {{index, run.firstAddress + k, 1, 15, 360, 0, 0, true}, run.tall, 0};
    }
  }
  return expected;
}

const FormTable& MainForm() {
  static const FormTable table = [] {
    const auto result = LoadFormTable(QStringLiteral(":/forms/frmEQ.form"));
    if (!result.table) ADD_FAILURE() << result.error.toStdString();
    return result.table.value_or(FormTable{});
  }();
  return table;
}

int IntProperty(const FormControl& c, const char* name, int designDefault) {
  const QVariant v = c.Property(QString::fromLatin1(name));
  return v.isValid() ? v.toInt() : designDefault;
}

TEST(FrmEqForm, EveryFaderHasItsAddressAndDesignProperties) {
  const FormTable& form = MainForm();
  const auto expected = ExpectedFaders();
  const auto rows = form.Array(QStringLiteral("MyScrollBar"));
  EXPECT_EQ(rows.size(), 183u);
  std::set<int> seen;
  for (const FormControl* row : rows) {
    SCOPED_TRACE("MyScrollBar(" + std::to_string(row->index) + ")");
    EXPECT_EQ(row->className, QStringLiteral("MScrollBar"));
    seen.insert(row->index);
    auto it = expected.find(row->index);
    ASSERT_NE(it, expected.end());
    const FaderSpec& s = it->second.spec;
    EXPECT_EQ(AddressFromTag(row->tag.toStdString()), s.address) << row->tag.toStdString();
    // Defaults are those of a freshly created fader when the table omits the key.
    EXPECT_EQ(IntProperty(*row, "ScrollBarType", 0), s.kind);
    EXPECT_EQ(IntProperty(*row, "ValueType", 0), s.valueType);
    EXPECT_EQ(IntProperty(*row, "MaxValue", 80), s.maxValue);
    EXPECT_EQ(IntProperty(*row, "HScrollSize", 0), s.hScrollSize);
    EXPECT_EQ(IntProperty(*row, "MuteRAMindex", 0), s.mute);
    const QVariant visible = row->Property(QStringLiteral("TVisible"));
    EXPECT_EQ(visible.isValid() ? visible.toBool() : true, s.visible);
    if (it->second.tall >= 0) {
      EXPECT_EQ(IntProperty(*row, "EQNormalStyle", 0), it->second.tall);
      EXPECT_EQ(IntProperty(*row, "LabelID", 105), it->second.labelId);
    }
    // The kind chooses the layout, so it must come before the properties that depend on it.
    ASSERT_FALSE(row->properties.empty());
    EXPECT_EQ(row->properties.front().first, QStringLiteral("ScrollBarType"));
  }
  EXPECT_EQ(seen.size(), 183u);
  // And the other way: every fader of the control table is in the form.
  for (const auto& entry : expected) {
    EXPECT_EQ(seen.count(entry.first), 1u) << "MyScrollBar(" << entry.first << ") is missing";
  }
}

// Each fader sits on the panel of the page its address belongs to; the three common faders sit
// on the bottom strip, outside every page.
TEST(FrmEqForm, FadersSitOnThePanelOfTheirPage) {
  for (const FormControl* row : MainForm().Array(QStringLiteral("MyScrollBar"))) {
    SCOPED_TRACE("MyScrollBar(" + std::to_string(row->index) + ")");
    const int address = AddressFromTag(row->tag.toStdString());
    const int page = address / kPageSize;
    if (page == PageCommon) {
      EXPECT_EQ(row->container, QStringLiteral("Picture4"));
    } else {
      EXPECT_EQ(row->container, QStringLiteral("PictureMode(%1)").arg(page));
    }
  }
}

// The equaliser rows stand where the window's design puts them (twips, 15 per pixel).
TEST(FrmEqForm, EqualiserRowsAtTheirDesignPositions) {
  struct Row {
    int first, last, top, left0, step;
  };
  const Row rows[] = {{3, 17, 220, 460, 760},    {18, 32, 920, 630, 757},  {35, 49, 920, 630, 757},
                      {50, 59, 940, 460, 760},   {72, 78, 940, 1570, 760}, {91, 97, 940, 1570, 760},
                      {108, 112, 350, 720, 763}, {157, 161, 820, 570, 754}};
  for (const Row& r : rows) {
    for (int i = r.first; i <= r.last; ++i) {
      const FormControl* c = MainForm().Find(QStringLiteral("MyScrollBar"), i);
      ASSERT_NE(c, nullptr);
      ASSERT_TRUE(c->posTwips);
      EXPECT_EQ(*c->posTwips, QPoint(r.left0 + (i - r.first) * r.step, r.top)) << i;
    }
  }
}

// Drop-downs and buttons whose design values the handlers depend on.
TEST(FrmEqForm, DropDownsAndButtonsCarryTheirDesignValues) {
  struct Combo {
    int index;
    const char* tag;
    int showType;
    const char* special;
  };
  const Combo combos[] = {{0, "EQT,4,6", 1, "10"}, {1, "EQT,5,6", 1, "7"},
                          {2, "EQT,6,5", 1, "7"},  {3, "EQT,7,7", 0, "5"},
                          {4, "EQT,7,9", 0, "6"},  {5, "Group,3,&H2A", 3, "RevSelect"}};
  const int comboAddress[] = {1030, 1286, 1541, 1799, 1801, 810};
  for (const Combo& c : combos) {
    const FormControl* row = MainForm().Find(QStringLiteral("MyComboBox"), c.index);
    ASSERT_NE(row, nullptr) << c.index;
    EXPECT_EQ(row->className, QStringLiteral("MComboBox"));
    EXPECT_EQ(row->tag, QLatin1String(c.tag));
    EXPECT_EQ(AddressFromTag(c.tag), comboAddress[c.index]);
    EXPECT_EQ(IntProperty(*row, "ShowType", 0), c.showType);
    EXPECT_EQ(row->Property(QStringLiteral("SpecialFeature")).toString(), QLatin1String(c.special));
  }
  struct Button {
    const char* name;
    int index;
    int actionType;
    const char* png;
  };
  const Button buttons[] = {
      {"MyMute", 0, 0, "142,143"},
      {"MyMute", 5, 0, "142,143"},
      {"MyBTN", 0, 4, "142,143"},
      {"MyBTN", 1, 4, "142,143"},
      {"MyBTN", 2, 0, "380,381"},
      {"MyBTN", 3, 0, "378,379"},
      {"MyBTN", 7, 0, "378,379"},
      {"SingleMute", 2, 0, "292,293"},
      {"cmdPage", 2, 2, "162,163,385"},
      {"cmdPage", 5, 2, "170,171,386"},
      {"cmdRecordPage", -1, 1, "174,175,387"},
      {"OptionInput", 2, 2, "218,219,388"},
      {"OptionFBX2", 3, 2, "218,219"},
      {"Command3", 1, 2, "287,286"},
      {"cmdBassMode", 1, 2, "280,281"},
      {"cmdBassAutoControl", -1, 3, "142,143"},
      {"cmdBassAutoControl2", 0, 0, "298,299"},
      {"cmdModeCopy", -1, 1, "284,285"},
      {"cmdReset", -1, 1, "188,189"},
      {"cmdByPass", -1, 0, "190,191"},
      {"cmdUndo", -1, 1, "194,195"},
      {"cmdRedo", -1, 1, "192,193"},
      {"cmdLoad", -1, 1, "389,390"},
      {"cmdSaveDevice", -1, 1, "391,392"},
      {"cmdMinForm", -1, 1, "216,217"},
      {"cmdPreShow", -1, 2, "240,241,242,243,244,245,246,247,248,249,250"},
      {"cmdConnectStatus", -1, 2, "361,362,359"},
      {"MBtnFlag2", -1, 1, "312,313"},
  };
  for (const Button& b : buttons) {
    const FormControl* row = MainForm().Find(QLatin1String(b.name), b.index);
    ASSERT_NE(row, nullptr) << b.name << b.index;
    EXPECT_EQ(row->className, QStringLiteral("MBtnFlag")) << b.name;
    EXPECT_EQ(IntProperty(*row, "ActionType", 3), b.actionType) << b.name << b.index;
    EXPECT_EQ(row->Property(QStringLiteral("PNGIndexStr")).toString(), QLatin1String(b.png))
        << b.name << b.index;
  }
  const int muteAddress[] = {0xA10, 0xA11, 0xA12, 0xA13, 0xA14, 0xA15};
  for (int i = 0; i < 6; ++i) {
    const FormControl* row = MainForm().Find(QStringLiteral("MyMute"), i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(ParseTagNumber(row->tag.toStdString()).value_or(-1), muteAddress[i]);
  }
  const int myBtnAddress[] = {1796, 1797, 1798, 1813, 1814, 1816, 1815, 1817};
  for (int i = 0; i < 8; ++i) {
    const FormControl* row = MainForm().Find(QStringLiteral("MyBTN"), i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(AddressFromTag(row->tag.toStdString()), myBtnAddress[i]) << i;
  }
}

}  // namespace
}  // namespace halvo
