// One paint of a joint-hardware plan (the grid and legend, every bearing wall
// and every mark slot filled) and one paint of a frame elevation (a hundred
// records in each band) into an image through the QPainter canvas; beside
// them, one fill of the same image. Every wheel step repaints a plan, so each
// paint is expected well under 8 ms.

#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "BenchApplication.h"
#include "CapacityProject.h"
#include "draw/PlanGrids.h"
#include "draw/QPainterCanvas.h"
#include "nvalue/NValueDrawings.h"

namespace {

const ProjectData& DrawingProject() {
  static const std::unique_ptr<ProjectData> p = [] {
    auto d = CapacityProject();
    FillCapacityNValueDrawings(*d);
    return d;
  }();
  return *p;
}

// The paint boxes: a joint plan once prepared, and the elevation.
const QSize kPlanBox(940, 980);
const QSize kElevationBox(921, 260);

// Arg: 0 the joint plan's box, 1 the elevation's.
void BM_FillImage(benchmark::State& state) {
  QImage img(state.range(0) == 0 ? kPlanBox : kElevationBox, QImage::Format_RGB32);
  for (auto _ : state) {
    img.fill(Qt::white);
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_FillImage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arg: the floor, 1 or 2.
void BM_JointPlanPaint(benchmark::State& state) {
  EnsureGuiApplication();
  const ProjectData& p = DrawingProject();
  const Floor f = state.range(0) == 1 ? Floor1F : Floor2F;
  QImage img(kPlanBox, QImage::Format_RGB32);
  for (auto _ : state) {
    img.fill(Qt::white);
    QPainter painter(&img);
    QPainterCanvas c(painter);
    DrawJointPlanGrid(c, 343);
    DrawJointPlanMarks(c, p, f);
    c.Flush();
    painter.end();
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_JointPlanPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Arg: the frame button, 1 (an X frame) or 25 (a Y frame).
void BM_ElevationPaint(benchmark::State& state) {
  EnsureGuiApplication();
  const ProjectData& p = DrawingProject();
  const int button = static_cast<int>(state.range(0));
  const QString caption = button == 1 ? QStringLiteral("Y0通") : QStringLiteral("X0通");
  QImage img(kElevationBox, QImage::Format_RGB32);
  for (auto _ : state) {
    img.fill(Qt::white);
    QPainter painter(&img);
    QPainterCanvas c(painter);
    DrawFrameElevation(c, p, button, caption);
    c.Flush();
    painter.end();
    benchmark::DoNotOptimize(img.constBits());
  }
}
BENCHMARK(BM_ElevationPaint)->Arg(1)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
