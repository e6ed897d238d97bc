#pragma once
// The small two-storey house of the direct-below page and window tests, with
// every figure the pages show worked by hand.

#include "file/ChangeGuard.h"
#include "DirectBelowPlans.h"
#include "balance/DirectBelow.h"

namespace direct_below_test {

// The small house of these tests, 910 mm module (m / 32 = 0.0284375 m a pixel).
//
// Along X (rows y = 32 + 8r):
//   y400 (r 46, even): upper wall 96..224 over the lower wall 64..160      -> line 128 px 3.64, overlap 96..160 64 px 1.82
//   y408 (r 47, odd):  upper window 64..128 over the lower door 64..128    -> line 64 px 1.82, overlap 64 px 1.82
//   totals: line 192 px 5.46, overlap 128 px 3.64
// Along Y (lines x = 64 + 8p; a wall from its lower end up):
//   x72  (p 1):  upper wall 800 up to 736, nothing below                   -> line 64 px 1.82
//   x88  (p 3):  upper door 300 up to 268, nothing below                   -> line 32 px 0.91
//   x112 (p 6):  upper wall 600 up to 536 inside the lower wall 640..500   -> line 64 px 1.82, overlap 64 px 1.82
//   x672 (p 76): upper wall 400 up to 272 over the lower wall 352..208     -> line 128 px 3.64, overlap 352..272
//                80 px: 2.275 -> 2.28
//   totals: line 288 px 8.19, overlap 144 px 4.095 -> 4.10 (written 4.1)
// Wall ratio (3.64 + 4.10) / (5.46 + 8.19) = 7.74 / 13.65 = 0.567 -> 0.57.
// Columns (upper, with the lower ones at (96,400), (160,400), (96,408), (112,600)):
//   (96,400) and (160,400) on r 46, (96,408) on r 47 stand on lower columns; (104,600) on r 71 is 8 px off.
//   -> r 46: 2 of 2, r 47: 1 of 1, r 71: 0 of 1; totals 3 of 4, ratio 0.75.
constexpr int kY = kTurn;  // a Y stretch {x, a, b} runs from y = 960 − a up to 960 − b

inline void BuildHouse(ProjectData& p) {
  AddWall(p, Floor2F, DirX, {400, 96, 224});
  AddOpening(p, Floor2F, DirX, {408, 64, 128}, 3);
  AddWall(p, Floor1F, DirX, {400, 64, 160});
  AddOpening(p, Floor1F, DirX, {408, 64, 128}, 2);

  AddWall(p, Floor2F, DirY, {72, kY - 800, kY - 736});
  AddOpening(p, Floor2F, DirY, {88, kY - 300, kY - 268}, 2);
  AddWall(p, Floor2F, DirY, {112, kY - 600, kY - 536});
  AddWall(p, Floor2F, DirY, {672, kY - 400, kY - 272});
  AddWall(p, Floor1F, DirY, {672, kY - 352, kY - 208});
  AddWall(p, Floor1F, DirY, {112, kY - 640, kY - 500});

  for (auto [x, y] : {std::pair{96, 400}, {160, 400}, {96, 408}, {104, 600}}) AddColumn(p, Floor2F, x, y);
  for (auto [x, y] : {std::pair{96, 400}, {160, 400}, {96, 408}, {112, 600}}) AddColumn(p, Floor1F, x, y);
}

// The calculation as the launcher runs it: the lists, both ratios and the done flag.
inline void Calculate(ProjectData& p) {
  CalcDirectBelow(p);
  p.Calc.CalcDone_2Storey[6] = 1;
  RecordCalculation(p, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
}

}  // namespace direct_below_test
