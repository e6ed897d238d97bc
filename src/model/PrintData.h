#pragma once
// State of the printed sheets. The reset leaves it alone.

#include <QString>

#include "model/CalcData.h"
#include "model/FloorDir.h"

struct PrintState {
  QString SheetCode;
  // PrintQuantityPerLineX_1F / _2F and PrintQuantityPerLineY_1F / _2F: the
  // copies of a floor's Lx and Ly that the rigidity-centre sheets take when
  // they draw their tables, and print from.
  PerFloor<GridLineTableX> PrintQuantityPerLineX{};
  PerFloor<GridLineTableY> PrintQuantityPerLineY{};
};
