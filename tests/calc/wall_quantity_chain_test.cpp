// A one-storey and a two-storey house worked by hand: after the wall-quantity chain every cell of the
// 壁量判定 grids and the stored requirements and shares are those of the working. Core only, no window.

#include <gtest/gtest.h>

#include "CalcFixtures.h"
#include "calc/CalcLauncher.h"
#include "calc/WallTables.h"

using namespace calc_test;

namespace {

const QString E;  // an empty cell

TEST(WallQuantityChain, OneStoreyHouseWorkedByHand) {
  auto owner = NewProject(1);
  ProjectData& p = *owner;
  p.FloorAreaText = {"50.00", "00.00"};  // legal area: ratio bucket 0.0 -> case 36_13, 平屋 14 cm/m²
  p.CalcFloorArea = {40, 0};
  p.ExposedArea[Floor1F] = {10, 12.4};
  p.WindCoefficient = 50;
  // The ground floor, 8 m x 5 m on module 1000 (32 px = 1.00 m; x 64 to 320, y 736 to 896). Multipliers:
  // panel kind 2 = 2.5, brace type 3 (30x90 single) = 1.5, quasi kind 2 = 1.6 x the reduction, at most
  // 1.5 on the ground floor.
  //   X: panel 2.5 on y 896 over 64 px (2.00 m)                       -> B 2.00 x 2.5  = 5.00
  //      quasi 1.6 x 0.75 = 1.2 on y 736 over 16 px (0.50 m)          -> Q 0.50 x 1.2  = 0.60
  //   Y: panel 2.5 on x 64 and brace 1.5 on x 320, 32 px (1.00 m) each -> B 2.50 + 1.50 = 4.00
  //      quasi 1.6 x 1.00 capped 1.5 on x 64 over 0.50 m (0.75) and
  //      quasi 1.6 x 0.50 = 0.8 on x 320 over 1.00 m (0.80)           -> Q 0.75 + 0.80 = 1.55
  // Tallies (m):      B      Q
  //   X 1F           5.00   0.60   design 5.60
  //   Y 1F           4.00   1.55   design 5.55
  p.GridModule = 1000;
  PlanBuilder x{p, Floor1F, DirX}, y{p, Floor1F, DirY};
  x.Panel(896, 64, 128, 2);
  x.Quasi(736, 64, 80, 2, 75);
  y.Panel(64, 32, 64, 2);
  y.Brace(320, 32, 64, 3, 1);
  y.Quasi(64, 96, 112, 2, 100);
  y.Quasi(320, 96, 128, 2, 50);
  BuildWallTables_1F(p);  // as the check request leaves them
  // What an earlier two-storey state left for the upper floor stays.
  p.Calc.SeismicRequired[Floor2F] = {3.5, 3.5};
  p.Calc.WindRequired[Floor2F] = {2.5, 2.5};
  p.Calc.GoverningRequired[Floor2F] = {3.5, 3.5};
  auto w = std::make_unique<CalcWindowState>();

  ASSERT_TRUE(RunWallQuantityCalculation(p, *w).Ok);

  // Earthquake: requirement 14 x 40 / 100 = 5.60 (X and Y).
  //   X: 5.60 / 5.60 = 1.00, an exact tie -> OK.   Y: 5.55 / 5.60 = 0.991 -> "0.99" NG.
  // Wind: 0.50 m/m²; X 10 x 0.5 = 5.00, 5.60 / 5.00 = 1.12 OK; Y 12.4 x 0.5 = 6.20, 5.55 / 6.20 = 0.895 -> "0.90" NG.
  // Quasi share: X governing 5.60 (earthquake), 0.60 / 5.60 = 0.107 -> "0.11" OK;
  //              Y governing 6.20 (wind), 1.55 / 6.20 = 0.25 OK.
  ExpectGrid(w->StringGrid3, 0, 1,
             {{"　階", "面積（㎡)", "数値(m/㎡)", "必要値(m)", "設計値(m)", "設/必", "判定"},
              {" 2F", E, E, E, E, E, E},
              {" 1F", "40.00", "0.14", "5.60", "5.60", "1.00", "OK"},
              {" 2F", E, E, E, E, E, E},
              {" 1F", "40.00", "0.14", "5.60", "5.55", "0.99", "NG"}},
             "StringGrid3");
  ExpectGrid(w->StringGrid4, 0, 1,
             {{"  階", "見付(㎡)", "数値(m/㎡)", "必要値(m)", "設計値(m)", "設/必", "判定"},
              {" 2F", E, E, E, E, E, E},
              {" 1F", "10.00", "0.50", "5.00", "5.60", "1.12", "OK"},
              {" 2F", E, E, E, E, E, E},
              {" 1F", "12.40", "0.50", "6.20", "5.55", "0.90", "NG"}},
             "StringGrid4");
  ExpectGrid(w->StringGrid9, 0, 0,
             {{E, E, E, E}, {"5.60", "0.60", "0.11", "OK"}, {E, E, E, E}, {"6.20", "1.55", "0.25", "OK"}},
             "StringGrid9");
  ExpectGrid(w->StringGrid5, 0, 0, {{E, E, E}, {"5.00", "0.60", "5.60"}, {E, E, E}, {"4.00", "1.55", "5.55"}},
             "StringGrid5");
  // The legal area was read by the lookup; the calculation area then replaces it.
  ExpectGrid(w->StringGrid2, 0, 1,
             {{"階", "床面積（㎡)", "小屋増分(㎡)", "床面積計(㎡)"}, {"2F", E, E, E}, {"1F", "40.00", "0.00", "40.00"}},
             "StringGrid2");
  ExpectGrid(w->StringGrid6, 1, 1,
             {{E, "該当早見表"},
              {"試算N0", "36_13"},
              {"早見表2F階高", "2800"},
              {"早見表1F階高", "2900"},
              {"平屋", "14"},
              {"2階建1階", "18"},
              {"2階建2階", "22"}},
             "StringGrid6");
  ExpectGrid(w->StringGrid7, 1, 0,
             {{"計画名", E}, {"屋根仕様", E}, {"外壁仕様", E}, {"階数", E}, {"2階小屋裏収納等", E},
              {"1階小屋裏収納等", E}, {"太陽光発電設備等", E}},
             "StringGrid7");
  ExpectGrid(w->StringGrid8, 0, 0,
             {{"試験邸", E}, {"金属板ぶき", E}, {"サイディング", E}, {"1", E}, {"なし　または当該階の1/8以下", E},
              {"なし　または当該階の1/8以下", E}, {"なし", E}},
             "StringGrid8");
  // The one-storey chain does not fill the attic grid.
  EXPECT_EQ(w->StringGrid1, CalcWindowState().StringGrid1);

  const CalcResults& c = p.Calc;
  EXPECT_DOUBLE_EQ(c.SeismicRequired[Floor1F][DirX], 5.6);
  EXPECT_DOUBLE_EQ(c.SeismicRequired[Floor1F][DirY], 5.6);
  EXPECT_DOUBLE_EQ(c.WindCoefficientPerM, 0.5);
  EXPECT_DOUBLE_EQ(c.WindRequired[Floor1F][DirX], 5.0);
  EXPECT_DOUBLE_EQ(c.WindRequired[Floor1F][DirY], 6.2);
  EXPECT_DOUBLE_EQ(c.GoverningRequired[Floor1F][DirX], 5.6);
  EXPECT_DOUBLE_EQ(c.GoverningRequired[Floor1F][DirY], 6.2);
  EXPECT_DOUBLE_EQ(c.QuasiShare[Floor1F][DirX], 0.6 / 5.6);
  EXPECT_DOUBLE_EQ(c.QuasiShare[Floor1F][DirY], 0.25);
  // Upper floor: requirements untouched, governing requirements 0.
  EXPECT_EQ(c.SeismicRequired[Floor2F][DirX], 3.5);
  EXPECT_EQ(c.WindRequired[Floor2F][DirY], 2.5);
  EXPECT_EQ(c.GoverningRequired[Floor2F][DirX], 0);
  EXPECT_EQ(c.GoverningRequired[Floor2F][DirY], 0);
  EXPECT_EQ(p.FloorArea[Floor1F], 40);
}

TEST(WallQuantityChain, TwoStoreyHouseWorkedByHand) {
  auto owner = NewProject(2);
  ProjectData& p = *owner;
  p.FloorAreaText = {"80.00", "40.00"};  // ratio 0.5 -> bucket 0.4 -> case 31_9: 2F 24, 1F 30 cm/m²
  p.CalcFloorArea = {80, 40};
  p.ExposedArea[Floor2F] = {12, 20};
  p.ExposedArea[Floor1F] = {30, 50};
  p.WindCoefficient = 50;
  // Ground floor 10 m x 8 m (x 64 to 384, y 640 to 896), upper floor 8 m x 5 m (x 64 to 320, y 736 to 896),
  // module 1000 (32 px = 1.00 m). Multipliers: panel kinds 1 = 3.7, 2 = 2.5, 3 = 1.6; braces 45x90 single
  // 2.0, 45x90 crossed 4.0, 90x90 crossed 5.0; bearing walls at most 7.0; quasi kinds 1 = 2.5, 2 = 1.6,
  // 3 = 0.9 times the reduction, at most 1.5 on the ground floor and without a cap above it.
  //   X 2F: panel 2.5 on y 896 over 2.00 m (5.00), crossed brace 4.0 on y 736 over 1.00 m (4.00)  B  9.00
  //         quasi 1.6 x 0.75 = 1.2 on y 736 over 0.50 m                                           Q  0.60
  //   Y 2F: panel 2.5 on x 64 over 2.00 m                                                        B  5.00
  //         quasi 2.5 x 1.00 on x 320 over 2.00 m, not capped                                      Q  5.00
  //   X 1F: panel 3.7 and crossed brace 4.0 on the same ends of y 896 merge into 7.7, capped 7.0,
  //         over 2.00 m (14.00); panel 1.6 on y 640 over 120 px = 3.75 m (6.00)                 B 20.00
  //         quasi 2.5 x 0.60 = 1.5 on y 896 over 2.00 m (3.00);
  //         quasi 0.9 x 0.88 = 0.792 on y 640 over 40 px = 1.25 m (0.99)                         Q  3.99
  //   Y 1F: crossed brace 5.0 on x 64 and on x 384, 2.00 m each                                  B 20.00
  //         quasi 1.6 x 0.90 = 1.44 on x 64 and on x 384, 4.00 m each (8 x 1.44 = 11.52);
  //         quasi 0.9 x 0.88 = 0.792 on x 224 over 1.25 m (0.99)                                 Q 12.51
  // Tallies (m):      B       Q      design
  //   X 2F           9.00    0.60    9.60
  //   X 1F          20.00    3.99   23.99
  //   Y 2F           5.00    5.00   10.00
  //   Y 1F          20.00   12.51   32.51
  p.GridModule = 1000;
  PlanBuilder x2{p, Floor2F, DirX}, y2{p, Floor2F, DirY}, x1{p, Floor1F, DirX}, y1{p, Floor1F, DirY};
  x2.Panel(896, 64, 128, 2);
  x2.Brace(736, 64, 96, 6, 3);
  x2.Quasi(736, 128, 144, 2, 75);
  y2.Panel(64, 32, 96, 2);
  y2.Quasi(320, 32, 96, 1, 100);
  x1.Panel(896, 64, 128, 1);
  x1.Brace(896, 64, 128, 6, 3);
  x1.Panel(640, 64, 184, 3);
  x1.Quasi(896, 160, 224, 1, 60);
  x1.Quasi(640, 224, 264, 3, 88);
  y1.Brace(64, 32, 96, 5, 3);
  y1.Brace(384, 32, 96, 5, 3);
  y1.Quasi(64, 96, 224, 2, 90);
  y1.Quasi(384, 96, 224, 2, 90);
  y1.Quasi(224, 32, 72, 3, 88);
  BuildWallTables_2F(p);  // as the check request leaves them
  BuildWallTables_1F(p);
  auto w = std::make_unique<CalcWindowState>();

  ASSERT_TRUE(RunWallQuantityCalculation(p, *w).Ok);

  // Earthquake: 2F 24 x 40 / 100 = 9.60, 1F 30 x 80 / 100 = 24.00.
  //   X 2F 9.60 / 9.60 = 1.00 OK (tie)        X 1F 23.99 / 24 = 0.9996 -> "1.00" NG
  //   Y 2F 10.00 / 9.60 = 1.0417 -> "1.04" OK   Y 1F 32.51 / 24 = 1.3546 -> "1.35" OK
  ExpectGrid(w->StringGrid3, 0, 1,
             {{"　階", "面積（㎡)", "数値(m/㎡)", "必要値(m)", "設計値(m)", "設/必", "判定"},
              {" 2F", "40.00", "0.24", "9.60", "9.60", "1.00", "OK"},
              {" 1F", "80.00", "0.30", "24.00", "23.99", "1.00", "NG"},
              {" 2F", "40.00", "0.24", "9.60", "10.00", "1.04", "OK"},
              {" 1F", "80.00", "0.30", "24.00", "32.51", "1.35", "OK"}},
             "StringGrid3");
  // Wind 0.50 m/m²: X 2F 6.00, X 1F 15.00, Y 2F 10.00, Y 1F 25.00.
  //   9.60 / 6 = 1.60; 23.99 / 15 = 1.5993 -> "1.60"; 10 / 10 = 1.00 (tie) OK; 32.51 / 25 = 1.3004 -> "1.30".
  ExpectGrid(w->StringGrid4, 0, 1,
             {{"  階", "見付(㎡)", "数値(m/㎡)", "必要値(m)", "設計値(m)", "設/必", "判定"},
              {" 2F", "12.00", "0.50", "6.00", "9.60", "1.60", "OK"},
              {" 1F", "30.00", "0.50", "15.00", "23.99", "1.60", "OK"},
              {" 2F", "20.00", "0.50", "10.00", "10.00", "1.00", "OK"},
              {" 1F", "50.00", "0.50", "25.00", "32.51", "1.30", "OK"}},
             "StringGrid4");
  // Governing: X 2F 9.60 and X 1F 24.00 (earthquake), Y 2F 10.00 and Y 1F 25.00 (wind).
  //   0.60 / 9.60 = 0.0625 -> "0.06"; 3.99 / 24 = 0.16625 -> "0.17";
  //   5.00 / 10 = 0.50 exactly -> OK; 12.51 / 25 = 0.5004 -> "0.50" NG.
  ExpectGrid(w->StringGrid9, 0, 0,
             {{"9.60", "0.60", "0.06", "OK"},
              {"24.00", "3.99", "0.17", "OK"},
              {"10.00", "5.00", "0.50", "OK"},
              {"25.00", "12.51", "0.50", "NG"}},
             "StringGrid9");
  ExpectGrid(w->StringGrid5, 0, 0,
             {{"9.00", "0.60", "9.60"}, {"20.00", "3.99", "23.99"}, {"5.00", "5.00", "10.00"},
              {"20.00", "12.51", "32.51"}},
             "StringGrid5");
  ExpectGrid(w->StringGrid2, 0, 1,
             {{"階", "床面積（㎡)", "小屋増分(㎡)", "床面積計(㎡)"},
              {"2F", "40.00", "0.00", "40.00"},
              {"1F", "80.00", "0.00", "80.00"}},
             "StringGrid2");
  // No attic is ever entered: every figure is 0 and only the "0" of the set-up shows.
  ExpectGrid(w->StringGrid1, 0, 1,
             {{"階", "床面積（m2)", "平均天井高(m)", "増分(h/2.1)", "計(m2)"},
              {"2F", "0", "0", "0", "0"},
              {"1F", "0", "0", "0", "0"}},
             "StringGrid1");
  ExpectGrid(w->StringGrid6, 1, 1,
             {{E, "該当早見表"},
              {"試算N0", "31_9"},
              {"早見表2F階高", "2900"},
              {"早見表1F階高", "3000"},
              {"平屋", "17"},
              {"2階建1階", "30"},
              {"2階建2階", "24"}},
             "StringGrid6");
  ExpectGrid(w->StringGrid8, 0, 0,
             {{"試験邸", E}, {"スレート屋根", E}, {"金属板張", E}, {"2", E}, {"なし　または当該階の1/8以下", E},
              {"なし　または当該階の1/8以下", E}, {"なし", E}},
             "StringGrid8");

  const CalcResults& c = p.Calc;
  EXPECT_DOUBLE_EQ(c.SeismicRequired[Floor2F][DirX], 9.6);
  EXPECT_DOUBLE_EQ(c.SeismicRequired[Floor2F][DirY], 9.6);
  EXPECT_DOUBLE_EQ(c.SeismicRequired[Floor1F][DirX], 24.0);
  EXPECT_DOUBLE_EQ(c.SeismicRequired[Floor1F][DirY], 24.0);
  EXPECT_DOUBLE_EQ(c.WindRequired[Floor2F][DirX], 6.0);
  EXPECT_DOUBLE_EQ(c.WindRequired[Floor1F][DirX], 15.0);
  EXPECT_DOUBLE_EQ(c.WindRequired[Floor2F][DirY], 10.0);
  EXPECT_DOUBLE_EQ(c.WindRequired[Floor1F][DirY], 25.0);
  EXPECT_DOUBLE_EQ(c.GoverningRequired[Floor2F][DirX], 9.6);
  EXPECT_DOUBLE_EQ(c.GoverningRequired[Floor1F][DirX], 24.0);
  EXPECT_DOUBLE_EQ(c.GoverningRequired[Floor2F][DirY], 10.0);
  EXPECT_DOUBLE_EQ(c.GoverningRequired[Floor1F][DirY], 25.0);
  EXPECT_DOUBLE_EQ(c.QuasiShare[Floor2F][DirX], 0.0625);
  EXPECT_DOUBLE_EQ(c.QuasiShare[Floor1F][DirX], 3.99 / 24);
  EXPECT_DOUBLE_EQ(c.QuasiShare[Floor2F][DirY], 0.5);
  EXPECT_DOUBLE_EQ(c.QuasiShare[Floor1F][DirY], 12.51 / 25);
  EXPECT_EQ(p.FloorArea, (PerFloor<double>{80, 40}));
}

// The chains list their steps in the order of the calculation; later steps of
// the quarter division and the column check are numbered around them.
TEST(WallQuantityChain, StepsInTheirOrder) {
  auto names = [](const CalcChain& chain) {
    QStringList out;
    for (const CalcStep& s : chain) out << QString::number(s.Number) + QLatin1Char(' ') + s.Name;
    return out;
  };
  EXPECT_EQ(names(OneStoreyWallChain()),
            (QStringList{"3 TallyBearingWallsX_1F", "4 TallyBearingWallsY_1F", "5 TallyQuasiWallsX_1F",
                         "6 TallyQuasiWallsY_1F", "9 DrawQuarterWallsX_1F", "10 DrawQuarterWallsY_1F",
                         "11 FillBuildingSummaryLabels", "12 FillBuildingSummaryValues",
                         "13 InitQuickTable", "14 LookUpQuickTable", "15 FillQuickTableGrid",
                         "16 FillCalcFloorAreaGrid", "17 FillWallTotalsGrid", "18 JudgeSeismicWallQuantity",
                         "19 JudgeWindWallQuantity", "20 JudgeQuasiWallShare", "22 CheckColumnDiameters_1F",
                         "23 DecomposeQuarterAreas_1F", "24 CalcSideEndRequired_1F", "25 FillSideEndRequiredGrid_1F",
                         "25 FillSideEndRequiredGrid_2F", "27 DrawQuarterWallsX_1F", "28 DrawQuarterWallsY_1F",
                         "29 TallySideEndWallsX_1F", "30 TallySideEndWallsY_1F", "31 FillWallRatioGrid"}));
  EXPECT_EQ(names(TwoStoreyWallChain()),
            (QStringList{"1 TallyBearingWallsX_2F", "2 TallyBearingWallsY_2F", "3 TallyBearingWallsX_1F",
                         "4 TallyBearingWallsY_1F", "9 TallyQuasiWallsX_2F", "10 TallyQuasiWallsY_2F",
                         "11 TallyQuasiWallsX_1F", "12 TallyQuasiWallsY_1F", "17 DrawQuarterWallsX_2F",
                         "18 DrawQuarterWallsY_2F", "19 DrawQuarterWallsX_1F", "20 DrawQuarterWallsY_1F",
                         "21 FillBuildingSummaryLabels",
                         "22 FillBuildingSummaryValues", "23 InitQuickTable", "24 LookUpQuickTable",
                         "25 FillQuickTableGrid", "26 FillAtticAreaGrid", "27 FillCalcFloorAreaGrid",
                         "28 FillWallTotalsGrid", "29 JudgeSeismicWallQuantity", "30 JudgeWindWallQuantity",
                         "31 JudgeQuasiWallShare", "34 CheckColumnDiameters_2F", "35 CheckColumnDiameters_1F",
                         "36 DecomposeQuarterAreas_2F", "37 CalcSideEndRequired_2F",
                         "38 FillSideEndRequiredGrid_2F", "39 DecomposeQuarterAreas_1F", "40 CalcSideEndRequired_1F",
                         "41 FillSideEndRequiredGrid_1F", "43 DrawQuarterWallsX_2F", "44 DrawQuarterWallsY_2F",
                         "45 TallySideEndWallsX_2F", "46 TallySideEndWallsY_2F", "48 DrawQuarterWallsX_1F",
                         "49 DrawQuarterWallsY_1F", "50 TallySideEndWallsX_1F", "51 TallySideEndWallsY_1F",
                         "52 FillWallRatioGrid"}));
}

// A lookup without a row ends the chain before the judgements: requirements and
// judgement grids stay as the last calculation left them.
TEST(WallQuantityChain, NoQuickTableRowStopsBeforeTheJudgements) {
  auto owner = NewProject(1);
  ProjectData& p = *owner;
  p.FloorAreaText = {"50.00", "00.00"};
  p.BaseShearCoefText = "0.3";
  p.Calc.SeismicRequired[Floor1F] = {7, 7};
  auto w = std::make_unique<CalcWindowState>();
  w->StringGrid3.SetCell(6, 2, "OK");
  const ResultGrid before3 = w->StringGrid3, before9 = w->StringGrid9;

  const StepOutcome r = RunWallQuantityCalculation(p, *w);

  EXPECT_FALSE(r.Ok);
  EXPECT_TRUE(r.Message.startsWith(QStringLiteral("早見表に該当する行がありません！"))) << r.Message.toStdString();
  EXPECT_EQ(w->StringGrid3, before3);
  EXPECT_EQ(w->StringGrid9, before9);
  EXPECT_EQ(p.Calc.SeismicRequired[Floor1F][DirX], 7);
}

TEST(WallQuantityChain, StoreyCountNeitherOneNorTwoRunsNothing) {
  for (int storeys : {0, 3}) {
    auto owner = NewProject(1);
    ProjectData& p = *owner;
    p.StoreyCount = storeys;
    p.FloorAreaText = {"50.00", "00.00"};
    auto w = std::make_unique<CalcWindowState>();
    const StepOutcome r = RunWallQuantityCalculation(p, *w);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Message, QStringLiteral("階数の入力がありません"));
    EXPECT_EQ(p.QuickRef.QuickTableCase, QString());
    EXPECT_EQ(w->StringGrid7, CalcWindowState().StringGrid7);
  }
}

// Flags: only the set of the storey count, and only when its floors have bearing walls.
TEST(WallQuantityChain, DoneFlagsOfTheStoreyCountOnly) {
  struct Case {
    int storeys;
    int walls1F, walls2F;  // bearing-wall table entries (X on 1F, Y on 2F)
    std::array<int, 7> one, two;
  };
  const Case cases[] = {
      {1, 3, 0, {0, 1, 1, 1, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 1}},
      // Upper-floor tables an earlier two-storey state left do not make the two-storey sheets printable.
      {1, 3, 2, {0, 1, 1, 1, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 1}},
      {1, 0, 2, {0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 1}},
      {2, 3, 2, {0, 0, 0, 0, 0, 0, 1}, {0, 1, 1, 1, 0, 0, 1}},
      {2, 3, 0, {0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.storeys << " storeys, " << c.walls1F << "/" << c.walls2F);
    auto owner = NewProject(c.storeys);
    ProjectData& p = *owner;
    p.Calc.CalcDone_1Storey = {0, 1, 1, 1, 1, 1, 1};  // [6] direct-below stays
    p.Calc.CalcDone_2Storey = {0, 1, 1, 1, 1, 1, 1};
    p.Calc.BearingWallCount[Floor1F][DirX] = c.walls1F;
    p.Calc.BearingWallCount[Floor2F][DirY] = c.walls2F;
    SetWallQuantityDoneFlags(p);
    EXPECT_EQ(p.Calc.CalcDone_1Storey, c.one);
    EXPECT_EQ(p.Calc.CalcDone_2Storey, c.two);
  }
}

}  // namespace
