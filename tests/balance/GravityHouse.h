#pragma once
// A two-storey house on the 940 mm module with centroid rectangles of several
// kinds on both floors (a crossed one on each), and the rigidity and torsion
// results the gravity calculation reads, set directly as the rigidity and
// torsion steps would leave them.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "model/ProjectData.h"
#include "model/ResultGrid.h"

namespace gravity_test {

inline void AddRect(ProjectData& p, Floor f, int x1, int y1, int x2, int y2, int kind) {
  const int n = ++p.CentroidRectCount[f];
  p.CentroidRects[f][static_cast<std::size_t>(n)] = PlacedRect{x1, y1, x2, y2, kind, 0, 0};
}

// The wall sums, the centre of rigidity and the torsion sums of a floor.
inline void SetWalls(ProjectData& p, Floor f, double sumLx, double sumLy, double xs, double ys, double torsionY,
                     double torsionX) {
  p.Calc.BearingQuantityPerLineX[f][110] = sumLx;
  p.Calc.BearingQuantityPerLineY[f][78] = sumLy;
  p.Balance.Eccentricity[f].RigidityCentreX = xs;
  p.Balance.Eccentricity[f].RigidityCentreY = ys;
  p.Balance.TorsionTermsY[f][110] = torsionY;
  p.Balance.TorsionTermsX[f][78] = torsionX;
}

// An empty project of the given storeys and module, origins and extents set
// as the plan-origin step sets them.
inline std::unique_ptr<ProjectData> EmptyProject(int storeys, int module) {
  auto p = std::make_unique<ProjectData>();
  ResetProjectData(*p);
  p->StoreyCount = storeys;
  p->GridModule = module;
  BalanceResults& b = p->Balance;
  b.GravityPlanOriginX = 64;
  b.GravityPlanOriginY = 896;
  b.RigidityPlanOriginX = 64;
  b.RigidityPlanOriginY = 1056;
  b.ColumnExtentMaxX = 416;
  b.ColumnExtentMinY = 576;
  b.ColumnExtentMaxXOfFloor = {416, 352};
  b.ColumnExtentMinYOfFloor = {576, 608};
  return p;
}

// The house: 2F 軽い屋根 (96, 832)-(288, 640), 2F小屋収 (288, 768)-(352, 704)
// crossed, 重い屋根 (96, 640)-(160, 608); 1F 2F床 (64, 896)-(320, 640),
// バルコニ (320, 896)-(416, 768), 2F床下収 (64, 640)-(128, 576) crossed,
// 吹抜 (128, 640)-(169, 597) off the snap (halves 20.5 and 21.5), 1F小屋収
// (352, 640)-(416, 512) crossed. Walls: 2F ΣLx 8, ΣLy 6, Xs 4.50, Ys 4.20,
// torsion sums 20 + 12; 1F ΣLx 12, ΣLy 10, Xs 4.123, Ys 3.456 (rounded back by
// the calculation), torsion sums 50 + 40.
inline std::unique_ptr<ProjectData> TwoStoreyHouse() {
  auto p = EmptyProject(2, 940);
  AddRect(*p, Floor2F, 96, 832, 288, 640, 4);
  AddRect(*p, Floor2F, 288, 768, 352, 704, 8);
  AddRect(*p, Floor2F, 96, 640, 160, 608, 5);
  AddRect(*p, Floor1F, 64, 896, 320, 640, 1);
  AddRect(*p, Floor1F, 320, 896, 416, 768, 2);
  AddRect(*p, Floor1F, 64, 640, 128, 576, 6);
  AddRect(*p, Floor1F, 128, 640, 169, 597, 3);
  AddRect(*p, Floor1F, 352, 640, 416, 512, 7);
  SetWalls(*p, Floor2F, 8, 6, 4.50, 4.20, 20, 12);
  SetWalls(*p, Floor1F, 12, 10, 4.123, 3.456, 50, 40);
  return p;
}

// The texts of one column of a grid, rows 0..26.
inline QStringList Column(const ResultGrid& g, int col) {
  QStringList texts;
  for (int r = 0; r < g.RowCount(); ++r) texts << g.Cell(col, r);
  return texts;
}

}  // namespace gravity_test
