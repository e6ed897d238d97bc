#pragma once
// Rectangles of the bearing-wall window: the quarter-division rectangles
// ("　1/4法矩形"), the structural blocks ("構造ブロック") and the centroid
// rectangles with their weight kinds ("重心矩形　"), one list of up to 20 per
// floor each. A rectangle is taken by two left presses with the page's floor
// button down and a rubber rectangle between them; one that overlaps a stored
// rectangle of its page is refused; a right press deletes every rectangle under
// it. The window's mouse handlers pass on what they receive together with the
// Down state of the page's floor button and the row of its kind list, and
// repaint their paint box when told to.
//
// The lists (PlacedRect: X1, Y1 lower left, X2, Y2 upper right, Kind):
//   page 21 / 22  QuarterRects_1F / _2F     Kind 1
//   page 31 / 32  StructBlocks_1F / _2F     Kind not written on 1F, 1 on 2F
//   page 51 / 52  CentroidRects_1F / _2F    Kind = weight kind 1..8

#include <QString>
#include <Qt>

#include "model/Records.h"
#include "plan/InputLimits.h"
#include "walls/WallPages.h"

struct ProjectData;

// The tool in force on a rectangle page: whether its floor button is down
// ("1階部矩形", "2階壁構造ﾌﾞﾛｯｸ", "1階屋根等矩形", ...), and on the centroid
// pages the row selected in the floor's kind list (ListBox7 on 1F, ListBox8
// on 2F), -1 for none.
struct RectTool {
  bool Down = false;
  int KindRow = -1;
};

// True for the three rectangle pages.
bool IsRectPage(WallPage page);

// The list and count of a rectangle page's floor.
RectList& RectsOf(ProjectData& p, WallPage page, Floor floor);
const RectList& RectsOf(const ProjectData& p, WallPage page, Floor floor);
int& RectCountOf(ProjectData& p, WallPage page, Floor floor);
int RectCountOf(const ProjectData& p, WallPage page, Floor floor);

// The weight kind of a row of the floor's kind list: on 1F rows 0..6 give
// 1..7 ("1-2階床" .. "7-1階小屋裏収納"), on 2F rows 0..2 give 4, 5, 8
// ("4-軽い屋根", "5-重い屋根", "8-2階小屋裏収納"); 0 for no row.
int CentroidKindOfRow(Floor floor, int row);

// --- The mouse handlers' work ---

// A press on the plan of a rectangle page at (x, y) in its paint box's pixels.
// Returns true when that paint box is to be repainted.
bool RectMouseDown(ProjectData& p, WallPage page, Floor floor, Qt::MouseButton button, int x, int y,
                   const RectTool& tool);

// A mouse move: while a first point is pending on the page shown with its tool
// down, the rubber rectangle follows the mouse. Returns true when the paint
// box is to be repainted.
bool RectMouseMove(ProjectData& p, WallPage page, Floor floor, int x, int y, bool toolDown);

// Whether the rubber rectangle is up on the page: the page is the one in use,
// a first point is pending and the page's tool is down.
bool RectBandShown(const ProjectData& p, WallPage page, Floor floor, bool toolDown);

// --- The steps of a press, for the handlers above and for tests ---

// Second press at the plan point (x2, y2); the first point is ClickX1, ClickY1.
// Orders the corners, takes the kind (centroid pages: from kindRow; a click
// with no kind stores nothing), runs the overlap test on the unclamped corners,
// clamps them for storage, tests the limit and stores the rectangle. Returns
// true when it was stored.
bool CompleteRect(ProjectData& p, WallPage page, Floor floor, int x2, int y2, int kindRow);

// The overlap test of the new rectangle (ClickX1, ClickY1, ClickX2, ClickY2,
// corners in order) of the given kind against every stored rectangle of the
// page, whatever their kinds: "入力が重複しています！" once for every one of
// the nine tests that holds against every stored rectangle, and
// PlacementAccepted := 0 when any holds. Centroid rectangles of kinds 6 and 7
// on 1F and of kind 8 on 2F are not tested. Nothing unless the page is the one
// in use. Returns the number of messages shown.
int CheckRectOverlap(ProjectData& p, WallPage page, Floor floor, int kind);

// The nine overlap tests of a new rectangle n against a stored one e, as bits
// (bit 0 = test 1 ... bit 8 = test 9). For rectangles of positive size they
// hold together exactly when the insides meet: a shared side or corner passes.
unsigned RectOverlapTests(const PlacedRect& e, const PlacedRect& n);

// Corners as stored on the page: each page keeps the corners it does not clamp
// where they were drawn (a structural block's left and lower edges, the whole
// 1F centroid rectangle within the snap range, may reach into the margin), and
// a corner that its partner's clamp would overtake is clamped with it, so the
// stored corners are always in order.
PlacedRect ClampRectForStorage(WallPage page, Floor floor, PlacedRect r);

// Deletes every rectangle of the page that holds the plan point (x, y), edges
// included, then moves the rest down in their order. Nothing unless the page
// is the one in use. Returns the number deleted.
int DeleteRectsAt(ProjectData& p, WallPage page, Floor floor, int x, int y);

// The pieces of the limit messages of a page's list.
LimitPieces RectLimitPieces(WallPage page, Floor floor);

// Message of an overlapping rectangle.
inline const QString kRectOverlapMessage = QStringLiteral("入力が重複しています！");
