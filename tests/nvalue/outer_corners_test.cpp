// Outer corners of a floor's quarter-method rectangles, in the order they are found; core only.

#include <gtest/gtest.h>

#include "NValueFixtures.h"
#include "nvalue/NValueCalc.h"
#include "nvalue/OuterCorners.h"

namespace {

using Point = std::pair<int, int>;
// Plan y grows downward, so the lower-left corner has the larger y: {64, 320, 192, 128} spans x 64
// to 192 and y 128 to 320.
struct R {
  int x1, y1, x2, y2;  // lower left, upper right
};

// The rectangles are placed in this order, and `expected` lists the corner points in the order the
// stored list holds them.
struct CornerCase {
  const char* name;
  std::vector<R> rects;
  std::vector<Point> expected;
};

// A lone rectangle gives lower left, lower right, upper right, upper left. A corner on another
// rectangle's edge, or one shared with it, is dropped. A corner strictly inside another rectangle,
// or facing one across a gap, is kept.
const CornerCase kCornerCases[] = {
    {"no rectangle", {}, {}},
    {"one rectangle: lower left, lower right, upper right, upper left", {{64, 320, 192, 128}},
     {{64, 320}, {192, 320}, {192, 128}, {64, 128}}},
    {"side by side sharing an edge: the combined outline", {{64, 320, 128, 128}, {128, 320, 192, 128}},
     {{64, 320}, {64, 128}, {192, 320}, {192, 128}}},
    {"three in a row", {{64, 320, 128, 128}, {128, 320, 192, 128}, {192, 320, 256, 128}},
     {{64, 320}, {64, 128}, {256, 320}, {256, 128}}},
    {"an L: the re-entrant corner and the corners on the other's edge are dropped",
     {{64, 320, 320, 128}, {64, 448, 192, 320}},
     {{320, 320}, {320, 128}, {64, 128}, {64, 448}, {192, 448}}},
    {"a T: the small one loses the two corners on the big one's edge",
     {{64, 320, 320, 128}, {160, 448, 224, 320}},
     {{64, 320}, {320, 320}, {320, 128}, {64, 128}, {160, 448}, {224, 448}}},
    {"a taller one beside: the shorter loses its right corners, the taller keeps all",
     {{64, 320, 128, 192}, {128, 384, 192, 128}},
     {{64, 320}, {64, 192}, {128, 384}, {192, 384}, {192, 128}, {128, 128}}},
    {"touching at one point: both lose it", {{64, 320, 128, 256}, {128, 256, 192, 192}},
     {{64, 320}, {128, 320}, {64, 256}, {192, 256}, {192, 192}, {128, 192}}},
    {"facing edges on one line with a gap between: all eight stay",
     {{64, 320, 192, 192}, {224, 448, 320, 320}},
     {{64, 320}, {192, 320}, {192, 192}, {64, 192}, {224, 448}, {320, 448}, {320, 320}, {224, 320}}},
    {"a corner strictly inside another rectangle stays", {{64, 320, 192, 192}, {128, 384, 256, 256}},
     {{64, 320}, {192, 320}, {192, 192}, {64, 192}, {128, 384}, {256, 384}, {256, 256}, {128, 256}}},
};

// Slots run from 1 to kOuterCornerCapacity. Only slots with a nonzero Flag are collected, so an
// empty slot between found ones is skipped and slot order is kept.
std::vector<Point> Corners(const NHouse& h, Floor f) {
  std::vector<Point> v;
  for (int i = 1; i <= kOuterCornerCapacity; ++i) {
    const CornerPoint& c = h.p->NValue.OuterCorners[f][static_cast<std::size_t>(i)];
    if (c.Flag != 0) v.emplace_back(c.X, c.Y);
  }
  return v;
}

// Each case starts from a fresh house and places its rectangles on the upper floor only. The last
// check shows the lower floor's list stays equal to a default CornerPointList.
TEST(OuterCorners, ShapesGiveTheirConvexCornersInRowAndCornerOrder) {
  for (const CornerCase& c : kCornerCases) {
    SCOPED_TRACE(c.name);
    NHouse h;
    for (const R& r : c.rects) h.Rect(Floor2F, r.x1, r.y1, r.x2, r.y2);
    FindOuterCorners(*h.p, Floor2F);
    EXPECT_EQ(Corners(h, Floor2F), c.expected);
    EXPECT_TRUE(h.p->NValue.OuterCorners[Floor1F] == CornerPointList{});
  }
}

// Twenty rectangles apart from each other keep all eighty corners.
TEST(OuterCorners, TwentyRectanglesKeepAllEightyCorners) {
  // These are 16-unit squares in five columns 32 apart and four rows 64 apart, so no two touch.
  // For k = 19, x = 64 + 128 = 192 and y = 896 − 192 = 704, so its last corner, the upper left, is
  // (192, 688).
  NHouse h;
  for (int k = 0; k < 20; ++k) {
    const int x = 64 + 32 * (k % 5), y = 896 - 64 * (k / 5);
    h.Rect(Floor1F, x, y, x + 16, y - 16);
  }
  FindOuterCorners(*h.p, Floor1F);
  const std::vector<Point> found = Corners(h, Floor1F);
  ASSERT_EQ(found.size(), 80u);
  EXPECT_EQ(found[79], Point(64 + 32 * 4, 896 - 64 * 3 - 16));
  // The 80th point marks its column like the first.
  h.Wall(Floor1F, DirX, 896 - 64 * 3 - 16, 64 + 32 * 4, 64 + 32 * 4 + 16, 20);
  ComputeNValuesX(*h.p);
  EXPECT_EQ(h.Rec(Floor1F, DirX, 1).Corner, 1.0);
  EXPECT_EQ(h.Rec(Floor1F, DirX, 2).Corner, 1.0);
}

// Two separate rectangles give eight corners. After the first row is cleared, only the second
// rectangle's four corners remain, packed from the start of the list.
TEST(OuterCorners, ADeletedRectangleLeavesNoPointAndGapsClose) {
  NHouse h;
  h.Rect(Floor1F, 64, 320, 192, 128);
  h.Rect(Floor1F, 256, 320, 320, 256);
  FindOuterCorners(*h.p, Floor1F);
  ASSERT_EQ(Corners(h, Floor1F).size(), 8u);
  // Row 1 emptied with the count lowered, as a file could leave it.
  h.p->QuarterRects[Floor1F][1] = PlacedRect{};
  h.p->QuarterRectCount[Floor1F] = 1;
  // The rectangle still stored in row 2 is found although the count reads 1, and CornerRectCount
  // reports 1.
  FindOuterCorners(*h.p, Floor1F);
  EXPECT_EQ(Corners(h, Floor1F), (std::vector<Point>{{256, 320}, {320, 320}, {320, 256}, {256, 256}}));
  EXPECT_EQ(h.p->NValue.CornerRectCount[Floor1F], 1);
  // A count beyond twenty is taken as twenty.
  h.p->QuarterRectCount[Floor1F] = 99;
  FindOuterCorners(*h.p, Floor1F);
  EXPECT_EQ(h.p->NValue.CornerRectCount[Floor1F], 20);
}

}  // namespace
