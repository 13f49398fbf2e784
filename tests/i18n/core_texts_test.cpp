// The core's catalogues travel with halvo_i18n: the link's words, the filter report and the
// texts of the libraries without Qt follow ApplyLanguage.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "exchange/filter_mapping.h"
#include "exchange/filter_text.h"
#include "i18n/ui_language.h"
#include "link/device_link.h"
#include "link/link_text.h"
#include "measure/sweep.h"
#include "params/ui_text.h"
#include "session/password_checks.h"

namespace halvo {
namespace {

TEST(CoreTexts, FollowTheLanguageApplied) {
  const struct {
    UiLanguage language;
    const char* online;
    const char* firstColumn;
    const char* comment;
    const char* filterLine;  // a filter file's field error
    const char* sweep;       // a measurement's refusal
    const char* password;    // a password window's check, a fixed text of the system
    const char* timeout;
  } cases[] = {
      {UiLanguage::SimplifiedChinese, "在线", "行", "注释", "第 1 行：峰值滤波器缺少 Q。",
       "扫频时长必须在 0.5 到 60 秒之间。", "请输入 4 位数字！", "数据传输连接超时。"},
      {UiLanguage::TraditionalChinese, "連線", "行", "註解", "第 1 行：峰值濾波器缺少 Q。",
       "掃頻時長必須在 0.5 到 60 秒之間。", "請輸入 4 位數字！", "資料傳輸連線逾時。"},
      {UiLanguage::English, "online", "Line", "comment", "Line 1: peaking filter without Q.",
       "The sweep must last between 0.5 and 60 seconds.", "Please enter 4 digits!",
       "Connection for data transmission timed out. The device is disconnected. "},
  };
  SweepSpec tooLong;
  tooLong.lengthS = 90.0;
  for (const auto& c : cases) {
    ApplyLanguage(c.language);
    EXPECT_EQ(LinkStateText(LinkHealthState::Online), QString::fromUtf8(c.online));
    EXPECT_EQ(ImportReportColumns().front(), c.firstColumn);
    EXPECT_EQ(UiText("FilterText", "comment"), c.comment);
    EXPECT_EQ(ParseFilterText("Filter 1: ON PK Fc 100 Hz Gain -3 dB\n", "L").error, c.filterLine);
    EXPECT_EQ(CheckSweepSpec(tooLong), c.sweep);
    // The constants read out in the language shown now, not the one of their first use.
    EXPECT_EQ(QString(PasswordMessages::kFourDigits), QString::fromUtf8(c.password));
    EXPECT_TRUE(QString(DeviceLink::kTimeoutMessage).startsWith(QString::fromUtf8(c.timeout)));
  }
  EXPECT_EQ(PasswordMessages::kFourDigits.English(), QStringLiteral("Please enter 4 digits!"));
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
