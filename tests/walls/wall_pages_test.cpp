// Page codes, wheel plans and the activation's reading of the definition totals.

#include <gtest/gtest.h>

#include "model/ProjectData.h"
#include "walls/WallPages.h"

namespace {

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
    EXPECT_EQ(WallPageCode(c.page, Floor1F), c.code1F) << static_cast<int>(c.page);
    EXPECT_EQ(WallPageCode(c.page, Floor2F), c.code2F) << static_cast<int>(c.page);
    EXPECT_EQ(IsWallPlanCode(c.code1F), c.code1F != 0);
    // Activation names the plan shown; the definitions page names the centroid plan.
    const int expected2F = c.page == WallPage::Definitions ? 52 : c.code2F;
    EXPECT_EQ(WallActivationCode(c.page, Floor2F, Floor2F), expected2F);
  }
  EXPECT_EQ(WallActivationCode(WallPage::Definitions, Floor2F, Floor1F), 51);
  for (int code : {0, 11, 12, 23, 40, 43, 70, 71, -41}) EXPECT_FALSE(IsWallPlanCode(code)) << code;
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
    EXPECT_EQ(WallWheelPlans(41, 62, c.active, c.zoom), c.plans) << c.active << " " << c.zoom;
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
  EXPECT_TRUE(ApplyWallTotals(p).isEmpty());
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
  const QString message = ApplyWallTotals(p);
  EXPECT_DOUBLE_EQ(p.PanelWallMultiplier[1], 6.1);
  EXPECT_DOUBLE_EQ(p.PanelWallMultiplier[2], 9.0);
  EXPECT_DOUBLE_EQ(p.PanelWallMultiplier[3], 2.5);
  EXPECT_DOUBLE_EQ(p.PanelQuasiWallMultiplier[3], 9.0);
  EXPECT_DOUBLE_EQ(p.PanelQuasiWallMultiplier[4], 0.0);
  EXPECT_EQ(message,
            QStringLiteral("面材壁倍率-2の基準壁倍率計「2.5x」が数値ではありません。\r"
                           "面材準耐-3の基準壁倍率計「」が数値ではありません。\r"
                           "この倍率は前の値のままです。定義を訂正してください！"));
}

}  // namespace
