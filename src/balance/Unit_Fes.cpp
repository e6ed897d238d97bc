#include "balance/Unit_Fes.h"

#include "ui/Unit_FormSupport.h"

TForm_Fes* Form_Fes = nullptr;

TForm_Fes::TForm_Fes(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Fes"));
  setWindowTitle(QStringLiteral("偏心率"));
  SetFormColour(this, clMedGray);
  resize(1284, 717);
}
