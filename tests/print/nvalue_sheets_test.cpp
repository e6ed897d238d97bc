// The N-value sheets: Ｎ値-1/2 put the panel walls, every joint mark with its code and the legend where the plan
// mapping puts them, a code that would run into the axis labels moved clear on its own side of its mark; a frame sheet draws only its own frame's records and table rows, paged 19, then 39 a page, its
// table's columns at their places unless a name, a position or a list needs more room; recorded on a print target,
// core only.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "PrintTestSupport.h"
#include "TableRowRules.h"
#include "TextRules.h"
#include "model/NValueData.h"
#include "model/ProjectData.h"
#include "model/ResultGrid.h"
#include "print/NValueSheets.h"

namespace {

std::vector<Box> Boxes(const std::vector<CanvasCall>& calls) {
  std::vector<Box> out;
  for (const CanvasCall& c : calls) out.push_back(BoxOf(c));
  return out;
}

// Rectangles filled with the given brush colour.
std::vector<CanvasCall> FilledWith(const RecordingCanvas& page, const QColor& colour) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Rectangle))
    if (c.Brush.Style == BrushStyle::Solid && c.Brush.Color == colour) out.push_back(c);
  return out;
}

std::vector<CanvasCall> TextsOfSize(const RecordingCanvas& page, int points) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Text))
    if (c.Font.Size == points) out.push_back(c);
  return out;
}

// ======================= Joint plans =======================

// Page widths of the two scales the plans are worked at.
constexpr int kWidth1 = 3360, kWidth14 = 4792;

// P = (Round((x × 3.135 + 59.38) s), Round((y × 3.135 + 449.69) s)):
//   x 192: 661.30 → s 1: 661, s 1.4: 926;   y 608: 2355.77 → s 1: 2356, s 1.4: 3298.08 → 3298
struct MarkScale {
  const char* name;
  int width;
  Point p;         // the joint (192, 608)
  int half;        // T(13)
  Point xLabel;    // P + (−T(50), −T(55))
  Point yLabel;    // P + (T(18), T(10))
};
const MarkScale kMarkScales[] = {
    {"s1", kWidth1, {661, 2356}, 13, {611, 2301}, {679, 2366}},
    // T(13) = 18, T(50) = 70, T(55) = 77, T(18) = 25, T(10) = 14.
    {"s1_4", kWidth14, {926, 3298}, 18, {856, 3221}, {951, 3312}},
};

class JointMarks : public testing::TestWithParam<MarkScale> {};

TEST_P(JointMarks, JointOnBothFramesHasTwoSquaresAndBothLabels) {
  const MarkScale& sc = GetParam();
  ProjectData p;
  p.StoreyCount = 2;
  p.NValue.JointMarks[Floor2F][DirX][5] = JointMark{192, 608, 4};  // 羽
  p.NValue.JointMarks[Floor2F][DirY][1] = JointMark{192, 608, 6};  // HD-10
  RecordingPrintTarget t;
  t.WidthPortrait = sc.width;
  ASSERT_TRUE(PrintJointPlan(t, p, Floor2F, QStringLiteral("ABC")));
  const RecordingCanvas& page = PageOf(t);
  const Box square{sc.p[0] - sc.half, sc.p[1] - sc.half, sc.p[0] + sc.half, sc.p[1] + sc.half};
  const auto squares = FilledWith(page, clWhite);
  ASSERT_EQ(Boxes(squares), (std::vector<Box>{square, square}));
  for (const CanvasCall& s : squares) EXPECT_EQ(s.Pen, (CanvasPen{clBlack, 2, PenStyle::Solid, PenMode::Copy}));
  const auto labels = TextsOfSize(page, 7);
  // The legend's sample labels come first.
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[2].Text, QStringLiteral("羽"));
  EXPECT_EQ(At(labels[2]), sc.xLabel);
  EXPECT_EQ(labels[3].Text, QStringLiteral("10"));
  EXPECT_EQ(At(labels[3]), sc.yLabel);
  EXPECT_EQ(p.Print.SheetCode, QStringLiteral("Ｎ値-2"));
}

INSTANTIATE_TEST_SUITE_P(BothScales, JointMarks, testing::ValuesIn(kMarkScales),
                         [](const testing::TestParamInfo<MarkScale>& i) { return std::string(i.param.name); });

// Every kind's label, each mark after one with another code: a kind without a
// label of its own never takes the one before it.
TEST(JointPlan, EveryKindHasItsOwnLabel) {
  const char* const kWant[] = {"NG", "釘", "PL", "VP", "羽", "羽ｽｸ", "10", "15", "20",
                               "25", "30", "35", "40", "45", "50", "55", nullptr};
  ProjectData p;
  p.StoreyCount = 1;
  JointMarkList& marks = p.NValue.JointMarks[Floor1F][DirX];
  // Slot 1 a 羽 mark; slots 2.. kinds 0..16 along Y 96 + 32 k; slot 19 kind −1.
  marks[1] = JointMark{64, 64, 4};
  for (int kind = 0; kind <= 16; ++kind)
    marks[static_cast<std::size_t>(kind + 2)] = JointMark{320, 96 + 32 * kind, kind};
  marks[19] = JointMark{352, 64, -1};
  RecordingPrintTarget t;
  ASSERT_TRUE(PrintJointPlan(t, p, Floor1F, {}));
  const RecordingCanvas& page = PageOf(t);
  EXPECT_EQ(FilledWith(page, clWhite).size(), 19u);  // every mark on the plan has its square
  std::vector<CanvasCall> labels = TextsOfSize(page, 7);
  labels.erase(labels.begin(), labels.begin() + 2);  // the legend's sample
  ASSERT_EQ(labels.size(), 17u);                     // 1 + kinds 0..15
  EXPECT_EQ(labels[0].Text, QStringLiteral("羽"));
  for (int kind = 0; kind <= 15; ++kind) {
    const CanvasCall& l = labels[static_cast<std::size_t>(kind + 1)];
    EXPECT_EQ(l.Text, QString::fromUtf8(kWant[kind])) << "kind " << kind;
    // y 96 + 32 k → Round((96 + 32 k) × 3.135 + 449.69) − 55
    const int y = static_cast<int>(std::nearbyint((96 + 32 * kind) * 3.135 + 449.69)) - 55;
    EXPECT_EQ(l.Y1, y) << "kind " << kind;
  }
}

// Slots with X or Y below 32 are empty: 31 draws nothing, 32 draws.
TEST(JointPlan, SlotsBelowThirtyTwoAreEmpty) {
  struct Case {
    int x, y;
    bool drawn;
  };
  const Case kCases[] = {{31, 100, false}, {32, 100, true}, {100, 31, false}, {100, 32, true}, {0, 0, false}};
  for (const Case& k : kCases) {
    for (Dir d : {DirX, DirY}) {
      ProjectData p;
      p.NValue.JointMarks[Floor1F][d][100] = JointMark{k.x, k.y, 3};
      RecordingPrintTarget t;
      t.WidthPortrait = kWidth1;
      ASSERT_TRUE(PrintJointPlan(t, p, Floor1F, {}));
      EXPECT_EQ(FilledWith(PageOf(t), clWhite).size(), k.drawn ? 1u : 0u) << k.x << "," << k.y << " dir " << d;
      EXPECT_EQ(TextCalls(PageOf(t), QStringLiteral("VP")).size(), (k.drawn ? 1u : 0u) + 1) << k.x << "," << k.y;
    }
  }
}

// Only the floor's panel walls, as grey bars 13 short of each end and 8 either side;
// braces, mud walls, quasi walls and the other floor's walls never appear.
TEST(JointPlan, PanelWallsOnlyAsGreyBars) {
  ProjectData p;
  p.StoreyCount = 2;
  for (Floor f : {Floor1F, Floor2F})
    for (Dir d : {DirX, DirY}) {
      p.Braces[f][d][1] = PlacedWall{64, 896, 192, 896, 1, 1, 0};
      p.BraceCount[f][d] = 1;
      p.MudWalls[f][d][1] = PlacedWall{64, 896, 64, 768, 1, 0, 0};
      p.MudWallCount[f][d] = 1;
      p.PanelQuasiWalls[f][d][1] = PlacedWall{64, 608, 192, 608, 1, 50, 0};
      p.PanelQuasiWallCount[f][d] = 1;
    }
  p.PanelWalls[Floor1F][DirX][1] = PlacedWall{64, 896, 192, 896, 1, 0, 0};
  p.PanelWalls[Floor1F][DirX][2] = PlacedWall{192, 608, 352, 608, 2, 0, 0};
  p.PanelWallCount[Floor1F][DirX] = 2;
  p.PanelWalls[Floor1F][DirY][1] = PlacedWall{352, 896, 352, 608, 1, 0, 0};
  p.PanelWallCount[Floor1F][DirY] = 1;
  p.PanelWalls[Floor2F][DirX][1] = PlacedWall{64, 768, 192, 768, 1, 0, 0};
  p.PanelWallCount[Floor2F][DirX] = 1;

  RecordingPrintTarget t;
  t.WidthPortrait = kWidth1;
  ASSERT_TRUE(PrintJointPlan(t, p, Floor1F, {}));
  // x 64 → 260, 192 → 661, 352 → 1163; y 896 → 3259, 608 → 2356.
  const auto bars = FilledWith(PageOf(t), clGray);
  EXPECT_EQ(Boxes(bars), (std::vector<Box>{{273, 3251, 648, 3267},      // (260 + 13, 3259 − 8)-(661 − 13, 3259 + 8)
                                           {674, 2348, 1150, 2364},
                                           {1155, 2369, 1171, 3246}}));  // (1163 ± 8), (2356 + 13)-(3259 − 13)
  for (const CanvasCall& b : bars) EXPECT_EQ(b.Pen, (CanvasPen{clBlack, 2, PenStyle::Solid, PenMode::Copy}));

  RecordingPrintTarget none;
  p.PanelWallCount[Floor2F][DirX] = 0;
  ASSERT_TRUE(PrintJointPlan(none, p, Floor2F, {}));
  EXPECT_TRUE(FilledWith(PageOf(none), clGray).empty());
  EXPECT_TRUE(PageOf(none).CallsOf(CanvasOp::Rectangle).size() == 1u);  // the legend's sample mark
}

// The frame's titles and boxes: Ｎ値-1 two title lines and its boxes level with
// the second, Ｎ値-2 one title and its boxes level with it.
TEST(JointPlan, BoxesStandLevelWithTheLastTitle) {
  struct Case {
    Floor floor;
    QStringList titles;
    std::vector<Point> titleAt;
    int boxY;
    QString code;
  };
  const Case kCases[] = {
      {Floor1F, {QStringLiteral("Ｎ値計算書"), QStringLiteral("1階告示接合伏図")}, {{260, 180}, {260, 300}}, 300,
       QStringLiteral("Ｎ値-1")},
      {Floor2F, {QStringLiteral("2階告示接合伏図")}, {{260, 180}}, 180, QStringLiteral("Ｎ値-2")},
  };
  for (const Case& k : kCases) {
    ProjectData p;
    RecordingPrintTarget t;
    t.WidthPortrait = kWidth1;
    ASSERT_TRUE(PrintJointPlan(t, p, k.floor, QStringLiteral("ABC")));
    const RecordingCanvas& page = PageOf(t);
    for (int i = 0; i < k.titles.size(); ++i) {
      const CanvasCall title = OneText(page, k.titles[i]);
      EXPECT_EQ(At(title), k.titleAt[static_cast<std::size_t>(i)]) << k.titles[i].toStdString();
      EXPECT_EQ(title.Font.Size, 12);
    }
    EXPECT_EQ(At(OneText(page, QStringLiteral("（計画名    ABC　　　　　　邸　）"))), (Point{1000, k.boxY}));
    EXPECT_EQ(At(OneText(page, QStringLiteral("（　　　　") + k.code + QStringLiteral("　　　　)"))), (Point{2600, k.boxY}));
    EXPECT_EQ(t.Jobs()[0].Orientation, SheetOrientation::Portrait);
    EXPECT_EQ(OneText(page, QStringLiteral("ホルンダ　　　計画名：ABC 　 邸　　2025/9/05 pm 03:04:05")).Y1, 20);
  }
}

// The legend at s = 1: LX0..LX3 = 2365, 2427, 2490, 2553, LYj = Round((150 + 20 j) × 3.135 + 107.48):
// LY0 578, LY3 766, LY4 829, LY9 1142, LY13 1393, LY14 1456, LY25 2145.
TEST(JointPlan, LegendOnItsLattice) {
  ProjectData p;
  RecordingPrintTarget t;
  t.WidthPortrait = kWidth1;
  ASSERT_TRUE(PrintJointPlan(t, p, Floor1F, {}));
  const RecordingCanvas& page = PageOf(t);
  EXPECT_EQ(At(OneText(page, QStringLiteral("凡例"))), (Point{2395, 608}));  // + R(30)
  // The sample: (LX1 − R(9.405), LY3 − R(12.54)) to (LX1 + R(12.54), LY3 + R(12.54)), pen 3, no fill.
  const auto rects = page.CallsOf(CanvasOp::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(BoxOf(rects[0]), (Box{2418, 753, 2440, 779}));
  EXPECT_EQ(rects[0].Pen.Width, 3);
  EXPECT_EQ(rects[0].Brush.Style, BrushStyle::Clear);
  EXPECT_EQ(At(TextCalls(page, QStringLiteral("PL"))[0]), (Point{2440, 779}));
  EXPECT_EQ(At(TextCalls(page, QStringLiteral("釘"))[0]), (Point{2389, 728}));  // − R(37.62)
  // Notes at LX3, LYj − R(18.81); the code table's codes at LX1 − R(12.54).
  EXPECT_EQ(At(OneText(page, QStringLiteral("柱左上の文字はX方向"))), (Point{2553, 810}));
  EXPECT_EQ(At(TextCalls(page, QStringLiteral("釘"))[1]), (Point{2414, 1123}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("(ｽｸﾘｭｳ釘なし)"))), (Point{2553, 1374}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("羽ｽｸ"))), (Point{2414, 1437}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("HD-55"))), (Point{2553, 2126}));
  EXPECT_EQ(OneText(page, QStringLiteral("HD-55")).Font.Size, 9);
  EXPECT_EQ(TextCalls(page, QStringLiteral("羽子板ﾎﾞﾙﾄor短冊金物")).size(), 2u);
  // Short lines (pen 3) from LX2 to LX2 + R(25.08): the sample's row 3 and the rows with a code but 14.
  std::vector<int> rows;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Line))
    if (c.Pen.Width == 3) {
      EXPECT_EQ(c.X1, 2490);
      EXPECT_EQ(c.X2, 2515);
      EXPECT_EQ(c.Y1, c.Y2);
      rows.push_back(c.Y1);
    }
  std::vector<int> want;
  for (int j : {3, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25})
    want.push_back(static_cast<int>(std::nearbyint((150 + 20 * j) * 3.135 + 107.48)));
  EXPECT_EQ(rows, want);
}

// A joint's code against the plan grid's axis labels, at the PDF's scale (width 4794 at 600 dpi: s = 1.4, the codes
// 7 pt = 58 pixels high, "釘" as wide; the X labels 8 pt = 67 high at y T(476 s) = 666, "X0" at x 331, "X18" 2859,
// "X19" 3000; the Y labels at x 3066, "Y27" at y T(524 s) = 733, "Y26" T(624.31 s) = 874). A mark at (64, 32)
// lands at (364, 770), (672, 32) at (3033, 770), (64, 64) at (364, 910), (672, 64) at (3033, 910); its code's layout
// place is P + (−T(70), −T(77)) for an X frame, P + (T(25), T(14)) for a Y frame.
//   An X code on the first row meets its column's label (釘 at (294, 693) runs into X0's cell (331, 666)-(418, 732);
//   at X19 into X18 and X19): it goes down beside its square, its cell ending T(25) short of the mark (x 364 − 25 −
//   58 = 281; 3033 − 25 − 58 = 2950), down the least that clears the labels' bottom 732 by a tenth of an em
//   (top 739), its middle 739 + 29 = 768 above the square's 770, and the axis labels stay where they are.
//   A Y code at X19 meets the Y labels (its cell (3058, 784)-(3115, 841) under Y27's (3066, 733)-(…, 799)): down the
//   least, to 799 + 7 = 806 (at (672, 64), under Y26's cell to 940: 947), right of its square as before.
//   Codes that run into nothing stay: an X code a row below the first, a Y code on the first row at X0.
TEST(JointPlan, CodesKeepOffTheAxisLabels) {
  struct Case {
    const char* name;
    Dir dir;
    int x, y;
    Point want;
  };
  const Case kCases[] = {
      {"X code, first row, X0", DirX, 64, 32, {281, 739}},
      {"X code, first row, X19", DirX, 672, 32, {2950, 739}},
      {"X code, second row", DirX, 64, 64, {294, 833}},
      {"Y code, first row, X0", DirY, 64, 32, {389, 784}},
      {"Y code, first row, X19", DirY, 672, 32, {3058, 806}},
      {"Y code, second row, X19", DirY, 672, 64, {3058, 947}},
  };
  for (const Case& k : kCases) {
    ProjectData p;
    p.NValue.JointMarks[Floor1F][k.dir][1] = JointMark{k.x, k.y, 1};  // 釘
    RecordingPrintTarget t;
    t.WidthPortrait = 4794;
    ASSERT_TRUE(PrintJointPlan(t, p, Floor1F, {}));
    const RecordingCanvas& page = PageOf(t);
    const std::vector<CanvasCall> codes = TextCalls(page, QStringLiteral("釘"));
    ASSERT_EQ(codes.size(), 3u) << k.name;  // the legend's two, then the mark's
    EXPECT_EQ(At(codes[2]), k.want) << k.name;
    EXPECT_EQ(At(OneText(page, QStringLiteral("X0"))), (Point{331, 666})) << k.name;
    EXPECT_EQ(At(OneText(page, QStringLiteral("Y27"))), (Point{3066, 733})) << k.name;
    ExpectNoTextRunsIntoAnother(k.name, page, t.Dpi);
  }
}

// Where the layout's scale leaves no room under the axis labels beside the upper half of the square (s = 1 at
// 600 dpi: the code 58 high, 55 above the mark; the labels' bottom at 542, the mark at 550), an X code on the first
// row takes the least move up or left that clears the labels, keeping its side; it never stands below its middle.
TEST(JointPlan, FirstRowCodeWithoutRoomBesideItsSquareKeepsItsSide) {
  ProjectData p;
  p.NValue.JointMarks[Floor1F][DirX][1] = JointMark{64, 32, 1};  // at (260, 550)
  RecordingPrintTarget t;
  t.WidthPortrait = kWidth1;
  ASSERT_TRUE(PrintJointPlan(t, p, Floor1F, {}));
  const RecordingCanvas& page = PageOf(t);
  const std::vector<TextCell> cells = TextCells(page, t.Dpi);
  const auto code = std::find_if(cells.begin(), cells.end(), [](const TextCell& c) {
    return c.text == QStringLiteral("釘") && c.em == 58 && c.at.x() < 2000;  // not the legend's
  });
  ASSERT_NE(code, cells.end());
  for (const TextCell& label : cells)
    EXPECT_TRUE(!(label.text.startsWith(QLatin1Char('X')) || label.text.startsWith(QLatin1Char('Y'))) ||
                !RunInto(*code, label))
        << Where(*code) << " and " << Where(label);
  EXPECT_LT(code->box.left(), 260 - 13);          // starting left of the square
  EXPECT_LE(code->box.top() + code->em / 2, 550);  // its middle no lower than the square's
}

// ======================= Frame sheet =======================

TEST(FrameItem, NameAndDirectionFromTheItem) {
  struct Case {
    const char* item;
    const char* name;
    Dir dir;
    bool valid;
  };
  const Case kCases[] = {
      {"Y3通軸組", "Y3", DirX, true},          {"X3通軸組", "X3", DirY, true},
      {"Y3.25通軸組", "Y3.25", DirX, true},    {"X12通軸組通軸組", "X12", DirY, true},
      {"Y3通", "", DirX, false},               {"X3軸組", "", DirY, false},
      {"", "", DirX, false},                   {"Z1通軸組", "Z1", DirX, false},
  };
  for (const Case& k : kCases) {
    const FrameItem f = ParseFrameItem(QString::fromUtf8(k.item));
    EXPECT_EQ(f.Valid, k.valid) << k.item;
    if (k.valid) {
      EXPECT_EQ(f.Name, QString::fromUtf8(k.name)) << k.item;
    }
    EXPECT_EQ(f.Direction, k.dir) << k.item;
  }
}

// The N-value table as FillNValueGrid leaves it: the titles, then rows whose
// column 0 is their frame's name, columns 1 to 12 short figures as the table's
// own are, and the last column "<name>:<row>:13".
ResultGrid Table(const std::vector<QString>& frames) {
  ResultGrid g(14, static_cast<int>(frames.size()) + 1, 0, 1);
  g.SetCell(0, 0, QStringLiteral("通"));
  g.SetCell(13, 0, QStringLiteral("告示金物"));
  for (int r = 1; r <= static_cast<int>(frames.size()); ++r) {
    const QString& f = frames[static_cast<std::size_t>(r - 1)];
    if (f.isEmpty()) continue;  // the blank row between blocks
    g.SetCell(0, r, f);
    for (int c = 1; c < 13; ++c) g.SetCell(c, r, QString::number(c));
    g.SetCell(13, r, QStringLiteral("%1:%2:13").arg(f).arg(r));
  }
  return g;
}

NValueColumn Record(int line, int x1, int x2, double a1, int nonWall = 1, int brace = 0) {
  NValueColumn r;
  r.Line = line;
  r.X1 = x1;
  r.X2 = x2;
  r.A1 = a1;
  r.NonWall = nonWall;
  r.BraceDirection = brace;
  return r;
}

struct FrameRun {
  RecordingPrintTarget t;
  // The faces in paper's proportions to the layout: the PDF's landscape page is 6850 pixels wide at 600 dpi.
  explicit FrameRun(int width = 3360) {
    t.WidthLandscape = width;
    t.Dpi = (width * 600 + 3425) / 6850;
  }
  const RecordingCanvas& Print(const QString& item, ProjectData& p, const ResultGrid& g) {
    EXPECT_TRUE(PrintFrameSheet(t, item, p, g, QStringLiteral("ABC")));
    return PageOf(t);
  }
};

// Lines of the pen-4 elevation: columns, beams and diagonals.
std::vector<Box> ElementLines(const RecordingCanvas& page) {
  std::vector<Box> out;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Line))
    if (c.Pen.Width == 4) out.push_back(BoxOf(c));
  return out;
}

// The frame: landscape, the header without 邸, the title, 計画名 and the empty
// box, no code box; the elevation grid with labels by direction.
TEST(FrameSheet, FrameAndElevationGrid) {
  struct Case {
    const char* item;
    const char* label0;
    const char* label27;
  };
  const Case kCases[] = {{"Y3通軸組", "X0", "X27"}, {"X3通軸組", "Y0", "Y27"}};
  for (const Case& k : kCases) {
    ProjectData p;
    p.StoreyCount = 2;
    p.Print.SheetCode = QStringLiteral("柱-3");
    FrameRun run;
    const QString item = QString::fromUtf8(k.item);
    const RecordingCanvas& page = run.Print(item, p, Table({}));
    EXPECT_EQ(run.t.Jobs()[0].Orientation, SheetOrientation::Landscape);
    EXPECT_EQ(run.t.Log().first(), QStringLiteral("orientation L"));
    EXPECT_EQ(p.Print.SheetCode, QStringLiteral("柱-3"));  // the frame sheet sets no code
    const auto texts = page.CallsOf(CanvasOp::Text);
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0].Text, QStringLiteral("ホルンダ　　　計画名：ABC 　 2025/9/05 pm 03:04:05"));
    EXPECT_EQ(At(texts[0]), (Point{190, 20}));
    EXPECT_EQ(texts[1].Text, item + QStringLiteral(" Ｎ値計算書"));
    EXPECT_EQ(At(texts[1]), (Point{260, 180}));
    EXPECT_EQ(texts[1].Font.Size, 12);
    EXPECT_EQ(texts[2].Text, QStringLiteral("計画名    ABC"));
    EXPECT_EQ(At(texts[2]), (Point{1000, 180}));
    EXPECT_EQ(texts[2].Font.Size, 10);
    EXPECT_EQ(texts[3].Text, QStringLiteral("（　　　　　　　）"));
    EXPECT_EQ(At(texts[3]), (Point{3000, 180}));

    // 28 verticals at T(160 + 107.48 g), each with its tick, then three level lines.
    const auto dotted = LinesOf(page, PenStyle::Dot);
    ASSERT_EQ(dotted.size(), 28u * 2 + 3);
    EXPECT_EQ(BoxOf(dotted[0]), (Box{160, 406, 160, 1006}));
    EXPECT_EQ(BoxOf(dotted[1]), (Box{160, 382, 160, 398}));
    EXPECT_EQ(BoxOf(dotted[54]), (Box{3061, 406, 3061, 1006}));  // 160 + 2901.96
    EXPECT_EQ(BoxOf(dotted[56]), (Box{160, 406, 3062, 406}));
    EXPECT_EQ(BoxOf(dotted[58]), (Box{160, 1006, 3062, 1006}));
    EXPECT_EQ(At(OneText(page, QString::fromUtf8(k.label0))), (Point{137, 332}));
    EXPECT_EQ(At(OneText(page, QString::fromUtf8(k.label27))), (Point{3038, 332}));  // 137 + 2901.96
    EXPECT_EQ(OneText(page, QString::fromUtf8(k.label27)).Font.Size, 9);
    // The header row of the table, nothing else.
    EXPECT_EQ(At(OneText(page, QStringLiteral("通"))), (Point{260, 1100}));
    EXPECT_EQ(At(OneText(page, QStringLiteral("告示金物"))), (Point{3010, 1100}));
  }
}

// Y3 is plan y 800 along X; Y3.25 is 792; X3 is plan x 160 along Y. Page x of a
// position: D "Y": R(v × 3.3578 − 53.7): 64 → 161, 192 → 591, 352 → 1128;
// D "X" (mirrored): R(3170 − v × 3.3578): 896 → 161, 768 → 591, 608 → 1128.
TEST(FrameSheet, OnlyTheFramesOwnRecordsAndRows) {
  ProjectData p;
  p.StoreyCount = 1;
  NValueColumnList& x1f = p.NValue.NValueColumns[Floor1F][DirX];
  NValueColumnList& y1f = p.NValue.NValueColumns[Floor1F][DirY];
  x1f[1] = Record(800, 64, 192, 1);
  x1f[2] = Record(792, 64, 192, 2);   // Y3.25
  x1f[3] = Record(800, 192, 352, 3);
  x1f[4] = Record(768, 64, 0, 4);     // Y4
  y1f[1] = Record(160, 896, 768, 5);  // X3
  y1f[2] = Record(160, 768, 608, 6);
  y1f[3] = Record(800, 896, 608, 7);  // X23
  const ResultGrid g = Table({"Y3", "Y3.25", "Y3", "Y4", "", "X3", "X3", "X23"});
  struct Case {
    const char* item;
    std::vector<Box> columnsAndBeams;
    QStringList labels;
    QStringList rows;  // the last column of the rows printed
  };
  const Case kCases[] = {
      {"Y3通軸組", {{161, 1006, 161, 706}, {161, 706, 591, 706}, {591, 1006, 591, 706}, {591, 706, 1128, 706}},
       {"1", "3"}, {"Y3:1:13", "Y3:3:13"}},
      {"Y3.25通軸組", {{161, 1006, 161, 706}, {161, 706, 591, 706}}, {"2"}, {"Y3.25:2:13"}},
      {"X3通軸組", {{161, 1006, 161, 706}, {161, 706, 591, 706}, {591, 1006, 591, 706}, {591, 706, 1128, 706}},
       {"5", "6"}, {"X3:6:13", "X3:7:13"}},
      {"Y9通軸組", {}, {}, {}},
  };
  for (const Case& k : kCases) {
    FrameRun run;
    const RecordingCanvas& page = run.Print(QString::fromUtf8(k.item), p, g);
    EXPECT_EQ(ElementLines(page), k.columnsAndBeams) << k.item;
    QStringList labels, rows;
    for (const CanvasCall& c : page.CallsOf(CanvasOp::Text)) {
      if (c.Y1 == 850 || c.Y1 == 900) labels << c.Text;
      if (c.Y1 > 1100 && c.Text.endsWith(QStringLiteral(":13"))) rows << c.Text;
    }
    EXPECT_EQ(labels, k.labels) << k.item;
    EXPECT_EQ(rows, k.rows) << k.item;
  }
}

// Each kind of record on the lower storey (yb 1006, yt 706) at s = 1, along X
// from 64 (161) to 192 (591).
TEST(FrameSheet, ElementsByKind) {
  struct Case {
    const char* name;
    NValueColumn record;
    std::vector<Box> lines;
    bool panel;
  };
  const Box column{161, 1006, 161, 706}, beam{161, 706, 591, 706};
  const Box rising{161, 1006, 591, 706}, falling{161, 706, 591, 1006};
  const Case kCases[] = {
      {"end record: column only", Record(800, 64, 0, 0, 0, 3), {column}, false},
      {"frame segment", Record(800, 64, 192, 0, 1, 0), {column, beam}, false},
      {"brace 1", Record(800, 64, 192, 0, 1, 1), {column, beam, rising}, false},
      {"brace 2", Record(800, 64, 192, 0, 1, 2), {column, beam, falling}, false},
      {"wall with crossed brace", Record(800, 64, 192, 0, 0, 3), {column, beam, rising, falling}, true},
      {"wall", Record(800, 64, 192, 0, 0, 0), {column, beam}, true},
  };
  for (const Case& k : kCases) {
    ProjectData p;
    p.StoreyCount = 1;
    p.NValue.NValueColumns[Floor1F][DirX][7] = k.record;
    FrameRun run;
    const RecordingCanvas& page = run.Print(QStringLiteral("Y3通軸組"), p, Table({}));
    EXPECT_EQ(ElementLines(page), k.lines) << k.name;
    const auto panels = FilledWith(page, clGray);
    ASSERT_EQ(panels.size(), k.panel ? 1u : 0u) << k.name;
    if (k.panel) {
      EXPECT_EQ(BoxOf(panels[0]), (Box{161, 706, 591, 1006})) << k.name;
      EXPECT_EQ(panels[0].Pen, (CanvasPen{clBlack, 4, PenStyle::InsideFrame, PenMode::Copy})) << k.name;
    }
    const CanvasCall label = OneText(page, QStringLiteral("0"));
    EXPECT_EQ(At(label), (Point{140, 850})) << k.name;  // R(64 × 3.3578 − 75)
    EXPECT_EQ(label.Brush, (CanvasBrush{clWhite, BrushStyle::Solid})) << k.name;
  }
}

// A1 labels in the shortest decimal form, alternating upper, lower … from the
// upper height in record order, restarting on each storey; the upper storey
// only with two storeys. Along Y the frame is mirrored and the labels stand at
// the column's x.
TEST(FrameSheet, LabelsAlternateAndRestartPerStorey) {
  struct Case {
    const char* item;
    Dir dir;
    int storeys;
    std::vector<Point> at;  // "2.5", "3", "0.75" upper, then "1", "1.5" lower
  };
  // D "Y": x = R(v × 3.3578 − 75): 64 → 140, 192 → 570, 352 → 1107.
  // D "X": x = R(3170 − v × 3.3578): 896 → 161, 768 → 591, 608 → 1128.
  const Case kCases[] = {
      {"Y3通軸組", DirX, 2, {{140, 550}, {570, 600}, {1107, 550}, {140, 850}, {570, 900}}},
      {"X3通軸組", DirY, 2, {{161, 550}, {591, 600}, {1128, 550}, {161, 850}, {591, 900}}},
      {"Y3通軸組", DirX, 1, {{140, 850}, {570, 900}}},
  };
  for (const Case& k : kCases) {
    ProjectData p;
    p.StoreyCount = k.storeys;
    const int line = k.dir == DirX ? 800 : 160;
    const int a = k.dir == DirX ? 64 : 896, b = k.dir == DirX ? 192 : 768, c = k.dir == DirX ? 352 : 608;
    NValueColumnList& upper = p.NValue.NValueColumns[Floor2F][k.dir];
    NValueColumnList& lower = p.NValue.NValueColumns[Floor1F][k.dir];
    upper[2] = Record(line, a, b, 2.5);
    upper[4] = Record(line, b, c, 3);
    upper[9] = Record(line, c, 0, 0.75);
    lower[1] = Record(line, a, b, 1);
    lower[3] = Record(line, b, 0, 1.5);
    FrameRun run;
    const RecordingCanvas& page = run.Print(QString::fromUtf8(k.item), p, Table({}));
    std::vector<Point> at;
    QStringList texts;
    for (const CanvasCall& t : page.CallsOf(CanvasOp::Text))
      if (t.Y1 >= 550 && t.Y1 <= 900) {
        at.push_back(At(t));
        texts << t.Text;
      }
    EXPECT_EQ(at, k.at) << k.item << " " << k.storeys;
    const QStringList want = k.storeys == 2 ? QStringList{"2.5", "3", "0.75", "1", "1.5"} : QStringList{"1", "1.5"};
    EXPECT_EQ(texts, want) << k.item;
    // Bands: upper 706..406, lower 1006..706.
    const auto lines = ElementLines(page);
    const bool anyUpper =
        std::any_of(lines.begin(), lines.end(), [](const Box& l) { return l[1] == 406 || l[3] == 406; });
    EXPECT_EQ(anyUpper, k.storeys == 2) << k.item;
  }
}

// The table on 19 rows a first page from y 1100, 39 on each further page from
// y 280 under the header line and the grid's header; columns at TC0..TC6 and
// TC9 … TC25.
TEST(FrameSheet, TableRowsPageByPage) {
  struct Case {
    int rows;
    int pages;
  };
  const Case kCases[] = {{19, 1}, {20, 2}, {58, 2}, {59, 3}, {97, 3}, {98, 4}};
  for (const Case& k : kCases) {
    ProjectData p;
    p.StoreyCount = 2;
    // The frame's rows among others and the blank rows between the blocks.
    std::vector<QString> frames;
    for (int n = 1; n <= k.rows; ++n) {
      frames.push_back(QStringLiteral("Y3"));
      if (n % 10 == 0) frames.push_back(QStringLiteral("Y4"));
      if (n % 25 == 0) frames.push_back(QString());
    }
    const ResultGrid g = Table(frames);
    FrameRun run;
    run.Print(QStringLiteral("Y3通軸組"), p, g);
    const auto& pages = run.t.Jobs().at(0).Pages;
    ASSERT_EQ(static_cast<int>(pages.size()), k.pages) << k.rows;
    // The n-th row of the frame: page and y.
    std::vector<std::pair<int, int>> where;
    for (std::size_t pg = 0; pg < pages.size(); ++pg)
      for (const CanvasCall& c : pages[pg]->CallsOf(CanvasOp::Text))
        if (c.X1 == 260 && c.Text == QStringLiteral("Y3")) where.push_back({static_cast<int>(pg), c.Y1});
    ASSERT_EQ(static_cast<int>(where.size()), k.rows);
    for (int n = 1; n <= k.rows; ++n) {
      const auto want = n <= 19 ? std::pair{0, 1100 + 50 * n}
                                : std::pair{1 + (n - 20) / 39, 280 + 50 * ((n - 20) % 39 + 1)};
      EXPECT_EQ(where[static_cast<std::size_t>(n - 1)], want) << "row " << n << " of " << k.rows;
    }
    // Each further page: the header line, then the grid's header at y 280, and nothing else of the frame.
    for (std::size_t pg = 1; pg < pages.size(); ++pg) {
      const auto texts = pages[pg]->CallsOf(CanvasOp::Text);
      ASSERT_GE(texts.size(), 2u);
      EXPECT_EQ(texts[0].Text, QStringLiteral("ホルンダ　　　計画名：ABC 　 2025/9/05 pm 03:04:05"));
      EXPECT_EQ(At(texts[0]), (Point{190, 20}));
      EXPECT_EQ(At(texts[1]), (Point{260, 280}));
      EXPECT_EQ(texts[1].Text, QStringLiteral("通"));
      EXPECT_TRUE(pages[pg]->CallsOf(CanvasOp::Line).empty());
    }
  }
  // One row's fourteen columns.
  ProjectData p;
  p.StoreyCount = 1;
  FrameRun run;
  const RecordingCanvas& page = run.Print(QStringLiteral("X5通軸組"), p, Table({"X4", "X5"}));
  std::vector<int> xs;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Text))
    if (c.Y1 == 1150) {
      xs.push_back(c.X1);
      EXPECT_EQ(c.Font, (CanvasFont{QStringLiteral("MS Pゴシック"), 9, clBlack}));
    }
  EXPECT_EQ(xs, (std::vector<int>{260, 370, 480, 590, 700, 810, 920, 1250, 1580, 1910, 2240, 2570, 2790, 3010}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("X5:2:13"))), (Point{3010, 1150}));
}

// Rows of the N-value table as the calculation writes them for a frame (all fourteen columns), the lists of the
// lower floor's rows holding `lists`.
ResultGrid WrittenTable(const std::vector<std::array<const char*, 3>>& rows, const QString& lists = {}) {
  ResultGrid g(14, static_cast<int>(rows.size()) + 1, 0, 1);
  const char* const titles[] = {"通", "階", "位置", "A1", "補正", "B1", "A2(補正値込)", "    B2", "     a", "     b",
                                "    W", "L", "N値", "告示金物"};
  for (int c = 0; c < 14; ++c) g.SetCell(c, 0, QString::fromUtf8(titles[c]));
  for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
    const auto& [name, storey, position] = rows[static_cast<std::size_t>(r - 1)];
    const bool lower = QString::fromUtf8(storey) == QStringLiteral("1階");
    const QStringList cells{QString::fromUtf8(name), QString::fromUtf8(storey), QString::fromUtf8(position), "6.1",
                            "0",  "0.5", lower ? lists : "", lower ? lists : "", lower ? lists : "",
                            lower ? lists : "", lower ? lists : "", "1.6", "4.50", "HD-25"};
    for (int c = 0; c < 14; ++c) g.SetCell(c, r, cells[c]);
  }
  return g;
}

// The table's columns on the PDF's landscape page (s = 2 at 600 dpi: TCj = 520 + 220 j, a quarter em of 9 pt 19
// pixels): where the names and positions fit, at their places; a frame on a quarter line (Y10.25) and a position on
// one (X14.75) widen their columns by what they need and the columns after them move along, so no figures of a row
// run together; lists of five upper columns in every list column would run off the page at 9 pt and print smaller.
TEST(FrameSheet, ColumnsWidenForWhatTheirTextsNeed) {
  const std::vector<int> places{520, 740, 960, 1180, 1400, 1620, 1840, 2500, 3160, 3820, 4480, 5140, 5580, 6020};
  const QString five = QStringLiteral("1.82 ,1.82 ,1.82 ,1.82 ,1.82");
  struct Case {
    const char* name;
    ResultGrid table;
    const char* item;
    bool widened;
    bool smaller;  // than 9 pt
  };
  const Case kCases[] = {
      {"names and positions that fit",
       WrittenTable({{{"Y3", "2階", "X4"}}, {{"Y3", "1階", "X4.5"}}}, QStringLiteral(" , ,6.1 ,0.0 ,")), "Y3通軸組",
       false, false},
      {"a frame and a position on quarter lines",
       WrittenTable({{{"Y10.25", "2階", "X14.75"}}, {{"Y10.25", "1階", "X11.5"}}}, QStringLiteral(" , ,6.1 ,0.0 ,")),
       "Y10.25通軸組", true, false},
      {"a position on a half line (X11.5 before its A1)", WrittenTable({{{"Y3", "1階", "X11.5"}}}), "Y3通軸組", true,
       false},
      {"lists of five in every list column", WrittenTable({{{"Y10.25", "1階", "X14.75"}}}, five), "Y10.25通軸組", true,
       true},
  };
  for (const Case& k : kCases) {
    ProjectData p;
    p.StoreyCount = 2;
    FrameRun run(6850);
    ASSERT_EQ(run.t.Dpi, 600);
    const RecordingCanvas& page = run.Print(QString::fromUtf8(k.item), p, k.table);
    std::vector<int> xs;
    int size = 0;
    for (const CanvasCall& c : page.CallsOf(CanvasOp::Text))
      if (c.Y1 == 2200) {
        xs.push_back(c.X1);
        size = c.Font.Size;
      }
    ASSERT_EQ(xs.size(), places.size()) << k.name;
    EXPECT_EQ(size < 9, k.smaller) << k.name << ": " << size << " pt";
    if (!k.widened) {
      EXPECT_EQ(xs, places) << k.name;
    }
    // Each column moved at least as far as the one before it.
    for (std::size_t j = 1; j < xs.size(); ++j) EXPECT_GE(xs[j] - places[j], xs[j - 1] - places[j - 1]) << k.name;
    EXPECT_EQ(xs.back() > places.back(), k.widened) << k.name;
    ExpectTableRowsApart(k.name, page, run.t.Dpi);
    ExpectNoTextRunsIntoAnother(k.name, page, run.t.Dpi);
    for (const TextCell& t : TextCells(page, run.t.Dpi)) EXPECT_LE(t.box.right(), 6850) << k.name;
  }
}

// At s = 1.4 (landscape width 4752) rows and positions scale by Trunc and Round.
TEST(FrameSheet, ScaledPositions) {
  ProjectData p;
  p.StoreyCount = 1;
  p.NValue.NValueColumns[Floor1F][DirX][1] = Record(800, 192, 352, 2.5, 0, 0);
  std::vector<QString> frames(20, QStringLiteral("Y3"));
  FrameRun run(4752);
  const RecordingCanvas& page = run.Print(QStringLiteral("Y3通軸組"), p, Table(frames));
  // p1 = R(591 × 1.4 …) = R(590.9976 × 1.4) = 827, p2 = R(1128.2456 × 1.4) = 1580; yb T(1406 … )
  EXPECT_EQ(ElementLines(page), (std::vector<Box>{{827, 1408, 827, 988}, {827, 988, 1580, 988}}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("2.5"))), (Point{798, 1190}));  // R(569.6976 × 1.4), T(850 × 1.4)
  const auto& pages = run.t.Jobs()[0].Pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(TextCalls(*pages[1], QStringLiteral("Y3")).at(0).Y1, 462);  // T(330 × 1.4)
}

// An item without "通軸組" prints the frame, the grid and the header row only,
// even where the blank rows would match an empty name.
TEST(FrameSheet, ItemWithoutAFramePrintsGridAndHeader) {
  ProjectData p;
  p.StoreyCount = 2;
  p.NValue.NValueColumns[Floor1F][DirX][1] = Record(800, 64, 192, 1, 0, 3);
  FrameRun run;
  const RecordingCanvas& page = run.Print(QStringLiteral("Y3"), p, Table({"Y3", "", "Y3"}));
  EXPECT_TRUE(ElementLines(page).empty());
  EXPECT_EQ(LinesOf(page, PenStyle::Dot).size(), 59u);
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Text)) EXPECT_LE(c.Y1, 1100) << c.Text.toStdString();
  EXPECT_EQ(run.t.Jobs()[0].Pages.size(), 1u);
}

// A damaged project's marks, walls and records far off the plan are drawn
// where they fall, far outside the page, without overflowing on the way.
TEST(NValueSheets, FarOffPositionsStayOffThePage) {
  ProjectData p;
  p.StoreyCount = 2;
  constexpr int kHuge = std::numeric_limits<int>::max();
  p.NValue.JointMarks[Floor1F][DirX][1] = JointMark{kHuge, kHuge, 1};
  p.NValue.JointMarks[Floor1F][DirY][1] = JointMark{64, kHuge, 1};
  p.PanelWalls[Floor1F][DirX][1] = PlacedWall{-kHuge, 896, kHuge, 896, 1, 0, 0};
  p.PanelWallCount[Floor1F][DirX] = 1;
  RecordingPrintTarget t;
  t.WidthPortrait = 27000;  // s = 8
  ASSERT_TRUE(PrintJointPlan(t, p, Floor1F, {}));
  const auto squares = FilledWith(PageOf(t), clWhite);
  ASSERT_EQ(squares.size(), 2u);
  EXPECT_GT(squares[0].X1, 1000000);
  EXPECT_GT(squares[1].Y1, 1000000);
  const auto bars = FilledWith(PageOf(t), clGray);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_LT(bars[0].X1, -1000000);
  EXPECT_GT(bars[0].X2, 1000000);

  p.NValue.NValueColumns[Floor1F][DirX][1] = Record(800, 64, 0, 1);
  p.NValue.NValueColumns[Floor1F][DirX][1].X2 = 1e300;
  p.NValue.NValueColumns[Floor1F][DirX][1].NonWall = 0;
  p.NValue.NValueColumns[Floor2F][DirX][1] = Record(800, 64, 0, 1);
  p.NValue.NValueColumns[Floor2F][DirX][1].X1 = std::numeric_limits<double>::quiet_NaN();
  RecordingPrintTarget frame;
  frame.WidthLandscape = 27000;
  ASSERT_TRUE(PrintFrameSheet(frame, QStringLiteral("Y3通軸組"), p, Table({}), {}));
  const auto lines = ElementLines(PageOf(frame));
  ASSERT_EQ(lines.size(), 3u);  // the upper column (at x 0 as NaN counts 0), the lower column and beam
  EXPECT_GT(lines[2][2], 1000000);
}

}  // namespace
