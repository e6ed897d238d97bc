#include "calc/WallQuantityPages.h"

#include "calc/LineValues.h"

#include <algorithm>
#include <cmath>

#include "draw/Canvas.h"
#include "draw/ResultBackgrounds.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

constexpr int kPageDrop = 160;  // plan y to page y
constexpr int kLabelPoints = 9;
constexpr int kTablePoints = 9;
// The page as the window sizes it, and the room a kind needs beyond its place:
// an X column its two staggered sub-columns, a Y row its four stairs and a
// line of text.
constexpr int kPageWidth = 970, kPageHeight = 1120;
constexpr int kKindColumnWidth = 56;
constexpr int kKindRowDepth = 44 + 16;

// Horizontal input-grid lines (X walls) and vertical ones (Y walls), with the
// slots of the floor total, the page position and the multiplier that follow them.
constexpr int kLinesX = 109, kLinesY = 77;

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

struct BarStyle {
  QColor outline, fill;
  int divisor;         // table multiplier to real
  int decimals;        // of the label and the table's multiplier
  bool labelOnSilver;  // quasi-bearing labels keep a solid brush, in silver
};

BarStyle StyleOf(WallClass wc) {
  if (wc == WallClass::Bearing) return {clBlack, clGray, 10, 1, false};
  return {clNavy, clNavy, 1000, 2, true};
}

const WallTable& TableOf(const ProjectData& p, Floor f, WallClass wc, Dir d) {
  return wc == WallClass::Bearing ? p.Calc.BearingWalls[f][d] : p.Calc.QuasiWalls[f][d];
}

int CountOf(const ProjectData& p, Floor f, WallClass wc, Dir d) {
  const int n = wc == WallClass::Bearing ? p.Calc.BearingWallCount[f][d] : p.Calc.QuasiWallCount[f][d];
  return std::clamp(n, 0, kWallTableCapacity);
}

// Left of a Y wall's label: 22 px on the lower floor's quasi-bearing page, 18 elsewhere.
int YLabelOffset(Floor f, WallClass wc) { return wc == WallClass::Quasi && f == Floor1F ? 22 : 18; }

// The slots of a per-line row or table, for the line selection.
template <class Row>
std::span<const double> Slots(const Row& row) {
  return std::span<const double>(row.data(), row.size());
}

template <class KindTable, class PerLine>
void WriteX(Canvas& c, const KindTable& kinds, const PerLine& perLine, int multiplierDecimals) {
  const auto at = [](int slot) { return static_cast<std::size_t>(slot); };
  // Every kind row, however many the kind list holds.
  for (int k = 1; k < static_cast<int>(kinds.size()); ++k) {
    const auto& row = kinds[at(k)];
    const int col = RoundHalfEven(row[at(kLinesX + 2)]);
    for (const LineValueText& v : ShownLineValues(Slots(row), 1, kLinesX))
      c.TextOut(v.Line % 2 == 1 ? col : col + 24, 8 * v.Line + 184, v.Text);
    const double total = row[at(kLinesX + 1)];
    if (total != 0) {
      c.TextOut(col, 1072, FormatFixed(total, 2));
      c.TextOut(col, 172, FormatFixed(row[at(kLinesX + 3)], multiplierDecimals));
    }
  }
  for (const LineValueText& v : ShownLineValues(Slots(perLine), 1, kLinesX))
    c.TextOut(v.Line % 2 == 1 ? 919 : 943, 8 * v.Line + 184, v.Text);
  c.SetFontColor(clBlue);
  c.TextOut(919, 1072, FormatFixed(perLine[at(kLinesX + 1)], 2));
  c.SetFontColor(clBlack);
}

// Rows of a vertical line's text by line number mod 4 (0, 1, 2, 3): the
// texts of four lines in a row fall to the left like stairs.
constexpr int kStair[4] = {11, 44, 33, 22};

template <class KindTable, class PerLine>
void WriteY(Canvas& c, const KindTable& kinds, const PerLine& perLine, int multiplierDecimals) {
  const auto at = [](int slot) { return static_cast<std::size_t>(slot); };
  for (int k = 1; k < static_cast<int>(kinds.size()); ++k) {
    const auto& row = kinds[at(k)];
    const int top = RoundHalfEven(row[at(kLinesY + 2)]);
    for (const LineValueText& v : ShownLineValues(Slots(row), 1, kLinesY))
      c.TextOut(8 * v.Line + 56, top + kStair[v.Line % 4], v.Text);
    const double total = row[at(kLinesY + 1)];
    if (total != 0) {
      c.TextOut(710, top + 11, FormatFixed(total, 2));
      c.TextOut(16, top + 11, FormatFixed(row[at(kLinesY + 3)], multiplierDecimals));
    }
  }
  for (const LineValueText& v : ShownLineValues(Slots(perLine), 1, kLinesY))
    c.TextOut(8 * v.Line + 56, kStair[v.Line % 4] - 8, v.Text);
  const double floorTotal = perLine[at(kLinesY + 1)];
  if (floorTotal != 0) {
    c.SetFontColor(clBlue);
    c.TextOut(710, 3, FormatFixed(floorTotal, 2));
    c.SetFontColor(clBlack);
  }
}

}  // namespace

void DrawWallBars(Canvas& c, const ProjectData& p, Floor f, WallClass wc, Dir d) {
  const BarStyle s = StyleOf(wc);
  const WallTable& table = TableOf(p, f, wc, d);
  const int count = CountOf(p, f, wc, d);
  for (int j = 1; j <= count; ++j) {
    const auto& e = table[static_cast<std::size_t>(j)].F;
    const int x1 = e[0], y1 = e[1], x2 = e[2], y2 = e[3], m = e[4];
    c.SetSolidPen(s.outline, 1);
    c.SetSolidBrush(s.fill);
    if (d == DirX)
      c.Rectangle(x1 + 2, y1 + kPageDrop - 2, x2 - 2, y2 + kPageDrop + 3);
    else
      c.Rectangle(x1 - 2, y1 + kPageDrop - 2, x2 + 3, y2 + kPageDrop + 2);

    c.SetFont(CanvasFont{kPlanTextFace, kLabelPoints, clBlack});
    if (s.labelOnSilver)
      c.SetSolidBrush(clSilver);
    else
      c.SetClearBrush();
    const QString label = FormatFixed(static_cast<double>(m) / s.divisor, s.decimals);
    if (d == DirX)
      c.TextOut(RoundHalfEven((x2 - x1) / 2.0 + x1 - 12), y1 + 145, label);
    else
      c.TextOut(x1 - YLabelOffset(f, wc), RoundHalfEven((y2 - y1) / 2.0 + y1 + 151), label);
  }
}

void WriteWallTally(Canvas& c, const ProjectData& p, Floor f, WallClass wc, Dir d) {
  const CalcResults& r = p.Calc;
  const bool bearing = wc == WallClass::Bearing;
  const int decimals = StyleOf(wc).decimals;
  // Face and colour stay as the bar labels left them.
  c.SetFontSize(kTablePoints);
  c.SetClearBrush();
  if (d == DirX)
    WriteX(c, bearing ? r.BearingKindLengthsX[f] : r.QuasiKindLengthsX[f],
           bearing ? r.BearingQuantityPerLineX[f] : r.QuasiQuantityPerLineX[f], decimals);
  else
    WriteY(c, bearing ? r.BearingKindLengthsY[f] : r.QuasiKindLengthsY[f],
           bearing ? r.BearingQuantityPerLineY[f] : r.QuasiQuantityPerLineY[f], decimals);
}

WallPageSize WallQuantityPageSize(const ProjectData& p, Floor f, WallClass wc) {
  const CalcResults& r = p.Calc;
  const bool bearing = wc == WallClass::Bearing;
  const auto& kindsX = bearing ? r.BearingKindLengthsX[f] : r.QuasiKindLengthsX[f];
  const auto& kindsY = bearing ? r.BearingKindLengthsY[f] : r.QuasiKindLengthsY[f];
  WallPageSize size{kPageWidth, kPageHeight};
  for (const auto& row : kindsX)
    size.Width = std::max(size.Width, RoundHalfEven(row[static_cast<std::size_t>(kLinesX + 2)]) + kKindColumnWidth);
  for (const auto& row : kindsY)
    size.Height = std::max(size.Height, RoundHalfEven(row[static_cast<std::size_t>(kLinesY + 2)]) + kKindRowDepth);
  return size;
}

void RefreshWallQuantityPage(ProjectData& p, Floor f, WallClass wc) {
  TallyWalls(p, f, wc, DirX);
  TallyWalls(p, f, wc, DirY);
}

void DrawWallQuantityPage(Canvas& c, const ProjectData& p, Floor f, WallClass wc) {
  if (wc == WallClass::Bearing)
    DrawBearingWallBackground(c);
  else
    DrawPanelQuasiWallBackground(c);
  DrawWallBars(c, p, f, wc, DirX);
  DrawWallBars(c, p, f, wc, DirY);
  WriteWallTally(c, p, f, wc, DirX);
  WriteWallTally(c, p, f, wc, DirY);
}
