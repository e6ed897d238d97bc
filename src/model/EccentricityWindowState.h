#pragma once
// The grids of the eccentricity window (偏心率): the gravity tables beside the
// gravity pages. Like the calculation window's grids they belong to the window,
// not to the project: a new or opened project puts them back as at start, the
// printed eccentricity sheets read them cell by cell as they were last filled,
// and the print dialog refills them before it prints.

#include "model/ResultGrid.h"

// Rows of both gravity grids.
constexpr int kGravityGridRows = 27;

struct EccentricityWindowState {
  EccentricityWindowState();

  ResultGrid StringGrid13;  // 重心・偏心率(１Ｆ)
  ResultGrid StringGrid23;  // 重心・偏心率(２Ｆ)
};
