#include "balance/Unit_Chokka.h"

#include "ui/Unit_FormSupport.h"

TForm_Chokka* Form_Chokka = nullptr;

TForm_Chokka::TForm_Chokka(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Chokka"));
  setWindowTitle(QStringLiteral("直下率"));
  SetFormColour(this, clSilver);
  resize(1284, 689);
}
