// The direct-below calculation (walls along X and Y, the columns and both
// ratio steps) on a two-storey project with every key-plan list full; beside
// it, the time of one copy of the project data.

#include <benchmark/benchmark.h>

#include "CapacityProject.h"
#include "balance/DirectBelow.h"

namespace {

void BM_ProjectCopy(benchmark::State& state) {
  const auto p = CapacityProject();
  for (auto _ : state) {
    auto copy = std::make_unique<ProjectData>(*p);
    benchmark::DoNotOptimize(copy.get());
  }
}
BENCHMARK(BM_ProjectCopy)->Unit(benchmark::kMicrosecond);

void BM_DirectBelow(benchmark::State& state) {
  const auto p = CapacityProject();
  CalcDirectBelow(*p);
  const BalanceResults& b = p->Balance;
  // The plan must make the calculation work: every list full, lines cut and frames merged.
  if (b.DirectBelowLineCount[DirX] != 200 || b.DirectBelowLineCount[DirY] != 200 ||
      b.DirectBelowOverlapCount[DirX] == 0 || b.DirectBelowFrameCount[DirX] >= 200 ||
      b.DirectBelowColumnTotal != 100 || b.DirectBelowOverlapColumnTotal != 50) {
    state.SkipWithError("the capacity project does not fill the direct-below lists");
    return;
  }
  for (auto _ : state) {
    CalcDirectBelow(*p);
    benchmark::DoNotOptimize(p->Balance.WallDirectBelowRatio);
  }
  state.counters["overlaps"] = b.DirectBelowOverlapCount[DirX] + b.DirectBelowOverlapCount[DirY];
  state.counters["frames"] = b.DirectBelowFrameCount[DirX] + b.DirectBelowFrameCount[DirY];
}
BENCHMARK(BM_DirectBelow)->Unit(benchmark::kMicrosecond);

}  // namespace
