// Upper lines cut at lower frames, in both directions: which frames a lower floor gives, which parts of the
// upper lines stand on them, and that every list and tally holds a full floor; core only, no window.

#include <gtest/gtest.h>

#include "DirectBelowPlans.h"
#include "balance/DirectBelow.h"

using namespace direct_below_test;

namespace {

constexpr int kLine = 400;

// A key-plan element of a case: a wall (kind 0) or an opening of the kind.
struct Element {
  int a = 0, b = 0;
  int kind = 0;
  int line = kLine;
};

struct CutCase {
  const char* name;
  std::vector<Element> upper;
  std::vector<Element> lower;
  std::vector<Stretch> frames;    // the lower floor's frames after sorting and merging
  std::vector<Stretch> overlaps;  // the parts of the upper lines on a frame
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

Stretch On(int a, int b, int line = kLine) { return {line, a, b}; }

// Walls are entered before openings in each list.
void Enter(ProjectData& p, Floor f, Dir d, const std::vector<Element>& elements) {
  for (const Element& e : elements)
    if (e.kind == 0) AddWall(p, f, d, {e.line, e.a, e.b});
  for (const Element& e : elements)
    if (e.kind != 0) AddOpening(p, f, d, {e.line, e.a, e.b}, e.kind);
}

const CutCase kCutCases[] = {
    // The six ways a line meets a frame, and touching at either end.
    {"OverBothEnds", {{96, 224}}, {{128, 192}}, {On(128, 192)}, {On(128, 192)}},
    {"StartsBeforeEndsInside", {{96, 160}}, {{128, 224}}, {On(128, 224)}, {On(128, 160)}},
    {"StartsBeforeEndsWith", {{96, 224}}, {{128, 224}}, {On(128, 224)}, {On(128, 224)}},
    {"StartsInsideEndsBeyond", {{160, 256}}, {{128, 224}}, {On(128, 224)}, {On(160, 224)}},
    {"StartsWithEndsBeyond", {{128, 256}}, {{128, 224}}, {On(128, 224)}, {On(128, 224)}},
    {"Inside", {{160, 192}}, {{128, 224}}, {On(128, 224)}, {On(160, 192)}},
    {"SameStretch", {{128, 224}}, {{128, 224}}, {On(128, 224)}, {On(128, 224)}},
    {"TouchesTheStart", {{64, 128}}, {{128, 224}}, {On(128, 224)}, {}},
    {"TouchesTheEnd", {{224, 288}}, {{128, 224}}, {On(128, 224)}, {}},
    {"FrameOnAnotherLine", {{96, 224}}, {{64, 256, 0, kLine + 8}}, {On(64, 256, kLine + 8)}, {}},
    // One upper wall over one lower wall: 96..160 of 96..224 stands on it.
    {"PartlyOverAWall", {{96, 224}}, {{64, 160}}, {On(64, 160)}, {On(96, 160)}},
    // Over two separate frames only the part over the first counts.
    {"TwoSeparateFramesKeepTheFirst", {{96, 224}}, {{64, 128}, {160, 256}}, {On(64, 128), On(160, 256)}, {On(96, 128)}},
    {"TouchingWallsMakeOneFrame", {{96, 224}}, {{64, 128}, {128, 192}}, {On(64, 192)}, {On(96, 192)}},
    {"ChainOfThreeEnteredInReverse", {{96, 288}}, {{192, 256}, {128, 192}, {64, 128}}, {On(64, 256)}, {On(96, 256)}},
    // Openings: a plain one is no frame, a door or a window is; an upper opening counts like a wall.
    {"PlainOpeningIsNoFrame", {{96, 224}}, {{64, 256, 1}}, {}, {}},
    {"DoorIsAFrame", {{96, 224}}, {{64, 256, 2}}, {On(64, 256)}, {On(96, 224)}},
    {"WindowIsAFrame", {{96, 224}}, {{64, 256, 3}}, {On(64, 256)}, {On(96, 224)}},
    {"UpperOpeningsOfEveryKind", {{96, 128, 1}, {128, 160, 2}, {160, 224, 3}}, {{64, 256}},
     {On(64, 256)}, {On(96, 128), On(128, 160), On(160, 224)}},
    // A plain opening entered before a door leaves no hole in the frames: the door still sorts and merges.
    {"PlainOpeningBeforeADoor", {{96, 256}}, {{160, 224}, {400, 480, 1}, {64, 160, 2}}, {On(64, 224)}, {On(96, 224)}},
    // A wall and a door over each other, or a window inside a wall, are one frame: no sliver is lost.
    {"OverlappingWallAndDoor", {{96, 288}}, {{64, 192}, {128, 256, 2}}, {On(64, 256)}, {On(96, 256)}},
    {"WindowInsideAWall", {{96, 224}}, {{64, 256}, {128, 192, 3}}, {On(64, 256)}, {On(96, 224)}},
    {"WallAndDoorOnOneStretch", {{96, 224}}, {{64, 192}, {64, 192, 2}}, {On(64, 192)}, {On(96, 192)}},
    // Upper lines are not merged: lines on one stretch count each.
    {"UpperLinesStayApart", {{96, 160}, {160, 224}, {128, 192, 3}}, {{64, 256}},
     {On(64, 256)}, {On(96, 160), On(128, 192), On(160, 224)}},
};

class DirectBelowCutting : public ::testing::TestWithParam<std::tuple<CutCase, Dir>> {};

TEST_P(DirectBelowCutting, OverlapsFramesAndTallies) {
  const auto& [c, d] = GetParam();
  auto p = TwoStoreyProject();
  Enter(*p, Floor2F, d, c.upper);
  Enter(*p, Floor1F, d, c.lower);

  CalcWallDirectBelow(*p, d);

  EXPECT_EQ(Frames(*p, d), c.frames);
  EXPECT_EQ(Overlaps(*p, d), c.overlaps);
  // The row of the case holds the whole length of the upper lines and of their parts over frames.
  int line = 0, over = 0;
  for (const Element& e : c.upper) line += e.b - e.a;
  for (const Stretch& s : c.overlaps) over += s.b - s.a;
  const DirectBelowTally& row = Tallies(*p, d)[RowOf(d, kLine)];
  EXPECT_EQ(row.F[TallyField::CountedLine], line);
  EXPECT_EQ(row.F[TallyField::CountedOverlap], over);
  EXPECT_EQ(row.F[TallyField::OverlapFlag], over > 0 ? 1 : 0);
  EXPECT_EQ(Tallies(*p, d)[TotalsRecord(d)].F[TallyField::CountedOverlap], over);
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectBelowCutting,
                         ::testing::Combine(::testing::ValuesIn(kCutCases), ::testing::Values(DirX, DirY)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + DirName(std::get<1>(info.param));
                         });

TEST(DirectBelowWalls, UpperLinesSortByLineThenStartAndKeepTheirEntryOrderOnEqualKeys) {
  for (Dir d : {DirX, DirY}) {
    SCOPED_TRACE(DirName(d));
    auto p = TwoStoreyProject();
    AddWall(*p, Floor2F, d, {480, 160, 224});
    AddWall(*p, Floor2F, d, {400, 288, 352});
    AddWall(*p, Floor2F, d, {480, 96, 160});
    AddOpening(*p, Floor2F, d, {400, 288, 320}, 2);  // same start as the wall before it: comes after it
    AddOpening(*p, Floor2F, d, {400, 64, 96}, 1);
    CalcWallDirectBelow(*p, d);
    EXPECT_EQ(Lines(*p, d), (std::vector<Stretch>{{400, 64, 96}, {400, 288, 352}, {400, 288, 320},
                                                    {480, 96, 160}, {480, 160, 224}}));
    EXPECT_TRUE(Overlaps(*p, d).empty());
  }
}

TEST(DirectBelowWalls, EntriesWithoutAPositiveX1AreLeftOut) {
  auto p = TwoStoreyProject();
  p->PlanWalls[Floor2F][DirX][1] = {0, 400, 96, 400};
  p->PlanWalls[Floor2F][DirX][2] = {96, 400, 224, 400};
  p->PlanWalls[Floor2F][DirY][1] = {0, 640, 0, 512};  // along Y X1 is the line
  p->PlanWalls[Floor2F][DirY][2] = {-8, 640, -8, 512};
  p->PlanWallCount[Floor2F] = {2, 2};
  p->PlanWalls[Floor1F][DirX][1] = {-64, 400, 672, 400};
  p->PlanWallCount[Floor1F][DirX] = 1;
  CalcWallDirectBelow(*p, DirX);
  CalcWallDirectBelow(*p, DirY);
  EXPECT_EQ(p->Balance.DirectBelowLineCount[DirX], 1);
  EXPECT_EQ(p->Balance.DirectBelowFrameCount[DirX], 0);
  EXPECT_EQ(p->Balance.DirectBelowOverlapCount[DirX], 0);
  EXPECT_EQ(p->Balance.DirectBelowLineCount[DirY], 0);
}

// An entry counts only on the row of its position; one off the 8 px lattice or
// off the grid is listed and cut but tallied nowhere, and nothing is written past a list.
TEST(DirectBelowWalls, EntriesOffTheRowsAreListedButNotTallied) {
  for (Dir d : {DirX, DirY}) {
    SCOPED_TRACE(DirName(d));
    auto p = TwoStoreyProject();
    for (int line : {404, 8, 2000}) {
      AddWall(*p, Floor2F, d, {line, 96, 224});
      AddWall(*p, Floor1F, d, {line, 64, 256});
    }
    CalcWallDirectBelow(*p, d);
    EXPECT_EQ(p->Balance.DirectBelowOverlapCount[d], 3);
    for (int r = 0; r < TallyRecords(d); ++r) {
      EXPECT_EQ(Tallies(*p, d)[r].F[TallyField::LineLength], 0) << r;
      EXPECT_EQ(Tallies(*p, d)[r].F[TallyField::CountedOverlap], 0) << r;
    }
  }
}

TEST(DirectBelowWalls, ReversedEndsFromADamagedFileGoThroughAsStored) {
  auto p = TwoStoreyProject();
  p->PlanWalls[Floor2F][DirX][1] = {224, 400, 96, 400};
  p->PlanWallCount[Floor2F][DirX] = 1;
  p->PlanWalls[Floor1F][DirX][1] = {64, 400, 256, 400};
  p->PlanWallCount[Floor1F][DirX] = 1;
  CalcWallDirectBelow(*p, DirX);
  EXPECT_EQ(Lines(*p, DirX), (std::vector<Stretch>{{400, 224, 96}}));
  EXPECT_EQ(Overlaps(*p, DirX), (std::vector<Stretch>{{400, 224, 96}}));
  EXPECT_EQ(p->Balance.DirectBelowTalliesX[RowOf(DirX, 400)].F[TallyField::CountedLine], -128);
}

TEST(DirectBelowWalls, TallyTablesHoldTheirPositionsAndZerosElsewhere) {
  auto p = TwoStoreyProject();
  AddWall(*p, Floor2F, DirX, {32, 96, 224});   // top row
  AddWall(*p, Floor2F, DirX, {896, 96, 160});  // bottom row
  AddWall(*p, Floor2F, DirY, {64, 96, 160});   // X0
  AddWall(*p, Floor2F, DirY, {672, 96, 128});  // X19
  CalcWallDirectBelow(*p, DirX);
  CalcWallDirectBelow(*p, DirY);
  for (Dir d : {DirX, DirY}) {
    SCOPED_TRACE(DirName(d));
    const DirectBelowTally* t = Tallies(*p, d);
    for (int r = 0; r < TallyRecords(d); ++r) {
      EXPECT_EQ(t[r].F[TallyField::Position], (d == DirX ? 32 : 64) + 8 * r);
      for (int f : {4, 5, 6, 7, 8, 9, 10, 12, 13}) EXPECT_EQ(t[r].F[f], 0) << r << " field " << f;
    }
  }
  EXPECT_EQ(p->Balance.DirectBelowTalliesX[0].F[TallyField::CountedLine], 128);
  EXPECT_EQ(p->Balance.DirectBelowTalliesX[108].F[TallyField::CountedLine], 64);
  EXPECT_EQ(p->Balance.DirectBelowTalliesX[109].F[TallyField::CountedLine], 192);
  EXPECT_EQ(p->Balance.DirectBelowTalliesY[0].F[TallyField::CountedLine], 64);
  EXPECT_EQ(p->Balance.DirectBelowTalliesY[76].F[TallyField::CountedLine], 32);
  EXPECT_EQ(p->Balance.DirectBelowTalliesY[77].F[TallyField::CountedLine], 96);
}

// A later run rebuilds every list: entries of an earlier, longer plan do not survive.
TEST(DirectBelowWalls, ARunReplacesTheListsOfTheRunBefore) {
  for (Dir d : {DirX, DirY}) {
    SCOPED_TRACE(DirName(d));
    auto p = TwoStoreyProject();
    for (int line : {400, 480, 560}) {
      AddWall(*p, Floor2F, d, {line, 96, 224});
      AddWall(*p, Floor1F, d, {line, 64, 256});
    }
    CalcWallDirectBelow(*p, d);
    p->PlanWallCount[Floor2F][d] = 1;
    p->PlanWallCount[Floor1F][d] = 0;
    CalcWallDirectBelow(*p, d);
    EXPECT_EQ(Lines(*p, d), (std::vector<Stretch>{{400, 96, 224}}));
    EXPECT_TRUE(Frames(*p, d).empty());
    EXPECT_TRUE(Overlaps(*p, d).empty());
    EXPECT_EQ(Tallies(*p, d)[TotalsRecord(d)].F[TallyField::CountedLine], 128);
  }
}

TEST(DirectBelowWalls, OneStoreyLeavesEverythingAsItWas) {
  auto p = TwoStoreyProject();
  AddWall(*p, Floor2F, DirX, {400, 96, 224});
  AddWall(*p, Floor1F, DirX, {400, 64, 256});
  p->Balance.DirectBelowLineCount = {7, 8};
  p->Balance.DirectBelowTalliesX[3].F[2] = 99;
  p->StoreyCount = 1;
  const BalanceResults before = p->Balance;
  CalcDirectBelow(*p);
  EXPECT_EQ(p->Balance.DirectBelowLineCount, before.DirectBelowLineCount);
  EXPECT_EQ(p->Balance.DirectBelowTalliesX, before.DirectBelowTalliesX);
  EXPECT_EQ(p->Balance.DirectBelowLines, before.DirectBelowLines);
}

// Every floor and direction at capacity: 100 walls and 100 openings a floor and direction. Each upper
// element stands on the same lower element, so every line is listed and cut to itself, and every
// length reaches the tallies. Along X the elements of row k (y = 32 + 8k, 100 rows) are the wall
// 64..96 and the opening 96..128 (lower openings alternately doors and windows): each row's two
// frames touch and merge. Along Y each of the 50 lines x = 64 + 8k carries two walls and two
// openings: (lower y end) 896..864 wall, 864..832 opening, 800..768 wall, 768..736 opening.
TEST(DirectBelowWalls, AFullFloorIsListedCutAndTalliedWhole) {
  auto p = TwoStoreyProject();
  for (Floor f : {Floor1F, Floor2F}) {
    for (int i = 1; i <= kSegmentCapacity; ++i) {
      const int y = 32 + 8 * i;
      p->PlanWalls[f][DirX][i] = {64, y, 96, y};
      p->Openings[f][DirX][i] = {96, y, 128, y, 2 + i % 2};
      const int x = 64 + 8 * ((i - 1) % 50), low = i <= 50 ? 896 : 800;
      p->PlanWalls[f][DirY][i] = {x, low, x, low - 32};
      p->Openings[f][DirY][i] = {x, low - 32, x, low - 64, 2 + i % 2};
    }
    p->PlanWallCount[f] = {kSegmentCapacity, kSegmentCapacity};
    p->OpeningCount[f] = {kSegmentCapacity, kSegmentCapacity};
  }
  CalcWallDirectBelow(*p, DirX);
  CalcWallDirectBelow(*p, DirY);
  const BalanceResults& b = p->Balance;
  for (Dir d : {DirX, DirY}) {
    SCOPED_TRACE(DirName(d));
    EXPECT_EQ(b.DirectBelowLineCount[d], 200);
    EXPECT_EQ(b.DirectBelowOverlapCount[d], 200);
    EXPECT_EQ(b.DirectBelowFrameCount[d], 100);  // each touching pair became one frame
    for (int i = 1; i <= 200; ++i) {
      const DirectBelowSegment& line = b.DirectBelowLines[d][i];
      const DirectBelowSegment& over = b.DirectBelowOverlaps[d][i];
      EXPECT_EQ((std::tuple{line.A, line.B, line.C}), (std::tuple{over.A, over.B, over.C})) << i;
    }
    EXPECT_EQ(Tallies(*p, d)[TotalsRecord(d)].F[TallyField::CountedLine], 200 * 32);
    EXPECT_EQ(Tallies(*p, d)[TotalsRecord(d)].F[TallyField::CountedOverlap], 200 * 32);
  }
  // The last row along X (y = 832) and the last line along Y (x = 456) are there.
  EXPECT_EQ(b.DirectBelowTalliesX[RowOf(DirX, 832)].F[TallyField::CountedOverlap], 64);
  EXPECT_EQ(b.DirectBelowTalliesY[RowOf(DirY, 456)].F[TallyField::CountedOverlap], 128);
  EXPECT_EQ(b.DirectBelowLines[DirX][200].B, 832);
  EXPECT_EQ(b.DirectBelowLines[DirY][200].A, 456);
}

}  // namespace
