// The eccentricity window, real and offscreen, at capacity: an inner page
// change up to the paint of the new page (its computing steps included);
// beside it, one repaint of the page alone. Each is expected well under 0.1 s.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <cstdlib>

#include "BenchWindows.h"
#include "calc/Unit_InputCheck.h"
#include "CapacityProject.h"
#include "app/Unit_Main.h"
#include "balance/Unit_Fes.h"
#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "ui/Unit_FormSupport.h"
#include "ui/Unit_PlanBox.h"

namespace {

int g_paints = 0;

void EnsureWindows() {
  EnsureProgramWindows(nullptr, [] { CountPaints({Form_Fes->PaintBox11, Form_Fes->PaintBox12, Form_Fes->PaintBox13}, g_paints); });
}

void UseEccentricityProject() {
  auto p = CapacityProject();
  FillCapacityEccentricity(*p);
  Project = *p;
}

bool PaintedAfter(int before) {
  for (int i = 0; i < 20 && g_paints == before; ++i) QApplication::processEvents();
  return g_paints > before;
}

// The 1F page changes between 剛心 and ねじり剛性.
void BM_EccentricityPageChange(benchmark::State& state) {
  EnsureWindows();
  UseEccentricityProject();
  ShowForm(Form_Fes);
  Form_Fes->FormActivate();
  Form_Fes->PageControl11->setCurrentIndex(0);
  QApplication::processEvents();
  for (auto _ : state) {
    const int before = g_paints;
    QTabWidget* pc = Form_Fes->PageControl11;
    pc->setCurrentIndex(1 - pc->currentIndex());
    if (!PaintedAfter(before)) {
      state.SkipWithError("the new page did not paint");
      return;
    }
  }
}
BENCHMARK(BM_EccentricityPageChange)->Unit(benchmark::kMillisecond);

void BM_EccentricityRepaint(benchmark::State& state) {
  EnsureWindows();
  UseEccentricityProject();
  ShowForm(Form_Fes);
  Form_Fes->FormActivate();
  Form_Fes->PageControl11->setCurrentIndex(1);
  QApplication::processEvents();
  const int before = g_paints;
  for (auto _ : state) Form_Fes->PaintBox12->repaint();
  if (g_paints == before) state.SkipWithError("the torsion page did not paint");
}
BENCHMARK(BM_EccentricityRepaint)->Unit(benchmark::kMillisecond);

// 偏心率計算 on the capacity project (every wall line, 100 columns a floor):
// the whole chain, the window brought up and activated, up to the first paint
// of the 1F page in front. Arg: that page (0 剛心, 1 ねじり剛性, 2 重心・偏心率).
void BM_EccentricityButton(benchmark::State& state) {
  EnsureWindows();
  UseEccentricityProject();
  Form_Fes->PageControl11->setCurrentIndex(static_cast<int>(state.range(0)));
  QApplication::processEvents();
  const CheckEnablingEveryCalculation check;
  for (auto _ : state) {
    const int before = g_paints;
    Form_InputCheck->Button4Click();
    if (!PaintedAfter(before)) {
      state.SkipWithError("the page in front did not paint");
      return;
    }
  }
}
BENCHMARK(BM_EccentricityButton)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
