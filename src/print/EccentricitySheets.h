#pragma once
// The sheets of print group 5 (偏心率計算), the eccentricity:
// - 偏-1 (PrintEccentricityTable): the result rows of both floors' gravity
//   grids (StringGrid13, StringGrid23) side by side, with the judgement of
//   each floor's ratios against 0.3;
// - 偏-2, 偏-5 (PrintStiffnessCentrePlan_1F / _2F) and 偏-3, 偏-6
//   (PrintTorsionPlan_1F / _2F) -> PrintEccentricityPlan: one floor's bearing
//   walls on grid C with the rigidity or the torsion table along the plan's
//   edges, the dimension lines, and on the torsion sheets the marks 剛 and 重;
// - 偏-4, 偏-7 (PrintGravityCentrePlan_1F / _2F -> PrintGravityCentrePlan):
//   one floor's centroid rectangles on grid A with their dimension lines and
//   the gravity grid turned through a right angle below the plan.
// They compute nothing but page positions and the judgement: the print run
// renews what they print just before the group (RefillEccentricityGroup).

#include <QString>

#include "model/Records.h"
#include "print/SheetFrame.h"

struct ProjectData;
struct CalcWindowState;
struct EccentricityWindowState;

enum class EccPlanKind { Rigidity, Torsion };

SheetId EccentricityPlanSheet(Floor floor, EccPlanKind kind);
SheetId GravityCentrePlanSheet(Floor floor);

// The judgement of a floor on 偏-1: "<= 0.3 OK" when both ratios are at most
// 0.30 (compared in whole hundredths, as they are stored), "> 0.3 NG"
// otherwise, and also when the floor's ratios are not computable or a wall
// sum of the floor is not positive (no centre of rigidity, no ratio).
QString EccentricityJudgement(const ProjectData& p, Floor floor);

// Every figure of the group from one run: the compute steps of the
// eccentricity chain in the launcher's order (no window, no flag), then the
// gravity grids the sheets read, lower floor first. Returns why a step
// stopped, empty when it ran through.
QString RefillEccentricityGroup(ProjectData& p, CalcWindowState& w);

// Each returns false when the target is not ready.
bool PrintEccentricityTable(PrintTarget& target, ProjectData& p, const EccentricityWindowState& w,
                            const QString& planName);
bool PrintEccentricityPlan(PrintTarget& target, ProjectData& p, Floor floor, EccPlanKind kind,
                           const QString& planName);
bool PrintGravityCentrePlan(PrintTarget& target, ProjectData& p, const EccentricityWindowState& w, Floor floor,
                            const QString& planName);

// The contents alone, on a sheet already framed.
void DrawEccentricityTable(SheetPage& page, const ProjectData& p, const EccentricityWindowState& w);
void DrawEccentricityPlan(SheetPage& page, ProjectData& p, Floor floor, EccPlanKind kind);
void DrawGravityCentrePlan(SheetPage& page, const ProjectData& p, const EccentricityWindowState& w, Floor floor);
