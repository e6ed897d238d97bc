#pragma once
// The quick-reference table of required wall quantities and column sizes, and
// its lookup by the project's general items.

#include <QString>

#include "model/QuickTableData.h"

struct ProjectData;

// The constant table; rows 1..630 after InitQuickTable, everything else empty.
extern QuickTableRows QuickTable;

// Writes rows 1..630 of QuickTable (columns 1 to 17). Running it again writes
// the same contents.
void InitQuickTable();

// Outcome of a lookup. When no row could be used, Reason says why in the
// program's words (lines joined by "\r") and the case label and the six results
// of the project are empty.
struct QuickLookupResult {
  bool Found = false;
  QString Reason;
  explicit operator bool() const { return Found; }
};

// Turns the general items of p into the seven keys of the table (height
// classes, floor-area ratio and its bucket, the roof and wall keys, rewritten in
// place), finds the row that carries them and copies its required wall
// quantities and column sizes into p.QuickRef. Initialises the table first if
// nothing has written it yet. A legal floor area that is no number or negative,
// a negative floor area of the wall calculation and a negative wind item (見付
// 面積, 見付面積に乗ずる数値; the upper floor's items unless the house has one
// storey), end the lookup the same way, naming the item.
QuickLookupResult LookUpQuickTable(ProjectData& p);
