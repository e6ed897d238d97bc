/*
 * Converts between mouse, screen and plan coordinates: snapping to the input lattice, the 200 %
 * mapping and its inverse, and grid indexes.
 */
#include "draw/PlanCoords.h"

#include <algorithm>

namespace {

// Rounds toward minus infinity: −5 / 8 truncates to 0 and is then lowered to −1.
int FloorDiv(int a, int b) {
  int q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

int SnapToLattice(int input, int step, int maxValue) {
  // Adding step / 2 − 1 before flooring sends a half down: with step 8, 12 gives 8 and 13 gives
  // 16. Results below 32 or above maxValue are clamped.
  const int snapped = step * FloorDiv(input + step / 2 - 1, step);
  return std::clamp(snapped, kSnapMin, maxValue);
}

int SnapPlanX(int x) { return SnapToLattice(x, 8, kSnapMaxX); }
int SnapPlanY(int y) { return SnapToLattice(y, 8, kSnapMaxY); }
int SnapPlanXZoom200(int x) { return SnapToLattice(x, 16, kSnapMaxXZoom200); }
int SnapPlanYZoom200(int y) { return SnapToLattice(y, 16, kSnapMaxYZoom200); }

int BoundedPlanValue(int v) {
  constexpr int kFarOff = 1 << 28;
  return std::clamp(v, -kFarOff, kFarOff);
}

int PlanToScreen(int v, int zoomPercent) {
  v = BoundedPlanValue(v);
  // Example: X0 at 64 is shown at 96, and 32 stays at 32.
  return zoomPercent == 200 ? 2 * v - 32 : v;
}

int Zoom200ToPlan(int s) { return (s - 32) / 2 + 32; }

SnappedPoint SnapMousePoint(int mouseX, int mouseY, int zoomPercent) {
  SnappedPoint p;
  if (zoomPercent == 200) {
    p.ScreenX = SnapPlanXZoom200(mouseX);
    p.ScreenY = SnapPlanYZoom200(mouseY);
    // The 16-px screen lattice maps onto the plan's 8-px lattice: screen 96 gives plan 64.
    p.PlanX = Zoom200ToPlan(p.ScreenX);
    p.PlanY = Zoom200ToPlan(p.ScreenY);
  } else {
    p.ScreenX = p.PlanX = SnapPlanX(mouseX);
    p.ScreenY = p.PlanY = SnapPlanY(mouseY);
  }
  return p;
}

int GridIndexX(int x) { return (x - kGridLeft) / kPlanModule; }
int GridIndexY(int y) { return (kGridBottom - y) / kPlanModule; }

double PlanPixelsToMetres(int px, int gridModuleMm) {
  return static_cast<double>(px) * gridModuleMm / 32000.0;
}
