// The done flags after sequences of calculations follow the storey count's set only: the wall-quantity group
// withdraws the N-value and eccentricity groups, each of those withdraws the wall-quantity, quarter and the
// other group, and the column and direct-below groups keep their state; core only.

#include <gtest/gtest.h>


#include "CalcFixtures.h"
#include "calc/CalcLauncher.h"
#include "nvalue/NValueTable.h"

using namespace calc_test;

namespace {

using Flags = std::array<int, 7>;
enum Calc { WallQuantity, NValue, Eccentricity };

struct FlagCase {
  const char* name;
  int storeys;
  bool upperWalls;  // the upper floor's tables hold bearing walls
  std::vector<Calc> sequence;
  Flags one, two;
};

const FlagCase kCases[] = {
    {"TwoStoreysWallQuantity", 2, true, {WallQuantity}, {0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 0, 0, 0}},
    {"TwoStoreysWallQuantityThenNValue", 2, true, {WallQuantity, NValue}, {}, {0, 0, 0, 1, 1, 0, 0}},
    {"TwoStoreysWallQuantityNValueEccentricity", 2, true, {WallQuantity, NValue, Eccentricity}, {},
     {0, 0, 0, 1, 0, 1, 0}},
    {"TwoStoreysEccentricityThenWallQuantity", 2, true, {Eccentricity, WallQuantity}, {}, {0, 1, 1, 1, 0, 0, 0}},
    {"TwoStoreysWithoutUpperWalls", 2, false, {WallQuantity, NValue}, {}, {}},
    {"OneStorey", 1, true, {WallQuantity, NValue}, {0, 0, 0, 1, 1, 0, 0}, {}},
    {"NoStoreyCount", 0, true, {WallQuantity, NValue, Eccentricity}, {}, {}},
};

class DoneFlags : public testing::TestWithParam<FlagCase> {};

TEST_P(DoneFlags, AfterASequence) {
  const FlagCase& c = GetParam();
  auto owner = CalcProject(c.storeys);
  ProjectData& p = *owner;
  p.Calc.BearingWallCount[Floor1F] = {3, 0};
  p.Calc.BearingWallCount[Floor2F] = {0, c.upperWalls ? 2 : 0};
  for (Calc calc : c.sequence) {
    if (calc == WallQuantity) SetWallQuantityDoneFlags(p);
    if (calc == NValue) SetNValueDoneFlags(p);
    if (calc == Eccentricity) SetEccentricityDoneFlags(p);
  }
  EXPECT_EQ(p.Calc.CalcDone_1Storey, c.one);
  EXPECT_EQ(p.Calc.CalcDone_2Storey, c.two);
}

INSTANTIATE_TEST_SUITE_P(Sequences, DoneFlags, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

// The direct-below flag: cleared in both sets, set in the two-storey set only.
TEST(DoneFlags, DirectBelowFlagOfTheTwoStoreySetOnly) {
  for (int storeys : {0, 1, 2}) {
    SCOPED_TRACE(storeys);
    auto owner = CalcProject(storeys);
    ProjectData& p = *owner;
    p.Calc.CalcDone_1Storey.fill(1);
    p.Calc.CalcDone_2Storey.fill(1);
    ClearDirectBelowDoneFlags(p);
    EXPECT_EQ(p.Calc.CalcDone_1Storey, (Flags{1, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(p.Calc.CalcDone_2Storey, (Flags{1, 1, 1, 1, 1, 1, 0}));
    SetDirectBelowDoneFlag(p);
    EXPECT_EQ(p.Calc.CalcDone_1Storey[6], 0);
    EXPECT_EQ(p.Calc.CalcDone_2Storey[6], storeys == 2 ? 1 : 0);
  }
}

}  // namespace
