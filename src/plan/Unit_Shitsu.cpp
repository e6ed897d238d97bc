#include "plan/Unit_Shitsu.h"

#include "app/Unit_FormSupport.h"

TForm_Shitsu* Form_Shitsu = nullptr;

TForm_Shitsu::TForm_Shitsu(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form_Shitsu"));
  setWindowFlags(Qt::Dialog);
  setWindowTitle(QStringLiteral(""));
  SetFormColour(this, kSilver);
  resize(334, 212);
  move(207, 168);
}
