// A one-storey L-shaped house worked by hand gives every row text and mark of both directions; limits give
// findings that keep the N-value sheets from printing; bad storey counts compute nothing; core only.

#include <gtest/gtest.h>

#include "NValueFixtures.h"
#include "model/NValueWindowState.h"
#include "nvalue/NValueCalc.h"

namespace {

// The house, on the 910 mm module, one storey:
//
//   quarter rectangles  A (64, 896)-(256, 704)   6 x 6 modules
//                       B (64, 704)-(160, 608)   3 x 3 modules on A's upper left
//   outer corners       A keeps (64,896) (256,896) (256,704); its upper left (64,704) lies on B's lower edge.
//                       B keeps (160,608) (64,608); its lower corners lie on A's upper edge, (160,704) being
//                       the re-entrant corner.
//
//   X walls, in table order (x1..x2 on line y, multiplier x 10, brace):
//     W1  64..160 on 896, 20, 45/1      W2  192..256 on 896, 25, none
//     W3 160..256 on 704, 40, 9090/3    W4   64..160 on 608, 20, 30/2
//   X opening 160..192 on 896.
//   Y walls, in table order (y1 up to y2 on line x):
//     W5  896..768 on 64, 30, 90/2      W6  768..608 on 64, 20, 30/1
//     W7  896..704 on 256, 25, none     W8  672..608 on 160, 10, none
//   Y opening 704..672 on 160.
//
// X records (sorted by line, then x; end records where a line ends):
//   1 (608, 64..160 W4)   A1 |2.0| (record 1)                 corner   brace: record 1, 30/2 starts: +0.5
//   2 (608, 160 end W4)   A1 |2.0| (end record)              corner   end of 30/2: -0.5
//   3 (704, 160..256 W3)  A1 |4.0| (first of its line)        -        first of a frame, crossed: 0.0
//   4 (704, 256 end W3)   A1 |4.0|                            corner   end of a crossed brace: 0.0
//   5 (896, 64..160 W1)   A1 |2.0| (first of its line)        corner   first of a frame, 45/1: -0.5
//   6 (896, 160..192 O)   A1 |0 - 2.0| = 2.0                  -        E 45/1, S none: +0.5
//   7 (896, 192..256 W2)  A1 |2.5 - 0| = 2.5                  -        E none, S none: not reached
//   8 (896, 256 end W2)   A1 |2.5|                            corner   no brace: not reached
// N = (A1 + correction) x B1 - L, B1/L 0.8/0.4 at a corner, else 0.5/0.6:
//   1 (2.0 + 0.5) x 0.8 - 0.4 = 1.60 羽子ｽｸﾘｭ   2 (2.0 - 0.5) x 0.8 - 0.4 = 0.80 VP
//   3 4.0 x 0.5 - 0.6 = 1.40 羽子板               4 4.0 x 0.8 - 0.4 = 2.80 HD-15
//   5 (2.0 - 0.5) x 0.8 - 0.4 = 0.80 VP           6 (2.0 + 0.5) x 0.5 - 0.6 = 0.65 CPL
//   7 2.5 x 0.5 - 0.6 = 0.65 CPL                   8 2.5 x 0.8 - 0.4 = 1.60 羽子ｽｸﾘｭ
//
// Y records (the X run has sorted the Y table by x, then y: W6, W5, W8, W7; by line, then from the bottom up):
//   1 (64, 896..768 W5)   A1 |3.0| (record 1)                 corner   record 1, 90/2 starts: +2.0
//   2 (64, 768..608 W6)   A1 |2.0 - 3.0| = 1.0                 -        E 90/2, S 30/1: 0.0
//   3 (64, 608 end W6)    A1 |2.0|                            corner   end of 30/1: +0.5
//   4 (160, 704..672 O)   A1 |0| (first of its line)          -        a frame beginning with an opening: 0.0
//   5 (160, 672..608 W8)  A1 |1.0 - 0| = 1.0                   -        E none, S none: not reached
//   6 (160, 608 end W8)   A1 |1.0|                            corner   not reached
//   7 (256, 896..704 W7)  A1 |2.5| (first of its line)        corner   first of a frame, no brace: not reached
//   8 (256, 704 end W7)   A1 |2.5|                            corner   not reached
//   1 (3.0 + 2.0) x 0.8 - 0.4 = 3.60 HD-20        2 1.0 x 0.5 - 0.6 = -0.10 釘
//   3 (2.0 + 0.5) x 0.8 - 0.4 = 1.60 羽子ｽｸﾘｭ    4 0 x 0.5 - 0.6 = -0.60 釘
//   5 1.0 x 0.5 - 0.6 = -0.10 釘                   6 1.0 x 0.8 - 0.4 = 0.40 CPL
//   7 2.5 x 0.8 - 0.4 = 1.60 羽子ｽｸﾘｭ             8 the same, 1.60 羽子ｽｸﾘｭ
//
// Frames: X lines 896, 704, 608 from the bottom: Y0通, Y6通, Y9通; Y lines 64, 160, 256: X0通, X3通, X6通.
NHouse WorkedHouse() {
  NHouse h;
  h.Rect(Floor1F, 64, 896, 256, 704);
  h.Rect(Floor1F, 64, 704, 160, 608);
  h.Wall(Floor1F, DirX, 896, 64, 160, 20, 45, 1);
  h.Wall(Floor1F, DirX, 896, 192, 256, 25);
  h.Wall(Floor1F, DirX, 704, 160, 256, 40, 9090, 3);
  h.Wall(Floor1F, DirX, 608, 64, 160, 20, 30, 2);
  h.Opening(Floor1F, DirX, 896, 160, 192);
  h.Wall(Floor1F, DirY, 64, 896, 768, 30, 90, 2);
  h.Wall(Floor1F, DirY, 64, 768, 608, 20, 30, 1);
  h.Wall(Floor1F, DirY, 256, 896, 704, 25);
  h.Wall(Floor1F, DirY, 160, 672, 608, 10);
  h.Opening(Floor1F, DirY, 160, 704, 672);
  return h;
}

struct RowExpect {
  const char *line, *position, *corner, *a1, *correction, *b1, *l, *n, *hardware;
  JointMark mark;
};

const RowExpect kXRows[] = {
    {"Y9", "X0", "1", "2.0", "0.5", "0.8", "0.4", "1.60", "羽子ｽｸﾘｭ", {64, 608, 5}},
    {"Y9", "X3", "1", "2.0", "-0.5", "0.8", "0.4", "0.80", "VP", {160, 608, 3}},
    {"Y6", "X3", "0", "4.0", "0.0", "0.5", "0.6", "1.40", "羽子板", {160, 704, 4}},
    {"Y6", "X6", "1", "4.0", "0.0", "0.8", "0.4", "2.80", "HD-15", {256, 704, 7}},
    {"Y0", "X0", "1", "2.0", "-0.5", "0.8", "0.4", "0.80", "VP", {64, 896, 3}},
    {"Y0", "X3", "0", "2.0", "0.5", "0.5", "0.6", "0.65", "CPL", {160, 896, 2}},
    {"Y0", "X4", "0", "2.5", "0.0", "0.5", "0.6", "0.65", "CPL", {192, 896, 2}},
    {"Y0", "X6", "1", "2.5", "0.0", "0.8", "0.4", "1.60", "羽子ｽｸﾘｭ", {256, 896, 5}},
};

const RowExpect kYRows[] = {
    {"X0", "Y0", "1", "3.0", "2.0", "0.8", "0.4", "3.60", "HD-20", {64, 896, 8}},
    {"X0", "Y4", "0", "1.0", "0.0", "0.5", "0.6", "-0.10", "釘", {64, 768, 1}},
    {"X0", "Y9", "1", "2.0", "0.5", "0.8", "0.4", "1.60", "羽子ｽｸﾘｭ", {64, 608, 5}},
    {"X3", "Y6", "0", "0.0", "0.0", "0.5", "0.6", "-0.60", "釘", {160, 704, 1}},
    {"X3", "Y7", "0", "1.0", "0.0", "0.5", "0.6", "-0.10", "釘", {160, 672, 1}},
    {"X3", "Y9", "1", "1.0", "0.0", "0.8", "0.4", "0.40", "CPL", {160, 608, 2}},
    {"X6", "Y0", "1", "2.5", "0.0", "0.8", "0.4", "1.60", "羽子ｽｸﾘｭ", {256, 896, 5}},
    {"X6", "Y6", "1", "2.5", "0.0", "0.8", "0.4", "1.60", "羽子ｽｸﾘｭ", {256, 704, 5}},
};

void ExpectRows(const NHouse& h, Dir d, const RowExpect (&rows)[8]) {
  ASSERT_EQ(h.p->NValue.NValueRowCount[Floor1F][d], 8);
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(testing::Message() << (d == DirX ? "X" : "Y") << " row " << i);
    const RowExpect& e = rows[i - 1];
    const NValueRow& r = h.Row(Floor1F, d, i);
    EXPECT_EQ(Text(r.Line), e.line);
    EXPECT_EQ(Text(r.Spare2), "");
    EXPECT_EQ(Text(r.Storey), "1階");
    EXPECT_EQ(Text(r.Position), e.position);
    EXPECT_EQ(Text(r.Corner), e.corner);
    EXPECT_EQ(Text(r.A1), e.a1);
    EXPECT_EQ(Text(r.Correction), e.correction);
    EXPECT_EQ(Text(r.B1), e.b1);
    EXPECT_EQ(Text(r.L), e.l);
    EXPECT_EQ(Text(r.N), e.n);
    EXPECT_EQ(Text(r.Hardware), e.hardware);
    for (const QString* f : {&r.A2, &r.B2, &r.a, &r.b, &r.W, &r.Spare17}) EXPECT_EQ(Text(*f), "0");
    EXPECT_EQ(h.Mark(Floor1F, d, i), e.mark);
  }
  // Marks of slots without a record are empty (X below 32).
  for (int i = 9; i <= kNValueRowCapacity; ++i) EXPECT_LT(h.Mark(Floor1F, d, i).X, 32) << i;
}

TEST(WorkedHouse, EveryRowTextAndMarkOfBothDirections) {
  NHouse h = WorkedHouse();
  NValueWindowState w;
  EXPECT_TRUE(RunNValueCalculation(*h.p, w).isEmpty());
  ExpectRows(h, DirX, kXRows);
  ExpectRows(h, DirY, kYRows);
  const QStringList captions{w.Caption(1), w.Caption(2), w.Caption(3), w.Caption(4),
                             w.Caption(25), w.Caption(26), w.Caption(27), w.Caption(28)};
  EXPECT_EQ(captions, (QStringList{"Y0通", "Y6通", "Y9通", "", "X0通", "X3通", "X6通", ""}));
  // The corner table as found.
  const auto& c = h.p->NValue.OuterCorners[Floor1F];
  EXPECT_EQ(c[1], (CornerPoint{64, 896, 1}));
  EXPECT_EQ(c[2], (CornerPoint{256, 896, 1}));
  EXPECT_EQ(c[3], (CornerPoint{256, 704, 1}));
  EXPECT_EQ(c[4], (CornerPoint{160, 608, 1}));
  EXPECT_EQ(c[5], (CornerPoint{64, 608, 1}));
  EXPECT_EQ(c[6], CornerPoint{});
}

TEST(WorkedHouse, TwoRunsGiveTheSameTables) {
  NHouse h = WorkedHouse();
  NValueWindowState w;
  RunNValueCalculation(*h.p, w);
  const NValueResults first = h.p->NValue;
  const auto walls = h.p->Calc.BearingWalls;
  RunNValueCalculation(*h.p, w);
  const NValueResults& second = h.p->NValue;
  // The X elements follow the wall table's order, which the first run sorted; the records do not.
  EXPECT_TRUE(second.NValueElements[Floor1F][DirY] == first.NValueElements[Floor1F][DirY]);
  EXPECT_TRUE(second.NValueColumns == first.NValueColumns);
  EXPECT_TRUE(second.NValueCombinedColumns == first.NValueCombinedColumns);
  EXPECT_TRUE(second.NValueRows == first.NValueRows);
  EXPECT_TRUE(second.JointMarks == first.JointMarks);
  EXPECT_TRUE(second.FramePositions == first.FramePositions);
  EXPECT_TRUE(second.FrameNames == first.FrameNames);
  EXPECT_TRUE(h.p->Calc.BearingWalls == walls);
}

// The captions follow every calculation, not only the window's activation.
TEST(WorkedHouse, CaptionsFollowARecalculation) {
  NHouse h = WorkedHouse();
  NValueWindowState w;
  RunNValueCalculation(*h.p, w);
  // W3 and W4 gone: only line 896 is left.
  h.p->Calc.BearingWallCount[Floor1F][DirX] = 0;
  h.p->Calc.BearingWalls[Floor1F][DirX].fill(WallTableEntry{});
  h.Wall(Floor1F, DirX, 896, 64, 160, 20, 45, 1);
  h.Wall(Floor1F, DirX, 896, 192, 256, 25);
  RunNValueCalculation(*h.p, w);
  EXPECT_EQ(Text(w.Caption(1)), "Y0通");
  EXPECT_EQ(Text(w.Caption(2)), "");
}

// Limits: a floor and direction needing more than 100 element slots or more
// than 100 columns, or a direction with more than 24 frames, is reported and
// keeps the N-value done flags at 0.
struct LimitCase {
  const char* name;
  int contiguousWalls;  // on line 896, each 4 px long, multiplier 1.0
  int openings;         // after them on line 800, each 4 px long with gaps
  QStringList expected;
};

const QString kElements =
    QStringLiteral("1階X方向のＮ値計算の要素が100を超えています。101番目以降は計算されていません！");
const QString kColumns = QStringLiteral("1階X方向の柱が100を超えています。101本目以降のＮ値は計算されていません！");

const LimitCase kLimitCases[] = {
    {"99 contiguous walls: 100 columns", 99, 0, {}},
    {"100 contiguous walls: 101 columns", 100, 0, {kColumns}},
    {"100 walls and an opening: 101 elements", 100, 1, {kElements, kColumns}},
    {"50 walls and 50 openings: 100 elements, 51 + 100 columns", 50, 50, {kColumns}},
};

TEST(NValueFindings, ElementsAndColumnsAtOneHundredAgainstOneHundredAndOne) {
  for (const LimitCase& c : kLimitCases) {
    SCOPED_TRACE(c.name);
    NHouse h;
    for (int k = 0; k < c.contiguousWalls; ++k) h.Wall(Floor1F, DirX, 896, 64 + 4 * k, 68 + 4 * k, 10);
    for (int k = 0; k < c.openings; ++k) h.Opening(Floor1F, DirX, 800, 64 + 8 * k, 68 + 8 * k);
    h.p->Calc.CalcDone_1Storey[4] = 1;
    h.p->Calc.CalcDone_2Storey[4] = 1;
    NValueWindowState w;
    const QStringList findings = RunNValueCalculation(*h.p, w);
    EXPECT_EQ(findings, c.expected);
    ClearNValueDoneOnFindings(*h.p);
    EXPECT_EQ(h.p->Calc.CalcDone_1Storey[4], c.expected.isEmpty() ? 1 : 0);
    EXPECT_EQ(h.p->Calc.CalcDone_2Storey[4], c.expected.isEmpty() ? 1 : 0);
    // Within the limits every column has its row.
    const int rows = h.p->NValue.NValueRowCount[Floor1F][DirX];
    EXPECT_LE(rows, 100);
    if (c.expected.isEmpty()) {
      EXPECT_EQ(rows, c.contiguousWalls + 1 + 2 * c.openings);
    }
    // Findings are rebuilt: the same house without the walls reports nothing.
    h.p->Calc.BearingWallCount[Floor1F][DirX] = 0;
    h.p->Calc.BearingWalls[Floor1F][DirX].fill(WallTableEntry{});
    h.p->OpeningCount[Floor1F][DirX] = 0;
    EXPECT_TRUE(RunNValueCalculation(*h.p, w).isEmpty());
  }
}

TEST(NValueFindings, TheUpperFloorAndTheYDirectionAreNamed) {
  NHouse h(2);
  for (int k = 0; k < 100; ++k) h.Wall(Floor2F, DirY, 96, 896 - 4 * k, 892 - 4 * k, 10);
  NValueWindowState w;
  EXPECT_EQ(RunNValueCalculation(*h.p, w),
            QStringList{QStringLiteral("2階Y方向の柱が100を超えています。101本目以降のＮ値は計算されていません！")});
  EXPECT_EQ(h.p->NValue.NValueRowCount[Floor2F][DirY], 100);
}

// A storey count other than 1 or 2 computes nothing and leaves no result of an
// earlier calculation behind; the wall tables keep their order.
TEST(NValueBadInput, AnOddStoreyCountClearsTheResults) {
  NHouse h = WorkedHouse();
  NValueWindowState w;
  RunNValueCalculation(*h.p, w);
  h.p->StoreyCount = 3;
  h.p->Calc.BearingWalls[Floor1F][DirX][1].F[1] = 900;  // would move in a sort
  const auto walls = h.p->Calc.BearingWalls;
  EXPECT_TRUE(RunNValueCalculation(*h.p, w).isEmpty());
  for (Dir d : {DirX, DirY})
    for (Floor f : {Floor1F, Floor2F}) {
      EXPECT_EQ(h.RecordsWithLine(f, d), 0);
      EXPECT_EQ(h.p->NValue.NValueRowCount[f][d], 0);
      EXPECT_TRUE(h.p->NValue.JointMarks[f][d] == JointMarkList{});
    }
  EXPECT_TRUE(h.p->Calc.BearingWalls == walls);
  EXPECT_EQ(Text(w.Caption(1)), "");
  EXPECT_EQ(UpperJointPlanTabShown(3), std::nullopt);
  EXPECT_EQ(UpperJointPlanTabShown(1), false);
  EXPECT_EQ(UpperJointPlanTabShown(2), true);
}

// Counts outside their tables are taken within bounds; nothing is read or
// written past a table (the sanitized build checks every index).
TEST(NValueBadInput, CountsBeyondTheirTablesStayWithinBounds) {
  NHouse h(2);
  for (Floor f : {Floor1F, Floor2F})
    for (Dir d : {DirX, DirY}) {
      h.p->Calc.BearingWallCount[f][d] = 250;
      h.p->OpeningCount[f][d] = -3;
      h.p->FrameLineCount[f][d] = 75;
    }
  h.p->ColumnCount[Floor1F] = 500;
  h.p->QuarterRectCount[Floor2F] = -1;
  h.p->FrameLines[Floor1F][DirX][1] = FrameLine{{64, 896, 256, 896, 0, 0, 0, 0}};
  NValueWindowState w;
  RunNValueCalculation(*h.p, w);
  // The copy stops at the 50th row; the empty rows after the first fall out.
  EXPECT_EQ(h.p->NValue.FrameSegmentCount[Floor1F][DirX], 1);
  EXPECT_EQ(h.p->NValue.CornerRectCount[Floor2F], 0);
}

}  // namespace
