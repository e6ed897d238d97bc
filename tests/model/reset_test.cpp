// The project reset: what a new project starts with, and what it leaves alone.

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "model/ProjectData.h"

namespace {

// A project with something in every group, as a previous project would leave it.
ProjectData Dirty() {
  // Values are placed at index 0 and at the last slots (100, 50, 20, 200) so that a reset starting
  // at 1 or stopping short of the bounds leaves a trace.
  ProjectData p;
  p.ActivePageCode = PageCode::BearingWalls2F;
  p.MiddleClickCount = 8;
  p.ClickCount = 1;
  p.ClickX1 = p.ClickY1 = p.ClickX2 = p.ClickY2 = 5;
  p.PlacementAccepted = 0;
  p.PrintMenuChoice = 3;
  p.CheckKeyPlanFlag = p.CheckWallPlanFlag = 1;
  p.StoreyCount = 1;
  p.GridModule = 1000;
  p.WindCoefficient = 75;
  p.StoreyHeight = {2900, 2800};
  p.StoreyHeightText = {"2900", "2800"};
  p.FloorArea = {60, 40};
  p.FloorAreaText = {"60", "40"};
  p.ExposedArea[Floor2F][DirY] = 12;
  p.AtticIncrement[Floor1F] = 3;
  p.RoofSpec = "スレート屋根";
  for (int k = 1; k <= 4; ++k) p.PanelWallMultiplier[k] = p.PanelQuasiWallMultiplier[k] = 2.5;
  p.GeneralItemsText[3] = "plan";
  p.PlanWalls[Floor2F][DirY][0].X1 = 7;
  // The count of 100 makes the list look filled up to slot 100, the slot just dirtied.
  p.PlanWalls[Floor2F][DirY][100].Flag = 1;
  p.PlanWallCount[Floor2F][DirY] = 100;
  p.Openings[Floor1F][DirX][3].Kind = 3;
  p.OpeningCount[Floor1F][DirX] = 3;
  p.Columns[Floor1F][100].Result = 1;
  p.ColumnCount[Floor1F] = 100;
  p.RoomNames[Floor2F][50].Name = "居間";
  p.RoomNames[Floor2F][0].X = "";
  p.RoomNameCount[Floor2F] = 50;
  p.Braces[Floor1F][DirY][1].Attribute = 3;
  p.BraceCount[Floor1F][DirY] = 1;
  p.CentroidRects[Floor2F][20].Spare2 = 9;
  p.CentroidRectCount[Floor2F] = 20;
  p.FrameLines[Floor2F][DirX][50].F[7] = 4;
  p.FrameLineCount[Floor2F][DirX] = 50;
  // FindReserved is dereferenced without a null check. The ReservedBlocks test below shows block
  // 106 exists with 101 rows and 7 columns, so 100 and 6 are its highest indices.
  p.FindReserved(106)->At(100, 6) = 11;
  p.ReservedRoomTexts[1][50].Name = "x";
  p.ReservedCount[120] = 4;
  p.ZoomPercent = 200;
  p.UnderlayMode = 0;
  p.CurrentRoomName = "台所";
  p.LimitMessage = "limit";
  p.CurrentFileName = "/tmp/a.jk2";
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
  p.NValue.NValueElements[Floor2F][DirY][100].Field(9) = 1;
  p.NValue.NValueElements[Floor2F][DirY][100].Field(10) = 77;
  p.NValue.NValueUpperColumns[DirY][200].Field(29) = 1;
  p.NValue.NValueRows[Floor1F][DirX][1].Field(16) = "";
  p.NValue.FrameNames[DirX][30] = "X30";
  p.Balance.Eccentricity[Floor2F].EccentricityRatioY = 0.3;
  p.Balance.WallDirectBelowRatio = 0.6;
  p.Balance.DirectBelowLineCount[DirX] = 2;
  p.QuickRef.WallCoef_2Storey2F = "21";
  return p;
}

// Each test starts from Dirty() with one reset applied, so every TEST_F below checks the state
// that follows a single reset of the same dirty project.
class ResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p = Dirty();
    ResetProjectData(p);
  }
  ProjectData p;
};

TEST_F(ResetTest, InteractionAndGeneralValuesTakeNewProjectValues) {
  EXPECT_EQ(p.ActivePageCode, PageCode::KeyPlan1F);
  EXPECT_EQ(p.MiddleClickCount, 1);
  EXPECT_EQ(p.ClickCount, 0);
  EXPECT_EQ(p.ClickX1 + p.ClickY1 + p.ClickX2 + p.ClickY2, 0);
  EXPECT_EQ(p.PlacementAccepted, 1);
  EXPECT_EQ(p.PrintMenuChoice, 0);
  EXPECT_EQ(p.CheckKeyPlanFlag + p.CheckWallPlanFlag, 0);
  EXPECT_EQ(p.StoreyCount, 2);
  EXPECT_EQ(p.GridModule, 910);
  EXPECT_EQ(p.WindCoefficient, 50.0);
  EXPECT_EQ(p.StoreyHeight[Floor1F] + p.StoreyHeight[Floor2F], 0);
  EXPECT_EQ(p.FloorArea[Floor1F], 0);
  EXPECT_EQ(p.ExposedArea[Floor2F][DirY], 0);
  EXPECT_EQ(p.AtticIncrement[Floor1F], 0);
  // Checks slots 5 and 6 as well, which Dirty never set, so they must also be zero after the
  // reset.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(p.PanelWallMultiplier[k], 0) << k;
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.PanelQuasiWallMultiplier[k], 0) << k;
}

TEST_F(ResetTest, EveryListIsEmptiedIndexZeroIncluded) {
  EXPECT_EQ(p.PlanWallCount[Floor2F][DirY], 0);
  // Value-initialized records serve as the empty slot. Index 0 is checked as well as the last
  // dirtied index.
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
  // The last cell of block 106, set to 11 by Dirty.
  EXPECT_EQ(p.FindReserved(106)->At(100, 6), 0);
  EXPECT_EQ(p.ReservedCount[120], 0);
}

TEST_F(ResetTest, TextListsHoldZeroTextsAndFrameNamesAreEmpty) {
  // The check covers every label on every floor, not only the dirtied ones. It also takes in
  // RoomNames[Floor2F][0].X, which Dirty set to an empty text.
  for (const auto& floor : p.RoomNames)
    for (const auto& label : floor) {
      EXPECT_EQ(label.X, "0");
      EXPECT_EQ(label.Y, "0");
      EXPECT_EQ(label.Name, "0");
    }
  EXPECT_EQ(p.ReservedRoomTexts[1][50].Name, "0");
  EXPECT_EQ(p.NValue.NValueRows[Floor1F][DirX][1].Field(16), "0");
  EXPECT_EQ(p.NValue.NValueRows[Floor2F][DirY][100].Field(0), "0");
  // Unlike the other text lists, frame names are emptied rather than set to "0".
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
  // A new or opened project prints nothing computed for the one before it.
  EXPECT_EQ(p.Calc.CalcDone_1Storey[1], 0);
  EXPECT_EQ(p.Calc.CalcDone_2Storey[6], 0);
  EXPECT_EQ(p.NValue.NValueElements[Floor2F][DirY][100].Field(9), 0);
  EXPECT_EQ(p.NValue.NValueUpperColumns[DirY][200].Field(29), 0);
  EXPECT_EQ(p.Balance.Eccentricity[Floor2F].EccentricityRatioY, 0);
  EXPECT_EQ(p.Balance.WallDirectBelowRatio, 0);
}

TEST_F(ResetTest, LeavesAloneWhatANewProjectCarriesOver) {
  // The eleventh field of the N-value element records is not cleared.
  EXPECT_EQ(p.NValue.NValueElements[Floor2F][DirY][100].Field(10), 77);
  // This Calc flag survives although the rest of Calc is cleared.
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

// Every number or text inside a value, however the lists and records nest.
template <class T>
concept FieldRecord = requires(T t) {
  // A type counts as a field record when it has a static FieldCount and an indexed Field accessor.
  // FillAll and CountOther then reach its members through Field instead of iterating over it.
  T::FieldCount;
  t.Field(0);
};

template <class T, class V>
void FillAll(T& x, const V& v) {
  // QString is tested first: it also has begin and end, and would otherwise fall to the range
  // branch and be walked character by character.
  if constexpr (std::is_same_v<T, QString>) {
    x = v;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    // The cast lets one value feed every cell type. A double written into an integer cell is
    // truncated, and an integer written into an enum cell is converted to it.
    x = static_cast<T>(v);
  } else if constexpr (FieldRecord<T>) {
    for (int i = 0; i < T::FieldCount; ++i) FillAll(x.Field(i), v);
  } else {
    // Anything else must be iterable. Arrays nest to any depth this way, and a type matching no
    // branch fails to compile.
    for (auto& e : x) FillAll(e, v);
  }
}

// How many numbers or texts inside a value differ from v.
template <class T, class V>
int CountOther(const T& x, const V& v) {
  if constexpr (std::is_same_v<T, QString>) {
    return x == v ? 0 : 1;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    // v is converted to T before comparing, so a newValue of 0 matches 0.0 in a double cell and
    // the enum's own value in an enum cell.
    return x == static_cast<T>(v) ? 0 : 1;
  } else if constexpr (FieldRecord<T>) {
    int n = 0;
    // Counts cells, not records: a record with two differing fields adds 2.
    for (int i = 0; i < T::FieldCount; ++i) n += CountOther(x.Field(i), v);
    return n;
  } else {
    int n = 0;
    for (const auto& e : x) n += CountOther(e, v);
    return n;
  }
}

// One group of project variables: how a previous project leaves it (every cell
// of every member of a family, index 0 included), and how many of its cells
// differ from the new-project value after the reset.
struct ResetGroup {
  // Shown by SCOPED_TRACE, so a failure names the group.
  const char* name;
  // Writes a non-new value into every cell of the group.
  std::function<void(ProjectData&)> dirty;
  // Returns how many cells still differ from the new-project value; 0 means fully reset.
  std::function<int(const ProjectData&)> offNew;
};

// The member is pasted after "p." and also turned into text, so dotted paths such as
// Calc.SeismicRequired work and name themselves.
#define NUMBERS(member, dirtyValue, newValue)                              \
  ResetGroup {                                                             \
    #member, [](ProjectData& p) { FillAll(p.member, dirtyValue); },        \
        [](const ProjectData& p) { return CountOther(p.member, newValue); } \
  }
// "x" differs from both new texts used below, "0" and "", so the dirty state always counts as
// changed.
#define TEXTS(member, newText)                                                          \
  ResetGroup {                                                                          \
    #member, [](ProjectData& p) { FillAll(p.member, QStringLiteral("x")); },           \
        [](const ProjectData& p) { return CountOther(p.member, QStringLiteral(newText)); } \
  }

const ResetGroup kResetGroups[] = {
    // Interaction and shell state.
    NUMBERS(ActivePageCode, PageCode::BearingWalls2F, PageCode::KeyPlan1F),
    NUMBERS(MiddleClickCount, 6, 1),
    NUMBERS(ClickCount, 2, 0),
    NUMBERS(ClickX1, 9, 0),
    NUMBERS(ClickY1, 9, 0),
    NUMBERS(ClickX2, 9, 0),
    NUMBERS(ClickY2, 9, 0),
    NUMBERS(PlacementAccepted, 0, 1),
    NUMBERS(PrintMenuChoice, 4, 0),
    NUMBERS(CheckKeyPlanFlag, 1, 0),
    NUMBERS(CheckWallPlanFlag, 1, 0),
    // General values.
    NUMBERS(StoreyCount, 1, 2),
    NUMBERS(GridModule, 1000, 910),
    NUMBERS(WindCoefficient, 75.5, 50.0),
    NUMBERS(StoreyHeight, 2900, 0),
    NUMBERS(FloorArea, 60.5, 0),
    NUMBERS(CalcFloorArea, 61.5, 0),
    NUMBERS(ExposedArea, 12.25, 0),
    NUMBERS(AtticArea, 4, 0),
    NUMBERS(AtticCeilingHeight, 1.4, 0),
    NUMBERS(AtticIncrement, 2, 0),
    {"PanelWallMultiplier[1..4], PanelQuasiWallMultiplier[1..4]",
     [](ProjectData& p) {
       // Only slots 1 to 4 of both arrays are dirtied and counted here, so the count is at most 8.
       for (int k = 1; k <= 4; ++k) p.PanelWallMultiplier[k] = p.PanelQuasiWallMultiplier[k] = 2.5;
     },
     [](const ProjectData& p) {
       int n = 0;
       // Each comparison adds 1 as a bool converted to int.
       for (int k = 1; k <= 4; ++k) n += (p.PanelWallMultiplier[k] != 0) + (p.PanelQuasiWallMultiplier[k] != 0);
       return n;
     }},
    // Key plan: counts and every slot of every list.
    NUMBERS(PlanWalls, 7, 0),
    NUMBERS(PlanWallCount, 100, 0),
    NUMBERS(Openings, 7, 0),
    NUMBERS(OpeningCount, 100, 0),
    NUMBERS(Columns, 7, 0),
    NUMBERS(ColumnCount, 100, 0),
    TEXTS(RoomNames, "0"),
    NUMBERS(RoomNameCount, 50, 0),
    // Bearing-wall window.
    NUMBERS(PanelWalls, 7, 0),
    NUMBERS(PanelWallCount, 100, 0),
    NUMBERS(PanelQuasiWalls, 7, 0),
    NUMBERS(PanelQuasiWallCount, 100, 0),
    NUMBERS(Braces, 7, 0),
    NUMBERS(BraceCount, 100, 0),
    NUMBERS(MudWalls, 7, 0),
    NUMBERS(MudWallCount, 100, 0),
    NUMBERS(StructBlocks, 7, 0),
    NUMBERS(StructBlockCount, 20, 0),
    NUMBERS(QuarterRects, 7, 0),
    NUMBERS(QuarterRectCount, 20, 0),
    NUMBERS(CentroidRects, 7, 0),
    NUMBERS(CentroidRectCount, 20, 0),
    // Stored frame lines and the reserved blocks.
    NUMBERS(FrameLines, 7, 0),
    NUMBERS(FrameLineCount, 50, 0),
    {"ReservedItems",
     [](ProjectData& p) {
       // Only each block's Cells are filled, leaving its shape as built.
       for (auto& b : p.ReservedItems) FillAll(b.Cells, 7);
     },
     [](const ProjectData& p) {
       int n = 0;
       for (const auto& b : p.ReservedItems) n += CountOther(b.Cells, 0);
       return n;
     }},
    TEXTS(ReservedRoomTexts, "0"),
    NUMBERS(ReservedCount, 3, 0),
    // Results of the wall-quantity calculations that a new project clears.
    NUMBERS(Calc.SeismicRequired, 9.5, 0),
    NUMBERS(Calc.WindRequired, 9.5, 0),
    NUMBERS(Calc.WindCoefficientPerM, 0.5, 0),
    NUMBERS(Calc.BearingWalls, 7, 0),
    NUMBERS(Calc.BearingMultiplierKinds, 3, 0),
    NUMBERS(Calc.BearingWallSegments, 7, 0),
    NUMBERS(Calc.BearingQuantityPerLineX, 1.5, 0),
    NUMBERS(Calc.BearingQuantityPerLineY, 1.5, 0),
    NUMBERS(Calc.BearingKindLengthsX, 1.5, 0),
    NUMBERS(Calc.BearingKindLengthsY, 1.5, 0),
    NUMBERS(Calc.SideEndLxN, 2, 0),
    NUMBERS(Calc.SideEndLxS, 2, 0),
    NUMBERS(Calc.SideEndLyW, 2, 0),
    NUMBERS(Calc.SideEndLyE, 2, 0),
    NUMBERS(Calc.QuarterPieceCount, 4, 0),
    NUMBERS(Calc.QuarterAreaRowCount, 4, 0),
    NUMBERS(Calc.SideEndRequiredCount, 4, 0),
    // Results of the N-value calculation.
    {"NValue.NValueElements (fields 1 to 10)",
     [](ProjectData& p) { FillAll(p.NValue.NValueElements, 7); },
     [](const ProjectData& p) {
       int n = 0;
       for (const auto& floor : p.NValue.NValueElements)
         for (const auto& list : floor)
           for (const auto& rec : list)
             for (int f = 0; f < 10; ++f) n += rec.Field(f) != 0;
       return n;
     }},
    NUMBERS(NValue.NValueColumns, 7, 0),
    NUMBERS(NValue.NValueCombinedColumns, 7, 0),
    NUMBERS(NValue.NValueUpperColumns, 7, 0),
    NUMBERS(NValue.OuterCorners, 7, 0),
    NUMBERS(NValue.FramePositions, 7, 0),
    NUMBERS(NValue.JointMarks, 7, 0),
    TEXTS(NValue.NValueRows, "0"),
    TEXTS(NValue.FrameNames, ""),
    // Results of the eccentricity and direct-below calculations.
    {"Balance.Eccentricity",
     [](ProjectData& p) {
       // The braces give all 18 members nonzero values. Together with the 18-name binding below,
       // this ties the test to the record's member count: a member added or removed stops it
       // compiling.
       for (auto& e : p.Balance.Eccentricity)
         e = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
     },
     [](const ProjectData& p) {
       int n = 0;
       for (const auto& e : p.Balance.Eccentricity) {
         // The fifth name is e5 because e already names the loop variable.
         const auto& [a, b, c, d, e5, f, g, h, i, j, k, l, m, o, q, r, s, t] = e;
         // Fourteen members are read as double. The third, fourth, ninth and tenth, read as int on
         // the next line, make up the 18.
         for (double v : {a, b, e5, f, g, h, k, l, m, o, q, r, s, t}) n += v != 0;
         for (int v : {c, d, i, j}) n += v != 0;
       }
       return n;
     }},
    NUMBERS(Balance.WallDirectBelowRatio, 0.6, 0),
    NUMBERS(Balance.ColumnDirectBelowRatio, 0.7, 0),
};

// Each group gets its own fresh ProjectData, so one group's values cannot mask another's.
TEST(ResetTable, EveryGroupTakesItsNewProjectValueInEveryCell) {
  for (const ResetGroup& g : kResetGroups) {
    SCOPED_TRACE(g.name);
    ProjectData p;
    g.dirty(p);
    // The dirty project must first differ from a new one, or a zero after the reset would prove
    // nothing. ASSERT ends the whole test at the first group that fails this check.
    ASSERT_GT(g.offNew(p), 0) << "the dirty project must differ from a new one";
    ResetProjectData(p);
    EXPECT_EQ(g.offNew(p), 0);
  }
}

// What a previous project leaves that the next one keeps: a group the reset
// must not touch, with one cell of it changed and how to read it back.
struct KeptValue {
  // Shown by SCOPED_TRACE.
  const char* name;
  // Changes one cell of a group that the reset must leave alone.
  std::function<void(ProjectData&)> set;
  // True when that cell still holds the value set.
  std::function<bool(const ProjectData&)> kept;
};

// As with NUMBERS, the expression is pasted after "p." and turned into the name. The value must
// compare with == against the member's type, hence QStringLiteral for texts.
#define KEPT(expr, value) \
  KeptValue { #expr, [](ProjectData& p) { p.expr = value; }, [](const ProjectData& p) { return p.expr == value; } }

const KeptValue kKeptValues[] = {
    KEPT(Calc.DirectBelowBlocked, 1),
    KEPT(Calc.WallCalcBlocked, 1),
    KEPT(QuickRef.QuickTableCase, QStringLiteral("12")),
    KEPT(QuickRef.FloorAreaRatio, 0.75),
    KEPT(QuickRef.ColumnDia_2Storey1F, QStringLiteral("120")),
    KEPT(StoreyHeightText[Floor2F], QStringLiteral("2800")),
    KEPT(FloorAreaText[Floor1F], QStringLiteral("60.5")),
    KEPT(RoofSpec, QStringLiteral("スレート屋根")),
    KEPT(ExteriorWallSpec, QStringLiteral("モルタル等")),
    KEPT(BaseShearCoefText, QStringLiteral("0.3")),
    KEPT(SolarPanels, QStringLiteral("あり")),
    KEPT(GeneralItemsText[0], QStringLiteral("g")),
    KEPT(ItemCountsText[120], QStringLiteral("5")),
    KEPT(ZoomPercent, 200),
    KEPT(UnderlayMode, 0),
    KEPT(RubberBandAnchorX, 17),
    KEPT(CursorY, 23),
    KEPT(CurrentRoomName, QStringLiteral("和室")),
    KEPT(LimitMessage, QStringLiteral("limit")),
    KEPT(CurrentFileName, QStringLiteral("/tmp/b.jk2")),
    KEPT(ProjectFile, QStringLiteral("/tmp/b.jk2")),
    KEPT(Balance.DirectBelowLines[DirY][200].Flag, 1),
    KEPT(Balance.DirectBelowOverlapCount[DirX], 3),
    KEPT(Balance.DirectBelowColumns_2F[100].Flag, 1),
    KEPT(Balance.DirectBelowFrames[DirX][200].C, 640),
    KEPT(Balance.DirectBelowFrameCount[DirY], 4),
    KEPT(Balance.DirectBelowTalliesY[77].F[11], 96),
    KEPT(Balance.DirectBelowColumnTallies[109].F[6], 5),
    KEPT(Balance.DirectBelowLineLength[DirX], 3.64),
    KEPT(Balance.DirectBelowOverlapLengthText[DirY], QStringLiteral("1.82")),
    KEPT(Balance.WallDirectBelowRatioText, QStringLiteral("0.50")),
    KEPT(Balance.DirectBelowColumnTotal, 5),
    KEPT(Balance.DirectBelowOverlapColumnTotalText, QStringLiteral("3")),
    KEPT(Balance.ColumnDirectBelowRatioText, QStringLiteral("0.60")),
    KEPT(Print.SheetCode, QStringLiteral("K-1")),
    {"the text twins of the arrays", [](ProjectData& p) { p.Image.SetLine(0, QStringLiteral("5")); },
     [](const ProjectData& p) { return p.Image.Line(0) == u"5"; }},
    {"the bearing-wall window's definitions",
     [](ProjectData& p) { p.WallWindow.Edit(20) = QStringLiteral("2.5"); },
     [](const ProjectData& p) { return p.WallWindow.Edit(20) == QStringLiteral("2.5"); }},
};

TEST(ResetTable, LeavesAloneWhatTheNextProjectCarriesOver) {
  for (const KeptValue& k : kKeptValues) {
    SCOPED_TRACE(k.name);
    ProjectData p;
    k.set(p);
    ResetProjectData(p);
    // The changed cell must read back unchanged after the reset.
    EXPECT_TRUE(k.kept(p));
  }
}

// The project holds 72 reserved blocks of differing shapes. FindReserved returns null for numbers
// that have no block.
TEST(ReservedBlocks, SeventyTwoBlocksWithTheirShapes) {
  ProjectData p;
  EXPECT_EQ(p.ReservedItems.size(), 72u);
  struct Case {
    int block, rows, cols;
  } cases[] = {{3, 101, 7}, {37, 101, 6}, {40, 21, 7}, {61, 21, 7}, {64, 101, 7},
               {73, 21, 7}, {74, 51, 8}, {101, 51, 8}, {106, 101, 7}};
  for (auto c : cases) {
    ReservedIntBlock* b = p.FindReserved(c.block);
    // ASSERT stops before the null pointer below would be dereferenced.
    ASSERT_NE(b, nullptr) << c.block;
    EXPECT_EQ(b->Rows, c.rows) << c.block;
    EXPECT_EQ(b->Cols, c.cols) << c.block;
  }
  // None of these numbers has a reserved block, so FindReserved must return null for each.
  for (int frameBlock : {79, 82, 91, 94, 1, 2, 5, 107, 110}) EXPECT_EQ(p.FindReserved(frameBlock), nullptr);
}

}  // namespace
