#include "calc/Unit_InputCheck.h"

#include "calc/CalcLauncher.h"
#include "calc/Unit_Calc.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "ui/Unit_FormSupport.h"

TForm_InputCheck* Form_InputCheck = nullptr;

TForm_InputCheck::TForm_InputCheck(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_InputCheck"));
  setWindowFlags(Qt::Window);
  setWindowTitle(QStringLiteral("入力チェック"));
  SetFormColour(this, kSilver);
  resize(554, 276);
  move(248, 462);
}

void TForm_InputCheck::Button1Click() {
  const StepOutcome r = RunWallQuantityCalculation(Project, CalcWindow);
  if (Form_Calc) Form_Calc->RefreshGrids();
  if (!r.Ok) {
    // The windows and the calculation-done flags stay as they were.
    Ui().ShowMessage(r.Message);
    return;
  }
  hide();
  emit ShowFormMaximized(Form_Calc);
  if (Form_Calc) Form_Calc->SelectWallJudgementPage();
  SetWallQuantityDoneFlags(Project);
}
