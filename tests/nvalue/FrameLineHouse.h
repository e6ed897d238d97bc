#pragma once
// A one-storey house whose frames run through frame lines, worked by hand: the
// builder and the rows of its N-value table, shared by the frame-segment test
// and the N-value button's test.

#include "NValueFixtures.h"

// A one-storey house with frame lines between its walls and columns, worked by hand (910 mm module):
//
//   quarter rectangle (64, 896)-(256, 768): outer corners (64,896) (256,896) (256,768) (64,768)
//   X walls  W1 64..128 on 896, 2.0, brace 45/1    W2 192..256 on 896, 2.5    W3 64..128 on 768, 3.0
//   X opening O1 128..192 on 768
//   Y walls  W4 896..832 on 64, 2.0                W5 896..768 on 256, 2.5
//   columns (160, 896), (224, 768), (64, 800)
//   frame lines  X 64..256 on 896 and on 768; Y 896..768 on 64 and on 160
//
// Segments. X 768: W3 takes the start (128..256), O1 the next part (192..256), the column at 224 cuts it:
// 192..224, 224..256. X 896: W1 takes the start (128..256), W2 the end (128..192), the column at 160 cuts
// it: 128..160, 160..192. Y 64: W4 takes the lower part (832..768), the column at 800 cuts it: 832..800,
// 800..768. Y 160: the column at (160, 896) stands at its end: 896..768 stays whole.
//
// X records, by line, then x (A1: first of a line |m|, contiguous |m - m(before)|, end record |m|):
//   1 Y4 X0 W3   3.0           corner  N 3.0 x 0.8 - 0.4 = 2.00 HD-15
//   2 Y4 X2 O1   |0 - 3.0| = 3.0      N 3.0 x 0.5 - 0.6 = 0.90 VP
//   3 Y4 X4 seg  |0 - 0| = 0.0        N -0.60 釘
//   4 Y4 X5 seg  0.0                  N -0.60 釘
//   5 Y4 X6 end  0.0           corner  N 0 x 0.8 - 0.4 = -0.40 釘
//   6 Y0 X0 W1   2.0, 45/1 first of a frame: -0.5, corner  N (2.0 - 0.5) x 0.8 - 0.4 = 0.80 VP
//   7 Y0 X2 seg  |0 - 2.0| = 2.0, E 45/1 S none: +0.5     N (2.0 + 0.5) x 0.5 - 0.6 = 0.65 CPL
//   8 Y0 X3 seg  0.0                  N -0.60 釘
//   9 Y0 X4 W2   |2.5 - 0| = 2.5      N 2.5 x 0.5 - 0.6 = 0.65 CPL
//  10 Y0 X6 end  2.5           corner  N 2.5 x 0.8 - 0.4 = 1.60 羽子ｽｸﾘｭ
// Y records, by line, then from the bottom up:
//   1 X0 Y0 W4   2.0           corner  N 2.0 x 0.8 - 0.4 = 1.20 羽子板
//   2 X0 Y2 seg  |0 - 2.0| = 2.0      N 2.0 x 0.5 - 0.6 = 0.40 CPL
//   3 X0 Y3 seg  0.0                  N -0.60 釘
//   4 X0 Y4 end  0.0           corner  N -0.40 釘
//   5 X3 Y0 seg  0.0 (first of its line)  N -0.60 釘
//   6 X3 Y4 end  0.0                  N -0.60 釘
//   7 X6 Y0 W5   2.5           corner  N 1.60 羽子ｽｸﾘｭ
//   8 X6 Y4 end  2.5           corner  N 1.60 羽子ｽｸﾘｭ
struct WorkedRow {
  const char *line, *position, *corner, *a1, *correction, *n, *hardware;
};

inline const WorkedRow kWorkedX[] = {
    {"Y4", "X0", "1", "3.0", "0.0", "2.00", "HD-15"},  {"Y4", "X2", "0", "3.0", "0.0", "0.90", "VP"},
    {"Y4", "X4", "0", "0.0", "0.0", "-0.60", "釘"},     {"Y4", "X5", "0", "0.0", "0.0", "-0.60", "釘"},
    {"Y4", "X6", "1", "0.0", "0.0", "-0.40", "釘"},     {"Y0", "X0", "1", "2.0", "-0.5", "0.80", "VP"},
    {"Y0", "X2", "0", "2.0", "0.5", "0.65", "CPL"},     {"Y0", "X3", "0", "0.0", "0.0", "-0.60", "釘"},
    {"Y0", "X4", "0", "2.5", "0.0", "0.65", "CPL"},     {"Y0", "X6", "1", "2.5", "0.0", "1.60", "羽子ｽｸﾘｭ"},
};

inline const WorkedRow kWorkedY[] = {
    {"X0", "Y0", "1", "2.0", "0.0", "1.20", "羽子板"},   {"X0", "Y2", "0", "2.0", "0.0", "0.40", "CPL"},
    {"X0", "Y3", "0", "0.0", "0.0", "-0.60", "釘"},     {"X0", "Y4", "1", "0.0", "0.0", "-0.40", "釘"},
    {"X3", "Y0", "0", "0.0", "0.0", "-0.60", "釘"},     {"X3", "Y4", "0", "0.0", "0.0", "-0.60", "釘"},
    {"X6", "Y0", "1", "2.5", "0.0", "1.60", "羽子ｽｸﾘｭ"}, {"X6", "Y4", "1", "2.5", "0.0", "1.60", "羽子ｽｸﾘｭ"},
};

inline void BuildFrameLineHouse(NHouse& h) {
  h.Rect(Floor1F, 64, 896, 256, 768);
  h.Wall(Floor1F, DirX, 896, 64, 128, 20, 45, 1);
  h.Wall(Floor1F, DirX, 896, 192, 256, 25);
  h.Wall(Floor1F, DirX, 768, 64, 128, 30);
  h.Opening(Floor1F, DirX, 768, 128, 192);
  h.Wall(Floor1F, DirY, 64, 896, 832, 20);
  h.Wall(Floor1F, DirY, 256, 896, 768, 25);
  h.Column(Floor1F, 160, 896);
  h.Column(Floor1F, 224, 768);
  h.Column(Floor1F, 64, 800);
  h.Frame(Floor1F, DirX, 896, 64, 256);
  h.Frame(Floor1F, DirX, 768, 64, 256);
  h.Frame(Floor1F, DirY, 64, 896, 768);
  h.Frame(Floor1F, DirY, 160, 896, 768);
}
