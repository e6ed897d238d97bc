// Every Windows face a layout names, in each spelling it comes in, is drawn in the IPA face of its metrics, and
// that face is installed; core only (the substitutions the program installs at start).

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

#include "draw/Style.h"

namespace {

struct FaceCase {
  const char* named;
  const char* drawnIn;
};

const FaceCase kFaces[] = {
    {"MS Pゴシック", "IPAPGothic"},   {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS Ｐゴシック", "IPAPGothic"},
    {"MS Ｐ明朝", "IPAPMincho"},      {"ＭＳ Ｐ明朝", "IPAPMincho"},     {"MS P明朝", "IPAPMincho"},
    {"ＭＳ ゴシック", "IPAGothic"},    {"MS ゴシック", "IPAGothic"},      {"ＭＳ 明朝", "IPAMincho"},
    {"MS 明朝", "IPAMincho"},
};

TEST(Faces, EveryNamedFaceIsDrawnInItsIpaFace) {
  InstallFontSubstitutions();
  for (const FaceCase& c : kFaces) {
    QFont f(QString::fromUtf8(c.named));
    f.setPixelSize(100);
    EXPECT_EQ(QFontInfo(f).family().toStdString(), c.drawnIn) << c.named;
    // The metrics the layouts were made for: ascent about 0.86 of the size, a line about 1.05.
    const QFontMetricsF m(f);
    EXPECT_NEAR(m.ascent() / 100, 0.86, 0.03) << c.named;
    EXPECT_NEAR(m.height() / 100, 1.05, 0.06) << c.named;
  }
}

}  // namespace
