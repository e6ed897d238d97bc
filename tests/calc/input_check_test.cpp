// A check request on small houses writes exactly the findings, closing lines and button states their input
// calls for, warnings never lifting another finding's block; core only.

#include <gtest/gtest.h>

#include <functional>

#include "CalcFixtures.h"
#include "calc/InputCheck.h"

namespace {

using Buttons = std::array<bool, 5>;  // Button1, 3, 4, 5, 6

// A house whose every floor has key-plan walls, bearing walls ending on
// columns and quasi-bearing walls in both directions, and its rectangles.
std::unique_ptr<ProjectData> CompleteHouse(int storeys) {
  auto p = CalcProject(storeys);
  for (Floor f : {Floor1F, Floor2F}) {
    if (f == Floor2F && storeys == 1) continue;
    for (Dir d : {DirX, DirY}) {
      PlanBuilder b{*p, f, d};
      p->PlanWallCount[f][d] = 1;
      b.Panel(d == DirX ? 896 : 64, 64, 128, 1);
      b.Quasi(d == DirX ? 832 : 128, 64, 128, 1, 100);
    }
    // Columns on the ends of both directions' walls.
    for (const auto& [x, y] : {std::pair{64, 896}, {128, 896}, {64, 864}, {64, 800}}) {
      const int n = ++p->ColumnCount[f];
      p->Columns[f][static_cast<std::size_t>(n)] = PlanColumn{x, y, 2, 0, 0, 0};
    }
    p->QuarterRectCount[f] = 1;
    p->CentroidRectCount[f] = 1;
  }
  return p;
}

GeneralItemsInput Items(int storeys) {
  GeneralItemsInput in;
  in.Edit[3] = QStringLiteral("S邸");
  in.Edit[7] = QStringLiteral("30.5");
  in.Edit[8] = QStringLiteral("0.0");  // a floor area typed as 0.0 counts as given
  in.ListIndex[1] = storeys - 1;       // none chosen for 0
  return in;
}

struct CheckCase {
  const char* name;
  int storeys;
  std::function<void(ProjectData&)> change;
  QStringList lines;
  Buttons buttons;
};

const QString kShow = QStringLiteral("壁量・四分割法・柱小径計算結果を表示します！");
const QString kStop = QStringLiteral("壁量・四分割法・柱小径計算結果を中止します！");
const QString kStopDirectBelow = QStringLiteral("直下率計算結果を中止します！");
const QString kWallRatioLow = QStringLiteral("壁直下率が60%未満です。プラン修正が必要です。しかし");
const QString kColumnRatioLow = QStringLiteral("柱直下率が50%未満です。プラン修正が必要です。しかし");

// The ratios as the direct-below calculation leaves them: with no counted
// upper column the column ratio is 0 and its text "－".
void SetDirectBelowRatios(ProjectData& p, double wall, double column, int columns) {
  p.Balance.WallDirectBelowRatio = wall;
  p.Balance.ColumnDirectBelowRatio = column;
  p.Balance.DirectBelowColumnTotal = columns;
  p.Balance.ColumnDirectBelowRatioText = columns == 0 ? QStringLiteral("－") : QString::number(column, 'f', 2);
}

void AddFiveKinds1FX(ProjectData& p) {
  PlanBuilder b{p, Floor1F, DirX};
  const int kinds[][2] = {{2, 0}, {3, 0}, {1, 1}, {2, 1}};  // panels 2.5, 1.6; braces 3.0, 2.0
  int line = 768;
  for (const auto& k : kinds) {
    if (k[1] == 0)
      b.Panel(line, 64, 128, k[0]);
    else
      b.Brace(line, 64, 128, k[0], 1);
    b.Column(line, 64);
    b.Column(line, 128);
    line -= 32;
  }
}

const std::vector<CheckCase>& CheckCases() {
  static const std::vector<CheckCase> cases = {
      {"one storey complete", 1, [](ProjectData&) {},
       {QStringLiteral("平屋建では直下率計算書は不要"), kShow}, {true, true, true, false, true}},
      {"two storeys complete", 2, [](ProjectData&) {}, {kShow}, {true, true, true, true, true}},
      {"walls written twice in one list block, whatever their order and kind", 2,
       [](ProjectData& p) {
         PlanBuilder(p, Floor2F, DirY).Quasi(128, 128, 64, 2, 100);  // the other end first
         PlanBuilder(p, Floor1F, DirX).Panel(896, 64, 128, 2);
         PlanBuilder(p, Floor1F, DirX).Brace(896, 64, 128, 1, 1);  // on the panel's span: no copy
       },
       {QStringLiteral("2階　X2通 Y1を始点とするY方向面材準耐力壁が二重に入力されています！"),
        QStringLiteral("1階　Y0通 X0を始点とするX方向面材壁が二重に入力されています！"), kStop},
       {false, false, false, false, true}},
      {"the upper floor of one storey is not looked at for copies", 1,
       [](ProjectData& p) {
         PlanBuilder(p, Floor2F, DirX).Panel(896, 64, 128, 1);
         PlanBuilder(p, Floor2F, DirX).Panel(896, 64, 128, 1);
       },
       {QStringLiteral("平屋建では直下率計算書は不要"), kShow}, {true, true, true, false, true}},
      {"no storey count stops the calculations", 0, [](ProjectData&) {},
       {QStringLiteral("階数の入力がありません"), kStop}, {false, false, false, false, true}},
      {"a 1F opening off a column is listed twice", 2,
       [](ProjectData& p) {
         PlanBuilder b{p, Floor1F, DirX};
         b.Opening(896, 128, 192);  // first end on the wall's column, second on none
       },
       {QStringLiteral("1階　Y0通 X2を始点とするX方向開口が柱に接続していません！"),
        QStringLiteral("1階　Y0通 X2を始点とするX方向開口が柱に接続していません！"), kStopDirectBelow, kStop},
       {false, false, false, false, true}},
      {"more than four kinds warn but do not lift the opening's block", 2,
       [](ProjectData& p) {
         PlanBuilder(p, Floor1F, DirX).Opening(896, 128, 192);
         AddFiveKinds1FX(p);
       },
       {QStringLiteral("1階　Y0通 X2を始点とするX方向開口が柱に接続していません！"),
        QStringLiteral("1階　Y0通 X2を始点とするX方向開口が柱に接続していません！"),
        QStringLiteral("1階X方向の壁倍率が4種を超えています。4種以内とします！"),
        QStringLiteral("X方向1階の耐力壁種別数が4種を超えています。しかし、"), kStopDirectBelow, kStop},
       {false, false, false, false, true}},
      {"missing quasi walls warn but do not lift the key plan's block", 2,
       [](ProjectData& p) {
         p.PlanWallCount[Floor2F][DirX] = 0;
         p.PanelQuasiWallCount[Floor1F][DirX] = 0;
       },
       {QStringLiteral("２階X方向壁の入力が不十分です"), QStringLiteral("１階X方向準耐力壁等の入力が不十分です。しかし"),
        kStopDirectBelow, kShow},
       {true, true, true, true, true}},
      {"an opening over a wall blocks only the direct-below calculation", 2,
       [](ProjectData& p) { PlanBuilder(p, Floor2F, DirY).Opening(64, 64, 128); },
       {QStringLiteral("2階　X0通 Y1を始点とするY方向開口が壁と重複しています！"), kStopDirectBelow, kShow},
       {true, true, true, true, true}},
      {"direct-below ratios at their bounds give no line", 2,
       [](ProjectData& p) {
         p.Balance.WallDirectBelowRatio = 0.6;
         p.Balance.ColumnDirectBelowRatio = 0.5;
       },
       {kShow}, {true, true, true, true, true}},
      {"direct-below ratios inside their bounds warn", 2,
       [](ProjectData& p) {
         p.Balance.WallDirectBelowRatio = 0.59;
         p.Balance.ColumnDirectBelowRatio = 0.49;
         p.Balance.DirectBelowColumnTotal = 100;
       },
       {kWallRatioLow, kColumnRatioLow, kShow}, {true, true, true, true, true}},
      // Once this project's ratios are computed, 0 is a ratio like any other.
      {"computed direct-below ratios of 0 warn", 2,
       [](ProjectData& p) {
         SetDirectBelowRatios(p, 0, 0, 4);
         p.Calc.CalcDone_2Storey[6] = 1;
       },
       {kWallRatioLow, kColumnRatioLow, kShow}, {true, true, true, true, true}},
      {"direct-below ratios of 0 not computed give no line", 2,
       [](ProjectData& p) { SetDirectBelowRatios(p, 0, 0, 4); }, {kShow}, {true, true, true, true, true}},
      {"no counted upper column gives no column line", 2,
       [](ProjectData& p) {
         SetDirectBelowRatios(p, 0.8, 0, 0);
         p.Calc.CalcDone_2Storey[6] = 1;
       },
       {kShow}, {true, true, true, true, true}},
      {"a panel wall with a brace and a mud wall off a column is reported as a brace", 1,
       [](ProjectData& p) {
         PlanBuilder b{p, Floor1F, DirX};
         b.Panel(864, 64, 128, 3);
         b.Brace(864, 64, 128, 4, 1);
         b.Mud(864, 64, 128, 1);
       },
       // The flags are still clear when the one-storey remark is written.
       {QStringLiteral("平屋建では直下率計算書は不要"),
        QStringLiteral("1階　Y1通 X0を始点とするX方向筋カイが柱に接続していません！"), kStop},
       {false, false, false, false, true}},
      {"missing walls and rectangles block", 2,
       [](ProjectData& p) {
         p.PanelWallCount[Floor2F][DirY] = 0;
         p.QuarterRectCount[Floor2F] = 0;
         p.CentroidRectCount[Floor1F] = 0;
       },
       {QStringLiteral("２階Y方向耐力壁の入力が不十分です"), QStringLiteral("2階1/4矩形の入力が不十分です"),
        QStringLiteral("1階重心矩形の入力が不十分です"), kStop},
       {false, false, false, false, true}},
  };
  return cases;
}

TEST(InputCheck, SmallHouses) {
  for (const CheckCase& c : CheckCases()) {
    auto p = CompleteHouse(c.storeys);
    c.change(*p);
    p->CheckKeyPlanFlag = p->CheckWallPlanFlag = 1;
    const CheckRequestResult r = RunCheckRequest(*p, Items(c.storeys));
    ASSERT_TRUE(r.Refusal.isEmpty()) << c.name;
    EXPECT_EQ(r.Check.Lines, c.lines) << c.name << "\n" << r.Check.Lines.join('\n').toStdString();
    Buttons got{};
    int i = 0;
    for (int b : {1, 3, 4, 5, 6}) {
      ASSERT_TRUE(r.Check.ButtonEnabled[static_cast<std::size_t>(b)].has_value()) << c.name;
      got[static_cast<std::size_t>(i++)] = *r.Check.ButtonEnabled[static_cast<std::size_t>(b)];
    }
    EXPECT_EQ(got, c.buttons) << c.name;
    EXPECT_TRUE(r.Check.SetMemoFont);
  }
}

TEST(InputCheck, MissingGeneralItems) {
  auto p = CompleteHouse(2);
  p->CheckKeyPlanFlag = p->CheckWallPlanFlag = 1;
  GeneralItemsInput in = Items(2);
  in.Edit[3] = QStringLiteral("0");  // a plan name of "0" counts as missing
  in.Edit[7].clear();
  in.Edit[8].clear();
  const CheckRequestResult r = RunCheckRequest(*p, in);
  EXPECT_EQ(r.Check.Lines, (QStringList{QStringLiteral("計画名の入力がありません"),
                                        QStringLiteral("1階壁量算定用床面積の入力忘れ"),
                                        QStringLiteral("2階壁量算定用床面積の入力忘れ"), kStopDirectBelow, kShow}));
  EXPECT_EQ(p->GeneralItemsText[3], QStringLiteral("0"));
  EXPECT_EQ(p->Calc.DirectBelowBlocked, 1);
  EXPECT_EQ(p->Calc.WallCalcBlocked, 0);
}

TEST(InputCheck, WithoutItsFlagsAGroupIsSkippedAndButtonsKeepTheirState) {
  auto p = CompleteHouse(2);
  p->CheckKeyPlanFlag = 0;
  p->CheckWallPlanFlag = 0;
  const CheckRequestResult r = RunCheckRequest(*p, Items(2));
  EXPECT_TRUE(r.Check.Lines.isEmpty());
  EXPECT_FALSE(r.Check.SetMemoFont);
  for (const auto& b : r.Check.ButtonEnabled) EXPECT_FALSE(b.has_value());
}

// A key-plan wall or opening over an earlier record of its list, wholly or by a stretch of the same line, is a
// finding of the direct-below group named by its first end; the buttons keep the states the other findings give
// (直下率計算 enabled, and refusing when clicked). Touching at an end and records of length 0 are no finding, nor is
// any of it looked at for one storey. Each case puts two records on one list: along X on y 640 from `a1` to `a2`
// (plan x), along Y on x 320 from 960 − a1 up to 960 − a2 (so that both name their first end X or Y (a1 − 64) / 32),
// with a column at every end so that no opening is off a column.
TEST(InputCheck, KeyPlanRecordsOverAnotherOfTheirList) {
  struct Pair {
    const char* what;
    int first[2], second[2];
    const char* how;  // the line's tail after the list's name; none when no finding
  };
  const Pair pairs[] = {
      {"written twice", {96, 224}, {96, 224}, "が二重に入力されています！"},
      {"over a stretch past its end", {96, 224}, {160, 288}, "が一部二重に入力されています！"},
      {"inside it", {96, 224}, {128, 192}, "が一部二重に入力されています！"},
      {"around it, from its start", {128, 192}, {128, 256}, "が一部二重に入力されています！"},
      {"touching at its end", {96, 224}, {224, 288}, nullptr},
      {"before it, touching its start", {160, 224}, {96, 160}, nullptr},
      {"two of length 0 at one point", {160, 160}, {160, 160}, nullptr},
      {"one of length 0 inside it", {96, 224}, {160, 160}, nullptr},
  };
  const auto record = [](Dir d, int a1, int a2, int kind) {
    return d == DirX ? PlanSegment{a1, 640, a2, 640, kind, 0, 0} : PlanSegment{320, 960 - a1, 320, 960 - a2, kind, 0, 0};
  };
  for (int storeys : {2, 1})
    for (Floor f : {Floor2F, Floor1F})
      for (bool openings : {false, true})
        for (Dir d : {DirX, DirY})
          for (const Pair& c : pairs) {
            if (storeys == 1 && f == Floor2F) continue;
            const std::string name = std::to_string(storeys) + " storeys, " + (f == Floor1F ? "1F " : "2F ") +
                                     (d == DirX ? "X " : "Y ") + (openings ? "openings " : "walls ") + c.what;
            auto p = CompleteHouse(storeys);
            SegmentList& list = openings ? p->Openings[f][d] : p->PlanWalls[f][d];
            int& count = openings ? p->OpeningCount[f][d] : p->PlanWallCount[f][d];
            for (const int* a : {c.first, c.second}) {
              list[static_cast<std::size_t>(++count)] = record(d, a[0], a[1], openings ? 3 : 0);
              for (int end : {a[0], a[1]}) {
                const PlanSegment s = record(d, end, end, 0);
                p->Columns[f][static_cast<std::size_t>(++p->ColumnCount[f])] = PlanColumn{s.X1, s.Y1, 2, 0, 0, 0};
              }
            }
            p->CheckKeyPlanFlag = p->CheckWallPlanFlag = 1;
            const CheckRequestResult r = RunCheckRequest(*p, Items(storeys));
            const bool finding = c.how && storeys == 2;
            QStringList expected;
            if (finding) {
              const int grid = (c.second[0] - 64) / 32;
              expected << (f == Floor1F ? QStringLiteral("1階　") : QStringLiteral("2階　")) +
                              (d == DirX ? QStringLiteral("Y8通 X%1を始点とするX方向") : QStringLiteral("X8通 Y%1を始点とするY方向")).arg(grid) +
                              (openings ? QStringLiteral("開口") : QStringLiteral("非耐力壁")) + QString::fromUtf8(c.how);
              expected << kStopDirectBelow;
            }
            expected << kShow;
            if (storeys == 1) expected.prepend(QStringLiteral("平屋建では直下率計算書は不要"));
            EXPECT_EQ(r.Check.Lines, expected) << name << "\n" << r.Check.Lines.join('\n').toStdString();
            EXPECT_EQ(r.Check.DirectBelowBlocked, finding ? 1 : 0) << name;
            for (int b : {1, 3, 4, 5, 6})
              EXPECT_EQ(r.Check.ButtonEnabled[static_cast<std::size_t>(b)], b != 5 || storeys == 2) << name << " Button" << b;
          }
}

TEST(InputCheck, PositionLinesUseTheShortestDecimal) {
  const struct {
    Floor f;
    Dir d;
    int x, y;
    const char* line;
  } cases[] = {
      {Floor2F, DirX, 160, 736, "2階　Y5通 X3T"},
      {Floor1F, DirX, 168, 792, "1階　Y3.25通 X3.25T"},
      {Floor1F, DirY, 80, 880, "1階　X0.5通 Y0.5T"},
      {Floor2F, DirY, 88, 32, "2階　X0.75通 Y27T"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PositionLine(c.f, c.d, c.x, c.y, QStringLiteral("T")), QString::fromUtf8(c.line)) << c.line;
}

}  // namespace
