/*
 * Checks the step PlanWheelStep gives for a wheel delta: 120 scrolls 20 at 100 % and 60 at 200 %,
 * against the delta's sign, truncated toward zero (7 gives 1, 5 gives 0); at 200 % a middle other
 * than 1 scrolls sideways.
 */
#include <gtest/gtest.h>

#include "draw/PlanView.h"

namespace {

TEST(PlanWheelStep, StepsPerZoomAndAxis) {
  struct Case {
    int delta, zoom, middle, dx, dy;
  } cases[] = {
      {120, 100, 1, 0, -20}, {-120, 100, 1, 0, 20},  {120, 100, 2, 0, -20}, {7, 100, 1, 0, -1},
      {5, 100, 1, 0, 0},     {-5, 100, 1, 0, 0},     {120, 200, 1, 0, -60}, {-120, 200, 1, 0, 60},
      {120, 200, 2, -60, 0}, {-240, 200, 0, 120, 0}, {3, 200, 1, 0, -1},    {-1, 200, 2, 0, 0},
  };
  for (const auto& c : cases) {
    WheelScroll s = PlanWheelStep(c.delta, c.zoom, c.middle);
    EXPECT_EQ(s.dx, c.dx) << c.delta << " " << c.zoom << " " << c.middle;
    EXPECT_EQ(s.dy, c.dy) << c.delta << " " << c.zoom << " " << c.middle;
  }
}

}  // namespace
