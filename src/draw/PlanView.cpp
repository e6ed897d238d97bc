/*
 * Converts a wheel turn into scroll steps; at 200 %, the parity of the middle-click count chooses
 * the axis.
 */
#include "draw/PlanView.h"

WheelScroll PlanWheelStep(int wheelDelta, int zoomPercent, int middleClickCount) {
  WheelScroll s;
  if (zoomPercent == 200) {
    const int step = -(wheelDelta / 2);  // integer division truncates toward zero
    if (middleClickCount % 2 == 0)
      s.dx = step;
    else
      s.dy = step;
  } else {
    s.dy = -(wheelDelta / 6);
  }
  return s;
}
