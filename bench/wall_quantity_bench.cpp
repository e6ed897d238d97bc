// The computing steps of 壁量･四分割･柱径計算 (the whole chain of a two-storey
// house) and of the check request (both floors' wall tables and the input
// check), each on a project with every list at capacity; beside them, the
// time of one copy of the project data.

#include <benchmark/benchmark.h>

#include "CapacityProject.h"
#include "calc/CalcLauncher.h"
#include "calc/ColumnCheck.h"
#include "calc/InputCheck.h"
#include "model/CalcWindowState.h"

namespace {

// The capacity project after a check request, ready for the calculation.
std::unique_ptr<ProjectData> CheckedCapacityProject(benchmark::State& state) {
  auto p = CapacityProject();
  const GeneralItemsInput items = CapacityGeneralItems();
  ApplyGeneralItems(items, *p);
  const CheckRequestResult r = RunCheckRequest(*p, items);
  if (!r.Refusal.isEmpty()) state.SkipWithError("the check request was refused");
  return p;
}

void BM_ProjectCopy(benchmark::State& state) {
  const auto p = CapacityProject();
  for (auto _ : state) {
    auto copy = std::make_unique<ProjectData>(*p);
    benchmark::DoNotOptimize(copy.get());
  }
}
BENCHMARK(BM_ProjectCopy)->Unit(benchmark::kMicrosecond);

void BM_CheckRequest(benchmark::State& state) {
  const auto base = CapacityProject();
  const GeneralItemsInput items = CapacityGeneralItems();
  auto p = std::make_unique<ProjectData>(*base);
  ApplyGeneralItems(items, *p);
  for (auto _ : state) {
    state.PauseTiming();
    *p = *base;  // the placed lists as the user left them, not sorted yet
    ApplyGeneralItems(items, *p);
    state.ResumeTiming();
    const CheckRequestResult r = RunCheckRequest(*p, items);
    benchmark::DoNotOptimize(r.Check.Lines.size());
  }
  const CalcResults& c = p->Calc;
  state.counters["entries_1FX"] = c.BearingWallCount[Floor1F][DirX];
  state.counters["kinds_1FX"] = c.BearingMultiplierKindCount[Floor1F][DirX];
}
BENCHMARK(BM_CheckRequest)->Unit(benchmark::kMicrosecond);

void BM_WallQuantityChain(benchmark::State& state) {
  auto p = CheckedCapacityProject(state);
  auto w = std::make_unique<CalcWindowState>();
  const StepOutcome first = RunWallQuantityCalculation(*p, *w);
  if (!first.Ok) {
    state.SkipWithError(("the chain stopped: " + first.Message.toStdString()).c_str());
    return;
  }
  const CalcResults& c = p->Calc;
  if (c.BearingWallCount[Floor1F][DirX] != 100 || c.BearingMultiplierKindCount[Floor1F][DirX] > 10 ||
      p->ColumnCount[Floor1F] != 100 || w->StringGrid41.RowCount() != 101) {
    state.SkipWithError("the capacity project does not fill the tables");
    return;
  }
  for (auto _ : state) {
    const StepOutcome r = RunWallQuantityCalculation(*p, *w);
    benchmark::DoNotOptimize(r.Ok);
  }
  state.counters["kinds_1FX"] = c.BearingMultiplierKindCount[Floor1F][DirX];
}
BENCHMARK(BM_WallQuantityChain)->Unit(benchmark::kMicrosecond);

// The column check of both floors alone: it runs at every paint of its page.
void BM_ColumnCheck(benchmark::State& state) {
  auto p = CheckedCapacityProject(state);
  auto w = std::make_unique<CalcWindowState>();
  for (auto _ : state) {
    CheckColumnDiameters(*p, *w, Floor2F);
    CheckColumnDiameters(*p, *w, Floor1F);
    benchmark::DoNotOptimize(p->Columns[Floor1F][1].Class);
  }
}
BENCHMARK(BM_ColumnCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
