// Upper columns over lower columns: only identical points count, every row of the plan from y 32 to y 896
// is tallied, and the list comes out sorted with its free slots last; core only, no window.

#include <gtest/gtest.h>

#include "DirectBelowPlans.h"
#include "balance/DirectBelow.h"

using namespace direct_below_test;

namespace {

TEST(DirectBelowColumns, OnlyIdenticalPointsAreDirectlyBelowAndEveryRowCounts) {
  auto p = TwoStoreyProject();
  // Lower floor.
  AddColumn(*p, Floor1F, 320, 256);
  AddColumn(*p, Floor1F, 480, 512);
  AddColumn(*p, Floor1F, 64, 32);
  AddColumn(*p, Floor1F, 672, 896);
  // Upper floor, in entry order.
  AddColumn(*p, Floor2F, 328, 256);  // 8 px right of a lower column
  AddColumn(*p, Floor2F, 480, 520);  // 8 px below one
  AddColumn(*p, Floor2F, 672, 896);  // bottom row, on a lower column
  AddColumn(*p, Floor2F, 320, 256);  // on a lower column
  AddColumn(*p, Floor2F, 64, 32);    // top row, on a lower column
  AddColumn(*p, Floor2F, 96, 32);    // top row, nothing below

  CalcColumnDirectBelow(*p);

  const BalanceResults& b = p->Balance;
  const std::vector<DirectBelowColumnCheck> sorted{{64, 32, 1},   {96, 32, 0},   {320, 256, 1},
                                                   {328, 256, 0}, {480, 520, 0}, {672, 896, 1}};
  for (std::size_t i = 0; i < sorted.size(); ++i) EXPECT_EQ(b.DirectBelowColumns_2F[i + 1], sorted[i]) << i + 1;
  for (std::size_t i = sorted.size() + 1; i <= 100; ++i)
    EXPECT_EQ(b.DirectBelowColumns_2F[i], (DirectBelowColumnCheck{})) << i;

  auto tally = [&](int y, int field) {
    return b.DirectBelowColumnTallies[static_cast<std::size_t>(RowOf(DirX, y))].F[field];
  };
  EXPECT_EQ(tally(32, TallyField::Columns), 2);
  EXPECT_EQ(tally(32, TallyField::OverColumns), 1);
  EXPECT_EQ(tally(256, TallyField::Columns), 2);
  EXPECT_EQ(tally(256, TallyField::OverColumns), 1);
  EXPECT_EQ(tally(520, TallyField::Columns), 1);
  EXPECT_EQ(tally(520, TallyField::OverColumns), 0);
  EXPECT_EQ(tally(896, TallyField::Columns), 1);
  EXPECT_EQ(tally(896, TallyField::OverColumns), 1);
  EXPECT_EQ(b.DirectBelowColumnTallies[109].F[TallyField::Columns], 6);
  EXPECT_EQ(b.DirectBelowColumnTallies[109].F[TallyField::OverColumns], 3);
  for (int r = 0; r <= kDirectBelowTallyLastX; ++r)
    EXPECT_EQ(b.DirectBelowColumnTallies[static_cast<std::size_t>(r)].F[TallyField::Position], 32 + 8 * r);
}

// Every one of the 100 slots is read, not only those up to the count: a column in a slot after a free
// one (a damaged file) is still checked, sorted forward and counted; a lower-floor slot is matched
// wherever it lies, and a free lower slot (0, 0) matches nothing.
TEST(DirectBelowColumns, FreeSlotsNeitherMatchNorHoldBackTheColumnsAfterThem) {
  auto p = TwoStoreyProject();
  p->Columns[Floor2F][1] = {480, 640, 1};
  p->Columns[Floor2F][3] = {128, 320, 1};   // after a free slot
  p->Columns[Floor2F][100] = {0, 384, 1};   // no X: sorted, never counted
  p->Columns[Floor2F][50] = {256, 0, 1};    // no Y: a free slot
  p->ColumnCount[Floor2F] = 1;
  p->Columns[Floor1F][99] = {128, 320, 1};
  p->Columns[Floor1F][98] = {256, 0, 1};
  p->ColumnCount[Floor1F] = 0;

  CalcColumnDirectBelow(*p);

  const auto& list = p->Balance.DirectBelowColumns_2F;
  EXPECT_EQ(list[1], (DirectBelowColumnCheck{128, 320, 1}));
  EXPECT_EQ(list[2], (DirectBelowColumnCheck{0, 384, 0}));
  EXPECT_EQ(list[3], (DirectBelowColumnCheck{480, 640, 0}));
  EXPECT_EQ(list[4], (DirectBelowColumnCheck{}));
  int withX = 0;
  for (int i = 4; i <= 100; ++i) withX += list[static_cast<std::size_t>(i)].X > 0;
  EXPECT_EQ(withX, 1);  // the slot without Y keeps its X; the underlay draws it at y 0, off the plan
  EXPECT_EQ(p->Balance.DirectBelowColumnTallies[109].F[TallyField::Columns], 2);
  EXPECT_EQ(p->Balance.DirectBelowColumnTallies[109].F[TallyField::OverColumns], 1);
}

TEST(DirectBelowColumns, ARunReplacesTheListOfTheRunBefore) {
  auto p = TwoStoreyProject();
  AddColumn(*p, Floor2F, 96, 96);
  AddColumn(*p, Floor2F, 160, 96);
  AddColumn(*p, Floor1F, 96, 96);
  CalcColumnDirectBelow(*p);
  p->Columns[Floor2F][2] = {};
  p->ColumnCount[Floor2F] = 1;
  p->Columns[Floor1F][1] = {};
  p->ColumnCount[Floor1F] = 0;
  CalcColumnDirectBelow(*p);
  EXPECT_EQ(p->Balance.DirectBelowColumns_2F[1], (DirectBelowColumnCheck{96, 96, 0}));
  EXPECT_EQ(p->Balance.DirectBelowColumns_2F[2], (DirectBelowColumnCheck{}));
  EXPECT_EQ(p->Balance.DirectBelowColumnTallies[109].F[TallyField::Columns], 1);
  EXPECT_EQ(p->Balance.DirectBelowColumnTallies[109].F[TallyField::OverColumns], 0);
}

}  // namespace
