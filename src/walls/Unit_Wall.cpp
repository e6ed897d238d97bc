#include "walls/Unit_Wall.h"

#include "app/Unit_FormSupport.h"

TForm_Wall* Form_Wall = nullptr;

TForm_Wall::TForm_Wall(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Wall"));
  setWindowTitle(QStringLiteral("耐力壁配置"));
  SetFormColour(this, kMedGray);
  resize(1276, 682);
}
