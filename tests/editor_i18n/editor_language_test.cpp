// The editor in Simplified and Traditional Chinese and in a pseudo-language made from its
// catalogue: every window shows only translated texts (apart from names, numbers and units),
// every text has room, the Language menu switches at once and is remembered, and the system's
// settings choose the language at start.

#include <gtest/gtest.h>

#include <QApplication>
#include <QAudioDevice>
#include <QComboBox>
#include <QMediaDevices>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <map>

#include "admin/frm_program_manager.h"
#include "controls/mbtnflag.h"
#include "controls/mscrollbar.h"
#include "controls/progress_bar.h"
#include "device/virtual_processor.h"
#include "editor/connection_log_window.h"
#include "editor/editor_session.h"
#include "editor/filter_exchange.h"
#include "editor/form_panel.h"
#include "editor/frm_effect.h"
#include "editor/frm_eq.h"
#include "editor/frm_exit_save.h"
#include "editor/frm_rec.h"
#include "editor/frm_set.h"
#include "editor/language_setting.h"
#include "editor/measure_window.h"
#include "editor/preset_commands.h"
#include "editor/report_dialog.h"
#include "editor/secondary_windows.h"
#include "editor/venue_window.h"
#include "i18n/ui_language.h"
#include "link/bulk_transfer.h"
#include "link/link_state.h"
#include "link/link_text.h"
#include "params/store_ops.h"
#include "pseudo_language.h"
#include "run_program.h"
#include "run_until.h"
#include "scripted_prompts.h"
#include "session/processor_session.h"
#include "window_walk.h"

namespace halvo {
namespace {

// The demo editor with a settings file of its own, online on the virtual processor.
struct World {
  World() {
    options.demo = true;
    options.presetFolder = folder.path();
    options.settingsFile = folder.filePath(QStringLiteral("settings.ini"));
    session = std::make_unique<EditorSession>(options, &prompts);
    session->Processor().SupervisionTimer().stop();
  }
  ~World() { ApplyLanguage(UiLanguage::English); }

  frmEQ& window() { return session->MainWindow(); }

  bool GoOnline() {
    LinkState& state = session->Supervision();
    for (int i = 0; i < LinkState::kSearchEveryTicks; ++i) state.SupervisionTick();
    if (!test::RunUntil([&] { return state.Online(); })) return false;
    state.SupervisionTick();
    return test::RunUntil([&] {
             return session->DemoProcessor()->RequestCount(DeviceCommand::ReadStatus) > 0 &&
                    !session->Bulk().Running();
           }) &&
           state.Online();
  }

  // Every window of the editor, opened as a person opens them, each handed to visit.
  void VisitEveryWindow(const std::function<void(QWidget*)>& visit) {
    frmEQ& w = window();
    w.resize(frmEQ::kMinimumWidth, 660);
    w.show();
    for (int page = 0; page < 8; ++page) {
      w.ShowPage(page);
      if (page == 3) {
        for (int set = 0; set < 3; ++set) {
          w.ShowEffectSet(set);
          visit(&w);
        }
      } else {
        visit(&w);
      }
    }
    w.ShowPage(0);
    SecondaryWindowSet& secondary = session->SecondaryWindows();
    secondary.ShowDeviceSetting();
    visit(secondary.DeviceSetting());
    secondary.ShowAdvancedSettings();
    visit(secondary.AdvancedSettings());
    secondary.ShowRecording();
    visit(secondary.Recording());
    secondary.ShowInstallerPassword();
    visit(secondary.ProgramManager());
    secondary.CloseAll();
    w.ShowConnectionLog();
    visit(w.ConnectionLog());
    w.ConnectionLog()->close();
    session->Measure().ShowMeasure();
    visit(session->Measure().Window());
    session->Measure().Window()->close();
    // File -> "Venue…", as the menu opens it.
    w.MenuAction(QStringLiteral("cmdVenue"))->trigger();
    visit(session->Venue().Window());
    session->Venue().Window()->close();
    ProcessorSession& p = session->Processor();
    frmExitSave exitSave(PresetServices{p.Model(), prompts, w, p.Link(), p.Supervision(), p.Bulk(),
                                        p.Undo(), folder.path(), nullptr});
    exitSave.show();
    visit(&exitSave);
    exitSave.close();
    PromptReport report;
    report.title = FilterExchange::tr(qUtf8Printable(FilterExchange::kImportCaption));
    ReportDialog dialog(report, &w);
    dialog.show();
    visit(&dialog);
    dialog.close();
  }

  // Messages a person meets: about, a scene copy, file name refusals.
  void ShowMessages() {
    window().ShowAbout();
    session->Presets().Scenes().CopyScene();
    prompts.shown.push_back(
        {frmExitSave::CheckFileName(QString()), PromptIcon::Warning, {}, false});
    prompts.shown.push_back(
        {frmExitSave::CheckFileName(QStringLiteral("a.b")), PromptIcon::Warning, {}, false});
  }

  QTemporaryDir folder;
  EditorOptions options;
  test::ScriptedPrompts prompts;
  std::unique_ptr<EditorSession> session;
};

class PseudoLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pseudo_.LoadSources(QStringLiteral(HALVO_EDITOR_CATALOGUE)));
    QCoreApplication::installTranslator(&pseudo_);
  }
  void TearDown() override { QCoreApplication::removeTranslator(&pseudo_); }

  test::PseudoTranslator pseudo_;
};

TEST_F(PseudoLanguage, EveryWindowMenuAndMessageShowsOnlyTranslatedTexts) {
  World world;
  ASSERT_TRUE(world.GoOnline());
  // The link's state words come from the link library and its own catalogue.
  QStringList linkWords;
  for (const LinkHealthState state :
       {LinkHealthState::Searching, LinkHealthState::Lost, LinkHealthState::OfflineMode,
        LinkHealthState::AccessDenied}) {
    linkWords << LinkStateText(state);
  }
  int texts = 0;
  world.VisitEveryWindow([&texts, &linkWords](QWidget* window) {
    ASSERT_NE(window, nullptr);
    for (const test::ShownText& shown : test::TextsOf(window)) {
      ++texts;
      if (linkWords.contains(shown.text)) continue;
      EXPECT_EQ(test::Unmarked(shown.text), QString())
          << shown.where.toStdString() << ": " << shown.text.toStdString();
    }
  });
  world.ShowMessages();
  ASSERT_GE(world.prompts.shown.size(), 4u);
  for (const auto& shown : world.prompts.shown) {
    EXPECT_EQ(test::Unmarked(shown.text), QString()) << shown.text.toStdString();
    EXPECT_EQ(test::Unmarked(shown.title), QString()) << shown.title.toStdString();
  }
  // The walk saw the windows, not an empty shell.
  EXPECT_GT(texts, 400);
}

TEST_F(PseudoLanguage, UnmarkedTellsTranslatedTextsFromThoseThatBypassedTranslation) {
  EXPECT_EQ(test::Unmarked(test::PseudoTranslator::Pseudo(QStringLiteral("Save…"))), QString());
  EXPECT_EQ(test::Unmarked(QStringLiteral("«online~~» · 2.6 ms")), QString());
  EXPECT_EQ(test::Unmarked(QStringLiteral("EQ12 -19.0 dB 1620 Hz POP")), QString());
  EXPECT_EQ(test::Unmarked(QStringLiteral("«Import~~~» - filters.txt")),
            QStringLiteral("- filters.txt"));
  EXPECT_EQ(test::Unmarked(QStringLiteral("Cancel")), QStringLiteral("Cancel"));
  EXPECT_EQ(test::PseudoTranslator::Pseudo(QStringLiteral("Please get online. ")),
            QStringLiteral("«Please get online.~~~~~~~~» "));
}

// zh_CN, zh_TW and the pseudo-language (40 % longer than English) at the editor's normal size:
// no text has less room than it needs, where the English layout gives its text the room.
TEST(LanguageLayout, EveryTextHasRoomAndNoLabelRunsIntoAnother) {
  test::PseudoTranslator pseudo;
  ASSERT_TRUE(pseudo.LoadSources(QStringLiteral(HALVO_EDITOR_CATALOGUE)));
  auto walk = [](const char* name) {
    std::map<QString, QString> found;
    World world;
    EXPECT_TRUE(world.GoOnline()) << name;
    world.VisitEveryWindow([&found](QWidget* window) {
      ASSERT_NE(window, nullptr);
      for (const test::Cramped& c : test::CrampedTexts(window)) found.emplace(c.key, c.message);
    });
    return found;
  };
  // What the English design itself lets touch (labels of hidden equaliser sets parked beside
  // their panel, for one) is no fault of a translation.
  ApplyLanguage(UiLanguage::English);
  const std::map<QString, QString> english = walk("en");
  struct Case {
    const char* name;
    UiLanguage language;
    bool pseudo;
  };
  for (const Case& c : {Case{"zh_CN", UiLanguage::SimplifiedChinese, false},
                        Case{"zh_TW", UiLanguage::TraditionalChinese, false},
                        Case{"pseudo", UiLanguage::English, true}}) {
    ApplyLanguage(c.language);
    if (c.pseudo) QCoreApplication::installTranslator(&pseudo);
    for (const auto& [key, message] : walk(c.name)) {
      if (english.count(key) == 0) ADD_FAILURE() << c.name << ": " << message.toStdString();
    }
    if (c.pseudo) QCoreApplication::removeTranslator(&pseudo);
  }
  ApplyLanguage(UiLanguage::English);
}

// A window's texts, each with where it is shown.
QStringList ShownTexts(QWidget* window) {
  QStringList texts;
  for (const test::ShownText& shown : test::TextsOf(window))
    texts << shown.where + u'=' + shown.text;
  return texts;
}

QAction* ActionNamed(QWidget* root, const QString& name) {
  for (QAction* a : root->findChildren<QAction*>()) {
    if (a->objectName() == name) return a;
  }
  return nullptr;
}

// File > Language > 繁體中文 with the mouse, as a person chooses it.
void ChooseFromMenu(frmEQ& window, const QString& languageAction) {
  QMenuBar* bar = window.menuBar();
  QMenu* file = window.findChild<QMenu*>(QStringLiteral("menuFile"));
  QMenu* languages = window.findChild<QMenu*>(QStringLiteral("menuLanguage"));
  ASSERT_NE(file, nullptr);
  ASSERT_NE(languages, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
  ASSERT_TRUE(test::RunUntil([&] { return file->isVisible(); }));
  QTest::mouseClick(file, Qt::LeftButton, {},
                    file->actionGeometry(languages->menuAction()).center());
  ASSERT_TRUE(test::RunUntil([&] { return languages->isVisible(); }));
  QAction* choice = ActionNamed(languages, languageAction);
  ASSERT_NE(choice, nullptr);
  QTest::mouseClick(languages, Qt::LeftButton, {}, languages->actionGeometry(choice).center());
  QCoreApplication::processEvents();
}

TEST(LanguageMenu, SwitchesAtOnceWhileOnlineKeepsTheEditAndTheLinkAndIsRemembered) {
  World world;
  ASSERT_TRUE(world.GoOnline());
  frmEQ& window = world.window();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.ShowPage(0);
  // Every window that stays open beside the main window, whose menu stays in reach: the device
  // settings, the installer password, the connection log and the measurement, here on the sound
  // server's devices, where the default one is marked.
  ProcessorSession& p = world.session->Processor();
  SecondaryWindowSet& secondary = world.session->SecondaryWindows();
  secondary.ShowDeviceSetting();
  secondary.ShowInstallerPassword();
  ASSERT_NE(secondary.ProgramManager(), nullptr);
  window.ShowConnectionLog();
  const MeasureWindow::Services onDevices{p.Model(), world.prompts, window, false,
                                          world.folder.path()};
  MeasureWindow measure(onDevices, &window);
  measure.show();
  const QAudioDevice defaultOutput = QMediaDevices::defaultAudioOutput();
  ASSERT_FALSE(defaultOutput.isNull()) << "no sound server: scripts/test starts one";
  const int defaultItem = measure.OutputBox()->findData(QVariant::fromValue(defaultOutput));
  ASSERT_GE(defaultItem, 0);
  // Each open window against the same window made afresh in the language now shown.
  const auto sameAsFresh = [&](QWidget* open, QWidget& fresh) {
    fresh.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownTexts(open), ShownTexts(&fresh)) << open->objectName().toStdString();
  };

  // An edit made with the mouse wheel on the first equaliser fader, sent to the processor.
  MScrollBar* fader = window.Fader(0);
  ASSERT_NE(fader, nullptr);
  QTest::mouseMove(fader, fader->rect().center());
  const int before = world.session->DemoProcessor()->RequestCount(DeviceCommand::WriteParameter);
  QWheelEvent wheel(QPointF(fader->width() / 2.0, fader->height() / 2.0),
                    fader->mapToGlobal(QPointF(fader->width() / 2.0, fader->height() / 2.0)), {},
                    {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(fader, &wheel);
  ASSERT_TRUE(test::RunUntil([&] {
    return world.session->DemoProcessor()->RequestCount(DeviceCommand::WriteParameter) > before;
  }));
  const int address = fader->Addr();
  const int edited = world.session->Model().store.At(address, kSlotSing)->Value;
  const int requestsBefore =
      world.session->DemoProcessor()->RequestCount(DeviceCommand::ReadStatus);

  struct Step {
    const char* action;
    UiLanguage language;
    const char* file;
    const char* label;    // the first input's label on the title strip
    const char* caption;  // the one the link set on going online
    const char* isDefault;
  };
  for (const Step& step : {Step{"cmdLanguage_zh_TW", UiLanguage::TraditionalChinese, "檔案",
                                "輸入 1", "Orvane Entertainment - 連線", "（預設）"},
                           Step{"cmdLanguage_zh_CN", UiLanguage::SimplifiedChinese, "文件",
                                "输入 1", "Orvane Entertainment - 在线", "（默认）"},
                           Step{"cmdLanguage_en", UiLanguage::English, "File", "Input 1",
                                "Orvane Entertainment - online", " (default)"}}) {
    ChooseFromMenu(window, QString::fromLatin1(step.action));
    EXPECT_EQ(CurrentLanguage(), step.language);
    QCoreApplication::processEvents();
    // Retranslated now, without a restart: the menu, the form labels, the open window.
    EXPECT_EQ(window.findChild<QMenu*>(QStringLiteral("menuFile"))->title(),
              QString::fromUtf8(step.file));
    MBtnFlag* input = window.Button(QStringLiteral("OptionInput"), 0);
    EXPECT_EQ(window.TitleStrip()->LabelText(input), QString::fromUtf8(step.label));
    EXPECT_TRUE(ActionNamed(&window, QString::fromLatin1(step.action))->isChecked());
    EXPECT_EQ(RememberedLanguage(world.options.settingsFile), step.language);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(step.caption));
    EXPECT_EQ(measure.OutputBox()->itemText(defaultItem),
              defaultOutput.description() + QString::fromUtf8(step.isDefault));
    {
      ConnectionLogWindow log(p.Monitor(), world.prompts, &window);
      sameAsFresh(window.ConnectionLog(), log);
    }
    {
      frmSet settings({p.Model(), p.AppClosing(), &p.Link(), &p.Supervision()}, &window, &window);
      sameAsFresh(secondary.DeviceSetting(), settings);
    }
    {
      frmProgramManager password({p.Model(), world.prompts, &p.Link(), &p.Supervision()}, &window);
      sameAsFresh(secondary.ProgramManager(), password);
    }
    {
      MeasureWindow fresh(onDevices, &window);
      sameAsFresh(&measure, fresh);
    }
    // The link stayed up and the edit stayed in the store.
    EXPECT_TRUE(world.session->Supervision().Online());
    EXPECT_EQ(world.session->Model().store.At(address, kSlotSing)->Value, edited);
  }
  // Nothing was read again: a switch does not touch the link.
  EXPECT_EQ(world.session->DemoProcessor()->RequestCount(DeviceCommand::ReadStatus),
            requestsBefore);
  VirtualProcessor& processor = *world.session->DemoProcessor();
  EXPECT_EQ(processor.Record(processor.DeviceMode(), kSlotSing, address)->Value, edited);
}

// The main window as a transfer leaves it (the menus out of reach, the bar over the title
// strip) when the language changes all the same: what is on the screen is the bar in the new
// language, not the one painted before.
TEST(LanguageSwitch, TheTransferBarOnTheScreenIsSaidAgain) {
  World world;
  frmEQ& window = world.window();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.SetMainEnabled(false);
  window.ShowProgress(true);
  window.SetProgressValue(40);
  EXPECT_FALSE(window.menuBar()->isEnabled());
  CProgressBar* bar = window.TransferProgress();
  ASSERT_NE(bar, nullptr);
  const auto onScreen = [&] {
    const QPoint at = bar->mapTo(&window, QPoint(0, 0));
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), bar->width(), bar->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
  };
  const auto painted = [&] { return bar->Render().convertToFormat(QImage::Format_RGB32); };
  ASSERT_TRUE(test::RunUntil([&] { return onScreen() == painted(); }));
  const QImage english = onScreen();
  for (const UiLanguage language :
       {UiLanguage::TraditionalChinese, UiLanguage::SimplifiedChinese, UiLanguage::English}) {
    ApplyLanguage(language);
    const QImage expected = painted();
    EXPECT_TRUE(test::RunUntil([&] { return onScreen() == expected; }))
        << LanguageCode(language).toStdString() << ": " << bar->Text().toStdString();
    EXPECT_EQ(expected == english, language == UiLanguage::English);
  }
}

// The program as started: the system's settings, then the menu's remembered choice, decide the
// language of its help text.
TEST(SystemLanguage, TheSystemChoosesUnlessTheMenuChoseAndTheChoiceSurvivesARestart) {
  QTemporaryDir config;
  const std::filesystem::path scratch(config.path().toStdString());
  const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", config.filePath(QStringLiteral("xdg")).toLocal8Bit());
  struct Case {
    std::vector<std::pair<const char*, const char*>> env;
    const char* expected;  // a phrase of the help text in the expected language
  };
  const char* const kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::pair<QByteArray, QByteArray>> saved;
  for (const char* v : kVariables) saved.emplace_back(v, qgetenv(v));
  auto helpUnder = [&](const std::vector<std::pair<const char*, const char*>>& env) {
    for (const char* v : kVariables) qunsetenv(v);
    for (const auto& [name, value] : env) qputenv(name, value);
    const test::ProgramResult run = test::RunProgram(HALVO_EDITOR_PROGRAM, {"--help"}, scratch);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
  };
  const Case cases[] = {
      {{{"LANGUAGE", "zh_CN"}, {"LANG", "en_US.UTF-8"}}, "数字信号处理器的编辑程序"},
      {{{"LANG", "zh_TW.UTF-8"}}, "數位訊號處理器的編輯程式"},
      {{{"LANG", "C"}}, "Editor for the Halvo digital signal processor"},
      {{{"LC_ALL", "zh_TW.UTF-8"}, {"LANG", "C"}}, "數位訊號處理器的編輯程式"},
  };
  for (const Case& c : cases) {
    EXPECT_NE(helpUnder(c.env).find(c.expected), std::string::npos) << c.expected;
  }
  // The menu's choice, kept where the editor keeps its settings, wins over the system's.
  {
    QSettings settings(config.filePath(QStringLiteral("xdg/halvo-editor/halvo-editor.conf")),
                       QSettings::NativeFormat);
    settings.setValue(QStringLiteral("ui/language"), QStringLiteral("zh_TW"));
  }
  EXPECT_EQ(RememberedLanguage({}), UiLanguage::TraditionalChinese)
      << "the test writes where the editor reads";
  EXPECT_NE(helpUnder({{"LANGUAGE", "zh_CN"}}).find("數位訊號處理器的編輯程式"), std::string::npos);
  EXPECT_NE(helpUnder({{"LANG", "C"}}).find("數位訊號處理器的編輯程式"), std::string::npos);
  for (const auto& [name, value] : saved) {
    if (value.isNull()) {
      qunsetenv(name.constData());
    } else {
      qputenv(name.constData(), value);
    }
  }
  qputenv("XDG_CONFIG_HOME", savedConfig);
}

}  // namespace
}  // namespace halvo
