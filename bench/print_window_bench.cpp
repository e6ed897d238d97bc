// The print dialog and the PDF run, real and offscreen, on the full two-storey
// project: the dialog shown for group 3, and one sheet into a PDF run (a frame
// sheet alone, 柱-2 with 100 judged columns); beside them, an empty page of the
// same run, the least a sheet can cost. Each is expected well under 0.1 s.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "CapacityProject.h"
#include "app/Unit_Main.h"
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

// Arg: 0 an empty page, 1 the frame and grid of 壁量-2, 2 柱-2 with 100 columns;
// 61 直-1 and 62 直-2 with every list, tally row and grid line filled. Each
// iteration adds one sheet to a PDF run.
void BM_PdfSheet(benchmark::State& state) {
  EnsureWindows();
  UseJudgedProject();
  QTemporaryDir dir;
  PdfPrintTarget target(dir.filePath(QStringLiteral("bench.pdf")));
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0:
        target.SetOrientation(SheetOrientation::Portrait);
        if (target.BeginSheet()) target.EndSheet();
        break;
      case 1:
        PrintSheet(target, SheetId::WallQuantity2, {}, Project, CalcWindow, QStringLiteral("見本"));
        break;
      case 61:
        PrintSheet(target, SheetId::DirectBelow1, {}, Project, CalcWindow, QStringLiteral("見本"));
        break;
      case 62:
        PrintSheet(target, SheetId::DirectBelow2, {}, Project, CalcWindow, QStringLiteral("見本"));
        break;
      default:
        PrintColumnPlan(target, Project, Floor1F, QStringLiteral("見本"));
        break;
    }
  }
  target.EndRun();
}
BENCHMARK(BM_PdfSheet)->Arg(0)->Arg(1)->Arg(2)->Arg(61)->Arg(62)->Unit(benchmark::kMillisecond);

}  // namespace
