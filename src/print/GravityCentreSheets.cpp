// 偏-4 and 偏-7: the centroid rectangles of one floor on grid A with their
// dimension lines from the origin, and the gravity grid below the plan.

#include <cmath>

#include "balance/Eccentricity.h"
#include "balance/Gravity.h"
#include "draw/Canvas.h"
#include "model/EccentricityWindowState.h"
#include "model/ProjectData.h"
#include "print/EccentricitySheets.h"

namespace {

const QString kFace = QStringLiteral("MS Pゴシック");
constexpr GridForm kGrid = GridForm::A;
// The grid is printed turned: grid rows 0..7 and 9..11 on printed columns 0..10.
constexpr std::array<int, 11> kPrintedRows{0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11};
// GravityTable writes nothing for a grid with more than 22 columns, since each grid column takes a
// printed row 60 units below the last, starting at 3440.
constexpr int kMaxGridCols = 22;

std::size_t At(int slot) { return static_cast<std::size_t>(slot); }
// Rnd rounds to the nearest integer; Trunc cuts toward zero.
int Rnd(long double v) { return static_cast<int>(std::nearbyintl(v)); }
int Trunc(long double v) { return static_cast<int>(v); }

// A circle of radius 6 logical units around (x, y), drawn with the current pen and brush.
void Dot(Canvas& c, long double s, int x, int y) {
  const long double r = 6 * s;
  c.Ellipse(Trunc(x - r), Trunc(y - r), Trunc(x + r), Trunc(y + r));
}

void GravityTable(SheetPage& page, const ResultGrid& g) {
  if (g.ColCount() > kMaxGridCols) return;
  Canvas& c = page.C();
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  c.SetClearBrush();
  // The grid is written turned: grid column col goes to printed row y(col), and grid row
  // kPrintedRows[k] to printed column x(k). For example, cell (col 2, row 9) lands at T(2420),
  // T(3560).
  const auto x = [&](std::size_t k) { return page.T(260 + 270 * static_cast<int>(k)); };
  const auto y = [&](int j) { return page.T(3440 + 60 * j); };
  for (int col = 0; col < g.ColCount(); ++col)
    for (std::size_t k = 0; k < kPrintedRows.size(); ++k) c.TextOut(x(k), y(col), g.Cell(col, kPrintedRows[k]));
}

}  // namespace

SheetId GravityCentrePlanSheet(Floor floor) {
  return floor == Floor1F ? SheetId::Eccentricity4 : SheetId::Eccentricity7;
}

void DrawGravityCentrePlan(SheetPage& page, const ProjectData& p, const EccentricityWindowState& w, Floor f) {
  DrawPaperGrid(page, kGrid);
  Canvas& c = page.C();
  const long double s = page.S;
  // A is the plan's left edge and B its bottom edge, in printer pixels; every dimension line
  // starts on one of them.
  const int A = page.T(260), B = page.T(3258);
  const int PX = Trunc(((DimensionExtentMaxX(p, f) - 64) * kGridStep / 32 + 260) * s);
  const int PY = Trunc(((DimensionExtentMinY(p, f) - 32) * kGridStep / 32 + 550) * s);
  const FloorGravity& g = p.Balance.Gravity.Floors[f];
  const int count = CentroidRectCountOf(p, f);
  // Rectangles are numbered from slot 1.
  for (int n = 1; n <= count; ++n) {
    const PlacedRect& r = p.CentroidRects[f][At(n)];
    // A rectangle without a place of its own is not drawn (its table row stays).
    if (r.X1 <= 0 || r.Y1 <= 0) continue;
    const CentroidRectLook look = CentroidRectLookOf(f, r.Kind);
    if (look == CentroidRectLook::Hidden) continue;
    const int x1 = Rnd(PaperX(kGrid, r.X1) * s), x2 = Rnd(PaperX(kGrid, r.X2) * s);
    const int y1 = Rnd(PaperY(kGrid, r.Y1) * s), y2 = Rnd(PaperY(kGrid, r.Y2) * s);
    // hw and hh are half the rectangle's width and height, so x1 + hw and y1 - hh give its centre.
    const int hw = (x2 - x1) / 2, hh = (y1 - y2) / 2;

    c.SetPen(CanvasPen{clBlack, 8, PenStyle::InsideFrame, PenMode::Copy});
    c.SetSolidBrush(clWhite);
    c.Rectangle(x1, y1, x2, y2);
    // Crossed rectangles get both diagonals, inset 4 pixels from the corners.
    if (look == CentroidRectLook::Crossed) {
      c.Line(x1 + 4, y1 - 4, x2 - 4, y2 + 4);
      c.Line(x1 + 4, y2 + 4, x2 - 4, y1 - 4);
    }
    c.SetFont(CanvasFont{kFace, 8, clBlack});
    c.TextOut(x1 + Rnd(12 * s), y1 - Rnd(60 * s),
              CentroidRectName(f, n) + QStringLiteral("(%1)").arg(r.Kind));

    const auto dimPen = [&] {
      // Dimension lines are 2 pixels wide on 1F and 1 pixel wide on 2F.
      c.SetSolidPen(clBlack, f == Floor1F ? 2 : 1);
      c.SetSolidBrush(clBlack);
    };
    const auto label = [&](int lx, int ly, const QString& text) {
      c.SetFont(CanvasFont{kFace, 8, clBlack});
      c.SetSolidBrush(clWhite);
      c.TextOut(lx, ly, text);
    };
    // Each rectangle gets its own offset of 50.15 × (n + 1) units, so the lines stack apart: n = 1
    // gives 100.3 × s and n = 2 gives 150.45 × s.
    const int step = Trunc((50.15L * n + 50.15L) * s);
    const int rowX = PY - step, endX = x1 + hw;
    // The horizontal line runs from A to the centre's x. It and its label are dropped when the
    // line falls outside 550..3258 or the centre lies past 2166.
    if (rowX >= 550 * s && rowX <= 3258 * s && endX <= 2166 * s) {
      dimPen();
      c.Line(A, rowX, endX, rowX);
      Dot(c, s, A, rowX);
      Dot(c, s, endX, rowX);
      // The centroid's x coordinate text is centred on the line, 24 units above it.
      label((A + endX) / 2, Rnd(rowX - 24 * s), g.CentroidCoordsX[At(n)]);
    }
    const int colY = PX + step, endY = y1 - hh;
    // The vertical line runs from B up to the centre's y, under the same kind of range check.
    if (colY >= 260 * s && colY <= 2166 * s && endY <= 3258 * s) {
      dimPen();
      c.Line(colY, B, colY, endY);
      Dot(c, s, colY, B);
      Dot(c, s, colY, endY);
      label(Rnd(colY - 39 * s), (B + endY) / 2, g.CentroidCoordsY[At(n)]);
    }
    c.SetClearBrush();
  }
  // The floor's gravity grid goes below the plan: StringGrid13 on 1F, StringGrid23 on the other
  // floor.
  GravityTable(page, f == Floor1F ? w.StringGrid13 : w.StringGrid23);
}

// Frames 偏-4 or 偏-7 by floor, draws the plan inside, and returns PrintFramedSheet's result.
bool PrintGravityCentrePlan(PrintTarget& target, ProjectData& p, const EccentricityWindowState& w, Floor floor,
                            const QString& planName) {
  return PrintFramedSheet(target, Sheet(GravityCentrePlanSheet(floor)), planName, p.Print.SheetCode,
                          [&](SheetPage& page) { DrawGravityCentrePlan(page, p, w, floor); });
}
