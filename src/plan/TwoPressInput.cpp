/*
 * Stores the first press of a two-press input: the plan point, the rubber band's screen anchor and
 * the current mouse point.
 */
#include "plan/TwoPressInput.h"

#include "model/ProjectData.h"

void TakeFirstPoint(ProjectData& p, const SnappedPoint& s, int mouseX, int mouseY) {
  p.ClickX1 = s.PlanX;
  p.ClickY1 = s.PlanY;
  p.RubberBandAnchorX = s.ScreenX;
  p.RubberBandAnchorY = s.ScreenY;
  p.CursorX = mouseX;
  p.CursorY = mouseY;
}
