// The print dialog and the PDF run, real and offscreen, on the full two-storey
// project: the dialog shown for group 3, and one sheet into a PDF run (柱-2
// with 100 judged columns, the wall plans and tallies with every list at
// capacity, the seven quarter-division sheets of the calculated project and
// 壁率-2 with crowded bands, Ｎ値-1 with every mark slot filled, a frame sheet
// of 59 table rows, the direct-below sheets, the seven eccentricity sheets
// with walls on every grid line and 20 rectangles a floor); beside them, an
// empty page of the same run, the least a sheet can cost. Each sheet is
// expected well under 0.1 s. Groups 2 and 5 (refill, reruns and seven
// sheets) and group 4 (48 frame items) printed whole too.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>

#include "file/ChangeGuard.h"
#include "PrintBenchSetup.h"
#include "app/Unit_Main.h"
#include "balance/BalanceLaunch.h"
#include "calc/CalcLauncher.h"
#include "calc/InputCheck.h"
#include "calc/SideEnd.h"
#include "calc/WallTallies.h"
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

constexpr int kFirstWallRatioArg = 21;  // 壁率-1 .. 壁率-7: Args 21 .. 27
constexpr int kCrowdedBandArg = 28;     // 壁率-2 with 80 pieces in each band
constexpr int kFrameSheetArg = 41;      // the frame sheet of Y0, three pages

// The lower floor's north and south bands crowded with 80 pieces each (the
// lists grow past 40 where cutting needs it), and their grid with a row for
// every piece: 161 rows, so the table goes on over two more pages.
void CrowdLowerBandsNS() {
  for (QuarterBand b : {BandN, BandS}) {
    QuarterPieceSlots& list = Project.Calc.SideEndPieces[Floor1F][b];
    list.assign(81, QuarterPiece{});
    const int top = b == BandN ? 32 : 640;
    for (int i = 0; i < 80; ++i) {
      const int x = 64 + 8 * (i % 72), y = top + 32 * (i / 72);
      list[static_cast<std::size_t>(i + 1)] = QuarterPiece{x, y + 32, x + 8, y, 1 + i % 2};
    }
  }
  ResultGrid& g = CalcWindow.StringGrid33;
  g.SetSize(6, 161);
  for (int r = 1; r <= 160; ++r)
    for (int c = 0; c < 6; ++c) g.SetCell(c, r, QStringLiteral("%1.%2").arg(r).arg(c));
}

constexpr int kFirstEccentricityArg = 51;  // 偏-1 .. 偏-7: Args 51 .. 57

// The tallied project with walls on every grid line of both floors and 20
// centroid rectangles each, its eccentricity calculated; group 5 printable.
bool UseEccentricityProject() {
  UseTalliedProject();
  for (Floor f : {Floor1F, Floor2F}) {
    auto& lx = Project.Calc.BearingQuantityPerLineX[f];
    auto& ly = Project.Calc.BearingQuantityPerLineY[f];
    lx[110] = ly[78] = 0;
    for (std::size_t j = 1; j <= 109; ++j) lx[110] += lx[j] = 1.0 + static_cast<double>(j % 3);
    for (std::size_t i = 1; i <= 77; ++i) ly[78] += ly[i] = 1.0 + static_cast<double>(i % 3);
    Project.CentroidRectCount[f] = 20;
    for (int k = 0; k < 20; ++k)
      Project.CentroidRects[f][static_cast<std::size_t>(k + 1)] =
          PlacedRect{64 + 32 * (k % 10), 896 - 64 * (k / 10), 96 + 32 * (k % 10), 832 - 64 * (k / 10), 1 + k % 7, 0, 0};
  }
  Project.Calc.CalcDone_2Storey[5] = 1;
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  return RunChain(EccentricityChain(), Project, CalcWindow).Ok;
}

// Arg: 0 an empty page, 2 柱-2 with 100 columns; any other the sheet of the table
// below, on the capacity project: 壁量-2 with every list at capacity (100 columns,
// 100 panel walls, mud walls and braces a direction, 50 room names), 壁量-4/6/8
// (100 quasi walls a direction), 壁量-1, 壁量-3/5/7/9 (four pages each), 直-1 and
// 直-2 with every list, tally row and grid line filled; 壁率-1 .. 壁率-7 of the
// calculated capacity project, and 壁率-2 with 80 pieces in each band; Ｎ値-1
// with all 200 mark slots filled; 偏-1 .. 偏-7 with walls on every grid line of
// both floors and 20 rectangles a floor. Arg 41: the frame sheet of Y0 with 100
// records a band and 59 table rows (three pages). Each iteration adds one sheet
// to a PDF run.
const std::map<int, SheetId> kBenchSheets = {
    {1, SheetId::WallQuantity2},  {3, SheetId::WallQuantity4},  {4, SheetId::WallQuantity6},
    {5, SheetId::WallQuantity8},  {31, SheetId::WallQuantity1}, {33, SheetId::WallQuantity3},
    {35, SheetId::WallQuantity5}, {37, SheetId::WallQuantity7}, {39, SheetId::WallQuantity9},
    {61, SheetId::DirectBelow1},  {62, SheetId::DirectBelow2},
    {21, SheetId::WallRatio1},    {22, SheetId::WallRatio2},    {23, SheetId::WallRatio3},
    {24, SheetId::WallRatio4},    {25, SheetId::WallRatio5},    {26, SheetId::WallRatio6},
    {27, SheetId::WallRatio7},    {kCrowdedBandArg, SheetId::WallRatio2},
    {40, SheetId::NValue1},
    {51, SheetId::Eccentricity1}, {52, SheetId::Eccentricity2}, {53, SheetId::Eccentricity3},
    {54, SheetId::Eccentricity4}, {55, SheetId::Eccentricity5}, {56, SheetId::Eccentricity6},
    {57, SheetId::Eccentricity7},
};

void BM_PdfSheet(benchmark::State& state) {
  EnsureWindows();
  UseTalliedProject();
  const bool quarter = state.range(0) >= kFirstWallRatioArg && state.range(0) <= kCrowdedBandArg;
  if (quarter && !UseQuarterProject()) {
    state.SkipWithError("the capacity project does not calculate");
    return;
  }
  if (state.range(0) == kCrowdedBandArg) CrowdLowerBandsNS();
  if (state.range(0) == 40 || state.range(0) == kFrameSheetArg) UseNValueCapacity();
  const bool eccentricity = state.range(0) >= kFirstEccentricityArg && state.range(0) < kFirstEccentricityArg + 7;
  if (eccentricity && !UseEccentricityProject()) {
    state.SkipWithError("the capacity project does not calculate its eccentricity");
    return;
  }
  QTemporaryDir dir;
  PdfPrintTarget target(dir.filePath(QStringLiteral("bench.pdf")));
  for (auto _ : state) {
    const int arg = static_cast<int>(state.range(0));
    if (arg == 0) {
      target.SetOrientation(SheetOrientation::Portrait);
      if (target.BeginSheet()) target.EndSheet();
    } else if (arg == 2) {
      PrintColumnPlan(target, Project, Floor1F, QStringLiteral("見本"));
    } else if (arg == kFrameSheetArg) {
      PrintFrameSheet(target, QStringLiteral("Y0通軸組"), Project, NValueWindow.StringGrid1, QStringLiteral("見本"));
    } else {
      PrintSheet(target, kBenchSheets.at(arg), {}, Project, CalcWindow, QStringLiteral("見本"));
    }
  }
  target.EndRun();
  if (quarter) {
    state.counters["rows_1F_NS"] = CalcWindow.StringGrid33.RowCount() - 1;
    state.counters["walls_1F_X"] = Project.Calc.BearingWallSegmentCount[Floor1F][DirX];
  }
}
BENCHMARK(BM_PdfSheet)->Arg(0)->Arg(2)->Arg(kFrameSheetArg)->Apply([](benchmark::internal::Benchmark* b) {
  for (const auto& [arg, sheet] : kBenchSheets) b->Arg(arg);
})->Unit(benchmark::kMillisecond);

// 偏-3 of the houses whose 剛 and 重 find no place with a leader and stand in the plan's key: each opened as a user
// opens it, 入力チェック, 偏心率計算, the group's grids refilled as the print dialog refills them, then the sheet into
// a PDF run. Arg 0: marks_packed (4 x 4 rooms of 2.5 walls), 1: marks_packed_47 (4.7 walls).
void BM_KeyedTorsionSheet(benchmark::State& state) {
  EnsureWindows();
  const QString path = state.range(0) == 0 ? QStringLiteral(HORUNDA_TEST_DATA "/marks_packed.jk2")
                                           : QStringLiteral(HORUNDA_TEST_DATA "/marks_packed_47.jk2");
  OpenProjectDroppingChanges(static_cast<RecordingUiServices&>(Ui()), path);
  if (Project.CurrentFileName.isEmpty()) {
    state.SkipWithError("the house did not open");
    return;
  }
  Form_Main->N6->trigger();
  Form_InputCheck->Button4->click();
  if (Project.Calc.CalcDone_1Storey[5] != 1 && Project.Calc.CalcDone_2Storey[5] != 1) {
    state.SkipWithError("the eccentricity did not calculate");
    return;
  }
  if (!RefillGroupGrids(5, Project, CalcWindow).isEmpty()) {
    state.SkipWithError("the group's grids did not refill");
    return;
  }
  QTemporaryDir dir;
  PdfPrintTarget target(dir.filePath(QStringLiteral("bench.pdf")));
  for (auto _ : state) PrintSheet(target, SheetId::Eccentricity3, {}, Project, CalcWindow, QStringLiteral("見本"));
  target.EndRun();
  static_cast<RecordingUiServices&>(Ui()).Clear();
}
BENCHMARK(BM_KeyedTorsionSheet)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// Group 2 printed whole as the dialog prints it: the refill with the reruns of
// the calculation, then the seven sheets into one PDF file.
void BM_QuarterGroupRun(benchmark::State& state) {
  EnsureWindows();
  if (!UseQuarterProject()) {
    state.SkipWithError("the capacity project does not calculate");
    return;
  }
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("group2.pdf"));
  SetPrintTargetOpener([&](bool&) { return std::unique_ptr<PrintTarget>(new PdfPrintTarget(file)); });
  auto items = PrintListItems(2, 2, 1, NValueWindowState{});
  for (auto& i : items) i.Checked = true;
  for (auto _ : state) {
    const PrintRunOutcome out = RunPrintList(items, 2, Project, CalcWindow, {});
    if (out.SheetsPrinted != 7) state.SkipWithError("the run did not print the group");
  }
  SetPrintTargetOpener({});
}
BENCHMARK(BM_QuarterGroupRun)->Unit(benchmark::kMillisecond);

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

// Group 5 printed whole as the dialog prints it: the rerun of the eccentricity
// steps and the gravity grids, then the seven sheets into one PDF file.
void BM_EccentricityGroupRun(benchmark::State& state) {
  EnsureWindows();
  if (!UseEccentricityProject()) {
    state.SkipWithError("the capacity project does not calculate its eccentricity");
    return;
  }
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("group5.pdf"));
  SetPrintTargetOpener([&](bool&) { return std::unique_ptr<PrintTarget>(new PdfPrintTarget(file)); });
  auto items = PrintListItems(5, 2, 1, NValueWindowState{});
  for (auto& i : items) i.Checked = true;
  for (auto _ : state) {
    const PrintRunOutcome out = RunPrintList(items, 5, Project, CalcWindow, {});
    if (out.SheetsPrinted != 7) state.SkipWithError("the run did not print the group");
  }
  SetPrintTargetOpener({});
}
BENCHMARK(BM_EccentricityGroupRun)->Unit(benchmark::kMillisecond);

}  // namespace
