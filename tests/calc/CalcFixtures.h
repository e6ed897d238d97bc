#pragma once
// Small projects for the calculation tests, written once for both floors and
// directions: an element is given by its line and by the two positions along
// the line; X elements run from (a1, line) to (a2, line), Y elements from
// (line, 928 - a1) up to (line, 928 - a2), so a1 < a2 gives the first end as
// the tables keep it in both directions.

#include <memory>

#include "model/ProjectData.h"

struct PlanBuilder {
  ProjectData& p;
  Floor f;
  Dir d;

  int X(int line, int a) const { return d == DirX ? a : line; }
  int Y(int line, int a) const { return d == DirX ? line : 928 - a; }

  PlacedWall Wall(int line, int a1, int a2, int kind, int attr) const {
    return PlacedWall{X(line, a1), Y(line, a1), X(line, a2), Y(line, a2), kind, attr, 0};
  }
  void Add(PlacedWallList& list, int& count, const PlacedWall& w) const {
    list[static_cast<std::size_t>(++count)] = w;
  }
  void Panel(int line, int a1, int a2, int kind) {
    Add(p.PanelWalls[f][d], p.PanelWallCount[f][d], Wall(line, a1, a2, kind, 0));
  }
  void Brace(int line, int a1, int a2, int type, int attr) {
    Add(p.Braces[f][d], p.BraceCount[f][d], Wall(line, a1, a2, type, attr));
  }
  void Mud(int line, int a1, int a2, int type) {
    Add(p.MudWalls[f][d], p.MudWallCount[f][d], Wall(line, a1, a2, type, 0));
  }
  void Quasi(int line, int a1, int a2, int kind, int reduction) {
    Add(p.PanelQuasiWalls[f][d], p.PanelQuasiWallCount[f][d], Wall(line, a1, a2, kind, reduction));
  }
  void Column(int line, int a) {
    const int n = ++p.ColumnCount[f];
    p.Columns[f][static_cast<std::size_t>(n)] = PlanColumn{X(line, a), Y(line, a), 2, 0, 0, 0};
  }
  void Opening(int line, int a1, int a2) {
    const int n = ++p.OpeningCount[f][d];
    p.Openings[f][d][static_cast<std::size_t>(n)] =
        PlanSegment{X(line, a1), Y(line, a1), X(line, a2), Y(line, a2), 3, 0, 0};
  }
};

// A new project with the multipliers the tests use: panel kinds 3.7, 2.5,
// 1.6, 0.0; quasi kinds 2.5, 1.6, 0.9.
inline std::unique_ptr<ProjectData> CalcProject(int storeys = 2) {
  auto p = std::make_unique<ProjectData>();
  ResetProjectData(*p);
  p->StoreyCount = storeys;
  p->PanelWallMultiplier = {0, 3.7, 2.5, 1.6, 0.0, 0, 0};
  p->PanelQuasiWallMultiplier = {0, 2.5, 1.6, 0.9, 0};
  return p;
}
