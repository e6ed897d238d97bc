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
//
// Bearing walls (FillCapacityWalls): on each floor and direction 100 panel
// walls of three modules, five to a line on 20 lines, each with a brace (four
// single types in both directions and a crossed one) and a mud wall on exactly
// its span, so the built tables hold 100 merged entries of
// at most ten kinds; 100 panel quasi-bearing walls beside them. Quarter
// rectangles (FillCapacityQuarterRects): 20 per floor, the upper floor's a
// grid of 4 x 5 cells and the lower floor's the same grid shifted by half a
// cell, so that every lower rectangle is cut by up to four upper ones.
// Calculation wall tables (FillCapacityWallTables): on each floor the bearing
// and the quasi-bearing tables of both directions hold 100 entries in ten
// multiplier kinds; every X entry lies on its own horizontal input-grid line
// and the Y entries spread over all 77 vertical lines, so the pages write as
// many texts as the tables can give (a check request builds them again from
// the placed walls).
//
// Direct-below results (FillCapacityDirectBelow, after the key plan): the
// direct-below calculation run on the key plan with its done flag, then a
// figure on every grid row and every vertical grid line of the tally tables
// (a line length, an overlap and a column count on each), so the pages write
// every text they can.

#include <memory>

#include "file/ChangeGuard.h"
#include "balance/BalanceLaunch.h"
#include "balance/DirectBelow.h"
#include "calc/WallTallies.h"
#include "model/CalcWindowState.h"
#include "model/GeneralItems.h"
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

inline void FillCapacityWalls(ProjectData& p) {
  p.PanelWallMultiplier = {0, 2.5, 1.5, 1.0, 0.5, 0, 0};
  p.PanelQuasiWallMultiplier = {0, 1.5, 1.0, 0.5, 0.5};
  for (Floor f : {Floor1F, Floor2F}) {
    for (Dir d : {DirX, DirY}) {
      for (int i = 0; i < kPlacedWallCapacity; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i + 1);
        const int line = i / 5, place = i % 5;
        PlacedWall span;
        if (d == DirX) {
          const int y = 64 + 32 * line, x = 64 + 112 * place;
          span = {x, y, x + 96, y};
        } else {
          const int x = 64 + 32 * line, y = 896 - 160 * place;
          span = {x, y, x, y - 96};
        }
        p.PanelWalls[f][d][slot] = span;
        p.PanelWalls[f][d][slot].Kind = 1 + i % 2;
        p.Braces[f][d][slot] = span;
        p.Braces[f][d][slot].Kind = 1 + i % 5;  // four single types, then a crossed one
        p.Braces[f][d][slot].Attribute = p.Braces[f][d][slot].Kind == 5 ? 3 : 1 + i % 2;
        p.MudWalls[f][d][slot] = span;
        p.MudWalls[f][d][slot].Kind = 1;
        // The quasi wall takes the module after the span.
        PlacedWall quasi = span;
        if (d == DirX)
          quasi.X1 = span.X2, quasi.X2 = span.X2 + 16;
        else
          quasi.Y1 = span.Y2, quasi.Y2 = span.Y2 - 16;
        quasi.Kind = 1 + i % 3;
        quasi.Attribute = 60;
        p.PanelQuasiWalls[f][d][slot] = quasi;
      }
      p.PanelWallCount[f][d] = p.BraceCount[f][d] = p.MudWallCount[f][d] = kPlacedWallCapacity;
      p.PanelQuasiWallCount[f][d] = kPlacedWallCapacity;
    }
  }
}

// Room names (FillCapacityRoomNames): 50 per floor, spread over the plan.
inline void FillCapacityRoomNames(ProjectData& p) {
  for (Floor f : {Floor1F, Floor2F}) {
    for (int i = 1; i <= kRoomNameCapacity; ++i)
      p.RoomNames[f][static_cast<std::size_t>(i)] =
          RoomLabel{QString::number(80 + 64 * (i % 9)), QString::number(48 + 16 * i), QStringLiteral("洋室%1").arg(i)};
    p.RoomNameCount[f] = kRoomNameCapacity;
  }
}

inline void FillCapacityQuarterRects(ProjectData& p) {
  for (Floor f : {Floor1F, Floor2F}) {
    const int shift = f == Floor1F ? 64 : 0;  // half a cell
    for (int i = 0; i < kRectCapacity; ++i) {
      const int col = i % 4, row = i / 4;
      const int x1 = 64 + 128 * col + (col > 0 ? shift : 0), x2 = 64 + 128 * (col + 1) + (col < 3 ? shift : 0);
      const int y1 = 896 - 160 * row, y2 = 896 - 160 * (row + 1);
      p.QuarterRects[f][static_cast<std::size_t>(i + 1)] = PlacedRect{x1, y1, x2, y2, 0, 0, 0};
    }
    p.QuarterRectCount[f] = kRectCapacity;
  }
}

// The general items of a two-storey house whose quick-table lookup finds a
// row, as the general-items window gives them.
inline GeneralItemsInput CapacityGeneralItems() {
  GeneralItemsInput items = NewProjectGeneralItems();
  items.ListIndex[1] = 1;  // 2階建
  items.Edit[5] = "120.0";
  items.Edit[6] = "60.0";
  items.Edit[7] = "120.0";
  items.Edit[8] = "60.0";
  items.Edit[18] = "2800";
  items.Edit[19] = "2850";
  return items;
}

inline void FillCapacityWallTables(ProjectData& p) {
  CalcResults& r = p.Calc;
  for (Floor f : {Floor1F, Floor2F})
    for (const bool bearing : {true, false})
      for (Dir d : {DirX, DirY}) {
        WallTable& table = bearing ? r.BearingWalls[f][d] : r.QuasiWalls[f][d];
        MultiplierKindList& kinds = bearing ? r.BearingMultiplierKinds[f][d] : r.QuasiMultiplierKinds[f][d];
        const auto kindOf = [bearing](int k) { return bearing ? 10 + 5 * k : 500 + 100 * k; };
        for (int i = 0; i < kWallTableCapacity; ++i) {
          const int mult = kindOf(i % 10);
          std::array<int, 4> ends{};
          if (d == DirX) {
            const int y = 32 + 8 * i, x = 64 + 32 * (i % 15);
            ends = {x, y, x + 64, y};
          } else {
            const int x = 64 + 8 * (i % 77), y = 896 - 64 * (i / 77) - 32 * (i % 5);
            ends = {x, y, x, y - 64};
          }
          table[static_cast<std::size_t>(i + 1)].F = {ends[0], ends[1], ends[2], ends[3], mult, 0, 0, 0, 2, 0};
        }
        for (int k = 0; k < 10; ++k) kinds[static_cast<std::size_t>(k + 1)] = kindOf(k);
        (bearing ? r.BearingWallCount : r.QuasiWallCount)[f][d] = kWallTableCapacity;
        (bearing ? r.BearingMultiplierKindCount : r.QuasiMultiplierKindCount)[f][d] = 10;
      }
}

// N-value inputs (FillCapacityNValueInput): on each floor and direction 50
// stored frame lines laid on the lines of the first 50 bearing walls and
// running across the whole grid, so that each is cut by its wall, by the 100
// openings (two on each frame line, replacing the key plan's) and by the
// columns that stand on it; 20 quarter rectangles per floor in a 4 x 5 block
// with every other row shifted, so that the outline has many outer corners.
// Not part of CapacityProject(): it replaces the key plan's openings, which
// the other benchmarks measure as they are.
inline void FillCapacityNValueInput(ProjectData& p) {
  for (Floor f : {Floor1F, Floor2F}) {
    for (Dir d : {DirX, DirY}) {
      const WallTable& walls = p.Calc.BearingWalls[f][d];
      for (int k = 0; k < kFrameLineCapacity; ++k) {
        const std::size_t row = static_cast<std::size_t>(k + 1);
        const std::array<int, 10>& w = walls[row].F;
        // Along X the line is the wall's y and positions are x; along Y the
        // line is its x and positions run from y 896 up to 32.
        const int line = d == DirX ? w[1] : w[0];
        const int start = d == DirX ? w[0] : w[1];
        p.FrameLines[f][d][row] = d == DirX ? FrameLine{{64, line, 672, line, k, 0, 0, 0}}
                                            : FrameLine{{line, 896, line, 32, k, 0, 0, 0}};
        for (int j = 0; j < 2; ++j) {
          const std::size_t slot = static_cast<std::size_t>(2 * k + j + 1);
          if (d == DirX) {
            const int x = 64 + (start - 64 + 96 + 128 * j) % 544;
            p.Openings[f][d][slot] = {x, line, x + 32, line, 2 + j};
          } else {
            const int y = 896 - (896 - start + 96 + 192 * j) % 800;
            p.Openings[f][d][slot] = {line, y, line, y - 32, 2 + j};
          }
        }
      }
      p.FrameLineCount[f][d] = kFrameLineCapacity;
      p.OpeningCount[f][d] = kSegmentCapacity;
    }
    for (int k = 0; k < kRectCapacity; ++k) {
      const int shift = (k / 4) % 2 == 0 ? 0 : 32;
      const int x = 64 + shift + 128 * (k % 4), y = 896 - 160 * (k / 4);
      p.QuarterRects[f][static_cast<std::size_t>(k + 1)] = {x, y, x + 128, y - 160, 1, 0, 0};
    }
    p.QuarterRectCount[f] = kRectCapacity;
  }
}

inline void FillCapacityDirectBelow(ProjectData& p) {
  CalcDirectBelow(p);
  p.Calc.CalcDone_2Storey[6] = 1;
  RecordCalculation(p, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
  BalanceResults& b = p.Balance;
  for (int r = 0; r < kDirectBelowRowsX; ++r) {
    auto& f = b.DirectBelowTalliesX[static_cast<std::size_t>(r)].F;
    f[TallyField::CountedLine] = 64 + 8 * (r % 40);
    f[TallyField::CountedOverlap] = 8 * (r % 40);
    auto& k = b.DirectBelowColumnTallies[static_cast<std::size_t>(r)].F;
    k[TallyField::Columns] = 1 + r % 9;
    k[TallyField::OverColumns] = r % 9;
  }
  for (int r = 0; r < kDirectBelowRowsY; ++r) {
    auto& f = b.DirectBelowTalliesY[static_cast<std::size_t>(r)].F;
    f[TallyField::CountedLine] = 64 + 8 * (r % 40);
    f[TallyField::CountedOverlap] = 8 * (r % 40);
  }
  CalcWallDirectBelowRatio(p);
  CalcColumnDirectBelowRatio(p);
}

// N-value drawings (FillCapacityNValueDrawings): what the N-value window's
// pages draw, at capacity. Every joint-mark slot of both floors and directions
// holds a mark on the plan, its kind running through 0..16 (the "NG" kind and
// one without a label among them); records 1..100 of every record table stand
// on one frame (plan y 896 along X, plan x 64 along Y), every fifth an end
// record and the others walls and frame segments with every brace direction,
// so an elevation of that frame draws a hundred records in each band. The
// bearing-wall tables come from FillCapacityWallTables. Stored results only:
// a calculation would replace them.
inline void FillCapacityNValueDrawings(ProjectData& p) {
  NValueResults& n = p.NValue;
  for (Floor f : {Floor1F, Floor2F})
    for (Dir d : {DirX, DirY}) {
      for (int i = 1; i <= kNValueRowCapacity; ++i) {
        const std::size_t slot = static_cast<std::size_t>(i);
        n.JointMarks[f][d][slot] = JointMark{64 + 32 * (i % 19), 896 - 32 * (i % 27), i % 17};
        NValueColumn& r = n.NValueColumns[f][d][slot];
        const int along = d == DirX ? 64 + 6 * (i - 1) : 896 - 6 * (i - 1);
        r.Line = d == DirX ? 896 : 64;
        r.Floor = f == Floor1F ? 1 : 2;
        r.X1 = along;
        r.X2 = i % 5 == 0 ? 0 : along + (d == DirX ? 6 : -6);
        r.A1 = 0.5 * (i % 7);
        r.NonWall = i % 2;
        r.BraceDirection = i % 4;
      }
      n.NValueRowCount[f][d] = kNValueRowCapacity;
    }
  n.FrameNames[DirX][1] = QStringLiteral("Y0通");
  n.FrameNames[DirY][1] = QStringLiteral("X0通");
}

// Eccentricity results (FillCapacityEccentricity, after the wall tables): the
// bearing-wall tallies of both floors and the eccentricity button's chain, so
// that every X table line (100 distinct horizontal lines) and all 77 vertical
// lines carry a quantity, the wall copies hold 100 walls a direction and the
// 100 columns of each floor set the extents. Not part of CapacityProject().
inline void FillCapacityEccentricity(ProjectData& p) {
  TallyBearingWallsX_1F(p);
  TallyBearingWallsY_1F(p);
  TallyBearingWallsX_2F(p);
  TallyBearingWallsY_2F(p);
  CalcWindowState w;
  RunEccentricityCalculation(p, w);
}

// A reset two-storey project on the 910 mm module with every filler applied.
inline std::unique_ptr<ProjectData> CapacityProject() {
  auto p = std::make_unique<ProjectData>();
  ResetProjectData(*p);
  p->StoreyCount = 2;
  p->GridModule = 910;
  FillCapacityKeyPlan(*p);
  FillCapacityWalls(*p);
  FillCapacityRoomNames(*p);
  FillCapacityQuarterRects(*p);
  FillCapacityWallTables(*p);
  FillCapacityDirectBelow(*p);
  return p;
}
