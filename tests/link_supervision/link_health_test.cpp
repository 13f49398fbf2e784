// The link's counters, its traffic log and the trace file, against the virtual processor with
// its fault injection.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include "i18n/ui_language.h"
#include "link/link_text.h"
#include "link_world.h"
#include "params/value_tables.h"
#include "readerless_pipe.h"

namespace halvo::test {
namespace {

QStringList Lines(const QString& text) { return text.split(u'\n', Qt::SkipEmptyParts); }

QStringList LinesWith(const QStringList& lines, const QString& part) { return lines.filter(part); }

QString ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// Online and read, with the transport polling so that requests get their replies.
struct OnlineWorld : LinkWorld {
  OnlineWorld() {
    ok = HandshakeAndFullRead();
    usb.Start();
  }
  bool ok = false;
};

TEST(LinkHealth, CountersCountExactlyWhatWasInjected) {
  OnlineWorld world;
  ASSERT_TRUE(world.ok);
  const LinkCounters& c = world.link.Monitor().Counters();
  // The handshake and the full read: 1 identification, 1 + 10 + 16 requests, no trouble.
  LinkCounters expected;
  expected.identifySent = 1;
  expected.requestsSent = 27;
  expected.repliesReceived = 27;
  EXPECT_EQ(c, expected);
  EXPECT_FALSE(world.link.Monitor().TroubleWithin(std::chrono::minutes(1)).Any());

  // Two replies dropped, then one with a wrong checksum: three time-outs and retries, the
  // fourth attempt answered.
  world.processor.Faults().dropReplies = 2;
  world.processor.Faults().corruptChecksums = 1;
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 3));
  expected.requestsSent = 28;
  expected.retries = 3;
  expected.timeouts = 3;
  expected.badChecksums = 1;
  expected.repliesReceived = 28;
  EXPECT_EQ(c, expected);
  const LinkTrouble trouble = world.link.Monitor().TroubleWithin(std::chrono::minutes(1));
  EXPECT_TRUE(trouble.retries);
  EXPECT_TRUE(trouble.droppedFrames);
  ASSERT_TRUE(world.link.Monitor().LastError());
  EXPECT_EQ(world.link.Monitor().LastError()->kind, LinkEventKind::Timeout);

  // Sync bytes both ways: the tick sends one every 20 ticks, the processor answers each.
  world.Tick(LinkState::kSyncEveryTicks);
  ASSERT_TRUE(LinkWorld::RunUntil([&] { return c.syncReceived == 1; }));
  expected.syncSent = 1;
  expected.syncReceived = 1;
  EXPECT_EQ(c, expected);

  // A frame cut short by a start byte and one whose length byte is too small.
  const std::uint8_t cut[] = {kFrameStart, 9, 1, 2, kFrameStart, 2};
  world.link.HandleReceivedBytes(cut);
  expected.badLengths = 2;
  EXPECT_EQ(c, expected);
  // The last error tells the size of the frame, though it keeps none of its bytes.
  const LinkMonitor& monitor = world.link.Monitor();
  ASSERT_TRUE(monitor.LastError());
  EXPECT_EQ(monitor.Formatter()->Describe(*monitor.LastError(), 0).detail,
            QStringLiteral("bad length, 2 bytes"));

  // Latency shows in the round-trip times.
  world.processor.Faults().latencyMs = 30;
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 3));
  EXPECT_GE(world.link.Monitor().RoundTrip().lastMs, 30.0);
  EXPECT_EQ(c.timeouts, 3u);
  EXPECT_EQ(c.repliesReceived, 29u);
}

TEST(LinkHealth, TheLogListsRetriesAndTheDecodedWriteOfABandEdit) {
  OnlineWorld world;
  ASSERT_TRUE(world.ok);
  // EQ4 of the music page at 1000 Hz, +3.0 dB, Q 1.50.
  ParamRecord& band = *world.model.store.At(3, kSlotSing);
  band.FreqIndex = FreqToIndex(1000.0f);
  band.GainCode = 280;
  band.QIndex = QToIndex(1.5f);
  world.processor.Faults().dropReplies = 1;
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 3));

  const QStringList lines = Lines(LinkLogText(world.link.Monitor(), true));
  const QStringList writes = LinesWith(lines, QStringLiteral("-> WriteParameter"));
  ASSERT_EQ(writes.size(), 2) << lines.join(u'\n').toStdString();
  for (const QString& line : writes) {
    EXPECT_TRUE(
        line.contains(QStringLiteral("Music EQ4 (address 3) SING: 1000 Hz, +3.0 dB, Q 1.50")))
        << line.toStdString();
  }
  EXPECT_TRUE(writes[1].endsWith(QStringLiteral("(attempt 2)"))) << writes[1].toStdString();
  EXPECT_EQ(LinesWith(lines, QStringLiteral("-- time-out")).size(), 1);
  EXPECT_TRUE(LinesWith(lines, QStringLiteral("<- WriteParameter  accepted")).size() == 1);
  // The full read before: a summary line per block, and the state changes.
  EXPECT_EQ(LinesWith(lines, QStringLiteral("<- ReadBlock")).size(), 16);
  EXPECT_EQ(
      LinesWith(lines, QStringLiteral("<- ReadBlock       PageMusic: 15 bands, gain ")).size(), 2);
  EXPECT_EQ(LinesWith(lines, QStringLiteral("-- link            online")).size(), 1);
  // Sync bytes and identification traffic are hidden on request only.
  EXPECT_TRUE(LinesWith(lines, QStringLiteral("Identify")).isEmpty());
  EXPECT_FALSE(
      LinesWith(Lines(LinkLogText(world.link.Monitor(), false)), QStringLiteral("Identify"))
          .isEmpty());
}

// The log names an item in the language shown when it is read, whatever it was at the write.
TEST(LinkHealth, TheLogNamesItemsInTheLanguageShown) {
  OnlineWorld world;
  ASSERT_TRUE(world.ok);
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 1042));
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 3 * 256 + 9));
  const struct {
    UiLanguage language;
    const char* threshold;
    const char* echoBand;
  } cases[] = {
      {UiLanguage::English, "Main Threshold (address 1042)", "Effect Echo EQ2 (address 777)"},
      {UiLanguage::SimplifiedChinese, "主输出 启动电平 (address 1042)",
       "效果 回声 EQ2 (address 777)"},
      {UiLanguage::TraditionalChinese, "主輸出 啟動電平 (address 1042)",
       "效果 回聲 EQ2 (address 777)"},
  };
  for (const auto& c : cases) {
    SetCurrentLanguage(c.language);
    const QStringList writes = LinesWith(Lines(LinkLogText(world.link.Monitor(), true)),
                                         QStringLiteral("-> WriteParameter"));
    ASSERT_EQ(writes.size(), 2);
    EXPECT_TRUE(writes[0].contains(QString::fromUtf8(c.threshold))) << writes[0].toStdString();
    EXPECT_TRUE(writes[1].contains(QString::fromUtf8(c.echoBand))) << writes[1].toStdString();
  }
  SetCurrentLanguage(UiLanguage::English);
}

TEST(LinkHealth, APasswordShowsNoDigitInTheLogTheSavedFileOrTheTrace) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  VirtualProcessorOptions options;
  options.authorityPassword = "975318";
  LinkWorld world(options);
  const QString trace = dir.filePath(QStringLiteral("trace.txt"));
  ASSERT_TRUE(world.link.Monitor().StartTrace(trace));
  ASSERT_TRUE(world.HandshakeAndFullRead());
  world.usb.Start();

  // Accepted, refused (a wrong password), and accepted with its reply's checksum broken once.
  struct Verify {
    const char* entered;
    int corruptReplies;
  };
  for (const Verify& v : {Verify{"975318", 0}, Verify{"975381", 0}, Verify{"975318", 1}}) {
    world.processor.Faults().corruptChecksums = v.corruptReplies;
    world.link.StorePasswordDigits(v.entered, 0);
    ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::PasswordCommand, 2, kPasswordVerify));
  }
  world.link.Monitor().StopTrace();
  const QString saved = dir.filePath(QStringLiteral("log.txt"));
  ASSERT_TRUE(SaveLinkLog(world.link.Monitor(), saved, false, nullptr));

  const QRegularExpression digit(QStringLiteral("[975318]"));
  for (const QString& text :
       {LinkLogText(world.link.Monitor(), false), ReadFile(saved), ReadFile(trace)}) {
    const QStringList lines = Lines(text);
    ASSERT_GT(lines.size(), 30);
    const QStringList password = LinesWith(lines, QStringLiteral("PasswordCommand"));
    // 4 requests (one repeated), 3 replies, 1 time-out.
    ASSERT_EQ(password.size(), 8) << text.toStdString();
    EXPECT_EQ(LinesWith(password, QStringLiteral("-> PasswordCommand kind 2, verify: ••••")).size(),
              4);
    EXPECT_EQ(LinesWith(password, QStringLiteral("accepted")).size(), 2);
    EXPECT_EQ(LinesWith(password, QStringLiteral("refused")).size(), 1);
    const QStringList dropped = LinesWith(lines, QStringLiteral("dropped"));
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_TRUE(dropped[0].endsWith(QStringLiteral(": ••••"))) << dropped[0].toStdString();
    // Past the time of day, and without the round-trip time, no digit of the password is left.
    for (QString line : password + dropped) {
      line = line.mid(12).remove(QRegularExpression(QStringLiteral(", [0-9.]+ ms$")));
      line.remove(QStringLiteral("kind 2"));
      line.remove(QRegularExpression(QStringLiteral("bad checksum, [0-9]+ bytes")));
      EXPECT_FALSE(line.contains(digit)) << line.toStdString();
    }
  }
  // Nor are the digits kept in memory.
  const LinkLog& log = world.link.Monitor().Log();
  for (std::uint64_t s = log.FirstSequence(); s < log.NextSequence(); ++s) {
    const LinkEvent& e = log.At(s);
    if (e.command == static_cast<std::uint8_t>(DeviceCommand::PasswordCommand)) {
      EXPECT_LE(e.bytes.size(), static_cast<std::size_t>(kRequestHeaderSize));
    }
  }
}

TEST(LinkHealth, TheLogListsEveryStateChange) {
  LinkWorld world;
  world.backend.SetAccessDenied(0, true);
  world.usb.Connect();
  world.backend.SetAccessDenied(0, false);
  world.usb.Connect();
  world.Handshake();
  ASSERT_TRUE(world.state.Online());
  // No sync byte for 101 ticks: lost.
  world.Tick(LinkState::kSupervisionLimitTicks + 1);
  ASSERT_FALSE(world.state.Online());
  world.state.OfflineModeChosen();
  world.state.OnlineModeChosen();
  QStringList states;
  for (const QString& line :
       LinesWith(Lines(LinkLogText(world.link.Monitor(), true)), QStringLiteral(" -- link "))) {
    states << line.mid(line.indexOf(QStringLiteral(" -- link ")) + 9).trimmed();
  }
  EXPECT_EQ(states, (QStringList{"searching", "access denied", "searching", "online", "lost",
                                 "offline mode", "searching"}));
  ASSERT_TRUE(world.link.Monitor().LastError());
  EXPECT_EQ(world.link.Monitor().LastError()->kind, LinkEventKind::State);
}

TEST(LinkHealth, TheRingKeepsTheNewest10000Events) {
  ParamModel model;
  InitializeParamModel(model);
  LinkMonitor monitor(model);
  auto now = LinkMonitor::Clock::now();
  monitor.SetClock([&now] { return now; });
  for (int i = 0; i < LinkMonitor::kLogCapacity + 123; ++i) {
    now += std::chrono::milliseconds(1);
    monitor.SyncSent();
  }
  const LinkLog& log = monitor.Log();
  EXPECT_EQ(log.Size(), 10000);
  EXPECT_EQ(log.FirstSequence(), 123u);
  EXPECT_EQ(log.NextSequence(), 10123u);
  // The oldest kept is the 124th recorded, the newest the last one.
  const std::int64_t first = log.At(log.FirstSequence()).timeUs;
  EXPECT_EQ(log.At(log.NextSequence() - 1).timeUs - first, 9999 * 1000);
  EXPECT_EQ(Lines(LinkLogText(monitor, false)).size(), 10000);
  EXPECT_EQ(monitor.Counters().syncSent, 10123u);

  monitor.Log().Clear();
  EXPECT_EQ(log.Size(), 0);
  EXPECT_TRUE(LinkLogText(monitor, false).isEmpty());
  monitor.SyncReceived();
  EXPECT_EQ(Lines(LinkLogText(monitor, false)).size(), 1);
}

TEST(LinkHealth, RoundTripMedianAndPercentileAndTheMinuteOfTrouble) {
  ParamModel model;
  InitializeParamModel(model);
  LinkMonitor monitor(model);
  auto now = LinkMonitor::Clock::now();
  monitor.SetClock([&now] { return now; });
  const std::uint8_t reply[] = {0, kAcceptedByte};
  // 100 round trips of 1..100 ms, in a shuffled order.
  for (int i = 0; i < 100; ++i) {
    const int ms = (i * 37) % 100 + 1;
    monitor.RequestSent(0, 1, {}, monitor.NowUs());
    now += std::chrono::milliseconds(ms);
    monitor.ReplyReceived(reply);
  }
  RoundTripStats rtt = monitor.RoundTrip();
  EXPECT_EQ(rtt.samples, 100);
  EXPECT_DOUBLE_EQ(rtt.medianMs, 50.0);
  EXPECT_DOUBLE_EQ(rtt.p95Ms, 95.0);
  EXPECT_DOUBLE_EQ(rtt.lastMs, (99 * 37) % 100 + 1);
  // The window holds the newest 256: 300 more of 2 ms push the old ones out.
  for (int i = 0; i < 300; ++i) {
    monitor.RequestSent(0, 1, {}, monitor.NowUs());
    now += std::chrono::milliseconds(2);
    monitor.ReplyReceived(reply);
  }
  rtt = monitor.RoundTrip();
  EXPECT_EQ(rtt.samples, LinkMonitor::kRoundTripWindow);
  EXPECT_DOUBLE_EQ(rtt.p95Ms, 2.0);

  EXPECT_FALSE(monitor.TroubleWithin(std::chrono::minutes(1)).Any());
  monitor.RequestSent(0, 2, {}, monitor.NowUs());
  now += std::chrono::seconds(30);
  monitor.FrameDropped(DropReason::Checksum, {});
  now += std::chrono::seconds(30);
  LinkTrouble trouble = monitor.TroubleWithin(std::chrono::minutes(1));
  EXPECT_TRUE(trouble.retries);
  EXPECT_TRUE(trouble.droppedFrames);
  now += std::chrono::seconds(1);
  trouble = monitor.TroubleWithin(std::chrono::minutes(1));
  EXPECT_FALSE(trouble.retries);
  EXPECT_TRUE(trouble.droppedFrames);
  now += std::chrono::seconds(30);
  EXPECT_FALSE(monitor.TroubleWithin(std::chrono::minutes(1)).Any());
}

TEST(LinkHealth, TheTraceHasEveryLineOnDiskAsItHappens) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ParamModel model;
  InitializeParamModel(model);
  LinkMonitor monitor(model);
  const QString path = dir.filePath(QStringLiteral("trace.txt"));
  ASSERT_TRUE(monitor.StartTrace(path));
  monitor.StateChanged(LinkHealthState::Searching);
  monitor.SyncSent();
  // Read while the trace is still open: nothing waits in a buffer.
  QStringList lines = Lines(ReadFile(path));
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("# link trace started ")));
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("-- link            searching")));
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral("-> sync")));

  // Without the session's formatter the monitor's own writes the lines.
  monitor.SetFormatter(nullptr);
  monitor.SyncReceived();
  lines = Lines(ReadFile(path));
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[3].endsWith(QStringLiteral("<- sync")));

  // A file that cannot be written, or a device that takes no byte: a message naming it, and
  // no trace.
  for (const QString& bad :
       {dir.filePath(QStringLiteral("missing/trace.txt")), QStringLiteral("/dev/full")}) {
    QString error;
    EXPECT_FALSE(monitor.StartTrace(bad, &error));
    EXPECT_TRUE(error.contains(bad)) << error.toStdString();
    EXPECT_FALSE(monitor.Tracing());
  }
}

TEST(LinkHealth, ATraceThatCannotWriteALineStopsAndKeepsWhy) {
  ParamModel model;
  InitializeParamModel(model);
  LinkMonitor monitor(model);
  ReaderlessPipe file;
  ASSERT_TRUE(file.Valid());
  ASSERT_TRUE(monitor.StartTrace(file.Path()));
  monitor.StateChanged(LinkHealthState::Searching);
  EXPECT_TRUE(monitor.Tracing());
  EXPECT_TRUE(monitor.TraceError().isEmpty());

  file.CloseReader();
  monitor.SyncSent();
  EXPECT_FALSE(monitor.Tracing());
  const QString why = monitor.TraceError();
  EXPECT_TRUE(why.startsWith(QStringLiteral("Trace stopped: cannot write to ") + file.Path()))
      << why.toStdString();
  EXPECT_TRUE(why.endsWith(QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(EPIPE))))
      << why.toStdString();
  // The link goes on being logged; the reason stays as it was.
  monitor.SyncReceived();
  EXPECT_EQ(monitor.TraceError(), why);
  EXPECT_EQ(monitor.Log().Size(), 3);

  // A new trace starts without the old reason.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(monitor.StartTrace(dir.filePath(QStringLiteral("trace.txt"))));
  EXPECT_TRUE(monitor.TraceError().isEmpty());
}

TEST(LinkHealth, ARequestIsRecordedAndTracedOnlyOnceItWasWritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  OnlineWorld world;
  ASSERT_TRUE(world.ok);
  LinkMonitor& monitor = world.link.Monitor();
  const QString trace = dir.filePath(QStringLiteral("trace.txt"));
  ASSERT_TRUE(monitor.StartTrace(trace));
  const std::uint64_t before = monitor.Counters().requestsSent;
  struct AtWrite {
    int writes = 0;
    std::uint64_t requestsSent = 0;
    std::int64_t nowUs = 0;
    bool traced = false;
  } atWrite;
  world.backend.SetWriteObserver([&](int, std::span<const std::uint8_t>) {
    if (++atWrite.writes > 1) return;
    atWrite.requestsSent = monitor.Counters().requestsSent;
    atWrite.nowUs = monitor.NowUs();
    atWrite.traced = ReadFile(trace).contains(QStringLiteral("-> WriteParameter"));
  });
  ASSERT_TRUE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 3));
  ASSERT_EQ(atWrite.writes, 1);
  EXPECT_EQ(atWrite.requestsSent, before);
  EXPECT_FALSE(atWrite.traced);
  EXPECT_EQ(monitor.Counters().requestsSent, before + 1);
  EXPECT_TRUE(ReadFile(trace).contains(QStringLiteral("-> WriteParameter")));
  // The request's time is from before its write: the round trip includes the write.
  const LinkLog& log = monitor.Log();
  std::optional<LinkEvent> request;
  for (std::uint64_t s = log.FirstSequence(); s < log.NextSequence(); ++s) {
    if (log.At(s).kind == LinkEventKind::Request) request = log.At(s);
  }
  ASSERT_TRUE(request);
  EXPECT_LE(request->timeUs, atWrite.nowUs);
}

// A request whose wait ends because the link is lost or the program closes is abandoned: it is
// not a request the processor failed to answer nine times.
TEST(LinkHealth, OnlyARequestThatUsedEveryAttemptIsLoggedAsFailed) {
  struct Case {
    const char* name;
    std::function<void(LinkWorld&)> atSecondAttempt;  // nullptr: every attempt times out
  };
  const Case cases[] = {
      {"every attempt timed out", nullptr},
      {"closing", [](LinkWorld& w) { w.appClosing = true; }},
      {"link lost", [](LinkWorld& w) { w.Tick(LinkState::kSupervisionLimitTicks + 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OnlineWorld world;
    ASSERT_TRUE(world.ok);
    world.processor.Faults().silent = true;
    // Each attempt's 600 ms run out at once, until the case ends the wait its own way.
    QObject::connect(&world.link, &DeviceLink::RequestSent, &world.link, [&](auto, int attempt) {
      if (attempt == 2 && c.atSecondAttempt) {
        QTimer::singleShot(0, &world.link, [&] { c.atSecondAttempt(world); });
      } else {
        QMetaObject::invokeMethod(&world.link, &DeviceLink::TimeOuterFired, Qt::QueuedConnection);
      }
    });
    EXPECT_FALSE(world.link.SendDeviceCommand(DeviceCommand::WriteParameter, 0, 3));

    const LinkMonitor& monitor = world.link.Monitor();
    const bool failed = c.atSecondAttempt == nullptr;
    EXPECT_EQ(monitor.Counters().failedRequests, failed ? 1u : 0u);
    EXPECT_EQ(monitor.Counters().timeouts, failed ? 9u : 1u);
    const QStringList lines = Lines(LinkLogText(monitor, true));
    EXPECT_EQ(LinesWith(lines, QStringLiteral("-- failed")).size(), failed ? 1 : 0);
    EXPECT_EQ(LinesWith(lines, QStringLiteral("-- wait ended")).size(), failed ? 0 : 1);
    // Either way the link is offline after it.
    EXPECT_EQ(LinesWith(lines, QStringLiteral("-- link            lost")).size(), 1);
  }
}

}  // namespace
}  // namespace halvo::test
