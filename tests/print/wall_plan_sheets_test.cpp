// The wall plans 壁量-2/6 and 壁量-4/8 put every placed item, label, legend and table where the worked
// examples say, whatever kind or text the project holds; recorded on a print target, core only.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "DrawingRules.h"
#include "TextRules.h"
#include "file/ProjectFile.h"
#include "model/ProjectData.h"
#include "print/WallPlanSheets.h"

namespace {

std::vector<Point> Corners(const CanvasCall& c) {
  std::vector<Point> out;
  for (const QPoint& q : c.Points) out.push_back({q.x(), q.y()});
  return out;
}

// Width 3360 prints at s = 1, 4792 at s = 1.4, 3600 at s = 3600 / 3360.
const RecordingCanvas& PrintPlan(RecordingPrintTarget& t, ProjectData& p, Floor f, WallPlanClass cls,
                                 int width = 3360) {
  t.WidthPortrait = width;
  EXPECT_TRUE(PrintWallPlan(t, p, f, cls, QStringLiteral("見本")));
  return PageOf(t);
}

// The calls after the plan grid, whose last call is its label "Y0".
std::vector<CanvasCall> ItemCalls(const RecordingCanvas& page) {
  const auto& calls = page.Calls();
  std::size_t from = 0;
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (calls[i].Op == CanvasOp::Text && calls[i].Text == QStringLiteral("Y0")) from = i + 1;
  return {calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end()};
}

// The texts written at height y, in order.
QStringList TextsAt(const RecordingCanvas& page, int y) {
  QStringList out;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Text))
    if (c.Y1 == y) out << c.Text;
  return out;
}

std::vector<CanvasCall> Only(const std::vector<CanvasCall>& calls, CanvasOp op) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : calls)
    if (c.Op == op) out.push_back(c);
  return out;
}

// The 7 pt labels of the plan's items.
std::vector<CanvasCall> Labels(const std::vector<CanvasCall>& calls) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : Only(calls, CanvasOp::Text))
    if (c.Font.Size == 7) out.push_back(c);
  return out;
}

PlacedWall Wall(int x1, int y1, int x2, int y2, int kind = 1, int attr = 0) { return {x1, y1, x2, y2, kind, attr, 0}; }

void Place(PerFloorDir<PlacedWallList>& lists, PerFloorDir<int>& counts, Floor f, Dir d, const PlacedWall& w) {
  int& n = counts[f][d];
  lists[f][d][static_cast<std::size_t>(++n)] = w;
}

// --- Braces ---

// One brace on the lower floor, nothing else placed. Worked by hand:
// Px = Round((x × 3.135 + 59.38) s), Py = Round((y × 3.135 + 449.69) s).
// s = 1: along X (64, 896)–(96, 896): Px1 = Round(260.02) = 260, Px2 = Round(360.34) = 360, y = Round(3258.65) = 3259;
//   n = Trunc((100 − 24) / 20) = 3, strokes from 260 + 20b to + 12; H = Round(260 + 50) = 310;
//   label at (310 − 60, 3259 + 24).
//   along Y (64, 896)–(64, 864): x = 260, Py1 = 3259, Py2 = Round(3158.33) = 3158; n = Trunc((101 − 24) / 20) = 3,
//   strokes from 3259 − 20b to − 8; G = Round(3158 + 50.5) = 3208 (half to even); label at (260 + 42, 3208 − 21).
// s = 1.4: along X Px1 = Round(364.028) = 364, Px2 = Round(504.476) = 504, y = Round(4562.11) = 4562;
//   T(20) = 28, T(12) = 16, T(5) = 7; n = Trunc((140 − 33.6) / 28) = 3; H = 364 + 70 = 434;
//   R(12) = Round(16.8) = 17, R(24) = Round(33.6) = 34 (T would give 16 and 33); label (434 − R(84), 4562 + 34).
//   along Y Py2 = Round(4421.662) = 4422; n = Trunc((140 − 33.6) / 28) = 3, strokes from 4562 − T(20b) to − T(11.2);
//   T(6) = 8; G = 4422 + 70 = 4492; label (364 + R(58.8), 4492 − R(29.4)) = (423, 4463).
struct BraceCase {
  const char* name;
  int width;
  Dir dir;
  int type, attr;
  std::vector<Box> strokes;
  int strokePen;
  std::vector<Point> polygon;
  const char* label;
  Point labelAt;
};

const BraceCase kBraces[] = {
    {"XSingleRising", 3360, DirX, 1, 1,
     {{280, 3264, 292, 3254}, {300, 3264, 312, 3254}, {320, 3264, 332, 3254}}, 4,
     {{322, 3235}, {298, 3283}, {322, 3283}}, "90", {250, 3283}},
    {"XSingleFalling", 3360, DirX, 4, 2,
     {{280, 3254, 292, 3264}, {300, 3254, 312, 3264}, {320, 3254, 332, 3264}}, 4,
     {{298, 3235}, {322, 3283}, {298, 3283}}, "15", {250, 3283}},
    {"XCrossed", 3360, DirX, 6, 3,
     {{280, 3265, 292, 3253}, {300, 3265, 312, 3253}, {320, 3265, 332, 3253},
      {280, 3253, 292, 3265}, {300, 3253, 312, 3265}, {320, 3253, 332, 3265}}, 2,
     {{322, 3235}, {298, 3235}, {322, 3283}, {298, 3283}}, "45", {250, 3283}},
    {"XSingleTypeCrossedAttr", 3360, DirX, 2, 3, {}, 0, {}, "45", {250, 3283}},
    {"XCrossedTypeSingleAttr", 3360, DirX, 5, 1, {}, 0, {}, "90", {250, 3283}},
    {"XNoDirection", 3360, DirX, 1, 0, {}, 0, {}, "90", {250, 3283}},
    {"XTypeNine", 3360, DirX, 9, 1, {}, 0, {}, "?", {250, 3283}},
    {"XTypeZeroCrossed", 3360, DirX, 0, 3, {}, 0, {}, "?", {250, 3283}},
    {"YSingle", 3360, DirY, 3, 1,
     {{265, 3239, 255, 3231}, {265, 3219, 255, 3211}, {265, 3199, 255, 3191}}, 4,
     {{236, 3196}, {284, 3220}, {284, 3196}}, "30", {302, 3187}},
    {"YSingleOtherEnd", 3360, DirY, 1, 2,
     {{255, 3239, 265, 3231}, {255, 3219, 265, 3211}, {255, 3199, 265, 3191}}, 4,
     {{236, 3220}, {284, 3220}, {284, 3196}}, "90", {302, 3187}},
    {"YCrossed", 3360, DirY, 8, 3,
     {{254, 3239, 266, 3231}, {254, 3219, 266, 3211}, {254, 3199, 266, 3191},
      {266, 3239, 254, 3231}, {266, 3219, 254, 3211}, {266, 3199, 254, 3191}}, 2,
     {{236, 3196}, {236, 3220}, {284, 3196}, {284, 3220}}, "15", {302, 3187}},
    {"YSingleTypeCrossedAttr", 3360, DirY, 4, 3, {}, 0, {}, "15", {302, 3187}},
    {"XSingleAt1_4", 4792, DirX, 1, 1,
     {{392, 4569, 408, 4555}, {420, 4569, 436, 4555}, {448, 4569, 464, 4555}}, 4,
     {{451, 4528}, {417, 4596}, {451, 4596}}, "90", {350, 4596}},
    {"YCrossedAt1_4", 4792, DirY, 5, 3,
     {{356, 4534, 372, 4523}, {356, 4506, 372, 4495}, {356, 4478, 372, 4467},
      {372, 4534, 356, 4523}, {372, 4506, 356, 4495}, {372, 4478, 356, 4467}}, 2,
     {{330, 4475}, {330, 4509}, {398, 4475}, {398, 4509}}, "90", {423, 4463}},
};

class Braces : public testing::TestWithParam<BraceCase> {};

TEST_P(Braces, HatchFigureAndLabel) {
  const BraceCase& bc = GetParam();
  ProjectData p;
  const PlacedWall w = bc.dir == DirX ? Wall(64, 896, 96, 896, bc.type, bc.attr) : Wall(64, 896, 64, 864, bc.type, bc.attr);
  Place(p.Braces, p.BraceCount, Floor1F, bc.dir, w);
  RecordingPrintTarget t;
  const auto items = ItemCalls(PrintPlan(t, p, Floor1F, WallPlanClass::Bearing, bc.width));

  // Before the table: the strokes, the figure, the label.
  std::vector<Box> strokes;
  for (const CanvasCall& c : Only(items, CanvasOp::Line)) {
    if (c.Pen.Width == 3) break;  // the table's rules
    strokes.push_back(BoxOf(c));
    EXPECT_EQ(c.Pen, (CanvasPen{clBlack, bc.strokePen, PenStyle::Solid, PenMode::Copy}));
  }
  EXPECT_EQ(strokes, bc.strokes);
  const auto polygons = Only(items, CanvasOp::Polygon);
  if (bc.polygon.empty()) {
    EXPECT_TRUE(polygons.empty());
  } else {
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(Corners(polygons[0]), bc.polygon);
    EXPECT_EQ(polygons[0].Brush, (CanvasBrush{clYellow, BrushStyle::Solid}));
    EXPECT_EQ(polygons[0].Pen, (CanvasPen{clBlack, 1, PenStyle::Solid, PenMode::Copy}));
  }
  const auto labels = Labels(items);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].Text, QString::fromUtf8(bc.label));
  EXPECT_EQ(At(labels[0]), bc.labelAt);
  EXPECT_EQ(labels[0].Brush, (CanvasBrush{clWhite, BrushStyle::Solid}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Braces, testing::ValuesIn(kBraces),
                         [](const testing::TestParamInfo<BraceCase>& i) { return std::string(i.param.name); });

// At W = 3600 (s = 15/14, T(20) = 21) the two directions' stroke rules part: along X stroke b starts at
// Px1 + 21b, along Y at Py1 − Trunc(20b × 15/14), so the third stroke stands at −64, not −63.
//   X (64, 896)–(192, 896): Px1 = Round(278.59) = 279, Px2 = Round(708.54) = 709; n = Trunc((430 − 25.71) / 21) = 19.
//   Y (64, 896)–(64, 768):  Py1 = Round(3491.41) = 3491, Py2 = Round(3061.46) = 3061; n = 19;
//   starts 3491 − 21, − 42, − 64, − 85, − 107, − 128.
TEST(BraceStrokes, AlongXAndYPartAtAnOddScale) {
  ProjectData p;
  Place(p.Braces, p.BraceCount, Floor2F, DirX, Wall(64, 896, 192, 896, 1, 1));
  Place(p.Braces, p.BraceCount, Floor2F, DirY, Wall(64, 896, 64, 768, 1, 1));
  RecordingPrintTarget t;
  const auto lines = Only(ItemCalls(PrintPlan(t, p, Floor2F, WallPlanClass::Bearing, 3600)), CanvasOp::Line);
  ASSERT_EQ(lines.size(), 38u);
  for (int b = 1; b <= 19; ++b) {
    const CanvasCall& c = lines[static_cast<std::size_t>(b - 1)];
    EXPECT_EQ(c.X1, 279 + 21 * b) << b;
    EXPECT_EQ(c.X2, 279 + 21 * b + 12) << b;
  }
  const std::array<int, 6> ys{3470, 3449, 3427, 3406, 3384, 3363};
  for (std::size_t b = 0; b < ys.size(); ++b) {
    EXPECT_EQ(lines[19 + b].Y1, ys[b]) << b + 1;
    EXPECT_EQ(lines[19 + b].Y2, ys[b] - 8) << b + 1;  // T(8), not T(12)
  }
}

// --- Double-line walls ---

// One wall per case, worked by hand. s = 1: (64, 896) → (260, 3259), (192, 896) → (661, 3259),
// (64, 608) → (260, 2356); s = 1.4: (364, 4562), (926, 4562), (364, 3298).
// Along X: lines at y ± T(6) from Px1 + T(10) to Px2 − T(10); label at Round(Px1 − T(36) + (Px2 − Px1) / 2):
//   s = 1: 260 − 36 + 200.5 = 424.5 → 424 (half to even), y 3259 + 12; s = 1.4: 364 − 50 + 281 = 595, y 4562 + 16.
// Along Y: lines at x − T(6) and x + T(8) from Py1 − T(10) to Py2 + T(10); label at x − T(66),
//   Round(Py1 − T(27) + (Py2 − Py1) / 2): s = 1: 3232 − 451.5 = 2780.5 → 2780; s = 1.4: 4525 − 632 = 3893.
// The quasi wall's second label stands T(40) lower (40 at s = 1, 56 at 1.4), or, where the first label's cell is
// taller than that (7 pt at 600 dpi: 58 pixels), under it with a tenth of an em between them: 58 + 6 = 64.
struct WallCase {
  const char* name;
  int width;
  Dir dir;
  Box line1, line2;
  Point label;
  int below;
};
const WallCase kWalls[] = {
    {"XAt1", 3360, DirX, {270, 3265, 651, 3265}, {270, 3253, 651, 3253}, {424, 3271}, 64},
    {"YAt1", 3360, DirY, {254, 3249, 254, 2366}, {268, 3249, 268, 2366}, {194, 2780}, 64},
    {"XAt1_4", 4792, DirX, {378, 4570, 912, 4570}, {378, 4554, 912, 4554}, {595, 4578}, 64},
    {"YAt1_4", 4792, DirY, {356, 4548, 356, 3312}, {375, 4548, 375, 3312}, {272, 3893}, 64},
};

class Walls : public testing::TestWithParam<WallCase> {};

TEST_P(Walls, PanelAndQuasiLinesAndLabels) {
  const WallCase& wc = GetParam();
  const PlacedWall w = wc.dir == DirX ? Wall(64, 896, 192, 896, 2, 60) : Wall(64, 896, 64, 608, 2, 60);
  ProjectData p;
  p.PanelWallMultiplier[2] = 2.5;
  p.PanelQuasiWallMultiplier[2] = 2.5;
  Place(p.PanelWalls, p.PanelWallCount, Floor2F, wc.dir, w);
  Place(p.PanelQuasiWalls, p.PanelQuasiWallCount, Floor2F, wc.dir, w);
  for (WallPlanClass cls : {WallPlanClass::Bearing, WallPlanClass::Quasi}) {
    SCOPED_TRACE(cls == WallPlanClass::Bearing ? "bearing" : "quasi");
    RecordingPrintTarget t;
    const auto items = ItemCalls(PrintPlan(t, p, Floor2F, cls, wc.width));
    const auto lines = Only(items, CanvasOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(BoxOf(lines[0]), wc.line1);
    EXPECT_EQ(BoxOf(lines[1]), wc.line2);
    EXPECT_EQ(lines[0].Pen, (CanvasPen{clBlack, 4, PenStyle::Solid, PenMode::Copy}));
    const auto labels = Labels(items);
    if (cls == WallPlanClass::Bearing) {
      ASSERT_EQ(labels.size(), 1u);
    } else {
      ASSERT_EQ(labels.size(), 2u);
      EXPECT_EQ(labels[1].Text, QStringLiteral("0.60"));
      EXPECT_EQ(At(labels[1]), (Point{wc.label[0], wc.label[1] + wc.below}));
    }
    EXPECT_EQ(labels[0].Text, QStringLiteral("2.5"));
    EXPECT_EQ(At(labels[0]), wc.label);
    EXPECT_EQ(labels[0].Brush, (CanvasBrush{clWhite, BrushStyle::Solid}));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Walls, testing::ValuesIn(kWalls),
                         [](const testing::TestParamInfo<WallCase>& i) { return std::string(i.param.name); });

// Labels come from the kind at print time: a changed multiplier changes every wall of its kind; kinds 5
// and 6 of the panel list are never set and print "0.0"; a kind with no multiplier prints "?".
TEST(WallLabels, PanelKindsFollowTheirMultiplier) {
  ProjectData p;
  p.PanelWallMultiplier = {9, 2.5, 1.0, 1.5, 4.0, 0, 0};
  const int kinds[] = {1, 2, 1, 5, 6, 0, 7, -1};
  int y = 64;
  for (int k : kinds) {
    Place(p.PanelWalls, p.PanelWallCount, Floor1F, DirX, Wall(64, y, 192, y, k));
    y += 32;
  }
  const auto labelTexts = [&] {
    RecordingPrintTarget t;
    QStringList out;
    for (const CanvasCall& c : Labels(ItemCalls(PrintPlan(t, p, Floor1F, WallPlanClass::Bearing)))) out << c.Text;
    return out;
  };
  EXPECT_EQ(labelTexts(), (QStringList{"2.5", "1.0", "2.5", "0.0", "0.0", "?", "?", "?"}));
  p.PanelWallMultiplier[1] = 3.75;
  EXPECT_EQ(labelTexts(), (QStringList{"3.8", "1.0", "3.8", "0.0", "0.0", "?", "?", "?"}));
}

// Labels that would run into one drawn before them, printed as the PDF prints (A4, 600 dpi, s = 4792 / 3360): the
// multipliers of an X wall ending at a corner and of a Y wall going down from it, one module each, and a brace's
// size under the multiplier of the panel wall on its line. Where an item alone puts its label is the layout's place;
// together, the label drawn first keeps it and the later one moves along one of its ways (along its item, or away
// from it) by no more than its own width and the gap; no two labels of the plan run into each other.
TEST(WallLabels, LabelsThatWouldMeetMoveTheLeastThatClears) {
  const PlacedWall cornerX = Wall(64, 64, 96, 64, 1), cornerY = Wall(96, 96, 96, 64, 1);
  const PlacedWall panel = Wall(192, 256, 256, 256, 1), brace = Wall(192, 256, 256, 256, 2, 1);
  const auto print = [](const std::vector<std::pair<Dir, PlacedWall>>& walls, const PlacedWall* braceX) {
    auto p = std::make_unique<ProjectData>();
    p->PanelWallMultiplier = {0, 3.7, 0, 0, 0, 0, 0};
    for (const auto& [d, w] : walls) Place(p->PanelWalls, p->PanelWallCount, Floor1F, d, w);
    if (braceX) Place(p->Braces, p->BraceCount, Floor1F, DirX, *braceX);
    auto t = std::make_unique<RecordingPrintTarget>();
    t->Dpi = 600;
    PrintPlan(*t, *p, Floor1F, WallPlanClass::Bearing, 4792);
    return t;
  };
  const auto labelsOf = [](const RecordingPrintTarget& t) { return Labels(ItemCalls(PageOf(t))); };
  const auto alone = [&](Dir d, const PlacedWall& w) { return At(labelsOf(*print({{d, w}}, nullptr)).at(0)); };
  const Point cornerXAlone = alone(DirX, cornerX), cornerYAlone = alone(DirY, cornerY), panelAlone = alone(DirX, panel);
  const Point braceAlone = At(labelsOf(*print({}, &brace)).at(0));

  const auto all = print({{DirX, cornerX}, {DirY, cornerY}, {DirX, panel}}, &brace);
  const auto labels = labelsOf(*all);
  // The X walls' labels first, then the Y wall's, then the brace's.
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(At(labels[0]), cornerXAlone);
  EXPECT_EQ(At(labels[1]), panelAlone);
  const std::vector<TextCell> cells = TextCells(PageOf(*all), all->Dpi);
  const auto width = [&](const CanvasCall& c) {
    for (const TextCell& cell : cells)
      if (cell.at == QPoint(c.X1, c.Y1) && cell.text == c.Text) return cell.box.width() + RowGap(cell.em);
    return -1;
  };
  // The Y wall's multiplier: up, down or further left; the brace's size: left, right or further down.
  const Point y = At(labels[2]), b = At(labels[3]);
  EXPECT_NE(y, cornerYAlone);
  EXPECT_TRUE((y[0] == cornerYAlone[0] || (y[1] == cornerYAlone[1] && y[0] < cornerYAlone[0])));
  EXPECT_LE(std::abs(y[0] - cornerYAlone[0]) + std::abs(y[1] - cornerYAlone[1]), width(labels[2]));
  EXPECT_NE(b, braceAlone);
  EXPECT_TRUE((b[1] == braceAlone[1] || (b[0] == braceAlone[0] && b[1] > braceAlone[1])));
  EXPECT_LE(std::abs(b[0] - braceAlone[0]) + std::abs(b[1] - braceAlone[1]), width(labels[3]));
  std::vector<TextCell> plan;
  for (const TextCell& cell : cells)
    if (PageOf(*all).Calls()[cell.order].Font.Size == 7) plan.push_back(cell);
  ASSERT_EQ(plan.size(), 4u);
  for (std::size_t k = 0; k < plan.size(); ++k)
    for (std::size_t j = k + 1; j < plan.size(); ++j)
      EXPECT_FALSE(RunInto(plan[k], plan[j])) << Where(plan[k]) << " and " << Where(plan[j]);
  // Alone, the corner's and the line's labels would have run into each other.
  const auto cell = [&](const CanvasCall& c, Point at) {
    TextCell moved = *std::find_if(cells.begin(), cells.end(), [&](const TextCell& x) { return x.at == QPoint(c.X1, c.Y1); });
    moved.box.moveTo(moved.box.topLeft() + QPoint(at[0] - c.X1, at[1] - c.Y1));
    return moved;
  };
  EXPECT_TRUE(RunInto(cell(labels[0], cornerXAlone), cell(labels[2], cornerYAlone)));
  EXPECT_TRUE(RunInto(cell(labels[1], panelAlone), cell(labels[3], braceAlone)));
}

// A brace on a wall of one module whose room is walled below and on the left, printed as the PDF prints: its size
// runs into the wall's multiplier; the texts alone would send it down under the multiplier (left, the room's left wall's
// multiplier stands in its way), onto the lines of the room's lower wall and its columns. It goes right of the
// multiplier instead, a quarter em clear, at its own height: no other item's drawing is under it there.
TEST(WallLabels, BraceSizeKeepsOffTheNextRowsWall) {
  auto p = std::make_unique<ProjectData>();
  p->PanelWallMultiplier = {0, 3.7, 2.5, 0, 0, 0, 0};
  Place(p->PanelWalls, p->PanelWallCount, Floor1F, DirX, Wall(64, 256, 96, 256, 1));
  Place(p->PanelWalls, p->PanelWallCount, Floor1F, DirX, Wall(64, 288, 96, 288, 1));
  Place(p->PanelWalls, p->PanelWallCount, Floor1F, DirY, Wall(64, 288, 64, 256, 2));
  Place(p->Braces, p->BraceCount, Floor1F, DirX, Wall(64, 256, 96, 256, 2, 1));
  int& n = p->ColumnCount[Floor1F];
  for (const auto& [x, y] : {std::pair{64, 256}, {96, 256}, {64, 288}, {96, 288}})
    p->Columns[Floor1F][static_cast<std::size_t>(++n)] = {x, y, 2, 0, 0, 0};
  RecordingPrintTarget t;
  t.Dpi = 600;
  const RecordingCanvas& page = PrintPlan(t, *p, Floor1F, WallPlanClass::Bearing, 4792);
  const auto labels = Labels(ItemCalls(page));
  ASSERT_EQ(labels.size(), 4u);
  ASSERT_EQ(labels[3].Text, QStringLiteral("45"));
  // The wall's line at the multiplier's height less T(12); the brace's size at its layout height, R(24) under the line.
  const long double s = PageScale(4792);
  const std::vector<TextCell> cells = TextCells(page, t.Dpi);
  const auto cellOf = [&](const CanvasCall& c) {
    return *std::find_if(cells.begin(), cells.end(), [&](const TextCell& x) { return x.at == QPoint(c.X1, c.Y1); });
  };
  const TextCell multiplier = cellOf(labels[0]);
  EXPECT_EQ(labels[0].Text, QStringLiteral("3.7"));
  const int line = labels[0].Y1 - TruncAt(12, s);
  EXPECT_EQ(At(labels[3]), (Point{multiplier.box.right() + 1 + (multiplier.em + 3) / 4, line + RoundAt(24, s)}));
  ExpectMovedLabelsOffOtherItems("壁量-2", page, t.Dpi, s, TruncAt(100, s));
  ExpectNoTextRunsIntoAnother("壁量-2", page, t.Dpi);
}

// Quasi labels: the kind's multiplier "0.0" and the reduction Attr / 100 "0.00"; a kind outside 1..4
// prints "?", never the label of the wall before it.
TEST(WallLabels, QuasiMultiplierAndReduction) {
  ProjectData p;
  p.PanelQuasiWallMultiplier = {9, 1.0, 2.5, 0.5, 1.5};
  const struct {
    int kind, attr;
    const char* a;
    const char* b;
  } cases[] = {{2, 60, "2.5", "0.60"}, {1, 100, "1.0", "1.00"}, {0, 50, "?", "0.50"},
               {4, 45, "1.5", "0.45"}, {7, 60, "?", "0.60"},  {3, 0, "0.5", "0.00"}};
  int x = 64;
  for (const auto& c : cases) {
    Place(p.PanelQuasiWalls, p.PanelQuasiWallCount, Floor2F, DirY, Wall(x, 896, x, 608, c.kind, c.attr));
    x += 64;
  }
  RecordingPrintTarget t;
  const auto labels = Labels(ItemCalls(PrintPlan(t, p, Floor2F, WallPlanClass::Quasi)));
  ASSERT_EQ(labels.size(), 2 * std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(labels[2 * i].Text, QString::fromUtf8(cases[i].a)) << i;
    EXPECT_EQ(labels[2 * i + 1].Text, QString::fromUtf8(cases[i].b)) << i;
  }
}

// --- Mud walls, columns, room names ---

// s = 1. Along X (64, 896)–(192, 896): three lines from 260 + 12 to 661 − 12 at 3259, 3259 + 3, 3259 − 3;
//   label at Round(260 + 3 + 200.5) = Round(463.5) = 464, 3259 − 51.
// Along Y (352, 896)–(352, 768): x = Round(1162.90) = 1163, Py1 = 3259, Py2 = Round(2857.37) = 2857; lines at
//   1163, 1166, 1160 from 3259 − 12 to 2857 + 12; label at 1163 − 50, Round(2857 − 60 + 201) = 2998.
TEST(MudWalls, LinesAndLabelsByType) {
  ProjectData p;
  Place(p.MudWalls, p.MudWallCount, Floor1F, DirX, Wall(64, 896, 192, 896, 1));
  Place(p.MudWalls, p.MudWallCount, Floor1F, DirY, Wall(352, 896, 352, 768, 2));
  Place(p.MudWalls, p.MudWallCount, Floor1F, DirY, Wall(352, 896, 352, 768, 3));
  Place(p.MudWalls, p.MudWallCount, Floor1F, DirY, Wall(352, 896, 352, 768, 4));
  Place(p.MudWalls, p.MudWallCount, Floor1F, DirY, Wall(352, 896, 352, 768, 0));
  RecordingPrintTarget t;
  const auto items = ItemCalls(PrintPlan(t, p, Floor1F, WallPlanClass::Bearing));
  std::vector<Box> lines;
  for (const CanvasCall& c : Only(items, CanvasOp::Line))
    if (c.Pen.Width == 1) lines.push_back(BoxOf(c));
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(std::vector<Box>(lines.begin(), lines.begin() + 6),
            (std::vector<Box>{{272, 3259, 649, 3259}, {272, 3262, 649, 3262}, {272, 3256, 649, 3256},
                              {1163, 3247, 1163, 2869}, {1166, 3247, 1166, 2869}, {1160, 3247, 1160, 2869}}));
  const auto labels = Labels(items);
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(At(labels[0]), (Point{464, 3208}));
  EXPECT_EQ(At(labels[1]), (Point{1113, 2998}));
  QStringList texts;
  for (const CanvasCall& c : labels) texts << c.Text;
  EXPECT_EQ(texts, (QStringList{"5)", "(5)", "(7)", "?", "?"}));
}

// Columns: only X ≥ 64 and Y ≥ 32; (64, 32) → (Round(260.02), Round(550.01)) ± T(12), pen 6, white.
// Room names: the position texts as integers, mapped; (128, 800) → (Round(460.66), Round(2957.69)).
// A name whose position is no integer is left out and the next one still prints.
TEST(PlanItems, ColumnFilterAndRoomNames) {
  ProjectData p;
  const PlanColumn cols[] = {{63, 100, 1}, {100, 31, 1}, {64, 32, 2}};
  for (const PlanColumn& c : cols) p.Columns[Floor1F][static_cast<std::size_t>(++p.ColumnCount[Floor1F])] = c;
  p.RoomNames[Floor1F][1] = {QStringLiteral("12.5"), QStringLiteral("800"), QStringLiteral("広間")};
  p.RoomNames[Floor1F][2] = {QStringLiteral("128"), QStringLiteral("8a"), QStringLiteral("納戸")};
  p.RoomNames[Floor1F][3] = {QStringLiteral("128"), QStringLiteral("800"), QStringLiteral("居間")};
  p.RoomNameCount[Floor1F] = 3;
  for (WallPlanClass cls : {WallPlanClass::Bearing, WallPlanClass::Quasi}) {
    RecordingPrintTarget t;
    const auto items = ItemCalls(PrintPlan(t, p, Floor1F, cls));
    const auto rects = Only(items, CanvasOp::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(BoxOf(rects[0]), (Box{248, 538, 272, 562}));
    EXPECT_EQ(rects[0].Pen, (CanvasPen{clBlack, 6, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(rects[0].Brush, (CanvasBrush{clWhite, BrushStyle::Solid}));
    const auto& page = PageOf(t);
    EXPECT_TRUE(TextCalls(page, QStringLiteral("広間")).empty());
    EXPECT_TRUE(TextCalls(page, QStringLiteral("納戸")).empty());
    if (cls == WallPlanClass::Bearing) {
      const CanvasCall name = OneText(page, QStringLiteral("居間"));
      EXPECT_EQ(At(name), (Point{461, 2958}));
      EXPECT_EQ(name.Font.Size, 8);
      EXPECT_EQ(name.Brush.Style, BrushStyle::Clear);
    } else {
      EXPECT_TRUE(TextCalls(page, QStringLiteral("居間")).empty());
    }
  }
}

// The quasi sheets draw columns, quasi walls, legend and tables only: no room name, mud wall or brace.
TEST(PlanItems, QuasiSheetsLeaveOutBearingItems) {
  ProjectData p;
  for (Floor f : {Floor1F, Floor2F}) {
    Place(p.Braces, p.BraceCount, f, DirX, Wall(64, 896, 192, 896, 1, 1));
    Place(p.MudWalls, p.MudWallCount, f, DirY, Wall(352, 896, 352, 768, 1));
    Place(p.PanelWalls, p.PanelWallCount, f, DirY, Wall(64, 896, 64, 768, 1));
    p.RoomNames[f][1] = {QStringLiteral("128"), QStringLiteral("800"), QStringLiteral("居間")};
    p.RoomNameCount[f] = 1;
    RecordingPrintTarget t;
    const auto items = ItemCalls(PrintPlan(t, p, f, WallPlanClass::Quasi));
    EXPECT_TRUE(Only(items, CanvasOp::Polygon).empty());
    EXPECT_TRUE(Labels(items).empty());
    EXPECT_TRUE(TextCalls(PageOf(t), QStringLiteral("居間")).empty());
    for (const CanvasCall& c : Only(items, CanvasOp::Line)) EXPECT_EQ(c.Pen.Width, 1);  // table rules only
  }
}

// Counts are used within 0..capacity: a negative count draws nothing, one beyond it the full list.
TEST(PlanItems, CountsOutsideTheirRange) {
  ProjectData p;
  p.PanelWallCount[Floor2F][DirX] = -4;
  p.BraceCount[Floor2F][DirY] = 1000;
  p.RoomNameCount[Floor2F] = 51;
  RecordingPrintTarget t;
  const auto items = ItemCalls(PrintPlan(t, p, Floor2F, WallPlanClass::Bearing));
  EXPECT_EQ(Labels(items).size(), 100u);  // the hundred brace slots, type 0: "?"
  EXPECT_EQ(Only(items, CanvasOp::Text).size(), 100u + 50);  // and the fifty room names "0" at (0, 0)
}

// --- Legends ---

struct LegendCase {
  const char* name;
  Floor floor;
  WallPlanClass cls;
  int columnPen, wallPen;
  int triangleOutline;  // 0: no brace entries
  std::vector<std::pair<const char*, Point>> texts;
};
const LegendCase kLegends[] = {
    {"Bearing1F", Floor1F, WallPlanClass::Bearing, 3, 4, 2,
     {{"柱を示す", {2550, 585}}, {"面材耐力壁を示す。", {2550, 704}}, {"添え数字は壁倍率", {2550, 764}},
      {"片筋カイ。添数字はサイズ", {2550, 824}}, {"たすき筋カイ。添数字はサイズ", {2550, 884}},
      {"土壁。添数字は厚さ", {2550, 944}}, {"片括弧は片面塗り", {2550, 1004}}, {"両括弧は両面塗り", {2550, 1064}}}},
    {"Bearing2F", Floor2F, WallPlanClass::Bearing, 3, 4, 1, {{"柱を示す", {2550, 585}}}},
    {"Quasi1F", Floor1F, WallPlanClass::Quasi, 4, 6, 0,
     {{"柱を示す", {2550, 585}}, {"面材準耐力壁等を示す。", {2550, 734}}, {"添え数字は壁倍率", {2550, 794}},
      {"低減係数", {2810, 854}}}},
    {"Quasi2F", Floor2F, WallPlanClass::Quasi, 4, 6, 0, {{"低減係数", {2810, 854}}}},
};

class Legends : public testing::TestWithParam<LegendCase> {};

TEST_P(Legends, SymbolsPensAndTexts) {
  const LegendCase& lc = GetParam();
  ProjectData p;
  RecordingPrintTarget t;
  const RecordingCanvas& page = PrintPlan(t, p, lc.floor, lc.cls);
  EXPECT_EQ(At(OneText(page, QStringLiteral("凡例"))), (Point{2400, 500}));
  EXPECT_EQ(OneText(page, QStringLiteral("凡例")).Brush.Style, BrushStyle::Clear);
  for (const auto& [text, at] : lc.texts) {
    // The first of its text: the quasi sheet's reduction table has its own "低減係数".
    const auto calls = TextCalls(page, QString::fromUtf8(text));
    ASSERT_FALSE(calls.empty()) << text;
    const CanvasCall& c = calls.front();
    EXPECT_EQ(At(c), at) << text;
    EXPECT_EQ(c.Font.Size, 9) << text;
    EXPECT_EQ(c.Brush, (CanvasBrush{clWhite, BrushStyle::Solid})) << text;
  }
  const auto rects = page.CallsOf(CanvasOp::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(BoxOf(rects[0]), (Box{2430, 605, 2460, 635}));
  EXPECT_EQ(rects[0].Pen.Width, lc.columnPen);
  // The legend's solid lines stand before the grid; the first two are the wall sample.
  std::vector<CanvasCall> solid;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Line))
    if (c.Pen.Style == PenStyle::Solid && c.Y1 < 1100) solid.push_back(c);
  ASSERT_GE(solid.size(), 2u);
  EXPECT_EQ(BoxOf(solid[0]), (Box{2420, 740, 2520, 740}));
  EXPECT_EQ(BoxOf(solid[1]), (Box{2420, 755, 2520, 755}));
  EXPECT_EQ(solid[0].Pen.Width, lc.wallPen);
  const auto polygons = page.CallsOf(CanvasOp::Polygon);
  if (lc.triangleOutline == 0) {
    EXPECT_EQ(solid.size(), 2u);
    EXPECT_TRUE(polygons.empty());
    return;
  }
  // Brace samples: five strokes each (the crossed one twice), pen 2; then the mud wall's three lines, pen 6.
  ASSERT_EQ(solid.size(), 2u + 5 + 10 + 3);
  EXPECT_EQ(BoxOf(solid[2]), (Box{2420, 861, 2430, 855}));
  EXPECT_EQ(BoxOf(solid[6]), (Box{2500, 861, 2510, 855}));
  EXPECT_EQ(BoxOf(solid[7]), (Box{2420, 923, 2430, 913}));
  EXPECT_EQ(BoxOf(solid[12]), (Box{2420, 913, 2430, 923}));
  EXPECT_EQ(solid[12].Pen.Width, 2);
  EXPECT_EQ(BoxOf(solid[19]), (Box{2420, 982, 2520, 982}));
  EXPECT_EQ(solid[19].Pen.Width, 6);
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(Corners(polygons[0]), (std::vector<Point>{{2472, 834}, {2448, 882}, {2472, 882}}));
  EXPECT_EQ(polygons[0].Pen.Width, lc.triangleOutline);
  EXPECT_EQ(Corners(polygons[1]), (std::vector<Point>{{2472, 894}, {2448, 894}, {2472, 942}, {2448, 942}}));
  EXPECT_EQ(polygons[1].Pen.Width, 1);
  for (const CanvasCall& c : polygons) EXPECT_EQ(c.Brush, (CanvasBrush{clYellow, BrushStyle::Solid}));
}

INSTANTIATE_TEST_SUITE_P(Sheets, Legends, testing::ValuesIn(kLegends),
                         [](const testing::TestParamInfo<LegendCase>& i) { return std::string(i.param.name); });

// At s = 1.4 the triangle's corners are Round(2460 × 1.4) ± Round(12 × 1.4) = 3444 ± 17 and
// Round(858 × 1.4) ± Round(24 × 1.4) = 1201 ± 34, where truncation would give 16 and 33.
TEST(LegendAt1_4, TriangleCornersAreRounded) {
  ProjectData p;
  RecordingPrintTarget t;
  const auto polygons = PrintPlan(t, p, Floor1F, WallPlanClass::Bearing, 4792).CallsOf(CanvasOp::Polygon);
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(Corners(polygons[0]), (std::vector<Point>{{3461, 1167}, {3427, 1235}, {3461, 1235}}));
}

// --- Tables ---

// A floor with nothing placed prints frame, legend and grid; the lower floor's sheets add their tables.
TEST(Tables, OnTheLowerFloorOnly) {
  const struct {
    Floor floor;
    WallPlanClass cls;
    const char* heading;
    bool table, reduction;
  } cases[] = {
      {Floor1F, WallPlanClass::Bearing, "■面材耐力壁の仕様と壁倍率", true, false},
      {Floor2F, WallPlanClass::Bearing, "■面材耐力壁の仕様と壁倍率", false, false},
      {Floor1F, WallPlanClass::Quasi, "■準耐力壁等の仕様と壁倍率", true, true},
      {Floor2F, WallPlanClass::Quasi, "■準耐力壁等の仕様と壁倍率", false, false},
  };
  for (const auto& c : cases) {
    ProjectData p;
    RecordingPrintTarget t;
    const RecordingCanvas& page = PrintPlan(t, p, c.floor, c.cls);
    SCOPED_TRACE(c.heading);
    EXPECT_EQ(TextCalls(page, QString::fromUtf8(c.heading)).size(), c.table ? 1u : 0u);
    EXPECT_EQ(TextCalls(page, QStringLiteral("■開口低減")).size(), c.reduction ? 1u : 0u);
    EXPECT_EQ(LinesOf(page, PenStyle::Dot).size(), 96u);  // the grid
    const auto items = ItemCalls(page);
    EXPECT_EQ(Only(items, CanvasOp::Line).size(), c.table ? 21u : 0u);
    EXPECT_TRUE(Only(items, CanvasOp::Rectangle).empty());
  }
}

// The rules at s = 1: columns c(j) = 360 + 170j, rows r(k) = 3300 + 40k, ends ± 60 across and − 50 down;
// pen 3 on the bearing sheet, pen 1 on the quasi sheet.
TEST(Tables, RulesOfTheSpecificationTable) {
  for (WallPlanClass cls : {WallPlanClass::Bearing, WallPlanClass::Quasi}) {
    ProjectData p;
    RecordingPrintTarget t;
    const auto lines = Only(ItemCalls(PrintPlan(t, p, Floor1F, cls)), CanvasOp::Line);
    ASSERT_EQ(lines.size(), 21u);
    std::vector<Box> boxes;
    for (const CanvasCall& c : lines) {
      boxes.push_back(BoxOf(c));
      EXPECT_EQ(c.Pen.Width, cls == WallPlanClass::Bearing ? 3 : 1);
    }
    const std::vector<Box> want{
        {300, 3450, 1950, 3450}, {300, 3530, 3140, 3530}, {300, 3610, 3140, 3610}, {300, 3690, 3140, 3690},
        {300, 3770, 3140, 3770}, {300, 3850, 3140, 3850}, {300, 3930, 3140, 3930}, {300, 4010, 3140, 4010},
        {300, 4090, 3140, 4090}, {300, 3450, 300, 4090},   {590, 3450, 590, 4090},   {1610, 3450, 1610, 4090},
        {1950, 3450, 1950, 4090}, {2290, 3530, 2290, 3610}, {2290, 3690, 2290, 3770}, {2290, 3850, 2290, 3930},
        {2290, 4010, 2290, 4090}, {3140, 3530, 3140, 3610}, {3140, 3690, 3140, 3770}, {3140, 3850, 3140, 3930},
        {3140, 4010, 3140, 4090}};
    EXPECT_EQ(boxes, want);
  }
}

// Texts as the window shows them: a trailing blank kept, a total not yet applied, an empty cell prints
// nothing; the first row's three cells in 9 pt, "基準壁倍率" and the rest in 8 pt. Kind k's rows stand at
// r(4k) and r(4k + 2) = 3300 + 160k and 3380 + 160k.
TEST(Tables, TextsVerbatimWhereTheyBelong) {
  ProjectData p;
  WallWindowState& w = p.WallWindow;
  w.ComboText[1] = QStringLiteral("構造用合板 ");
  w.ComboText[2] = QString();
  w.ComboText[4] = QString();
  w.Edit(6) = QStringLiteral("自社仕様B");
  w.Edit(20) = QStringLiteral("3.70");
  w.Edit(21) = QString();
  w.Edit(36) = QStringLiteral("9.9");
  w.Edit(39) = QStringLiteral("abc");
  w.ComboText[7] = QStringLiteral("準耐A");
  w.Edit(17) = QStringLiteral("準耐D(2)");
  w.Edit(43) = QStringLiteral("1.25");
  RecordingPrintTarget t;
  const RecordingCanvas& page = PrintPlan(t, p, Floor1F, WallPlanClass::Bearing);
  const struct {
    const char* text;
    Point at;
    int size;
  } want[] = {
      {"■面材耐力壁の仕様と壁倍率", {360, 3380}, 9}, {"構造用合板 ", {700, 3460}, 9}, {"3.70", {1720, 3460}, 9},
      {"基準壁倍率", {1980, 3460}, 8},              {"9.9", {2060, 3540}, 8},      {"面材壁倍率-1", {2400, 3540}, 8},
      {"自社仕様B", {700, 4020}, 8},                {"abc", {2060, 4020}, 8},      {"面材壁倍率-4", {2400, 4020}, 8},
  };
  for (const auto& c : want) {
    const CanvasCall call = OneText(page, QString::fromUtf8(c.text));
    EXPECT_EQ(At(call), c.at) << c.text;
    EXPECT_EQ(call.Font.Size, c.size) << c.text;
  }
  EXPECT_EQ(TextCalls(page, QStringLiteral("片面(1)")).size(), 4u);
  EXPECT_EQ(TextCalls(page, QStringLiteral("片面(2)")).size(), 4u);
  // Kind 1's second row without its specification and face multiplier; nothing at kind 2's empty face (2).
  EXPECT_EQ(TextsAt(page, 3540), (QStringList{"片面(2)", "9.9", "面材壁倍率-1"}));
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Text))
    EXPECT_FALSE(c.X1 == 700 && c.Y1 == 3700) << c.Text.toStdString();

  RecordingPrintTarget q;
  const RecordingCanvas& quasi = PrintPlan(q, p, Floor1F, WallPlanClass::Quasi);
  EXPECT_EQ(At(OneText(quasi, QStringLiteral("■準耐力壁等の仕様と壁倍率"))), (Point{360, 3380}));
  EXPECT_EQ(At(OneText(quasi, QStringLiteral("準耐A"))), (Point{700, 3460}));
  EXPECT_EQ(OneText(quasi, QStringLiteral("準耐A")).Font.Size, 9);
  EXPECT_EQ(At(OneText(quasi, QStringLiteral("準耐D(2)"))), (Point{700, 4020}));
  EXPECT_EQ(At(OneText(quasi, QStringLiteral("1.25"))), (Point{2060, 4020}));
  EXPECT_EQ(At(OneText(quasi, QStringLiteral("面材準耐-4"))), (Point{2400, 4020}));
}

// The opening reductions of both floors, the upper block on a one-storey project too: r(20) = 4100,
// r(22) = 4180, r(24 + 2i) = 4260 + 80i; the lower block at c(0, 2, 4, 6), the upper at c(8, 10, 12, 14).
TEST(Tables, OpeningReductionsOfBothFloors) {
  ProjectData p;
  p.StoreyCount = 1;
  WallWindowState& w = p.WallWindow;
  for (int i = 0; i < 5; ++i) {
    w.Edit(44 + i) = QStringLiteral("h%1").arg(i);
    w.Edit(49 + i) = QStringLiteral("H%1").arg(i);
    w.Edit(54 + i) = QStringLiteral("c%1").arg(i);
    w.Edit(59 + i) = QStringLiteral("u%1").arg(i);
    w.Edit(64 + i) = QString();
    w.Edit(69 + i) = QStringLiteral("0.6%1 ").arg(i);
  }
  RecordingPrintTarget t;
  const RecordingCanvas& page = PrintPlan(t, p, Floor1F, WallPlanClass::Quasi);
  const CanvasCall heading = OneText(page, QStringLiteral("■開口低減"));
  EXPECT_EQ(At(heading), (Point{360, 4100}));
  EXPECT_EQ(heading.Font.Size, 9);
  const struct {
    int y;
    QStringList texts;  // in x order: c(0), c(2), … c(14)
  } rows[] = {
      {4180, {"[1階]", "面材H", "横架材間H", "低減係数", "[2階]", "面材H", "横架材間H", "低減係数"}},
      {4260, {"全開口", "0.6xh0", " / H0", " = c0", "全開口", "0.6xu0", " / ", " = 0.60 "}},
      {4340, {"掃出開口", "0.6xh1", " / H1", " = c1", "掃出開口", "0.6xu1", " / ", " = 0.61 "}},
      {4420, {"腰窓開口", "0.6xh2", " / H2", " = c2", "腰窓開口", "0.6xu2", " / ", " = 0.62 "}},
      {4500, {"小開口", "0.6xh3", " / H3", " = c3", "小開口", "0.6xu3", " / ", " = 0.63 "}},
      {4580, {"準耐力壁", "0.6xh4", " / H4", " = c4", "準耐力壁", "0.6xu4", " / ", " = 0.64 "}},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(TextsAt(page, r.y), r.texts) << r.y;
    std::vector<int> xs;
    for (const CanvasCall& c : page.CallsOf(CanvasOp::Text))
      if (c.Y1 == r.y) {
        xs.push_back(c.X1);
        EXPECT_EQ(c.Font.Size, 9);
      }
    EXPECT_EQ(xs, (std::vector<int>{360, 700, 1040, 1380, 1720, 2060, 2400, 2740})) << r.y;
  }
}

// --- The print house ---

// tests/data/print_house.jk2 opened in the core; the lower floor's 壁量-2 and 壁量-4 at s = 1, worked by hand.
// Mapping: x 64 → 260, 192 → Round(661.30) = 661, 352 → Round(1162.90) = 1163;
//          y 896 → 3259, 768 → Round(2857.37) = 2857, 608 → Round(2355.77) = 2356.
class PrintHouseWallPlans : public testing::Test {
 protected:
  void SetUp() override {
    ProjectData current;
    ProjectFileError error;
    ASSERT_TRUE(LoadProjectFile(TestDataPath(QStringLiteral("print_house.jk2")), current, p, &error));
  }
  ProjectData p;
};

TEST_F(PrintHouseWallPlans, BearingPlanOfTheLowerFloor) {
  RecordingPrintTarget t;
  const RecordingCanvas& page = PrintPlan(t, p, Floor1F, WallPlanClass::Bearing);
  EXPECT_EQ(p.Print.SheetCode, QStringLiteral("壁量-2"));
  EXPECT_EQ(At(OneText(page, QStringLiteral("１階耐力壁伏図"))), (Point{260, 180}));
  const auto items = ItemCalls(page);
  std::vector<Box> pen4, pen2, pen1;
  for (const CanvasCall& c : Only(items, CanvasOp::Line)) {
    if (c.Pen.Width == 4) pen4.push_back(BoxOf(c));
    if (c.Pen.Width == 2) pen2.push_back(BoxOf(c));
    if (c.Pen.Width == 1) pen1.push_back(BoxOf(c));
  }
  // Panel walls, kind 1 (6.1) along X at y 3259 and kind 2 (3.4) at y 2356, kind 1 along Y at x 260:
  //   X lines from 260 + 10 to 661 − 10 at ± 6; Y lines at 260 − 6 and 260 + 8 from 3259 − 10 to 2356 + 10.
  EXPECT_EQ(pen4, (std::vector<Box>{{270, 3265, 651, 3265}, {270, 3253, 651, 3253},
                                    {270, 2362, 651, 2362}, {270, 2350, 651, 2350},
                                    {254, 3249, 254, 2366}, {268, 3249, 268, 2366}}));
  EXPECT_TRUE(pen1.empty());  // the house's mud walls stand on the upper floor
  // The crossed brace (192, 608)–(352, 608), type 6, Attr 3: n = Trunc((502 − 24) / 20) = 23 strokes from
  // 661 + 20b to + 12, first rising (2356 + 6 → 2356 − 6), then falling; H = Round(661 + 251) = 912.
  ASSERT_EQ(pen2.size(), 46u);
  EXPECT_EQ(pen2[0], (Box{681, 2362, 693, 2350}));
  EXPECT_EQ(pen2[22], (Box{1121, 2362, 1133, 2350}));
  EXPECT_EQ(pen2[23], (Box{681, 2350, 693, 2362}));
  EXPECT_EQ(pen2[45], (Box{1121, 2350, 1133, 2362}));
  const auto polygons = Only(items, CanvasOp::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(Corners(polygons[0]), (std::vector<Point>{{924, 2332}, {900, 2332}, {924, 2380}, {900, 2380}}));
  // Labels: walls at (Round(260 − 36 + 200.5) = 424, 3259 + 12), (424, 2356 + 12), (260 − 66, Round(3232 − 451.5)
  // = 2780); the brace at (912 − 60, 2356 + 24).
  const auto labels = Labels(items);
  ASSERT_EQ(labels.size(), 4u);
  const std::vector<std::pair<QString, Point>> want{
      {"6.1", {424, 3271}}, {"3.4", {424, 2368}}, {"6.1", {194, 2780}}, {"45", {852, 2380}}};
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(labels[i].Text, want[i].first);
    EXPECT_EQ(At(labels[i]), want[i].second) << want[i].first.toStdString();
  }
  // Room names: 居間 (128, 800) → (Round(460.66), Round(2957.69)); 和室 (256, 704) → (Round(861.94), Round(2656.73)).
  EXPECT_EQ(At(OneText(page, QStringLiteral("居間"))), (Point{461, 2958}));
  EXPECT_EQ(At(OneText(page, QStringLiteral("和室"))), (Point{862, 2657}));
  // Columns: seven squares, the first (64, 896) → 260 ± 12, 3259 ± 12.
  const auto rects = Only(items, CanvasOp::Rectangle);
  ASSERT_EQ(rects.size(), 7u);
  EXPECT_EQ(BoxOf(rects[0]), (Box{248, 3247, 272, 3271}));
  // Table row of kind 1: face (2) at r(6) = 3540 with the face multiplier, the total and the kind's name.
  EXPECT_EQ(At(OneText(page, QStringLiteral("構造用合板厚9大壁CN50@75四周"))), (Point{700, 3460}));
  EXPECT_EQ(TextsAt(page, 3540), (QStringList{"片面(2)", "ダイライトMu厚12.5大壁床勝", "2.4", "6.1", "面材壁倍率-1"}));
}

// 壁量-6: the mud wall along Y (192, 768)–(192, 608), type 3: lines at 661, 664, 658 from 2857 − 12 to
// 2356 + 12, "(7)" at (661 − 50, Round(2356 − 60 + 250.5) = Round(2546.5) = 2546); the brace along Y
// (192, 896)–(192, 768), type 7 with Attr 1, disagrees with itself: no hatch, no figure, only "30" at
// (661 + 42, Round(2857 + 201) − 21 = 3037). The single-brace sample is outlined with pen 1.
TEST_F(PrintHouseWallPlans, BearingPlanOfTheUpperFloor) {
  RecordingPrintTarget t;
  const RecordingCanvas& page = PrintPlan(t, p, Floor2F, WallPlanClass::Bearing);
  EXPECT_EQ(p.Print.SheetCode, QStringLiteral("壁量-6"));
  EXPECT_TRUE(page.Texts().front().startsWith(QStringLiteral("ホルンダ　　　計画名：見本")));
  const auto items = ItemCalls(page);
  std::vector<Box> pen1;
  for (const CanvasCall& c : Only(items, CanvasOp::Line))
    if (c.Pen.Width == 1) pen1.push_back(BoxOf(c));
  ASSERT_EQ(pen1.size(), 6u);  // the file's other mud wall lies in the X list
  EXPECT_EQ(std::vector<Box>(pen1.begin() + 3, pen1.end()),
            (std::vector<Box>{{661, 2845, 661, 2368}, {664, 2845, 664, 2368}, {658, 2845, 658, 2368}}));
  const auto labels = Labels(items);
  ASSERT_EQ(labels.size(), 5u);  // two walls, two mud walls, one brace
  EXPECT_EQ(labels[3].Text, QStringLiteral("(7)"));
  EXPECT_EQ(At(labels[3]), (Point{611, 2546}));
  EXPECT_EQ(labels[4].Text, QStringLiteral("30"));
  EXPECT_EQ(At(labels[4]), (Point{703, 3037}));
  EXPECT_TRUE(Only(items, CanvasOp::Polygon).empty());
  EXPECT_EQ(page.CallsOf(CanvasOp::Polygon).front().Pen.Width, 1);
  // 洋室 (96, 736) → (Round(360.34), Round(2757.05)).
  EXPECT_EQ(At(OneText(page, QStringLiteral("洋室"))), (Point{360, 2757}));
  EXPECT_TRUE(TextCalls(page, QStringLiteral("■面材耐力壁の仕様と壁倍率")).empty());
}

TEST_F(PrintHouseWallPlans, QuasiPlanOfTheLowerFloor) {
  RecordingPrintTarget t;
  const RecordingCanvas& page = PrintPlan(t, p, Floor1F, WallPlanClass::Quasi);
  EXPECT_EQ(p.Print.SheetCode, QStringLiteral("壁量-4"));
  const auto items = ItemCalls(page);
  // The quasi wall (352, 768)–(352, 608), kind 3 (2.5), Attr 50: lines at 1163 − 6 and 1163 + 8 from
  // 2857 − 10 to 2356 + 10; labels at 1163 − 66, Round(2857 − 27 − 250.5) = Round(2579.5) = 2580, and under its cell
  // (58 pixels at 600 dpi, taller than the layout's 40) a tenth of an em lower: 2580 + 58 + 6.
  std::vector<Box> pen4;
  for (const CanvasCall& c : Only(items, CanvasOp::Line))
    if (c.Pen.Width == 4) pen4.push_back(BoxOf(c));
  EXPECT_EQ(pen4, (std::vector<Box>{{1157, 2847, 1157, 2366}, {1171, 2847, 1171, 2366}}));
  const auto labels = Labels(items);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].Text, QStringLiteral("2.5"));
  EXPECT_EQ(At(labels[0]), (Point{1097, 2580}));
  EXPECT_EQ(labels[1].Text, QStringLiteral("0.50"));
  EXPECT_EQ(At(labels[1]), (Point{1097, 2644}));
  EXPECT_EQ(Only(items, CanvasOp::Rectangle).size(), 7u);
  // Kind 1's second row, and the first row of the opening reductions (the upper floor's H and
  // coefficient are "0" in the file, which the window shows empty).
  EXPECT_EQ(TextsAt(page, 3540), (QStringList{"片面(2)", "石膏ボード厚12.5大壁床勝", "0.9", "5.2", "面材準耐-1"}));
  EXPECT_EQ(TextsAt(page, 4260),
            (QStringList{"全開口", "0.6x0.8", " / 3.2", " = 0.15", "全開口", "0.6x0.8", " / ", " = "}));
}

// tests/data/quasi_reduction.jk2 opened in the core, its lower floor's 壁量-4 printed as the PDF prints (A4, 600 dpi,
// s = 1.4): the X quasi wall's multiplier "1.2" with its reduction "1.00" under it, one module above the top
// column of the Y quasi wall, which stands about as near the reduction as the reduction's own wall. The reduction
// stays right under its multiplier: the layout's T(40) lower, or, its multiplier's cell being taller (58 pixels), a
// tenth of an em under that cell; it does not go across its own wall. Every label keeps to the plan's rules.
TEST(QuasiReduction, StaysUnderItsMultiplierBesideAnotherWallsColumn) {
  ProjectData p, current;
  ProjectFileError error;
  ASSERT_TRUE(LoadProjectFile(TestDataPath(QStringLiteral("quasi_reduction.jk2")), current, p, &error));
  RecordingPrintTarget t;
  t.Dpi = 600;
  const RecordingCanvas& page = PrintPlan(t, p, Floor1F, WallPlanClass::Quasi, 4792);
  const long double s = PageScale(4792);
  const auto labels = Labels(ItemCalls(page));
  // The X wall's two labels, then the Y wall's.
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[0].Text, QStringLiteral("1.2"));
  EXPECT_EQ(labels[1].Text, QStringLiteral("1.00"));
  // The X wall (160, 704)–(224, 704) at s = 1.4: x 160 → Round(785.37) = 785, 224 → Round(1066.27) = 1066, y 704 →
  // Round(3719.42) = 3719; its multiplier at (Round(785 − 50 + 140.5) = 876 (half to even), 3719 + 16) = (876, 3735);
  // its reduction T(40) = 56 lower would share two pixel rows with the multiplier's cell (58 high), so it stands a
  // tenth of an em under that cell: 3735 + 58 + 6 = 3799.
  EXPECT_EQ(At(labels[0]), (Point{876, 3735}));
  EXPECT_EQ(At(labels[1]), (Point{876, 3799}));
  ExpectNoTextRunsIntoAnother("壁量-4", page, t.Dpi);
  ExpectMovedLabelsOffOtherItems("壁量-4", page, t.Dpi, s, TruncAt(100, s));
  ExpectMovedLabelsReadAsTheirOwn("壁量-4", page, t.Dpi, s, TruncAt(100, s));
}

}  // namespace
