#include "walls/WallUnderlays.h"

#include <algorithm>
#include <span>

#include "model/ProjectData.h"
#include "draw/Canvas.h"
#include "draw/PlanCoords.h"

namespace {

bool At200(const ProjectData& p) { return p.ZoomPercent == 200; }

int Map(int v, const ProjectData& p) { return PlanToScreen(v, p.ZoomPercent); }

// Entries 1..count of a list whose slots are 0..size-1, the count as far as it
// can be trusted.
template <class T>
std::span<const T> Entries(std::span<const T> items, int count) {
  const int n = std::clamp(count, 0, static_cast<int>(items.size()) - 1);
  return items.subspan(1, static_cast<std::size_t>(n));
}

// --- Drawing elements ---

void UnderlayLine(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2) {
  c.Line(Map(x1, p), Map(y1, p), Map(x2, p), Map(y2, p));
}

// Key-plan walls or openings of one direction as lines of the pen in force.
void SegmentLines(Canvas& c, const ProjectData& p, const SegmentList& list, int count) {
  for (const PlanSegment& s : Entries<PlanSegment>(list, count)) UnderlayLine(c, p, s.X1, s.Y1, s.X2, s.Y2);
}

void PlacedWallLines(Canvas& c, const ProjectData& p, const PlacedWallList& list, int count) {
  for (const PlacedWall& w : Entries<PlacedWall>(list, count)) UnderlayLine(c, p, w.X1, w.Y1, w.X2, w.Y2);
}

void KeyPlanWalls(Canvas& c, const ProjectData& p, Floor f, Dir d, const QColor& colour, int width) {
  c.SetSolidPen(colour, width);
  SegmentLines(c, p, p.PlanWalls[f][d], p.PlanWallCount[f][d]);
}

void Openings(Canvas& c, const ProjectData& p, Floor f, Dir d, const QColor& colour, int width) {
  c.SetSolidPen(colour, width);
  SegmentLines(c, p, p.Openings[f][d], p.OpeningCount[f][d]);
}

void PanelWalls(Canvas& c, const ProjectData& p, Floor f, Dir d, const QColor& colour, int width) {
  c.SetSolidPen(colour, width);
  PlacedWallLines(c, p, p.PanelWalls[f][d], p.PanelWallCount[f][d]);
}

// A filled square on each column of the floor.
void ColumnMarks(Canvas& c, const ProjectData& p, Floor f, const QColor& colour) {
  c.SetSolidPen(colour, 1);
  c.SetSolidBrush(colour);
  for (const PlanColumn& col : Entries<PlanColumn>(p.Columns[f], p.ColumnCount[f])) {
    const int x = Map(col.X, p), y = Map(col.Y, p);
    if (At200(p))
      c.Rectangle(x - 6, y - 6, x + 8, y + 8);
    else
      c.Rectangle(x - 4, y - 4, x + 6, y + 6);
  }
}

// The two diagonals of each structural block of the floor.
void BlockCrosses(Canvas& c, const ProjectData& p, Floor f, const QColor& colour) {
  c.SetClearBrush();
  c.SetPen(CanvasPen{colour, 2, PenStyle::InsideFrame, PenMode::Copy});
  for (const PlacedRect& r : Entries<PlacedRect>(p.StructBlocks[f], p.StructBlockCount[f])) {
    UnderlayLine(c, p, r.X1, r.Y1, r.X2, r.Y2);
    UnderlayLine(c, p, r.X1, r.Y2, r.X2, r.Y1);
  }
}

// Direct-below pieces as bars 4 px thick, 3 px short of each end: along X an
// entry is (X1, Y, X2), along Y (X, Y1, Y2).
void DirectBelowBars(Canvas& c, std::span<const DirectBelowSegment> items, int count, Dir d, const QColor& pen,
                     const QColor& brush) {
  c.SetSolidPen(pen, 1);
  c.SetSolidBrush(brush);
  for (const DirectBelowSegment& s : Entries(items, count)) {
    if (d == DirX)
      c.Rectangle(s.A + 3, s.B - 2, s.C - 3, s.B + 2);
    else
      c.Rectangle(s.A + 2, s.B - 3, s.A - 2, s.C + 3);
  }
}

// The upper floor's columns: a circle where no lower-floor column stands below,
// a square where one does.
void DirectBelowColumns(Canvas& c, const ProjectData& p, const QColor& circleBrush, const QColor& squareBrush) {
  for (const DirectBelowColumnCheck& k : Entries<DirectBelowColumnCheck>(p.Balance.DirectBelowColumns_2F, 100)) {
    if (k.X <= 0) continue;
    c.SetSolidPen(clBlack, 1);
    if (k.Flag == 1) {
      c.SetSolidBrush(squareBrush);
      c.Rectangle(k.X - 4, k.Y - 4, k.X + 4, k.Y + 4);
    } else {
      c.SetSolidBrush(circleBrush);
      c.Ellipse(k.X - 6, k.Y - 6, k.X + 6, k.Y + 6);
    }
  }
}

// Key-plan walls and columns: the underlay of the rectangle pages.
void KeyPlanWallsAndColumns(Canvas& c, const ProjectData& p, Floor f) {
  if (p.ZoomPercent != 100) return;
  KeyPlanWalls(c, p, f, DirX, clGray, 3);
  KeyPlanWalls(c, p, f, DirY, clGray, 3);
  ColumnMarks(c, p, f, clGray);
}

}  // namespace

void DrawBearingWallUnderlay(Canvas& c, const ProjectData& p, Floor f) {
  KeyPlanWalls(c, p, f, DirX, clGray, At200(p) && f == Floor1F ? 2 : 3);
  KeyPlanWalls(c, p, f, DirY, clGray, 3);
  ColumnMarks(c, p, f, clGray);
  BlockCrosses(c, p, f, clFuchsia);
}

void DrawPanelQuasiWallUnderlay(Canvas& c, const ProjectData& p, Floor f) {
  if (f == Floor2F) {
    PanelWalls(c, p, f, DirX, clBlack, 3);
    PanelWalls(c, p, f, DirY, clBlack, 3);
    ColumnMarks(c, p, f, clSilver);
  } else if (At200(p)) {
    PanelWalls(c, p, f, DirX, clGray, 2);
    PanelWalls(c, p, f, DirY, clGray, 3);
    ColumnMarks(c, p, f, clGray);
  } else {
    PanelWalls(c, p, f, DirX, clBlack, 4);
    PanelWalls(c, p, f, DirY, clBlack, 4);
    ColumnMarks(c, p, f, clSilver);
  }
  BlockCrosses(c, p, f, clGray);
}

void DrawBlockUnderlay(Canvas& c, const ProjectData& p, Floor f) {
  if (p.ZoomPercent != 100) return;
  KeyPlanWalls(c, p, f, DirX, clGray, 3);
  KeyPlanWalls(c, p, f, DirY, clGray, 3);
  Openings(c, p, f, DirX, clGray, 2);
  Openings(c, p, f, DirY, clGray, 2);
  ColumnMarks(c, p, f, clGray);

  // The direct-below results are the upper floor's on both pages.
  const BalanceResults& b = p.Balance;
  const bool upper = f == Floor2F;
  const QColor& lineBrush = upper ? clSilver : clGray;
  const QColor& overlapBrush = upper ? clWhite : clGray;
  for (Dir d : {DirX, DirY}) {
    DirectBelowBars(c, b.DirectBelowLines[d], b.DirectBelowLineCount[d], d, clGray, lineBrush);
    DirectBelowBars(c, b.DirectBelowOverlaps[d], b.DirectBelowOverlapCount[d], d, clBlack, overlapBrush);
  }
  DirectBelowColumns(c, p, upper ? clGray : clBtnFace, clGray);
}

void DrawQuarterRectUnderlay(Canvas& c, const ProjectData& p, Floor f) { KeyPlanWallsAndColumns(c, p, f); }

void DrawCentroidRectUnderlay(Canvas& c, const ProjectData& p, Floor f) { KeyPlanWallsAndColumns(c, p, f); }
