#include "print/Unit_Prn.h"

#include <QShowEvent>

#include "model/ProjectData.h"
#include "ui/Unit_FormSupport.h"

TForm_Prn* Form_Prn = nullptr;

TForm_Prn::TForm_Prn(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form_Prn"));
  setWindowFlags(Qt::Dialog);
  setWindowTitle(QStringLiteral("   印  刷"));
  SetFormColour(this, kSilver);
  setFixedSize(514, 363);  // a dialog frame: not resizable
  setModal(false);
}

void TForm_Prn::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TForm_Prn::FormShow() { shownChoice_ = Project.PrintMenuChoice; }
