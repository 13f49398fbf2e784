// Editing on the graph with real mouse, key and wheel events against the virtual processor.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include "graph_world.h"
#include "params/value_tables.h"

namespace halvo::test {
namespace {

void Wheel(QWidget& widget, int delta, Qt::KeyboardModifiers modifiers) {
  const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
  QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &event);
}

void AutoRepeat(QWidget& widget, Qt::Key key) {
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(&widget, &release);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(&widget, &press);
}

TEST(GraphPick, FourteenPixelsFromEveryMarkerPicksNothing) {
  GraphWorld w;
  w.curves.UpdatePointCurve(2);
  for (int n = 0; n < w.curves.PointCount(); ++n) {
    const QPoint at = w.MarkerAt(n);
    for (const QPoint miss : {at + QPoint(0, 14), at - QPoint(0, 14)}) {
      bool nearAnother = false;
      for (int k = 0; k < w.curves.PointCount(); ++k) {
        const QPoint other = w.MarkerAt(k);
        nearAnother |= std::abs(other.x() - miss.x()) <= 13 && std::abs(other.y() - miss.y()) <= 13;
      }
      if (nearAnother) continue;
      QTest::mousePress(&w.graph, Qt::LeftButton, {}, miss);
      EXPECT_FALSE(w.graph.Dragging()) << n;
      QTest::mouseMove(&w.graph, miss + QPoint(20, 20));
      QTest::mouseRelease(&w.graph, Qt::LeftButton, {}, miss + QPoint(20, 20));
    }
  }
  EXPECT_EQ(w.curves.SelectedPoint(), 2);
  EXPECT_EQ(w.graphHost.beginEditSteps, 0);
  EXPECT_EQ(w.graph.PendingSendPoint(), ResponseGraph::kNoPendingSend);
}

TEST(GraphPick, ThirteenPixelsAwayPicksTheFirstPointInRange) {
  GraphWorld w;
  const int band = 9;  // -19 dB, alone on its row
  const QPoint at = w.MarkerAt(band);
  QTest::mousePress(&w.graph, Qt::LeftButton, {}, at + QPoint(13, -13));
  EXPECT_TRUE(w.graph.Dragging());
  EXPECT_EQ(w.curves.SelectedPoint(), band);
  EXPECT_EQ(w.graph.QDragLastX(), at.x() + 13);
  QTest::mouseRelease(&w.graph, Qt::LeftButton, {}, at + QPoint(13, -13));
  EXPECT_FALSE(w.graph.Dragging());
  EXPECT_TRUE(w.graph.IdleFadeTimer().isActive());
}

TEST(GraphPick, LockedHiddenAndDisabledPointsCannotBePicked) {
  GraphWorld w;
  w.model.visibility.addressFlags[w.Point(9).Address] = 1;
  w.Edit(static_cast<int>(w.Point(7).Address), [](ParamRecord& r) { r.EQdisabled = kTrue; });
  w.Rebuild();
  for (const int n : {7, 9}) {
    QTest::mousePress(&w.graph, Qt::LeftButton, {}, w.MarkerAt(n));
    EXPECT_FALSE(w.graph.Dragging()) << n;
    EXPECT_EQ(w.graph.Markers().at(n).image, graph_skin::kInactiveMarker);
  }
  w.model.state.AutoModeControl = true;
  w.Rebuild();
  ASSERT_TRUE(w.curves.CurveLocked());
  QTest::mousePress(&w.graph, Qt::LeftButton, {}, w.MarkerAt(4));
  EXPECT_FALSE(w.graph.Dragging());
  EXPECT_EQ(w.curves.SelectedPoint(), 0);
}

// Pointer events only change the store; each redrawTimer firing sends one WriteParameter with
// the value the store holds then.
TEST(GraphDrag, OneWriteParameterPerDrawWaveFiringWithTheLatestValue) {
  GraphWorld w;
  const int band = 5;
  const int address = static_cast<int>(w.Point(band).Address);
  const int fader = 42;
  w.curveHost.faderAddr[fader] = address;
  w.Rebuild();
  ASSERT_EQ(w.Point(band).Fader, fader);
  const QPoint start = w.MarkerAt(band);
  QTest::mousePress(&w.graph, Qt::LeftButton, {}, start);
  ASSERT_TRUE(w.graph.Dragging());
  w.graph.RedrawTick();  // the frame of the pick; nothing to send
  ASSERT_EQ(w.WriteRequests(), 0);

  const std::vector<QPoint> path = {start + QPoint(7, -10), start + QPoint(15, -22),
                                    start + QPoint(31, -40)};
  for (const QPoint& p : path) QTest::mouseMove(&w.graph, p);
  EXPECT_EQ(w.graphHost.beginEditSteps, 3);
  EXPECT_EQ(w.WriteRequests(), 0);
  EXPECT_TRUE(w.graph.RedrawTimer().isActive());
  EXPECT_EQ(w.graph.PendingSendPoint(), band);

  const int freq = ClampFreqIndex(FreqToIndex(static_cast<float>(w.curves.XToFreq(path[2].x()))),
                                  true, kPointBand, PageMusic);
  const int gain = ClampGainCode(w.curves.YToGainCode(path[2].y()));
  EXPECT_EQ(w.Record(address).FreqIndex, freq);
  EXPECT_EQ(w.Record(address).GainCode, gain);
  EXPECT_EQ(w.curveHost.bandFields[fader].Value, gain);  // the bound fader follows
  EXPECT_EQ(w.curveHost.bandFields[fader].Freq, freq);

  w.graph.RedrawTick();
  EXPECT_EQ(w.WriteRequests(), 1);
  EXPECT_EQ(w.graphHost.sent, std::vector<int>{address});
  EXPECT_EQ(w.DeviceRecord(address)->FreqIndex, freq);
  EXPECT_EQ(w.DeviceRecord(address)->GainCode, gain);
  w.graph.RedrawTick();  // nothing pending any more
  EXPECT_EQ(w.WriteRequests(), 1);

  QTest::mouseMove(&w.graph, start + QPoint(40, -5));
  QTest::mouseMove(&w.graph, start + QPoint(45, 0));
  w.graph.RedrawTick();
  EXPECT_EQ(w.WriteRequests(), 2);
  EXPECT_EQ(w.DeviceRecord(address)->GainCode, 250);
  QTest::mouseRelease(&w.graph, Qt::LeftButton, {}, start + QPoint(45, 0));
  EXPECT_FALSE(w.graph.Dragging());
  QTest::mouseMove(&w.graph, start + QPoint(80, 30));
  EXPECT_EQ(w.graphHost.beginEditSteps, 5);
  EXPECT_EQ(w.Record(address).GainCode, 250);
}

TEST(GraphDrag, OfflineEditsStayInTheStore) {
  GraphWorld w;
  w.supervisor.online = false;
  const QPoint start = w.MarkerAt(5);
  QTest::mousePress(&w.graph, Qt::LeftButton, {}, start);
  QTest::mouseMove(&w.graph, start + QPoint(0, -30));
  w.graph.RedrawTick();
  EXPECT_EQ(w.graph.PendingSendPoint(), ResponseGraph::kNoPendingSend);
  EXPECT_TRUE(w.graphHost.sent.empty());
  EXPECT_GT(w.Record(static_cast<int>(w.Point(5).Address)).GainCode, 250);
}

// A high-pass moves in frequency only, within its page's limits; the frequency record is sent.
struct HighPassCase {
  int page;
  int effectSubPage;
  int lowest;
  QString lowestText;
};
class GraphHighPass : public ::testing::TestWithParam<HighPassCase> {};

TEST_P(GraphHighPass, DragLimits) {
  const HighPassCase c = GetParam();
  GraphWorld w(c.page, c.effectSubPage);
  const int hp = w.FirstPointOfKind(kPointHighPass);
  ASSERT_GE(hp, 0);
  const int type = w.Point(hp).TypeNumber();
  const QPoint start = w.MarkerAt(hp);
  QTest::mousePress(&w.graph, Qt::LeftButton, {}, start);
  ASSERT_EQ(w.curves.SelectedPoint(), hp);
  QTest::mouseMove(&w.graph, QPoint(-50, start.y() - 60));  // x is limited to 0
  EXPECT_EQ(w.Point(hp).FreqIndex, c.lowest);
  EXPECT_EQ(w.Point(hp).TypeNumber(), type);
  EXPECT_EQ(w.Record(static_cast<int>(w.Point(hp).FrequencyAddress())).Value, c.lowest);
  w.graph.RedrawTick();
  ASSERT_EQ(GraphReadout(w.curves).size(), 1u);
  EXPECT_EQ(GraphReadout(w.curves)[0].text, c.lowestText);
  EXPECT_EQ(w.graphHost.sent.back(), static_cast<int>(w.Point(hp).FrequencyAddress()));
  EXPECT_EQ(w.DeviceRecord(static_cast<int>(w.Point(hp).FrequencyAddress()))->Value, c.lowest);

  QTest::mouseMove(&w.graph, QPoint(GraphWorld::kWidth - 10, start.y() + 40));
  EXPECT_EQ(w.Point(hp).FreqIndex, FreqToIndex(303.0f));
  EXPECT_EQ(w.MarkerAt(hp).y(), w.curves.Geometry().ZeroLineY());
}

INSTANTIATE_TEST_SUITE_P(Pages, GraphHighPass,
                         ::testing::Values(HighPassCase{PageMain, 0, 0, QStringLiteral("OFF")},
                                           HighPassCase{PageEffect, 0, 1, QStringLiteral("19.7Hz")},
                                           HighPassCase{PageEffect, 1, 1,
                                                        QStringLiteral("19.7Hz")}));

// Right button while dragging: every move of more than 5 pixels steps Q (or the shelf slope).
TEST(GraphDrag, QDragStepsAfterMoreThanFivePixels) {
  GraphWorld w;
  const int band = 5;
  const QPoint at = w.MarkerAt(band);
  const int q = w.Point(band).QIndex;
  QTest::mousePress(&w.graph, Qt::LeftButton, {}, at);
  QTest::mousePress(&w.graph, Qt::RightButton, {}, at);
  ASSERT_TRUE(w.graph.QDrag());
  const int freq = w.Point(band).FreqIndex;
  const int gain = w.Point(band).GainCode;
  const std::vector<std::pair<int, int>> moves = {{5, q},     {6, q + 1}, {11, q + 1}, {12, q + 2},
                                                  {7, q + 2}, {6, q + 1}, {-20, q}};
  for (const auto& [dx, want] : moves) {
    QTest::mouseMove(&w.graph, at + QPoint(dx, 30));
    EXPECT_EQ(w.Point(band).QIndex, want) << dx;
  }
  EXPECT_EQ(w.Point(band).FreqIndex, freq);
  EXPECT_EQ(w.Point(band).GainCode, gain);
  EXPECT_EQ(w.Record(static_cast<int>(w.Point(band).Address)).QIndex, q);
  QTest::mouseRelease(&w.graph, Qt::RightButton, {}, at);
  EXPECT_FALSE(w.graph.QDrag());
  EXPECT_FALSE(w.graph.Dragging());
}

TEST(GraphDrag, ShelfSlopeStopsAt28) {
  GraphWorld w;
  const int band = 5;
  w.Edit(static_cast<int>(w.Point(band).Address), [](ParamRecord& r) {
    r.QType = 1;
    r.SlopeIndex = 27;
  });
  w.Rebuild();
  const QPoint at = w.MarkerAt(band);
  QTest::mousePress(&w.graph, Qt::LeftButton, {}, at);
  QTest::mousePress(&w.graph, Qt::RightButton, {}, at);
  for (const int dx : {6, 12, 18}) QTest::mouseMove(&w.graph, at + QPoint(dx, 0));
  EXPECT_EQ(w.Point(band).SlopeIndex, 28);
  EXPECT_EQ(w.Record(static_cast<int>(w.Point(band).Address)).SlopeIndex, 28);
  w.graph.RedrawTick();
  EXPECT_EQ(w.DeviceRecord(static_cast<int>(w.Point(band).Address))->SlopeIndex, 28);
}

struct KeyCase {
  Qt::Key key;
  int gain;
  int q;
  int wantGain;
  int wantQ;
};
class GraphKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GraphKeys, StepGainAndQWithinTheirRanges) {
  const KeyCase c = GetParam();
  GraphWorld w;
  const int band = 5;
  const int address = static_cast<int>(w.Point(band).Address);
  w.Edit(address, [&c](ParamRecord& r) {
    r.GainCode = c.gain;
    r.QIndex = c.q;
  });
  w.Rebuild();
  w.curves.UpdatePointCurve(band);
  QTest::keyClick(&w.graph, c.key);
  EXPECT_EQ(w.Record(address).GainCode, c.wantGain);
  EXPECT_EQ(w.Record(address).QIndex, c.wantQ);
  EXPECT_EQ(w.graphHost.beginEditSteps, 1);
  EXPECT_EQ(w.graph.PendingSendPoint(), band);
  EXPECT_TRUE(w.graph.RedrawTimer().isActive());
  w.graph.RedrawTick();
  EXPECT_EQ(w.WriteRequests(), 1);
  EXPECT_EQ(w.DeviceRecord(address)->GainCode, c.wantGain);
  EXPECT_EQ(w.DeviceRecord(address)->QIndex, c.wantQ);
}

INSTANTIATE_TEST_SUITE_P(Steps, GraphKeys,
                         ::testing::Values(KeyCase{Qt::Key_Up, 370, 16, 370, 16},
                                           KeyCase{Qt::Key_Up, 369, 16, 370, 16},
                                           KeyCase{Qt::Key_Down, 10, 16, 10, 16},
                                           KeyCase{Qt::Key_Down, 250, 16, 249, 16},
                                           KeyCase{Qt::Key_Home, 250, 16, 250, 17},
                                           KeyCase{Qt::Key_Home, 250, 100, 250, 100},
                                           KeyCase{Qt::Key_End, 250, 0, 250, 0},
                                           KeyCase{Qt::Key_End, 250, 16, 250, 15}));

TEST(GraphKeysIgnored, LockedDisabledOrOtherKeys) {
  GraphWorld w;
  const int address = static_cast<int>(w.Point(0).Address);
  const int gain = w.Record(address).GainCode;
  QTest::keyClick(&w.graph, Qt::Key_PageUp);
  w.Edit(address, [](ParamRecord& r) { r.EQdisabled = kTrue; });
  w.Rebuild();
  QTest::keyClick(&w.graph, Qt::Key_Up);
  QTest::keyClick(&w.graph, Qt::Key_Right);
  EXPECT_FALSE(w.graph.LongPressActive());
  w.Edit(address, [](ParamRecord& r) { r.EQdisabled = kFalse; });
  w.model.state.AutoModeControl = true;
  w.Rebuild();
  QTest::keyClick(&w.graph, Qt::Key_Up);
  EXPECT_EQ(w.Record(address).GainCode, gain);
  EXPECT_EQ(w.graphHost.beginEditSteps, 0);
  EXPECT_EQ(w.graph.PendingSendPoint(), ResponseGraph::kNoPendingSend);
}

// Left/Right: released within four 50 ms ticks it selects the neighbouring selectable point;
// held longer it steps the frequency once per tick from the fifth tick on.
struct LongPressCase {
  Qt::Key key;
  int ticks;
  int wantSelected;
  int wantFreqStep;
};
class GraphLongPress : public ::testing::TestWithParam<LongPressCase> {};

TEST_P(GraphLongPress, TapSelectsHoldMoves) {
  const LongPressCase c = GetParam();
  GraphWorld w;
  w.supervisor.online = false;
  w.Edit(static_cast<int>(w.Point(3).Address), [](ParamRecord& r) { r.EQdisabled = kTrue; });
  w.model.visibility.addressFlags[w.Point(1).Address] = 1;
  w.Rebuild();
  w.curves.UpdatePointCurve(2);
  const int freq = w.Point(2).FreqIndex;
  QTest::keyPress(&w.graph, c.key);
  ASSERT_TRUE(w.graph.LongPressActive());
  EXPECT_TRUE(w.graph.LongPressTimer().isActive());
  for (int tick = 1; tick <= c.ticks; ++tick) {
    w.graph.LongPressTick();
    if (tick == 2) AutoRepeat(w.graph, c.key);  // the held key repeats: nothing restarts
    EXPECT_EQ(w.graph.LongPressTicks(), std::min(tick, 5));
  }
  EXPECT_EQ(w.Point(2).FreqIndex, freq + c.wantFreqStep);
  EXPECT_EQ(w.Record(static_cast<int>(w.Point(2).Address)).FreqIndex, freq + c.wantFreqStep);
  QTest::keyRelease(&w.graph, c.key);
  EXPECT_FALSE(w.graph.LongPressActive());
  EXPECT_FALSE(w.graph.LongPressTimer().isActive());
  EXPECT_EQ(w.graph.LongPressTicks(), 0);
  EXPECT_EQ(w.curves.SelectedPoint(), c.wantSelected);
  EXPECT_EQ(w.graphHost.beginEditSteps, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, GraphLongPress,
                         ::testing::Values(LongPressCase{Qt::Key_Right, 0, 4, 0},
                                           LongPressCase{Qt::Key_Right, 4, 4, 0},
                                           LongPressCase{Qt::Key_Left, 3, 0, 0},
                                           LongPressCase{Qt::Key_Right, 5, 2, 1},
                                           LongPressCase{Qt::Key_Right, 9, 2, 5},
                                           LongPressCase{Qt::Key_Left, 7, 2, -3}));

TEST(GraphLongPressEdges, SelectionWrapsAndFrequencyStopsAtItsLimit) {
  GraphWorld w;
  w.supervisor.online = false;
  const int last = w.curves.PointCount() - 1;
  w.curves.UpdatePointCurve(last);
  EXPECT_EQ(w.graph.NextSelectablePoint(), 0);
  w.curves.UpdatePointCurve(0);
  EXPECT_EQ(w.graph.PreviousSelectablePoint(), last);

  const int band = 14;
  w.Edit(static_cast<int>(w.Point(band).Address), [](ParamRecord& r) { r.FreqIndex = 360; });
  w.Rebuild();
  w.curves.UpdatePointCurve(band);
  QTest::keyPress(&w.graph, Qt::Key_Right);
  for (int tick = 0; tick < 8; ++tick) w.graph.LongPressTick();
  EXPECT_EQ(w.Point(band).FreqIndex, kFreqIndexMax);
  // The focus leaving ends the hold: its release goes elsewhere.
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(&w.graph, &out);
  EXPECT_FALSE(w.graph.LongPressActive());
  EXPECT_FALSE(w.graph.LongPressTimer().isActive());
  EXPECT_EQ(w.curves.SelectedPoint(), band);
}

// The wheel acts through wheelForwardTimer: +-120 alone is Up/Down, with Ctrl Home/End; the rest is
// swallowed.
struct WheelCase {
  int delta;
  Qt::KeyboardModifiers modifiers;
  int gainStep;
  int qStep;
};
class GraphWheel : public ::testing::TestWithParam<WheelCase> {};

TEST_P(GraphWheel, NotchBecomesAKey) {
  const WheelCase c = GetParam();
  GraphWorld w;
  w.supervisor.online = false;
  w.curves.UpdatePointCurve(5);
  const int gain = w.Point(5).GainCode;
  const int q = w.Point(5).QIndex;
  Wheel(w.graph, c.delta, c.modifiers);
  const bool acts = c.gainStep != 0 || c.qStep != 0;
  EXPECT_EQ(w.graph.WheelForwardTimer().isActive(), acts);
  EXPECT_EQ(w.Point(5).GainCode, gain);  // nothing before the timer fires
  w.graph.WheelTick();
  EXPECT_FALSE(w.graph.WheelForwardTimer().isActive());
  EXPECT_EQ(w.Point(5).GainCode, gain + c.gainStep);
  EXPECT_EQ(w.Point(5).QIndex, q + c.qStep);
  EXPECT_EQ(w.graphHost.beginEditSteps, acts ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Notches, GraphWheel,
    ::testing::Values(WheelCase{120, Qt::NoModifier, 1, 0}, WheelCase{-120, Qt::NoModifier, -1, 0},
                      WheelCase{120, Qt::ControlModifier, 0, 1},
                      WheelCase{-120, Qt::ControlModifier, 0, -1},
                      WheelCase{120, Qt::ShiftModifier, 0, 0},
                      WheelCase{-120, Qt::ControlModifier | Qt::ShiftModifier, 0, 0},
                      WheelCase{60, Qt::NoModifier, 0, 0}, WheelCase{240, Qt::NoModifier, 0, 0}));

// cmdReset on the music page: flat bands and the high-pass off, in the scene shown.
class GraphReset : public ::testing::TestWithParam<int> {};

TEST_P(GraphReset, MusicPageBackToDefaultsInTheSceneShown) {
  const int mode = GetParam();
  GraphWorld w;
  w.model.state.CurrentMode = mode;
  w.Rebuild();
  const int hp = w.FirstPointOfKind(kPointHighPass);
  ASSERT_GE(hp, 0);
  const int hpAddress = static_cast<int>(w.Point(hp).Address);
  for (int n = 0; n < w.curves.PointCount(); ++n) {
    if (w.Point(n).Kind != kPointBand) continue;
    w.Edit(static_cast<int>(w.Point(n).Address), [](ParamRecord& r) {
      r.GainCode = 300;
      r.QIndex = 40;
      r.QType = 2;
    });
  }
  w.Edit(hpAddress, [](ParamRecord& r) { r.Value = 50; });
  w.model.store.At(0, 1 - mode)->GainCode = 123;  // the other scene keeps its own values
  w.Rebuild();
  const int points = w.curves.PointCount();

  w.graph.ResetPageFromDefaults();
  EXPECT_EQ(w.graphHost.undoSnapshots, 1);
  EXPECT_EQ(w.graphHost.refreshes, 1);
  EXPECT_EQ(w.WriteRequests(), points);
  for (int n = 0; n < w.curves.PointCount(); ++n) {
    const int address = static_cast<int>(w.Point(n).Address);
    const ParamRecord& now = *w.model.store.At(address, mode);
    const ParamRecord& defaults = *w.model.store.At(address, kSlotDefaults);
    const ParamRecord& device = *w.DeviceRecord(address);
    if (w.Point(n).Kind == kPointBand) {
      EXPECT_EQ(now.GainCode, 250) << n;  // the defaults are flat
      EXPECT_EQ(now.GainCode, defaults.GainCode);
      EXPECT_EQ(now.QIndex, defaults.QIndex);
      EXPECT_EQ(now.QType, defaults.QType);
      EXPECT_EQ(now.FreqIndex, defaults.FreqIndex);
      EXPECT_EQ(device.GainCode, 250) << n;
      EXPECT_EQ(device.QType, defaults.QType);
    } else {
      EXPECT_EQ(now.Value, 0);
      EXPECT_EQ(device.Value, 0);
    }
  }
  EXPECT_EQ(w.model.store.At(0, 1 - mode)->GainCode, 123);
  EXPECT_EQ(w.Point(hp).FreqIndex, 0);  // rebuilt by the refresh: OFF
}

INSTANTIATE_TEST_SUITE_P(Scenes, GraphReset, ::testing::Values(0, 1));

TEST(GraphResetFailure, AFailedSendStopsTheResetAndRefreshes) {
  GraphWorld w;
  for (int n = 0; n < 5; ++n) {
    w.Edit(static_cast<int>(w.Point(n).Address), [](ParamRecord& r) { r.GainCode = 300; });
  }
  w.Rebuild();
  w.graphHost.failSendNumber = 3;
  w.graph.ResetPageFromDefaults();
  EXPECT_EQ(w.graphHost.sent, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(w.WriteRequests(), 2);
  for (int address = 0; address < 5; ++address) {
    EXPECT_EQ(w.Record(address).GainCode, address <= 2 ? 250 : 300) << address;
  }
  EXPECT_EQ(w.graphHost.refreshes, 1);
}

TEST(GraphResetOffline, StoreOnly) {
  GraphWorld w(PageMain);
  w.supervisor.online = false;
  const int hp = w.FirstPointOfKind(kPointHighPass);
  ASSERT_TRUE(w.Point(hp).Paired);
  const int type = static_cast<int>(w.Point(hp).Address);
  w.Edit(type, [](ParamRecord& r) { r.Value = 1; });
  w.Edit(type + 1, [](ParamRecord& r) { r.Value = 90; });
  w.Rebuild();
  w.graph.ResetPageFromDefaults();
  EXPECT_TRUE(w.graphHost.sent.empty());
  EXPECT_EQ(w.Record(type).Value, w.model.store.At(type, kSlotDefaults)->Value);
  EXPECT_EQ(w.Record(type + 1).Value, w.model.store.At(type + 1, kSlotDefaults)->Value);
}

}  // namespace
}  // namespace halvo::test
