#include "ui/Unit_FormSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <limits>

void SetFormColour(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

void HoldWholeText(QLineEdit* e) { e->setMaxLength(std::numeric_limits<int>::max()); }

QFont WindowFont(int pixelHeight) {
  QFont f(kPaintBoxFace);
  f.setPixelSize(pixelHeight);
  return f;
}

void InitApplication(QApplication& app) {
  app.setApplicationName(QStringLiteral("ホルンダ"));
  app.setApplicationDisplayName(QString());
  InstallFontSubstitutions();
  app.setFont(WindowFont(12));
}
