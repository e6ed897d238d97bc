// The menu pick 入力チェック・壁量ほか through the real windows (offscreen), up to
// the first paint of the memo once it holds every finding; beside it, the bare
// check request of the same project (general items applied, wall tables of
// both floors built, the check) without any window. The pick is expected
// within five times the bare request and under 0.1 s.
// Arg 0: the capacity project (a thousand findings and more); arg 1: the
// print house (tests/data/print_house.jk2).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <memory>

#include "BenchWindows.h"
#include "CapacityProject.h"
#include "app/Unit_FileCommands.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "calc/InputCheck.h"
#include "calc/Unit_InputCheck.h"
#include "model/GeneralItems.h"
#include "model/ProjectData.h"
#include "model/UiServices.h"

namespace {

int g_paints = 0;

RecordingUiServices& Recorded() {
  static RecordingUiServices ui;
  return ui;
}

// Counts the paints of the memo's text area.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++g_paints;
    return false;
  }
};

void EnsureWindows() {
  EnsureProgramWindows(&Recorded(), [] {
    static PaintCounter counter;
    Form_InputCheck->Memo1->viewport()->installEventFilter(&counter);
  });
}

// The project in place and its general items in their window, as the user
// left them; the project data to start each pick from.
struct House {
  std::unique_ptr<ProjectData> project;
  GeneralItemsInput items;
};

bool UseHouse(benchmark::State& state, House& h) {
  if (state.range(0) == 0) {
    h.project = CapacityProject();
    h.items = CapacityGeneralItems();
    Form_Ippan->ShowItems(h.items);
    Project = *h.project;
  } else {
    const QString path = QStringLiteral(HORUNDA_TEST_DATA "/print_house.jk2");
    OpenProjectDroppingChanges(Recorded(), path);
    if (Project.CurrentFileName.isEmpty() || Project.StoreyCount != 2) {
      state.SkipWithError("the print house did not open");
      return false;
    }
    h.project = std::make_unique<ProjectData>(Project);
    h.items = Form_Ippan->ReadInput();
  }
  Recorded().Clear();
  return true;
}

// The request as the menu item makes it, on the project alone.
CheckRequestResult BareRequest(ProjectData& p, const GeneralItemsInput& items) {
  p.ZoomPercent = 100;
  p.CheckKeyPlanFlag = 1;
  p.CheckWallPlanFlag = 1;
  ApplyGeneralItems(items, p);
  return RunCheckRequest(p, items);
}

// The lines a check of the house gives.
int FindingCount(const House& h) {
  auto p = std::make_unique<ProjectData>(*h.project);
  return static_cast<int>(BareRequest(*p, h.items).Check.Lines.size());
}

bool PaintedAfter(int before) {
  for (int i = 0; i < 20 && g_paints == before; ++i) QApplication::processEvents();
  return g_paints > before;
}

void BM_InputCheckMenuPick(benchmark::State& state) {
  EnsureWindows();
  House h;
  if (!UseHouse(state, h)) return;
  const int lines = FindingCount(h);
  Form_Main->N6->trigger();
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    Project = *h.project;  // the placed lists as the user left them, not sorted yet
    Form_InputCheck->Memo1->clear();
    QApplication::processEvents();
    const int before = g_paints;
    state.ResumeTiming();
    Form_Main->N6->trigger();
    if (!PaintedAfter(before)) {
      state.SkipWithError("the memo did not paint");
      return;
    }
  }
  if (Form_InputCheck->Memo1->document()->blockCount() != lines) state.SkipWithError("the memo lacks findings");
  state.counters["findings"] = lines;
  Recorded().Clear();
}
BENCHMARK(BM_InputCheckMenuPick)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The same request without a window: what the pick is compared with.
void BM_BareCheckRequest(benchmark::State& state) {
  EnsureWindows();
  House h;
  if (!UseHouse(state, h)) return;
  auto p = std::make_unique<ProjectData>(*h.project);
  for (auto _ : state) {
    state.PauseTiming();
    *p = *h.project;
    state.ResumeTiming();
    const CheckRequestResult r = BareRequest(*p, h.items);
    benchmark::DoNotOptimize(r.Check.Lines.size());
  }
  state.counters["findings"] = FindingCount(h);
}
BENCHMARK(BM_BareCheckRequest)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
