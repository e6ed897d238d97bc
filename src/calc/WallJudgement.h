#pragma once
// The wall-quantity judgements of the 壁量判定 page: against earthquake
// (StringGrid3), against wind (StringGrid4) and the share of the quasi-bearing
// walls in the governing requirement (StringGrid9). Each keeps its requirements
// or shares in the project and fills its grid; the printed wall-quantity sheet
// copies the grids cell by cell.
//
// Requirements, design values, ratios and shares are kept unrounded and only
// written with two decimals. The judgements compare the decimals exactly: a
// design value at least the requirement is "OK", a quasi share is "OK" while
// twice the quasi total is at most the governing requirement. Tallies are
// taken as the hundredths they hold, areas and coefficients as the decimals
// they were typed as.
//
// Grid rows: StringGrid3 and 4 have a header row, then X 2F, X 1F, Y 2F, Y 1F
// in rows 1 to 4; StringGrid9 has the same order in rows 0 to 3. A one-storey
// project leaves the upper-floor rows empty.

#include <QString>

#include "model/Records.h"

struct ProjectData;
struct CalcWindowState;
struct CalcResults;
class ResultGrid;

// What a judgement has to tell: empty when it ran through.
struct JudgementOutcome {
  bool Ok = true;
  QString Message;
};

// Floor totals of the tallies in metres: the bearing total B and the quasi
// total Q of a floor and direction (slot 110 of an X table, 78 of a Y table).
double BearingTotal(const CalcResults& c, Floor floor, Dir dir);
double QuasiTotal(const CalcResults& c, Floor floor, Dir dir);

// Floor and direction of data row r (0 to 3) of the judgement and total grids.
Floor RowFloor(int r);
Dir RowDir(int r);

// Writes SeismicRequiredX_1F ... and StringGrid3. A required-wall-quantity text
// of the lookup that is no number stores nothing, leaves the grid's data cells
// empty and says which text it was.
JudgementOutcome JudgeSeismicWallQuantity(ProjectData& p, CalcWindowState& w);
// Writes WindCoefficientPerM, WindRequiredX_1F ... and StringGrid4.
void JudgeWindWallQuantity(ProjectData& p, CalcWindowState& w);
// Writes GoverningRequiredX_1F ..., QuasiShareX_1F ... and StringGrid9 from
// the requirements of the last run of the two above. A governing requirement
// of 0 (or below) gives the share 0.
void JudgeQuasiWallShare(ProjectData& p, CalcWindowState& w);

