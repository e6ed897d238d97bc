#include "print/DirectBelowSheets.h"

#include <algorithm>
#include <functional>
#include <span>

#include "balance/DirectBelow.h"
#include "draw/Canvas.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

namespace TF = TallyField;

const QString kFace = QStringLiteral("MS Pゴシック");
constexpr GridForm kGrid = GridForm::D;

// --- Where a figure of a grid line stands (logical units) ---

// The right table: a grid row's figure at the row's height on the plan, odd
// rows at xOdd and even rows at xEven so that neighbours do not touch.
struct RowColumn {
  long double XOdd, XEven;
};
constexpr RowColumn kWallLineX{2918.17L, 2993.41L};     // 直-1 線長(X)
constexpr RowColumn kWallOverlapX{2676.34L, 2751.58L};  // 直-1 重複長
constexpr RowColumn kColumnCount{2958.17L, 3033.41L};   // 直-2 2階柱数
constexpr RowColumn kColumnOver{2676.34L, 2814.28L};    // 直-2 重複柱

// The bottom table (直-1): a vertical grid line's figure below the line, in
// four heights from `top` by the line number mod 4, 0 the highest.
constexpr long double kLineStep = 34.485L;
constexpr long double kBottomOverlapTop = 3664.41L;  // row 重複長
constexpr long double kBottomLineTop = 3903.65L;     // row 線長(Y)

struct Place {
  long double X, Y;
};

Place RowPlace(const DirectBelowTally& row, int q, const RowColumn& col) {
  return {q % 2 == 1 ? col.XOdd : col.XEven, PaperY(kGrid, row.F[TF::Position])};
}

Place LinePlace(const DirectBelowTally& line, int p, long double top) {
  return {PaperX(kGrid, line.F[TF::Position]), top + kLineStep * (p % 4)};
}

// A figure or a total: 8 pt, no background, rounded to the device.
void Figure(SheetPage& page, Place at, const QString& text) {
  Canvas& c = page.C();
  c.SetClearBrush();
  c.SetFont(CanvasFont{kFace, 8, clBlack});
  c.TextOut(page.R(at.X), page.R(at.Y), text);
}

// --- Shared drawing ---

// Entries 1..count of a list whose slots are 0..size-1, the count as far as it can be trusted.
template <class T, std::size_t N>
std::span<const T> Entries(const std::array<T, N>& items, int count) {
  const int n = std::clamp(count, 0, static_cast<int>(N) - 1);
  return std::span<const T>(items).subspan(1, static_cast<std::size_t>(n));
}

// The legend's lattice: Gx(i) = R((400 + 50 i) s), Gy(i) = R((top + 60 i) s).
struct Legend {
  const SheetPage& Page;
  long double Top;
  int Gx(int i) const { return Page.R(400.0L + 50.0L * i); }
  int Gy(int i) const { return Page.R(Top + 60.0L * i); }
};

// What one sheet supplies to the routine they share.
struct SheetParts {
  int HalfWidth;                // t: half the bars' thickness
  QColor OverlapColour;         // the parts standing on a lower frame
  long double LegendTop;        // the legend's first row
  QString HeadingLeft, HeadingRight;  // the right table's columns
  std::function<void()> Tables;                  // the sheet's own table lines, before the grid
  std::function<void(const Legend&)> LegendRows;  // after "凡例"
  std::function<void()> Contents;                // after the bars: figures, totals, box
};

// A text of the legend, 9 pt.
void LegendText(SheetPage& page, int x, int y, const QString& text, bool whiteBox) {
  Canvas& c = page.C();
  if (whiteBox)
    c.SetSolidBrush(clWhite);
  else
    c.SetClearBrush();
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  c.TextOut(x, y, text);
}

// The upper lines of a direction (or their parts on a lower frame) as bars
// around their mapped points: along X shortened by 9 units at each end and
// 2t high, along Y 18 units wide and shortened by t at each end.
void Bars(SheetPage& page, const ProjectData& p, Dir d, bool overlaps, int t) {
  const BalanceResults& b = p.Balance;
  const auto& list = overlaps ? b.DirectBelowOverlaps[d] : b.DirectBelowLines[d];
  const int count = overlaps ? b.DirectBelowOverlapCount[d] : b.DirectBelowLineCount[d];
  Canvas& c = page.C();
  const int nine = page.R(9);
  const int half = page.R(t);
  for (const DirectBelowSegment& s : Entries(list, count)) {
    if (d == DirX) {
      // (X1, Y, X2)
      const int x1 = page.R(PaperX(kGrid, s.A)), y = page.R(PaperY(kGrid, s.B)), x2 = page.R(PaperX(kGrid, s.C));
      c.Rectangle(x1 + nine, y - half, x2 - nine, y + half);
    } else {
      // (X, Y1, Y2), Y1 the lower end
      const int x = page.R(PaperX(kGrid, s.A)), y1 = page.R(PaperY(kGrid, s.B)), y2 = page.R(PaperY(kGrid, s.C));
      c.Rectangle(x + nine, y1 - half, x - nine, y2 + half);
    }
  }
}

void DrawDirectBelowSheet(SheetPage& page, const ProjectData& p, const SheetParts& parts) {
  Canvas& c = page.C();
  // The right table and the sheet's own tables, before the grid.
  c.SetSolidPen(clBlack, 1);
  c.SetClearBrush();
  c.Rectangle(page.T(2630), page.T(442), page.T(3140), page.T(3623));
  c.Line(page.T(2885), page.T(442), page.T(2885), page.T(3623));
  c.Line(page.T(2630), page.T(584), page.T(3140), page.T(584));
  c.SetFont(CanvasFont{kFace, 8, clBlack});
  c.TextOut(page.T(2698), page.T(483), parts.HeadingLeft);
  c.TextOut(page.T(2940), page.T(483), parts.HeadingRight);
  parts.Tables();

  DrawPaperGrid(page, kGrid);

  const Legend legend{page, parts.LegendTop};
  LegendText(page, legend.Gx(0), legend.Gy(0), QStringLiteral("凡例"), true);
  parts.LegendRows(legend);

  // Every line along X, along Y, then the parts on a frame over them.
  c.SetSolidPen(clBlack, 2);
  c.SetSolidBrush(clWhite);
  Bars(page, p, DirX, false, parts.HalfWidth);
  Bars(page, p, DirY, false, parts.HalfWidth);
  c.SetSolidPen(clBlack, 1);
  c.SetSolidBrush(parts.OverlapColour);
  Bars(page, p, DirX, true, parts.HalfWidth);
  Bars(page, p, DirY, true, parts.HalfWidth);

  parts.Contents();
}

// --- 直-1 ---

void WallTables(SheetPage& page) {
  Canvas& c = page.C();
  c.SetSolidPen(clBlack, 1);
  c.SetClearBrush();
  c.Rectangle(page.T(204), page.T(3623), page.T(2630), page.T(4133));
  c.Line(page.T(204), page.T(3878), page.T(2630), page.T(3878));
  c.Line(page.T(356), page.T(3623), page.T(356), page.T(4133));
  c.SetFont(CanvasFont{kFace, 8, clBlack});
  c.TextOut(page.T(235), page.T(3726), QStringLiteral("重複"));
  c.TextOut(page.T(275), page.T(3776), QStringLiteral("長"));
  c.TextOut(page.T(235), page.T(3978), QStringLiteral("線長"));
  c.TextOut(page.T(275), page.T(4028), QStringLiteral("(Y)"));
  c.Line(page.T(2630), page.T(4133), page.T(3140), page.T(4133));
  c.Line(page.T(3140), page.T(3623), page.T(3140), page.T(4133));
  c.TextOut(page.T(2660), page.T(3640), QStringLiteral("壁直下率："));
}

void WallLegend(SheetPage& page, const Legend& g) {
  Canvas& c = page.C();
  c.SetSolidPen(clBlack, 2);
  c.SetSolidBrush(clWhite);
  c.Rectangle(g.Gx(3), g.Gy(0) + page.T(10), g.Gx(6), g.Gy(0) + page.T(35));
  LegendText(page, g.Gx(7), g.Gy(0), QStringLiteral("2階線（非重複）を示す。"), true);
  c.SetSolidBrush(clBlack);
  c.Rectangle(g.Gx(3), g.Gy(1) + page.T(10), g.Gx(6), g.Gy(1) + page.T(35));
  LegendText(page, g.Gx(7), g.Gy(1), QStringLiteral("2階重複線（直下軸組あり）を示す。"), true);
  c.SetSolidPen(clBlack, 1);
  LegendText(page, g.Gx(3), g.Gy(2), QStringLiteral("注）壁直下率の目安は60%以上とする。"), false);
}

// A metre figure: the shortest decimal text of the rounded length.
QString Metres(double m) { return FormatGeneral(m); }

void WallFigures(SheetPage& page, ProjectData& p) {
  BalanceResults& b = p.Balance;
  const int module = p.GridModule;
  const auto metres = [module](const DirectBelowTally& t, int field) {
    return DirectBelowMetres(t.F[static_cast<std::size_t>(field)], module);
  };
  // The right table, row by row, then the total of the column.
  const auto rows = [&](int field, const RowColumn& col) {
    for (int q = 0; q < kDirectBelowRowsX; ++q) {
      const DirectBelowTally& row = b.DirectBelowTalliesX[static_cast<std::size_t>(q)];
      const double m = metres(row, field);
      if (m > 0) Figure(page, RowPlace(row, q, col), Metres(m));
    }
    return metres(b.DirectBelowTalliesX[kDirectBelowRowsX], field);
  };
  constexpr long double kTotalsY = 3507.98L;
  b.DirectBelowLineLength[DirX] = rows(TF::CountedLine, kWallLineX);
  Figure(page, {kWallLineX.XOdd, kTotalsY}, Metres(b.DirectBelowLineLength[DirX]));
  b.DirectBelowOverlapLength[DirX] = rows(TF::CountedOverlap, kWallOverlapX);
  Figure(page, {kWallOverlapX.XOdd, kTotalsY}, Metres(b.DirectBelowOverlapLength[DirX]));

  // The bottom table, line by line, then the total of the row.
  const auto lines = [&](int field, long double top) {
    for (int i = 0; i < kDirectBelowRowsY; ++i) {
      const DirectBelowTally& line = b.DirectBelowTalliesY[static_cast<std::size_t>(i)];
      const double m = metres(line, field);
      if (m > 0) Figure(page, LinePlace(line, i, top), Metres(m));
    }
    return metres(b.DirectBelowTalliesY[kDirectBelowRowsY], field);
  };
  constexpr long double kTotalsX = 2425.86L;
  b.DirectBelowOverlapLength[DirY] = lines(TF::CountedOverlap, kBottomOverlapTop);
  Figure(page, {kTotalsX, kBottomOverlapTop}, Metres(b.DirectBelowOverlapLength[DirY]));
  b.DirectBelowLineLength[DirY] = lines(TF::CountedLine, kBottomLineTop);
  Figure(page, {kTotalsX, kBottomLineTop}, Metres(b.DirectBelowLineLength[DirY]));
}

// The box from the four totals just printed, worked as the wall page works
// them but kept to the sheet: the page's texts and ratio may be older.
void WallRatioBox(SheetPage& page, const BalanceResults& b) {
  const double ox = b.DirectBelowOverlapLength[DirX], oy = b.DirectBelowOverlapLength[DirY];
  const double lx = b.DirectBelowLineLength[DirX], ly = b.DirectBelowLineLength[DirY];
  const double ratio = WallDirectBelowRatioOf(ox, oy, lx, ly).value_or(0.0);
  Canvas& c = page.C();
  c.SetClearBrush();
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  const int x = page.R(2676.66L);
  const int y = page.R(3736.515L);
  c.TextOut(x, y, QStringLiteral("(") + FormatFixed(ox, 2) + QStringLiteral("+") + FormatFixed(oy, 2) +
                      QStringLiteral(") /"));
  c.TextOut(x, y + page.R(58),
            QStringLiteral("(") + FormatFixed(lx, 2) + QStringLiteral("+") + FormatFixed(ly, 2) + QStringLiteral(")"));
  c.TextOut(x, y + page.R(115), QStringLiteral("= ") + Metres(ratio));
}

// --- 直-2 ---

void ColumnTables(SheetPage& page) {
  Canvas& c = page.C();
  c.SetSolidPen(clBlack, 1);
  c.SetClearBrush();
  c.Line(page.T(2630), page.T(4133), page.T(3140), page.T(4133));
  c.Line(page.T(3140), page.T(3623), page.T(3140), page.T(4133));
  c.Line(page.T(2630), page.T(3623), page.T(2630), page.T(4133));
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  c.TextOut(page.T(2660), page.T(3640), QStringLiteral("柱直下率："));
}

void ColumnLegend(SheetPage& page, const Legend& g) {
  Canvas& c = page.C();
  const auto centre = [&](int row) { return QPoint(g.Gx(3) + page.T(26), g.Gy(row) + page.T(27)); };
  const int r = page.T(18);
  const int h = page.T(12);
  c.SetSolidPen(clBlack, 2);
  c.SetSolidBrush(clWhite);
  const QPoint ring = centre(0);
  c.Ellipse(ring.x() - r, ring.y() - r, ring.x() + r, ring.y() + r);
  LegendText(page, g.Gx(7), g.Gy(0), QStringLiteral("2階柱（直下柱なし）を示す。"), false);
  c.SetSolidPen(clBlack, 1);
  c.SetSolidBrush(clBlack);
  const QPoint square = centre(1);
  c.Rectangle(square.x() - h, square.y() - h, square.x() + h, square.y() + h);
  LegendText(page, g.Gx(7), g.Gy(1), QStringLiteral("2階重複柱（直下柱あり）を示す。"), false);
  c.SetSolidPen(clBlack, 2);
  c.SetSolidBrush(clWhite);
  c.Rectangle(g.Gx(3), g.Gy(2) + page.T(20), g.Gx(6), g.Gy(2) + page.T(35));
  LegendText(page, g.Gx(7), g.Gy(2), QStringLiteral("2階線（非重複）を示す。"), true);
  c.SetSolidBrush(clGray);
  c.Rectangle(g.Gx(3), g.Gy(3) + page.T(20), g.Gx(6), g.Gy(3) + page.T(35));
  LegendText(page, g.Gx(7), g.Gy(3), QStringLiteral("2階重複線（直下軸組あり）を示す。"), true);
  c.SetSolidPen(clBlack, 1);
  LegendText(page, g.Gx(3), g.Gy(4), QStringLiteral("注）柱直下率の目安は50%以上とする。"), false);
}

// Each upper column at its point: a ring with no lower column below, a filled square with one.
void UpperColumns(SheetPage& page, const ProjectData& p) {
  Canvas& c = page.C();
  const int r = page.R(18);
  const int h = page.R(12);
  for (const DirectBelowColumnCheck& k : Entries(p.Balance.DirectBelowColumns_2F, kColumnCapacity)) {
    if (k.X < 64) continue;
    const int x = page.R(PaperX(kGrid, k.X));
    const int y = page.R(PaperY(kGrid, k.Y));
    if (k.Flag == 1) {
      c.SetSolidPen(clBlack, 1);
      c.SetSolidBrush(clBlack);
      c.Rectangle(x - h, y - h, x + h, y + h);
    } else {
      c.SetSolidPen(clBlack, 2);
      c.SetSolidBrush(clWhite);
      c.Ellipse(x - r, y - r, x + r, y + r);
    }
  }
}

void ColumnFigures(SheetPage& page, ProjectData& p) {
  // The totals, their texts and the ratio, as the column page writes them.
  CalcColumnDirectBelowRatio(p);
  const BalanceResults& b = p.Balance;
  const auto rows = [&](int field, const RowColumn& col) {
    for (int q = 0; q < kDirectBelowRowsX; ++q) {
      const DirectBelowTally& row = b.DirectBelowColumnTallies[static_cast<std::size_t>(q)];
      const int n = row.F[static_cast<std::size_t>(field)];
      if (n > 0) Figure(page, RowPlace(row, q, col), IntText(n));
    }
  };
  constexpr long double kTotalsY = 3570.68L;
  rows(TF::Columns, kColumnCount);
  Figure(page, {kColumnCount.XOdd, kTotalsY}, b.DirectBelowColumnTotalText);
  rows(TF::OverColumns, kColumnOver);
  Figure(page, {kColumnOver.XOdd, kTotalsY}, b.DirectBelowOverlapColumnTotalText);

  Canvas& c = page.C();
  c.SetClearBrush();
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  c.TextOut(page.R(2676.34L), page.R(3722.3L),
            b.DirectBelowOverlapColumnTotalText + QStringLiteral("/") + b.DirectBelowColumnTotalText);
  c.TextOut(page.R(2676.34L), page.R(3785), QStringLiteral("= ") + b.ColumnDirectBelowRatioText);
}

}  // namespace

void DrawWallDirectBelowSheet(SheetPage& page, ProjectData& p) {
  SheetParts parts{9,
                   clBlack,
                   4200,
                   QStringLiteral("重複長"),
                   QStringLiteral("線長(X)"),
                   [&] { WallTables(page); },
                   [&](const Legend& g) { WallLegend(page, g); },
                   [&] {
                     WallFigures(page, p);
                     WallRatioBox(page, p.Balance);
                   }};
  DrawDirectBelowSheet(page, p, parts);
}

void DrawColumnDirectBelowSheet(SheetPage& page, ProjectData& p) {
  SheetParts parts{7,
                   clGray,
                   3640,
                   QStringLiteral("重複柱"),
                   QStringLiteral("2階柱数"),
                   [&] { ColumnTables(page); },
                   [&](const Legend& g) { ColumnLegend(page, g); },
                   [&] {
                     UpperColumns(page, p);
                     ColumnFigures(page, p);
                   }};
  DrawDirectBelowSheet(page, p, parts);
}

bool PrintWallDirectBelowSheet(PrintTarget& target, ProjectData& p, const QString& planName) {
  return PrintFramedSheet(target, Sheet(SheetId::DirectBelow1), planName, p.Print.SheetCode,
                          [&](SheetPage& page) { DrawWallDirectBelowSheet(page, p); });
}

bool PrintColumnDirectBelowSheet(PrintTarget& target, ProjectData& p, const QString& planName) {
  return PrintFramedSheet(target, Sheet(SheetId::DirectBelow2), planName, p.Print.SheetCode,
                          [&](SheetPage& page) { DrawColumnDirectBelowSheet(page, p); });
}
