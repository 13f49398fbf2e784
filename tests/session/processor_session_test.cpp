// The headless session's waits: how Connect ends, and what a wait costs while nothing happens.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <span>
#include <thread>
#include <vector>

#include "device/inprocess_backend.h"
#include "link/hid_backend.h"
#include "link/packet.h"
#include "readerless_pipe.h"
#include "session/console_prompts.h"
#include "session/processor_session.h"

namespace halvo {
namespace {

bool IsRequest(std::span<const std::uint8_t> report, DeviceCommand command) {
  return report.size() > 3 && report[0] == kProcessorOutputReportId && report[2] == kFrameStart &&
         report[3] == static_cast<std::uint8_t>(command);
}

// The deadline passes while the full read waits for a reply: the read is cut off there, and
// the processor is told as out of time, not as "not found".
TEST(SessionConnect, AFullReadThatRunsPastTheDeadlineIsCutOffThere) {
  ConsolePrompts prompts(QStringLiteral("test"));
  ProcessorSession session(DeviceOptions{true, {}, {}}, prompts);
  constexpr auto kTimeout = std::chrono::milliseconds(1000);
  const auto start = std::chrono::steady_clock::now();
  bool held = false;
  session.InProcess()->SetWriteObserver([&](int, std::span<const std::uint8_t> report) {
    if (!held && IsRequest(report, DeviceCommand::ReadStatus)) {
      held = true;
      std::this_thread::sleep_until(start + kTimeout + std::chrono::milliseconds(500));
    }
  });
  EXPECT_EQ(session.Connect(static_cast<int>(kTimeout.count())),
            ProcessorSession::Reach::OutOfTime);
  EXPECT_TRUE(held);
  EXPECT_TRUE(session.FullReadOver());
  EXPECT_EQ(session.DemoProcessor()->RequestCount(DeviceCommand::ReadVisibility), 0)
      << "nothing is sent after the deadline";
}

// A processor that appears after the command started is waited for, within the deadline.
TEST(SessionConnect, AProcessorThatAppearsLaterIsWaitedFor) {
  ConsolePrompts prompts(QStringLiteral("test"));
  ProcessorSession session(DeviceOptions{true, {}, {}}, prompts);
  session.InProcess()->Unplug(0);
  QTimer::singleShot(600, [&] { session.InProcess()->Replug(0); });
  EXPECT_EQ(session.Connect(10000), ProcessorSession::Reach::Ready);
  // None within the time: not found, once the time is up.
  ProcessorSession absent(DeviceOptions{true, {}, {}}, prompts);
  absent.InProcess()->Unplug(0);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(absent.Connect(700), ProcessorSession::Reach::NotFound);
  EXPECT_GE(clock.elapsed(), 700);
}

// monitor waits without a deadline for as long as it runs.
TEST(SessionWait, AWaitWithoutADeadlineLooksAtItsConditionRarely) {
  ConsolePrompts prompts(QStringLiteral("test"));
  ProcessorSession session(DeviceOptions{false, QStringLiteral("/nonexistent/halvo.sock"), {}},
                           prompts);
  QElapsedTimer clock;
  clock.start();
  int looks = 0;
  EXPECT_TRUE(session.RunUntil(
      [&] {
        ++looks;
        return clock.elapsed() >= 400;
      },
      -1));
  EXPECT_LE(looks, 12);
}

// What a front end sees of the way to ready: the full read, then online with the image equal
// to the processor's; the user's offline mode and the way back.
TEST(SessionState, ConnectReadsThenShowsTheImageMatchedAndFollowsTheUsersMode) {
  using State = ProcessorSession::State;
  ConsolePrompts prompts(QStringLiteral("test"));
  ProcessorSession session(DeviceOptions{true, {}, {}}, prompts);
  std::vector<State> seen;
  int matched = 0;
  QObject::connect(&session, &ProcessorSession::StateChanged,
                   [&](State state) { seen.push_back(state); });
  QObject::connect(&session, &ProcessorSession::ImageMatchesProcessor, [&] {
    EXPECT_EQ(session.CurrentState(), State::Online);
    EXPECT_TRUE(session.Window().MainEnabled());
    ++matched;
  });
  EXPECT_EQ(session.CurrentState(), State::Searching);
  ASSERT_EQ(session.Connect(10000), ProcessorSession::Reach::Ready);
  EXPECT_EQ(seen, (std::vector<State>{State::Reading, State::Online}));
  EXPECT_EQ(matched, 1);

  session.OfflineModeChosen();
  EXPECT_EQ(seen.back(), State::Offline);
  EXPECT_FALSE(session.Online());
  session.OnlineModeChosen();
  EXPECT_TRUE(session.RunUntil([&] { return session.Online() && session.FullReadOver(); }, 10000));
  EXPECT_EQ(seen.back(), State::Online);
  EXPECT_EQ(matched, 2) << "the read after going online again matches the image once more";
}

// A trace that gives out part-way (a full disk) is told once as the command ends.
TEST(SessionTrace, ATraceThatGaveOutOnTheWayIsToldOnceAtTheEnd) {
  test::ReaderlessPipe file;
  ASSERT_TRUE(file.Valid());
  testing::internal::CaptureStderr();
  {
    ConsolePrompts prompts(QStringLiteral("test"));
    ProcessorSession session(DeviceOptions{true, {}, file.Path()}, prompts);
    const bool started = session.TraceError().isEmpty();
    file.CloseReader();
    const ProcessorSession::Reach reach = session.Connect(10000);
    EXPECT_TRUE(started);
    EXPECT_EQ(reach, ProcessorSession::Reach::Ready) << "the trace is only a record";
  }
  const std::string printed = testing::internal::GetCapturedStderr();
  const std::string told = "test: Trace stopped: cannot write to " + file.Path().toStdString();
  const auto first = printed.find(told);
  EXPECT_NE(first, std::string::npos) << printed;
  EXPECT_EQ(printed.find(told, first + 1), std::string::npos) << printed;
}

}  // namespace
}  // namespace halvo
