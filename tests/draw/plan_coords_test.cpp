#include <gtest/gtest.h>

#include "draw/PlanCoords.h"

namespace {

struct SnapCase {
  int in, out;
};

TEST(PlanSnap, HundredPercentLattice) {
  for (auto c : {SnapCase{0, 32}, {-50, 32}, {31, 32}, {36, 32}, {37, 40}, {60, 56}, {61, 64},
                 {668, 664}, {669, 672}, {700, 672}})
    EXPECT_EQ(SnapPlanX(c.in), c.out) << c.in;
  for (auto c : {SnapCase{0, 32}, {100, 96}, {100, 96}, {101, 104}, {105, 104}, {924, 920}, {925, 928},
                 {933, 928}, {2000, 928}})
    EXPECT_EQ(SnapPlanY(c.in), c.out) << c.in;
}

TEST(PlanSnap, TwoHundredPercentLattice) {
  for (auto c : {SnapCase{0, 32}, {40, 32}, {41, 48}, {1304, 1296}, {1305, 1312}, {1400, 1312}})
    EXPECT_EQ(SnapPlanXZoom200(c.in), c.out) << c.in;
  for (auto c : {SnapCase{-3, 32}, {1816, 1808}, {1817, 1824}, {1832, 1824}, {1900, 1824}})
    EXPECT_EQ(SnapPlanYZoom200(c.in), c.out) << c.in;
}

// Every snapped value is a lattice point of its zoom, and at 200 % the plan
// point found from it is a point of the 100 % lattice in the same range.
TEST(PlanSnap, RoundTripBetweenZooms) {
  for (int s = -20; s <= 2000; ++s) {
    const int sx = SnapPlanXZoom200(s), sy = SnapPlanYZoom200(s);
    ASSERT_EQ((sx - 32) % 16, 0) << s;
    ASSERT_EQ((sy - 32) % 16, 0) << s;
    const int px = Zoom200ToPlan(sx), py = Zoom200ToPlan(sy);
    EXPECT_EQ(px % 8, 0);
    EXPECT_GE(px, 32);
    EXPECT_LE(px, 672);
    EXPECT_LE(py, 928);
    EXPECT_EQ(PlanToScreen(px, 200), sx);  // shown again where it was snapped
    EXPECT_EQ(PlanToScreen(py, 200), sy);
    EXPECT_EQ(SnapPlanX(px), px);  // already a 100 % lattice point
    EXPECT_EQ(SnapPlanY(py), py);
  }
}

TEST(PlanSnap, MousePointPerZoom) {
  struct Case {
    int mx, my, zoom, planX, planY, screenX, screenY;
  } cases[] = {
      {96, 1760, 200, 64, 896, 96, 1760},    // X0 / Y0
      {1312, 1824, 200, 672, 928, 1312, 1824},  // X19 / one module below Y0
      {1310, 30, 200, 672, 32, 1312, 32},
      {60, 479, 100, 56, 480, 56, 480},  // the left margin snaps left of X0
      {61, 479, 100, 64, 480, 64, 480},
      {99, 101, 100, 96, 104, 96, 104},
      {99, 101, 150, 96, 104, 96, 104},  // an unknown zoom snaps as 100 %
  };
  for (const auto& c : cases) {
    const SnappedPoint p = SnapMousePoint(c.mx, c.my, c.zoom);
    EXPECT_EQ(p.PlanX, c.planX) << c.mx << "," << c.my << " @" << c.zoom;
    EXPECT_EQ(p.PlanY, c.planY) << c.mx << "," << c.my << " @" << c.zoom;
    EXPECT_EQ(p.ScreenX, c.screenX) << c.mx << "," << c.my << " @" << c.zoom;
    EXPECT_EQ(p.ScreenY, c.screenY) << c.mx << "," << c.my << " @" << c.zoom;
  }
}

TEST(PlanCoordinates, GridIndexesAndMetres) {
  EXPECT_EQ(GridIndexX(64), 0);
  EXPECT_EQ(GridIndexX(672), 19);
  EXPECT_EQ(GridIndexX(104), 1);  // 1¼ modules: integer division
  EXPECT_EQ(GridIndexY(896), 0);
  EXPECT_EQ(GridIndexY(32), 27);
  EXPECT_DOUBLE_EQ(PlanPixelsToMetres(32, 910), 0.91);
  EXPECT_DOUBLE_EQ(PlanPixelsToMetres(608, 1000), 19.0);
  EXPECT_DOUBLE_EQ(PlanPixelsToMetres(8, 940), 0.235);
}

}  // namespace
