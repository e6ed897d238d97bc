// Positions far outside any plan, as only a damaged project holds them, on
// every page of the bearing-wall window: the walls of each kind, the
// rectangles and every underlay are drawn at both zooms without overflowing on
// the way (the sanitized build stops at an overflow) and without drawing
// millions of brace strokes that no paint box shows.

#include <gtest/gtest.h>

#include <limits>

#include "model/ProjectData.h"
#include "draw/RecordingCanvas.h"
#include "walls/RectDrawing.h"
#include "walls/WallDrawing.h"
#include "walls/WallPages.h"
#include "walls/WallUnderlays.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();

std::unique_ptr<ProjectData> FarOffProject() {
  auto p = std::make_unique<ProjectData>();
  for (Floor f : {Floor1F, Floor2F}) {
    for (Dir d : {DirX, DirY}) {
      const PlacedWall w = d == DirX ? PlacedWall{kMin, kMax, kMax, kMax, 1, 1, 0} : PlacedWall{kMin, kMax, kMin, kMin, 5, 3, 0};
      for (auto* list : {&p->PanelWalls[f][d], &p->PanelQuasiWalls[f][d], &p->Braces[f][d], &p->MudWalls[f][d]})
        (*list)[1] = w;
      p->PanelWallCount[f][d] = p->PanelQuasiWallCount[f][d] = p->BraceCount[f][d] = p->MudWallCount[f][d] = 1;
      p->PlanWalls[f][d][1] = PlanSegment{kMin, kMax, d == DirX ? kMax : kMin, d == DirX ? kMax : kMin};
      p->PlanWallCount[f][d] = 1;
      p->Openings[f][d][1] = p->PlanWalls[f][d][1];
      p->Openings[f][d][1].Kind = 3;
      p->OpeningCount[f][d] = 1;
    }
    const PlacedRect r{kMin, kMax, kMax, kMin, 2, 0, 0};
    p->StructBlocks[f][1] = p->QuarterRects[f][1] = p->CentroidRects[f][1] = r;
    p->StructBlockCount[f] = p->QuarterRectCount[f] = p->CentroidRectCount[f] = 1;
    p->Columns[f][1] = PlanColumn{kMax, kMin, 2};
    p->ColumnCount[f] = 1;
  }
  return p;
}

TEST(FarOffDrawing, EveryPageAndUnderlayAtBothZooms) {
  auto p = FarOffProject();
  for (int underlay : {0, 2}) {
    for (int zoom : {100, 200}) {
      p->UnderlayMode = underlay;
      p->ZoomPercent = zoom;
      for (Floor f : {Floor1F, Floor2F}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom << " floor " << f << " underlay " << underlay);
        RecordingCanvas c;
        DrawBearingWallPage(c, *p, f, 0, 0);
        DrawPanelQuasiWallPage(c, *p, f, 0, 0);
        for (WallPage page : {WallPage::StructBlocks, WallPage::QuarterRects, WallPage::CentroidRects})
          DrawRectPage(c, *p, page, f, 0, 0);
        DrawBearingWallUnderlay(c, *p, f);
        DrawPanelQuasiWallUnderlay(c, *p, f);
        DrawBlockUnderlay(c, *p, f);
        DrawQuarterRectUnderlay(c, *p, f);
        DrawCentroidRectUnderlay(c, *p, f);
        EXPECT_FALSE(c.Calls().empty());

        // A brace hatches only what a paint box can show: some hundred strokes,
        // not one every 8 px along a wall a billion px long.
        for (Dir d : {DirX, DirY}) {
          RecordingCanvas braces;
          DrawBraces(braces, *p, f, d);
          EXPECT_LT(braces.Calls().size(), 1200u);
        }
      }
    }
  }
}

}  // namespace
