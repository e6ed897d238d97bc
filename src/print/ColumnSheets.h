#pragma once
// The column sheets of print group 3: 柱-1 the table of every column's design
// and required size with its judgement (PrintColumnCheckTable), and the plans
// 柱-2 and 柱-3 that mark each column as fit (ring) or unfit (cross) with its
// size (PrintColumnPlan_1F / _2F are PrintColumnPlan(…, Floor1F / Floor2F)).
// They compute nothing: the table copies the calculation window's column
// grids StringGrid41 (1F) and StringGrid42 (2F), the plans read the column
// records as the column check left them.

#include <QString>

#include "model/Records.h"
#include "print/SheetFrame.h"

struct ProjectData;
struct CalcWindowState;

// 柱-1. An upper floor of more than 70 columns continues on a second page.
// Returns false when the target is not ready.
bool PrintColumnCheckTable(PrintTarget& target, ProjectData& p, const CalcWindowState& w,
                           const QString& planName);

// 柱-2 (1F) or 柱-3 (2F). Returns false when the target is not ready.
bool PrintColumnPlan(PrintTarget& target, ProjectData& p, Floor floor, const QString& planName);

// The contents alone, on a sheet already framed.
void DrawColumnCheckTable(SheetPage& page, const ProjectData& p, const CalcWindowState& w);
void DrawColumnPlan(SheetPage& page, const ProjectData& p, Floor floor);
