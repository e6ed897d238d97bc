#pragma once
// The 柱の小径 pages of the calculation window (1階 on PaintBox41 with
// StringGrid41, 2階 on PaintBox42 with StringGrid42): the check runs before
// the page is drawn, and the paint draws the grid and the marks the check left.

#include "model/Records.h"

class TForm_Calc;

// Sets the paint of both column pages: the plan grid at the page's scroll
// position, then the marks of the last check. Once, after the pages exist.
void HookColumnCheckPages(TForm_Calc& form);

// Runs the floor's column check on the project, shows its table again and
// asks the floor's page to repaint; for each preparation of the page, each
// wheel step and whenever the page comes into view.
void RefreshColumnCheckPage(TForm_Calc& form, Floor floor);
