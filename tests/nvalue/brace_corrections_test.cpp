// Brace corrections by the braces ending and starting at a column, written to the records and their rows'
// texts, and the joint hardware chosen from an N-value text; core only.

#include <gtest/gtest.h>

#include <optional>

#include "NValueFixtures.h"
#include "nvalue/BraceCorrections.h"
#include "nvalue/NValueCalc.h"

namespace {

constexpr BraceCode kNone{0, 0};
constexpr BraceCode S15_1{15, 1}, S30_1{30, 1}, S45_1{45, 1}, S90_1{90, 1};
constexpr BraceCode S30_2{30, 2}, S45_2{45, 2}, S90_2{90, 2};
constexpr BraceCode C1515{1515, 3}, C3030{3030, 3}, C9090{9090, 3};
constexpr BraceCode Odd{60, 1}, OddCrossed{6060, 3}, OddDir{90, 4};

struct TwoSidedCase {
  BraceCode e, s;
  std::optional<double> expected;
};

// E (the brace ending at the column) in the rows, S (starting there) in the columns.
const TwoSidedCase kTwoSided[] = {
    // No brace before: the start side alone.
    {kNone, kNone, std::nullopt},
    {kNone, S90_1, -2.0},
    {kNone, S30_2, 0.5},
    {kNone, C3030, 0.0},
    {kNone, Odd, std::nullopt},
    // Direction 1 before: its end side, or the magnitudes added, or the crossed S's size.
    {S90_1, kNone, 2.0},
    {S15_1, S30_1, 0.5},
    {S30_1, S30_2, 1.0},
    {S90_1, S45_1, 2.5},
    {S45_1, S90_2, 2.5},
    {S90_1, S90_2, 4.0},
    {S15_1, S15_1, 0.0},
    {S90_1, C3030, 0.5},
    {S90_1, C9090, 2.0},
    {S30_1, C1515, 0.0},
    {S90_1, Odd, std::nullopt},
    {Odd, S30_1, std::nullopt},
    {S90_1, OddCrossed, std::nullopt},
    // Direction 2 before: its end side; S 1 or crossed give 0.0 whatever the sizes; S 2 has no rule.
    {S30_2, kNone, -0.5},
    {S30_2, S90_1, 0.0},
    {S90_2, C9090, 0.0},
    {S30_2, S90_2, std::nullopt},
    {S45_2, S30_2, std::nullopt},
    {Odd, kNone, std::nullopt},
    // Crossed before: 0.0, except before direction 2, which gives that brace's magnitude.
    {C3030, kNone, 0.0},
    {C9090, S90_1, 0.0},
    {C9090, S90_2, 2.0},
    {C1515, S45_2, 0.5},
    {C3030, C9090, 0.0},
    {OddCrossed, kNone, std::nullopt},
    {C3030, Odd, 0.0},
    {C3030, {60, 2}, std::nullopt},
    // A direction outside 0..3 has no rule.
    {OddDir, kNone, std::nullopt},
    {kNone, OddDir, std::nullopt},
};

TEST(BraceCorrections, TwoSidedTableOverEndAndStartBraces) {
  for (const TwoSidedCase& c : kTwoSided) {
    SCOPED_TRACE(testing::Message() << "E " << c.e.Size << "/" << c.e.Direction << " S " << c.s.Size << "/"
                                    << c.s.Direction);
    EXPECT_EQ(TwoSidedCorrection(c.e, c.s), c.expected);
  }
}

TEST(BraceCorrections, TextsHaveOneDecimalAndZeroIsAlwaysPositive) {
  EXPECT_EQ(Text(CorrectionText(0.0)), "0.0");
  EXPECT_EQ(Text(CorrectionText(-0.0)), "0.0");
  EXPECT_EQ(Text(CorrectionText(-0.5)), "-0.5");
  EXPECT_EQ(Text(CorrectionText(2.5)), "2.5");
  EXPECT_EQ(Text(CorrectionText(4.0)), "4.0");
}

// Records placed straight into a table: line, start, end (0 for an end record),
// non-wall flag and brace.
struct Rec {
  double line, x1, x2, nonWall;
  BraceCode brace;
};

struct RecordTableCase {
  const char* name;
  std::vector<Rec> records;
  std::vector<std::optional<double>> expected;  // nullopt: left unchanged
};

const RecordTableCase kRecordTables[] = {
    {"an empty table", {}, {}},
    {"a 90/1 wall on the first line: record 1 and its end record",
     {{896, 64, 128, 0, S90_1}, {896, 128, 0, 0, S90_1}},
     {-2.0, 2.0}},
    {"the same wall on a later line",
     {{800, 64, 96, 0, kNone}, {800, 96, 0, 0, kNone}, {896, 64, 128, 0, S90_1}, {896, 128, 0, 0, S90_1}},
     {std::nullopt, std::nullopt, -2.0, 2.0}},
    {"a 30/2 wall after a gap",
     {{896, 64, 96, 0, kNone}, {896, 96, 0, 0, kNone}, {896, 128, 192, 0, S30_2}, {896, 192, 0, 0, S30_2}},
     {std::nullopt, std::nullopt, 0.5, -0.5}},
    {"a frame beginning with an opening gets 0.0, unless it is record 1",
     {{800, 64, 96, 1, kNone}, {800, 96, 0, 1, kNone}, {896, 64, 96, 1, kNone}, {896, 96, 128, 0, kNone},
      {896, 128, 0, 0, kNone}},
     {std::nullopt, std::nullopt, 0.0, std::nullopt, std::nullopt}},
    {"record 1 crossed gives 0.0",
     {{896, 64, 128, 0, C3030}, {896, 128, 0, 0, C3030}},
     {0.0, 0.0}},
    {"contiguous 30/2 then 90/1; a new line starting where the record before ends is not reached",
     {{896, 64, 128, 0, S30_2}, {896, 128, 192, 0, S90_1}, {928, 192, 256, 0, S90_1}, {928, 256, 0, 0, S90_1}},
     {0.5, 0.0, std::nullopt, 2.0}},
};

TEST(BraceCorrections, RulesReachTheRecordsTheyNameAndLeaveTheOthers) {
  for (const RecordTableCase& c : kRecordTables) {
    SCOPED_TRACE(c.name);
    NHouse h;
    auto& recs = h.p->NValue.NValueColumns[Floor1F][DirX];
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      const Rec& r = c.records[i];
      NValueColumn& rec = recs[i + 1];
      rec.Line = r.line;
      rec.Floor = 1;
      rec.X1 = r.x1;
      rec.X2 = r.x2;
      rec.NonWall = r.nonWall;
      rec.BraceSize = r.brace.Size;
      rec.BraceDirection = r.brace.Direction;
    }
    SetBraceCorrections(*h.p, Floor1F, DirX);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const int slot = static_cast<int>(i + 1);
      EXPECT_EQ(h.Rec(Floor1F, DirX, slot).BraceCorrection, c.expected[i].value_or(0.0));
      EXPECT_EQ(h.Row(Floor1F, DirX, slot).Correction,
                c.expected[i] ? CorrectionText(*c.expected[i]) : QStringLiteral("0"));
    }
    // Nothing else is touched: the other tables of the floor and the other direction.
    for (int i = static_cast<int>(c.expected.size()) + 1; i <= kNValueRowCapacity; ++i)
      EXPECT_EQ(Text(h.Row(Floor1F, DirX, i).Correction), "0");
    EXPECT_TRUE(h.p->NValue.NValueRows[Floor1F][DirY] == NValueRowList{});
    EXPECT_TRUE(h.p->NValue.NValueRows[Floor2F][DirX] == NValueRowList{});
  }
}

TEST(BraceCorrections, ARecordBeyondTheHundredthGetsItsValueButNoRowChanges) {
  NHouse h;
  auto& recs = h.p->NValue.NValueColumns[Floor1F][DirY];
  for (int i = 1; i <= 101; ++i) {
    NValueColumn& r = recs[static_cast<std::size_t>(i)];
    r.Line = 64 + 8 * i;
    r.Floor = 1;
    r.X1 = 896;
    r.X2 = 864;
    r.BraceSize = 90;
    r.BraceDirection = 2;
  }
  SetBraceCorrections(*h.p, Floor1F, DirY);
  EXPECT_EQ(h.Rec(Floor1F, DirY, 100).BraceCorrection, 2.0);
  EXPECT_EQ(Text(h.Row(Floor1F, DirY, 100).Correction), "2.0");
  EXPECT_EQ(h.Rec(Floor1F, DirY, 101).BraceCorrection, 2.0);
  EXPECT_TRUE(h.p->NValue.NValueRows[Floor1F][DirX] == NValueRowList{});
}

TEST(BraceCorrections, ASecondRunWritesTheSame) {
  NHouse h;
  h.Wall(Floor1F, DirX, 896, 64, 128, 20, 90, 1);
  h.Wall(Floor1F, DirX, 896, 128, 192, 20, 3030, 3);
  ComputeNValuesX(*h.p);
  const auto recs = h.p->NValue.NValueColumns;
  const auto rows = h.p->NValue.NValueRows;
  SetBraceCorrections(*h.p, Floor1F, DirX);
  EXPECT_TRUE(h.p->NValue.NValueColumns == recs);
  EXPECT_TRUE(h.p->NValue.NValueRows == rows);
}

// The hardware is read from the N-value's "0.00" text; each step includes its upper bound.
struct HardwareCase {
  const char* n;
  const char* text;
  int kind;
};

const HardwareCase kHardware[] = {
    {"-0.60", "釘", 1},      {"0.00", "釘", 1},       {"0.01", "CPL", 2},      {"0.65", "CPL", 2},
    {"0.66", "VP", 3},       {"1.00", "VP", 3},       {"1.01", "羽子板", 4},   {"1.40", "羽子板", 4},
    {"1.41", "羽子ｽｸﾘｭ", 5}, {"1.60", "羽子ｽｸﾘｭ", 5}, {"1.61", "HD-10", 6},   {"1.80", "HD-10", 6},
    {"1.81", "HD-15", 7},    {"2.80", "HD-15", 7},    {"2.81", "HD-20", 8},    {"3.70", "HD-20", 8},
    {"3.71", "HD-25", 9},    {"4.70", "HD-25", 9},    {"4.71", "HD-30", 10},   {"5.60", "HD-30", 10},
    {"5.61", "HD-35", 11},   {"6.40", "HD-35", 11},   {"6.41", "HD-40", 12},   {"7.40", "HD-40", 12},
    {"7.41", "HD-45", 13},   {"8.40", "HD-45", 13},   {"8.41", "HD-50", 14},   {"9.40", "HD-50", 14},
    {"9.41", "HD-55", 15},   {"10.30", "HD-55", 15},  {"10.31", "NG", 0},      {"25.00", "NG", 0},
};

TEST(JointHardware, EveryThresholdOnTheRoundedText) {
  for (const HardwareCase& c : kHardware) {
    SCOPED_TRACE(c.n);
    const JointHardware h = HardwareForNValue(QString::fromUtf8(c.n));
    EXPECT_EQ(Text(h.Text), c.text);
    EXPECT_EQ(h.Kind, c.kind);
  }
}

// Above the table the joint needs more than any listed hardware: the row says
// "NG" and the mark has kind 0.
TEST(JointHardware, ARowAboveTheTableSaysNG) {
  NHouse h;
  h.Rect(Floor1F, 64, 896, 192, 768);
  h.Wall(Floor1F, DirX, 896, 64, 128, 140);  // A1 14.0 at a corner: 14 x 0.8 - 0.4 = 10.80
  h.Wall(Floor1F, DirX, 896, 128, 192, 10);  // A1 13.0 off a corner: 13 x 0.5 - 0.6 = 5.90
  ComputeNValuesX(*h.p);
  EXPECT_EQ(Text(h.Row(Floor1F, DirX, 1).N), "10.80");
  EXPECT_EQ(Text(h.Row(Floor1F, DirX, 1).Hardware), "NG");
  EXPECT_EQ(h.Mark(Floor1F, DirX, 1), (JointMark{64, 896, 0}));
  EXPECT_EQ(Text(h.Row(Floor1F, DirX, 2).Hardware), "HD-35");
}

}  // namespace
