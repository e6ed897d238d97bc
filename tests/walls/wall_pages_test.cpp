// Page codes, wheel plans, the storey gate of the floor tabs, the texts of the
// tool columns and the activation's reading of the definition totals; core only.

#include <gtest/gtest.h>

#include "model/ProjectData.h"
#include "model/WallWindowState.h"
#include "walls/WallPages.h"

namespace {

PageCode Code(int value) { return static_cast<PageCode>(value); }

std::vector<int> Values(const std::vector<PageCode>& codes) {
  std::vector<int> v;
  for (PageCode c : codes) v.push_back(PageCodeValue(c));
  return v;
}

TEST(WallPages, PageCodes) {
  struct Case {
    WallPage page;
    int code1F, code2F;
  };
  const Case cases[] = {
      {WallPage::Definitions, 0, 0},    {WallPage::BearingWalls, 41, 42},
      {WallPage::QuasiWalls, 61, 62},   {WallPage::StructBlocks, 31, 32},
      {WallPage::QuarterRects, 21, 22}, {WallPage::CentroidRects, 51, 52},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PageCodeValue(WallPageCode(c.page, Floor1F)), c.code1F) << static_cast<int>(c.page);
    EXPECT_EQ(PageCodeValue(WallPageCode(c.page, Floor2F)), c.code2F) << static_cast<int>(c.page);
    EXPECT_EQ(IsWallPlanCode(Code(c.code1F)), c.code1F != 0);
    for (int code : {c.code1F, c.code2F}) {
      if (code == 0) continue;
      EXPECT_EQ(WallPageOf(Code(code)), c.page) << code;
      EXPECT_EQ(FloorOfPage(Code(code)), code == c.code2F ? Floor2F : Floor1F) << code;
    }
    // Activation names the plan shown; the definitions page names the centroid plan.
    const int expected2F = c.page == WallPage::Definitions ? 52 : c.code2F;
    EXPECT_EQ(PageCodeValue(WallActivationCode(c.page, Floor2F, Floor2F)), expected2F);
  }
  EXPECT_EQ(WallActivationCode(WallPage::Definitions, Floor2F, Floor1F), PageCode::CentroidRects1F);
  for (int code : {0, 11, 12, 23, 40, 43, 70, 71, -41}) {
    EXPECT_FALSE(IsWallPlanCode(Code(code))) << code;
    EXPECT_EQ(WallPageOf(Code(code)), WallPage::Definitions) << code;
  }
}

TEST(WallPages, WheelPlans) {
  struct Case {
    int active, zoom;
    std::vector<int> plans;
  };
  // The bearing and quasi plans of their current tabs always scroll; the block
  // plan by the page code at either zoom, quarter and centroid plans at 100 % only.
  const Case cases[] = {
      {41, 100, {41, 62}}, {61, 200, {41, 62}}, {31, 200, {41, 62, 31}}, {32, 100, {41, 62, 32}},
      {21, 100, {41, 62, 21}}, {22, 200, {41, 62}}, {51, 100, {41, 62, 51}}, {52, 200, {41, 62}},
      {11, 100, {41, 62}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Values(WallWheelPlans(PageCode::BearingWalls1F, PageCode::QuasiWalls2F, Code(c.active), c.zoom)),
              c.plans)
        << c.active << " " << c.zoom;
}

TEST(WallPages, Layouts) {
  EXPECT_EQ(WallPlanLayout100(), (WallPlanLayout{781, 980, 781, 980, 980, -1}));
  EXPECT_EQ(WallPlanLayout100(729).Width, 729);
  EXPECT_EQ(WallPlanLayout200(), (WallPlanLayout{1376, 1888, 1376, 1888, 1888, -1}));
}

TEST(WallPages, TotalsGiveBothMultiplierSets) {
  ProjectData p;
  p.WallWindow.Edit(39) = "1.5";
  p.WallWindow.Edit(43) = " 3 ";
  EXPECT_TRUE(ApplyWallTotals(p).empty());
  EXPECT_DOUBLE_EQ(p.PanelWallMultiplier[1], 6.1);
  EXPECT_DOUBLE_EQ(p.PanelWallMultiplier[2], 3.4);
  EXPECT_DOUBLE_EQ(p.PanelWallMultiplier[4], 1.5);
  EXPECT_DOUBLE_EQ(p.PanelQuasiWallMultiplier[3], 2.5);
  EXPECT_DOUBLE_EQ(p.PanelQuasiWallMultiplier[4], 3.0);
  EXPECT_EQ(p.PanelWallMultiplier[5], 0.0);
}

// A total that is no number keeps its multiplier, every other total is still
// read, and the message names each bad total.
TEST(WallPages, TotalThatIsNoNumberKeepsItsMultiplier) {
  ProjectData p;
  for (int k = 1; k <= 4; ++k) p.PanelWallMultiplier[k] = p.PanelQuasiWallMultiplier[k] = 9.0;
  p.WallWindow.Edit(37) = "2.5x";
  p.WallWindow.Edit(42) = "";
  const Reports reports = ApplyWallTotals(p);
  EXPECT_DOUBLE_EQ(p.PanelWallMultiplier[1], 6.1);
  EXPECT_DOUBLE_EQ(p.PanelWallMultiplier[2], 9.0);
  EXPECT_DOUBLE_EQ(p.PanelWallMultiplier[3], 2.5);
  EXPECT_DOUBLE_EQ(p.PanelQuasiWallMultiplier[3], 9.0);
  EXPECT_DOUBLE_EQ(p.PanelQuasiWallMultiplier[4], 0.0);
  // One warning that names every bad total; the activation goes on.
  EXPECT_EQ(reports, (Reports{{QStringLiteral("面材壁倍率-2の基準壁倍率計「2.5x」が数値ではありません。\r"
                                              "面材準耐-3の基準壁倍率計「」が数値ではありません。\r"
                                              "この倍率は前の値のままです。定義を訂正してください！"),
                               ReportKind::Warning, false}}));
}

// The floor tabs and floor buttons of the quarter-division and centroid pages
// take a pick on 1F in a one- or two-storey project and on 2F in a two-storey
// project only; every other page takes it whatever the storey count (the 2F
// structural-block plan is shown in a one-storey project too).
TEST(WallPages, StoreyGateOfTheFloorTabs) {
  struct Case {
    WallPage page;
    Floor floor;
    std::array<bool, 4> takes;  // storey counts 0, 1, 2, 3
  };
  const std::array<bool, 4> always{true, true, true, true};
  const Case cases[] = {
      {WallPage::QuarterRects, Floor1F, {false, true, true, false}},
      {WallPage::QuarterRects, Floor2F, {false, false, true, false}},
      {WallPage::CentroidRects, Floor1F, {false, true, true, false}},
      {WallPage::CentroidRects, Floor2F, {false, false, true, false}},
      {WallPage::StructBlocks, Floor1F, always},
      {WallPage::StructBlocks, Floor2F, always},
      {WallPage::BearingWalls, Floor2F, always},
      {WallPage::QuasiWalls, Floor2F, always},
  };
  for (const Case& c : cases)
    for (int storeys = 0; storeys < 4; ++storeys)
      EXPECT_EQ(WallFloorTakesPick(c.page, c.floor, storeys), c.takes[static_cast<std::size_t>(storeys)])
          << static_cast<int>(c.page) << " floor " << c.floor << " storeys " << storeys;
}

TEST(WallPages, ToolColumnsStartWithTheirTexts) {
  const WallToolTexts t = WallToolStartTexts();
  for (const QString& m : t.PanelMultipliers) EXPECT_EQ(m, "0.0");
  for (const QString& m : t.QuasiMultipliers) EXPECT_EQ(m, "0.0");
  EXPECT_EQ(t.Reductions, (std::array<QString, 5>{"0.15", "0.22", "0.39", "0.52", "1.0"}));
}

// The bearing-wall page shows the bearing totals, the quasi-wall page the quasi
// totals and the coefficients of the floor shown, never the heights beside them.
TEST(WallPages, PlacingPagesReadTheirDefinitionEdits) {
  WallWindowState w = WallWindowDefaults();
  for (int n = 36; n <= kWallLastStoredEdit; ++n) w.Edit(n) = QStringLiteral("e%1").arg(n);
  EXPECT_EQ(PlacingMultiplierTexts(w, WallPage::BearingWalls), (std::array<QString, 4>{"e36", "e37", "e38", "e39"}));
  EXPECT_EQ(PlacingMultiplierTexts(w, WallPage::QuasiWalls), (std::array<QString, 4>{"e40", "e41", "e42", "e43"}));
  EXPECT_EQ(PlacingMultiplierTexts(w, WallPage::StructBlocks), (std::array<QString, 4>{}));
  EXPECT_EQ(PlacingReductionTexts(w, Floor1F), (std::array<QString, 5>{"e54", "e55", "e56", "e57", "e58"}));
  EXPECT_EQ(PlacingReductionTexts(w, Floor2F), (std::array<QString, 5>{"e69", "e70", "e71", "e72", "e73"}));
}

}  // namespace
