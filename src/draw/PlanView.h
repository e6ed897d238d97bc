#pragma once
// Plan-view state shared by the key-plan and bearing-wall windows: the wheel
// steps of the program's own scrolling.

struct WheelScroll {
  int dx = 0;  // change of the horizontal scroll position
  int dy = 0;  // change of the vertical scroll position
};

// At 100 % a notch (120) moves the plan 20 px vertically; at 200 % 60 px,
// horizontally while the middle-click count is even and vertically while it is
// odd. A turn away from the user (positive delta) scrolls up or left.
WheelScroll PlanWheelStep(int wheelDelta, int zoomPercent, int middleClickCount);
