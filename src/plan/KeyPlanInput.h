#pragma once
// Element input on the key plan: walls and openings by two left presses with a
// rubber band between them, columns and room names by one press, deletion by a
// right press, and a middle press that only counts (it picks the wheel's axis
// at 200 %). The window's mouse handlers pass on what they receive together
// with the mode button that is down and the selections of its two lists, and
// repaint their paint box when told to.

#include <Qt>

#include "model/Records.h"
#include "plan/InputLimits.h"
#include "plan/KeyPlanWindow.h"

class Canvas;
struct ProjectData;

// The tool in force: the mode button that is down, the row selected in the size
// list ("90", "105", "120") and in the kind list ("戸（掃出し）", "マド"), -1 for none.
struct KeyPlanTool {
  KeyPlanMode Mode = KeyPlanMode::Column;
  int SizeRow = 0;
  int KindRow = -1;
};

// A press on the plan of `floor` at (x, y) in its paint box's pixels. Returns
// true when that paint box is to be repainted.
bool KeyPlanMouseDown(ProjectData& p, Floor floor, Qt::MouseButton button, int x, int y, const KeyPlanTool& tool);

// A mouse move over the plan of `floor`: while a first wall or opening point is
// pending on the shown page, the band follows the mouse. Returns true when the
// paint box is to be repainted.
bool KeyPlanMouseMove(ProjectData& p, Floor floor, int x, int y, KeyPlanMode mode);

// The rubber band, drawn last by the paint of `floor`: an aqua line of width 2
// in exclusive-or from the first point (snapped, in pixels of the zoom of the
// first press) to the mouse. Nothing unless a band follows the mouse there.
void DrawRubberBand(Canvas& c, const ProjectData& p, Floor floor, KeyPlanMode mode);

// --- The steps of a press, for the handlers above and for tests ---

// Second press of a wall or opening at the plan point (x2, y2); the first point
// is ClickX1, ClickY1. Orders the ends, drops an element shorter than 16 px
// between its clamped ends, cuts older elements of its list on the same line, tests the limit and stores
// it. Returns true when the element was stored.
bool CompleteKeyPlanSegment(ProjectData& p, Floor floor, KeyPlanMode mode, int kindRow, int x2, int y2);

// Column overwrite: a column already standing at the clamped point takes the
// size of sizeRow, after a message; returns true when one did (then no column
// is added).
bool CheckColumnOverwrite(ProjectData& p, Floor floor, int x, int y, int sizeRow);

// Column press at the plan point (x, y): the overwrite, or a new column after
// the limit test. Returns true when the plan changed.
bool PlaceColumn(ProjectData& p, Floor floor, int x, int y, int sizeRow);

// Room-name press at the plan point (x, y): the limit test, the room-name
// dialog, and on "OK" a label at the clamped point with the name the dialog
// left in CurrentRoomName.
void PlaceRoomName(ProjectData& p, Floor floor, int x, int y);

// Deletions at a plan point (right press).
void DeleteColumnAt(ProjectData& p, Floor floor, int x, int y);
void DeletePlanWallAt(ProjectData& p, Floor floor, int x, int y);
void DeleteOpeningAt(ProjectData& p, Floor floor, int x, int y);
void DeleteRoomNameAt(ProjectData& p, Floor floor, int x, int y);

// The limit pieces of the key plan's lists.
LimitPieces PlanWallLimitPieces(Floor floor, Dir dir);
LimitPieces OpeningLimitPieces(Floor floor, Dir dir);
LimitPieces ColumnLimitPieces();
LimitPieces RoomNameLimitPieces();

// Message of a column entered on a column.
inline const QString kColumnOverwriteMessage = QStringLiteral("入力が重複しています。\r上書きします！");
