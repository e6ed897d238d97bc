// The direct-below window, real and offscreen, on the full two-storey key plan:
// the direct-below button's sequence (the calculation, its flag, the window
// brought to the front) up to the first paint of the page in front, and a page
// change up to the paint of the new page; beside them, one paint of the page
// alone. Each is expected well under 0.1 s.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <cstdlib>

#include "file/ChangeGuard.h"
#include "BenchWindows.h"
#include "CapacityProject.h"
#include "app/Unit_Main.h"
#include "balance/DirectBelow.h"
#include "balance/Unit_Chokka.h"
#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "ui/Unit_FormSupport.h"
#include "ui/Unit_PlanBox.h"

namespace {

int g_paints = 0;

// The program's windows once, with messages recorded instead of shown; both
// paint boxes count their paints.
void EnsureWindows() {
  EnsureProgramWindows(nullptr, [] { CountPaints({Form_Chokka->PaintBox41, Form_Chokka->PaintBox42}, g_paints); });
}

void UseCapacityProject() {
  const auto p = CapacityProject();
  Project = *p;
}

// Runs the event loop until a paint box has painted (at most a few rounds).
bool PaintedAfter(int before) {
  for (int i = 0; i < 20 && g_paints == before; ++i) QApplication::processEvents();
  return g_paints > before;
}

// Arg: the page in front (0 壁直下率, 1 柱直下率).
void BM_DirectBelowButton(benchmark::State& state) {
  EnsureWindows();
  UseCapacityProject();
  Form_Chokka->PageControl1->setCurrentIndex(static_cast<int>(state.range(0)));
  ShowForm(Form_Chokka);
  QApplication::processEvents();
  for (auto _ : state) {
    const int before = g_paints;
    CalcDirectBelow(Project);
    Project.Calc.CalcDone_2Storey[6] = 1;
    RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
    ShowForm(Form_Chokka);
    if (!PaintedAfter(before)) {
      state.SkipWithError("the page in front did not paint");
      return;
    }
  }
}
BENCHMARK(BM_DirectBelowButton)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DirectBelowPageChange(benchmark::State& state) {
  EnsureWindows();
  UseCapacityProject();
  ShowForm(Form_Chokka);
  QApplication::processEvents();
  for (auto _ : state) {
    const int before = g_paints;
    QTabWidget* pc = Form_Chokka->PageControl1;
    pc->setCurrentIndex(1 - pc->currentIndex());
    if (!PaintedAfter(before)) {
      state.SkipWithError("the new page did not paint");
      return;
    }
  }
}
BENCHMARK(BM_DirectBelowPageChange)->Unit(benchmark::kMillisecond);

// The paint of the page in front alone, as the window's own repaint runs it.
void BM_DirectBelowRepaint(benchmark::State& state) {
  EnsureWindows();
  UseCapacityProject();
  Form_Chokka->PageControl1->setCurrentIndex(0);
  ShowForm(Form_Chokka);
  QApplication::processEvents();
  const int before = g_paints;
  for (auto _ : state) Form_Chokka->PaintBox41->repaint();
  if (g_paints == before) state.SkipWithError("the wall page did not paint");
}
BENCHMARK(BM_DirectBelowRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
