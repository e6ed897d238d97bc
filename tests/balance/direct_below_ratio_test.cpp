// The ratio steps: tallied pixels to metres by each grid module, rounded before the ratio, the texts,
// and the guarded cases (no upper line, no upper column, one storey); core only, no window.

#include <gtest/gtest.h>

#include "DirectBelowPlans.h"
#include "balance/DirectBelow.h"

using namespace direct_below_test;

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Puts wall totals straight into the totals records, as the wall routine leaves them.
void SetWallTotals(ProjectData& p, int lineX, int overX, int lineY, int overY) {
  p.Balance.DirectBelowTalliesX[kDirectBelowRowsX].F[TallyField::CountedLine] = lineX;
  p.Balance.DirectBelowTalliesX[kDirectBelowRowsX].F[TallyField::CountedOverlap] = overX;
  p.Balance.DirectBelowTalliesY[kDirectBelowRowsY].F[TallyField::CountedLine] = lineY;
  p.Balance.DirectBelowTalliesY[kDirectBelowRowsY].F[TallyField::CountedOverlap] = overY;
}

void SetColumnTotals(ProjectData& p, int columns, int over) {
  p.Balance.DirectBelowColumnTallies[kDirectBelowRowsX].F[TallyField::Columns] = columns;
  p.Balance.DirectBelowColumnTallies[kDirectBelowRowsX].F[TallyField::OverColumns] = over;
}

struct ModuleCase {
  int module;
  const char* overlapX;  // 8 px
  const char* lineX;     // 24 px
  const char* ratio;
};

// 8 px and 24 px along X. Each length is rounded first, so the ratio is that of the rounded lengths:
// 910: 0.2275 → 0.23, 0.6825 → 0.68, 0.23 / 0.68 = 0.338 → 0.34 (not 8 / 24 = 0.33);
// 940: 0.235 → 0.24 and 0.705 → 0.71 (halves away from zero), 0.24 / 0.71 = 0.338 → 0.34;
// 985: 0.24625 → 0.25, 0.73875 → 0.74, 0.25 / 0.74 = 0.3378 → 0.34;
// 1000: 0.25, 0.75, 0.3333 → 0.33.
const ModuleCase kModules[] = {
    {910, "0.23", "0.68", "0.34"},
    {940, "0.24", "0.71", "0.34"},
    {985, "0.25", "0.74", "0.34"},
    {1000, "0.25", "0.75", "0.33"},
};

class DirectBelowModules : public ::testing::TestWithParam<ModuleCase> {};

TEST_P(DirectBelowModules, LengthsAreRoundedBeforeTheRatio) {
  const ModuleCase& c = GetParam();
  auto p = TwoStoreyProject();
  p->GridModule = c.module;
  SetWallTotals(*p, 24, 8, 0, 0);
  CalcWallDirectBelowRatio(*p);
  const BalanceResults& b = p->Balance;
  EXPECT_EQ(b.DirectBelowOverlapLengthText[DirX], c.overlapX);
  EXPECT_EQ(b.DirectBelowLineLengthText[DirX], c.lineX);
  EXPECT_EQ(b.DirectBelowOverlapLength[DirX], std::stod(c.overlapX));
  EXPECT_EQ(b.DirectBelowLineLength[DirX], std::stod(c.lineX));
  EXPECT_EQ(b.DirectBelowLineLengthText[DirY], "0.00");
  EXPECT_EQ(b.DirectBelowOverlapLengthText[DirY], "0.00");
  EXPECT_EQ(b.WallDirectBelowRatioText, c.ratio);
  EXPECT_EQ(b.WallDirectBelowRatio, std::stod(c.ratio));
}

INSTANTIATE_TEST_SUITE_P(Modules, DirectBelowModules, ::testing::ValuesIn(kModules),
                         [](const auto& info) { return "Module" + std::to_string(info.param.module); });

// One upper wall 96..224 over a lower wall 64..160 on the 910 mm module: 64 px of 128 stand on it,
// 1.82 m of 3.64 m, the ratio 0.50.
TEST(DirectBelowRatio, OneWallHalfOverALowerWall) {
  auto p = TwoStoreyProject();
  AddWall(*p, Floor2F, DirX, {400, 96, 224});
  AddWall(*p, Floor1F, DirX, {400, 64, 160});
  CalcDirectBelow(*p);
  const BalanceResults& b = p->Balance;
  EXPECT_EQ(b.DirectBelowOverlapLengthText[DirX], "1.82");
  EXPECT_EQ(b.DirectBelowLineLengthText[DirX], "3.64");
  EXPECT_EQ(b.WallDirectBelowRatio, 0.5);
  EXPECT_EQ(b.WallDirectBelowRatioText, "0.50");
}

// Along Y, 910 mm: one wall 400 up to 272 over a lower wall 352 up to 208 stands on it from 352 to 272
// (80 px of 128); another, 304 up to 144, from 304 to 208 (96 px of 160). 176 px of 288: 5.005 m →
// "5.01" of 8.19 m; X none. 5.01 / 8.19 = 0.6117 → 0.61.
TEST(DirectBelowRatio, WallsAlongYOverAFrame) {
  auto p = TwoStoreyProject();
  p->PlanWalls[Floor2F][DirY][1] = {320, 400, 320, 272};
  p->PlanWalls[Floor2F][DirY][2] = {320, 304, 320, 144};
  p->PlanWallCount[Floor2F][DirY] = 2;
  p->PlanWalls[Floor1F][DirY][1] = {320, 352, 320, 208};
  p->PlanWallCount[Floor1F][DirY] = 1;
  CalcDirectBelow(*p);
  const BalanceResults& b = p->Balance;
  EXPECT_EQ(b.DirectBelowOverlaps[DirY][1], (DirectBelowSegment{320, 352, 272, 1}));
  EXPECT_EQ(b.DirectBelowOverlaps[DirY][2], (DirectBelowSegment{320, 304, 208, 1}));
  EXPECT_EQ(b.DirectBelowOverlapLengthText[DirY], "5.01");
  EXPECT_EQ(b.DirectBelowLineLengthText[DirY], "8.19");
  EXPECT_EQ(b.DirectBelowLineLengthText[DirX], "0.00");
  EXPECT_EQ(b.WallDirectBelowRatioText, "0.61");
}

// Nothing over a frame is a ratio like any other: 0, "0.00".
TEST(DirectBelowRatio, NothingOverAFrameGivesARatioOfZero) {
  auto p = TwoStoreyProject();
  p->Balance.WallDirectBelowRatio = 0.75;
  p->Balance.WallDirectBelowRatioText = "0.75";
  SetWallTotals(*p, 128, 0, 64, 0);
  CalcWallDirectBelowRatio(*p);
  EXPECT_EQ(p->Balance.WallDirectBelowRatio, 0);
  EXPECT_EQ(p->Balance.WallDirectBelowRatioText, "0.00");
}

// Without any upper line the lengths become 0.00 and the ratio keeps what it held.
TEST(DirectBelowRatio, NoUpperLineKeepsTheWallRatio) {
  auto p = TwoStoreyProject();
  p->Balance.WallDirectBelowRatio = 0.75;
  p->Balance.WallDirectBelowRatioText = "0.75";
  p->Balance.DirectBelowLineLength = {3, 3};
  CalcWallDirectBelowRatio(*p);
  EXPECT_EQ(p->Balance.DirectBelowLineLength[DirX], 0);
  EXPECT_EQ(p->Balance.DirectBelowLineLengthText[DirY], "0.00");
  EXPECT_EQ(p->Balance.WallDirectBelowRatio, 0.75);
  EXPECT_EQ(p->Balance.WallDirectBelowRatioText, "0.75");
}

struct ColumnCase {
  const char* name;
  int columns, over;
  double ratio;
  const char* text;
};

const ColumnCase kColumnCases[] = {
    {"ThreeOfFour", 4, 3, 0.75, "0.75"},
    {"TwoOfThree", 3, 2, 0.67, "0.67"},
    {"AllOfOne", 1, 1, 1.0, "1.00"},
    {"NoneOfFive", 5, 0, 0.0, "0.00"},
    // No upper column counted: no ratio; 0 and a dash, whatever the ratio was before.
    {"NoUpperColumn", 0, 0, 0.0, "－"},
};

class DirectBelowColumnRatio : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(DirectBelowColumnRatio, TotalsTextsAndRatio) {
  const ColumnCase& c = GetParam();
  auto p = TwoStoreyProject();
  p->Balance.ColumnDirectBelowRatio = 0.4;
  p->Balance.ColumnDirectBelowRatioText = "0.40";
  SetColumnTotals(*p, c.columns, c.over);
  CalcColumnDirectBelowRatio(*p);
  const BalanceResults& b = p->Balance;
  EXPECT_EQ(b.DirectBelowColumnTotal, c.columns);
  EXPECT_EQ(b.DirectBelowOverlapColumnTotal, c.over);
  EXPECT_EQ(b.DirectBelowColumnTotalText, QString::number(c.columns));
  EXPECT_EQ(b.DirectBelowOverlapColumnTotalText, QString::number(c.over));
  EXPECT_EQ(b.ColumnDirectBelowRatio, c.ratio);
  EXPECT_EQ(b.ColumnDirectBelowRatioText, QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectBelowColumnRatio, ::testing::ValuesIn(kColumnCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DirectBelowRatio, TheDashIsTheFullWidthHyphenMinus) {
  auto p = TwoStoreyProject();
  CalcColumnDirectBelowRatio(*p);
  EXPECT_EQ(p->Balance.ColumnDirectBelowRatioText, QString(QChar(0xFF0D)));
}

TEST(DirectBelowRatio, OneStoreyLeavesTheRatiosAlone) {
  auto p = TwoStoreyProject();
  p->StoreyCount = 1;
  SetWallTotals(*p, 128, 64, 0, 0);
  SetColumnTotals(*p, 4, 3);
  p->Balance.WallDirectBelowRatio = 0.2;
  p->Balance.ColumnDirectBelowRatio = 0.3;
  CalcWallDirectBelowRatio(*p);
  CalcColumnDirectBelowRatio(*p);
  EXPECT_EQ(p->Balance.WallDirectBelowRatio, 0.2);
  EXPECT_EQ(p->Balance.ColumnDirectBelowRatio, 0.3);
  EXPECT_TRUE(p->Balance.WallDirectBelowRatioText.isEmpty());
  EXPECT_TRUE(p->Balance.DirectBelowLineLengthText[DirX].isEmpty());
  EXPECT_TRUE(p->Balance.ColumnDirectBelowRatioText.isEmpty());
}

TEST(DirectBelowRatio, ModuleMetresAndRowLengths) {
  EXPECT_EQ(DirectBelowModuleMetres(910), 0.91);
  EXPECT_EQ(DirectBelowModuleMetres(940), 0.94);
  EXPECT_EQ(DirectBelowModuleMetres(985), 0.985);
  EXPECT_EQ(DirectBelowModuleMetres(1000), 1.0);
  EXPECT_EQ(DirectBelowModuleMetres(900), 0.0);
  EXPECT_EQ(DirectBelowMetres(352, 910), 10.01);
  EXPECT_EQ(DirectBelowMetres(8, 940), 0.24);
  EXPECT_EQ(DirectBelowMetres(0, 985), 0.0);
}

}  // namespace
