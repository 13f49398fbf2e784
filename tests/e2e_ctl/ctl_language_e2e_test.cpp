// halvo-ctl in the language of the system: what people read follows it, what scripts read
// (--json, names, exit codes) does not.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include "ctl_e2e_world.h"

namespace halvo {
namespace {

struct Language {
  const char* name;
  const char* variable;
  const char* value;
};

// Whatever locale the suite runs under, only the variable named decides the language.
constexpr Language kEnglish{"C", "LANG", "C"};
constexpr Language kSimplified{"zh_CN", "LANG", "zh_CN.UTF-8"};
constexpr Language kTraditional{"zh_TW", "LANGUAGE", "zh_TW"};
constexpr Language kLanguages[] = {kEnglish, kSimplified, kTraditional};

class HalvoCtlLanguage : public HalvoCtl {
 protected:
  ToolRun CtlIn(const Language& language, QStringList arguments) {
    QProcessEnvironment env = CleanEnvironment();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      env.remove(QLatin1String(variable));
    }
    // LANGUAGE is read beside a locale that is not C, as on a desktop.
    if (QLatin1String(language.variable) == QLatin1String("LANGUAGE")) {
      env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    }
    env.insert(QLatin1String(language.variable), QLatin1String(language.value));
    arguments << QStringLiteral("--device-socket") << Path("sim.sock");
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(HALVO_CTL_BIN), arguments);
    if (!p.waitForStarted()) return {};
    return Finish(p);
  }
};

TEST_F(HalvoCtlLanguage, MachineOutputAndExitCodesAreTheSameInEveryLanguage) {
  auto sim = StartSim();
  for (const QStringList& command : {QStringList{"list", "--json"}, QStringList{"status", "--json"},
                                     QStringList{"get", "music.EQ3.gain"}}) {
    const ToolRun english = CtlIn(kEnglish, command);
    ASSERT_EQ(english.exitCode, 0) << Text(english).toStdString();
    ASSERT_FALSE(english.out.isEmpty());
    for (const Language& language : kLanguages) {
      const ToolRun r = CtlIn(language, command);
      EXPECT_EQ(r.exitCode, 0) << language.name << " " << Text(r).toStdString();
      EXPECT_EQ(r.out, english.out) << language.name << " " << command.join(u' ').toStdString();
    }
  }
  // Bad input and a missing processor exit as in English, with the same JSON.
  sim->Stop();
  const QStringList absent{"status", "--json", "--timeout", "1"};
  const ToolRun englishAbsent = CtlIn(kEnglish, absent);
  EXPECT_EQ(englishAbsent.exitCode, 3) << Text(englishAbsent).toStdString();
  for (const Language& language : kLanguages) {
    const ToolRun none = CtlIn(language, absent);
    EXPECT_EQ(none.exitCode, 3) << language.name;
    EXPECT_EQ(none.out, englishAbsent.out) << language.name;
    EXPECT_EQ(CtlIn(language, {"list", "nowhere"}).exitCode, 2) << language.name;
    EXPECT_EQ(CtlIn(language, {"get", "music.EQ99.gain"}).exitCode, 2) << language.name;
  }
}

TEST_F(HalvoCtlLanguage, PeopleReadTheLanguageOfTheSystem) {
  const struct {
    Language language;
    const char* badPage;
    const char* sceneUsage;
    const char* listed;
  } cases[] = {
      {kEnglish, "no page 'nowhere'", "scene is sing or disco.", "Music EQ3 gain"},
      {kSimplified, "没有页面“nowhere”", "scene 的取值为 sing 或 disco。", "音乐 EQ3 增益"},
      {kTraditional, "沒有頁面「nowhere」", "scene 的取值為 sing 或 disco。", "音樂 EQ3 增益"},
  };
  for (const auto& c : cases) {
    const ToolRun bad = CtlIn(c.language, {"list", "nowhere"});
    EXPECT_TRUE(bad.err.contains(QString::fromUtf8(c.badPage))) << Text(bad).toStdString();
    const ToolRun scene = CtlIn(c.language, {"scene", "loud"});
    EXPECT_EQ(scene.exitCode, 2);
    EXPECT_TRUE(scene.err.contains(QString::fromUtf8(c.sceneUsage))) << Text(scene).toStdString();
    const ToolRun list = CtlIn(c.language, {"list", "music"});
    ASSERT_EQ(list.exitCode, 0) << Text(list).toStdString();
    const QStringList rows = list.out.split(u'\n').filter(QStringLiteral("music.EQ3.gain "));
    ASSERT_EQ(rows.size(), 1) << Text(list).toStdString();
    EXPECT_TRUE(rows[0].contains(QString::fromUtf8(c.listed))) << rows[0].toStdString();
  }
}

// The trace a command writes names the item and says its words in the language shown.
TEST_F(HalvoCtlLanguage, TheTraceNamesItemsInTheLanguageShown) {
  auto sim = StartSim();
  const struct {
    Language language;
    const char* line;
  } cases[] = {
      {kEnglish, "Main Threshold (address 1042) SING: "},
      {kSimplified, "主输出 启动电平 (地址 1042) SING: "},
      {kTraditional, "主輸出 啟動電平 (位址 1042) SING: "},
  };
  for (const auto& c : cases) {
    const QString trace = Path(c.language.name) + QStringLiteral(".trace");
    const ToolRun r = CtlIn(c.language, {"set", "main.comp-threshold", "-10", "--trace", trace});
    ASSERT_EQ(r.exitCode, 0) << Text(r).toStdString();
    const QString text = ReadAll(trace);
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.line))) << c.language.name << "\n"
                                                          << text.right(600).toStdString();
  }
}

}  // namespace
}  // namespace halvo
