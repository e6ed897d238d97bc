#include "draw/Style.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutions() {
  // The names the layouts give, in the spellings they come in (ASCII or
  // full-width "MS" and "P"), each replaced by the IPA face drawn to the same
  // metrics; a Noto CJK face, where one is installed, stands behind it for a
  // character the IPA faces lack.
  struct Pair {
    const char* Family;  // UTF-8
    const char* Face;
  };
  static const Pair pairs[] = {
      {"MS Pゴシック", "IPAPGothic"}, {"MS Ｐゴシック", "IPAPGothic"},
      {"ＭＳ Pゴシック", "IPAPGothic"}, {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"MS P明朝", "IPAPMincho"},     {"MS Ｐ明朝", "IPAPMincho"},
      {"ＭＳ P明朝", "IPAPMincho"},   {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"MS ゴシック", "IPAGothic"},   {"ＭＳ ゴシック", "IPAGothic"},
      {"MS 明朝", "IPAMincho"},       {"ＭＳ 明朝", "IPAMincho"},
  };
  for (const Pair& p : pairs) {
    const QString face = QString::fromLatin1(p.Face);
    const QString fallback = face.endsWith(QLatin1String("Mincho")) ? QStringLiteral("Noto Serif CJK JP")
                                                                     : QStringLiteral("Noto Sans CJK JP");
    QFont::insertSubstitutions(QString::fromUtf8(p.Family), QStringList{face, fallback});
  }
}
