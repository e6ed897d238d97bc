/*
 * Turns one floor's wall table into per-line wall lengths, per-line quantities and a floor total,
 * for one wall class and one direction. TallyWalls takes the wall table, the multiplier kinds,
 * their count and the two output tables from the project's calculation results, and passes them to
 * Tally. Tally overwrites both outputs in a fixed order: clear, lengths per kind, kind totals,
 * multipliers, moving empty kinds down, page positions, then quantities. Each later step reads
 * what an earlier one wrote, so the order cannot change. The kind list and its count must be
 * filled before a call.
 */
#include "calc/WallTallies.h"

#include <algorithm>

#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

// Layout of one direction's tables: the lines, the total, position and
// multiplier columns, and where the n-th kind with length is placed.
struct Layout {
  int lines;  // 109 horizontal lines (X walls) or 77 vertical ones (Y walls)
  int total() const { return lines + 1; }
  int position() const { return lines + 2; }
  int multiplier() const { return lines + 3; }
};

// PerLine is the X or Y per-line array type, used at indexes 1..lines+1. Kinds is the matching row
// table, whose rows are used at indexes up to lines+3.
template <class PerLine, class Kinds>
void Tally(const WallTable& table, const MultiplierKindList& kinds, int kindCountIn, int divisor,
           int gridModule, Dir d, PerLine& perLine, Kinds& rows) {
  const Layout L{d == DirX ? 109 : 77};
  // A negative count gives no kinds, and a count above kKindRowsMax is cut down to it.
  const int kindCount = std::clamp(kindCountIn, 0, kKindRowsMax);
  const int rowCount = KindRowCount(kindCount);

  // 1. Clear.
  perLine.fill(0);
  // Every row is cleared, not only the rows in use, so a tally with fewer kinds than the previous
  // one leaves no old values behind.
  for (auto& row : rows) row.fill(0);

  // 2. Lengths per kind and line.
  for (int k = 1; k <= kindCount; ++k) {
    // If the kind list holds the same value twice, each of those rows collects the same walls.
    const int kind = kinds[static_cast<std::size_t>(k)];
    auto& row = rows[static_cast<std::size_t>(k)];
    for (int j = 1; j <= kWallTableCapacity; ++j) {
      const WallTableEntry& e = table[static_cast<std::size_t>(j)];
      const int x1 = e.F[0], y1 = e.F[1], x2 = e.F[2], y2 = e.F[3], m = e.F[4];
      // The m <= 0 test skips empty slots even when the kind itself is 0 or negative.
      if (m != kind || m <= 0) continue;
      // X walls lie on horizontal line (y - 24) / 8, Y walls on vertical line (x - 56) / 8.
      const int at = d == DirX ? y1 - 24 : x1 - 56;
      if ((d == DirX ? x2 : y2) == 0 || at % 8 != 0) continue;
      const int i = at / 8;
      if (i < 1 || i > L.lines) continue;
      // Y walls are measured as y1 − y2 because plan y grows downwards.
      row[static_cast<std::size_t>(i)] += WallLengthMetres(d == DirX ? x2 - x1 : y1 - y2, gridModule);
    }
  }

  // 3. Kind totals, in line order.
  for (int k = 1; k <= rowCount; ++k) {
    auto& row = rows[static_cast<std::size_t>(k)];
    double sum = 0;
    for (int i = 1; i <= L.lines; ++i) sum += row[static_cast<std::size_t>(i)];
    // Steps 5 and 6 test this total column.
    row[static_cast<std::size_t>(L.total())] = sum;
  }

  // 4. Multipliers.
  for (int k = 1; k <= kindCount; ++k)
    rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(L.multiplier())] =
        static_cast<double>(kinds[static_cast<std::size_t>(k)]) / divisor;

  // 5. Kinds without length give their row to the next; the last row is never tested.
  for (int pass = 0; pass < rowCount; ++pass)
    for (int r = 1; r < rowCount; ++r) {
      auto& row = rows[static_cast<std::size_t>(r)];
      // Example: totals 0, 5, 0, 3 become 5, 0, 3, 0 after the first pass and 5, 3, 0, 0 after the
      // second. rowCount passes are enough to move every empty row past all the filled ones.
      if (row[static_cast<std::size_t>(L.total())] == 0) {
        // The whole row moves, lengths and multiplier together, and the source row is zeroed so
        // that it is not counted twice.
        row = rows[static_cast<std::size_t>(r + 1)];
        rows[static_cast<std::size_t>(r + 1)].fill(0);
      }
    }

  // 6. Page positions of the kinds with length.
  int n = 0;
  for (int k = 1; k <= rowCount; ++k) {
    auto& row = rows[static_cast<std::size_t>(k)];
    // Only a positive total gets a place, so n numbers the kinds with length 1, 2, … in row order
    // after compaction.
    if (row[static_cast<std::size_t>(L.total())] > 0) {
      ++n;
      row[static_cast<std::size_t>(L.position())] = KindPlace(d, n);
    }
  }

  // 7. Line quantities and the floor total, rounded after every kind.
  for (int i = 1; i <= L.total(); ++i) {
    double value = 0;
    for (int k = 1; k <= rowCount; ++k) {
      const auto& row = rows[static_cast<std::size_t>(k)];
      // The running sum is rounded after each kind, so the result can differ from rounding the
      // full sum once.
      value = RoundFixed(value + row[static_cast<std::size_t>(i)] *
                                     row[static_cast<std::size_t>(L.multiplier())],
                         2);
    }
    // Index lines + 1 sums the kind totals, so that entry holds the floor total.
    perLine[static_cast<std::size_t>(i)] = value;
  }
}

}  // namespace

// Example: X kinds 1 and 16 sit at 864 and 24, and kind 17 at 976. Y kinds 1 and 2 sit at 39 and
// 84.
int KindPlace(Dir d, int n) {
  if (d == DirY) return 45 * n - 6;
  return n <= kKindsLeftOfTotals ? 920 - 56 * n : 920 + 56 * (n - kKindsLeftOfTotals);
}

// 64 px is two 32-px modules, so on the 910 module a 64-px wall is 1.82 m. With any other module
// every length is 0, no total is positive and no kind gets a page place.
double WallLengthMetres(int pixels, int gridModule) {
  switch (gridModule) {
    case 910:
      return pixels * 1.82 / 64;
    case 940:
      return pixels * 1.88 / 64;
    case 985:
      return pixels * 1.97 / 64;
    case 1000:
      return pixels * 2.0 / 64;
    default:
      return 0;
  }
}

void TallyWalls(ProjectData& p, Floor f, WallClass c, Dir d) {
  CalcResults& r = p.Calc;
  const bool bearing = c == WallClass::Bearing;
  const WallTable& table = bearing ? r.BearingWalls[f][d] : r.QuasiWalls[f][d];
  const MultiplierKindList& kinds = bearing ? r.BearingMultiplierKinds[f][d] : r.QuasiMultiplierKinds[f][d];
  const int kindCount = bearing ? r.BearingMultiplierKindCount[f][d] : r.QuasiMultiplierKindCount[f][d];
  // Multiplier = kind / divisor: a bearing kind of 25 gives 2.5, and a quasi kind of 500 gives
  // 0.5.
  const int divisor = bearing ? 10 : 1000;
  // The X and Y outputs have different array types, so each direction calls its own Tally
  // instantiation.
  if (d == DirX)
    Tally(table, kinds, kindCount, divisor, p.GridModule, d,
          bearing ? r.BearingQuantityPerLineX[f] : r.QuasiQuantityPerLineX[f],
          bearing ? r.BearingKindLengthsX[f] : r.QuasiKindLengthsX[f]);
  else
    Tally(table, kinds, kindCount, divisor, p.GridModule, d,
          bearing ? r.BearingQuantityPerLineY[f] : r.QuasiQuantityPerLineY[f],
          bearing ? r.BearingKindLengthsY[f] : r.QuasiKindLengthsY[f]);
}

// Each wrapper only fixes the floor, class and direction.
void TallyBearingWallsX_1F(ProjectData& p) { TallyWalls(p, Floor1F, WallClass::Bearing, DirX); }
void TallyBearingWallsY_1F(ProjectData& p) { TallyWalls(p, Floor1F, WallClass::Bearing, DirY); }
void TallyQuasiWallsX_1F(ProjectData& p) { TallyWalls(p, Floor1F, WallClass::Quasi, DirX); }
void TallyQuasiWallsY_1F(ProjectData& p) { TallyWalls(p, Floor1F, WallClass::Quasi, DirY); }
void TallyBearingWallsX_2F(ProjectData& p) { TallyWalls(p, Floor2F, WallClass::Bearing, DirX); }
void TallyBearingWallsY_2F(ProjectData& p) { TallyWalls(p, Floor2F, WallClass::Bearing, DirY); }
void TallyQuasiWallsX_2F(ProjectData& p) { TallyWalls(p, Floor2F, WallClass::Quasi, DirX); }
void TallyQuasiWallsY_2F(ProjectData& p) { TallyWalls(p, Floor2F, WallClass::Quasi, DirY); }
