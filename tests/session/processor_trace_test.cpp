// halvo-sim's trace: the processor's side of the wire in the words of the link's own trace.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "device/virtual_processor.h"
#include "link/device_link.h"
#include "link/packet.h"
#include "params/store_ops.h"
#include "session/console_prompts.h"
#include "session/processor_session.h"
#include "session/processor_trace.h"

namespace halvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

QString ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The lines of a trace without their time of day and round trip, and without what only one
// side sees (sync bytes, the link's own state).
QStringList WireLines(const QString& text) {
  static const QRegularExpression roundTrip(QStringLiteral(", \\d+\\.\\d ms$"));
  QStringList lines;
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
    if (line.startsWith(u'#')) continue;
    QString wire = line.mid(13);  // "16:52:03.123 "
    if (wire.startsWith(QLatin1String("-- ")) || wire.startsWith(QLatin1String("-> sync")) ||
        wire.startsWith(QLatin1String("<- sync"))) {
      continue;
    }
    lines << wire.remove(roundTrip);
  }
  return lines;
}

// The editor's session talks to its in-process processor with both traces running: handshake,
// full read, an edit, a password check. The processor's trace says line for line what the
// link's trace says.
TEST(ProcessorTrace, TellsTheTrafficInTheLinksOwnLines) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString linkPath = dir.filePath(QStringLiteral("link.txt"));
  const QString simPath = dir.filePath(QStringLiteral("sim.txt"));
  ConsolePrompts prompts(QStringLiteral("test"));
  ProcessorSession session(DeviceOptions{true, {}, linkPath}, prompts);
  ASSERT_TRUE(session.TraceError().isEmpty());
  ProcessorTrace trace;
  QString error;
  ASSERT_TRUE(trace.Start(simPath, &error)) << error.toStdString();
  session.DemoProcessor()->SetObserver(
      [&](const ProcessorRequest& request, std::span<const std::uint8_t> sent) {
        trace.Record(request, sent);
      });

  ASSERT_EQ(session.Connect(10000), ProcessorSession::Reach::Ready);
  session.SupervisionTimer().stop();
  ASSERT_TRUE(session.Link().SendDeviceCommand(DeviceCommand::WriteParameter, 0, 1812));
  session.Link().StorePasswordDigits("918273", 0);
  ASSERT_TRUE(session.Link().SendDeviceCommand(DeviceCommand::PasswordCommand, 2, kPasswordVerify));

  const QStringList link = WireLines(ReadAll(linkPath));
  const QStringList sim = WireLines(ReadAll(simPath));
  EXPECT_EQ(sim, link) << "processor:\n"
                       << sim.join(u'\n').toStdString() << "\nlink:\n"
                       << link.join(u'\n').toStdString();
  // Both sides name what travels, the processor's side included.
  EXPECT_TRUE(sim.contains(QStringLiteral("-> Identify        HALVO_EQ")));
  EXPECT_TRUE(sim.contains(QStringLiteral("<- Identify        HLV-88K1")));
  EXPECT_EQ(sim.filter(QRegularExpression(QStringLiteral("^-> ReadBlock "))).size(), 16);
  const QString simText = ReadAll(simPath);
  EXPECT_TRUE(simText.contains(QStringLiteral("(address 1812) SING: ")));
  EXPECT_TRUE(simText.contains(QStringLiteral("-> PasswordCommand kind 2, verify: ••••")));
  for (const char* digits : {"918273", "09 01 08 02 07 03", "090108020703"}) {
    EXPECT_FALSE(simText.contains(QLatin1String(digits))) << digits;
  }
}

// Builds requests the way the link does.
struct Requests {
  Requests() { BuildDefaultImage(model); }
  Bytes Make(DeviceCommand command, int argument, int address) {
    EXPECT_GT(packet.Build(command, argument, address, model, 0), 0);
    return {packet.Bytes().begin(), packet.Bytes().end()};
  }
  Bytes Report(const Bytes& request) const {
    Bytes report(2, 0);
    report[0] = 1;
    report[1] = static_cast<std::uint8_t>(request.size());
    report.insert(report.end(), request.begin(), request.end());
    return report;
  }
  ParamModel model;
  DevicePacket packet;
};

// What the fault injection does to a reply shows as the link would see it arrive; what is
// not sent leaves no line, and a request with a bad checksum stands unanswered.
TEST(ProcessorTrace, ShowsInjectedFaultsAsTheyTravel) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("sim.txt"));
  VirtualProcessor processor;
  ProcessorTrace trace;
  ASSERT_TRUE(trace.Start(path, nullptr));
  processor.SetObserver([&](const ProcessorRequest& request, std::span<const std::uint8_t> sent) {
    trace.Record(request, sent);
  });
  Requests requests;
  const Bytes status = requests.Make(DeviceCommand::ReadStatus, 0, 0);

  processor.Faults().corruptChecksums = 1;
  processor.HandleOutputReport(requests.Report(status));
  processor.Faults().doubleFrames = true;
  processor.HandleOutputReport(requests.Report(status));
  processor.Faults().doubleFrames = false;
  processor.Faults().dropReplies = 1;
  processor.HandleOutputReport(requests.Report(status));
  ASSERT_FALSE(status.empty());
  Bytes bad(status.begin(), status.end() - 1);
  bad.push_back(static_cast<std::uint8_t>(status.back() + 1));
  processor.HandleOutputReport(requests.Report(bad));

  const std::uint8_t sum = Checksum(Bytes{kFrameStart, 5, 9, 0});
  const int corrupted = sum == 0 ? 1 : sum - 1;
  const QStringList lines = WireLines(ReadAll(path));
  const QStringList expected{
      QStringLiteral("-> ReadStatus"),
      QStringLiteral("<- dropped         bad checksum, 5 bytes: fe 05 09 00 %1")
          .arg(corrupted, 2, 16, QLatin1Char('0')),
      QStringLiteral("-> ReadStatus"),
      QStringLiteral("<- ReadStatus      device in memory mode 0 (POP)"),
      QStringLiteral("<- frame           no request waited for it: 09 00"),
      QStringLiteral("-> ReadStatus"),
      QStringLiteral("-> ReadStatus"),
  };
  EXPECT_EQ(lines, expected) << lines.join(u'\n').toStdString();
}

// A simulator restarted on the same file adds to it.
TEST(ProcessorTrace, AddsToAnEarlierTrace) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("sim.txt"));
  {
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier run\n");
  }
  ProcessorTrace trace;
  ASSERT_TRUE(trace.Start(path, nullptr));
  const QString text = ReadAll(path);
  EXPECT_TRUE(text.startsWith(QStringLiteral("an earlier run\n# link trace started ")))
      << text.toStdString();

  QString error;
  EXPECT_FALSE(trace.Start(dir.filePath(QStringLiteral("missing/sim.txt")), &error));
  EXPECT_TRUE(error.startsWith(QStringLiteral("Cannot write the trace file ")))
      << error.toStdString();
}

}  // namespace
}  // namespace halvo
