// The project reset: what a new project starts with, and what it leaves alone.

#include <gtest/gtest.h>

#include "app/ProjectData.h"

namespace {

// A project with something in every group, as a previous project would leave it.
ProjectData Dirty() {
  // Most values here differ from what a new project gets, so each later check shows that the reset
  // wrote the field rather than found it already holding that value.
  ProjectData p;
  p.ActivePageCode = 42;
  p.MiddleClickCount = 8;
  p.ClickCount = 1;
  // The chained assignment gives all four click coordinates 5, so their sum is 20 here and must be
  // 0 after the reset.
  p.ClickX1 = p.ClickY1 = p.ClickX2 = p.ClickY2 = 5;
  p.PlacementAccepted = 0;
  p.PrintMenuChoice = 3;
  p.CheckKeyPlanFlag = p.CheckWallPlanFlag = 1;
  p.StoreyCount = 1;
  p.GridModule = 1000;
  p.WindCoefficient = 75;
  // The numeric heights and areas get matching text fields because the reset clears the numbers
  // but keeps the texts, and the tests check both sides.
  p.StoreyHeight = {2900, 2800};
  p.StoreyHeightText = {"2900", "2800"};
  p.FloorArea = {60, 40};
  p.FloorAreaText = {"60", "40"};
  // Only one floor and direction is dirtied in each array, so each check reads back exactly that
  // cell.
  p.ExposedArea[Floor2F][DirY] = 12;
  p.AtticIncrement[Floor1F] = 3;
  p.RoofSpec = "スレート屋根";
  // Both multiplier tables are dirtied only at indices 1 to 4, while the check after the reset
  // walks the panel table up to 6.
  for (int k = 1; k <= 4; ++k) p.PanelWallMultiplier[k] = p.PanelQuasiWallMultiplier[k] = 2.5;
  p.GeneralItemsText[3] = "plan";
  // Index 0 and index 100 are written as well as the counts, so a reset that cleared only entries
  // 1 to count would leave these behind and fail.
  p.PlanWalls[Floor2F][DirY][0].X1 = 7;
  p.PlanWalls[Floor2F][DirY][100].Flag = 1;
  p.PlanWallCount[Floor2F][DirY] = 100;
  p.Openings[Floor1F][DirX][3].Kind = 3;
  p.OpeningCount[Floor1F][DirX] = 3;
  p.Columns[Floor1F][100].Result = 1;
  p.ColumnCount[Floor1F] = 100;
  p.RoomNames[Floor2F][50].Name = "居間";
  // An empty text at index 0 must come back as "0" after the reset, like every other room-name
  // field.
  p.RoomNames[Floor2F][0].X = "";
  p.RoomNameCount[Floor2F] = 50;
  p.Braces[Floor1F][DirY][1].Attribute = 3;
  p.BraceCount[Floor1F][DirY] = 1;
  p.CentroidRects[Floor2F][20].Spare2 = 9;
  p.CentroidRectCount[Floor2F] = 20;
  p.FrameLines[Floor2F][DirX][50].F[7] = 4;
  p.FrameLineCount[Floor2F][DirX] = 50;
  // Block 106 has 101 rows and 7 columns, so (100, 6) is its last cell.
  p.FindReserved(106)->At(100, 6) = 11;
  p.ReservedRoomTexts[1][50].Name = "x";
  p.ReservedCount[120] = 4;
  p.ZoomPercent = 200;
  p.UnderlayMode = 0;
  p.CurrentRoomName = "台所";
  p.LimitMessage = "limit";
  p.CurrentFileName = "/tmp/a.jk2";
  // The done flags, the direct-below block flag and the line counts are set so the last test can
  // show that they survive the reset.
  p.Calc.CalcDone_1Storey[1] = 1;
  p.Calc.CalcDone_2Storey[6] = 1;
  p.Calc.DirectBelowBlocked = 1;
  p.Calc.SeismicRequired[Floor2F][DirX] = 9.5;
  p.Calc.WindCoefficientPerM = 0.5;
  p.Calc.BearingWalls[Floor1F][DirY][100].F[9] = 1;
  p.Calc.BearingKindLengthsY[Floor2F][10][80] = 1.5;
  p.Calc.SideEndLyE[Floor1F][80][1] = 2;
  p.Calc.QuarterPieceCount[Floor2F] = 4;
  p.Calc.SideEndRequiredCount[Floor1F][BandE] = 3;
  p.NValue.NValueElements[Floor2F][DirY][100][9] = 1;
  p.NValue.NValueElements[Floor2F][DirY][100][10] = 77;
  p.NValue.NValueUpperColumns[DirY][200][29] = 1;
  // This is set to empty so that the check sees the reset write "0" here rather than leave the
  // text as it was.
  p.NValue.NValueRows[Floor1F][DirX][1][17] = "";
  p.NValue.FrameNames[DirX][30] = "X30";
  p.Balance.Eccentricity[Floor2F].EccentricityRatioY = 0.3;
  p.Balance.WallDirectBelowRatio = 0.6;
  p.Balance.DirectBelowLineCount[DirX] = 2;
  p.QuickRef.WallCoef_2Storey2F = "21";
  return p;
}

class ResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Google Test builds a fresh fixture for each test, so every test starts from the same dirty
    // project reset exactly once.
    p = Dirty();
    ResetProjectData(p);
  }
  ProjectData p;
};

TEST_F(ResetTest, InteractionAndGeneralValuesTakeNewProjectValues) {
  EXPECT_EQ(p.ActivePageCode, 11);
  EXPECT_EQ(p.MiddleClickCount, 1);
  EXPECT_EQ(p.ClickCount, 0);
  EXPECT_EQ(p.ClickX1 + p.ClickY1 + p.ClickX2 + p.ClickY2, 0);
  EXPECT_EQ(p.PlacementAccepted, 1);
  EXPECT_EQ(p.PrintMenuChoice, 0);
  EXPECT_EQ(p.CheckKeyPlanFlag + p.CheckWallPlanFlag, 0);
  EXPECT_EQ(p.StoreyCount, 2);
  EXPECT_EQ(p.GridModule, 910);
  EXPECT_EQ(p.WindCoefficient, 50.0);
  // Only the numeric values are cleared here; their text twins are checked in the last test, which
  // expects them kept.
  EXPECT_EQ(p.StoreyHeight[Floor1F] + p.StoreyHeight[Floor2F], 0);
  EXPECT_EQ(p.FloorArea[Floor1F], 0);
  EXPECT_EQ(p.ExposedArea[Floor2F][DirY], 0);
  EXPECT_EQ(p.AtticIncrement[Floor1F], 0);
  // k runs past the four multipliers Dirty set, so indices 5 and 6 must be zero as well.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(p.PanelWallMultiplier[k], 0) << k;
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.PanelQuasiWallMultiplier[k], 0) << k;
}

TEST_F(ResetTest, EveryListIsEmptiedIndexZeroIncluded) {
  EXPECT_EQ(p.PlanWallCount[Floor2F][DirY], 0);
  // Comparing with a value-initialised PlanSegment requires every field to be zero, not just the
  // one Dirty wrote.
  EXPECT_EQ(p.PlanWalls[Floor2F][DirY][0], PlanSegment{});
  EXPECT_EQ(p.PlanWalls[Floor2F][DirY][100], PlanSegment{});
  EXPECT_EQ(p.OpeningCount[Floor1F][DirX], 0);
  EXPECT_EQ(p.Openings[Floor1F][DirX][3], PlanSegment{});
  EXPECT_EQ(p.ColumnCount[Floor1F], 0);
  EXPECT_EQ(p.Columns[Floor1F][100], PlanColumn{});
  EXPECT_EQ(p.BraceCount[Floor1F][DirY], 0);
  EXPECT_EQ(p.Braces[Floor1F][DirY][1], PlacedWall{});
  EXPECT_EQ(p.CentroidRectCount[Floor2F], 0);
  EXPECT_EQ(p.CentroidRects[Floor2F][20], PlacedRect{});
  EXPECT_EQ(p.FrameLineCount[Floor2F][DirX], 0);
  EXPECT_EQ(p.FrameLines[Floor2F][DirX][50], FrameLine{});
  EXPECT_EQ(p.FindReserved(106)->At(100, 6), 0);
  EXPECT_EQ(p.ReservedCount[120], 0);
}

TEST_F(ResetTest, TextListsHoldZeroTextsAndFrameNamesAreEmpty) {
  for (const auto& floor : p.RoomNames)
    for (const auto& label : floor) {
      EXPECT_EQ(label.X, "0");
      EXPECT_EQ(label.Y, "0");
      EXPECT_EQ(label.Name, "0");
    }
  EXPECT_EQ(p.ReservedRoomTexts[1][50].Name, "0");
  EXPECT_EQ(p.NValue.NValueRows[Floor1F][DirX][1][17], "0");
  // Dirty never set this entry, so the check shows that the reset fills untouched entries with "0"
  // too.
  EXPECT_EQ(p.NValue.NValueRows[Floor2F][DirY][100][1], "0");
  // Frame names are cleared to empty, unlike the other text lists, which take "0".
  EXPECT_EQ(p.NValue.FrameNames[DirX][30], "");
}

TEST_F(ResetTest, ResultGroupsAreCleared) {
  EXPECT_EQ(p.Calc.SeismicRequired[Floor2F][DirX], 0);
  EXPECT_EQ(p.Calc.WindCoefficientPerM, 0);
  EXPECT_EQ(p.Calc.BearingWalls[Floor1F][DirY][100], WallTableEntry{});
  EXPECT_EQ(p.Calc.BearingKindLengthsY[Floor2F][10][80], 0);
  EXPECT_EQ(p.Calc.SideEndLyE[Floor1F][80][1], 0);
  EXPECT_EQ(p.Calc.QuarterPieceCount[Floor2F], 0);
  EXPECT_EQ(p.Calc.SideEndRequiredCount[Floor1F][BandE], 0);
  EXPECT_EQ(p.NValue.NValueElements[Floor2F][DirY][100][9], 0);
  EXPECT_EQ(p.NValue.NValueUpperColumns[DirY][200][29], 0);
  EXPECT_EQ(p.Balance.Eccentricity[Floor2F].EccentricityRatioY, 0);
  EXPECT_EQ(p.Balance.WallDirectBelowRatio, 0);
}

TEST_F(ResetTest, LeavesAloneWhatANewProjectCarriesOver) {
  // The eleventh field of the N-value element records is not cleared.
  EXPECT_EQ(p.NValue.NValueElements[Floor2F][DirY][100][10], 77);
  EXPECT_EQ(p.Calc.CalcDone_1Storey[1], 1);
  EXPECT_EQ(p.Calc.CalcDone_2Storey[6], 1);
  EXPECT_EQ(p.Calc.DirectBelowBlocked, 1);
  EXPECT_EQ(p.Balance.DirectBelowLineCount[DirX], 2);
  EXPECT_EQ(p.QuickRef.WallCoef_2Storey2F, "21");
  EXPECT_EQ(p.GeneralItemsText[3], "plan");
  EXPECT_EQ(p.StoreyHeightText[Floor1F], "2900");
  EXPECT_EQ(p.FloorAreaText[Floor2F], "40");
  EXPECT_EQ(p.RoofSpec, "スレート屋根");
  EXPECT_EQ(p.ZoomPercent, 200);
  EXPECT_EQ(p.UnderlayMode, 0);
  EXPECT_EQ(p.CurrentRoomName, "台所");
  EXPECT_EQ(p.LimitMessage, "limit");
  EXPECT_EQ(p.CurrentFileName, "/tmp/a.jk2");
}

TEST(ReservedBlocks, SeventyTwoBlocksWithTheirShapes) {
  ProjectData p;
  // A default-built project already holds all 72 blocks, so FindReserved needs no reset first.
  EXPECT_EQ(p.ReservedItems.size(), 72u);
  struct Case {
    int block, rows, cols;
  } cases[] = {{3, 101, 7}, {37, 101, 6}, {40, 21, 7}, {61, 21, 7}, {64, 101, 7},
               {73, 21, 7}, {74, 51, 8}, {101, 51, 8}, {106, 101, 7}};
  for (auto c : cases) {
    // ASSERT_NE ends this test at the first missing block, before b is dereferenced.
    ReservedIntBlock* b = p.FindReserved(c.block);
    ASSERT_NE(b, nullptr) << c.block;
    EXPECT_EQ(b->Rows, c.rows) << c.block;
    EXPECT_EQ(b->Cols, c.cols) << c.block;
  }
  // These numbers name no block, so FindReserved must return null for each of them.
  for (int frameBlock : {79, 82, 91, 94, 1, 2, 5, 107, 110}) EXPECT_EQ(p.FindReserved(frameBlock), nullptr);
}

}  // namespace
