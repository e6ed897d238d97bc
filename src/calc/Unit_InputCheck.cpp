#include "calc/Unit_InputCheck.h"

#include "ui/Unit_FormSupport.h"

TForm_InputCheck* Form_InputCheck = nullptr;

TForm_InputCheck::TForm_InputCheck(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_InputCheck"));
  setWindowFlags(Qt::Window);
  setWindowTitle(QStringLiteral("入力チェック"));
  SetFormColour(this, clSilver);
  resize(554, 276);
  move(248, 462);
}
