#pragma once
// A two-storey project with its lists at capacity, for the benchmarks of the
// calculations. Each part of the project has its own filler, so a benchmark of
// another calculation adds the lists it reads beside these.
//
// Key plan (FillCapacityKeyPlan): on each floor 100 walls and 100 openings per
// direction, five to a line on 20 lines, so that upper lines, lower frames and
// openings share lines: the upper openings overlap the upper walls, the lower
// walls are shifted against the upper ones (every upper line is cut), the lower
// doors and windows touch or overlap a lower wall (frames merge) and every third
// opening is a plain one (no frame). 100 columns per floor on the module grid;
// every other upper column has a lower column at the same point.

#include <memory>

#include "model/ProjectData.h"

inline void FillCapacityKeyPlan(ProjectData& p) {
  for (Floor f : {Floor1F, Floor2F}) {
    const bool lower = f == Floor1F;
    for (int i = 0; i < kSegmentCapacity; ++i) {
      const std::size_t slot = static_cast<std::size_t>(i + 1);
      const int line = i / 5, place = i % 5;
      const int kind = 1 + i % 3;
      // Along X: rows y = 64 + 32 line, stretches from x = 64 + 112 place.
      const int y = 64 + 32 * line, x = 64 + 112 * place;
      // Along Y: lines x = 64 + 32 line, stretches from the lower end y = 896 − 160 place upwards.
      const int lx = 64 + 32 * line, ly = 896 - 160 * place;
      if (lower) {
        const int shift = 16;
        // The opening touches the wall's end on even lines and overlaps it on odd ones.
        const int from = line % 2 == 0 ? 80 : 48;
        p.PlanWalls[f][DirX][slot] = {x + shift, y, x + 80, y};
        p.Openings[f][DirX][slot] = {x + from, y, x + 112, y, kind};
        p.PlanWalls[f][DirY][slot] = {lx, ly - shift, lx, ly - 80};
        p.Openings[f][DirY][slot] = {lx, ly - from, lx, ly - 112, kind};
      } else {
        p.PlanWalls[f][DirX][slot] = {x, y, x + 64, y};
        p.Openings[f][DirX][slot] = {x + 32, y, x + 96, y, kind};
        p.PlanWalls[f][DirY][slot] = {lx, ly, lx, ly - 64};
        p.Openings[f][DirY][slot] = {lx, ly - 32, lx, ly - 96, kind};
      }
    }
    p.PlanWallCount[f] = {kSegmentCapacity, kSegmentCapacity};
    p.OpeningCount[f] = {kSegmentCapacity, kSegmentCapacity};
    for (int i = 0; i < kColumnCapacity; ++i) {
      const int off = lower && i % 2 == 1 ? 8 : 0;
      p.Columns[f][static_cast<std::size_t>(i + 1)] = {64 + 32 * (i % 20), 64 + 160 * (i / 20) + off, 1 + i % 3};
    }
    p.ColumnCount[f] = kColumnCapacity;
  }
}

// A reset two-storey project on the 910 mm module with every filler applied.
inline std::unique_ptr<ProjectData> CapacityProject() {
  auto p = std::make_unique<ProjectData>();
  ResetProjectData(*p);
  p->StoreyCount = 2;
  p->GridModule = 910;
  FillCapacityKeyPlan(*p);
  return p;
}
