#include "balance/Eccentricity.h"

#include <algorithm>
#include <cmath>

#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "nvalue/UpperColumnLoads.h"

namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }

double Round2(double v) { return RoundFixed(v, 2); }

// Metres per module: 0.91, 0.94, 0.985 or 1.0.
double Module(const ProjectData& p) { return ModuleFactor(p.GridModule); }

int HalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

double Lx(const ProjectData& p, Floor floor, int j) { return p.Calc.BearingQuantityPerLineX[floor][At(j)]; }
double Ly(const ProjectData& p, Floor floor, int i) { return p.Calc.BearingQuantityPerLineY[floor][At(i)]; }

// The floor's columns within the list's capacity.
struct Extents {
  int maxX = 64;
  int minY = 864;
};

Extents ColumnExtents(const ProjectData& p, Floor floor) {
  Extents e;
  const int count = std::clamp(p.ColumnCount[floor], 0, kColumnCapacity);
  for (int k = 1; k <= count; ++k) {
    const PlanColumn& c = p.Columns[floor][At(k)];
    if (c.Y > 0 && c.Y < e.minY) e.minY = c.Y;
    if (c.X > 0 && c.X > e.maxX) e.maxX = c.X;
  }
  return e;
}

template <int Slots>
void ClearDims(EccDimList<Slots>& d) {
  d = EccDimList<Slots>{};
  d.Labels.fill(QStringLiteral("0"));
}

}  // namespace

bool HasRigidityCentre(const ProjectData& p, Floor floor) {
  return p.Calc.BearingQuantityPerLineX[floor][kEccSumY] > 0 && p.Calc.BearingQuantityPerLineY[floor][kEccSumX] > 0;
}

int DimensionExtentMaxX(const ProjectData& p, Floor floor) {
  return floor == Floor1F ? p.Balance.ColumnExtentMaxX : p.Balance.ColumnExtentMaxXOfFloor[Floor2F];
}

int DimensionExtentMinY(const ProjectData& p, Floor floor) {
  return floor == Floor1F ? p.Balance.ColumnExtentMinY : p.Balance.ColumnExtentMinYOfFloor[Floor2F];
}

void SetEccentricityPlanOrigin(ProjectData& p) {
  BalanceResults& b = p.Balance;
  b.GravityPlanOriginX = 64;
  b.GravityPlanOriginY = 896;
  b.RigidityPlanOriginX = 64;
  b.RigidityPlanOriginY = 1056;
  b.ColumnExtentMaxX = b.ColumnExtentMinY = 0;
  b.ColumnExtentMaxXOfFloor = {};
  b.ColumnExtentMinYOfFloor = {};
  if (p.StoreyCount == 2) {
    const Extents lower = ColumnExtents(p, Floor1F);
    const Extents upper = ColumnExtents(p, Floor2F);
    b.ColumnExtentMaxXOfFloor = {lower.maxX, upper.maxX};
    b.ColumnExtentMinYOfFloor = {lower.minY, upper.minY};
    b.ColumnExtentMaxX = std::max(lower.maxX, upper.maxX);
    b.ColumnExtentMinY = std::min(lower.minY, upper.minY);
  } else {
    const Extents lower = ColumnExtents(p, Floor1F);
    b.ColumnExtentMaxX = lower.maxX;
    b.ColumnExtentMinY = lower.minY;
  }
}

void CalcRigidityTable(ProjectData& p, Floor floor) {
  BalanceResults& b = p.Balance;
  const double m = Module(p);
  EccCoordsY& coordsY = b.RigidityCoordsY[floor];
  TorsionTableY& momentsY = b.RigidityMomentsY[floor];
  EccCoordsX& coordsX = b.RigidityCoordsX[floor];
  TorsionTableX& momentsX = b.RigidityMomentsX[floor];
  EccDimListX& dimX = b.RigidityDimX[floor];
  EccDimListY& dimY = b.RigidityDimY[floor];
  ClearDims(dimX);
  ClearDims(dimY);
  coordsY.fill(0);
  momentsY.fill(0);
  coordsX.fill(0);
  momentsX.fill(0);

  // Coordinates and moments; the sums add the rounded moments.
  for (int j = 1; j <= kEccLinesY; ++j) {
    if (Lx(p, floor, j) <= 0) continue;
    coordsY[At(j)] = Round2((b.RigidityPlanOriginY - EccLineY(j)) * m / 32);
    momentsY[At(j)] = Round2(Lx(p, floor, j) * coordsY[At(j)]);
    momentsY[kEccSumY] += momentsY[At(j)];
  }
  for (int i = 1; i <= kEccLinesX; ++i) {
    if (Ly(p, floor, i) <= 0) continue;
    coordsX[At(i)] = Round2((EccLineX(i) - b.RigidityPlanOriginX) * m / 32);
    momentsX[At(i)] = Round2(Ly(p, floor, i) * coordsX[At(i)]);
    momentsX[kEccSumX] += momentsX[At(i)];
  }
  // Σ(Lx·Y) is rounded once more when there are X walls; Σ(Ly·X) never is.
  if (Lx(p, floor, kEccSumY) > 0) momentsY[kEccSumY] = Round2(momentsY[kEccSumY]);

  // X dimension lines: rows upward from 32 px above the topmost column (a row
  // of exactly 0 is left out), ends and values of the lines right of X0.
  const int minY = DimensionExtentMinY(p, floor);
  int k = 0;
  for (int n = 1; n <= kEccLinesX; ++n) {
    const int row = minY + 144 - 16 * n;
    if (row != 0) dimX.Places[At(++k)] = row;
  }
  k = 0;
  int v = 0;
  for (int i = 1; i <= kEccLinesX; ++i) {
    if (Ly(p, floor, i) <= 0) continue;
    if (EccLineX(i) > 64) dimX.Ends[At(++k)] = EccLineX(i);
    if (coordsX[At(i)] != 0) {
      ++v;
      dimX.Values[At(v)] = coordsX[At(i)];
      dimX.Labels[At(v)] = FormatFixed(coordsX[At(i)], 2);
    }
  }
  for (int n = 1; n <= kEccLinesX; ++n) {
    if (dimX.Values[At(n)] <= 0) continue;
    dimX.LabelLefts[At(n)] = HalfEven((dimX.Ends[At(n)] + b.RigidityPlanOriginX) / 2.0 + 2);
    dimX.LabelTops[At(n)] = dimX.Places[At(n)] - 13;
  }

  // Y dimension lines: columns rightward from 32 px right of the rightmost
  // column; the ends take line Y0 too, whose value 0 is left out.
  const int maxX = DimensionExtentMaxX(p, floor);
  for (int n = 1; n <= kEccLinesY; ++n) dimY.Places[At(n)] = maxX + 16 * n + 16;
  k = 0;
  v = 0;
  for (int j = 1; j <= kEccLinesY; ++j) {
    if (Lx(p, floor, j) <= 0) continue;
    dimY.Ends[At(++k)] = EccLineY(j);
    if (coordsY[At(j)] != 0) {
      ++v;
      dimY.Values[At(v)] = coordsY[At(j)];
      dimY.Labels[At(v)] = FormatFixed(coordsY[At(j)], 2);
    }
  }
  for (int n = 1; n <= kEccLinesY; ++n) {
    if (dimY.Values[At(n)] <= 0) continue;
    dimY.LabelLefts[At(n)] = dimY.Places[At(n)] - 13;
    dimY.LabelTops[At(n)] = HalfEven((dimY.Ends[At(n)] + b.RigidityPlanOriginY) / 2.0 + 2);
  }
}

void CalcRigidityCentre(ProjectData& p, Floor floor) {
  BalanceResults& b = p.Balance;
  FloorEccentricity& e = b.Eccentricity[floor];
  e.RigidityCentreX = e.RigidityCentreY = 0;
  e.RigidityCentrePixelX = e.RigidityCentrePixelY = 0;
  const double m = Module(p);
  if (!HasRigidityCentre(p, floor) || m <= 0) return;
  e.RigidityCentreX = Round2(b.RigidityMomentsX[floor][kEccSumX] / Ly(p, floor, kEccSumX));
  e.RigidityCentreY = Round2(b.RigidityMomentsY[floor][kEccSumY] / Lx(p, floor, kEccSumY));
  e.RigidityCentrePixelX = HalfEven(e.RigidityCentreX * 32 / m + b.RigidityPlanOriginX);
  e.RigidityCentrePixelY = HalfEven(b.RigidityPlanOriginY - e.RigidityCentreY * 32 / m);
}

void CalcTorsionTable(ProjectData& p, Floor floor) {
  BalanceResults& b = p.Balance;
  const FloorEccentricity& e = b.Eccentricity[floor];
  EccCoordsY& distY = b.TorsionDistancesY[floor];
  TorsionTableY& termsY = b.TorsionTermsY[floor];
  EccCoordsX& distX = b.TorsionDistancesX[floor];
  TorsionTableX& termsX = b.TorsionTermsX[floor];
  EccDimListX& dimX = b.TorsionDimX[floor];
  EccDimListY& dimY = b.TorsionDimY[floor];
  distY.fill(0);
  termsY.fill(0);
  distX.fill(0);
  termsX.fill(0);
  ClearDims(dimX);
  ClearDims(dimY);
  if (Module(p) <= 0) return;  // no module but the four (Module asserts)

  // The centre's exact plan place (the stored pixels are rounded). The
  // distances are worked in extended precision: a distance that is a half
  // hundredth exactly (0.755 on the 910 module) must round up, which the
  // error of a double's difference of two near values would turn down.
  const long double ml = static_cast<long double>(p.GridModule) / 1000;
  const long double yc = b.RigidityPlanOriginY - static_cast<long double>(e.RigidityCentreY) * 32 / ml;
  const long double xc = static_cast<long double>(e.RigidityCentreX) * 32 / ml + b.RigidityPlanOriginX;
  const auto distance = [ml](long double pixels) {
    return Round2(static_cast<double>(std::fabs(pixels * ml / 32)));
  };

  // Every horizontal line gets its distance; the sum is rounded at each step.
  for (int j = 1; j <= kEccLinesY; ++j) {
    distY[At(j)] = distance(yc - EccLineY(j));
    termsY[At(j)] = Round2(Lx(p, floor, j) * distY[At(j)] * distY[At(j)]);
    termsY[kEccSumY] = Round2(termsY[kEccSumY] + termsY[At(j)]);
  }
  for (int i = 1; i <= kEccLinesX; ++i) {
    if (Ly(p, floor, i) <= 0) continue;
    distX[At(i)] = distance(xc - EccLineX(i));
    termsX[At(i)] = Round2(Ly(p, floor, i) * distX[At(i)] * distX[At(i)]);
    termsX[kEccSumX] = Round2(termsX[kEccSumX] + termsX[At(i)]);
  }

  // X dimension lines: rows upward from 16 px above the topmost column; only
  // the lower floor leaves a row of exactly 0 out. Ends from X0 rightward.
  const int minY = DimensionExtentMinY(p, floor);
  int k = 0;
  for (int n = 1; n <= kEccLinesX; ++n) {
    const int row = minY + 128 - 16 * n;
    if (row != 0 || floor == Floor2F) dimX.Places[At(++k)] = row;
  }
  k = 0;
  for (int i = 1; i <= kEccLinesX; ++i)
    if (Ly(p, floor, i) > 0) dimX.Ends[At(++k)] = EccLineX(i);
  // Y dimension lines: columns rightward from 48 px right of the rightmost
  // column; ends from the lowest wall line upward.
  const int maxX = DimensionExtentMaxX(p, floor);
  for (int n = 1; n <= kEccLinesY; ++n) dimY.Places[At(n)] = maxX + 16 * n + 32;
  k = 0;
  for (int j = kEccLinesY; j >= 1; --j)
    if (Lx(p, floor, j) > 0) dimY.Ends[At(++k)] = EccLineY(j);

  // Labels: the distance of each end, as the table has it.
  for (int n = 1; n <= kEccLinesX; ++n) {
    const double d = distance(dimX.Ends[At(n)] - xc);
    dimX.Labels[At(n)] = FormatFixed(d, 2);
    if (dimX.Ends[At(n)] < 64) continue;
    dimX.LabelLefts[At(n)] = HalfEven((dimX.Ends[At(n)] + e.RigidityCentrePixelX) / 2.0 - 8);
    dimX.LabelTops[At(n)] = dimX.Places[At(n)] - 13;
  }
  for (int n = 1; n <= kEccLinesY; ++n) {
    const double d = distance(yc - dimY.Ends[At(n)]);
    dimY.Labels[At(n)] = FormatFixed(d, 2);
    if (dimY.Ends[At(n)] < 192) continue;
    dimY.LabelLefts[At(n)] = dimY.Places[At(n)] - 13;
    dimY.LabelTops[At(n)] = HalfEven((dimY.Ends[At(n)] + e.RigidityCentrePixelY) / 2.0 - 8);
  }
}
