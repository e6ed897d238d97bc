#include "app/Unit_Ippan.h"

#include "app/Unit_FormSupport.h"

TForm_Ippan* Form_Ippan = nullptr;

TForm_Ippan::TForm_Ippan(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Ippan"));
  setWindowTitle(QStringLiteral("一般事項"));
  SetFormColour(this, kMedGray);
  resize(1422, 648);
}
