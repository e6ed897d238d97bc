// The print dialog and the PDF run, real and offscreen, on the full two-storey
// project: the dialog shown for group 3, and one sheet into a PDF run (柱-2
// with 100 judged columns, the four wall plans with every list at capacity);
// beside them, an empty page of the same run, the least a sheet can cost. Each
// is expected well under 0.1 s.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>

#include "CapacityProject.h"
#include "app/Unit_Main.h"
#include "calc/SideEnd.h"
#include "calc/WallTallies.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "print/ColumnSheets.h"
#include "print/PrintRun.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_FormSupport.h"
#include "ui/Unit_PrintTargets.h"

namespace {

void EnsureWindows() {
  static int argc = 1;
  static char name[] = "print_window_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto* a = new QApplication(argc, argv);
    InitApplication(*a);
    static RecordingUiServices ui;
    SetUiServices(&ui);
    CreateApplicationWindows();
    return a;
  }();
  (void)app;
}

// The capacity project with every column judged, fit and unfit in turn.
void UseJudgedProject() {
  Project = *CapacityProject();
  Project.StoreyCount = 2;
  Project.Calc.CalcDone_2Storey[3] = 1;
  Project.PrintMenuChoice = 3;
  for (auto& floor : Project.Columns)
    for (std::size_t k = 1; k < floor.size(); ++k) {
      floor[k].RequiredSize = 2;
      floor[k].Result = static_cast<int>(k % 2);
    }
}

// The capacity project tallied as the wall-quantity calculation leaves it:
// 100 walls a direction in ten kinds, so each tally sheet runs to four pages.
void UseTalliedProject() {
  UseJudgedProject();
  for (Floor f : {Floor1F, Floor2F})
    for (Dir d : {DirX, DirY}) {
      TallyWalls(Project, f, WallClass::Bearing, d);
      TallyWalls(Project, f, WallClass::Quasi, d);
      CopyBearingWallSegments(Project, f, d);
    }
}

void BM_PrintDialogShow(benchmark::State& state) {
  EnsureWindows();
  UseJudgedProject();
  for (auto _ : state) {
    Form_Prn->hide();
    Form_Prn->show();
    QApplication::processEvents();
  }
  Form_Prn->hide();
}
BENCHMARK(BM_PrintDialogShow)->Unit(benchmark::kMillisecond);

// Arg: 0 an empty page, 2 柱-2 with 100 columns; any other the sheet of the table
// below, on the capacity project: 壁量-2 with every list at capacity (100 columns,
// 100 panel walls, mud walls and braces a direction, 50 room names), 壁量-4/6/8
// (100 quasi walls a direction), 壁量-1, 壁量-3/5/7/9 (four pages each), 直-1 and
// 直-2 with every list, tally row and grid line filled. Each iteration adds one
// sheet to a PDF run.
const std::map<int, SheetId> kBenchSheets = {
    {1, SheetId::WallQuantity2},  {3, SheetId::WallQuantity4},  {4, SheetId::WallQuantity6},
    {5, SheetId::WallQuantity8},  {31, SheetId::WallQuantity1}, {33, SheetId::WallQuantity3},
    {35, SheetId::WallQuantity5}, {37, SheetId::WallQuantity7}, {39, SheetId::WallQuantity9},
    {61, SheetId::DirectBelow1},  {62, SheetId::DirectBelow2},
};

void BM_PdfSheet(benchmark::State& state) {
  EnsureWindows();
  UseTalliedProject();
  QTemporaryDir dir;
  PdfPrintTarget target(dir.filePath(QStringLiteral("bench.pdf")));
  for (auto _ : state) {
    const int arg = static_cast<int>(state.range(0));
    if (arg == 0) {
      target.SetOrientation(SheetOrientation::Portrait);
      if (target.BeginSheet()) target.EndSheet();
    } else if (arg == 2) {
      PrintColumnPlan(target, Project, Floor1F, QStringLiteral("見本"));
    } else {
      PrintSheet(target, kBenchSheets.at(arg), {}, Project, CalcWindow, QStringLiteral("見本"));
    }
  }
  target.EndRun();
}
BENCHMARK(BM_PdfSheet)->Arg(0)->Arg(2)->Apply([](benchmark::internal::Benchmark* b) {
  for (const auto& [arg, sheet] : kBenchSheets) b->Arg(arg);
})->Unit(benchmark::kMillisecond);

}  // namespace
