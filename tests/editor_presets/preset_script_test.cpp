// The unattended --open-preset/--save-preset steps against the in-process virtual processor.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <memory>
#include <string>

#include "editor/command_line.h"
#include "editor/form_panel.h"
#include "editor/link_status_line.h"
#include "editor/preset_script.h"
#include "params/preset_file.h"
#include "params/store_ops.h"
#include "preset_world.h"

namespace halvo::test {
namespace {

TEST(PresetScriptOptions, RefusesBadValues) {
  struct Case {
    QStringList arguments;
    bool ok;
  };
  for (const Case& c : {Case{{"--open-preset", "a", "--save-preset", "b"}, true},
                        Case{{"--online-timeout", "5", "--save-preset", "b"}, true},
                        Case{{"--open-preset", ""}, false}, Case{{"--online-timeout", "0"}, false},
                        Case{{"--online-timeout", "ten"}, false}}) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    QCommandLineParser parser;
    AddPresetScriptOptions(parser);
    ASSERT_TRUE(parser.parse(QStringList{"halvo-editor"} + c.arguments));
    PresetScriptOptions options;
    QString error;
    EXPECT_EQ(ReadPresetScriptOptions(parser, options, error), c.ok);
    EXPECT_EQ(error.isEmpty(), c.ok);
  }
}

class PresetScriptTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(w.exposed); }
  QString InFolder(const char* name) const { return QDir(w.folder.path()).filePath(name); }
  PresetWorld w;
};

TEST_F(PresetScriptTest, OpensThenSavesOnceTheFirstReadIsOver) {
  ParamModel defaults;
  InitializeParamModel(defaults);
  RecordImage prepared = defaults.store;
  prepared.At(9, 0)->GainCode = 205;
  prepared.At(9, 1)->GainCode = 295;
  std::string error;
  ASSERT_TRUE(WritePresetFile(InFolder("in.Orvane02").toStdString(), prepared, error)) << error;

  PresetScriptOptions options;
  options.openFile = InFolder("in.Orvane02");
  options.saveFile = InFolder("out.Orvane02");
  PresetScript script(w.session, options);
  int doneCode = -1;
  QObject::connect(&script, &PresetScript::Done, [&](int code) { doneCode = code; });
  script.Start();
  script.WatchTick();  // offline: nothing yet
  EXPECT_FALSE(script.Finished());

  ASSERT_TRUE(w.GoOnline());
  script.WatchTick();
  ASSERT_TRUE(w.RunUntil([&] { return script.Finished(); }));
  EXPECT_EQ(doneCode, 0);
  EXPECT_EQ(w.RequestsOf(DeviceCommand::WriteBlock).size(), 16u);
  EXPECT_EQ(w.RequestsOf(DeviceCommand::ReadBackBlock).size(), 16u);
  RecordImage saved;
  ASSERT_TRUE(ReadPresetFile(options.saveFile.toStdString(), saved, error)) << error;
  EXPECT_EQ(saved.At(9, 0)->GainCode, 205);
  EXPECT_EQ(saved.At(9, 1)->GainCode, 295);
}

TEST_F(PresetScriptTest, AMissingFileFailsTheScript) {
  PresetScriptOptions options;
  options.openFile = InFolder("missing.Orvane02");
  options.saveFile = InFolder("out.Orvane02");
  PresetScript script(w.session, options);
  script.Start();
  ASSERT_TRUE(w.GoOnline());
  script.WatchTick();
  ASSERT_TRUE(w.RunUntil([&] { return script.Finished(); }));
  EXPECT_EQ(script.ExitCode(), PresetScript::kFailed);
  EXPECT_TRUE(w.requests.empty());
  EXPECT_FALSE(QFileInfo::exists(options.saveFile));
}

TEST(EditorCommandLine, TakesOnePresetFileThatExcludesTheUnattendedSteps) {
  struct Case {
    QStringList arguments;
    CommandLine::Action action;
    QString pendingFile;
  };
  for (const Case& c :
       {Case{{"club.Orvane02"}, CommandLine::Action::Run, "club.Orvane02"},
        Case{{"--demo", "/tmp/a b.orvane02"}, CommandLine::Action::Run, "/tmp/a b.orvane02"},
        Case{{}, CommandLine::Action::Run, ""},
        Case{{"a.Orvane02", "b.Orvane02"}, CommandLine::Action::Error, ""},
        Case{{"--open-preset", "x", "a.Orvane02"}, CommandLine::Action::Error, ""},
        Case{{"a.Orvane02", "--save-preset", "x"}, CommandLine::Action::Error, ""}}) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const CommandLine command = ParseCommandLine(QStringList{"halvo-editor"} + c.arguments);
    EXPECT_EQ(command.action, c.action) << command.text.toStdString();
    EXPECT_EQ(command.script.pendingFile, c.pendingFile);
    if (c.action == CommandLine::Action::Run) {
      EXPECT_FALSE(command.script.Active());
    }
  }
}

// A preset file named on the command line (a file manager's double-click).
class PendingPresetTest : public PresetScriptTest {
 protected:
  // A prepared file that differs from the default image in two fields.
  QString WritePrepared(const char* name) {
    ParamModel defaults;
    InitializeParamModel(defaults);
    RecordImage prepared = defaults.store;
    prepared.At(9, 0)->GainCode = 205;
    prepared.At(9, 1)->GainCode = 295;
    std::string error;
    EXPECT_TRUE(WritePresetFile(InFolder(name).toStdString(), prepared, error)) << error;
    return InFolder(name);
  }

  // The script as main() runs it; its watch timer is ticked by hand.
  std::unique_ptr<PresetScript> StartPending(const QString& file) {
    PresetScriptOptions options;
    options.pendingFile = file;
    auto script = std::make_unique<PresetScript>(w.session, options);
    script->Start();
    script->WatchTimer().stop();
    return script;
  }

  int Questions() const {
    return static_cast<int>(std::count_if(w.prompts.shown.begin(), w.prompts.shown.end(),
                                          [](const auto& s) { return s.question; }));
  }
};

TEST_F(PendingPresetTest, HeldWhileOfflineThenOpenedAfterOneQuestionOnceRead) {
  const QString file = WritePrepared("club.Orvane02");
  auto script = StartPending(file);
  ASSERT_NE(script->Notice(), nullptr);
  EXPECT_TRUE(script->Notice()->isVisible());
  EXPECT_TRUE(script->Notice()->text().contains("club.Orvane02"));
  EXPECT_EQ(script->PendingFile(), file);

  script->WatchTick();  // offline: held, nothing asked
  QCoreApplication::processEvents();
  EXPECT_FALSE(script->Finished());
  EXPECT_TRUE(w.prompts.shown.empty());

  ASSERT_TRUE(w.GoOnline());
  w.prompts.answers = {true};
  script->WatchTick();
  // The question never comes from inside the timer's handler.
  EXPECT_TRUE(w.prompts.shown.empty());
  ASSERT_TRUE(w.RunUntil([&] { return script->Finished(); }));

  ASSERT_EQ(w.prompts.Texts(), QStringList{PresetScript::OpenQuestion(file)});
  EXPECT_EQ(w.RequestsOf(DeviceCommand::WriteBlock).size(), 16u);
  EXPECT_EQ(w.RequestsOf(DeviceCommand::ReadBackBlock).size(), 16u);
  EXPECT_EQ(w.Store(9, 0).GainCode, 205);
  EXPECT_EQ(w.Store(9, 1).GainCode, 295);
  EXPECT_EQ(script->Notice(), nullptr);
  EXPECT_TRUE(script->PendingFile().isEmpty());

  // Once asked, never again: a later read (the link lost and found again) opens nothing.
  const std::size_t sent = w.requests.size();
  script->WatchTick();
  QCoreApplication::processEvents();
  EXPECT_EQ(Questions(), 1);
  EXPECT_EQ(w.requests.size(), sent);
}

// The pending notice and the link's status share the title strip without one drawn over the
// other: their rectangles do not meet, both lie in the strip, and each text fits its own.
TEST_F(PendingPresetTest, NoticeAndLinkStatusDoNotOverlap) {
  LinkStatusLine* status = w.window().StatusLine();
  ASSERT_NE(status, nullptr);
  const QRect before = status->geometry();
  auto script = StartPending(WritePrepared("a-rather-long-preset-name-for-the-club.Orvane02"));
  ASSERT_NE(script->Notice(), nullptr);
  status->Refresh();
  const QLabel* notice = script->Notice();
  ASSERT_EQ(notice->parentWidget(), status->parentWidget());
  const QRect strip = w.window().TitleStrip()->rect();
  EXPECT_FALSE(notice->geometry().intersects(status->geometry()))
      << "notice " << notice->geometry().y() << "+" << notice->geometry().height() << ", status "
      << status->geometry().y() << "+" << status->geometry().height();
  EXPECT_TRUE(strip.contains(notice->geometry()));
  EXPECT_TRUE(strip.contains(status->geometry()));
  EXPECT_LE(QFontMetrics(notice->font()).horizontalAdvance(notice->text()), notice->width());
  EXPECT_LE(QFontMetrics(notice->font()).height(), notice->height());
  EXPECT_TRUE(notice->text().endsWith(QStringLiteral(" waits for the processor")));
  EXPECT_EQ(status->Text(), QStringLiteral("searching"));

  // Once the file is no longer pending, the status has its place back.
  ASSERT_TRUE(w.GoOnline());
  w.prompts.answers = {false};
  script->WatchTick();
  ASSERT_TRUE(w.RunUntil([&] { return script->Finished(); }));
  EXPECT_EQ(status->geometry(), before);
}

TEST_F(PendingPresetTest, NoSendsNothingAndDropsThePendingFile) {
  auto script = StartPending(WritePrepared("club.Orvane02"));
  ASSERT_TRUE(w.GoOnline());
  const int before = w.Store(9, 0).GainCode;
  ASSERT_NE(before, 205);
  w.prompts.answers = {false};
  script->WatchTick();
  ASSERT_TRUE(w.RunUntil([&] { return script->Finished(); }));
  EXPECT_EQ(Questions(), 1);
  EXPECT_TRUE(w.requests.empty());
  EXPECT_EQ(w.Store(9, 0).GainCode, before);
  EXPECT_EQ(script->Notice(), nullptr);
}

TEST_F(PendingPresetTest, AFileThatCannotBeOpenedIsRefusedAtStartAndNeverSent) {
  QFile shortFile(InFolder("short.Orvane02"));
  ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
  ASSERT_EQ(shortFile.write(QByteArray(251999, '\0')), 251999);
  shortFile.close();
  std::vector<std::unique_ptr<PresetScript>> scripts;
  for (const QString& file : {InFolder("short.Orvane02"), InFolder("missing.Orvane02")}) {
    SCOPED_TRACE(file.toStdString());
    RecordImage scratch;
    std::string usual;
    ASSERT_FALSE(ReadPresetFile(file.toStdString(), scratch, usual));
    w.prompts.shown.clear();

    scripts.push_back(StartPending(file));
    EXPECT_TRUE(scripts.back()->Finished());
    EXPECT_EQ(scripts.back()->Notice(), nullptr);
    ASSERT_EQ(w.prompts.Texts(), QStringList{QString::fromStdString(usual)});
    EXPECT_EQ(w.prompts.shown[0].icon, PromptIcon::Warning);
  }
  ASSERT_TRUE(w.GoOnline());
  w.prompts.answers = {true, true};
  for (auto& script : scripts) script->WatchTick();
  QCoreApplication::processEvents();
  EXPECT_TRUE(w.prompts.shown.empty());
  EXPECT_TRUE(w.requests.empty());
}

}  // namespace
}  // namespace halvo::test
