// The rigidity and torsion tables, centres and dimension lists that the eccentricity steps store, and every
// figure the two pages draw from them; core only, the recording canvas, no window.

#include <gtest/gtest.h>

#include <vector>

#include "balance/Eccentricity.h"
#include "balance/EccentricityPages.h"
#include "model/EccentricityWindowState.h"
#include "draw/RecordingCanvas.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

std::unique_ptr<ProjectData> Project(int storeys, int module) {
  auto p = std::make_unique<ProjectData>();
  ResetProjectData(*p);
  p->StoreyCount = storeys;
  p->GridModule = module;
  return p;
}

// Tallies as the wall tallies leave them: per line, and the floor's total.
void SetLx(ProjectData& p, Floor f, std::initializer_list<std::pair<int, double>> lines) {
  auto& t = p.Calc.BearingQuantityPerLineX[f];
  t.fill(0);
  for (auto [j, v] : lines) {
    t[At(j)] = v;
    t[kEccSumY] = RoundFixed(t[kEccSumY] + v, 2);
  }
}
void SetLy(ProjectData& p, Floor f, std::initializer_list<std::pair<int, double>> lines) {
  auto& t = p.Calc.BearingQuantityPerLineY[f];
  t.fill(0);
  for (auto [i, v] : lines) {
    t[At(i)] = v;
    t[kEccSumX] = RoundFixed(t[kEccSumX] + v, 2);
  }
}

void AddColumn(ProjectData& p, Floor f, int x, int y) {
  p.Columns[f][At(++p.ColumnCount[f])] = PlanColumn{x, y, 2, 0, 0, 0};
}

void RunFloor(ProjectData& p, Floor f) {
  CalcRigidityTable(p, f);
  CalcRigidityCentre(p, f);
  CalcTorsionTable(p, f);
}

struct Text {
  int x, y;
  QString text;
  bool operator==(const Text&) const = default;
};
void PrintTo(const Text& t, std::ostream* os) { *os << "(" << t.x << ", " << t.y << ") " << t.text.toStdString(); }

std::vector<Text> Texts(const RecordingCanvas& c) {
  std::vector<Text> out;
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Text)) out.push_back({call.X1, call.Y1, call.Text});
  return out;
}

// Every line's coordinate for the four modules: X = (i - 1) m / 4, Y = (109 - j) m / 4, rounded.
TEST(RigidityTable, LineCoordinatesForTheFourModules) {
  struct Case {
    int module;
    Dir dir;
    int line;
    double expected;
  };
  const Case cases[] = {
      {910, DirX, 5, 0.91},    {910, DirY, 105, 0.91}, {910, DirY, 1, 24.57}, {910, DirX, 77, 17.29},
      {1000, DirX, 2, 0.25},   {940, DirX, 2, 0.24},   {940, DirY, 108, 0.24}, {985, DirX, 5, 0.99},
      {985, DirY, 97, 2.96},   {1000, DirY, 1, 27.0},
  };
  for (const Case& c : cases) {
    auto p = Project(1, c.module);
    if (c.dir == DirX) {
      SetLy(*p, Floor1F, {{c.line, 1.0}});
      SetLx(*p, Floor1F, {});
    } else {
      SetLy(*p, Floor1F, {});
      SetLx(*p, Floor1F, {{c.line, 1.0}});
    }
    SetEccentricityPlanOrigin(*p);
    CalcRigidityTable(*p, Floor1F);
    const double got = c.dir == DirX ? p->Balance.RigidityCoordsX[Floor1F][At(c.line)]
                                     : p->Balance.RigidityCoordsY[Floor1F][At(c.line)];
    EXPECT_DOUBLE_EQ(got, c.expected) << c.module << " line " << c.line;
  }
}

// Σ(Lx·Y) is drawn in the shortest general form, Σ(Ly·X) always as "0.00"; the first not at all without X walls.
TEST(RigidityTable, SumTextsOnThePage) {
  struct Case {
    double sumLxY;
    double sumLx;
    QString lxyText;  // null: not drawn
    double sumLyX;
    QString lyxText;
  };
  const Case cases[] = {
      {48.03, 5.46, "48.03", 48.1, "48.10"},
      {48.1, 5.46, "48.1", 0, "0.00"},
      {48, 5.46, "48", 3, "3.00"},
      {0, 0, QString(), 0, "0.00"},
  };
  for (const Case& c : cases) {
    auto p = Project(1, 910);
    p->Calc.BearingQuantityPerLineX[Floor1F][kEccSumY] = c.sumLx;
    p->Balance.RigidityMomentsY[Floor1F][kEccSumY] = c.sumLxY;
    p->Balance.RigidityMomentsX[Floor1F][kEccSumX] = c.sumLyX;
    RecordingCanvas canvas;
    DrawRigidityTable(canvas, *p, Floor1F);
    QString lxy, lyx;
    for (const Text& t : Texts(canvas)) {
      if (t.x == 890 && t.y == 1072) lxy = t.text;
      if (t.x == 716 && t.y == 21) lyx = t.text;
    }
    EXPECT_EQ(lxy, c.lxyText) << c.sumLxY;
    EXPECT_EQ(lyx, c.lyxText) << c.sumLyX;
  }
}

// Lx 3.64 on Y1 and 1.82 on Y27, 910 module: Σ(Lx·Y) = 3.31 + 44.72, Ys = 8.80; the line Y1 then lies
// 7.89 from the centre, its term 3.64 × 7.89² = 226.597644 stored as 226.60.
TEST(RigidityTable, CentreAndTorsionOfTwoLines) {
  auto p = Project(1, 910);
  SetLx(*p, Floor1F, {{105, 3.64}, {1, 1.82}});
  SetLy(*p, Floor1F, {{5, 2.0}});
  SetEccentricityPlanOrigin(*p);
  RunFloor(*p, Floor1F);
  const BalanceResults& b = p->Balance;
  EXPECT_DOUBLE_EQ(b.RigidityMomentsY[Floor1F][105], 3.31);
  EXPECT_DOUBLE_EQ(b.RigidityMomentsY[Floor1F][1], 44.72);
  EXPECT_EQ(FormatGeneral(b.RigidityMomentsY[Floor1F][kEccSumY]), "48.03");
  EXPECT_DOUBLE_EQ(b.Eccentricity[Floor1F].RigidityCentreY, 8.80);
  EXPECT_DOUBLE_EQ(b.Eccentricity[Floor1F].RigidityCentreX, 0.91);
  EXPECT_DOUBLE_EQ(b.TorsionDistancesY[Floor1F][105], 7.89);
  EXPECT_DOUBLE_EQ(b.TorsionTermsY[Floor1F][105], 226.60);
  // A wall line through the centre: distance and term 0, a dimension line of length 0.
  EXPECT_DOUBLE_EQ(b.TorsionDistancesX[Floor1F][5], 0);
  EXPECT_DOUBLE_EQ(b.TorsionTermsX[Floor1F][5], 0);
  EXPECT_EQ(b.TorsionDimX[Floor1F].Ends[1], b.Eccentricity[Floor1F].RigidityCentrePixelX);
  EXPECT_EQ(b.TorsionDimX[Floor1F].Labels[1], "0.00");
  // Lines without walls keep their Ȳ; vertical lines without walls keep X̄ = 0.
  EXPECT_DOUBLE_EQ(b.TorsionDistancesY[Floor1F][50], RoundFixed(std::abs((109 - 50) * 0.91 / 4 - 8.80), 2));
  EXPECT_DOUBLE_EQ(b.TorsionDistancesX[Floor1F][6], 0);
}

// Module 1000: a Y dimension line to a wall line 64 px from the centre is labelled 2.00, as its Ȳ.
TEST(TorsionTable, LabelsEqualTheTableValues) {
  auto p = Project(1, 1000);
  SetLx(*p, Floor1F, {{109, 1.0}, {101, 1.0}});  // y 1056 and 992: centre at 1024
  SetLy(*p, Floor1F, {{1, 1.0}});
  SetEccentricityPlanOrigin(*p);
  RunFloor(*p, Floor1F);
  const BalanceResults& b = p->Balance;
  EXPECT_EQ(b.Eccentricity[Floor1F].RigidityCentrePixelY, 1024);
  for (int k = 1; k <= 2; ++k) {
    const int j = (b.TorsionDimY[Floor1F].Ends[At(k)] - 184) / 8;
    EXPECT_EQ(b.TorsionDimY[Floor1F].Labels[At(k)], FormatFixed(b.TorsionDistancesY[Floor1F][At(j)], 2)) << k;
  }
  EXPECT_EQ(b.TorsionDimY[Floor1F].Labels[1], "1.00");
  // X0 carries walls: a torsion dimension line (no rigidity one).
  EXPECT_EQ(b.TorsionDimX[Floor1F].Ends[1], 64);
  EXPECT_EQ(b.RigidityDimX[Floor1F].Ends[1], 0);
  RecordingCanvas c;
  DrawTorsionTable(c, *p, Floor1F);
  EXPECT_EQ(c.CallsOf(CanvasOp::Line).size(), 3u);  // X0, and lines Y0 and Y2 (y 1056 and 992)
}

// No ΣLy: no centre, no mark; the torsion is measured from the origin and its lines start at 0.
TEST(RigidityCentre, NoneWithoutWallsAlongY) {
  auto p = Project(1, 910);
  SetLx(*p, Floor1F, {{105, 3.64}});
  SetLy(*p, Floor1F, {});
  p->Balance.Eccentricity[Floor1F].RigidityCentrePixelX = 99;  // left by an earlier run
  SetEccentricityPlanOrigin(*p);
  RunFloor(*p, Floor1F);
  const FloorEccentricity& e = p->Balance.Eccentricity[Floor1F];
  EXPECT_EQ(e.RigidityCentreX, 0);
  EXPECT_EQ(e.RigidityCentreY, 0);
  EXPECT_EQ(e.RigidityCentrePixelX, 0);
  EXPECT_EQ(e.RigidityCentrePixelY, 0);
  EXPECT_DOUBLE_EQ(p->Balance.TorsionDistancesY[Floor1F][105], 0.91);
  RecordingCanvas c;
  PaintTorsionPage(c, *p, Floor1F);
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Ellipse)) EXPECT_NE(call.Brush.Color, clRed);
  const auto lines = c.CallsOf(CanvasOp::Line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().Y1, 0);  // from the box's top edge down to line Y1
  EXPECT_EQ(lines.back().Y2, 1024);
  // Both torsion sums are drawn, Σ(Ly·X̄²) though 0; Σ(Lx·Ȳ²) = 3.64 × 0.91² = 3.014…
  bool lxSum = false, lySum = false;
  for (const Text& t : Texts(c)) {
    lxSum |= t == Text{890, 1072, "3.01"};
    lySum |= t == Text{716, 21, "0.00"};
  }
  EXPECT_TRUE(lxSum);
  EXPECT_TRUE(lySum);
}

// Extents: the floors present, a floor without columns keeps 864 and 64, the 2F pages stack from the 2F's own.
TEST(EccentricityPlanOrigin, ColumnExtentsOfTheFloorsPresent) {
  auto p = Project(2, 910);
  AddColumn(*p, Floor1F, 128, 800);
  AddColumn(*p, Floor1F, 416, 896);
  p->Columns[Floor1F][3] = PlanColumn{600, 40, 2, 0, 0, 0};  // beyond the count
  SetEccentricityPlanOrigin(*p);
  const BalanceResults& b = p->Balance;
  EXPECT_EQ(b.ColumnExtentMaxXOfFloor[Floor1F], 416);
  EXPECT_EQ(b.ColumnExtentMinYOfFloor[Floor1F], 800);
  EXPECT_EQ(b.ColumnExtentMaxXOfFloor[Floor2F], 64);
  EXPECT_EQ(b.ColumnExtentMinYOfFloor[Floor2F], 864);
  EXPECT_EQ(b.ColumnExtentMaxX, 416);
  EXPECT_EQ(b.ColumnExtentMinY, 800);
  EXPECT_EQ(DimensionExtentMaxX(*p, Floor2F), 64);
  EXPECT_EQ(DimensionExtentMinY(*p, Floor1F), 800);

  AddColumn(*p, Floor2F, 480, 320);
  AddColumn(*p, Floor2F, 96, 768);
  SetEccentricityPlanOrigin(*p);
  EXPECT_EQ(b.ColumnExtentMaxX, 480);
  EXPECT_EQ(b.ColumnExtentMinY, 320);
  EXPECT_EQ(b.ColumnExtentMinYOfFloor[Floor2F], 320);

  // One storey: the 2F columns count for nothing and the per-floor extents are 0.
  p->StoreyCount = 1;
  p->ColumnCount[Floor1F] = 500;  // a damaged count reads no slot beyond the list
  SetEccentricityPlanOrigin(*p);
  EXPECT_EQ(b.ColumnExtentMaxX, 600);
  EXPECT_EQ(b.ColumnExtentMinY, 40);
  EXPECT_EQ(b.ColumnExtentMaxXOfFloor, (PerFloor<int>{0, 0}));
  EXPECT_EQ(b.ColumnExtentMinYOfFloor, (PerFloor<int>{0, 0}));
}

// A topmost column at y 32: the rigidity rows run 160, 144, ... and leave the row at 0 out, so the 11th line
// stands at -16; the torsion rows (144, 128, ...) leave it out on the 1F and keep it on the 2F.
TEST(EccentricityPlanOrigin, TopmostColumnAtTheTopGridLine) {
  auto p = Project(2, 910);
  AddColumn(*p, Floor1F, 96, 32);
  AddColumn(*p, Floor2F, 96, 32);
  SetLx(*p, Floor1F, {{109, 1.0}});
  SetLx(*p, Floor2F, {{109, 1.0}});
  for (Floor f : {Floor1F, Floor2F}) {
    auto& t = p->Calc.BearingQuantityPerLineY[f];
    for (int i = 2; i <= 77; ++i) t[At(i)] = 1.0;  // X1 .. X19 at every quarter
    t[kEccSumX] = 76;
  }
  SetEccentricityPlanOrigin(*p);
  for (Floor f : {Floor1F, Floor2F}) RunFloor(*p, f);
  const BalanceResults& b = p->Balance;
  for (Floor f : {Floor1F, Floor2F}) {
    const auto& rows = b.RigidityDimX[f].Places;
    EXPECT_EQ(rows[1], 160);
    EXPECT_EQ(rows[10], 16);
    EXPECT_EQ(rows[11], -16);
    EXPECT_EQ(rows[76], 176 - 16 * 77);  // k = 77
    EXPECT_EQ(rows[77], 0);  // nothing after the last of 76
  }
  EXPECT_EQ(b.TorsionDimX[Floor1F].Places[9], 16);
  EXPECT_EQ(b.TorsionDimX[Floor1F].Places[10], -16);
  EXPECT_EQ(b.TorsionDimX[Floor2F].Places[10], 0);
  EXPECT_EQ(b.TorsionDimX[Floor2F].Places[11], -16);
  // The 76 rigidity lines are all drawn, the 11th on row -16.
  RecordingCanvas c;
  DrawRigidityTable(c, *p, Floor1F);
  const auto lines = c.CallsOf(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 76u);
  EXPECT_EQ(lines[10].Y1, -16);
}

// A small house on the 985 module, worked by hand: lines Y0 (j 109), even j 100 and odd j 97 along X;
// X0 and i = 2..5 (every i mod 4) along Y; columns at (128, 800) and (224, 864).
//   Y(j) = (109 - j) × 0.24625: j 100 → 2.21625 → 2.22, j 97 → 2.955 → 2.96; Lx·Y: 1.5 × 2.22 = 3.33,
//   3 × 2.96 = 8.88; Σ 12.21, ΣLx 6.50, Ys = 1.878… → 1.88.
//   X(i) = (i - 1) × 0.24625: 0.25, 0.49, 0.74, 0.99 (0.985 up); Ly·X: 0.50, 0.245 → 0.25, 0.74,
//   1.485 → 1.49; Σ 2.98, ΣLy 6.00, Xs = 0.4966… → 0.50.
//   Pixels: 0.50 × 32 / 0.985 + 64 = 80.24 → 80; 1056 − 1.88 × 32 / 0.985 = 994.92 → 995.
//   Ȳ = |Y − 1.88| with the exact Y: j 97 1.075 → 1.08 (term 3 × 1.1664 → 3.50), j 100 0.33625 → 0.34
//   (1.5 × 0.1156 → 0.17), j 109 1.88 (2 × 3.5344 → 7.07); Σ 3.50 → 3.67 → 10.74.
//   X̄ = |X − 0.50|: 0.50 (0.25), 0.25375 → 0.25 (2 × 0.0625 = 0.125 → 0.13), 0.0075 → 0.01 (0.00),
//   0.23875 → 0.24 (0.0576 → 0.06), 0.485 → 0.49 (1.5 × 0.2401 → 0.36); Σ 0.80.
class SmallHouse985 : public ::testing::Test {
 protected:
  void SetUp() override {
    p = Project(1, 985);
    SetLx(*p, Floor1F, {{109, 2.0}, {100, 1.5}, {97, 3.0}});
    SetLy(*p, Floor1F, {{1, 1.0}, {2, 2.0}, {3, 0.5}, {4, 1.0}, {5, 1.5}});
    AddColumn(*p, Floor1F, 128, 800);
    AddColumn(*p, Floor1F, 224, 864);
    auto& x = p->Calc.BearingWallSegments[Floor1F][DirX];
    x[1] = {64, 896, 128, 896, 25, 0, 0};
    x[2] = {640, 900, 680, 900, 37, 0, 0};  // past X19: no bar
    p->Calc.BearingWallSegmentCount[Floor1F][DirX] = 2;
    p->Calc.BearingWallSegments[Floor1F][DirY][1] = {64, 896, 64, 832, 37, 0, 0};
    p->Calc.BearingWallSegmentCount[Floor1F][DirY] = 1;
    ComputeRigidityPage(*p, Floor1F);
    ComputeTorsionPage(*p, grids, Floor1F);
  }
  std::unique_ptr<ProjectData> p;
  EccentricityWindowState grids;
};

TEST_F(SmallHouse985, StoredTablesListsAndCentre) {
  const BalanceResults& b = p->Balance;
  const Floor f = Floor1F;
  EXPECT_EQ(b.ColumnExtentMaxX, 224);
  EXPECT_EQ(b.ColumnExtentMinY, 800);
  const std::vector<std::tuple<int, double, double, double, double>> horizontal = {
      // j, Y, Lx·Y, Ȳ, Lx·Ȳ²
      {97, 2.96, 8.88, 1.08, 3.50}, {100, 2.22, 3.33, 0.34, 0.17}, {109, 0, 0, 1.88, 7.07}};
  for (auto [j, y, m, d, t] : horizontal) {
    EXPECT_DOUBLE_EQ(b.RigidityCoordsY[f][At(j)], y) << j;
    EXPECT_DOUBLE_EQ(b.RigidityMomentsY[f][At(j)], m) << j;
    EXPECT_DOUBLE_EQ(b.TorsionDistancesY[f][At(j)], d) << j;
    EXPECT_DOUBLE_EQ(b.TorsionTermsY[f][At(j)], t) << j;
  }
  EXPECT_DOUBLE_EQ(b.RigidityMomentsY[f][kEccSumY], 12.21);
  EXPECT_DOUBLE_EQ(b.TorsionTermsY[f][kEccSumY], 10.74);
  const std::vector<std::tuple<int, double, double, double, double>> vertical = {
      {1, 0, 0, 0.50, 0.25}, {2, 0.25, 0.50, 0.25, 0.13}, {3, 0.49, 0.25, 0.01, 0},
      {4, 0.74, 0.74, 0.24, 0.06}, {5, 0.99, 1.49, 0.49, 0.36}};
  for (auto [i, x, m, d, t] : vertical) {
    EXPECT_DOUBLE_EQ(b.RigidityCoordsX[f][At(i)], x) << i;
    EXPECT_DOUBLE_EQ(b.RigidityMomentsX[f][At(i)], m) << i;
    EXPECT_DOUBLE_EQ(b.TorsionDistancesX[f][At(i)], d) << i;
    EXPECT_DOUBLE_EQ(b.TorsionTermsX[f][At(i)], t) << i;
  }
  EXPECT_EQ(FormatFixed(b.RigidityMomentsX[f][kEccSumX], 2), "2.98");
  EXPECT_DOUBLE_EQ(b.TorsionTermsX[f][kEccSumX], 0.80);
  const FloorEccentricity& e = b.Eccentricity[f];
  EXPECT_DOUBLE_EQ(e.RigidityCentreX, 0.50);
  EXPECT_DOUBLE_EQ(e.RigidityCentreY, 1.88);
  EXPECT_EQ(e.RigidityCentrePixelX, 80);
  EXPECT_EQ(e.RigidityCentrePixelY, 995);
  // The tallies are read, not written.
  EXPECT_DOUBLE_EQ(p->Calc.BearingQuantityPerLineX[f][kEccSumY], 6.5);
  EXPECT_DOUBLE_EQ(p->Calc.BearingQuantityPerLineY[f][kEccSumX], 6.0);

  // Rigidity lists: rows 944 − 16k, ends right of X0, Y ends with Y0 last and labelled "0".
  const EccDimListX& rx = b.RigidityDimX[f];
  EXPECT_EQ((std::vector<int>(rx.Ends.begin() + 1, rx.Ends.begin() + 6)), (std::vector<int>{72, 80, 88, 96, 0}));
  EXPECT_EQ((std::vector<int>(rx.Places.begin() + 1, rx.Places.begin() + 5)), (std::vector<int>{928, 912, 896, 880}));
  EXPECT_EQ((std::vector<QString>(rx.Labels.begin() + 1, rx.Labels.begin() + 6)),
            (std::vector<QString>{"0.25", "0.49", "0.74", "0.99", "0"}));
  EXPECT_EQ((std::vector<int>(rx.LabelLefts.begin() + 1, rx.LabelLefts.begin() + 6)),
            (std::vector<int>{70, 74, 78, 82, 0}));
  EXPECT_EQ((std::vector<int>(rx.LabelTops.begin() + 1, rx.LabelTops.begin() + 5)),
            (std::vector<int>{915, 899, 883, 867}));
  const EccDimListY& ry = b.RigidityDimY[f];
  EXPECT_EQ((std::vector<int>(ry.Ends.begin() + 1, ry.Ends.begin() + 5)), (std::vector<int>{960, 984, 1056, 0}));
  EXPECT_EQ((std::vector<int>(ry.Places.begin() + 1, ry.Places.begin() + 4)), (std::vector<int>{256, 272, 288}));
  EXPECT_EQ((std::vector<double>(ry.Values.begin() + 1, ry.Values.begin() + 4)), (std::vector<double>{2.96, 2.22, 0}));
  EXPECT_EQ((std::vector<QString>(ry.Labels.begin() + 1, ry.Labels.begin() + 4)),
            (std::vector<QString>{"2.96", "2.22", "0"}));
  EXPECT_EQ((std::vector<int>(ry.LabelLefts.begin() + 1, ry.LabelLefts.begin() + 4)),
            (std::vector<int>{243, 259, 0}));
  EXPECT_EQ((std::vector<int>(ry.LabelTops.begin() + 1, ry.LabelTops.begin() + 4)),
            (std::vector<int>{1010, 1022, 0}));

  // Torsion lists: rows 928 − 16k, X0 included; Y ends bottom up; label tops (end + 995) / 2 − 8 to even.
  const EccDimListX& tx = b.TorsionDimX[f];
  EXPECT_EQ((std::vector<int>(tx.Ends.begin() + 1, tx.Ends.begin() + 7)), (std::vector<int>{64, 72, 80, 88, 96, 0}));
  EXPECT_EQ((std::vector<int>(tx.Places.begin() + 1, tx.Places.begin() + 6)),
            (std::vector<int>{912, 896, 880, 864, 848}));
  EXPECT_EQ((std::vector<QString>(tx.Labels.begin() + 1, tx.Labels.begin() + 6)),
            (std::vector<QString>{"0.50", "0.25", "0.01", "0.24", "0.49"}));
  EXPECT_EQ((std::vector<int>(tx.LabelLefts.begin() + 1, tx.LabelLefts.begin() + 7)),
            (std::vector<int>{64, 68, 72, 76, 80, 0}));
  const EccDimListY& ty = b.TorsionDimY[f];
  EXPECT_EQ((std::vector<int>(ty.Ends.begin() + 1, ty.Ends.begin() + 5)), (std::vector<int>{1056, 984, 960, 0}));
  EXPECT_EQ((std::vector<int>(ty.Places.begin() + 1, ty.Places.begin() + 4)), (std::vector<int>{272, 288, 304}));
  EXPECT_EQ((std::vector<QString>(ty.Labels.begin() + 1, ty.Labels.begin() + 4)),
            (std::vector<QString>{"1.88", "0.34", "1.08"}));
  EXPECT_EQ((std::vector<int>(ty.LabelTops.begin() + 1, ty.LabelTops.begin() + 5)),
            (std::vector<int>{1018, 982, 970, 0}));
}

TEST_F(SmallHouse985, RigidityPageFigures) {
  RecordingCanvas bg;
  PaintRigidityPage(bg, *p, Floor1F);
  RecordingCanvas c;
  DrawEccentricityWalls(c, *p, Floor1F, DirX);
  DrawEccentricityWalls(c, *p, Floor1F, DirY);
  const auto bars = c.CallsOf(CanvasOp::Rectangle);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ((std::array{bars[0].X1, bars[0].Y1, bars[0].X2, bars[0].Y2}), (std::array{66, 1054, 126, 1059}));
  EXPECT_EQ((std::array{bars[1].X1, bars[1].Y1, bars[1].X2, bars[1].Y2}), (std::array{61, 995, 67, 1053}));
  EXPECT_EQ(bars[0].Brush, (CanvasBrush{clGray, BrushStyle::Solid}));

  c.Clear();
  DrawRigidityTable(c, *p, Floor1F);
  const std::vector<Text> expected = {
      {860, 960, "2.96"}, {922, 960, "8.88"}, {828, 984, "2.22"}, {890, 984, "3.33"}, {860, 1056, "0.00"},
      {922, 1056, "0.00"}, {890, 1072, "12.21"},
      {64, 106, "0.00"}, {64, 54, "0.00"}, {72, 95, "0.25"}, {72, 43, "0.50"}, {80, 84, "0.49"}, {80, 32, "0.25"},
      {88, 73, "0.74"}, {88, 21, "0.74"}, {96, 106, "0.99"}, {96, 54, "1.49"}, {716, 21, "2.98"},
      // the dimension labels, X 8 px below their stored tops
      {70, 923, "0.25"}, {74, 907, "0.49"}, {78, 891, "0.74"}, {82, 875, "0.99"}, {243, 1010, "2.96"},
      {259, 1022, "2.22"},
      {762, 960, "3.00"}, {790, 984, "1.50"}, {762, 1056, "2.00"}, {762, 1072, "6.50"},
      {64, 154, "1.00"}, {72, 143, "2.00"}, {80, 132, "0.50"}, {88, 121, "1.00"}, {96, 154, "1.50"},
      {716, 121, "6.00"}};
  EXPECT_EQ(Texts(c), expected);
  const auto texts = c.CallsOf(CanvasOp::Text);
  EXPECT_EQ(texts.front().Brush, (CanvasBrush{clSilver, BrushStyle::Solid}));
  EXPECT_EQ(texts.front().Font, (CanvasFont{kPaintBoxFace, 9, clBlack}));
  EXPECT_EQ(texts[18].Font, (CanvasFont{kPlanTextFace, 9, clBlack}));
  EXPECT_EQ(texts[18].Brush.Color, clSilver);
  EXPECT_EQ(texts.back().Brush.Style, BrushStyle::Clear);

  const auto lines = c.CallsOf(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ((std::array{lines[0].X1, lines[0].Y1, lines[0].X2, lines[0].Y2}), (std::array{64, 928, 72, 928}));
  EXPECT_EQ((std::array{lines[5].X1, lines[5].Y1, lines[5].X2, lines[5].Y2}), (std::array{272, 1056, 272, 984}));
  const auto dots = c.CallsOf(CanvasOp::Ellipse);
  ASSERT_EQ(dots.size(), 12u);
  EXPECT_EQ((std::array{dots[0].X1, dots[0].Y1, dots[0].X2, dots[0].Y2}), (std::array{61, 925, 67, 931}));
  EXPECT_EQ(dots[0].Brush, (CanvasBrush{clBlack, BrushStyle::Solid}));
}

TEST_F(SmallHouse985, TorsionPageFigures) {
  RecordingCanvas c;
  DrawRigidityCentreMark(c, *p, Floor1F);
  DrawTorsionTable(c, *p, Floor1F);
  const std::vector<Text> expected = {
      {75, 977, "剛"},
      {860, 960, "1.08"}, {922, 960, "3.50"}, {828, 984, "0.34"}, {890, 984, "0.17"}, {828, 1056, "1.88"},
      {890, 1056, "7.07"}, {890, 1072, "10.74"},
      {762, 960, "3.00"}, {790, 984, "1.50"}, {762, 1056, "2.00"}, {762, 1072, "6.50"},
      {64, 106, "0.50"}, {64, 54, "0.25"}, {72, 95, "0.25"}, {72, 43, "0.13"}, {80, 84, "0.01"}, {80, 32, "0.00"},
      {88, 73, "0.24"}, {88, 21, "0.06"}, {96, 106, "0.49"}, {96, 54, "0.36"}, {716, 21, "0.80"},
      {64, 154, "1.00"}, {72, 143, "2.00"}, {80, 132, "0.50"}, {88, 121, "1.00"}, {96, 154, "1.50"},
      {716, 121, "6.00"},
      {64, 907, "0.50"}, {68, 891, "0.25"}, {72, 875, "0.01"}, {76, 859, "0.24"}, {80, 843, "0.49"},
      {259, 1018, "1.88"}, {275, 982, "0.34"}, {291, 970, "1.08"}};
  EXPECT_EQ(Texts(c), expected);
  const auto texts = c.CallsOf(CanvasOp::Text);
  EXPECT_EQ(texts[0].Font, (CanvasFont{kPlanTextFace, 10, clRed}));
  for (std::size_t k = 1; k < texts.size(); ++k) {
    EXPECT_EQ(texts[k].Brush, (CanvasBrush{clSilver, BrushStyle::Solid})) << k;
    EXPECT_EQ(texts[k].Font, (CanvasFont{kPlanTextFace, 9, clBlack})) << k;
  }
  const auto discs = c.CallsOf(CanvasOp::Ellipse);
  EXPECT_EQ((std::array{discs[0].X1, discs[0].Y1, discs[0].X2, discs[0].Y2}), (std::array{75, 990, 85, 1000}));
  EXPECT_EQ(discs[0].Pen.Color, clRed);
  const auto lines = c.CallsOf(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ((std::array{lines[0].X1, lines[0].Y1, lines[0].X2, lines[0].Y2}), (std::array{80, 912, 64, 912}));
  EXPECT_EQ((std::array{lines[7].X1, lines[7].Y1, lines[7].X2, lines[7].Y2}), (std::array{304, 995, 304, 960}));
  EXPECT_EQ(c.Brush(), (CanvasBrush{clSilver, BrushStyle::Solid}));
}

// The upper floor's page differs at line Y0, at Σ(Ly·X) and at the Ly of line X19.
TEST(RigidityTable, UpperFloorPlaces) {
  auto p = Project(2, 910);
  SetLx(*p, Floor2F, {{109, 1.0}});
  SetLy(*p, Floor2F, {{77, 1.0}});
  SetEccentricityPlanOrigin(*p);
  RunFloor(*p, Floor2F);
  RecordingCanvas c;
  DrawRigidityTable(c, *p, Floor2F);
  std::vector<Text> got = Texts(c);
  const auto drawn = [&](const Text& t) { return std::find(got.begin(), got.end(), t) != got.end(); };
  EXPECT_TRUE(drawn({828, 1056, "0.00"}));
  EXPECT_TRUE(drawn({890, 1056, "0.00"}));
  EXPECT_TRUE(drawn({724, 21, "17.29"}));
  EXPECT_TRUE(drawn({708, 154, "1.00"}));  // Ly of X19 (i mod 4 = 1)
  c.Clear();
  DrawTorsionTable(c, *p, Floor2F);
  got = Texts(c);
  EXPECT_TRUE(drawn({828, 1056, "0.00"}));  // Ȳ of line Y0 stands in the even column on both floors
  EXPECT_TRUE(drawn({708, 154, "1.00"}));
  EXPECT_TRUE(drawn({716, 21, "0.00"}));
}

}  // namespace

namespace {

// The project reset clears the centres and their pixels, and leaves the tables, lists, origins and extents
// for the sheets to print as the last run left them.
TEST(EccentricityReset, ClearsTheCentresOnly) {
  auto p = Project(1, 910);
  SetLx(*p, Floor1F, {{105, 3.64}, {1, 1.82}});
  SetLy(*p, Floor1F, {{5, 2.0}});
  AddColumn(*p, Floor1F, 128, 800);
  SetEccentricityPlanOrigin(*p);
  RunFloor(*p, Floor1F);
  const BalanceResults before = p->Balance;
  ASSERT_NE(before.Eccentricity[Floor1F].RigidityCentrePixelY, 0);
  ResetProjectData(*p);
  const BalanceResults& b = p->Balance;
  EXPECT_EQ(b.Eccentricity[Floor1F].RigidityCentreX, 0);
  EXPECT_EQ(b.Eccentricity[Floor1F].RigidityCentreY, 0);
  EXPECT_EQ(b.Eccentricity[Floor1F].RigidityCentrePixelX, 0);
  EXPECT_EQ(b.Eccentricity[Floor1F].RigidityCentrePixelY, 0);
  EXPECT_EQ(b.RigidityMomentsY, before.RigidityMomentsY);
  EXPECT_EQ(b.RigidityCoordsX, before.RigidityCoordsX);
  EXPECT_EQ(b.RigidityDimX, before.RigidityDimX);
  EXPECT_EQ(b.RigidityDimY, before.RigidityDimY);
  EXPECT_EQ(b.TorsionDistancesY, before.TorsionDistancesY);
  EXPECT_EQ(b.TorsionTermsY, before.TorsionTermsY);
  EXPECT_EQ(b.TorsionDimX, before.TorsionDimX);
  EXPECT_EQ(b.TorsionDimY, before.TorsionDimY);
  EXPECT_EQ(b.ColumnExtentMinY, before.ColumnExtentMinY);
  EXPECT_EQ(b.RigidityPlanOriginY, 1056);
}

}  // namespace
