// A two-storey house worked by hand: every list, tally row, total, length, text and ratio of the
// direct-below calculation, the same whichever order the elements were entered in; core only, no window.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "DirectBelowPlans.h"
#include "balance/DirectBelow.h"
#include "draw/RecordingCanvas.h"
#include "walls/WallUnderlays.h"

using namespace direct_below_test;

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The house, 910 mm module. Plan pixels; along Y a wall runs from its lower end Y1 up to Y2.
//
// Lines along X (x1..x2 on row y):
//   upper walls     A 128..416 y256, B 96..448 y512, C 448..576 y768, D 64..160 y896, E 576..672 y32
//   upper openings  F window 192..256 y512 (on wall B), G door 416..480 y256, H plain 576..640 y768
//   lower walls     64..192 y256, 192..320 y256, 64..256 y512, 64..128 y768, 64..160 y896, 544..640 y32
//   lower openings  plain 320..416 y256, window 160..320 y512, door 384..480 y512, door 448..544 y256
// Frames (the plain opening is none): y32 544..640; y256 64..192 and 192..320 touch -> 64..320,
//   448..544; y512 64..256 and the window 160..320 overlap -> 64..320, 384..480; y768 64..128;
//   y896 64..160. Seven frames.
// Lines in order (y, then x1): E, A, G, B, F, C, H, D. Cut at the first frame each overlaps:
//   E 576..672 over 544..640 -> 576..640 (64)      A 128..416 over 64..320 -> 128..320 (192; 320..416
//   stands on the plain opening, on nothing)       G 416..480 over 448..544 -> 448..480 (32)
//   B 96..448 over 64..320 -> 96..320 (224; its part over the door 384..480 is not counted: a line over
//   two separate frames keeps the first)           F 192..256 inside 64..320 -> 192..256 (64)
//   C, H: nothing below (the lower wall 64..128 is far off) -> dropped    D 64..160 = 64..160 (96)
//   (Were the wall 64..256 and the window 160..320 left two frames, B would be cut to 96..256 by the
//   first and then to 160..256 by the second: 96 instead of 224.)
// Rows: y32 (row 0) line 96 over 64; y256 (28) line 288 + 64 = 352, over 192 + 32 = 224;
//   y512 (60) line 352 + 64 = 416, over 224 + 64 = 288; y768 (92) line 128 + 64 = 192, over 0;
//   y896 (108) line 96, over 96. Totals: line 1152, over 672.
//   In metres: 1152 px = 36 modules = 32.76 m, 672 px = 21 modules = 19.11 m.
//
// Lines along Y (x, lower end..upper end):
//   upper walls     YA 64 832..448, YB 352 896..576, YC 672 448..128
//   upper openings  YD door 352 576..512, YE window 64 704..640 (on wall YA), YF plain 672 640..576
//   lower walls     64 896..640, 352 896..768, 672 512..256
//   lower openings  door 352 768..640 (touches the wall 896..768), plain 64 640..512,
//                   window 672 384..192 (overlaps the wall 512..256)
// Frames: x64 896..640; x352 896..768 + 768..640 -> 896..640; x672 512..256 + 384..192 -> 512..192.
// Lines in order (x, then from the bottom up): YA, YE, YB, YD, YF, YC.
//   YA 832..448 over 896..640 -> 832..640 (192; 640..448 over the plain opening and nothing)
//   YE 704..640 inside -> 704..640 (64)       YB 896..576 over 896..640 -> 896..640 (256)
//   YD 576..512 above the frame, YF 640..576 below 512..192: dropped
//   YC 448..128 over 512..192 -> 448..192 (256; with two frames it would have kept 384..256, 128)
// Grid lines: x64 (record 0) line 384 + 64 = 448, over 256; x352 (36) 320 + 64 = 384, over 256;
//   x672 (76) 64 + 320 = 384, over 256. Totals: line 1216 = 38 modules = 34.58 m, over 768 = 24
//   modules = 21.84 m.
// Wall ratio: (19.11 + 21.84) / (32.76 + 34.58) = 40.95 / 67.34 = 0.608 -> 0.61.
//
// Columns (x, y): lower (64, 256), (320, 256), (64, 512), (672, 896), (352, 896);
//   upper (320, 256) on a lower one, (328, 256) 8 px off, (672, 32) on the top row with nothing below,
//   (352, 896) on a lower one, (64, 512) on a lower one.
// Sorted by y, then x: (672, 32) 0, (320, 256) 1, (328, 256) 0, (64, 512) 1, (352, 896) 1.
// Rows: y32 1 column, 0 over; y256 2, 1; y512 1, 1; y896 1, 1. Totals 5 columns, 3 over:
//   3 / 5 = 0.60.

struct Element {
  Dir d;
  Floor f;
  Stretch s;   // along Y written as the plan has it: line x, lower end, upper end
  int kind;    // 0 wall, else an opening of this kind
};

std::vector<Element> HouseElements() {
  std::vector<Element> e = {
      // Along X: Stretch{y, x1, x2}.
      {DirX, Floor2F, {256, 128, 416}, 0}, {DirX, Floor2F, {512, 96, 448}, 0},
      {DirX, Floor2F, {768, 448, 576}, 0}, {DirX, Floor2F, {896, 64, 160}, 0},
      {DirX, Floor2F, {32, 576, 672}, 0},  {DirX, Floor2F, {512, 192, 256}, 3},
      {DirX, Floor2F, {256, 416, 480}, 2}, {DirX, Floor2F, {768, 576, 640}, 1},
      {DirX, Floor1F, {256, 64, 192}, 0},  {DirX, Floor1F, {256, 192, 320}, 0},
      {DirX, Floor1F, {512, 64, 256}, 0},  {DirX, Floor1F, {768, 64, 128}, 0},
      {DirX, Floor1F, {896, 64, 160}, 0},  {DirX, Floor1F, {32, 544, 640}, 0},
      {DirX, Floor1F, {256, 320, 416}, 1}, {DirX, Floor1F, {512, 160, 320}, 3},
      {DirX, Floor1F, {512, 384, 480}, 2}, {DirX, Floor1F, {256, 448, 544}, 2},
      // Along Y: Stretch{x, Y1, Y2}.
      {DirY, Floor2F, {64, 832, 448}, 0},  {DirY, Floor2F, {352, 896, 576}, 0},
      {DirY, Floor2F, {672, 448, 128}, 0}, {DirY, Floor2F, {352, 576, 512}, 2},
      {DirY, Floor2F, {64, 704, 640}, 3},  {DirY, Floor2F, {672, 640, 576}, 1},
      {DirY, Floor1F, {64, 896, 640}, 0},  {DirY, Floor1F, {352, 896, 768}, 0},
      {DirY, Floor1F, {672, 512, 256}, 0}, {DirY, Floor1F, {352, 768, 640}, 2},
      {DirY, Floor1F, {64, 640, 512}, 1},  {DirY, Floor1F, {672, 384, 192}, 3},
  };
  return e;
}

struct Point {
  int x, y;
};
const std::vector<Point> kLowerColumns = {{64, 256}, {320, 256}, {64, 512}, {672, 896}, {352, 896}};
const std::vector<Point> kUpperColumns = {{320, 256}, {328, 256}, {672, 32}, {352, 896}, {64, 512}};

std::unique_ptr<ProjectData> House(bool reversed) {
  auto p = TwoStoreyProject();
  std::vector<Element> elements = HouseElements();
  std::vector<Point> lower = kLowerColumns, upper = kUpperColumns;
  if (reversed) {
    std::reverse(elements.begin(), elements.end());
    std::reverse(lower.begin(), lower.end());
    std::reverse(upper.begin(), upper.end());
  }
  for (const Element& e : elements) {
    const PlanSegment seg = e.d == DirX ? PlanSegment{e.s.a, e.s.line, e.s.b, e.s.line, e.kind}
                                        : PlanSegment{e.s.line, e.s.a, e.s.line, e.s.b, e.kind};
    int& n = e.kind == 0 ? p->PlanWallCount[e.f][e.d] : p->OpeningCount[e.f][e.d];
    auto& list = e.kind == 0 ? p->PlanWalls[e.f][e.d] : p->Openings[e.f][e.d];
    list[static_cast<std::size_t>(++n)] = seg;
  }
  for (const Point& c : lower) AddColumn(*p, Floor1F, c.x, c.y);
  for (const Point& c : upper) AddColumn(*p, Floor2F, c.x, c.y);
  return p;
}

std::vector<DirectBelowSegment> Entries(const std::array<DirectBelowSegment, kDirectBelowCapacity + 1>& list,
                                        int count) {
  return {list.begin() + 1, list.begin() + 1 + count};
}

// Expected tally rows: record -> (line px, overlap px).
void ExpectRows(const DirectBelowTally* table, int records, int totalsRecord, int first,
                const std::map<int, std::pair<int, int>>& rows, int totalLine, int totalOver) {
  namespace TF = TallyField;
  for (int r = 0; r < records; ++r) {
    SCOPED_TRACE(r);
    const auto& t = table[r].F;
    EXPECT_EQ(t[TF::Position], first + 8 * r);
    const auto it = rows.find(r);
    const int line = it == rows.end() ? 0 : it->second.first;
    const int over = it == rows.end() ? 0 : it->second.second;
    if (r == totalsRecord) {
      EXPECT_EQ(t[TF::CountedLine], totalLine);
      EXPECT_EQ(t[TF::CountedOverlap], totalOver);
      continue;
    }
    EXPECT_EQ(t[TF::LineLength], line);
    EXPECT_EQ(t[TF::LineFlag], 0);
    EXPECT_EQ(t[TF::OverlapLength], over);
    EXPECT_EQ(t[TF::OverlapFlag], over > 0 ? 1 : 0);
    EXPECT_EQ(t[TF::CountedOverlap], over);
    EXPECT_EQ(t[TF::CountedLine], line);
  }
}

class DirectBelowHouse : public ::testing::TestWithParam<bool> {};

TEST_P(DirectBelowHouse, EveryListTallyLengthAndRatio) {
  auto p = House(GetParam());
  CalcDirectBelow(*p);
  const BalanceResults& b = p->Balance;

  using S = DirectBelowSegment;
  EXPECT_EQ(Entries(b.DirectBelowLines[DirX], b.DirectBelowLineCount[DirX]),
            (std::vector<S>{{576, 32, 672, 0}, {128, 256, 416, 0}, {416, 256, 480, 0}, {96, 512, 448, 0},
                            {192, 512, 256, 0}, {448, 768, 576, 0}, {576, 768, 640, 0}, {64, 896, 160, 0}}));
  EXPECT_EQ(Entries(b.DirectBelowFrames[DirX], b.DirectBelowFrameCount[DirX]),
            (std::vector<S>{{544, 32, 640, 0}, {64, 256, 320, 0}, {448, 256, 544, 0}, {64, 512, 320, 0},
                            {384, 512, 480, 0}, {64, 768, 128, 0}, {64, 896, 160, 0}}));
  EXPECT_EQ(Entries(b.DirectBelowOverlaps[DirX], b.DirectBelowOverlapCount[DirX]),
            (std::vector<S>{{576, 32, 640, 1}, {128, 256, 320, 1}, {448, 256, 480, 1}, {96, 512, 320, 1},
                            {192, 512, 256, 1}, {64, 896, 160, 1}}));
  EXPECT_EQ(Entries(b.DirectBelowLines[DirY], b.DirectBelowLineCount[DirY]),
            (std::vector<S>{{64, 832, 448, 0}, {64, 704, 640, 0}, {352, 896, 576, 0}, {352, 576, 512, 0},
                            {672, 640, 576, 0}, {672, 448, 128, 0}}));
  EXPECT_EQ(Entries(b.DirectBelowFrames[DirY], b.DirectBelowFrameCount[DirY]),
            (std::vector<S>{{64, 896, 640, 0}, {352, 896, 640, 0}, {672, 512, 192, 0}}));
  EXPECT_EQ(Entries(b.DirectBelowOverlaps[DirY], b.DirectBelowOverlapCount[DirY]),
            (std::vector<S>{{64, 832, 640, 1}, {64, 704, 640, 1}, {352, 896, 640, 1}, {672, 448, 192, 1}}));

  ExpectRows(b.DirectBelowTalliesX.data(), kDirectBelowTallyLastX + 1, kDirectBelowRowsX, 32,
             {{0, {96, 64}}, {28, {352, 224}}, {60, {416, 288}}, {92, {192, 0}}, {108, {96, 96}}}, 1152, 672);
  ExpectRows(b.DirectBelowTalliesY.data(), kDirectBelowTallyLastY + 1, kDirectBelowRowsY, 64,
             {{0, {448, 256}}, {36, {384, 256}}, {76, {384, 256}}}, 1216, 768);

  EXPECT_EQ(b.DirectBelowLineLengthText[DirX], "32.76");
  EXPECT_EQ(b.DirectBelowOverlapLengthText[DirX], "19.11");
  EXPECT_EQ(b.DirectBelowLineLengthText[DirY], "34.58");
  EXPECT_EQ(b.DirectBelowOverlapLengthText[DirY], "21.84");
  EXPECT_EQ(b.DirectBelowLineLength[DirX], 32.76);
  EXPECT_EQ(b.DirectBelowOverlapLength[DirX], 19.11);
  EXPECT_EQ(b.DirectBelowLineLength[DirY], 34.58);
  EXPECT_EQ(b.DirectBelowOverlapLength[DirY], 21.84);
  EXPECT_EQ(b.WallDirectBelowRatio, 0.61);
  EXPECT_EQ(b.WallDirectBelowRatioText, "0.61");

  using C = DirectBelowColumnCheck;
  const std::vector<C> columns{{672, 32, 0}, {320, 256, 1}, {328, 256, 0}, {64, 512, 1}, {352, 896, 1}};
  for (std::size_t i = 1; i <= 100; ++i)
    EXPECT_EQ(b.DirectBelowColumns_2F[i], i <= columns.size() ? columns[i - 1] : C{}) << i;
  namespace TF = TallyField;
  const std::map<int, std::pair<int, int>> columnRows{{0, {1, 0}}, {28, {2, 1}}, {60, {1, 1}}, {108, {1, 1}}};
  for (int r = 0; r <= kDirectBelowTallyLastX; ++r) {
    const auto& t = b.DirectBelowColumnTallies[static_cast<std::size_t>(r)].F;
    const auto it = columnRows.find(r);
    const std::pair<int, int> want = r == kDirectBelowRowsX ? std::pair{5, 3}
                                     : it == columnRows.end() ? std::pair{0, 0}
                                                              : it->second;
    EXPECT_EQ(t[TF::Columns], want.first) << r;
    EXPECT_EQ(t[TF::OverColumns], want.second) << r;
  }
  EXPECT_EQ(b.DirectBelowColumnTotal, 5);
  EXPECT_EQ(b.DirectBelowOverlapColumnTotal, 3);
  EXPECT_EQ(b.DirectBelowColumnTotalText, "5");
  EXPECT_EQ(b.DirectBelowOverlapColumnTotalText, "3");
  EXPECT_EQ(b.ColumnDirectBelowRatio, 0.6);
  EXPECT_EQ(b.ColumnDirectBelowRatioText, "0.60");
}

// The structural-block page draws what the run listed: one bar per upper line and per part over a
// frame, a square on each upper column with a lower one below and a circle on the others.
TEST(DirectBelowHouseUnderlay, TheBlockPageDrawsTheListsOfTheRun) {
  auto p = House(false);
  CalcDirectBelow(*p);
  p->ZoomPercent = 100;
  RecordingCanvas c;
  DrawBlockUnderlay(c, *p, Floor2F);
  std::vector<std::array<int, 4>> black;
  for (const CanvasCall& k : c.CallsOf(CanvasOp::Rectangle))
    if (k.Pen.Color == clBlack) black.push_back({k.X1, k.Y1, k.X2, k.Y2});
  // 6 + 4 overlap bars, then the 3 squares.
  ASSERT_EQ(black.size(), 13u);
  EXPECT_EQ(black[0], (std::array{579, 30, 637, 34}));    // 576..640 on y 32
  EXPECT_EQ(black[9], (std::array{670, 195, 674, 445}));   // x 672 from 448 up to 192, as recorded
  EXPECT_EQ(black[10], (std::array{316, 252, 324, 260}));  // the column at (320, 256)
  // 5 column marks of the key plan and 8 + 6 line bars in grey.
  EXPECT_EQ(c.CallsOf(CanvasOp::Rectangle).size(), 5u + 14u + 13u);
  EXPECT_EQ(c.CallsOf(CanvasOp::Ellipse).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(EntryOrders, DirectBelowHouse, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Reversed" : "AsDrawn"; });

}  // namespace
