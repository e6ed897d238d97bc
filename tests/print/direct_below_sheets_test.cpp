// The direct-below sheets print every grid line's figure at its place in metres or counts, the totals always,
// the bars with the overlaps over the lines, and boxes worked from the sheet's own totals; recording target, core only.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "balance/DirectBelow.h"
#include "balance/DirectBelowSmallHouse.h"
#include "file/ProjectFile.h"
#include "file/ProjectImageWindows.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "print/DirectBelowSheets.h"
#include "print/PrintRun.h"

using namespace direct_below_test;

namespace {

namespace TF = TallyField;

QString BrushName(const CanvasBrush& b) {
  if (b.Style == BrushStyle::Clear) return QStringLiteral("clear");
  if (b.Color == clWhite) return QStringLiteral("white");
  if (b.Color == clBlack) return QStringLiteral("black");
  if (b.Color == clGray) return QStringLiteral("grey");
  return b.Color.name();
}

// A rectangle or ellipse as "l t r b penN/brush" (pens here are black, solid, copy).
QString Figure(const CanvasCall& c) {
  const bool plainPen = c.Pen.Color == clBlack && c.Pen.Style == PenStyle::Solid && c.Pen.Mode == PenMode::Copy;
  return QStringLiteral("%1 %2 %3 %4 pen%5/%6%7")
      .arg(c.X1)
      .arg(c.Y1)
      .arg(c.X2)
      .arg(c.Y2)
      .arg(c.Pen.Width)
      .arg(BrushName(c.Brush), plainPen ? QString() : QStringLiteral(" (pen not black solid copy)"));
}

QStringList Figures(const RecordingCanvas& c, CanvasOp op) {
  QStringList out;
  for (const CanvasCall& call : c.CallsOf(op)) out << Figure(call);
  return out;
}

// An empty two-storey plan run through the calculation: every tally record holds its position.
std::unique_ptr<ProjectData> EmptyPlan(int module = 910) {
  auto p = TwoStoreyProject();
  p->GridModule = module;
  CalcDirectBelow(*p);
  return p;
}

const RecordingCanvas& PrintWall(RecordingPrintTarget& t, ProjectData& p) {
  EXPECT_TRUE(PrintWallDirectBelowSheet(t, p, QStringLiteral("邸名")));
  return PageOf(t);
}

const RecordingCanvas& PrintColumns(RecordingPrintTarget& t, ProjectData& p) {
  EXPECT_TRUE(PrintColumnDirectBelowSheet(t, p, QStringLiteral("邸名")));
  return PageOf(t);
}

// --- Metres ---

// One length on an odd row (q 3), on line p 2 and in every total: s = 1 places
// right table 線長(X) (2918, 774), 重複長 (2676, 774); bottom table p 2 at
// x 482, 重複長 y 3733, 線長(Y) y 3973; totals (2918, 3508), (2676, 3508),
// (2426, 3664), (2426, 3904).
struct MetreCase {
  const char* name;
  int module;
  int pixels;
  const char* text;  // nullptr: no figure on the row and line, "0" in the totals
  double metres;
};
const MetreCase kMetres[] = {
    {"m910_rounds_up", 910, 80, "2.28", 2.28},       // 2.275
    {"m910_drops_zero", 910, 144, "4.1", 4.1},       // 4.095 -> 4.10
    {"m940", 940, 48, "1.41", 1.41},                 // exact
    {"m940_half", 940, 8, "0.24", 0.24},             // 0.235
    {"m985", 985, 8, "0.25", 0.25},                  // 0.24625
    {"m1000_whole", 1000, 64, "2", 2.0},             // 2.00
    {"m1000_half_metre", 1000, 80, "2.5", 2.5},      // 2.50
    {"zero_prints_totals_only", 910, 0, nullptr, 0},
};

void PrintTo(const MetreCase& k, std::ostream* os) { *os << k.name; }

class DirectBelowMetres : public testing::TestWithParam<MetreCase> {};

TEST_P(DirectBelowMetres, RowLineAndTotals) {
  const MetreCase& k = GetParam();
  auto p = EmptyPlan(k.module);
  auto& x = p->Balance.DirectBelowTalliesX;
  auto& y = p->Balance.DirectBelowTalliesY;
  for (auto* r : {&x[3], &x[kDirectBelowRowsX], &y[2], &y[kDirectBelowRowsY]})
    r->F[TF::CountedLine] = r->F[TF::CountedOverlap] = k.pixels;

  RecordingPrintTarget t;
  const RecordingCanvas& page = PrintWall(t, *p);
  const QStringList one = k.text ? QStringList{QString::fromUtf8(k.text)} : QStringList{};
  for (Point at : {Point{2918, 774}, Point{2676, 774}, Point{482, 3733}, Point{482, 3973}})
    EXPECT_EQ(TextsAt(page, at), one) << at[0] << "," << at[1];
  const QStringList total{k.text ? QString::fromUtf8(k.text) : QStringLiteral("0")};
  for (Point at : {Point{2918, 3508}, Point{2676, 3508}, Point{2426, 3664}, Point{2426, 3904}})
    EXPECT_EQ(TextsAt(page, at), total) << at[0] << "," << at[1];
  // The figures: 8 pt, no background.
  for (const CanvasCall& c : TextCalls(page, total.front())) {
    EXPECT_EQ(c.Font.Size, 8);
    EXPECT_EQ(c.Brush.Style, BrushStyle::Clear);
  }
  // The four totals are written as the wall page writes them.
  const BalanceResults& b = p->Balance;
  for (Dir d : {DirX, DirY}) {
    EXPECT_DOUBLE_EQ(b.DirectBelowLineLength[d], k.metres);
    EXPECT_DOUBLE_EQ(b.DirectBelowOverlapLength[d], k.metres);
  }
}

INSTANTIATE_TEST_SUITE_P(Modules, DirectBelowMetres, testing::ValuesIn(kMetres),
                         [](const testing::TestParamInfo<MetreCase>& i) { return std::string(i.param.name); });

// --- Places ---

// Where the figure of row q (right table) or line p (bottom table) stands, at
// s = 1 and s = 1.4: y of row q = R((3.135 (32 + 8q) + 598.7) s), odd rows at
// 2918.17 / 2676.34 (直-1) and 2958.17 / 2676.34 (直-2), even rows at
// 2993.41 / 2751.58 and 3033.41 / 2814.28; x of line p = R((3.135 (64 + 8p) +
// 231.36) s), y = R((3664.41 or 3903.65 + 34.485 (p mod 4)) s), line 0 and
// every fourth the highest.
struct PlaceCase {
  const char* name;
  int width;
  int q;
  int rowY;
  int lineX, overX, countX, coverX;  // 線長(X), 重複長, 2階柱数, 重複柱
  int p;
  int colX, overY, lineY;
};
const PlaceCase kPlaces[] = {
    // q 0 is y 32 (Y27): 100.32 + 598.7 = 699.02; p 0 is x 64 (X0): 200.64 + 231.36 = 432.
    {"s1_first", 3360, 0, 699, 2993, 2752, 3033, 2814, 0, 432, 3664, 3904},
    {"s1_odd", 3360, 1, 724, 2918, 2676, 2958, 2676, 1, 457, 3699, 3938},
    {"s1_third", 3360, 2, 749, 2993, 2752, 3033, 2814, 2, 482, 3733, 3973},
    {"s1_fourth", 3360, 107, 3383, 2918, 2676, 2958, 2676, 3, 507, 3768, 4007},
    // q 108 is y 896 (Y0): 2808.96 + 598.7 = 3407.66; p 76 is x 672 (X19): 2338.08, 76 mod 4 = 0.
    {"s1_last", 3360, 108, 3408, 2993, 2752, 3033, 2814, 76, 2338, 3664, 3904},
    {"s1_4_first", 4792, 0, 979, 4191, 3852, 4247, 3940, 0, 605, 5130, 5465},    // 699.02 × 1.4 = 978.628
    {"s1_4_odd", 4792, 1, 1014, 4085, 3747, 4141, 3747, 3, 710, 5275, 5610},    // 3767.865 × 1.4 = 5275.011
    {"s1_4_last", 4792, 108, 4771, 4191, 3852, 4247, 3940, 76, 3273, 5130, 5465},
};

void PrintTo(const PlaceCase& k, std::ostream* os) { *os << k.name; }

class DirectBelowPlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(DirectBelowPlaces, RowsAlternateAndLinesStepDown) {
  const PlaceCase& k = GetParam();
  auto p = EmptyPlan(1000);  // 32 px = 1 m
  auto& x = p->Balance.DirectBelowTalliesX;
  auto& y = p->Balance.DirectBelowTalliesY;
  auto& cols = p->Balance.DirectBelowColumnTallies;
  const auto q = static_cast<std::size_t>(k.q);
  x[q].F[TF::CountedLine] = 32;     // "1"
  x[q].F[TF::CountedOverlap] = 64;  // "2"
  const auto l = static_cast<std::size_t>(k.p);
  y[l].F[TF::CountedOverlap] = 96;  // "3"
  y[l].F[TF::CountedLine] = 128;    // "4"
  cols[q].F[TF::Columns] = 7;
  cols[q].F[TF::OverColumns] = 5;

  RecordingPrintTarget t;
  t.WidthPortrait = k.width;
  ASSERT_TRUE(PrintWallDirectBelowSheet(t, *p, {}));
  ASSERT_TRUE(PrintColumnDirectBelowSheet(t, *p, {}));
  const RecordingCanvas& wall = PageOf(t, 0);
  const RecordingCanvas& column = PageOf(t, 1);
  EXPECT_EQ(At(OneText(wall, QStringLiteral("1"))), (Point{k.lineX, k.rowY}));
  EXPECT_EQ(At(OneText(wall, QStringLiteral("2"))), (Point{k.overX, k.rowY}));
  EXPECT_EQ(At(OneText(wall, QStringLiteral("3"))), (Point{k.colX, k.overY}));
  EXPECT_EQ(At(OneText(wall, QStringLiteral("4"))), (Point{k.colX, k.lineY}));
  EXPECT_EQ(At(OneText(column, QStringLiteral("7"))), (Point{k.countX, k.rowY}));
  EXPECT_EQ(At(OneText(column, QStringLiteral("5"))), (Point{k.coverX, k.rowY}));
}

INSTANTIATE_TEST_SUITE_P(Scales, DirectBelowPlaces, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<PlaceCase>& i) { return std::string(i.param.name); });

// --- The boxes ---

// 直-1's box shows the sheet's own totals, whatever the wall page last showed,
// and writes neither its texts nor its ratio. The small house (DirectBelowSmallHouse.h):
// X line 192 px, overlap 128 px; Y line 288 px, overlap 144 px.
TEST(WallDirectBelowBox, FromTheSheetsTotals) {
  struct Case {
    const char* name;
    int module;          // the module at print time
    bool pagePainted;    // the wall page painted the results at 910
    bool upperLines;
    QStringList box;
  };
  const Case cases[] = {
      // 1 m module: 6 + 9 m of lines, 4 + 4.5 m on frames; 8.5 / 15 = 0.5667.
      {"module changed since the page painted", 1000, true, true,
       {"(4.00+4.50) /", "(6.00+9.00)", "= 0.57"}},
      // 910: 3.64 + 4.10 over 5.46 + 8.19, 7.74 / 13.65 = 0.567.
      {"page never painted", 910, false, true, {"(3.64+4.10) /", "(5.46+8.19)", "= 0.57"}},
      // 940: 192 px 5.64, 128 px 3.76, 288 px 8.46, 144 px 4.23; 7.99 / 14.10 = 0.5667.
      {"module changed to 940", 940, true, true, {"(3.76+4.23) /", "(5.64+8.46)", "= 0.57"}},
      // No upper line: every total 0 and the box with ratio 0.
      {"no upper line", 910, true, false, {"(0.00+0.00) /", "(0.00+0.00)", "= 0"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto p = TwoStoreyProject();
    if (k.upperLines) BuildHouse(*p);
    CalcWallDirectBelow(*p, DirX);
    CalcWallDirectBelow(*p, DirY);
    BalanceResults& b = p->Balance;
    if (k.pagePainted) {
      // What the page left: the texts and ratio of a painted plan with lines.
      b.DirectBelowLineLengthText = {QStringLiteral("5.46"), QStringLiteral("8.19")};
      b.DirectBelowOverlapLengthText = {QStringLiteral("3.64"), QStringLiteral("4.10")};
      b.WallDirectBelowRatio = 0.57;
      b.WallDirectBelowRatioText = QStringLiteral("0.57");
    }
    const BalanceResults before = b;
    p->GridModule = k.module;

    RecordingPrintTarget t;
    const RecordingCanvas& page = PrintWall(t, *p);
    // The box at R(2676.66) = 2677, R(3736.515) = 3737, then 58 and 115 lower.
    EXPECT_EQ(TextsAt(page, {2677, 3737}), QStringList{k.box[0]});
    EXPECT_EQ(TextsAt(page, {2677, 3795}), QStringList{k.box[1]});
    EXPECT_EQ(TextsAt(page, {2677, 3852}), QStringList{k.box[2]});
    EXPECT_EQ(OneText(page, k.box[2]).Font.Size, 9);
    EXPECT_EQ(b.DirectBelowLineLengthText, before.DirectBelowLineLengthText);
    EXPECT_EQ(b.DirectBelowOverlapLengthText, before.DirectBelowOverlapLengthText);
    EXPECT_EQ(b.WallDirectBelowRatio, before.WallDirectBelowRatio);
    EXPECT_EQ(b.WallDirectBelowRatioText, before.WallDirectBelowRatioText);
    EXPECT_EQ(p->Print.SheetCode, QStringLiteral("直-1"));
  }
}

// 直-2 runs the column ratio step: its box and the ratio agree with the column page.
TEST(ColumnDirectBelowBox, CountsAndRatio) {
  struct Case {
    const char* name;
    bool columns;
    double earlier;  // the ratio before printing
    const char* counts;
    const char* ratio;
    double after;
    const char* ratioText;
  };
  const Case cases[] = {
      // The small house: three of its four upper columns stand on lower ones.
      {"three of four", true, 0.2, "3/4", "= 0.75", 0.75, "0.75"},
      // No upper column: never an earlier ratio.
      {"no upper column", false, 0.6, "0/0", "= －", 0.0, "－"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto p = TwoStoreyProject();
    if (k.columns) BuildHouse(*p);
    CalcColumnDirectBelow(*p);
    p->Balance.ColumnDirectBelowRatio = k.earlier;
    p->Balance.ColumnDirectBelowRatioText = QStringLiteral("0.60");
    RecordingPrintTarget t;
    const RecordingCanvas& page = PrintColumns(t, *p);
    // R(2676.34) = 2676, R(3722.3) = 3722, R(3785) = 3785; 9 pt.
    EXPECT_EQ(TextsAt(page, {2676, 3722}), QStringList{QString::fromUtf8(k.counts)});
    EXPECT_EQ(TextsAt(page, {2676, 3785}), QStringList{QString::fromUtf8(k.ratio)});
    EXPECT_EQ(OneText(page, QString::fromUtf8(k.ratio)).Font.Size, 9);
    const BalanceResults& b = p->Balance;
    EXPECT_DOUBLE_EQ(b.ColumnDirectBelowRatio, k.after);
    EXPECT_EQ(b.ColumnDirectBelowRatioText, QString::fromUtf8(k.ratioText));
    // The totals at R(2958.17) = 2958 and R(2676.34) = 2676, y R(3570.68) = 3571, always printed.
    const QString all = QString::number(k.columns ? 4 : 0), over = QString::number(k.columns ? 3 : 0);
    EXPECT_EQ(TextsAt(page, {2958, 3571}), QStringList{all});
    EXPECT_EQ(TextsAt(page, {2676, 3571}), QStringList{over});
    EXPECT_EQ(b.DirectBelowColumnTotalText, all);
    EXPECT_EQ(b.DirectBelowOverlapColumnTotalText, over);
  }
}

// A sheet that cannot begin prints nothing and leaves the column ratio as it was.
TEST(ColumnDirectBelowBox, RefusedJobComputesNothing) {
  auto p = TwoStoreyProject();
  BuildHouse(*p);
  CalcColumnDirectBelow(*p);
  p->Balance.ColumnDirectBelowRatio = 0.2;
  RecordingPrintTarget t;
  t.RefuseJob = 1;
  EXPECT_FALSE(PrintColumnDirectBelowSheet(t, *p, {}));
  EXPECT_TRUE(t.Jobs().empty());
  EXPECT_DOUBLE_EQ(p->Balance.ColumnDirectBelowRatio, 0.2);
}

// Upper columns: a ring without a lower column, a filled square with one; an
// entry left of x 64 is empty and draws nothing.
TEST(ColumnDirectBelowMarks, RingSquareAndEmptyEntries) {
  auto p = EmptyPlan();
  auto& cols = p->Balance.DirectBelowColumns_2F;
  // x 64 → 432, x 63 → 428.865; y 400 → 1852.7 → 1853.
  cols[1] = {64, 400, 0};
  cols[2] = {64, 400, 1};
  cols[3] = {63, 400, 0};
  cols[4] = {63, 400, 1};
  cols[100] = {96, 400, 1};  // the last slot counts too: x 96 → 532.32 → 532
  RecordingPrintTarget t;
  const RecordingCanvas& page = PrintColumns(t, *p);
  const QStringList rings = Figures(page, CanvasOp::Ellipse);
  ASSERT_EQ(rings.size(), 2);  // the legend's ring, then the column's
  EXPECT_EQ(rings[1], QStringLiteral("414 1835 450 1871 pen2/white"));  // ± R(18)
  const QStringList rects = Figures(page, CanvasOp::Rectangle);
  ASSERT_GE(rects.size(), 2);
  EXPECT_EQ(rects.mid(rects.size() - 2),
            (QStringList{"420 1841 444 1865 pen1/black", "520 1841 544 1865 pen1/black"}));  // ± R(12)
}

// --- The house of the print tests, worked by hand ---

// tests/data/print_house.jk2 with its general items applied, as the input
// check applies them: the 940 mm module (0.029375 m a pixel); at s = 1. Upper
// floor: X walls 64..192 on y 896 and y 608 and a window 64..192 on y 608; Y
// walls on x 64 and x 192 from 896 up to 608. Lower floor: X walls 64..352 on
// y 896 and 608 (and a door 192..352 on 896), Y walls on x 64 and x 352. So
// every X line stands on a frame, of the Y lines only x 64.
//
// Mapped points R(3.135 v + offset): x 64 → 432, x 192 → 601.92 + 231.36 =
// 833.28 → 833; y 608 → 1906.08 + 598.7 = 2504.78 → 2505, y 896 → 3407.66 →
// 3408, y 768 → 2407.68 + 598.7 = 3006.38 → 3006.
//
// 直-1 (t = 9): X bars (441, 2496, 824, 2514) twice (wall and window on y 608)
// and (441, 3399, 824, 3417); Y bars (432 ± 9, 3408 − 9 … 2505 + 9) =
// (423, 2514, 441, 3399) and (824, 2514, 842, 3399); then the overlaps: the
// three X bars again and the Y bar on x 64, pen 1, black.
// Rows: y 608 is q 72 (even), 256 px = 7.52 m of line and of overlap, at
// x 2993 and 2752, y 2505; y 896 is q 108 (even), 128 px = 3.76 at y 3408.
// Totals X: 384 px = 11.28 at (2918, 3508) and (2676, 3508).
// Lines: x 64 is p 0: 288 px = 8.46 of overlap at (432, 3664) and of line at
// (432, 3904); x 192 is p 16 (16 mod 4 = 0): 8.46 of line at (833, 3904), no
// overlap. Totals Y: overlap 8.46 at (2426, 3664), line 576 px = 16.92 at
// (2426, 3904). Box: (11.28 + 8.46) / (11.28 + 16.92) = 19.74 / 28.20 = 0.7.
//
// 直-2 (t = 7): the same bars 7 high each side, overlaps grey. Upper columns
// sorted by y, then x: (64, 608), (192, 608) on lower columns, (192, 768) not,
// (64, 896), (192, 896) on lower columns: squares ± 12, one ring ± 18.
// Rows: q 72 two columns, both on lower ones, at x 3033 and 2814, y 2505; q 92
// (y 768, even) one column at (3033, 3006), none below it; q 108 two and two
// at y 3408. Totals 5 at (2958, 3571), 4 at (2676, 3571); box "4/5", "= 0.80".
struct HouseFixture : testing::Test {
  std::unique_ptr<ProjectData> p = std::make_unique<ProjectData>();
  void SetUp() override {
    auto fresh = std::make_unique<ProjectData>();
    ResetProjectData(*fresh);
    ProjectFileError error;
    ASSERT_TRUE(LoadProjectFile(TestDataPath(QStringLiteral("print_house.jk2")), *fresh, *p, &error));
    EXPECT_TRUE(ApplyGeneralItems(GeneralItemsFromImage(*p), *p).isEmpty());
    ASSERT_EQ(p->StoreyCount, 2);
    ASSERT_EQ(p->GridModule, 940);
    CalcWallDirectBelow(*p, DirX);
    CalcWallDirectBelow(*p, DirY);
    CalcColumnDirectBelow(*p);
  }
};

TEST_F(HouseFixture, WallSheetWorkedByHand) {
  RecordingPrintTarget t;
  CalcWindowState w;
  ASSERT_TRUE(PrintSheet(t, SheetId::DirectBelow1, QStringLiteral("壁直下率計算表"), *p, w, QStringLiteral("印刷の家")));
  ASSERT_EQ(t.Jobs().size(), 1u);
  ASSERT_EQ(t.Jobs()[0].Pages.size(), 1u);
  EXPECT_EQ(t.Jobs()[0].Orientation, SheetOrientation::Portrait);
  const RecordingCanvas& page = PageOf(t);
  EXPECT_EQ(At(OneText(page, QStringLiteral("壁直下率計算書"))), (Point{260, 180}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("（　　　　直-1　　　　）"))), (Point{2600, 180}));

  const QStringList rects = Figures(page, CanvasOp::Rectangle);
  ASSERT_EQ(rects.size(), 4 + 5 + 4);
  EXPECT_EQ(rects.mid(0, 4), (QStringList{
                                 "2630 442 3140 3623 pen1/clear",  // right table
                                 "204 3623 2630 4133 pen1/clear",  // bottom table
                                 "550 4210 700 4235 pen2/white",   // legend: Gx 3..6, Gy(0) + 10 .. + 35
                                 "550 4270 700 4295 pen2/black",
                             }));
  EXPECT_EQ(rects.mid(4), (QStringList{
                              "441 2496 824 2514 pen2/white", "441 2496 824 2514 pen2/white",
                              "441 3399 824 3417 pen2/white", "423 2514 441 3399 pen2/white",
                              "824 2514 842 3399 pen2/white",
                              // the overlaps over them
                              "441 2496 824 2514 pen1/black", "441 2496 824 2514 pen1/black",
                              "441 3399 824 3417 pen1/black", "423 2514 441 3399 pen1/black",
                          }));

  // The legend on Gx(i) = 400 + 50 i, Gy(i) = 4200 + 60 i.
  EXPECT_EQ(TextsAt(page, {400, 4200}), QStringList{"凡例"});
  EXPECT_EQ(TextsAt(page, {750, 4200}), QStringList{"2階線（非重複）を示す。"});
  EXPECT_EQ(TextsAt(page, {750, 4260}), QStringList{"2階重複線（直下軸組あり）を示す。"});
  EXPECT_EQ(TextsAt(page, {550, 4320}), QStringList{"注）壁直下率の目安は60%以上とする。"});
  // The tables' labels and headings.
  EXPECT_EQ(TextsAt(page, {2698, 483}), QStringList{"重複長"});
  EXPECT_EQ(TextsAt(page, {2940, 483}), QStringList{"線長(X)"});
  EXPECT_EQ(TextsAt(page, {2660, 3640}), QStringList{"壁直下率："});
  EXPECT_EQ(TextsAt(page, {275, 4028}), QStringList{"(Y)"});

  EXPECT_EQ(TextsAt(page, {2993, 2505}), QStringList{"7.52"});
  EXPECT_EQ(TextsAt(page, {2752, 2505}), QStringList{"7.52"});
  EXPECT_EQ(TextsAt(page, {2993, 3408}), QStringList{"3.76"});
  EXPECT_EQ(TextsAt(page, {2752, 3408}), QStringList{"3.76"});
  EXPECT_EQ(TextsAt(page, {2918, 3508}), QStringList{"11.28"});
  EXPECT_EQ(TextsAt(page, {2676, 3508}), QStringList{"11.28"});
  EXPECT_EQ(TextsAt(page, {432, 3664}), QStringList{"8.46"});
  EXPECT_EQ(TextsAt(page, {432, 3904}), QStringList{"8.46"});
  EXPECT_EQ(TextsAt(page, {833, 3904}), QStringList{"8.46"});
  EXPECT_TRUE(TextsAt(page, {833, 3664}).isEmpty());
  EXPECT_EQ(TextsAt(page, {2426, 3664}), QStringList{"8.46"});
  EXPECT_EQ(TextsAt(page, {2426, 3904}), QStringList{"16.92"});
  EXPECT_EQ(TextsAt(page, {2677, 3737}), QStringList{"(11.28+8.46) /"});
  EXPECT_EQ(TextsAt(page, {2677, 3795}), QStringList{"(11.28+16.92)"});
  EXPECT_EQ(TextsAt(page, {2677, 3852}), QStringList{"= 0.7"});
  // Every figure of the tables: four rows, three lines, four totals.
  int eightPoint = 0;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Text))
    if (c.Font.Size == 8 && c.Text.front().isDigit()) ++eightPoint;
  EXPECT_EQ(eightPoint, 4 + 3 + 4);

  const BalanceResults& b = p->Balance;
  EXPECT_DOUBLE_EQ(b.DirectBelowLineLength[DirX], 11.28);
  EXPECT_DOUBLE_EQ(b.DirectBelowOverlapLength[DirX], 11.28);
  EXPECT_DOUBLE_EQ(b.DirectBelowLineLength[DirY], 16.92);
  EXPECT_DOUBLE_EQ(b.DirectBelowOverlapLength[DirY], 8.46);
}

TEST_F(HouseFixture, ColumnSheetWorkedByHand) {
  RecordingPrintTarget t;
  CalcWindowState w;
  ASSERT_TRUE(PrintSheet(t, SheetId::DirectBelow2, QStringLiteral("柱直下率計算表"), *p, w, QStringLiteral("印刷の家")));
  const RecordingCanvas& page = PageOf(t);
  EXPECT_EQ(At(OneText(page, QStringLiteral("柱直下率計算書"))), (Point{260, 180}));

  const QStringList rects = Figures(page, CanvasOp::Rectangle);
  ASSERT_EQ(rects.size(), 4 + 5 + 4 + 4);
  EXPECT_EQ(rects.mid(0, 4), (QStringList{
                                 "2630 442 3140 3623 pen1/clear",  // right table
                                 "564 3715 588 3739 pen1/black",   // legend square at (550 + 26, 3700 + 27) ± 12
                                 "550 3780 700 3795 pen2/white",   // Gy(2) + 20 .. + 35
                                 "550 3840 700 3855 pen2/grey",
                             }));
  EXPECT_EQ(rects.mid(4, 9), (QStringList{
                                 "441 2498 824 2512 pen2/white", "441 2498 824 2512 pen2/white",
                                 "441 3401 824 3415 pen2/white", "423 2512 441 3401 pen2/white",
                                 "824 2512 842 3401 pen2/white",
                                 "441 2498 824 2512 pen1/grey", "441 2498 824 2512 pen1/grey",
                                 "441 3401 824 3415 pen1/grey", "423 2512 441 3401 pen1/grey",
                             }));
  EXPECT_EQ(rects.mid(13), (QStringList{
                               "420 2493 444 2517 pen1/black", "821 2493 845 2517 pen1/black",
                               "420 3396 444 3420 pen1/black", "821 3396 845 3420 pen1/black",
                           }));
  EXPECT_EQ(Figures(page, CanvasOp::Ellipse),
            (QStringList{"558 3649 594 3685 pen2/white",      // legend ring at (576, 3667) ± 18
                         "815 2988 851 3024 pen2/white"}));  // (833, 3006) ± 18

  // The legend on Gy(i) = 3640 + 60 i.
  EXPECT_EQ(TextsAt(page, {400, 3640}), QStringList{"凡例"});
  EXPECT_EQ(TextsAt(page, {750, 3640}), QStringList{"2階柱（直下柱なし）を示す。"});
  EXPECT_EQ(TextsAt(page, {750, 3700}), QStringList{"2階重複柱（直下柱あり）を示す。"});
  EXPECT_EQ(TextsAt(page, {750, 3760}), QStringList{"2階線（非重複）を示す。"});
  EXPECT_EQ(TextsAt(page, {750, 3820}), QStringList{"2階重複線（直下軸組あり）を示す。"});
  EXPECT_EQ(TextsAt(page, {550, 3880}), QStringList{"注）柱直下率の目安は50%以上とする。"});
  EXPECT_EQ(TextsAt(page, {2698, 483}), QStringList{"重複柱"});
  EXPECT_EQ(TextsAt(page, {2940, 483}), QStringList{"2階柱数"});
  EXPECT_EQ(TextsAt(page, {2660, 3640}), QStringList{"柱直下率："});

  EXPECT_EQ(TextsAt(page, {3033, 2505}), QStringList{"2"});
  EXPECT_EQ(TextsAt(page, {2814, 2505}), QStringList{"2"});
  EXPECT_EQ(TextsAt(page, {3033, 3006}), QStringList{"1"});
  EXPECT_TRUE(TextsAt(page, {2814, 3006}).isEmpty());
  EXPECT_EQ(TextsAt(page, {3033, 3408}), QStringList{"2"});
  EXPECT_EQ(TextsAt(page, {2814, 3408}), QStringList{"2"});
  EXPECT_EQ(TextsAt(page, {2958, 3571}), QStringList{"5"});
  EXPECT_EQ(TextsAt(page, {2676, 3571}), QStringList{"4"});
  EXPECT_EQ(TextsAt(page, {2676, 3722}), QStringList{"4/5"});
  EXPECT_EQ(TextsAt(page, {2676, 3785}), QStringList{"= 0.80"});
  EXPECT_DOUBLE_EQ(p->Balance.ColumnDirectBelowRatio, 0.8);
  EXPECT_EQ(p->Print.SheetCode, QStringLiteral("直-2"));
}

}  // namespace
