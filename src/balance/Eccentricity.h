#pragma once
// The eccentricity calculation of each floor: the plan origins and column
// extents, the rigidity table with its dimension lines, the centre of rigidity,
// and the torsion table with its dimension lines (the centre of gravity and the
// ratios are in balance/Gravity.h). These routines compute and store only; the
// pages of the eccentricity window draw what they store
// (balance/EccentricityPages.h).
//
// The per-floor procedures: CalcRigidityTable_1F / _2F are CalcRigidityTable(p, Floor1F
// / Floor2F), and likewise CalcRigidityCentre_1F / _2F and
// CalcTorsionTable_1F / _2F.

// The rest of the eccentricity calculation, for the callers of the whole of it.
#include "balance/Gravity.h"
#include "model/Records.h"

struct ProjectData;

// Origins (64, 1056) and (64, 896) and the column extents of the floors present.
void SetEccentricityPlanOrigin(ProjectData& p);
// Coordinates, moments and sums of the floor's wall lines, and the dimension
// lines of its rigidity page. Reads the floor's per-line tallies, writes none.
void CalcRigidityTable(ProjectData& p, Floor floor);
// Xs, Ys and their pixel place; all four 0 unless ΣLx > 0 and ΣLy > 0.
void CalcRigidityCentre(ProjectData& p, Floor floor);
// Distances from the centre of rigidity, the torsion terms and sums, and the
// dimension lines of the torsion page.
void CalcTorsionTable(ProjectData& p, Floor floor);

// Whether the floor's wall tallies give a centre of rigidity (ΣLx > 0 and ΣLy > 0).
bool HasRigidityCentre(const ProjectData& p, Floor floor);
// The extents that the floor's pages stack their dimension lines from: the
// whole house's on the 1F, the upper floor's own on the 2F.
int DimensionExtentMaxX(const ProjectData& p, Floor floor);
int DimensionExtentMinY(const ProjectData& p, Floor floor);
// Plan y of horizontal line j (1..109) and x of vertical line i (1..77) on the
// rigidity and torsion plans.
constexpr int EccLineY(int j) { return 184 + 8 * j; }
constexpr int EccLineX(int i) { return 56 + 8 * i; }
