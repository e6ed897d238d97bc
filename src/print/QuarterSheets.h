#pragma once
// The sheets of print group 2 (四分割計算), the quarter division:
// - 壁率-1 (PrintWallRatioTable): the required side-end wall quantities of
//   both floors and the wall-ratio table, copied from the calculation
//   window's grids StringGrid37, StringGrid38 and StringGrid39;
// - 壁率-2, 3, 5, 6 (PrintQuarterAreaNS_1F, PrintQuarterAreaWE_1F,
//   PrintQuarterAreaNS_2F, PrintQuarterAreaWE_2F -> PrintQuarterArea): the
//   pieces of one floor in a pair of side-end bands over its bearing walls,
//   the pair's quarter lines and the piece grid (StringGrid31 to 34);
// - 壁率-4, 7 (PrintSideEndWalls_1F, PrintSideEndWalls_2F ->
//   PrintSideEndWalls): the bearing walls of one floor, side-end or central,
//   the quarter lines and the wall quantity of every grid line of the bands.
// They compute nothing: they print what the quarter division, the side-end
// tallies and the wall copies stored, and the grids as they stand.

#include <QString>

#include "calc/QuarterPages.h"
#include "model/Records.h"
#include "print/SheetFrame.h"

struct ProjectData;
struct CalcWindowState;

// The sheet of a floor and band pair, and of a floor's side-end walls.
SheetId QuarterAreaSheet(Floor floor, QuarterPage pair);
SheetId SideEndWallsSheet(Floor floor);

// Each returns false when the target is not ready.
bool PrintWallRatioTable(PrintTarget& target, ProjectData& p, const CalcWindowState& w, const QString& planName);
bool PrintQuarterArea(PrintTarget& target, ProjectData& p, const CalcWindowState& w, Floor floor, QuarterPage pair,
                      const QString& planName);
bool PrintSideEndWalls(PrintTarget& target, ProjectData& p, Floor floor, const QString& planName);

// The contents alone, on a sheet already framed.
void DrawWallRatioTable(SheetPage& page, const CalcWindowState& w);
// A piece grid longer than the first page goes on on further pages of the
// sheet: the header line, the grid's header row at y 280, then the rows at
// the first page's pitch and columns.
void DrawQuarterArea(SheetPage& page, const ProjectData& p, const CalcWindowState& w, Floor floor, QuarterPage pair);
void DrawSideEndWalls(SheetPage& page, const ProjectData& p, Floor floor);
