// On random dense floors the labels of the wall plans (壁量-2) and the wall tallies (壁量-3) keep apart, and a label
// moved off another text stands on no other item's drawing and nearer its own item than any other of its kind
// wherever such a place within a module (or across its own item) exists; seeded and repeatable, recorded on a print
// target, core only.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <utility>

#include "DrawingRules.h"
#include "PrintTestSupport.h"
#include "TextRules.h"
#include "calc/SideEnd.h"
#include "calc/WallTallies.h"
#include "model/ProjectData.h"
#include "print/SheetFrame.h"
#include "print/WallPlanSheets.h"
#include "print/WallTallySheets.h"

namespace {

// A floor of one-module walls on the grid lines of a block of rooms, each side of a room walled or not at random,
// some walls two modules long, braces on some walls, a column at every wall end. Grid line Xi at plan x 64 + 32i, Yj
// at plan y 896 − 32j.
struct RandomFloor {
  struct Wall {
    Dir d;
    int x1, y1, x2, y2;
    int kind;
  };
  std::vector<Wall> walls, braces;
  std::set<std::pair<int, int>> columns;

  explicit RandomFloor(unsigned seed) {
    std::mt19937 rng(seed);
    const auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
    const int nx = 3 + static_cast<int>(rng() % 4), ny = 2 + static_cast<int>(rng() % 3);
    const int i0 = static_cast<int>(rng() % 4), j0 = static_cast<int>(rng() % 4);
    const int density = 55 + static_cast<int>(rng() % 40);
    const auto gx = [](int i) { return 64 + 32 * i; };
    const auto gy = [](int j) { return 896 - 32 * j; };
    const auto add = [&](Dir d, int x1, int y1, int x2, int y2) {
      const int kind = 1 + static_cast<int>(rng() % 3);
      walls.push_back({d, x1, y1, x2, y2, kind});
      columns.insert({x1, y1});
      columns.insert({x2, y2});
      // A brace on the same span: its size stands under (or beside) the wall's multiplier.
      if (chance(30)) braces.push_back({d, x1, y1, x2, y2, d == DirX ? 1 + static_cast<int>(rng() % 4) : 2});
    };
    for (int j = j0; j <= j0 + ny; ++j)
      for (int i = i0; i < i0 + nx; ++i) {
        if (!chance(density)) continue;
        const int len = i + 1 < i0 + nx && chance(20) ? 2 : 1;
        add(DirX, gx(i), gy(j), gx(i + len), gy(j));
        i += len - 1;
      }
    for (int i = i0; i <= i0 + nx; ++i)
      for (int j = j0; j < j0 + ny; ++j) {
        if (!chance(density)) continue;
        const int len = j + 1 < j0 + ny && chance(20) ? 2 : 1;
        // Along Y the first end is the lower one on the plan.
        add(DirY, gx(i), gy(j), gx(i), gy(j + len));
        j += len - 1;
      }
  }
};

void Put(PerFloorDir<PlacedWallList>& lists, PerFloorDir<int>& counts, Dir d, const PlacedWall& w) {
  int& n = counts[Floor1F][d];
  if (n < kPlacedWallCapacity) lists[Floor1F][d][static_cast<std::size_t>(++n)] = w;
}

// The floor as placed items of the lower floor: panel walls of kinds 1 to 3 (3.7, 2.5, 10.0: a label of four
// characters), single braces along X (sizes 90 to 15) and crossed ones along Y, columns.
std::unique_ptr<ProjectData> PlacedProject(const RandomFloor& f) {
  auto p = std::make_unique<ProjectData>();
  p->PanelWallMultiplier = {0, 3.7, 2.5, 10.0, 0, 0, 0};
  for (const auto& w : f.walls) Put(p->PanelWalls, p->PanelWallCount, w.d, {w.x1, w.y1, w.x2, w.y2, w.kind, 0, 0});
  for (const auto& b : f.braces) {
    const bool alongX = b.d == DirX;
    Put(p->Braces, p->BraceCount, b.d, {b.x1, b.y1, b.x2, b.y2, alongX ? b.kind : 4 + b.kind, alongX ? 1 : 3, 0});
  }
  int& n = p->ColumnCount[Floor1F];
  for (const auto& [x, y] : f.columns)
    if (n < kColumnCapacity) p->Columns[Floor1F][static_cast<std::size_t>(++n)] = {x, y, 2, 0, 0, 0};
  return p;
}

// The floor as the calculation's wall tables of the lower floor (multipliers × 10: 37, 25, 100), tallied and copied as
// the calculation does.
std::unique_ptr<ProjectData> TalliedProject(const RandomFloor& f) {
  auto p = std::make_unique<ProjectData>();
  p->GridModule = 910;
  CalcResults& r = p->Calc;
  for (const auto& w : f.walls) {
    const int mult = w.kind == 1 ? 37 : w.kind == 2 ? 25 : 100;
    int& count = r.BearingWallCount[Floor1F][w.d];
    if (count >= kWallTableCapacity) continue;
    r.BearingWalls[Floor1F][w.d][static_cast<std::size_t>(++count)].F = {w.x1, w.y1, w.x2, w.y2, mult, 0, 0, 0, 2, 0};
    MultiplierKindList& kinds = r.BearingMultiplierKinds[Floor1F][w.d];
    int& kindCount = r.BearingMultiplierKindCount[Floor1F][w.d];
    const auto end = kinds.begin() + 1 + kindCount;
    if (std::find(kinds.begin() + 1, end, mult) == end) kinds[static_cast<std::size_t>(++kindCount)] = mult;
  }
  for (Dir d : {DirX, DirY}) {
    TallyWalls(*p, Floor1F, WallClass::Bearing, d);
    CopyBearingWallSegments(*p, Floor1F, d);
  }
  return p;
}

TEST(PlanLabelsProperty, RandomDenseFloorsKeepLabelsApartOffTheDrawingAndByTheirOwn) {
  constexpr int kWidth = 4792;  // A4 at 600 dpi, as the PDF prints
  const long double s = PageScale(kWidth);
  const int reach = TruncAt(100, s);
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const RandomFloor floor(seed);
    const std::string name = "seed " + std::to_string(seed);
    {
      auto p = PlacedProject(floor);
      RecordingPrintTarget t;
      t.Dpi = 600;
      t.WidthPortrait = kWidth;
      ASSERT_TRUE(PrintWallPlan(t, *p, Floor1F, WallPlanClass::Bearing, QStringLiteral("乱")));
      ExpectNoTextRunsIntoAnother(name + " 壁量-2", PageOf(t), t.Dpi);
      ExpectMovedLabelsOffOtherItems(name + " 壁量-2", PageOf(t), t.Dpi, s, reach);
      ExpectMovedLabelsReadAsTheirOwn(name + " 壁量-2", PageOf(t), t.Dpi, s, reach);
    }
    {
      auto p = TalliedProject(floor);
      RecordingPrintTarget t;
      t.Dpi = 600;
      t.WidthPortrait = kWidth;
      ASSERT_TRUE(PrintWallTally(t, *p, Floor1F, WallClass::Bearing, QStringLiteral("乱")));
      for (std::size_t k = 0; k < t.Jobs().front().Pages.size(); ++k) {
        const std::string sheet = name + " 壁量-3 page " + std::to_string(k + 1);
        ExpectNoTextRunsIntoAnother(sheet, *t.Jobs().front().Pages[k], t.Dpi);
        ExpectMovedLabelsOffOtherItems(sheet, *t.Jobs().front().Pages[k], t.Dpi, s, reach);
        ExpectMovedLabelsReadAsTheirOwn(sheet, *t.Jobs().front().Pages[k], t.Dpi, s, reach);
      }
    }
    if (HasFailure()) break;
  }
}

}  // namespace
