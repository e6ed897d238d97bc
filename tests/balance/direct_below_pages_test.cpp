// The direct-below pages draw, after their grid, the grey lower floor, the upper bars, legends, per-line figures,
// totals and ratio boxes exactly where and in the order the pages have them, the boxes only while the results are
// current; recording canvas, core only, no window.

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "DirectBelowSmallHouse.h"
#include "balance/DirectBelow.h"
#include "balance/DirectBelowDrawing.h"
#include "draw/PlanGrids.h"
#include "draw/RecordingCanvas.h"

using namespace direct_below_test;

namespace {

std::unique_ptr<ProjectData> House() {
  auto p = TwoStoreyProject();
  BuildHouse(*p);
  Calculate(*p);
  return p;
}

QString ColourName(const QColor& c) {
  if (c == clBlack) return QStringLiteral("black");
  if (c == clGray) return QStringLiteral("gray");
  if (c == clFuchsia) return QStringLiteral("fuchsia");
  if (c == clNavy) return QStringLiteral("navy");
  if (c == clBlue) return QStringLiteral("blue");
  if (c == clBtnFace) return QStringLiteral("face");
  return c.name();
}

// One recorded call as a line: "line x1 y1 x2 y2 pen", "rect l t r b pen/brush", "ring l t r b pen/brush",
// "text x y colour text". Every text must be 10 pt "MS Pゴシック" with no background; every pen solid, copy.
QString Dump(const CanvasCall& c) {
  const QString pen = ColourName(c.Pen.Color) + QString::number(c.Pen.Width);
  const QString brush = c.Brush.Style == BrushStyle::Clear ? QStringLiteral("clear") : ColourName(c.Brush.Color);
  switch (c.Op) {
    case CanvasOp::Line:
      return QStringLiteral("line %1 %2 %3 %4 %5").arg(c.X1).arg(c.Y1).arg(c.X2).arg(c.Y2).arg(pen);
    case CanvasOp::Rectangle:
      return QStringLiteral("rect %1 %2 %3 %4 %5/%6").arg(c.X1).arg(c.Y1).arg(c.X2).arg(c.Y2).arg(pen, brush);
    case CanvasOp::Ellipse:
      return QStringLiteral("ring %1 %2 %3 %4 %5/%6").arg(c.X1).arg(c.Y1).arg(c.X2).arg(c.Y2).arg(pen, brush);
    case CanvasOp::Text: {
      const bool plain = c.Font.Size == 10 && c.Font.Name == kPlanTextFace && c.Brush.Style == BrushStyle::Clear;
      return QStringLiteral("text %1 %2 %3 %4%5")
          .arg(c.X1)
          .arg(c.Y1)
          .arg(ColourName(c.Font.Color), c.Text, plain ? QString() : QStringLiteral(" (not 10 pt, clear)"));
    }
    default:
      return QStringLiteral("other");
  }
}

// The calls a page draws after its grid, as lines; the grid is checked with the grids.
QStringList AfterGrid(void (*grid)(Canvas&), void (*page)(Canvas&, const ProjectData&), const ProjectData& p) {
  RecordingCanvas gridOnly;
  grid(gridOnly);
  RecordingCanvas c;
  page(c, p);
  QStringList out;
  const auto& calls = c.Calls();
  EXPECT_GE(calls.size(), gridOnly.Calls().size());
  for (std::size_t i = 0; i < gridOnly.Calls().size() && i < calls.size(); ++i)
    EXPECT_EQ(Dump(calls[i]), Dump(gridOnly.Calls()[i])) << "grid call " << i;
  for (std::size_t i = gridOnly.Calls().size(); i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].Pen.Style, PenStyle::Solid);
    EXPECT_EQ(calls[i].Pen.Mode, PenMode::Copy);
    out << Dump(calls[i]);
  }
  return out;
}

QStringList WallPage(const ProjectData& p) { return AfterGrid(DrawWallDirectBelowGrid, PaintWallDirectBelowPage, p); }
QStringList ColumnPage(const ProjectData& p) {
  return AfterGrid(DrawColumnDirectBelowGrid, PaintColumnDirectBelowPage, p);
}

// The lower floor of the house in grey: walls X then Y (3 px), openings (2 px), columns (10 px squares, off-centre).
const QStringList kUnderlay = {
    "line 64 400 160 400 gray3",
    "line 672 352 672 208 gray3",
    "line 112 640 112 500 gray3",
    "line 64 408 128 408 gray2",
    "rect 92 396 102 406 gray1/gray",
    "rect 156 396 166 406 gray1/gray",
    "rect 92 404 102 414 gray1/gray",
    "rect 108 596 118 606 gray1/gray",
};

// The upper bars: along X (X1 + 3, Y − 2)..(X2 − 3, Y + 2), along Y (X − 2, Y2 + 3)..(X + 2, Y1 − 3) put in order.
const QStringList kBarsX = {
    "rect 99 398 221 402 fuchsia1/fuchsia",
    "rect 67 406 125 410 fuchsia1/fuchsia",
    "rect 99 398 157 402 navy1/navy",
    "rect 67 406 125 410 navy1/navy",
};
const QStringList kBarsY = {
    "rect 70 739 74 797 fuchsia1/fuchsia",
    "rect 86 271 90 297 fuchsia1/fuchsia",
    "rect 110 539 114 597 fuchsia1/fuchsia",
    "rect 670 275 674 397 fuchsia1/fuchsia",
    "rect 110 539 114 597 navy1/navy",
    "rect 670 275 674 349 navy1/navy",
};

const QStringList kWallLegend = {
    "text 88 1055 black 凡例",
    "rect 122 1062 152 1066 fuchsia1/fuchsia",
    "text 160 1055 black 2階線(非重複)を示す。",
    "rect 122 1077 152 1081 navy1/navy",
    "text 160 1070 black 2階重複線（直下軸組あり）を示す。",
    "text 448 1055 black 注）壁直下率の目安は60%以上とする。",
};

// Per row right of the plan: line lengths at x 806 (odd rows) / 830 (even), then overlaps at 748 / 772.
const QStringList kWallRowsX = {
    "text 830 400 black 3.64", "text 806 408 black 1.82", "text 806 928 blue 5.46",
    "text 772 400 black 1.82", "text 748 408 black 1.82", "text 748 928 blue 3.64",
};

// Per vertical line below the plan at x = 64 + 8p, y = 946 (overlaps) or 990 (lines) + 11 (p mod 4).
const QStringList kWallRowsY = {
    "text 112 968 black 1.82",  "text 672 946 black 2.28", "text 700 946 blue 4.1",
    "text 72 1001 black 1.82",  "text 88 1023 black 0.91", "text 112 1012 black 1.82",
    "text 672 990 black 3.64",  "text 700 990 blue 8.19",
};

const QStringList kWallBox = {
    "text 754 969 blue (3.64+4.10) /",
    "text 754 985 blue (5.46+8.19)",
    "text 754 1000 blue = 0.57",
};

const QStringList kColumnMarks = {
    "rect 92 396 100 404 navy1/navy",
    "rect 156 396 164 404 navy1/navy",
    "rect 92 404 100 412 navy1/navy",
    "ring 98 594 110 606 fuchsia2/face",
};

const QStringList kColumnLegend = {
    "text 88 934 black 凡例",
    "ring 90 958 102 970 fuchsia2/face",
    "text 128 957 black 2階柱（直下柱なし）を示す。",
    "rect 92 975 100 983 navy1/navy",
    "text 128 972 black 2階重複柱（直下柱あり）を示す。",
    "rect 90 994 120 998 fuchsia1/fuchsia",
    "text 128 987 black 2階線(非重複)を示す。",
    "rect 90 1009 120 1013 navy1/navy",
    "text 128 1002 black 2階重複線（直下軸組あり）を示す。",
    "text 384 957 black 注）柱直下率の目安は50%以上とする。",
};

const QStringList kColumnRows = {
    "text 830 400 black 2", "text 806 408 black 1", "text 806 600 black 1", "text 806 928 blue 4",
    "text 772 400 black 2", "text 748 408 black 1", "text 748 928 blue 3",
};

const QStringList kColumnBox = {"text 774 980 blue 3/4", "text 774 996 blue = 0.75"};

QStringList Join(std::initializer_list<QStringList> parts) {
  QStringList out;
  for (const QStringList& p : parts) out += p;
  return out;
}

// The texts of a page that start with one of the ratio boxes' own forms.
QStringList BoxTexts(const QStringList& calls) {
  QStringList out;
  for (const QString& line : calls)
    if (line.startsWith(QStringLiteral("text 754 ")) || line.startsWith(QStringLiteral("text 774 ")))
      out << line;
  return out;
}

TEST(DirectBelowPages, WallPageInItsOrder) {
  const auto p = House();
  EXPECT_EQ(WallPage(*p).join('\n'),
            Join({kUnderlay, kBarsX, kWallLegend, kWallRowsX, kBarsY, kWallRowsY, kWallBox}).join('\n'));
  // The box writes what the ratio step stored.
  EXPECT_EQ(p->Balance.WallDirectBelowRatio, 0.57);
  EXPECT_EQ(p->Balance.DirectBelowOverlapLengthText[DirY], "4.10");
}

TEST(DirectBelowPages, ColumnPageInItsOrder) {
  const auto p = House();
  EXPECT_EQ(ColumnPage(*p).join('\n'),
            Join({kUnderlay, kBarsX, kBarsY, kColumnMarks, kColumnLegend, kColumnRows, kColumnBox}).join('\n'));
}

// The ratio boxes in the small cases that decide them.
struct BoxCase {
  const char* name;
  void (*build)(ProjectData&);
  bool calculated;  // the launcher ran on this project (the done flag is 1)
  QStringList wallBox;
  QStringList columnBox;
};

const BoxCase kBoxCases[] = {
    // One upper wall 96..224 over a lower wall 64..160: 64 of 128 px, 1.82 / 3.64 = one half, written 0.5.
    {"HalfWallRatio",
     [](ProjectData& p) {
       AddWall(p, Floor2F, DirX, {400, 96, 224});
       AddWall(p, Floor1F, DirX, {400, 64, 160});
     },
     true,
     {"text 754 969 blue (1.82+0.00) /", "text 754 985 blue (3.64+0.00)", "text 754 1000 blue = 0.5"},
     {"text 774 980 blue 0/0", "text 774 996 blue = －"}},
    // One of two upper columns on a lower one: one half, written 0.50 on the column page.
    {"HalfColumnRatio",
     [](ProjectData& p) {
       AddWall(p, Floor2F, DirX, {400, 96, 224});
       AddWall(p, Floor1F, DirX, {400, 64, 160});
       AddColumn(p, Floor2F, 96, 400);
       AddColumn(p, Floor2F, 224, 400);
       AddColumn(p, Floor1F, 96, 400);
     },
     true,
     {"text 754 969 blue (1.82+0.00) /", "text 754 985 blue (3.64+0.00)", "text 754 1000 blue = 0.5"},
     {"text 774 980 blue 1/2", "text 774 996 blue = 0.50"}},
    // No upper line: no wall box; no upper column: 0/0 and no number, never an earlier ratio.
    {"NoUpperLineNorColumn",
     [](ProjectData& p) {
       AddWall(p, Floor1F, DirX, {400, 64, 160});
       AddColumn(p, Floor1F, 96, 400);
     },
     true,
     {},
     {"text 774 980 blue 0/0", "text 774 996 blue = －"}},
    // The house, but the lists are not this project's last calculation: no box on either page.
    {"NotCalculated", BuildHouse, false, {}, {}},
};

void PrintTo(const BoxCase& k, std::ostream* os) { *os << k.name; }

class DirectBelowBoxes : public testing::TestWithParam<BoxCase> {};

TEST_P(DirectBelowBoxes, BoxesAsTheRatiosStand) {
  const BoxCase& k = GetParam();
  auto p = TwoStoreyProject();
  // Ratios of an earlier plan, which no box may show.
  p->Balance.WallDirectBelowRatio = 0.8;
  p->Balance.WallDirectBelowRatioText = "0.80";
  p->Balance.ColumnDirectBelowRatio = 0.9;
  p->Balance.ColumnDirectBelowRatioText = "0.90";
  k.build(*p);
  if (k.calculated) Calculate(*p);
  EXPECT_EQ(BoxTexts(WallPage(*p)), k.wallBox);
  EXPECT_EQ(BoxTexts(ColumnPage(*p)), k.columnBox);
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectBelowBoxes, testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After a new project (lists kept, flag and ratios cleared) the pages draw the kept bars, the per-row figures and
// the stored totals, and neither box; the refresh steps leave the ratios at 0.
TEST(DirectBelowPages, KeptListsWithoutTheirCalculation) {
  const auto p = House();
  p->Calc.CalcDone_2Storey.fill(0);
  p->Balance.WallDirectBelowRatio = 0;
  p->Balance.ColumnDirectBelowRatio = 0;
  RefreshWallDirectBelowPage(*p);
  RefreshColumnDirectBelowPage(*p);
  EXPECT_EQ(p->Balance.WallDirectBelowRatio, 0);
  EXPECT_EQ(p->Balance.ColumnDirectBelowRatio, 0);
  EXPECT_EQ(WallPage(*p).join('\n'),
            Join({kUnderlay, kBarsX, kWallLegend, kWallRowsX, kBarsY, kWallRowsY}).join('\n'));
  EXPECT_EQ(ColumnPage(*p).join('\n'),
            Join({kUnderlay, kBarsX, kBarsY, kColumnMarks, kColumnLegend, kColumnRows}).join('\n'));
}

// A page's refresh runs that page's ratio step alone, with the module as it stands now.
TEST(DirectBelowPages, RefreshFollowsTheModule) {
  const auto p = House();
  p->GridModule = 1000;  // 1 m a module: 192 px = 6 m, 128 px = 4 m; Y 288 px = 9 m, 144 px = 4.5 m
  p->Balance.ColumnDirectBelowRatio = 0.1;
  RefreshWallDirectBelowPage(*p);
  const BalanceResults& b = p->Balance;
  EXPECT_EQ(b.DirectBelowLineLengthText[DirX], "6.00");
  EXPECT_EQ(b.DirectBelowOverlapLengthText[DirY], "4.50");
  EXPECT_EQ(b.WallDirectBelowRatio, 0.57);  // 8.5 / 15 = 0.5667
  EXPECT_EQ(b.ColumnDirectBelowRatio, 0.1);  // the other page keeps its value
  RefreshColumnDirectBelowPage(*p);
  EXPECT_EQ(b.ColumnDirectBelowRatio, 0.75);
  // Per-row figures follow the module too.
  const QStringList page = WallPage(*p);
  EXPECT_TRUE(page.contains("text 830 400 black 4")) << page.join('\n').toStdString();
  EXPECT_TRUE(page.contains("text 672 946 black 2.5")) << page.join('\n').toStdString();
}

// Counts beyond the lists draw no more than the lists hold; positions far off the plan are drawn as they are.
TEST(DirectBelowPages, CountsBeyondTheLists) {
  const auto p = House();
  BalanceResults& b = p->Balance;
  b.DirectBelowLineCount[DirX] = 100000;
  b.DirectBelowOverlapCount[DirY] = -5;
  b.DirectBelowLines[DirX][kDirectBelowCapacity] = {64, 5000, 160, 0};
  p->ColumnCount[Floor1F] = 1000;
  RecordingCanvas c;
  DrawColumnDirectBelowPage(c, *p);
  int bars = 0;
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Rectangle))
    if (call.Pen.Color == clFuchsia && call.X2 - call.X1 > 4) ++bars;
  EXPECT_EQ(bars, kDirectBelowCapacity + 1);  // every X slot (the house's 2, the far one, empties) and the sample
  RecordingCanvas u;
  DrawDirectBelowUnderlay(u, *p);
  EXPECT_EQ(u.CallsOf(CanvasOp::Rectangle).size(), 100u);  // every column slot, no more
}

}  // namespace
