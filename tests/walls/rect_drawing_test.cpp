// Drawing of the placed rectangles and of the rubber rectangle on the
// recording canvas: coordinates, pens, brushes and labels at both zooms.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "TestHelpers.h"
#include "model/ProjectData.h"
#include "draw/PlanGrids.h"
#include "draw/QPainterCanvas.h"
#include "draw/RecordingCanvas.h"
#include "walls/RectDrawing.h"
#include "walls/RectPlacement.h"
#include "walls/WallUnderlays.h"

namespace {

// Both the quarter and the centroid rectangles are expected to fill with this solid colour, and it
// is the centroid label's background on the lower floor. The image test reads it back as the pixel
// just inside a border.
const QColor kFill(240, 240, 240);  // the button face

// The same call with the state that shows in it: a line does not use the
// brush, and a clear brush has no colour.
bool SameCall(const CanvasCall& a, const CanvasCall& b) {
  // A line's brush is ignored and two clear brushes match whatever their colour. Any other call
  // needs the whole brush equal.
  const bool sameBrush = a.Op == CanvasOp::Line || (a.Brush.Style == BrushStyle::Clear && b.Brush.Style == BrushStyle::Clear) ||
                         a.Brush == b.Brush;
  // Coordinates, point lists and text always count, so one differing call fails the call-by-call
  // comparison in the page test.
  return a.Op == b.Op && a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2 && a.Points == b.Points &&
         a.Text == b.Text && (a.Op == CanvasOp::Text || a.Pen == b.Pen) && sameBrush &&
         (a.Op != CanvasOp::Text || a.Font == b.Font);
}

// The calls of the canvases given, one after the other.
std::vector<CanvasCall> Joined(std::initializer_list<const RecordingCanvas*> parts) {
  // The calls are concatenated in the order the canvases are given. Joined({&grid, &underlay,
  // &rects}) is therefore the sequence a whole page must produce.
  std::vector<CanvasCall> out;
  for (const RecordingCanvas* c : parts) out.insert(out.end(), c->Calls().begin(), c->Calls().end());
  return out;
}

// Each test body loops over its cases and calls SetUp again to start from a fresh project. SetUp
// does not touch the canvas c, so the loops clear it themselves.
class RectDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p = FreshProject();
  }
  // The count is raised before the write, so entries start at slot 1 and slot 0 is never filled.
  // The first Store writes slot 1 and leaves the count at 1.
  void Store(WallPage page, Floor floor, const PlacedRect& r) {
    int& count = RectCountOf(*p, page, floor);
    RectsOf(*p, page, floor)[static_cast<std::size_t>(++count)] = r;
  }
  std::unique_ptr<ProjectData> p;
  RecordingCanvas c;
};

TEST_F(RectDrawingTest, QuarterRectanglesAreFilledWithABorderByFloorAndKindAtBothZooms) {
  struct Case {
    Floor floor;
    int kind, zoom;
    bool drawn;
    QColor border;
    int l, t, r, b;
  };
  // The stored rectangle has its y values as 512 then 384, yet it must come back as (128,
  // 384)–(256, 512). The drawing puts the top-left corner first. At 200 % each value v becomes 2v
  // − 32: 128 → 224, 256 → 480, 384 → 736, 512 → 992. Kinds 0 and 3 and a zoom of 150 draw
  // nothing. Kind 1 takes its border colour from the floor, while kind 2 is maroon on both floors.
  const Case cases[] = {
      {Floor1F, 1, 100, true, clGreen, 128, 384, 256, 512},
      {Floor2F, 1, 100, true, clOlive, 128, 384, 256, 512},
      {Floor1F, 2, 100, true, clMaroon, 128, 384, 256, 512},
      {Floor2F, 2, 100, true, clMaroon, 128, 384, 256, 512},
      {Floor1F, 1, 200, true, clGreen, 224, 736, 480, 992},
      {Floor2F, 2, 200, true, clMaroon, 224, 736, 480, 992},
      {Floor1F, 0, 100, false, {}, 0, 0, 0, 0},
      {Floor2F, 3, 100, false, {}, 0, 0, 0, 0},
      {Floor1F, 1, 150, false, {}, 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "floor " << k.floor << " kind " << k.kind << " zoom " << k.zoom);
    SetUp();
    c.Clear();
    p->ZoomPercent = k.zoom;
    Store(WallPage::QuarterRects, k.floor, {128, 512, 256, 384, k.kind});
    DrawPlacedRects(c, *p, WallPage::QuarterRects, k.floor);
    if (!k.drawn) {
      EXPECT_TRUE(c.Calls().empty());
      continue;
    }
    ASSERT_EQ(c.Calls().size(), 1u);
    const CanvasCall& r = c.Calls()[0];
    EXPECT_EQ(r.Op, CanvasOp::Rectangle);
    EXPECT_EQ((QRect(QPoint(r.X1, r.Y1), QPoint(r.X2, r.Y2))), (QRect(QPoint(k.l, k.t), QPoint(k.r, k.b))));
    EXPECT_EQ(r.Pen, (CanvasPen{k.border, 4, PenStyle::InsideFrame, PenMode::Copy}));
    EXPECT_EQ(r.Brush, (CanvasBrush{kFill, BrushStyle::Solid}));
  }
}

// Unlike the quarter rectangles, blocks keep the stored coordinates at 200 % too. The first
// diagonal runs corner to corner as stored; the second swaps the two y values.
TEST_F(RectDrawingTest, StructuralBlocksAreTwoDiagonalsAtTheStoredCoordinatesAtEitherZoom) {
  for (int zoom : {100, 200}) {
    SCOPED_TRACE(zoom);
    SetUp();
    c.Clear();
    p->ZoomPercent = zoom;
    Store(WallPage::StructBlocks, Floor2F, {40, 920, 200, 504, 1});
    DrawStructBlocks(c, *p, Floor2F);
    ASSERT_EQ(c.Calls().size(), 2u);
    const CanvasCall& d1 = c.Calls()[0];
    const CanvasCall& d2 = c.Calls()[1];
    EXPECT_EQ((QLine(d1.X1, d1.Y1, d1.X2, d1.Y2)), QLine(40, 920, 200, 504));
    EXPECT_EQ((QLine(d2.X1, d2.Y1, d2.X2, d2.Y2)), QLine(40, 504, 200, 920));
    for (const CanvasCall& d : c.Calls()) {
      EXPECT_EQ(d.Op, CanvasOp::Line);
      EXPECT_EQ(d.Pen, (CanvasPen{clFuchsia, 2, PenStyle::InsideFrame, PenMode::Copy}));
      EXPECT_EQ(d.Brush.Style, BrushStyle::Clear);
    }
  }
}

TEST_F(RectDrawingTest, CentroidRectanglesCarryTheirKindNearTheLowerLeftCorner) {
  struct Case {
    Floor floor;
    int zoom, kind;
    QColor border;
    CanvasBrush labelBrush;
    QRect rect;
    QPoint label;
    QString text;
  };
  // The label sits 7 px right of the left edge and 17 px above the bottom: 128 + 7 = 135 and 512 −
  // 17 = 495, or 224 + 7 = 231 and 992 − 17 = 975 at 200 %. Only the lower floor's label has a
  // solid background.
  const Case cases[] = {
      {Floor1F, 100, 3, clBlue, {kFill, BrushStyle::Solid}, QRect(QPoint(128, 384), QPoint(256, 512)), {135, 495}, "(3)"},
      {Floor2F, 100, 8, clGreen, {kFill, BrushStyle::Clear}, QRect(QPoint(128, 384), QPoint(256, 512)), {135, 495}, "(8)"},
      {Floor1F, 200, 7, clBlue, {kFill, BrushStyle::Solid}, QRect(QPoint(224, 736), QPoint(480, 992)), {231, 975}, "(7)"},
      {Floor2F, 200, 5, clGreen, {kFill, BrushStyle::Clear}, QRect(QPoint(224, 736), QPoint(480, 992)), {231, 975}, "(5)"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text.toStdString());
    SetUp();
    c.Clear();
    p->ZoomPercent = k.zoom;
    Store(WallPage::CentroidRects, k.floor, {128, 512, 256, 384, k.kind});
    DrawCentroidRects(c, *p, k.floor);
    ASSERT_EQ(c.Calls().size(), 2u);
    const CanvasCall& r = c.Calls()[0];
    EXPECT_EQ(r.Op, CanvasOp::Rectangle);
    EXPECT_EQ((QRect(QPoint(r.X1, r.Y1), QPoint(r.X2, r.Y2))), k.rect);
    EXPECT_EQ(r.Pen, (CanvasPen{k.border, 4, PenStyle::InsideFrame, PenMode::Copy}));
    EXPECT_EQ(r.Brush, (CanvasBrush{kFill, BrushStyle::Solid}));
    const CanvasCall& t = c.Calls()[1];
    EXPECT_EQ(t.Op, CanvasOp::Text);
    EXPECT_EQ(QPoint(t.X1, t.Y1), k.label);
    EXPECT_EQ(t.Text, k.text);
    EXPECT_EQ(t.Font, (CanvasFont{QStringLiteral("MS Pゴシック"), 9, clBlack}));
    EXPECT_EQ(t.Brush.Style, k.labelBrush.Style);
    if (k.labelBrush.Style == BrushStyle::Solid) {
      EXPECT_EQ(t.Brush.Color, kFill);
    }
  }
  // Another zoom draws nothing.
  c.Clear();
  // The upper-floor rectangle stored by the last case is still in place, so this shows the zoom
  // alone suppresses it.
  p->ZoomPercent = 150;
  DrawCentroidRects(c, *p, Floor2F);
  EXPECT_TRUE(c.Calls().empty());
}

// A page must emit exactly its grid's calls, then its underlay's, then its rectangles', with
// nothing added or dropped. UnderlayMode 0 and 2 are both tried to show the underlay ignores that
// value.
TEST_F(RectDrawingTest, EachPlanDrawsGridThenUnderlayWhateverTheSwitchThenItsRectangles) {
  using Grid = void (*)(Canvas&, const ProjectData&, int, int);
  using Underlay = void (*)(Canvas&, const ProjectData&, Floor);
  using Rects = void (*)(Canvas&, const ProjectData&, Floor);
  struct Case {
    const char* name;
    WallPage page;
    Floor floor;
    Grid grid;
    Underlay underlay;
    Rects rects;
  };
  const Case cases[] = {
      {"21", WallPage::QuarterRects, Floor1F, DrawQuarterRectGrid_1F, DrawQuarterRectUnderlay, DrawQuarterRects},
      {"22", WallPage::QuarterRects, Floor2F, DrawQuarterRectGrid_2F, DrawQuarterRectUnderlay, DrawQuarterRects},
      {"31", WallPage::StructBlocks, Floor1F, DrawStructBlockGrid_1F, DrawBlockUnderlay, DrawStructBlocks},
      {"32", WallPage::StructBlocks, Floor2F, DrawStructBlockGrid_2F, DrawBlockUnderlay, DrawStructBlocks},
      {"51", WallPage::CentroidRects, Floor1F, DrawCentroidRectGrid_1F, DrawCentroidRectUnderlay,
       DrawCentroidRects},
      {"52", WallPage::CentroidRects, Floor2F, DrawCentroidRectGrid_2F, DrawCentroidRectUnderlay,
       DrawCentroidRects},
  };
  for (const Case& k : cases) {
    for (int zoom : {100, 200}) {
      for (int underlayMode : {0, 2}) {
        SCOPED_TRACE(testing::Message() << k.name << " at " << zoom << " %, UnderlayMode " << underlayMode);
        SetUp();
        p->ZoomPercent = zoom;
        p->UnderlayMode = underlayMode;
        for (Floor f : {Floor1F, Floor2F}) {
          // A wall and a column on both floors give the underlay something to draw at 100 %.
          p->PlanWalls[f][DirX][1] = {96, 320, 416, 320};
          p->PlanWallCount[f][DirX] = 1;
          p->Columns[f][1] = {224, 320, 1};
          p->ColumnCount[f] = 1;
          for (WallPage page : {WallPage::QuarterRects, WallPage::StructBlocks, WallPage::CentroidRects})
            Store(page, f, {128, 512, 256, 384, page == WallPage::CentroidRects && f == Floor2F ? 4 : 1});
        }
        RecordingCanvas grid, underlay, rects, page;
        k.grid(grid, *p, 0, 0);
        k.underlay(underlay, *p, k.floor);
        k.rects(rects, *p, k.floor);
        DrawRectPage(page, *p, k.page, k.floor, 0, 0);

        // The underlay shows at 100 % only, and there whether or not the switch is on.
        EXPECT_EQ(underlay.Calls().empty(), zoom != 100);
        // The rectangle part must be non-empty, so a match cannot come from every part being
        // empty.
        ASSERT_FALSE(rects.Calls().empty());
        const std::vector<CanvasCall> expected = Joined({&grid, &underlay, &rects});
        ASSERT_EQ(page.Calls().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
          const CanvasCall& a = page.Calls()[i];
          const CanvasCall& b = expected[i];
          EXPECT_TRUE(SameCall(a, b)) << "call " << i << " at " << a.X1 << "," << a.Y1 << " / " << b.X1 << "," << b.Y1;
        }
      }
    }
  }
  // Other pages draw nothing here.
  c.Clear();
  // The project from the last case still holds rectangles on every rect page, yet the bearing-wall
  // page draws none of them.
  DrawRectPage(c, *p, WallPage::BearingWalls, Floor1F, 0, 0);
  EXPECT_TRUE(c.Calls().empty());
}

TEST_F(RectDrawingTest, EntriesAreDrawnInOrderUpToTheCountAndNeverPastTheCapacity) {
  // Nothing with a count of 0, even with a rectangle in slot 1.
  RectsOf(*p, WallPage::QuarterRects, Floor1F)[1] = {128, 512, 256, 384, 1};
  DrawQuarterRects(c, *p, Floor1F);
  EXPECT_TRUE(c.Calls().empty());

  // Later entries over earlier ones.
  Store(WallPage::CentroidRects, Floor1F, {128, 512, 256, 384, 1});
  // The second entry is drawn after the first, and its stored x of 192 comes out unchanged at the
  // fresh project's zoom.
  Store(WallPage::CentroidRects, Floor1F, {192, 448, 320, 320, 6});
  DrawCentroidRects(c, *p, Floor1F);
  EXPECT_EQ(c.Texts(), (std::vector<QString>{"(1)", "(6)"}));
  EXPECT_EQ(c.CallsOf(CanvasOp::Rectangle).at(1).X1, 192);

  // A damaged count draws the 20 slots there are.
  c.Clear();
  RectList& blocks = RectsOf(*p, WallPage::StructBlocks, Floor1F);
  // Slots 1 up to blocks.size() − 1 are filled with kind 0, which still draws for blocks. A count
  // of 99 yields 40 calls: 20 slots with two diagonals each, so the count is capped at the list's
  // length.
  for (std::size_t i = 1; i < blocks.size(); ++i) blocks[i] = {64, 896, 96, 864, 0};
  RectCountOf(*p, WallPage::StructBlocks, Floor1F) = 99;
  DrawStructBlocks(c, *p, Floor1F);
  EXPECT_EQ(c.Calls().size(), 40u);
}

TEST_F(RectDrawingTest, TheRubberRectangleIsDrawnInExclusiveOrOnlyWhileAFirstPointIsPendingOnThePage) {
  p->ActivePageCode = PageCode::CentroidRects1F;
  p->ZoomPercent = 200;
  // At 200 % the band's corner (208, 608) matches a first point at logical (120, 320) under the 2v
  // − 32 mapping, not the raw click at (210, 602).
  RectMouseDown(*p, WallPage::CentroidRects, Floor1F, Qt::LeftButton, 210, 602, {true, 0});
  RectMouseMove(*p, WallPage::CentroidRects, Floor1F, 101, 700, true);

  DrawRectRubberBand(c, *p, WallPage::CentroidRects, Floor1F, true);
  ASSERT_EQ(c.Calls().size(), 1u);
  const CanvasCall& band = c.Calls()[0];
  EXPECT_EQ(band.Op, CanvasOp::Rectangle);
  // From the snapped first point in pixels of the zoom to the mouse.
  EXPECT_EQ((QRect(QPoint(band.X1, band.Y1), QPoint(band.X2, band.Y2))), QRect(QPoint(101, 608), QPoint(208, 700)));
  // Xor mode means drawing the same band a second time restores the pixels beneath it.
  EXPECT_EQ(band.Pen, (CanvasPen{clAqua, 3, PenStyle::InsideFrame, PenMode::Xor}));
  EXPECT_EQ(band.Brush.Style, BrushStyle::Clear);

  c.Clear();
  DrawRectRubberBand(c, *p, WallPage::CentroidRects, Floor1F, false);  // tool up
  DrawRectRubberBand(c, *p, WallPage::CentroidRects, Floor2F, true);   // another plan
  // A click count of 0 is the idle state in which no first point is pending.
  p->ClickCount = 0;
  DrawRectRubberBand(c, *p, WallPage::CentroidRects, Floor1F, true);   // idle
  EXPECT_TRUE(c.Calls().empty());
}

TEST_F(RectDrawingTest, OnAnImageTheBorderIsFourPixelsInsideTheCornersAndTheDiagonalsLeaveTheInsideOpen) {
  QImage image(400, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    Store(WallPage::QuarterRects, Floor1F, {128, 512, 256, 384, 1});
    Store(WallPage::StructBlocks, Floor1F, {288, 512, 384, 384, 0});
    DrawQuarterRects(canvas, *p, Floor1F);
    DrawStructBlocks(canvas, *p, Floor1F);
    // The canvas is flushed while the painter is still active, before the block ends it, so every
    // call reaches the image.
    canvas.Flush();
  }
  // The border is 4 px inside the frame: columns 128 to 131 are border and 132 is fill. On the
  // right the frame ends at 255, so the border there takes 252 to 255.
  EXPECT_EQ(image.pixelColor(128, 448), clGreen);  // border, left edge
  EXPECT_EQ(image.pixelColor(131, 448), clGreen);
  EXPECT_EQ(image.pixelColor(132, 448), kFill);    // fill
  EXPECT_EQ(image.pixelColor(255, 448), clGreen);  // the right edge is excluded
  EXPECT_EQ(image.pixelColor(256, 448), QColor(Qt::white));
  // At y 400 the block's diagonals cross at x 300 and x 372, computed as 288 + 16 × 0.75 and 288 +
  // 112 × 0.75. x 336 lies between them, so white shows the clear brush left the inside unpainted.
  EXPECT_EQ(image.pixelColor(336, 400), QColor(Qt::white));  // inside a block, off its diagonals
}

}  // namespace
