// The quarter-division pages draw the stored walls, columns, bands and lines with their pens at the page's
// offset, and their grids list the bands' rows with 計 at the end of each run; core only, recording canvas.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CalcFixtures.h"
#include "calc/QuarterAreas.h"
#include "calc/QuarterPages.h"
#include "draw/RecordingCanvas.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"

using calc_test::Rows;

namespace {

// The lower floor 64..448 × 128..512 with the upper floor 160..352 × 160..416 inside it, a bearing wall
// each way on both floors and two columns on the lower floor.
std::unique_ptr<ProjectData> TwoStoreyHouse() {
  // Builds the house by hand instead of loading it, so each stored wall, column and rectangle is
  // known exactly.
  auto p = std::make_unique<ProjectData>();
  ResetProjectData(*p);
  p->StoreyCount = 2;
  p->GridModule = 910;
  // One quarter rectangle per floor, in slot 1. The lower floor's box is 64..448 by 128..512,
  // which is 384 px each way, so its quarters are 96 px deep.
  p->QuarterRectCount = {1, 1};
  p->QuarterRects[Floor1F][1] = PlacedRect{64, 512, 448, 128, 0, 0, 0};
  p->QuarterRects[Floor2F][1] = PlacedRect{160, 416, 352, 160, 0, 0, 0};
  CalcResults& c = p->Calc;
  c.BearingWallCount[Floor1F] = {1, 1};
  // Only the first five fields of F are set: the start point, the end point and 25. The X wall
  // runs along y = 512 and the Y wall along x = 448.
  c.BearingWalls[Floor1F][DirX][1].F = {64, 512, 192, 512, 25, 0, 0, 0, 0, 0};
  c.BearingWalls[Floor1F][DirY][1].F = {448, 512, 448, 384, 25, 0, 0, 0, 0, 0};
  // The upper floor has one X wall and no Y wall, so its pages draw one wall line.
  c.BearingWallCount[Floor2F] = {1, 0};
  c.BearingWalls[Floor2F][DirX][1].F = {160, 160, 352, 160, 37, 0, 0, 0, 0, 0};
  p->ColumnCount[Floor1F] = 2;
  p->Columns[Floor1F][1] = PlanColumn{64, 512, 2, 0, 0, 0};
  p->Columns[Floor1F][2] = PlanColumn{448, 128, 2, 0, 0, 0};
  // Both floors are decomposed, the upper floor first, so p->Calc holds the pieces, bands, lines
  // and area tables that the pages draw and list.
  DecomposeQuarterAreas_2F(*p);
  DecomposeQuarterAreas_1F(*p);
  return p;
}

// One recorded canvas call cut down to the parts these tests compare. The defaulted == lets whole
// vectors of them be compared at once.
struct Drawn {
  CanvasOp op;
  std::array<int, 4> at;
  CanvasPen pen;
  CanvasBrush brush;
  bool operator==(const Drawn&) const = default;
};

// Draws one page on a recording canvas and returns its calls in drawing order.
std::vector<Drawn> Draw(const ProjectData& p, Floor f, QuarterPage page) {
  RecordingCanvas c;
  DrawQuarterPlan(c, p, f, page);
  std::vector<Drawn> out;
  for (const CanvasCall& k : c.Calls()) {
    CanvasBrush brush = k.Brush;
    if (brush.Style == BrushStyle::Clear) brush.Color = QColor();  // a clear brush has no colour that counts
    out.push_back({k.Op, {k.X1, k.Y1, k.X2, k.Y2}, k.Pen, brush});
  }
  return out;
}

// The pens and brushes the pages are expected to use: gray for walls and columns, olive for the
// upper floor's pieces, blue for the lower floor's, and an aqua dash for quarter lines.
const CanvasPen kWallPen{clGray, 3, PenStyle::Solid, PenMode::Copy};
const CanvasPen kColumnPen{clGray, 1, PenStyle::Solid, PenMode::Copy};
const CanvasPen kUpperPen{clOlive, 2, PenStyle::InsideFrame, PenMode::Copy};
const CanvasPen kLowerPen{clBlue, 2, PenStyle::InsideFrame, PenMode::Copy};
const CanvasPen kLinePen{clAqua, 3, PenStyle::Dash, PenMode::Copy};
const CanvasBrush kFace{clBtnFace, BrushStyle::Solid};
const CanvasBrush kClear{QColor(), BrushStyle::Clear};

// The lower floor's north quarter line is at 128 + 96 = 224. Shifted 16 px up it is 208, and it
// runs from 0 to 416, which is the box 16..400 widened by 16 px each side. The south line at 416
// likewise becomes 400.
TEST(QuarterPlanDrawing, NorthSouthPageOfTheLowerFloor) {
  auto p = TwoStoreyHouse();
  const CanvasBrush start;  // the brush a paint starts with
  const std::vector<Drawn> expected{
      // Walls and column squares, 48 px left and 16 px up.
      {CanvasOp::Line, {16, 496, 144, 496}, kWallPen, start},
      {CanvasOp::Line, {400, 496, 400, 368}, kWallPen, start},
      {CanvasOp::Rectangle, {12, 492, 22, 502}, kColumnPen, kFace},
      {CanvasOp::Rectangle, {396, 108, 406, 118}, kColumnPen, kFace},
      // North band: the upper floor's part and the lower floor's parts, all under the upper floor now.
      {CanvasOp::Rectangle, {112, 144, 304, 208}, kUpperPen, kFace},
      {CanvasOp::Rectangle, {16, 144, 112, 208}, kUpperPen, kFace},
      {CanvasOp::Rectangle, {304, 144, 400, 208}, kUpperPen, kFace},
      {CanvasOp::Rectangle, {16, 112, 400, 144}, kUpperPen, kFace},
      // South band: outside the upper floor.
      {CanvasOp::Rectangle, {16, 400, 400, 496}, kLowerPen, kFace},
      // The north and south quarter lines, 16 px beyond the box.
      {CanvasOp::Line, {0, 208, 416, 208}, kLinePen, kClear},
      {CanvasOp::Line, {0, 400, 416, 400}, kLinePen, kClear},
  };
  // Order matters: walls, then columns, then the north band's pieces, then the south band's, then
  // the lines.
  EXPECT_EQ(Draw(*p, Floor1F, QuarterPage::NS), expected);
}

TEST(QuarterPlanDrawing, WestEastPagesDrawTheirOwnBandsAndFloor) {
  auto p = TwoStoreyHouse();
  std::vector<Drawn> drawn = Draw(*p, Floor1F, QuarterPage::WE);
  // The lower floor's west-east page has 2 walls and 2 columns, 6 band pieces and 2 lines; the
  // first four calls are skipped.
  ASSERT_EQ(drawn.size(), 4u + 6u + 2u);
  const std::vector<Drawn> bandsAndLines(drawn.begin() + 4, drawn.end());
  // West quarter line: 64 + 96 = 160, shifted 48 px left to 112. East: 448 − 96 = 352, shifted to
  // 304. Both run 16 px past the box, from 512 to 96.
  EXPECT_EQ(bandsAndLines, (std::vector<Drawn>{
                               {CanvasOp::Rectangle, {16, 400, 112, 496}, kLowerPen, kFace},
                               {CanvasOp::Rectangle, {16, 144, 112, 400}, kLowerPen, kFace},
                               {CanvasOp::Rectangle, {16, 112, 112, 144}, kLowerPen, kFace},
                               {CanvasOp::Rectangle, {304, 400, 400, 496}, kLowerPen, kFace},
                               {CanvasOp::Rectangle, {304, 144, 400, 400}, kLowerPen, kFace},
                               {CanvasOp::Rectangle, {304, 112, 400, 144}, kLowerPen, kFace},
                               {CanvasOp::Line, {112, 512, 112, 96}, kLinePen, kClear},
                               {CanvasOp::Line, {304, 512, 304, 96}, kLinePen, kClear},
                           }));

  // The upper floor: its own wall, no columns, its pieces in olive.
  drawn = Draw(*p, Floor2F, QuarterPage::WE);
  // The upper floor has 1 wall, no columns, 2 band pieces and 2 lines.
  ASSERT_EQ(drawn.size(), 1u + 2u + 2u);
  EXPECT_EQ(drawn[0], (Drawn{CanvasOp::Line, {112, 144, 304, 144}, kWallPen, CanvasBrush{}}));
  EXPECT_EQ(drawn[1], (Drawn{CanvasOp::Rectangle, {112, 144, 160, 400}, kUpperPen, kFace}));
  EXPECT_EQ(drawn[2], (Drawn{CanvasOp::Rectangle, {256, 144, 304, 400}, kUpperPen, kFace}));
  // Only the coordinates of the west line are checked. The upper box is 160..352, 192 px wide, so
  // its quarter is 48 px and the line is at 208, shifted to 160. The line spans the box's y range,
  // 144..400 after the shift, plus 16 px, giving 416 to 128.
  EXPECT_EQ(drawn[3].at, (std::array{160, 416, 160, 128}));
}

// --- Grids ------------------------------------------------------------------------------------------------

QuarterAreaRow TableRow(const char* label, const char* area, const char* total) {
  // Every test row has the same lengths; only the label, the area and the running total differ.
  return QuarterAreaRow{QString::fromUtf8(label), QStringLiteral("1.00"), QStringLiteral("2.00"),
                        QString::fromLatin1(area), QString::fromLatin1(total)};
}

// The grid header; the leading spaces in 縦, 横 and 計 are full-width.
const QStringList kHeader{"側端", "区分", "　縦", "　横", "面積", "　計"};

// The west band has a run of two "2階1F" rows and then a "下屋" row. Only the last row of a run shows
// 計: the first row's 13.25 total stays blank. The east band's row follows directly, with no
// separator row.
TEST(QuarterAreaGrids, TotalsOnlyAtTheEndOfARunAndTheSecondBandDirectlyUnder) {
  auto p = std::make_unique<ProjectData>();
  ResetProjectData(*p);
  p->StoreyCount = 2;
  CalcResults& c = p->Calc;
  auto& west = c.QuarterAreaTable[Floor1F][BandW];
  west[1] = TableRow("2階1F", "10.00", "10.00");
  west[2] = TableRow("2階1F", "3.25", "13.25");
  west[3] = TableRow("下屋", "4.97", "4.97");
  c.QuarterAreaRowCount[Floor1F][BandW] = 3;
  c.QuarterAreaTable[Floor1F][BandE][1] = TableRow("下屋", "7.45", "7.45");
  c.QuarterAreaRowCount[Floor1F][BandE] = 1;

  CalcWindowState w;
  // The grid is pre-sized and filled with "old", so the expected five rows prove that the fill
  // resizes it and overwrites every cell.
  w.StringGrid34.SetSize(6, 9);
  w.StringGrid34.FillCells(0, 5, 0, 8, QStringLiteral("old"));
  FillQuarterAreaGrid(*p, w, Floor1F, QuarterPage::WE);
  const ResultGrid& g = w.StringGrid34;
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 0);
  EXPECT_EQ(Rows(g), (std::vector<QStringList>{
                         kHeader,
                         {"西1/4", "2階1F", "1.00", "2.00", "10.00", ""},
                         {"西1/4", "2階1F", "1.00", "2.00", "3.25", "13.25"},
                         {"西1/4", "下屋", "1.00", "2.00", "4.97", "4.97"},
                         // A band of one row shows its total on it.
                         {"東1/4", "下屋", "1.00", "2.00", "7.45", "7.45"},
                     }));
}

// A project reset and decomposed with no rectangles gives empty tables, and the grid keeps only
// its header row.
TEST(QuarterAreaGrids, AFloorWithoutPiecesShowsTheHeaderRowOnly) {
  auto p = std::make_unique<ProjectData>();
  ResetProjectData(*p);
  p->StoreyCount = 1;
  DecomposeQuarterAreas_1F(*p);
  CalcWindowState w;
  FillQuarterAreaGrid(*p, w, Floor1F, QuarterPage::NS);
  EXPECT_EQ(Rows(w.StringGrid33), (std::vector<QStringList>{kHeader}));
  EXPECT_EQ(w.StringGrid33.FixedRows(), 1);
}

// With one storey, the upper floor's grids are left exactly as they were, including their "kept"
// cells.
TEST(QuarterAreaGrids, TheUpperFloorGridsStayAsTheyWereInAOneStoreyProject) {
  auto p = TwoStoreyHouse();
  p->StoreyCount = 1;
  CalcWindowState w;
  w.StringGrid31.FillCells(0, 5, 0, 4, QStringLiteral("kept"));
  w.StringGrid32.FillCells(0, 5, 0, 4, QStringLiteral("kept"));
  const CalcWindowState before = w;
  FillQuarterAreaGrid(*p, w, Floor2F, QuarterPage::NS);
  FillQuarterAreaGrid(*p, w, Floor2F, QuarterPage::WE);
  EXPECT_EQ(w.StringGrid31, before.StringGrid31);
  EXPECT_EQ(w.StringGrid32, before.StringGrid32);
  // With two storeys they show the upper floor's bands.
  p->StoreyCount = 2;
  FillQuarterAreaGrid(*p, w, Floor2F, QuarterPage::NS);
  // Each expected area 9.94 matches 1.82 × 5.46 = 9.9372 to two places. Each band is a single-row
  // run, so its total is shown on that row.
  EXPECT_EQ(Rows(w.StringGrid31), (std::vector<QStringList>{kHeader,
                                                            {"北1/4", "2F部", "1.82", "5.46", "9.94", "9.94"},
                                                            {"南1/4", "2F部", "1.82", "5.46", "9.94", "9.94"}}));
}

// The north count is set far past the table. The grid's size shows how many rows were read: the
// header, kQuarterSlots rows for the north band, and one further row.
TEST(QuarterAreaGrids, ACountBeyondTheTableReadsOnlyTheRowsThere) {
  auto p = TwoStoreyHouse();
  p->Calc.QuarterAreaRowCount[Floor1F][BandN] = 1000;  // no such rows
  CalcWindowState w;
  FillQuarterAreaGrid(*p, w, Floor1F, QuarterPage::NS);
  EXPECT_EQ(w.StringGrid33.RowCount(), 1 + kQuarterSlots + 1);
}

}  // namespace
