#pragma once
// What the quarter-division pages 北南（２F）, 西東（２F), 北南（１F) and
// 西東（１F) show over their grid background: the floor's bearing walls and
// columns in grey, the two side-end bands of the page filled on button face
// (hiding the plan under them) and the two dashed quarter lines; and beside
// the plan the grid of the two bands' pieces. They only read what the quarter
// division (calc/QuarterAreas.h) stored: run it first.
//
// Named per floor and page:
//   DrawQuarterPlanNS_1F, DrawQuarterPlanWE_1F, DrawQuarterPlanNS_2F,
//   DrawQuarterPlanWE_2F (with the bands and lines of the page)     -> DrawQuarterPlan
//   FillQuarterAreaGridNS_1F, FillQuarterAreaGridWE_1F,
//   FillQuarterAreaGridNS_2F, FillQuarterAreaGridWE_2F                -> FillQuarterAreaGrid

#include "model/Records.h"

class Canvas;
class ResultGrid;
struct CalcWindowState;
struct ProjectData;

// The page of a floor: north and south bands (北南) or west and east (西東).
enum class QuarterPage { NS, WE };

// A plan point (x, y) is drawn at (x - 48, y - 16) on these pages.
constexpr int kQuarterPageShiftX = 48;
constexpr int kQuarterPageShiftY = 16;

// The page over its background, in this order: the bearing walls (X table,
// then Y), the column squares, the bands' pieces (first band, then second),
// the two quarter lines.
void DrawQuarterPlan(Canvas& c, const ProjectData& p, Floor f, QuarterPage page);

// StringGrid31 (2F 北南), StringGrid32 (2F 西東), StringGrid33 (1F 北南), StringGrid34 (1F 西東).
ResultGrid& QuarterAreaGrid(CalcWindowState& w, Floor f, QuarterPage page);

// Rewrites the page's grid from the two bands' tables: a header row, then the
// rows of the first band and directly under them those of the second, 計 only
// on the last row of a run of one 区分. A pair without rows leaves the header
// row alone. The upper floor's grids stay as they are in a one-storey project.
void FillQuarterAreaGrid(const ProjectData& p, CalcWindowState& w, Floor f, QuarterPage page);
