// One wheel step of the rigidity and of the torsion page at capacity (100 X
// walls on 100 distinct horizontal lines, Y walls on all 77 vertical lines,
// 100 columns a floor): the page's computing steps, then its paint into an
// image through the QPainter canvas; beside it, the time of filling the same
// image once. A wheel step repaints both floors' shown pages: each well under
// 8 ms.

#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "BenchApplication.h"
#include "CapacityProject.h"
#include "balance/EccentricityPages.h"
#include "model/EccentricityWindowState.h"
#include "draw/QPainterCanvas.h"

namespace {

const QSize kPageSize(kEccPlanPageWidth, kEccPlanPageHeight);

std::unique_ptr<ProjectData> EccentricityProject() {
  auto p = CapacityProject();
  FillCapacityEccentricity(*p);
  return p;
}

void BM_FillImage(benchmark::State& state) {
  QImage img(kPageSize, QImage::Format_RGB32);
  for (auto _ : state) {
    img.fill(Qt::white);
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_FillImage)->Unit(benchmark::kMillisecond);

// Arg 0: 剛心 (PaintBox11), 1: ねじり剛性 (PaintBox12), both of the lower floor.
void BM_EccentricityPage(benchmark::State& state) {
  EnsureGuiApplication();
  const auto p = EccentricityProject();
  const bool rigidity = state.range(0) == 0;
  int lines = 0;
  for (int i = 1; i <= kEccLinesX; ++i) lines += p->Calc.BearingQuantityPerLineY[Floor1F][static_cast<std::size_t>(i)] > 0;
  for (int j = 1; j <= kEccLinesY; ++j) lines += p->Calc.BearingQuantityPerLineX[Floor1F][static_cast<std::size_t>(j)] > 0;
  if (lines != kEccLinesX + 100 || p->Calc.BearingWallSegmentCount[Floor1F][DirY] != 100) {
    state.SkipWithError("the capacity project does not fill every wall line");
    return;
  }
  EccentricityWindowState grids;
  QImage img(kPageSize, QImage::Format_RGB32);
  for (auto _ : state) {
    if (rigidity)
      ComputeRigidityPage(*p, Floor1F);
    else
      ComputeTorsionPage(*p, grids, Floor1F);
    img.fill(Qt::white);
    QPainter painter(&img);
    QPainterCanvas canvas(painter);
    if (rigidity)
      PaintRigidityPage(canvas, *p, Floor1F);
    else
      PaintTorsionPage(canvas, *p, Floor1F);
    canvas.Flush();
    painter.end();
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_EccentricityPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
