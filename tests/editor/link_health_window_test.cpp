// The link's health in the main window: the status line on the title strip and the connection
// log window, driven by real mouse events against the in-process virtual processor.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "controls/fader_values.h"
#include "controls/mbtnflag.h"
#include "controls/mscrollbar.h"
#include "editor/command_line.h"
#include "editor/connection_log_window.h"
#include "editor/form_panel.h"
#include "editor/link_status_line.h"
#include "editor_world.h"
#include "link/device_link.h"
#include "link/link_text.h"
#include "params/store_ops.h"
#include "params/value_tables.h"
#include "readerless_pipe.h"
#include "scripted_prompts.h"

namespace halvo::test {
namespace {

class LinkHealthWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world_.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&world_.window()));
  }
  void TearDown() override {
    EXPECT_EQ(QTestPrivate::qtestMouseButtons, Qt::NoButton) << "a test left a button held";
  }

  frmEQ& Window() { return world_.window(); }
  LinkMonitor& Monitor() { return world_.session.Link().Monitor(); }
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
  // Presses a vertical strip's knob and drags it up by dy pixels.
  void DragUp(MScrollBar* f, int dy) {
    const FaderLayout& l = f->Layout();
    const QPoint knob(l.x0 + l.knobWidth / 2, static_cast<int>(f->KnobCentre()));
    QTest::mousePress(f, Qt::LeftButton, {}, knob);
    QTest::mouseMove(f, knob - QPoint(0, dy));
    QTest::mouseRelease(f, Qt::LeftButton, {}, knob - QPoint(0, dy));
  }
  void DragRight(MScrollBar* f, int dx) {
    const FaderLayout& l = f->Layout();
    const QPoint knob(static_cast<int>(f->KnobCentre()), l.y0 + l.knobHeight / 2);
    QTest::mousePress(f, Qt::LeftButton, {}, knob);
    QTest::mouseMove(f, knob + QPoint(dx, 0));
    QTest::mouseRelease(f, Qt::LeftButton, {}, knob + QPoint(dx, 0));
  }
  // Device → "Connection log…" with the mouse.
  ConnectionLogWindow* OpenLogFromTheMenu() {
    QMenuBar* bar = Window().menuBar();
    QAction* device = nullptr;
    for (QAction* a : bar->actions()) {
      if (a->text() == u"Device") device = a;
    }
    if (device == nullptr) return nullptr;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(device).center());
    QMenu* menu = device->menu();
    if (!QTest::qWaitFor([&] { return menu->isVisible(); }, 2000)) return nullptr;
    QAction* log = Window().MenuAction(QStringLiteral("cmdConnectionLog"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(log).center());
    return Window().ConnectionLog();
  }

  EditorWorld world_;
};

TEST_F(LinkHealthWindowTest, TheStatusLineShowsStateAndMedianAndWarnsAfterRetries) {
  LinkStatusLine* line = Window().StatusLine();
  ASSERT_NE(line, nullptr);
  // It is a control of the title strip like the others (the layout test sees it).
  const std::vector<QWidget*> strip = Window().TitleStrip()->Controls();
  EXPECT_NE(std::find(strip.begin(), strip.end(), line), strip.end());
  line->Refresh();
  EXPECT_EQ(line->Text(), QStringLiteral("searching"));

  ASSERT_TRUE(world_.GoOnline());
  line->Refresh();
  const RoundTripStats rtt = Monitor().RoundTrip();
  EXPECT_EQ(line->Text(), QStringLiteral("online · %1 ms").arg(rtt.medianMs, 0, 'f', 1));
  EXPECT_FALSE(line->Warning());

  // One lost reply behind an edit: the line warns, the hover tells the counts.
  world_.processor().Faults().dropReplies = 1;
  DragUp(Window().Fader(6), 10);
  ASSERT_EQ(world_.RequestsOf(DeviceCommand::WriteParameter).size(), 2u);
  line->Refresh();
  EXPECT_TRUE(line->Warning());
  EXPECT_TRUE(line->Text().endsWith(QStringLiteral(" · retries"))) << line->Text().toStdString();
  QTest::mouseMove(line, line->rect().center());
  QHelpEvent hover(QEvent::ToolTip, line->rect().center(),
                   line->mapToGlobal(line->rect().center()));
  QApplication::sendEvent(line, &hover);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Retries: 1, time-outs: 1")))
      << QToolTip::text().toStdString();
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Last error: ")));
  QToolTip::hideText();
}

TEST_F(LinkHealthWindowTest, TheLogWindowListsDecodedEditsLiveAndPausesFiltersCopiesSaves) {
  ASSERT_TRUE(world_.GoOnline());
  ConnectionLogWindow* log = OpenLogFromTheMenu();
  ASSERT_NE(log, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(log));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(log->ViewTimer().isActive());
  // At most ten view updates a second.
  EXPECT_GE(log->ViewTimer().interval(), 100);
  // The whole read so far is there.
  EXPECT_EQ(log->ShownText().count(QStringLiteral("<- ReadBlock")), 16);

  // A band edit: EQ4 of the music page, with its item name, frequency, gain and Q.
  DragUp(Window().Fader(6), 10);
  log->UpdateView();
  const ParamRecord& band = world_.Store(3, kSlotSing);
  // The sign is joined as QStrings: gcc 12 sees a false overlap (-Wrestrict) in the optimised
  // std::string concatenation of a literal and a temporary.
  const QString gainText = (band.GainCode > 250 ? QStringLiteral("+") : QString()) +
                           QString::fromStdString(GainCodeToText(band.GainCode));
  const QString bandText =
      QStringLiteral("-> WriteParameter  Music EQ4 (address 3) SING: %1 Hz, %2 dB, Q %3")
          .arg(QString::fromStdString(FreqIndexToText(band.FreqIndex)), gainText,
               QString::fromStdString(QIndexToText(band.QIndex)));
  EXPECT_TRUE(log->ShownText().contains(bandText)) << log->ShownText().right(400).toStdString();

  // A plain value prints as its fader does, with the unit: the main output's threshold in dB.
  Click(Window().Button(QStringLiteral("cmdPage"), 4));
  MScrollBar* threshold = Window().Fader(64);
  ASSERT_EQ(threshold->Addr(), 1042);
  DragRight(threshold, 20);
  log->UpdateView();
  EXPECT_TRUE(log->ShownText().contains(
      QStringLiteral("Main Threshold (address 1042) SING: %1 dB").arg(threshold->ValueText())))
      << log->ShownText().right(300).toStdString();

  // Paused, the view stands still; resumed, it catches up.
  Click(log->PauseButton());
  EXPECT_EQ(log->PauseButton()->text(), QStringLiteral("Resume"));
  const QString frozen = log->ShownText();
  DragRight(threshold, 20);
  log->UpdateView();
  EXPECT_EQ(log->ShownText(), frozen);
  Click(log->PauseButton());
  EXPECT_GT(log->ShownText().size(), frozen.size());

  // The filter hides sync bytes and identification traffic, and shows them again.
  for (int i = 0; i < LinkState::kSyncEveryTicks; ++i)
    world_.session.Supervision().SupervisionTick();
  log->UpdateView();
  EXPECT_TRUE(log->ShownText().contains(QStringLiteral("-> sync")));
  EXPECT_TRUE(log->ShownText().contains(QStringLiteral("-> Identify")));
  Click(log->FilterBox());
  EXPECT_TRUE(log->HideChatter());
  EXPECT_FALSE(log->ShownText().contains(QStringLiteral("sync")));
  EXPECT_FALSE(log->ShownText().contains(QStringLiteral("Identify")));
  EXPECT_TRUE(log->ShownText().contains(bandText));

  // Copy and Save carry what the filter lets through.
  Click(log->CopyButton());
  const QString expected = LinkLogText(Monitor(), true);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
  EXPECT_EQ(expected.trimmed(), log->ShownText().trimmed());
  const QString saved = world_.folder.filePath(QStringLiteral("link.txt"));
  world_.prompts.fileNames.push_back(saved);
  Click(log->SaveButton());
  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()), expected);
  EXPECT_TRUE(world_.prompts.shown.empty());
  // A file that cannot be written: a message naming it; the log stays.
  const QString bad = world_.folder.filePath(QStringLiteral("missing/link.txt"));
  world_.prompts.fileNames.push_back(bad);
  Click(log->SaveButton());
  ASSERT_EQ(world_.prompts.shown.size(), 1u);
  EXPECT_TRUE(world_.prompts.shown[0].text.contains(bad));
  EXPECT_FALSE(log->ShownText().isEmpty());

  Click(log->ClearButton());
  EXPECT_TRUE(log->ShownText().isEmpty());
  EXPECT_EQ(Monitor().Log().Size(), 0);

  // Closing hides it; nothing is formatted meanwhile.
  log->close();
  EXPECT_FALSE(log->ViewTimer().isActive());
}

// ---- The status line and the log window on a monitor of their own ----

QStringList gWarnings;
void CatchWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtWarningMsg) gWarnings << text;
}

// The hover's text, as the pointer resting on the line shows it.
QString Hover(LinkStatusLine& line) {
  QTest::mouseMove(&line, line.rect().center());
  QHelpEvent hover(QEvent::ToolTip, line.rect().center(), line.mapToGlobal(line.rect().center()));
  QApplication::sendEvent(&line, &hover);
  const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
  QToolTip::hideText();
  return text;
}

struct ShownStatusLine {
  explicit ShownStatusLine(const LinkMonitor& monitor) {
    line.SetMonitor(&monitor);
    line.resize(240, 20);
    line.show();
  }
  LinkStatusLine line;
};

ParamModel InitializedModel() {
  ParamModel model;
  InitializeParamModel(model);
  return model;
}

TEST(LinkStatusLineHover, TellsTheSizeOfADroppedFrame) {
  const ParamModel model = InitializedModel();
  const std::uint8_t frame[] = {kFrameStart, 7, 0x20, 1, 2, 3, 0x55};
  const auto password = static_cast<std::uint8_t>(DeviceCommand::PasswordCommand);
  for (const bool duringPassword : {false, true}) {
    SCOPED_TRACE(duringPassword ? "during a password request" : "plain");
    LinkMonitor monitor(model);
    if (duringPassword) {
      const std::uint8_t header[] = {kFrameStart, password, 2, 0, 0};
      monitor.RequestSent(password, 1, header, monitor.NowUs());
    }
    monitor.FrameDropped(DropReason::Checksum, frame);
    ShownStatusLine shown(monitor);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.line));
    const QStringList lastError =
        Hover(shown.line).split(u'\n').filter(QStringLiteral("Last error"));
    ASSERT_EQ(lastError.size(), 1);
    const QString expected = duringPassword ? QStringLiteral("dropped bad checksum, 7 bytes: ••••")
                                            : QStringLiteral("dropped bad checksum, 7 bytes");
    EXPECT_TRUE(lastError[0].endsWith(expected)) << lastError[0].toStdString();
  }
}

TEST(LinkStatusLineHover, ATraceThatStoppedIsToldOnceAndInTheHover) {
  const ParamModel model = InitializedModel();
  LinkMonitor monitor(model);
  ReaderlessPipe file;
  ASSERT_TRUE(file.Valid());
  ASSERT_TRUE(monitor.StartTrace(file.Path()));
  ShownStatusLine shown(monitor);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.line));

  gWarnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(CatchWarnings);
  shown.line.Refresh();
  const QStringList whileTracing = gWarnings;
  file.CloseReader();
  monitor.SyncSent();
  shown.line.Refresh();
  shown.line.Refresh();
  qInstallMessageHandler(previous);

  EXPECT_TRUE(whileTracing.isEmpty());
  ASSERT_FALSE(monitor.TraceError().isEmpty());
  EXPECT_EQ(gWarnings, QStringList{monitor.TraceError()});
  EXPECT_TRUE(
      Hover(shown.line).contains(QStringLiteral("Trace stopped: cannot write to ") + file.Path()));
}

// The kept events as the log shows them, one line each.
QString KeptText(const LinkMonitor& monitor, bool hideChatter = false) {
  return LinkLogText(monitor, hideChatter).chopped(1);
}

TEST(ConnectionLogPause, ShowsTheEventsKeptWhenPausedAndFiltersThem) {
  const ParamModel model = InitializedModel();
  LinkMonitor monitor(model);
  auto now = LinkMonitor::Clock::now();
  monitor.SetClock([&now] { return now; });
  // Link states and sync bytes by turns, a millisecond apart.
  int recorded = 0;
  const auto record = [&](int count) {
    for (int i = 0; i < count; ++i, ++recorded) {
      now += std::chrono::milliseconds(1);
      if (recorded % 2 != 0) {
        monitor.SyncSent();
      } else {
        monitor.StateChanged(recorded % 4 == 0 ? LinkHealthState::Searching
                                               : LinkHealthState::Online);
      }
    }
  };
  record(10);
  ScriptedPrompts prompts;
  ConnectionLogWindow log(monitor, prompts);
  log.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
  // The moment between two looks of the view, held still.
  log.ViewTimer().stop();
  const QStringList before = log.ShownText().split(u'\n');
  ASSERT_EQ(before, KeptText(monitor).split(u'\n'));
  ASSERT_EQ(before.size(), 10);

  // The ring goes round before the view looks again: the slots of its rows hold newer events.
  // A row shows its own event or nothing.
  record(LinkMonitor::kLogCapacity + 6);
  const QStringList stale = log.ShownText().split(u'\n');
  ASSERT_EQ(stale.size(), 10);
  for (int row = 0; row < 10; ++row) {
    EXPECT_TRUE(stale[row].isEmpty() || stale[row] == before[row]) << stale[row].toStdString();
  }

  // Paused, it shows what is kept at that moment, and keeps showing it as the ring moves on.
  QTest::mouseClick(log.PauseButton(), Qt::LeftButton);
  ASSERT_TRUE(log.Paused());
  const QString paused = KeptText(monitor);
  EXPECT_EQ(log.ShownText(), paused);
  record(LinkMonitor::kLogCapacity);
  log.UpdateView();
  EXPECT_EQ(log.ShownText(), paused);

  // The filter picks from what was kept then, not from the newer events.
  QStringList withoutSync;
  for (const QString& line : paused.split(u'\n')) {
    if (!line.endsWith(QStringLiteral("-> sync"))) withoutSync << line;
  }
  ASSERT_EQ(withoutSync.size(), LinkMonitor::kLogCapacity / 2);
  QTest::mouseClick(log.FilterBox(), Qt::LeftButton);
  ASSERT_TRUE(log.HideChatter());
  EXPECT_EQ(log.ShownText(), withoutSync.join(u'\n'));
  QTest::mouseClick(log.FilterBox(), Qt::LeftButton);
  ASSERT_FALSE(log.HideChatter());
  EXPECT_EQ(log.ShownText(), paused);

  // Resumed, it catches up with the ring.
  QTest::mouseClick(log.PauseButton(), Qt::LeftButton);
  ASSERT_FALSE(log.Paused());
  EXPECT_EQ(log.ShownText(), KeptText(monitor));
}

TEST(EditorCommandLine, TraceNamesAFile) {
  const CommandLine ok = ParseCommandLine({"halvo-editor", "--trace", "link.txt", "--demo"});
  EXPECT_EQ(ok.action, CommandLine::Action::Run);
  EXPECT_EQ(ok.options.traceFile, QStringLiteral("link.txt"));
  const CommandLine empty = ParseCommandLine({"halvo-editor", "--trace="});
  EXPECT_EQ(empty.action, CommandLine::Action::Error);
  EXPECT_EQ(empty.text, QStringLiteral("--trace needs a file."));
}

}  // namespace
}  // namespace halvo::test
