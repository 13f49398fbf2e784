// The unattended --open-preset/--save-preset steps against the in-process virtual processor.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <string>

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

  ASSERT_TRUE(script.Finished());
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
  ASSERT_TRUE(script.Finished());
  EXPECT_EQ(script.ExitCode(), PresetScript::kFailed);
  EXPECT_TRUE(w.requests.empty());
  EXPECT_FALSE(QFileInfo::exists(options.saveFile));
}

}  // namespace
}  // namespace halvo::test
