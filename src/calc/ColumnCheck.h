#pragma once
// The column small-diameter check (柱の小径) of one floor: every column's
// situation (class), the size the quick table requires for it and the verdict,
// written into the column records and listed in the floor's table; and the
// marks of the verdicts on the floor's plan.
//
// The per-floor procedures: CheckColumnDiameters_1F / _2F are
// CheckColumnDiameters(p, w, Floor1F / Floor2F); DrawColumnCheck_1F / _2F are
// DrawColumnCheck(c, p, Floor1F / Floor2F). The tables are StringGrid41 (1F)
// and StringGrid42 (2F) of the calculation window.

#include <QString>

#include "model/Records.h"

struct ProjectData;
struct CalcWindowState;
class Canvas;
class ResultGrid;

// Classes of PlanColumn::Class.
constexpr int kColumnClassOneStorey = 1;  // 1F: 平屋 (outside the upper floor); 2F: 2階
constexpr int kColumnClassUnderUpper = 2;  // 1F: 2F直下

// The size code of a required-size text: "90" 1, "105" 2, "120" 3; 0 for any
// other text (no lookup made, or a lookup that found no row).
int ColumnSizeCode(const QString& text);
// "90", "105" or "120" for a size code 1 to 3; empty for any other code.
QString ColumnSizeText(int code);

// Sorts the floor's columns (whole records, by X ascending, then Y descending;
// entries without a position go behind), classes them, gives each the required
// size code of its class and judges it: Result 1 when its size code reaches the
// required one, 0 when not. A column whose required text is none of the three
// sizes gets RequiredSize 0 and Result 0 and counts as unjudged. The ground
// floor reads the upper floor's quarter rectangles (edges included) only in a
// two-storey project. Then fills the floor's table: a header row and a row per
// column.
void CheckColumnDiameters(ProjectData& p, CalcWindowState& w, Floor floor);

// The floor's table of CalcWindowState: StringGrid41 or StringGrid42.
ResultGrid& ColumnCheckGrid(CalcWindowState& w, Floor floor);
const ResultGrid& ColumnCheckGrid(const CalcWindowState& w, Floor floor);

// The marks of the last check on the floor's plan, in key-plan coordinates: a
// fuchsia ring for a column that passed, a navy cross for one that failed,
// nothing for an unjudged one; the size label beside each; then the legend.
// Reads the project only.
void DrawColumnCheck(Canvas& c, const ProjectData& p, Floor floor);

// The paint of a 柱の小径 page: the plan grid (its X names at the scroll
// position scrollV), then the marks of the last check.
void PaintColumnCheckPage(Canvas& c, const ProjectData& p, Floor floor, int scrollV);
