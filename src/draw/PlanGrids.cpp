/*
 * Paints the blue module grid under each plan page, plus the fixed frames and legend drawn over
 * some pages. The public routines choose one of three private painters. These set pen, brush and
 * font before every line or name, because the canvas keeps whatever the last routine left. Pages
 * with a frame or legend draw it after the grid, and the frames rely on the width and clear brush
 * the grid leaves. Coordinates are 100 % plan pixels, except in the 200 % painter, which uses
 * screen pixels 2·v − 32.
 */
#include "draw/PlanGrids.h"

#include <QString>

#include "model/ProjectData.h"
#include "draw/Canvas.h"

namespace {

// Pen and brush of the grid lines and ticks.
void SetGridPen(Canvas& c) {
  c.SetSolidPen(clBlue, 1);
  c.SetClearBrush();
}

void SetNameFont(Canvas& c, int points) {
  c.SetFontSize(points);
  c.SetFontColor(clBlue);
  c.SetClearBrush();
}

QString LineName(QChar axis, int n) { return QString(axis) + QString::number(n); }

// Dots column by column (x ascending), each column top to bottom.
void DotLattice(Canvas& c, int left, int top, int step, int columns, int rows) {
  for (int a = 0; a < columns; ++a)
    for (int b = 0; b < rows; ++b) c.SetPixel(left + step * a, top + step * b, clBlue);
}

// The labelled 100 % grid; wideLattice covers the whole snap range.
void LabelledGrid100(Canvas& c, int scrollV, bool wideLattice) {
  // Each pass draws line Xi from Y27 to Y0, its tick above the grid at y 20..28, and its name 8 px
  // left of the line at scrollV + 4, so the name stays at the top of the visible area.
  for (int i = 0; i < 20; ++i) {
    const int x = 64 + 32 * i;
    SetGridPen(c);
    c.Line(x, 32, x, 896);
    c.Line(x, 20, x, 28);
    SetNameFont(c, 10);
    c.TextOut(56 + 32 * i, scrollV + 4, LineName(u'X', i));
  }
  for (int j = 0; j < 28; ++j) {
    // The line of this pass is counted from the top; the name is that of Yj,
    // counted from the bottom. Together the passes draw every line and name.
    const int y = 32 + 32 * j;
    SetGridPen(c);
    c.Line(64, y, 672, y);
    c.Line(672, y, 688, y);
    SetNameFont(c, 10);
    // Yj lies at 896 − 32·j, and its name sits 8 px above it at 888 − 32·j, right of the tick.
    c.TextOut(688, 888 - 32 * j, LineName(u'Y', j));
  }
  // The wide lattice is 81 × 113 dots at 8 px from (32, 32), reaching (672, 928), the 100 % snap
  // range. The narrow lattice is 76 × 109 dots from (64, 32), reaching (664, 896).
  if (wideLattice)
    DotLattice(c, 32, 32, 8, 81, 113);
  else
    DotLattice(c, 64, 32, 8, 76, 109);
}

void LabelledGrid200(Canvas& c, int scrollV, int scrollH, int yNameLeft) {
  for (int i = 0; i < 20; ++i) {
    // These are the 100 % positions mapped by 2·v − 32: X0 at 64 becomes 96, each module is 64 px,
    // and the lines reach y 1760, which is Y0 mapped.
    const int x = 96 + 64 * i;
    SetGridPen(c);
    c.Line(x, 32, x, 1760);
    c.Line(x, 20, x, 28);
    SetNameFont(c, 11);
    c.TextOut(88 + 64 * i, scrollV + 4, LineName(u'X', i));
  }
  for (int j = 0; j < 28; ++j) {
    const int y = 32 + 64 * j;
    SetGridPen(c);
    c.Line(96, y, 1312, y);
    c.Line(1312, y, 1336, y);
    SetNameFont(c, 11);
    // Y names follow the horizontal scroll, so yNameLeft is their place within the visible area.
    c.TextOut(scrollH + yNameLeft, 1752 - 64 * j, LineName(u'Y', j));
  }
  // 81 × 113 dots at 16 px from (32, 32) end at (1312, 1824), the 200 % snap range.
  DotLattice(c, 32, 32, 16, 81, 113);
}

}  // namespace

void DrawTwoZoomGrid(Canvas& c, int zoomPercent, int scrollV, int scrollH, int yNameLeft200) {
  // Any zoom other than 100 or 200 leaves the box empty.
  if (zoomPercent == 100)
    LabelledGrid100(c, scrollV, true);
  else if (zoomPercent == 200)
    LabelledGrid200(c, scrollV, scrollH, yNameLeft200);
}

void DrawLabelledGrid100(Canvas& c, int scrollV) { LabelledGrid100(c, scrollV, false); }

void DrawBareGrid(Canvas& c, int left, int top) {
  for (int i = 0; i < 20; ++i) {
    SetGridPen(c);
    // 864 and 608 are 27 and 19 modules: the spans Y27..Y0 and X0..X19 from the given corner.
    c.Line(left + 32 * i, top, left + 32 * i, top + 864);
  }
  for (int j = 0; j < 28; ++j) {
    SetGridPen(c);
    c.Line(left, top + 32 * j, left + 608, top + 32 * j);
  }
  DotLattice(c, left, top, 8, 76, 109);
}

void DrawJointPlanLegend(Canvas& c) {
  c.SetFontSize(11);
  c.SetFontColor(clBlack);
  c.TextOut(728, 464, QStringLiteral("凡例"));

  // A sample column with the marks written beside a column of the plan.
  c.SetSolidPen(clFuchsia, 2);
  c.SetClearBrush();
  // The sample column is a width-2 fuchsia outline with a clear brush, with the two mark texts at
  // its upper left and lower right and its leader at y 512.
  c.Rectangle(741, 509, 748, 516);
  c.SetFont({kPlanTextFace, 10, clBlack});
  c.SetClearBrush();
  c.TextOut(728, 495, QStringLiteral("釘"));
  c.TextOut(748, 516, QStringLiteral("PL"));
  c.SetSolidPen(clBlack, 1);
  c.SetClearBrush();
  c.Line(760, 512, 768, 512);

  struct Row {
    int y;
    const char16_t* code;  // nullptr: no code text
    const char16_t* text;
    bool leader;
  };
  // Each row's y is its leader's y. Its texts start 6 px higher, the code at x 740 and the text at
  // x 776.
  static constexpr Row kRows[] = {
      {512, nullptr, u"柱を示す。", false},  // its leader belongs to the sample
      {528, nullptr, u"柱左上の文字はX方向", false},
      {544, nullptr, u"告示金物", false},
      {560, nullptr, u"柱右下の文字はY方向", false},
      {576, nullptr, u"告示金物", false},
      {608, u"釘", u"釘打、カスガイを示す", true},
      {624, u"PL", u"CPL金物", true},
      {640, u"VP", u"CPT,VP金物", true},
      {656, u"羽", u"羽子板ﾎﾞﾙﾄor短冊金物", true},
      {672, nullptr, u"(ｽｸﾘｭｳ釘なし)", false},
      {688, u"羽ｽｸ", u"羽子板ﾎﾞﾙﾄor短冊金物", false},
      {704, nullptr, u"(ｽｸﾘｭｳ釘あり)", false},
      {720, u"10", u"HD-10", true},
      {736, u"15", u"HD-15", true},
      {752, u"20", u"HD-20", true},
      {768, u"25", u"HD-25", true},
      {784, u"30", u"HD-30", true},
      {800, u"35", u"HD-35", true},
      {816, u"40", u"HD-40", true},
      {832, u"45", u"HD-45", true},
      {848, u"50", u"HD-50", true},
      {864, u"55", u"HD-55", true},
  };
  c.SetFontSize(10);
  c.SetFontColor(clBlack);
  for (const Row& r : kRows) {
    if (r.code) c.TextOut(740, r.y - 6, QString::fromUtf16(r.code));
    c.TextOut(776, r.y - 6, QString::fromUtf16(r.text));
  }
  // Leaders are drawn after all the texts, in one pass with a black width-1 pen. Rows whose leader
  // is false get text only.
  c.SetSolidPen(clBlack, 1);
  c.SetClearBrush();
  for (const Row& r : kRows)
    if (r.leader) c.Line(760, r.y, 768, r.y);
}

namespace {

// Pen of the table frames: black, copy mode, solid; width and brush as the grid left them.
void SetFramePen(Canvas& c) {
  // Only mode, style and colour are set. With the clear brush that DrawBareGrid leaves, the
  // rectangles draw outlines only.
  c.SetPenMode(PenMode::Copy);
  c.SetPenStyle(PenStyle::Solid);
  c.SetPenColor(clBlack);
}

}  // namespace

void DrawWallDirectBelowFrame(Canvas& c) {
  SetFramePen(c);
  c.Rectangle(8, 946, 744, 1037);
  c.Rectangle(744, 0, 858, 946);
  // Rectangle excludes its right and bottom edges, so the lines at y 1036 and x 857 close the
  // right column where it runs beside the lower table.
  c.Line(744, 1036, 858, 1036);
  c.Line(857, 946, 857, 1036);
  c.SetFontSize(10);
  c.TextOut(754, 954, QStringLiteral("壁直下率:"));
  c.Line(801, 0, 801, 946);
  c.Line(744, 22, 858, 22);
  c.TextOut(754, 4, QStringLiteral("重複長"));
  c.TextOut(808, 4, QStringLiteral("線長(X)"));
  // The lower table is split at y 990 into its two rows, and at x 46 into its heading column.
  c.Line(8, 990, 744, 990);
  c.Line(46, 1037, 46, 946);
  c.TextOut(14, 956, QStringLiteral("重複"));
  c.TextOut(24, 970, QStringLiteral("長"));
  c.TextOut(14, 1001, QStringLiteral("線長"));
  c.TextOut(24, 1015, QStringLiteral("(Y)"));
}

void DrawColumnDirectBelowFrame(Canvas& c) {
  SetFramePen(c);
  c.Rectangle(744, 0, 858, 1036);
  c.Line(744, 946, 858, 946);
  c.SetFontSize(10);
  c.TextOut(754, 954, QStringLiteral("柱直下率:"));
  // x 801 divides the two columns, and y 22 ends the heading row.
  c.Line(801, 0, 801, 946);
  c.Line(744, 22, 858, 22);
  c.TextOut(754, 4, QStringLiteral("重複柱"));
  c.TextOut(808, 4, QStringLiteral("2階柱数"));
}

// --- Named grids ---

void DrawKeyPlanGrid(Canvas& c, const ProjectData& p, int scrollV, int scrollH) {
  // Both floors' key plans share this grid.
  DrawTwoZoomGrid(c, p.ZoomPercent, scrollV, scrollH);
}

void DrawBearingWallGrid_1F(Canvas& c, const ProjectData& p, int v, int h) { DrawTwoZoomGrid(c, p.ZoomPercent, v, h); }
void DrawBearingWallGrid_2F(Canvas& c, const ProjectData& p, int v, int h) { DrawTwoZoomGrid(c, p.ZoomPercent, v, h); }
void DrawPanelQuasiWallGrid_1F(Canvas& c, const ProjectData& p, int v, int h) { DrawTwoZoomGrid(c, p.ZoomPercent, v, h); }
void DrawPanelQuasiWallGrid_2F(Canvas& c, const ProjectData& p, int v, int h) { DrawTwoZoomGrid(c, p.ZoomPercent, v, h); }
void DrawQuarterRectGrid_1F(Canvas& c, const ProjectData& p, int v, int h) { DrawTwoZoomGrid(c, p.ZoomPercent, v, h); }
void DrawQuarterRectGrid_2F(Canvas& c, const ProjectData& p, int v, int h) { DrawTwoZoomGrid(c, p.ZoomPercent, v, h); }
void DrawStructBlockGrid_1F(Canvas& c, const ProjectData& p, int v, int h) { DrawTwoZoomGrid(c, p.ZoomPercent, v, h); }
void DrawStructBlockGrid_2F(Canvas& c, const ProjectData& p, int v, int h) { DrawTwoZoomGrid(c, p.ZoomPercent, v, h); }
// Centroid-rectangle pages place the Y names at 756 instead of the default 1036.
void DrawCentroidRectGrid_1F(Canvas& c, const ProjectData& p, int v, int h) {
  DrawTwoZoomGrid(c, p.ZoomPercent, v, h, kYNameLeft200Centroid);
}
void DrawCentroidRectGrid_2F(Canvas& c, const ProjectData& p, int v, int h) {
  DrawTwoZoomGrid(c, p.ZoomPercent, v, h, kYNameLeft200Centroid);
}

// The legend is painted after the grid, on the 100 % page.
void DrawJointPlanGrid(Canvas& c, int v) {
  DrawLabelledGrid100(c, v);
  DrawJointPlanLegend(c);
}

void DrawColumnCheckGrid(Canvas& c, int v) { DrawLabelledGrid100(c, v); }

void DrawWallDirectBelowGrid(Canvas& c) {
  // The frame must come after the bare grid, because it relies on the clear brush the grid leaves.
  DrawBareGrid(c);
  DrawWallDirectBelowFrame(c);
}
void DrawColumnDirectBelowGrid(Canvas& c) {
  DrawBareGrid(c);
  DrawColumnDirectBelowFrame(c);
}
