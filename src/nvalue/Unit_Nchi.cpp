#include "nvalue/Unit_Nchi.h"

#include "ui/Unit_FormSupport.h"

TForm_Nchi* Form_Nchi = nullptr;

TForm_Nchi::TForm_Nchi(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Nchi"));
  setWindowTitle(QStringLiteral("変換N値"));
  SetFormColour(this, clSilver);
  resize(1284, 687);
}
