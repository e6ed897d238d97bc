// The guards of the gravity calculation and the gravity grid (empty floors, missing walls or stiffness, unknown
// kinds, rectangles off the plan), the refills of the grid and the window's emptying; core only, no window.

#include <gtest/gtest.h>

#include <functional>

#include "GravityHouse.h"
#include "balance/BalanceLaunch.h"
#include "balance/Gravity.h"
#include "model/CalcWindowState.h"
#include "model/EccentricityWindowState.h"
#include "model/ProjectData.h"

using namespace gravity_test;

namespace {

// Both constants are turned into size_t once so they can index the per-floor arrays: kSum selects
// the floor's own weighted sums and kBoth the slot where the lower floor adds the upper floor's
// sums.
constexpr auto kSum = static_cast<std::size_t>(kCentroidFloorSum);
constexpr auto kBoth = static_cast<std::size_t>(kCentroidBothFloorsSum);

// Collects the texts of one column from row first to row last, both included; if first is greater
// than last, the list is empty.
QStringList Rows(const ResultGrid& g, int col, int first, int last) {
  QStringList texts;
  for (int r = first; r <= last; ++r) texts << g.Cell(col, r);
  return texts;
}

// One guard case: setup changes the freshly built house before the run, floor selects which floor
// is calculated and filled, and check reads both the project data and the window grids afterwards.
struct GuardCase {
  const char* name;
  Floor floor;
  std::function<void(ProjectData&)> setup;
  std::function<void(const ProjectData&, const EccentricityWindowState&)> check;
};

// Each case starts from the house (1F walls: ΣLx 12, ΣLy 10, Xs 4.123, Ys 3.456, KR 90), one storey unless it
// says otherwise, and runs the floor's calculation and fill.
const std::vector<GuardCase>& GuardCases() {
  // Built once on the first call and returned by reference, so the table outlives every call; none
  // of the lambdas capture anything.
  static const std::vector<GuardCase> cases = {
      {"no rectangle: sums 0, centre 0, ex = |Xs|, ey = |Ys|, a grid of the result column alone", Floor1F,
       [](ProjectData& p) { p.CentroidRectCount[Floor1F] = 0; },
       [](const ProjectData& p, const EccentricityWindowState& w) {
         const FloorEccentricity& e = p.Balance.Eccentricity[Floor1F];
         EXPECT_EQ(p.Balance.Gravity.Floors[Floor1F].GravityAreas[kBoth], 0);
         EXPECT_EQ(e.GravityCentreX, 0);
         EXPECT_EQ(e.GravityCentreY, 0);
         // With no rectangles the centre stays 0, so each distance is the rounded rigidity centre
         // itself: |4.123 − 0| gives 4.12 and |3.456 − 0| gives 3.46.
         EXPECT_DOUBLE_EQ(e.EccentricDistanceX, 4.12);
         EXPECT_DOUBLE_EQ(e.EccentricDistanceY, 3.46);
         // Rex = 3.46/2.74 = 1.2628 → 1.26; Rey = 4.12/3.00 = 1.3733 → 1.37.
         EXPECT_DOUBLE_EQ(e.EccentricityRatioX, 1.26);
         EXPECT_DOUBLE_EQ(e.EccentricityRatioY, 1.37);
         // Only the fixed label column and column 1 remain, because the grid has one more column
         // than the rectangle count plus the label column (5 rectangles give 7).
         EXPECT_EQ(w.StringGrid13.ColCount(), 2);
         // Rectangle rows 0 to 8 are blank, while the sum and centre rows 9 to 16 still show 0.00
         // rather than nothing.
         EXPECT_EQ(Rows(w.StringGrid13, 1, 0, 8), QStringList(9, QString()));
         EXPECT_EQ(Rows(w.StringGrid13, 1, 9, 16),
                   QStringList({"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
         EXPECT_EQ(Rows(w.StringGrid13, 1, 23, 24), QStringList({"1.26", "1.37"}));
       }},
      {"ΣLx 0: rex and Rex stay 0, no mark, no flag", Floor1F,
       [](ProjectData& p) { p.Calc.BearingQuantityPerLineX[Floor1F][110] = 0; },
       [](const ProjectData& p, const EccentricityWindowState& w) {
         const FloorEccentricity& e = p.Balance.Eccentricity[Floor1F];
         EXPECT_EQ(e.ElasticRadiusX, 0);
         EXPECT_EQ(e.EccentricityRatioX, 0);
         // ΣLy is untouched, so rey is still √(90 / 10) = 3.00.
         EXPECT_DOUBLE_EQ(e.ElasticRadiusY, 3.00);
         EXPECT_FALSE(GravityMarkShown(p, Floor1F));
         EXPECT_EQ(e.GravityCentrePixelX, 0);
         EXPECT_EQ(e.GravityCentrePixelY, 0);
         EXPECT_FALSE(p.Balance.Gravity.Floors[Floor1F].ElasticRadiiNotComputable);
         // Row 21 is rex; it shows 0.00 rather than － because the flag stays off.
         EXPECT_EQ(Rows(w.StringGrid13, 1, 21, 24).at(0), "0.00");
       }},
      {"ΣLy 0: no mark either", Floor1F, [](ProjectData& p) { p.Calc.BearingQuantityPerLineY[Floor1F][78] = 0; },
       [](const ProjectData& p, const EccentricityWindowState&) {
         EXPECT_FALSE(GravityMarkShown(p, Floor1F));
         EXPECT_EQ(p.Balance.Eccentricity[Floor1F].GravityCentrePixelX, 0);
         EXPECT_EQ(p.Balance.Eccentricity[Floor1F].EccentricityRatioY, 0);
       }},
      {"KR 0 with both sums positive: radii and ratios not computable, shown as －", Floor1F,
       [](ProjectData& p) {
         // Zeroing both torsion terms drives KR to 0 while ΣLx and ΣLy stay positive.
         p.Balance.TorsionTermsY[Floor1F][110] = 0;
         p.Balance.TorsionTermsX[Floor1F][78] = 0;
       },
       [](const ProjectData& p, const EccentricityWindowState& w) {
         const FloorEccentricity& e = p.Balance.Eccentricity[Floor1F];
         EXPECT_TRUE(p.Balance.Gravity.Floors[Floor1F].ElasticRadiiNotComputable);
         EXPECT_EQ(e.ElasticRadiusX, 0);
         EXPECT_EQ(e.EccentricityRatioY, 0);
         // One storey: Xg 4.38, Yg 4.24, so ex = |4.12 − 4.38| = 0.26, ey = |3.46 − 4.24| = 0.78.
         EXPECT_EQ(Rows(w.StringGrid13, 1, 19, 24), QStringList({"0.26", "0.78", "－", "－", "－", "－"}));
         // The mark still shows: both sums are positive.
         EXPECT_TRUE(GravityMarkShown(p, Floor1F));
       }},
      {"KR 0 with ΣLx 0: the sum's guard, no flag", Floor1F,
       [](ProjectData& p) {
         p.Balance.TorsionTermsY[Floor1F][110] = 0;
         p.Balance.TorsionTermsX[Floor1F][78] = 0;
         p.Calc.BearingQuantityPerLineX[Floor1F][110] = 0;
       },
       [](const ProjectData& p, const EccentricityWindowState& w) {
         // The ΣLx guard is taken before the KR check, so the flag stays false and the four rows
         // read 0.00.
         EXPECT_FALSE(p.Balance.Gravity.Floors[Floor1F].ElasticRadiiNotComputable);
         EXPECT_EQ(Rows(w.StringGrid13, 1, 21, 24), QStringList({"0.00", "0.00", "0.00", "0.00"}));
       }},
      {"zero weighted area on the lower floor: the centre stays 0", Floor1F,
       [](ProjectData& p) {
         p.CentroidRectCount[Floor1F] = 0;
         // A weight of 0 adds nothing, and the next rectangle, with X1 below 0, is skipped
         // entirely; the sum is 0 and the centre is left at 0 instead of being divided by zero.
         AddRect(p, Floor1F, 64, 896, 128, 832, 0);  // no weight
         AddRect(p, Floor1F, -8, 896, 64, 832, 1);   // X1 < 0: not counted
       },
       [](const ProjectData& p, const EccentricityWindowState&) {
         EXPECT_EQ(p.Balance.Gravity.Floors[Floor1F].GravityAreas[kBoth], 0);
         EXPECT_EQ(p.Balance.Eccentricity[Floor1F].GravityCentreX, 0);
         EXPECT_EQ(p.Balance.Eccentricity[Floor1F].GravityCentreY, 0);
       }},
      {"upper floor of a one-storey project: no centre whatever its rectangles", Floor2F, [](ProjectData&) {},
       [](const ProjectData& p, const EccentricityWindowState& w) {
         // With one storey the upper floor still sums its own rectangles to 68.212, the same as in
         // two storeys, but gets no centre; row 15 (Xg) reads 0.00.
         EXPECT_NEAR(p.Balance.Gravity.Floors[Floor2F].GravityAreas[kSum], 68.212, 1e-9);
         EXPECT_EQ(p.Balance.Eccentricity[Floor2F].GravityCentreX, 0);
         EXPECT_EQ(p.Balance.Eccentricity[Floor2F].GravityCentreY, 0);
         EXPECT_EQ(w.StringGrid23.Cell(1, 15), "0.00");
       }},
      {"unknown kind after a known one: weight 0, name empty, out of the sums", Floor1F,
       [](ProjectData& p) {
         // Keeping a count of 1 leaves only A1-1, so the appended rectangle becomes number 2 and
         // the floor sum is A1-1's alone.
         p.CentroidRectCount[Floor1F] = 1;      // A1-1, kind 1: Σ(A·w) 163.995 → 164.00
         AddRect(p, Floor1F, 320, 896, 416, 768, 8);  // the 2F kind 8 on the lower floor
       },
       [](const ProjectData& p, const EccentricityWindowState& w) {
         const FloorGravity& g = p.Balance.Gravity.Floors[Floor1F];
         // An unknown kind still gets its area (96 × 128 px → 10.60) and centroid texts, but
         // weight 0, so its moments and its share of the sums are 0.
         EXPECT_DOUBLE_EQ(g.GravityAreas[2], 10.60);
         EXPECT_EQ(g.GravityMomentsX[2], 0);
         EXPECT_DOUBLE_EQ(g.GravityAreas[kSum], 164.00);
         // The kind name is empty, the weight shows 0.0, and both product rows are empty.
         EXPECT_EQ(Rows(w.StringGrid13, 2, 0, 8),
                   QStringList({"A1-2", "", "0.0", "10.60", "8.93", "", "1.88", "", ""}));
       }},
      {"X1 = 0: no area, no X text, the Y text stays", Floor1F,
       [](ProjectData& p) {
         // A stale text is planted so the check proves the run clears it rather than leaving it
         // behind.
         p.Balance.Gravity.Floors[Floor1F].CentroidCoordsX[1] = "9.99";  // an earlier run's text
         p.CentroidRects[Floor1F][1] = PlacedRect{0, 896, 64, 832, 1, 0, 0};
       },
       [](const ProjectData& p, const EccentricityWindowState& w) {
         const FloorGravity& g = p.Balance.Gravity.Floors[Floor1F];
         EXPECT_EQ(g.GravityAreas[1], 0);
         EXPECT_EQ(g.CentroidCoordsX[1], "");
         // The Y text is still worked out: (896 − 896 + 32)·0.94/32 = 0.94.
         EXPECT_EQ(g.CentroidCoordsY[1], "0.94");
         EXPECT_EQ(Rows(w.StringGrid13, 1, 0, 7),
                   QStringList({"A1-1", "2F床", "2.9", "0.00", "", "", "0.94", ""}));
       }},
      {"X1 < 0: no column in the grid and nothing in the sums", Floor1F,
       [](ProjectData& p) { p.CentroidRects[Floor1F][2] = PlacedRect{-64, 896, 32, 768, 2, 0, 0}; },
       [](const ProjectData& p, const EccentricityWindowState& w) {
         const FloorGravity& g = p.Balance.Gravity.Floors[Floor1F];
         // Y still comes out: height 128 px, half 64, 64·0.94/32 = 1.88.
         EXPECT_EQ(g.CentroidCoordsY[2], "1.88");
         EXPECT_EQ(g.GravityMomentsY[2], 0);
         // 199.435 − 12.72 = 186.715 → 186.72 (the sums of the other four).
         EXPECT_DOUBLE_EQ(g.GravityAreas[kSum], 186.72);
         // Columns follow rectangle numbers and are not packed together: column 2 is wholly empty
         // while column 3 still holds A1-3.
         EXPECT_EQ(Rows(w.StringGrid13, 2, 0, 26), QStringList(27, QString()));
         EXPECT_EQ(w.StringGrid13.Cell(3, 0), "A1-3");
       }},
      {"swapped and far corners go through without a fault", Floor1F,
       [](ProjectData& p) {
         p.CentroidRects[Floor1F][1] = PlacedRect{416, 512, 64, 896, 3, 0, 0};
         // Swapped corners and the int extremes must pass through the area and pixel arithmetic
         // without stopping the run.
         p.CentroidRects[Floor1F][2] = PlacedRect{2147483647, 2147483647, -2147483647 - 1, -2147483647 - 1, 2, 0, 0};
         p.CentroidRectCount[Floor1F] = 25;  // more than a floor holds: 20 are read
       },
       [](const ProjectData& p, const EccentricityWindowState& w) {
         // The count of 25 is read as 20 rectangles, giving 20 + 2 = 22 columns.
         EXPECT_EQ(w.StringGrid13.ColCount(), 22);
         EXPECT_EQ(p.Balance.Gravity.Floors[Floor1F].GravityAreas[23], 0);
       }},
  };
  return cases;
}

TEST(GravityGuards, Table) {
  for (const GuardCase& c : GuardCases()) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh house forced to one storey, and only the case's floor is
    // calculated and filled.
    auto p = TwoStoreyHouse();
    p->StoreyCount = 1;
    c.setup(*p);
    EccentricityWindowState w;
    CalcGravityAndEccentricity(*p, c.floor);
    FillGravityGrid(*p, w, c.floor);
    c.check(*p, w);
  }
}

// A fill leaves nothing of an earlier fill behind.
TEST(GravityRefill, CellsOfAnEarlierFillGo) {
  auto p = TwoStoreyHouse();
  EccentricityWindowState w;
  CalcGravityAndEccentricity(*p, Floor1F);
  FillGravityGrid(*p, w, Floor1F);
  ASSERT_EQ(w.StringGrid13.Cell(5, 0), "A1-5");

  // A1-1's centroid moves onto the origin lines (X = Y = 0.00), and the count shrinks to 3.
  p->CentroidRects[Floor1F][1] = PlacedRect{48, 912, 80, 880, 1, 0, 0};
  p->CentroidRectCount[Floor1F] = 3;
  CalcGravityAndEccentricity(*p, Floor1F);
  FillGravityGrid(*p, w, Floor1F);
  // Three rectangles give 3 + 2 = 5 columns, and column 4 loses its A1-4 texts entirely.
  EXPECT_EQ(w.StringGrid13.ColCount(), 5);
  // 32 × 32 px: 1 · 0.8836 = 0.8836 → 0.88.
  EXPECT_EQ(Rows(w.StringGrid13, 1, 0, 8), QStringList({"A1-1", "2F床", "2.9", "0.88", "", "", "", "", ""}));
  EXPECT_EQ(Rows(w.StringGrid13, 4, 0, 26), QStringList(27, QString()));

  // The count grows again: the columns come back empty, then filled.
  p->CentroidRectCount[Floor1F] = 5;
  CalcGravityAndEccentricity(*p, Floor1F);
  FillGravityGrid(*p, w, Floor1F);
  EXPECT_EQ(w.StringGrid13.Cell(5, 0), "A1-5");
  EXPECT_EQ(Rows(w.StringGrid13, 6, 0, 26), QStringList(27, QString()));
}

TEST(GravityRefill, TwentyRectanglesTwentyTwoColumns) {
  auto p = EmptyProject(2, 910);
  // Twenty 16 px squares side by side, so column 20 is the last rectangle and column 21 is the
  // spare.
  for (int n = 0; n < 20; ++n) AddRect(*p, Floor2F, 64 + 16 * n, 896, 80 + 16 * n, 880, 4);
  EccentricityWindowState w;
  CalcGravityAndEccentricity(*p, Floor2F);
  FillGravityGrid(*p, w, Floor2F);
  EXPECT_EQ(w.StringGrid23.ColCount(), 22);
  EXPECT_EQ(w.StringGrid23.Cell(20, 0), "A2-20");
  EXPECT_EQ(w.StringGrid23.Cell(20, 1), "軽い屋根");
  EXPECT_EQ(Rows(w.StringGrid23, 21, 0, 26), QStringList(27, QString()));
  // The twentieth X dimension line: 608 − 16 − 320 = 272, 336 px above the highest column.
  EXPECT_EQ(p->Balance.Gravity.Floors[Floor2F].CentroidDimRowsX[20], 608 - 336);
}

// Deactivation empties the rectangle rows of the floors shown that have rectangles; the refill brings them back.
TEST(GravityWindowGrids, DeactivationEmptiesActivationRefills) {
  for (int storeys : {1, 2}) {
    SCOPED_TRACE(storeys);
    auto p = TwoStoreyHouse();
    p->StoreyCount = storeys;
    EccentricityWindowState w;
    CalcGravityAndEccentricity(*p, Floor2F);
    CalcGravityAndEccentricity(*p, Floor1F);
    FillGravityGrid(*p, w, Floor2F);
    FillGravityGrid(*p, w, Floor1F);
    // A copy of the filled grids, so emptying and refilling can be compared cell by cell.
    const EccentricityWindowState filled = w;

    EmptyGravityRectRows(*p, w);
    // Columns 1 to 6 cover the five rectangles plus the spare; only rows 0 to 8 are cleared.
    for (int col = 1; col <= 6; ++col) EXPECT_EQ(Rows(w.StringGrid13, col, 0, 8), QStringList(9, QString()));
    // The label column and rows 9 to 26 of the results keep their texts.
    EXPECT_EQ(Column(w.StringGrid13, 0), Column(filled.StringGrid13, 0));
    EXPECT_EQ(Rows(w.StringGrid13, 1, 9, 26), Rows(filled.StringGrid13, 1, 9, 26));
    if (storeys == 2) {
      for (int col = 1; col <= 4; ++col) EXPECT_EQ(Rows(w.StringGrid23, col, 0, 8), QStringList(9, QString()));
    } else {
      // With one storey the upper grid is left exactly as it was.
      EXPECT_EQ(w.StringGrid23, filled.StringGrid23);
    }

    // The refill must give back both grids exactly as they were filled.
    RefillGravityGrids(*p, w);
    EXPECT_EQ(w.StringGrid13, filled.StringGrid13);
    EXPECT_EQ(w.StringGrid23, filled.StringGrid23);
  }
}

TEST(GravityWindowGrids, DeactivationWithoutRectanglesEmptiesNothing) {
  auto p = EmptyProject(2, 910);
  EccentricityWindowState w;
  // Cells planted without any rectangles must survive, showing that emptying does nothing when no
  // floor has rectangles.
  w.StringGrid13.SetCell(1, 0, "kept");
  w.StringGrid23.SetCell(1, 3, "kept");
  EmptyGravityRectRows(*p, w);
  EXPECT_EQ(w.StringGrid13.Cell(1, 0), "kept");
  EXPECT_EQ(w.StringGrid23.Cell(1, 3), "kept");
}

// The eccentricity button fills the window's grids through the chain.
TEST(GravityWindowGrids, TheChainFillsBothGrids) {
  auto p = TwoStoreyHouse();
  CalcWindowState w;
  // The whole chain runs through the launcher, and its grids end up in w.Fes; the run must report
  // Ok.
  ASSERT_TRUE(RunEccentricityCalculation(*p, w).Ok);
  EXPECT_EQ(Rows(w.Fes.StringGrid13, 1, 0, 7),
            QStringList({"A1-1", "2F床", "2.9", "56.55", "3.76", "616.62", "3.76", "616.62"}));
  // Row 15 holds Xg: 4.29 for the lower floor of two storeys, and 4.04 for the upper one.
  EXPECT_EQ(w.Fes.StringGrid13.Cell(1, 15), "4.29");
  EXPECT_EQ(Rows(w.Fes.StringGrid23, 2, 0, 7),
            QStringList({"A2-2", "2F小屋収", "2.0", "3.53", "7.52", "53.09", "4.70", "33.18"}));
  EXPECT_EQ(w.Fes.StringGrid23.Cell(1, 15), "4.04");
}

}  // namespace
