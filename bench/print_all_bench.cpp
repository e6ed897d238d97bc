// Every sheet of the two-storey capacity project to PDF, as the print dialog
// prints the six groups with every item ticked (Ｎ値-1, Ｎ値-2 and the 48 frame
// items included): one run per group, each into its own file, the refill of
// group 2 (quarter division and its reruns) and of group 5 (gravity grids)
// counted. Beside it, the same number of frame-only sheets (header, title,
// boxes and paper grid of each sheet, no contents) into one run: what a sheet
// costs by itself. The whole is expected well under 1 s, the largest single
// sheet under 0.1 s.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "file/ChangeGuard.h"
#include "PrintBenchSetup.h"
#include "print/SheetFrame.h"
#include "ui/Unit_PrintTargets.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The capacity project calculated for every group: the quarter division (groups
// 1 to 3), the N-value results and the 48 captioned frame buttons (group 4),
// the eccentricity chain (group 5) and the direct-below results (group 6), every
// group's flag set. False when a step stops.
bool UseEveryGroupProject() {
  if (!UseQuarterProject()) return false;
  FillCapacityNValueDrawings(Project);
  FillCapacityNValueWindow(NValueWindow);
  FillCapacityEccentricity(Project);
  for (int g = 1; g <= 6; ++g) Project.Calc.CalcDone_2Storey[g] = 1;
  RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  return true;
}

// The six lists with every item ticked.
std::array<std::vector<PrintListItem>, 6> EveryList() {
  std::array<std::vector<PrintListItem>, 6> lists;
  for (int g = 1; g <= 6; ++g) {
    lists[static_cast<std::size_t>(g - 1)] = PrintListItems(g, 2, 1, NValueWindow);
    for (PrintListItem& item : lists[static_cast<std::size_t>(g - 1)]) item.Checked = true;
  }
  return lists;
}

void BM_EverySheetToPdf(benchmark::State& state) {
  EnsureWindows();
  if (!UseEveryGroupProject()) {
    state.SkipWithError("the capacity project does not calculate");
    return;
  }
  const auto lists = EveryList();
  QTemporaryDir dir;
  QString file;
  Clock::time_point sheetStart;
  SetPrintTargetOpener([&](bool&) {
    sheetStart = Clock::now();  // the refill is done: the first sheet starts
    return std::unique_ptr<PrintTarget>(new PdfPrintTarget(file));
  });
  // Each sheet's best time over the iterations, so a preempted iteration does
  // not make a sheet look slow.
  std::array<std::vector<double>, 6> best;
  for (std::size_t g = 0; g < lists.size(); ++g) best[g].assign(lists[g].size(), 1e9);
  std::size_t group = 0, sheetInGroup = 0;
  PrintRunHooks hooks;
  hooks.PlanName = [] { return QStringLiteral("見本"); };
  hooks.BetweenSheets = [&] {
    const Clock::time_point now = Clock::now();
    double& b = best[group][sheetInGroup++];
    b = std::min(b, Seconds(now - sheetStart));
    sheetStart = now;
  };
  std::array<double, 6> groupSeconds{};
  int sheets = 0;
  for (auto _ : state) {
    sheets = 0;
    for (std::size_t g = 0; g < lists.size(); ++g) {
      group = g;
      sheetInGroup = 0;
      file = dir.filePath(QStringLiteral("group%1.pdf").arg(g + 1));
      const Clock::time_point start = Clock::now();
      const PrintRunOutcome out = RunPrintList(lists[g], static_cast<int>(g + 1), Project, CalcWindow, hooks);
      groupSeconds[g] += Seconds(Clock::now() - start);
      if (!out.Message.isEmpty() || out.SheetsPrinted != static_cast<int>(lists[g].size()))
        state.SkipWithError("a group did not print all its sheets");
      sheets += out.SheetsPrinted;
    }
  }
  SetPrintTargetOpener({});
  state.counters["sheets"] = sheets;
  double largest = 0;
  QString largestItem;
  for (std::size_t g = 0; g < lists.size(); ++g)
    for (std::size_t k = 0; k < lists[g].size(); ++k)
      if (best[g][k] > largest) {
        largest = best[g][k];
        largestItem = lists[g][k].Text;
      }
  state.counters["largest_sheet_ms"] = largest * 1000;
  state.SetLabel("largest: " + largestItem.toStdString());
  for (std::size_t g = 0; g < groupSeconds.size(); ++g)
    state.counters["group" + std::to_string(g + 1) + "_ms"] =
        benchmark::Counter(groupSeconds[g] * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EverySheetToPdf)->Unit(benchmark::kMillisecond);

// The sheets of the six lists again, frame only, into one PDF run.
void BM_FrameOnlySheetsToPdf(benchmark::State& state) {
  EnsureWindows();
  if (!UseEveryGroupProject()) {
    state.SkipWithError("the capacity project does not calculate");
    return;
  }
  std::vector<PrintListItem> items;
  for (const auto& list : EveryList()) items.insert(items.end(), list.begin(), list.end());
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("frames.pdf"));
  const auto frameOnly = [](SheetPage& page) {
    if (page.Spec.Grid != GridForm::None) DrawPaperGrid(page, page.Spec.Grid);
  };
  for (auto _ : state) {
    PdfPrintTarget target(file);
    for (const PrintListItem& item : items)
      PrintFramedSheet(target, Sheet(item.Sheet), QStringLiteral("見本"), Project.Print.SheetCode, frameOnly,
                       item.Text);
    if (!target.EndRun()) state.SkipWithError("the file was not written");
  }
  state.counters["sheets"] = static_cast<double>(items.size());
}
BENCHMARK(BM_FrameOnlySheetsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
