// Drawing of the placed rectangles and of the rubber rectangle on the
// recording canvas: coordinates, pens, brushes and labels at both zooms.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "app/ProjectData.h"
#include "plan/QPainterCanvas.h"
#include "plan/RecordingCanvas.h"
#include "walls/RectDrawing.h"
#include "walls/RectPlacement.h"

namespace {

const QColor kFill(240, 240, 240);  // the button face

class RectDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p = std::make_unique<ProjectData>();
    ResetProjectData(*p);
  }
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

TEST_F(RectDrawingTest, StructuralBlocksAreTwoDiagonalsAtTheStoredCoordinatesAtEitherZoom) {
  for (int zoom : {100, 200}) {
    SCOPED_TRACE(zoom);
    SetUp();
    c.Clear();
    p->ZoomPercent = zoom;
    Store(WallPage::StructBlocks, Floor2F, {40, 920, 200, 504, 1});
    DrawStructBlocks_2F(c, *p);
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
    if (k.labelBrush.Style == BrushStyle::Solid) EXPECT_EQ(t.Brush.Color, kFill);
  }
  // Another zoom draws nothing.
  c.Clear();
  p->ZoomPercent = 150;
  DrawCentroidRects_2F(c, *p);
  EXPECT_TRUE(c.Calls().empty());
}

TEST_F(RectDrawingTest, EntriesAreDrawnInOrderUpToTheCountAndNeverPastTheCapacity) {
  // Nothing with a count of 0, even with a rectangle in slot 1.
  RectsOf(*p, WallPage::QuarterRects, Floor1F)[1] = {128, 512, 256, 384, 1};
  DrawQuarterRects_1F(c, *p);
  EXPECT_TRUE(c.Calls().empty());

  // Later entries over earlier ones.
  Store(WallPage::CentroidRects, Floor1F, {128, 512, 256, 384, 1});
  Store(WallPage::CentroidRects, Floor1F, {192, 448, 320, 320, 6});
  DrawCentroidRects_1F(c, *p);
  EXPECT_EQ(c.Texts(), (std::vector<QString>{"(1)", "(6)"}));
  EXPECT_EQ(c.CallsOf(CanvasOp::Rectangle).at(1).X1, 192);

  // A damaged count draws the 20 slots there are.
  c.Clear();
  RectList& blocks = RectsOf(*p, WallPage::StructBlocks, Floor1F);
  for (std::size_t i = 1; i < blocks.size(); ++i) blocks[i] = {64, 896, 96, 864, 0};
  RectCountOf(*p, WallPage::StructBlocks, Floor1F) = 99;
  DrawStructBlocks_1F(c, *p);
  EXPECT_EQ(c.Calls().size(), 40u);
}

TEST_F(RectDrawingTest, TheRubberRectangleIsDrawnInExclusiveOrOnlyWhileAFirstPointIsPendingOnThePage) {
  p->ActivePageCode = 51;
  p->ZoomPercent = 200;
  RectMouseDown(*p, WallPage::CentroidRects, Floor1F, Qt::LeftButton, 210, 602, {true, 0});
  RectMouseMove(*p, WallPage::CentroidRects, Floor1F, 101, 700, true);

  DrawRectRubberBand(c, *p, WallPage::CentroidRects, Floor1F, true);
  ASSERT_EQ(c.Calls().size(), 1u);
  const CanvasCall& band = c.Calls()[0];
  EXPECT_EQ(band.Op, CanvasOp::Rectangle);
  // From the snapped first point in pixels of the zoom to the mouse.
  EXPECT_EQ((QRect(QPoint(band.X1, band.Y1), QPoint(band.X2, band.Y2))), QRect(QPoint(101, 608), QPoint(208, 700)));
  EXPECT_EQ(band.Pen, (CanvasPen{clAqua, 3, PenStyle::InsideFrame, PenMode::Xor}));
  EXPECT_EQ(band.Brush.Style, BrushStyle::Clear);

  c.Clear();
  DrawRectRubberBand(c, *p, WallPage::CentroidRects, Floor1F, false);  // tool up
  DrawRectRubberBand(c, *p, WallPage::CentroidRects, Floor2F, true);   // another plan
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
    DrawQuarterRects_1F(canvas, *p);
    DrawStructBlocks_1F(canvas, *p);
    canvas.Flush();
  }
  EXPECT_EQ(image.pixelColor(128, 448), clGreen);  // border, left edge
  EXPECT_EQ(image.pixelColor(131, 448), clGreen);
  EXPECT_EQ(image.pixelColor(132, 448), kFill);    // fill
  EXPECT_EQ(image.pixelColor(255, 448), clGreen);  // the right edge is excluded
  EXPECT_EQ(image.pixelColor(256, 448), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(336, 400), QColor(Qt::white));  // inside a block, off its diagonals
}

}  // namespace
