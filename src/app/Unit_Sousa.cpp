#include "app/Unit_Sousa.h"

#include "app/Unit_FormSupport.h"

TForm_Sousa* Form_Sousa = nullptr;

TForm_Sousa::TForm_Sousa(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Sousa"));
  setWindowFlags(Qt::Window);
  setWindowTitle(QStringLiteral("操作の概要"));
  SetFormColour(this, kSilver);
  resize(833, 477);
}
