#pragma once
// The side-end balance of the quarter division (1/4法): for each floor and
// band the required wall quantity from the band's pieces, the existing wall
// quantity from the bearing walls on the band's grid lines, and the wall-ratio
// judgement that sets the two against each other and against the opposite
// band. Everything lands in the project's calculation results and in the
// grids of the 壁率比 page (StringGrid37 to StringGrid39); the 1/4壁量 pages
// draw what is stored here (calc/SideEndPage.h).
//
// Each routine exists once with the floor (and the direction) as argument.
// Their own names:
//   CalcSideEndRequired_1F, CalcSideEndRequired_2F            -> CalcSideEndRequired
//   FillSideEndRequiredGrid_1F (StringGrid38),
//   FillSideEndRequiredGrid_2F (StringGrid37)                 -> FillSideEndRequiredGrid
//   the computing half of TallySideEndWallsX_1F, TallySideEndWallsY_1F,
//   TallySideEndWallsX_2F, TallySideEndWallsY_2F              -> TallySideEndWalls
//   the copying half of DrawQuarterWallsX_1F, DrawQuarterWallsY_1F,
//   DrawQuarterWallsX_2F, DrawQuarterWallsY_2F                -> CopyBearingWallSegments
//   FillWallRatioGrid (StringGrid39)                          -> FillWallRatioGrid

#include "calc/WallJudgement.h"
#include "model/CalcData.h"
#include "model/Records.h"

struct CalcWindowState;
struct ProjectData;

// Rewrites the floor's four requirement tables and their counts from the band
// piece lists: piece areas from lengths rounded to 0.01, one run per kind, the
// coefficient of the floor and storey count in m/m², the requirement rounded
// once per run, the summary rows n+1 (pieces under the upper floor, or the
// upper floor's) and on the lower floor n+2 (lean-to) with the band total.
// A coefficient text that is no number (a whole number for the two-storey
// coefficients) changes nothing and says which text it was.
JudgementOutcome CalcSideEndRequired(ProjectData& p, Floor f);

// The band's required wall quantity as the tables hold it: Total of row n+2 on
// the lower floor, Required of row n+1 on the upper floor (n its count).
double SideEndBandTotal(const CalcResults& c, Floor f, QuarterBand b);

// StringGrid38 (lower floor: two rows per band, values only above 0) or
// StringGrid37 (upper floor: one row per band, every value written; in a
// one-storey project only its headings and captions).
void FillSideEndRequiredGrid(const ProjectData& p, CalcWindowState& w, Floor f);
ResultGrid& SideEndRequiredGrid(CalcWindowState& w, Floor f);

// The band tables of a direction (X: north and south, Y: west and east) from
// the per-line bearing quantities and the quarter lines: each band keeps the
// lines on its side of its quarter line, the line on it included; the floor
// total's slots never count; the sum of the positive values goes into the last
// slot (112 or 80).
void TallySideEndWalls(ProjectData& p, Floor f, Dir d);

// BearingWallSegmentsX_1F ... from the bearing-wall table of the floor and
// direction: entries 1..count get the ends and the multiplier, the count
// follows the table's; entries above the count keep what they hold.
void CopyBearingWallSegments(ProjectData& p, Floor f, Dir d);

// StringGrid39: required (R), existing (E), sufficiency (S = E / R) and wall
// ratio (W = S / S of the opposite band) of every band, rows 1 to 4 the upper
// floor and 5 to 8 the lower (a one-storey house: rows 5 to 8 only), "OK"
// when S > 1 or W >= 0.5. R, S and W are rounded to 0.01 before use.
void FillWallRatioGrid(const ProjectData& p, CalcWindowState& w);
