// The gravity page and the 重 mark drawn on the recording canvas from what the gravity calculation stored: pens,
// brushes, fonts, diagonals by floor and kind, labels and dimension lines at their exact places; core only.

#include <gtest/gtest.h>

#include "GravityHouse.h"
#include "balance/Gravity.h"
#include "balance/GravityDrawing.h"
#include "draw/RecordingCanvas.h"
#include "model/EccentricityWindowState.h"

using namespace gravity_test;

namespace {

// One call as a line of text: what it draws, where, and the state that shows in it.
std::string Describe(const CanvasCall& c) {
  const auto colour = [](const QColor& q) { return q.name().toStdString(); };
  std::string s;
  switch (c.Op) {
    case CanvasOp::Line:
    case CanvasOp::Rectangle:
    case CanvasOp::Ellipse: {
      s = c.Op == CanvasOp::Line ? "line " : c.Op == CanvasOp::Rectangle ? "rect " : "ellipse ";
      s += std::to_string(c.X1) + "," + std::to_string(c.Y1) + "," + std::to_string(c.X2) + "," + std::to_string(c.Y2);
      s += " pen " + colour(c.Pen.Color) + "/" + std::to_string(c.Pen.Width) +
           (c.Pen.Style == PenStyle::InsideFrame ? "/inside" : c.Pen.Style == PenStyle::Solid ? "/solid" : "/other") +
           (c.Pen.Mode == PenMode::Copy ? "" : "/xor");
      if (c.Op != CanvasOp::Line)
        s += " brush " + (c.Brush.Style == BrushStyle::Solid ? colour(c.Brush.Color) : std::string("clear"));
      break;
    }
    case CanvasOp::Text:
      s = "text " + std::to_string(c.X1) + "," + std::to_string(c.Y1) + " " + c.Text.toStdString() + " " +
          c.Font.Name.toStdString() + " " + std::to_string(c.Font.Size) + "pt " + colour(c.Font.Color) + " on " +
          (c.Brush.Style == BrushStyle::Solid ? colour(c.Brush.Color) : std::string("clear"));
      break;
    default: s = "other"; break;
  }
  return s;
}

std::vector<std::string> Describe(const std::vector<CanvasCall>& calls, std::size_t first, std::size_t count) {
  std::vector<std::string> out;
  for (std::size_t i = first; i < first + count && i < calls.size(); ++i) out.push_back(Describe(calls[i]));
  return out;
}

// The house calculated as the launcher does.
std::unique_ptr<ProjectData> CalculatedHouse() {
  auto p = TwoStoreyHouse();
  EccentricityWindowState w;
  CalcGravityAndEccentricity(*p, Floor2F);
  CalcGravityAndEccentricity(*p, Floor1F);
  FillGravityGrid(*p, w, Floor2F);
  FillGravityGrid(*p, w, Floor1F);
  return p;
}

TEST(GravityDrawing, LookOfEachKindOnEachFloor) {
  using L = CentroidRectLook;
  const struct {
    Floor floor;
    int kind;
    L look;
  } cases[] = {
      {Floor1F, 1, L::Plain},   {Floor1F, 5, L::Plain},   {Floor1F, 6, L::Crossed}, {Floor1F, 7, L::Crossed},
      {Floor1F, 9, L::Crossed}, {Floor1F, 0, L::Plain},   {Floor2F, 4, L::Plain},   {Floor2F, 6, L::Plain},
      {Floor2F, 8, L::Crossed}, {Floor2F, 0, L::Hidden},  {Floor2F, 9, L::Hidden},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CentroidRectLookOf(c.floor, c.kind), c.look) << (c.floor == Floor1F ? "1F" : "2F") << " " << c.kind;
}

// A plain rectangle: frame, label, X line, Y line, each with its own pen, brush and font.
TEST(GravityDrawing, PlainRectangleWithBothDimensionLines) {
  auto p = CalculatedHouse();
  RecordingCanvas c;
  DrawGravityPage(c, *p, Floor1F);
  // A1-1 (64, 896)-(320, 640): centroid (192, 768); X line on row 544, Y line on column 448.
  EXPECT_EQ(Describe(c.Calls(), 0, 10), (std::vector<std::string>{
                                            "rect 64,640,320,896 pen #0000ff/4/inside brush #f0f0f0",
                                            "text 72,878 A1-1(1) MS Pゴシック 10pt #000000 on #f0f0f0",
                                            "line 64,544,192,544 pen #000000/1/solid",
                                            "ellipse 61,541,67,547 pen #000000/1/solid brush #000000",
                                            "ellipse 189,541,195,547 pen #000000/1/solid brush #000000",
                                            "text 118,531 3.76 MS Pゴシック 9pt #000000 on #c0c0c0",
                                            "line 448,896,448,768 pen #000000/1/solid",
                                            "ellipse 445,893,451,899 pen #000000/1/solid brush #000000",
                                            "ellipse 445,765,451,771 pen #000000/1/solid brush #000000",
                                            "text 432,824 3.76 MS Pゴシック 9pt #000000 on #c0c0c0",
                                        }));
}

// Crossed kinds get both diagonals 4 px inside the corners, and their labels the 9 pt of the dimension labels.
TEST(GravityDrawing, CrossedRectanglesPerFloor) {
  auto p = CalculatedHouse();
  RecordingCanvas c1;
  DrawGravityPage(c1, *p, Floor1F);
  // 1F: rectangles 1, 2, 4 plain (10 calls each), 3 and 5 (kinds 6 and 7) crossed (12 calls each).
  EXPECT_EQ(Describe(c1.Calls(), 20, 4), (std::vector<std::string>{
                                             "rect 64,576,128,640 pen #0000ff/4/inside brush #f0f0f0",
                                             "line 68,636,124,580 pen #0000ff/4/inside",
                                             "line 68,580,124,636 pen #0000ff/4/inside",
                                             "text 72,622 A1-3(6) MS Pゴシック 9pt #000000 on #f0f0f0",
                                         }));
  EXPECT_EQ(c1.CallsOf(CanvasOp::Rectangle).size(), 5u);
  EXPECT_EQ(c1.CallsOf(CanvasOp::Line).size(), 5u * 2 + 4);

  RecordingCanvas c2;
  DrawGravityPage(c2, *p, Floor2F);
  // 2F: only A2-2 (kind 8) is crossed.
  EXPECT_EQ(Describe(c2.Calls(), 10, 4), (std::vector<std::string>{
                                             "rect 288,704,352,768 pen #0000ff/4/inside brush #f0f0f0",
                                             "line 292,764,348,708 pen #0000ff/4/inside",
                                             "line 292,708,348,764 pen #0000ff/4/inside",
                                             "text 296,750 A2-2(8) MS Pゴシック 9pt #000000 on #f0f0f0",
                                         }));
  EXPECT_EQ(c2.CallsOf(CanvasOp::Line).size(), 3u * 2 + 2);
}

// A rectangle off the plan on the left gets no X line; an upper kind outside 1..8 no frame and no label.
TEST(GravityDrawing, WhatIsLeftOut) {
  auto p = EmptyProject(2, 910);
  AddRect(*p, Floor1F, 0, 896, 64, 832, 1);
  AddRect(*p, Floor2F, 64, 896, 128, 832, 9);
  CalcGravityAndEccentricity(*p, Floor1F);
  CalcGravityAndEccentricity(*p, Floor2F);

  RecordingCanvas c1;
  DrawGravityPage(c1, *p, Floor1F);
  EXPECT_EQ(c1.CallsOf(CanvasOp::Line).size(), 1u);  // the Y line alone
  EXPECT_EQ(c1.CallsOf(CanvasOp::Line)[0].X1, 416 + 32);

  RecordingCanvas c2;
  DrawGravityPage(c2, *p, Floor2F);
  EXPECT_TRUE(c2.CallsOf(CanvasOp::Rectangle).empty());
  EXPECT_EQ(c2.Texts(), (std::vector<QString>{"0.91", "0.91"}));  // the two dimension labels only
}

// Twenty rectangles: the twentieth X line lies 336 px above the highest column, its Y line 336 px right of
// the rightmost column; later rectangles are drawn over earlier ones.
TEST(GravityDrawing, TwentiethLines) {
  auto p = EmptyProject(2, 910);
  for (int n = 0; n < 20; ++n) AddRect(*p, Floor2F, 64 + 16 * n, 896, 96 + 16 * n, 864, 4);
  CalcGravityAndEccentricity(*p, Floor2F);
  RecordingCanvas c;
  DrawGravityPage(c, *p, Floor2F);
  const auto lines = c.CallsOf(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 40u);
  // Rectangle 20: X1 368, centroid x 384, centroid y 880.
  EXPECT_EQ(Describe(lines[38]), "line 64,272,384,272 pen #000000/1/solid");
  EXPECT_EQ(Describe(lines[39]), "line 688,896,688,880 pen #000000/1/solid");
  const auto rects = c.CallsOf(CanvasOp::Rectangle);
  EXPECT_EQ(rects.back().X1, 368);
}

// The mark: a black disc of 10 px round the stored pixel and 重 below it, only when both wall sums are positive.
TEST(GravityDrawing, CentreOfGravityMark) {
  auto p = CalculatedHouse();
  RecordingCanvas c;
  DrawGravityMark(c, *p, Floor1F);
  EXPECT_EQ(Describe(c.Calls(), 0, 3), (std::vector<std::string>{
                                           "ellipse 205,901,215,911 pen #000000/1/solid brush #000000",
                                           "text 205,913 重 MS Pゴシック 10pt #000000 on #c0c0c0",
                                       }));
  EXPECT_EQ(c.Calls().size(), 2u);

  p->Calc.BearingQuantityPerLineY[Floor2F][78] = 0;
  RecordingCanvas none;
  DrawGravityMark(none, *p, Floor2F);
  EXPECT_TRUE(none.Calls().empty());
}

}  // namespace
