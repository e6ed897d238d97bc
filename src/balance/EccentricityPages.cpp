/*
 * Computes and paints the rigidity and torsion pages of the eccentricity window for one floor. The
 * Compute functions run the balance routines in the order each page needs and leave their results
 * in p.Balance and p.Calc. The Draw functions only read those results and place figures at fixed
 * page coordinates built from EccLineX and EccLineY. A page is painted as its background, then the
 * bearing-wall bars of both directions, then its table. The torsion page draws the
 * centre-of-rigidity mark before its table, and the table picks its font face by whether that mark
 * exists.
 */
#include "balance/EccentricityPages.h"

#include <algorithm>

#include "balance/Eccentricity.h"
#include "balance/Gravity.h"
#include "draw/Canvas.h"
#include "draw/ResultBackgrounds.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

// Every caller passes a loop counter that starts at 1, so the value is never negative.
std::size_t At(int index) { return static_cast<std::size_t>(index); }

QString Fixed(double v) { return FormatFixed(v, 2); }

// The floor's bearing quantity on horizontal line j (Lx) and vertical line i (Ly). A value of 0 or
// less means the line carries no wall, and the pages skip every figure of such a line.
double Lx(const ProjectData& p, Floor floor, int j) { return p.Calc.BearingQuantityPerLineX[floor][At(j)]; }
double Ly(const ProjectData& p, Floor floor, int i) { return p.Calc.BearingQuantityPerLineY[floor][At(i)]; }

// Figures of vertical lines cycle through four rows, by i mod 4 = 0, 3, 2, 1.
int RowByLine(int i, int top) {
  static constexpr int kStep[4] = {0, 33, 22, 11};  // i mod 4 = 0, 1, 2, 3
  return top + kStep[i % 4];
}

// Horizontal lines alternate between two x places by the parity of j.
int ColumnByLine(int j, int odd, int even) { return j % 2 == 1 ? odd : even; }

void SetFigureFont(Canvas& c, const QString& face) { c.SetFont(CanvasFont{face, 9, clBlack}); }

// A circle of radius 3 around the point serves as the end dot.
void Dot(Canvas& c, int x, int y) { c.Ellipse(x - 3, y - 3, x + 3, y + 3); }

// A dimension line with a filled dot at each end, black on black.
void DimensionLine(Canvas& c, int x1, int y1, int x2, int y2) {
  // Pen and brush are set on each call, so a line never takes the colours of the label drawn
  // before it.
  c.SetSolidPen(clBlack);
  c.SetSolidBrush(clBlack);
  c.Line(x1, y1, x2, y2);
  Dot(c, x1, y1);
  Dot(c, x2, y2);
}

// A dimension label: black 9 pt on silver.
void DimensionLabel(Canvas& c, int x, int y, const QString& text) {
  c.SetFont(CanvasFont{kPlanTextFace, 9, clBlack});
  c.SetSolidBrush(clSilver);
  c.TextOut(x, y, text);
}

// The Lx column and ΣLx, the Ly row and ΣLy; the brush as the caller set it.
void DrawLxColumn(Canvas& c, const ProjectData& p, Floor floor) {
  // Odd lines put their figure at x 762 and even lines at 790, which keeps figures of lines only 8
  // px apart from overlapping. The sum goes below the plan at y 1072.
  for (int j = 1; j <= kEccLinesY; ++j)
    if (Lx(p, floor, j) > 0) c.TextOut(ColumnByLine(j, 762, 790), EccLineY(j), Fixed(Lx(p, floor, j)));
  if (Lx(p, floor, kEccSumY) > 0) c.TextOut(762, 1072, Fixed(Lx(p, floor, kEccSumY)));
}

void DrawLyRow(Canvas& c, const ProjectData& p, Floor floor) {
  for (int i = 1; i <= kEccLinesX; ++i) {
    if (Ly(p, floor, i) <= 0) continue;
    // On the 2F the last vertical line's figure moves to x 708 instead of EccLineX(77) = 672.
    const int x = i == kEccLinesX && floor == Floor2F ? 708 : EccLineX(i);
    c.TextOut(x, RowByLine(i, 121), Fixed(Ly(p, floor, i)));
  }
  if (Ly(p, floor, kEccSumX) > 0) c.TextOut(716, 121, Fixed(Ly(p, floor, kEccSumX)));
}

}  // namespace

void ComputeRigidityPage(ProjectData& p, Floor floor) {
  SetEccentricityPlanOrigin(p);
  CalcRigidityTable(p, floor);
}

void ComputeTorsionPage(ProjectData& p, EccentricityWindowState& w, Floor floor) {
  CalcRigidityCentre(p, floor);
  CalcTorsionTable(p, floor);
  FillGravityGrid(p, w, floor);
}

void ComputeGravityPage(ProjectData& p, Floor floor) { CalcGravityAndEccentricity(p, floor); }

void DrawEccentricityWalls(Canvas& c, const ProjectData& p, Floor floor, Dir dir) {
  c.SetSolidPen(clBlack);
  c.SetSolidBrush(clGray);
  // The stored count is clamped into 0..kWallTableCapacity, so an out-of-range count can neither
  // run past the table nor go negative.
  const int count = std::clamp(p.Calc.BearingWallSegmentCount[floor][dir], 0, kWallTableCapacity);
  for (int k = 1; k <= count; ++k) {
    const BearingWallSegment& s = p.Calc.BearingWallSegments[floor][dir][At(k)];
    // Each segment holds x1, y1, x2, y2 in plan pixels.
    const int x1 = s[0], y1 = s[1], x2 = s[2], y2 = s[3];
    // Only segments within x 64..672 are drawn, that is between EccLineX(1) and EccLineX(77).
    if (x1 < 64 || x2 > 672) continue;
    // X walls become a bar 5 px tall under y1, inset 2 px at each end. Y walls become a bar 6 px
    // wide centred on x1.
    if (dir == DirX)
      c.Rectangle(x1 + 2, y1 + 158, x2 - 2, y1 + 163);
    else
      c.Rectangle(x1 - 3, y2 + 163, x1 + 3, y1 + 157);
  }
}

void DrawRigidityTable(Canvas& c, const ProjectData& p, Floor floor) {
  const BalanceResults& b = p.Balance;
  const auto& coordsY = b.RigidityCoordsY[floor];
  const auto& momentsY = b.RigidityMomentsY[floor];
  const auto& coordsX = b.RigidityCoordsX[floor];
  const auto& momentsX = b.RigidityMomentsX[floor];
  // Figures stand on silver in the page's face; the brush turns clear only for the Lx and Ly
  // quantities at the end.
  SetFigureFont(c, kPaintBoxFace);
  c.SetSolidBrush(clSilver);
  for (int j = 1; j <= kEccLinesY; ++j) {
    if (Lx(p, floor, j) <= 0) continue;
    // The upper floor's line Y0 stands in the even column.
    const bool even = j % 2 == 0 || (j == kEccLinesY && floor == Floor2F);
    // Even lines put the coordinate at 828 and the moment at 890; odd lines put them 32 px further
    // right, at 860 and 922.
    c.TextOut(even ? 828 : 860, EccLineY(j), Fixed(coordsY[At(j)]));
    c.TextOut(even ? 890 : 922, EccLineY(j), Fixed(momentsY[At(j)]));
  }
  // The sum of moments is written with FormatGeneral rather than two decimals, and only when ΣLx
  // is above 0.
  if (Lx(p, floor, kEccSumY) > 0) c.TextOut(890, 1072, FormatGeneral(momentsY[kEccSumY]));
  for (int i = 1; i <= kEccLinesX; ++i) {
    if (Ly(p, floor, i) <= 0) continue;
    // Coordinates go in the rows from 73 and moments in the rows from 21, each cycling by
    // RowByLine.
    c.TextOut(EccLineX(i), RowByLine(i, 73), Fixed(coordsX[At(i)]));
    c.TextOut(EccLineX(i), RowByLine(i, 21), Fixed(momentsX[At(i)]));
  }
  // The sum of X moments is written whatever ΣLy is, at x 716 on the 1F and 724 on the 2F.
  c.TextOut(floor == Floor1F ? 716 : 724, 21, Fixed(momentsX[kEccSumX]));

  const EccDimListX& dimX = b.RigidityDimX[floor];
  for (int k = 1; k <= kEccLinesX; ++k) {
    // Only entries with a positive value are drawn. Each line runs from the plan origin's x along
    // its own row to its stored end, with its label 8 px below its stored top.
    if (dimX.Values[At(k)] <= 0) continue;
    const int row = dimX.Places[At(k)];
    DimensionLine(c, b.RigidityPlanOriginX, row, dimX.Ends[At(k)], row);
    DimensionLabel(c, dimX.LabelLefts[At(k)], dimX.LabelTops[At(k)] + 8, dimX.Labels[At(k)]);
  }
  const EccDimListY& dimY = b.RigidityDimY[floor];
  for (int k = 1; k <= kEccLinesY; ++k) {
    if (dimY.Values[At(k)] <= 0) continue;
    const int col = dimY.Places[At(k)];
    // Y dimension lines run down their column from the plan origin's y to the stored end.
    DimensionLine(c, col, b.RigidityPlanOriginY, col, dimY.Ends[At(k)]);
    DimensionLabel(c, dimY.LabelLefts[At(k)], dimY.LabelTops[At(k)], dimY.Labels[At(k)]);
  }

  // The quantities stand on the plan's ground, in the labels' face.
  SetFigureFont(c, kPlanTextFace);
  c.SetClearBrush();
  DrawLxColumn(c, p, floor);
  DrawLyRow(c, p, floor);
}

void DrawRigidityCentreMark(Canvas& c, const ProjectData& p, Floor floor) {
  // HasRigidityCentre fails when ΣLx or ΣLy is 0 or less, and then nothing is drawn.
  if (!HasRigidityCentre(p, floor)) return;
  const FloorEccentricity& e = p.Balance.Eccentricity[floor];
  const int x = e.RigidityCentrePixelX, y = e.RigidityCentrePixelY;
  c.SetSolidPen(clRed);
  c.SetSolidBrush(clRed);
  // A red disc of radius 5 on the stored pixel place, with its label 18 px above it and 5 px to
  // the left.
  c.Ellipse(x - 5, y - 5, x + 5, y + 5);
  c.SetFont(CanvasFont{kPlanTextFace, 10, clRed});
  c.SetSolidBrush(clSilver);
  c.TextOut(x - 5, y - 18, QStringLiteral("剛"));
  // A black 10 pt font, a black pen and a clear brush are left for what follows; DrawTorsionTable
  // then sets its own face and brush.
  c.SetFont(CanvasFont{kPlanTextFace, 10, clBlack});
  c.SetSolidPen(clBlack);
  c.SetClearBrush();
}

void DrawTorsionTable(Canvas& c, const ProjectData& p, Floor floor) {
  const BalanceResults& b = p.Balance;
  const FloorEccentricity& e = b.Eccentricity[floor];
  const auto& distY = b.TorsionDistancesY[floor];
  const auto& termsY = b.TorsionTermsY[floor];
  const auto& distX = b.TorsionDistancesX[floor];
  const auto& termsX = b.TorsionTermsX[floor];
  // The figures keep the face the centre mark left, or the page's own.
  SetFigureFont(c, HasRigidityCentre(p, floor) ? kPlanTextFace : kPaintBoxFace);
  c.SetSolidBrush(clSilver);
  for (int j = 1; j <= kEccLinesY; ++j) {
    if (Lx(p, floor, j) <= 0) continue;
    // Unlike the rigidity table, the last horizontal line stands in the even column on both
    // floors.
    const bool even = j % 2 == 0 || j == kEccLinesY;
    c.TextOut(even ? 828 : 860, EccLineY(j), Fixed(distY[At(j)]));
    c.TextOut(even ? 890 : 922, EccLineY(j), Fixed(termsY[At(j)]));
  }
  // The torsion sums are written without any test of ΣLx or ΣLy.
  c.TextOut(890, 1072, Fixed(termsY[kEccSumY]));
  // The Lx and Ly quantities are drawn here on the silver brush set above.
  DrawLxColumn(c, p, floor);
  for (int i = 1; i <= kEccLinesX; ++i) {
    if (Ly(p, floor, i) <= 0) continue;
    c.TextOut(EccLineX(i), RowByLine(i, 73), Fixed(distX[At(i)]));
    c.TextOut(EccLineX(i), RowByLine(i, 21), Fixed(termsX[At(i)]));
  }
  c.TextOut(716, 21, Fixed(termsX[kEccSumX]));
  DrawLyRow(c, p, floor);

  const EccDimListX& dimX = b.TorsionDimX[floor];
  for (int k = 1; k <= kEccLinesX; ++k) {
    // An entry counts as present when its end lies at x 64 or more, the first vertical line. The
    // line starts at the centre of rigidity's pixel x, so lengths are measured from that centre.
    if (dimX.Ends[At(k)] < 64) continue;
    const int row = dimX.Places[At(k)];
    DimensionLine(c, e.RigidityCentrePixelX, row, dimX.Ends[At(k)], row);
    DimensionLabel(c, dimX.LabelLefts[At(k)], dimX.LabelTops[At(k)] + 8, dimX.Labels[At(k)]);
  }
  const EccDimListY& dimY = b.TorsionDimY[floor];
  for (int k = 1; k <= kEccLinesY; ++k) {
    // 192 is EccLineY(1), the first horizontal line. Y lines start at the centre's pixel y.
    if (dimY.Ends[At(k)] < 192) continue;
    const int col = dimY.Places[At(k)];
    DimensionLine(c, col, e.RigidityCentrePixelY, col, dimY.Ends[At(k)]);
    DimensionLabel(c, dimY.LabelLefts[At(k)], dimY.LabelTops[At(k)], dimY.Labels[At(k)]);
  }
  // The brush is left silver for whatever is drawn on the page next.
  c.SetSolidBrush(clSilver);
}

void PaintRigidityPage(Canvas& c, const ProjectData& p, Floor floor) {
  DrawRigidityBackground(c);
  DrawEccentricityWalls(c, p, floor, DirX);
  DrawEccentricityWalls(c, p, floor, DirY);
  DrawRigidityTable(c, p, floor);
}

void PaintTorsionPage(Canvas& c, const ProjectData& p, Floor floor) {
  DrawTorsionBackground(c);
  DrawEccentricityWalls(c, p, floor, DirX);
  DrawEccentricityWalls(c, p, floor, DirY);
  // The mark goes before the table because DrawTorsionTable picks its face by HasRigidityCentre,
  // the same test the mark uses.
  DrawRigidityCentreMark(c, p, floor);
  DrawTorsionTable(c, p, floor);
}
