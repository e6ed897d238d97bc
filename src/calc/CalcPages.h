#pragma once
// The pages of the calculation-table window seen from the core: their page
// codes, which of them are upper-floor pages, the preparations that size and
// scroll a plan page, the wheel step, and each plan page's computing and
// painting routines.
//
// A plan page is refreshed (its computing steps run and leave their results
// in the project data and the window's grids) before its paint box is
// invalidated; its paint draws only what is stored.

#include <optional>
#include <span>

#include "model/PageCodes.h"

class Canvas;
struct CalcWindowState;
struct ProjectData;


// The pages that hold a paint box in a scroll box (all but 23 and 37).
bool IsCalcPlanPage(PageCode code);
// The upper-floor pages, hidden while the house has one storey.
std::span<const PageCode> UpperFloorCalcPages();

// What a preparation does to a page's scroll box and paint box. A position or
// top that is empty stays as it is. The vertical position of 1120 asks for the
// end of the range; the top is then counted from the visible area, so the box
// sits at y = Top + the vertical position reached in the scrolled area.
struct PagePreparation {
  int HorzRange = 0;
  int VertRange = 0;
  std::optional<int> VertPosition;
  int Width = 0;
  int Height = 0;
  std::optional<int> Top;
  bool operator==(const PagePreparation&) const = default;
};

enum class PreparationKind {
  Plan,          // pages 21, 22, 24, 25, 35, 36, 41, 42
  Quarter,       // pages 31 to 34
  LightQuarter,  // 31 to 34 on a change of the top tab
  LightPlan,     // 35 on a change of the top tab
  LightColumn,   // 41 on a change of the top tab
};
PagePreparation PreparationOf(PreparationKind kind);
// The full preparation of a plan page (Quarter for 31 to 34, Plan for the others).
PreparationKind FullPreparationOf(PageCode code);

// Change of the vertical scroll position for a wheel turn: −Trunc(delta / 6),
// so a notch of 120 moves the view 20 px up; a delta below 6 in size moves nothing.
int CalcWheelScroll(int wheelDelta);

// The size of a page whose size follows what its last refresh stored: the
// wall-quantity pages (耐力壁-1F, 耐力壁-2F, 準耐力-1F, 準耐力-2F) grow past their
// 970 × 1120 to show every kind row. Nothing for the other pages, whose size
// their preparation alone sets.
struct CalcPageSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const CalcPageSize&) const = default;
};
std::optional<CalcPageSize> GrowingPageSize(PageCode code, const ProjectData& p);

// The computing steps of a plan page; nothing for a code without any. The
// column pages have none: they draw the judgements the calculation stored.
void RefreshCalcPage(PageCode code, ProjectData& p, CalcWindowState& w);
// Paints a plan page from the stored results; false for a code whose page has
// no paint routine yet (its box then shows the scroll box's colour). scrollV is
// the vertical scroll position of the page's scroll box (the column pages keep
// their grid's X names at the top of the view).
bool PaintCalcPage(PageCode code, Canvas& c, const ProjectData& p, int scrollV = 0);

// The refill of the 壁率比 page when it is selected: the wall-ratio grid from
// the band totals and sums as they stand.
void RefillWallRatioPage(ProjectData& p, CalcWindowState& w);
