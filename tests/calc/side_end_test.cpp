// The side-end balance: band requirements, band tallies, segment copies and wall ratios from small hand-made
// inputs, a two-storey house with a lean-to worked by hand through the wall-quantity chain, and the 1/4壁量
// drawing on the recording canvas. Core only, no window.

#include <gtest/gtest.h>

#include "CalcFixtures.h"
#include "calc/CalcLauncher.h"
#include "calc/SideEnd.h"
#include "calc/SideEndPage.h"
#include "calc/WallTables.h"
#include "draw/RecordingCanvas.h"

using namespace calc_test;

namespace {

const QString E;  // an empty cell

// A band list holding the pieces given, in slots 1..n.
QuarterPieceSlots Band(const std::vector<QuarterPiece>& pieces) {
  QuarterPieceSlots list = EmptyQuarterPieceSlots();
  if (pieces.size() + 1 > list.size()) list.resize(pieces.size() + 1);
  for (std::size_t i = 0; i < pieces.size(); ++i) list[i + 1] = pieces[i];
  return list;
}

// n pieces of a kind, each w x h px, one after the other along X.
std::vector<QuarterPiece> Pieces(int n, int w, int h, int kind) {
  std::vector<QuarterPiece> out;
  for (int i = 0; i < n; ++i) out.push_back(QuarterPiece{64 + i * w, 896, 64 + (i + 1) * w, 896 - h, kind});
  return out;
}

SideEndRequiredRow Row(double kind, double area, double run, double coefficient, double required,
                       double total = 0) {
  return SideEndRequiredRow{kind, area, run, coefficient, required, total};
}

void ExpectRows(const SideEndRequiredRows& t, const std::vector<SideEndRequiredRow>& rows, const std::string& at) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SideEndRequiredRow& a = t[i + 1];
    const SideEndRequiredRow& e = rows[i];
    const std::string r = at + " row " + std::to_string(i + 1);
    EXPECT_EQ(a.Kind, e.Kind) << r;
    EXPECT_NEAR(a.Area, e.Area, 1e-9) << r;
    EXPECT_NEAR(a.RunArea, e.RunArea, 1e-9) << r;
    EXPECT_NEAR(a.Coefficient, e.Coefficient, 1e-9) << r;
    EXPECT_NEAR(a.Required, e.Required, 1e-9) << r;
    EXPECT_NEAR(a.Total, e.Total, 1e-9) << r;
  }
  for (std::size_t i = rows.size() + 1; i < t.size(); ++i) EXPECT_EQ(t[i], SideEndRequiredRow{}) << at << " row " << i;
}

struct RequiredCase {
  const char* name;
  int storeys;
  Floor floor;
  int module;
  QString coefficient;  // of the floor and storey count
  std::vector<QuarterPiece> pieces;
  int count;
  std::vector<SideEndRequiredRow> rows;  // rows 1.. up to the last written
  double total;
  std::vector<QStringList> gridRows;  // the band's rows of its grid
};

TEST(SideEndRequired, WorkedBands) {
  const RequiredCase cases[] = {
      // Module 910: 256 x 64 px = 7.28 x 1.82 = 13.25 m², 96 x 64 px = 2.73 x 1.82 = 4.97 m². One run of
      // 18.22 m², 0.32 x 18.22 = 5.8304 -> 5.83 on the run's last row only.
      {"two storeys, lower floor under the upper",
       2,
       Floor1F,
       910,
       "32",
       {{64, 896, 320, 832, 2}, {320, 896, 416, 832, 2}},
       2,
       {Row(2, 13.25, 0, 0.32, 0), Row(2, 4.97, 18.22, 0.32, 5.83), Row(0, 0, 18.22, 0.32, 5.83),
        Row(0, 0, 0, 0, 0, 5.83)},
       5.83,
       {{"　北1/4", "　2階建部", "0.32", "18.22", "5.83", E}, {E, "　全下屋", E, E, E, "5.83"}}},
      // Two lean-to pieces of 96 x 96 px = 2.73 x 2.73 = 7.45 m²: 0.26 x 14.90 = 3.874 -> 3.87, where
      // rounding per piece would give 1.94 + 1.94 = 3.88.
      {"one storey, rounded once per run",
       1,
       Floor1F,
       910,
       "26",
       {{64, 896, 160, 800, 1}, {160, 896, 256, 800, 1}},
       2,
       {Row(1, 7.45, 0, 0.26, 0), Row(1, 7.45, 14.90, 0.26, 3.87), Row(0, 0, 0, 0, 0),
        Row(0, 0, 14.90, 0.26, 3.87, 3.87)},
       3.87,
       {{"　北1/4", E, E, E, E, E}, {E, "　下屋", "0.26", "14.90", "3.87", "3.87"}}},
      // A lower-floor band of a two-storey house with no part under the upper floor: 2.00 x 3.00 m on
      // module 1000, 0.30 x 6.00 = 1.80 in the lean-to row.
      {"two storeys, lower floor band all lean-to",
       2,
       Floor1F,
       1000,
       "30",
       {{64, 896, 128, 800, 1}},
       1,
       {Row(1, 6.00, 6.00, 0.30, 1.80), Row(0, 0, 0, 0, 0), Row(0, 0, 6.00, 0.30, 1.80, 1.80)},
       1.80,
       {{"　北1/4", "　2階建部", E, E, E, E}, {E, "　全下屋", "0.30", "6.00", "1.80", "1.80"}}},
      // The upper floor: one summary row, its total equal to its requirement; 0.24 x 6.00 = 1.44.
      {"upper floor",
       2,
       Floor2F,
       1000,
       "24",
       {{64, 896, 128, 800, 2}},
       1,
       {Row(2, 6.00, 6.00, 0.24, 1.44), Row(0, 0, 6.00, 0.24, 1.44, 1.44)},
       1.44,
       {{"　北1/4", "　2階部", "0.24", "6.00", "1.44", "1.44"}}},
      // A band without pieces: its summary rows stay 0, the lower floor shows only the caption.
      {"lower floor, no pieces", 2, Floor1F, 910, "30", {}, 0, {}, 0,
       {{"　北1/4", E, E, E, E, E}, {E, E, E, E, E, E}}},
      // The upper floor writes every value of a band with pieces, but a band without any shows its caption.
      {"upper floor, no pieces", 2, Floor2F, 910, "24", {}, 0, {}, 0, {{"　北1/4", E, E, E, E, E}}},
  };
  for (const RequiredCase& k : cases) {
    SCOPED_TRACE(k.name);
    auto owner = CalcProject(k.storeys);
    ProjectData& p = *owner;
    p.GridModule = k.module;
    p.QuickRef.WallCoef_1Storey = k.storeys == 1 ? k.coefficient : QStringLiteral("x");
    p.QuickRef.WallCoef_2Storey1F = k.storeys == 2 && k.floor == Floor1F ? k.coefficient : QStringLiteral("x");
    p.QuickRef.WallCoef_2Storey2F = k.floor == Floor2F ? k.coefficient : QStringLiteral("x");
    p.Calc.SideEndPieces[k.floor][BandN] = Band(k.pieces);
    // Stale rows of an earlier run go.
    p.Calc.SideEndRequired[k.floor][BandN][30].Total = 9;

    ASSERT_TRUE(CalcSideEndRequired(p, k.floor).Ok);
    EXPECT_EQ(p.Calc.SideEndRequiredCount[k.floor][BandN], k.count);
    ExpectRows(p.Calc.SideEndRequired[k.floor][BandN], k.rows, "N");
    EXPECT_NEAR(SideEndBandTotal(p.Calc, k.floor, BandN), k.total, 1e-9);
    for (QuarterBand b : {BandS, BandW, BandE}) EXPECT_EQ(SideEndBandTotal(p.Calc, k.floor, b), 0) << b;

    CalcWindowState w;
    FillSideEndRequiredGrid(p, w, k.floor);
    const std::vector<QStringList> rows = Rows(SideEndRequiredGrid(w, k.floor));
    ASSERT_EQ(rows.size(), k.floor == Floor2F ? 5u : 9u);
    EXPECT_EQ(rows[0], (QStringList{"　側端部", "　区分", "　数値", "　面積", "　必要値", "　必要計"}));
    EXPECT_EQ(std::vector<QStringList>(rows.begin() + 1, rows.begin() + 1 + static_cast<long>(k.gridRows.size())),
              k.gridRows);
  }
}

// A band of many pieces keeps its summary rows right after them: the table grows past 40 rows when needed.
TEST(SideEndRequired, LongBandsKeepTheirSummaryRows) {
  for (int n : {38, 39, 40}) {
    for (Floor f : {Floor1F, Floor2F}) {
      SCOPED_TRACE(::testing::Message() << n << " pieces, floor " << f);
      auto owner = CalcProject(2);
      ProjectData& p = *owner;
      p.GridModule = 1000;
      p.QuickRef.WallCoef_2Storey1F = "30";
      p.QuickRef.WallCoef_2Storey2F = "30";
      // 32 x 32 px pieces of 1.00 m² each: a run of n m², 0.30 x n.
      p.Calc.SideEndPieces[f][BandW] = Band(Pieces(n, 32, 32, 2));
      ASSERT_TRUE(CalcSideEndRequired(p, f).Ok);
      const SideEndRequiredRows& t = p.Calc.SideEndRequired[f][BandW];
      EXPECT_EQ(p.Calc.SideEndRequiredCount[f][BandW], n);
      ASSERT_GE(t.size(), static_cast<std::size_t>(n + 3));
      EXPECT_NEAR(t[static_cast<std::size_t>(n)].RunArea, n, 1e-9);
      EXPECT_NEAR(t[static_cast<std::size_t>(n) + 1].RunArea, n, 1e-9);
      EXPECT_NEAR(t[static_cast<std::size_t>(n) + 1].Required, 0.3 * n, 1e-9);
      EXPECT_NEAR(SideEndBandTotal(p.Calc, f, BandW), 0.3 * n, 1e-9);

      CalcWindowState w;
      FillSideEndRequiredGrid(p, w, f);
      const ResultGrid& g = SideEndRequiredGrid(w, f);
      const int row = f == Floor2F ? 3 : 6;  // the band's row carrying its total
      EXPECT_EQ(g.Cell(5, row), FormatFixed(0.3 * n, 2));
    }
  }
}

TEST(SideEndRequired, CoefficientTexts) {
  struct Case {
    int storeys;
    Floor floor;
    QString text;
    bool ok;
    double coefficient;
  } cases[] = {
      {2, Floor1F, "30", true, 0.30},  {2, Floor2F, " 24 ", true, 0.24}, {1, Floor1F, "26.5", true, 0.265},
      {2, Floor1F, "30.5", false, 0},  {2, Floor2F, "", false, 0},       {1, Floor1F, "abc", false, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text.toStdString());
    auto owner = CalcProject(k.storeys);
    ProjectData& p = *owner;
    p.GridModule = 1000;
    (k.storeys == 1 ? p.QuickRef.WallCoef_1Storey
                    : (k.floor == Floor2F ? p.QuickRef.WallCoef_2Storey2F : p.QuickRef.WallCoef_2Storey1F)) = k.text;
    p.Calc.SideEndPieces[k.floor][BandS] = Band({{64, 896, 96, 864, k.floor == Floor2F || k.storeys == 2 ? 2 : 1}});
    p.Calc.SideEndRequiredCount[k.floor][BandS] = 7;
    const JudgementOutcome r = CalcSideEndRequired(p, k.floor);
    EXPECT_EQ(r.Ok, k.ok);
    if (k.ok) {
      EXPECT_NEAR(p.Calc.SideEndRequired[k.floor][BandS][1].Coefficient, k.coefficient, 1e-12);
    } else {
      EXPECT_TRUE(r.Message.contains(QStringLiteral("「") + k.text + QStringLiteral("」"))) << r.Message.toStdString();
      // Nothing of the floor's tables changed.
      EXPECT_EQ(p.Calc.SideEndRequiredCount[k.floor][BandS], 7);
      EXPECT_EQ(p.Calc.SideEndRequired[k.floor][BandS][1], SideEndRequiredRow{});
    }
  }
  // Without a piece to count, no coefficient is read.
  auto owner = CalcProject(2);
  owner->QuickRef.WallCoef_2Storey1F = "";
  EXPECT_TRUE(CalcSideEndRequired(*owner, Floor1F).Ok);
}

// Band tallies: lines on a quarter line count in its band, coinciding lines in both, the floor total never.
TEST(SideEndTally, BandsAreInclusiveAtTheQuarterLines) {
  auto owner = CalcProject(2);
  ProjectData& p = *owner;
  CalcResults& c = p.Calc;
  // Horizontal line i lies at y = 8i + 24; vertical line i at x = 8i + 56.
  c.QuarterLine[Floor1F][BandN] = {48, 400, 700, 400};  // line 47
  c.QuarterLine[Floor1F][BandS] = {48, 600, 700, 600};  // line 72
  c.QuarterLine[Floor1F][BandW] = {200, 900, 200, 16};  // line 18
  c.QuarterLine[Floor1F][BandE] = {400, 900, 400, 16};  // line 43
  auto& x = c.BearingQuantityPerLineX[Floor1F];
  x[1] = 1.10;    // north
  x[47] = 2.20;   // on the north line
  x[48] = 9.00;   // between
  x[71] = 9.00;   // between
  x[72] = 3.30;   // on the south line
  x[109] = 4.40;  // south
  x[110] = 50;    // floor total
  x[111] = 7;     // beyond the lines
  auto& y = c.BearingQuantityPerLineY[Floor1F];
  y[1] = 1.25;
  y[18] = 0.75;
  y[19] = 9;
  y[43] = 2.50;
  y[77] = 1.00;
  y[78] = 50;
  y[79] = 7;

  TallySideEndWalls(p, Floor1F, DirX);
  TallySideEndWalls(p, Floor1F, DirY);
  const auto& n = c.SideEndLxN[Floor1F];
  const auto& s = c.SideEndLxS[Floor1F];
  EXPECT_EQ(n[47], (BandLineEntry{2.20, 8 * 47 + 184}));
  EXPECT_EQ(n[48], (BandLineEntry{0, 0}));
  EXPECT_DOUBLE_EQ(n[112][kBandValue], 1.10 + 2.20);
  EXPECT_EQ(s[72], (BandLineEntry{3.30, 8 * 72 + 184}));
  EXPECT_EQ(s[71], (BandLineEntry{0, 0}));
  EXPECT_EQ(s[110][kBandValue], 0);
  EXPECT_EQ(s[111][kBandValue], 0);
  EXPECT_DOUBLE_EQ(s[112][kBandValue], 3.30 + 4.40);
  EXPECT_DOUBLE_EQ(c.SideEndLyW[Floor1F][80][kBandValue], 1.25 + 0.75);
  EXPECT_EQ(c.SideEndLyW[Floor1F][18], (BandLineEntry{0.75, 200}));
  EXPECT_EQ(c.SideEndLyE[Floor1F][78][kBandValue], 0);
  EXPECT_DOUBLE_EQ(c.SideEndLyE[Floor1F][80][kBandValue], 2.50 + 1.00);

  // North and south lines on one y: the line there counts in both bands.
  c.QuarterLine[Floor1F][BandS] = c.QuarterLine[Floor1F][BandN];
  TallySideEndWalls(p, Floor1F, DirX);
  EXPECT_DOUBLE_EQ(c.SideEndLxN[Floor1F][112][kBandValue], 1.10 + 2.20);
  EXPECT_DOUBLE_EQ(c.SideEndLxS[Floor1F][112][kBandValue], 2.20 + 9.00 + 9.00 + 3.30 + 4.40);

  // All quarter lines at 0: north and west keep nothing, south and east every line (never the total).
  c.QuarterLine[Floor1F] = {};
  TallySideEndWalls(p, Floor1F, DirX);
  TallySideEndWalls(p, Floor1F, DirY);
  EXPECT_EQ(c.SideEndLxN[Floor1F][112][kBandValue], 0);
  EXPECT_EQ(c.SideEndLyW[Floor1F][80][kBandValue], 0);
  EXPECT_DOUBLE_EQ(c.SideEndLxS[Floor1F][112][kBandValue], 1.10 + 2.20 + 9 + 9 + 3.30 + 4.40);
  EXPECT_DOUBLE_EQ(c.SideEndLyE[Floor1F][80][kBandValue], 1.25 + 0.75 + 9 + 2.50 + 1.00);
}

TEST(SideEndTally, SegmentCopyFollowsTheBearingWallTable) {
  auto owner = CalcProject(2);
  ProjectData& p = *owner;
  CalcResults& c = p.Calc;
  for (int i = 1; i <= 3; ++i) c.BearingWallSegments[Floor2F][DirY][static_cast<std::size_t>(i)] = {9, 9, 9, 9, 9, 9, 9};
  c.BearingWallSegmentCount[Floor2F][DirY] = 3;
  c.BearingWalls[Floor2F][DirY][1].F = {128, 896, 128, 832, 25, 1, 2, 3, 2, 0};
  c.BearingWalls[Floor2F][DirY][2].F = {256, 800, 256, 768, 70, 0, 0, 0, 0, 0};
  c.BearingWallCount[Floor2F][DirY] = 2;

  CopyBearingWallSegments(p, Floor2F, DirY);
  EXPECT_EQ(c.BearingWallSegmentCount[Floor2F][DirY], 2);
  // The ends and the multiplier; the last two fields are never written.
  EXPECT_EQ(c.BearingWallSegments[Floor2F][DirY][1], (BearingWallSegment{128, 896, 128, 832, 25, 9, 9}));
  EXPECT_EQ(c.BearingWallSegments[Floor2F][DirY][2], (BearingWallSegment{256, 800, 256, 768, 70, 9, 9}));
  EXPECT_EQ(c.BearingWallSegments[Floor2F][DirY][3], (BearingWallSegment{9, 9, 9, 9, 9, 9, 9}));

  c.BearingWallCount[Floor2F][DirY] = 0;
  CopyBearingWallSegments(p, Floor2F, DirY);
  EXPECT_EQ(c.BearingWallSegmentCount[Floor2F][DirY], 0);
  EXPECT_EQ(c.BearingWallSegments[Floor2F][DirY][1], (BearingWallSegment{128, 896, 128, 832, 25, 9, 9}));

  // The project reset clears the entries and leaves the counts and the requirement tables.
  c.BearingWallSegmentCount[Floor2F][DirY] = 2;
  c.SideEndRequired[Floor1F][BandE][2].Total = 4;
  ResetProjectData(p);
  EXPECT_EQ(c.BearingWallSegments[Floor2F][DirY][1], BearingWallSegment{});
  EXPECT_EQ(c.BearingWallSegmentCount[Floor2F][DirY], 2);
  EXPECT_EQ(c.SideEndRequired[Floor1F][BandE][2].Total, 4);
}

// The wall-ratio judgement of one floor from band totals R and band sums E.
struct RatioCase {
  const char* name;
  double r[4], e[4];  // N, S, W, E
  std::vector<QStringList> rows;  // columns 2 to 6 of rows 5 to 8
};

TEST(WallRatio, JudgementsOfOneFloor) {
  const RatioCase cases[] = {
      // S 1.00 does not pass by itself (against 2.50 its W is 0.40); two opposite bands at 1.00 pass
      // through W 1.00.
      {"sufficiency 1.00",
       {2, 1, 3, 3},
       {2, 2.5, 3, 3},
       {{"2.00", "2.00", "1.00", "0.40", "NG"},
        {"1.00", "2.50", "2.50", "2.50", "OK"},
        {"3.00", "3.00", "1.00", "1.00", "OK"},
        {"3.00", "3.00", "1.00", "1.00", "OK"}}},
      // S 0.90 against 1.80: W exactly 0.50 passes; S 1.00 against 2.10 gives 0.48 and fails.
      {"wall ratio 0.50",
       {1, 1, 1, 1},
       {0.9, 1.8, 1, 2.1},
       {{"1.00", "0.90", "0.90", "0.50", "OK"},
        {"1.00", "1.80", "1.80", "2.00", "OK"},
        {"1.00", "1.00", "1.00", "0.48", "NG"},
        {"1.00", "2.10", "2.10", "2.10", "OK"}}},
      // A band without area (R 0) fails whatever its walls and leaves its opposite W 0; a band without
      // walls (E 0) shows S and W 0, and its opposite passes only by its own S.
      {"R 0 and E 0",
       {0, 2, 2, 2},
       {5, 0.5, 0, 2.02},
       {{"0.00", "5.00", "0.00", "0.00", "NG"},
        {"2.00", "0.50", "0.25", "0.00", "NG"},
        {"2.00", "0.00", "0.00", "0.00", "NG"},
        {"2.00", "2.02", "1.01", "0.00", "OK"}}},
      // R is rounded before it divides: 2.01 / 2.00 = 1.005 -> 1.01 passes, where 2.01 / 2.004 would give
      // 1.00. S is rounded before W: 0.995 / 3 = 0.3317 -> 0.33, and 1.00 / 0.33 = 3.03.
      {"rounding",
       {2.004, 1, 3, 3},
       {2.01, 5, 0.995, 3},
       {{"2.00", "2.01", "1.01", "0.20", "OK"},
        {"1.00", "5.00", "5.00", "4.95", "OK"},
        {"3.00", "1.00", "0.33", "0.33", "NG"},
        {"3.00", "3.00", "1.00", "3.03", "OK"}}},
  };
  for (const RatioCase& k : cases) {
    SCOPED_TRACE(k.name);
    auto owner = CalcProject(1);
    ProjectData& p = *owner;
    CalcResults& c = p.Calc;
    for (QuarterBand b : {BandN, BandS, BandW, BandE}) {
      c.SideEndRequiredCount[Floor1F][b] = 1;
      c.SideEndRequired[Floor1F][b][3].Total = k.r[b];
    }
    c.SideEndLxN[Floor1F][112][kBandValue] = k.e[BandN];
    c.SideEndLxS[Floor1F][112][kBandValue] = k.e[BandS];
    c.SideEndLyW[Floor1F][80][kBandValue] = k.e[BandW];
    c.SideEndLyE[Floor1F][80][kBandValue] = k.e[BandE];
    auto w = std::make_unique<CalcWindowState>();
    // What an earlier two-storey run left in the upper rows goes.
    w->StringGrid39.SetSize(7, 9);
    w->StringGrid39.FillCells(1, 6, 1, 8, "9.99");

    FillWallRatioGrid(p, *w);
    const std::vector<QStringList> rows = Rows(w->StringGrid39);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0], (QStringList{"　階", "　側端部", "　必要値", "　存在壁量", "　充足率", "　壁率比", "　判定"}));
    EXPECT_EQ(rows[1], (QStringList{"　2F", "　北1/4", E, E, E, E, E}));
    EXPECT_EQ(rows[4], (QStringList{E, "　東1/4", E, E, E, E, E}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(5 + i)].mid(2), k.rows[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(rows[5].mid(0, 2), (QStringList{"　1F", "　北1/4"}));
    EXPECT_EQ(w->StringGrid39.FixedCols(), 2);
    EXPECT_EQ(w->StringGrid39.FixedRows(), 1);

    // A second run gives the same grid.
    const ResultGrid first = w->StringGrid39;
    FillWallRatioGrid(p, *w);
    EXPECT_EQ(w->StringGrid39, first);
  }
}

TEST(WallRatio, StoreyCountChoosesTheRows) {
  for (int storeys : {0, 2}) {
    auto owner = CalcProject(storeys);
    ProjectData& p = *owner;
    p.Calc.SideEndRequiredCount[Floor2F][BandN] = 0;
    p.Calc.SideEndRequired[Floor2F][BandN][1].Required = 2;  // the upper floor's row n+1
    p.Calc.SideEndLxN[Floor2F][112][kBandValue] = 3;
    auto w = std::make_unique<CalcWindowState>();
    FillWallRatioGrid(p, *w);
    if (storeys == 2)
      EXPECT_EQ(Rows(w->StringGrid39)[1], (QStringList{"　2F", "　北1/4", "2.00", "3.00", "1.50", "0.00", "OK"}));
    else
      EXPECT_EQ(Rows(w->StringGrid39)[1], (QStringList{"　2F", "　北1/4", E, E, E, E, E}));
    EXPECT_EQ(Rows(w->StringGrid39)[5][6], storeys == 2 ? QStringLiteral("NG") : E);
  }
}

// A two-storey house with a lean-to, module 1000 (32 px = 1.00 m), through the whole chain.
//
// Upper floor 5 x 6 m: quarter rectangle x 64..224, y 704..896. Lower floor 8 x 6 m: x 64..320, y 704..896,
// so its east 3 m (x 224..320) is a lean-to. Coefficients (case 31_9): 2階建2階 24, 2階建1階 30 cm/m².
//
// Upper floor: box 160 x 192 px; quarter lines y 704 + 48 = 752 (N), 704 + 144 = 848 (S),
// x 64 + 40 = 104 (W), 64 + 120 = 184 (E). Each band 7.50 m² (5.00 x 1.50 or 1.25 x 6.00): R 0.24 x 7.50 = 1.80.
// Lower floor: box 256 x 192 px (both floors' rectangles); lines y 752, 848, x 128, 256. Pieces: the upper
// floor's rectangle (kind 2) and the lean-to x 224..320 (kind 1).
//   N: 5.00 x 1.50 = 7.50 under the upper floor and 3.00 x 1.50 = 4.50 lean-to; the band reaches under the
//      upper floor, so both count as kind 2: one run of 12.00, 0.30 x 12.00 = 3.60. S likewise.
//   W: x 64..128 under the upper floor, 2.00 x 6.00 = 12.00 -> 3.60 (2階建部).
//   E: x 256..320 lean-to only, 2.00 x 6.00 = 12.00 -> 3.60 (全下屋).
//
// Bearing walls (panel kinds 2 = 2.5, 3 = 1.6) and the band sums E:
//   2F X: y 704 x 64..128 2.5 (5.00, N); y 752 x 160..192 1.6 (1.60, on the N line); y 800 2.5 (middle);
//         y 896 x 64..96 1.6 (1.60, S)                 -> N 6.60, S 1.60
//   2F Y: x 64 2.00 m 2.5 (5.00, W); x 184 1.00 m 1.6 (1.60, on the E line); x 224 1.00 m 2.5 (2.50, E)
//                                                      -> W 5.00, E 4.10
//   1F X: y 704 x 224..320 2.5 (7.50, N); y 848 x 128..160 2.5 (2.50, on the S line); y 896 x 64..128 1.6
//         (3.20, S)                                    -> N 7.50, S 5.70
//   1F Y: x 64 2.25 m 1.6 (3.60, W); x 192 1.00 m 2.5 (middle); x 320 3.00 m 2.5 (7.50, E)
//                                                      -> W 3.60, E 7.50
// Sufficiency S = E / R and wall ratio W = S / S opposite, both rounded:
//   2F N 6.60/1.80 = 3.67, S 1.60/1.80 = 0.89; W 3.67/0.89 = 4.12 OK, 0.89/3.67 = 0.24 NG
//   2F W 5.00/1.80 = 2.78, E 4.10/1.80 = 2.28; W 2.78/2.28 = 1.22, 2.28/2.78 = 0.82, both OK
//   1F N 7.50/3.60 = 2.08, S 5.70/3.60 = 1.58; W 1.32, 0.76, both OK
//   1F W 3.60/3.60 = 1.00, E 7.50/3.60 = 2.08; W 1.00/2.08 = 0.48 NG (S 1.00 is not above 1), 2.08 OK
TEST(SideEndChain, TwoStoreyHouseWithLeanToWorkedByHand) {
  auto owner = NewProject(2);
  ProjectData& p = *owner;
  p.FloorAreaText = {"48.00", "24.00"};  // ratio 0.5 -> case 31_9
  p.CalcFloorArea = {48, 30};
  p.ExposedArea[Floor2F] = {10, 10};
  p.ExposedArea[Floor1F] = {20, 20};
  p.WindCoefficient = 50;
  p.GridModule = 1000;
  p.QuarterRects[Floor2F][1] = PlacedRect{64, 896, 224, 704, 0, 0, 0};
  p.QuarterRectCount[Floor2F] = 1;
  p.QuarterRects[Floor1F][1] = PlacedRect{64, 896, 320, 704, 0, 0, 0};
  p.QuarterRectCount[Floor1F] = 1;
  PlanBuilder x2{p, Floor2F, DirX}, y2{p, Floor2F, DirY}, x1{p, Floor1F, DirX}, y1{p, Floor1F, DirY};
  x2.Panel(704, 64, 128, 2);
  x2.Panel(752, 160, 192, 3);
  x2.Panel(800, 64, 96, 2);
  x2.Panel(896, 64, 96, 3);
  y2.Panel(64, 32, 96, 2);     // y 896 up to 832
  y2.Panel(184, 128, 160, 3);  // y 800 up to 768
  y2.Panel(224, 32, 64, 2);
  x1.Panel(704, 224, 320, 2);
  x1.Panel(848, 128, 160, 2);
  x1.Panel(896, 64, 128, 3);
  y1.Panel(64, 32, 104, 3);  // 72 px = 2.25 m
  y1.Panel(192, 128, 160, 2);
  y1.Panel(320, 32, 128, 2);
  BuildWallTables_2F(p);
  BuildWallTables_1F(p);
  auto w = std::make_unique<CalcWindowState>();

  const StepOutcome run = RunWallQuantityCalculation(p, *w);
  ASSERT_TRUE(run.Ok) << run.Message.toStdString();

  ExpectGrid(w->StringGrid37, 1, 1,
             {{"　側端部", "　区分", "　数値", "　面積", "　必要値", "　必要計"},
              {"　北1/4", "　2階部", "0.24", "7.50", "1.80", "1.80"},
              {"　南1/4", "　2階部", "0.24", "7.50", "1.80", "1.80"},
              {"　西1/4", "　2階部", "0.24", "7.50", "1.80", "1.80"},
              {"　東1/4", "　2階部", "0.24", "7.50", "1.80", "1.80"}},
             "StringGrid37");
  ExpectGrid(w->StringGrid38, 1, 1,
             {{"　側端部", "　区分", "　数値", "　面積", "　必要値", "　必要計"},
              {"　北1/4", "　2階建部", "0.30", "12.00", "3.60", E},
              {E, "　全下屋", E, E, E, "3.60"},
              {"　南1/4", "　2階建部", "0.30", "12.00", "3.60", E},
              {E, "　全下屋", E, E, E, "3.60"},
              {"　西1/4", "　2階建部", "0.30", "12.00", "3.60", E},
              {E, "　全下屋", E, E, E, "3.60"},
              {"　東1/4", "　2階建部", E, E, E, E},
              {E, "　全下屋", "0.30", "12.00", "3.60", "3.60"}},
             "StringGrid38");
  ExpectGrid(w->StringGrid39, 2, 1,
             {{"　階", "　側端部", "　必要値", "　存在壁量", "　充足率", "　壁率比", "　判定"},
              {"　2F", "　北1/4", "1.80", "6.60", "3.67", "4.12", "OK"},
              {E, "　南1/4", "1.80", "1.60", "0.89", "0.24", "NG"},
              {E, "　西1/4", "1.80", "5.00", "2.78", "1.22", "OK"},
              {E, "　東1/4", "1.80", "4.10", "2.28", "0.82", "OK"},
              {"　1F", "　北1/4", "3.60", "7.50", "2.08", "1.32", "OK"},
              {E, "　南1/4", "3.60", "5.70", "1.58", "0.76", "OK"},
              {E, "　西1/4", "3.60", "3.60", "1.00", "0.48", "NG"},
              {E, "　東1/4", "3.60", "7.50", "2.08", "2.08", "OK"}},
             "StringGrid39");
  EXPECT_EQ(p.Calc.SideEndRequiredCount[Floor1F], (std::array<int, 4>{2, 2, 1, 1}));
  EXPECT_EQ(p.Calc.BearingWallSegmentCount[Floor2F], (PerDir<int>{4, 3}));
  EXPECT_EQ(p.Calc.BearingWallSegmentCount[Floor1F], (PerDir<int>{3, 3}));

  // The same house as a one-storey project: the chain leaves the upper floor's grid with its headings and
  // captions only, so nothing of the two-storey run stays on the page or the sheet.
  p.StoreyCount = 1;
  p.StoreyHeight = {2900, 0};
  p.RoofSpec = "金属板ぶき";
  p.ExteriorWallSpec = "サイディング";
  p.GeneralItemsText[29] = "0";
  p.GeneralItemsText[30] = "0";
  p.FloorAreaText = {"50.00", "00.00"};
  BuildWallTables_1F(p);
  ASSERT_TRUE(RunWallQuantityCalculation(p, *w).Ok);
  ExpectGrid(w->StringGrid37, 1, 1,
             {{"　側端部", "　区分", "　数値", "　面積", "　必要値", "　必要計"},
              {"　北1/4", E, E, E, E, E},
              {"　南1/4", E, E, E, E, E},
              {"　西1/4", E, E, E, E, E},
              {"　東1/4", E, E, E, E, E}},
             "StringGrid37 after one storey");
  EXPECT_EQ(Rows(w->StringGrid39)[2], (QStringList{E, "　南1/4", E, E, E, E, E}));
  // One storey, 平屋 14 cm/m²: every band is lean-to, 0.14 x 12.00 = 1.68.
  EXPECT_EQ(Rows(w->StringGrid38)[8], (QStringList{E, "　下屋", "0.14", "12.00", "1.68", "1.68"}));
}

// The 1/4壁量 page: quarter lines, walls dark on a quarter line and light between, values and sums.
TEST(SideEndPage, WallsValuesAndSums) {
  auto owner = CalcProject(2);
  ProjectData& p = *owner;
  CalcResults& c = p.Calc;
  c.QuarterLine[Floor1F][BandN] = {48, 400, 700, 400};
  c.QuarterLine[Floor1F][BandS] = {48, 600, 700, 600};
  c.QuarterLine[Floor1F][BandW] = {200, 900, 200, 16};
  c.QuarterLine[Floor1F][BandE] = {400, 900, 400, 16};
  c.BearingWalls[Floor1F][DirX][1].F = {96, 400, 160, 400, 25, 0, 0, 0, 0, 0};  // on the north line
  c.BearingWalls[Floor1F][DirX][2].F = {96, 500, 128, 500, 70, 0, 0, 0, 0, 0};  // between
  c.BearingWallCount[Floor1F][DirX] = 2;
  c.BearingWalls[Floor1F][DirY][1].F = {400, 560, 400, 496, 40, 0, 0, 0, 0, 0};  // on the east line
  c.BearingWallCount[Floor1F][DirY] = 1;
  c.BearingQuantityPerLineX[Floor1F][47] = 2.5;  // y 400
  c.BearingQuantityPerLineX[Floor1F][46] = 1.25;
  c.BearingQuantityPerLineY[Floor1F][43] = 4.0;  // x 400
  c.BearingQuantityPerLineY[Floor1F][42] = 0.5;  // x 392, between
  RefreshSideEndPage(p, Floor1F);

  RecordingCanvas canvas;
  DrawQuarterLines(canvas, p, Floor1F);
  const auto lines = canvas.CallsOf(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ((std::array{lines[0].X1, lines[0].Y1, lines[0].X2, lines[0].Y2}), (std::array{48, 560, 700, 560}));
  EXPECT_EQ((std::array{lines[3].X1, lines[3].Y1, lines[3].X2, lines[3].Y2}), (std::array{400, 1060, 400, 176}));
  EXPECT_EQ(lines[0].Pen, (CanvasPen{clAqua, 4, PenStyle::Solid, PenMode::Copy}));

  canvas.Clear();
  DrawQuarterWalls(canvas, p, Floor1F, DirX);
  DrawQuarterWalls(canvas, p, Floor1F, DirY);
  const auto bars = canvas.CallsOf(CanvasOp::Rectangle);
  const auto labels = canvas.CallsOf(CanvasOp::Text);
  ASSERT_EQ(bars.size(), 3u);
  // Dark: black outline on grey, its label 9 pt black with a clear brush.
  EXPECT_EQ((std::array{bars[0].X1, bars[0].Y1, bars[0].X2, bars[0].Y2}), (std::array{98, 558, 158, 563}));
  EXPECT_EQ(bars[0].Pen.Color, clBlack);
  EXPECT_EQ(bars[0].Brush, (CanvasBrush{clGray, BrushStyle::Solid}));
  // Light: grey outline on silver, no label.
  EXPECT_EQ((std::array{bars[1].X1, bars[1].Y1, bars[1].X2, bars[1].Y2}), (std::array{98, 658, 126, 663}));
  EXPECT_EQ(bars[1].Pen.Color, clGray);
  EXPECT_EQ(bars[1].Brush, (CanvasBrush{clSilver, BrushStyle::Solid}));
  EXPECT_EQ((std::array{bars[2].X1, bars[2].Y1, bars[2].X2, bars[2].Y2}), (std::array{398, 658, 403, 718}));
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].Text, "2.5");
  EXPECT_EQ((std::array{labels[0].X1, labels[0].Y1}), (std::array{116, 545}));
  EXPECT_EQ(labels[0].Font, (CanvasFont{kPlanTextFace, 9, clBlack}));
  EXPECT_EQ(labels[0].Brush.Style, BrushStyle::Clear);
  EXPECT_EQ(labels[1].Text, "4.0");
  EXPECT_EQ((std::array{labels[1].X1, labels[1].Y1}), (std::array{382, 679}));

  canvas.Clear();
  WriteSideEndTally(canvas, p, Floor1F, DirX);
  WriteSideEndTally(canvas, p, Floor1F, DirY);
  struct Text {
    QString text;
    int x, y;
    QColor colour;
    bool operator==(const Text&) const = default;
  };
  std::vector<Text> texts;
  for (const CanvasCall& k : canvas.CallsOf(CanvasOp::Text)) texts.push_back({k.Text, k.X1, k.Y1, k.Font.Color});
  // Line 46 even (x 774), line 47 odd (x 750); the south sum "0.00" still shows; line 43 (mod 4 = 3) at y 105;
  // the west sum 0 is not written.
  EXPECT_EQ(texts, (std::vector<Text>{{"1.25", 774, 552, clBlack},
                                      {"2.50", 750, 560, clBlack},
                                      {"3.75", 806, 560, clBlue},
                                      {"0.00", 806, 760, clBlue},
                                      {"4.00", 400, 105, clBlack},
                                      {"4.00", 400, 74, clBlue}}));

  // All quarter lines at 0: every wall lies on a band's side and is drawn dark.
  c.QuarterLine[Floor1F] = {};
  canvas.Clear();
  DrawQuarterWalls(canvas, p, Floor1F, DirX);
  DrawQuarterWalls(canvas, p, Floor1F, DirY);
  for (const CanvasCall& bar : canvas.CallsOf(CanvasOp::Rectangle)) EXPECT_EQ(bar.Brush.Color, clGray);
  EXPECT_EQ(canvas.CallsOf(CanvasOp::Text).size(), 3u);
}

}  // namespace
