// A preset prepared offline with halvo-preset, opened by halvo-editor into halvo-sim and read
// back, then saved: halvo-preset diff finds the processor holding exactly the prepared scenes,
// also for a second editor that only reads the processor.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <string>

#include "params/preset_file.h"
#include "params/store_ops.h"

namespace halvo {
namespace {

struct ProgramRun {
  int exitCode = -1;
  QString out, err;
};

ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                      int timeoutMs = 120000) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(env);
  p.start(program, arguments);
  ProgramRun r;
  if (!p.waitForStarted() || !p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished();
    r.err = QStringLiteral("did not finish: ") + program;
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
  r.err = QString::fromLocal8Bit(p.readAllStandardError());
  return r;
}

// What a full read leaves in slot 1 of the device-wide records (2048 on), which the processor
// keeps once: a copy of slot 0. Below 2048 the default image's shared records hold the same
// values in both scenes already, and the edits below write both scenes of a shared record.
void CopyDeviceWideIntoSlot1(RecordImage& image) {
  for (int a = kFirstSharedAddress; a < kAddressCount; ++a) *image.At(a, 1) = *image.At(a, 0);
}

class PresetRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    socket = folder.filePath(QStringLiteral("sim.sock"));
    // The processor starts in P02 (memory mode 4).
    sim.start(QStringLiteral(HALVO_SIM_BIN), {"--socket", socket, "--mode", "4"});
    ASSERT_TRUE(sim.waitForStarted());
  }
  void TearDown() override {
    sim.terminate();
    sim.waitForFinished(5000);
  }

  QString File(const char* name) const { return folder.filePath(QLatin1String(name)); }

  ProgramRun Editor(const QStringList& arguments) {
    return RunProgram(QStringLiteral(HALVO_EDITOR_BIN),
                      QStringList{"--device-socket", socket} + arguments);
  }

  QTemporaryDir folder;
  QString socket;
  QProcess sim;
};

TEST_F(PresetRoundTrip, TheProcessorHoldsThePreparedScenes) {
  const QString prepared = File("prepared.Orvane02");
  const QString defaults = File("defaults.Orvane02");
  for (const QString& path : {prepared, defaults}) {
    const ProgramRun made = RunProgram(QStringLiteral(HALVO_PRESET_BIN), {"default", path});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
  }
  // The prepared scenes: music bands per scene (one switched off in DISCO), a microphone level
  // shared by both scenes, a main-output level per scene and the music level of the common page.
  RecordImage image;
  std::string error;
  ASSERT_TRUE(ReadPresetFile(prepared.toStdString(), image, error)) << error;
  image.At(4, 0)->GainCode = 180;
  image.At(4, 1)->GainCode = 310;
  image.At(6, 1)->EQdisabled = kTrue;
  image.At(6, 1)->QIndex = 40;
  for (int slot : {0, 1}) image.At(276, slot)->Value = 64;
  image.At(1024, 0)->Value = 77;
  image.At(1024, 1)->Value = 91;
  image.At(2560, 0)->Value = 55;
  // A file saved after a read holds the device-wide records twice.
  CopyDeviceWideIntoSlot1(image);
  ASSERT_TRUE(WritePresetFile(prepared.toStdString(), image, error)) << error;
  const ProgramRun differs =
      RunProgram(QStringLiteral(HALVO_PRESET_BIN), {"diff", defaults, prepared});
  ASSERT_EQ(differs.exitCode, 1) << differs.err.toStdString();

  const QString saved = File("saved.Orvane02");
  const ProgramRun opened = Editor({"--open-preset", prepared, "--save-preset", saved});
  ASSERT_EQ(opened.exitCode, 0) << opened.err.toStdString();
  const ProgramRun diff = RunProgram(QStringLiteral(HALVO_PRESET_BIN), {"diff", prepared, saved});
  EXPECT_EQ(diff.exitCode, 0) << diff.out.toStdString() << diff.err.toStdString();
  EXPECT_TRUE(diff.out.isEmpty()) << diff.out.toStdString();

  // A second editor only reads the processor: the scenes are there, in memory mode P02.
  const QString reread = File("reread.Orvane02");
  const ProgramRun read = Editor({"--save-preset", reread});
  ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
  const ProgramRun again = RunProgram(QStringLiteral(HALVO_PRESET_BIN), {"diff", prepared, reread});
  EXPECT_EQ(again.exitCode, 0) << again.out.toStdString() << again.err.toStdString();
}

TEST_F(PresetRoundTrip, AWrongSizedFileIsRefusedAndTheProcessorKeepsItsSettings) {
  const QString bad = File("bad.Orvane02");
  {
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(251999, '\0'));
  }
  const ProgramRun opened = Editor({"--open-preset", bad});
  EXPECT_EQ(opened.exitCode, 1);
  EXPECT_TRUE(opened.err.contains(bad)) << opened.err.toStdString();
  EXPECT_TRUE(opened.err.contains(QStringLiteral("251999 bytes"))) << opened.err.toStdString();

  // What the untouched processor holds: the default image, as a read leaves it.
  const QString defaults = File("defaults.Orvane02");
  ParamModel model;
  InitializeParamModel(model);
  CopyDeviceWideIntoSlot1(model.store);
  std::string error;
  ASSERT_TRUE(WritePresetFile(defaults.toStdString(), model.store, error)) << error;
  const QString reread = File("reread.Orvane02");
  ASSERT_EQ(Editor({"--save-preset", reread}).exitCode, 0);
  const ProgramRun diff = RunProgram(QStringLiteral(HALVO_PRESET_BIN), {"diff", defaults, reread});
  EXPECT_EQ(diff.exitCode, 0) << diff.out.toStdString();
}

}  // namespace
}  // namespace halvo
