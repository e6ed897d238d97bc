#include "balance/Gravity.h"

#include "model/ProjectData.h"

void CalcGravityAndEccentricity(ProjectData&, Floor) {}
void FillGravityGrid(ProjectData&, Floor) {}
