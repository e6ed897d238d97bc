/*
 * Works out each floor's centre of gravity from its weighted rectangles, sets it against the
 * centre of rigidity, and fills the floor's result grid. CalcGravityAndEccentricity reads the
 * rectangles, grid module, wall and torsion sums and the stored centre of rigidity. It writes
 * areas, centroid texts, moments, dimension places and the results into p.Balance. FillGravityGrid
 * then turns those into the centre's pixel place on the torsion plan and into grid text. The 1F
 * sums add the 2F sums as the last 2F run stored them, so the 2F must be computed first when both
 * floors must be current. Plan pixels scale to metres at 32 px per module.
 */
#include "balance/Gravity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "model/EccentricityWindowState.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

// The module m in metres and its square, one literal pair per module (m² is
// not m·m in binary). Another module has no factor: lengths and areas come
// out 0.
struct ModuleFactor {
  double M = 0, M2 = 0;
};

// Example: on the 910 module, 32 px is 0.91 m and a 32 × 32 px square is 0.8281 m².
ModuleFactor ModuleFactorOf(int gridModule) {
  switch (gridModule) {
    case 910: return {0.91, 0.8281};
    case 940: return {0.94, 0.8836};
    case 985: return {0.985, 0.970225};
    case 1000: return {1.0, 1.0};
    default: return {};
  }
}

double Round2(double v) { return RoundFixed(v, 2); }

// A plan place kept within int, so damaged corners far off the plan stay
// numbers the pages can hold.
int Place(long long v) {
  // The value is clamped to int range while still in long long, so the narrowing cast cannot wrap.
  return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int PixelOf(double v) {
  // A non-finite value gives pixel 0. Others are rounded to nearest and held within ±1e15, which
  // keeps the cast to long long in range.
  if (!std::isfinite(v)) return 0;
  return Place(static_cast<long long>(std::clamp(std::nearbyint(v), -1e15, 1e15)));
}

// Rows of the gravity grid.
constexpr int kRowName = 0, kRowKind = 1, kRowWeight = 2, kRowArea = 3, kRowX = 4, kRowMomentX = 5, kRowY = 6,
              kRowMomentY = 7, kRowLastRect = 8;
// Rows 9 to 24 hold the floor's results in the order of the results array in FillGravityGrid; rows
// 12 to 14 are the two-floor sums.
constexpr int kRowSumAw = 9, kRowBothAw = 12, kRowBothLast = 14, kRowXg = 15, kRowRex = 21, kRowRey = 24;

// Captions of column 0, rows 0..24 (the centre rows get the floor in front).
constexpr std::array<const char*, 25> kRowLabels = {
    "No",           "屋根・床",       "重み係",         "矩形面",         "図心(X)",
    "面*係*(X)",    "図心(Y)",        "面*係*(Y)",      "",               "面*係計",
    "面係(X)計",    "面係(Y)計",      "1,2階面積×係計", "1,2階面×係×(X)", "1,2階面×係×(Y)",
    "重心(Xg)",     "重心(Yg)",       "剛心(Xs)",       "剛心(Ys)",       "偏心距離(ex)",
    "偏心距離(ey)", "弾力半径(rex)",  "弾力半径(rey)",  "Rex = ey / rex", "Rey = ex / rey"};

QString RowLabel(Floor floor, int row) {
  // The 2F grid leaves the two-floor rows empty, captions included.
  if (floor == Floor2F && row >= kRowBothAw && row <= kRowBothLast) return {};
  const QString label = QString::fromUtf8(kRowLabels[static_cast<std::size_t>(row)]);
  if (row == kRowXg || row == kRowXg + 1)
    return (floor == Floor1F ? QStringLiteral("1階") : QStringLiteral("2階")) + label;
  return label;
}

// A "0.00" text that the grid shows only when it is not "0.00".
QString UnlessZero(const QString& text) { return text == QStringLiteral("0.00") ? QString() : text; }

const PlacedRect& RectAt(const ProjectData& p, Floor floor, int n) {
  // Rectangles are numbered from 1, and callers keep n within CentroidRectCountOf.
  return p.CentroidRects[floor][static_cast<std::size_t>(n)];
}

// Index 110 of the X tallies and index 78 of the Y tallies hold ΣLx and ΣLy, one past the last
// line.
double SumLx(const ProjectData& p, Floor floor) { return p.Calc.BearingQuantityPerLineX[floor][110]; }
double SumLy(const ProjectData& p, Floor floor) { return p.Calc.BearingQuantityPerLineY[floor][78]; }

}  // namespace

CentroidRectLook CentroidRectLookOf(Floor floor, int kind) {
  // On the 1F every kind is drawn, even one outside 1..7: 6 and above crossed, the rest plain. On
  // the 2F kinds outside 1..8 are hidden and only kind 8 is crossed.
  if (floor == Floor1F) return kind >= 6 ? CentroidRectLook::Crossed : CentroidRectLook::Plain;
  if (kind < 1 || kind > 8) return CentroidRectLook::Hidden;
  return kind == 8 ? CentroidRectLook::Crossed : CentroidRectLook::Plain;
}

double CentroidKindWeight(Floor floor, int kind) {
  // Index 0 is unused. Example: kind 5 weighs 2.2 on either floor, while kind 8 weighs 2.0 on the
  // 2F and 0 on the 1F.
  static constexpr std::array<double, 9> kWeights = {0, 2.9, 1.2, 1.0, 1.8, 2.2, 2.0, 2.0, 2.0};
  const int last = floor == Floor1F ? 7 : 8;
  if (kind < 1 || kind > last) return 0;
  return kWeights[static_cast<std::size_t>(kind)];
}

QString CentroidKindName(Floor floor, int kind) {
  static constexpr std::array<const char*, 9> kNames = {"",         "2F床",      "バルコニ",  "吹抜",    "軽い屋根",
                                                        "重い屋根", "2F床下収", "1F小屋収", "2F小屋収"};
  const int last = floor == Floor1F ? 7 : 8;
  // An unknown kind gets an empty name.
  if (kind < 1 || kind > last) return {};
  return QString::fromUtf8(kNames[static_cast<std::size_t>(kind)]);
}

CentroidHalves CentroidHalvesOf(const PlacedRect& r) {
  // The height is taken as Y1 − Y2, and the centre is found by going up from Y1. Halves round to
  // nearest: a width of 65 px gives 32.5, which nearbyint makes 32 in the default rounding mode.
  const double w = (static_cast<double>(r.X2) - r.X1) / 2;
  const double h = (static_cast<double>(r.Y1) - r.Y2) / 2;
  return {Place(static_cast<long long>(std::nearbyint(w))), Place(static_cast<long long>(std::nearbyint(h)))};
}

CentroidPoint CentroidPointOf(const PlacedRect& r) {
  const CentroidHalves h = CentroidHalvesOf(r);
  // This is the same point CalcGravityAndEccentricity works with: X1 plus the half width, Y1 minus
  // the half height.
  return {Place(static_cast<long long>(r.X1) + h.HalfW), Place(static_cast<long long>(r.Y1) - h.HalfH)};
}

QString CentroidRectName(Floor floor, int n) {
  return (floor == Floor1F ? QStringLiteral("A1-") : QStringLiteral("A2-")) + QString::number(n);
}

int CentroidRectCountOf(const ProjectData& p, Floor floor) {
  // A stored count outside 0..kRectCapacity is clamped, so a negative count gives no rectangles.
  return std::clamp(p.CentroidRectCount[floor], 0, kRectCapacity);
}

void CalcGravityAndEccentricity(ProjectData& p, Floor floor) {
  FloorGravity& g = p.Balance.Gravity.Floors[floor];
  FloorEccentricity& e = p.Balance.Eccentricity[floor];
  const BalanceResults& b = p.Balance;
  const ModuleFactor mod = ModuleFactorOf(p.GridModule);
  const int count = CentroidRectCountOf(p, floor);
  // minY and maxX are where the stacks of dimension lines begin: above the columns and to their
  // right.
  const int minY = floor == Floor1F ? b.ColumnExtentMinY : b.ColumnExtentMinYOfFloor[Floor2F];
  const int maxX = floor == Floor1F ? b.ColumnExtentMaxX : b.ColumnExtentMaxXOfFloor[Floor2F];
  const long long ox = b.GravityPlanOriginX, oy = b.GravityPlanOriginY;

  // 1. The tables start empty.
  g.GravityAreas.fill(0);
  g.GravityMomentsX.fill(0);
  g.GravityMomentsY.fill(0);

  // 2. Areas, centroid texts and the places of the dimension lines.
  for (int n = 1; n <= count; ++n) {
    const PlacedRect& r = RectAt(p, floor, n);
    const auto i = static_cast<std::size_t>(n);
    const CentroidHalves h = CentroidHalvesOf(r);
    const long long cx = static_cast<long long>(r.X1) + h.HalfW;  // centroid, plan px
    const long long cy = static_cast<long long>(r.Y1) - h.HalfH;
    // Area and X text are set only when X1 and Y1 are positive; otherwise the area keeps the 0
    // from step 1. Example on the 910 module: 64 × 64 px is 4096 px², and 4096 × 0.8281 / 1024 =
    // 3.3124, stored as 3.31.
    if (r.X1 > 0 && r.Y1 > 0) {
      const double px2 = (static_cast<double>(r.X2) - r.X1) * (static_cast<double>(r.Y1) - r.Y2);
      g.GravityAreas[i] = Round2(px2 * mod.M2 / 1024);
      // X is metres to the right of the gravity origin: a centroid 96 px right of it on the 910
      // module gives 96 × 0.91 / 32 = 2.73.
      g.CentroidCoordsX[i] = FormatFixed(static_cast<double>(cx - ox) * mod.M / 32, 2);
    } else {
      // No X coordinate: an earlier run's text must not show in the grid.
      g.CentroidCoordsX[i].clear();
    }
    // Y is written for every rectangle and counts upward: the origin's y minus the centroid's y.
    g.CentroidCoordsY[i] = FormatFixed(static_cast<double>(oy - cy) * mod.M / 32, 2);

    // Each rectangle's line lies 16 px further from the columns than the last. n = 1 is at minY −
    // 32 with its label top at minY − 45, and n = 2 is at minY − 48. Labels centre on the midpoint
    // between origin and centroid.
    g.CentroidDimRowsX[i] = Place(minY - 16LL - 16LL * n);
    g.CentroidDimLabelLeftsX[i] = Place((ox + cx) / 2 - 10);
    g.CentroidDimLabelTopsX[i] = Place(minY - 16LL * n - 29);
    // Y lines stack right of maxX the same way: n = 1 is at maxX + 32, with its label left at maxX
    // + 16.
    g.CentroidDimColsY[i] = Place(maxX + 16LL + 16LL * n);
    g.CentroidDimLabelLeftsY[i] = Place(maxX + 16LL * n);
    g.CentroidDimLabelTopsY[i] = Place((oy + cy) / 2 - 8);
  }

  // 3. The results start at 0.
  e.GravityCentreX = e.GravityCentreY = 0;
  e.EccentricDistanceX = e.EccentricDistanceY = 0;
  e.ElasticRadiusX = e.ElasticRadiusY = 0;
  e.EccentricityRatioX = e.EccentricityRatioY = 0;
  // The flag is reset here and set again only at the end of step 7.
  g.ElasticRadiiNotComputable = false;

  // 4. Weighted areas and moments; a kind the floor does not know weighs 0.
  double sumAw = 0, sumX = 0, sumY = 0;
  for (int n = 1; n <= count; ++n) {
    const PlacedRect& r = RectAt(p, floor, n);
    // A negative X1 drops the rectangle from moments and sums. X1 of 0 stays in, but its area is 0
    // from step 2, so it adds nothing.
    if (r.X1 < 0) continue;
    const auto i = static_cast<std::size_t>(n);
    const double w = CentroidKindWeight(floor, r.Kind);
    // Moments multiply the coordinate text parsed back, which is already rounded to two places, so
    // they match the grid's figures. Text that does not parse counts as 0.
    if (!g.CentroidCoordsX[i].isEmpty())
      g.GravityMomentsX[i] = ParseNumber(g.CentroidCoordsX[i]).value_or(0) * g.GravityAreas[i] * w;
    if (!g.CentroidCoordsY[i].isEmpty())
      g.GravityMomentsY[i] = ParseNumber(g.CentroidCoordsY[i]).value_or(0) * g.GravityAreas[i] * w;
    sumAw += g.GravityAreas[i] * w;
  }
  // Skipped rectangles add the 0 they kept from step 1.
  for (int n = 1; n <= count; ++n) {
    sumX += g.GravityMomentsX[static_cast<std::size_t>(n)];
    sumY += g.GravityMomentsY[static_cast<std::size_t>(n)];
  }

  // 5. Sums: the lower floor rounds its own and adds the upper floor's as the
  // last upper run left them (two storeys only); the upper floor keeps its
  // weighted area unrounded.
  constexpr auto kSum = static_cast<std::size_t>(kCentroidFloorSum);
  constexpr auto kBoth = static_cast<std::size_t>(kCentroidBothFloorsSum);
  g.GravityMomentsX[kSum] = Round2(sumX);
  g.GravityMomentsY[kSum] = Round2(sumY);
  if (floor == Floor1F) {
    const FloorGravity& upper = b.Gravity.Floors[Floor2F];
    const bool twoStoreys = p.StoreyCount == 2;
    g.GravityAreas[kSum] = Round2(sumAw);
    // Example: a 1F weighted area of 40.00 and a 2F one of 30.00 give 70.00 on two storeys. On one
    // storey the stored 2F terms are left out.
    g.GravityAreas[kBoth] = Round2(g.GravityAreas[kSum] + (twoStoreys ? upper.GravityAreas[kSum] : 0));
    g.GravityMomentsX[kBoth] = Round2(g.GravityMomentsX[kSum] + (twoStoreys ? upper.GravityMomentsX[kSum] : 0));
    g.GravityMomentsY[kBoth] = Round2(g.GravityMomentsY[kSum] + (twoStoreys ? upper.GravityMomentsY[kSum] : 0));
  } else {
    // On the 2F the two-floor slots keep the 0 from step 1.
    g.GravityAreas[kSum] = sumAw;
  }

  // 6. Centre of gravity, and the centre of rigidity rounded back.
  if (floor == Floor1F) {
    // With a zero two-floor area the centre keeps the 0 from step 3.
    if (g.GravityAreas[kBoth] != 0) {
      e.GravityCentreX = Round2(g.GravityMomentsX[kBoth] / g.GravityAreas[kBoth]);
      e.GravityCentreY = Round2(g.GravityMomentsY[kBoth] / g.GravityAreas[kBoth]);
    }
  } else if (p.StoreyCount == 2 && g.GravityAreas[kSum] > 0) {
    // The 2F has a centre only on a two-storey house with a positive weighted area.
    e.GravityCentreX = Round2(g.GravityMomentsX[kSum] / g.GravityAreas[kSum]);
    e.GravityCentreY = Round2(g.GravityMomentsY[kSum] / g.GravityAreas[kSum]);
  }
  // The stored centre of rigidity is rounded in place, so the distances below and the grid use the
  // same figure.
  e.RigidityCentreX = Round2(e.RigidityCentreX);
  e.RigidityCentreY = Round2(e.RigidityCentreY);

  // 7. Eccentric distances, elastic radii and ratios.
  e.EccentricDistanceX = Round2(std::fabs(e.RigidityCentreX - e.GravityCentreX));
  e.EccentricDistanceY = Round2(std::fabs(e.RigidityCentreY - e.GravityCentreY));
  // kr adds both torsion tables' totals, held at the same sum indexes 110 and 78 as ΣLx and ΣLy.
  const double kr = b.TorsionTermsY[floor][110] + b.TorsionTermsX[floor][78];
  const double lx = SumLx(p, floor), ly = SumLy(p, floor);
  // rex = √(kr / ΣLx) and rey = √(kr / ΣLy); a sum that is not positive gives 0, and a negative
  // quotient is taken as 0. Example: kr 200 and ΣLx 8 give √25 = 5.00.
  const auto radius = [kr](double sum) { return sum > 0 ? Round2(std::sqrt(std::max(kr / sum, 0.0))) : 0.0; };
  e.ElasticRadiusX = radius(lx);
  e.ElasticRadiusY = radius(ly);
  // The ratios cross directions: Rex divides ey by rex, and Rey divides ex by rey. Example: ey
  // 0.75 over rex 5.00 gives 0.15. A zero radius leaves its ratio at 0.
  if (e.ElasticRadiusX > 0) e.EccentricityRatioX = Round2(e.EccentricDistanceY / e.ElasticRadiusX);
  if (e.ElasticRadiusY > 0) e.EccentricityRatioY = Round2(e.EccentricDistanceX / e.ElasticRadiusY);
  // Walls in both directions but no torsional stiffness: the radii, and the
  // ratios built on them, are no number rather than 0.
  g.ElasticRadiiNotComputable = lx > 0 && ly > 0 && !(kr > 0);
}

// Both wall sums must be positive, the same test the centre of rigidity uses.
bool GravityMarkShown(const ProjectData& p, Floor floor) { return SumLy(p, floor) > 0 && SumLx(p, floor) > 0; }

void FillGravityGrid(ProjectData& p, EccentricityWindowState& w, Floor floor) {
  FloorEccentricity& e = p.Balance.Eccentricity[floor];
  const FloorGravity& g = p.Balance.Gravity.Floors[floor];
  const BalanceResults& b = p.Balance;

  // 1, 2. The centre of gravity on the torsion plan.
  e.GravityCentrePixelX = e.GravityCentrePixelY = 0;
  const ModuleFactor mod = ModuleFactorOf(p.GridModule);
  // The place is set only when both sums are positive and the module is known, which keeps the
  // division below away from a zero factor.
  if (GravityMarkShown(p, floor) && mod.M > 0) {
    // Metres go back to pixels against the rigidity plan's origin, with y counting upward.
    // Example: Xg 2.73 on the 910 module is 2.73 × 32 / 0.91 = 96 px right of the origin.
    e.GravityCentrePixelX = PixelOf(e.GravityCentreX * 32 / mod.M + b.RigidityPlanOriginX);
    e.GravityCentrePixelY = PixelOf(b.RigidityPlanOriginY - e.GravityCentreY * 32 / mod.M);
  }

  // 3. The grid.
  ResultGrid& grid = floor == Floor1F ? w.StringGrid13 : w.StringGrid23;
  const int count = CentroidRectCountOf(p, floor);
  // Column 0 holds captions, columns 1..count the rectangles, and column 1 also the results. The
  // extra column at count + 1 is cleared with the others.
  grid.SetSize(count + 2, kGravityGridRows);
  grid.SetFixed(1, 0);
  for (int row = 0; row < kGravityGridRows; ++row)
    grid.SetCell(0, row, row <= kRowRey ? RowLabel(floor, row) : QString());
  // What the fill does not write stays empty, not as an earlier fill left it.
  grid.ClearCells(1, count + 1, 0, kGravityGridRows - 1);

  for (int n = 1; n <= count; ++n) {
    const PlacedRect& r = RectAt(p, floor, n);
    // A rectangle with a negative X1 keeps the empty column the clear above left.
    if (r.X1 < 0) continue;
    const auto i = static_cast<std::size_t>(n);
    grid.SetCell(n, kRowName, CentroidRectName(floor, n));
    grid.SetCell(n, kRowKind, CentroidKindName(floor, r.Kind));
    grid.SetCell(n, kRowWeight, FormatFixed(CentroidKindWeight(floor, r.Kind), 1));
    // The area is shown even at 0.00, while the coordinate and moment cells go blank at 0.00.
    grid.SetCell(n, kRowArea, FormatFixed(g.GravityAreas[i], 2));
    grid.SetCell(n, kRowX, UnlessZero(g.CentroidCoordsX[i]));
    grid.SetCell(n, kRowMomentX, UnlessZero(FormatFixed(g.GravityMomentsX[i], 2)));
    grid.SetCell(n, kRowY, UnlessZero(g.CentroidCoordsY[i]));
    grid.SetCell(n, kRowMomentY, UnlessZero(FormatFixed(g.GravityMomentsY[i], 2)));
  }
  // Sum rows must directly follow the last rectangle row for row − kRowSumAw to index results.
  static_assert(kRowLastRect + 1 == kRowSumAw);

  constexpr auto kSum = static_cast<std::size_t>(kCentroidFloorSum);
  constexpr auto kBoth = static_cast<std::size_t>(kCentroidBothFloorsSum);
  const std::array<double, 16> results = {
      g.GravityAreas[kSum],  g.GravityMomentsX[kSum], g.GravityMomentsY[kSum], g.GravityAreas[kBoth],
      g.GravityMomentsX[kBoth], g.GravityMomentsY[kBoth], e.GravityCentreX,   e.GravityCentreY,
      e.RigidityCentreX,     e.RigidityCentreY,       e.EccentricDistanceX,   e.EccentricDistanceY,
      e.ElasticRadiusX,      e.ElasticRadiusY,        e.EccentricityRatioX,   e.EccentricityRatioY};
  // All results go into column 1, row r taking results[r − 9]; for example, row 15 takes the X
  // centre of gravity.
  for (int row = kRowSumAw; row <= kRowRey; ++row) {
    if (floor == Floor2F && row >= kRowBothAw && row <= kRowBothLast) continue;
    QString text = FormatFixed(results[static_cast<std::size_t>(row - kRowSumAw)], 2);
    // Rows 21 to 24, the radii and ratios, show a dash instead of 0.00 when there is no torsional
    // stiffness.
    if (g.ElasticRadiiNotComputable && row >= kRowRex) text = QStringLiteral("－");
    grid.SetCell(1, row, text);
  }
}

void RefillGravityGrids(ProjectData& p, EccentricityWindowState& w) {
  // The 1F grid is refilled on one- and two-storey houses, the 2F grid only on two, and any other
  // count refills neither. Only the grids are refilled; the calculation is not run again.
  if (p.StoreyCount == 1 || p.StoreyCount == 2) FillGravityGrid(p, w, Floor1F);
  if (p.StoreyCount == 2) FillGravityGrid(p, w, Floor2F);
}

void EmptyGravityRectRows(const ProjectData& p, EccentricityWindowState& w) {
  const auto empty = [&](Floor floor, ResultGrid& grid) {
    const int count = CentroidRectCountOf(p, floor);
    // Only rectangle rows 0..8 of columns 1..count+1 are cleared, so captions and result rows
    // stay. A floor with no rectangles is left as it is.
    if (count >= 1) grid.ClearCells(1, count + 1, 0, kRowLastRect);
  };
  empty(Floor1F, w.StringGrid13);
  if (p.StoreyCount == 2) empty(Floor2F, w.StringGrid23);
}
