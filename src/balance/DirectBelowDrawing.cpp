#include "balance/DirectBelowDrawing.h"

#include <algorithm>
#include <span>

#include "balance/DirectBelow.h"
#include "draw/Canvas.h"
#include "draw/PlanGrids.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

namespace TF = TallyField;

constexpr int kDirectBelowFlag = 6;  // index of the direct-below calculation among the done flags

// Entries 1..count of a list whose slots are 0..size-1, the count as far as it
// can be trusted.
template <class T>
std::span<const T> Entries(std::span<const T> items, int count) {
  const int n = std::clamp(count, 0, static_cast<int>(items.size()) - 1);
  return items.subspan(1, static_cast<std::size_t>(n));
}

// The pages' texts: 10 pt, no background, in the colour given.
void TextFont(Canvas& c, const QColor& colour) {
  c.SetClearBrush();
  c.SetFont(CanvasFont{kPlanTextFace, 10, colour});
}

void Text(Canvas& c, int x, int y, const QString& text, const QColor& colour) {
  TextFont(c, colour);
  c.TextOut(x, y, text);
}

// A filled bar in one colour, the pen of width 1 in the same colour.
void Bar(Canvas& c, int left, int top, int right, int bottom, const QColor& colour) {
  c.SetSolidPen(colour, 1);
  c.SetSolidBrush(colour);
  c.Rectangle(left, top, right, bottom);
}

// An upper column without a lower column below: a fuchsia ring on the button face.
void Ring(Canvas& c, int left, int top, int right, int bottom) {
  c.SetSolidPen(clFuchsia, 2);
  c.SetSolidBrush(clBtnFace);
  c.Ellipse(left, top, right, bottom);
}

// A metre figure as the pages write it: the shortest text.
QString Metres(double m) { return FormatGeneral(m); }

// Row texts of one tally field right of the plan: rows 0..108 at their y, odd
// rows at xOdd and even rows at xEven, only where the value is above 0.
template <class Value>
void RowTexts(Canvas& c, const std::array<DirectBelowTally, kDirectBelowTallyLastX + 1>& table, int xOdd, int xEven,
              Value value) {
  for (int r = 0; r < kDirectBelowRowsX; ++r) {
    const DirectBelowTally& row = table[static_cast<std::size_t>(r)];
    const auto v = value(row);
    if (v > 0) Text(c, r % 2 == 1 ? xOdd : xEven, row.F[TF::Position], FormatGeneral(v), clBlack);
  }
}

// Metre texts of one field of the Y tallies below the plan: line p at
// x = 64 + 8p, in four rows from `top` by p mod 4, only above 0.
void ColumnLineTexts(Canvas& c, const ProjectData& p, int field, int top) {
  const auto& table = p.Balance.DirectBelowTalliesY;
  for (int r = 0; r < kDirectBelowRowsY; ++r) {
    const double m = DirectBelowMetres(table[static_cast<std::size_t>(r)].F[field], p.GridModule);
    if (m > 0) Text(c, 64 + 8 * r, top + 11 * (r % 4), Metres(m), clBlack);
  }
}

}  // namespace

bool DirectBelowRatiosCurrent(const ProjectData& p) { return p.Calc.CalcDone_2Storey[kDirectBelowFlag] == 1; }

void RefreshWallDirectBelowPage(ProjectData& p) {
  if (DirectBelowRatiosCurrent(p)) CalcWallDirectBelowRatio(p);
}

void RefreshColumnDirectBelowPage(ProjectData& p) {
  if (DirectBelowRatiosCurrent(p)) CalcColumnDirectBelowRatio(p);
}

int DirectBelowWheelScroll(int wheelDelta) { return -(wheelDelta / 6); }

void DrawDirectBelowUnderlay(Canvas& c, const ProjectData& p) {
  for (Dir d : {DirX, DirY}) {
    c.SetSolidPen(clGray, 3);
    for (const PlanSegment& s : Entries<PlanSegment>(p.PlanWalls[Floor1F][d], p.PlanWallCount[Floor1F][d]))
      c.Line(s.X1, s.Y1, s.X2, s.Y2);
  }
  for (Dir d : {DirX, DirY}) {
    c.SetSolidPen(clGray, 2);
    for (const PlanSegment& s : Entries<PlanSegment>(p.Openings[Floor1F][d], p.OpeningCount[Floor1F][d]))
      c.Line(s.X1, s.Y1, s.X2, s.Y2);
  }
  for (const PlanColumn& k : Entries<PlanColumn>(p.Columns[Floor1F], p.ColumnCount[Floor1F]))
    Bar(c, k.X - 4, k.Y - 4, k.X + 6, k.Y + 6, clGray);
}

void DrawDirectBelowBars(Canvas& c, const ProjectData& p, Dir d, bool overlaps) {
  const BalanceResults& b = p.Balance;
  const auto& list = overlaps ? b.DirectBelowOverlaps[d] : b.DirectBelowLines[d];
  const int count = overlaps ? b.DirectBelowOverlapCount[d] : b.DirectBelowLineCount[d];
  const QColor& colour = overlaps ? clNavy : clFuchsia;
  c.SetSolidPen(colour, 1);
  c.SetSolidBrush(colour);
  // Along X an entry is (X1, Y, X2), along Y (X, Y1, Y2) with Y1 the lower end.
  for (const DirectBelowSegment& s : Entries<DirectBelowSegment>(list, count)) {
    if (d == DirX)
      c.Rectangle(s.A + 3, s.B - 2, s.C - 3, s.B + 2);
    else
      c.Rectangle(s.A + 2, s.B - 3, s.A - 2, s.C + 3);
  }
}

void DrawWallDirectBelowX(Canvas& c, const ProjectData& p) {
  DrawDirectBelowBars(c, p, DirX, false);
  DrawDirectBelowBars(c, p, DirX, true);

  Text(c, 88, 1055, QStringLiteral("凡例"), clBlack);
  Bar(c, 122, 1062, 152, 1066, clFuchsia);
  Text(c, 160, 1055, QStringLiteral("2階線(非重複)を示す。"), clBlack);
  Bar(c, 122, 1077, 152, 1081, clNavy);
  Text(c, 160, 1070, QStringLiteral("2階重複線（直下軸組あり）を示す。"), clBlack);
  Text(c, 448, 1055, QStringLiteral("注）壁直下率の目安は60%以上とする。"), clBlack);

  const BalanceResults& b = p.Balance;
  const int module = p.GridModule;
  RowTexts(c, b.DirectBelowTalliesX, 806, 830,
           [module](const DirectBelowTally& t) { return DirectBelowMetres(t.F[TF::CountedLine], module); });
  Text(c, 806, 928, Metres(b.DirectBelowLineLength[DirX]), clBlue);
  RowTexts(c, b.DirectBelowTalliesX, 748, 772,
           [module](const DirectBelowTally& t) { return DirectBelowMetres(t.F[TF::CountedOverlap], module); });
  Text(c, 748, 928, Metres(b.DirectBelowOverlapLength[DirX]), clBlue);
}

void DrawWallDirectBelowY(Canvas& c, const ProjectData& p) {
  DrawDirectBelowBars(c, p, DirY, false);
  DrawDirectBelowBars(c, p, DirY, true);

  const BalanceResults& b = p.Balance;
  ColumnLineTexts(c, p, TF::CountedOverlap, 946);
  Text(c, 700, 946, Metres(b.DirectBelowOverlapLength[DirY]), clBlue);
  ColumnLineTexts(c, p, TF::CountedLine, 990);
  Text(c, 700, 990, Metres(b.DirectBelowLineLength[DirY]), clBlue);

  if (!DirectBelowRatiosCurrent(p)) return;
  if (!(b.DirectBelowLineLength[DirX] + b.DirectBelowLineLength[DirY] > 0)) return;
  Text(c, 754, 969,
       QStringLiteral("(") + b.DirectBelowOverlapLengthText[DirX] + QStringLiteral("+") +
           b.DirectBelowOverlapLengthText[DirY] + QStringLiteral(") /"),
       clBlue);
  Text(c, 754, 985,
       QStringLiteral("(") + b.DirectBelowLineLengthText[DirX] + QStringLiteral("+") +
           b.DirectBelowLineLengthText[DirY] + QStringLiteral(")"),
       clBlue);
  Text(c, 754, 1000, QStringLiteral("= ") + Metres(b.WallDirectBelowRatio), clBlue);
}

void DrawColumnDirectBelowPage(Canvas& c, const ProjectData& p) {
  for (Dir d : {DirX, DirY}) {
    DrawDirectBelowBars(c, p, d, false);
    DrawDirectBelowBars(c, p, d, true);
  }

  const BalanceResults& b = p.Balance;
  for (const DirectBelowColumnCheck& k : Entries<DirectBelowColumnCheck>(b.DirectBelowColumns_2F, 100)) {
    if (k.X <= 0) continue;
    if (k.Flag == 1)
      Bar(c, k.X - 4, k.Y - 4, k.X + 4, k.Y + 4, clNavy);
    else
      Ring(c, k.X - 6, k.Y - 6, k.X + 6, k.Y + 6);
  }

  Text(c, 88, 934, QStringLiteral("凡例"), clBlack);
  Ring(c, 90, 958, 102, 970);
  Text(c, 128, 957, QStringLiteral("2階柱（直下柱なし）を示す。"), clBlack);
  Bar(c, 92, 975, 100, 983, clNavy);
  Text(c, 128, 972, QStringLiteral("2階重複柱（直下柱あり）を示す。"), clBlack);
  Bar(c, 90, 994, 120, 998, clFuchsia);
  Text(c, 128, 987, QStringLiteral("2階線(非重複)を示す。"), clBlack);
  Bar(c, 90, 1009, 120, 1013, clNavy);
  Text(c, 128, 1002, QStringLiteral("2階重複線（直下軸組あり）を示す。"), clBlack);
  Text(c, 384, 957, QStringLiteral("注）柱直下率の目安は50%以上とする。"), clBlack);

  RowTexts(c, b.DirectBelowColumnTallies, 806, 830, [](const DirectBelowTally& t) { return t.F[TF::Columns]; });
  Text(c, 806, 928, b.DirectBelowColumnTotalText, clBlue);
  RowTexts(c, b.DirectBelowColumnTallies, 748, 772, [](const DirectBelowTally& t) { return t.F[TF::OverColumns]; });
  Text(c, 748, 928, b.DirectBelowOverlapColumnTotalText, clBlue);

  if (!DirectBelowRatiosCurrent(p)) return;
  Text(c, 774, 980, b.DirectBelowOverlapColumnTotalText + QStringLiteral("/") + b.DirectBelowColumnTotalText, clBlue);
  Text(c, 774, 996, QStringLiteral("= ") + b.ColumnDirectBelowRatioText, clBlue);
}

void PaintWallDirectBelowPage(Canvas& c, const ProjectData& p) {
  DrawWallDirectBelowGrid(c);
  DrawDirectBelowUnderlay(c, p);
  DrawWallDirectBelowX(c, p);
  DrawWallDirectBelowY(c, p);
}

void PaintColumnDirectBelowPage(Canvas& c, const ProjectData& p) {
  DrawColumnDirectBelowGrid(c);
  DrawDirectBelowUnderlay(c, p);
  DrawColumnDirectBelowPage(c, p);
}
