// A point dragged on the graph is sent by the redraw timer a moment after the edit. Whatever
// the user does next, even before that moment, the edit reaches the processor in the scene it
// was made in.

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "controls/mbtnflag.h"
#include "field_world.h"
#include "response/graph_renderer.h"
#include "response/graph_widget.h"
#include "response/response_curves.h"

namespace halvo::test {
namespace {

void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void Drag(QWidget* graph, QPoint from, QPoint by) {
  Mouse(graph, QEvent::MouseButtonPress, from, Qt::LeftButton);
  Mouse(graph, QEvent::MouseMove, from + by / 2, Qt::LeftButton);
  Mouse(graph, QEvent::MouseMove, from + by, Qt::LeftButton);
  Mouse(graph, QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}

enum class Next { Scene, Page, OtherPoint };

class GraphEditThenAtOnce : public testing::TestWithParam<Next> {};

TEST_P(GraphEditThenAtOnce, TheDraggedPointReachesTheProcessorInItsScene) {
  FieldWorld world;
  world.window().show();
  ASSERT_TRUE(world.GoOnline());
  ResponseGraph* graph = world.window().Graph();
  ASSERT_NE(graph, nullptr);
  ASSERT_TRUE(FieldWorld::RunUntil([&] { return graph->Markers().size() >= 2; }));
  const GraphMarker a = graph->Markers()[0];
  const GraphMarker b = graph->Markers()[1];
  const int address = static_cast<int>(world.window().Curves().Point(a.point)->FrequencyAddress());
  const ParamRecord before = *world.model().store.At(address, kSlotSing);

  // No event is processed between the drag and the next action: the redraw timer has not run.
  Drag(graph, a.centre, QPoint(40, -30));
  switch (GetParam()) {
    case Next::Scene:
      QTest::mouseClick(world.window().Button(QStringLiteral("cmdBassMode"), kSlotDisco),
                        Qt::LeftButton);
      ASSERT_EQ(world.model().state.CurrentMode, kSlotDisco);
      break;
    case Next::Page:
      QTest::mouseClick(world.window().Button(QStringLiteral("cmdPage"), 1), Qt::LeftButton);
      ASSERT_EQ(world.model().state.CurrentPage, 1);
      break;
    case Next::OtherPoint:
      Drag(graph, b.centre, QPoint(-20, 20));
      break;
  }
  ASSERT_TRUE(FieldWorld::RunUntil([&] {
    return world.Settled() && graph->PendingSendPoint() == ResponseGraph::kNoPendingSend;
  }));

  const ParamRecord& edited = *world.model().store.At(address, kSlotSing);
  ASSERT_NE(edited, before) << "the drag moved the point";
  EXPECT_EQ(*world.processor().Record(world.processor().DeviceMode(), kSlotSing, address), edited);
  EXPECT_EQ(world.DifferingRecords(), 0);
}

INSTANTIATE_TEST_SUITE_P(Graph, GraphEditThenAtOnce,
                         testing::Values(Next::Scene, Next::Page, Next::OtherPoint),
                         [](const testing::TestParamInfo<Next>& info) {
                           switch (info.param) {
                             case Next::Scene:
                               return "SceneSwitch";
                             case Next::Page:
                               return "PageChange";
                             case Next::OtherPoint:
                               return "DragOfAnotherPoint";
                           }
                           return "";
                         });

}  // namespace
}  // namespace halvo::test
