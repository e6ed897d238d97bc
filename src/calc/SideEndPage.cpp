/*
 * Paints a 1/4壁量 page from the stored results and, separately, runs the steps that fill those
 * results. RefreshSideEndPage writes the bearing-wall segment copies and the band tallies of both
 * directions into p.Calc. DrawSideEndPage then only reads p.Calc and paints in a fixed order, so
 * later items cover earlier ones. Every plan y is moved 160 px down onto the page.
 */
#include "calc/SideEndPage.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "calc/SideEnd.h"
#include "draw/Canvas.h"
#include "draw/ResultBackgrounds.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

constexpr int kPageDrop = 160;  // plan y to page y
constexpr int kTextPoints = 9;
constexpr int kLinesX = 109, kLinesY = 77;

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// A plan y moved onto the page; far-off values of a damaged file stay in range.
int Drop(int y) { return static_cast<int>(std::min<long long>(static_cast<long long>(y) + kPageDrop, INT_MAX)); }

// Rows of a vertical line's value by line number mod 4 (0, 1, 2, 3).
constexpr int kStairY[4] = {94, 127, 116, 105};

// Line values go down the page 8 px apart at y = 8 * i + 184, alternating between x 750 (odd i)
// and 774 (even i): i = 1 lands at (750, 192) and i = 2 at (774, 200). Lines holding 0 are
// skipped. The sum in the last slot is always written.
template <class Table>
void WriteHorizontalBand(Canvas& c, const Table& t, int sumTop) {
  c.SetFontColor(clBlack);
  for (int i = 1; i <= kLinesX; ++i) {
    const double v = t[static_cast<std::size_t>(i)][kBandValue];
    if (v != 0) c.TextOut(i % 2 == 1 ? 750 : 774, 8 * i + 184, FormatFixed(v, 2));
  }
  c.SetFontColor(clBlue);
  c.TextOut(806, sumTop, FormatFixed(t[kGridLineSlotsX][kBandValue], 2));
}

// Line values go across the page 8 px apart at x = 8 * i + 56, and four neighbouring lines take
// four rows by i mod 4: i = 1 lands at (64, 127) and i = 4 at (88, 94). The sum is written only
// when not 0.
template <class Table>
void WriteVerticalBand(Canvas& c, const Table& t, int sumLeft) {
  c.SetFontColor(clBlack);
  for (int i = 1; i <= kLinesY; ++i) {
    const double v = t[static_cast<std::size_t>(i)][kBandValue];
    if (v != 0) c.TextOut(8 * i + 56, kStairY[i % 4], FormatFixed(v, 2));
  }
  const double sum = t[kGridLineSlotsY][kBandValue];
  if (sum != 0) {
    c.SetFontColor(clBlue);
    c.TextOut(sumLeft, 74, FormatFixed(sum, 2));
  }
}

}  // namespace

void DrawQuarterLines(Canvas& c, const ProjectData& p, Floor f) {
  c.SetSolidPen(clAqua, 4);
  c.SetClearBrush();
  for (QuarterBand b : {BandN, BandS, BandW, BandE}) {
    const QuarterLineCoords& l = p.Calc.QuarterLine[f][b];
    c.Line(l.X1, Drop(l.Y1), l.X2, Drop(l.Y2));
  }
}

void DrawQuarterWalls(Canvas& c, const ProjectData& p, Floor f, Dir d) {
  const CalcResults& r = p.Calc;
  const auto& lines = r.QuarterLine[f];
  // Entries are numbered from 1; the clamp keeps a stored count outside 0..capacity from reading
  // past the table.
  const int count = std::clamp(r.BearingWallSegmentCount[f][d], 0, kWallTableCapacity);
  for (int i = 1; i <= count; ++i) {
    const BearingWallSegment& s = r.BearingWallSegments[f][d][static_cast<std::size_t>(i)];
    const int x1 = s[0], y1 = s[1], x2 = s[2], y2 = s[3];
    const int p1 = y1 + kPageDrop, p2 = y2 + kPageDrop;
    // A wall's first end lies on its line.
    const bool sideEnd = d == DirX ? (y1 <= lines[BandN].Y1 || y1 >= lines[BandS].Y1)
                                   : (x1 <= lines[BandW].X1 || x1 >= lines[BandE].X1);
    // Only the first end is tested. A first end lying exactly on a quarter line counts as
    // side-end.
    if (sideEnd) {
      c.SetSolidPen(clBlack, 1);
      c.SetSolidBrush(clGray);
    } else {
      c.SetSolidPen(clGray, 1);
      c.SetSolidBrush(clSilver);
    }
    // X bars are set 2 px in from each end and run from 2 px above to 3 px below the line; Y bars
    // are the same turned across.
    if (d == DirX)
      c.Rectangle(x1 + 2, p1 - 2, x2 - 2, p2 + 3);
    else
      c.Rectangle(x1 - 2, p1 - 2, x2 + 3, p2 + 2);
    if (!sideEnd) continue;

    // Only side-end walls get a label, s[4] / 10 with one decimal: 25 is written as 2.5.
    c.SetFont(CanvasFont{kPlanTextFace, kTextPoints, clBlack});
    c.SetClearBrush();
    const QString label = FormatFixed(s[4] / 10.0, 1);
    // The label is centred on the bar less 12 px: with x1 = 100 and x2 = 200 it starts at x 138,
    // 15 px above the bar.
    if (d == DirX)
      c.TextOut(RoundHalfEven((x2 - x1) / 2.0 + x1 - 12), p1 - 15, label);
    else
      c.TextOut(x1 - 18, RoundHalfEven((p2 - p1) / 2.0 + p1 - 9), label);
  }
}

void WriteSideEndTally(Canvas& c, const ProjectData& p, Floor f, Dir d) {
  const CalcResults& r = p.Calc;
  const auto& lines = r.QuarterLine[f];
  // The face stays as the wall labels left it.
  c.SetFontSize(kTextPoints);
  c.SetClearBrush();
  if (d == DirX) {
    WriteHorizontalBand(c, r.SideEndLxN[f], Drop(lines[BandN].Y1));
    WriteHorizontalBand(c, r.SideEndLxS[f], Drop(lines[BandS].Y1));
  } else {
    WriteVerticalBand(c, r.SideEndLyW[f], lines[BandW].X1);
    WriteVerticalBand(c, r.SideEndLyE[f], lines[BandE].X1);
  }
}

// The tallies and segment copies land in p.Calc; run this before DrawSideEndPage, or the page
// paints the previous results.
void RefreshSideEndPage(ProjectData& p, Floor f) {
  CopyBearingWallSegments(p, f, DirX);
  CopyBearingWallSegments(p, f, DirY);
  TallySideEndWalls(p, f, DirX);
  TallySideEndWalls(p, f, DirY);
}

void DrawSideEndPage(Canvas& c, const ProjectData& p, Floor f) {
  DrawQuarterWallBackground(c);
  DrawQuarterLines(c, p, f);
  DrawQuarterWalls(c, p, f, DirX);
  DrawQuarterWalls(c, p, f, DirY);
  WriteSideEndTally(c, p, f, DirX);
  WriteSideEndTally(c, p, f, DirY);
}
