#include "draw/Style.h"

#include <QFont>

void InstallFontSubstitutions() {
  const QString sans = QStringLiteral("Noto Sans CJK JP");
  const QString serif = QStringLiteral("Noto Serif CJK JP");
  QFont::insertSubstitution(kPlanTextFace, sans);
  QFont::insertSubstitution(kPaintBoxFace, sans);
  QFont::insertSubstitution(QStringLiteral("MS Ｐ明朝"), serif);
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), serif);
}
