#pragma once
// The centre of gravity of each floor from its centroid rectangles, the
// eccentric distances, elastic radii and eccentricity ratios, and the gravity
// grid of the eccentricity window.
//
// These procedures do nothing yet; the eccentricity window's calculation fills
// them in place. Documented names: CalcGravityAndEccentricity_1F / _2F are
// CalcGravityAndEccentricity(p, Floor1F / Floor2F); likewise FillGravityGrid_1F / _2F.

#include "model/Records.h"

struct ProjectData;

void CalcGravityAndEccentricity(ProjectData& p, Floor floor);
void FillGravityGrid(ProjectData& p, Floor floor);
