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

void DrawPlanWallX_1F(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2);
void DrawPlanWallX_2F(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2);
void DrawPlanWallY_1F(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2);
void DrawPlanWallY_2F(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2);
void DrawOpeningX_1F(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind);
void DrawOpeningX_2F(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind);
void DrawOpeningY_1F(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind);
void DrawOpeningY_2F(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind);

// --- Lists of a floor ---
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

void DrawPlanWallsX_1F(Canvas& c, const ProjectData& p);
void DrawPlanWallsX_2F(Canvas& c, const ProjectData& p);
void DrawPlanWallsY_1F(Canvas& c, const ProjectData& p);
void DrawPlanWallsY_2F(Canvas& c, const ProjectData& p);
void DrawOpeningsX_1F(Canvas& c, const ProjectData& p);
void DrawOpeningsX_2F(Canvas& c, const ProjectData& p);
void DrawOpeningsY_1F(Canvas& c, const ProjectData& p);
void DrawOpeningsY_2F(Canvas& c, const ProjectData& p);
void DrawColumns_1F(Canvas& c, const ProjectData& p);
void DrawColumns_2F(Canvas& c, const ProjectData& p);
RoomNameDrawResult DrawRoomNames_1F(Canvas& c, const ProjectData& p);
RoomNameDrawResult DrawRoomNames_2F(Canvas& c, const ProjectData& p);
void DrawKeyPlanUnderlay_1F(Canvas& c, const ProjectData& p);

// --- A whole key-plan page: PaintBox11 (1F) or PaintBox12 (2F) ---
RoomNameDrawResult DrawKeyPlanPage(Canvas& c, const ProjectData& p, Floor f, int scrollV, int scrollH);
