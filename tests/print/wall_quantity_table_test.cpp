// 壁量-1 copies eight calculation-window grids cell by cell onto the lattice (rules first, then texts), empty
// cells not at all, at s = 1 and 1.4; recorded on a print target, core only.

#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "print/WallQuantityTableSheet.h"

namespace {

// Where each grid's cells go: cell (m, k) of column m at (c(col), r(row0 + 2k)) for k = 0..rows − 1; a column
// at c(13) − T(60) is written col −13.
struct GridColumn {
  const char* grid;
  int m;
  int col;
  int row0;
  int rows;
};
const GridColumn kMap[] = {
    {"7", 0, 0, 4, 7},   {"8", 0, 3, 4, 7},   {"6", 0, 10, 4, 7},  {"6", 1, -13, 4, 7},
    {"2", 0, 0, 20, 3},  {"2", 1, 2, 20, 3},  {"2", 2, 5, 20, 3},  {"2", 3, 8, 20, 3},
    {"5", 0, 4, 30, 4},  {"5", 1, 7, 30, 4},  {"5", 2, 10, 30, 4},
    {"3", 0, 2, 40, 5},  {"3", 1, 4, 40, 5},  {"3", 2, 6, 40, 5},  {"3", 3, 8, 40, 5},
    {"3", 4, 10, 40, 5}, {"3", 5, 12, 40, 5}, {"3", 6, 14, 40, 5},
    {"4", 0, 2, 52, 5},  {"4", 1, 4, 52, 5},  {"4", 2, 6, 52, 5},  {"4", 3, 8, 52, 5},
    {"4", 4, 10, 52, 5}, {"4", 5, 12, 52, 5}, {"4", 6, 14, 52, 5},
    {"9", 0, 4, 66, 4},  {"9", 1, 6, 66, 4},  {"9", 2, 8, 66, 4},  {"9", 3, 10, 66, 4},
};

ResultGrid& GridOf(CalcWindowState& w, const char* name) {
  switch (name[0]) {
    case '2': return w.StringGrid2;
    case '3': return w.StringGrid3;
    case '4': return w.StringGrid4;
    case '5': return w.StringGrid5;
    case '6': return w.StringGrid6;
    case '7': return w.StringGrid7;
    case '8': return w.StringGrid8;
    default: return w.StringGrid9;
  }
}

// Every grid sized 8 × 8 with "G<grid>:<m>:<k>" in each cell.
CalcWindowState Grids() {
  CalcWindowState w;
  for (const char* g : {"2", "3", "4", "5", "6", "7", "8", "9"}) {
    ResultGrid& grid = GridOf(w, g);
    grid.SetSize(8, 8);
    for (int m = 0; m < 8; ++m)
      for (int k = 0; k < 8; ++k) grid.SetCell(m, k, QStringLiteral("G%1:%2:%3").arg(QLatin1String(g)).arg(m).arg(k));
  }
  return w;
}

struct Scale {
  const char* name;
  int width;
  int tenths;  // s × 10: at 1 and 1.4 every place of the sheet is a whole number, Trunc leaves it
  int T(int v) const { return v * tenths / 10; }
};
const Scale kScales[] = {{"s1", 3360, 10}, {"s1_4", 4792, 14}};

class WallQuantityTable : public testing::TestWithParam<Scale> {};

TEST_P(WallQuantityTable, EveryCellAtItsLatticePlace) {
  const Scale& sc = GetParam();
  ProjectData p;
  CalcWindowState w = Grids();
  RecordingPrintTarget t;
  t.WidthPortrait = sc.width;
  ASSERT_TRUE(PrintWallQuantityTable(t, p, w, QStringLiteral("ABC")));
  const RecordingCanvas& page = PageOf(t);
  const auto c = [&](int i) { return sc.T(360 + 170 * i); };
  const auto r = [&](int j) { return sc.T(400 + 55 * j); };
  const int t60 = sc.T(60);
  std::size_t cells = 0;
  for (const GridColumn& g : kMap)
    for (int k = 0; k < g.rows; ++k) {
      const QString text = QStringLiteral("G%1:%2:%3").arg(QLatin1String(g.grid)).arg(g.m).arg(k);
      const int x = g.col < 0 ? c(-g.col) - t60 : c(g.col);
      const CanvasCall call = OneText(page, text);
      EXPECT_EQ(At(call), (Point{x, r(g.row0 + 2 * k)})) << text.toStdString();
      EXPECT_EQ(call.Font, (CanvasFont{QStringLiteral("MS Pゴシック"), 10, clBlack}));
      ++cells;
    }
  // Only those cells: the frame's four texts, the captions, the mapped cells.
  std::size_t gridTexts = 0;
  for (const CanvasCall& call : page.CallsOf(CanvasOp::Text)) gridTexts += call.Text.startsWith(QLatin1Char('G'));
  EXPECT_EQ(gridTexts, cells);
  // Captions that close with an ASCII parenthesis, and the code box's.
  EXPECT_EQ(At(OneText(page, QStringLiteral("壁量集計（耐力壁＋準耐力壁等)"))), (Point{c(0), r(26)}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("準耐力壁の比（50%以下)"))), (Point{c(0), r(62)}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("判　定"))), (Point{c(10), r(64)}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("耐風壁量"))), (Point{c(0), r(50)}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("（　　　　壁量-1　　　　)"))), (Point{sc.T(2600), sc.T(150)}));
}

TEST_P(WallQuantityTable, RulesFirstThenTexts) {
  const Scale& sc = GetParam();
  ProjectData p;
  CalcWindowState w = Grids();
  RecordingPrintTarget t;
  t.WidthPortrait = sc.width;
  ASSERT_TRUE(PrintWallQuantityTable(t, p, w, {}));
  const RecordingCanvas& page = PageOf(t);
  const auto& calls = page.Calls();
  std::vector<CanvasCall> lines;
  std::size_t lastLine = 0, firstContentText = 0, texts = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].Op == CanvasOp::Line) {
      lines.push_back(calls[i]);
      lastLine = i;
    }
    if (calls[i].Op == CanvasOp::Text && ++texts == 5) firstContentText = i;  // after the frame's four
  }
  EXPECT_LT(lastLine, firstContentText);
  // 16 + 3 rules of table 1, 4 + 2 of table 2, 6 + 2 of each of the four others.
  ASSERT_EQ(lines.size(), 19u + 6 + 4 * 8);
  for (const CanvasCall& l : lines) EXPECT_EQ(l.Pen, (CanvasPen{clBlack, 2, PenStyle::Solid, PenMode::Copy}));
  const auto T = [&](int v) { return sc.T(v); };
  // The first rule: r5 − T(90) from c0 − T(60) to c9 + T(60); at s = 1: y 585, x 300 to 1950.
  EXPECT_EQ((std::array<int, 4>{lines[0].X1, lines[0].Y1, lines[0].X2, lines[0].Y2}),
            (std::array<int, 4>{T(360) - T(60), T(675) - T(90), T(1890) + T(60), T(675) - T(90)}));
  if (sc.tenths == 10) {
    EXPECT_EQ(lines[0].Y1, 585);
  }
  // Table 1's borders: c0 − 60, c9 + 60, c16 + 60 from r5 to r19; at s = 1: x 300, 1950, 3140.
  std::vector<std::array<int, 4>> borders;
  for (std::size_t i = 16; i < 19; ++i) borders.push_back({lines[i].X1, lines[i].Y1, lines[i].X2, lines[i].Y2});
  const int top = T(675) - T(90), bottom = T(1445) - T(90);
  EXPECT_EQ(borders, (std::vector<std::array<int, 4>>{{T(360) - T(60), top, T(360) - T(60), bottom},
                                                      {T(1890) + T(60), top, T(1890) + T(60), bottom},
                                                      {T(3080) + T(60), top, T(3080) + T(60), bottom}}));
  if (sc.tenths == 10) {
    EXPECT_EQ(borders[2][0], 3140);
  }
  // Table 3's short rules start at c2: r33 − T(90) from c2 − T(60).
  const CanvasCall& r33 = lines[19 + 6 + 2];
  EXPECT_EQ((std::array<int, 2>{r33.X1, r33.Y1}), (std::array<int, 2>{T(700) - T(60), T(2215) - T(90)}));
}

INSTANTIATE_TEST_SUITE_P(Scales, WallQuantityTable, testing::ValuesIn(kScales),
                         [](const testing::TestParamInfo<Scale>& i) { return std::string(i.param.name); });

TEST(WallQuantityTableCells, EmptyCellsPrintNothingAndOneStoreyRowsAsTheyStand) {
  ProjectData p;
  p.StoreyCount = 1;
  CalcWindowState w = Grids();
  w.StringGrid5.SetCell(1, 0, QString());   // the 2F X quasi cell of a one-storey house
  w.StringGrid9.SetSize(4, 4);              // a grid smaller than the places: no text beyond it
  w.StringGrid3.SetCell(6, 4, QStringLiteral("NG"));
  RecordingPrintTarget t;
  ASSERT_TRUE(PrintWallQuantityTable(t, p, w, {}));
  const RecordingCanvas& page = PageOf(t);
  for (const CanvasCall& call : page.CallsOf(CanvasOp::Text)) EXPECT_FALSE(call.Text.isEmpty());
  EXPECT_TRUE(TextCalls(page, QStringLiteral("G5:1:0")).empty());
  EXPECT_EQ(At(OneText(page, QStringLiteral("G5:0:0"))), (Point{1040, 2050}));  // c4, r30
  EXPECT_EQ(At(OneText(page, QStringLiteral("NG"))), (Point{2740, 3040}));      // c14, r48
  EXPECT_EQ(At(OneText(page, QStringLiteral("G9:3:3"))), (Point{2060, 4360}));  // c10, r72
  // The fixed 2F labels stand whatever the storey count: tables 3 and 6, two each.
  EXPECT_EQ(TextCalls(page, QStringLiteral("2F")).size(), 4u);
}

}  // namespace
