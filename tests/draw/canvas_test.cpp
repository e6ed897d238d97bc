#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "draw/QPainterCanvas.h"
#include "draw/RecordingCanvas.h"

namespace {

QImage WhiteImage(int w = 80, int h = 60) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

QColor At(const QImage& img, int x, int y) { return img.pixelColor(x, y); }

TEST(Canvas, StartsInTheNamedState) {
  RecordingCanvas c;
  EXPECT_EQ(c.Pen(), (CanvasPen{clBlack, 1, PenStyle::Solid, PenMode::Copy}));
  EXPECT_EQ(c.Brush(), (CanvasBrush{clWhite, BrushStyle::Solid}));
  EXPECT_EQ(c.Font(), (CanvasFont{kPaintBoxFace, 9, clBlack}));
  c.SetPen({clAqua, 3, PenStyle::InsideFrame, PenMode::Xor});
  c.SetClearBrush();
  c.SetFont({kPlanTextFace, 12, clRed});
  c.MoveTo(5, 6);
  c.ResetState();
  EXPECT_EQ(c.Pen(), CanvasPen{});
  EXPECT_EQ(c.Brush(), CanvasBrush{});
  EXPECT_EQ(c.Font(), CanvasFont{});
  EXPECT_EQ(c.PenPos(), QPoint(0, 0));
}

TEST(Canvas, FontPointsToPixels) {
  struct Case {
    int points, dpi, px;
  } cases[] = {{9, 96, 12}, {10, 96, 13}, {11, 96, 15}, {12, 96, 16}, {8, 96, 11}, {10, 600, 83}, {8, 300, 33}};
  for (auto c : cases) EXPECT_EQ(Canvas::FontPixelSize(c.points, c.dpi), c.px) << c.points << "pt@" << c.dpi;
  RecordingCanvas printer(600);
  printer.SetFontSize(9);
  EXPECT_EQ(printer.FontPixelSize(), 75);
}

TEST(RecordingCanvasTest, RecordsCallsWithTheirState) {
  RecordingCanvas c;
  c.SetSolidPen(clGreen, 3);
  c.MoveTo(1, 2);
  c.LineTo(3, 4);
  c.LineTo(5, 6);  // continues from the pen position
  c.SetClearBrush();
  c.Rectangle(20, 10, 10, 5);  // corners put in order
  c.SetFontColor(clBlue);
  c.TextOut(7, 8, QStringLiteral("X0"));
  c.SetPixel(9, 9, clBlue);
  const auto& calls = c.Calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].Op, CanvasOp::Line);
  EXPECT_EQ((std::array{calls[0].X1, calls[0].Y1, calls[0].X2, calls[0].Y2}), (std::array{1, 2, 3, 4}));
  EXPECT_EQ((std::array{calls[1].X1, calls[1].Y1, calls[1].X2, calls[1].Y2}), (std::array{3, 4, 5, 6}));
  EXPECT_EQ(calls[1].Pen.Width, 3);
  EXPECT_EQ(calls[1].Pen.Color, clGreen);
  EXPECT_EQ(calls[2].Op, CanvasOp::Rectangle);
  EXPECT_EQ((std::array{calls[2].X1, calls[2].Y1, calls[2].X2, calls[2].Y2}), (std::array{10, 5, 20, 10}));
  EXPECT_EQ(calls[2].Brush.Style, BrushStyle::Clear);
  EXPECT_EQ(calls[3].Text, QStringLiteral("X0"));
  EXPECT_EQ(calls[3].Font.Color, clBlue);
  EXPECT_EQ(calls[4].Op, CanvasOp::Pixel);
  EXPECT_EQ(calls[4].Color, clBlue);
}

// The last point of a line is not painted, in any direction.
TEST(QPainterCanvasPixels, LineLeavesItsEndPoint) {
  struct Case {
    int x1, y1, x2, y2;
    QPoint painted, unpainted;
  } cases[] = {
      {10, 10, 20, 10, {19, 10}, {20, 10}}, {20, 12, 10, 12, {11, 12}, {10, 12}},
      {10, 10, 10, 30, {10, 29}, {10, 30}}, {12, 30, 12, 10, {12, 11}, {12, 10}},
      {10, 10, 30, 30, {29, 29}, {30, 30}}, {30, 10, 10, 30, {11, 29}, {10, 30}},
  };
  for (const auto& c : cases) {
    QImage img = WhiteImage();
    {
      QPainter p(&img);
      QPainterCanvas canvas(p);
      canvas.Line(c.x1, c.y1, c.x2, c.y2);
    }
    const QString where = QStringLiteral("(%1,%2)-(%3,%4)").arg(c.x1).arg(c.y1).arg(c.x2).arg(c.y2);
    EXPECT_EQ(At(img, c.x1, c.y1), clBlack) << where.toStdString();
    EXPECT_EQ(At(img, c.painted.x(), c.painted.y()), clBlack) << where.toStdString();
    EXPECT_EQ(At(img, c.unpainted.x(), c.unpainted.y()), clWhite) << where.toStdString();
  }
}

TEST(QPainterCanvasPixels, RectangleExcludesRightAndBottomEdges) {
  QImage img = WhiteImage();
  {
    QPainter p(&img);
    QPainterCanvas canvas(p);
    canvas.SetSolidBrush(clRed);
    canvas.Rectangle(10, 10, 20, 15);
    canvas.SetPenStyle(PenStyle::InsideFrame);
    canvas.SetPenWidth(3);
    canvas.SetSolidBrush(clYellow);
    canvas.Rectangle(30, 20, 50, 40);
  }
  EXPECT_EQ(At(img, 10, 10), clBlack);
  EXPECT_EQ(At(img, 19, 14), clBlack);
  EXPECT_EQ(At(img, 15, 14), clBlack);
  EXPECT_EQ(At(img, 15, 12), clRed);
  EXPECT_EQ(At(img, 20, 12), clWhite);
  EXPECT_EQ(At(img, 15, 15), clWhite);
  EXPECT_EQ(At(img, 9, 12), clWhite);
  // Inside frame: a 3 px border within 30..49 × 20..39.
  EXPECT_EQ(At(img, 30, 20), clBlack);
  EXPECT_EQ(At(img, 32, 30), clBlack);
  EXPECT_EQ(At(img, 33, 30), clYellow);
  EXPECT_EQ(At(img, 47, 30), clBlack);
  EXPECT_EQ(At(img, 49, 39), clBlack);
  EXPECT_EQ(At(img, 50, 30), clWhite);
  EXPECT_EQ(At(img, 40, 40), clWhite);
  EXPECT_EQ(At(img, 29, 30), clWhite);
}

TEST(QPainterCanvasPixels, XorDrawnTwiceRestoresTheImage) {
  QImage img = WhiteImage(120, 100);
  {
    QPainter p(&img);
    QPainterCanvas canvas(p);
    canvas.SetSolidPen(clBlue);
    for (int x = 0; x < 120; x += 7) canvas.Line(x, 0, x, 100);
    canvas.SetSolidBrush(clGreen);
    canvas.Rectangle(40, 40, 90, 80);
  }
  const QImage before = img.copy();
  for (int pass = 0; pass < 2; ++pass) {
    QPainter p(&img);
    QPainterCanvas canvas(p);
    // The rubber line of the plan editors, and the rubber rectangle.
    canvas.SetPen({clAqua, 2, PenStyle::Solid, PenMode::Xor});
    canvas.SetSolidBrush(clAqua);
    canvas.Line(10, 15, 100, 70);
    canvas.Line(10, 50, 100, 50);
    canvas.SetPen({clAqua, 3, PenStyle::InsideFrame, PenMode::Xor});
    canvas.SetClearBrush();
    canvas.Rectangle(20, 30, 70, 90);
    canvas.SetPen({clAqua, 1, PenStyle::Solid, PenMode::Xor});
    canvas.Line(5, 95, 115, 5);
    if (pass == 0) {
      canvas.Flush();
      p.end();
      EXPECT_NE(img, before);
    }
  }
  EXPECT_EQ(img, before);
}

TEST(QPainterCanvasPixels, TextBackgroundBoxOnlyWithSolidBrush) {
  QImage img = WhiteImage(200, 60);
  {
    QPainter p(&img);
    QPainterCanvas canvas(p);
    canvas.SetFont({kPlanTextFace, 10, clBlack});
    canvas.SetSolidBrush(clSilver);
    canvas.TextOut(10, 10, QStringLiteral("重"));
    canvas.SetClearBrush();
    canvas.TextOut(100, 10, QStringLiteral("重"));
  }
  EXPECT_EQ(At(img, 10, 10), clSilver);  // top-left corner of the cell
  EXPECT_EQ(At(img, 9, 10), clWhite);
  EXPECT_EQ(At(img, 10, 9), clWhite);
  EXPECT_EQ(At(img, 100, 10), clWhite);
  // Some glyph pixels are dark in both texts, and they lie within the cell.
  auto darkIn = [&](int x0) {
    int dark = 0;
    for (int y = 10; y < 10 + 20; ++y)
      for (int x = x0; x < x0 + 15; ++x)
        if (img.pixelColor(x, y).lightness() < 100) ++dark;
    return dark;
  };
  EXPECT_GT(darkIn(10), 5);
  EXPECT_GT(darkIn(100), 5);
}

// Texts are set in the layouts' cell, whatever the face's own line: the box as high as the size, the baseline 0.86
// of it down. The rigidity centre's mark shows it: "剛" 10 pt (13 px) on silver at (x − 5, y − 18) ends on row y − 6,
// just above the red disc of (x − 5, y − 5)–(x + 5, y + 5); and at 67 px (8 pt at 600 dpi) a figure's foot stands
// on row 57, where a rule on row 58 under it stays clear.
TEST(QPainterCanvasPixels, TextsSitInTheLayoutsCell) {
  QImage img = WhiteImage(200, 120);
  const int x = 40, y = 40;
  {
    QPainter p(&img);
    QPainterCanvas canvas(p);
    canvas.SetSolidPen(clRed);
    canvas.SetSolidBrush(clRed);
    canvas.Ellipse(x - 5, y - 5, x + 5, y + 5);
    canvas.SetFont({kPlanTextFace, 10, clRed});
    canvas.SetSolidBrush(clSilver);
    canvas.TextOut(x - 5, y - 18, QStringLiteral("剛"));
  }
  EXPECT_EQ(At(img, x - 5, y - 18), clSilver);
  EXPECT_EQ(At(img, x - 5, y - 6), clSilver);  // the cell's last row
  EXPECT_EQ(At(img, x, y - 5), clRed);          // the disc's top, whole
  EXPECT_EQ(At(img, x - 5, y - 5), clWhite);

  QImage paper = WhiteImage(200, 120);
  {
    QPainter p(&paper);
    QPainterCanvas canvas(p, 600);
    canvas.SetFont({kPlanTextFace, 8, clBlack});
    canvas.SetClearBrush();
    canvas.TextOut(10, 0, QStringLiteral("0.00"));
  }
  int lowest = -1;
  for (int row = 0; row < paper.height(); ++row)
    for (int col = 0; col < paper.width(); ++col)
      if (paper.pixelColor(col, row).lightness() < 128) lowest = row;
  EXPECT_EQ(TextBaseline(1000, 67), 58);
  EXPECT_LE(lowest, 57);
}

TEST(QPainterCanvasPixels, PixelsIgnoreThePenMode) {
  // On an image (pixels written into its memory) and on a pixmap (drawn as points).
  for (bool onPixmap : {false, true}) {
    QImage img = WhiteImage();
    QPixmap pixmap = QPixmap::fromImage(img);
    {
      QPainter p;
      if (onPixmap)
        p.begin(&pixmap);
      else
        p.begin(&img);
      QPainterCanvas canvas(p);
      canvas.SetPenMode(PenMode::Xor);
      canvas.SetPixel(3, 4, clBlue);
      canvas.SetPixel(3, 4, clBlue);
      canvas.SetPixel(5, 4, clRed);
      canvas.SetPixel(-1, 4, clRed);  // outside: ignored
      canvas.SetPixel(79, 59, clRed);
      canvas.Flush();
    }
    if (onPixmap) img = pixmap.toImage();
    EXPECT_EQ(At(img, 3, 4), clBlue) << onPixmap;
    EXPECT_EQ(At(img, 5, 4), clRed) << onPixmap;
    EXPECT_EQ(At(img, 4, 4), clWhite) << onPixmap;
    EXPECT_EQ(At(img, 79, 59), clRed) << onPixmap;
  }
}

}  // namespace

namespace {

TEST(QPainterCanvasPixels, DottedPenThreeOnThreeOff) {
  QImage img = WhiteImage();
  {
    QPainter p(&img);
    QPainterCanvas canvas(p);
    canvas.SetPenStyle(PenStyle::Dot);
    canvas.Line(10, 5, 23, 5);
    canvas.Line(5, 40, 5, 10);
  }
  const bool on[] = {1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(At(img, 10 + i, 5), on[i] ? clBlack : clWhite) << i;
  EXPECT_EQ(At(img, 5, 40), clBlack);  // drawn upwards from (5, 40)
  EXPECT_EQ(At(img, 5, 37), clWhite);
  EXPECT_EQ(At(img, 5, 10), clWhite);
}

}  // namespace

namespace {

// Text is placed by the top-left corner of its cell on every raster target:
// directly, under a translation (as a widget inside a scrolled page paints),
// and again from the second paint on.
TEST(QPainterCanvasPixels, TextFollowsThePainterTranslation) {
  auto darkColumns = [](const QImage& img) {
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
      for (int y = 0; y < img.height(); ++y)
        if (img.pixelColor(x, y).lightness() < 128) {
          if (first < 0) first = x;
          last = x;
        }
    return std::pair{first, last};
  };
  QImage plain = WhiteImage(200, 60), moved = WhiteImage(200, 60), again = WhiteImage(200, 60);
  for (QImage* img : {&plain, &moved, &again}) {
    QPainter p(img);
    if (img == &moved) p.translate(50, 0);
    QPainterCanvas canvas(p);
    canvas.SetClearBrush();
    canvas.TextOut(10, 10, QStringLiteral("X19"));
  }
  const auto a = darkColumns(plain), b = darkColumns(moved);
  ASSERT_GE(a.first, 10);
  EXPECT_LT(a.first, 14);
  EXPECT_EQ(b.first, a.first + 50);
  EXPECT_EQ(b.second, a.second + 50);
  EXPECT_EQ(again, plain);
}

}  // namespace

namespace {

// Ellipses keep within their bounds (right and bottom excluded); polygons are
// filled with the brush and outlined with the pen.
TEST(QPainterCanvasPixels, EllipseAndPolygonStayInTheirBounds) {
  QImage img = WhiteImage(80, 60);
  {
    QPainter p(&img);
    QPainterCanvas canvas(p);
    canvas.SetSolidBrush(clRed);
    canvas.Ellipse(10, 10, 31, 31);
    const QPoint tri[] = {{40, 10}, {70, 10}, {40, 40}};
    canvas.SetSolidBrush(clYellow);
    canvas.Polygon(tri);
  }
  EXPECT_EQ(At(img, 20, 20), clRed);
  EXPECT_EQ(At(img, 10, 20), clBlack);
  EXPECT_EQ(At(img, 30, 20), clBlack);
  EXPECT_EQ(At(img, 20, 30), clBlack);
  EXPECT_EQ(At(img, 31, 20), clWhite);
  EXPECT_EQ(At(img, 20, 31), clWhite);
  EXPECT_EQ(At(img, 9, 20), clWhite);
  EXPECT_EQ(At(img, 11, 11), clWhite);  // outside the circle, inside its box
  EXPECT_EQ(At(img, 45, 15), clYellow);
  EXPECT_EQ(At(img, 40, 25), clBlack);
  EXPECT_EQ(At(img, 65, 35), clWhite);
}

}  // namespace

namespace {

// A thin line is stepped only where it can reach the image, and the steps it
// takes there are the ones it would take from its own start: the same line
// drawn on a large image (all of it inside) and on a small one (its start far
// outside) gives the same pixels.
TEST(QPainterCanvasPixels, LineCutToTheImageKeepsItsPixels) {
  struct Case {
    int x1, y1, x2, y2;
    PenStyle style;
  } cases[] = {
      {-500, -150, 700, 250, PenStyle::Solid},  // shallow, rightwards
      {700, 250, -500, -150, PenStyle::Solid},  // the same, leftwards
      {-150, -500, 250, 700, PenStyle::Solid},  // steep
      {-500, -150, 700, 250, PenStyle::Dot},    // the dots keep their phase
      {-333, 220, 417, -200, PenStyle::Dot},
  };
  for (const auto& k : cases) {
    QImage large = WhiteImage(1600, 1400), small = WhiteImage(80, 60);
    for (QImage* img : {&large, &small}) {
      QPainter p(img);
      if (img == &large) p.translate(600, 600);
      QPainterCanvas canvas(p);
      canvas.SetPenStyle(k.style);
      canvas.Line(k.x1, k.y1, k.x2, k.y2);
    }
    EXPECT_EQ(large.copy(600, 600, 80, 60), small) << k.x1 << "," << k.y1 << "-" << k.x2 << "," << k.y2;
    int painted = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 80; ++x) painted += At(small, x, y) == clBlack;
    EXPECT_GT(painted, 10);
  }
}

// Ends far off the image (a damaged project's) are drawn as far as the image
// reaches, without stepping or filling the whole length.
TEST(QPainterCanvasPixels, FarOffEnds) {
  constexpr int kFar = 2000000000;
  QImage img = WhiteImage();
  {
    QPainter p(&img);
    QPainterCanvas canvas(p);
    canvas.Line(5, 5, kFar, kFar - 7);  // thin diagonal
    canvas.Line(-kFar, 20, kFar, 20);   // thin horizontal across
    canvas.SetPenWidth(3);
    canvas.Line(40, -kFar, 40, kFar);  // wide vertical across
    canvas.SetPenWidth(1);
    canvas.SetClearBrush();
    canvas.Rectangle(-kFar, -kFar, kFar, kFar);  // outline outside, no fill
    canvas.SetSolidBrush(clYellow);
    canvas.Rectangle(-kFar, 50, kFar, kFar);  // fills the rows below 50
    canvas.Ellipse(-kFar, -kFar, kFar, kFar);
  }
  EXPECT_EQ(At(img, 5, 5), clBlack);
  EXPECT_EQ(At(img, 6, 6), clBlack);
  EXPECT_EQ(At(img, 0, 20), clBlack);
  EXPECT_EQ(At(img, 79, 20), clBlack);
  EXPECT_EQ(At(img, 39, 0), clBlack);
  EXPECT_EQ(At(img, 41, 45), clBlack);
  EXPECT_EQ(At(img, 42, 30), clWhite);
  EXPECT_EQ(At(img, 10, 55), clYellow);
  EXPECT_EQ(At(img, 10, 49), clWhite);
}

}  // namespace

namespace {

// Font sizes are points converted with the canvas's resolution, not the
// device's own: a canvas for a 192 dpi target writes the same text twice as
// tall on the same image.
TEST(QPainterCanvasPixels, FontPointsFollowTheCanvasResolution) {
  auto inkHeight = [](int dpi) {
    QImage img = WhiteImage(400, 200);
    {
      QPainter p(&img);
      QPainterCanvas canvas(p, dpi);
      canvas.SetClearBrush();
      canvas.SetFont({kPlanTextFace, 12, clBlack});
      canvas.TextOut(10, 10, QStringLiteral("壁"));
    }
    int top = -1, bottom = -1;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y).lightness() < 128) {
          if (top < 0) top = y;
          bottom = y;
        }
    return bottom - top + 1;
  };
  const int h96 = inkHeight(96), h192 = inkHeight(192);
  ASSERT_GT(h96, 8);
  EXPECT_NEAR(h192, 2 * h96, 3);
}

}  // namespace

namespace {

// A paint box inside a window paints through an offset into the window's
// image; the canvas still reaches every pixel of the box.
class CanvasBox : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void(Canvas&)> draw;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QPainterCanvas canvas(p);
    draw(canvas);
  }
};

TEST(QPainterCanvasPixels, PaintBoxAtAnOffsetInItsWindow) {
  QWidget window;
  window.resize(400, 300);
  CanvasBox box(&window);
  box.setGeometry(100, 50, 200, 100);
  box.draw = [](Canvas& c) {
    c.SetSolidBrush(clWhite);
    c.Rectangle(0, 0, 200, 100);  // the whole box, outline on its left and top edges
    c.Line(0, 10, 200, 10);       // thin, across
    c.Line(0, 99, 199, 0);        // thin, corner to corner
    c.SetPenWidth(3);
    c.Line(180, 0, 180, 100);  // wide, down
  };
  window.show();
  for (const QImage& img : {window.grab().toImage(), box.grab().toImage()}) {
    const QPoint o = img.width() == 400 ? QPoint(100, 50) : QPoint(0, 0);
    SCOPED_TRACE(img.width());
    EXPECT_EQ(At(img, o.x() + 199, o.y() + 10), clBlack);
    EXPECT_EQ(At(img, o.x() + 199, o.y() + 50), clBlack);  // the rectangle's outline reaches its right end
    EXPECT_EQ(At(img, o.x() + 150, o.y() + 99), clBlack);  // and its bottom
    EXPECT_EQ(At(img, o.x() + 150, o.y() + 24), clBlack);  // the diagonal, beyond the box's width from the window's corner
    EXPECT_EQ(At(img, o.x() + 181, o.y() + 95), clBlack);
    EXPECT_EQ(At(img, o.x() + 150, o.y() + 60), clWhite);
  }
}

}  // namespace

namespace {

// A recording device has no size of its own; what is drawn on it is kept and
// played back whole.
TEST(QPainterCanvasPixels, RecordedPicturePlaysBackWhole) {
  QPicture picture;
  {
    QPainter p(&picture);
    QPainterCanvas canvas(p);
    canvas.Line(10, 10, 70, 10);
    canvas.Line(10, 20, 70, 50);
    canvas.SetSolidBrush(clRed);
    canvas.Rectangle(20, 30, 40, 50);
  }
  QImage img = WhiteImage();
  {
    QPainter p(&img);
    p.drawPicture(0, 0, picture);
  }
  EXPECT_EQ(At(img, 69, 10), clBlack);
  EXPECT_EQ(At(img, 10, 20), clBlack);
  EXPECT_EQ(At(img, 30, 40), clRed);
  EXPECT_EQ(At(img, 39, 49), clBlack);
}

}  // namespace
