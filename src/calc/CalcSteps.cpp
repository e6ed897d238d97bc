#include "calc/CalcSteps.h"

// MERGE SEAM: the wall tallies are built on another branch. Until that branch
// comes in, a tally step leaves the tables as they are; at the merge this body
// becomes a call of that branch's tally routine.
void RunWallTally(ProjectData&, Floor, WallClass, Dir) {}
