#pragma once
// Drawing of the key plan of a floor: non-bearing walls as filled navy bars,
// openings as green lines with door or window ticks, columns as magenta squares
// with their size (and, at 100 %, the legend), room names, and the lower floor
// in grey under the upper floor. Everything is drawn from the project's lists
// at the current zoom; nothing is kept between paints. The routines read the
// project and never write it.
//
// Paint order of a key-plan page (DrawKeyPlanPage): grid, underlay (upper floor
// with UnderlayMode 2), walls along X, walls along Y, openings along X,
// openings along Y, columns, room names.

#include <QString>

#include "model/Records.h"

struct ProjectData;
class Canvas;

// --- Single drawers (the same on both floors) ---
void DrawPlanWallX(Canvas& c, int zoomPercent, int x1, int y1, int x2, int y2);
void DrawPlanWallY(Canvas& c, int zoomPercent, int x1, int y1, int x2, int y2);
// kind 1 plain, 2 door (two ticks), 3 window (one tick); any other kind draws nothing.
void DrawOpeningX(Canvas& c, int zoomPercent, int x1, int y1, int x2, int y2, int kind);
void DrawOpeningY(Canvas& c, int zoomPercent, int x1, int y1, int x2, int y2, int kind);

// --- Lists of a floor ---
// One routine per list with floor and direction as parameters: DrawPlanWallsX_1F
// ... DrawPlanWallsY_2F, DrawOpeningsX_1F ... DrawOpeningsY_2F, DrawColumns_1F,
// _2F, DrawRoomNames_1F, _2F; DrawKeyPlanUnderlay_1F is DrawKeyPlanUnderlay of
// Floor1F. The single drawers DrawPlanWallX_1F ... DrawOpeningY_2F are the same
// on both floors (above).
void DrawPlanWalls(Canvas& c, const ProjectData& p, Floor f, Dir d);
void DrawOpenings(Canvas& c, const ProjectData& p, Floor f, Dir d);
void DrawColumns(Canvas& c, const ProjectData& p, Floor f);

// A room name whose X or Y is not a decimal integer (only a damaged file holds
// one) is skipped; the others are drawn. The first such entry is returned so the
// paint handler can report it.
struct RoomNameDrawResult {
  int BadIndex = 0;  // 0: all drawn; otherwise the first entry skipped
  QString BadText;   // the text that is no integer
  QString Message;   // "'<text>' は整数ではありません"
  bool Ok() const { return BadIndex == 0; }
};
RoomNameDrawResult DrawRoomNames(Canvas& c, const ProjectData& p, Floor f);

// The lower floor's walls, openings (100 % only) and columns in grey.
void DrawKeyPlanUnderlay(Canvas& c, const ProjectData& p, Floor lower);

// --- A whole key-plan page: PaintBox11 (1F) or PaintBox12 (2F) ---
RoomNameDrawResult DrawKeyPlanPage(Canvas& c, const ProjectData& p, Floor f, int scrollV, int scrollH);
