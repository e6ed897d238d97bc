/*
 * Defines the one CalcWindowState object and the starting shape of each of its string grids.
 */
#include "model/CalcWindowState.h"

// Defined at namespace scope, so it and its grids are constructed during static initialisation,
// before main runs.
CalcWindowState CalcWindow;

// The grids as the window is created, before anything fills them.
CalcWindowState::CalcWindowState()
    : StringGrid1(5, 3, 0, 1),
      StringGrid2(4, 3, 0, 1),
      StringGrid3(7, 5, 0, 1),
      StringGrid4(7, 5, 0, 1),
      StringGrid5(3, 4, 0, 0),
      StringGrid6(2, 7, 1, 1),
      StringGrid7(2, 7, 1, 0),
      StringGrid8(2, 7, 0, 0),
      StringGrid9(4, 4, 0, 0),
      StringGrid31(6, 5, 0, 1),
      StringGrid32(6, 5, 0, 1),
      StringGrid33(6, 5, 0, 1),
      StringGrid34(6, 5, 0, 1),
      StringGrid37(6, 5, 1, 1),
      StringGrid38(6, 9, 1, 1),
      StringGrid39(7, 9, 1, 1),
      StringGrid41(6, 5, 0, 1),
      StringGrid42(6, 5, 0, 1) {}
