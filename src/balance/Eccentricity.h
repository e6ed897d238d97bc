#pragma once
// The eccentricity calculation of each floor: the plan origin, the rigidity
// table and centre, the torsion table, the centre of gravity with the
// eccentricity ratios, and the gravity grid of the eccentricity window.
//
// These procedures do nothing yet; the eccentricity window's calculation fills
// them in place. The launcher runs them in their order.
//
// Documented names: CalcRigidityTable_1F / _2F are CalcRigidityTable(p, Floor1F
// / Floor2F), and likewise CalcRigidityCentre_1F / _2F,
// CalcTorsionTable_1F / _2F, CalcGravityAndEccentricity_1F / _2F and
// FillGravityGrid_1F / _2F.

#include "model/Records.h"

struct ProjectData;

void SetEccentricityPlanOrigin(ProjectData& p);
void CalcRigidityTable(ProjectData& p, Floor floor);
void CalcRigidityCentre(ProjectData& p, Floor floor);
void CalcTorsionTable(ProjectData& p, Floor floor);
void CalcGravityAndEccentricity(ProjectData& p, Floor floor);
void FillGravityGrid(ProjectData& p, Floor floor);
