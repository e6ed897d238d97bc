// Column records of a floor and direction: starts and end records in frame order, A1 and corner flags,
// the upper-floor rows and the frame names; core only.

#include <gtest/gtest.h>

#include <functional>

#include "NValueFixtures.h"
#include "model/NValueWindowState.h"
#include "nvalue/NValueCalc.h"

namespace {

// X runs before Y because the Y calculation takes the frame segments that the last X run built, as
// TheYRunUsesTheSegmentsOfTheLastXRun checks.
void Calculate(NHouse& h) {
  ComputeNValuesX(*h.p);
  ComputeNValuesY(*h.p);
}

// `build` places elements on a fresh one-storey house. Each expected RecordView reads line, start,
// end (0 on an end record), A1 and corner flag. Wall(…, 25) gives A1 2.5.
struct RecordCase {
  const char* name;
  Dir d;
  std::function<void(NHouse&)> build;
  std::vector<RecordView> expected;  // lower floor of a one-storey house
};

// Along X positions grow to the right; along Y the lower end (the larger y) comes first.
const RecordCase kRecordCases[] = {
    {"a lone wall: its start and an end record, both with its multiplier", DirX,
     [](NHouse& h) { h.Wall(Floor1F, DirX, 896, 64, 192, 25); },
     {{896, 64, 192, 2.5, 0}, {896, 192, 0, 2.5, 0}}},
    {"contiguous walls: the shared column takes the difference", DirX,
     [](NHouse& h) {
       // The column at 128 ends the 2.0 wall and starts the 3.0 one, so its record takes 3.0 − 2.0
       // = 1.0. The end record at 192 takes 3.0.
       h.Wall(Floor1F, DirX, 896, 64, 128, 20);
       h.Wall(Floor1F, DirX, 896, 128, 192, 30);
     },
     {{896, 64, 128, 2.0, 0}, {896, 128, 192, 1.0, 0}, {896, 192, 0, 3.0, 0}}},
    {"a wall followed by an opening: the opening keeps the whole multiplier, its end none", DirX,
     [](NHouse& h) {
       // The opening's record at 128 keeps the wall's 2.0, while the end record at 192 takes 0.0.
       h.Wall(Floor1F, DirX, 896, 64, 128, 20);
       h.Opening(Floor1F, DirX, 896, 128, 192);
     },
     {{896, 64, 128, 2.0, 0}, {896, 128, 192, 2.0, 0}, {896, 192, 0, 0.0, 0}}},
    {"two walls with a gap: an end record for the first, the second starts afresh", DirX,
     [](NHouse& h) {
       // Nothing joins 128 to 192, so the first wall gets its own end record at 128 before the
       // second starts.
       h.Wall(Floor1F, DirX, 896, 64, 128, 20);
       h.Wall(Floor1F, DirX, 896, 192, 256, 30);
     },
     {{896, 64, 128, 2.0, 0}, {896, 128, 0, 2.0, 0}, {896, 192, 256, 3.0, 0}, {896, 256, 0, 3.0, 0}}},
    {"lines in order, then positions; the first record of a line takes its own multiplier", DirX,
     [](NHouse& h) {
       h.Wall(Floor1F, DirX, 896, 128, 192, 30);
       h.Wall(Floor1F, DirX, 768, 64, 128, 20);
       h.Wall(Floor1F, DirX, 896, 64, 128, 25);
     },
     {{768, 64, 128, 2.0, 0}, {768, 128, 0, 2.0, 0}, {896, 64, 128, 2.5, 0}, {896, 128, 192, 0.5, 0},
      {896, 192, 0, 3.0, 0}}},
    {"a corner point marks the column on its line only", DirX,
     [](NHouse& h) {
       h.Rect(Floor1F, 64, 896, 128, 832);
       h.Wall(Floor1F, DirX, 896, 64, 128, 20);
       h.Wall(Floor1F, DirX, 800, 64, 128, 20);
     },
     {{800, 64, 128, 2.0, 0}, {800, 128, 0, 2.0, 0}, {896, 64, 128, 2.0, 1}, {896, 128, 0, 2.0, 1}}},
    {"a wall starting at 0 is left out", DirX,
     [](NHouse& h) {
       h.Wall(Floor1F, DirX, 896, 0, 128, 20);
       h.Wall(Floor1F, DirX, 800, 64, 96, 10);
     },
     {{800, 64, 96, 1.0, 0}, {800, 96, 0, 1.0, 0}}},
    {"an overlap ends the first wall where the second starts", DirX,
     [](NHouse& h) {
       // Records are ordered by position, so the second wall's start at 128 comes before the first
       // wall's end record at 192.
       h.Wall(Floor1F, DirX, 896, 64, 192, 20);
       h.Wall(Floor1F, DirX, 896, 128, 256, 30);
     },
     {{896, 64, 192, 2.0, 0}, {896, 128, 256, 3.0, 0}, {896, 192, 0, 2.0, 0}, {896, 256, 0, 3.0, 0}}},
    {"a Y wall: its lower end first, then the end record above", DirY,
     [](NHouse& h) { h.Wall(Floor1F, DirY, 96, 896, 768, 20); },
     {{96, 896, 768, 2.0, 0}, {96, 768, 0, 2.0, 0}}},
    {"contiguous Y walls from the bottom up", DirY,
     [](NHouse& h) {
       // The upper wall is placed first, yet its records still run from y 896 upward. The shared
       // column at 832 takes 3.0 − 2.0 = 1.0.
       h.Wall(Floor1F, DirY, 96, 832, 768, 30);
       h.Wall(Floor1F, DirY, 96, 896, 832, 20);
     },
     {{96, 896, 832, 2.0, 0}, {96, 832, 768, 1.0, 0}, {96, 768, 0, 3.0, 0}}},
    {"Y lines left to right; a corner point (x, y) marks the column at y on line x", DirY,
     [](NHouse& h) {
       h.Rect(Floor1F, 64, 896, 160, 768);
       h.Wall(Floor1F, DirY, 160, 896, 768, 20);
       h.Opening(Floor1F, DirY, 64, 896, 832);
     },
     {{64, 896, 832, 0.0, 1}, {64, 832, 0, 0.0, 0}, {160, 896, 768, 2.0, 1}, {160, 768, 0, 2.0, 1}}},
};

// The row count of the floor and direction must equal the number of records produced, one row per
// record.
TEST(NValueRecords, EveryFrameGetsItsColumnsInOrderWithA1AndCorners) {
  for (const RecordCase& c : kRecordCases) {
    SCOPED_TRACE(c.name);
    NHouse h;
    c.build(h);
    Calculate(h);
    EXPECT_EQ(Records(h, Floor1F, c.d), c.expected);
    EXPECT_EQ(h.p->NValue.NValueRowCount[Floor1F][c.d], static_cast<int>(c.expected.size()));
  }
}

TEST(NValueRecords, YRowsNameTheFrameByXAndThePositionByY) {
  NHouse h;
  h.Wall(Floor1F, DirY, 96, 896, 768, 20);
  Calculate(h);
  EXPECT_EQ(Text(h.Row(Floor1F, DirY, 1).Line), "X1");
  EXPECT_EQ(Text(h.Row(Floor1F, DirY, 1).Position), "Y0");
  EXPECT_EQ(Text(h.Row(Floor1F, DirY, 2).Line), "X1");
  EXPECT_EQ(Text(h.Row(Floor1F, DirY, 2).Position), "Y4");
  EXPECT_EQ(h.Mark(Floor1F, DirY, 2), (JointMark{96, 768, 2}));  // A1 2.0 off a corner: 0.40, CPL
}

// The upper floor of a two-storey house: coefficients by the corner text, the
// correction text as the braces leave it ("0" where none is written), fields
// 8 to 12 untouched.
TEST(NValueRecords, UpperFloorRowsAndMarks) {
  // The three upper-floor segments each give a start and an end column, so six rows are expected.
  // Lines run 800, 832, 896, so Y3 comes before Y2 and Y0.
  NHouse h(2);
  h.Rect(Floor2F, 64, 896, 128, 768);
  h.Wall(Floor2F, DirX, 896, 64, 128, 20);   // corner to corner: A1 2.0 at both ends
  h.Wall(Floor2F, DirX, 832, 160, 224, 20);  // off the corners
  h.Opening(Floor2F, DirX, 800, 160, 224);   // A1 0 off the corners
  Calculate(h);
  struct Expect {
    const char *line, *pos, *corner, *a1, *b1, *l, *n, *hardware;
    JointMark mark;
  };
  // N = A1 × B1 − L in each row: 0.0 × 0.5 − 0.6 = −0.60, 2.0 × 0.5 − 0.6 = 0.40, and 2.0 × 0.8 −
  // 0.4 = 1.20. Each mark holds the column's x, the line's y and the hardware kind: 1 釘, 2 CPL, 4
  // 羽子板.
  const Expect rows[] = {
      {"Y3", "X3", "0", "0.0", "0.5", "0.6", "-0.60", "釘", {160, 800, 1}},
      {"Y3", "X5", "0", "0.0", "0.5", "0.6", "-0.60", "釘", {224, 800, 1}},
      {"Y2", "X3", "0", "2.0", "0.5", "0.6", "0.40", "CPL", {160, 832, 2}},
      {"Y2", "X5", "0", "2.0", "0.5", "0.6", "0.40", "CPL", {224, 832, 2}},
      {"Y0", "X0", "1", "2.0", "0.8", "0.4", "1.20", "羽子板", {64, 896, 4}},
      {"Y0", "X2", "1", "2.0", "0.8", "0.4", "1.20", "羽子板", {128, 896, 4}},
  };
  ASSERT_EQ(h.p->NValue.NValueRowCount[Floor2F][DirX], 6);
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    const Expect& e = rows[i - 1];
    const NValueRow& r = h.Row(Floor2F, DirX, i);
    EXPECT_EQ(Text(r.Line), e.line);
    // Spare2 stays empty and Storey reads 2階. A2, B2, a, b, W and Spare17 hold "0".
    EXPECT_EQ(Text(r.Spare2), "");
    EXPECT_EQ(Text(r.Storey), "2階");
    EXPECT_EQ(Text(r.Position), e.pos);
    EXPECT_EQ(Text(r.Corner), e.corner);
    EXPECT_EQ(Text(r.A1), e.a1);
    EXPECT_EQ(Text(r.B1), e.b1);
    EXPECT_EQ(Text(r.L), e.l);
    EXPECT_EQ(Text(r.N), e.n);
    EXPECT_EQ(Text(r.Hardware), e.hardware);
    EXPECT_EQ(Text(r.Correction), "0");
    for (const QString* f : {&r.A2, &r.B2, &r.a, &r.b, &r.W, &r.Spare17}) EXPECT_EQ(Text(*f), "0");
    EXPECT_EQ(h.Mark(Floor2F, DirX, i), e.mark);
  }
  // The slot after the last row keeps a default JointMark.
  EXPECT_EQ(h.Mark(Floor2F, DirX, 7), JointMark{});
  // A lower floor without elements has no rows.
  EXPECT_EQ(h.p->NValue.NValueRowCount[Floor1F][DirX], 0);
}

TEST(NValueRecords, FewerUpperMarksEmptyTheSlotsOfTheEarlierOnes) {
  NHouse h(2);
  for (int k = 0; k < 15; ++k) h.Wall(Floor2F, DirX, 896 - 32 * k, 64, 96, 10);  // 30 columns
  Calculate(h);
  ASSERT_EQ(h.p->NValue.NValueRowCount[Floor2F][DirX], 30);
  h.p->Calc.BearingWallCount[Floor2F][DirX] = 10;  // 20 columns
  Calculate(h);
  EXPECT_EQ(h.p->NValue.NValueRowCount[Floor2F][DirX], 20);
  EXPECT_GE(h.Mark(Floor2F, DirX, 20).X, 32);
  for (int i = 21; i <= 30; ++i) EXPECT_EQ(h.Mark(Floor2F, DirX, i), JointMark{}) << i;
}

// After switching to one storey, no upper record has a line and row 1's N reads "0". The row count
// of 2 and the first mark stay as the two-storey run left them.
TEST(NValueRecords, OneStoreyLeavesTheUpperCountAndMarksOfTheLastTwoStoreyRun) {
  NHouse h(2);
  h.Wall(Floor2F, DirX, 896, 64, 128, 20);
  Calculate(h);
  const JointMark mark = h.Mark(Floor2F, DirX, 1);
  h.p->StoreyCount = 1;
  Calculate(h);
  EXPECT_EQ(h.RecordsWithLine(Floor2F, DirX), 0);
  EXPECT_EQ(Text(h.Row(Floor2F, DirX, 1).N), "0");
  EXPECT_EQ(h.p->NValue.NValueRowCount[Floor2F][DirX], 2);
  EXPECT_EQ(h.Mark(Floor2F, DirX, 1), mark);
}

// A lone Y wall leaves both floors' X records, row counts and every X frame name empty.
TEST(NValueRecords, NothingAlongXLeavesEveryXTableEmpty) {
  NHouse h(2);
  h.Wall(Floor1F, DirY, 96, 896, 768, 20);
  Calculate(h);
  EXPECT_EQ(h.RecordsWithLine(Floor1F, DirX), 0);
  EXPECT_EQ(h.RecordsWithLine(Floor2F, DirX), 0);
  EXPECT_EQ(h.p->NValue.NValueRowCount[Floor1F][DirX], 0);
  EXPECT_EQ(h.p->NValue.NValueRowCount[Floor2F][DirX], 0);
  for (const QString& name : h.p->NValue.FrameNames[DirX]) EXPECT_TRUE(name.isEmpty());
}

// The combined table holds the lower-floor records in their order once the
// upper ones have been staged beside them and taken out again; the staging
// copy keeps the upper records with the corrections their rows show.
TEST(NValueRecords, CombinedTableHoldsTheLowerRecordsAndStagesTheUpperOnes) {
  // Position a is where each wall starts: x 64 along X and y 896 along Y, so both directions test
  // the same shape. The trailing arguments (90, 1) and (45, 2) carry each wall's brace.
  for (Dir d : {DirX, DirY}) {
    SCOPED_TRACE(d == DirX ? "X" : "Y");
    NHouse h(2);
    const int a = d == DirX ? 64 : 896, b = d == DirX ? 128 : 832, c = d == DirX ? 192 : 768;
    h.Wall(Floor1F, d, 96, a, c, 25, 90, 1);
    h.Wall(Floor1F, d, 160, a, b, 20);
    h.Wall(Floor2F, d, 96, a, b, 20, 45, 2);
    Calculate(h);
    const auto& combined = h.p->NValue.NValueCombinedColumns[d];
    const auto& staging = h.p->NValue.NValueUpperColumns[d];
    ASSERT_EQ(h.RecordsWithLine(Floor1F, d), 4);
    for (int i = 1; i <= kNValueColumnCapacity; ++i) {
      SCOPED_TRACE(i);
      const NValueColumn& r = h.Rec(Floor1F, d, i);
      const NValueCombinedColumn& k = combined[static_cast<std::size_t>(i)];
      // Exactly the first four combined slots have a line. Each copies the lower record's fields,
      // with Floor 1.0.
      EXPECT_EQ(k.Line > 0, i <= 4);
      if (i > 4) continue;
      EXPECT_EQ(std::tuple(k.Line, k.X1, k.X2, k.A1, k.Corner, k.BraceCorrection, k.Floor),
                std::tuple(r.Line, r.X1, r.X2, r.A1, r.Corner, r.BraceCorrection, 1.0));
    }
    EXPECT_EQ(h.Rec(Floor1F, d, 1).BraceCorrection, -2.0);
    // The upper wall's 45/2 brace: +0.5 at its start, -0.5 at its end.
    EXPECT_EQ(staging[1].Floor, 2.0);
    EXPECT_EQ(staging[1].X1, a);
    EXPECT_EQ(staging[1].BraceCorrection, 0.5);
    EXPECT_EQ(staging[2].X1, b);
    EXPECT_EQ(staging[2].BraceCorrection, -0.5);
    EXPECT_EQ(staging[3].Line, 0);
  }
}

// The Y calculation builds no frame segments: it takes those of the last X run.
TEST(NValueRecords, TheYRunUsesTheSegmentsOfTheLastXRun) {
  NHouse h;
  h.Frame(Floor1F, DirY, 160, 896, 768);
  ComputeNValuesX(*h.p);
  h.p->FrameLineCount[Floor1F][DirY] = 0;  // not seen until the next X run
  ComputeNValuesY(*h.p);
  EXPECT_EQ(Records(h, Floor1F, DirY), (std::vector<RecordView>{{160, 896, 768, 0, 0}, {160, 768, 0, 0, 0}}));
  ComputeNValuesX(*h.p);
  ComputeNValuesY(*h.p);
  EXPECT_EQ(h.RecordsWithLine(Floor1F, DirY), 0);
}

// Frame names: X frames from the bottom of the plan (largest y) up, Y frames
// from the left; a line of both floors is named once.
struct NameCase {
  // `lines` are placed in this order on the named floors. `expected` lists the frame names in
  // table order from slot 1.
  const char* name;
  Dir d;
  std::vector<std::pair<Floor, int>> lines;
  QStringList expected;
};

// Each 32 units is one step. 640 is (896 − 640) / 32 = Y8, 880 gives Y0.5 and 824 gives 72 / 32 =
// Y2.25. Along Y, 64 is X0, 96 is X1 and 160 is X3.
const NameCase kNameCases[] = {
    {"X frames from Y0 up, a line of both floors once", DirX,
     {{Floor1F, 640}, {Floor1F, 896}, {Floor2F, 640}},
     {QStringLiteral("Y0通"), QStringLiteral("Y8通")}},
    {"Y frames from the left, a line of both floors once", DirY,
     {{Floor2F, 160}, {Floor2F, 64}, {Floor2F, 96}, {Floor1F, 96}},
     {QStringLiteral("X0通"), QStringLiteral("X1通"), QStringLiteral("X3通")}},
    {"quarter-module lines in the general form", DirX,
     {{Floor1F, 880}, {Floor1F, 824}},
     {QStringLiteral("Y0.5通"), QStringLiteral("Y2.25通")}},
};

// A short 10-multiplier wall is enough to put a line into the records. X walls run from x 64 to
// 96, and Y walls from y 896 to 864.
void AddLineWall(NHouse& h, Floor f, Dir d, int line) {
  if (d == DirX)
    h.Wall(f, d, line, 64, 96, 10);
  else
    h.Wall(f, d, line, 896, 864, 10);
}

// Names are packed from slot 1 with empty slots skipped. The slot just past the last name must be
// empty.
TEST(NValueFrameNames, FrameNamesInPlanOrderWithoutRepeats) {
  for (const NameCase& c : kNameCases) {
    SCOPED_TRACE(c.name);
    NHouse h(2);
    for (const auto& [f, line] : c.lines) AddLineWall(h, f, c.d, line);
    Calculate(h);
    QStringList names;
    for (const QString& n : h.p->NValue.FrameNames[c.d])
      if (!n.isEmpty()) names << n;
    EXPECT_EQ(names, c.expected);
    EXPECT_TRUE(h.p->NValue.FrameNames[c.d][static_cast<std::size_t>(c.expected.size() + 1)].isEmpty());
  }
}

// 25 frames: all named, the 25th without a button; 31 frames: 30 named.
TEST(NValueFrameNames, BeyondTwentyFourFramesTheButtonsStopAndBeyondThirtyTheNames) {
  for (int frames : {24, 25, 31}) {
    SCOPED_TRACE(frames);
    NHouse h;
    for (int k = 0; k < frames; ++k) AddLineWall(h, Floor1F, DirY, 64 + 16 * k);
    NValueWindowState w;
    const QStringList findings = RunNValueCalculation(*h.p, w);
    const auto& names = h.p->NValue.FrameNames[DirY];
    for (int k = 1; k <= kFrameNameCapacity; ++k)
      EXPECT_EQ(names[static_cast<std::size_t>(k)].isEmpty(), k > frames) << k;
    EXPECT_EQ(Text(names[1]), "X0通");
    EXPECT_EQ(Text(names[24]), "X11.5通");
    if (frames >= 25) {
      EXPECT_EQ(Text(names[25]), "X12通");
    }
    EXPECT_EQ(Text(w.Caption(48)), "X11.5通");
    EXPECT_EQ(Text(w.Caption(24)), "");
    const QStringList expected =
        frames > 24 ? QStringList{QStringLiteral("Y方向の通りが24を超えています。25番目以降の軸組は表示・印刷できません！")}
                    : QStringList{};
    EXPECT_EQ(findings, expected);
  }
}

}  // namespace
