// Redraw cost of one fader: the composition into the working buffer (Refresh after a value
// change), and the same followed by the synchronous paint that copies it to the window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "bench_main.h"
#include "controls/mscrollbar.h"

namespace {

struct FaderRig {
  explicit FaderRig(const QVariantMap& bag) : fader(new halvo::MScrollBar(&host)) {
    host.resize(300, 300);
    fader->ReadProperties(bag);
    fader->move(10, 10);
    host.show();
    QApplication::processEvents();
    fader->BkGround_Init();
  }
  QWidget host;
  halvo::MScrollBar* fader;
};

QVariantMap KindBag(int kind) {
  if (kind == 1) return {{"ScrollBarType", 1}};
  return {{"ScrollBarType", 2}, {"HScrollSize", 2}, {"ValueType", 10}, {"MaxValue", 150}};
}

// Alternating values make every SetValue a real change, so each iteration redraws once.
void BM_FaderRedraw(benchmark::State& state) {
  FaderRig rig(KindBag(static_cast<int>(state.range(0))));
  const float low = rig.fader->Kind() == halvo::FaderKind::kEqStrip ? 200.0f : 40.0f;
  const float high = rig.fader->Kind() == halvo::FaderKind::kEqStrip ? 300.0f : 120.0f;
  bool flip = false;
  for (auto _ : state) {
    rig.fader->SetValue(flip ? low : high);
    flip = !flip;
    benchmark::DoNotOptimize(rig.fader->Buffers().Working().constBits());
  }
}
BENCHMARK(BM_FaderRedraw)->Arg(1)->Arg(2)->Name("MScrollBar redraw (compose)/kind");

void BM_FaderRedrawAndPaint(benchmark::State& state) {
  FaderRig rig(KindBag(static_cast<int>(state.range(0))));
  const float low = rig.fader->Kind() == halvo::FaderKind::kEqStrip ? 200.0f : 40.0f;
  const float high = rig.fader->Kind() == halvo::FaderKind::kEqStrip ? 300.0f : 120.0f;
  bool flip = false;
  for (auto _ : state) {
    rig.fader->SetValue(flip ? low : high);
    flip = !flip;
    rig.fader->repaint();
  }
}
BENCHMARK(BM_FaderRedrawAndPaint)->Arg(1)->Arg(2)->Name("MScrollBar redraw (compose + paint)/kind");

}  // namespace

int main(int argc, char** argv) { return halvo::bench::RunBenchmarksIn<QApplication>(argc, argv); }
