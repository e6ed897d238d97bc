/*
 * Draws the placed walls of one floor onto a Canvas from the project's lists, and paints whole
 * wall pages. Each single drawer maps its plan ends through Mapped, draws its lines with a fixed
 * pen, then sets the label font and writes a label computed from the project or the wall's kind.
 * The list routines pick the X or Y drawer by direction and run it over entries 1 to the count.
 * The page routines paint the grid first and the walls last, so later layers cover earlier ones.
 */
#include "walls/WallDrawing.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "draw/Canvas.h"
#include "draw/PlanCoords.h"
#include "draw/PlanGrids.h"
#include "walls/WallUnderlays.h"

namespace {

// Only exactly 200 switches to the wider insets and label offsets; every other zoom uses the 100 %
// values.
bool At200(const ProjectData& p) { return p.ZoomPercent == 200; }

// The four ends as drawn: mapped at 200 %, as stored otherwise.
struct Ends {
  int x1, y1, x2, y2;
};
Ends Mapped(const ProjectData& p, int x1, int y1, int x2, int y2) {
  const int z = p.ZoomPercent;
  return {PlanToScreen(x1, z), PlanToScreen(y1, z), PlanToScreen(x2, z), PlanToScreen(y2, z)};
}

// Rounded to the nearest integer, an exact half to the even neighbour.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// min(a, b) + offset + |b − a| / 2, rounded.
int HalfWay(int a, int b, int offset) { return Round(std::min(a, b) + offset + std::abs(b - a) / 2.0); }

// Leaves a clear brush, so label text is written without an opaque background over the lines
// already drawn.
void LabelFont(Canvas& c, int points) {
  c.SetFont(CanvasFont{kPlanTextFace, points, clBlack});
  c.SetClearBrush();
}

// An empty text is skipped, so a kind with no label draws its lines alone.
void Label(Canvas& c, int x, int y, const QString& text) {
  if (!text.isEmpty()) c.TextOut(x, y, text);
}

// The multiplier arrays are indexed by the kind itself (1..4), so slot 0 is never read; any other
// kind gives an empty text that Label skips.
QString PanelMultiplierText(const ProjectData& p, int kind) {
  if (kind < 1 || kind > 4) return {};
  return FormatFixed(p.PanelWallMultiplier[static_cast<std::size_t>(kind)], 1);
}

QString QuasiMultiplierText(const ProjectData& p, int kind) {
  if (kind < 1 || kind > 4) return {};
  return FormatFixed(p.PanelQuasiWallMultiplier[static_cast<std::size_t>(kind)], 2);
}

// attr is the reduction in hundredths: attr 39 gives FormatFixed(0.39, 2) wrapped in parentheses.
QString ReductionText(int attr) { return QStringLiteral("(") + FormatFixed(attr / 100.0, 2) + QStringLiteral(")"); }

// Kinds 1..4 and 5..8 share the same four sizes by position; kind 9 or 0 gives no label.
QString BraceSizeText(int kind) {
  static const char* const kSizes[] = {"90", "45", "30", "15", "90", "45", "30", "15"};
  if (kind < 1 || kind > 8) return {};
  return QString::fromLatin1(kSizes[kind - 1]);
}

QString MudWallText(int kind) {
  switch (kind) {
    case 1: return QStringLiteral("5)");
    case 2: return QStringLiteral("(5)");
    case 3: return QStringLiteral("(7)");
    default: return {};
  }
}

// The two lines of a panel bearing or quasi wall, inset from its ends.
void TwinLinesX(Canvas& c, bool at200, const Ends& e) {
  // The two lines sit off pixels above and below the wall's axis and are shortened by inset at
  // each end: at 200 % they are 4 px either side with 5 px cut per end, otherwise 3 and 3.
  const int inset = at200 ? 5 : 3, off = at200 ? 4 : 3;
  c.Line(e.x1 + inset, e.y1 + off, e.x2 - inset, e.y2 + off);
  c.Line(e.x1 + inset, e.y1 - off, e.x2 - inset, e.y2 - off);
}

// The lines are vertical at e.x1 ± off, and the inset trims both ends only when y1 > y2.
void TwinLinesY(Canvas& c, bool at200, const Ends& e) {
  const int inset = at200 ? 5 : 3, off = at200 ? 4 : 3;
  c.Line(e.x1 - off, e.y1 - inset, e.x1 - off, e.y2 + inset);
  c.Line(e.x1 + off, e.y1 - inset, e.x1 + off, e.y2 + inset);
}

// Brace patterns: the slant of a single brace by the end pressed first, or both slants.
enum class BracePattern { None, First, Second, Crossed };

// Kinds 1..4 take a single slant by attr 1 or 2; kinds 5 and up take the crossed pattern by attr 3
// only. Every other pairing is None, which draws no strokes and no marker but still the size
// label.
BracePattern PatternOf(int kind, int attr) {
  const bool single = kind >= 1 && kind <= 4;
  if (attr == 1 && single) return BracePattern::First;
  if (attr == 2 && single) return BracePattern::Second;
  if (attr == 3 && kind >= 5) return BracePattern::Crossed;
  return BracePattern::None;
}

// Only the first count points form the polygon, so a triangle passes 3 and leaves the fourth,
// default point out.
void Marker(Canvas& c, const std::array<QPoint, 4>& points, int count) {
  c.SetSolidPen(clBlack, 1);
  c.SetSolidBrush(clYellow);
  c.Polygon(std::span<const QPoint>(points.data(), static_cast<std::size_t>(count)));
}

template <class Seg>
int CheckedCount(int count, const Seg& list) {
  // Entry 0 of a list is never drawn, so the count is capped at size − 1: with 101 slots at most
  // 100 entries, and a negative count draws none.
  return std::clamp(count, 0, static_cast<int>(list.size()) - 1);
}

}  // namespace

// --- Panel bearing walls and panel quasi walls ---

void DrawPanelWallX(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind) {
  const bool at200 = At200(p);
  const Ends e = Mapped(p, x1, y1, x2, y2);
  c.SetSolidPen(clAqua, 2);
  TwinLinesX(c, at200, e);
  LabelFont(c, 10);
  // HalfWay uses the smaller end, so the label lands the same whichever end was stored first: ends
  // 100 and 180 give 100 − 15 + 40 = 125.
  Label(c, HalfWay(e.x1, e.x2, -15), e.y1 - (at200 ? 19 : 17), PanelMultiplierText(p, kind));
}

void DrawPanelWallY(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind) {
  const bool at200 = At200(p);
  const Ends e = Mapped(p, x1, y1, x2, y2);
  c.SetSolidPen(clAqua, 2);
  TwinLinesY(c, at200, e);
  LabelFont(c, 10);
  Label(c, e.x1 - (at200 ? 22 : 19), HalfWay(e.y1, e.y2, 4), PanelMultiplierText(p, kind));
}

void DrawPanelQuasiWallX(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind, int attr) {
  const bool at200 = At200(p);
  const Ends e = Mapped(p, x1, y1, x2, y2);
  c.SetSolidPen(clGreen, 2);
  TwinLinesX(c, at200, e);
  LabelFont(c, 10);
  const int mx = HalfWay(e.x1, e.x2, -15);
  // Unlike the other labels, the multiplier's height above the line does not change with the zoom.
  Label(c, mx, e.y1 - 17, QuasiMultiplierText(p, kind));
  Label(c, mx, e.y1 + (at200 ? 6 : 3), ReductionText(attr));
}

void DrawPanelQuasiWallY(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind, int attr) {
  const bool at200 = At200(p);
  const Ends e = Mapped(p, x1, y1, x2, y2);
  c.SetSolidPen(clGreen, 2);
  TwinLinesY(c, at200, e);
  LabelFont(c, 10);
  const int my = HalfWay(e.y1, e.y2, 4);
  Label(c, e.x1 - (at200 ? 27 : 29), my, QuasiMultiplierText(p, kind));
  Label(c, e.x1 + (at200 ? 3 : 1), my, ReductionText(attr));
}

// --- Mud walls: three lines one pixel apart, drawn at offsets 0, −1, +1 ---

void DrawMudWallX(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind) {
  const bool at200 = At200(p);
  const Ends e = Mapped(p, x1, y1, x2, y2);
  const int inset = at200 ? 5 : 3;
  c.SetSolidPen(clRed, 1);
  for (int k : {0, -1, 1}) c.Line(e.x1 + inset, e.y1 + k, e.x2 - inset, e.y2 + k);
  LabelFont(c, 10);
  Label(c, HalfWay(e.x1, e.x2, 10), e.y1 - (at200 ? 19 : 17), MudWallText(kind));
}

void DrawMudWallY(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind) {
  const bool at200 = At200(p);
  const Ends e = Mapped(p, x1, y1, x2, y2);
  const int inset = at200 ? 5 : 3;
  c.SetSolidPen(clRed, 1);
  for (int k : {0, -1, 1}) c.Line(e.x1 + k, e.y1 - inset, e.x2 + k, e.y2 + inset);
  LabelFont(c, 10);
  // The −20 offset puts the type label above the middle of the wall.
  Label(c, e.x1 - (at200 ? 19 : 16), HalfWay(e.y1, e.y2, -20), MudWallText(kind));
}

// --- Braces: strokes every 8 px across the line, a marker at the middle, the size ---

// The strokes k = 1..n stand at start + sign·8k. Only those that can lie on a
// paint box are drawn (a plan view is far less than 4096 px either way), so a
// brace of a damaged project with far-off ends does not draw millions of
// strokes that nobody sees. For the braces of a real plan all n are drawn.
struct StrokeSpan {
  int first, last;
};
// from and to bound 8k so that the stroke lies in [kLo, kHi]; −floorDiv8(−from) rounds up and
// floorDiv8 rounds down. Example: start −1000, sign +1, n 1000 gives from 936 → first 117 and to
// 5096 → last 637. With start 100 and n 50, first is 1 and last is 50, so all strokes are drawn.
// last is never below first − 1, so an empty span leaves the loops with no pass.
StrokeSpan VisibleStrokes(int start, int sign, int n) {
  constexpr long long kLo = -64, kHi = 4096;
  const long long from = sign > 0 ? kLo - start : static_cast<long long>(start) - kHi;  // 8k >= from
  const long long to = sign > 0 ? kHi - start : static_cast<long long>(start) - kLo;    // 8k <= to
  auto floorDiv8 = [](long long v) { return v >= 0 ? v / 8 : -((-v + 7) / 8); };
  const long long first = std::max<long long>(1, -floorDiv8(-from));
  const long long last = std::min<long long>(n, floorDiv8(to));
  return {static_cast<int>(first), static_cast<int>(std::max(last, first - 1))};
}

void DrawBraceX(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind, int attr) {
  const Ends e = Mapped(p, x1, y1, x2, y2);
  // Middle of the brace: ends 100 and 181 give 140.5, which rounds to 140.
  const int cx = Round(e.x1 + std::abs(e.x1 - e.x2) / 2.0);
  // One stroke per 8 px after the first 8: ends 100 and 180 give n = 9, with strokes at 108 ..
  // 172. A brace shorter than about 12 px gives n ≤ 0 and no strokes.
  const StrokeSpan strokes = VisibleStrokes(e.x1, +1, Round((e.x2 - e.x1 - 8) / 8.0));
  const BracePattern pattern = PatternOf(kind, attr);
  if (pattern != BracePattern::None) {
    // The strokes run 4 px along the line while crossing from y1 ± 2 to y2 ∓ 2; the crossed
    // pattern draws both slants over the same steps.
    c.SetSolidPen(clWhite, 2);
    if (pattern == BracePattern::First || pattern == BracePattern::Crossed)
      for (int k = strokes.first; k <= strokes.last; ++k) c.Line(e.x1 + 8 * k, e.y1 + 2, e.x1 + 8 * k + 4, e.y2 - 2);
    if (pattern == BracePattern::Second || pattern == BracePattern::Crossed)
      for (int k = strokes.first; k <= strokes.last; ++k) c.Line(e.x1 + 8 * k, e.y1 - 2, e.x1 + 8 * k + 4, e.y2 + 2);
    const int y = e.y1;
    switch (pattern) {
      case BracePattern::First:
        Marker(c, {QPoint(cx + 4, y - 8), QPoint(cx - 4, y + 8), QPoint(cx + 4, y + 8)}, 3);
        break;
      case BracePattern::Second:
        Marker(c, {QPoint(cx - 4, y - 8), QPoint(cx + 4, y + 8), QPoint(cx - 4, y + 8)}, 3);
        break;
      default:
        // The point order makes the outline cross itself at the middle, giving two triangles
        // meeting at (cx, y).
        Marker(c, {QPoint(cx + 4, y - 8), QPoint(cx - 4, y - 8), QPoint(cx + 4, y + 8), QPoint(cx - 4, y + 8)}, 4);
        break;
    }
  }
  LabelFont(c, 9);
  Label(c, cx - 20, e.y2 + 6, BraceSizeText(kind));
}

void DrawBraceY(Canvas& c, const ProjectData& p, int x1, int y1, int x2, int y2, int kind, int attr) {
  const Ends e = Mapped(p, x1, y1, x2, y2);
  // The Y brace runs upward from e.y1: its middle is measured from e.y2, and strokes step toward
  // smaller y, so strokes appear only when y1 exceeds y2 by enough.
  const int cy = Round(e.y2 + std::abs(e.y1 - e.y2) / 2.0);
  const StrokeSpan strokes = VisibleStrokes(e.y1, -1, Round((e.y1 - e.y2 - 8) / 8.0));
  const BracePattern pattern = PatternOf(kind, attr);
  if (pattern != BracePattern::None) {
    c.SetSolidPen(clWhite, 2);
    if (pattern == BracePattern::First || pattern == BracePattern::Crossed)
      for (int k = strokes.first; k <= strokes.last; ++k) c.Line(e.x1 + 2, e.y1 - 8 * k, e.x2 - 2, e.y1 - 8 * k - 4);
    if (pattern == BracePattern::Second || pattern == BracePattern::Crossed)
      for (int k = strokes.first; k <= strokes.last; ++k) c.Line(e.x1 - 2, e.y1 - 8 * k, e.x2 + 2, e.y1 - 8 * k - 4);
    const int x = e.x1;
    switch (pattern) {
      case BracePattern::First:
        Marker(c, {QPoint(x - 8, cy - 4), QPoint(x + 8, cy + 4), QPoint(x + 8, cy - 4)}, 3);
        break;
      case BracePattern::Second:
        Marker(c, {QPoint(x - 8, cy + 4), QPoint(x + 8, cy + 4), QPoint(x + 8, cy - 4)}, 3);
        break;
      default:
        Marker(c, {QPoint(x - 8, cy - 4), QPoint(x - 8, cy + 4), QPoint(x + 8, cy - 4), QPoint(x + 8, cy + 4)}, 4);
        break;
    }
  }
  LabelFont(c, 9);
  // The label's height offset depends on the zoom, while the X brace's label offset does not.
  Label(c, e.x1 + 14, cy - (At200(p) ? 4 : 7), BraceSizeText(kind));
}

// --- Lists ---

namespace {

// One drawer for every list: entries 1 to the count (within the capacity), in
// order, each by the single drawer of the list's direction.
using WallDrawer = void (*)(Canvas&, const ProjectData&, const PlacedWall&);

// Adapts a drawer's plain parameters to a PlacedWall. Draw is a template argument, so each use is
// its own plain function that converts to WallDrawer.
template <auto Draw>
void WithKind(Canvas& c, const ProjectData& p, const PlacedWall& w) {
  Draw(c, p, w.X1, w.Y1, w.X2, w.Y2, w.Kind);
}

template <auto Draw>
void WithKindAndAttribute(Canvas& c, const ProjectData& p, const PlacedWall& w) {
  Draw(c, p, w.X1, w.Y1, w.X2, w.Y2, w.Kind, w.Attribute);
}

// Entries are passed by index in list order, so later entries draw over earlier ones where they
// overlap.
void DrawWallList(Canvas& c, const ProjectData& p, const PlacedWallList& list, int count, WallDrawer draw) {
  const int n = CheckedCount(count, list);
  for (int i = 1; i <= n; ++i) draw(c, p, list[static_cast<std::size_t>(i)]);
}

}  // namespace

void DrawPanelWalls(Canvas& c, const ProjectData& p, Floor f, Dir d) {
  DrawWallList(c, p, p.PanelWalls[f][d], p.PanelWallCount[f][d],
               d == DirX ? WithKind<DrawPanelWallX> : WithKind<DrawPanelWallY>);
}

void DrawPanelQuasiWalls(Canvas& c, const ProjectData& p, Floor f, Dir d) {
  DrawWallList(c, p, p.PanelQuasiWalls[f][d], p.PanelQuasiWallCount[f][d],
               d == DirX ? WithKindAndAttribute<DrawPanelQuasiWallX> : WithKindAndAttribute<DrawPanelQuasiWallY>);
}

void DrawMudWalls(Canvas& c, const ProjectData& p, Floor f, Dir d) {
  DrawWallList(c, p, p.MudWalls[f][d], p.MudWallCount[f][d],
               d == DirX ? WithKind<DrawMudWallX> : WithKind<DrawMudWallY>);
}

void DrawBraces(Canvas& c, const ProjectData& p, Floor f, Dir d) {
  DrawWallList(c, p, p.Braces[f][d], p.BraceCount[f][d],
               d == DirX ? WithKindAndAttribute<DrawBraceX> : WithKindAndAttribute<DrawBraceY>);
}

// --- Pages ---

void DrawBearingWallPage(Canvas& c, const ProjectData& p, Floor f, int scrollV, int scrollH) {
  // Every floor other than Floor2F takes the 1F grid.
  if (f == Floor2F)
    DrawBearingWallGrid_2F(c, p, scrollV, scrollH);
  else
    DrawBearingWallGrid_1F(c, p, scrollV, scrollH);
  // The underlay lies between the grid and the walls, so the walls stay visible above it.
  if (p.UnderlayMode == 2) DrawBearingWallUnderlay(c, p, f);
  for (Dir d : {DirX, DirY}) DrawPanelWalls(c, p, f, d);
  for (Dir d : {DirX, DirY}) DrawMudWalls(c, p, f, d);
  for (Dir d : {DirX, DirY}) DrawBraces(c, p, f, d);
}

void DrawPanelQuasiWallPage(Canvas& c, const ProjectData& p, Floor f, int scrollV, int scrollH) {
  if (f == Floor2F)
    DrawPanelQuasiWallGrid_2F(c, p, scrollV, scrollH);
  else
    DrawPanelQuasiWallGrid_1F(c, p, scrollV, scrollH);
  if (p.UnderlayMode == 2) DrawPanelQuasiWallUnderlay(c, p, f);
  for (Dir d : {DirX, DirY}) DrawPanelQuasiWalls(c, p, f, d);
}
