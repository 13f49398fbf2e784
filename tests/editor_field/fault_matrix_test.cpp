// Every fault point of the full read that follows the handshake, with the editor's timers
// running in real time: (a) the processor is unplugged at that request and plugged in again a
// second later, (b) it falls silent for six seconds, and for as long as the editor takes to see
// the link lost, and then answers again. Each case must end online, with the window enabled,
// the image read in full and equal to the processor's, and at most one warning open.
//
// The waits are real (the link's own 50 ms ticks, 600 ms reply time-outs, 5 s loss): each case
// is a ctest entry of its own, so that ctest runs them side by side.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMenuBar>
#include <algorithm>
#include <ostream>
#include <string>

#include "field_world.h"

namespace halvo::test {

inline void PrintTo(const SeenRequest& r, std::ostream* os) {
  *os << CommandName(static_cast<std::uint8_t>(r.command)) << '(' << r.a << ',' << r.b << ',' << r.c
      << ')';
}

namespace {

enum class Fault { Unplug, Silence };

constexpr int kReadRequests = 27;
constexpr int kReplugAfterMs = 1000;
constexpr int kSilenceMs = 6000;

// The 27 requests of a full read, named for the case list.
const char* const kRequestNames[kReadRequests] = {
    "Status",      "Visibility0", "Visibility1", "Visibility2", "Visibility3", "Visibility4",
    "Visibility5", "Visibility6", "Visibility7", "Visibility8", "Visibility9", "Sing0",
    "Sing1",       "Sing2",       "Sing3",       "Sing4",       "Sing5",       "Sing6",
    "Sing7",       "Disco0",      "Disco4",      "Disco5",      "Disco6",      "Disco7",
    "Device8",     "Device9",     "Device10"};

struct MatrixCase {
  Fault fault;
  int request;  // 0..26: the fault strikes at this request of the read
};

std::string CaseName(const testing::TestParamInfo<MatrixCase>& info) {
  return std::string(info.param.fault == Fault::Unplug ? "Unplug_" : "Silence_") +
         kRequestNames[info.param.request];
}

std::vector<MatrixCase> AllCases() {
  std::vector<MatrixCase> cases;
  for (Fault fault : {Fault::Unplug, Fault::Silence}) {
    for (int i = 0; i < kReadRequests; ++i) cases.push_back({fault, i});
  }
  return cases;
}

bool EndsWith(const std::vector<SeenRequest>& log, const std::vector<SeenRequest>& tail) {
  return log.size() >= tail.size() &&
         std::equal(tail.begin(), tail.end(), log.end() - static_cast<std::ptrdiff_t>(tail.size()));
}

class FaultMatrix : public testing::TestWithParam<MatrixCase> {};

TEST_P(FaultMatrix, EndsOnlineWithTheImageReadAndNoWarningStacked) {
  const MatrixCase c = GetParam();
  FieldWorld world;
  // A clean read first: it gives the read's requests in order.
  ASSERT_TRUE(world.GoOnline());
  const std::vector<SeenRequest> read = world.ReadRequests();
  ASSERT_EQ(read.size(), static_cast<std::size_t>(kReadRequests));

  // The processor's image changes, and the user asks for the link again: the read that
  // follows the next handshake meets the fault.
  world.FillProcessorImage(c.request + 1);
  ASSERT_GT(world.DifferingRecords(), 0);
  world.requests.clear();
  world.prompts.shown.clear();
  world.state().OfflineModeChosen();
  world.state().OnlineModeChosen();

  int seen = 0;
  bool struck = false;
  bool over = false;
  // The loss takes nine attempts of 600 ms, or the supervision's limit, and a busy machine
  // stretches both: a silence that ended before the loss was seen would be no loss at all.
  bool silenceServed = false;
  bool lossSeen = false;
  const auto endSilence = [&] {
    if (!silenceServed || !lossSeen || over) return;
    world.processor().Faults().silent = false;
    over = true;
  };
  world.prompts.onNotice = [&](const QString&) {
    lossSeen = true;
    endSilence();
  };
  QElapsedTimer clock;
  qint64 struckAt = 0;
  world.onWrite = [&](std::span<const std::uint8_t> report) {
    if (struck || report.size() < 4 || report[2] != kFrameStart ||
        !FieldWorld::IsReadCommand(report[3]) || seen++ != c.request) {
      return;
    }
    struck = true;
    struckAt = clock.elapsed();
    if (c.fault == Fault::Unplug) {
      // The request has reached the processor; its reply dies with the handle.
      world.backend().Unplug(0);
      QTimer::singleShot(kReplugAfterMs, &world.window(), [&] {
        world.backend().Replug(0);
        over = true;
      });
    } else {
      world.processor().Faults().silent = true;
      QTimer::singleShot(kSilenceMs, &world.window(), [&] {
        silenceServed = true;
        endSilence();
      });
    }
  };

  // (a) The request is repeated once the processor is back, and the read goes on from there.
  // (b) The link is lost; after the handshake that follows the silence, the read starts over.
  std::vector<SeenRequest> expected(read.begin(), read.begin() + c.request + 1);
  if (c.fault == Fault::Unplug)
    expected.insert(expected.end(), read.begin() + c.request, read.end());
  const auto readDone = [&] {
    const std::vector<SeenRequest> log = world.ReadRequests();
    return c.fault == Fault::Unplug ? log == expected
                                    : log.size() > read.size() && EndsWith(log, read);
  };

  clock.start();
  world.session.Processor().SupervisionTimer().start();
  const bool settled =
      FieldWorld::RunUntil([&] { return over && world.Settled() && readDone(); }, 30000);
  ASSERT_TRUE(struck);
  ASSERT_TRUE(settled) << "online " << world.state().Online() << ", reads "
                       << testing::PrintToString(world.ReadRequests());
  RecordProperty("settled_after_fault_ms", static_cast<int>(clock.elapsed() - struckAt));

  const std::vector<SeenRequest> log = world.ReadRequests();
  ASSERT_TRUE(std::equal(expected.begin(), expected.end(), log.begin()))
      << "the read up to the fault point";
  EXPECT_EQ(world.window().windowTitle(), LinkState::kCaptionOnline);
  EXPECT_TRUE(world.window().menuBar()->isEnabled());
  EXPECT_EQ(world.DifferingRecords(), 0);
  if (c.fault == Fault::Unplug) {
    // A second's absence is bridged by the request's own attempts: the link is never lost.
    EXPECT_TRUE(world.prompts.shown.empty()) << world.prompts.Texts().join('|').toStdString();
    EXPECT_EQ(world.OpenNotices(), 0);
  } else {
    EXPECT_EQ(world.prompts.Texts(), QStringList{DeviceLink::kTimeoutMessage});
    EXPECT_EQ(world.OpenNotices(), 1);
    EXPECT_GE(log.size(), expected.size() + read.size()) << "the read starts over";
  }
}

INSTANTIATE_TEST_SUITE_P(FullRead, FaultMatrix, testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace halvo::test
