#pragma once
// The wall plans of print group 1, one routine over floor and class:
// 壁量-2 / 壁量-6, the bearing-wall plans (PrintBearingWallPlan_1F / _2F:
// columns, panel walls with their multipliers, mud walls, braces, room names,
// on the lower floor the table of the panel-wall specifications), and
// 壁量-4 / 壁量-8, the quasi-wall plans (PrintQuasiWallPlan_1F / _2F: columns
// and panel quasi walls with their multipliers and reductions, on the lower
// floor the table of the quasi-wall specifications and the opening
// reductions of both floors).
//
// They read the placed items, the kind multipliers as they are at print time
// and the texts the bearing-wall window shows (ProjectData::WallWindow), never
// the calculation tables: no calculation needs to have run.

#include <QString>

#include "model/Records.h"
#include "print/SheetFrame.h"

struct ProjectData;

enum class WallPlanClass { Bearing, Quasi };

// The sheet of a floor and class: 壁量-2, 壁量-6, 壁量-4 or 壁量-8.
SheetId WallPlanSheet(Floor floor, WallPlanClass cls);

// Prints the sheet as one job; false when the target is not ready.
bool PrintWallPlan(PrintTarget& target, ProjectData& p, Floor floor, WallPlanClass cls, const QString& planName);

// The contents alone (legend, grid, items, tables), on a sheet already framed.
void DrawWallPlan(SheetPage& page, const ProjectData& p, Floor floor, WallPlanClass cls);

// The size label of a brace type ("90", "45", "30", "15" for 1..4 and again
// for 5..8) and whether the type and its direction attribute make a hatched
// brace (1 or 2 with a single type, 3 with a crossed one).
QString BraceSizeLabel(int type);
bool BraceIsHatched(int type, int attr);
