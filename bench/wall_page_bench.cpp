// One wall-quantity page of the calculation-table window at capacity (100
// entries in each table, ten kinds): its refresh (the X and Y tallies) and its
// paint into an image through the QPainter canvas, as every wheel step does
// them; beside it, the time of filling the same image once.

#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "BenchApplication.h"
#include "CapacityProject.h"
#include "calc/WallQuantityPages.h"
#include "draw/QPainterCanvas.h"

namespace {

// The paint box of a wall page after its preparation.
const QSize kPageSize(970, 1120);

void BM_FillImage(benchmark::State& state) {
  QImage img(kPageSize, QImage::Format_RGB32);
  for (auto _ : state) {
    img.fill(Qt::white);
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_FillImage)->Unit(benchmark::kMillisecond);

// Arg 0: 耐力壁-1F, arg 1: 準耐力-1F.
void BM_WallPageRefreshAndPaint(benchmark::State& state) {
  EnsureGuiApplication();
  const auto p = CapacityProject();
  const WallClass wc = state.range(0) == 0 ? WallClass::Bearing : WallClass::Quasi;
  QImage img(kPageSize, QImage::Format_RGB32);
  for (auto _ : state) {
    RefreshWallQuantityPage(*p, Floor1F, wc);
    img.fill(Qt::white);
    QPainter painter(&img);
    QPainterCanvas canvas(painter);
    DrawWallQuantityPage(canvas, *p, Floor1F, wc);
    canvas.Flush();
    painter.end();
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_WallPageRefreshAndPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The refresh alone: the tallies of both directions.
void BM_WallPageRefresh(benchmark::State& state) {
  const auto p = CapacityProject();
  for (auto _ : state) {
    RefreshWallQuantityPage(*p, Floor1F, WallClass::Bearing);
    benchmark::DoNotOptimize(p->Calc.BearingQuantityPerLineX[Floor1F][110]);
  }
}
BENCHMARK(BM_WallPageRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
