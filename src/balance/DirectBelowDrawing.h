#pragma once
// The two pages of the direct-below window (直下率), drawn on a Canvas at the
// 100 % plan scale from the key plan and the direct-below results.
//
// 壁直下率 (PaintBox41): the bare grid with the table frames, the lower floor
// in grey, the upper floor's lines along X (fuchsia, the parts standing on a
// lower frame navy over them) with the legend and the X columns of the length
// table, then the lines along Y with the Y rows of the table and the ratio box.
// 柱直下率 (PaintBox42): the grid, the lower floor, all the upper bars, the
// upper columns (a fuchsia ring where no lower column stands below, a navy
// square where one does), the legend, the counts per row and the ratio box.
//
// Compute, then paint: RefreshWallDirectBelowPage and
// RefreshColumnDirectBelowPage run the page's ratio step before the page is
// repainted; the drawing only reads. The ratio steps run, and the ratio boxes
// are drawn, only while the direct-below lists are this project's last
// calculation (CalcDone_2Storey[6] is 1): after a new or opened project the
// pages show the kept bars, the per-row figures and the stored totals, and no
// box, so no ratio of an earlier plan is written or shown.
//
// The paint handlers of the two pages: PaintBox41Paint draws PaintWallDirectBelowPage,
// PaintBox42Paint PaintColumnDirectBelowPage. The upper bars of one direction
// and one kind are DrawDirectBelowBars (used by both pages).

#include "model/Records.h"

struct ProjectData;
class Canvas;

// Size of both paint boxes and of their scroll ranges.
constexpr int kDirectBelowPageWidth = 970;
constexpr int kDirectBelowPageHeight = 1120;

// Whether the direct-below lists are this project's last calculation: the
// ratio steps may run and the ratio boxes are shown.
bool DirectBelowRatiosCurrent(const ProjectData& p);

// The ratio step of a page, only while the results are current.
void RefreshWallDirectBelowPage(ProjectData& p);
void RefreshColumnDirectBelowPage(ProjectData& p);

// Scroll step of a wheel turn (delta 120 a notch): down by a sixth of it,
// truncated toward zero.
int DirectBelowWheelScroll(int wheelDelta);

// The lower floor in grey: walls 3 px wide, openings 2 px, columns as filled
// squares from (x − 4, y − 4) to (x + 6, y + 6).
void DrawDirectBelowUnderlay(Canvas& c, const ProjectData& p);

// The upper lines (overlaps false, fuchsia) or their parts standing on a lower
// frame (overlaps true, navy) of one direction, as bars 4 px thick and 3 px
// short of each end.
void DrawDirectBelowBars(Canvas& c, const ProjectData& p, Dir d, bool overlaps);

// The X part of the wall page: the X bars, the legend and note, the line and
// overlap length of every grid row (right of the plan) and the X totals.
void DrawWallDirectBelowX(Canvas& c, const ProjectData& p);

// The Y part of the wall page: the Y bars, the overlap and line length of every
// vertical grid line (below the plan, in four staggered rows), the Y totals and
// the ratio box.
void DrawWallDirectBelowY(Canvas& c, const ProjectData& p);

// The column page after its underlay: all the upper bars, the upper columns,
// the legend and note, the counts per row, the totals and the ratio box.
void DrawColumnDirectBelowPage(Canvas& c, const ProjectData& p);

// A whole page in its order: grid and frame, underlay, then the page's parts.
void PaintWallDirectBelowPage(Canvas& c, const ProjectData& p);
void PaintColumnDirectBelowPage(Canvas& c, const ProjectData& p);
