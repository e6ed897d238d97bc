#pragma once
// The eccentricity calculation of each floor: the plan origin, the rigidity
// table and centre, and the torsion table (the centre of gravity and the
// ratios are in balance/Gravity.h).
//
// These procedures do nothing yet; the eccentricity window's calculation fills
// them in place. The launcher runs them in their order.
//
// Documented names: CalcRigidityTable_1F / _2F are CalcRigidityTable(p, Floor1F
// / Floor2F), and likewise CalcRigidityCentre_1F / _2F and
// CalcTorsionTable_1F / _2F.

#include "model/Records.h"

struct ProjectData;

void SetEccentricityPlanOrigin(ProjectData& p);
void CalcRigidityTable(ProjectData& p, Floor floor);
void CalcRigidityCentre(ProjectData& p, Floor floor);
void CalcTorsionTable(ProjectData& p, Floor floor);
