// Drawing one floor's key plan with every list at capacity, with its grid and
// the lower floor's underlay, into an image through the QPainter canvas, at
// 100 % and 200 %; beside it, the time of filling the same image once.

#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "BenchApplication.h"
#include "model/ProjectData.h"
#include "plan/KeyPlanDrawing.h"
#include "draw/QPainterCanvas.h"

namespace {

// Both floors with every list full: walls and openings along X and Y,
// columns of all three sizes, room names.
ProjectData& FullProject() {
  static ProjectData p = [] {
    ProjectData d;
    for (Floor f : {Floor1F, Floor2F}) {
      for (int i = 1; i <= kSegmentCapacity; ++i) {
        const int col = (i * 7) % 19, row = (i * 5) % 27;
        const int x = 64 + 32 * col, y = 64 + 32 * row;
        d.PlanWalls[f][DirX][i] = PlanSegment{x, y, x + 32, y};
        d.PlanWalls[f][DirY][i] = PlanSegment{x, y, x, y - 32};
        d.Openings[f][DirX][i] = PlanSegment{x, y + 16, x + 32, y + 16, 1 + i % 3};
        d.Openings[f][DirY][i] = PlanSegment{x + 16, y, x + 16, y - 32, 1 + i % 3};
      }
      d.PlanWallCount[f] = {kSegmentCapacity, kSegmentCapacity};
      d.OpeningCount[f] = {kSegmentCapacity, kSegmentCapacity};
      for (int i = 1; i <= kColumnCapacity; ++i)
        d.Columns[f][i] = PlanColumn{64 + 32 * (i % 20), 32 + 32 * (i % 28), 1 + i % 3};
      d.ColumnCount[f] = kColumnCapacity;
      for (int i = 1; i <= kRoomNameCapacity; ++i)
        d.RoomNames[f][i] = RoomLabel{QString::number(80 + 64 * (i % 9)), QString::number(48 + 16 * i),
                                      i % 2 ? QStringLiteral("洋室") : QStringLiteral("ＬＤＫ")};
      d.RoomNameCount[f] = kRoomNameCapacity;
    }
    d.UnderlayMode = 2;
    return d;
  }();
  return p;
}

// The key-plan paint box at each zoom.
QSize PaintBoxSize(int zoom) { return zoom == 200 ? QSize(1376, 1888) : QSize(800, 960); }

void BM_FillImage(benchmark::State& state) {
  const int zoom = static_cast<int>(state.range(0));
  QImage img(PaintBoxSize(zoom), QImage::Format_RGB32);
  for (auto _ : state) {
    img.fill(Qt::white);
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_FillImage)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_KeyPlanDraw(benchmark::State& state) {
  EnsureGuiApplication();
  const int zoom = static_cast<int>(state.range(0));
  ProjectData& p = FullProject();
  p.ZoomPercent = zoom;
  QImage img(PaintBoxSize(zoom), QImage::Format_RGB32);
  for (auto _ : state) {
    img.fill(Qt::white);
    QPainter painter(&img);
    QPainterCanvas canvas(painter);
    benchmark::DoNotOptimize(DrawKeyPlanPage(canvas, p, Floor2F, 0, 0));
    canvas.Flush();
    painter.end();
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_KeyPlanDraw)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
