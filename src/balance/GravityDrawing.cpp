/*
 * Draws one floor's centroid rectangles, their labels and the dimension lines to each centroid,
 * and the 重 mark at the centre of gravity, all from values the gravity calculation already stored
 * in ProjectData. A rectangle's look comes from CentroidRectLookOf and its centroid from
 * CentroidPointOf. Its dimension rows, columns, label places and texts come from the floor's
 * FloorGravity tables, indexed by rectangle number. Nothing here computes, so a paint shows
 * whatever the last calculation left in those tables.
 */
#include "balance/GravityDrawing.h"

#include <cstddef>

#include "balance/Gravity.h"
#include "draw/Canvas.h"
#include "model/ProjectData.h"

namespace {

constexpr int kRectPenWidth = 4;
constexpr int kDiagonalInset = 4;

// A 1-pixel black pen with a black brush, so the dots drawn after it come out filled solid.
void DimensionPen(Canvas& c) {
  c.SetSolidPen(clBlack, 1);
  c.SetSolidBrush(clBlack);
}

// A filled dot of 6 × 6 pixels centred on (x, y).
void Dot(Canvas& c, int x, int y) { c.Ellipse(x - 3, y - 3, x + 3, y + 3); }

// A dimension label: 9 pt black on silver.
void DimensionLabel(Canvas& c, int x, int y, const QString& text) {
  c.SetSolidBrush(clSilver);
  c.SetFont(CanvasFont{kPlanTextFace, 9, clBlack});
  c.TextOut(x, y, text);
}

}  // namespace

void DrawGravityPage(Canvas& c, const ProjectData& p, Floor floor) {
  const FloorGravity& g = p.Balance.Gravity.Floors[floor];
  const int ox = p.Balance.GravityPlanOriginX;
  const int oy = p.Balance.GravityPlanOriginY;
  const int count = CentroidRectCountOf(p, floor);
  // Rectangles are numbered from 1, so entry 0 of CentroidRects and of every FloorGravity table is
  // never drawn.
  for (int n = 1; n <= count; ++n) {
    const PlacedRect& r = p.CentroidRects[floor][static_cast<std::size_t>(n)];
    const auto i = static_cast<std::size_t>(n);
    const CentroidRectLook look = CentroidRectLookOf(floor, r.Kind);

    // A hidden kind skips only its frame and label; its dimension lines below are still drawn.
    if (look != CentroidRectLook::Hidden) {
      c.SetPen(CanvasPen{clBlue, kRectPenWidth, PenStyle::InsideFrame, PenMode::Copy});
      c.SetSolidBrush(clBtnFace);
      c.Rectangle(r.X1, r.Y1, r.X2, r.Y2);
      if (look == CentroidRectLook::Crossed) {
        const int d = kDiagonalInset;
        // Y1 is the lower edge on the plan (the centroid is Y1 − halfH), so the inset moves Y1 up
        // and Y2 down. For example X1 = 100, Y1 = 200, X2 = 160, Y2 = 140 gives the diagonals
        // (104,196)–(156,144) and (104,144)–(156,196).
        c.Line(r.X1 + d, r.Y1 - d, r.X2 - d, r.Y2 + d);
        c.Line(r.X1 + d, r.Y2 + d, r.X2 - d, r.Y1 - d);
      }
      // Plain labels in 10 pt, crossed ones in the 9 pt of the dimension labels.
      c.SetFont(CanvasFont{kPlanTextFace, look == CentroidRectLook::Crossed ? 9 : 10, clBlack});
      // The label sits 8 right of the left edge and 18 above the lower edge, for example "A1-3(6)"
      // for 1F rectangle 3 of kind 6.
      c.TextOut(r.X1 + 8, r.Y1 - 18,
                CentroidRectName(floor, n) + QLatin1Char('(') + QString::number(r.Kind) + QLatin1Char(')'));
    }

    const CentroidPoint centroid = CentroidPointOf(r);
    const int cx = centroid.X, cy = centroid.Y;
    // The X line runs along the stored row from the plan origin's x to the centroid's x. A
    // rectangle with X1 or Y1 at zero or below gets no X line.
    if (r.X1 > 0 && r.Y1 > 0) {
      const int row = g.CentroidDimRowsX[i];
      DimensionPen(c);
      c.Line(ox, row, cx, row);
      Dot(c, ox, row);
      Dot(c, cx, row);
      DimensionLabel(c, g.CentroidDimLabelLeftsX[i], g.CentroidDimLabelTopsX[i], g.CentroidCoordsX[i]);
    }
    const int col = g.CentroidDimColsY[i];
    // The pen and brush are set again because the X label left the brush silver, and the dots must
    // be black.
    DimensionPen(c);
    c.Line(col, oy, col, cy);
    Dot(c, col, oy);
    Dot(c, col, cy);
    DimensionLabel(c, g.CentroidDimLabelLeftsY[i], g.CentroidDimLabelTopsY[i], g.CentroidCoordsY[i]);
  }
}

// Returns before drawing unless both wall sums are positive. The mark is a 10-pixel circle on the
// stored pixel with 重 seven pixels below it.
void DrawGravityMark(Canvas& c, const ProjectData& p, Floor floor) {
  if (!GravityMarkShown(p, floor)) return;
  const FloorEccentricity& e = p.Balance.Eccentricity[floor];
  const int x = e.GravityCentrePixelX, y = e.GravityCentrePixelY;
  DimensionPen(c);
  c.Ellipse(x - 5, y - 5, x + 5, y + 5);
  c.SetSolidBrush(clSilver);
  c.SetFont(CanvasFont{kPlanTextFace, 10, clBlack});
  c.TextOut(x - 5, y + 7, QStringLiteral("重"));
}
