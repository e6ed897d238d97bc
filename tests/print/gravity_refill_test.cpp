// Before the eccentricity sheets print, the eccentricity steps run again and the gravity grids are refilled from
// that run, so the sheets print the rectangles as they are now; core only.

#include <gtest/gtest.h>

#include "balance/Gravity.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "print/PrintRun.h"

namespace {

TEST(GravityPrintRefill, RefillsFromARunOfTheCurrentRectangles) {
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
    // The rectangle grows after the calculation: the sheets print the grown area, not the old one.
    p->CentroidRects[Floor1F][1].X2 = 192;
    CalcWindowState w;

    EXPECT_EQ(RefillGroupGrids(5, *p, w), QString());
    // 128 × 64 px on the 910 module: 3.64 · 1.82 = 6.6248 → 6.62 (the old 64 × 64 gave 3.31).
    EXPECT_EQ(w.Fes.StringGrid13.ColCount(), 3);
    EXPECT_EQ(w.Fes.StringGrid13.Cell(1, 0), QStringLiteral("A1-1"));
    EXPECT_EQ(w.Fes.StringGrid13.Cell(1, 3), QStringLiteral("6.62"));
    EXPECT_EQ(w.Fes.StringGrid23.Cell(1, 0), QStringLiteral("A2-1"));
  }
}

}  // namespace
