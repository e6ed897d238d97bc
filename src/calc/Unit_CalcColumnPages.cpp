/*
 * Connects the two column small-diameter pages to the core. Each floor's paint box draws that
 * floor's column-check page at its scroll box's vertical position. A refresh reruns the floor's
 * check on the project, then redraws the floor's grid and box.
 */
#include "calc/Unit_CalcColumnPages.h"

#include "calc/ColumnCheck.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_CalcGrid.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "ui/Unit_PlanBox.h"

namespace {

TPaintBox* BoxOf(TForm_Calc& form, Floor floor) { return floor == Floor1F ? form.PaintBox41 : form.PaintBox42; }
TPlanScrollBox* ScrollOf(TForm_Calc& form, Floor floor) {
  return floor == Floor1F ? form.ScrollBox41 : form.ScrollBox42;
}
TStringGrid* GridOf(TForm_Calc& form, Floor floor) {
  return floor == Floor1F ? form.StringGrid41 : form.StringGrid42;
}

}  // namespace

void HookColumnCheckPages(TForm_Calc& form) {
  for (Floor floor : {Floor1F, Floor2F}) {
    TPaintBox* box = BoxOf(form, floor);
    TPlanScrollBox* scroll = ScrollOf(form, floor);
    if (!box || !scroll) continue;
    box->OnPaint = [box, scroll, floor] {
      if (Canvas* c = box->PaintCanvas()) PaintColumnCheckPage(*c, Project, floor, scroll->VertPosition());
    };
  }
}

void RefreshColumnCheckPage(TForm_Calc& form, Floor floor) {
  // The check runs first, so the grid refresh and the paint that update() schedules both show the
  // marks it has just stored.
  CheckColumnDiameters(Project, CalcWindow, floor);
  if (TStringGrid* grid = GridOf(form, floor)) grid->Refresh();
  if (TPaintBox* box = BoxOf(form, floor)) box->update();
}
