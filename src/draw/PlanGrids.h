#pragma once
// The module grid drawn first on every plan paint box: the blue lines of X0..X19
// and Y0..Y27, a blue dot at every input-grid point and, where the user works,
// the line names (X along the top, following the vertical scroll; Y on the
// right, following the horizontal scroll at 200 %).
//
// Three variants:
// - labelled grid with two zooms: lines, ticks, names and the wide dot lattice
//   (the whole snap range), at 100 % or 200 % after the zoom, nothing at any
//   other zoom;
// - labelled grid, 100 % only: lines, ticks, names, the narrow dot lattice
//   (X0..X19 less one input unit, Y27..Y0);
// - bare grid: lines and the narrow lattice, no ticks, no names; it can be
//   placed elsewhere than at the plan position (the result pages' backgrounds).
//
// scrollV and scrollH are the positions of the vertical and horizontal scroll
// bars of the scroll box holding the paint box.

struct ProjectData;
class Canvas;

// --- The variants ---
void DrawTwoZoomGrid(Canvas& c, int zoomPercent, int scrollV, int scrollH, int yNameLeft200 = 1036);
void DrawLabelledGrid100(Canvas& c, int scrollV);
// Bare grid with its X0/Y27 corner at (left, top): (64, 32) is the plan position,
// (64, 192) the plan lowered by 160, (16, 16) the plan moved up and left.
void DrawBareGrid(Canvas& c, int left = 64, int top = 32);

// Left edge of the Y names at 200 % on the centroid-rectangle pages and on the others.
constexpr int kYNameLeft200 = 1036;
constexpr int kYNameLeft200Centroid = 756;

// --- Extras drawn over a grid ---
void DrawJointPlanLegend(Canvas& c);        // hardware legend right of a joint plan
void DrawWallDirectBelowFrame(Canvas& c);   // table frame of the wall direct-below page
void DrawColumnDirectBelowFrame(Canvas& c); // table frame of the column direct-below page

// --- The grid of each plan paint box ---
// Key-plan window (KeyPlanGrid_1F and _2F are the same grid).
void DrawKeyPlanGrid(Canvas& c, const ProjectData& p, int scrollV, int scrollH);
// Bearing-wall window.
void DrawBearingWallGrid_1F(Canvas& c, const ProjectData& p, int scrollV, int scrollH);
void DrawBearingWallGrid_2F(Canvas& c, const ProjectData& p, int scrollV, int scrollH);
void DrawPanelQuasiWallGrid_1F(Canvas& c, const ProjectData& p, int scrollV, int scrollH);
void DrawPanelQuasiWallGrid_2F(Canvas& c, const ProjectData& p, int scrollV, int scrollH);
void DrawQuarterRectGrid_1F(Canvas& c, const ProjectData& p, int scrollV, int scrollH);
void DrawQuarterRectGrid_2F(Canvas& c, const ProjectData& p, int scrollV, int scrollH);
void DrawStructBlockGrid_1F(Canvas& c, const ProjectData& p, int scrollV, int scrollH);
void DrawStructBlockGrid_2F(Canvas& c, const ProjectData& p, int scrollV, int scrollH);
void DrawCentroidRectGrid_1F(Canvas& c, const ProjectData& p, int scrollV, int scrollH);
void DrawCentroidRectGrid_2F(Canvas& c, const ProjectData& p, int scrollV, int scrollH);
// N-value window: the joint plans (JointPlanGrid_1F, _2F), 100 % whatever the
// zoom, with the hardware legend.
void DrawJointPlanGrid(Canvas& c, int scrollV);
// Calculation-table window: the column pages (ColumnCheckGrid_1F, _2F), 100 %
// whatever the zoom.
void DrawColumnCheckGrid(Canvas& c, int scrollV);
// Direct-below window: bare grid and table frame.
void DrawWallDirectBelowGrid(Canvas& c);
void DrawColumnDirectBelowGrid(Canvas& c);
