/*
 * Maps each calculation plan page to its routines through a table of function pointers.
 * RefreshCalcPage runs a page's computing routine, which stores results in the project data and
 * the window grids; PaintCalcPage later draws from those stored results alone. Lookup is a linear
 * search by page code: a code with no row, or a row with a null routine, does nothing on refresh
 * and returns false on paint. The remaining functions answer fixed questions about the pages:
 * which are plan pages or upper-floor pages, how each preparation sets the boxes, the wheel step,
 * and which pages size themselves.
 */
#include "calc/CalcPages.h"

#include <array>

#include "calc/ColumnCheck.h"
#include "calc/QuarterAreas.h"
#include "calc/QuarterPages.h"
#include "calc/SideEnd.h"
#include "calc/SideEndPage.h"
#include "calc/WallQuantityPages.h"
#include "draw/ResultBackgrounds.h"

namespace {

// The six upper-floor codes, returned as a span by UpperFloorCalcPages. The array has static
// storage, so the span stays valid.
constexpr std::array kUpperFloorPages{PageCode::CalcBearing2F,   PageCode::CalcQuasi2F,   PageCode::CalcQuarterNS2F,
                                      PageCode::CalcQuarterWE2F, PageCode::CalcSideEnd2F, PageCode::CalcColumn2F};

// The computing and painting routines of each plan page: adding a page's
// routines is one row.
struct PageRoutines {
  PageCode code;
  // A null refresh means the page has no computing step. Paint receives the vertical scroll
  // position, and only the column pages use it.
  void (*refresh)(ProjectData&, CalcWindowState&);
  void (*paint)(Canvas&, const ProjectData&, int scrollV);
};

// Templates fix the floor, class or quarter page at compile time. Each instance is then a plain
// function of the pointer type the table needs, which a capturing lambda could not be.
template <Floor F, WallClass C>
void RefreshWallPage(ProjectData& p, CalcWindowState&) {
  RefreshWallQuantityPage(p, F, C);
}
template <Floor F, WallClass C>
void PaintWallPage(Canvas& c, const ProjectData& p, int) {
  DrawWallQuantityPage(c, p, F, C);
}

// The column pages judge nothing: the wall-quantity calculation judges the
// columns, and the pages draw what the columns hold.
template <Floor F>
void PaintColumnPage(Canvas& c, const ProjectData& p, int scrollV) {
  PaintColumnCheckPage(c, p, F, scrollV);
}

// 北南 and 西東 pages: the floor's pieces cut again and their area grid
// filled, then the plan with its bands and quarter lines over the grid.
template <Floor F, QuarterPage Q>
void RefreshQuarterPage(ProjectData& p, CalcWindowState& w) {
  // The pieces are cut first, so the grid is filled from this floor's fresh pieces rather than
  // from an earlier decomposition.
  DecomposeQuarterAreas(p, F);
  FillQuarterAreaGrid(p, w, F, Q);
}
template <Floor F, QuarterPage Q>
void PaintQuarterPage(Canvas& c, const ProjectData& p, int) {
  DrawQuarterPlanBackground(c);
  DrawQuarterPlan(c, p, F, Q);
}

// 1/4壁量 pages: the segment copies and band tallies of the floor, then the
// quarter lines, walls and band values over the side-end background.
template <Floor F>
void RefreshSideEnd(ProjectData& p, CalcWindowState&) {
  RefreshSideEndPage(p, F);
}
template <Floor F>
void PaintSideEnd(Canvas& c, const ProjectData& p, int) {
  DrawSideEndPage(c, p, F);
}

// Twelve rows, the same codes IsCalcPlanPage accepts. A page added here must also be added to that
// switch's cases.
constexpr PageRoutines kPageRoutines[] = {
    {PageCode::CalcBearing1F, RefreshWallPage<Floor1F, WallClass::Bearing>, PaintWallPage<Floor1F, WallClass::Bearing>},
    {PageCode::CalcBearing2F, RefreshWallPage<Floor2F, WallClass::Bearing>, PaintWallPage<Floor2F, WallClass::Bearing>},
    {PageCode::CalcQuasi1F, RefreshWallPage<Floor1F, WallClass::Quasi>, PaintWallPage<Floor1F, WallClass::Quasi>},
    {PageCode::CalcQuasi2F, RefreshWallPage<Floor2F, WallClass::Quasi>, PaintWallPage<Floor2F, WallClass::Quasi>},
    {PageCode::CalcQuarterNS2F, RefreshQuarterPage<Floor2F, QuarterPage::NS>, PaintQuarterPage<Floor2F, QuarterPage::NS>},
    {PageCode::CalcQuarterWE2F, RefreshQuarterPage<Floor2F, QuarterPage::WE>, PaintQuarterPage<Floor2F, QuarterPage::WE>},
    {PageCode::CalcQuarterNS1F, RefreshQuarterPage<Floor1F, QuarterPage::NS>, PaintQuarterPage<Floor1F, QuarterPage::NS>},
    {PageCode::CalcQuarterWE1F, RefreshQuarterPage<Floor1F, QuarterPage::WE>, PaintQuarterPage<Floor1F, QuarterPage::WE>},
    {PageCode::CalcSideEnd2F, RefreshSideEnd<Floor2F>, PaintSideEnd<Floor2F>},
    {PageCode::CalcSideEnd1F, RefreshSideEnd<Floor1F>, PaintSideEnd<Floor1F>},
    {PageCode::CalcColumn1F, nullptr, PaintColumnPage<Floor1F>},
    {PageCode::CalcColumn2F, nullptr, PaintColumnPage<Floor2F>},
};

// Returns the first row with the code, or nullptr when the table has none.
const PageRoutines* RoutinesOf(PageCode code) {
  for (const PageRoutines& r : kPageRoutines)
    if (r.code == code) return &r;
  return nullptr;
}

}  // namespace

bool IsCalcPlanPage(PageCode code) {
  switch (code) {
    case PageCode::CalcBearing1F:
    case PageCode::CalcBearing2F:
    case PageCode::CalcQuasi1F:
    case PageCode::CalcQuasi2F:
    case PageCode::CalcQuarterNS2F:
    case PageCode::CalcQuarterWE2F:
    case PageCode::CalcQuarterNS1F:
    case PageCode::CalcQuarterWE1F:
    case PageCode::CalcSideEnd2F:
    case PageCode::CalcSideEnd1F:
    case PageCode::CalcColumn1F:
    case PageCode::CalcColumn2F:
      return true;
    default:
      return false;
  }
}

std::span<const PageCode> UpperFloorCalcPages() { return kUpperFloorPages; }

// The light kinds leave Top empty, so the box top stays as it is. LightQuarter and LightPlan also
// leave the scroll position alone, while LightColumn still asks for 1120. A value outside the
// enumeration falls through to a default preparation.
PagePreparation PreparationOf(PreparationKind kind) {
  switch (kind) {
    case PreparationKind::Plan:
      return {970, 1120, 1120, 970, 1120, -511};
    case PreparationKind::Quarter:
      return {632, 1120, 1120, 632, 1120, -511};
    case PreparationKind::LightQuarter:
      return {632, 1120, std::nullopt, 632, 1120, std::nullopt};
    case PreparationKind::LightPlan:
      return {970, 1120, std::nullopt, 970, 1120, std::nullopt};
    case PreparationKind::LightColumn:
      return {970, 1120, 1120, 970, 1120, std::nullopt};
  }
  return {};
}

PreparationKind FullPreparationOf(PageCode code) {
  // Relies on the four quarter-page codes having consecutive values from CalcQuarterNS2F to
  // CalcQuarterWE1F. Any code in that range gets Quarter; any other gets Plan.
  return PageCodeValue(code) >= PageCodeValue(PageCode::CalcQuarterNS2F) && PageCodeValue(code) <= PageCodeValue(PageCode::CalcQuarterWE1F) ? PreparationKind::Quarter
                                                                       : PreparationKind::Plan;
}

// Integer division truncates toward zero: 120 gives −20, −120 gives 20, and 5 gives 0.
int CalcWheelScroll(int wheelDelta) { return -(wheelDelta / 6); }

std::optional<CalcPageSize> GrowingPageSize(PageCode code, const ProjectData& p) {
  // Converts a wall page's own size into a CalcPageSize. Only the four wall-quantity codes reach
  // this lambda.
  const auto sized = [&](Floor f, WallClass wc) {
    const WallPageSize s = WallQuantityPageSize(p, f, wc);
    return std::optional<CalcPageSize>(CalcPageSize{s.Width, s.Height});
  };
  switch (code) {
    case PageCode::CalcBearing1F: return sized(Floor1F, WallClass::Bearing);
    case PageCode::CalcBearing2F: return sized(Floor2F, WallClass::Bearing);
    case PageCode::CalcQuasi1F: return sized(Floor1F, WallClass::Quasi);
    case PageCode::CalcQuasi2F: return sized(Floor2F, WallClass::Quasi);
    default: return std::nullopt;
  }
}

void RefreshCalcPage(PageCode code, ProjectData& p, CalcWindowState& w) {
  if (const PageRoutines* r = RoutinesOf(code); r && r->refresh) r->refresh(p, w);
}

bool PaintCalcPage(PageCode code, Canvas& c, const ProjectData& p, int scrollV) {
  const PageRoutines* r = RoutinesOf(code);
  if (!r || !r->paint) return false;
  r->paint(c, p, scrollV);
  return true;
}

void RefillWallRatioPage(ProjectData& p, CalcWindowState& w) { FillWallRatioGrid(p, w); }
