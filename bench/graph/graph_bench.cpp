// Frame costs of the response graph at 1920 x 700 with 17 points: the frame of a drag
// (UpdatePointCurve + DrawGraph, also at device pixel ratio 2: 3840 x 1400 device pixels), a
// selection change, a resize and a full rebuild, and the two ways of stroking the thick summed
// curve.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <memory>

#include "bench_main.h"
#include "params/model.h"
#include "params/store_ops.h"
#include "response/curve_host.h"
#include "response/graph_renderer.h"
#include "response/graph_spans.h"
#include "response/response_curves.h"

namespace halvo {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 700;

// The first microphone page (a high-pass and 15 bands) with one more record made a low-pass:
// 17 points, every band shaped, so every curve has real extent.
struct Scene {
  ParamModel model;
  NullCurveHost host;
  std::unique_ptr<ResponseCurves> curves;
  std::unique_ptr<GraphRenderer> renderer;

  explicit Scene(qreal devicePixelRatio = 1.0) {
    InitializeParamModel(model);
    model.state.CurrentPage = PageMic1;
    const int first = model.state.PageFirstAddress[PageMic1];
    for (int band = 0; band < 15; ++band) {
      WriteRecord(model.store, first + 1 + band, 0,
                  [band](ParamRecord& r) { r.GainCode = 250 + ((band * 37) % 200) - 100; });
    }
    const int lowPass = first + 16;
    WriteRecord(model.store, lowPass, 0, [](ParamRecord& r) {
      r.Kind = kKindLowPass;
      r.Value = 320;
    });
    curves = std::make_unique<ResponseCurves>(model, host);
    curves->SetGraphSize(kWidth, kHeight);
    curves->RebuildCurve(true);
    renderer = std::make_unique<GraphRenderer>(model, *curves);
    renderer->EnsureBuffers(QSize(kWidth, kHeight), devicePixelRatio);
    renderer->DrawOtherCurves();
  }
};

void BM_DragFrame(benchmark::State& state) {
  Scene scene(static_cast<qreal>(state.range(1)));
  if (scene.curves->PointCount() != 17) state.SkipWithError("scene has not 17 points");
  GraphFade fade;
  fade.Fading = state.range(0) != 0;
  CurvePoint& band = *scene.curves->Point(4);
  scene.curves->UpdatePointCurve(4);
  scene.renderer->DrawOtherCurves();
  int step = 0;
  for (auto _ : state) {
    band.GainCode = 250 + (step++ % 100);  // what a drag move does to the point
    scene.curves->UpdatePointCurve(4);
    scene.renderer->DrawGraph(fade, false);
    benchmark::DoNotOptimize(scene.renderer->GraphFrontImage().constBits());
  }
}
BENCHMARK(BM_DragFrame)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Args({1, 2})
    ->ArgNames({"fading", "ratio"})
    ->Unit(benchmark::kMillisecond);

// What the measurement window puts on the graph: three positions, their average, the target
// and the prediction, on the measurement's 1/48-octave grid, with a legend.
std::vector<OverlayCurve> MeasuredOverlay() {
  std::vector<double> hz;
  for (double f = 20.0; f <= 20000.0; f *= std::exp2(1.0 / 48.0)) hz.push_back(f);
  const auto room = [&](double shift) {
    std::vector<double> db;
    for (double f : hz) {
      db.push_back(6.0 * std::sin(std::log2(f) * 5.0 + shift) * std::exp(-f / 400.0) +
                   0.8 * std::sin(std::log2(f) * 23.0 + shift) - 2.0 * std::log2(f / 1000.0 + 1));
    }
    return db;
  };
  std::vector<OverlayCurve> curves;
  for (int p = 0; p < 3; ++p) {
    curves.push_back({hz, room(0.3 * p), 0x603CC8FF, 1.0, p == 0 ? "Each position" : ""});
  }
  curves.push_back({hz, room(0.3), 0xFF3CC8FF, 2.0, "Measured (average)"});
  curves.push_back({hz, std::vector<double>(hz.size(), 0.0), 0xC0FFFFFF, 1.0, "Target"});
  std::vector<double> predicted = room(0.3);
  for (double& v : predicted) v *= 0.3;
  curves.push_back({hz, predicted, 0xFF50F050, 1.5, "Predicted after correction"});
  return curves;
}

// A drag over the measured overlay: the overlay lies in the work image, so the frame should
// cost what it costs without it.
void BM_DragFrameOverMeasurement(benchmark::State& state) {
  Scene scene(static_cast<qreal>(state.range(0)));
  scene.renderer->SetOverlay(MeasuredOverlay());
  CurvePoint& band = *scene.curves->Point(4);
  scene.curves->UpdatePointCurve(4);
  scene.renderer->DrawOtherCurves();
  GraphFade fade;
  int step = 0;
  for (auto _ : state) {
    band.GainCode = 250 + (step++ % 100);
    scene.curves->UpdatePointCurve(4);
    scene.renderer->DrawGraph(fade, false);
    benchmark::DoNotOptimize(scene.renderer->GraphFrontImage().constBits());
  }
}
BENCHMARK(BM_DragFrameOverMeasurement)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("ratio")
    ->Unit(benchmark::kMillisecond);

// A selection change redraws the work image, the overlay with it.
void BM_SelectionChangeOverMeasurement(benchmark::State& state) {
  Scene scene(static_cast<qreal>(state.range(0)));
  scene.renderer->SetOverlay(MeasuredOverlay());
  GraphFade fade;
  int n = 0;
  for (auto _ : state) {
    scene.curves->UpdatePointCurve(n++ % 17);
    scene.renderer->DrawOtherCurves();
    scene.renderer->DrawGraph(fade, false);
    benchmark::DoNotOptimize(scene.renderer->GraphFrontImage().constBits());
  }
}
BENCHMARK(BM_SelectionChangeOverMeasurement)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("ratio")
    ->Unit(benchmark::kMillisecond);

void BM_SelectionChange(benchmark::State& state) {
  Scene scene;
  int point = 0;
  for (auto _ : state) {
    point = (point + 1) % scene.curves->PointCount();
    scene.curves->UpdatePointCurve(point);
    scene.renderer->DrawOtherCurves();
    scene.renderer->DrawGraph(GraphFade{}, false);
  }
}
BENCHMARK(BM_SelectionChange)->Unit(benchmark::kMillisecond);

void BM_RebuildAndDraw(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    scene.curves->RebuildCurve(true);
    scene.renderer->DrawOtherCurves();
    scene.renderer->DrawGraph(GraphFade{}, false);
  }
}
BENCHMARK(BM_RebuildAndDraw)->Unit(benchmark::kMillisecond);

void BM_ResizeBackground(benchmark::State& state) {
  Scene scene;
  int width = kWidth;
  for (auto _ : state) {
    width = width == kWidth ? kWidth - 1 : kWidth;
    scene.renderer->EnsureBuffers(QSize(width, kHeight), 1.0);
  }
}
BENCHMARK(BM_ResizeBackground)->Unit(benchmark::kMillisecond);

// The summed curve alone (1875 points, 2 pixels wide, anti-aliased) and the fill under a curve,
// drawn the way the renderer does (exact-coverage spans) and with the raster engine's stroker
// (whole, or in pieces of 64 segments) and path filler, for comparison.
struct CurveImage {
  Scene scene;
  std::vector<QPointF> points;
  QImage image{kWidth, kHeight, QImage::Format_ARGB32_Premultiplied};

  CurveImage() {
    const auto total = scene.curves->TotalResponse();
    for (std::size_t j = 0; j < total.size(); ++j) {
      points.emplace_back(40.0 + static_cast<double>(j), scene.curves->DbToY(total[j]));
    }
    image.fill(Qt::black);
  }
};

enum Method { kSpans = 0, kQtWhole = 1, kQtPieces = 2 };

void BM_SummedCurve(benchmark::State& state) {
  CurveImage c;
  const SpanTarget target(c.image);
  QPainter p(&c.image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 200, 0), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const int count = static_cast<int>(c.points.size());
  std::vector<SpanVertex> spans;
  for (auto _ : state) {
    switch (state.range(0)) {
      case kSpans:
        BuildRibbon(c.points, 2.0, spans);
        FillSpans(target, spans, qRgb(255, 200, 0));
        break;
      case kQtWhole:
        p.drawPolyline(c.points.data(), count);
        break;
      default:
        for (int start = 0; start < count - 1; start += 64) {
          p.drawPolyline(c.points.data() + start, std::min(65, count - start));
        }
    }
  }
}
BENCHMARK(BM_SummedCurve)
    ->Arg(kSpans)
    ->Arg(kQtWhole)
    ->Arg(kQtPieces)
    ->ArgName("spans0_qt1_pieces2")
    ->Unit(benchmark::kMillisecond);

void BM_CurveFill(benchmark::State& state) {
  CurveImage c;
  const SpanTarget target(c.image);
  QPainter p(&c.image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 0, 0, 65));
  const double y0 = c.scene.curves->Geometry().ZeroLineY();
  std::vector<SpanVertex> spans;
  for (auto _ : state) {
    if (state.range(0) == kSpans) {
      BuildFillToLine(c.points, y0, spans);
      FillSpans(target, spans, qRgba(255, 0, 0, 65));
    } else {
      p.drawPolygon(c.points.data(), static_cast<int>(c.points.size()));
    }
  }
}
BENCHMARK(BM_CurveFill)
    ->Arg(kSpans)
    ->Arg(kQtWhole)
    ->ArgName("spans0_qt1")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvo

int main(int argc, char** argv) {
  return halvo::bench::RunBenchmarksIn<QGuiApplication>(argc, argv);
}
