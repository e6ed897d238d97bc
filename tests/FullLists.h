// Fills every list of a project to capacity, for the project-file tests and
// benchmark: each field of each slot from 1 up is drawn by `coord`, every count
// is set to its list's capacity, and each room name is `roomName` with its
// slot number for %1.

#pragma once

#include <QString>
#include <type_traits>

#include "model/ProjectData.h"

template <class Draw>
void FillEveryList(ProjectData& p, Draw&& coord, const QString& roomName) {
  auto fill = [&](auto& list) {
    for (std::size_t r = 1; r < list.size(); ++r)
      for (int f = 0; f < std::remove_cvref_t<decltype(list[r])>::FieldCount; ++f) list[r].Field(f) = coord();
  };
  for (int f = 0; f < 2; ++f) {
    for (int d = 0; d < 2; ++d) {
      fill(p.PlanWalls[f][d]);
      fill(p.Openings[f][d]);
      fill(p.PanelWalls[f][d]);
      fill(p.PanelQuasiWalls[f][d]);
      fill(p.Braces[f][d]);
      fill(p.MudWalls[f][d]);
      fill(p.FrameLines[f][d]);
      p.PlanWallCount[f][d] = p.OpeningCount[f][d] = 100;
      p.PanelWallCount[f][d] = p.PanelQuasiWallCount[f][d] = 100;
      p.BraceCount[f][d] = p.MudWallCount[f][d] = 100;
      p.FrameLineCount[f][d] = 50;
    }
    fill(p.Columns[f]);
    fill(p.StructBlocks[f]);
    fill(p.QuarterRects[f]);
    fill(p.CentroidRects[f]);
    p.ColumnCount[f] = 100;
    p.StructBlockCount[f] = p.QuarterRectCount[f] = p.CentroidRectCount[f] = 20;
    p.RoomNameCount[f] = 50;
    for (int r = 1; r <= 50; ++r) p.RoomNames[f][r] = {QString::number(coord()), QString::number(coord()), roomName.arg(r)};
  }
}
