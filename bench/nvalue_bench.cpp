// The N-value calculation (ComputeNValuesX with the frame segments of both
// directions, then ComputeNValuesY) and the fill of the N-value table from its
// results (FillNValueGrid) on a two-storey project with every list at capacity
// and 50 frame lines per floor and direction; beside them, the time of one
// copy of the project data.

#include <benchmark/benchmark.h>

#include "CapacityProject.h"
#include "model/NValueWindowState.h"
#include "nvalue/NValueCalc.h"
#include "nvalue/NValueTable.h"

namespace {

std::unique_ptr<ProjectData> NValueProject() {
  auto p = CapacityProject();
  FillCapacityNValueInput(*p);
  return p;
}

// The project must make the calculation work: segments cut on every floor and
// direction, outer corners found, the element and record tables full.
bool DoesRealWork(const ProjectData& p, benchmark::State& state) {
  const NValueResults& n = p.NValue;
  int segments = 0, overflow = 0, records = 0, corners = 0;
  for (Floor f : {Floor1F, Floor2F}) {
    for (Dir d : {DirX, DirY}) {
      if (n.FrameSegmentCount[f][d] <= kFrameLineCapacity) return false;
      segments += n.FrameSegmentCount[f][d];
      overflow += n.FrameSegmentOverflow[f][d];
      for (const NValueColumn& r : n.NValueColumns[f][d]) records += r.Line > 0;
      if (n.NValueElements[f][d][kNValueElementCapacity].Floor == 0) return false;
    }
    for (const CornerPoint& c : n.OuterCorners[f]) corners += c.Flag;
  }
  if (corners < 8) return false;
  state.counters["segments"] = segments;
  state.counters["dropped"] = overflow;
  state.counters["records"] = records;
  state.counters["corners"] = corners;
  return true;
}

void BM_ProjectCopy(benchmark::State& state) {
  const auto p = NValueProject();
  for (auto _ : state) {
    auto copy = std::make_unique<ProjectData>(*p);
    benchmark::DoNotOptimize(copy.get());
  }
}
BENCHMARK(BM_ProjectCopy)->Unit(benchmark::kMicrosecond);

void BM_ComputeNValuesX(benchmark::State& state) {
  const auto p = NValueProject();
  ComputeNValuesX(*p);
  ComputeNValuesY(*p);
  if (!DoesRealWork(*p, state)) {
    state.SkipWithError("the capacity project does not fill the N-value tables");
    return;
  }
  for (auto _ : state) {
    ComputeNValuesX(*p);
    benchmark::DoNotOptimize(p->NValue.NValueRows.data());
  }
}
BENCHMARK(BM_ComputeNValuesX)->Unit(benchmark::kMicrosecond);

void BM_ComputeNValuesY(benchmark::State& state) {
  const auto p = NValueProject();
  ComputeNValuesX(*p);
  ComputeNValuesY(*p);
  if (!DoesRealWork(*p, state)) {
    state.SkipWithError("the capacity project does not fill the N-value tables");
    return;
  }
  for (auto _ : state) {
    ComputeNValuesY(*p);
    benchmark::DoNotOptimize(p->NValue.NValueRows.data());
  }
}
BENCHMARK(BM_ComputeNValuesY)->Unit(benchmark::kMicrosecond);

// The table fill from the full row tables, as the N-value button and the
// table page run it after a calculation; every fill resizes and rewrites the
// whole grid.
void BM_FillNValueGrid(benchmark::State& state) {
  const auto p = NValueProject();
  ComputeNValuesX(*p);
  ComputeNValuesY(*p);
  if (!DoesRealWork(*p, state)) {
    state.SkipWithError("the capacity project does not fill the N-value tables");
    return;
  }
  auto w = std::make_unique<NValueWindowState>();
  for (auto _ : state) {
    FillNValueGrid(*p, *w);
    benchmark::DoNotOptimize(w.get());
  }
  state.counters["grid rows"] = w->StringGrid1.RowCount();
}
BENCHMARK(BM_FillNValueGrid)->Unit(benchmark::kMicrosecond);

// One calculation as the N-value button runs it (without the table fill).
void BM_NValueCalculation(benchmark::State& state) {
  const auto p = NValueProject();
  for (auto _ : state) {
    ComputeNValuesX(*p);
    ComputeNValuesY(*p);
    benchmark::DoNotOptimize(p->NValue.NValueRows.data());
  }
  if (!DoesRealWork(*p, state)) state.SkipWithError("the capacity project does not fill the N-value tables");
}
BENCHMARK(BM_NValueCalculation)->Unit(benchmark::kMicrosecond);

}  // namespace
