// The calculation wall tables hold the merged, capped and ordered elements of a floor with their kinds, and
// the openings their column ends and overlap flag, on both floors and directions; core only.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CalcFixtures.h"
#include "calc/InputCheck.h"
#include "calc/WallTables.h"

namespace {

// An expected entry in the terms of PlanBuilder.
struct Want {
  // A line, two positions along it and the multiplier as the table stores it. The remaining fields
  // default to 0, so a case lists only the fields it expects to be set.
  int line, a1, a2, mult, size = 0, braceDir = 0, mud = 0, ends = 0;
};

// Turns a line and its two positions into plan coordinates through the builder's X and Y, which
// depend on the builder's floor and direction. The last field is always 0.
WallTableEntry EntryOf(const PlanBuilder& b, const Want& w) {
  WallTableEntry e;
  e.F = {b.X(w.line, w.a1), b.Y(w.line, w.a1), b.X(w.line, w.a2), b.Y(w.line, w.a2), w.mult, w.size,
         w.braceDir, w.mud, w.ends, 0};
  return e;
}

// place adds elements through the builder. bearing holds the expected entries in table order, and
// kinds holds the distinct multipliers in their order of first appearance in that table.
struct BuildCase {
  const char* name;
  std::function<void(PlanBuilder&)> place;
  std::vector<Want> bearing;
  std::vector<int> kinds;
};

// The list is static, so it is built once and shared by all four floor and direction instances.
const std::vector<BuildCase>& BuildCases() {
  static const std::vector<BuildCase> cases = {
      {"single brace on a panel wall's span keeps the wall's own column ends",
       [](PlanBuilder& b) {
         b.Panel(192, 64, 128, 1);
         b.Brace(192, 64, 128, 1, 2);
         b.Column(192, 64);
         b.Column(192, 128);
       },
       {{192, 64, 128, 67, 90, 2, 0, 2}},
       {67}},
      {"crossed brace on a panel wall is capped at 7.0",
       [](PlanBuilder& b) {
         b.Panel(192, 64, 128, 1);
         b.Brace(192, 64, 128, 5, 3);
       },
       {{192, 64, 128, 70, 9090, 3}},
       {70}},
      {"single braces from opposite ends make one crossed entry",
       [](PlanBuilder& b) {
         b.Brace(192, 64, 128, 2, 1);
         b.Brace(192, 64, 128, 2, 2);
       },
       {{192, 64, 128, 40, 90, 3}},
       {40}},
      {"a brace over part of a wall stays its own entry",
       [](PlanBuilder& b) {
         b.Panel(192, 64, 128, 1);
         b.Brace(192, 96, 160, 5, 3);
       },
       {{192, 64, 128, 37}, {192, 96, 160, 50, 9090, 3}},
       {37, 50}},
      {"a panel wall of multiplier 0 is dropped", [](PlanBuilder& b) { b.Panel(192, 64, 128, 4); }, {}, {}},
      {"a panel wall of multiplier 0 with a brace on its span takes the brace",
       [](PlanBuilder& b) {
         b.Panel(192, 64, 128, 4);
         b.Brace(192, 64, 128, 1, 1);
       },
       {{192, 64, 128, 30, 90, 1}},
       {30}},
      {"identical panel walls stay two entries",
       [](PlanBuilder& b) {
         b.Panel(192, 64, 128, 1);
         b.Panel(192, 64, 128, 1);
       },
       {{192, 64, 128, 37}, {192, 64, 128, 37}},
       {37}},
      {"panel walls in table order, then braces, then mud walls in line order",
       [](PlanBuilder& b) {
         // Placed out of order, yet expected sorted by line and then by start within each class.
         // Panels at 96/64, 96/96 and 192 come first, then braces at 64 and 160, then the mud
         // wall. The kinds 16, 37, 25, 20, 10 follow that resulting order.
         b.Mud(96, 64, 128, 1);
         b.Panel(192, 64, 128, 2);
         b.Panel(96, 96, 160, 1);
         b.Panel(96, 64, 96, 3);
         b.Brace(160, 64, 128, 2, 1);
         b.Brace(64, 64, 128, 2, 2);
       },
       {{96, 64, 96, 16},
        {96, 96, 160, 37},
        {192, 64, 128, 25},
        {64, 64, 128, 20, 45, 2},
        {160, 64, 128, 20, 45, 1},
        {96, 64, 128, 10, 0, 0, 1}},
       {16, 37, 25, 20, 10}},
      {"a brace or mud wall under one module is dropped",
       [](PlanBuilder& b) {
         b.Brace(192, 64, 88, 1, 1);
         b.Mud(192, 64, 88, 3);
       },
       {},
       {}},
      {"a mud wall merged into a panel wall",
       [](PlanBuilder& b) {
         b.Panel(192, 64, 128, 1);
         b.Mud(192, 64, 128, 3);
       },
       {{192, 64, 128, 52, 0, 0, 3}},
       {52}},
      {"panel, brace and mud wall on one span: one end on a column counts once",
       [](PlanBuilder& b) {
         // Panel kind 3, single brace kind 4 and mud kind 1 merge into one entry of multiplier 36.
         // Only the column at 128 touches an end, so ends is 1.
         b.Panel(192, 64, 128, 3);
         b.Brace(192, 64, 128, 4, 1);
         b.Mud(192, 64, 128, 1);
         b.Column(192, 128);
       },
       {{192, 64, 128, 36, 15, 1, 1, 1}},
       {36}},
      {"column ends count the first end once and every column on the second",
       [](PlanBuilder& b) {
         // Each wall has one column: the first at its start, the second at its end. Each counts as
         // one end.
         b.Panel(192, 64, 128, 1);
         b.Panel(224, 64, 128, 1);
         b.Column(192, 64);
         b.Column(224, 128);
       },
       {{192, 64, 128, 37, 0, 0, 0, 1}, {224, 64, 128, 37, 0, 0, 0, 1}},
       {37}},
      {"kinds outside their range count as multiplier 0",
       [](PlanBuilder& b) {
         b.Panel(192, 64, 128, 9);
         b.Brace(192, 64, 128, 12, 1);
         b.Mud(224, 64, 128, -1);
         b.Panel(256, 64, 128, 2);
       },
       {{256, 64, 128, 25}},
       {25}},
  };
  return cases;
}

class BuildOnEveryFloorAndDirection : public ::testing::TestWithParam<std::tuple<Floor, Dir>> {};

TEST_P(BuildOnEveryFloorAndDirection, EdgeCases) {
  const auto [f, d] = GetParam();
  for (const BuildCase& c : BuildCases()) {
    auto p = CalcProject();
    p->PlacementAccepted = 0;  // never keeps old tables
    PlanBuilder b{*p, f, d};
    c.place(b);
    BuildWallTables(*p, f);
    const CalcResults& r = p->Calc;
    // The table is indexed from 1. Slot 0 and every slot past the count must stay
    // default-constructed, which the checks below verify.
    std::vector<WallTableEntry> got(r.BearingWalls[f][d].begin() + 1,
                                    r.BearingWalls[f][d].begin() + 1 + r.BearingWallCount[f][d]);
    std::vector<WallTableEntry> want;
    for (const Want& w : c.bearing) want.push_back(EntryOf(b, w));
    EXPECT_EQ(got, want) << c.name;
    std::vector<int> kinds(r.BearingMultiplierKinds[f][d].begin() + 1,
                           r.BearingMultiplierKinds[f][d].begin() + 1 + r.BearingMultiplierKindCount[f][d]);
    EXPECT_EQ(kinds, c.kinds) << c.name;
    // ASSERT stops at the first dirty slot rather than reporting one failure for each slot up to
    // the capacity.
    for (int s = r.BearingWallCount[f][d] + 1; s <= kWallTableCapacity; ++s)
      ASSERT_EQ(r.BearingWalls[f][d][static_cast<std::size_t>(s)], WallTableEntry{}) << c.name;
    EXPECT_EQ(r.BearingWalls[f][d][0], WallTableEntry{}) << c.name;
    // The other direction of the floor is empty.
    const Dir other = d == DirX ? DirY : DirX;
    // The builder placed elements only in direction d, so the other direction must yield no
    // entries.
    EXPECT_EQ(r.BearingWallCount[f][other], 0) << c.name;
  }
}

TEST_P(BuildOnEveryFloorAndDirection, QuasiWallsCappedOnTheLowerFloorOnly) {
  const auto [f, d] = GetParam();
  auto p = CalcProject();
  PlanBuilder b{*p, f, d};
  b.Quasi(192, 64, 128, 1, 100);  // 2.5 x 1.00
  b.Quasi(96, 64, 128, 2, 52);    // 1.6 x 0.52
  b.Quasi(96, 64, 128, 2, 52);    // the same ends: a second entry
  BuildWallTables(*p, f);
  const CalcResults& r = p->Calc;
  ASSERT_EQ(r.QuasiWallCount[f][d], 3);
  const int capped = f == Floor1F ? 1500 : 2500;
  EXPECT_EQ(r.QuasiWalls[f][d][1], EntryOf(b, {96, 64, 128, 832}));
  EXPECT_EQ(r.QuasiWalls[f][d][2], EntryOf(b, {96, 64, 128, 832}));
  EXPECT_EQ(r.QuasiWalls[f][d][3], EntryOf(b, {192, 64, 128, capped}));
  EXPECT_EQ(r.QuasiMultiplierKindCount[f][d], 2);
  // Kind slot 2 holds the capped value, so kinds are recorded after capping.
  EXPECT_EQ(r.QuasiMultiplierKinds[f][d][2], capped);
  // The placed list is left in line order.
  EXPECT_EQ(p->PanelQuasiWalls[f][d][1], b.Wall(96, 64, 128, 2, 52));
  EXPECT_EQ(p->PanelQuasiWalls[f][d][3], b.Wall(192, 64, 128, 1, 100));
}

TEST_P(BuildOnEveryFloorAndDirection, OpeningsGetColumnEndsAndOverlapFlags) {
  const auto [f, d] = GetParam();
  auto p = CalcProject();
  PlanBuilder b{*p, f, d};
  b.Panel(192, 128, 192, 1);
  b.Opening(192, 144, 176);  // inside the wall
  b.Opening(192, 96, 160);   // across its first end
  b.Opening(192, 96, 224);   // covering it
  b.Opening(192, 64, 128);   // ending where it starts
  b.Opening(192, 192, 256);  // starting where it ends
  b.Opening(224, 128, 192);  // on another line
  b.Column(192, 176);        // only on the first opening's second end
  // The stale value 2 is set before building, so a build that left flags alone would fail on the
  // last three openings. The three overlapping the wall end at 2; the openings that only touch an
  // end or lie on another line end at 0.
  for (int s = 1; s <= 6; ++s) p->Openings[f][d][static_cast<std::size_t>(s)].Flag = 2;  // stale
  BuildWallTables(*p, f);
  std::vector<int> flags, ends;
  for (int s = 1; s <= 6; ++s) {
    flags.push_back(p->Openings[f][d][static_cast<std::size_t>(s)].Flag);
    ends.push_back(p->Openings[f][d][static_cast<std::size_t>(s)].ColumnEnds);
  }
  EXPECT_EQ(flags, (std::vector<int>{2, 2, 2, 0, 0, 0}));
  // Only the first opening gets a column end, because the column at 176 sits on its second end.
  EXPECT_EQ(ends, (std::vector<int>{1, 0, 0, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(FloorsAndDirections, BuildOnEveryFloorAndDirection,
                         ::testing::Combine(::testing::Values(Floor1F, Floor2F), ::testing::Values(DirX, DirY)),
                         [](const auto& info) {
                           // Gives instance names F1X, F1Y, F2X and F2Y.
                           return std::string(std::get<0>(info.param) == Floor1F ? "F1" : "F2") +
                                  (std::get<1>(info.param) == DirX ? "X" : "Y");
                         });

TEST(WallTables, OneStoreyLeavesTheUpperFloorAsItWas) {
  auto p = CalcProject(1);
  p->Calc.BearingWallCount[Floor2F][DirX] = 1;
  p->Calc.BearingWalls[Floor2F][DirX][1].F = {64, 192, 128, 192, 37, 0, 0, 0, 2, 0};
  p->Calc.QuasiMultiplierKindCount[Floor2F][DirY] = 1;
  PlanBuilder(*p, Floor2F, DirX).Panel(96, 64, 128, 2);
  // A full copy of the project taken before the build, so the upper-floor tables can be compared
  // as a whole afterwards.
  const auto before = std::make_unique<ProjectData>(*p);
  BuildWallTables_2F(*p);
  EXPECT_EQ(p->Calc.BearingWalls, before->Calc.BearingWalls);
  EXPECT_EQ(p->Calc.BearingWallCount, before->Calc.BearingWallCount);
  EXPECT_EQ(p->Calc.QuasiMultiplierKindCount, before->Calc.QuasiMultiplierKindCount);
}

TEST(WallTables, NothingPlacedGivesEmptyTables) {
  auto p = CalcProject();
  // Stale counts, entries and kinds are planted, so the test shows the build clears them when
  // nothing is placed.
  p->Calc.BearingWallCount[Floor1F][DirX] = 5;
  p->Calc.BearingWalls[Floor1F][DirX][3].F[0] = 64;
  p->Calc.BearingMultiplierKinds[Floor1F][DirX][1] = 37;
  BuildWallTables_1F(*p);
  for (Dir d : {DirX, DirY}) {
    EXPECT_EQ(p->Calc.BearingWallCount[Floor1F][d], 0);
    EXPECT_EQ(p->Calc.BearingMultiplierKindCount[Floor1F][d], 0);
    EXPECT_EQ(p->Calc.QuasiWallCount[Floor1F][d], 0);
    EXPECT_EQ(p->Calc.BearingWalls[Floor1F][d], WallTable{});
    EXPECT_EQ(p->Calc.BearingMultiplierKinds[Floor1F][d], MultiplierKindList{});
  }
}

// More panel walls, braces and mud walls than a table holds: the first 100
// left after merging are stored, and the check blocks the calculation.
TEST(WallTables, MoreThanOneHundredEntriesKeepTheFirstHundredAndBlock) {
  // extra 0 gives exactly 100 merged entries; extra 1 adds a mud wall as the 101st.
  for (int extra : {0, 1}) {
    auto p = CalcProject(1);
    PlanBuilder b{*p, Floor1F, DirX};
    // Panel walls on lines y 32 to 824 in steps of 8, one per line; each brace below lands on the
    // same span and merges.
    for (int i = 0; i < 100; ++i) b.Panel(32 + 8 * i, 64, 96, 1);       // lines y 32 .. 824
    for (int i = 0; i < 100; ++i) b.Brace(32 + 8 * i, 64, 96, 1, 1);    // merge into the panels
    for (int i = 0; i < extra; ++i) b.Mud(896, 64, 128, 1);             // the 101st entry
    p->CheckKeyPlanFlag = p->CheckWallPlanFlag = 1;
    const CheckRequestResult r = RunCheckRequest(*p, GeneralItemsInput{});
    const CalcResults& c = p->Calc;
    EXPECT_EQ(c.BearingWallCount[Floor1F][DirX], 100) << extra;
    // Slot 100 holds the merged multiplier 67 in both runs, so the overflowing entry is dropped
    // instead of replacing a stored one.
    EXPECT_EQ(c.BearingWalls[Floor1F][DirX][100].F[4], 67) << extra;
    const QString finding = QStringLiteral("1階X方向の耐力壁等が100を超えています。100以内とします！");
    EXPECT_EQ(r.Check.Lines.contains(finding), extra == 1) << extra;
    if (extra == 1) {
      EXPECT_EQ(c.WallCalcBlocked, 1);
      // The overflow finding is the second-to-last line of the check output.
      EXPECT_EQ(r.Check.Lines.indexOf(finding), r.Check.Lines.size() - 2);
    }
  }
}

TEST(WallTables, TenthsOfAMultiplier) {
  const struct {
    double m;
    std::optional<int> tenths;
  } cases[] = {{3.7, 37}, {0.9, 9}, {0.0, 0}, {0.3, 3}, {1.6, 16}, {2.45, std::nullopt}, {1e20, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(MultiplierTenths(c.m), c.tenths) << c.m;
}

TEST(WallTables, MultiplierNotInTenthsOrNegativeRefusesOnlyWherePlaced) {
  const struct {
    int storeys;
    Floor f;
    bool quasi;
    int kind;
    double m;
    const char* message;
  } cases[] = {
      {2, Floor1F, false, 2, 2.45, "面材の壁倍率（種別2）が0.1単位ではありません！"},
      {2, Floor2F, true, 2, 2.45, "面材の準耐力壁倍率（種別2）が0.1単位ではありません！"},
      {1, Floor2F, false, 2, 2.45, ""},  // the upper floor of a one-storey project is not built
      {2, Floor1F, false, 3, 2.45, ""},  // kind 3 is not placed
      {2, Floor1F, false, 2, -2.5, "面材の壁倍率（種別2）が負の値です！"},
      {2, Floor2F, true, 1, -0.1, "面材の準耐力壁倍率（種別1）が負の値です！"},
      {2, Floor1F, false, 2, -2.45, "面材の壁倍率（種別2）が0.1単位ではありません！"},
      {2, Floor1F, false, 2, 0.0, ""},   // a kind without strength stays allowed
      {2, Floor1F, false, 2, -0.0, ""},
      {1, Floor2F, true, 2, -1.0, ""},
      {2, Floor1F, false, 3, -1.0, ""},
  };
  for (const auto& c : cases) {
    auto p = CalcProject(c.storeys);
    PlanBuilder b{*p, c.f, DirY};
    if (c.quasi) {
      b.Quasi(192, 64, 128, 2, 100);
      b.Quasi(96, 64, 128, 1, 100);
      // Kind 2 is placed and kind 1 also appears, so setting kind 3 tests a multiplier that no
      // placed wall uses.
      p->PanelQuasiWallMultiplier[static_cast<std::size_t>(c.kind)] = c.m;
    } else {
      b.Panel(192, 64, 128, 2);
      b.Panel(96, 64, 128, 1);
      p->PanelWallMultiplier[static_cast<std::size_t>(c.kind)] = c.m;
    }
    b.Opening(192, 64, 96);
    // Flag 7 is planted, so a refusal can be shown to leave the openings untouched.
    p->Openings[c.f][DirY][1].Flag = 7;
    const auto before = std::make_unique<ProjectData>(*p);
    p->CheckKeyPlanFlag = p->CheckWallPlanFlag = 1;
    const CheckRequestResult r = RunCheckRequest(*p, GeneralItemsInput{});
    // A refusal appears only when a placed kind on a built floor holds the bad multiplier. -2.45
    // reports "not in tenths" rather than "negative", so the tenths check wins when both fail. 0.0
    // and -0.0 pass.
    EXPECT_EQ(r.Refusal, QString::fromUtf8(c.message)) << c.m;
    if (r.Refusal.isEmpty()) {
      EXPECT_FALSE(r.Check.Lines.isEmpty());
      continue;
    }
    // A refusal produces no check lines and leaves the wall tables, openings and placed lists
    // exactly as they were before.
    EXPECT_TRUE(r.Check.Lines.isEmpty());
    EXPECT_EQ(p->Calc.BearingWalls, before->Calc.BearingWalls);
    EXPECT_EQ(p->Calc.QuasiWalls, before->Calc.QuasiWalls);
    EXPECT_EQ(p->Openings, before->Openings);
    EXPECT_EQ(p->PanelWalls, before->PanelWalls);
    EXPECT_EQ(p->PanelQuasiWalls, before->PanelQuasiWalls);
  }
}

}  // namespace
