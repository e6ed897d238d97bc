#pragma once
// Pages of the bearing-wall window and the project side of their switching:
// the page codes of the ten plans, the plan layouts at each zoom, the plans the
// mouse wheel scrolls, and the multipliers that every activation reads from the
// definition totals.

#include <QString>
#include <array>
#include <vector>

#include "model/PageCodes.h"
#include "model/Report.h"
#include "model/Records.h"

struct ProjectData;
struct WallWindowState;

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

// Code of the plan on a page's floor tab (model/PageCodes.h); None for the
// definitions page.
PageCode WallPageCode(WallPage page, Floor floor);
// True for the ten codes of the bearing-wall window's plans.
bool IsWallPlanCode(PageCode code);
// The page a plan's code belongs to; Definitions for a code of no plan here.
WallPage WallPageOf(PageCode code);

// The code activation sets: the plan of the page shown, or with the
// definitions page shown, the centroid plan of centroidFloor.
PageCode WallActivationCode(WallPage shown, Floor innerFloor, Floor centroidFloor);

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
std::vector<PageCode> WallWheelPlans(PageCode bearingCode, PageCode quasiCode, PageCode activePageCode,
                                int zoomPercent);

// Activation's reading of the definition totals: PanelWallMultiplier[1..4]
// from the texts of Edit36..Edit39, PanelQuasiWallMultiplier[1..4] from
// Edit40..Edit43. A total that is no number leaves its multiplier as it was
// and is named in one warning; nothing is reported when all were read.
Reports ApplyWallTotals(ProjectData& p);

// Name of the row of total edit n (36..43): "面材壁倍率-1" .. "面材準耐-4".
QString WallTotalRowName(int totalEdit);

// The storey gate of the floor tabs and floor buttons of the rectangle pages:
// whether the plan of a page's floor takes a pick in a project of storeyCount
// storeys. The quarter-division and centroid plans take it on 1F in a one- or
// two-storey project and on 2F in a two-storey project only; the structural-
// block plans and the wall plans take it whatever the storey count.
bool WallFloorTakesPick(WallPage page, Floor floor, int storeyCount);

// The texts the tool columns of the placing pages start with: the multiplier
// edits beside the kinds (Edit1..Edit4, Edit7..Edit10) and the opening-
// reduction coefficients of the quasi-wall page (Edit11..Edit15).
struct WallToolTexts {
  std::array<QString, 4> PanelMultipliers;
  std::array<QString, 4> QuasiMultipliers;
  std::array<QString, 5> Reductions;
};
WallToolTexts WallToolStartTexts();

// What the tool column of a placing page shows from the definitions: the
// totals of its kinds (基準壁倍率計: Edit36..Edit39 on the bearing-wall page,
// Edit40..Edit43 on the quasi-wall page; empty texts on the other pages)...
std::array<QString, 4> PlacingMultiplierTexts(const WallWindowState& w, WallPage page);
// ...and, on the quasi-wall page, the opening-reduction coefficients of the
// floor shown (Edit54..Edit58 for 1F, Edit69..Edit73 for 2F).
std::array<QString, 5> PlacingReductionTexts(const WallWindowState& w, Floor floor);
