#include "forms/form_table.h"

#include <gtest/gtest.h>

namespace halvo {
namespace {

TEST(FormTable, ParsesEntriesWithContinuationsCommentsAndTypedValues) {
  const auto result = ParseFormTable(
      u"# a window\n"
      u"window frmX caption=\"Rec Setting\" size=850,630 minimum=850,630\n"
      u"Panel  Strip at=6,2 size=100,30\n"
      u"MScrollBar MyScrollBar(14) tag=\"Group,8,7\" in=Strip at=460tw,220tw\n"
      u"    label=\"Level # L\" label_pos=left   # the comment, not the label's #\n"
      u"    ScrollBarType=8 MaxValue=80 TVisible=False PNGIndexStr=\"142,143\" Scale=1.5 "
      u"Name=abc\n");
  ASSERT_TRUE(result.table) << result.error.toStdString();
  const FormTable& t = *result.table;
  EXPECT_EQ(t.windowName, u"frmX");
  EXPECT_EQ(t.caption, u"Rec Setting");
  EXPECT_EQ(t.size, QSize(850, 630));
  ASSERT_EQ(t.controls.size(), 2u);
  const FormControl* f = t.Find(QStringLiteral("MyScrollBar"), 14);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Key(), u"MyScrollBar(14)");
  EXPECT_EQ(f->tag, u"Group,8,7");
  EXPECT_EQ(f->container, u"Strip");
  EXPECT_EQ(*f->posTwips, QPoint(460, 220));
  EXPECT_EQ(f->PosPixels(), QPoint(31, 15));
  EXPECT_EQ(f->label, u"Level # L");
  EXPECT_EQ(f->labelPlacement, LabelPlacement::Left);
  EXPECT_EQ(f->Property(QStringLiteral("ScrollBarType")).typeId(), QMetaType::Int);
  EXPECT_EQ(f->Property(QStringLiteral("MaxValue")).toInt(), 80);
  EXPECT_EQ(f->Property(QStringLiteral("TVisible")).typeId(), QMetaType::Bool);
  EXPECT_FALSE(f->Property(QStringLiteral("TVisible")).toBool());
  EXPECT_EQ(f->Property(QStringLiteral("PNGIndexStr")).typeId(), QMetaType::QString);
  EXPECT_EQ(f->Property(QStringLiteral("Scale")).typeId(), QMetaType::Double);
  EXPECT_EQ(f->Property(QStringLiteral("Name")).toString(), u"abc");
  // Properties keep table order: the fader's kind must be set before its range.
  ASSERT_EQ(f->properties.size(), 6u);
  EXPECT_EQ(f->properties[0].first, u"ScrollBarType");
  const FormControl* strip = t.FindKey(QStringLiteral("Strip"));
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->PosPixels(), QPoint(6, 2));
  EXPECT_EQ(*strip->size, QSize(100, 30));
}

TEST(FormTable, PixelPositionsAreExactAndTwipsRound) {
  const auto result =
      ParseFormTable(u"Panel A at=100000tw,820tw\nPanel B at=-12,7\nPanel C at=0,0 right=225\n");
  ASSERT_TRUE(result.table) << result.error.toStdString();
  EXPECT_EQ(result.table->controls[0].PosPixels(), QPoint(6667, 55));
  EXPECT_EQ(result.table->controls[0].posTwips->x(), 100000);
  EXPECT_EQ(result.table->controls[1].PosPixels(), QPoint(-12, 7));
  EXPECT_EQ(*result.table->controls[2].rightOffset, 225);
}

TEST(FormTable, RefusesMalformedTablesWithTheLine) {
  struct Case {
    const char16_t* text;
    const char* messagePart;
  };
  const Case cases[] = {
      {u"  ScrollBarType=1\n", "line 1: continuation"},
      {u"Panel\n", "line 1: an entry starts with a class and a name"},
      {u"Panel A B\n", "\"B\" is not key=value"},
      {u"Panel A(x)\n", "not a name or name(index)"},
      {u"Panel A\nPanel A\n", "line 2: A listed twice"},
      {u"Panel A label=\"open\n", "unterminated"},
      {u"Panel A at=1\n", "not a pair"},
      {u"Panel A at=1,b\n", "not a number"},
      {u"Panel A size=-1,4\n", "negative size"},
      {u"Panel A label_pos=top\n", "label_pos"},
      {u"Panel A colour=red\n", "unknown table key colour"},
      {u"Panel A MaxValue=1 MaxValue=2\n", "MaxValue given twice"},
      {u"Panel A in=B\n", "container B is not in the table"},
      {u"Panel A key=\n", "has no value"},
      {u"Panel A label=\"x\"y\n", "directly after"},
      {u"window w\nwindow v\n", "line 2: second window line"},
      {u"window w depth=3\n", "unknown window key"},
      {u"Panel A hidden=yes\n", "hidden must be"},
  };
  for (const Case& c : cases) {
    const auto result = ParseFormTable(QStringView(c.text));
    EXPECT_FALSE(result.table) << QString::fromUtf16(c.text).toStdString();
    EXPECT_TRUE(result.error.contains(QLatin1String(c.messagePart)))
        << result.error.toStdString() << " | expected " << c.messagePart;
  }
}

TEST(FormTable, LowerCaseFaderPropertiesQAndSQArePropertiesNotTableKeys) {
  const auto result = ParseFormTable(u"MScrollBar F q=70 sQ=60\n");
  ASSERT_TRUE(result.table) << result.error.toStdString();
  EXPECT_EQ(result.table->controls[0].Property(QStringLiteral("q")).toInt(), 70);
  EXPECT_EQ(result.table->controls[0].Property(QStringLiteral("sQ")).toInt(), 60);
}

TEST(FormTable, MissingFileNamesThePath) {
  const auto result = LoadFormTable(QStringLiteral("/nonexistent/frmNone.form"));
  EXPECT_FALSE(result.table);
  EXPECT_TRUE(result.error.startsWith(u"/nonexistent/frmNone.form:"));
}

}  // namespace
}  // namespace halvo
