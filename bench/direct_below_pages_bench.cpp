// One paint of each direct-below page at capacity (every upper bar of the full
// key plan, a figure on every grid row and line, both ratio boxes) into an
// image through the QPainter canvas, as every wheel step repaints the page in
// front; beside it, the time of filling the same image once.

#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "BenchApplication.h"
#include "CapacityProject.h"
#include "balance/DirectBelowDrawing.h"
#include "draw/QPainterCanvas.h"

namespace {

const QSize kPageSize(kDirectBelowPageWidth, kDirectBelowPageHeight);

void BM_FillImage(benchmark::State& state) {
  QImage img(kPageSize, QImage::Format_RGB32);
  for (auto _ : state) {
    img.fill(Qt::white);
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_FillImage)->Unit(benchmark::kMillisecond);

// Arg 0: 壁直下率 (PaintBox41), arg 1: 柱直下率 (PaintBox42). The page's ratio
// step runs first, as a wheel step runs it.
void BM_DirectBelowPage(benchmark::State& state) {
  EnsureGuiApplication();
  const auto p = CapacityProject();
  const bool wall = state.range(0) == 0;
  if (p->Balance.DirectBelowLineCount[DirX] != kDirectBelowCapacity || !DirectBelowRatiosCurrent(*p)) {
    state.SkipWithError("the capacity project does not fill the direct-below lists");
    return;
  }
  QImage img(kPageSize, QImage::Format_RGB32);
  for (auto _ : state) {
    if (wall)
      RefreshWallDirectBelowPage(*p);
    else
      RefreshColumnDirectBelowPage(*p);
    img.fill(Qt::white);
    QPainter painter(&img);
    QPainterCanvas canvas(painter);
    if (wall)
      PaintWallDirectBelowPage(canvas, *p);
    else
      PaintColumnDirectBelowPage(canvas, *p);
    canvas.Flush();
    painter.end();
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_DirectBelowPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
