#pragma once
// Results of the input check and the wall-quantity calculations.

#include <QString>
#include <array>

#include "model/FloorDir.h"
#include "model/Records.h"

// Grid-line tables: X lines over slots 1..112 (floor total in 110),
// Y lines over slots 1..80 (floor total in 78).
constexpr int kGridLineSlotsX = 112;
constexpr int kGridLineSlotsY = 80;

// Calculation wall tables: 100 entries, slots 1..100.
constexpr int kWallTableCapacity = 100;
using WallTable = ItemList<WallTableEntry, kWallTableCapacity>;
// Multiplier kind lists: the distinct multipliers of a table, slots 1..100.
using MultiplierKindList = std::array<int, kWallTableCapacity + 1>;

// Kind tables of the tallies (KindLineTable): one row per multiplier kind, row
// 0 unused. A table has as many rows as its kind list holds kinds, at least
// ten (KindRowCount); the rows after those are zero.
constexpr int kKindRowsMin = 10;
constexpr int kKindRowsMax = kWallTableCapacity;
using KindLineTableX = std::array<std::array<double, kGridLineSlotsX + 1>, kKindRowsMax + 1>;
using KindLineTableY = std::array<std::array<double, kGridLineSlotsY + 1>, kKindRowsMax + 1>;
using GridLineTableX = std::array<double, kGridLineSlotsX + 1>;
using GridLineTableY = std::array<double, kGridLineSlotsY + 1>;

// The rows a kind table uses for a kind list of kindCount kinds.
constexpr int KindRowCount(int kindCount) {
  return kindCount < kKindRowsMin ? kKindRowsMin : (kindCount > kKindRowsMax ? kKindRowsMax : kindCount);
}

struct CalcResults {
  // Calculation-done flags, index 1 壁量 2 四分割 3 柱小径 4 Ｎ値 5 偏心率 6 直下率.
  // The calculation launcher sets them, for the set of the storey count only;
  // the reset of a new or opened project clears both sets.
  std::array<int, 7> CalcDone_1Storey{};
  std::array<int, 7> CalcDone_2Storey{};
  int DirectBelowBlocked = 0;
  int WallCalcBlocked = 0;
  int LastCalcKind = 0;

  // SeismicRequiredX_1F, SeismicRequiredY_1F, SeismicRequiredX_2F, SeismicRequiredY_2F
  PerFloorDir<double> SeismicRequired{};
  // WindRequiredX_1F ... WindRequiredY_2F
  PerFloorDir<double> WindRequired{};
  double WindCoefficientPerM = 0;

  // Calculation wall tables BearingWallsX_1F ... BearingWallsY_2F ([0..100] x 10 integers)
  // with their counts BearingWallCountX_1F ... BearingWallCountY_2F.
  PerFloorDir<WallTable> BearingWalls{};
  PerFloorDir<int> BearingWallCount{};
  // BearingMultiplierKindsX_1F ... ([1..100] integers), BearingMultiplierKindCountX_1F ...
  PerFloorDir<MultiplierKindList> BearingMultiplierKinds{};
  PerFloorDir<int> BearingMultiplierKindCount{};
  // 1 where the last build of the floor found more than 100 bearing-wall entries
  // for the direction and kept the first 100 (the input check reports it).
  PerFloorDir<int> BearingWallOverflow{};
  // QuasiWallsX_1F ... QuasiWallsY_2F, QuasiWallCountX_1F ...; QuasiMultiplierKindsX_1F ...,
  // QuasiMultiplierKindCountX_1F ... The reset leaves them alone.
  PerFloorDir<WallTable> QuasiWalls{};
  PerFloorDir<int> QuasiWallCount{};
  PerFloorDir<MultiplierKindList> QuasiMultiplierKinds{};
  PerFloorDir<int> QuasiMultiplierKindCount{};
  // BearingWallSegmentsX_1F ... ([0..100] x 7 integers)
  PerFloorDir<ItemList<std::array<int, 7>, 100>> BearingWallSegments{};

  // Results of the wall tallies, per floor (index Floor1F, Floor2F):
  // BearingQuantityPerLineX_1F ... (reals [1..112] along X, [1..80] along Y; floor
  // total in slot 110 along X, 78 along Y)
  PerFloor<GridLineTableX> BearingQuantityPerLineX{};
  PerFloor<GridLineTableY> BearingQuantityPerLineY{};
  // BearingKindLengthsX_1F ... (reals [row][1..112] along X, [row][1..80] along Y:
  // lengths per line, kind total 110/78, page position 111/79, multiplier 112/80)
  PerFloor<KindLineTableX> BearingKindLengthsX{};
  PerFloor<KindLineTableY> BearingKindLengthsY{};
  // QuasiQuantityPerLineX_1F ..., QuasiKindLengthsX_1F ...: the same for the
  // quasi-bearing walls; the reset leaves them alone.
  PerFloor<GridLineTableX> QuasiQuantityPerLineX{};
  PerFloor<GridLineTableY> QuasiQuantityPerLineY{};
  PerFloor<KindLineTableX> QuasiKindLengthsX{};
  PerFloor<KindLineTableY> QuasiKindLengthsY{};

  // Side-end band tables: SideEndLxN_1F, SideEndLxS_1F (pairs [0..112]),
  // SideEndLyW_1F, SideEndLyE_1F (pairs [0..80]) and their 2F twins.
  PerFloor<std::array<std::array<double, 2>, kGridLineSlotsX + 1>> SideEndLxN{}, SideEndLxS{};
  PerFloor<std::array<std::array<double, 2>, kGridLineSlotsY + 1>> SideEndLyW{}, SideEndLyE{};

  // QuarterPieceCount_1F, QuarterPieceCount_2F
  PerFloor<int> QuarterPieceCount{};
  // Row counts of the quarter area tables and of the side-end requirements per band
  // N, S, W, E (QuarterAreaRowCountN_1F ..., SideEndRequiredCountN_1F ...), [floor][band].
  PerFloor<std::array<int, 4>> QuarterAreaRowCount{};
  PerFloor<std::array<int, 4>> SideEndRequiredCount{};

  // --- Written by the wall-quantity judgement ---
  // GoverningRequiredX_1F ... GoverningRequiredY_2F: the larger requirement (m).
  PerFloorDir<double> GoverningRequired{};
  // QuasiShareX_1F ... QuasiShareY_2F: quasi-wall total / governing requirement.
  PerFloorDir<double> QuasiShare{};
};

enum QuarterBand : int { BandN = 0, BandS = 1, BandW = 2, BandE = 3 };
