// The wall tally sheets print the tallies as the calculation left them: kind columns and rows by rank, staggered
// line values, totals, bars with their labels, three kinds a page with further pages; recorded, core only.

#include <gtest/gtest.h>

#include <algorithm>

#include "PrintTestSupport.h"
#include "TextRules.h"
#include "calc/SideEnd.h"
#include "calc/WallTallies.h"
#include "model/ProjectData.h"
#include "print/WallTallySheets.h"

namespace {

// A project on the 910 mm module whose calculation wall tables are filled
// wall by wall; Tally() runs the tallies and the wall copies as the
// calculation does.
struct Walls {
  ProjectData p;
  Walls() { p.GridModule = 910; }

  void Add(Floor f, WallClass wc, Dir d, int x1, int y1, int x2, int y2, int mult) {
    CalcResults& r = p.Calc;
    const bool bearing = wc == WallClass::Bearing;
    int& count = bearing ? r.BearingWallCount[f][d] : r.QuasiWallCount[f][d];
    WallTable& table = bearing ? r.BearingWalls[f][d] : r.QuasiWalls[f][d];
    table[static_cast<std::size_t>(++count)].F = {x1, y1, x2, y2, mult, 0, 0, 0, 2, 0};
    MultiplierKindList& kinds = bearing ? r.BearingMultiplierKinds[f][d] : r.QuasiMultiplierKinds[f][d];
    int& kindCount = bearing ? r.BearingMultiplierKindCount[f][d] : r.QuasiMultiplierKindCount[f][d];
    const auto end = kinds.begin() + 1 + kindCount;
    if (std::find(kinds.begin() + 1, end, mult) == end) kinds[static_cast<std::size_t>(++kindCount)] = mult;
  }
  void Tally() {
    for (Floor f : {Floor1F, Floor2F})
      for (Dir d : {DirX, DirY}) {
        TallyWalls(p, f, WallClass::Bearing, d);
        TallyWalls(p, f, WallClass::Quasi, d);
        CopyBearingWallSegments(p, f, d);
      }
  }
};

// Horizontal line i lies at y = 24 + 8i, vertical line i at x = 56 + 8i.
//
// The main fixture, lower floor, bearing walls (lengths = pixels × 1.82 / 64):
//   X: 2.5 on line 1 (64..128, 1.82) and line 2 (64..96, 0.91); 4.0 on line 109 (1.82); 1.0 on line 1 (128..192, 1.82)
//      ranks: 2.5 first (P 864), 4.0 second (808), 1.0 third (752)
//      Lx: line 1 = 1.82 × 2.5 + 1.82 = 6.37; line 2 = 0.91 × 2.5 = 2.275 → 2.28; line 109 = 7.28;
//      total = 2.73 × 2.5 = 6.825 → 6.83, + 7.28 = 14.11, + 1.82 = 15.93
//   Y: 2.5 on lines 1 (1.82), 2 (0.91), 3 (2.73), 4 (1.82); 1.0 on line 77 (1.82)
//      Ly: 4.55, 2.28, 6.83, 4.55 and 1.82; total 7.28 × 2.5 = 18.2, + 1.82 = 20.02
Walls MainFixture() {
  Walls w;
  const Floor f = Floor1F;
  const WallClass b = WallClass::Bearing;
  w.Add(f, b, DirX, 64, 32, 128, 32, 25);
  w.Add(f, b, DirX, 64, 40, 96, 40, 25);
  w.Add(f, b, DirX, 64, 896, 128, 896, 40);
  w.Add(f, b, DirX, 128, 32, 192, 32, 10);
  w.Add(f, b, DirY, 64, 96, 64, 32, 25);
  w.Add(f, b, DirY, 72, 96, 72, 64, 25);
  w.Add(f, b, DirY, 80, 160, 80, 64, 25);
  w.Add(f, b, DirY, 88, 128, 88, 64, 25);
  w.Add(f, b, DirY, 672, 896, 672, 832, 10);
  w.Tally();
  return w;
}

const RecordingCanvas& PrintOne(RecordingPrintTarget& t, Walls& w, Floor f, WallClass wc) {
  t.Dpi = 421;  // A4's printable width of 3360 pixels: the faces in paper's proportions to the layout
  EXPECT_TRUE(PrintWallTally(t, w.p, f, wc, QStringLiteral("ABC")));
  return PageOf(t);
}

// Positions at s = 1, worked from the layout (R = round half to even of the logical value):
//   kind columns c = R(P × 3.135 + 276.36): 864 → 2985.0, 808 → 2809.44, 752 → 2633.88;
//   even lines Round(R(75.24) + P × 3.135 + 276.36): 3060, 2884.44 → 2884, 2708.88 → 2709;
//   multipliers R(P × 3.135 + 306.36) at y R(919.22) = 919: 3015, 2839.44 → 2839, 2663.88 → 2664;
//   line y R((8i + 184) × 3.135 + 500): line 1 1101.92 → 1102, line 2 1127, line 109 3810.56 → 3811;
//   kind lengths and the X total at y R(3860.72) = 3861; Lx at x R(3147.425) = 3147 (odd), R(3222.665) = 3223 (even).
//   Y line x R((8i + 56) × 3.135 + 230): 430.64 → 431, 455.72 → 456, 480.8 → 481, 505.88 → 506, line 77 2336.72 → 2337;
//   kind rows b = 45n − 6: 39 and 84; sub-rows R((b + 11/22/33/44) × 3.135 + 402) for i mod 4 = 0, 3, 2, 1:
//     b 39: 559, 593, 628, 662; b 84: 700, 734, 769, 803;
//   kind lengths at x R(2455.85) = 2456, y of sub-row 0; multipliers at (R(280.16) = 280, R((b + 11) × 3.135 + 454)):
//     610.75 → 611 (a hair above in the product), 751.825 → 752;
//   Ly sub-rows R(417.405) = 417, R(451.89) = 452, R(486.375) = 486 (a half, to even), R(520.86) = 521.
// The faces at 421 dpi: a figure "0.00" is 41 pixels high and 88 wide, wider than lines a quarter module apart (25)
// and taller than the sub-rows and sub-columns that stagger them, so the figures of neighbouring lines move clear of
// those written before them:
//   X table: line 2's figures (the sub-column 75 further right) would stand on line 1's, so they go down under their
//     cells, a tenth of an em (5) below: 1102 + 41 + 5 = 1148, in the kind column and in Lx alike.
//   Y table, the Ly row first: each sub-row shares 6 or 7 pixels of height with the next, so line 2's figure goes
//     right of line 1's, a quarter em (11) clear, 431 + 88 + 11 = 530, line 3's right of line 2's, 629; line 4's, at
//     506 to 593, is clear of line 3's across and keeps its place. The kind row climbs the same way; its line 4, in
//     the top sub-row at 559, also meets the Ly row's line 1 (521 to 561) and goes right of it, to 530.
struct Expected {
  const char* text;
  Point at;
};
const Expected kXTable[] = {
    {"1.82", {2985, 1102}}, {"0.91", {3060, 1148}}, {"2.73", {2985, 3861}}, {"2.5", {3015, 919}},   // 2.5
    {"1.82", {2809, 3811}}, {"1.82", {2809, 3861}}, {"4.0", {2839, 919}},                          // 4.0
    {"1.82", {2634, 1102}}, {"1.82", {2634, 3861}}, {"1.0", {2664, 919}},                          // 1.0
    {"6.37", {3147, 1102}}, {"2.28", {3223, 1148}}, {"7.28", {3147, 3811}}, {"15.93", {3147, 3861}},  // Lx
};
const Expected kYTable[] = {
    {"1.82", {431, 662}}, {"0.91", {530, 628}}, {"2.73", {629, 593}}, {"1.82", {530, 559}},  // 2.5, lines 1..4
    {"7.28", {2456, 559}}, {"2.5", {280, 611}},                                               // its length, multiplier
    {"1.82", {2337, 803}}, {"1.82", {2456, 700}}, {"1.0", {280, 752}},                       // 1.0, line 77
    {"4.55", {431, 521}}, {"2.28", {530, 486}}, {"6.83", {629, 452}}, {"4.55", {506, 417}},  // Ly
    {"1.82", {2337, 521}}, {"20.02", {2456, 417}},
};

TEST(WallTally, TablesPlaceKindsByRankAndStaggerTheLines) {
  Walls w = MainFixture();
  RecordingPrintTarget t;
  const RecordingCanvas& page = PrintOne(t, w, Floor1F, WallClass::Bearing);
  ASSERT_EQ(t.Jobs().size(), 1u);
  EXPECT_EQ(t.Jobs()[0].Pages.size(), 1u);
  std::vector<Expected> all(std::begin(kXTable), std::end(kXTable));
  all.insert(all.end(), std::begin(kYTable), std::end(kYTable));
  for (const Expected& e : all)
      EXPECT_TRUE(TextsAt(page, e.at).contains(QString::fromUtf8(e.text)))
          << e.text << " at " << e.at[0] << "," << e.at[1] << ": " << TextsAt(page, e.at).join('|').toStdString();
  // Nothing else: the frame (4), the headers (3), the grid labels (48), 9 bar labels and the figures above.
  EXPECT_EQ(page.CallsOf(CanvasOp::Text).size(), 4u + 3 + 48 + 9 + std::size(kXTable) + std::size(kYTable));
  ExpectNoTextRunsIntoAnother("壁量-3", page, t.Dpi);
  // The figures in the font and brush of the last bar label: 7 pt over white on the lower floor.
  const CanvasCall total = OneText(page, QStringLiteral("15.93"));
  EXPECT_EQ(total.Font.Size, 7);
  EXPECT_EQ(total.Brush.Style, BrushStyle::Solid);
  EXPECT_EQ(total.Brush.Color, clWhite);
}

TEST(WallTally, BarsAndLabelsAtTheirMappedEnds) {
  Walls w;
  w.Add(Floor1F, WallClass::Bearing, DirX, 64, 32, 128, 32, 25);
  w.Add(Floor1F, WallClass::Bearing, DirY, 64, 96, 64, 32, 0);  // a multiplier of 0 still labels
  w.Tally();
  RecordingPrintTarget t;
  const RecordingCanvas& page = PrintOne(t, w, Floor1F, WallClass::Bearing);
  // Ends: x 64 → R(431.99) = 432, x 128 → R(632.64) = 633, y 32 → R(1100.3) = 1100, y 96 → R(1300.94) = 1301.
  // X bar (432 + 6, 1100 − 9, 633 − 6, 1100 + 9); label at Round(432 − 36 + 201 / 2) = Round(496.5) = 496, y 1112.
  // Y bar (432 − 6, 1301 − 6, 432 + 9, 1100 + 6); label at x 432 − 72 = 360, y Round(1301 − 27 − 201 / 2) =
  // Round(1173.5) = 1174, where it would run into the grid's "Y26" at (276, 1174), 87 pixels wide at 421 dpi: it goes
  // up the least that clears that label's cell, its own 41 pixels and a tenth of an em: 1174 − 46 = 1128.
  std::vector<std::array<int, 4>> bars;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Rectangle))
    if (c.Pen.Width == 4) {
      bars.push_back({c.X1, c.Y1, c.X2, c.Y2});
      EXPECT_EQ(c.Brush.Color, clGray);
      EXPECT_EQ(c.Brush.Style, BrushStyle::Solid);
    }
  // (The canvas records a rectangle with its corners in order.)
  EXPECT_EQ(bars, (std::vector<std::array<int, 4>>{{438, 1091, 627, 1109}, {426, 1106, 441, 1295}}));
  // The bar's label first, then the kind's multiplier in the header row.
  const auto labels = TextCalls(page, QStringLiteral("2.5"));
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(At(labels[0]), (Point{496, 1112}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("0.0"))), (Point{360, 1128}));
  EXPECT_EQ(OneText(page, QStringLiteral("0.0")).Font.Size, 7);
}

// An L corner of two walls one module long, an X wall ending where a Y wall runs down to the next line: alone, the
// Y wall's multiplier would stand 14 units right of and 11 below the X wall's, its box over it. The X wall's label
// keeps its place and the Y wall's goes down (the least of down, up and further left) until it clears the X label's
// cell whole, a tenth of an em below it; with two kinds at the corner both multipliers show.
// s = 1, 421 dpi (7 pt: cells 41 pixels high): x 64 → 432, 96 → 532; y 64 → R(1200.62) = 1201, 96 → 1301.
//   X label at (Round(432 − 36 + 100 / 2), 1201 + 12) = (446, 1213); the Y label's place (532 − 72,
//   Round(1301 − 27 − 100 / 2)) = (460, 1224); under the X label's cell: 1213 + 41 + 5 = 1259.
TEST(WallTally, MultipliersAtAnLCornerStandClearOfEachOther) {
  const struct {
    Floor floor;
    int x, y;  // stored multipliers of the X and the Y wall
    const char* xLabel;
    const char* yLabel;
  } cases[] = {{Floor1F, 37, 37, "3.7", "3.7"}, {Floor1F, 37, 25, "3.7", "2.5"}, {Floor2F, 37, 37, "3.7", "3.7"}};
  for (const auto& c : cases) {
    Walls w;
    w.Add(c.floor, WallClass::Bearing, DirX, 64, 64, 96, 64, c.x);
    w.Add(c.floor, WallClass::Bearing, DirY, 96, 96, 96, 64, c.y);
    w.Tally();
    RecordingPrintTarget t;
    const RecordingCanvas& page = PrintOne(t, w, c.floor, WallClass::Bearing);
    std::vector<CanvasCall> labels;
    for (const CanvasCall& call : page.CallsOf(CanvasOp::Text))
      if (call.Font.Size == 7 && call.Y1 > 1100 && call.X1 < 2000) labels.push_back(call);
    ASSERT_EQ(labels.size(), 2u) << c.yLabel;
    EXPECT_EQ(labels[0].Text, QString::fromUtf8(c.xLabel));
    EXPECT_EQ(At(labels[0]), (Point{446, 1213}));
    EXPECT_EQ(labels[1].Text, QString::fromUtf8(c.yLabel));
    EXPECT_EQ(At(labels[1]), (Point{460, 1259})) << c.yLabel;
    ExpectNoTextRunsIntoAnother(c.floor == Floor1F ? "壁量-3" : "壁量-7", page, t.Dpi);
  }
}

// A T junction: an X wall (64, 96)–(96, 96) ending at the middle of a Y wall (96, 128)–(96, 64) two modules long.
// s = 1, 421 dpi (7 pt: cells 41 pixels high, "3.7" 62 wide): x 64 → 432, 96 → 532; y 64 → 1201, 96 → 1301,
// 128 → R(1401.26) = 1401.
//   X bar (438, 1292)–(526, 1310), pen 4: it paints (436, 1290)–(527, 1311); its label at (446, 1313).
//   Y bar (526, 1207)–(541, 1395): it paints (524, 1205)–(542, 1396).
//   The Y wall's label at (532 − 72, Round(1401 − 27 − 200 / 2)) = (460, 1274), cell (460, 1274)–(521, 1314), runs
//   into the X label's cell. The texts alone send it up the least, under the X label's top a tenth of an em:
//   1313 − 41 − 5 − 1 = 1267 (7 up), where its box would whiten the X bar's end from x 460 to 521 (y 1290 to 1307).
//   It goes up until its cell clears what the bar paints and reads as its own wall's: its own bar stands 2 pixels
//   right of its cell (524 − 521 − 1), so the X bar must stand a quarter em (11) more below it, 13 pixels: bottom
//   1290 − 13 − 1 = 1276, at 1236 (38 up); down it would have to pass under the X label (85), left past its end (89).
// Both floors: the labels over white boxes on the lower floor, transparent on the upper one.
TEST(WallTally, MultiplierAtATJunctionKeepsOffTheOtherBar) {
  for (Floor f : {Floor1F, Floor2F}) {
    Walls w;
    w.Add(f, WallClass::Bearing, DirX, 64, 96, 96, 96, 25);
    w.Add(f, WallClass::Bearing, DirY, 96, 128, 96, 64, 37);
    w.Tally();
    RecordingPrintTarget t;
    const RecordingCanvas& page = PrintOne(t, w, f, WallClass::Bearing);
    std::vector<CanvasCall> labels;
    for (const CanvasCall& call : page.CallsOf(CanvasOp::Text))
      if (call.Font.Size == 7 && call.Y1 > 1100 && call.X1 < 2000) labels.push_back(call);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].Text, QStringLiteral("2.5"));
    EXPECT_EQ(At(labels[0]), (Point{446, 1313}));
    EXPECT_EQ(labels[1].Text, QStringLiteral("3.7"));
    EXPECT_EQ(At(labels[1]), (Point{460, 1236})) << f;
    ExpectNoTextRunsIntoAnother(f == Floor1F ? "壁量-3" : "壁量-7", page, t.Dpi);
  }
}

// Floor and class: code, title, divisor of the labels, label brush, and the order of the box rules.
struct VariantCase {
  const char* name;
  Floor floor;
  WallClass wc;
  int stored;  // the wall's multiplier as the table stores it
  const char* label;
  const char* code;
  const char* title;
  bool labelOnWhite;
  bool yRulesFirst;
};
const VariantCase kVariants[] = {
    {"bearing1F", Floor1F, WallClass::Bearing, 25, "2.5", "壁量-3", "１階耐力壁壁量集計", true, false},
    {"quasi1F", Floor1F, WallClass::Quasi, 1500, "1.5", "壁量-5", "１階準耐力壁等集計", true, true},
    {"bearing2F", Floor2F, WallClass::Bearing, 25, "2.5", "壁量-7", "２階耐力壁壁量集計", false, false},
    {"quasi2F", Floor2F, WallClass::Quasi, 1500, "1.5", "壁量-9", "２階準耐力壁等集計", true, true},
};

class WallTallyVariant : public testing::TestWithParam<VariantCase> {};

TEST_P(WallTallyVariant, CodeTitleLabelsAndBoxOrder) {
  const VariantCase& v = GetParam();
  Walls w;
  w.Add(v.floor, v.wc, DirX, 64, 32, 128, 32, v.stored);
  w.Tally();
  RecordingPrintTarget t;
  const RecordingCanvas& page = PrintOne(t, w, v.floor, v.wc);
  EXPECT_EQ(w.p.Print.SheetCode, QString::fromUtf8(v.code));
  EXPECT_EQ(OneText(page, QString::fromUtf8(v.title)).Font.Size, 12);
  // The bar label and the kind's multiplier in the header row: the same text.
  const auto labels = TextCalls(page, QString::fromUtf8(v.label));
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(At(labels[0]), (Point{496, 1112}));
  EXPECT_EQ(At(labels[1]), (Point{3015, 919}));
  for (const CanvasCall& c : labels) {
    EXPECT_EQ(c.Brush.Style, v.labelOnWhite ? BrushStyle::Solid : BrushStyle::Clear);
    EXPECT_EQ(c.Font.Size, 7);
  }
  // Box rules in the frame's pen (3): the Y box, then either the X box (bearing) or the Y rules (quasi).
  std::vector<std::array<int, 4>> rules;
  for (const CanvasCall& c : page.Calls())
    if ((c.Op == CanvasOp::Line || c.Op == CanvasOp::Rectangle) && c.Pen.Width == 3) rules.push_back({c.X1, c.Y1, c.X2, c.Y2});
  const std::array<int, 4> yBox{254, 417, 2630, 985}, xBox{2630, 843, 3302, 4124};
  const std::vector<std::array<int, 4>> xRules{{3140, 843, 3140, 4124}, {2801, 906, 2801, 4124},
                                               {2972, 906, 2972, 4124}, {2630, 985, 3302, 985},
                                               {2630, 906, 3140, 906}};
  const std::vector<std::array<int, 4>> yRules{{254, 559, 2630, 559}, {254, 701, 2630, 701}, {254, 843, 2630, 843}};
  std::vector<std::array<int, 4>> want{yBox};
  const std::array<int, 4> stem = v.yRulesFirst ? std::array<int, 4>{356, 417, 356, 985} : std::array<int, 4>{356, 985, 356, 417};
  if (v.yRulesFirst) {
    want.insert(want.end(), yRules.begin(), yRules.end());
    want.push_back(stem);
    want.push_back(xBox);
    want.insert(want.end(), xRules.begin(), xRules.end());
  } else {
    want.push_back(xBox);
    want.insert(want.end(), xRules.begin(), xRules.end());
    want.insert(want.end(), yRules.begin(), yRules.end());
    want.push_back(stem);
  }
  EXPECT_EQ(rules, want);
}

INSTANTIATE_TEST_SUITE_P(FloorsAndClasses, WallTallyVariant, testing::ValuesIn(kVariants),
                         [](const testing::TestParamInfo<VariantCase>& i) { return std::string(i.param.name); });

TEST(WallTally, FloorWithoutWallsPrintsTheXTotalOnlyIn8Point) {
  Walls w;
  w.Tally();
  RecordingPrintTarget t;
  const RecordingCanvas& page = PrintOne(t, w, Floor2F, WallClass::Quasi);
  EXPECT_EQ(t.Jobs()[0].Pages.size(), 1u);
  EXPECT_EQ(page.CallsOf(CanvasOp::Text).size(), 4u + 3 + 48 + 1);
  const CanvasCall total = OneText(page, QStringLiteral("0.00"));
  EXPECT_EQ(At(total), (Point{3147, 3861}));
  EXPECT_EQ(total.Font.Size, 8);
  EXPECT_EQ(total.Brush.Style, BrushStyle::Clear);
  EXPECT_TRUE(page.CallsOf(CanvasOp::Rectangle).size() == 2u);  // the two boxes, no bar
}

// Seven X kinds and four Y kinds, each kind one wall on its own line with its own length: three pages; the
// n-th kind of a direction prints on page (n − 1) / 3 + 1 in place (n − 1) % 3 + 1; every page repeats Lx, Ly
// and their totals; page 3 has no Y kind.
TEST(WallTally, KindsBeyondThreeGoOnFurtherPages) {
  Walls w;
  // X kind n (multiplier 10n) on line 2n − 1 (y 24 + 8(2n − 1)), 32n px long: n × 0.91 m.
  for (int n = 1; n <= 7; ++n) w.Add(Floor1F, WallClass::Bearing, DirX, 64, 16 + 16 * n, 64 + 32 * n, 16 + 16 * n, 10 * n);
  // Y kind n (multiplier 2n) on line 4n (x 56 + 32n), 32 px long: 0.91 m.
  for (int n = 1; n <= 4; ++n) w.Add(Floor1F, WallClass::Bearing, DirY, 56 + 32 * n, 896, 56 + 32 * n, 864, 20 * n);
  w.Tally();
  EXPECT_EQ(WallTallyPageCount(w.p, Floor1F, WallClass::Bearing), 3);
  RecordingPrintTarget t;
  ASSERT_TRUE(PrintWallTally(t, w.p, Floor1F, WallClass::Bearing, {}));
  const auto& pages = t.Jobs().at(0).Pages;
  ASSERT_EQ(pages.size(), 3u);
  const int xMultX[] = {3015, 2839, 2664};  // place 1..3
  const int yMultY[] = {611, 752, 893};     // R((45n − 6 + 11) × 3.135 + 454)
  for (int n = 1; n <= 7; ++n) {
    const QString label = QStringLiteral("%1.0").arg(n);
    for (std::size_t pg = 0; pg < 3; ++pg) {
      // Each kind's multiplier once in the header row, on its own page only, at its place.
      const auto calls = TextCalls(*pages[pg], label);
      const auto inHeader = std::count_if(calls.begin(), calls.end(), [](const CanvasCall& c) { return c.Y1 == 919; });
      EXPECT_EQ(inHeader, static_cast<long>(pg) == (n - 1) / 3 ? 1 : 0) << "X kind " << n << " page " << pg + 1;
      if (static_cast<long>(pg) == (n - 1) / 3) {
        EXPECT_TRUE(TextsAt(*pages[pg], {xMultX[(n - 1) % 3], 919}).contains(label)) << "X kind " << n;
      }
    }
  }
  for (int n = 1; n <= 4; ++n) {
    const QString label = QStringLiteral("%1.0").arg(2 * n);
    for (std::size_t pg = 0; pg < 3; ++pg) {
      const bool here = static_cast<long>(pg) == (n - 1) / 3;
      EXPECT_EQ(TextsAt(*pages[pg], {280, yMultY[(n - 1) % 3]}).contains(label), here) << "Y kind " << n;
    }
  }
  // Every page: the frame again, all bars, Lx and its total, Ly total (0.91 × (2 + 4 + 6 + 8) = 18.2).
  // Lx total: 0.91 × (1 + 4 + 9 + … + 49) = 0.91 × 140 = 127.4.
  for (std::size_t pg = 0; pg < 3; ++pg) {
    const RecordingCanvas& page = *pages[pg];
    EXPECT_EQ(At(OneText(page, QStringLiteral("１階耐力壁壁量集計"))), (Point{260, 180})) << pg;
    EXPECT_EQ(At(OneText(page, QStringLiteral("127.40"))), (Point{3147, 3861})) << pg;
    EXPECT_EQ(At(OneText(page, QStringLiteral("18.20"))), (Point{2456, 417})) << pg;
    std::size_t bars = 0;
    for (const CanvasCall& c : page.CallsOf(CanvasOp::Rectangle)) bars += c.Pen.Width == 4;
    EXPECT_EQ(bars, 11u) << pg;
  }
  // Page 3 holds X kind 7 in place 1 (line 13: y R(288 × 3.135 + 500) = R(1402.88) = 1403) and no Y kind:
  // its only figures in the Y box are the Ly row's.
  EXPECT_TRUE(TextsAt(*pages[2], {2985, 1403}).contains(QStringLiteral("6.37")));
  for (const CanvasCall& c : pages[2]->CallsOf(CanvasOp::Text))
    EXPECT_FALSE(c.Y1 > 540 && c.Y1 < 985 && c.X1 < 2630) << c.Text.toStdString() << " at " << c.X1 << "," << c.Y1;
}

TEST(WallTally, BadInputStaysWithinTheTables) {
  Walls w;
  w.Add(Floor1F, WallClass::Bearing, DirX, 64, 32, 128, 32, 25);
  w.Tally();
  // Counts beyond the tables' capacity: only the 100 entries there are drawn.
  w.p.Calc.BearingWallSegmentCount[Floor1F][DirY] = 5000;
  w.p.Calc.QuasiWallCount[Floor1F][DirX] = -3;
  // A kind with length but no place (P = 0) prints nothing.
  w.p.Calc.BearingKindLengthsX[Floor1F][1][111] = 0;
  RecordingPrintTarget t;
  const RecordingCanvas& page = PrintOne(t, w, Floor1F, WallClass::Bearing);
  std::size_t bars = 0;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Rectangle)) bars += c.Pen.Width == 4;
  EXPECT_EQ(bars, 1u + 100u);
  EXPECT_TRUE(TextsAt(page, {2985, 1102}).isEmpty());
  EXPECT_TRUE(TextsAt(page, {3015, 919}).isEmpty());
  EXPECT_EQ(TextsAt(page, {3147, 1102}), QStringList{QStringLiteral("4.55")});  // Lx stays
  RecordingPrintTarget q;
  EXPECT_TRUE(PrintWallTally(q, w.p, Floor1F, WallClass::Quasi, {}));
}

}  // namespace
