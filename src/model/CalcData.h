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

  // Calculation wall tables BearingWallsX_1F ... BearingWallsY_2F ([0..100] x 10 integers).
  PerFloorDir<ItemList<WallTableEntry, 100>> BearingWalls{};
  // BearingMultiplierKindsX_1F ... ([1..100] integers)
  PerFloorDir<std::array<int, 101>> BearingMultiplierKinds{};
  // BearingWallSegmentsX_1F ... ([0..100] x 7 integers)
  PerFloorDir<ItemList<std::array<int, 7>, 100>> BearingWallSegments{};

  // BearingQuantityPerLineX_1F ... (reals [1..112] along X, [1..80] along Y)
  PerFloor<std::array<double, kGridLineSlotsX + 1>> BearingQuantityPerLineX{};
  PerFloor<std::array<double, kGridLineSlotsY + 1>> BearingQuantityPerLineY{};
  // BearingKindLengthsX_1F ... (reals [1..10][1..112] along X, [1..10][1..80] along Y)
  PerFloor<std::array<std::array<double, kGridLineSlotsX + 1>, 11>> BearingKindLengthsX{};
  PerFloor<std::array<std::array<double, kGridLineSlotsY + 1>, 11>> BearingKindLengthsY{};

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

  // --- Read and written by the wall-quantity judgement ---
  // BearingWallCountX_1F ... BearingWallCountY_2F: entries of the calculation wall tables.
  PerFloorDir<int> BearingWallCount{};
  // QuasiQuantityPerLineX_1F, _2F (reals [1..112], floor total in 110) and
  // QuasiQuantityPerLineY_1F, _2F ([1..80], floor total in 78).
  PerFloor<std::array<double, kGridLineSlotsX + 1>> QuasiQuantityPerLineX{};
  PerFloor<std::array<double, kGridLineSlotsY + 1>> QuasiQuantityPerLineY{};
  // GoverningRequiredX_1F ... GoverningRequiredY_2F: the larger requirement (m).
  PerFloorDir<double> GoverningRequired{};
  // QuasiShareX_1F ... QuasiShareY_2F: quasi-wall total / governing requirement.
  PerFloorDir<double> QuasiShare{};
};

enum QuarterBand : int { BandN = 0, BandS = 1, BandW = 2, BandE = 3 };
