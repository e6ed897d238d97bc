// Group 2's refill makes pieces, requirements, tallies and ratios in one go before any sheet, and a refill that
// stops prints nothing and says why; print runs on a recording target, core only.

#include <gtest/gtest.h>

#include "file/ChangeGuard.h"
#include "PrintTestSupport.h"
#include "calc/CalcLauncher.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "print/PrintRun.h"

namespace {

// A one-storey floor of 9 x 9 modules with its quarter rectangle, a bearing wall on its south line and one in
// the middle; the requirement coefficient as the quick table gives it.
struct OneStorey : ::testing::Test {
  ProjectData p;
  CalcWindowState w;
  int opened = 0;
  RecordingPrintTarget target;

  void SetUp() override {
    p.StoreyCount = 1;
    p.GridModule = 910;
    p.Calc.CalcDone_1Storey[2] = 1;
    p.QuickRef.WallCoef_1Storey = QStringLiteral("15");
    p.QuarterRectCount[Floor1F] = 1;
    p.QuarterRects[Floor1F][1] = PlacedRect{64, 896, 352, 608, 1, 0, 0};
    WallTable& x = p.Calc.BearingWalls[Floor1F][DirX];
    p.Calc.BearingWallCount[Floor1F][DirX] = 2;
    x[1].F = {64, 896, 352, 896, 25};
    x[2].F = {64, 752, 352, 752, 25};
    RecordCalculation(p, {1, 2, 3, 4, 5, 6});  // as a calculation of the house as it now stands
    SetPrintTargetOpener([this](bool&) {
      ++opened;
      return std::unique_ptr<PrintTarget>(new ForwardingTarget(target));
    });
  }
  void TearDown() override { SetPrintTargetOpener({}); }

  std::vector<PrintListItem> AllTicked() {
    auto items = PrintListItems(2, p.StoreyCount, 1, NValueWindowState{});
    for (auto& i : items) i.Checked = true;
    return items;
  }
};

// Before the run nothing of the quarter division exists; the run's refill makes all of it, the wall-quantity
// calculation's own steps, so the four sheets print from it.
TEST_F(OneStorey, RefillMakesEverythingTheSheetsRead) {
  // The per-line quantities of the calculation: the south line (y 896, slot 109) and the middle (y 752, slot 91).
  p.Calc.BearingQuantityPerLineX[Floor1F][109] = 22.75;
  p.Calc.BearingQuantityPerLineX[Floor1F][91] = 22.75;
  const PrintRunOutcome out = RunPrintList(AllTicked(), 2, p, w, {});
  EXPECT_EQ(out.Message, QString());
  EXPECT_EQ(out.SheetsPrinted, 4);
  // Box 64..352 x 608..896: N at 680, S at 824.
  EXPECT_EQ(p.Calc.QuarterLine[Floor1F][BandS].Y1, 824);
  EXPECT_GT(p.Calc.SideEndRequiredCount[Floor1F][BandS], 0);
  EXPECT_EQ(p.Calc.SideEndLxS[Floor1F][112][kBandValue], 22.75);  // the middle line is not in the band
  EXPECT_EQ(p.Calc.BearingWallSegmentCount[Floor1F][DirX], 2);
  EXPECT_EQ(w.StringGrid39.Cell(3, 6), QStringLiteral("22.75"));  // 1F south, existing quantity
  EXPECT_EQ(w.StringGrid37.RowCount(), 5);                         // the upper floor's headings
  EXPECT_EQ(w.StringGrid33.Cell(0, 1), QStringLiteral("北1/4"));
  // 壁率-4: one side-end wall with its label, one central wall without.
  const RecordingCanvas& side = PageOf(target, 3);
  EXPECT_EQ(TextCalls(side, QStringLiteral("2.5")).size(), 1u);
  EXPECT_EQ(TextCalls(side, QStringLiteral("22.75")).size(), 2u);  // the line and the south sum
}

// A requirement coefficient that is no number stops the refill: nothing is printed, the reason is said.
TEST_F(OneStorey, RefillThatStopsPrintsNothing) {
  p.QuickRef.WallCoef_1Storey = QStringLiteral("abc");
  const PrintRunOutcome out = RunPrintList(AllTicked(), 2, p, w, {});
  EXPECT_EQ(out.SheetsPrinted, 0);
  // The target is asked for before the refill (a PDF file's name while the
  // user can answer); no job is begun on it.
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(out.Message.contains(QStringLiteral("「abc」"))) << out.Message.toStdString();
  EXPECT_TRUE(target.Jobs().empty());
}

}  // namespace
