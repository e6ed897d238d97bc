#include "ui/Unit_FormSupport.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

void SetFormColour(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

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
