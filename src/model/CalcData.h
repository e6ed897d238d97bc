#pragma once
// Results of the input check and the wall-quantity calculations.

#include <QString>
#include <array>
#include <vector>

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

// The side-end bands of the quarter division: north, south, west, east.
enum QuarterBand : int { BandN = 0, BandS = 1, BandW = 2, BandE = 3 };
constexpr int kQuarterBandCount = 4;

// A quarter line in plan pixels, drawn from (X1, Y1) to (X2, Y2).
struct QuarterLineCoords {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool operator==(const QuarterLineCoords&) const = default;
};

// A piece of floor area of the quarter division: X1 west, Y1 south, X2 east,
// Y2 north edge (plan pixels, so Y2 < Y1). Kind 1 is floor area outside the
// upper floor (下屋, also every piece of a one-storey house), 2 floor area
// under the upper floor or a piece of the upper floor itself, 0 an empty slot
// (all five fields 0; a stored piece always has a kind, whatever its corners).
struct QuarterPiece {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int Kind = 0;
  bool Empty() const { return Kind == 0; }
  bool operator==(const QuarterPiece&) const = default;
};

// One row of a band's area table: 区分, 縦, 横, 面積, 計 as the grids show
// them; "0" in every cell of a row not in use.
struct QuarterAreaRow {
  QString KindLabel = QStringLiteral("0");
  QString LengthNS = QStringLiteral("0");
  QString LengthEW = QStringLiteral("0");
  QString PieceArea = QStringLiteral("0");
  QString CumulativeArea = QStringLiteral("0");
  bool operator==(const QuarterAreaRow&) const = default;
};

// Piece lists and area tables of the quarter division are slot lists: index 0
// present and unused, slots 1..40 always there, and more slots where cutting
// needs them (nothing is dropped). The slots after the last used one are
// empty. These lists are not saved, so their length is free.
constexpr int kQuarterSlots = 40;
using QuarterPieceSlots = std::vector<QuarterPiece>;
using QuarterAreaRows = std::vector<QuarterAreaRow>;

inline QuarterPieceSlots EmptyQuarterPieceSlots() { return QuarterPieceSlots(kQuarterSlots + 1); }
inline QuarterAreaRows EmptyQuarterAreaRows() { return QuarterAreaRows(kQuarterSlots + 1); }

// Slot s of a list; a slot beyond the list's end reads as empty.
inline QuarterPiece QuarterSlot(const QuarterPieceSlots& list, int s) {
  return s >= 1 && s < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(s)] : QuarterPiece{};
}
inline QuarterAreaRow QuarterRow(const QuarterAreaRows& table, int r) {
  return r >= 1 && r < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(r)] : QuarterAreaRow{};
}

// One grid line's part in a side-end band: [0] its wall quantity (m), [1] its
// position on the 1/4壁量 page (y + 160 of a horizontal line, x of a vertical
// one); both 0 for a line outside the band.
using BandLineEntry = std::array<double, 2>;
constexpr std::size_t kBandValue = 0;
constexpr std::size_t kBandPos = 1;

// A copy of one bearing wall for plan drawings: X1, Y1, X2, Y2, the multiplier
// in tenths and two fields the copy never writes.
using BearingWallSegment = std::array<int, 7>;

// One row of a side-end requirement table. Kind: 2 a piece under the upper
// floor (or of the upper floor), 1 a lean-to (下屋) piece, 0 an empty or a
// summary row. RunArea: on the last row of a run of one kind the run's area,
// on a summary row the kind's area. Coefficient in m/m². Required: Coefficient
// x RunArea rounded to 0.01, on a summary row the kind's sum. Total: the band's
// required wall quantity, only on the band's total row.
struct SideEndRequiredRow {
  double Kind = 0;
  double Area = 0;
  double RunArea = 0;
  double Coefficient = 0;
  double Required = 0;
  double Total = 0;
  bool operator==(const SideEndRequiredRow&) const = default;
};

// The requirement tables have rows 1..40 and grow with a band of more pieces,
// so that the summary rows always follow the piece rows (they are not saved).
constexpr int kSideEndRequiredRows = 40;
using SideEndRequiredRows = std::vector<SideEndRequiredRow>;
inline SideEndRequiredRows EmptySideEndRequiredRows() { return SideEndRequiredRows(kSideEndRequiredRows + 1); }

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
  // BearingWallSegmentsX_1F ... BearingWallSegmentsY_2F ([0..100] x 7 integers:
  // X1, Y1, X2, Y2, multiplier in tenths, two fields never written) with their
  // counts BearingWallSegmentCountX_1F ...: copies of the bearing-wall tables for
  // the drawings of other windows and sheets. The reset clears the entries and
  // keeps the counts.
  PerFloorDir<ItemList<BearingWallSegment, kWallTableCapacity>> BearingWallSegments{};
  PerFloorDir<int> BearingWallSegmentCount{};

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

  // Side-end band tables: SideEndLxN_1F, SideEndLxS_1F (BandLineEntry [0..112],
  // band sum in 112), SideEndLyW_1F, SideEndLyE_1F ([0..80], band sum in 80) and
  // their 2F twins.
  PerFloor<std::array<BandLineEntry, kGridLineSlotsX + 1>> SideEndLxN{}, SideEndLxS{};
  PerFloor<std::array<BandLineEntry, kGridLineSlotsY + 1>> SideEndLyW{}, SideEndLyE{};

  // Quarter division, per floor and band [floor][BandN..BandE]:
  // QuarterLineN_1F, QuarterLineS_1F, QuarterLineW_1F, QuarterLineE_1F and their _2F twins.
  PerFloor<std::array<QuarterLineCoords, kQuarterBandCount>> QuarterLine{};
  // QuarterPieces_1F, QuarterPieces_2F: the floor's pieces before they are cut
  // into bands, in slots 1..QuarterPieceCount_1F / _2F.
  PerFloor<QuarterPieceSlots> QuarterPieces{EmptyQuarterPieceSlots(), EmptyQuarterPieceSlots()};
  PerFloor<int> QuarterPieceCount{};
  // SideEndPiecesN_1F ... SideEndPiecesE_2F: the pieces of each band, clipped to it.
  PerFloor<std::array<QuarterPieceSlots, kQuarterBandCount>> SideEndPieces{
      {{EmptyQuarterPieceSlots(), EmptyQuarterPieceSlots(), EmptyQuarterPieceSlots(), EmptyQuarterPieceSlots()},
       {EmptyQuarterPieceSlots(), EmptyQuarterPieceSlots(), EmptyQuarterPieceSlots(), EmptyQuarterPieceSlots()}}};
  // QuarterAreaTableN_1F ... QuarterAreaTableE_2F: row r describes slot r of the band's list.
  PerFloor<std::array<QuarterAreaRows, kQuarterBandCount>> QuarterAreaTable{
      {{EmptyQuarterAreaRows(), EmptyQuarterAreaRows(), EmptyQuarterAreaRows(), EmptyQuarterAreaRows()},
       {EmptyQuarterAreaRows(), EmptyQuarterAreaRows(), EmptyQuarterAreaRows(), EmptyQuarterAreaRows()}}};
  // QuarterAreaRowCountN_1F ... QuarterAreaRowCountE_2F: occupied rows of each table.
  // The reset sets the piece and row counts to 0 and leaves the lines, lists and tables.
  PerFloor<std::array<int, 4>> QuarterAreaRowCount{};
  // SideEndRequiredN_1F ... SideEndRequiredE_2F: the required wall quantity of
  // each band, row i for slot i of the band's list, the summary rows after them.
  PerFloor<std::array<SideEndRequiredRows, kQuarterBandCount>> SideEndRequired{
      {{EmptySideEndRequiredRows(), EmptySideEndRequiredRows(), EmptySideEndRequiredRows(),
        EmptySideEndRequiredRows()},
       {EmptySideEndRequiredRows(), EmptySideEndRequiredRows(), EmptySideEndRequiredRows(),
        EmptySideEndRequiredRows()}}};
  // Piece rows of each band table (SideEndRequiredCountN_1F ... SideEndRequiredCountE_2F).
  // The reset sets the counts to 0 and leaves the tables.
  PerFloor<std::array<int, 4>> SideEndRequiredCount{};

  // --- Written by the wall-quantity judgement ---
  // GoverningRequiredX_1F ... GoverningRequiredY_2F: the larger requirement (m).
  PerFloorDir<double> GoverningRequired{};
  // QuasiShareX_1F ... QuasiShareY_2F: quasi-wall total / governing requirement.
  PerFloorDir<double> QuasiShare{};
};

