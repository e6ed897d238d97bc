#pragma once
// The N-value table (N値計算表) and the runs that fill it: FillNValueGrid copies
// the four row tables into StringGrid1 of the N-value window, the N-value
// button of the input-check window and the table page run a calculation before
// it, and the page control's codes name the window's pages.
//
// The grid: 14 columns, row 0 the titles. With two storeys the groups upper X,
// lower X, upper Y, lower Y follow each other with one empty row between them;
// with one storey lower X, then lower Y. Row i of a group is written only when
// record i of the same floor and direction has a line; otherwise it stays
// empty and keeps its place. Columns 6 to 10 (the upper-column lists) carry
// texts only in the lower-floor rows of a two-storey house.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "model/PageCodes.h"

struct ProjectData;
struct NValueWindowState;

inline constexpr int kNValueGridColumns = 14;

// The titles of row 0, column by column.
const std::array<QString, kNValueGridColumns>& NValueGridTitles();

// Fills StringGrid1 from the row tables as they stand; nothing is computed.
// With a storey count other than 1 or 2 the grid is left as it is.
void FillNValueGrid(const ProjectData& p, NValueWindowState& w);

// Empties every cell below the titles and keeps the title row only.
void EmptyNValueGrid(NValueWindowState& w);

// The N-value button (入力チェック): the bearing-wall tallies of both floors, the
// calculation, the table fill and the calculation-done flags. Returns the
// findings of the calculation, which the caller shows once.
QStringList LaunchNValueCalculation(ProjectData& p, NValueWindowState& w);

// The flags of the N-value button: [1], [2], [4] and [5] of both sets cleared,
// then [4] of the set of the storey count set when its floors have bearing
// walls (one storey: 1F; two storeys: 1F and 2F). A calculation with findings
// leaves [4] cleared in both sets.
void SetNValueDoneFlags(ProjectData& p);

// Showing the table page: the grid emptied to its titles, SpeedButton1 put
// down, a new calculation and the fill. Returns the findings to show once.
// A look: it leaves what a save would write as it was (the stored frame lines
// keep their order), the bearing-wall tables in the order it found them (the
// table shows the results of the calculation's sorted run all the same) and
// withdraws no sheet.
QStringList RecalculateNValueTable(ProjectData& p, NValueWindowState& w);

// The page code of the page at `pageIndex` of the N-value window (0 table,
// 1 frame elevation, 2 lower and 3 upper joint plan) once the user has picked
// it; none for the upper joint plan unless the house has two storeys, nor for
// an index outside the page control.
std::optional<PageCode> NValuePageCode(int pageIndex, int storeyCount);

// The wheel on a joint-plan page: the vertical scroll position moves by
// −Trunc(delta / 6) (a notch of +120 scrolls 20 pixels towards the top of the plan).
int NValueWheelScroll(int wheelDelta);

// A joint-plan page each time it is picked: the scroll box's size, its ranges,
// the view at the plan's foot (the position asked is the end of the range) and
// the paint box, whose top counts from the visible area (content y = BoxTop +
// the scroll position reached), so the box starts at the top of the content.
struct JointPlanPreparation {
  int ScrollWidth = 1257, ScrollHeight = 637;
  int HorzRange = 940, VertRange = 980, VertPosition = 980;
  int BoxWidth = 940, BoxHeight = 980, BoxTop = -343;
};
inline constexpr JointPlanPreparation kJointPlanPreparation{};
