#pragma once
// Pages of the bearing-wall window and the project side of their switching:
// the page codes of the ten plans, the plan layouts at each zoom, the plans the
// mouse wheel scrolls, and the multipliers that every activation reads from the
// definition totals.

#include <QString>
#include <vector>

#include "model/Records.h"

struct ProjectData;

// The pages of PageControl1, in tab order.
enum class WallPage {
  Definitions = 0,    // 耐力壁定義 (TabSheet1)
  BearingWalls = 1,   // 耐力壁配置 (TabSheet4)
  QuasiWalls = 2,     // 準耐力壁等 (TabSheet6)
  StructBlocks = 3,   // 構造ブロック (TabSheet3)
  QuarterRects = 4,   // 1/4法矩形 (TabSheet2)
  CentroidRects = 5,  // 重心矩形 (TabSheet5)
};
inline constexpr int kWallPageCount = 6;

// Page codes of the plans (ActivePageCode); the tens digit is the page's
// component number, the units digit the floor.
inline constexpr int kWallCodeBearing1F = 41, kWallCodeBearing2F = 42;
inline constexpr int kWallCodeQuasi1F = 61, kWallCodeQuasi2F = 62;
inline constexpr int kWallCodeBlock1F = 31, kWallCodeBlock2F = 32;
inline constexpr int kWallCodeQuarter1F = 21, kWallCodeQuarter2F = 22;
inline constexpr int kWallCodeCentroid1F = 51, kWallCodeCentroid2F = 52;

// Code of the plan on a page's floor tab; 0 for the definitions page.
int WallPageCode(WallPage page, Floor floor);
// True for the ten codes above.
bool IsWallPlanCode(int code);

// The code activation sets: the plan of the page shown, or with the
// definitions page shown, the centroid plan of centroidFloor.
int WallActivationCode(WallPage shown, Floor innerFloor, Floor centroidFloor);

// Size of a plan's paint box and its scroll box's ranges and positions. A
// position past the end of its range is clamped by the scroll box, which opens
// the plan on its lower part. HorzPosition < 0 leaves the horizontal position.
struct WallPlanLayout {
  int Width = 0;
  int Height = 0;
  int HorzRange = 0;
  int VertRange = 0;
  int VertPosition = 0;
  int HorzPosition = -1;
  bool operator==(const WallPlanLayout&) const = default;
};
// The 100 % layout of a plan of the given width (781, or 729 for the centroid
// plan laid out on entering its page).
WallPlanLayout WallPlanLayout100(int width = 781);
WallPlanLayout WallPlanLayout200();
inline constexpr int kWallPlanWidth = 781;
inline constexpr int kWallCentroidEntryWidth = 729;

// The plans one wheel turn scrolls, in order: the bearing-wall and quasi-wall
// plans of their page controls' current tabs whatever page is shown, then the
// structural-block plan named by the active-page code at either zoom, or the
// quarter or centroid plan it names at 100 % only.
std::vector<int> WallWheelPlans(int bearingCode, int quasiCode, int activePageCode,
                                int zoomPercent);

// Activation's reading of the definition totals: PanelWallMultiplier[1..4]
// from the texts of Edit36..Edit39, PanelQuasiWallMultiplier[1..4] from
// Edit40..Edit43. A total that is no number leaves its multiplier as it was
// and is named in the returned message; an empty result means all were read.
QString ApplyWallTotals(ProjectData& p);

// Name of the row of total edit n (36..43): "面材壁倍率-1" .. "面材準耐-4".
QString WallTotalRowName(int totalEdit);
