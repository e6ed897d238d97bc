// The eccentricity button's chain: its steps in their order, and the bearing-wall
// segment lists it refreshes for the eccentricity window. Core only.

#include <gtest/gtest.h>

#include <QStringList>

#include "balance/BalanceLaunch.h"
#include "calc/WallTables.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"

namespace {

TEST(EccentricityChain, StepsInTheirOrder) {
  QStringList names;
  for (const CalcStep& s : EccentricityChain()) names << QString::number(s.Number) + QLatin1Char(' ') + s.Name;
  EXPECT_EQ(names, QStringList({"1 SetEccentricityPlanOrigin", "2 DrawQuarterWallsX_2F", "3 DrawQuarterWallsY_2F",
                                "4 DrawQuarterWallsX_1F", "5 DrawQuarterWallsY_1F", "6 CalcRigidityTable_2F",
                                "7 CalcRigidityCentre_2F", "8 CalcTorsionTable_2F",
                                "9 CalcGravityAndEccentricity_2F", "10 CalcRigidityTable_1F",
                                "11 CalcRigidityCentre_1F", "12 CalcTorsionTable_1F",
                                "13 CalcGravityAndEccentricity_1F", "14 FillGravityGrid_2F", "15 FillGravityGrid_1F"}));
}

// A wall placed after the last wall-quantity run reaches the segment lists
// through the eccentricity button alone.
TEST(EccentricityChain, RefreshesTheBearingWallSegments) {
  auto p = std::make_unique<ProjectData>();
  ResetProjectData(*p);
  p->StoreyCount = 1;
  p->PanelWallMultiplier = {0, 2.5, 0, 0, 0, 0, 0};
  p->PanelWalls[Floor1F][DirX][1] = PlacedWall{64, 896, 128, 896, 1, 0, 0};
  p->PanelWallCount[Floor1F][DirX] = 1;
  BuildWallTables_1F(*p);
  ASSERT_EQ(p->Calc.BearingWallCount[Floor1F][DirX], 1);
  ASSERT_EQ(p->Calc.BearingWallSegmentCount[Floor1F][DirX], 0);

  CalcWindowState w;
  EXPECT_TRUE(RunEccentricityCalculation(*p, w).Ok);
  EXPECT_EQ(p->Calc.BearingWallSegmentCount[Floor1F][DirX], 1);
  const BearingWallSegment& s = p->Calc.BearingWallSegments[Floor1F][DirX][1];
  EXPECT_EQ(s[0], 64);
  EXPECT_EQ(s[2], 128);
}

}  // namespace
