#pragma once
// The wall tallies: per floor, wall class and direction, the length of every
// multiplier kind on every input-grid line, the wall quantity of every line
// (length x multiplier) and the floor total. They only compute; the plan pages
// draw what they leave in the per-line and kind tables.
//
// Named per floor, class and direction: TallyBearingWallsX_1F,
// TallyBearingWallsY_1F, TallyQuasiWallsX_1F, TallyQuasiWallsY_1F and their
// _2F twins.

#include "model/Records.h"

struct ProjectData;

enum class WallClass { Bearing, Quasi };

// Length in metres of a wall of `pixels` on the given module (910, 940, 985,
// 1000 mm); 0 for any other module.
double WallLengthMetres(int pixels, int gridModule);

// Page place of the n-th kind with length (n from 1), kept in the kind row:
// for X walls the x of its column, 920 − 56·n from right to left while that
// lies on the page (kinds 1 to 16), then 920 + 56·(n − 16) right of the X
// table (the page grows to the right); for Y walls the y of its row, 45·n − 6
// (past the 23rd kind the page grows downwards).
int KindPlace(Dir d, int n);
// The kinds whose X columns fit left of the line-quantity column.
inline constexpr int kKindsLeftOfTotals = 16;

void TallyWalls(ProjectData& p, Floor f, WallClass c, Dir d);

void TallyBearingWallsX_1F(ProjectData& p);
void TallyBearingWallsY_1F(ProjectData& p);
void TallyQuasiWallsX_1F(ProjectData& p);
void TallyQuasiWallsY_1F(ProjectData& p);
void TallyBearingWallsX_2F(ProjectData& p);
void TallyBearingWallsY_2F(ProjectData& p);
void TallyQuasiWallsX_2F(ProjectData& p);
void TallyQuasiWallsY_2F(ProjectData& p);
