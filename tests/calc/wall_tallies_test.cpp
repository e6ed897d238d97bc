// The wall tallies give every kind's length per grid line, the kinds with length in list order with their
// page positions, and line values and floor totals rounded after each kind; core only, on hand-set tables.

#include <gtest/gtest.h>

#include <vector>

#include "CalcFixtures.h"
#include "calc/WallTallies.h"
#include "model/Numbers.h"

namespace {

struct Wall {
  int x1, y1, x2, y2, mult;
};

// Puts walls and their kind list (in order of first appearance) into a table.
void SetTable(ProjectData& p, Floor f, WallClass c, Dir d, const std::vector<Wall>& walls,
              std::vector<int> kinds = {}) {
  CalcResults& r = p.Calc;
  WallTable& t = c == WallClass::Bearing ? r.BearingWalls[f][d] : r.QuasiWalls[f][d];
  MultiplierKindList& k = c == WallClass::Bearing ? r.BearingMultiplierKinds[f][d] : r.QuasiMultiplierKinds[f][d];
  int& kc = c == WallClass::Bearing ? r.BearingMultiplierKindCount[f][d] : r.QuasiMultiplierKindCount[f][d];
  t = {};
  k = {};
  for (std::size_t i = 0; i < walls.size(); ++i) {
    const Wall& w = walls[i];
    t[i + 1].F = {w.x1, w.y1, w.x2, w.y2, w.mult, 0, 0, 0, 2, 0};
    if (kinds.empty() || std::find(kinds.begin(), kinds.end(), w.mult) == kinds.end()) kinds.push_back(w.mult);
  }
  kc = static_cast<int>(kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) k[i + 1] = kinds[i];
}

TEST(WallTallies, ModuleFactors) {
  const struct {
    int module;
    double metres;
  } cases[] = {{910, 2.73}, {940, 2.82}, {985, 2.955}, {1000, 3.0}, {900, 0.0}};
  for (const auto& c : cases) {
    auto p = CalcProject();
    p->GridModule = c.module;
    SetTable(*p, Floor1F, WallClass::Bearing, DirX, {{64, 896, 160, 896, 25}});
    TallyBearingWallsX_1F(*p);
    const auto& row = p->Calc.BearingKindLengthsX[Floor1F][1];
    EXPECT_NEAR(row[109], c.metres, 1e-12) << c.module;
    EXPECT_EQ(p->Calc.BearingQuantityPerLineX[Floor1F][110], RoundFixed(c.metres * 2.5, 2)) << c.module;
  }
}

TEST(WallTallies, WallsOffTheLinesCountNowhere) {
  auto p = CalcProject();
  // y 28 lies between lines, 900 below the plan, 24 above it; 40 is line 2.
  SetTable(*p, Floor1F, WallClass::Bearing, DirX,
           {{64, 28, 128, 28, 37}, {64, 900, 128, 900, 37}, {64, 24, 128, 24, 37}, {64, 40, 128, 40, 37}});
  TallyBearingWallsX_1F(*p);
  const auto& row = p->Calc.BearingKindLengthsX[Floor1F][1];
  EXPECT_DOUBLE_EQ(row[2], 1.82);
  EXPECT_DOUBLE_EQ(row[110], 1.82);
  EXPECT_EQ(p->Calc.BearingQuantityPerLineX[Floor1F][110], 6.73);  // 1.82 x 3.7 = 6.734
}

// A kind whose walls all lie off the lines is removed; the next kinds move up
// and take the next positions. Along Y the positions run 39, 84, ...
TEST(WallTallies, KindsWithoutLengthAreRemoved) {
  for (Dir d : {DirX, DirY}) {
    auto p = CalcProject();
    if (d == DirX)
      SetTable(*p, Floor2F, WallClass::Quasi, d,
               {{64, 896, 128, 896, 960}, {64, 28, 128, 28, 1200}, {64, 864, 96, 864, 832}});
    else
      SetTable(*p, Floor2F, WallClass::Quasi, d,
               {{64, 896, 64, 832, 960}, {60, 896, 60, 832, 1200}, {96, 896, 96, 864, 832}});
    TallyWalls(*p, Floor2F, WallClass::Quasi, d);
    const int lines = d == DirX ? 109 : 77;
    auto row = [&](int k) -> const double* {
      return d == DirX ? p->Calc.QuasiKindLengthsX[Floor2F][static_cast<std::size_t>(k)].data()
                       : p->Calc.QuasiKindLengthsY[Floor2F][static_cast<std::size_t>(k)].data();
    };
    EXPECT_DOUBLE_EQ(row(1)[lines + 3], 0.96);
    EXPECT_DOUBLE_EQ(row(2)[lines + 3], 0.832);
    EXPECT_EQ(row(3)[lines + 3], 0.0);
    EXPECT_EQ(row(1)[lines + 2], d == DirX ? 864 : 39);
    EXPECT_EQ(row(2)[lines + 2], d == DirX ? 808 : 84);
    const double total = d == DirX ? p->Calc.QuasiQuantityPerLineX[Floor2F][110]
                                   : p->Calc.QuasiQuantityPerLineY[Floor2F][78];
    EXPECT_EQ(total, RoundFixed(RoundFixed(1.82 * 0.96, 2) + 0.91 * 0.832, 2));
  }
}

// The floor total is built from the kind totals, rounded after each kind,
// and not from the rounded line values: 2 x 0.985 x 2.5 = 4.925 gives 4.93,
// while the two lines give 2.46 each.
TEST(WallTallies, FloorTotalUnlikeTheSumOfItsRoundedLines) {
  auto p = CalcProject();
  p->GridModule = 985;
  SetTable(*p, Floor1F, WallClass::Bearing, DirY, {{64, 896, 64, 864, 25}, {96, 896, 96, 864, 25}});
  TallyBearingWallsY_1F(*p);
  const auto& perLine = p->Calc.BearingQuantityPerLineY[Floor1F];
  EXPECT_EQ(FormatFixed(perLine[1], 2), "2.46");
  EXPECT_EQ(FormatFixed(perLine[5], 2), "2.46");
  EXPECT_EQ(FormatFixed(perLine[78], 2), "4.93");
  EXPECT_EQ(perLine[79], 0.0);
  EXPECT_EQ(perLine[80], 0.0);
}

// Twelve quasi-bearing kinds (multiplier x opening reduction) are all
// tallied, the positions going on at 920 - 56 n.
TEST(WallTallies, TwelveKindsAllTallied) {
  auto p = CalcProject();
  std::vector<Wall> walls;
  double expected = 0;
  for (int k = 0; k < 12; ++k) {
    walls.push_back({64, 896 - 32 * k, 96, 896 - 32 * k, 500 + 50 * k});
    expected = RoundFixed(expected + 0.91 * (500 + 50 * k) / 1000.0, 2);
  }
  SetTable(*p, Floor1F, WallClass::Quasi, DirX, walls);
  TallyQuasiWallsX_1F(*p);
  const auto& rows = p->Calc.QuasiKindLengthsX[Floor1F];
  for (int k = 1; k <= 12; ++k) {
    EXPECT_DOUBLE_EQ(rows[static_cast<std::size_t>(k)][110], 0.91) << k;
    EXPECT_EQ(rows[static_cast<std::size_t>(k)][111], 920 - 56 * k) << k;
    EXPECT_DOUBLE_EQ(rows[static_cast<std::size_t>(k)][112], (500 + 50 * (k - 1)) / 1000.0) << k;
  }
  EXPECT_EQ(rows[13][110], 0.0);
  EXPECT_EQ(p->Calc.QuasiQuantityPerLineX[Floor1F][110], expected);
}

// With nine kinds that have length before it, a tenth kind without length
// stays in the last row with its multiplier and no position.
TEST(WallTallies, LastRowKeepsAKindWithoutLength) {
  auto p = CalcProject();
  std::vector<Wall> walls;
  for (int k = 0; k < 9; ++k) walls.push_back({64, 896 - 32 * k, 96, 896 - 32 * k, 10 + k});
  walls.push_back({64, 30, 96, 30, 40});
  SetTable(*p, Floor1F, WallClass::Bearing, DirX, walls);
  TallyBearingWallsX_1F(*p);
  const auto& rows = p->Calc.BearingKindLengthsX[Floor1F];
  EXPECT_EQ(rows[10][112], 4.0);
  EXPECT_EQ(rows[10][111], 0.0);
  EXPECT_EQ(rows[10][110], 0.0);
  EXPECT_EQ(rows[9][111], 920 - 56 * 9);
}

TEST(WallTallies, EmptyTablesAndRunningTwice) {
  auto p = CalcProject();
  p->Calc.BearingQuantityPerLineX[Floor1F][5] = 3;
  p->Calc.BearingKindLengthsX[Floor1F][2][5] = 3;
  TallyBearingWallsX_1F(*p);
  EXPECT_EQ(p->Calc.BearingQuantityPerLineX[Floor1F], GridLineTableX{});
  EXPECT_EQ(p->Calc.BearingKindLengthsX[Floor1F], KindLineTableX{});

  SetTable(*p, Floor1F, WallClass::Bearing, DirX, {{64, 896, 128, 896, 37}, {96, 864, 224, 864, 25}});
  TallyBearingWallsX_1F(*p);
  const auto once = std::make_unique<CalcResults>(p->Calc);
  TallyBearingWallsX_1F(*p);
  EXPECT_EQ(p->Calc.BearingQuantityPerLineX, once->BearingQuantityPerLineX);
  EXPECT_EQ(p->Calc.BearingKindLengthsX, once->BearingKindLengthsX);
}

}  // namespace
