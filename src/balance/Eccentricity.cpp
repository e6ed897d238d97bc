#include "balance/Eccentricity.h"

#include "model/ProjectData.h"

void SetEccentricityPlanOrigin(ProjectData&) {}
void CalcRigidityTable(ProjectData&, Floor) {}
void CalcRigidityCentre(ProjectData&, Floor) {}
void CalcTorsionTable(ProjectData&, Floor) {}
