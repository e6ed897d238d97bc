#pragma once
// 壁量-1 (PrintWallQuantityTable): six ruled tables on one page, the building
// summary and the quick-table case, the calculation floor areas, the wall
// totals and the earthquake, wind and quasi-wall judgements. It computes
// nothing: it copies the texts of the calculation window's grids StringGrid2
// to StringGrid9 cell by cell as they stand; empty cells print nothing.
//
// Places are a lattice of 17 columns c(i) = Trunc((360 + 170 i) × s) and 81
// rows r(j) = Trunc((400 + 55 j) × s); a text at (c, r) has its top-left
// corner there. A rule "at r(j) from c(i) to c(k)" lies at y = r(j) − T(90)
// and runs from c(i) − T(60) to c(k) + T(60). Every rule is drawn first, pen 2,
// then the texts table by table, 10 pt.

#include <QString>

#include "print/SheetFrame.h"
#include "print/SheetLattice.h"

struct ProjectData;
struct CalcWindowState;

SheetLattice WallQuantityTableLattice(long double s);

// The sheet as one job. Returns false when the target is not ready.
bool PrintWallQuantityTable(PrintTarget& target, ProjectData& p, const CalcWindowState& w, const QString& planName);

// The contents alone, on a sheet already framed.
void DrawWallQuantityTable(SheetPage& page, const CalcWindowState& w);
