// A record of a key-plan list that lies over an earlier record of the list (the same ends, or a stretch of
// positive length on the same line) is found, once, by its slot; touching, length 0 and other lines are not;
// core only, no QApplication.

#include <gtest/gtest.h>

#include <vector>

#include "model/ProjectData.h"
#include "plan/SegmentOverlap.h"

namespace {

// Records given along the line: along X from (a1, line) to (a2, line); along Y on x = line from y = a1 up to
// y = a2 (a1 the lower end on the plan, the larger y).
struct Rec {
  int line, a1, a2;
};

SegmentList ListOf(Dir d, const std::vector<Rec>& recs) {
  SegmentList list{};
  std::size_t slot = 1;
  for (const Rec& r : recs)
    list[slot++] = d == DirX ? PlanSegment{r.a1, r.line, r.a2, r.line, 0, 0, 0} : PlanSegment{r.line, r.a1, r.line, r.a2, 0, 0, 0};
  return list;
}

using C = SegmentClashAt;
constexpr SegmentClash kRepeat = SegmentClash::Repeat;
constexpr SegmentClash kOverlap = SegmentClash::Overlap;

TEST(SegmentClashes, RecordsOverAnEarlierRecordOfTheList) {
  struct Case {
    const char* what;
    std::vector<Rec> x;  // along X; the same case along Y mirrors it (y = 928 − x)
    std::vector<SegmentClashAt> found;
  };
  const Case cases[] = {
      {"the same ends", {{640, 96, 224}, {640, 96, 224}}, {C{2, kRepeat}}},
      {"a third copy of the first after another record", {{640, 96, 224}, {320, 96, 224}, {640, 96, 224}}, {C{3, kRepeat}}},
      {"three copies: the second and the third", {{640, 96, 224}, {640, 96, 224}, {640, 96, 224}}, {C{2, kRepeat}, C{3, kRepeat}}},
      {"over its end", {{640, 96, 224}, {640, 192, 288}}, {C{2, kOverlap}}},
      {"over its start", {{640, 96, 224}, {640, 64, 128}}, {C{2, kOverlap}}},
      {"inside", {{640, 96, 224}, {640, 128, 192}}, {C{2, kOverlap}}},
      {"around", {{640, 128, 192}, {640, 96, 224}}, {C{2, kOverlap}}},
      {"from the same start, shorter", {{640, 96, 224}, {640, 96, 160}}, {C{2, kOverlap}}},
      {"by one step of 8", {{640, 96, 224}, {640, 216, 288}}, {C{2, kOverlap}}},
      {"over two, and a copy of one of them: once, as a copy",
       {{640, 96, 160}, {640, 160, 224}, {640, 128, 192}, {640, 160, 224}}, {C{3, kOverlap}, C{4, kRepeat}}},
      {"touching at its end", {{640, 96, 224}, {640, 224, 288}}, {}},
      {"touching at its start", {{640, 96, 224}, {640, 64, 96}}, {}},
      {"a chain of touching records", {{640, 64, 128}, {640, 128, 192}, {640, 192, 256}}, {}},
      {"on another line", {{640, 96, 224}, {632, 96, 224}}, {}},
      {"two of length 0 at one point", {{640, 160, 160}, {640, 160, 160}}, {}},
      {"length 0 inside a record", {{640, 96, 224}, {640, 160, 160}}, {}},
      {"a record over one of length 0", {{640, 160, 160}, {640, 96, 224}}, {}},
  };
  for (const Case& c : cases)
    for (Dir d : {DirX, DirY}) {
      SCOPED_TRACE(std::string(c.what) + (d == DirX ? " along X" : " along Y"));
      std::vector<Rec> recs = c.x;
      if (d == DirY)
        for (Rec& r : recs) r = {r.line / 2, 928 - r.a1, 928 - r.a2};
      const SegmentList list = ListOf(d, recs);
      EXPECT_EQ(FindSegmentClashes(list, static_cast<int>(recs.size()), d), c.found);
    }
}

// Only records 1..count are read, and a count beyond the list's slots is held to them.
TEST(SegmentClashes, TheCountBoundsTheRecordsRead) {
  const SegmentList list = ListOf(DirX, {{640, 96, 224}, {640, 96, 224}, {640, 128, 160}});
  EXPECT_EQ(FindSegmentClashes(list, 1, DirX), std::vector<SegmentClashAt>{});
  EXPECT_EQ(FindSegmentClashes(list, 2, DirX), (std::vector<SegmentClashAt>{C{2, kRepeat}}));
  EXPECT_EQ(FindSegmentClashes(list, 0, DirX), std::vector<SegmentClashAt>{});
  EXPECT_EQ(FindSegmentClashes(list, -5, DirX), std::vector<SegmentClashAt>{});
  SegmentList full{};
  for (std::size_t i = 1; i < full.size(); ++i) full[i] = PlanSegment{64, 640, 96, 640, 0, 0, 0};
  EXPECT_EQ(FindSegmentClashes(full, 1000, DirX).size(), full.size() - 2);
}

// The project's lists: walls and openings of both floors, each on its own, in the order the check names them.
TEST(SegmentClashes, TheListsOfTheProject) {
  ProjectData p;
  ResetProjectData(p);
  EXPECT_EQ(KeyPlanListsWithClashes(p), std::vector<KeyPlanList>{});
  // A wall and an opening on the same stretch of one line are two lists: no finding.
  p.PlanWalls[Floor1F][DirX][1] = PlanSegment{96, 640, 224, 640, 0, 0, 0};
  p.Openings[Floor1F][DirX][1] = PlanSegment{96, 640, 224, 640, 3, 0, 0};
  p.PlanWallCount[Floor1F][DirX] = p.OpeningCount[Floor1F][DirX] = 1;
  EXPECT_EQ(KeyPlanListsWithClashes(p), std::vector<KeyPlanList>{});
  // Copies in the 1F X openings and the 2F Y walls.
  p.Openings[Floor1F][DirX][2] = PlanSegment{128, 640, 160, 640, 2, 0, 0};
  p.OpeningCount[Floor1F][DirX] = 2;
  p.PlanWalls[Floor2F][DirY][1] = p.PlanWalls[Floor2F][DirY][2] = PlanSegment{320, 800, 320, 640, 0, 0, 0};
  p.PlanWallCount[Floor2F][DirY] = 2;
  EXPECT_EQ(KeyPlanListsWithClashes(p),
            (std::vector<KeyPlanList>{{Floor2F, DirY, false}, {Floor1F, DirX, true}}));
  EXPECT_EQ(FindSegmentClashes(p, {Floor1F, DirX, true}), (std::vector<SegmentClashAt>{C{2, kOverlap}}));
  const auto order = KeyPlanListsInCheckOrder();
  EXPECT_EQ(order.front(), (KeyPlanList{Floor2F, DirX, false}));
  EXPECT_EQ(order[3], (KeyPlanList{Floor2F, DirY, true}));
  EXPECT_EQ(order.back(), (KeyPlanList{Floor1F, DirY, true}));
}

}  // namespace
