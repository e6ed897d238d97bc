// Upper-floor columns are carried onto the lower-floor columns under them, by the same rules in both directions,
// with the lever rule's shares, and every upper column over a lower column or element that is not carried is
// reported; core only.

#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <vector>

#include "NValueFixtures.h"
#include "model/NValueWindowState.h"
#include "model/Numbers.h"
#include "nvalue/NValueCalc.h"
#include "nvalue/UpperColumnLoads.h"

namespace {

// The houses below are written along an X frame on y 800 (Y3通), positions as x
// (X0 = 64). The Y twin runs on x 160 (X3通) with every position p at y 960 - p:
// the same grid numbers, in the same order along the frame.
constexpr int kLineX = 800, kLineY = 160;
int LineOf(Dir d) { return d == DirX ? kLineX : kLineY; }
int Along(Dir d, int x) { return x == 0 ? 0 : (d == DirX ? x : 960 - x); }
const char* DirName(Dir d) { return d == DirX ? "X" : "Y"; }

struct Span {
  int from, to;
  int multiplierTenths = 20;
  int braceSize = 0, braceDir = 0;
};

void AddWalls(NHouse& h, Floor f, Dir d, const std::vector<Span>& spans) {
  for (const Span& s : spans)
    h.Wall(f, d, LineOf(d), Along(d, s.from), Along(d, s.to), s.multiplierTenths, s.braceSize, s.braceDir);
}

NHouse Calculated(int storeys, Dir d, const std::vector<Span>& lower, const std::vector<Span>& upper) {
  NHouse h(storeys);
  AddWalls(h, Floor1F, d, lower);
  AddWalls(h, Floor2F, d, upper);
  NValueWindowState w;
  RunNValueCalculation(*h.p, w);
  return h;
}

// UpperX of slots 1..5 of every lower record with a line, as X positions.
std::vector<std::array<int, 5>> SlotPositions(const NHouse& h, Dir d) {
  std::vector<std::array<int, 5>> v;
  for (const NValueCombinedColumn& r : h.p->NValue.NValueCombinedColumns[d]) {
    if (r.Line <= 0) continue;
    std::array<int, 5> s{};
    for (int k = 1; k <= 5; ++k) s[static_cast<std::size_t>(k - 1)] = Along(d, static_cast<int>(r.Slots[static_cast<std::size_t>(k)].UpperX));
    v.push_back(s);
  }
  return v;
}

QString Uncarried(Dir d, const char* gridNumber) {
  return QStringLiteral("2階%1方向の柱（%2 %3%4）の引抜きが1階の柱に伝達されていません！")
      .arg(QLatin1String(DirName(d)), d == DirX ? QStringLiteral("Y3通") : QStringLiteral("X3通"),
           d == DirX ? QStringLiteral("X") : QStringLiteral("Y"), QLatin1String(gridNumber));
}

struct MatchCase {
  const char* name;
  int storeys;
  std::vector<Span> lower, upper;
  std::vector<std::array<int, 5>> carried;  // slots of each lower column along the frame
  std::vector<const char*> uncarried;     // grid numbers of the reported upper columns
};

// Lower wall 64..192 (X0..X4) unless the case says otherwise; its columns are
// at 64 and at 192 (the end record).
const MatchCase kMatchCases[] = {
    {"above only", 2, {{64, 192}}, {{64, 192}}, {{0, 0, 64, 0, 0}, {0, 0, 192, 0, 0}}, {}},
    {"above plus one inside", 2, {{64, 192}}, {{64, 96}, {96, 192}}, {{0, 0, 64, 96, 0}, {96, 0, 192, 0, 0}}, {}},
    {"two inside", 2, {{64, 192}}, {{96, 160}}, {{0, 0, 0, 96, 160}, {96, 160, 0, 0, 0}}, {}},
    {"three inside: the third is reported", 2, {{64, 192}}, {{96, 128}, {128, 160}},
     {{0, 0, 0, 96, 128}, {96, 128, 0, 0, 0}}, {"3"}},
    {"above and three inside: the third inside is reported", 2, {{64, 192}}, {{64, 96}, {96, 128}, {128, 160}},
     {{0, 0, 64, 96, 128}, {96, 128, 0, 0, 0}}, {"3"}},
    {"at the far end of an element: the column below takes it", 2, {{64, 192}}, {{96, 192}},
     {{0, 0, 0, 96, 0}, {96, 0, 192, 0, 0}}, {}},
    // Walls 64..192 and 96..128 overlap: the columns stand at 64, 96, 128 (end)
    // and 192 (end); the upper column at 160 follows the end record at 128.
    {"preceded by another lower record: reported", 2, {{64, 192}, {96, 128}}, {{160, 192}},
     {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 192, 0, 0}}, {"3"}},
    {"over no element: neither carried nor reported", 2, {{64, 128}}, {{64, 192}},
     {{0, 0, 64, 0, 0}, {0, 0, 0, 0, 0}}, {}},
    {"one storey: no slot filled", 1, {{64, 192}}, {{64, 96}, {96, 192}}, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, {}},
};

TEST(UpperColumnMatching, SlotsAndFindingsInBothDirections) {
  for (const MatchCase& c : kMatchCases)
    for (Dir d : {DirX, DirY}) {
      SCOPED_TRACE(testing::Message() << c.name << ", " << DirName(d));
      const NHouse h = Calculated(c.storeys, d, c.lower, c.upper);
      EXPECT_EQ(SlotPositions(h, d), c.carried);
      QStringList expected;
      for (const char* n : c.uncarried) expected << Uncarried(d, n);
      EXPECT_EQ(h.p->NValue.Findings[d], expected);
    }
}

// A reported column keeps the N-value sheets from printing, as the other findings do.
TEST(UpperColumnMatching, AnUncarriedColumnClearsTheNValueDoneFlags) {
  NHouse h(2);
  AddWalls(h, Floor1F, DirX, {{64, 192}});
  AddWalls(h, Floor2F, DirX, {{96, 128}, {128, 160}});
  h.p->Calc.CalcDone_1Storey[4] = 1;
  h.p->Calc.CalcDone_2Storey[4] = 1;
  NValueWindowState w;
  EXPECT_EQ(RunNValueCalculation(*h.p, w),
            QStringList{QStringLiteral("2階X方向の柱（Y3通 X3）の引抜きが1階の柱に伝達されていません！")});
  ClearNValueDoneOnFindings(*h.p);
  EXPECT_EQ(h.p->Calc.CalcDone_1Storey[4], 0);
  EXPECT_EQ(h.p->Calc.CalcDone_2Storey[4], 0);
}

// An upper column further up the frame than the last lower column stands over
// no lower element in either direction; the Y frame must not hand its pull to
// the end record below it. Upper wall 64..256 (A1 5.0 at both ends) over lower
// wall 64..192 (A1 2.0), no corners, module 910:
//   column X0: upper column above (slot 3): P = 5.0 x 0.5 = 2.5;
//              N = 2.0 x 0.5 + 2.5 - 1.6 = 1.90 HD-15
//   column X4: no upper column: N = 2.0 x 0.5 - 0.6 = 0.40 CPL
// (Were the X6 column inside the end record at X4, it would add
// 5.0 x 0.5 x 20.02 / 21.84 = 2.29 there: N 1.69, HD-10.)
TEST(UpperColumnMatching, AYFrameGivesTheSameLowerNValuesAsItsXTwin) {
  std::vector<std::vector<QString>> byDir;
  for (Dir d : {DirX, DirY}) {
    SCOPED_TRACE(DirName(d));
    const NHouse h = Calculated(2, d, {{64, 192}}, {{64, 256, 50}});
    ASSERT_EQ(h.p->NValue.NValueRowCount[Floor1F][d], 2);
    std::vector<QString> texts;
    for (int i = 1; i <= 2; ++i) {
      const NValueRow& r = h.Row(Floor1F, d, i);
      texts.insert(texts.end(), {r.B1, r.L, r.A2, r.b, r.N, r.Hardware});
    }
    EXPECT_TRUE(h.p->NValue.Findings[d].isEmpty());
    byDir.push_back(texts);
  }
  EXPECT_EQ(byDir[0], byDir[1]);
  const std::vector<QString> expected{"0.5", "1.6", " , ,5.0 , ,", " , , , ,", "1.90", "HD-15",
                                      "0.5", "0.6", " , , , ,",    " , , , ,", "0.40", "CPL"};
  EXPECT_EQ(byDir[0], expected);
}

// A full combined table: 100 lower and 100 upper columns, one above each other,
// each lower column carries the one above it and nothing is read past slot 200.
TEST(UpperColumnMatching, FullTablesMatchWithinTheirSlots) {
  NHouse h(2);
  for (int k = 0; k < 99; ++k) {
    h.Wall(Floor1F, DirX, 896, 64 + 4 * k, 68 + 4 * k, 10);
    h.Wall(Floor2F, DirX, 896, 64 + 4 * k, 68 + 4 * k, 10);
  }
  NValueWindowState w;
  EXPECT_TRUE(RunNValueCalculation(*h.p, w).isEmpty());
  const auto& combined = h.p->NValue.NValueCombinedColumns[DirX];
  for (int i = 1; i <= 100; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(combined[static_cast<std::size_t>(i)].Slots[3].UpperX, combined[static_cast<std::size_t>(i)].X1);
  }
  EXPECT_EQ(h.p->NValue.NValueRowCount[Floor1F][DirX], 100);
}

// The quantities of one slot. Slots 1 and 2 measure from the element that
// starts at the record before (here prev = from..to, the record at its end);
// slots 3 to 5 from the record's own element (from..to).
struct SlotCase {
  const char* name;
  int module;
  int from, to, slot, upperX;
  double upperA, upperCorrection, upperCorner;
  const char *a2, *b2, *a, *b, *w;
  double p;
};

const SlotCase kSlotCases[] = {
    // 910: wall 96..224, upper column at 128 (one module in, three to go).
    {"start column, the lever rule's larger share", 910, 96, 224, 4, 128, 2.0, 0, 0, "2.0", "0.5", "0.91", "2.73",
     "3.64", 2.0 * 0.5 * 2.73 / 3.64},
    {"end column, the smaller share", 910, 96, 224, 1, 128, 2.0, 0, 0, "2.0", "0.5", "0.91", "2.73", "3.64",
     2.0 * 0.5 * 0.91 / 3.64},
    {"slot 5 by b", 910, 96, 224, 5, 192, 2.0, 0, 0, "2.0", "0.5", "2.73", "0.91", "3.64", 0.25},
    {"slot 2 by a", 910, 96, 224, 2, 192, 2.0, 0, 0, "2.0", "0.5", "2.73", "0.91", "3.64", 0.75},
    {"straight above at a corner: whole pull, no a, b, W", 910, 96, 224, 3, 96, 2.0, 0, 1.0, "2.0", "0.8", "", "",
     "", 1.6},
    {"module 1000, span 1.00: texts empty, half each", 1000, 96, 128, 4, 112, 2.0, 0, 0, "2.0", "0.5", "", "", "",
     0.5},
    {"module 1000, span 1.00, end column", 1000, 96, 128, 1, 112, 2.0, 0, 0, "2.0", "0.5", "", "", "", 0.5},
    {"module 985 rounds half away", 985, 64, 192, 4, 96, 2.0, 0, 0, "2.0", "0.5", "0.99", "2.96", "3.94", 0.75},
    {"module 940", 940, 64, 192, 1, 96, 2.0, 0, 0, "2.0", "0.5", "0.94", "2.82", "3.76", 0.25},
    {"the upper correction joins A2", 910, 96, 224, 3, 96, 2.0, 0.5, 1.0, "2.5", "0.8", "", "", "", 2.0},
    {"a negative A2 lowers the pull", 910, 96, 224, 3, 96, 1.0, -2.0, 0, "-1.0", "0.5", "", "", "", -0.5},
    {"an empty slot", 910, 96, 224, 4, 0, 2.0, 0, 0, "", "", "", "", "", 0},
};

TEST(UpperColumnSlots, QuantitiesAndTexts) {
  for (const SlotCase& c : kSlotCases) {
    SCOPED_TRACE(c.name);
    NValueCombinedColumn prev, rec;
    if (c.slot <= 2) {
      prev.Line = rec.Line = 896;
      prev.X1 = c.from;
      prev.X2 = c.to;
      rec.X1 = c.to;
    } else {
      rec.Line = 896;
      rec.X1 = c.from;
      rec.X2 = c.to;
    }
    rec.Slots[static_cast<std::size_t>(c.slot)] = UpperColumnSlot{static_cast<double>(c.upperX), c.upperA,
                                                                  c.upperCorner, c.upperCorrection};
    const UpperSlotLoad s = SlotLoad(prev, rec, c.slot, c.module);
    EXPECT_EQ(s.Filled, c.upperX > 0);
    EXPECT_EQ(Text(s.A2Text), c.a2);
    EXPECT_EQ(Text(s.B2Text), c.b2);
    EXPECT_EQ(Text(s.aText), c.a);
    EXPECT_EQ(Text(s.bText), c.b);
    EXPECT_EQ(Text(s.WText), c.w);
    EXPECT_NEAR(s.P, c.p, 1e-12);
  }
}

// Fields 8 to 12 list the five slots joined by " ,"; the A2 of each slot is
// stored back into it.
TEST(UpperColumnSlots, FieldsJoinTheFiveSlots) {
  NValueCombinedList table{};
  NValueCombinedColumn& prev = table[1];
  NValueCombinedColumn& rec = table[2];
  prev = NValueCombinedColumn{896, 64, 192, 0, 0, 1.0, {}, 0, 0, 0, 0};
  rec = NValueCombinedColumn{896, 192, 320, 0, 0, 1.0, {}, 0, 0, 0, 0};
  rec.Slots[1] = UpperColumnSlot{96, 2.0, 0, 0.5};
  rec.Slots[5] = UpperColumnSlot{224, 1.0, 1.0, 0};
  const CarriedLoads c = CarryUpperLoads(table, 2, 910);
  EXPECT_TRUE(c.AnySlot);
  EXPECT_EQ(Text(c.A2), "2.5 , , , ,1.0");
  EXPECT_EQ(Text(c.B2), "0.5 , , , ,0.8");
  EXPECT_EQ(Text(c.a), "0.91 , , , ,0.91");
  EXPECT_EQ(Text(c.b), "2.73 , , , ,2.73");
  EXPECT_EQ(Text(c.W), "3.64 , , , ,3.64");
  EXPECT_NEAR(c.SumP, 2.5 * 0.5 * 0.91 / 3.64 + 1.0 * 0.8 * 2.73 / 3.64, 1e-12);
  EXPECT_EQ(rec.Slots[1].UpperA, 2.5);
  EXPECT_EQ(rec.Slots[5].UpperA, 1.0);

  const CarriedLoads none = CarryUpperLoads(table, 1, 910);
  EXPECT_FALSE(none.AnySlot);
  for (const QString* f : {&none.A2, &none.B2, &none.a, &none.b, &none.W}) EXPECT_EQ(Text(*f), " , , , ,");
}

// An upper column inside a lower wall is carried by both its end columns, and
// each adds the upper column's brace correction once. Lower wall 64..192 (A1
// 2.0); upper wall 96..160 with multiplier 4.0 and a 90/1 brace: A1 4.0 at both
// ends, corrections -2.0 at its start and +2.0 at its end, so A2 2.0 and 6.0.
//   X0: slot 4 (96): a 0.91, b 2.73, P = 2.0 x 0.5 x 2.73 / 3.64 = 0.75
//       slot 5 (160): a 2.73, b 0.91, P = 6.0 x 0.5 x 0.91 / 3.64 = 0.75
//       N = 2.0 x 0.5 + 1.5 - 1.6 = 0.90 VP
//   X4: slot 1 (96): P = 2.0 x 0.5 x 0.91 / 3.64 = 0.25
//       slot 2 (160): P = 6.0 x 0.5 x 2.73 / 3.64 = 2.25
//       N = 2.0 x 0.5 + 2.5 - 1.6 = 1.90 HD-15
TEST(UpperColumnSlots, TheTransferAddsTheUpperCorrectionOnce) {
  for (Dir d : {DirX, DirY}) {
    SCOPED_TRACE(DirName(d));
    const NHouse h = Calculated(2, d, {{64, 192}}, {{96, 160, 40, 90, 1}});
    const NValueRow& r1 = h.Row(Floor1F, d, 1);
    const NValueRow& r2 = h.Row(Floor1F, d, 2);
    EXPECT_EQ(Text(r1.A2), " , , ,2.0 ,6.0");
    EXPECT_EQ(Text(r2.A2), "2.0 ,6.0 , , ,");
    EXPECT_EQ(Text(r1.N), "0.90");
    EXPECT_EQ(Text(r1.Hardware), "VP");
    EXPECT_EQ(Text(r2.N), "1.90");
    EXPECT_EQ(Text(r2.Hardware), "HD-15");
  }
}

// The lower rows of a two-storey house: field 5 with one decimal, B1 and L by
// corner and slots, field 16 as the corrections leave it where they reach a row
// ("-0.5", "0.0"), the general form where they do not, and the general form in
// row 100 whatever reached it. 99 contiguous walls of 4 px on y 896 give 100
// columns; wall 1 has a 45/2 brace, wall 50 a 1515 crossed brace, wall 99 a
// 90/1 brace. One upper column stands above the first lower column.
TEST(LowerRowsOfTwoStoreys, CorrectionTextsAndCoefficients) {
  NHouse h(2);
  h.Rect(Floor1F, 64, 896, 460, 768);
  for (int k = 0; k < 99; ++k) {
    const int brace = k == 0 ? 45 : k == 49 ? 1515 : k == 98 ? 90 : 0;
    const int dir = k == 0 ? 2 : k == 49 ? 3 : k == 98 ? 1 : 0;
    h.Wall(Floor1F, DirX, 896, 64 + 4 * k, 68 + 4 * k, 10, brace, dir);
  }
  h.Wall(Floor2F, DirX, 896, 64, 600, 20);
  NValueWindowState w;
  RunNValueCalculation(*h.p, w);
  ASSERT_EQ(h.p->NValue.NValueRowCount[Floor1F][DirX], 100);
  struct Expect {
    int row;
    const char *corner, *correction, *b1, *l, *a2;
  };
  const Expect rows[] = {
      {1, "1.0", "0.5", "0.8", "1.0", " , ,2.0 , ,"},  // start of 45/2, corner, an upper column above
      {2, "0.0", "-0.5", "0.5", "0.6", " , , , ,"},    // end of 45/2, no upper column
      {3, "0.0", "0", "0.5", "0.6", " , , , ,"},       // no brace on either side: not reached
      {50, "0.0", "0.0", "0.5", "0.6", " , , , ,"},    // start of the crossed brace
      {51, "0.0", "0.0", "0.5", "0.6", " , , , ,"},    // its end
      {99, "0.0", "-2.0", "0.5", "0.6", " , , , ,"},   // start of 90/1
      {100, "1.0", "2", "0.8", "0.4", " , , , ,"},     // end of 90/1, the last row
  };
  for (const Expect& e : rows) {
    SCOPED_TRACE(e.row);
    const NValueRow& r = h.Row(Floor1F, DirX, e.row);
    EXPECT_EQ(Text(r.Corner), e.corner);
    EXPECT_EQ(Text(r.Correction), e.correction);
    EXPECT_EQ(Text(r.B1), e.b1);
    EXPECT_EQ(Text(r.L), e.l);
    EXPECT_EQ(Text(r.A2), e.a2);
  }
  // Row 1: A1 1.0, +0.5, corner; the upper column (A1 2.0) is at no upper
  // corner, B2 0.5: (1.0 + 0.5) x 0.8 + 2.0 x 0.5 - 1.0 = 1.20 羽子板.
  EXPECT_EQ(Text(h.Row(Floor1F, DirX, 1).N), "1.20");
  EXPECT_EQ(h.Mark(Floor1F, DirX, 1), (JointMark{64, 896, 4}));
  // Row 100: A1 1.0, +2.0, corner: 3.0 x 0.8 - 0.4 = 2.00 HD-15.
  EXPECT_EQ(Text(h.Row(Floor1F, DirX, 100).N), "2.00");
  EXPECT_EQ(h.Mark(Floor1F, DirX, 100), (JointMark{460, 896, 7}));
}

// A record without a line (beyond the count) gets B1 and L of 0 with empty
// texts, four separators in fields 8 to 12 and an empty mark.
TEST(LowerRowsOfTwoStoreys, ARowWithoutAColumn) {
  const NHouse h = Calculated(2, DirX, {{64, 192}}, {{64, 192}});
  ASSERT_EQ(h.p->NValue.NValueRowCount[Floor1F][DirX], 2);
  const NValueRow& r = h.Row(Floor1F, DirX, 3);
  EXPECT_EQ(Text(r.B1), "");
  EXPECT_EQ(Text(r.L), "");
  EXPECT_EQ(Text(r.W), " , , , ,");
  EXPECT_EQ(Text(r.N), "0.00");
  EXPECT_LT(h.Mark(Floor1F, DirX, 3).X, 32);
}

TEST(UpperColumnSlotsDeathTest, AModuleOutsideTheFourIsAProgrammingError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EQ(ModuleFactor(910), 0.91);
  EXPECT_EQ(ModuleFactor(1000), 1.0);
  EXPECT_DEBUG_DEATH(ModuleFactor(900), "GridModule");
}

}  // namespace
