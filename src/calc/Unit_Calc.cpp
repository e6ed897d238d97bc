#include "calc/Unit_Calc.h"

#include "ui/Unit_FormSupport.h"

TForm_Calc* Form_Calc = nullptr;

TForm_Calc::TForm_Calc(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Calc"));
  setWindowTitle(QStringLiteral("計算表"));
  SetFormColour(this, clMedGray);
  resize(1284, 684);
}
