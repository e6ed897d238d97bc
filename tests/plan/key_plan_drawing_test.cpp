/*
 * Checks the key-plan drawing routines by recording what they paint. Each test builds a
 * ProjectData, calls one drawing function on a RecordingCanvas and compares the recorded calls
 * with expected values: their order, op, corner boxes, pens, brushes and texts. The cases cover
 * wall bars, openings with their ticks, columns with the legend and the upper-floor circle, room
 * names parsed from text, the lower-floor underlay, page order, counts beyond capacity and extreme
 * positions. The last test paints through QPainter and compares images, because a recording alone
 * cannot show whether anything lands on the paint box.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <limits>

#include "model/ProjectData.h"
#include "plan/KeyPlanDrawing.h"
#include "draw/PlanGrids.h"
#include "draw/QPainterCanvas.h"
#include "draw/RecordingCanvas.h"

namespace {

using Box = std::array<int, 4>;

// Orders the corners as X1, Y1, X2, Y2, so a recorded call compares with a brace-initialised Box
// using ==.
Box BoxOf(const CanvasCall& c) { return {c.X1, c.Y1, c.X2, c.Y2}; }

// Keeps only calls of the given op, in the order they were recorded, so a comparison checks both
// the positions and the drawing order.
std::vector<Box> Boxes(const RecordingCanvas& c, CanvasOp op) {
  std::vector<Box> v;
  for (const auto& x : c.CallsOf(op)) v.push_back(BoxOf(x));
  return v;
}

// Every opening line and tick is expected to use this green 3 px pen, whatever the kind or zoom.
const CanvasPen kOpeningPen{clGreen, 3, PenStyle::Solid, PenMode::Copy};

// Each wall draws exactly one filled navy bar, pulled in at both ends and widened across the wall.
// For example, a Y wall from 480 to 416 at 100 % gives a bar from 419 to 477 and 3 px either side
// of x 96. At 200 % the same wall maps to 800..928 on screen, and the bar shrinks by 5 at each end
// to 805..923.
TEST(KeyPlanDrawing, WallBars) {
  struct Case {
    Dir dir;
    int zoom;
    Box wall, rect;
  } cases[] = {
      {DirX, 100, {64, 480, 128, 480}, {67, 478, 125, 483}},
      {DirX, 200, {64, 480, 128, 480}, {101, 924, 219, 932}},
      {DirY, 100, {96, 480, 96, 416}, {93, 419, 99, 477}},
      {DirY, 200, {96, 480, 96, 416}, {156, 805, 164, 923}},
  };
  for (const auto& k : cases) {
    RecordingCanvas c;
    ProjectData p;
    p.ZoomPercent = k.zoom;
    if (k.dir == DirX)
      DrawPlanWallX(c, p.ZoomPercent, k.wall[0], k.wall[1], k.wall[2], k.wall[3]);
    else
      DrawPlanWallY(c, p.ZoomPercent, k.wall[0], k.wall[1], k.wall[2], k.wall[3]);
    // ASSERT rather than EXPECT, so the index on the next line is never read when no call was
    // recorded.
    ASSERT_EQ(c.Calls().size(), 1u);
    const CanvasCall& r = c.Calls()[0];
    EXPECT_EQ(r.Op, CanvasOp::Rectangle);
    EXPECT_EQ(BoxOf(r), k.rect) << k.dir << " @" << k.zoom;
    EXPECT_EQ(r.Pen, (CanvasPen{clNavy, 1, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(r.Brush, (CanvasBrush{clNavy, BrushStyle::Solid}));
  }
}

// The kind selects the ticks: 2 draws a pair, 3 draws one tick at the midpoint, 1 draws only the
// inset line, and 0 and 4 draw nothing. Each tick crosses the line by 4 px on each side.
TEST(KeyPlanDrawing, Openings) {
  struct Case {
    Dir dir;
    int zoom;
    Box seg;
    int kind;
    std::vector<Box> lines;  // the opening line first, then its ticks
  } cases[] = {
      // A door along X: ticks 5 px apart at the midpoint; at 200 % only the inset grows.
      {DirX, 100, {64, 480, 128, 480}, 2, {{67, 480, 125, 480}, {94, 484, 94, 476}, {99, 484, 99, 476}}},
      {DirX, 200, {64, 480, 128, 480}, 2, {{101, 928, 219, 928}, {158, 932, 158, 924}, {163, 932, 163, 924}}},
      {DirY, 100, {96, 480, 96, 416}, 3, {{96, 477, 96, 419}, {92, 448, 100, 448}}},
      {DirY, 200, {96, 480, 96, 416}, 2, {{160, 923, 160, 805}, {156, 862, 164, 862}, {156, 867, 164, 867}}},
      {DirX, 100, {64, 480, 128, 480}, 1, {{67, 480, 125, 480}}},
      {DirY, 200, {96, 480, 96, 416}, 1, {{160, 923, 160, 805}}},
      {DirX, 100, {64, 480, 128, 480}, 0, {}},
      {DirY, 100, {96, 480, 96, 416}, 4, {}},
      // Halves of an unsnapped length go to the even neighbour: 6.5 -> 6, 7.5 -> 8.
      {DirX, 100, {64, 300, 77, 300}, 3, {{67, 300, 74, 300}, {70, 304, 70, 296}}},
      {DirX, 100, {64, 300, 79, 300}, 3, {{67, 300, 76, 300}, {72, 304, 72, 296}}},
  };
  for (const auto& k : cases) {
    RecordingCanvas c;
    ProjectData p;
    p.ZoomPercent = k.zoom;
    if (k.dir == DirX)
      DrawOpeningX(c, p.ZoomPercent, k.seg[0], k.seg[1], k.seg[2], k.seg[3], k.kind);
    else
      DrawOpeningY(c, p.ZoomPercent, k.seg[0], k.seg[1], k.seg[2], k.seg[3], k.kind);
    EXPECT_EQ(Boxes(c, CanvasOp::Line), k.lines) << k.dir << " @" << k.zoom << " kind " << k.kind;
    // Together with the line comparison, this shows that the routine records no call other than
    // these lines.
    EXPECT_EQ(c.Calls().size(), k.lines.size());
    for (const auto& l : c.Calls()) EXPECT_EQ(l.Pen, kOpeningPen);
  }
}

// Columns of one floor: a 90 at the lower-right grid point, a 105 inside, one
// left of X0 and one with an unknown size code.
ProjectData ColumnFixture(Floor f, int zoom) {
  ProjectData p;
  p.ZoomPercent = zoom;
  // Columns start at slot 1; slot 0 is never filled, and the count of 5 covers slots 1 to 5.
  p.Columns[f][1] = PlanColumn{672, 896, 1};
  p.Columns[f][2] = PlanColumn{56, 480, 2};
  p.Columns[f][3] = PlanColumn{200, 200, 2};
  // Size code 7 gets neither a square nor a label in the expected output below.
  p.Columns[f][4] = PlanColumn{300, 300, 7};
  p.Columns[f][5] = PlanColumn{400, 96, 3};
  p.ColumnCount[f] = 5;
  return p;
}

// Text, anchor point and font size of one text call, so that whole lists of texts compare in one
// step.
struct TextAt {
  QString text;
  int x, y, size;
  bool operator==(const TextAt&) const = default;
};
// Besides collecting the texts, checks that every text call uses the plan face in black over a
// clear brush.
std::vector<TextAt> TextsOf(const RecordingCanvas& c) {
  std::vector<TextAt> v;
  for (const auto& t : c.CallsOf(CanvasOp::Text)) {
    EXPECT_EQ(t.Font.Name, kPlanTextFace);
    EXPECT_EQ(t.Font.Color, clBlack);
    EXPECT_EQ(t.Brush.Style, BrushStyle::Clear);
    v.push_back({t.Text, t.X1, t.Y1, t.Font.Size});
  }
  return v;
}
// gtest picks up this overload to print a TextAt readably when a comparison fails.
void PrintTo(const TextAt& t, std::ostream* os) { *os << t.text.toStdString() << "@" << t.x << "," << t.y << "/" << t.size; }

// At 100 % each square spans from 4 px before the point to 6 px after it, and its size label sits
// up and to the left at 10 pt. The 100 % pages also add a legend square at (724, 892) with two 12
// pt texts; on 2F the second legend text drops to 10 pt. At 200 % there is no legend. On 2F the
// "90" label moves 6 px further left. The column at x 56 never appears.
TEST(KeyPlanDrawing, ColumnsPerFloorAndZoom) {
  struct Case {
    Floor floor;
    int zoom;
    std::vector<Box> rects;
    std::vector<Box> ellipses;
    std::vector<TextAt> texts;
  } cases[] = {
      {Floor1F, 100,
       {{668, 892, 678, 902}, {196, 196, 206, 206}, {396, 92, 406, 102}, {724, 892, 734, 902}},
       {},
       {{"90", 655, 880, 10}, {"105", 175, 184, 10}, {"120", 375, 80, 10},
        {"凡例", 737, 856, 12}, {"90:柱の小径を示す", 738, 878, 12}}},
      {Floor2F, 100,
       {{668, 892, 678, 902}, {196, 196, 206, 206}, {396, 92, 406, 102}, {724, 892, 734, 902}},
       {{192, 192, 209, 209}},  // the navy circle round the 105 of the upper floor
       {{"90", 655, 880, 10}, {"105", 175, 184, 10}, {"120", 375, 80, 10},
        {"凡例", 737, 856, 12}, {"90:柱の小径を示す", 738, 878, 10}}},
      {Floor1F, 200,
       {{1306, 1754, 1320, 1768}, {362, 362, 376, 376}, {762, 154, 776, 168}},
       {},
       {{"90", 1293, 1742, 10}, {"105", 343, 350, 10}, {"120", 743, 142, 10}}},
      {Floor2F, 200,
       {{1306, 1754, 1320, 1768}, {362, 362, 376, 376}, {762, 154, 776, 168}},
       {},
       {{"90", 1287, 1742, 10}, {"105", 343, 350, 10}, {"120", 743, 142, 10}}},
  };
  for (const auto& k : cases) {
    RecordingCanvas c;
    const ProjectData p = ColumnFixture(k.floor, k.zoom);
    if (k.floor == Floor1F)
      DrawColumns(c, p, Floor1F);
    else
      DrawColumns(c, p, Floor2F);
    // Tags every failure below with the floor and zoom of the current case.
    SCOPED_TRACE(testing::Message() << "floor " << k.floor << " @" << k.zoom);
    EXPECT_EQ(Boxes(c, CanvasOp::Rectangle), k.rects);
    EXPECT_EQ(Boxes(c, CanvasOp::Ellipse), k.ellipses);
    EXPECT_EQ(TextsOf(c), k.texts);
    for (const auto& r : c.CallsOf(CanvasOp::Rectangle)) {
      EXPECT_EQ(r.Pen, (CanvasPen{clFuchsia, 2, PenStyle::Solid, PenMode::Copy}));
      EXPECT_EQ(r.Brush.Style, BrushStyle::Clear);
    }
    for (const auto& e : c.CallsOf(CanvasOp::Ellipse)) {
      EXPECT_EQ(e.Pen, (CanvasPen{clNavy, 2, PenStyle::Solid, PenMode::Copy}));
      EXPECT_EQ(e.Brush.Style, BrushStyle::Clear);
    }
  }
}

// The four columns in the second case lie left, right, below and above the grid area, so no legend
// is drawn. The point (64, 32) still counts as inside, so the bounds belong to the area. A column
// with an unknown size is inside as well: it gets no square but still brings the legend.
TEST(KeyPlanDrawing, ColumnLegendNeedsAColumnInTheGridArea) {
  struct Case {
    std::vector<PlanColumn> cols;
    bool legend;
    size_t squares;
  } cases[] = {
      {{}, false, 0},
      {{{56, 480, 1}, {680, 480, 1}, {300, 904, 2}, {300, 24, 3}}, false, 0},  // all outside
      {{{300, 300, 0}}, true, 0},  // unknown size: no square, but the legend
      {{{64, 32, 1}}, true, 1},
  };
  for (const auto& k : cases) {
    ProjectData p;
    p.ZoomPercent = 100;
    // Fills from slot 1, matching how the drawing reads the list.
    for (size_t i = 0; i < k.cols.size(); ++i) p.Columns[Floor1F][i + 1] = k.cols[i];
    p.ColumnCount[Floor1F] = static_cast<int>(k.cols.size());
    RecordingCanvas c;
    DrawColumns(c, p, Floor1F);
    const auto rects = Boxes(c, CanvasOp::Rectangle);
    // The legend is recognised by its fixed square, which is always the last rectangle recorded.
    const bool hasLegend = !rects.empty() && rects.back() == Box{724, 892, 734, 902};
    EXPECT_EQ(hasLegend, k.legend) << k.cols.size();
    EXPECT_EQ(rects.size(), k.squares + (k.legend ? 1 : 0));
    // Each drawn square has one label, and the legend adds two texts.
    EXPECT_EQ(c.CallsOf(CanvasOp::Text).size(), k.squares + (k.legend ? 2 : 0));
  }
}

// Positions are stored as text and parsed; " 64", with its leading space, is accepted. At 200 %
// each coordinate maps to 2v - 32, for example 120 to 208 and 896 to 1760.
TEST(KeyPlanDrawing, RoomNames) {
  ProjectData p;
  p.RoomNames[Floor2F][1] = RoomLabel{"120", "200", "洋室"};
  p.RoomNames[Floor2F][2] = RoomLabel{" 64", "896", "ＬＤＫ"};
  p.RoomNameCount[Floor2F] = 2;
  for (int zoom : {100, 200}) {
    p.ZoomPercent = zoom;
    RecordingCanvas c;
    const RoomNameDrawResult r = DrawRoomNames(c, p, Floor2F);
    EXPECT_TRUE(r.Ok());
    const std::vector<TextAt> expected =
        zoom == 100 ? std::vector<TextAt>{{"洋室", 120, 200, 10}, {"ＬＤＫ", 64, 896, 10}}
                    : std::vector<TextAt>{{"洋室", 208, 368, 10}, {"ＬＤＫ", 96, 1760, 10}};
    EXPECT_EQ(TextsOf(c), expected);
    // The canvas pen after drawing must be black, 1 px and solid.
    EXPECT_EQ(c.Pen(), (CanvasPen{clBlack, 1, PenStyle::Solid, PenMode::Copy}));
  }
}

// A room position that is no integer stops the names at that entry and says
// which text it was; the names before it are drawn.
TEST(KeyPlanDrawing, RoomNameWithABadPositionIsSkipped) {
  ProjectData p;
  p.ZoomPercent = 100;
  p.RoomNames[Floor1F][1] = RoomLabel{"120", "200", "和室"};
  p.RoomNames[Floor1F][2] = RoomLabel{"12.5", "200", "玄関"};
  p.RoomNames[Floor1F][3] = RoomLabel{"300", "300", "浴室"};
  p.RoomNameCount[Floor1F] = 3;
  RecordingCanvas c;
  RoomNameDrawResult r = DrawRoomNames(c, p, Floor1F);
  // BadIndex is the 1-based slot of the entry that failed. The message quotes the text that could
  // not be read.
  EXPECT_EQ(r.BadIndex, 2);
  EXPECT_EQ(r.BadText, "12.5");
  EXPECT_EQ(r.Message, "'12.5' は整数ではありません");
  // The entry after the bad one, 浴室, is still drawn.
  EXPECT_EQ(c.Texts(), (std::vector<QString>{"和室", "浴室"}));

  // A second bad entry draws nothing either; the first one is reported.
  p.RoomNames[Floor1F][2] = RoomLabel{"130", "", "玄関"};
  p.RoomNames[Floor1F][3] = RoomLabel{"x", "300", "浴室"};
  // Clears the recorded calls so that Texts() reflects only the second run.
  c.Clear();
  r = DrawRoomNames(c, p, Floor1F);
  EXPECT_EQ(r.BadIndex, 2);
  EXPECT_EQ(r.Message, "'' は整数ではありません");
  EXPECT_EQ(c.Texts(), std::vector<QString>{"和室"});
}

ProjectData UnderlayFixture(int zoom) {
  ProjectData p;
  p.ZoomPercent = zoom;
  p.PlanWalls[Floor1F][DirX][1] = PlanSegment{64, 480, 128, 480};
  p.PlanWallCount[Floor1F][DirX] = 1;
  p.PlanWalls[Floor1F][DirY][1] = PlanSegment{96, 480, 96, 416};
  p.PlanWallCount[Floor1F][DirY] = 1;
  p.Openings[Floor1F][DirX][1] = PlanSegment{128, 480, 192, 480, 2};
  p.OpeningCount[Floor1F][DirX] = 1;
  // Kind 9 appears nowhere in the opening tests; the underlay draws it as a plain line anyway.
  p.Openings[Floor1F][DirY][1] = PlanSegment{96, 416, 96, 352, 9};
  p.OpeningCount[Floor1F][DirY] = 1;
  p.Columns[Floor1F][1] = PlanColumn{56, 480, 1};  // left of X0: still drawn in the underlay
  p.Columns[Floor1F][2] = PlanColumn{200, 200, 5};
  p.ColumnCount[Floor1F] = 2;
  return p;
}

// The underlay draws X walls, then Y walls, then X and Y openings, then columns. Walls use a gray
// 3 px pen and openings a gray 2 px pen, both as plain lines between their ends. Columns are
// filled gray squares. At 100 % the lines land on the plan coordinates unchanged.
TEST(KeyPlanDrawing, UnderlayOfTheLowerFloor) {
  {
    RecordingCanvas c;
    DrawKeyPlanUnderlay(c, UnderlayFixture(100), Floor1F);
    const auto& calls = c.Calls();
    // Two walls, two openings and both columns, including the one with size code 5.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(BoxOf(calls[0]), (Box{64, 480, 128, 480}));
    EXPECT_EQ(BoxOf(calls[1]), (Box{96, 480, 96, 416}));
    EXPECT_EQ(calls[0].Pen, (CanvasPen{clGray, 3, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(BoxOf(calls[2]), (Box{128, 480, 192, 480}));  // whatever the kind, no insets or ticks
    EXPECT_EQ(BoxOf(calls[3]), (Box{96, 416, 96, 352}));
    EXPECT_EQ(calls[3].Pen, (CanvasPen{clGray, 2, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(calls[4].Op, CanvasOp::Rectangle);
    EXPECT_EQ(BoxOf(calls[4]), (Box{52, 476, 62, 486}));
    EXPECT_EQ(BoxOf(calls[5]), (Box{196, 196, 206, 206}));
    EXPECT_EQ(calls[5].Pen, (CanvasPen{clGray, 1, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(calls[5].Brush, (CanvasBrush{clGray, BrushStyle::Solid}));
  }
  {
    // At 200 % the openings are left out.
    RecordingCanvas c;
    DrawKeyPlanUnderlay(c, UnderlayFixture(200), Floor1F);
    EXPECT_EQ(Boxes(c, CanvasOp::Line), (std::vector<Box>{{96, 928, 224, 928}, {160, 928, 160, 800}}));
    // At 200 % the squares grow to 14 px: the column at (56, 480) maps to (80, 928) and spans
    // 74..88 and 922..936.
    EXPECT_EQ(Boxes(c, CanvasOp::Rectangle), (std::vector<Box>{{74, 922, 88, 936}, {362, 362, 376, 376}}));
  }
}

TEST(KeyPlanDrawing, PageOrderAndUnderlay) {
  ProjectData p = UnderlayFixture(100);
  p.PlanWalls[Floor2F][DirX][1] = PlanSegment{64, 200, 160, 200};
  p.PlanWallCount[Floor2F][DirX] = 1;
  p.Columns[Floor2F][1] = PlanColumn{64, 200, 1};
  p.ColumnCount[Floor2F] = 1;
  p.RoomNames[Floor2F][1] = RoomLabel{"100", "100", "寝室"};
  p.RoomNameCount[Floor2F] = 1;

  RecordingCanvas grid;
  // The page is expected to begin with exactly the grid's calls, so this count marks where the
  // floor's own drawing starts.
  DrawKeyPlanGrid(grid, p, 0, 0);
  const size_t gridCalls = grid.Calls().size();

  for (int mode : {1, 2}) {
    p.UnderlayMode = mode;
    RecordingCanvas c;
    EXPECT_TRUE(DrawKeyPlanPage(c, p, Floor2F, 0, 0).Ok());
    // Consecutive calls of the same colour merge into one entry, so the list shows the sequence of
    // drawing stages rather than every call.
    std::vector<QColor> colours;  // pen colour of each call after the grid, merged runs
    for (size_t i = gridCalls; i < c.Calls().size(); ++i) {
      const auto& call = c.Calls()[i];
      // Text calls are classed by their font colour, all other calls by their pen colour.
      const QColor col = call.Op == CanvasOp::Text ? call.Font.Color : call.Pen.Color;
      if (colours.empty() || colours.back() != col) colours.push_back(col);
    }
    std::vector<QColor> expected = {clNavy, clFuchsia, clBlack, clFuchsia, clBlack};
    // Only UnderlayMode 2 adds the gray underlay of the lower floor, and it comes before
    // everything else.
    if (mode == 2) expected.insert(expected.begin(), clGray);
    EXPECT_EQ(colours, expected) << "UnderlayMode " << mode;
    EXPECT_EQ(c.Texts().back(), "寝室");
  }
  // The lower floor never gets an underlay; an empty floor draws only its grid.
  ProjectData empty;
  empty.UnderlayMode = 2;
  for (Floor f : {Floor1F, Floor2F}) {
    RecordingCanvas c;
    DrawKeyPlanPage(c, empty, f, 0, 0);
    EXPECT_EQ(c.Calls().size(), gridCalls);
  }
}

// Counts beyond the lists' capacity (a damaged project) draw at most the
// capacity and never read outside a list.
TEST(KeyPlanDrawing, CountsAreCheckedBeforeUse) {
  ProjectData p;
  // Uses i % 100 so that the rows repeat and stay within the plan.
  for (int i = 1; i <= kSegmentCapacity; ++i) p.PlanWalls[Floor1F][DirX][i] = PlanSegment{64, 32 + 8 * (i % 100), 96, 32 + 8 * (i % 100)};
  p.PlanWallCount[Floor1F][DirX] = 5000;
  p.OpeningCount[Floor1F][DirY] = -7;
  p.ColumnCount[Floor1F] = 101;
  p.RoomNameCount[Floor1F] = 51;
  RecordingCanvas c;
  DrawPlanWalls(c, p, Floor1F, DirX);
  // A count of 5000 draws 100 bars, the capacity of the list.
  EXPECT_EQ(c.Calls().size(), 100u);
  c.Clear();
  // A negative count and counts of 101 and 51 must run without failing; no drawn output is checked
  // for them.
  DrawOpenings(c, p, Floor1F, DirY);
  DrawColumns(c, p, Floor1F);
  DrawKeyPlanUnderlay(c, p, Floor1F);
  EXPECT_TRUE(DrawRoomNames(c, p, Floor1F).Ok());
}

}  // namespace

namespace {

// Positions far outside any plan (a damaged project) are drawn off the paint
// box at both zooms, without overflowing on the way.
TEST(KeyPlanDrawing, FarOffPositions) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  ProjectData p;
  for (Floor f : {Floor1F, Floor2F}) {
    // Along X at the largest y, along Y at the smallest x.
    for (Dir d : {DirX, DirY}) {
      // The X segment runs along the largest y and the Y segment along the smallest x, with the
      // coordinates at the int limits.
      const PlanSegment s = d == DirX ? PlanSegment{kMin, kMax, kMax, kMax} : PlanSegment{kMin, kMax, kMin, kMin};
      p.PlanWalls[f][d][1] = s;
      p.PlanWallCount[f][d] = 1;
      p.Openings[f][d][1] = s;
      p.Openings[f][d][1].Kind = 2;
      p.OpeningCount[f][d] = 1;
    }
    p.Columns[f][1] = PlanColumn{kMax, kMin, 1};
    p.ColumnCount[f] = 1;
    // These texts parse to the int limits, so the room name is read without an error and the page
    // still reports Ok.
    p.RoomNames[f][1] = RoomLabel{"2147483647", "-2147483648", "居間"};
    p.RoomNameCount[f] = 1;
  }
  p.UnderlayMode = 2;
  for (int zoom : {100, 200}) {
    p.ZoomPercent = zoom;
    RecordingCanvas rec;
    EXPECT_TRUE(DrawKeyPlanPage(rec, p, Floor2F, 0, 0).Ok());
    // A white image of the paint-box size for this zoom.
    QImage img(zoom == 200 ? QSize(1376, 1888) : QSize(800, 960), QImage::Format_RGB32);
    img.fill(Qt::white);
    // The baseline holds the grid alone. Any extra pixel on a floor page would make that page
    // differ from it.
    QImage grid = img;
    {
      QPainter painter(&grid);
      QPainterCanvas c(painter);
      DrawKeyPlanGrid(c, p, 0, 0);
    }
    for (Floor f : {Floor1F, Floor2F}) {
      QImage page = img.copy();
      {
        QPainter painter(&page);
        QPainterCanvas c(painter);
        EXPECT_TRUE(DrawKeyPlanPage(c, p, f, 0, 0).Ok());
      }
      EXPECT_EQ(page, grid) << "floor " << f << " @" << zoom;  // nothing lands on the paint box
    }
  }
}

}  // namespace
