// The print dialog and the PDF run, real and offscreen, on the full two-storey
// project: the dialog shown for group 3, and one sheet into a PDF run (a frame
// sheet alone, 柱-2 with 100 judged columns, Ｎ値-1 with every mark slot filled,
// a frame sheet of 59 table rows) and group 4 with 48 frame items; beside them,
// an empty page of the same run, the least a sheet can cost. Each sheet is
// expected well under 0.1 s.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "CapacityProject.h"
#include "app/Unit_Main.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "print/ColumnSheets.h"
#include "print/NValueSheets.h"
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

// The N-value results at capacity (every joint-mark slot on the plan, a
// hundred records a band on Y0 and X0) with the 48 frame buttons captioned and
// a table of 59 rows for each of Y0 and X0 and one row for every other frame.
void UseNValueCapacity() {
  Project = *CapacityProject();
  FillCapacityNValueDrawings(Project);
  Project.Calc.CalcDone_2Storey[4] = 1;
  Project.PrintMenuChoice = 4;
  NValueWindowState& w = NValueWindow;
  QStringList names;
  for (int n = 1; n <= kFrameButtonCount; ++n) {
    const QString name = n <= 24 ? QStringLiteral("Y%1").arg(n - 1) : QStringLiteral("X%1").arg(n - 25);
    w.SpeedButtonCaption[static_cast<std::size_t>(n)] = name + QStringLiteral("通");
    const int rows = n == 1 || n == 25 ? 59 : 1;
    for (int r = 0; r < rows; ++r) names << name;
  }
  ResultGrid& g = w.StringGrid1;
  g.SetSize(14, static_cast<int>(names.size()) + 1);
  for (int c = 0; c < 14; ++c) g.SetCell(c, 0, QStringLiteral("見出し"));
  for (int r = 1; r <= names.size(); ++r) {
    g.SetCell(0, r, names[r - 1]);
    for (int c = 1; c < 14; ++c) g.SetCell(c, r, QStringLiteral("%1.25").arg(r + c));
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

// Arg: 0 an empty page, 1 the frame and grid of 壁量-2, 2 柱-2 with 100 columns,
// 40 Ｎ値-1 with all 200 mark slots filled, 41 the frame sheet of Y0 with 100
// records a band and 59 table rows (three pages). Each iteration adds one sheet
// to a PDF run.
void BM_PdfSheet(benchmark::State& state) {
  EnsureWindows();
  UseJudgedProject();
  if (state.range(0) >= 40) UseNValueCapacity();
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
      case 40:
        PrintJointPlan(target, Project, Floor1F, QStringLiteral("見本"));
        break;
      case 41:
        PrintFrameSheet(target, QStringLiteral("Y0通軸組"), Project, NValueWindow.StringGrid1, QStringLiteral("見本"));
        break;
      default:
        PrintColumnPlan(target, Project, Floor1F, QStringLiteral("見本"));
        break;
    }
  }
  target.EndRun();
}
BENCHMARK(BM_PdfSheet)->Arg(0)->Arg(1)->Arg(2)->Arg(40)->Arg(41)->Unit(benchmark::kMillisecond);

// Group 4 as the dialog prints it with every item ticked: Ｎ値-1, Ｎ値-2 and the
// 48 frame sheets of the capacity table into one PDF run.
void BM_PdfNValueGroup(benchmark::State& state) {
  EnsureWindows();
  UseNValueCapacity();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("group4.pdf"));
  SetPrintTargetOpener([&](bool&) { return std::unique_ptr<PrintTarget>(new PdfPrintTarget(file)); });
  std::vector<PrintListItem> items = PrintListItems(4, 2, 1, NValueWindow);
  for (PrintListItem& item : items) item.Checked = true;
  for (auto _ : state) {
    const PrintRunOutcome out = RunPrintList(items, 4, Project, CalcWindow, {});
    if (out.SheetsPrinted != 50) state.SkipWithError("the group did not print its 50 sheets");
  }
  SetPrintTargetOpener({});
  state.counters["sheets"] = static_cast<double>(items.size());
}
BENCHMARK(BM_PdfNValueGroup)->Unit(benchmark::kMillisecond);

}  // namespace
