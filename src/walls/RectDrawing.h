#pragma once
// Drawing of the placed rectangles of the bearing-wall window, over the grid
// and the underlay of their page, and of the rubber rectangle drawn last:
// - quarter-division rectangles: filled in the button face, a 4 px border
//   inside the corners, green on 1F and olive on 2F (Kind 1), maroon (Kind 2),
//   nothing for any other Kind;
// - structural blocks: two fuchsia diagonals 2 px wide, the inside left open;
// - centroid rectangles: filled in the button face, a 4 px border, blue on 1F
//   and green on 2F, with the weight kind "(n)" near the lower-left corner,
//   on a box of the fill on 1F and without a box on 2F.
// Entries 1 to the count (at most the capacity), in order, so a later one lies
// over an earlier one. The quarter-division and centroid rectangles follow the
// zoom (a plan value v shows at 2v − 32 at 200 %; pen widths, offsets and the
// font stay as they are); the structural blocks are always drawn at their
// stored coordinates. The routines read the project and never write it.

#include "model/Records.h"
#include "walls/WallPages.h"

struct ProjectData;
class Canvas;

// The placed rectangles of a rectangle page's floor (nothing for other pages).
void DrawPlacedRects(Canvas& c, const ProjectData& p, WallPage page, Floor floor);

// One routine per kind with the floor as parameter: DrawQuarterRects_1F, _2F,
// DrawStructBlocks_1F, _2F, DrawCentroidRects_1F, _2F.

void DrawQuarterRects(Canvas& c, const ProjectData& p, Floor floor);
void DrawStructBlocks(Canvas& c, const ProjectData& p, Floor floor);
void DrawCentroidRects(Canvas& c, const ProjectData& p, Floor floor);

// A whole rectangle plan (PaintBox21/22, 31/32, 51/52): the page's grid, its
// underlay whatever UnderlayMode (the underlays draw only at 100 %), then the
// placed rectangles of the floor. Nothing for other pages.
void DrawRectPage(Canvas& c, const ProjectData& p, WallPage page, Floor floor, int scrollV, int scrollH);

// The rubber rectangle of a page, drawn last by its paint: an aqua 3 px
// inside-frame outline in exclusive-or, no fill, from the first point (snapped,
// in pixels of the zoom of the first press) to the mouse. Nothing unless a
// first point is pending on the page in use with its tool down.
void DrawRectRubberBand(Canvas& c, const ProjectData& p, WallPage page, Floor floor, bool toolDown);
