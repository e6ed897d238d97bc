// The judgements compare the decimals exactly (design >= requirement, 2·Q <= governing), show every figure
// with two decimals, and mark only exact "NG" judgement cells. Core only, no window.

#include <gtest/gtest.h>

#include <cmath>

#include "CalcFixtures.h"
#include "calc/ExactDecimal.h"
#include "calc/WallJudgement.h"
#include "calc/NgCells.h"
#include "model/Numbers.h"

using namespace calc_test;

namespace {

// A one-storey project with the coefficient, areas and tallies of one row of
// the table below, X direction of the ground floor.
struct JudgementCase {
  const char* name;
  const char* coefficient;  // 平屋 cm/m²
  double area;              // calculation floor area
  double exposed;           // exposed area, X 1F
  double bearing, quasi;    // tallies, X 1F
  // Expected: earthquake row (requirement, ratio, judgement), wind row
  // (requirement, ratio, judgement), quasi share (governing, share, judgement).
  const char *seismicRequired, *seismicRatio, *seismicJudgement;
  const char *windRequired, *windRatio, *windJudgement;
  const char *governing, *share, *shareJudgement;
};

const JudgementCase kCases[] = {
    // 6.97 / 7.00 = 0.9957 shows 1.00, but the design value is short.
    {"ratio just under 1", "14", 50, 14, 6.00, 0.97, "7.00", "1.00", "NG", "7.00", "1.00", "NG", "7.00", "0.14", "OK"},
    // 0.02 + 14.54 against 14 x 104 / 100 = 14.56: the binary quotient is 0.9999999999999999.
    {"tie whose binary quotient is below 1", "14", 104, 10, 0.02, 14.54, "14.56", "1.00", "OK", "5.00", "2.91", "OK",
     "14.56", "1.00", "NG"},
    // 2 x 4.92 = 30 x 32.8 / 100 = 9.84, whose binary value gives the quotient 0.5000000000000001.
    {"share tie whose binary quotient is above one half", "30", 32.8, 10, 5.00, 4.92, "9.84", "1.01", "OK", "5.00",
     "1.98", "OK", "9.84", "0.50", "OK"},
    {"floor area 0", "14", 0, 14, 3.00, 0.00, "0.00", "0.00", "NG", "7.00", "0.43", "NG", "7.00", "0.00", "OK"},
    {"coefficient 0", "0", 50, 14, 3.00, 1.00, "0.00", "0.00", "NG", "7.00", "0.57", "NG", "7.00", "0.14", "OK"},
    // Negative calculation floor area: a negative requirement, no ratio.
    {"negative floor area", "14", -10, 14, 3.00, 1.00, "-1.40", "0.00", "NG", "7.00", "0.57", "NG", "7.00", "0.14",
     "OK"},
    // Share exactly 0.5 and just above; governing 10.00 from the earthquake (20 x 50 / 100).
    {"share exactly one half", "20", 50, 4, 5.00, 5.00, "10.00", "1.00", "OK", "2.00", "5.00", "OK", "10.00", "0.50",
     "OK"},
    {"share just above one half", "20", 50, 4, 4.99, 5.01, "10.00", "1.00", "OK", "2.00", "5.00", "OK", "10.00",
     "0.50", "NG"},
    // Nothing required at all: the share is 0 and within.
    {"governing requirement 0", "14", 0, 0, 1.00, 2.00, "0.00", "0.00", "NG", "0.00", "0.00", "NG", "0.00", "0.00",
     "OK"},
};

TEST(WallJudgement, EdgeCasesOfTheThreeJudgements) {
  for (const JudgementCase& c : kCases) {
    SCOPED_TRACE(c.name);
    auto owner = NewProject(1);
    ProjectData& p = *owner;
    p.QuickRef.WallCoef_1Storey = c.coefficient;
    p.CalcFloorArea[Floor1F] = c.area;
    p.ExposedArea[Floor1F][DirX] = c.exposed;
    p.WindCoefficient = 50;
    SetTotals(p, Floor1F, DirX, c.bearing, c.quasi);
    auto w = std::make_unique<CalcWindowState>();

    ASSERT_TRUE(JudgeSeismicWallQuantity(p, *w).Ok);
    JudgeWindWallQuantity(p, *w);
    JudgeQuasiWallShare(p, *w);

    EXPECT_EQ(w->StringGrid3.Cell(3, 2), c.seismicRequired);
    EXPECT_EQ(w->StringGrid3.Cell(5, 2), c.seismicRatio);
    EXPECT_EQ(w->StringGrid3.Cell(6, 2), c.seismicJudgement);
    EXPECT_EQ(w->StringGrid4.Cell(3, 2), c.windRequired);
    EXPECT_EQ(w->StringGrid4.Cell(5, 2), c.windRatio);
    EXPECT_EQ(w->StringGrid4.Cell(6, 2), c.windJudgement);
    EXPECT_EQ(w->StringGrid9.Cell(0, 1), c.governing);
    EXPECT_EQ(w->StringGrid9.Cell(2, 1), c.share);
    EXPECT_EQ(w->StringGrid9.Cell(3, 1), c.shareJudgement);
  }
}

// Every split of 14.56 into two-decimal B + Q is exactly the requirement
// 14 x 104 / 100; in binary hundreds of them give a quotient below 1.
TEST(WallJudgement, EverySplitOfTheRequirementIsATie) {
  auto owner = NewProject(1);
  ProjectData& p = *owner;
  p.QuickRef.WallCoef_1Storey = "14";
  p.CalcFloorArea[Floor1F] = 104;
  auto w = std::make_unique<CalcWindowState>();
  int binaryShort = 0;
  for (int b = 0; b <= 1456; ++b) {
    const double bearing = RoundFixed(b / 100.0, 2), quasi = RoundFixed((1456 - b) / 100.0, 2);
    SetTotals(p, Floor1F, DirY, bearing, quasi);
    ASSERT_TRUE(JudgeSeismicWallQuantity(p, *w).Ok);
    if ((bearing + quasi) / p.Calc.SeismicRequired[Floor1F][DirY] < 1) ++binaryShort;
    ASSERT_EQ(w->StringGrid3.Cell(6, 4), "OK") << bearing << " + " << quasi;
    ASSERT_EQ(w->StringGrid3.Cell(5, 4), "1.00");
  }
  EXPECT_GT(binaryShort, 0);  // the binary quotient would have judged some of them "NG"
}

// Equal requirements take the wind one, even where the two binary values differ
// in their last digit: 30 x 8.05 / 100 is 2.4150000000000005 in binary, 4.83 x
// 0.5 is 2.415; both are exactly 2.415.
TEST(WallJudgement, ATieOfTheRequirementsGoesToWind) {
  auto owner = NewProject(2);
  ProjectData& p = *owner;
  p.QuickRef.WallCoef_2Storey2F = "30";
  p.QuickRef.WallCoef_2Storey1F = "30";
  p.CalcFloorArea = {80, 8.05};
  p.ExposedArea[Floor2F] = {4.83, 4.83};
  p.WindCoefficient = 50;
  SetTotals(p, Floor2F, DirX, 3.00, 1.00);
  auto w = std::make_unique<CalcWindowState>();
  ASSERT_TRUE(JudgeSeismicWallQuantity(p, *w).Ok);
  JudgeWindWallQuantity(p, *w);
  JudgeQuasiWallShare(p, *w);
  const CalcResults& c = p.Calc;
  ASSERT_GT(c.SeismicRequired[Floor2F][DirX], c.WindRequired[Floor2F][DirX]);
  EXPECT_EQ(c.GoverningRequired[Floor2F][DirX], c.WindRequired[Floor2F][DirX]);
  EXPECT_EQ(w->StringGrid9.Cell(0, 0), "2.42");
}

// A run whose governing requirement is 0 stores the share 0 and judges it,
// whatever share an earlier run stored.
TEST(WallJudgement, GoverningRequirementZeroAfterAShareWasStored) {
  auto owner = NewProject(1);
  ProjectData& p = *owner;
  p.QuickRef.WallCoef_1Storey = "14";
  p.CalcFloorArea[Floor1F] = 50;
  p.ExposedArea[Floor1F] = {14, 14};
  p.WindCoefficient = 50;
  SetTotals(p, Floor1F, DirY, 1.00, 5.00);
  auto w = std::make_unique<CalcWindowState>();
  ASSERT_TRUE(JudgeSeismicWallQuantity(p, *w).Ok);
  JudgeWindWallQuantity(p, *w);
  JudgeQuasiWallShare(p, *w);
  ASSERT_EQ(w->StringGrid9.Cell(3, 3), "NG");  // 5 / 7 = 0.71
  ASSERT_GT(p.Calc.QuasiShare[Floor1F][DirY], 0.5);

  p.CalcFloorArea[Floor1F] = 0;
  p.ExposedArea[Floor1F] = {0, 0};
  ASSERT_TRUE(JudgeSeismicWallQuantity(p, *w).Ok);
  JudgeWindWallQuantity(p, *w);
  JudgeQuasiWallShare(p, *w);
  EXPECT_EQ(p.Calc.GoverningRequired[Floor1F][DirY], 0);
  EXPECT_EQ(p.Calc.QuasiShare[Floor1F][DirY], 0);
  EXPECT_EQ(Rows(w->StringGrid9)[3], (QStringList{"0.00", "5.00", "0.00", "OK"}));
}

// The quasi-share grid is emptied at every run: a one-storey run after a
// two-storey one leaves no upper-floor cell behind.
TEST(WallJudgement, OneStoreyRunEmptiesTheUpperFloorRows) {
  auto owner = NewProject(2);
  ProjectData& p = *owner;
  p.QuickRef = {};
  p.QuickRef.WallCoef_1Storey = "14";
  p.QuickRef.WallCoef_2Storey1F = "30";
  p.QuickRef.WallCoef_2Storey2F = "24";
  p.CalcFloorArea = {80, 40};
  p.ExposedArea = {{{10, 10}, {10, 10}}};
  SetTotals(p, Floor2F, DirX, 9, 1);
  SetTotals(p, Floor1F, DirX, 9, 1);
  auto w = std::make_unique<CalcWindowState>();
  ASSERT_TRUE(JudgeSeismicWallQuantity(p, *w).Ok);
  JudgeWindWallQuantity(p, *w);
  JudgeQuasiWallShare(p, *w);
  ASSERT_EQ(w->StringGrid9.Cell(3, 0), "OK");
  const double upperSeismic = p.Calc.SeismicRequired[Floor2F][DirX];

  p.StoreyCount = 1;
  ASSERT_TRUE(JudgeSeismicWallQuantity(p, *w).Ok);
  JudgeWindWallQuantity(p, *w);
  JudgeQuasiWallShare(p, *w);
  for (int r : {0, 2}) {
    EXPECT_EQ(Rows(w->StringGrid9)[r], (QStringList{"", "", "", ""}));
    EXPECT_EQ(Rows(w->StringGrid3)[r + 1], (QStringList{" 2F", "", "", "", "", "", ""}));
    EXPECT_EQ(Rows(w->StringGrid4)[r + 1], (QStringList{" 2F", "", "", "", "", "", ""}));
  }
  // The ground floor now uses the one-storey coefficient: 14 x 80 / 100 = 11.20.
  EXPECT_EQ(w->StringGrid3.Cell(3, 2), "11.20");
  EXPECT_EQ(p.Calc.SeismicRequired[Floor2F][DirX], upperSeismic);
  EXPECT_EQ(p.Calc.GoverningRequired[Floor2F][DirX], 0);
}

// A coefficient the lookup did not give (no row found) cannot be judged: the
// earthquake grid shows no data and nothing is stored.
TEST(WallJudgement, CoefficientThatIsNoNumber) {
  auto owner = NewProject(2);
  ProjectData& p = *owner;
  p.QuickRef.WallCoef_2Storey2F = "24";
  p.QuickRef.WallCoef_2Storey1F = "";
  p.CalcFloorArea = {80, 40};
  p.Calc.SeismicRequired = {{{1, 1}, {2, 2}}};
  auto w = std::make_unique<CalcWindowState>();
  w->StringGrid3.SetSize(7, 5);
  w->StringGrid3.FillCells(1, 6, 1, 4, "OK");
  const JudgementOutcome r = JudgeSeismicWallQuantity(p, *w);
  EXPECT_FALSE(r.Ok);
  EXPECT_TRUE(r.Message.contains(QStringLiteral("2階建1階"))) << r.Message.toStdString();
  EXPECT_EQ(p.Calc.SeismicRequired, (PerFloorDir<double>{{{1, 1}, {2, 2}}}));
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(Rows(w->StringGrid3)[row].mid(1), QStringList(6, QString()));
  EXPECT_EQ(w->StringGrid3.Cell(0, 0), "　階");
}

TEST(NgCells, OnlyTheExactTextInTheJudgementCells) {
  struct Case {
    JudgementGrid grid;
    int col, row;
    const char* text;
    bool marked;
  };
  const Case cases[] = {
      {JudgementGrid::StringGrid3, 6, 1, "NG", true},   {JudgementGrid::StringGrid3, 6, 4, "NG", true},
      {JudgementGrid::StringGrid3, 6, 0, "NG", false},  {JudgementGrid::StringGrid3, 6, 5, "NG", false},
      {JudgementGrid::StringGrid3, 5, 2, "NG", false},  {JudgementGrid::StringGrid3, 6, 2, "OK", false},
      {JudgementGrid::StringGrid3, 6, 2, "ng", false},  {JudgementGrid::StringGrid3, 6, 2, " NG", false},
      {JudgementGrid::StringGrid3, 6, 2, "NG ", false}, {JudgementGrid::StringGrid4, 6, 3, "NG", true},
      {JudgementGrid::StringGrid4, 3, 3, "NG", false},  {JudgementGrid::StringGrid9, 3, 0, "NG", true},
      {JudgementGrid::StringGrid9, 3, 3, "NG", true},   {JudgementGrid::StringGrid9, 3, 4, "NG", false},
      {JudgementGrid::StringGrid9, 2, 1, "NG", false},  {JudgementGrid::StringGrid39, 6, 1, "NG", true},
      {JudgementGrid::StringGrid39, 6, 8, "NG", true},  {JudgementGrid::StringGrid39, 6, 0, "NG", false},
      {JudgementGrid::StringGrid39, 6, 9, "NG", false}, {JudgementGrid::StringGrid39, 3, 5, "NG", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsMarkedNgCell(c.grid, c.col, c.row, QString::fromUtf8(c.text)), c.marked)
        << static_cast<int>(c.grid) << " (" << c.col << ", " << c.row << ") " << c.text;
}

TEST(ExactDecimal, ReadsTextsAndDoublesAsTheDecimalsTheyStandFor) {
  auto equal = [](std::optional<ExactDecimal> a, const char* b) {
    std::optional<ExactDecimal> d = DecimalOfText(QString::fromUtf8(b));
    return a && d && Compare(*a, *d) == 0;
  };
  EXPECT_TRUE(equal(DecimalOfDouble(14.50), "14.5"));
  EXPECT_TRUE(equal(DecimalOfDouble(0.1 + 0.2), "0.30000000000000004"));
  EXPECT_TRUE(equal(DecimalOfDouble(46.57), "46.570"));
  EXPECT_TRUE(equal(DecimalOfDouble(1e15), "1000000000000000"));
  EXPECT_TRUE(equal(DecimalOfDouble(-2.5e-3), "-0.0025"));
  EXPECT_TRUE(equal(DecimalOfText(" 24 "), "24.00"));
  EXPECT_FALSE(DecimalOfText("1e3"));
  EXPECT_FALSE(DecimalOfText("1.2.3"));
  EXPECT_FALSE(DecimalOfText(""));
  EXPECT_FALSE(DecimalOfText("-"));
  EXPECT_FALSE(DecimalOfDouble(std::nan("")));
  EXPECT_FALSE(DecimalOfDouble(1e300));  // beyond what is compared exactly
  // 7.28 + 7.28 = 14 x 104 / 100 exactly.
  const auto sum = *DecimalOfDouble(7.28) + *DecimalOfDouble(7.28);
  const auto product = *DecimalOfText("14") * *DecimalOfDouble(104);
  ASSERT_TRUE(sum && product);
  EXPECT_EQ(Compare(*sum, ShiftDown(*product, 2)), 0);
  // Comparison across very different scales.
  EXPECT_EQ(Compare(*DecimalOfText("0.000000000000000001"), *DecimalOfDouble(1e17)), -1);
  EXPECT_EQ(Compare(*DecimalOfDouble(-1e17), *DecimalOfText("-0.5")), -1);
}

}  // namespace
