// The centre of gravity, the eccentricity ratios and both gravity grids of a two-storey house worked by hand, and
// how the floors couple; core only, no window.

#include <gtest/gtest.h>

#include "GravityHouse.h"
#include "balance/Gravity.h"
#include "model/EccentricityWindowState.h"
#include "model/ProjectData.h"

using namespace gravity_test;

namespace {

constexpr auto kSum = static_cast<std::size_t>(kCentroidFloorSum);
constexpr auto kBoth = static_cast<std::size_t>(kCentroidBothFloorsSum);

// The launcher's order: the upper floor, the lower floor, then both grids.
void RunBothFloors(ProjectData& p, EccentricityWindowState& w) {
  CalcGravityAndEccentricity(p, Floor2F);
  CalcGravityAndEccentricity(p, Floor1F);
  FillGravityGrid(p, w, Floor2F);
  FillGravityGrid(p, w, Floor1F);
}

struct RectRow {
  int n;
  double area;
  const char* x;
  const char* y;
  double momentX, momentY;
  int dimRow, dimLabelLeftX, dimLabelTopX, dimCol, dimLabelLeftY, dimLabelTopY;
};

void ExpectRects(const ProjectData& p, Floor f, const std::vector<RectRow>& rows) {
  const FloorGravity& g = p.Balance.Gravity.Floors[f];
  for (const RectRow& r : rows) {
    SCOPED_TRACE(testing::Message() << (f == Floor1F ? "1F" : "2F") << " rectangle " << r.n);
    const auto i = static_cast<std::size_t>(r.n);
    EXPECT_DOUBLE_EQ(g.GravityAreas[i], r.area);
    EXPECT_EQ(g.CentroidCoordsX[i], QString::fromLatin1(r.x));
    EXPECT_EQ(g.CentroidCoordsY[i], QString::fromLatin1(r.y));
    EXPECT_NEAR(g.GravityMomentsX[i], r.momentX, 1e-9);
    EXPECT_NEAR(g.GravityMomentsY[i], r.momentY, 1e-9);
    EXPECT_EQ(g.CentroidDimRowsX[i], r.dimRow);
    EXPECT_EQ(g.CentroidDimLabelLeftsX[i], r.dimLabelLeftX);
    EXPECT_EQ(g.CentroidDimLabelTopsX[i], r.dimLabelTopX);
    EXPECT_EQ(g.CentroidDimColsY[i], r.dimCol);
    EXPECT_EQ(g.CentroidDimLabelLeftsY[i], r.dimLabelLeftY);
    EXPECT_EQ(g.CentroidDimLabelTopsY[i], r.dimLabelTopY);
  }
}

// m = 0.94, m² = 0.8836. Area = w·h·0.8836/1024, X = (X1 − 64 + halfW)·0.94/32, Y = (896 − Y1 + halfH)·0.94/32.
// X line: row 608 − 16 − 16n (2F) / 576 − 16 − 16n (1F), label at ((64 + X1 + halfW) div 2 − 10, minY − 16n − 29);
// Y line: column maxX + 16 + 16n (2F 352, 1F 416), label at (maxX + 16n, (896 + Y1 − halfH) div 2 − 8).
TEST(GravityHouse, EveryTableEntryTextAndPlace) {
  auto p = TwoStoreyHouse();
  EccentricityWindowState w;
  RunBothFloors(*p, w);

  // 2F
  // A2-1 192 × 192: 36 · 0.8836 = 31.8096 → 31.81; X 128 · 0.94/32 = 3.76, Y 160 → 4.70; w 1.8:
  //   Awx 3.76 · 31.81 · 1.8 = 215.29008, Awy 4.70 · 31.81 · 1.8 = 269.1126.
  // A2-2 64 × 64: 4 · 0.8836 = 3.5344 → 3.53; X 256 → 7.52, Y 160 → 4.70; w 2.0: 53.0912, 33.182.
  // A2-3 64 × 32: 1.7672 → 1.77; X 64 → 1.88, Y 272 → 7.99; w 2.2: 7.32072, 31.11306.
  ExpectRects(*p, Floor2F,
              {{1, 31.81, "3.76", "4.70", 215.29008, 269.1126, 576, 118, 563, 384, 368, 808},
               {2, 3.53, "7.52", "4.70", 53.0912, 33.182, 560, 182, 547, 400, 384, 808},
               {3, 1.77, "1.88", "7.99", 7.32072, 31.11306, 544, 86, 531, 416, 400, 752}});
  // 1F
  // A1-1 256 × 256: 56.5504 → 56.55; X 128 → 3.76, Y 128 → 3.76; w 2.9: 616.6212 both.
  // A1-2 96 × 128: 10.6032 → 10.60; X 304 → 8.93, Y 64 → 1.88; w 1.2: 113.5896, 23.9136.
  // A1-3 64 × 64: 3.53; X 32 → 0.94, Y 288 → 8.46; w 2.0: 6.6364, 59.7276.
  // A1-4 41 × 43, halves 20.5 → 20 and 21.5 → 22 (to even): 1763 · 0.8836/1024 = 1.52127… → 1.52;
  //   X 84 · 0.94/32 = 2.4675 → 2.47, Y 278 → 8.16625 → 8.17; w 1.0: 2.47 · 1.52 = 3.7544, 8.17 · 1.52 = 12.4184.
  // A1-5 64 × 128: 7.0688 → 7.07; X 320 → 9.40, Y 320 → 9.40; w 2.0: 132.916 both.
  ExpectRects(*p, Floor1F,
              {{1, 56.55, "3.76", "3.76", 616.6212, 616.6212, 544, 118, 531, 448, 432, 824},
               {2, 10.60, "8.93", "1.88", 113.5896, 23.9136, 528, 206, 515, 464, 448, 856},
               {3, 3.53, "0.94", "8.46", 6.6364, 59.7276, 512, 70, 499, 480, 464, 744},
               {4, 1.52, "2.47", "8.17", 3.7544, 12.4184, 496, 96, 483, 496, 480, 749},
               {5, 7.07, "9.40", "9.40", 132.916, 132.916, 480, 214, 467, 512, 496, 728}});

  const FloorGravity& g2 = p->Balance.Gravity.Floors[Floor2F];
  const FloorGravity& g1 = p->Balance.Gravity.Floors[Floor1F];
  // 2F: Σ(A·w) = 57.258 + 7.06 + 3.894 = 68.212, kept unrounded; Σx = 275.70200 → 275.70, Σy = 333.40766 → 333.41.
  EXPECT_NEAR(g2.GravityAreas[kSum], 68.212, 1e-9);
  EXPECT_DOUBLE_EQ(g2.GravityMomentsX[kSum], 275.70);
  EXPECT_DOUBLE_EQ(g2.GravityMomentsY[kSum], 333.41);
  EXPECT_EQ(g2.GravityAreas[kBoth], 0);
  // 1F: Σ(A·w) = 163.995 + 12.72 + 7.06 + 1.52 + 14.14 = 199.435 → 199.44 (a tie, half away from zero);
  // Σx = 873.5176 → 873.52, Σy = 845.5968 → 845.60; both floors: 199.44 + 68.212 = 267.652 → 267.65,
  // 873.52 + 275.70 = 1149.22, 845.60 + 333.41 = 1179.01.
  EXPECT_DOUBLE_EQ(g1.GravityAreas[kSum], 199.44);
  EXPECT_DOUBLE_EQ(g1.GravityMomentsX[kSum], 873.52);
  EXPECT_DOUBLE_EQ(g1.GravityMomentsY[kSum], 845.60);
  EXPECT_DOUBLE_EQ(g1.GravityAreas[kBoth], 267.65);
  EXPECT_DOUBLE_EQ(g1.GravityMomentsX[kBoth], 1149.22);
  EXPECT_DOUBLE_EQ(g1.GravityMomentsY[kBoth], 1179.01);
  for (std::size_t i = 23; i <= 25; ++i) EXPECT_EQ(g1.GravityAreas[i], 0);

  struct Results {
    double xg, yg, xs, ys, ex, ey, rex, rey, rx, ry;
    int px, py;
  };
  // 2F: Xg = 275.70/68.212 = 4.0418 → 4.04, Yg = 333.41/68.212 = 4.8878 → 4.89; ex = |4.50 − 4.04| = 0.46,
  // ey = |4.20 − 4.89| = 0.69; KR = 32: rex = √(32/8) = 2.00, rey = √(32/6) = 2.3094 → 2.31;
  // Rex = 0.69/2.00 = 0.345 → 0.35 (a tie), Rey = 0.46/2.31 = 0.1991 → 0.20.
  // Pixel: 4.04 · 32/0.94 + 64 = 201.53 → 202, 1056 − 4.89 · 32/0.94 = 889.53 → 890.
  // 1F: Xg = 1149.22/267.65 = 4.2937 → 4.29, Yg = 1179.01/267.65 = 4.4050 → 4.41; Xs 4.123 → 4.12,
  // Ys 3.456 → 3.46; ex = 0.17, ey = 0.95; KR = 90: rex = √7.5 = 2.7386 → 2.74, rey = √9 = 3.00;
  // Rex = 0.95/2.74 = 0.3467 → 0.35, Rey = 0.17/3.00 = 0.0567 → 0.06.
  // Pixel: 4.29 · 32/0.94 + 64 = 210.04 → 210, 1056 − 4.41 · 32/0.94 = 905.87 → 906.
  const Results want[2] = {{4.29, 4.41, 4.12, 3.46, 0.17, 0.95, 2.74, 3.00, 0.35, 0.06, 210, 906},
                           {4.04, 4.89, 4.50, 4.20, 0.46, 0.69, 2.00, 2.31, 0.35, 0.20, 202, 890}};
  for (Floor f : {Floor1F, Floor2F}) {
    SCOPED_TRACE(f == Floor1F ? "1F" : "2F");
    const FloorEccentricity& e = p->Balance.Eccentricity[f];
    const Results& r = want[f];
    EXPECT_DOUBLE_EQ(e.GravityCentreX, r.xg);
    EXPECT_DOUBLE_EQ(e.GravityCentreY, r.yg);
    EXPECT_DOUBLE_EQ(e.RigidityCentreX, r.xs);
    EXPECT_DOUBLE_EQ(e.RigidityCentreY, r.ys);
    EXPECT_DOUBLE_EQ(e.EccentricDistanceX, r.ex);
    EXPECT_DOUBLE_EQ(e.EccentricDistanceY, r.ey);
    EXPECT_DOUBLE_EQ(e.ElasticRadiusX, r.rex);
    EXPECT_DOUBLE_EQ(e.ElasticRadiusY, r.rey);
    EXPECT_DOUBLE_EQ(e.EccentricityRatioX, r.rx);
    EXPECT_DOUBLE_EQ(e.EccentricityRatioY, r.ry);
    EXPECT_EQ(e.GravityCentrePixelX, r.px);
    EXPECT_EQ(e.GravityCentrePixelY, r.py);
    EXPECT_FALSE(p->Balance.Gravity.Floors[f].ElasticRadiiNotComputable);
  }
}

TEST(GravityHouse, EveryCellOfBothGrids) {
  auto p = TwoStoreyHouse();
  EccentricityWindowState w;
  RunBothFloors(*p, w);

  const ResultGrid& g1 = w.StringGrid13;
  EXPECT_EQ(g1.ColCount(), 7);
  EXPECT_EQ(g1.RowCount(), 27);
  EXPECT_EQ(g1.FixedCols(), 1);
  EXPECT_EQ(g1.FixedRows(), 0);
  EXPECT_EQ(Column(g1, 0), QStringList({"No", "屋根・床", "重み係", "矩形面", "図心(X)", "面*係*(X)", "図心(Y)",
                                        "面*係*(Y)", "", "面*係計", "面係(X)計", "面係(Y)計", "1,2階面積×係計",
                                        "1,2階面×係×(X)", "1,2階面×係×(Y)", "1階重心(Xg)", "1階重心(Yg)",
                                        "剛心(Xs)", "剛心(Ys)", "偏心距離(ex)", "偏心距離(ey)", "弾力半径(rex)",
                                        "弾力半径(rey)", "Rex = ey / rex", "Rey = ex / rey", "", ""}));
  EXPECT_EQ(Column(g1, 1), QStringList({"A1-1", "2F床", "2.9", "56.55", "3.76", "616.62", "3.76", "616.62", "",
                                        "199.44", "873.52", "845.60", "267.65", "1149.22", "1179.01", "4.29", "4.41",
                                        "4.12", "3.46", "0.17", "0.95", "2.74", "3.00", "0.35", "0.06", "", ""}));
  EXPECT_EQ(Column(g1, 2), QStringList({"A1-2", "バルコニ", "1.2", "10.60", "8.93", "113.59", "1.88", "23.91", ""}) +
                               QStringList(18, QString()));
  EXPECT_EQ(Column(g1, 3), QStringList({"A1-3", "2F床下収", "2.0", "3.53", "0.94", "6.64", "8.46", "59.73", ""}) +
                               QStringList(18, QString()));
  EXPECT_EQ(Column(g1, 4), QStringList({"A1-4", "吹抜", "1.0", "1.52", "2.47", "3.75", "8.17", "12.42", ""}) +
                               QStringList(18, QString()));
  EXPECT_EQ(Column(g1, 5), QStringList({"A1-5", "1F小屋収", "2.0", "7.07", "9.40", "132.92", "9.40", "132.92", ""}) +
                               QStringList(18, QString()));
  EXPECT_EQ(Column(g1, 6), QStringList(27, QString()));

  const ResultGrid& g2 = w.StringGrid23;
  EXPECT_EQ(g2.ColCount(), 5);
  EXPECT_EQ(g2.FixedCols(), 1);
  EXPECT_EQ(Column(g2, 0), QStringList({"No", "屋根・床", "重み係", "矩形面", "図心(X)", "面*係*(X)", "図心(Y)",
                                        "面*係*(Y)", "", "面*係計", "面係(X)計", "面係(Y)計", "", "", "",
                                        "2階重心(Xg)", "2階重心(Yg)", "剛心(Xs)", "剛心(Ys)", "偏心距離(ex)",
                                        "偏心距離(ey)", "弾力半径(rex)", "弾力半径(rey)", "Rex = ey / rex",
                                        "Rey = ex / rey", "", ""}));
  // The unrounded 68.212 shows as 68.21; rows 12 to 14 stay empty on the upper floor.
  EXPECT_EQ(Column(g2, 1), QStringList({"A2-1", "軽い屋根", "1.8", "31.81", "3.76", "215.29", "4.70", "269.11", "",
                                        "68.21", "275.70", "333.41", "", "", "", "4.04", "4.89", "4.50", "4.20",
                                        "0.46", "0.69", "2.00", "2.31", "0.35", "0.20", "", ""}));
  EXPECT_EQ(Column(g2, 2), QStringList({"A2-2", "2F小屋収", "2.0", "3.53", "7.52", "53.09", "4.70", "33.18", ""}) +
                               QStringList(18, QString()));
  EXPECT_EQ(Column(g2, 3), QStringList({"A2-3", "重い屋根", "2.2", "1.77", "1.88", "7.32", "7.99", "31.11", ""}) +
                               QStringList(18, QString()));
  EXPECT_EQ(Column(g2, 4), QStringList(27, QString()));
}

// The lower floor adds the upper floor's sums as the last upper run left them.
TEST(GravityCoupling, LowerFloorTakesTheUpperSumsOfTheLastUpperRun) {
  auto p = TwoStoreyHouse();
  CalcGravityAndEccentricity(*p, Floor2F);
  // The upper rectangles change after the upper run: the lower floor does not see it.
  p->CentroidRectCount[Floor2F] = 1;
  CalcGravityAndEccentricity(*p, Floor1F);
  const FloorGravity& g1 = p->Balance.Gravity.Floors[Floor1F];
  EXPECT_DOUBLE_EQ(g1.GravityAreas[kBoth], 267.65);
  EXPECT_DOUBLE_EQ(g1.GravityMomentsX[kBoth], 1149.22);

  // Run again, upper first: A2-1 alone, Σ(A·w) 57.258, Σx 215.29, Σy 269.11.
  CalcGravityAndEccentricity(*p, Floor2F);
  CalcGravityAndEccentricity(*p, Floor1F);
  // 199.44 + 57.258 = 256.698 → 256.70; 873.52 + 215.29 = 1088.81; 845.60 + 269.11 = 1114.71.
  EXPECT_DOUBLE_EQ(g1.GravityAreas[kBoth], 256.70);
  EXPECT_DOUBLE_EQ(g1.GravityMomentsX[kBoth], 1088.81);
  EXPECT_DOUBLE_EQ(g1.GravityMomentsY[kBoth], 1114.71);
  // Xg = 1088.81/256.70 = 4.2416 → 4.24; Yg = 1114.71/256.70 = 4.3425 → 4.34.
  EXPECT_DOUBLE_EQ(p->Balance.Eccentricity[Floor1F].GravityCentreX, 4.24);
  EXPECT_DOUBLE_EQ(p->Balance.Eccentricity[Floor1F].GravityCentreY, 4.34);
}

// The upper floor divides by its unrounded weighted area, the lower floor by its rounded sums.
TEST(GravityCoupling, UpperSumUnroundedLowerSumRounded) {
  // The same 8 × 8 px rectangle of kind 5 (w 2.2) on each floor, module 1000, its centroid at x 384:
  // A = 64/1024 = 0.0625 → 0.06; X = 320/32 = 10.00; Y = 4/32 = 0.125 → 0.13; Σ(A·w) = 0.132;
  // Σx = 10.00 · 0.06 · 2.2 = 1.32; Σy = 0.13 · 0.06 · 2.2 = 0.01716 → 0.02.
  auto p = EmptyProject(2, 1000);
  AddRect(*p, Floor2F, 380, 896, 388, 888, 5);
  AddRect(*p, Floor1F, 380, 896, 388, 888, 5);
  EccentricityWindowState w;
  RunBothFloors(*p, w);
  const FloorGravity& g2 = p->Balance.Gravity.Floors[Floor2F];
  const FloorGravity& g1 = p->Balance.Gravity.Floors[Floor1F];
  EXPECT_NEAR(g2.GravityAreas[kSum], 0.132, 1e-12);
  EXPECT_DOUBLE_EQ(g1.GravityAreas[kSum], 0.13);
  // 2F: 1.32/0.132 = 10.00 (a rounded 0.13 would give 10.15); Yg = 0.02/0.132 = 0.1515 → 0.15.
  EXPECT_DOUBLE_EQ(p->Balance.Eccentricity[Floor2F].GravityCentreX, 10.00);
  EXPECT_DOUBLE_EQ(p->Balance.Eccentricity[Floor2F].GravityCentreY, 0.15);
  // 1F: both floors 0.13 + 0.132 = 0.262 → 0.26, 1.32 + 1.32 = 2.64: Xg = 2.64/0.26 = 10.1538 → 10.15.
  EXPECT_DOUBLE_EQ(g1.GravityAreas[kBoth], 0.26);
  EXPECT_DOUBLE_EQ(p->Balance.Eccentricity[Floor1F].GravityCentreX, 10.15);
  // Both grids show their weighted area sum as "0.13".
  EXPECT_EQ(w.StringGrid23.Cell(1, 9), "0.13");
  EXPECT_EQ(w.StringGrid13.Cell(1, 9), "0.13");
}

// One storey: upper rectangles left from a two-storey state neither enter the lower floor's sums nor give
// the upper floor a centre; with two storeys they do.
TEST(GravityCoupling, StaleUpperRectanglesCountOnlyForTwoStoreys) {
  for (int storeys : {1, 2}) {
    SCOPED_TRACE(storeys);
    auto p = TwoStoreyHouse();
    p->StoreyCount = storeys;
    EccentricityWindowState w;
    RunBothFloors(*p, w);
    const FloorGravity& g1 = p->Balance.Gravity.Floors[Floor1F];
    const FloorEccentricity& e1 = p->Balance.Eccentricity[Floor1F];
    if (storeys == 1) {
      EXPECT_DOUBLE_EQ(g1.GravityAreas[kBoth], g1.GravityAreas[kSum]);
      EXPECT_DOUBLE_EQ(g1.GravityMomentsX[kBoth], 873.52);
      EXPECT_DOUBLE_EQ(g1.GravityMomentsY[kBoth], 845.60);
      // 873.52/199.44 = 4.3798 → 4.38; 845.60/199.44 = 4.2399 → 4.24.
      EXPECT_DOUBLE_EQ(e1.GravityCentreX, 4.38);
      EXPECT_DOUBLE_EQ(e1.GravityCentreY, 4.24);
      EXPECT_EQ(p->Balance.Eccentricity[Floor2F].GravityCentreX, 0);
      EXPECT_EQ(p->Balance.Eccentricity[Floor2F].GravityCentreY, 0);
      EXPECT_EQ(w.StringGrid13.Cell(1, 12), "199.44");
      EXPECT_EQ(w.StringGrid13.Cell(1, 13), "873.52");
      EXPECT_EQ(w.StringGrid13.Cell(1, 14), "845.60");
    } else {
      EXPECT_DOUBLE_EQ(g1.GravityAreas[kBoth], 267.65);
      EXPECT_DOUBLE_EQ(e1.GravityCentreX, 4.29);
      EXPECT_DOUBLE_EQ(p->Balance.Eccentricity[Floor2F].GravityCentreX, 4.04);
    }
  }
}

// The reset clears the results and the flag, and keeps the tables and texts.
TEST(GravityReset, ClearsResultsKeepsTables) {
  auto p = TwoStoreyHouse();
  EccentricityWindowState w;
  RunBothFloors(*p, w);
  p->Balance.Gravity.Floors[Floor1F].ElasticRadiiNotComputable = true;
  ResetProjectData(*p);
  const FloorGravity& g1 = p->Balance.Gravity.Floors[Floor1F];
  EXPECT_FALSE(g1.ElasticRadiiNotComputable);
  EXPECT_EQ(p->Balance.Eccentricity[Floor1F].GravityCentreX, 0);
  EXPECT_EQ(p->Balance.Eccentricity[Floor1F].GravityCentrePixelX, 0);
  EXPECT_DOUBLE_EQ(g1.GravityAreas[1], 56.55);
  EXPECT_EQ(g1.CentroidCoordsX[2], "8.93");
  EXPECT_EQ(p->CentroidRectCount[Floor1F], 0);
}

}  // namespace
