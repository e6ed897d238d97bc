#pragma once
// The 1/4壁量 pages of the calculation-table window (1/4壁量（２F) and
// 1/4壁量（１F)): over the side-end background, the four quarter lines in
// aqua, the bearing walls (those in a side-end band dark with their
// multiplier, the others light), the wall quantity of every grid line inside a
// band and the band sums. A plan point (x, y) is drawn at (x, y + 160).
//
// A page is refreshed first (the segment copies and the band tallies land in
// the project data) and painted afterwards; the paint only reads. Paint order:
// background, quarter lines, X walls, Y walls, X values, Y values.
//
// Each routine exists once with the floor (and direction) as argument. The
// pages' own names for them:
//   DrawQuarterLines_1F, DrawQuarterLines_2F                     -> DrawQuarterLines
//   the drawing of DrawQuarterWallsX_1F ... DrawQuarterWallsY_2F -> DrawQuarterWalls
//     (their copying half is CopyBearingWallSegments in calc/SideEnd.h)
//   the writing of TallySideEndWallsX_1F ... TallySideEndWallsY_2F -> WriteSideEndTally
//     (their computing half is TallySideEndWalls in calc/SideEnd.h)

#include "model/Records.h"

class Canvas;
struct ProjectData;

// The quarter lines N, S, W, E: aqua, 4 px, solid.
void DrawQuarterLines(Canvas& c, const ProjectData& p, Floor f);

// The bearing-wall segments of the floor and direction as bars: a wall on a
// band's side of its quarter line (the line itself included) grey with a black
// outline and its multiplier, any other silver with a grey outline and no label.
void DrawQuarterWalls(Canvas& c, const ProjectData& p, Floor f, Dir d);

// The line values of the two bands of a direction as the last tally left them,
// each band followed by its sum in blue: north and south sums always, west and
// east sums only when not 0.
void WriteSideEndTally(Canvas& c, const ProjectData& p, Floor f, Dir d);

// The computing steps of a page: the segment copies and the band tallies.
void RefreshSideEndPage(ProjectData& p, Floor f);

// The whole page from the stored results.
void DrawSideEndPage(Canvas& c, const ProjectData& p, Floor f);
