// halvo-ctl as a script runs it, against halvo-sim on a report socket: the saved presets are
// compared with halvo-preset diff, the processor's memory with the simulator's own image
// (--image-out) and its requests with its trace. The password and the terminal are in
// ctl_password_e2e_test.cpp.

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <atomic>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "ctl_e2e_world.h"
#include "link/hid_backend.h"
#include "link/packet.h"
#include "params/preset_file.h"
#include "params/store_ops.h"
#include "socket_relay.h"

namespace halvo {
namespace {

TEST_F(HalvoCtl, PullThenPushIntoAnotherProcessorRoundTripsWithoutDifference) {
  const QString a = Path("a.Orvane02");
  const QString b = Path("b.Orvane02");
  {
    auto first = StartSim();
    // Changes on several page blocks: the music page, the subwoofer page, a device-wide page.
    for (const QStringList& set :
         {QStringList{"set", "music.EQ3.gain", "-3.5"}, QStringList{"set", "sub.sub-delay", "50"},
          QStringList{"set", "rec-right.rec-right-volume", "40"}}) {
      const ToolRun r = Ctl(set);
      ASSERT_EQ(r.exitCode, 0) << Text(r).toStdString();
    }
    const ToolRun pulled = Ctl({"pull", a});
    ASSERT_EQ(pulled.exitCode, 0) << Text(pulled).toStdString();
    // The trace prints a written value in the unit the editor shows it in.
    const ToolRun traced = Ctl({"set", "sub.sub-delay", "50", "--trace", Path("set-trace.txt")});
    ASSERT_EQ(traced.exitCode, 0) << Text(traced).toStdString();
    const QString trace = ReadAll(Path("set-trace.txt"));
    EXPECT_TRUE(trace.contains(QStringLiteral("(address 1812) SING: 50.0 ms\n")))
        << trace.toStdString();
  }
  auto second = StartSim({}, "other.sock");
  const ToolRun pushed = Ctl({"push", a}, Path("other.sock"));
  ASSERT_EQ(pushed.exitCode, 0) << Text(pushed).toStdString();
  EXPECT_TRUE(pushed.err.contains(QStringLiteral("the read-back matches")))
      << Text(pushed).toStdString();
  const ToolRun pulled = Ctl({"pull", b}, Path("other.sock"));
  ASSERT_EQ(pulled.exitCode, 0) << Text(pulled).toStdString();

  const ToolRun diff = RunTool(QStringLiteral(HALVO_PRESET_BIN), {"diff", a, b});
  EXPECT_EQ(diff.exitCode, 0) << Text(diff).toStdString();
  EXPECT_TRUE(diff.out.trimmed().isEmpty()) << diff.out.toStdString();
  // The second processor really took the file: its band differs from the default image.
  const ToolRun gain = Ctl({"get", "music.EQ3.gain"}, Path("other.sock"));
  EXPECT_EQ(gain.out, QStringLiteral("-3.5 dB\n")) << Text(gain).toStdString();
}

// A hand-made file that gives a record the scenes share two values: the processor keeps one,
// and push names the record that came back different.
TEST_F(HalvoCtl, PushListsTheAddressesWhoseReadBackDiffersFromTheFile) {
  ParamModel model;
  InitializeParamModel(model);
  ASSERT_FALSE(IsTrue(model.store.At(1028, kSlotSing)->PerMode));
  model.store.At(1028, kSlotDisco)->Value = 33;
  std::string error;
  ASSERT_TRUE(WritePresetFile(Path("odd.Orvane02").toStdString(), model.store, error)) << error;
  auto sim = StartSim();
  const ToolRun r = Ctl({"push", Path("odd.Orvane02")});
  EXPECT_EQ(r.exitCode, 1) << Text(r).toStdString();
  EXPECT_EQ(r.out, QStringLiteral("address 1028 slot 0 main.left-volume\n"));
  EXPECT_TRUE(r.err.contains(QStringLiteral("differs"))) << Text(r).toStdString();
}

TEST_F(HalvoCtl, SetThenGetInUnitsAndTheProcessorHoldsTheCodeInTheSceneSlot) {
  const QString image = Path("image.Orvane02");
  auto sim = StartSim({QStringLiteral("--image-out"), image});
  const ToolRun set = Ctl({"set", "music.EQ3.gain", "-3.5"});
  ASSERT_EQ(set.exitCode, 0) << Text(set).toStdString();
  EXPECT_EQ(set.out, QStringLiteral("-3.5 dB\n"));
  const ToolRun get = Ctl({"get", "music.EQ3.gain"});
  EXPECT_EQ(get.out, QStringLiteral("-3.5 dB\n")) << Text(get).toStdString();
  const ToolRun raw = Ctl({"get", "2.gain", "--raw"});
  EXPECT_TRUE(raw.out.contains(QStringLiteral("GainCode=215"))) << Text(raw).toStdString();
  // The other scene slot, named explicitly; values beyond the range land on its end.
  const ToolRun disco = Ctl({"set", "music.EQ3.gain", "40", "--slot", "1"});
  EXPECT_EQ(disco.out, QStringLiteral("12.0 dB\n")) << Text(disco).toStdString();
  const ToolRun status = Ctl({"status"});
  EXPECT_TRUE(status.out.contains(QStringLiteral("scene: sing"))) << Text(status).toStdString();

  sim->Stop();
  RecordImage held;
  std::string error;
  ASSERT_TRUE(ReadPresetFile(image.toStdString(), held, error)) << error;
  EXPECT_EQ(held.At(2, kSlotSing)->GainCode, 215);
  EXPECT_EQ(held.At(2, kSlotDisco)->GainCode, 370);
  EXPECT_EQ(TraceCount(QStringLiteral("WriteParameter")), 2);
}

TEST_F(HalvoCtl, BadValuesAndNamesAreRefusedBeforeAnythingIsSent) {
  auto sim = StartSim();
  struct Case {
    QStringList arguments;
    const char* message;
  };
  for (const Case& c :
       {Case{{"set", "music.EQ3.gain", "loud"}, "is not a number in dB"},
        Case{{"set", "music.EQ99.gain", "1"}, "no parameter named"},
        Case{{"set", "main.left-volume", "off"}, "has no OFF position"},
        Case{{"get", "2"}, "name a field"}, Case{{"recall", "12"}, "recall takes"},
        Case{{"store", "1"}, "store takes"}, Case{{"scene", "party"}, "scene is sing or disco"},
        Case{{"push", Path("missing.Orvane02")}, "missing.Orvane02"},
        Case{{"status", "--trace", Path("no-such-folder/trace.txt")}, "Cannot write the trace"},
        // Addresses outside every page block name no parameter; the bytes of 0x1FE and 2047
        // would mean frame start and sync in the request's header.
        Case{{"set", "0x1FE", "1"}, "no parameter at address 510"},
        Case{{"set", "2047", "5"}, "no parameter at address 2047"},
        Case{{"get", "2040"}, "no parameter at address 2040"},
        Case{{"pull", Path("no-such-folder/x.Orvane02")}, "no-such-folder"},
        Case{{"frobnicate"}, "unknown command"}}) {
    // With a processor, and without one: bad input is told at once, never after a search.
    for (const char* socket : {"sim.sock", "nobody.sock"}) {
      const ToolRun r = Ctl(c.arguments, Path(socket));
      EXPECT_EQ(r.exitCode, 2) << socket << "\n" << Text(r).toStdString();
      EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << Text(r).toStdString();
    }
  }
  EXPECT_EQ(TraceCount(QStringLiteral("WriteParameter")), 0);
  EXPECT_EQ(TraceCount(QStringLiteral("WriteBlock")), 0);
}

// A record the scenes share (PerMode false) is one value for both, on a page of scene values too.
TEST_F(HalvoCtl, ListTellsWhichParametersEachSceneHoldsItsOwn) {
  const ToolRun r = Ctl({"list", "--json"}, Path("nobody.sock"));
  ASSERT_EQ(r.exitCode, 0) << Text(r).toStdString();
  std::map<QString, bool> perScene;
  for (const QJsonValue entry : QJsonDocument::fromJson(r.out.toUtf8()).array()) {
    perScene[entry[QLatin1String("name")].toString()] = entry[QLatin1String("perScene")].toBool();
  }
  for (const auto& [name, expected] :
       {std::pair{"music.EQ3.gain", true}, std::pair{"main.music-volume", true},
        std::pair{"main.left-volume", false}, std::pair{"common.scene", false}}) {
    ASSERT_TRUE(perScene.contains(QLatin1String(name))) << name;
    EXPECT_EQ(perScene[QLatin1String(name)], expected) << name;
  }
}

// The processor's default image holds EQ8 at +15 dB and the subwoofer's low-pass at 321 Hz,
// beyond what set accepts: get prints what is stored, list marks it.
TEST_F(HalvoCtl, StoredValuesBeyondTheRangeArePrintedAsStored) {
  auto sim = StartSim();
  for (const auto& [name, shown] :
       {std::pair{"music.EQ8.gain", "15.0 dB\n"}, std::pair{"sub.lowpass-freq", "321 Hz\n"},
        std::pair{"music.EQ3.gain", "10.0 dB\n"}}) {
    const ToolRun get = Ctl({"get", name});
    EXPECT_EQ(get.exitCode, 0) << Text(get).toStdString();
    EXPECT_EQ(get.out, QLatin1String(shown)) << name << " " << Text(get).toStdString();
  }
  const ToolRun list = Ctl({"list"}, Path("nobody.sock"));
  ASSERT_EQ(list.exitCode, 0) << Text(list).toStdString();
  QStringList marked;
  for (const QString& line : list.out.split(QLatin1Char('\n'))) {
    if (line.contains(QStringLiteral("outside the range"))) marked << line.simplified();
  }
  ASSERT_EQ(marked.size(), 2) << marked.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(marked[0].startsWith(QStringLiteral("music.EQ8.gain 7 ")));
  EXPECT_TRUE(marked[0].endsWith(QStringLiteral("(default 15.0 dB, outside the range)")));
  EXPECT_TRUE(marked[1].startsWith(QStringLiteral("sub.lowpass-freq 1802 ")));
  EXPECT_TRUE(marked[1].endsWith(QStringLiteral("(default 321 Hz, outside the range)")));
}

TEST_F(HalvoCtl, ItemsLockedInTheEditorAreRefused) {
  // Item 3 of the music page's list is its band EQ3.
  auto sim = StartSim({QStringLiteral("--hide"), QStringLiteral("0:3")});
  const ToolRun hidden = Ctl({"set", "music.EQ3.gain", "-3.5"});
  EXPECT_EQ(hidden.exitCode, 1) << Text(hidden).toStdString();
  EXPECT_TRUE(hidden.err.contains(QStringLiteral("hidden from the operator")));
  EXPECT_EQ(Ctl({"set", "music.EQ4.gain", "-3.5"}).exitCode, 0);

  ASSERT_EQ(Ctl({"set", "common.auto-scene", "1"}).exitCode, 0);
  const ToolRun automatic = Ctl({"set", "music.EQ4.gain", "1"});
  EXPECT_EQ(automatic.exitCode, 1) << Text(automatic).toStdString();
  const ToolRun scene = Ctl({"scene", "disco"});
  EXPECT_EQ(scene.exitCode, 1) << Text(scene).toStdString();
  // The scene by its parameter is the same change.
  const ToolRun sceneByName = Ctl({"set", "common.scene", "1"});
  EXPECT_EQ(sceneByName.exitCode, 1) << Text(sceneByName).toStdString();
  EXPECT_EQ(sceneByName.err.toStdString(), scene.err.toStdString());
  EXPECT_EQ(TraceCount(QStringLiteral("WriteParameter")), 2);
}

TEST_F(HalvoCtl, NoProcessorExitsThreeAndSaysWhy) {
  const ToolRun plain = Ctl({"status"}, Path("nobody.sock"));
  EXPECT_EQ(plain.exitCode, 3) << Text(plain).toStdString();
  EXPECT_EQ(plain.out, QStringLiteral("found: no (none)\n"));
  const ToolRun json = Ctl({"status", "--json", "--timeout", "1"}, Path("nobody.sock"));
  EXPECT_EQ(json.exitCode, 3);
  EXPECT_TRUE(json.out.contains(QStringLiteral("\"found\":false")) &&
              json.out.contains(QStringLiteral("\"reason\":\"none\"")))
      << json.out.toStdString();
  const ToolRun pull = Ctl({"pull", Path("x.Orvane02")}, Path("nobody.sock"));
  EXPECT_EQ(pull.exitCode, 3);
  EXPECT_FALSE(QFileInfo::exists(Path("x.Orvane02")));
}

// The relay holds the nth block, so the transfer stops at a known point however fast the
// machine runs; the simulator then really stops, and push sees its connection go.
test::SocketRelay::HoldRule AtWriteBlock(int n) {
  auto seen = std::make_shared<std::atomic<int>>(0);
  return [seen, n](std::span<const std::uint8_t> report) {
    const bool start = report.size() > 3 && report[0] == kProcessorOutputReportId &&
                       report[2] == kFrameStart &&
                       report[3] == static_cast<std::uint8_t>(DeviceCommand::WriteBlock);
    return start && ++*seen == n;
  };
}

TEST_F(HalvoCtl, SimulatorStoppedMidPushExitsFourAndSaysHowFarItGot) {
  const QString file = Path("p.Orvane02");
  auto sim = StartSim();
  ASSERT_EQ(Ctl({"pull", file}).exitCode, 0);
  test::SocketRelay relay(Path("relay.sock").toStdString(), Path("sim.sock").toStdString());
  relay.SetHoldRule(AtWriteBlock(5));
  ASSERT_TRUE(relay.Start());
  QProcess push;
  push.setProcessEnvironment(CleanEnvironment());
  push.start(QStringLiteral(HALVO_CTL_BIN), {"push", file, "--device-socket", Path("relay.sock")});
  ASSERT_TRUE(push.waitForStarted());
  ASSERT_TRUE(QTest::qWaitFor([&] { return relay.Holding(); }, 30000));
  sim->Stop();
  const ToolRun r = Finish(push);
  EXPECT_EQ(r.exitCode, 4) << Text(r).toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("the link was lost after 4 of 16 blocks")))
      << Text(r).toStdString();
  EXPECT_EQ(TraceCount(QStringLiteral("WriteBlock")), 4);
}

TEST_F(HalvoCtl, UnplugMidPushLeavesAStateThatARepeatedPushRepairs) {
  const QString file = Path("p.Orvane02");
  const QString back = Path("back.Orvane02");
  auto sim = StartSim();
  // The file differs from the processor in its last blocks too.
  for (const QStringList& set :
       {QStringList{"set", "music.EQ3.gain", "-3.5"}, QStringList{"set", "sub.sub-delay", "50"},
        QStringList{"set", "common.level1", "30"}}) {
    ASSERT_EQ(Ctl(set).exitCode, 0);
  }
  ASSERT_EQ(Ctl({"pull", file}).exitCode, 0);
  ASSERT_EQ(Ctl({"recall", "PRO"}).exitCode, 0);  // memory mode 1 still holds the defaults

  test::SocketRelay relay(Path("relay.sock").toStdString(), Path("sim.sock").toStdString());
  relay.SetHoldRule(AtWriteBlock(6));
  ASSERT_TRUE(relay.Start());
  const int before = TraceCount(QStringLiteral("WriteBlock"));
  QProcess push;
  push.setProcessEnvironment(CleanEnvironment());
  push.start(QStringLiteral(HALVO_CTL_BIN), {"push", file, "--device-socket", Path("relay.sock")});
  ASSERT_TRUE(push.waitForStarted());
  ASSERT_TRUE(QTest::qWaitFor([&] { return relay.Holding(); }, 30000));
  relay.Cut();
  const ToolRun cut = Finish(push);
  EXPECT_EQ(cut.exitCode, 4) << Text(cut).toStdString();
  EXPECT_TRUE(
      cut.err.contains(QStringLiteral("after 5 of 16 blocks were written into memory "
                                      "mode 1 (PRO)")))
      << Text(cut).toStdString();
  EXPECT_EQ(TraceCount(QStringLiteral("WriteBlock")), before + 5);

  // Half written: the processor's mode matches the file in neither its old nor its new state.
  ASSERT_EQ(Ctl({"pull", back}).exitCode, 0);
  EXPECT_EQ(RunTool(QStringLiteral(HALVO_PRESET_BIN), {"diff", file, back}).exitCode, 1);

  const ToolRun again = Ctl({"push", file});
  EXPECT_EQ(again.exitCode, 0) << Text(again).toStdString();
  ASSERT_EQ(Ctl({"pull", back}).exitCode, 0);
  const ToolRun diff = RunTool(QStringLiteral(HALVO_PRESET_BIN), {"diff", file, back});
  EXPECT_EQ(diff.exitCode, 0) << Text(diff).toStdString();
}

QStringList Lines(QProcess& p, QString& collected) {
  collected += QString::fromLocal8Bit(p.readAllStandardOutput());
  return collected.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_F(HalvoCtl, MonitorPrintsOfflineAndOnlineAcrossARestartAndPolledModeChanges) {
  auto sim = StartSim();
  auto other = StartSim({QStringLiteral("--mode"), QStringLiteral("6")}, "other.sock");
  // The monitor talks through a relay, which can move it to the other simulator unnoticed.
  test::SocketRelay relay(Path("relay.sock").toStdString(), Path("sim.sock").toStdString());
  ASSERT_TRUE(relay.Start());
  QProcess monitor;
  monitor.setProcessEnvironment(CleanEnvironment());
  monitor.start(QStringLiteral(HALVO_CTL_BIN),
                {"monitor", "--json", "--poll", "1", "--device-socket", Path("relay.sock")});
  ASSERT_TRUE(monitor.waitForStarted());
  QString out;
  auto seen = [&](const char* text, int times = 1) {
    return QTest::qWaitFor(
        [&] { return Lines(monitor, out).filter(QLatin1String(text)).size() >= times; }, 20000);
  };
  EXPECT_TRUE(seen("\"event\":\"found\""));
  EXPECT_TRUE(seen("\"event\":\"online\"")) << out.toStdString();
  EXPECT_TRUE(seen("\"identification\":\"HLV-88K1\""));
  EXPECT_TRUE(seen("\"mode\":0"));

  // A memory-mode change seen only by the poll: the link itself stays up.
  relay.SwitchUpstream(Path("other.sock").toStdString());
  EXPECT_TRUE(seen("\"mode\":6")) << out.toStdString();
  EXPECT_TRUE(seen("\"name\":\"P04\""));
  EXPECT_EQ(Lines(monitor, out).filter(QStringLiteral("\"event\":\"offline\"")).size(), 0);

  // Stopped and started again with another mode.
  other->Stop();
  EXPECT_TRUE(seen("\"event\":\"offline\"")) << out.toStdString();
  other = StartSim({QStringLiteral("--mode"), QStringLiteral("8")}, "other.sock");
  EXPECT_TRUE(seen("\"event\":\"online\"", 2)) << out.toStdString();
  EXPECT_TRUE(seen("\"mode\":8")) << out.toStdString();

  monitor.terminate();
  const ToolRun r = Finish(monitor, 10000);
  EXPECT_EQ(r.exitCode, 0) << Text(r).toStdString();
  const QStringList lines = Lines(monitor, out);
  const QStringList events = QStringList(lines).replaceInStrings(
      QRegularExpression(QStringLiteral(".*\"event\":\"([a-z-]+)\".*")), QStringLiteral("\\1"));
  EXPECT_EQ(
      events.indexOf(QStringLiteral("offline")) < events.lastIndexOf(QStringLiteral("online")),
      true)
      << out.toStdString();
}

// A write the processor does not take is no success: the processor's refusal, exit 1, and no
// value printed as if set.
TEST_F(HalvoCtl, AWriteTheProcessorRefusesExitsOneWithItsRefusal) {
  const QString file = Path("p.Orvane02");
  {
    auto open = StartSim({}, "open.sock");
    ASSERT_EQ(Ctl({"pull", file}, Path("open.sock")).exitCode, 0);
  }
  auto sim = StartSim({QStringLiteral("--refuse-writes")});
  struct Case {
    QStringList arguments;
    const char* message;
  };
  for (const Case& c :
       {Case{{"set", "music.EQ3.gain", "-3.5"}, "refused"},
        Case{{"set", "common.scene", "disco"}, "refused"}, Case{{"scene", "disco"}, "refused"},
        Case{{"push", file}, "refused 16 of 16 blocks"}}) {
    const ToolRun r = Ctl(c.arguments);
    EXPECT_EQ(r.exitCode, 1) << Text(r).toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << Text(r).toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << Text(r).toStdString();
  }
  const ToolRun scene = Ctl({"get", "common.scene"});
  EXPECT_EQ(scene.out, QStringLiteral("sing\n")) << Text(scene).toStdString();
}

TEST_F(HalvoCtl, TheSceneAndTheMemoryModeAreNamedAlikeEverywhere) {
  auto sim = StartSim({QStringLiteral("--mode"), QStringLiteral("3")});
  const ToolRun sing = Ctl({"get", "common.scene"});
  EXPECT_EQ(sing.out, QStringLiteral("sing\n")) << Text(sing).toStdString();
  ASSERT_EQ(Ctl({"scene", "disco"}).exitCode, 0);
  const ToolRun disco = Ctl({"get", "common.scene", "--trace", Path("ctl-trace.txt")});
  EXPECT_EQ(disco.out, QStringLiteral("disco\n")) << Text(disco).toStdString();
  const ToolRun status = Ctl({"status"});
  EXPECT_TRUE(status.out.contains(QStringLiteral("memory mode: 3 P01")))
      << Text(status).toStdString();
  // The connection log numbers the modes as status and recall do.
  const QString trace = ReadAll(Path("ctl-trace.txt"));
  EXPECT_TRUE(trace.contains(QStringLiteral("memory mode 3 (P01)"))) << trace.toStdString();
  EXPECT_FALSE(trace.contains(QStringLiteral("Mode 4"))) << trace.toStdString();

  // The eleventh mode, which recall does not take, keeps its number.
  auto eleventh = StartSim({QStringLiteral("--mode"), QStringLiteral("10")}, "eleventh.sock");
  const ToolRun json = Ctl({"status", "--json"}, Path("eleventh.sock"));
  EXPECT_TRUE(json.out.contains(QStringLiteral("\"memoryMode\":10"))) << Text(json).toStdString();
  EXPECT_FALSE(json.out.contains(QStringLiteral("M11"))) << Text(json).toStdString();
}

// --timeout is how long the processor may take to appear and to be read.
TEST_F(HalvoCtl, ACommandStartedBeforeTheProcessorWaitsForIt) {
  QProcess recall;
  recall.setProcessEnvironment(CleanEnvironment());
  recall.start(QStringLiteral(HALVO_CTL_BIN),
               {"recall", "P03", "--timeout", "30", "--device-socket", Path("sim.sock")});
  ASSERT_TRUE(recall.waitForStarted());
  EXPECT_FALSE(recall.waitForFinished(1500)) << "ended before the processor was there";
  auto sim = StartSim();
  const ToolRun r = Finish(recall);
  EXPECT_EQ(r.exitCode, 0) << Text(r).toStdString();
  EXPECT_EQ(r.out, QStringLiteral("memory mode: 5 P03\n")) << Text(r).toStdString();
}

TEST_F(HalvoCtl, AReadThatOutlastsTheTimeoutEndsAtItWithExitFour) {
  // At this latency the whole read takes several seconds.
  auto sim = StartSim({QStringLiteral("--latency"), QStringLiteral("150")});
  QElapsedTimer clock;
  clock.start();
  const ToolRun r = Ctl({"status", "--timeout", "1", "--trace", Path("ctl-trace.txt")});
  const qint64 elapsedMs = clock.elapsed();
  EXPECT_EQ(r.exitCode, 4) << Text(r).toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("within 1 s"))) << Text(r).toStdString();
  // Timed by the program's own log, from its first event to its last: the program's start and
  // end under the sanitizers on a busy machine are no part of the wait.
  const QStringList lines = ReadAll(Path("ctl-trace.txt")).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3) << lines.join(u'\n').toStdString();
  const auto timeOf = [](const QString& line) {
    return QTime::fromString(line.left(12), QStringLiteral("HH:mm:ss.zzz"));
  };
  const QTime first = timeOf(lines[1]);
  const QTime last = timeOf(lines.last());
  ASSERT_TRUE(first.isValid() && last.isValid()) << lines.join(u'\n').toStdString();
  const int waitedMs = first.msecsTo(last);
  EXPECT_GE(waitedMs, 950) << lines.join(u'\n').toStdString();
  EXPECT_LE(waitedMs, 1300) << lines.join(u'\n').toStdString();
  std::printf(
      "status --timeout 1 at 150 ms latency: %d ms from the first to the last event, "
      "%lld ms in all\n",
      waitedMs, static_cast<long long>(elapsedMs));
}

}  // namespace
}  // namespace halvo
