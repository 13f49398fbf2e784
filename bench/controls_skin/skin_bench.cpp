// Loading the whole skin (target: under 50 ms), in each language, and the drawing a fader redraw
// does.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bench_main.h"
#include "controls/skin_drawing.h"
#include "controls/skin_image_cache.h"

namespace {

void BM_LoadSkinImageCache(benchmark::State& state) {
  for (auto _ : state) {
    halvo::SkinImageCache cache;
    benchmark::DoNotOptimize(cache.LoadedCount());
  }
}
BENCHMARK(BM_LoadSkinImageCache)->Unit(benchmark::kMillisecond);

// Every image decoded once in a language (0 English, 1 Simplified, 2 Traditional): a Chinese
// legend is decoded in place of its English image, never beside it, so the languages cost alike.
void BM_DecodeSkinInLanguage(benchmark::State& state) {
  const auto language = static_cast<halvo::UiLanguage>(state.range(0));
  for (auto _ : state) {
    halvo::SkinImageCache cache;
    for (int id = halvo::SkinImageCache::kFirstId; id <= halvo::SkinImageCache::kLastImageId;
         ++id) {
      benchmark::DoNotOptimize(cache.ImageFor(id, 1, language));
    }
  }
}
BENCHMARK(BM_DecodeSkinInLanguage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The dynamic layer of a tall equaliser strip: background copy, fill, three shape keys, cap,
// three texts, lamp.
void BM_EqualiserStripRedraw(benchmark::State& state) {
  (void)halvo::SkinImageCache::Instance();
  QImage background(43, 224, QImage::Format_ARGB32_Premultiplied);
  background.fill(Qt::transparent);
  {
    QPainter p(&background);
    halvo::DrawSkinImage(p, 374, 0, 0);
  }
  int position = 0;
  for (auto _ : state) {
    QImage working = background.copy();
    QPainter p(&working);
    const qreal centre = 18 + (360 - position) * 122 / 360.0;
    halvo::DrawSkinFillVertical(p, 375, centre);
    halvo::DrawSkinImage(p, 129, 0, 60);
    halvo::DrawSkinImage(p, 132, 0, 78);
    halvo::DrawSkinImage(p, 134, 0, 96);
    halvo::DrawSkinImage(p, 102, 16, centre - 8);
    halvo::DrawSkinText(p, QStringLiteral("-6.0"), 0xFFDDDDDD, QPoint(8, 158), 4);
    halvo::DrawSkinText(p, QStringLiteral("1000"), 0xFFDDDDDD, QPoint(9, 174), 4);
    halvo::DrawSkinText(p, QStringLiteral("0.71"), 0xFFDDDDDD, QPoint(5, 190), 5);
    halvo::DrawSkinImage(p, 294, 17, 208);
    p.end();
    benchmark::DoNotOptimize(working.constBits());
    position = (position + 7) % 361;
  }
}
BENCHMARK(BM_EqualiserStripRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return halvo::bench::RunBenchmarksIn<QGuiApplication>(argc, argv);
}
