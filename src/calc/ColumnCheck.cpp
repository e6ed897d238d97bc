/*
 * Judges the columns of one floor against a required diameter taken from the quick-reference data,
 * and shows the outcome as a grid and as plan marks. CheckColumnDiameters sorts the floor's column
 * list in place, sets each placed column's class, required size and result, then rewrites the
 * floor's grid. DrawColumnCheck and PaintColumnCheckPage later paint only from those stored
 * fields. Column lists are indexed from 1, with the count clamped to the list capacity. Diameters
 * travel as codes 1 to 3, so comparing codes compares sizes.
 */
#include "calc/ColumnCheck.h"

#include <algorithm>

#include "draw/Canvas.h"
#include "draw/PlanGrids.h"
#include "model/CalcWindowState.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

constexpr int kColumnCols = 6;

// A column counts as placed only when both coordinates are positive. Unplaced columns keep their
// class, required size and result through a check.
bool HasPosition(const PlanColumn& c) { return c.X > 0 && c.Y > 0; }

// Columns with a position first, by X ascending, then Y descending (from the
// bottom of the plan upwards); equal points keep their order.
bool SortsBefore(const PlanColumn& a, const PlanColumn& b) {
  // Only X decides whether a column sorts as placed. Example: (100, 300) comes before (100, 200),
  // which comes before (150, 900).
  const bool pa = a.X > 0, pb = b.X > 0;
  if (pa != pb) return pa;
  if (a.X != b.X) return a.X < b.X;
  return a.Y > b.Y;
}

bool Inside(const PlanColumn& c, const PlacedRect& r) {
  // Y1 is the upper bound and Y2 the lower; edges count as inside.
  return r.X1 <= c.X && c.X <= r.X2 && r.Y2 <= c.Y && c.Y <= r.Y1;
}

QString ClassText(Floor floor, int cls) {
  // Upper-floor columns show only the one-storey class; any other class gives an empty cell.
  if (floor == Floor2F) return cls == kColumnClassOneStorey ? QStringLiteral("2階") : QString();
  if (cls == kColumnClassOneStorey) return QStringLiteral("平屋");
  if (cls == kColumnClassUnderUpper) return QStringLiteral("2F直下");
  return {};
}

QString ResultText(const PlanColumn& c) {
  // A zero required size leaves the cell empty even though the check stored Result 0 for that
  // column.
  if (c.RequiredSize == 0) return {};  // unjudged
  if (c.Result == 1) return QStringLiteral("OK");
  if (c.Result == 0) return QStringLiteral("NG");
  return {};
}

void FillTable(ResultGrid& g, const ProjectData& p, Floor floor, int count) {
  if (count > 0) {
    // One header row plus count data rows; the data cells are cleared before they are rewritten.
    g.SetSize(kColumnCols, count + 1);
    g.SetFixed(0, 1);
    g.ClearCells(0, kColumnCols - 1, 1, count);
  } else {
    // No rows of an earlier list stay under the header.
    g.SetSize(kColumnCols, 1);
    g.SetFixed(0, 1);
  }
  const QString header[kColumnCols] = {QStringLiteral("X座標"), QStringLiteral("Y座標"), QStringLiteral("設計径"),
                                       QStringLiteral("区分"),  QStringLiteral("必要径"), QStringLiteral("　判定")};
  for (int col = 0; col < kColumnCols; ++col) g.SetCell(col, 0, header[col]);
  const ColumnList& list = p.Columns[floor];
  for (int r = 1; r <= count; ++r) {
    const PlanColumn& c = list[static_cast<std::size_t>(r)];
    // Example: X = 160 gives (160 − 64) / 32 = 3, shown as X followed by FormatGeneral's text for
    // 3. Likewise Y = 832 gives (896 − 832) / 32 = 2.
    g.SetCell(0, r, QStringLiteral("X") + FormatGeneral((c.X - 64) / 32.0));
    g.SetCell(1, r, QStringLiteral("Y") + FormatGeneral((896 - c.Y) / 32.0));
    g.SetCell(2, r, ColumnSizeText(c.Size));
    g.SetCell(3, r, ClassText(floor, c.Class));
    g.SetCell(4, r, ColumnSizeText(c.RequiredSize));
    g.SetCell(5, r, ResultText(c));
  }
}

void SetLabelFont(Canvas& c, int points) {
  c.SetFont(CanvasFont{kPlanTextFace, points, clBlack});
  c.SetClearBrush();
}

void Ring(Canvas& c, int left, int top, int innerLeft, int innerTop) {
  c.SetSolidPen(clFuchsia, 3);
  c.SetClearBrush();
  c.Ellipse(left, top, left + 11, top + 11);
  c.SetPenColor(clWhite);
  c.SetBrushStyle(BrushStyle::Solid);
  c.Ellipse(innerLeft, innerTop, innerLeft + 5, innerTop + 5);
}

void Cross(Canvas& c, int x, int y) {
  c.SetSolidPen(clNavy, 3);
  c.SetClearBrush();
  c.Line(x - 3, y + 3, x + 3, y - 3);
  c.Line(x - 3, y - 3, x + 3, y + 3);
}

}  // namespace

// Any other text, including an empty one, gives 0, which the check treats as no required size.
int ColumnSizeCode(const QString& text) {
  if (text == QLatin1String("90")) return 1;
  if (text == QLatin1String("105")) return 2;
  if (text == QLatin1String("120")) return 3;
  return 0;
}

QString ColumnSizeText(int code) {
  switch (code) {
    case 1:
      return QStringLiteral("90");
    case 2:
      return QStringLiteral("105");
    case 3:
      return QStringLiteral("120");
    default:
      return {};
  }
}

// StringGrid41 holds the 1F table. Any floor other than Floor1F selects StringGrid42.
ResultGrid& ColumnCheckGrid(CalcWindowState& w, Floor floor) {
  return floor == Floor1F ? w.StringGrid41 : w.StringGrid42;
}
const ResultGrid& ColumnCheckGrid(const CalcWindowState& w, Floor floor) {
  return floor == Floor1F ? w.StringGrid41 : w.StringGrid42;
}

void CheckColumnDiameters(ProjectData& p, CalcWindowState& w, Floor floor) {
  // Slot 0 of the list is unused, so the sort covers slots 1 to count. stable_sort keeps equal
  // points in their earlier order.
  const int count = std::clamp(p.ColumnCount[floor], 0, kColumnCapacity);
  ColumnList& list = p.Columns[floor];
  const auto first = list.begin() + 1;
  std::stable_sort(first, first + count, SortsBefore);

  for (int i = 1; i <= count; ++i) {
    PlanColumn& c = list[static_cast<std::size_t>(i)];
    if (HasPosition(c)) c.Class = kColumnClassOneStorey;
  }
  // Ground-floor columns under a quarter rectangle of the upper floor.
  if (floor == Floor1F && p.StoreyCount == 2) {
    // A column inside any upper-floor quarter rectangle becomes UnderUpper. Later rectangles can
    // only confirm that class, never undo it.
    const int rects = std::clamp(p.QuarterRectCount[Floor2F], 0, kRectCapacity);
    for (int k = 1; k <= rects; ++k) {
      const PlacedRect& r = p.QuarterRects[Floor2F][static_cast<std::size_t>(k)];
      for (int i = 1; i <= count; ++i) {
        PlanColumn& c = list[static_cast<std::size_t>(i)];
        if (HasPosition(c) && Inside(c, r)) c.Class = kColumnClassUnderUpper;
      }
    }
  }

  const QuickRefData& q = p.QuickRef;
  for (int i = 1; i <= count; ++i) {
    PlanColumn& c = list[static_cast<std::size_t>(i)];
    if (!HasPosition(c)) continue;
    // 2F columns use the two-storey 2F diameter whatever their class. 1F columns outside every
    // upper rectangle, including all columns of a one-storey house, use the one-storey diameter.
    // Example: size code 2 against a required code 3 stores Result 0.
    if (floor == Floor2F)
      c.RequiredSize = ColumnSizeCode(q.ColumnDia_2Storey2F);
    else if (c.Class == kColumnClassUnderUpper)
      c.RequiredSize = ColumnSizeCode(q.ColumnDia_2Storey1F);
    else
      c.RequiredSize = ColumnSizeCode(q.ColumnDia_1Storey);
    // Without a required size the column stays unjudged.
    c.Result = c.RequiredSize != 0 && c.Size >= c.RequiredSize ? 1 : 0;
  }

  FillTable(ColumnCheckGrid(w, floor), p, floor, count);
}

void DrawColumnCheck(Canvas& c, const ProjectData& p, Floor floor) {
  const int count = std::clamp(p.ColumnCount[floor], 0, kColumnCapacity);
  for (int i = 1; i <= count; ++i) {
    const PlanColumn& col = p.Columns[floor][static_cast<std::size_t>(i)];
    const int x = col.X, y = col.Y;
    // Unjudged columns get no mark. A judged column gets a ring for Result 1 or a cross for Result
    // 0, drawn around the column point.
    if (col.RequiredSize != 0) {
      if (col.Result == 1)
        Ring(c, x - 5, y - 5, x - 2, y - 2);
      else if (col.Result == 0)
        Cross(c, x, y);
    }
    const QString size = ColumnSizeText(col.Size);
    if (!size.isEmpty()) {
      SetLabelFont(c, 10);
      // The two-digit 90 starts 17 px left of the column; the three-digit sizes start 25 px left.
      c.TextOut(col.Size == 1 ? x - 17 : x - 25, y - 16, size);
    }
  }
  // The legend.
  SetLabelFont(c, 12);
  // The legend sits at fixed page positions and repeats the ring and the cross, drawn with the
  // same pens as the marks.
  c.TextOut(724, 838, QStringLiteral("凡例"));
  Ring(c, 723, 869, 726, 872);
  SetLabelFont(c, 10);
  c.TextOut(738, 868, QStringLiteral("---適合柱を示す"));
  c.SetSolidPen(clNavy, 3);
  c.SetClearBrush();
  c.Line(725, 896, 731, 890);
  c.Line(725, 890, 731, 896);
  SetLabelFont(c, 10);
  c.TextOut(738, 887, QStringLiteral("---不適柱を示す"));
}

void PaintColumnCheckPage(Canvas& c, const ProjectData& p, Floor floor, int scrollV) {
  // The grid is drawn first, so the marks and size labels lie over it.
  DrawColumnCheckGrid(c, scrollV);
  DrawColumnCheck(c, p, floor);
}
