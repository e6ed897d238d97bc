// Before the eccentricity sheets print, the gravity grids are refilled from the last calculation, the lower floor
// for one storey and both floors for two, without calculating again; core only.

#include <gtest/gtest.h>

#include "balance/Gravity.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "print/PrintRun.h"

namespace {

TEST(GravityPrintRefill, RefillsFromTheLastCalculationForTheStoreysShown) {
  for (int storeys : {1, 2}) {
    SCOPED_TRACE(storeys);
    auto p = std::make_unique<ProjectData>();
    ResetProjectData(*p);
    p->StoreyCount = storeys;
    p->GridModule = 910;
    p->Balance.ColumnExtentMaxX = 192;
    p->Balance.ColumnExtentMinY = 832;
    for (Floor f : {Floor1F, Floor2F}) {
      p->CentroidRects[f][1] = PlacedRect{64, 896, 128, 832, 4, 0, 0};
      p->CentroidRectCount[f] = 1;
      CalcGravityAndEccentricity(*p, f);
    }
    // The rectangle grows after the calculation: the sheets print the calculated area.
    p->CentroidRects[Floor1F][1].X2 = 192;
    CalcWindowState w;
    w.Fes.StringGrid23.SetCell(1, 0, QStringLiteral("kept"));

    RefillGroupGrids(5, *p, w);
    // 64 × 64 px on the 910 module: 4 · 0.8281 = 3.3124 → 3.31.
    EXPECT_EQ(w.Fes.StringGrid13.ColCount(), 3);
    EXPECT_EQ(w.Fes.StringGrid13.Cell(1, 0), QStringLiteral("A1-1"));
    EXPECT_EQ(w.Fes.StringGrid13.Cell(1, 3), QStringLiteral("3.31"));
    EXPECT_EQ(w.Fes.StringGrid23.Cell(1, 0), storeys == 2 ? QStringLiteral("A2-1") : QStringLiteral("kept"));
  }
}

}  // namespace
