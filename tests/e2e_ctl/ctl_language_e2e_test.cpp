// halvo-ctl in the language of the system: what people read follows it, what scripts read
// (--json, names, exit codes) does not.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <utility>

#include "ctl_e2e_world.h"

namespace halvo {
namespace {

struct Language {
  const char* name;
  const char* variable;
  const char* value;
};

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Whatever locale the suite runs under, only the variable named decides the language.
constexpr Language kEnglish{"C", "LANG", "C"};
constexpr Language kSimplified{"zh_CN", "LANG", "zh_CN.UTF-8"};
constexpr Language kTraditional{"zh_TW", "LANGUAGE", "zh_TW"};
constexpr Language kLanguages[] = {kEnglish, kSimplified, kTraditional};

class HalvoCtlLanguage : public HalvoCtl {
 protected:
  ToolRun CtlIn(const Language& language, QStringList arguments) {
    arguments << QStringLiteral("--device-socket") << Path("sim.sock");
    return RunIn(QStringLiteral(HALVO_CTL_BIN), language, arguments);
  }

  ToolRun RunIn(const QString& program, const Language& language, const QStringList& arguments) {
    QProcessEnvironment env = CleanEnvironment();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      env.remove(QLatin1String(variable));
    }
    // LANGUAGE is read beside a locale that is not C, as on a desktop.
    if (QLatin1String(language.variable) == QLatin1String("LANGUAGE")) {
      env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    }
    env.insert(QLatin1String(language.variable), QLatin1String(language.value));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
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
    const char* stepsRange;  // a range whose unit is a word, not a symbol
  } cases[] = {
      {kEnglish, "no page 'nowhere'", "scene is sing or disco.", "Music EQ3 gain",
       "0 .. 500 steps"},
      {kSimplified, "没有页面“nowhere”", "scene 的取值为 sing 或 disco。", "音乐 EQ3 增益",
       "0 .. 500 级"},
      {kTraditional, "沒有頁面「nowhere」", "scene 的取值為 sing 或 disco。", "音樂 EQ3 增益",
       "0 .. 500 級"},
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
    const ToolRun effect = CtlIn(c.language, {"list", "effect"});
    const QStringList echo = effect.out.split(u'\n').filter(QStringLiteral("effect.echo-delay "));
    ASSERT_EQ(echo.size(), 1) << Text(effect).toStdString();
    EXPECT_TRUE(echo[0].endsWith(QString::fromUtf8(c.stepsRange))) << echo[0].toStdString();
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

// halvo-preset and halvo-sim tell people in the language of the system too: a bad option, a
// refused value, a file that is not what it claims; the exit codes stay. An English run shows
// that the source texts are still those the other tests compare.
TEST_F(HalvoCtlLanguage, ThePresetToolAndTheSimulatorSpeakTheLanguageOfTheSystem) {
  const QString preset = QStringLiteral(HALVO_PRESET_BIN);
  const QString sim = QStringLiteral(HALVO_SIM_BIN);
  const QString filters = Path("filters.txt");
  WriteFile(filters, "Filter 1: ON PK Fc 100 Hz Gain -3 dB\n");
  const QString presetFile = Path("default.preset");
  ASSERT_EQ(RunIn(preset, kEnglish, {"default", presetFile}).exitCode, 0);
  const struct {
    QString program;
    QStringList arguments;
    int exitCode;
    const char* english;
    const char* simplified;
    const char* traditional;
  } cases[] = {
      {preset,
       {"show", presetFile, "--colour"},
       2,
       "unknown option '--colour'",
       "未知选项“--colour”",
       "未知選項「--colour」"},
      {preset,
       {"sweep", "--out", Path("s.wav"), "--length", "90"},
       2,
       "The sweep must last between 0.5 and 60 seconds.",
       "扫频时长必须在 0.5 到 60 秒之间。",
       "掃頻時長必須在 0.5 到 60 秒之間。"},
      {preset,
       {"import-filters", presetFile, filters, "--page", "0", "--slot", "0"},
       2,
       "Line 1: peaking filter without Q.",
       "第 1 行：峰值滤波器缺少 Q。",
       "第 1 行：峰值濾波器缺少 Q。"},
      {preset,
       {"show", Path("missing.preset")},
       2,
       "Cannot open preset file",
       "无法打开预设文件",
       "無法開啟預設檔案"},
      {preset,
       {"--help"},
       0,
       "Prepares and inspects Halvo preset files",
       "准备和查看 Halvo 预设文件",
       "準備和檢視 Halvo 預設檔案"},
      {sim,
       {"--socket", Path("x.sock"), "--colour"},
       2,
       "unknown option --colour",
       "未知选项 --colour",
       "未知選項 --colour"},
      {sim,
       {"--socket", Path("x.sock"), "--mode", "11"},
       2,
       "--mode is 0..10",
       "--mode 为 0..10",
       "--mode 為 0..10"},
      {sim,
       {"--help"},
       0,
       "Unix socket to serve on",
       "提供服务的 Unix 套接字",
       "提供服務的 Unix 通訊端"},
  };
  for (const auto& c : cases) {
    for (const auto& [language, expected] :
         {std::pair{kEnglish, c.english}, std::pair{kSimplified, c.simplified},
          std::pair{kTraditional, c.traditional}}) {
      const ToolRun r = RunIn(c.program, language, c.arguments);
      EXPECT_EQ(r.exitCode, c.exitCode) << language.name << " " << Text(r).toStdString();
      EXPECT_TRUE((r.out + r.err).contains(QString::fromUtf8(expected)))
          << language.name << " " << c.arguments.join(u' ').toStdString() << "\n"
          << Text(r).toStdString();
    }
  }
  // What scripts and other programs read stays as it is.
  const QStringList exported{"export-filters", presetFile, "--page", "0", "--slot", "0"};
  const ToolRun english = RunIn(preset, kEnglish, exported);
  ASSERT_EQ(english.exitCode, 0) << Text(english).toStdString();
  for (const Language& language : {kSimplified, kTraditional}) {
    EXPECT_EQ(RunIn(preset, language, exported).out, english.out) << language.name;
  }
}

}  // namespace
}  // namespace halvo
