#pragma once
// Drawing of the placed walls on the wall pages of the bearing-wall window:
// panel bearing walls as two aqua lines with their multiplier, panel quasi
// walls as two green lines with their multiplier and opening reduction, mud
// walls as three red lines with their type, and braces as white strokes across
// their line with a yellow marker and their size. Everything is drawn from the
// project's lists at the current zoom; labels are recomputed from the current
// multipliers at every paint. The routines read the project and never write it.
//
// Paint order of a wall page: grid, underlay (while UnderlayMode is 2), then
// on the bearing-wall pages panel walls X, Y, mud walls X, Y, braces X, Y, and
// on the quasi-wall pages quasi walls X, Y.

#include "model/Records.h"

struct ProjectData;
class Canvas;

// --- Single drawers (the same on both floors); x1..y2 in plan coordinates ---
void DrawPanelWallX(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind);
void DrawPanelWallY(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind);
void DrawPanelQuasiWallX(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind, int attr);
void DrawPanelQuasiWallY(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind, int attr);
void DrawMudWallX(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind);
void DrawMudWallY(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind);
void DrawBraceX(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind, int attr);
void DrawBraceY(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind, int attr);

// --- Lists of a floor: entries 1 to the count (within the capacity), in order ---
// One routine per kind with floor and direction as parameters: DrawPanelWallsX_1F
// ... DrawPanelWallsY_2F, DrawPanelQuasiWallsX_1F ... DrawPanelQuasiWallsY_2F,
// DrawMudWallsX_1F ... DrawMudWallsY_2F, DrawBracesX_1F ... DrawBracesY_2F.
void DrawPanelWalls(Canvas& c, const ProjectData& p, Floor f, Dir d);
void DrawPanelQuasiWalls(Canvas& c, const ProjectData& p, Floor f, Dir d);
void DrawMudWalls(Canvas& c, const ProjectData& p, Floor f, Dir d);
void DrawBraces(Canvas& c, const ProjectData& p, Floor f, Dir d);

// --- Whole pages: PaintBox41/42 (bearing walls) and PaintBox61/62 (quasi walls) ---
void DrawBearingWallPage(Canvas& c, const ProjectData& p, Floor f, int scrollV, int scrollH);
void DrawPanelQuasiWallPage(Canvas& c, const ProjectData& p, Floor f, int scrollV, int scrollH);
