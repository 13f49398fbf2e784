// The core's catalogues travel with halvo_i18n: the link's words, the filter report and the
// texts of the libraries without Qt follow ApplyLanguage.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "exchange/filter_mapping.h"
#include "i18n/ui_language.h"
#include "link/link_text.h"
#include "params/ui_text.h"

namespace halvo {
namespace {

TEST(CoreTexts, FollowTheLanguageApplied) {
  const struct {
    UiLanguage language;
    const char* online;
    const char* firstColumn;
    const char* comment;
  } cases[] = {
      {UiLanguage::SimplifiedChinese, "在线", "行", "注释"},
      {UiLanguage::TraditionalChinese, "連線", "行", "註解"},
      {UiLanguage::English, "online", "Line", "comment"},
  };
  for (const auto& c : cases) {
    ApplyLanguage(c.language);
    EXPECT_EQ(LinkStateText(LinkHealthState::Online), QString::fromUtf8(c.online));
    EXPECT_EQ(ImportReportColumns().front(), c.firstColumn);
    EXPECT_EQ(UiText("FilterText", "comment"), c.comment);
  }
  EXPECT_EQ(UiText("FilterText", "not a text of ours"), "not a text of ours");
}

TEST(CoreTexts, FillTextAndColumns) {
  EXPECT_EQ(FillText("Line %1: %2.", {"7", "bad"}), "Line 7: bad.");
  EXPECT_EQ(FillText("%2 before %1, %1 again", {"a", "b"}), "b before a, a again");
  EXPECT_EQ(FillText("100% of %3", {"x"}), "100% of %3");
  EXPECT_EQ(FillText("第 %1 行", {"12"}), "第 12 行");
  EXPECT_EQ(TextColumns("EQ3 gain"), 8);
  EXPECT_EQ(TextColumns("音乐 EQ3"), 8);
  EXPECT_EQ(TextColumns("控制对象：音乐"), 14);
  EXPECT_EQ(TextColumns("…"), 1);
}

}  // namespace
}  // namespace halvo
