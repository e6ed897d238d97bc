// The wall-quantity plan pages draw every wall as a bar with its label and write the stored tallies at their page places, in paint order, from the project alone; core only, recording canvas on small hand-set tables.

#include <gtest/gtest.h>

#include <QRect>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "CalcFixtures.h"
#include "calc/WallQuantityPages.h"
#include "draw/RecordingCanvas.h"
#include "draw/ResultBackgrounds.h"

namespace {

struct Wall {
  int x1, y1, x2, y2, mult;
};

// Puts walls into a calculation wall table with their kind list in order of
// first appearance, as the table builder leaves them.
void SetTable(ProjectData& p, Floor f, WallClass c, Dir d, const std::vector<Wall>& walls) {
  CalcResults& r = p.Calc;
  const bool bearing = c == WallClass::Bearing;
  WallTable& t = bearing ? r.BearingWalls[f][d] : r.QuasiWalls[f][d];
  MultiplierKindList& k = bearing ? r.BearingMultiplierKinds[f][d] : r.QuasiMultiplierKinds[f][d];
  t = {};
  k = {};
  std::vector<int> kinds;
  for (std::size_t i = 0; i < walls.size(); ++i) {
    const Wall& w = walls[i];
    t[i + 1].F = {w.x1, w.y1, w.x2, w.y2, w.mult, 0, 0, 0, 2, 0};
    if (std::find(kinds.begin(), kinds.end(), w.mult) == kinds.end()) kinds.push_back(w.mult);
  }
  for (std::size_t i = 0; i < kinds.size(); ++i) k[i + 1] = kinds[i];
  (bearing ? r.BearingWallCount : r.QuasiWallCount)[f][d] = static_cast<int>(walls.size());
  (bearing ? r.BearingMultiplierKindCount : r.QuasiMultiplierKindCount)[f][d] = static_cast<int>(kinds.size());
}

// The calls a page draws over its background.
std::vector<CanvasCall> PageCalls(const ProjectData& p, Floor f, WallClass c) {
  RecordingCanvas background;
  (c == WallClass::Bearing ? DrawBearingWallBackground : DrawPanelQuasiWallBackground)(background);
  RecordingCanvas page;
  DrawWallQuantityPage(page, p, f, c);
  const auto& all = page.Calls();
  return {all.begin() + static_cast<std::ptrdiff_t>(background.Calls().size()), all.end()};
}

std::vector<CanvasCall> Of(const std::vector<CanvasCall>& calls, CanvasOp op) {
  std::vector<CanvasCall> out;
  for (const auto& c : calls)
    if (c.Op == op) out.push_back(c);
  return out;
}

// "x y text" of every text, in order.
QStringList TextPlaces(const std::vector<CanvasCall>& calls) {
  QStringList out;
  for (const auto& c : calls)
    if (c.Op == CanvasOp::Text) out << QStringLiteral("%1 %2 %3").arg(c.X1).arg(c.Y1).arg(c.Text);
  return out;
}

// Bars and labels, one wall at a time: corners with the right and bottom edges
// exclusive, label place and text, outline and fill, label background.
TEST(WallQuantityPages, BarsAndLabels) {
  const struct Case {
    const char* name;
    Floor f;
    WallClass c;
    Dir d;
    Wall wall;
    int l, t, r, b;   // bar
    int lx, ly;       // label
    const char* label;
  } cases[] = {
      // X0..X3 on Y24: the bar from (66, 286) to (158, 291), labelled above its middle.
      {"bearing X 1F", Floor1F, WallClass::Bearing, DirX, {64, 128, 160, 128, 25}, 66, 286, 158, 291, 100, 273, "2.5"},
      {"bearing X 2F", Floor2F, WallClass::Bearing, DirX, {64, 128, 160, 128, 25}, 66, 286, 158, 291, 100, 273, "2.5"},
      {"quasi X 1F", Floor1F, WallClass::Quasi, DirX, {96, 896, 288, 896, 1200}, 98, 1054, 286, 1059, 180, 1041, "1.20"},
      // A Y wall from Y0 up to Y3 on X2: the bar 5 px wide, the label left of its middle.
      {"bearing Y 1F", Floor1F, WallClass::Bearing, DirY, {128, 896, 128, 800, 40}, 126, 962, 131, 1054, 110, 999, "4.0"},
      {"bearing Y 2F", Floor2F, WallClass::Bearing, DirY, {128, 896, 128, 800, 40}, 126, 962, 131, 1054, 110, 999, "4.0"},
      {"quasi Y 1F", Floor1F, WallClass::Quasi, DirY, {128, 896, 128, 800, 900}, 126, 962, 131, 1054, 106, 999, "0.90"},
      {"quasi Y 2F", Floor2F, WallClass::Quasi, DirY, {128, 896, 128, 800, 900}, 126, 962, 131, 1054, 110, 999, "0.90"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto p = CalcProject();
    SetTable(*p, k.f, k.c, k.d, {k.wall});
    RecordingCanvas canvas;
    DrawWallBars(canvas, *p, k.f, k.c, k.d);
    const auto& calls = canvas.Calls();
    ASSERT_EQ(calls.size(), 2u);
    const CanvasCall& bar = calls[0];
    ASSERT_EQ(bar.Op, CanvasOp::Rectangle);
    EXPECT_EQ(QRect(QPoint(bar.X1, bar.Y1), QPoint(bar.X2, bar.Y2)), QRect(QPoint(k.l, k.t), QPoint(k.r, k.b)));
    const bool bearing = k.c == WallClass::Bearing;
    EXPECT_EQ(bar.Pen, (CanvasPen{bearing ? clBlack : clNavy, 1, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(bar.Brush, (CanvasBrush{bearing ? clGray : clNavy, BrushStyle::Solid}));

    const CanvasCall& label = calls[1];
    ASSERT_EQ(label.Op, CanvasOp::Text);
    EXPECT_EQ(label.Text, QString::fromLatin1(k.label));
    EXPECT_EQ(QPoint(label.X1, label.Y1), QPoint(k.lx, k.ly));
    EXPECT_EQ(label.Font, (CanvasFont{kPlanTextFace, 9, clBlack}));
    if (bearing)
      EXPECT_EQ(label.Brush.Style, BrushStyle::Clear);
    else
      EXPECT_EQ(label.Brush, (CanvasBrush{clSilver, BrushStyle::Solid}));
  }
}

// Entries past the count are not drawn, and a count out of range draws no more
// than the table holds.
TEST(WallQuantityPages, BarsStopAtTheCount) {
  auto p = CalcProject();
  SetTable(*p, Floor1F, WallClass::Bearing, DirX, {{64, 128, 160, 128, 25}, {64, 160, 160, 160, 25}});
  p->Calc.BearingWallCount[Floor1F][DirX] = 1;
  RecordingCanvas one;
  DrawWallBars(one, *p, Floor1F, WallClass::Bearing, DirX);
  EXPECT_EQ(Of(one.Calls(), CanvasOp::Rectangle).size(), 1u);
  p->Calc.BearingWallCount[Floor1F][DirX] = 500;
  RecordingCanvas all;
  DrawWallBars(all, *p, Floor1F, WallClass::Bearing, DirX);
  EXPECT_EQ(Of(all.Calls(), CanvasOp::Rectangle).size(), static_cast<std::size_t>(kWallTableCapacity));
  p->Calc.BearingWallCount[Floor1F][DirX] = -3;
  RecordingCanvas none;
  DrawWallBars(none, *p, Floor1F, WallClass::Bearing, DirX);
  EXPECT_TRUE(none.Calls().empty());
}

// The X table: staggered lines 1 (Y27, y 192), 2 and 109 (Y0, y 1056), the
// kind's multiplier and total in its column, the line quantities and the blue
// floor total; everything in 9 pt on a clear brush in the labels' face.
TEST(WallQuantityPages, XTable) {
  auto p = CalcProject();
  SetTable(*p, Floor1F, WallClass::Bearing, DirX,
           {{64, 32, 128, 32, 25}, {64, 40, 128, 40, 25}, {64, 896, 128, 896, 25}});
  RefreshWallQuantityPage(*p, Floor1F, WallClass::Bearing);
  RecordingCanvas canvas;
  WriteWallTally(canvas, *p, Floor1F, WallClass::Bearing, DirX);
  EXPECT_EQ(TextPlaces(canvas.Calls()), (QStringList{
                                            "864 192 1.82",   // line 1
                                            "888 200 1.82",   // line 2, the even sub-column
                                            "864 1056 1.82",  // line 109
                                            "864 1072 5.46",  // kind total
                                            "864 172 2.5",    // multiplier
                                            "919 192 4.55",
                                            "943 200 4.55",
                                            "919 1056 4.55",
                                            "919 1072 13.65",  // floor total
                                        }));
  const auto texts = Of(canvas.Calls(), CanvasOp::Text);
  for (const auto& t : texts) {
    EXPECT_EQ(t.Font.Size, 9);
    EXPECT_EQ(t.Brush.Style, BrushStyle::Clear);
  }
  EXPECT_EQ(texts.back().Font.Color, clBlue);
  EXPECT_EQ(texts[texts.size() - 2].Font.Color, clBlack);
  EXPECT_EQ(canvas.Font().Color, clBlack) << "the colour goes back to black";
}

// The Y table: four lines in a row stand as stairs falling to the left, line 1
// at X0 and line 77 at X19; the multiplier left, the total right, the floor
// total in blue.
TEST(WallQuantityPages, YTable) {
  auto p = CalcProject();
  // Y walls on vertical lines 1 (x 64), 2, 3, 4 and 77 (x 672), Y0 to Y2.
  std::vector<Wall> walls;
  for (int x : {64, 72, 80, 88, 672}) walls.push_back({x, 896, x, 832, 900});
  SetTable(*p, Floor2F, WallClass::Quasi, DirY, walls);
  RefreshWallQuantityPage(*p, Floor2F, WallClass::Quasi);
  RecordingCanvas canvas;
  WriteWallTally(canvas, *p, Floor2F, WallClass::Quasi, DirY);
  // The first kind's row: R = 39.
  EXPECT_EQ(TextPlaces(canvas.Calls()), (QStringList{
                                            "64 83 1.82", "72 72 1.82", "80 61 1.82", "88 50 1.82", "672 83 1.82",
                                            "710 50 9.10", "16 50 0.90",  // total, multiplier "0.00"
                                            "64 36 1.64", "72 25 1.64", "80 14 1.64", "88 3 1.64", "672 36 1.64",
                                            "710 3 8.19",  // the kind total times its multiplier
                                        }));
  EXPECT_EQ(Of(canvas.Calls(), CanvasOp::Text).back().Font.Color, clBlue);
}

// Four kinds in a direction: the fourth X column at x 696 between the plan and
// the frame, the fourth Y row at R = 174 running into the plan; nothing clipped.
TEST(WallQuantityPages, FourthKind) {
  auto p = CalcProject();
  SetTable(*p, Floor1F, WallClass::Bearing, DirX,
           {{64, 32, 96, 32, 10}, {64, 64, 96, 64, 20}, {64, 96, 96, 96, 30}, {64, 128, 96, 128, 40}});
  SetTable(*p, Floor1F, WallClass::Bearing, DirY,
           {{64, 896, 64, 864, 10}, {96, 896, 96, 864, 20}, {128, 896, 128, 864, 30}, {160, 896, 160, 864, 40}});
  RefreshWallQuantityPage(*p, Floor1F, WallClass::Bearing);
  const QStringList texts = TextPlaces(PageCalls(*p, Floor1F, WallClass::Bearing));
  for (const char* t : {"864 172 1.0", "808 172 2.0", "752 172 3.0", "696 172 4.0", "696 1072 0.91",
                        "16 50 1.0", "16 95 2.0", "16 140 3.0", "16 185 4.0", "710 185 0.91"})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
}

// A page with no walls: the background and the blue X floor total "0.00", no more.
TEST(WallQuantityPages, EmptyPage) {
  for (WallClass c : {WallClass::Bearing, WallClass::Quasi})
    for (Floor f : {Floor1F, Floor2F}) {
      auto p = CalcProject();
      RefreshWallQuantityPage(*p, f, c);
      const auto calls = PageCalls(*p, f, c);
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(TextPlaces(calls), QStringList{"919 1072 0.00"});
      EXPECT_EQ(calls[0].Font.Color, clBlue);
    }
}

// Paint order: background, X bars, Y bars, X table, Y table; the tables in the
// face the labels left.
TEST(WallQuantityPages, PaintOrder) {
  auto p = CalcProject();
  SetTable(*p, Floor1F, WallClass::Quasi, DirX, {{64, 128, 160, 128, 1200}});
  SetTable(*p, Floor1F, WallClass::Quasi, DirY, {{128, 896, 128, 800, 900}});
  RefreshWallQuantityPage(*p, Floor1F, WallClass::Quasi);
  const QStringList texts = TextPlaces(PageCalls(*p, Floor1F, WallClass::Quasi));
  EXPECT_EQ(texts, (QStringList{
                       "100 273 1.20", "106 999 0.90",                  // bar labels, X then Y
                       "864 288 2.73", "864 1072 2.73", "864 172 1.20", "919 288 3.28",
                       "919 1072 3.28",                                 // X table
                       "128 83 2.73", "710 50 2.73", "16 50 0.90", "128 36 2.46",
                       "710 3 2.46",                                    // Y table
                   }));
  for (const auto& t : Of(PageCalls(*p, Floor1F, WallClass::Quasi), CanvasOp::Text))
    EXPECT_EQ(t.Font.Name, kPlanTextFace);
}

}  // namespace
