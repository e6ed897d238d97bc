// The column check classes, sizes and judges every column of a floor, keeps each record whole in its sorted
// place, lists the columns in the floor's table and marks them on the plan; core only, no QApplication needed.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CalcFixtures.h"
#include "calc/CalcPages.h"
#include "calc/ColumnCheck.h"
#include "draw/RecordingCanvas.h"

using namespace calc_test;

namespace {

const QString E;  // an empty cell

struct ColumnAt {
  int x, y, size;
};

void SetColumns(ProjectData& p, Floor f, std::initializer_list<ColumnAt> columns) {
  p.Columns[f] = {};
  int n = 0;
  for (const ColumnAt& c : columns) p.Columns[f][static_cast<std::size_t>(++n)] = PlanColumn{c.x, c.y, c.size, 0, 0, 0};
  p.ColumnCount[f] = n;
}

void AddRect(ProjectData& p, Floor f, int x1, int y1, int x2, int y2) {
  const int n = ++p.QuarterRectCount[f];
  p.QuarterRects[f][static_cast<std::size_t>(n)] = PlacedRect{x1, y1, x2, y2, 0, 0, 0};
}

std::unique_ptr<ProjectData> Sized(int storeys, const QString& oneStorey, const QString& under, const QString& upper) {
  auto p = CalcProject(storeys);
  p->QuickRef.ColumnDia_1Storey = oneStorey;
  p->QuickRef.ColumnDia_2Storey1F = under;
  p->QuickRef.ColumnDia_2Storey2F = upper;
  return p;
}

std::array<int, 6> Fields(const PlanColumn& c) { return {c.X, c.Y, c.Size, c.Class, c.RequiredSize, c.Result}; }

// Upper-floor rectangles: A (128..256, y 672..800), B sharing A's right edge
// (256..384), and C stored with its corners swapped (x 512 > 448, y 600 < 700).
// Required: 平屋 90, 2F直下 105, 2階 120.
TEST(ColumnCheck, ClassesRequiredSizesAndJudgementsOfTheGroundFloor) {
  auto owner = Sized(2, "90", "105", "120");
  ProjectData& p = *owner;
  AddRect(p, Floor2F, 128, 800, 256, 672);
  AddRect(p, Floor2F, 256, 800, 384, 672);
  AddRect(p, Floor2F, 512, 600, 448, 700);
  SetColumns(p, Floor1F,
             {
                 {480, 650, 1},  // inside the swapped rectangle only: 平屋, 90 against 90
                 {192, 736, 2},  // inside A: 105 against 105
                 {128, 736, 1},  // on A's left edge: 90 against 105
                 {128, 800, 3},  // A's lower-left corner: 120 against 105
                 {256, 704, 2},  // on the edge A and B share
                 {384, 672, 1},  // B's upper-right corner
                 {400, 736, 1},  // right of B: 平屋
                 {128, 808, 0},  // below A, size code 0 read from a file: NG against 90
             });
  auto w = std::make_unique<CalcWindowState>();
  CheckColumnDiameters(p, *w, Floor1F);

  // Sorted by x, then from the bottom of the plan up.
  const std::vector<std::array<int, 6>> expected{
      {128, 808, 0, 1, 1, 0}, {128, 800, 3, 2, 2, 1}, {128, 736, 1, 2, 2, 0}, {192, 736, 2, 2, 2, 1},
      {256, 704, 2, 2, 2, 1}, {384, 672, 1, 2, 2, 0}, {400, 736, 1, 1, 1, 1}, {480, 650, 1, 1, 1, 1},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Fields(p.Columns[Floor1F][i + 1]), expected[i]) << i + 1;
  EXPECT_EQ(p.Columns[Floor1F][9], PlanColumn{});

  ExpectGrid(w->StringGrid41, 0, 1,
             {
                 {"X座標", "Y座標", "設計径", "区分", "必要径", "　判定"},
                 {"X2", "Y2.75", E, "平屋", "90", "NG"},
                 {"X2", "Y3", "120", "2F直下", "105", "OK"},
                 {"X2", "Y5", "90", "2F直下", "105", "NG"},
                 {"X4", "Y5", "105", "2F直下", "105", "OK"},
                 {"X6", "Y6", "105", "2F直下", "105", "OK"},
                 {"X10", "Y7", "90", "2F直下", "105", "NG"},
                 {"X10.5", "Y5", "90", "平屋", "90", "OK"},
                 {"X13", "Y7.6875", "90", "平屋", "90", "OK"},
             },
             "StringGrid41");
}

TEST(ColumnCheck, UpperFloorColumnsAreClassTwoStoreyAgainstTheUpperRequirement) {
  auto owner = Sized(2, "120", "120", "105");
  ProjectData& p = *owner;
  AddRect(p, Floor2F, 64, 896, 672, 32);  // the upper floor's own rectangles play no part there
  SetColumns(p, Floor2F, {{96, 864, 1}, {64, 896, 3}, {64, 512, 2}});
  auto w = std::make_unique<CalcWindowState>();
  CheckColumnDiameters(p, *w, Floor2F);
  ExpectGrid(w->StringGrid42, 0, 1,
             {
                 {"X座標", "Y座標", "設計径", "区分", "必要径", "　判定"},
                 {"X0", "Y0", "120", "2階", "105", "OK"},
                 {"X0", "Y12", "105", "2階", "105", "OK"},
                 {"X1", "Y1", "90", "2階", "105", "NG"},
             },
             "StringGrid42");
  EXPECT_EQ(w->StringGrid41, CalcWindowState().StringGrid41);  // the other floor's table is untouched
}

// A one-storey house whose upper-floor rectangles remain from an earlier
// two-storey state: they are not read, every column is 平屋.
TEST(ColumnCheck, OneStoreyReadsNoUpperFloorRectangles) {
  auto owner = Sized(1, "90", "120", "120");
  ProjectData& p = *owner;
  AddRect(p, Floor2F, 64, 896, 672, 32);
  SetColumns(p, Floor1F, {{64, 896, 1}, {320, 512, 1}});
  auto w = std::make_unique<CalcWindowState>();
  CheckColumnDiameters(p, *w, Floor1F);
  for (int i : {1, 2}) EXPECT_EQ(Fields(p.Columns[Floor1F][static_cast<std::size_t>(i)]).at(3), 1) << i;
  EXPECT_EQ(w->StringGrid41.Cell(3, 1), "平屋");
  EXPECT_EQ(w->StringGrid41.Cell(5, 2), "OK");
}

// Required texts that are no size (no lookup yet, a lookup without a row):
// the columns stay unjudged, whatever an earlier check wrote.
TEST(ColumnCheck, WithoutARequiredSizeColumnsStayUnjudged) {
  for (const char* text : {"", "0", "90.0", " 90"}) {
    SCOPED_TRACE(text);
    auto owner = Sized(2, text, text, text);
    ProjectData& p = *owner;
    SetColumns(p, Floor1F, {{64, 896, 1}, {96, 896, 3}});
    p.Columns[Floor1F][1].RequiredSize = 3;  // left by an earlier check
    p.Columns[Floor1F][1].Result = 1;
    auto w = std::make_unique<CalcWindowState>();
    CheckColumnDiameters(p, *w, Floor1F);
    EXPECT_EQ(Fields(p.Columns[Floor1F][1]), (std::array{64, 896, 1, 1, 0, 0}));
    EXPECT_EQ(Fields(p.Columns[Floor1F][2]), (std::array{96, 896, 3, 1, 0, 0}));
    EXPECT_EQ(Rows(w->StringGrid41)[1], (QStringList{"X0", "Y0", "90", "平屋", E, E}));
    EXPECT_EQ(Rows(w->StringGrid41)[2], (QStringList{"X1", "Y0", "120", "平屋", E, E}));
    RecordingCanvas c;
    DrawColumnCheck(c, p, Floor1F);
    // The two sample marks of the legend only.
    EXPECT_EQ(c.CallsOf(CanvasOp::Ellipse).size(), 2u);
    EXPECT_EQ(c.CallsOf(CanvasOp::Line).size(), 2u);
  }
}

// A floor whose columns were all deleted: the table keeps no row of the last list.
TEST(ColumnCheck, FloorWithoutColumnsShowsTheHeaderOnly) {
  auto owner = Sized(2, "90", "105", "105");
  ProjectData& p = *owner;
  SetColumns(p, Floor1F, {{64, 896, 2}, {96, 896, 2}, {128, 896, 2}});
  auto w = std::make_unique<CalcWindowState>();
  CheckColumnDiameters(p, *w, Floor1F);
  ASSERT_EQ(w->StringGrid41.RowCount(), 4);
  SetColumns(p, Floor1F, {});
  CheckColumnDiameters(p, *w, Floor1F);
  ExpectGrid(w->StringGrid41, 0, 1, {{"X座標", "Y座標", "設計径", "区分", "必要径", "　判定"}}, "StringGrid41");
  RecordingCanvas c;
  DrawColumnCheck(c, p, Floor1F);
  EXPECT_EQ(c.Texts(), (std::vector<QString>{"凡例", "---適合柱を示す", "---不適柱を示す"}));
}

// A full list entered backwards, each record carrying the fields a file may
// hold: every record moves whole and the last entry is sorted too.
TEST(ColumnCheck, FullListSortsWholeRecords) {
  auto owner = Sized(1, "105", "105", "105");
  ProjectData& p = *owner;
  std::vector<PlanColumn> placed;
  for (int i = 0; i < kColumnCapacity; ++i)
    placed.push_back(PlanColumn{64 + 32 * (i / 10), 896 - 32 * (i % 10), 1 + i % 3, 0, 0, 0});
  std::vector<PlanColumn> entered(placed.rbegin(), placed.rend());
  std::swap(entered[0], entered[50]);  // not a plain reversal either
  // A record whose Y is 0 (read from a file) keeps its other fields and sorts by its X.
  entered[kColumnCapacity - 1] = PlanColumn{64, 0, 2, 7, 8, 9};
  for (int i = 0; i < kColumnCapacity; ++i) p.Columns[Floor1F][static_cast<std::size_t>(i + 1)] = entered[i];
  p.ColumnCount[Floor1F] = kColumnCapacity;
  auto w = std::make_unique<CalcWindowState>();
  CheckColumnDiameters(p, *w, Floor1F);

  std::vector<PlanColumn> sorted = placed;
  sorted.erase(sorted.begin());  // the entry that was replaced: placed[0] was entered last
  sorted.insert(sorted.begin() + 9, PlanColumn{64, 0, 2, 7, 8, 9});
  for (PlanColumn& c : sorted)
    if (c.Y > 0) c.Class = 1, c.RequiredSize = 2, c.Result = c.Size >= 2 ? 1 : 0;
  for (int i = 0; i < kColumnCapacity; ++i)
    EXPECT_EQ(p.Columns[Floor1F][static_cast<std::size_t>(i + 1)], sorted[static_cast<std::size_t>(i)]) << i + 1;
  EXPECT_EQ(w->StringGrid41.RowCount(), 101);
  EXPECT_EQ(Rows(w->StringGrid41)[100], (QStringList{"X9", "Y9", ColumnSizeText(sorted[99].Size), "平屋", "105",
                                                      sorted[99].Size >= 2 ? "OK" : "NG"}));
}

// The marks: a ring for OK, a cross for NG, nothing for another result or an
// unjudged column; the size label; then the legend, every call in its state.
TEST(ColumnCheck, MarksLabelsAndLegend) {
  auto owner = Sized(2, "105", "105", "105");
  ProjectData& p = *owner;
  p.Columns[Floor1F][1] = PlanColumn{100, 200, 1, 1, 2, 1};
  p.Columns[Floor1F][2] = PlanColumn{300, 400, 3, 1, 2, 0};
  p.Columns[Floor1F][3] = PlanColumn{500, 600, 2, 1, 2, 5};  // a result from a file: no mark
  p.Columns[Floor1F][4] = PlanColumn{600, 700, 4, 1, 0, 0};  // unjudged, no size: nothing at all
  p.ColumnCount[Floor1F] = 4;
  RecordingCanvas c;
  DrawColumnCheck(c, p, Floor1F);
  const auto& calls = c.Calls();
  ASSERT_EQ(calls.size(), 14u);

  auto expectRing = [&](std::size_t i, int x, int y) {
    SCOPED_TRACE(i);
    const CanvasCall& outer = calls[i];
    EXPECT_EQ(outer.Op, CanvasOp::Ellipse);
    EXPECT_EQ((std::array{outer.X1, outer.Y1, outer.X2, outer.Y2}), (std::array{x - 5, y - 5, x + 6, y + 6}));
    EXPECT_EQ(outer.Pen, (CanvasPen{clFuchsia, 3, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(outer.Brush.Style, BrushStyle::Clear);
    const CanvasCall& inner = calls[i + 1];
    EXPECT_EQ((std::array{inner.X1, inner.Y1, inner.X2, inner.Y2}), (std::array{x - 2, y - 2, x + 3, y + 3}));
    EXPECT_EQ(inner.Pen, (CanvasPen{clWhite, 3, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(inner.Brush.Style, BrushStyle::Solid);
    EXPECT_EQ(inner.Brush.Color, outer.Brush.Color);  // the colour is not set
  };
  auto expectCross = [&](std::size_t i, int x, int y) {
    SCOPED_TRACE(i);
    for (std::size_t k : {i, i + 1}) {
      EXPECT_EQ(calls[k].Op, CanvasOp::Line);
      EXPECT_EQ(calls[k].Pen, (CanvasPen{clNavy, 3, PenStyle::Solid, PenMode::Copy}));
    }
    EXPECT_EQ((std::array{calls[i].X1, calls[i].Y1, calls[i].X2, calls[i].Y2}), (std::array{x - 3, y + 3, x + 3, y - 3}));
    EXPECT_EQ((std::array{calls[i + 1].X1, calls[i + 1].Y1, calls[i + 1].X2, calls[i + 1].Y2}),
              (std::array{x - 3, y - 3, x + 3, y + 3}));
  };
  auto expectText = [&](std::size_t i, int x, int y, const QString& text, int points) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].Op, CanvasOp::Text);
    EXPECT_EQ((std::tuple{calls[i].X1, calls[i].Y1, calls[i].Text}), (std::tuple{x, y, text}));
    EXPECT_EQ(calls[i].Font, (CanvasFont{QStringLiteral("MS Pゴシック"), points, clBlack}));
    EXPECT_EQ(calls[i].Brush.Style, BrushStyle::Clear);
  };
  expectRing(0, 100, 200);
  expectText(2, 83, 184, "90", 10);
  expectCross(3, 300, 400);
  expectText(5, 275, 384, "120", 10);
  expectText(6, 475, 584, "105", 10);
  expectText(7, 724, 838, "凡例", 12);
  expectRing(8, 728, 874);
  expectText(10, 738, 868, "---適合柱を示す", 10);
  expectCross(11, 728, 893);
  expectText(13, 738, 887, "---不適柱を示す", 10);
}

// The page's paint: the grid with its X names at the scroll position, then the
// marks over it; the check itself runs before the paint, never in it.
TEST(ColumnCheck, PagePaintDrawsTheGridAtTheScrollPositionThenTheMarks) {
  auto owner = Sized(2, "105", "105", "105");
  ProjectData& p = *owner;
  p.Columns[Floor2F][1] = PlanColumn{96, 864, 2, 1, 2, 1};
  p.ColumnCount[Floor2F] = 1;
  const ProjectData before = p;
  RecordingCanvas c;
  ASSERT_TRUE(PaintCalcPage(PageCode::CalcColumn2F, c, p, 300));
  const std::vector<QString> texts = c.Texts();
  const auto x0 = std::find(texts.begin(), texts.end(), QStringLiteral("X0"));
  ASSERT_NE(x0, texts.end());
  const auto text = c.CallsOf(CanvasOp::Text)[static_cast<std::size_t>(x0 - texts.begin())];
  EXPECT_EQ((std::pair{text.X1, text.Y1}), (std::pair{56, 304}));
  // The marks come last: the ring, the label, the legend.
  const std::vector<QString> tail(texts.end() - 4, texts.end());
  EXPECT_EQ(tail, (std::vector<QString>{"105", "凡例", "---適合柱を示す", "---不適柱を示す"}));
  EXPECT_EQ(p.Columns, before.Columns);
}

}  // namespace
