// An edit and the record of change it advances: a column placed and deleted again on a key plan one short of its
// capacity (the edit, record included), beside the record alone (MarkEdited) and the general items noted as a Tab
// out of an edit notes them (19 texts and 6 choices compared, unchanged), so the share the record takes of an edit
// is read from one run. The print gate and the save question compare a digest of what a save would write: its
// cost on a key plan full to capacity, and that of the gate itself.

#include <benchmark/benchmark.h>

#include "CapacityProject.h"
#include "file/ChangeGuard.h"
#include "model/ChangeRecord.h"
#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "plan/KeyPlanInput.h"

namespace {

RecordingUiServices& Quiet() {
  static RecordingUiServices ui;
  SetUiServices(&ui);
  return ui;
}

ProjectData& KeyPlanOneShort() {
  static ProjectData p = [] {
    ProjectData d;
    ResetProjectData(d);
    FillCapacityKeyPlan(d);
    // One slot free on the lower floor, for the column placed.
    d.Columns[Floor1F][kColumnCapacity] = PlanColumn{};
    d.ColumnCount[Floor1F] = kColumnCapacity - 1;
    return d;
  }();
  return p;
}

void BM_PlaceAndDeleteColumn(benchmark::State& state) {
  Quiet();
  ProjectData& p = KeyPlanOneShort();
  // A point where no column stands (the columns sit on rows 64 + 160 k).
  const int x = 656, y = 880;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlaceColumn(p, Floor1F, x, y, 1));
    DeleteColumnAt(p, Floor1F, x, y);
    benchmark::ClobberMemory();
  }
  Quiet().Clear();
}
BENCHMARK(BM_PlaceAndDeleteColumn);

void BM_MarkEdited(benchmark::State& state) {
  ProjectData& p = KeyPlanOneShort();
  for (auto _ : state) {
    MarkEdited(p);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MarkEdited);

void BM_NoteUnchangedGeneralItems(benchmark::State& state) {
  ProjectData& p = KeyPlanOneShort();
  const GeneralItemsInput shown = CapacityGeneralItems();
  NoteGeneralItems(p, shown);
  for (auto _ : state) benchmark::DoNotOptimize(NoteGeneralItems(p, shown));
}
BENCHMARK(BM_NoteUnchangedGeneralItems);

void BM_SaveImageDigest(benchmark::State& state) {
  const ProjectData& p = KeyPlanOneShort();
  for (auto _ : state) benchmark::DoNotOptimize(SaveImageDigest(p));
}
BENCHMARK(BM_SaveImageDigest)->Unit(benchmark::kMillisecond);

// The print gate of a group calculated from the project as it stands.
void BM_CalculationCurrent(benchmark::State& state) {
  ProjectData& p = KeyPlanOneShort();
  RecordCalculation(p, {1});
  for (auto _ : state) benchmark::DoNotOptimize(CalculationCurrent(p, 1));
}
BENCHMARK(BM_CalculationCurrent)->Unit(benchmark::kMillisecond);

}  // namespace
