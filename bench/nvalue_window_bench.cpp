// The N-value window, real and offscreen, on two two-storey houses: the
// acceptance L-shaped house through the check request (a realistic house) and
// the capacity project with its N-value inputs. Picking the table page (a new
// calculation, the fill and the first paint of StringGrid1) and the input
// check's N-value button up to the first paint of the page it shows; beside
// them, one paint of the table alone. Each is expected well under 0.1 s.

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <optional>
#include <QTabWidget>
#include <cstdlib>

#include "BenchWindows.h"
#include "CapacityProject.h"
#include "app/Unit_Main.h"
#include "calc/Unit_InputCheck.h"
#include "app/Unit_FileCommands.h"
#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "nvalue/Unit_Nchi.h"
#include "ui/Unit_FormSupport.h"
#include "ui/Unit_StringGrid.h"

namespace {

int g_paints = 0;

// Counts the paints of the table's cells.
class PaintCounter : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++g_paints;
    return false;
  }
};

RecordingUiServices& Ui() {
  static RecordingUiServices ui;
  return ui;
}

void EnsureWindows() {
  EnsureProgramWindows(&Ui(), [] { Form_Nchi->StringGrid1->viewport()->installEventFilter(new PaintCounter); });
}

// Arg 0: the L-shaped acceptance house, its tables built by the check request;
// arg 1: the capacity project with its N-value inputs.
bool UseHouse(benchmark::State& state) {
  if (state.range(0) == 1) {
    auto p = CapacityProject();
    FillCapacityNValueInput(*p);
    Project = *p;
    return true;
  }
  const QString path = QStringLiteral(HORUNDA_TEST_DATA "/acceptance/two-storey-l-shape.jk2");
  // Opened as 既存ファイル opens it, so the general items reach their window.
  OpenProjectDroppingChanges(Ui(), path);
  Ui().Clear();
  if (Project.StoreyCount != 2) {
    state.SkipWithError("the acceptance house did not open");
    return false;
  }
  Form_Main->N6->trigger();
  Ui().Clear();
  if (Project.Calc.BearingWallCount[Floor1F][DirX] == 0) {
    state.SkipWithError("the check request built no bearing walls");
    return false;
  }
  return true;
}

bool PaintedAfter(int before) {
  for (int i = 0; i < 20 && g_paints == before; ++i) QApplication::processEvents();
  return g_paints > before;
}

void BM_NValueTablePick(benchmark::State& state) {
  EnsureWindows();
  if (!UseHouse(state)) return;
  QTabWidget* pc = Form_Nchi->PageControl1;
  ShowForm(Form_Nchi);
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    {
      const QSignalBlocker quiet(pc);
      pc->setCurrentIndex(1);
    }
    QApplication::processEvents();
    const int before = g_paints;
    state.ResumeTiming();
    pc->setCurrentIndex(0);
    if (!PaintedAfter(before)) {
      state.SkipWithError("the table did not paint");
      return;
    }
  }
  state.counters["rows"] = Form_Nchi->StringGrid1->model()->rowCount();
}
BENCHMARK(BM_NValueTablePick)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_NValueButton(benchmark::State& state) {
  EnsureWindows();
  if (!UseHouse(state)) return;
  // The acceptance house passes the check its button makes first; the capacity plan does not.
  std::optional<CheckEnablingEveryCalculation> check;
  if (state.range(0) == 1) check.emplace();
  {
    const QSignalBlocker quiet(Form_Nchi->PageControl1);
    Form_Nchi->PageControl1->setCurrentIndex(0);
  }
  for (auto _ : state) {
    state.PauseTiming();
    Form_InputCheck->show();
    QApplication::processEvents();
    const int before = g_paints;
    state.ResumeTiming();
    Form_InputCheck->Button3Click();
    if (!PaintedAfter(before)) {
      state.SkipWithError("the table did not paint");
      return;
    }
  }
  state.counters["rows"] = Form_Nchi->StringGrid1->model()->rowCount();
}
BENCHMARK(BM_NValueButton)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The table's paint alone.
void BM_NValueTableRepaint(benchmark::State& state) {
  EnsureWindows();
  if (!UseHouse(state)) return;
  std::optional<CheckEnablingEveryCalculation> check;
  if (state.range(0) == 1) check.emplace();
  Form_InputCheck->Button3Click();
  QApplication::processEvents();
  const int before = g_paints;
  for (auto _ : state) Form_Nchi->StringGrid1->viewport()->repaint();
  if (g_paints == before) state.SkipWithError("the table did not paint");
}
BENCHMARK(BM_NValueTableRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
