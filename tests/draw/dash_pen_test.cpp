// A dashed pen paints eighteen pixels and leaves six along its line, from the line's start and without its
// end point, at width 1 and at wider widths, and stays cheap far off the device; pixels of a QImage.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <climits>

#include "draw/QPainterCanvas.h"

namespace {

QImage WhiteImage(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

bool Painted(const QImage& img, int x, int y) { return img.pixelColor(x, y) != QColor(Qt::white); }

// Which pixels along a line at the fixed coordinate `across` are painted, from `from` to `to` inclusive.
QString Along(const QImage& img, bool alongX, int across, int from, int to) {
  QString s;
  for (int a = from; a <= to; ++a) s += Painted(img, alongX ? a : across, alongX ? across : a) ? '#' : '.';
  return s;
}

const QString kDashes = QString(18, '#') + QString(6, '.') + QString(18, '#') + QString(6, '.');

TEST(DashPen, ThinLineEighteenOnSixOffWithoutItsEnd) {
  QImage img = WhiteImage(100, 20);
  {
    QPainter painter(&img);
    QPainterCanvas c(painter);
    c.SetPen({clAqua, 1, PenStyle::Dash, PenMode::Copy});
    c.Line(10, 5, 70, 5);  // 60 steps: dash, gap, dash, gap, 12 of the third dash
  }
  EXPECT_EQ(Along(img, true, 5, 9, 71), "." + kDashes + QString(12, '#') + "..");
  EXPECT_EQ(img.pixelColor(10, 5), clAqua);
  EXPECT_EQ(Along(img, true, 4, 0, 99), QString(100, '.'));
}

TEST(DashPen, WideLinesKeepTheirDashesBothWaysAlongBothAxes) {
  QImage img = WhiteImage(120, 120);
  {
    QPainter painter(&img);
    QPainterCanvas c(painter);
    c.SetPen({clAqua, 3, PenStyle::Dash, PenMode::Copy});
    c.Line(10, 20, 70, 20);   // east
    c.Line(100, 80, 100, 20);  // north, as the quarter lines run
  }
  // Three pixels across, centred on the line; flat ends.
  for (int y : {19, 20, 21}) EXPECT_EQ(Along(img, true, y, 9, 71), "." + kDashes + QString(12, '#') + "..") << y;
  EXPECT_EQ(Along(img, true, 18, 0, 95).count('#'), 0);
  EXPECT_EQ(Along(img, true, 22, 0, 95).count('#'), 0);
  // Counted from the start at y 80 upwards: y 80..63 painted, 62..57 left, ...; y 20 itself not painted.
  for (int x : {99, 100, 101}) {
    QString up;
    for (int y = 81; y >= 19; --y) up += Painted(img, x, y) ? '#' : '.';
    EXPECT_EQ(up, "." + kDashes + QString(12, '#') + "..") << x;
  }
}

TEST(DashPen, OtherFiguresAndFarOffLines) {
  QImage img = WhiteImage(60, 60);
  const auto start = std::chrono::steady_clock::now();
  {
    QPainter painter(&img);
    QPainterCanvas c(painter);
    c.SetPen({clBlue, 3, PenStyle::Dash, PenMode::Copy});
    c.Line(INT_MIN / 2, 30, INT_MAX / 2, 30);  // only the dashes on the image are taken
    c.SetPen({clBlue, 1, PenStyle::Dash, PenMode::Copy});
    c.SetClearBrush();
    c.Rectangle(5, 5, 15, 15);  // a figure is outlined solid
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_GT(Along(img, true, 30, 0, 59).count('#'), 30);
  EXPECT_EQ(Along(img, true, 5, 5, 14), QString(10, '#'));
}

}  // namespace
