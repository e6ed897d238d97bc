#pragma once
// Plan coordinates: integers in pixels of the plan drawn at 100 %. One grid
// module is 32 px and the input unit 8 px; grid lines X0..X19 are x = 64 + 32·i,
// Y0..Y27 are y = 896 − 32·j (Y0 at the bottom). At 200 % a plan value v
// (x or y alike) is shown at 2·v − 32.
//
// A mouse point is snapped to the input lattice of the current zoom and, at
// 200 %, converted back to plan coordinates; only plan coordinates are stored.

constexpr int kPlanModule = 32;      // px of one grid module at 100 %
constexpr int kPlanInputUnit = 8;    // px of one input step at 100 %
constexpr int kGridLeft = 64;        // X0
constexpr int kGridRight = 672;      // X19
constexpr int kGridTop = 32;         // Y27
constexpr int kGridBottom = 896;     // Y0
constexpr int kGridLinesX = 20;      // X0..X19
constexpr int kGridLinesY = 28;      // Y0..Y27
constexpr int kSnapMin = 32;         // lowest snapped value on both axes
constexpr int kSnapMaxX = 672;       // snap range x 32..672 (100 %)
constexpr int kSnapMaxY = 928;       // snap range y 32..928 (100 %), one module below Y0
constexpr int kSnapMaxXZoom200 = 1312;
constexpr int kSnapMaxYZoom200 = 1824;

// Nearest multiple of step (a half goes down), clamped to 32..maxValue.
int SnapToLattice(int input, int step, int maxValue);

// The four snap functions: mouse coordinate in, snapped coordinate out.
int SnapPlanX(int x);          // 100 %: multiples of 8 in 32..672
int SnapPlanY(int y);          // 100 %: multiples of 8 in 32..928
int SnapPlanXZoom200(int x);   // 200 %: multiples of 16 in 32..1312
int SnapPlanYZoom200(int y);   // 200 %: multiples of 16 in 32..1824

// A plan value far outside any plan (only a damaged project holds one) is
// taken as lying at a distance that no drawing arithmetic overflows; nothing is
// painted there anyway. Values of real plans pass unchanged.
int BoundedPlanValue(int v);

// Plan value v shown at the zoom: v at 100 %, 2·v − 32 at 200 % (any zoom
// other than 200 counts as 100); v bounded as above first.
int PlanToScreen(int v, int zoomPercent);
// A screen value of the 200 % view back to plan coordinates: (s − 32) / 2 + 32.
int Zoom200ToPlan(int s);

// A mouse point taken as every plan editor takes it.
struct SnappedPoint {
  int PlanX = 0, PlanY = 0;      // the plan point (what an element stores)
  int ScreenX = 0, ScreenY = 0;  // the snapped point in screen pixels of the zoom (a rubber band's anchor)
};
SnappedPoint SnapMousePoint(int mouseX, int mouseY, int zoomPercent);

// Grid indexes of plan coordinates: (x − 64) / 32 and (896 − y) / 32,
// integer division as written (truncating toward zero).
int GridIndexX(int x);
int GridIndexY(int y);

// Metres of a length of px plan pixels with the grid module in millimetres.
double PlanPixelsToMetres(int px, int gridModuleMm);
