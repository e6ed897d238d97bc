// A two-storey house worked by hand gives every lower-floor row text and joint mark of both directions, with the
// upper columns' pull carried down; core only.

#include <gtest/gtest.h>

#include "NValueFixtures.h"
#include "model/NValueWindowState.h"
#include "nvalue/NValueCalc.h"

namespace {

// Module 910 (one module 0.91 m, 32 px). No frame lines, openings or columns of
// the key plan: every element is a bearing wall.
//
// Lower floor: quarter rectangle (64, 896)-(256, 704), X0..X6 by Y0..Y6;
// corners (64,896) (256,896) (256,704) (64,704).
// Upper floor, smaller: (64, 896)-(192, 768), X0..X4 by Y0..Y4;
// corners (64,896) (192,896) (192,768) (64,768).
//
// X walls (x1..x2 on y, multiplier, brace):
//   1F  W1  64..160 on 896, 2.5, 45/1    W2 160..256 on 896, 2.0
//       W3  64..256 on 704, 2.0, 90/2
//   2F  U1  64..96  on 896, 2.0, 30/1    U2  96..192 on 896, 1.5
//       U3  64..192 on 768, 2.0          (no lower line on 768: a beam carries it)
//
// 1F X records (line ascending, then x), A1, corner, correction:
//   r1 704  64..256 W3   A1 2.0 (record 1)            corner  record 1, 90/2 starts: +2.0
//   r2 704 256 end       A1 2.0 (end record)          corner  end of 90/2: -2.0
//   r3 896  64..160 W1   A1 2.5 (first of its line)   corner  first of a frame, 45/1: -0.5
//   r4 896 160..256 W2   A1 |2.0 - 2.5| = 0.5         -       E 45/1, S none: +0.5
//   r5 896 256 end       A1 2.0                       corner  no brace: not reached ("0")
// 2F X records:
//   u1 768 64..192, u2 768 192 end                    (over no lower line)
//   u3 896  64..96  U1   A1 2.0  corner  first of a frame, 30/1: -0.5  A2 1.5
//   u4 896  96..192 U2   A1 0.5  -       E 30/1, S none: +0.5          A2 1.0
//   u5 896 192 end       A1 1.5  corner  not reached: 0                A2 1.5
//
// Combined table on line 896: r3(64) u3(64) u4(96) r4(160) u5(192) r5(256).
//   r3: u3 above, u4 inside 64..160 -> slot 3 u3, slot 4 u4
//   r4: u5 inside 160..256          -> slot 4 u5
//   transfer: r4 slot 1 := r3 slot 4 (u4); r5 slot 1 := r4 slot 4 (u5)
//
// Rows (N = (A1 + correction) x B1 + sum P - L; with a slot B1/L 0.8/1.0 at a
// corner, else 0.5/1.6; without one 0.8/0.4, else 0.5/0.6):
//   1 Y6 X0  (2.0 + 2.0) x 0.8 - 0.4 = 2.80                                   HD-15
//   2 Y6 X6  (2.0 - 2.0) x 0.8 - 0.4 = -0.40                                  釘
//   3 Y0 X0  slot 3 u3: A2 1.5, B2 0.8, P = 1.2
//            slot 4 u4: A2 1.0, B2 0.5, a = 1 x 0.91 = 0.91, b = 2 x 0.91 = 1.82,
//            W 2.73, P = 1.0 x 0.5 x 1.82 / 2.73 = 0.3333
//            (2.5 - 0.5) x 0.8 + 1.2 + 0.3333 - 1.0 = 2.1333 -> 2.13          HD-15
//   4 Y0 X3  slot 1 u4 (measured on r3's wall 64..160): a 0.91, b 1.82, W 2.73,
//            P = 1.0 x 0.5 x 0.91 / 2.73 = 0.1667
//            slot 4 u5: a = 1 x 0.91, b = 2 x 0.91, W 2.73, A2 1.5, B2 0.8,
//            P = 1.5 x 0.8 x 1.82 / 2.73 = 0.8
//            (0.5 + 0.5) x 0.5 + 0.1667 + 0.8 - 1.6 = -0.1333 -> -0.13        釘
//   5 Y0 X6  slot 1 u5 (on r4's wall 160..256): a 0.91, b 1.82, W 2.73,
//            P = 1.5 x 0.8 x 0.91 / 2.73 = 0.4
//            2.0 x 0.8 + 0.4 - 1.0 = 1.00                                      VP
//
// Y walls (y1 up to y2 on x):
//   1F  V1 896..768 on 64, 2.0, 90/1     V2 768..704 on 64, 2.0
//       V3 896..704 on 256, 2.5
//   2F  V4 896..832 on 64, 2.0, 45/2     V5 832..768 on 64, 1.0
//       V6 896..768 on 192, 2.0          (no lower line on 192)
//
// 1F Y records (line ascending, then from the bottom up):
//   s1  64 896..768 V1   A1 2.0 (record 1)            corner  record 1, 90/1 starts: -2.0
//   s2  64 768..704 V2   A1 |2.0 - 2.0| = 0           -       E 90/1, S none: +2.0
//   s3  64 704 end       A1 2.0                       corner  not reached ("0")
//   s4 256 896..704 V3   A1 2.5 (first of its line)   corner  no brace: not reached
//   s5 256 704 end       A1 2.5                       corner  not reached
// 2F Y records on line 64:
//   t1 896..832 V4  A1 2.0  corner  record 1, 45/2 starts: +0.5   A2 2.5
//   t2 832..768 V5  A1 1.0  -       E 45/2, S none: -0.5          A2 0.5
//   t3 768 end      A1 1.0  corner  not reached                   A2 1.0
//
// Combined table on line 64: s1(896) t1(896) t2(832) s2(768) t3(768) s3(704).
//   s1: t1 above, t2 inside 896..768 -> slot 3 t1, slot 4 t2
//   s2: t3 above                     -> slot 3 t3
//   transfer: s2 slot 1 := s1 slot 4 (t2)
//
// Rows:
//   1 X0 Y0  slot 3 t1: A2 2.5, B2 0.8, P = 2.0
//            slot 4 t2: A2 0.5, B2 0.5, a = b = 2 x 0.91 = 1.82, W 3.64,
//            P = 0.5 x 0.5 x 1.82 / 3.64 = 0.125
//            (2.0 - 2.0) x 0.8 + 2.0 + 0.125 - 1.0 = 1.125 -> 1.13            羽子板
//   2 X0 Y4  slot 1 t2 (on s1's wall): a = b = 1.82, W 3.64, P = 0.125
//            slot 3 t3: A2 1.0, B2 0.8, P = 0.8
//            (0 + 2.0) x 0.5 + 0.125 + 0.8 - 1.6 = 0.325 -> 0.33              CPL
//   3 X0 Y6  2.0 x 0.8 - 0.4 = 1.20                                            羽子板
//   4 X6 Y0  2.5 x 0.8 - 0.4 = 1.60                                            羽子ｽｸﾘｭ
//   5 X6 Y6  2.5 x 0.8 - 0.4 = 1.60                                            羽子ｽｸﾘｭ
NHouse WorkedTwoStoreyHouse() {
  NHouse h(2);
  h.Rect(Floor1F, 64, 896, 256, 704);
  h.Rect(Floor2F, 64, 896, 192, 768);
  h.Wall(Floor1F, DirX, 896, 64, 160, 25, 45, 1);
  h.Wall(Floor1F, DirX, 896, 160, 256, 20);
  h.Wall(Floor1F, DirX, 704, 64, 256, 20, 90, 2);
  h.Wall(Floor2F, DirX, 896, 64, 96, 20, 30, 1);
  h.Wall(Floor2F, DirX, 896, 96, 192, 15);
  h.Wall(Floor2F, DirX, 768, 64, 192, 20);
  h.Wall(Floor1F, DirY, 64, 896, 768, 20, 90, 1);
  h.Wall(Floor1F, DirY, 64, 768, 704, 20);
  h.Wall(Floor1F, DirY, 256, 896, 704, 25);
  h.Wall(Floor2F, DirY, 64, 896, 832, 20, 45, 2);
  h.Wall(Floor2F, DirY, 64, 832, 768, 10);
  h.Wall(Floor2F, DirY, 192, 896, 768, 20);
  return h;
}

struct LowerRow {
  const char *line, *position, *corner, *a1, *correction, *b1;
  const char *a2, *b2, *a, *b, *w;
  const char *l, *n, *hardware;
  JointMark mark;
};

const LowerRow kXRows[] = {
    {"Y6", "X0", "1.0", "2.0", "2.0", "0.8", " , , , ,", " , , , ,", " , , , ,", " , , , ,", " , , , ,", "0.4",
     "2.80", "HD-15", {64, 704, 7}},
    {"Y6", "X6", "1.0", "2.0", "-2.0", "0.8", " , , , ,", " , , , ,", " , , , ,", " , , , ,", " , , , ,", "0.4",
     "-0.40", "釘", {256, 704, 1}},
    {"Y0", "X0", "1.0", "2.5", "-0.5", "0.8", " , ,1.5 ,1.0 ,", " , ,0.8 ,0.5 ,", " , , ,0.91 ,", " , , ,1.82 ,",
     " , , ,2.73 ,", "1.0", "2.13", "HD-15", {64, 896, 7}},
    {"Y0", "X3", "0.0", "0.5", "0.5", "0.5", "1.0 , , ,1.5 ,", "0.5 , , ,0.8 ,", "0.91 , , ,0.91 ,",
     "1.82 , , ,1.82 ,", "2.73 , , ,2.73 ,", "1.6", "-0.13", "釘", {160, 896, 1}},
    {"Y0", "X6", "1.0", "2.0", "0", "0.8", "1.5 , , , ,", "0.8 , , , ,", "0.91 , , , ,", "1.82 , , , ,",
     "2.73 , , , ,", "1.0", "1.00", "VP", {256, 896, 3}},
};

const LowerRow kYRows[] = {
    {"X0", "Y0", "1.0", "2.0", "-2.0", "0.8", " , ,2.5 ,0.5 ,", " , ,0.8 ,0.5 ,", " , , ,1.82 ,", " , , ,1.82 ,",
     " , , ,3.64 ,", "1.0", "1.13", "羽子板", {64, 896, 4}},
    {"X0", "Y4", "0.0", "0.0", "2.0", "0.5", "0.5 , ,1.0 , ,", "0.5 , ,0.8 , ,", "1.82 , , , ,", "1.82 , , , ,",
     "3.64 , , , ,", "1.6", "0.33", "CPL", {64, 768, 2}},
    {"X0", "Y6", "1.0", "2.0", "0", "0.8", " , , , ,", " , , , ,", " , , , ,", " , , , ,", " , , , ,", "0.4",
     "1.20", "羽子板", {64, 704, 4}},
    {"X6", "Y0", "1.0", "2.5", "0", "0.8", " , , , ,", " , , , ,", " , , , ,", " , , , ,", " , , , ,", "0.4",
     "1.60", "羽子ｽｸﾘｭ", {256, 896, 5}},
    {"X6", "Y6", "1.0", "2.5", "0", "0.8", " , , , ,", " , , , ,", " , , , ,", " , , , ,", " , , , ,", "0.4",
     "1.60", "羽子ｽｸﾘｭ", {256, 704, 5}},
};

void ExpectLowerRows(const NHouse& h, Dir d, const LowerRow (&rows)[5]) {
  ASSERT_EQ(h.p->NValue.NValueRowCount[Floor1F][d], 5);
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(testing::Message() << (d == DirX ? "X" : "Y") << " row " << i);
    const LowerRow& e = rows[i - 1];
    const NValueRow& r = h.Row(Floor1F, d, i);
    EXPECT_EQ(Text(r.Line), e.line);
    EXPECT_EQ(Text(r.Storey), "1階");
    EXPECT_EQ(Text(r.Position), e.position);
    EXPECT_EQ(Text(r.Corner), e.corner);
    EXPECT_EQ(Text(r.A1), e.a1);
    EXPECT_EQ(Text(r.Correction), e.correction);
    EXPECT_EQ(Text(r.B1), e.b1);
    EXPECT_EQ(Text(r.A2), e.a2);
    EXPECT_EQ(Text(r.B2), e.b2);
    EXPECT_EQ(Text(r.a), e.a);
    EXPECT_EQ(Text(r.b), e.b);
    EXPECT_EQ(Text(r.W), e.w);
    EXPECT_EQ(Text(r.L), e.l);
    EXPECT_EQ(Text(r.N), e.n);
    EXPECT_EQ(Text(r.Hardware), e.hardware);
    EXPECT_EQ(h.Mark(Floor1F, d, i), e.mark);
  }
  for (int i = 6; i <= kNValueRowCapacity; ++i) EXPECT_LT(h.Mark(Floor1F, d, i).X, 32) << i;
}

TEST(WorkedTwoStoreyHouse, EveryLowerRowAndMarkOfBothDirections) {
  NHouse h = WorkedTwoStoreyHouse();
  NValueWindowState w;
  EXPECT_TRUE(RunNValueCalculation(*h.p, w).isEmpty());
  ExpectLowerRows(h, DirX, kXRows);
  ExpectLowerRows(h, DirY, kYRows);
}

// A second calculation starts from the records again: the A2 stored back into
// the slots is not added to once more.
TEST(WorkedTwoStoreyHouse, ASecondCalculationGivesTheSameRows) {
  NHouse h = WorkedTwoStoreyHouse();
  NValueWindowState w;
  RunNValueCalculation(*h.p, w);
  const NValueResults first = h.p->NValue;
  RunNValueCalculation(*h.p, w);
  EXPECT_TRUE(h.p->NValue.NValueCombinedColumns == first.NValueCombinedColumns);
  EXPECT_TRUE(h.p->NValue.NValueRows == first.NValueRows);
  EXPECT_TRUE(h.p->NValue.JointMarks == first.JointMarks);
  ExpectLowerRows(h, DirX, kXRows);
  ExpectLowerRows(h, DirY, kYRows);
}

}  // namespace
