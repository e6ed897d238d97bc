// Drawing of the wall pages of the bearing-wall window and the underlays of
// every placing page, on the recording canvas: exact coordinates, pens, brushes
// and labels of each kind at both zooms, the paint order of the wall pages, and
// each underlay's groups in their order.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "TestHelpers.h"
#include "model/ProjectData.h"
#include "draw/PlanGrids.h"
#include "draw/RecordingCanvas.h"
#include "walls/WallDrawing.h"
#include "walls/WallUnderlays.h"

// Google Test looks up PrintTo for a value's type, so failing expectations on QString and
// QStringList print as quoted text with one recorded call per line instead of raw objects.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
static void PrintTo(const QStringList& l, std::ostream* os) {
  for (const QString& s : l) *os << "\n    " << s.toStdString();
}

namespace {

// The table is compared by value in order, so the first constant equal to c supplies the name, and
// any colour not in the table falls back to QColor::name(), the "#rrggbb" form. Short names keep
// the expected strings readable.
QString ColourName(const QColor& c) {
  static const std::pair<const QColor*, const char*> kNames[] = {
      {&clBlack, "black"}, {&clGreen, "green"},   {&clGray, "gray"},     {&clSilver, "silver"},
      {&clRed, "red"},     {&clFuchsia, "fuchsia"}, {&clAqua, "aqua"},   {&clYellow, "yellow"},
      {&clWhite, "white"}, {&clBlue, "blue"},    {&clNavy, "navy"},     {&clBtnFace, "btnface"}};
  for (const auto& [colour, name] : kNames)
    if (*colour == c) return QString::fromLatin1(name);
  return c.name();
}

// Only the InsideFrame and Dot styles and the Xor mode add a flag, so any other style or mode
// gives the same text as a plain pen and cannot be told apart by these expectations.
QString PenText(const CanvasPen& p) {
  QString s = QStringLiteral("pen(%1,%2").arg(ColourName(p.Color)).arg(p.Width);
  if (p.Style == PenStyle::InsideFrame) s += QStringLiteral(",frame");
  if (p.Style == PenStyle::Dot) s += QStringLiteral(",dot");
  if (p.Mode == PenMode::Xor) s += QStringLiteral(",xor");
  return s + QStringLiteral(")");
}

// A clear brush prints no colour, so a clear brush's colour never affects a comparison.
QString BrushText(const CanvasBrush& b) {
  return b.Style == BrushStyle::Clear ? QStringLiteral("brush(clear)")
                                      : QStringLiteral("brush(%1)").arg(ColourName(b.Color));
}

// One recorded call as a line of text: what, where, with which pen, brush or font.
QString Describe(const CanvasCall& c) {
  switch (c.Op) {
    case CanvasOp::Line:
      // Line ends are printed as recorded, X1,Y1 then X2,Y2, so a line drawn in the opposite
      // direction gives a different string.
      return QStringLiteral("line %1,%2 %3,%4 %5").arg(c.X1).arg(c.Y1).arg(c.X2).arg(c.Y2).arg(PenText(c.Pen));
    case CanvasOp::Rectangle:
    case CanvasOp::Ellipse:
      // Rectangles and ellipses share one format and differ only in the leading word; the two
      // corners are the bounding box as passed to the canvas.
      return QStringLiteral("%1 %2,%3 %4,%5 %6 %7")
          .arg(c.Op == CanvasOp::Rectangle ? QStringLiteral("rect") : QStringLiteral("ellipse"))
          .arg(c.X1)
          .arg(c.Y1)
          .arg(c.X2)
          .arg(c.Y2)
          .arg(PenText(c.Pen), BrushText(c.Brush));
    case CanvasOp::Polygon: {
      QString s = QStringLiteral("poly");
      // Each point is listed in recorded order, so the same shape started at another vertex gives
      // a different string.
      for (const QPoint& q : c.Points) s += QStringLiteral(" %1,%2").arg(q.x()).arg(q.y());
      return s + QStringLiteral(" ") + PenText(c.Pen) + QStringLiteral(" ") + BrushText(c.Brush);
    }
    case CanvasOp::Text: {
      QString s = QStringLiteral("text %1,%2 '%3' %4pt %5")
                      .arg(c.X1)
                      .arg(c.Y1)
                      .arg(c.Text)
                      .arg(c.Font.Size)
                      .arg(ColourName(c.Font.Color));
      // The face is printed only when it differs from kPlanTextFace, and "boxed" is added only for
      // a non-clear background brush, so most labels read as position, text, size and colour.
      if (c.Font.Name != kPlanTextFace) s += QStringLiteral(" face ") + c.Font.Name;
      if (c.Brush.Style != BrushStyle::Clear) s += QStringLiteral(" boxed");
      return s;
    }
    case CanvasOp::Pixel:
      return QStringLiteral("pixel %1,%2").arg(c.X1).arg(c.Y1);
  }
  // An op outside the switch gives an empty line rather than skipping the call, so the list still
  // has one line per call.
  return {};
}

// from skips the first calls. The page test uses it to leave out the grid prefix. A from at or
// past the end gives an empty list.
QStringList Describe(const RecordingCanvas& c, std::size_t from = 0) {
  QStringList out;
  for (std::size_t i = from; i < c.Calls().size(); ++i) out << Describe(c.Calls()[i]);
  return out;
}

// The multiplier tables are indexed by kind. In the expectations, kind 1 is labelled 6.1, kind 2
// 2.4, and a quasi wall of kind 3 2.55. A kind whose entry is 0, such as panel kind 5, gets no
// multiplier label.
std::unique_ptr<ProjectData> NewProject(int zoom) {
  auto p = FreshProject();
  p->ZoomPercent = zoom;
  p->PanelWallMultiplier = {0, 6.1, 2.4, 2.5, 0, 0, 0};
  p->PanelQuasiWallMultiplier = {0, 6.1, 3.4, 2.55, 0};
  return p;
}

// --- Single walls -------------------------------------------------------------

enum class Item { PanelX, PanelY, QuasiX, QuasiY, MudX, MudY, BraceX, BraceY };

// One row of the single-wall table: the draw function to call, the zoom, the two ends, kind and
// attr, and the exact calls it must record.
struct WallCase {
  const char* name;
  Item item;
  int zoom;
  // attr is passed only to the quasi-wall and brace draws; the other four ignore it.
  int x1, y1, x2, y2, kind, attr;
  QStringList calls;
};

// Dispatches one case to its draw function with the case's own numbers, so every table row goes
// through the same loop.
void DrawItem(Canvas& c, const ProjectData& p, const WallCase& w) {
  switch (w.item) {
    case Item::PanelX: return DrawPanelWallX(c, p, w.x1, w.y1, w.x2, w.y2, w.kind);
    case Item::PanelY: return DrawPanelWallY(c, p, w.x1, w.y1, w.x2, w.y2, w.kind);
    case Item::QuasiX: return DrawPanelQuasiWallX(c, p, w.x1, w.y1, w.x2, w.y2, w.kind, w.attr);
    case Item::QuasiY: return DrawPanelQuasiWallY(c, p, w.x1, w.y1, w.x2, w.y2, w.kind, w.attr);
    case Item::MudX: return DrawMudWallX(c, p, w.x1, w.y1, w.x2, w.y2, w.kind);
    case Item::MudY: return DrawMudWallY(c, p, w.x1, w.y1, w.x2, w.y2, w.kind);
    case Item::BraceX: return DrawBraceX(c, p, w.x1, w.y1, w.x2, w.y2, w.kind, w.attr);
    case Item::BraceY: return DrawBraceY(c, p, w.x1, w.y1, w.x2, w.y2, w.kind, w.attr);
  }
}

// Builds count strokes at a step along X, each 4 px wide. For example, count 3, x0 96, step 8
// gives x = 104, 112 and 120, the first being 104,y1 to 108,y2. fmt must take four arguments in
// the order x, y1, x+4, y2.
QStringList Strokes(int count, int x0, int step, const char* fmt, int y1, int y2) {
  QStringList out;
  for (int k = 1; k <= count; ++k) {
    const int x = x0 + step * k;
    out << QString::fromLatin1(fmt).arg(x).arg(y1).arg(x + 4).arg(y2);
  }
  return out;
}

// Strokes across a Y brace: from (x1, y0 − 8k) to (x2, y0 − 8k − 4).
QStringList StrokesY(int count, int y0, int x1, int x2) {
  QStringList out;
  // The pitch is fixed at 8 here. With y0 704 and k = 1 the stroke runs from y 696 to 692.
  for (int k = 1; k <= count; ++k)
    out << QStringLiteral("line %1,%2 %3,%4 pen(white,2)").arg(x1).arg(y0 - 8 * k).arg(x2).arg(y0 - 8 * k - 4);
  return out;
}

// In these expectations each coordinate v maps to 2v − 32 at 200 % (96 → 160, 320 → 608, 704 →
// 1376). Panel and quasi walls draw two 2 px lines: ±3 and inset 3 at 100 %, or +4/−4 and inset 5
// at 200 %. A quasi wall adds attr/100 in parentheses to two decimals (39 → "(0.39)"). Mud walls
// draw three 1 px lines, at the centre and ±1.
TEST(WallDrawing, PanelAndQuasiWallsAtBothZooms) {
  // A wall along X from 96 to 416 on y 320 (at 200 %: 160 to 800 on 608) and
  // one along Y on x 224 from 704 up to 384 (at 200 %: 416, 1376 to 736).
  const WallCase cases[] = {
      {"panel X 100", Item::PanelX, 100, 96, 320, 416, 320, 2, 0,
       {"line 99,323 413,323 pen(aqua,2)", "line 99,317 413,317 pen(aqua,2)", "text 241,303 '2.4' 10pt black"}},
      {"panel X 200", Item::PanelX, 200, 96, 320, 416, 320, 2, 0,
       {"line 165,612 795,612 pen(aqua,2)", "line 165,604 795,604 pen(aqua,2)", "text 465,589 '2.4' 10pt black"}},
      {"panel Y 100", Item::PanelY, 100, 224, 704, 224, 384, 1, 0,
       {"line 221,701 221,387 pen(aqua,2)", "line 227,701 227,387 pen(aqua,2)", "text 205,548 '6.1' 10pt black"}},
      {"panel Y 200", Item::PanelY, 200, 224, 704, 224, 384, 1, 0,
       {"line 412,1371 412,741 pen(aqua,2)", "line 420,1371 420,741 pen(aqua,2)", "text 394,1060 '6.1' 10pt black"}},
      {"panel of no kind: lines only", Item::PanelX, 100, 96, 320, 416, 320, 5, 0,
       {"line 99,323 413,323 pen(aqua,2)", "line 99,317 413,317 pen(aqua,2)"}},
      {"quasi X 100", Item::QuasiX, 100, 96, 320, 416, 320, 3, 39,
       {"line 99,323 413,323 pen(green,2)", "line 99,317 413,317 pen(green,2)", "text 241,303 '2.55' 10pt black",
        "text 241,323 '(0.39)' 10pt black"}},
      {"quasi X 200", Item::QuasiX, 200, 96, 320, 416, 320, 1, 15,
       {"line 165,612 795,612 pen(green,2)", "line 165,604 795,604 pen(green,2)", "text 465,591 '6.10' 10pt black",
        "text 465,614 '(0.15)' 10pt black"}},
      {"quasi Y 100", Item::QuasiY, 100, 224, 704, 224, 384, 2, 100,
       {"line 221,701 221,387 pen(green,2)", "line 227,701 227,387 pen(green,2)", "text 195,548 '3.40' 10pt black",
        "text 225,548 '(1.00)' 10pt black"}},
      {"quasi Y 200", Item::QuasiY, 200, 224, 704, 224, 384, 2, 60,
       {"line 412,1371 412,741 pen(green,2)", "line 420,1371 420,741 pen(green,2)", "text 389,1060 '3.40' 10pt black",
        "text 419,1060 '(0.60)' 10pt black"}},
      {"quasi of no kind with Attr 0", Item::QuasiX, 100, 96, 320, 416, 320, 0, 0,
       {"line 99,323 413,323 pen(green,2)", "line 99,317 413,317 pen(green,2)", "text 241,323 '(0.00)' 10pt black"}},
      {"mud X 100, type 1", Item::MudX, 100, 96, 320, 416, 320, 1, 0,
       {"line 99,320 413,320 pen(red,1)", "line 99,319 413,319 pen(red,1)", "line 99,321 413,321 pen(red,1)",
        "text 266,303 '5)' 10pt black"}},
      {"mud X 200, type 2", Item::MudX, 200, 96, 320, 416, 320, 2, 0,
       {"line 165,608 795,608 pen(red,1)", "line 165,607 795,607 pen(red,1)", "line 165,609 795,609 pen(red,1)",
        "text 490,589 '(5)' 10pt black"}},
      {"mud Y 100, type 3", Item::MudY, 100, 224, 704, 224, 384, 3, 0,
       {"line 224,701 224,387 pen(red,1)", "line 223,701 223,387 pen(red,1)", "line 225,701 225,387 pen(red,1)",
        "text 208,524 '(7)' 10pt black"}},
      {"mud Y 200, type 3", Item::MudY, 200, 224, 704, 224, 384, 3, 0,
       {"line 416,1371 416,741 pen(red,1)", "line 415,1371 415,741 pen(red,1)", "line 417,1371 417,741 pen(red,1)",
        "text 397,1036 '(7)' 10pt black"}},
      {"mud of no type: lines only", Item::MudY, 100, 224, 704, 224, 384, 0, 0,
       {"line 224,701 224,387 pen(red,1)", "line 223,701 223,387 pen(red,1)", "line 225,701 225,387 pen(red,1)"}},
  };
  for (const WallCase& w : cases) {
    // SCOPED_TRACE puts the case name on any failure. A fresh project and canvas per case keep
    // calls from one case out of the next.
    SCOPED_TRACE(w.name);
    auto p = NewProject(w.zoom);
    RecordingCanvas c;
    DrawItem(c, *p, w);
    EXPECT_EQ(Describe(c), w.calls);
  }
}

// The brace ends are fixed by the loop below, and only zoom, kind and attr vary per case. Attr 1
// and 2 slope the strokes and the yellow marker opposite ways. Attr 3 draws both stroke sets, the
// 322→318 set first, and a four-point marker.
TEST(WallDrawing, BracesStrokesMarkersAndSizes) {
  // A brace along X from 96 to 128 on y 320 (32 px: 3 strokes; at 200 % 64 px: 7)
  // and one along Y on x 224 from 704 up to 672.
  const char* set1X = "line %1,%2 %3,%4 pen(white,2)";
  struct BraceCase {
    const char* name;
    Item item;
    int zoom, kind, attr;
    QStringList calls;
  };
  // The last two cases show that a kind and attr that disagree on crossing drop the strokes and
  // the marker but keep the size label. Kind 0 records no call at all.
  const BraceCase cases[] = {
      {"X, pattern 1", Item::BraceX, 100, 1, 1,
       Strokes(3, 96, 8, set1X, 322, 318) +
           QStringList{"poly 116,312 108,328 116,328 pen(black,1) brush(yellow)", "text 92,326 '90' 9pt black"}},
      {"X, pattern 2", Item::BraceX, 100, 3, 2,
       Strokes(3, 96, 8, set1X, 318, 322) +
           QStringList{"poly 108,312 116,328 108,328 pen(black,1) brush(yellow)", "text 92,326 '30' 9pt black"}},
      {"X, crossed", Item::BraceX, 100, 8, 3,
       Strokes(3, 96, 8, set1X, 322, 318) + Strokes(3, 96, 8, set1X, 318, 322) +
           QStringList{"poly 116,312 108,312 116,328 108,328 pen(black,1) brush(yellow)",
                       "text 92,326 '15' 9pt black"}},
      {"X at 200 %: the pitch stays 8", Item::BraceX, 200, 2, 1,
       Strokes(7, 160, 8, set1X, 610, 606) +
           QStringList{"poly 196,600 188,616 196,616 pen(black,1) brush(yellow)", "text 172,614 '45' 9pt black"}},
      {"Y, pattern 1", Item::BraceY, 100, 4, 1,
       StrokesY(3, 704, 226, 222) +
           QStringList{"poly 216,684 232,692 232,684 pen(black,1) brush(yellow)", "text 238,681 '15' 9pt black"}},
      {"Y, pattern 2", Item::BraceY, 100, 1, 2,
       StrokesY(3, 704, 222, 226) +
           QStringList{"poly 216,692 232,692 232,684 pen(black,1) brush(yellow)", "text 238,681 '90' 9pt black"}},
      {"Y, crossed", Item::BraceY, 100, 6, 3,
       StrokesY(3, 704, 226, 222) + StrokesY(3, 704, 222, 226) +
           QStringList{"poly 216,684 216,692 232,684 232,692 pen(black,1) brush(yellow)",
                       "text 238,681 '45' 9pt black"}},
      {"Y at 200 %", Item::BraceY, 200, 5, 3,
       StrokesY(7, 1376, 418, 414) + StrokesY(7, 1376, 414, 418) +
           QStringList{"poly 408,1340 408,1348 424,1340 424,1348 pen(black,1) brush(yellow)",
                       "text 430,1340 '90' 9pt black"}},
      {"crossed type with a single direction: size only", Item::BraceX, 100, 5, 1, {"text 92,326 '90' 9pt black"}},
      {"single type marked crossed: size only", Item::BraceY, 100, 2, 3, {"text 238,681 '45' 9pt black"}},
      {"no type: nothing but an empty label", Item::BraceX, 100, 0, 1, {}},
  };
  for (const BraceCase& b : cases) {
    SCOPED_TRACE(b.name);
    auto p = NewProject(b.zoom);
    // Only the zoom changes the drawn positions here. At 200 % the X brace spans 160 to 224 on
    // 608, so the 8 px pitch gives 7 strokes instead of 3.
    RecordingCanvas c;
    if (b.item == Item::BraceX)
      DrawBraceX(c, *p, 96, 320, 128, 320, b.kind, b.attr);
    else
      DrawBraceY(c, *p, 224, 704, 224, 672, b.kind, b.attr);
    EXPECT_EQ(Describe(c), b.calls);
  }
}

// --- Lists and pages ------------------------------------------------------------

// One wall of each kind on each floor, on crossing lines so later kinds lie over earlier ones.
std::unique_ptr<ProjectData> WallFixture(int zoom) {
  // Every record sits in slot 1 with a count of 1 per direction. The kinds cross at 224,320 and
  // share the line y 320, so later kinds are drawn over earlier ones.
  auto p = NewProject(zoom);
  // Both floors get the same walls, so the floor in a page case only chooses which floor's lists
  // the page reads.
  for (Floor f : {Floor1F, Floor2F}) {
    p->PanelWalls[f][DirX][1] = {96, 320, 416, 320, 1, 0, 0};
    p->PanelWalls[f][DirY][1] = {224, 704, 224, 384, 2, 0, 0};
    p->PanelWallCount[f] = {1, 1};
    p->MudWalls[f][DirX][1] = {96, 320, 224, 320, 1, 0, 0};
    p->MudWalls[f][DirY][1] = {224, 704, 224, 512, 2, 0, 0};
    p->MudWallCount[f] = {1, 1};
    p->Braces[f][DirX][1] = {128, 320, 192, 320, 1, 1, 0};
    p->Braces[f][DirY][1] = {224, 640, 224, 576, 5, 3, 0};
    p->BraceCount[f] = {1, 1};
    p->PanelQuasiWalls[f][DirX][1] = {96, 448, 416, 448, 1, 52, 0};
    p->PanelQuasiWalls[f][DirY][1] = {480, 704, 480, 384, 4, 100, 0};
    p->PanelQuasiWallCount[f] = {1, 1};
  }
  return p;
}

// The pen colours of the lines after the grid, runs of one colour collapsed.
QStringList LineColourRuns(const RecordingCanvas& c, std::size_t from) {
  QStringList runs;
  for (std::size_t i = from; i < c.Calls().size(); ++i) {
    const CanvasCall& k = c.Calls()[i];
    // Non-line calls such as labels, markers and polygons are skipped, so they do not split a run
    // of one colour.
    if (k.Op != CanvasOp::Line) continue;
    const QString name = ColourName(k.Pen.Color);
    // Consecutive equal colours collapse, so aqua, aqua, red, red, red, white gives aqua, red,
    // white. This checks the order of kinds without counting their lines.
    if (runs.isEmpty() || runs.back() != name) runs << name;
  }
  return runs;
}

// Each page must first repeat its grid's calls exactly, then draw the underlay when UnderlayMode
// is 2, then the kinds. By colour, the bearing page goes gray underlay, aqua panel, red mud, white
// brace strokes. The quasi page goes black underlay panel lines, then green quasi walls.
TEST(WallDrawing, PagesDrawGridUnderlayAndKindsInOrder) {
  struct PageCase {
    const char* name;
    bool quasi;
    Floor floor;
    int zoom, underlay;
    QStringList runs;
  };
  const PageCase cases[] = {
      {"41, underlay on", false, Floor1F, 100, 2, {"gray", "aqua", "red", "white"}},
      {"41, underlay off", false, Floor1F, 100, 0, {"aqua", "red", "white"}},
      {"42 at 200 %", false, Floor2F, 200, 2, {"gray", "aqua", "red", "white"}},
      {"61, underlay on", true, Floor1F, 100, 2, {"black", "green"}},
      {"62, underlay off at 200 %", true, Floor2F, 200, 0, {"green"}},
  };
  for (const PageCase& k : cases) {
    SCOPED_TRACE(k.name);
    auto p = WallFixture(k.zoom);
    p->UnderlayMode = k.underlay;
    // A plan wall on the page's floor gives the bearing underlay a gray line to draw. The quasi
    // underlay draws the floor's panel walls instead, hence black.
    p->PlanWalls[k.floor][DirX][1] = {64, 160, 672, 160};
    p->PlanWallCount[k.floor][DirX] = 1;

    RecordingCanvas grid;
    using GridFn = void (*)(Canvas&, const ProjectData&, int, int);
    // Rows are chosen by the quasi flag and columns by floor, so the Floor values must index this
    // two-wide array in the listed order.
    const GridFn grids[2][2] = {{DrawBearingWallGrid_1F, DrawBearingWallGrid_2F},
                                {DrawPanelQuasiWallGrid_1F, DrawPanelQuasiWallGrid_2F}};
    // The grid is drawn alone at the same origin to get the exact prefix the page has to
    // reproduce.
    grids[k.quasi][k.floor](grid, *p, 0, 0);
    RecordingCanvas page;
    if (k.quasi)
      DrawPanelQuasiWallPage(page, *p, k.floor, 0, 0);
    else
      DrawBearingWallPage(page, *p, k.floor, 0, 0);

    const std::size_t gridCalls = grid.Calls().size();
    // A failed ASSERT returns from the whole test, so the later cases do not run. The next check
    // needs at least one call after the grid.
    ASSERT_GT(page.Calls().size(), gridCalls);
    // mid keeps the first gridCalls lines of the page.
    EXPECT_EQ(Describe(page).mid(0, static_cast<qsizetype>(gridCalls)), Describe(grid));
    EXPECT_EQ(LineColourRuns(page, gridCalls), k.runs);
  }
}

// Only slots 1 to the count are drawn, in slot order. Texts gives the labels in draw order: slot 1
// kind 1 gives 6.1 and slot 2 kind 2 gives 2.4, while slot 3 stays undrawn.
TEST(WallDrawing, ListsDrawEntriesOneToTheCountInOrder) {
  auto p = NewProject(100);
  PlacedWallList& list = p->PanelWalls[Floor2F][DirY];
  list[1] = {224, 704, 224, 384, 1, 0, 0};
  list[2] = {256, 704, 256, 384, 2, 0, 0};
  list[3] = {288, 704, 288, 384, 3, 0, 0};  // beyond the count
  p->PanelWallCount[Floor2F][DirY] = 2;
  RecordingCanvas c;
  DrawPanelWalls(c, *p, Floor2F, DirY);
  EXPECT_EQ(c.Texts(), (std::vector<QString>{"6.1", "2.4"}));

  // A changed multiplier shows at the next paint; the records stay as they are.
  p->PanelWallMultiplier[2] = 2.5;
  // Clear empties the recording so the second paint is compared on its own.
  c.Clear();
  DrawPanelWalls(c, *p, Floor2F, DirY);
  EXPECT_EQ(c.Texts(), (std::vector<QString>{"6.1", "2.5"}));

  // A count beyond the capacity (a damaged file) draws the 100 slots.
  for (int i = 1; i <= kPlacedWallCapacity; ++i)
    p->MudWalls[Floor1F][DirX][static_cast<std::size_t>(i)] = {96, 32 + 8 * i, 160, 32 + 8 * i, 1, 0, 0};
  // 250 is above kPlacedWallCapacity, and the expectation of 100 labels shows the count is clamped
  // to the slots, each filled with a type-1 mud wall.
  p->MudWallCount[Floor1F][DirX] = 250;
  c.Clear();
  DrawMudWalls(c, *p, Floor1F, DirX);
  EXPECT_EQ(c.CallsOf(CanvasOp::Text).size(), 100u);
  // A negative count draws no slot at all, not even a line.
  p->MudWallCount[Floor1F][DirX] = -3;
  c.Clear();
  DrawMudWalls(c, *p, Floor1F, DirX);
  EXPECT_TRUE(c.Calls().empty());
}

// --- Underlays --------------------------------------------------------------------

// Every group an underlay can show, once each, on the floor given; the
// direct-below results are the upper floor's.
std::unique_ptr<ProjectData> UnderlayFixture(Floor f, int zoom) {
  // Each group's record sits in slot 1 at a position of its own, so any group drawn twice, missing
  // or out of order changes the list.
  auto p = NewProject(zoom);
  p->PlanWalls[f][DirX][1] = {96, 320, 416, 320};
  p->PlanWalls[f][DirY][1] = {224, 704, 224, 384};
  p->PlanWallCount[f] = {1, 1};
  p->Openings[f][DirX][1] = {128, 512, 192, 512, 2};
  p->Openings[f][DirY][1] = {320, 640, 320, 576, 3};
  p->OpeningCount[f] = {1, 1};
  p->Columns[f][1] = {224, 384, 1};
  p->ColumnCount[f] = 1;
  p->StructBlocks[f][1] = {96, 704, 352, 448, 1};
  p->StructBlockCount[f] = 1;
  p->PanelWalls[f][DirX][1] = {96, 800, 224, 800, 1};
  p->PanelWalls[f][DirY][1] = {416, 800, 416, 640, 1};
  p->PanelWallCount[f] = {1, 1};
  // The other floor's elements never show.
  const Floor other = f == Floor1F ? Floor2F : Floor1F;
  // The other floor's wall and column lie away from this floor's elements, so if either were drawn
  // it would show as an extra call.
  p->PlanWalls[other][DirX][1] = {64, 96, 672, 96};
  p->PlanWallCount[other][DirX] = 1;
  p->Columns[other][1] = {600, 600, 1};
  p->ColumnCount[other] = 1;

  BalanceResults& b = p->Balance;
  // The expectations draw the X line record 96,192,224 as a 4 px tall rectangle 99,190 to 221,194,
  // inset 3 at each end. The overlap record is drawn the same way with a black pen.
  b.DirectBelowLines[DirX][1] = {96, 192, 224, 0};
  b.DirectBelowOverlaps[DirX][1] = {128, 192, 192, 1};
  b.DirectBelowLines[DirY][1] = {480, 640, 512, 0};
  b.DirectBelowOverlaps[DirY][1] = {480, 608, 544, 1};
  b.DirectBelowLineCount = {1, 1};
  b.DirectBelowOverlapCount = {1, 1};
  // Slot 3 is set while slot 2 is left as it is. The expectations draw slot 1 as a square 224±4,
  // 384±4 and slot 3 as a circle of radius 6 around 600,200.
  b.DirectBelowColumns_2F[1] = {224, 384, 1};
  b.DirectBelowColumns_2F[3] = {600, 200, 0};
  return p;
}

TEST(WallUnderlays, EachPageDrawsItsGroupsInOrder) {
  using Fn = void (*)(Canvas&, const ProjectData&, Floor);
  const QStringList walls100 = {"line 96,320 416,320 pen(gray,3)", "line 224,704 224,384 pen(gray,3)"};
  const QString column100 = "rect 220,380 230,390 pen(gray,1) brush(gray)";
  const QString column200 = "rect 410,730 424,744 pen(gray,1) brush(gray)";
  const QStringList crosses100 = {"line 96,704 352,448 pen(fuchsia,2,frame)", "line 96,448 352,704 pen(fuchsia,2,frame)"};
  const QStringList crosses200 = {"line 160,1376 672,864 pen(fuchsia,2,frame)",
                                  "line 160,864 672,1376 pen(fuchsia,2,frame)"};
  const QStringList grayCrosses100 = {"line 96,704 352,448 pen(gray,2,frame)", "line 96,448 352,704 pen(gray,2,frame)"};
  const QStringList grayCrosses200 = {"line 160,1376 672,864 pen(gray,2,frame)",
                                      "line 160,864 672,1376 pen(gray,2,frame)"};
  const QStringList openings = {"line 128,512 192,512 pen(gray,2)", "line 320,640 320,576 pen(gray,2)"};
  // The pen widths are passed in because they vary by floor and zoom. On 1F the lines are black
  // 4/4 at 100 % but gray 2/3 at 200 %, and on 2F they are black 3/3 at both zooms.
  auto panel = [](const char* colour, int wx, int wy, bool at200) {
    return at200 ? QStringList{QStringLiteral("line 160,1568 416,1568 pen(%1,%2)").arg(colour).arg(wx),
                               QStringLiteral("line 800,1568 800,1248 pen(%1,%2)").arg(colour).arg(wy)}
                 : QStringList{QStringLiteral("line 96,800 224,800 pen(%1,%2)").arg(colour).arg(wx),
                               QStringLiteral("line 416,800 416,640 pen(%1,%2)").arg(colour).arg(wy)};
  };
  // The brushes vary by floor. On 1F they are gray lines, gray overlaps and a btnface circle; on
  // 2F silver lines, white overlaps and a gray circle. Coordinates are given only at 100 % because
  // the block underlay draws nothing at 200 %.
  auto directBelow = [](const char* lineBrush, const char* overlapBrush, const char* circleBrush) {
    return QStringList{
        QStringLiteral("rect 99,190 221,194 pen(gray,1) brush(%1)").arg(lineBrush),
        QStringLiteral("rect 131,190 189,194 pen(black,1) brush(%1)").arg(overlapBrush),
        QStringLiteral("rect 478,515 482,637 pen(gray,1) brush(%1)").arg(lineBrush),
        QStringLiteral("rect 478,547 482,605 pen(black,1) brush(%1)").arg(overlapBrush),
        QStringLiteral("rect 220,380 228,388 pen(black,1) brush(gray)"),
        QStringLiteral("ellipse 594,194 606,206 pen(black,1) brush(%1)").arg(circleBrush)};
  };
  struct UnderlayCase {
    const char* name;
    Fn draw;
    Floor floor;
    int zoom;
    QStringList calls;
  };
  // Read by row, these show that on the bearing page the X plan wall width depends on the floor at
  // 200 % (2 px on 1F, 3 px on 2F). The quasi pages draw panel walls, the column and gray crosses
  // but no plan walls or openings. The quarter and centroid pages draw only walls and the column.
  const UnderlayCase cases[] = {
      {"41 at 100 %", DrawBearingWallUnderlay, Floor1F, 100, walls100 + QStringList{column100} + crosses100},
      {"41 at 200 %: X walls 2 px", DrawBearingWallUnderlay, Floor1F, 200,
       QStringList{"line 160,608 800,608 pen(gray,2)", "line 416,1376 416,736 pen(gray,3)", column200} + crosses200},
      {"42 at 200 %: X walls 3 px", DrawBearingWallUnderlay, Floor2F, 200,
       QStringList{"line 160,608 800,608 pen(gray,3)", "line 416,1376 416,736 pen(gray,3)", column200} + crosses200},
      {"61 at 100 %", DrawPanelQuasiWallUnderlay, Floor1F, 100,
       panel("black", 4, 4, false) + QStringList{"rect 220,380 230,390 pen(silver,1) brush(silver)"} + grayCrosses100},
      {"61 at 200 %", DrawPanelQuasiWallUnderlay, Floor1F, 200,
       panel("gray", 2, 3, true) + QStringList{column200} + grayCrosses200},
      {"62 at 100 %", DrawPanelQuasiWallUnderlay, Floor2F, 100,
       panel("black", 3, 3, false) + QStringList{"rect 220,380 230,390 pen(silver,1) brush(silver)"} + grayCrosses100},
      {"62 at 200 %", DrawPanelQuasiWallUnderlay, Floor2F, 200,
       panel("black", 3, 3, true) + QStringList{"rect 410,730 424,744 pen(silver,1) brush(silver)"} + grayCrosses200},
      {"31", DrawBlockUnderlay, Floor1F, 100,
       walls100 + openings + QStringList{column100} + directBelow("gray", "gray", "btnface")},
      {"32", DrawBlockUnderlay, Floor2F, 100,
       walls100 + openings + QStringList{column100} + directBelow("silver", "white", "gray")},
      {"31 at 200 %: nothing", DrawBlockUnderlay, Floor1F, 200, {}},
      {"21", DrawQuarterRectUnderlay, Floor1F, 100, walls100 + QStringList{column100}},
      {"22", DrawQuarterRectUnderlay, Floor2F, 100, walls100 + QStringList{column100}},
      {"22 at 200 %: nothing", DrawQuarterRectUnderlay, Floor2F, 200, {}},
      {"51", DrawCentroidRectUnderlay, Floor1F, 100, walls100 + QStringList{column100}},
      {"52", DrawCentroidRectUnderlay, Floor2F, 100, walls100 + QStringList{column100}},
      {"52 at 200 %: nothing", DrawCentroidRectUnderlay, Floor2F, 200, {}},
  };
  for (const UnderlayCase& k : cases) {
    SCOPED_TRACE(k.name);
    // Each case builds its fixture for its own floor and zoom, so the floor chosen also decides
    // which floor counts as the other.
    auto p = UnderlayFixture(k.floor, k.zoom);
    RecordingCanvas c;
    k.draw(c, *p, k.floor);
    EXPECT_EQ(Describe(c), k.calls);
  }
}

TEST(WallUnderlays, BlockPagesWithoutDirectBelowResultsShowTheKeyPlanOnly) {
  auto p = UnderlayFixture(Floor2F, 100);
  // Resetting Balance clears every direct-below list and count, so the block page keeps only
  // walls, openings and the column.
  p->Balance = BalanceResults{};
  RecordingCanvas c;
  DrawBlockUnderlay(c, *p, Floor2F);
  EXPECT_EQ(Describe(c), (QStringList{"line 96,320 416,320 pen(gray,3)", "line 224,704 224,384 pen(gray,3)",
                                      "line 128,512 192,512 pen(gray,2)", "line 320,640 320,576 pen(gray,2)",
                                      "rect 220,380 230,390 pen(gray,1) brush(gray)"}));

  // Counts beyond the lists (no calculation writes them) draw the slots there are.
  p->Balance.DirectBelowLineCount[DirX] = 100000;
  // The X line count far above the list and the negative Y overlap count check that counts outside
  // the list are clamped to the slots there are; the Y line and X overlap counts stay 0 after the
  // reset.
  p->Balance.DirectBelowOverlapCount[DirY] = -1;
  c.Clear();
  DrawBlockUnderlay(c, *p, Floor2F);
  // The 1 is the key plan's column. The rest are the X line slots, clamped to
  // kDirectBelowCapacity, because the other counts draw nothing and the reset left no direct-below
  // columns.
  EXPECT_EQ(c.CallsOf(CanvasOp::Rectangle).size(), 1u + static_cast<std::size_t>(kDirectBelowCapacity));
}

}  // namespace
