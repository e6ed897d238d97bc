#include "app/Unit_Ver.h"

#include "app/Unit_FormSupport.h"

TForm_Ver* Form_Ver = nullptr;

TForm_Ver::TForm_Ver(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Ver"));
  setWindowFlags(Qt::Window);
  setWindowTitle(QStringLiteral("バージョン情報"));
  SetFormColour(this, kSilver);
  resize(865, 512);
}
