#pragma once
// The wall tallies as steps of the calculation chains: one routine over floor,
// wall class and direction (TallyBearingWallsX_1F ... TallyQuasiWallsY_2F).

#include "model/Records.h"

struct ProjectData;

enum class WallClass { Bearing, Quasi };

// Rewrites the per-line and kind tables of one floor, class and direction from
// its calculation wall table.
void RunWallTally(ProjectData& p, Floor floor, WallClass wallClass, Dir dir);
