// The centre-of-gravity steps of the eccentricity chain (the calculation and the
// gravity grid of each floor) and the whole chain, on a two-storey project at
// capacity with 20 centroid rectangles of every kind per floor; beside them,
// the time of one copy of the project data.

#include <benchmark/benchmark.h>

#include "CapacityProject.h"
#include "balance/BalanceLaunch.h"
#include "balance/Gravity.h"
#include "calc/WallTallies.h"
#include "model/CalcWindowState.h"

namespace {

// 20 rectangles per floor in a 4 × 5 block of two-module cells over the plan,
// the kinds cycling through each floor's own (1F 1..7, 2F 4, 5, 8), and the
// bearing-wall tallies and torsion sums the ratios need.
std::unique_ptr<ProjectData> GravityCapacityProject() {
  auto p = CapacityProject();
  for (Floor f : {Floor1F, Floor2F}) {
    static constexpr int kUpperKinds[] = {4, 5, 8};
    for (int n = 0; n < kRectCapacity; ++n) {
      const int x = 64 + 64 * (n % 4), y = 896 - 64 * (n / 4);
      const int kind = f == Floor1F ? 1 + n % 7 : kUpperKinds[n % 3];
      p->CentroidRects[f][static_cast<std::size_t>(n + 1)] = PlacedRect{x, y, x + 64, y - 64, kind, 0, 0};
    }
    p->CentroidRectCount[f] = kRectCapacity;
    for (Dir d : {DirX, DirY}) TallyWalls(*p, f, WallClass::Bearing, d);
    p->Balance.TorsionTermsY[f][110] = 1234.56;
    p->Balance.TorsionTermsX[f][78] = 987.65;
  }
  return p;
}

void BM_ProjectCopy(benchmark::State& state) {
  const auto p = GravityCapacityProject();
  for (auto _ : state) {
    auto copy = std::make_unique<ProjectData>(*p);
    benchmark::DoNotOptimize(copy.get());
  }
}
BENCHMARK(BM_ProjectCopy)->Unit(benchmark::kMicrosecond);

// Steps 9, 13, 14 and 15 of the chain.
void BM_GravitySteps(benchmark::State& state) {
  const auto p = GravityCapacityProject();
  if (p->Calc.BearingQuantityPerLineX[Floor1F][110] <= 0 || p->Calc.BearingQuantityPerLineY[Floor2F][78] <= 0) {
    state.SkipWithError("the capacity project has no bearing-wall quantity");
    return;
  }
  CalcWindowState w;
  for (auto _ : state) {
    CalcGravityAndEccentricity(*p, Floor2F);
    CalcGravityAndEccentricity(*p, Floor1F);
    FillGravityGrid(*p, w.Fes, Floor2F);
    FillGravityGrid(*p, w.Fes, Floor1F);
    benchmark::DoNotOptimize(p->Balance.Eccentricity[Floor1F].EccentricityRatioX);
  }
  if (w.Fes.StringGrid13.ColCount() != 22 || w.Fes.StringGrid23.ColCount() != 22)
    state.SkipWithError("the gravity grids do not hold 20 rectangles");
}
BENCHMARK(BM_GravitySteps)->Unit(benchmark::kMicrosecond);

// The computing steps of the eccentricity button, all fifteen.
void BM_EccentricityChain(benchmark::State& state) {
  const auto p = GravityCapacityProject();
  CalcWindowState w;
  for (auto _ : state) {
    const StepOutcome out = RunEccentricityCalculation(*p, w);
    benchmark::DoNotOptimize(out.Ok);
  }
}
BENCHMARK(BM_EccentricityChain)->Unit(benchmark::kMicrosecond);

}  // namespace
