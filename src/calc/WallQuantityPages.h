#pragma once
// The wall-quantity plan pages of the calculation-table window (耐力壁-1F,
// 耐力壁-2F, 準耐力-1F, 準耐力-2F): every wall of the calculation wall tables as
// a bar with its multiplier over the lowered grid, the X tally in the table
// right of the plan (one row per horizontal input-grid line) and the Y tally
// in the table above it (one column per vertical line).
//
// A page is refreshed first (its tallies run and land in the project data) and
// painted afterwards; the paint only reads. Paint order: background, X bars,
// Y bars, X table, Y table. Page coordinates are plan coordinates lowered by
// 160 px.
//
// Each routine exists once with floor, wall class and direction as arguments.
// The pages' own names for them:
//   DrawBearingWallsX_1F, DrawBearingWallsY_1F, DrawBearingWallsX_2F,
//   DrawBearingWallsY_2F, DrawQuasiWallsX_1F, DrawQuasiWallsY_1F,
//   DrawQuasiWallsX_2F, DrawQuasiWallsY_2F                    -> DrawWallBars
//   the writing of TallyBearingWallsX_1F ... TallyQuasiWallsY_2F -> WriteWallTally
//   (the computing half of those tallies is TallyWalls in calc/WallTallies.h)

#include "calc/WallTallies.h"
#include "model/Records.h"

class Canvas;
struct ProjectData;

// The bars and labels of one calculation wall table (entries 1 to its count).
void DrawWallBars(Canvas& c, const ProjectData& p, Floor f, WallClass wc, Dir d);

// Writes one tally's tables as the last run of TallyWalls left them: kind
// lengths, kind totals and multipliers, line quantities and the floor total.
void WriteWallTally(Canvas& c, const ProjectData& p, Floor f, WallClass wc, Dir d);

// The size a page needs for the kind rows its tallies left: the window's
// 970 × 1120, wider where X kinds continue right of the X table and taller
// where Y kinds run below the page (KindPlace).
struct WallPageSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const WallPageSize&) const = default;
};
WallPageSize WallQuantityPageSize(const ProjectData& p, Floor f, WallClass wc);

// The computing steps of a page: the X and Y tallies of its floor and class.
void RefreshWallQuantityPage(ProjectData& p, Floor f, WallClass wc);

// The whole page from the stored tallies: background, bars, tables.
void DrawWallQuantityPage(Canvas& c, const ProjectData& p, Floor f, WallClass wc);
