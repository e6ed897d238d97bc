// The column sheets: 柱-1 copies the column grids block by block (a second page for an upper floor beyond 70), its
// columns at their places unless a coordinate on a quarter line needs more room; 柱-2/3 ring or cross each judged
// column with its size, the sizes of columns close together clear of each other and over their own marks; recorded on
// a print target, core only.

#include <gtest/gtest.h>

#include <algorithm>

#include "PrintTestSupport.h"
#include "TextRules.h"
#include "TableRowRules.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "print/ColumnSheets.h"
#include "print/SheetFrame.h"

namespace {

// A floor's grid of n columns: cell (m, k) holds "m:k".
void FillGrid(ResultGrid& g, int n) {
  g.SetSize(6, n + 1);
  for (int k = 0; k <= n; ++k)
    for (int m = 0; m < 6; ++m) g.SetCell(m, k, QStringLiteral("%1:%2").arg(m).arg(k));
}

struct TableFixture {
  ProjectData p;
  CalcWindowState w;
  TableFixture(int storeys, int lower, int upper) {
    p.StoreyCount = storeys;
    p.ColumnCount[Floor1F] = lower;
    p.ColumnCount[Floor2F] = upper;
    FillGrid(w.StringGrid41, lower);
    FillGrid(w.StringGrid42, upper);
  }
};

// Cell texts of the lower floor are "m:k" in both grids: tell them apart by x.
std::vector<CanvasCall> CellsAt(const RecordingCanvas& page, const QString& text) { return TextCalls(page, text); }

TEST(ColumnTable, LowerFloorSeventyThenSecondBlock) {
  // s = 1: c(i) = 100 + 80i, r(j) = 400 + 30j.
  TableFixture f(1, 71, 0);
  RecordingPrintTarget t;
  t.Dpi = 421;  // A4's printable width of 3360 pixels: the faces in paper's proportions to the layout
  ASSERT_TRUE(PrintColumnCheckTable(t, f.p, f.w, QStringLiteral("ABC")));
  ASSERT_EQ(t.Jobs().size(), 1u);
  ASSERT_EQ(t.Jobs()[0].Pages.size(), 1u);
  const RecordingCanvas& page = PageOf(t);
  EXPECT_EQ(At(OneText(page, QStringLiteral("1階柱"))), (std::array<int, 2>{261, 450}));
  EXPECT_EQ(OneText(page, QStringLiteral("1階柱")).Font.Size, 10);
  EXPECT_EQ(At(OneText(page, QStringLiteral("0:0"))), (std::array<int, 2>{260, 520}));   // c2, r4
  EXPECT_EQ(At(OneText(page, QStringLiteral("5:1"))), (std::array<int, 2>{1060, 580}));  // c12, r6
  EXPECT_EQ(At(OneText(page, QStringLiteral("0:70"))), (std::array<int, 2>{260, 4720}));  // r144
  // Row 71 alone at the top of the second block, level with row 1.
  EXPECT_EQ(At(OneText(page, QStringLiteral("0:71"))), (std::array<int, 2>{1220, 580}));  // c14, r6
  EXPECT_EQ(At(OneText(page, QStringLiteral("5:71"))), (std::array<int, 2>{2020, 580}));
  EXPECT_EQ(OneText(page, QStringLiteral("5:71")).Font.Size, 8);
  EXPECT_TRUE(TextCalls(page, QStringLiteral("2階柱")).empty());  // one storey
  EXPECT_EQ(page.CallsOf(CanvasOp::Text).size(), 4u + 1 + 6 * 72);
  EXPECT_TRUE(page.CallsOf(CanvasOp::Line).empty());  // no rules
}

TEST(ColumnTable, SeventyLowerColumnsFitOneBlock) {
  TableFixture f(2, 70, 3);
  RecordingPrintTarget t;
  t.WidthPortrait = 4792;  // s = 1.4
  ASSERT_TRUE(PrintColumnCheckTable(t, f.p, f.w, {}));
  const RecordingCanvas& page = PageOf(t);
  // Both floors' rows use the same texts; the lower floor's stand at c2 = 364, the upper's at c27 = 3164.
  const auto last = CellsAt(page, QStringLiteral("0:70"));
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(At(last[0]), (std::array<int, 2>{364, 6608}));  // 4720 × 1.4
  const auto upper = CellsAt(page, QStringLiteral("0:3"));
  ASSERT_EQ(upper.size(), 2u);
  EXPECT_EQ(At(upper[1]), (std::array<int, 2>{3164, 980}));  // c27 = 2260 × 1.4, r10 = 700 × 1.4
  EXPECT_EQ(At(OneText(page, QStringLiteral("2階柱"))), (std::array<int, 2>{3165, 630}));  // 3164 + 1, 644 − 14
  EXPECT_EQ(page.CallsOf(CanvasOp::Text).size(), 4u + 2 + 6 * 71 + 6 * 4);
}

// An upper floor of 75 columns: rows 0..70 on the first page, 71..75 on a
// second page that carries the header line and goes on as a second block.
TEST(ColumnTable, UpperFloorBeyondSeventyContinuesOnAPage) {
  TableFixture f(2, 2, 75);
  RecordingPrintTarget t;
  t.Dpi = 421;  // as above
  ASSERT_TRUE(PrintColumnCheckTable(t, f.p, f.w, QStringLiteral("ABC")));
  ASSERT_EQ(t.Jobs().size(), 1u);
  ASSERT_EQ(t.Jobs()[0].Pages.size(), 2u);
  const RecordingCanvas& first = PageOf(t, 0, 0);
  const RecordingCanvas& second = PageOf(t, 0, 1);
  EXPECT_EQ(At(OneText(first, QStringLiteral("0:70"))), (std::array<int, 2>{2260, 4720}));
  EXPECT_TRUE(TextCalls(first, QStringLiteral("0:71")).empty());
  const auto texts = second.CallsOf(CanvasOp::Text);
  ASSERT_EQ(texts.size(), 1u + 1 + 6 * 5);
  EXPECT_EQ(texts[0].Text, QStringLiteral("ホルンダ　　　計画名：ABC 　 邸　　2025/9/05 pm 03:04:05"));
  EXPECT_EQ(At(texts[0]), (std::array<int, 2>{190, 20}));
  EXPECT_EQ(At(OneText(second, QStringLiteral("2階柱"))), (std::array<int, 2>{2261, 450}));
  EXPECT_EQ(At(OneText(second, QStringLiteral("0:71"))), (std::array<int, 2>{2260, 580}));
  EXPECT_EQ(At(OneText(second, QStringLiteral("5:75"))), (std::array<int, 2>{3060, 820}));  // r14
  EXPECT_TRUE(TextCalls(second, QStringLiteral("0:0")).empty());  // no header row
  EXPECT_EQ(t.Log(), (QStringList{"orientation P", "A4", "width", "begin", "page", "end"}));
}

TEST(ColumnTable, DifferentCountsPrintTheirOwnRows) {
  TableFixture f(2, 3, 5);
  f.w.StringGrid41.SetSize(6, 10);  // more rows in the grid than the count
  RecordingPrintTarget t;
  ASSERT_TRUE(PrintColumnCheckTable(t, f.p, f.w, {}));
  const RecordingCanvas& page = PageOf(t);
  EXPECT_EQ(page.CallsOf(CanvasOp::Text).size(), 4u + 2 + 6 * 4 + 6 * 6);
}

// A floor's grid as the column check fills it: the header, then the rows given.
void FillRows(ResultGrid& g, const std::vector<std::array<const char*, 6>>& rows) {
  g.SetSize(6, static_cast<int>(rows.size()) + 1);
  const char* const header[] = {"X座標", "Y座標", "設計径", "区分", "必要径", "　判定"};
  for (int m = 0; m < 6; ++m) g.SetCell(m, 0, QString::fromUtf8(header[m]));
  for (std::size_t k = 0; k < rows.size(); ++k)
    for (std::size_t m = 0; m < 6; ++m)
      g.SetCell(static_cast<int>(m), static_cast<int>(k) + 1, QString::fromUtf8(rows[k][m]));
}

// On the PDF's page (s = 1.4 at 600 dpi: c2 … c12 = 364, 588, 812, 1036, 1260, 1484; 8 pt, a quarter em 17
// pixels): coordinates of whole and half lines and "2F直下" before "105" (an ideograph before a figure, 0.14 em
// apart) keep the places; a column at X14.75 / Y10.25 widens the coordinate columns of its floor's table by what
// they need and moves the columns after them along, and the other floor's table keeps its places.
TEST(ColumnTable, CoordinatesOnQuarterLinesWidenTheirColumns) {
  const std::array<int, 6> lower{364, 588, 812, 1036, 1260, 1484}, upper{3164, 3388, 3612, 3836, 4060, 4284};
  struct Case {
    const char* name;
    std::vector<std::array<const char*, 6>> rows;
    bool widened;
  };
  const Case kCases[] = {
      {"whole and half lines",
       {{"X0", "Y0", "120", "2F直下", "105", "OK"}, {"X11.5", "Y2.5", "105", "2F直下", "105", "NG"}},
       false},
      {"a column on quarter lines",
       {{"X0", "Y0", "120", "2F直下", "105", "OK"}, {"X14.75", "Y10.25", "105", "2F直下", "105", "OK"}},
       true},
  };
  for (const Case& k : kCases) {
    TableFixture f(2, static_cast<int>(k.rows.size()), 1);
    FillRows(f.w.StringGrid41, k.rows);
    FillRows(f.w.StringGrid42, {{"X4", "Y2", "90", "2階", "90", "OK"}});
    RecordingPrintTarget t;
    t.WidthPortrait = 4792;
    ASSERT_TRUE(PrintColumnCheckTable(t, f.p, f.w, {}));
    const RecordingCanvas& page = PageOf(t);
    const int top = 728;  // r4 × 1.4: the header row
    std::vector<int> xs;
    for (const CanvasCall& c : page.CallsOf(CanvasOp::Text))
      if (c.Y1 == top) xs.push_back(c.X1);
    ASSERT_EQ(xs.size(), 12u) << k.name;
    EXPECT_EQ(std::equal(lower.begin(), lower.end(), xs.begin()), !k.widened) << k.name;
    for (std::size_t m = 1; m < 6; ++m) EXPECT_GE(xs[m] - lower[m], xs[m - 1] - lower[m - 1]) << k.name;
    EXPECT_TRUE(std::equal(upper.begin(), upper.end(), xs.begin() + 6)) << k.name;
    EXPECT_EQ(At(OneText(page, QStringLiteral("2階柱"))), (std::array<int, 2>{3165, 630})) << k.name;
    ExpectTableRowsApart(k.name, page, t.Dpi);
    ExpectNoTextRunsIntoAnother(k.name, page, t.Dpi);
  }
}

// --- Plans ---

struct Mark {
  int X, Y, Size, Required, Result;
};

ProjectData PlanProject(Floor f, const std::vector<Mark>& marks) {
  ProjectData p;
  p.StoreyCount = 2;
  p.ColumnCount[f] = static_cast<int>(marks.size());
  for (std::size_t i = 0; i < marks.size(); ++i) {
    PlanColumn& c = p.Columns[f][i + 1];
    c.X = marks[i].X;
    c.Y = marks[i].Y;
    c.Size = marks[i].Size;
    c.RequiredSize = marks[i].Required;
    c.Result = marks[i].Result;
  }
  return p;
}

// Marks drawn after the legend: the pen-6 calls past the legend's three.
std::vector<CanvasCall> MarkCalls(const RecordingCanvas& page) {
  std::vector<CanvasCall> out;
  int legend = 0;
  for (const CanvasCall& c : page.Calls()) {
    if (c.Op == CanvasOp::Text || c.Pen.Width != 6) continue;
    if (legend < 3) {
      ++legend;
      continue;
    }
    out.push_back(c);
  }
  return out;
}

std::vector<CanvasCall> SizeLabels(const RecordingCanvas& page) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Text))
    if (c.Font.Size == 6) out.push_back(c);
  return out;
}

// Worked by hand. A fit 105 column on X0/Y27 (64, 32) and an unfit 90 column at (200, 400):
//   P = (Round((x × 3.135 + 59.38) s), Round((y × 3.135 + 449.69) s)), d = Trunc(15 s)
//   s = 1:   (260.02, 550.01) → (260, 550), d 15; (686.38, 1703.69) → (686, 1704)
//   s = 1.4: (364.028, 770.014) → (364, 770), d 21; (960.932, 2385.166) → (961, 2385)
//   labels: "105" at P.x − Trunc(60 s), "90" at P.x − Trunc(50 s); their top d + 3 + 50 above P.y (the
//   mark's outline, half of its pen 6 beyond d, and the 6 pt em of 50 px at 600 dpi), higher than Trunc(45 s):
//   s = 1: 550 − 68 = 482, 1704 − 68 = 1636; s = 1.4: 770 − 74 = 696, 2385 − 74 = 2311.
TEST(ColumnPlan, RingAndCrossWorkedByHand) {
  const ProjectData p = PlanProject(Floor2F, {{64, 32, 2, 2, 1}, {200, 400, 1, 3, 0}});
  const struct {
    int W;
    std::array<int, 4> Ring, Line1, Line2;
    std::array<int, 2> L105, L90;
  } cases[] = {
      {3360, {245, 535, 275, 565}, {671, 1689, 701, 1719}, {701, 1689, 671, 1719}, {200, 482}, {636, 1636}},
      {4792, {343, 749, 385, 791}, {940, 2364, 982, 2406}, {982, 2364, 940, 2406}, {280, 696}, {891, 2311}},
  };
  for (const auto& c : cases) {
    ProjectData q = p;
    RecordingPrintTarget t;
    t.WidthPortrait = c.W;
    ASSERT_TRUE(PrintColumnPlan(t, q, Floor2F, {}));
    EXPECT_EQ(q.Print.SheetCode, QStringLiteral("柱-3"));
    const RecordingCanvas& page = PageOf(t);
    EXPECT_EQ(OneText(page, QStringLiteral("２階　柱伏図")).X1, TruncAt(260, c.W == 3360 ? 1.0L : 1.4L));
    const auto marks = MarkCalls(page);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].Op, CanvasOp::Ellipse);
    EXPECT_EQ((std::array<int, 4>{marks[0].X1, marks[0].Y1, marks[0].X2, marks[0].Y2}), c.Ring);
    EXPECT_EQ(marks[0].Brush, (CanvasBrush{clWhite, BrushStyle::Solid}));
    EXPECT_EQ((std::array<int, 4>{marks[1].X1, marks[1].Y1, marks[1].X2, marks[1].Y2}), c.Line1);
    EXPECT_EQ((std::array<int, 4>{marks[2].X1, marks[2].Y1, marks[2].X2, marks[2].Y2}), c.Line2);
    EXPECT_EQ(marks[1].Pen, (CanvasPen{clBlack, 6, PenStyle::Solid, PenMode::Copy}));
    const auto labels = SizeLabels(page);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].Text, QStringLiteral("105"));
    EXPECT_EQ(At(labels[0]), c.L105);
    EXPECT_EQ(labels[1].Text, QStringLiteral("90"));
    EXPECT_EQ(At(labels[1]), c.L90);
  }
}

// The centre of each mark after the legend's, in order: a ring's middle, or the crossing of a cross's two lines.
std::vector<Point> MarkCentres(const RecordingCanvas& page) {
  std::vector<Point> out;
  const auto marks = MarkCalls(page);
  for (std::size_t i = 0; i < marks.size(); ++i) {
    out.push_back({(marks[i].X1 + marks[i].X2) / 2, (marks[i].Y1 + marks[i].Y2) / 2});
    if (marks[i].Op == CanvasOp::Line) ++i;  // the cross's second line
  }
  return out;
}

// Columns half a module (16 plan pixels) apart along a line put their sizes, wider than half a module, into each
// other at the layout's places. At the PDF's scale (s = 1.4, 600 dpi: the 6 pt em is 50 px, "105" 93 px wide, marks
// 70 px apart) each size stands clear of the others (no two run into each other, no box hides a ring), over its own
// mark (its cell reaching over the mark's outline, d + 3 = 24 px about the centre, its foot above the outline) and
// at most two ems above its place; a size with nothing in its way keeps its place, (P.x − T(60), P.y − 74), or
// P.x − T(50) for "90"; one moved along its row keeps the least room from the size it clears (a quarter em at most).
TEST(ColumnPlan, SizesOfColumnsCloseTogetherStandClearOverTheirOwnMarks) {
  const struct {
    const char* name;
    std::vector<Mark> columns;
    // Each size at its layout place, and on its place's row (moved or not): 1 yes, 0 no, −1 either (a size listed
    // left of one drawn before it may step left along its row where a quarter em leaves it over its ring, else up).
    std::vector<int> atPlace, alongRow;
  } cases[] = {
      {"half a module apart", {{160, 768, 2, 2, 1}, {176, 768, 2, 2, 1}}, {1, 0}, {1, 1}},
      {"a module apart", {{160, 768, 2, 2, 1}, {192, 768, 2, 2, 1}}, {1, 1}, {1, 1}},
      {"90 then 120", {{160, 768, 1, 1, 1}, {176, 768, 3, 3, 1}}, {1, 0}, {1, 1}},
      {"a cross beside a ring", {{160, 768, 2, 3, 0}, {176, 768, 2, 2, 1}}, {1, 0}, {1, 1}},
      {"listed right to left", {{176, 768, 2, 2, 1}, {160, 768, 2, 2, 1}}, {1, 0}, {1, -1}},
      {"four in a row", {{160, 768, 2, 2, 1}, {176, 768, 2, 2, 1}, {192, 768, 2, 2, 1}, {208, 768, 2, 2, 1}},
       {1, 0, 0, 1}, {1, 1, 0, 1}},
      {"on two lines a module apart", {{160, 768, 2, 2, 1}, {176, 768, 2, 2, 1}, {160, 736, 2, 2, 1},
                                        {176, 736, 2, 2, 1}}, {1, 0, 1, 0}, {1, 1, 1, 1}},
  };
  constexpr int kDpi = 600, kWidth = 4792;
  const int em = Canvas::FontPixelSize(6, kDpi);
  const int reach = TruncAt(15, 1.4L) + 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectData p = PlanProject(Floor1F, c.columns);
    RecordingPrintTarget t;
    t.WidthPortrait = kWidth;
    t.Dpi = kDpi;
    ASSERT_TRUE(PrintColumnPlan(t, p, Floor1F, {}));
    const RecordingCanvas& page = PageOf(t);
    ExpectNoTextRunsIntoAnother(c.name, page, kDpi);
    ExpectBoxesKeepRulesWhole(c.name, page, kDpi);
    const std::vector<Point> centres = MarkCentres(page);
    const std::vector<CanvasCall> sizes = SizeLabels(page);
    const std::vector<TextCell> cells = TextCells(page, kDpi);
    ASSERT_EQ(centres.size(), c.columns.size());
    ASSERT_EQ(sizes.size(), c.columns.size());
    for (std::size_t k = 0; k < sizes.size(); ++k) {
      SCOPED_TRACE(k);
      const auto [px, py] = centres[k];
      const Point place{px - TruncAt(c.columns[k].Size == 1 ? 50 : 60, 1.4L), py - reach - em};
      const auto cell = std::find_if(cells.begin(), cells.end(), [&](const TextCell& t) {
        return t.text == sizes[k].Text && t.at == QPoint(sizes[k].X1, sizes[k].Y1);
      });
      ASSERT_NE(cell, cells.end());
      const auto expect = [](bool is, int want) { return want < 0 || is == (want == 1); };
      EXPECT_TRUE(expect(At(sizes[k]) == place, c.atPlace[k])) << sizes[k].X1 << ", " << sizes[k].Y1;
      EXPECT_TRUE(expect(sizes[k].Y1 == place[1], c.alongRow[k])) << sizes[k].Y1;
      // Over its own mark.
      EXPECT_GE(cell->box.right(), px - reach);
      EXPECT_LE(cell->box.left(), px + reach);
      EXPECT_LT(cell->box.bottom(), py - reach);
      EXPECT_GE(cell->box.top(), place[1] - 2 * em);
      // Moved along its row: the least that clears the size before it.
      if (k > 0 && c.atPlace[k] == 0 && c.alongRow[k] == 1) {
        const TextCell& before = *std::find_if(cells.begin(), cells.end(), [&](const TextCell& t) {
          return t.at == QPoint(sizes[k - 1].X1, sizes[k - 1].Y1);
        });
        EXPECT_GE(RowDistance(*cell, before), RowGap(em));
        EXPECT_LE(RowDistance(*cell, before), (em + 3) / 4);
      }
    }
  }
}

// Left off: off the grid (X < 64 or Y < 32), unjudged (no required size), a
// result other than 0 or 1. A size outside 1..3 gets its mark but no label.
TEST(ColumnPlan, FilterUnjudgedAndOddValues) {
  const ProjectData p = PlanProject(Floor1F, {{63, 100, 1, 1, 1},
                                               {100, 31, 1, 1, 1},
                                               {100, 100, 1, 0, 0},
                                               {100, 100, 1, 1, 2},
                                               {128, 128, 4, 1, 1},
                                               {160, 160, 3, 3, 0}});
  ProjectData q = p;
  RecordingPrintTarget t;
  ASSERT_TRUE(PrintColumnPlan(t, q, Floor1F, {}));
  const RecordingCanvas& page = PageOf(t);
  const auto marks = MarkCalls(page);
  ASSERT_EQ(marks.size(), 3u);  // one ring, one cross
  EXPECT_EQ(marks[0].Op, CanvasOp::Ellipse);
  EXPECT_EQ(marks[1].Op, CanvasOp::Line);
  const auto labels = SizeLabels(page);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].Text, QStringLiteral("120"));
}

TEST(ColumnPlan, LegendAndGridOnEveryPlan) {
  ProjectData p = PlanProject(Floor1F, {});
  RecordingPrintTarget t;
  ASSERT_TRUE(PrintColumnPlan(t, p, Floor1F, {}));
  const RecordingCanvas& page = PageOf(t);
  EXPECT_EQ(At(OneText(page, QStringLiteral("凡例"))), (std::array<int, 2>{360, 3400}));
  EXPECT_EQ(OneText(page, QStringLiteral("凡例")).Font.Size, 9);
  EXPECT_EQ(At(OneText(page, QStringLiteral("：適合柱を示す（添え数字は柱径）"))), (std::array<int, 2>{440, 3480}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("：不適柱を示す"))), (std::array<int, 2>{440, 3540}));
  const auto ellipses = page.CallsOf(CanvasOp::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ((std::array<int, 4>{ellipses[0].X1, ellipses[0].Y1, ellipses[0].X2, ellipses[0].Y2}),
            (std::array<int, 4>{385, 3488, 415, 3518}));
  EXPECT_EQ(LinesOf(page, PenStyle::Dot).size(), 96u);  // grid form A
  EXPECT_EQ(OneText(page, QStringLiteral("１階　柱 伏図")).Y1, 180);
}

}  // namespace
