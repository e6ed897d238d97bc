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
  QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
  f.setPixelSize(pixelHeight);
  return f;
}

void InitApplication(QApplication& app) {
  app.setApplicationName(QStringLiteral("ホルンダ"));
  app.setApplicationDisplayName(QString());
  // The sheets and windows name the Japanese Windows faces; Debian's Noto CJK
  // faces stand in for them.
  QFont::insertSubstitution(QStringLiteral("MS Pゴシック"), QStringLiteral("Noto Sans CJK JP"));
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("Noto Sans CJK JP"));
  QFont::insertSubstitution(QStringLiteral("MS Ｐ明朝"), QStringLiteral("Noto Serif CJK JP"));
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("Noto Serif CJK JP"));
  app.setFont(WindowFont(12));
}
