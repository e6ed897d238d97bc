#pragma once
// Placing and deleting walls on the wall pages of the bearing-wall window:
// panel bearing walls, braces and mud walls on the bearing-wall pages (41, 42)
// and panel quasi-bearing walls on the quasi-wall pages (61, 62). A wall is
// entered by two left presses with a rubber band between them; a right press
// deletes every wall of the tool's kind through the pressed point; a middle
// press only counts (its parity picks the wheel's axis at 200 %).
//
// The window's mouse handlers pass on what they receive together with the tool
// in force (the speed button that is down, the checked radio buttons with their
// edits, the selected list row) and repaint their paint box when told to.
//
// A completed wall is checked first (length on the stored, clamped ends; its
// kind, multiplier and opening reduction); then the overlap rules run on copies
// of its lists and the limit is tested, and only a wall that is stored changes
// the lists. A refused wall leaves every older wall whole.

#include <QString>
#include <Qt>

#include "model/PageCodes.h"
#include "model/Records.h"
#include "plan/InputLimits.h"
#include "plan/SegmentOverlap.h"

class Canvas;
struct ProjectData;

enum class WallKind {
  None,            // no tool of the page is down
  PanelWall,       // 面材壁 (SpeedButton1)
  Brace,           // 筋カイ (SpeedButton2)
  MudWall,         // 土壁 (SpeedButton3)
  PanelQuasiWall,  // 面材準耐力壁 (SpeedButton6)
};

// The tool in force on a wall page, as the window's controls show it.
struct WallTool {
  WallKind Kind = WallKind::None;
  // Panel walls: the checked one of RadioButton1..4 (0..3); quasi walls: of
  // RadioButton7..10; braces: the selected row of ListBox2; mud walls: of
  // ListBox3. -1 for none.
  int Row = -1;
  // Panel and quasi walls: the text of the checked kind's edit (Edit1..4, Edit7..10).
  QString MultiplierText;
  // Quasi walls: the checked one of RadioButton11..15 (0..4) and its edit's text (Edit11..15).
  int ReductionRow = -1;
  QString ReductionText;
};

// The page codes of the wall pages and their floors.
bool IsWallPageCode(PageCode pageCode);
Floor FloorOfWallPage(PageCode pageCode);
// True when the kind is a tool of the page: panel walls, braces and mud walls
// on 41 and 42, quasi walls on 61 and 62.
bool IsToolOfPage(WallKind kind, PageCode pageCode);

// A press on the plan of `pageCode` at (x, y) in its paint box's pixels.
// Returns true when that paint box is to be repainted.
bool WallMouseDown(ProjectData& p, PageCode pageCode, Qt::MouseButton button, int x, int y, const WallTool& tool);

// A mouse move over the plan of `pageCode`: while a first point is pending on
// the shown page with a tool down, the band follows the mouse. Returns true
// when the paint box is to be repainted.
bool WallMouseMove(ProjectData& p, PageCode pageCode, int x, int y, WallKind tool);

// The rubber band, drawn last by the paint of `pageCode`: a line of width 2 in
// exclusive-or from the first point (snapped, in pixels of the zoom of the first
// press) to the mouse; aqua, green on the 2F quasi-wall page. Nothing unless a
// band follows the mouse there.
void DrawWallRubberBand(Canvas& c, const ProjectData& p, PageCode pageCode, WallKind tool);
// RubberBandBearingWall_1F, _2F and RubberBandPanelQuasiWall_1F, _2F are this
// routine for page 41, 42, 61 or 62.

// --- The steps of a press, for the handler above and for tests ---

// Second press at the plan point (x2, y2); the first point is ClickX1, ClickY1.
// Orders the ends (and sets a brace's direction), refuses a wall too short on
// its stored ends or whose kind, multiplier or reduction cannot be read, cuts
// older walls of its list on the same line, tests the limit and stores it.
// Returns true when the paint box is to be repainted (stored, or refused before
// the limit test).
bool CompleteWall(ProjectData& p, Floor floor, const WallTool& tool, int x2, int y2);

// The two lists of a kind on a floor (kind not None).
SegmentLists<PlacedWall> WallListsOf(ProjectData& p, Floor floor, WallKind kind);

// Right-press deletion at a plan point: every wall of the kind on the floor
// through the point, both ends included, in either direction; then both lists
// are compacted. Returns the number of walls deleted. DeletePanelWallsAt_1F,
// _2F, DeleteBracesAt_1F, _2F, DeleteMudWallsAt_1F, _2F and
// DeletePanelQuasiWallsAt_1F, _2F are this routine for a floor and kind.
int DeleteWallsAt(ProjectData& p, Floor floor, WallKind kind, int x, int y);

// The limit pieces of a list of walls.
LimitPieces WallLimitPieces(Floor floor, Dir dir, WallKind kind);

// Messages of refused walls.
inline const QString kPanelTooShortMessage = QStringLiteral("面材は600mm以上必要です。");
inline const QString kBraceTooShortMessage = QStringLiteral("筋カイは3尺以上必要です。");
inline const QString kMudWallTooShortMessage = QStringLiteral("土壁は3尺以上必要とします。");
inline const QString kPanelMultiplierMessage = QStringLiteral("面材の壁倍率が正しくありません！");
inline const QString kQuasiMultiplierMessage = QStringLiteral("面材の準耐力壁倍率が正しくありません！");
inline const QString kOpeningReductionMessage =
    QStringLiteral("開口低減係数が正しくありません！\r0.01単位の数値（例 0.39）を入力してください。");
inline const QString kBraceTypeMessage = QStringLiteral("筋カイの種類を選択してください！");
inline const QString kMudWallTypeMessage = QStringLiteral("土壁の種類を選択してください！");
