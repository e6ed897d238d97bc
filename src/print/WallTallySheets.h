#pragma once
// The tally sheets of the wall-quantity group: for one floor and one wall
// class the walls of the calculation tables as grey bars with their
// multipliers on the plan grid (form B1), the X tally in the table right of
// the plan (one row per horizontal input-grid line: the length of each
// multiplier kind and the line's Lx) and the Y tally in the table above it
// (one column per vertical line: kind lengths and Ly), with the kind lengths,
// the kinds' multipliers and the floor totals. They compute nothing: they
// print the tallies and wall copies as the last calculation left them.
//
// No text runs into another: a bar's label or a table's figure that would run
// into one written before it (or into the grid's labels) moves the least
// that clears it, labels along or away from their bars, figures down their
// column (X table) or across their row (Y table).
//
// One routine over floor and class; the sheet procedures per floor and class:
//   PrintBearingWallTally_1F  壁量-3  PrintWallTally(…, Floor1F, WallClass::Bearing, …)
//   PrintQuasiWallTally_1F    壁量-5  PrintWallTally(…, Floor1F, WallClass::Quasi, …)
//   PrintBearingWallTally_2F  壁量-7  PrintWallTally(…, Floor2F, WallClass::Bearing, …)
//   PrintQuasiWallTally_2F    壁量-9  PrintWallTally(…, Floor2F, WallClass::Quasi, …)
//
// The tables hold three kinds a direction. Every further three kinds get a
// further page drawn like the first (frame, boxes, grid, bars, the Lx and Ly
// lines with their totals) with the next kinds, by their rank among the kinds
// with length, in the three kind places. A page whose direction has run out of
// kinds prints that table's Lx or Ly and total only.

#include <QString>

#include "calc/WallTallies.h"
#include "model/Records.h"
#include "print/SheetFrame.h"

struct ProjectData;

// The sheet of a floor and class: 壁量-3, 壁量-5, 壁量-7 or 壁量-9.
SheetId WallTallySheet(Floor f, WallClass wc);

// Pages of the sheet: the larger of the X and Y kind counts (kinds with a
// length and a place) divided by three, rounded up; at least one.
int WallTallyPageCount(const ProjectData& p, Floor f, WallClass wc);

// The sheet as one job. Returns false when the target is not ready.
bool PrintWallTally(PrintTarget& target, ProjectData& p, Floor f, WallClass wc, const QString& planName);

// The contents alone, every page, on a sheet already framed.
void DrawWallTally(SheetPage& page, const ProjectData& p, Floor f, WallClass wc);
