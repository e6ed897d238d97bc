// The quarter-division sheets place what the calculation stored: 壁率-1 the three grids on the table lattice,
// 壁率-2/3/5/6 pieces by kind, quarter bars and the piece grid (going on over pages), 壁率-4/7 walls side-end or
// central with the band values; recorded on a print target, core only, figures worked by hand.

#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "TextRules.h"
#include "print/QuarterSheets.h"

namespace {

std::vector<CanvasCall> RectsWithPen(const RecordingCanvas& page, int width) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Rectangle))
    if (c.Pen.Width == width) out.push_back(c);
  return out;
}

// A grid of cols x rows whose cell (m, k) holds "tag m:k".
void FillGrid(ResultGrid& g, const QString& tag, int cols, int rows) {
  g.SetSize(cols, rows);
  for (int k = 0; k < rows; ++k)
    for (int m = 0; m < cols; ++m) g.SetCell(m, k, QStringLiteral("%1 %2:%3").arg(tag).arg(m).arg(k));
}

// --- 壁率-1 ---

struct RatioFixture {
  ProjectData p;
  CalcWindowState w;
  RatioFixture() {
    FillGrid(w.StringGrid37, QStringLiteral("A"), 6, 5);
    FillGrid(w.StringGrid38, QStringLiteral("B"), 6, 9);
    FillGrid(w.StringGrid39, QStringLiteral("C"), 7, 9);
  }
};

// s = 1: c(i) = 360 + 170i, r(j) = 400 + 55j. s = 1.4: each × 1.4, truncated.
TEST(WallRatioTable, GridColumnsAtEverySecondColumnAndRow) {
  const struct {
    const char* Cell;
    Point At1, At14;
  } cases[] = {
      {"A 1:0", {700, 620}, {980, 868}},     // c2, r4
      {"A 5:4", {2060, 1060}, {2884, 1484}}, // c10, r12
      {"A 0:3", {360, 950}, {504, 1330}},    // c0, r10
      {"B 0:0", {360, 1445}, {504, 2023}},   // c0, r19
      {"B 5:8", {2060, 2325}, {2884, 3255}}, // c10, r35
      {"C 6:0", {2400, 2710}, {3360, 3794}}, // c12, r42
      {"C 3:5", {1380, 3260}, {1932, 4564}}, // c6, r52
      {"C 0:8", {360, 3590}, {504, 5026}},   // c0, r58
  };
  for (const int width : {3360, 4792}) {
    RatioFixture f;
    RecordingPrintTarget t;
    t.WidthPortrait = width;
    ASSERT_TRUE(PrintWallRatioTable(t, f.p, f.w, {}));
    EXPECT_EQ(f.p.Print.SheetCode, QStringLiteral("壁率-1"));
    const RecordingCanvas& page = PageOf(t);
    for (const auto& c : cases) {
      const CanvasCall call = OneText(page, QString::fromUtf8(c.Cell));
      EXPECT_EQ(At(call), width == 3360 ? c.At1 : c.At14) << c.Cell << " at " << width;
      EXPECT_EQ(call.Font.Size, 10);
    }
    // Columns beyond the printed ones stay off the sheet: 37 and 38 print 0..5, 39 prints 0..6.
    EXPECT_EQ(page.CallsOf(CanvasOp::Text).size(), 4u + 3 + 6 * 5 + 6 * 9 + 7 * 9);
    EXPECT_EQ(At(OneText(page, QStringLiteral("壁率比"))), width == 3360 ? (Point{360, 2600}) : (Point{504, 3640}));
  }
}

// At s = 1 the rule at r(j) lies at 400 + 55j − 90; full rules run from 300 to 2970, the short
// rules of table 2 from c2 − 60 = 640 to c10 − 60 = 2000, the partial ones of table 3 from 640 to 2970.
TEST(WallRatioTable, RulesAndBorders) {
  RatioFixture f;
  RecordingPrintTarget t;
  ASSERT_TRUE(PrintWallRatioTable(t, f.p, f.w, {}));
  const auto lines = PageOf(t).CallsOf(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 6u + 2 + 10 + 2 + 10 + 2);
  for (const CanvasCall& l : lines) EXPECT_EQ(l.Pen.Width, 2);
  const auto ruleAt = [](int j) { return 400 + 55 * j - 90; };
  std::vector<Box> want;
  for (int j = 5; j <= 15; j += 2) want.push_back({300, ruleAt(j), 2970, ruleAt(j)});
  want.push_back({300, ruleAt(5), 300, ruleAt(15)});
  want.push_back({2970, ruleAt(5), 2970, ruleAt(15)});
  for (int j : {20, 22}) want.push_back({300, ruleAt(j), 2970, ruleAt(j)});
  for (int j : {24, 28, 32, 36}) want.push_back({640, ruleAt(j), 2000, ruleAt(j)});
  for (int j : {26, 30, 34, 38}) want.push_back({300, ruleAt(j), 2970, ruleAt(j)});
  want.push_back({300, ruleAt(20), 300, ruleAt(38)});
  want.push_back({2970, ruleAt(20), 2970, ruleAt(38)});
  for (int j : {43, 45}) want.push_back({300, ruleAt(j), 2970, ruleAt(j)});
  for (int j : {47, 49, 51}) want.push_back({640, ruleAt(j), 2970, ruleAt(j)});
  want.push_back({300, ruleAt(53), 2970, ruleAt(53)});
  for (int j : {55, 57, 59}) want.push_back({640, ruleAt(j), 2970, ruleAt(j)});
  want.push_back({300, ruleAt(61), 2970, ruleAt(61)});
  want.push_back({300, ruleAt(43), 300, ruleAt(61)});
  want.push_back({2970, ruleAt(43), 2970, ruleAt(61)});
  std::vector<Box> got;
  for (const CanvasCall& l : lines) got.push_back(BoxOf(l));
  EXPECT_EQ(got, want);
}

// A one-storey house: the upper floor's grid holds its headings and captions only; table 1 prints them.
TEST(WallRatioTable, OneStoreyStillPrintsTableOne) {
  RatioFixture f;
  f.p.StoreyCount = 1;
  f.w.StringGrid37 = ResultGrid(6, 5);
  f.w.StringGrid37.SetCell(1, 0, QStringLiteral("　区分"));
  f.w.StringGrid37.SetCell(0, 1, QStringLiteral("　北1/4"));
  RecordingPrintTarget t;
  ASSERT_TRUE(PrintWallRatioTable(t, f.p, f.w, {}));
  const RecordingCanvas& page = PageOf(t);
  EXPECT_EQ(At(OneText(page, QStringLiteral("2階側端部必要壁量"))), (Point{360, 510}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("　区分"))), (Point{700, 620}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("　北1/4"))), (Point{360, 730}));
  EXPECT_EQ(page.CallsOf(CanvasOp::Line).size(), 32u);
}

// --- 壁率-2, 3, 5, 6 ---

QuarterPiece Piece(int x1, int y1, int x2, int y2, int kind) { return QuarterPiece{x1, y1, x2, y2, kind}; }

// Form A at s = 1: x → Round(3.135x + 59.38), y → Round(3.135y + 449.69).
//   x 64 → 260, 192 → 661, 352 → 1163;  y 896 → 3259, 824 → 3033, 680 → 2581, 608 → 2356.
struct BandFixture {
  ProjectData p;
  CalcWindowState w;
  explicit BandFixture(int storeys = 2) {
    p.StoreyCount = storeys;
    for (Floor f : {Floor1F, Floor2F}) {
      p.Calc.QuarterLine[f][BandN] = {48, 680, 368, 680};
      p.Calc.QuarterLine[f][BandS] = {48, 824, 368, 824};
      p.Calc.QuarterLine[f][BandW] = {136, 592, 136, 912};
      p.Calc.QuarterLine[f][BandE] = {280, 592, 280, 912};
    }
  }
};

TEST(QuarterAreaSheet, PiecesByKindOverTheWallsAndLegendByFloor) {
  BandFixture f;
  auto& n = f.p.Calc.SideEndPieces[Floor1F][BandN];
  auto& s = f.p.Calc.SideEndPieces[Floor1F][BandS];
  n[1] = Piece(64, 680, 192, 608, 2);
  n[2] = Piece(192, 680, 352, 608, 1);
  s[1] = Piece(64, 896, 352, 824, 1);
  s[3] = Piece(64, 896, 64, 896, 0);  // an empty slot in the middle
  s.resize(50);
  s[45] = Piece(192, 896, 352, 824, 2);  // beyond 40: a list that grew
  f.p.Calc.BearingWallCount[Floor1F][DirX] = 1;
  f.p.Calc.BearingWalls[Floor1F][DirX][1].F = {64, 896, 352, 896};
  f.p.Calc.BearingWallCount[Floor1F][DirY] = 1;
  f.p.Calc.BearingWalls[Floor1F][DirY][1].F = {64, 896, 64, 608};
  RecordingPrintTarget t;
  ASSERT_TRUE(PrintQuarterArea(t, f.p, f.w, Floor1F, QuarterPage::NS, {}));
  EXPECT_EQ(f.p.Print.SheetCode, QStringLiteral("壁率-2"));
  const RecordingCanvas& page = PageOf(t);

  // Walls first, grey and 12 wide; then the pieces over them.
  const auto& calls = page.Calls();
  std::vector<Box> walls;
  for (const CanvasCall& c : calls)
    if (c.Op == CanvasOp::Line && c.Pen.Width == 12) {
      EXPECT_EQ(c.Pen.Color, clGray);
      walls.push_back(BoxOf(c));
    }
  EXPECT_EQ(walls, (std::vector<Box>{{260, 3259, 1163, 3259}, {260, 3259, 260, 2356}}));

  const auto rects = RectsWithPen(page, 4);
  ASSERT_EQ(rects.size(), 2u + 4);  // two legend samples, four pieces
  EXPECT_EQ(BoxOf(rects[0]), (Box{2400, 610, 2600, 650}));
  EXPECT_EQ(rects[0].Brush, (CanvasBrush{clGray, BrushStyle::Solid}));
  EXPECT_EQ(BoxOf(rects[1]), (Box{2400, 670, 2600, 710}));
  EXPECT_EQ(rects[1].Brush, (CanvasBrush{clWhite, BrushStyle::Solid}));
  const struct {
    Box B;
    QColor Fill;
  } pieces[] = {
      {{260, 2356, 661, 2581}, clGray},
      {{661, 2356, 1163, 2581}, clWhite},
      {{260, 3033, 1163, 3259}, clWhite},
      {{661, 3033, 1163, 3259}, clGray},
  };
  for (std::size_t i = 0; i < std::size(pieces); ++i) {
    const CanvasCall& r = rects[i + 2];
    EXPECT_EQ(BoxOf(r), pieces[i].B) << "piece " << i;
    EXPECT_EQ(r.Brush, (CanvasBrush{pieces[i].Fill, BrushStyle::Solid})) << "piece " << i;
    EXPECT_EQ(r.Pen, (CanvasPen{clBlack, 4, PenStyle::InsideFrame, PenMode::Copy}));
  }
  const auto wallIndex = [&] {
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i].Pen.Width == 12) return i;
    return calls.size();
  }();
  const auto pieceIndex = [&] {
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i].Op == CanvasOp::Rectangle && BoxOf(calls[i]) == pieces[0].B) return i;
    return std::size_t{0};
  }();
  EXPECT_LT(wallIndex, pieceIndex);

  EXPECT_EQ(At(OneText(page, QStringLiteral("凡例"))), (Point{2400, 510}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("2階1F側端部を示す。"))), (Point{2660, 610}));
  EXPECT_EQ(OneText(page, QStringLiteral("2階1F側端部を示す。")).Brush, (CanvasBrush{clWhite, BrushStyle::Solid}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("下屋側端部を示す。"))), (Point{2660, 670}));

  // The quarter bars: N (48, 682)-(368, 678) and S (48, 826)-(368, 822), black.
  const auto bars = RectsWithPen(page, 2);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(BoxOf(bars[0]), (Box{210, 2575, 1213, 2588}));
  EXPECT_EQ(BoxOf(bars[1]), (Box{210, 3027, 1213, 3039}));
  EXPECT_EQ(bars[0].Brush, (CanvasBrush{clBlack, BrushStyle::Solid}));
}

TEST(QuarterAreaSheet, UpperFloorHasTheGreySampleOnly) {
  BandFixture f;
  f.p.Calc.SideEndPieces[Floor2F][BandW][1] = Piece(64, 896, 136, 608, 2);
  RecordingPrintTarget t;
  ASSERT_TRUE(PrintQuarterArea(t, f.p, f.w, Floor2F, QuarterPage::WE, {}));
  EXPECT_EQ(f.p.Print.SheetCode, QStringLiteral("壁率-6"));
  const RecordingCanvas& page = PageOf(t);
  EXPECT_EQ(At(OneText(page, QStringLiteral("2階側端部を示す。"))), (Point{2660, 610}));
  EXPECT_TRUE(TextCalls(page, QStringLiteral("下屋側端部を示す。")).empty());
  const auto rects = RectsWithPen(page, 4);
  ASSERT_EQ(rects.size(), 2u);  // the sample and the one piece; the east band is empty
  EXPECT_EQ(rects[1].Brush.Color, clGray);
  // W (134, 592)-(138, 912): x 134 → 479, 138 → 492; y 592 → 2305, 912 → 3309.
  const auto bars = RectsWithPen(page, 2);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(BoxOf(bars[0]), (Box{479, 2306, 492, 3309}));
}

// A line is drawn when its first point lies at positive coordinates, the bar's 2 px included.
TEST(QuarterAreaSheet, QuarterBarTestsAtTheirEdges) {
  const struct {
    QuarterPage Pair;
    QuarterLineCoords Line;
    bool Drawn;
  } cases[] = {
      {QuarterPage::NS, {1, -1, 300, -1}, true},   // y1 + 2 = 1
      {QuarterPage::NS, {1, -2, 300, -2}, false},  // y1 + 2 = 0
      {QuarterPage::NS, {0, 600, 300, 600}, false},
      {QuarterPage::WE, {3, 1, 3, 600}, true},     // x1 − 2 = 1
      {QuarterPage::WE, {2, 600, 2, 900}, false},  // x1 − 2 = 0
      {QuarterPage::WE, {300, 0, 300, 600}, false},
      {QuarterPage::NS, {0, 0, 0, 0}, false},      // no rectangles
      {QuarterPage::WE, {0, 0, 0, 0}, false},
  };
  for (const auto& c : cases) {
    BandFixture f;
    const QuarterBand first = c.Pair == QuarterPage::NS ? BandN : BandW;
    const QuarterBand second = c.Pair == QuarterPage::NS ? BandS : BandE;
    f.p.Calc.QuarterLine[Floor1F][first] = c.Line;
    f.p.Calc.QuarterLine[Floor1F][second] = {};
    RecordingPrintTarget t;
    ASSERT_TRUE(PrintQuarterArea(t, f.p, f.w, Floor1F, c.Pair, {}));
    EXPECT_EQ(RectsWithPen(PageOf(t), 2).size(), c.Drawn ? 1u : 0u) << c.Line.X1 << "," << c.Line.Y1;
  }
}

// The piece grid in 9 pt on white, column c at 340 + 269c, row r at 3500 + 60r.
TEST(QuarterAreaSheet, PieceTableRowsAndSubtotals) {
  BandFixture f;
  ResultGrid& g = f.w.StringGrid33;
  g = ResultGrid(6, 4, 0, 1);
  const char* rows[4][6] = {
      {"側端", "区分", "　縦", "　横", "面積", "　計"},
      {"北1/4", "2階1F", "2.73", "3.64", "9.94", "9.94"},
      {"南1/4", "下屋", "1.82", "1.82", "3.31", ""},
      {"南1/4", "下屋", "1.82", "2.73", "4.97", "8.28"},
  };
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 6; ++c) g.SetCell(c, r, QString::fromUtf8(rows[r][c]));
  RecordingPrintTarget t;
  ASSERT_TRUE(PrintQuarterArea(t, f.p, f.w, Floor1F, QuarterPage::NS, {}));
  ASSERT_EQ(t.Jobs()[0].Pages.size(), 1u);
  const RecordingCanvas& page = PageOf(t);
  EXPECT_EQ(At(OneText(page, QStringLiteral("側端"))), (Point{340, 3500}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("　計"))), (Point{1685, 3500}));
  const auto area = TextCalls(page, QStringLiteral("9.94"));  // the piece's area and its run's subtotal
  ASSERT_EQ(area.size(), 2u);
  EXPECT_EQ(At(area[0]), (Point{1416, 3560}));
  EXPECT_EQ(At(area[1]), (Point{1685, 3560}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("2階1F"))), (Point{609, 3560}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("3.31"))), (Point{1416, 3620}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("8.28"))), (Point{1685, 3680}));
  const CanvasCall cell = OneText(page, QStringLiteral("4.97"));
  EXPECT_EQ(At(cell), (Point{1416, 3680}));
  EXPECT_EQ(cell.Font.Size, 9);
  EXPECT_EQ(cell.Brush, (CanvasBrush{clWhite, BrushStyle::Solid}));
  EXPECT_TRUE(page.CallsOf(CanvasOp::Line).size() == 96u);  // the grid's lines, no rules
}

// 45 piece rows: 19 under the header on the first page, the other 26 on a second page of the job
// under the header line and the grid's header row at 280; the columns stay where they are.
TEST(QuarterAreaSheet, LongPieceTableGoesOnOnAFurtherPage) {
  for (const int width : {3360, 4792}) {
    BandFixture f;
    FillGrid(f.w.StringGrid34, QStringLiteral("g"), 6, 46);
    RecordingPrintTarget t;
    t.WidthPortrait = width;
    ASSERT_TRUE(PrintQuarterArea(t, f.p, f.w, Floor1F, QuarterPage::WE, QStringLiteral("ABC")));
    ASSERT_EQ(t.Jobs().size(), 1u);
    ASSERT_EQ(t.Jobs()[0].Pages.size(), 2u);
    const long double s = width == 3360 ? 1.0L : 1.4L;
    const RecordingCanvas& first = PageOf(t, 0, 0);
    const RecordingCanvas& second = PageOf(t, 0, 1);
    for (int c = 0; c < 6; ++c) {
      const int x = TruncAt(340 + 269 * c, s);
      EXPECT_EQ(At(OneText(first, QStringLiteral("g %1:0").arg(c))), (Point{x, TruncAt(3500, s)}));
      EXPECT_EQ(At(OneText(first, QStringLiteral("g %1:19").arg(c))), (Point{x, TruncAt(3500 + 60 * 19, s)}));
      EXPECT_TRUE(TextCalls(first, QStringLiteral("g %1:20").arg(c)).empty());
      EXPECT_EQ(At(OneText(second, QStringLiteral("g %1:0").arg(c))), (Point{x, TruncAt(280, s)}));
      EXPECT_EQ(At(OneText(second, QStringLiteral("g %1:20").arg(c))), (Point{x, TruncAt(340, s)}));
      EXPECT_EQ(At(OneText(second, QStringLiteral("g %1:45").arg(c))), (Point{x, TruncAt(280 + 60 * 26, s)}));
    }
    const auto texts = second.CallsOf(CanvasOp::Text);
    ASSERT_EQ(texts.size(), 1u + 6 * 27);  // the header line, the header row, 26 rows
    EXPECT_EQ(texts[0].Text, QStringLiteral("ホルンダ　　計画名：ABC 　 邸　　2025/9/05 pm 03:04:05"));
    EXPECT_TRUE(second.CallsOf(CanvasOp::Line).empty());
    EXPECT_EQ(texts[1].Brush, (CanvasBrush{clWhite, BrushStyle::Solid}));
    EXPECT_EQ(texts[1].Font.Size, 9);
  }
}

// --- 壁率-4, 7 ---

BearingWallSegment Segment(int x1, int y1, int x2, int y2, int multiplier) {
  return BearingWallSegment{x1, y1, x2, y2, multiplier, 0, 0};
}

struct SideFixture : BandFixture {
  void Walls(Floor fl, Dir d, const std::vector<BearingWallSegment>& walls) {
    p.Calc.BearingWallSegmentCount[fl][d] = static_cast<int>(walls.size());
    for (std::size_t i = 0; i < walls.size(); ++i) p.Calc.BearingWallSegments[fl][d][i + 1] = walls[i];
  }
};

// Wall bars (solid pens, not on grey: the quarter bars are) and the legend's bars (inside-frame pens).
std::vector<CanvasCall> WallBars(const RecordingCanvas& page) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Rectangle))
    if (c.Pen.Style == PenStyle::Solid && c.Brush.Color != clGray) out.push_back(c);
  return out;
}
std::vector<CanvasCall> LegendBars(const RecordingCanvas& page) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Rectangle))
    if (c.Pen.Style == PenStyle::InsideFrame) out.push_back(c);
  return out;
}
std::vector<CanvasCall> Labels(const RecordingCanvas& page, int points) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Text))
    if (c.Font.Size == points) out.push_back(c);
  return out;
}

// N at y 680, S at 824, W at x 136, E at 280: strictly between is central.
TEST(SideEndWallsSheet, SideEndOrCentralByTheStrictTest) {
  const struct {
    const char* Name;
    Dir D;
    int At;  // y of an X wall, x of a Y wall
    bool Lines;
    bool Central;
  } cases[] = {
      {"X inside", DirX, 752, true, true},     {"X on N", DirX, 680, true, false},
      {"X on S", DirX, 824, true, false},      {"X north of N", DirX, 640, true, false},
      {"X just inside N", DirX, 688, true, true}, {"X without lines", DirX, 752, false, false},
      {"Y inside", DirY, 200, true, true},     {"Y on W", DirY, 136, true, false},
      {"Y on E", DirY, 280, true, false},      {"Y east of E", DirY, 320, true, false},
      {"Y without lines", DirY, 200, false, false},
  };
  for (const auto& c : cases) {
    SideFixture f;
    if (!c.Lines) f.p.Calc.QuarterLine[Floor1F] = {};
    if (c.D == DirX)
      f.Walls(Floor1F, DirX, {Segment(96, c.At, 160, c.At, 25)});
    else
      f.Walls(Floor1F, DirY, {Segment(c.At, 800, c.At, 704, 25)});
    RecordingPrintTarget t;
    ASSERT_TRUE(PrintSideEndWalls(t, f.p, Floor1F, {}));
    const RecordingCanvas& page = PageOf(t);
    const auto bars = WallBars(page);
    ASSERT_EQ(bars.size(), 1u) << c.Name;
    const CanvasCall& bar = bars[0];
    const auto labels = TextCalls(page, QStringLiteral("2.5"));
    if (c.Central) {
      EXPECT_EQ(bar.Pen, (CanvasPen{clBlack, 2, PenStyle::Solid, PenMode::Copy})) << c.Name;
      EXPECT_EQ(bar.Brush, (CanvasBrush{clWhite, BrushStyle::Solid})) << c.Name;
      EXPECT_TRUE(labels.empty()) << c.Name;
    } else {
      EXPECT_EQ(bar.Pen, (CanvasPen{clBlack, 1, PenStyle::Solid, PenMode::Copy})) << c.Name;
      EXPECT_EQ(bar.Brush, (CanvasBrush{clBlack, BrushStyle::Solid})) << c.Name;
      ASSERT_EQ(labels.size(), 1u) << c.Name;
      EXPECT_EQ(labels[0].Text, QStringLiteral("2.5"));
      EXPECT_EQ(labels[0].Brush, (CanvasBrush{clWhite, BrushStyle::Solid}));
    }
    // Pen 1: the legend's grey bar, the four quarter bars where there are lines, a side-end wall.
    EXPECT_EQ(RectsWithPen(page, 1).size(), 1u + (c.Lines ? 4 : 0) + (c.Central ? 0 : 1)) << c.Name;
  }
}

// s = 1.4 (width 4792), B2 mapping P = Round((3.135v + o) × 1.4), o = 231.36 for x, 999.98 for y:
//   x 64 → Round(604.8) = 605, x 200 → Round(1201.704) = 1202; y 896 → Round(5332.516) = 5333,
//   y 608 → Round(4068.484) = 4068. R(6s) = R(8.4) = 8, R(9s) = R(12.6) = 13, R(36s) = R(50.4) = 50,
//   R(45s) = R(63) = 63, R(54s) = R(75.6) = 76, R(27s) = R(37.8) = 38.
// X wall (64, 896)-(200, 896) "2.5": bar (605 + 8, 5333 − 8, 1202 − 8, 5333 + 13) = (613, 5325, 1194, 5346);
//   label x = Round(605 − 50 + 597 / 2) = Round(853.5) = 854 (half to even), y = 5333 − 63 = 5270.
// Y wall (64, 896)-(64, 608) "1.0": bar (605 − 8, 5333 − 8, 605 + 13, 4068 + 8) → (597, 4076, 618, 5325);
//   label x = 605 − 76 = 529, y = Round(5333 − 38 − 1265 / 2) = Round(4662.5) = 4662.
TEST(SideEndWallsSheet, BarCornersAndLabelsRoundedAtOnePointFour) {
  SideFixture f;
  f.p.Calc.QuarterLine[Floor2F] = {};
  f.Walls(Floor2F, DirX, {Segment(64, 896, 200, 896, 25)});
  f.Walls(Floor2F, DirY, {Segment(64, 896, 64, 608, 10)});
  RecordingPrintTarget t;
  t.WidthPortrait = 4792;
  ASSERT_TRUE(PrintSideEndWalls(t, f.p, Floor2F, {}));
  EXPECT_EQ(f.p.Print.SheetCode, QStringLiteral("壁率-7"));
  const RecordingCanvas& page = PageOf(t);
  const auto bars = WallBars(page);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(BoxOf(bars[0]), (Box{613, 5325, 1194, 5346}));
  EXPECT_EQ(BoxOf(bars[1]), (Box{597, 4076, 618, 5325}));
  const auto labels = Labels(page, 7);
  ASSERT_EQ(labels.size(), 2u + 2);  // two labels, the two sums "0.00" of north and south
  EXPECT_EQ(labels[0].Text, QStringLiteral("2.5"));
  EXPECT_EQ(At(labels[0]), (Point{854, 5270}));
  EXPECT_EQ(labels[1].Text, QStringLiteral("1.0"));
  EXPECT_EQ(At(labels[1]), (Point{529, 4662}));
  // Legend, all rounded: 612.44 × 1.4 = 857.416 → 857, 827.4 × 1.4 = 1158.36 → 1158, 914.88 × 1.4 = 1280.832 → 1281.
  const auto legend = LegendBars(page);
  ASSERT_EQ(legend.size(), 3u);
  EXPECT_EQ(BoxOf(legend[0]), (Box{857, 5614, 1158, 5642}));
  EXPECT_EQ(legend[0].Pen, (CanvasPen{clBlack, 2, PenStyle::InsideFrame, PenMode::Copy}));
  EXPECT_EQ(legend[1].Brush, (CanvasBrush{clWhite, BrushStyle::Solid}));
  EXPECT_EQ(legend[2].Pen, (CanvasPen{clBlack, 1, PenStyle::InsideFrame, PenMode::Copy}));
  EXPECT_EQ(legend[2].Brush, (CanvasBrush{clGray, BrushStyle::Solid}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("側端部耐力壁　を示す。"))), (Point{1281, 5600}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("中央部耐力壁　を示す。"))), (Point{1281, 5684}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("分割線　を示す。"))), (Point{1281, 5768}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("凡例"))), (Point{644, 5572}));
  EXPECT_EQ(OneText(page, QStringLiteral("2階 側端部壁量")).X1, 392);  // Trunc(280 × 1.4)
}

// North values alternate 2620 / 2644 by the line's parity at the line's height (line 4's lower: at 25 units below
// line 3's, its 41-pixel figure would stand on it, so it goes down until it clears line 3's cell whole and a tenth of
// an em more); the four west values stand at four heights, each clear of the one before it: where a figure's cell
// would share height with the one below it and meet it across, it goes right of it, a quarter em clear; the north sum
// at its line, the empty south band's "0.00" too; the empty east band no sum.
// s = 1: y of line k = Trunc((8k + 184) × 3.135 + 500): k 3 → 1152, k 4 → 1177; line 3's cell ends at 1192, so line
//   4 at 1193 + 5 = 1198.
//   sum N at Trunc((680 + 160) × 3.135 + 500) = 3133, S at Trunc(984 × 3.135 + 500) = 3584.
//   Ly x = Round((8k + 56) × 3.135 + 230): k 1 → 431, 2 → 456, 3 → 481, 4 → 506;
//   heights 790.86 → 791, 756.375 → 756, 721.89 → 722, 687.405 → 687 (steps of 35 pixels, figures 41 high and 88
//   wide): "2.00" shares 6 pixels of height with "1.00" and goes to 431 + 88 + 11 = 530, "3.00" with "2.00" to
//   530 + 88 + 11 = 629; "4.00" at 506 ends at 593, clear of "3.00"; sum W at Round(3.135 × 136 + 230) = 656, 621.
TEST(SideEndWallsSheet, BandValuesStaggerAndSums) {
  SideFixture f;
  auto& n = f.p.Calc.SideEndLxN[Floor1F];
  n[3][kBandValue] = 1.5;
  n[4][kBandValue] = 2.25;
  n[110][kBandValue] = 9;  // never printed
  n[111][kBandValue] = 9;
  n[112][kBandValue] = 3.75;
  auto& w = f.p.Calc.SideEndLyW[Floor1F];
  w[1][kBandValue] = 1.0;
  w[2][kBandValue] = 2.0;
  w[3][kBandValue] = 3.0;
  w[4][kBandValue] = 4.0;
  w[80][kBandValue] = 10.0;
  RecordingPrintTarget t;
  t.Dpi = 421;  // A4's printable width of 3360 pixels: the faces in paper's proportions to the layout
  ASSERT_TRUE(PrintSideEndWalls(t, f.p, Floor1F, {}));
  const RecordingCanvas& page = PageOf(t);
  const auto values = Labels(page, 7);
  std::vector<std::pair<QString, Point>> got;
  for (const CanvasCall& c : values) got.push_back({c.Text, At(c)});
  const std::vector<std::pair<QString, Point>> want = {
      {"1.50", {2620, 1152}}, {"2.25", {2644, 1198}}, {"3.75", {2820, 3133}}, {"0.00", {2820, 3584}},
      {"1.00", {431, 791}},   {"2.00", {530, 756}},   {"3.00", {629, 722}},   {"4.00", {506, 687}},
      {"10.00", {656, 621}},
  };
  EXPECT_EQ(got, want);
  EXPECT_EQ(At(OneText(page, QStringLiteral("Lx"))), (Point{2670, 870}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("Ly"))), (Point{225, 710}));
  EXPECT_EQ(TextCalls(page, QStringLiteral("計")).size(), 2u);
  // The two tables' twelve lines, pen 1 solid, after the dotted grid.
  std::vector<Box> rules;
  for (const CanvasCall& c : LinesOf(page, PenStyle::Solid)) rules.push_back(BoxOf(c));
  EXPECT_EQ(rules, (std::vector<Box>{{2610, 840, 2990, 840},
                                     {2610, 940, 2990, 940},
                                     {2610, 4000, 2990, 4000},
                                     {2610, 4000, 2610, 840},
                                     {2800, 4000, 2800, 840},
                                     {2990, 4000, 2990, 840},
                                     {210, 506, 2610, 506},
                                     {210, 676, 2610, 676},
                                     {210, 840, 2610, 840},
                                     {210, 840, 210, 506},
                                     {310, 840, 310, 506},
                                     {2610, 840, 2610, 506}}));
}

// 壁率-7 with the upper floor's walls on lines a quarter module apart (Y3 and Y3.25: lines 13 and 14), and quarter
// lines that meet (a floor no deeper than a module's quarter puts its north and south lines on one height): every
// figure of the tables shows, none runs into another, none hides another under a box. Line 14's Lx goes down below
// line 13's until the two share no height, a tenth of an em apart; the north sum keeps its line's height and the
// south sum goes down under it as far.
TEST(SideEndWallsSheet, FiguresOfNeighbouringLinesAndMeetingBandsStandApart) {
  SideFixture f;
  f.p.Calc.QuarterLine[Floor2F][BandN] = {48, 136, 368, 136};
  f.p.Calc.QuarterLine[Floor2F][BandS] = {48, 136, 368, 136};
  auto& n = f.p.Calc.SideEndLxN[Floor2F];
  n[13][kBandValue] = 6.73;
  n[14][kBandValue] = 8.55;
  n[112][kBandValue] = 15.28;
  auto& so = f.p.Calc.SideEndLxS[Floor2F];
  so[15][kBandValue] = 2.5;
  so[17][kBandValue] = 0.3;
  so[112][kBandValue] = 2.8;
  RecordingPrintTarget t;
  t.Dpi = 421;  // as above
  ASSERT_TRUE(PrintSideEndWalls(t, f.p, Floor2F, {}));
  const RecordingCanvas& page = PageOf(t);
  // s = 1: line k at Trunc((8k + 184) × 3.135 + 500): 13 → 1402, 14 → 1427, 15 → 1453, 17 → 1503; the quarter
  // line's height Trunc((136 + 160) × 3.135 + 500) = 1427. A figure 41 pixels high that goes down stands a tenth of
  // an em (5 pixels) below the cell it clears: line 14 under line 13's cell (1402 to 1442) at 1448, line 15 under
  // line 14's at 1448 + 46 = 1494, and line 17, which line 15 now reaches, at 1494 + 46 = 1540; the south sum under
  // the north sum at 1427 + 46 = 1473.
  EXPECT_EQ(At(OneText(page, QStringLiteral("6.73"))), (Point{2620, 1402}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("8.55"))), (Point{2644, 1448}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("15.28"))), (Point{2820, 1427}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("2.80"))), (Point{2820, 1473}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("2.50"))), (Point{2620, 1494}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("0.30"))), (Point{2620, 1540}));
  std::vector<TextCell> figures;
  for (const TextCell& c : TextCells(page, t.Dpi))
    if (page.Calls()[c.order].Font.Size == 7) figures.push_back(c);
  ASSERT_EQ(figures.size(), 6u);
  for (std::size_t k = 0; k < figures.size(); ++k) {
    EXPECT_EQ(page.Calls()[figures[k].order].Brush.Style, BrushStyle::Clear) << Where(figures[k]);
    for (std::size_t j = k + 1; j < figures.size(); ++j)
      EXPECT_FALSE(RunInto(figures[k], figures[j])) << Where(figures[k]) << " and " << Where(figures[j]);
  }
}

// The side-end sheets end their 1.0 row at 3449; the band sheets keep 3499.
TEST(SideEndWallsSheet, ScaleRowEndsAt3449) {
  const struct {
    int Width;
    int SideTitleX, BandTitleX;
  } cases[] = {{3449, 280, 260}, {3450, 287, 260}};  // 280 × 3450 / 3360 = 287.5
  for (const auto& c : cases) {
    BandFixture f;
    RecordingPrintTarget t;
    t.WidthPortrait = c.Width;
    ASSERT_TRUE(PrintSideEndWalls(t, f.p, Floor1F, {}));
    ASSERT_TRUE(PrintQuarterArea(t, f.p, f.w, Floor1F, QuarterPage::NS, {}));
    EXPECT_EQ(OneText(PageOf(t, 0), QStringLiteral("1階 側端部壁量")).X1, c.SideTitleX) << c.Width;
    EXPECT_EQ(OneText(PageOf(t, 1), QStringLiteral("1階北南1/4部面積")).X1, c.BandTitleX) << c.Width;
  }
}

}  // namespace
