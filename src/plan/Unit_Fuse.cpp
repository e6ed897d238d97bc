#include "plan/Unit_Fuse.h"

#include "app/Unit_FormSupport.h"

TForm_Fuse* Form_Fuse = nullptr;

TForm_Fuse::TForm_Fuse(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Fuse"));
  setWindowTitle(QStringLiteral("キープラン"));
  SetFormColour(this, kMedGray);
  resize(1284, 711);
}
