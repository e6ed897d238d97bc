/*
 * Draws a quarter-division page and fills its piece grid, reading only what the quarter division
 * left in p.Calc plus the plan's columns. DrawQuarterPlan and FillQuarterAreaGrid both take the
 * page's two bands from BandsOf. Each count they read is clamped to its table's capacity before
 * the loop, so the loops stay within the stored entries. QuarterAreaGrid maps a floor and page to
 * one of four window grids.
 */
#include "calc/QuarterPages.h"

#include <algorithm>
#include <climits>

#include "draw/Canvas.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"

namespace {

// A plan coordinate moved onto the page; far-off values of a damaged file stay in range.
int OnPage(int v, int shift) {
  // The subtraction is done in 64 bits and then clamped, so a coordinate near the int limits
  // cannot overflow; for example 100 with shift 48 gives 52.
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(v) - shift, INT_MIN, INT_MAX));
}

std::array<QuarterBand, 2> BandsOf(QuarterPage page) {
  return page == QuarterPage::NS ? std::array{BandN, BandS} : std::array{BandW, BandE};
}

}  // namespace

void DrawQuarterPlan(Canvas& c, const ProjectData& p, Floor f, QuarterPage page) {
  const CalcResults& r = p.Calc;
  constexpr int dx = kQuarterPageShiftX, dy = kQuarterPageShiftY;

  // Bearing walls in grey.
  c.SetSolidPen(clGray, 3);
  for (Dir d : {DirX, DirY}) {
    // Entries are read from 1; clamping to 0..capacity means a negative count draws nothing and a
    // larger one stops at the last entry.
    const int n = std::clamp(r.BearingWallCount[f][d], 0, kWallTableCapacity);
    for (int i = 1; i <= n; ++i) {
      const auto& e = r.BearingWalls[f][d][static_cast<std::size_t>(i)].F;
      c.Line(OnPage(e[0], dx), OnPage(e[1], dy), OnPage(e[2], dx), OnPage(e[3], dy));
    }
  }
  // Columns: a 10-pixel square 4 px left of and above the column point.
  c.SetSolidPen(clGray, 1);
  c.SetSolidBrush(clBtnFace);
  const int columns = std::clamp(p.ColumnCount[f], 0, kColumnCapacity);
  for (int i = 1; i <= columns; ++i) {
    const PlanColumn& k = p.Columns[f][static_cast<std::size_t>(i)];
    // Shifts of dx+4 and dx-6 give corners at X-52 and X-42: a column at X 100 spans 48 to 58
    // across.
    c.Rectangle(OnPage(k.X, dx + 4), OnPage(k.Y, dy + 4), OnPage(k.X, dx - 6), OnPage(k.Y, dy - 6));
  }

  // The bands' pieces: olive under the upper floor, blue outside it.
  for (QuarterBand b : BandsOf(page)) {
    for (const QuarterPiece& q : r.SideEndPieces[f][b]) {
      if (q.Empty()) continue;
      // Any kind other than 2, including 1, is drawn in blue.
      c.SetPen(CanvasPen{q.Kind == 2 ? clOlive : clBlue, 2, PenStyle::InsideFrame, PenMode::Copy});
      c.SetSolidBrush(clBtnFace);
      c.Rectangle(OnPage(q.X1, dx), OnPage(q.Y1, dy), OnPage(q.X2, dx), OnPage(q.Y2, dy));
    }
  }
  // The quarter lines, dashed in aqua.
  for (QuarterBand b : BandsOf(page)) {
    const QuarterLineCoords& l = r.QuarterLine[f][b];
    c.SetPen(CanvasPen{clAqua, 3, PenStyle::Dash, PenMode::Copy});
    c.SetClearBrush();
    c.Line(OnPage(l.X1, dx), OnPage(l.Y1, dy), OnPage(l.X2, dx), OnPage(l.Y2, dy));
  }
}

ResultGrid& QuarterAreaGrid(CalcWindowState& w, Floor f, QuarterPage page) {
  if (f == Floor2F) return page == QuarterPage::NS ? w.StringGrid31 : w.StringGrid32;
  return page == QuarterPage::NS ? w.StringGrid33 : w.StringGrid34;
}

void FillQuarterAreaGrid(const ProjectData& p, CalcWindowState& w, Floor f, QuarterPage page) {
  // In a one-storey project the upper floor's grid is left untouched, header included.
  if (f == Floor2F && p.StoreyCount == 1) return;
  const CalcResults& r = p.Calc;
  const std::array<QuarterBand, 2> bands = BandsOf(page);
  std::array<int, 2> counts{};
  for (std::size_t k = 0; k < 2; ++k) {
    // Row 0 of a table is unused, so a table of size s holds s-1 rows; an empty table gives a
    // limit of 0 and no rows are read.
    const int rows = static_cast<int>(r.QuarterAreaTable[f][bands[k]].size()) - 1;
    counts[k] = std::clamp(r.QuarterAreaRowCount[f][bands[k]], 0, std::max(rows, 0));
  }
  const int total = counts[0] + counts[1];

  ResultGrid& g = QuarterAreaGrid(w, f, page);
  // One header row plus the rows of both bands; with no rows the grid shrinks to the header alone.
  g.SetSize(6, total + 1);
  g.SetFixed(0, 1);
  g.ClearCells(1, 5, 1, total);
  const char* const header[] = {"側端", "区分", "　縦", "　横", "面積", "　計"};
  for (int col = 0; col < 6; ++col) g.SetCell(col, 0, QString::fromUtf8(header[col]));

  static const QString kCaption[kQuarterBandCount] = {QStringLiteral("北1/4"), QStringLiteral("南1/4"),
                                                      QStringLiteral("西1/4"), QStringLiteral("東1/4")};
  // gridRow runs on across both bands, so the second band's rows start right under the first
  // band's.
  int gridRow = 0;
  for (std::size_t k = 0; k < 2; ++k) {
    const QuarterAreaRows& table = r.QuarterAreaTable[f][bands[k]];
    for (int row = 1; row <= counts[k]; ++row) {
      const QuarterAreaRow t = QuarterRow(table, row);
      ++gridRow;
      g.SetCell(0, gridRow, kCaption[bands[k]]);
      g.SetCell(1, gridRow, t.KindLabel);
      g.SetCell(2, gridRow, t.LengthNS);
      g.SetCell(3, gridRow, t.LengthEW);
      g.SetCell(4, gridRow, t.PieceArea);
      // The total of a run shows on its last row; the row after a band's last reads "0".
      if (t.KindLabel != QuarterRow(table, row + 1).KindLabel) g.SetCell(5, gridRow, t.CumulativeArea);
    }
  }
}
