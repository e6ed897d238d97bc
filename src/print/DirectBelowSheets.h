#pragma once
// The direct-below sheets of print group 6, on grid form D: 直-1 (壁直下率計算書,
// PrintWallDirectBelowSheet) and 直-2 (柱直下率計算書, PrintColumnDirectBelowSheet).
//
// Both draw the upper floor's lines over the grid, white bars where no lower
// frame stands under them and filled bars over the parts that stand on one
// (black on 直-1, grey on 直-2), the figure of every grid row in the table
// right of the plan and the totals. 直-1 adds the lengths of the vertical grid
// lines in the table below the plan and the wall ratio box; 直-2 the upper
// columns (a ring where no lower column stands below, a filled square where
// one does), the counts per row and the column ratio box.
//
// They run no part of the direct-below calculation: they read the lists and
// tallies as its last run left them.
// - 直-1 writes the four total lengths in metres (DirectBelowLineLengthX …),
//   as the wall page does, but neither their "0.00" texts nor
//   WallDirectBelowRatio: its box shows the texts and the ratio worked from
//   the sheet's own four totals, so it always agrees with the tables beside it
//   (ratio 0 when the upper lines have no length).
// - 直-2 runs the column ratio step, so it writes the two column totals, their
//   texts, ColumnDirectBelowRatio and its text exactly as the column page does
//   ("0/0" and "= －" with no counted upper column).

#include <QString>

#include "print/SheetFrame.h"

struct ProjectData;

// 直-1 and 直-2, each one job of one page. Return false when the target is not ready.
bool PrintWallDirectBelowSheet(PrintTarget& target, ProjectData& p, const QString& planName);
bool PrintColumnDirectBelowSheet(PrintTarget& target, ProjectData& p, const QString& planName);

// The contents alone, on a sheet already framed.
void DrawWallDirectBelowSheet(SheetPage& page, ProjectData& p);
void DrawColumnDirectBelowSheet(SheetPage& page, ProjectData& p);
