#include "print/WallPlanSheets.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "draw/Canvas.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "print/SheetLattice.h"
#include "print/TextRoom.h"

namespace {

const QString kFace = QStringLiteral("MS Pゴシック");
const QString kUnknownKind = QStringLiteral("?");

// Page positions of plan points farther out than this are held here: only a
// damaged file holds such points, and the product must stay an int.
constexpr long double kFarOff = 1 << 28;
// At most this many hatch strokes on a brace: the longest brace the plan can
// hold gets about 140 at any scale; only a damaged file asks for more.
constexpr int kMaxBraceStrokes = 1000;

int Clamped(long double v) { return static_cast<int>(std::clamp(v, -kFarOff, kFarOff)); }

// A plan point on the page (grid form A), each coordinate rounded.
int MapX(const SheetPage& page, long double x) { return Clamped(std::nearbyintl(PaperX(GridForm::A, x) * page.S)); }
int MapY(const SheetPage& page, long double y) { return Clamped(std::nearbyintl(PaperY(GridForm::A, y) * page.S)); }

struct Ends {
  int X1, Y1, X2, Y2;
};
Ends MapWall(const SheetPage& page, const PlacedWall& w) {
  return {MapX(page, w.X1), MapY(page, w.Y1), MapX(page, w.X2), MapY(page, w.Y2)};
}

// Round(first + offset + (second − first) / 2), in real arithmetic.
int MidPlus(int first, int offset, int second) {
  return Clamped(std::nearbyintl(first + offset + (static_cast<long double>(second) - first) / 2));
}

int CheckedCount(int count, int capacity) { return std::clamp(count, 0, capacity); }

// The items a label may name: each placed wall, mud wall and brace has its
// own number in the room, so that its label may stand on its own lines.
enum class ItemList { Panel = 1, Quasi, Mud, Brace };
int ItemOf(ItemList list, Dir d, int k) { return (static_cast<int>(list) * 2 + d) * (kPlacedWallCapacity + 1) + k; }

// An item's label: 7 pt on white. A label that would run into one drawn
// before it moves the least distance that clears it, along its item or away
// from it (`ways`), and keeps off the other items' lines and the columns'
// squares where a place within a module does; the place it takes is returned.
QPoint Label(SheetPage& page, TextRoom& room, int item, int x, int y, const QString& text,
             const std::vector<Shift>& ways) {
  Canvas& c = page.C();
  c.SetSolidBrush(clWhite);
  c.SetFont(CanvasFont{kFace, 7, clBlack});
  const QPoint at = room.Place(c, QPoint(x, y), text, ways, KeepOff{item, page.T(100)});
  c.TextOut(at.x(), at.y(), text);
  return at;
}

// An item's second label, written under its first (`over`, written at
// `overAt`) as one label with it, as a quasi wall's reduction under its
// multiplier: it stays under it, reading as its item's with it, unless it runs
// into another item's text or drawing.
QPoint LabelUnder(SheetPage& page, TextRoom& room, int item, QPoint overAt, const QString& over, int x, int y,
                  const QString& text, const std::vector<Shift>& ways) {
  Canvas& c = page.C();
  c.SetSolidBrush(clWhite);
  c.SetFont(CanvasFont{kFace, 7, clBlack});
  const QPoint at = room.PlaceUnder(c, TextCellAt(c, overAt.x(), overAt.y(), over), QPoint(x, y), text, ways,
                                    KeepOff{item, page.T(100)});
  c.TextOut(at.x(), at.y(), text);
  return at;
}

// An item's label planned at its layout place, before any label is placed
// (a label taken across its own item keeps off the places of those to come).
void PlanLabel(SheetPage& page, TextRoom& room, int item, int x, int y, const QString& text) {
  Canvas& c = page.C();
  c.SetFont(CanvasFont{kFace, 7, clBlack});
  room.Plan(TextCellAt(c, x, y, text), item);
}

// What a line in a pen `w` wide paints: across, its width; along, half of it
// beyond each end; a line one pixel wide and a slanted line, their bounds
// (and half the pen about a slanted one).
QRect LineArea(int x1, int y1, int x2, int y2, int w) {
  const int half = w / 2;
  const int left = std::min(x1, x2), right = std::max(x1, x2), top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (w <= 1) return QRect(QPoint(left, top), QPoint(right, bottom));
  if (y1 == y2) return QRect(QPoint(left - half, y1 - half), QPoint(right + half, y1 - half + w - 1));
  if (x1 == x2) return QRect(QPoint(x1 - half, top - half), QPoint(x1 - half + w - 1, bottom + half));
  return QRect(QPoint(left - half, top - half), QPoint(right + half, bottom + half));
}

// An item's lines, drawn on the page or, without a canvas, only measured: the
// area they paint together, kept in the room before any label is placed.
struct Strokes {
  Canvas* C = nullptr;
  int Width = 1;
  QRect Area;
  void Pen(int w) {
    Width = w;
    if (C) C->SetSolidPen(clBlack, w);
  }
  void Line(int x1, int y1, int x2, int y2) {
    Area |= LineArea(x1, y1, x2, y2, Width);
    if (C) C->Line(x1, y1, x2, y2);
  }
};

// The ways a label of an item along `d` may move: along the item, or away
// from it to the side it stands on.
std::vector<Shift> Ways(Dir d, Shift away) {
  if (d == DirX) return {Shift::Left, Shift::Right, away};
  return {Shift::Up, Shift::Down, away};
}

void Polygon(Canvas& c, std::initializer_list<QPoint> corners) {
  c.SetSolidPen(clBlack, 1);
  c.SetSolidBrush(clYellow);
  c.Polygon(std::span<const QPoint>(corners.begin(), corners.size()));
}

// --- Legend ---

enum class Symbol { Column, DoubleLine, SingleBrace, CrossedBrace, MudWall };

struct LegendText {
  int X, Y;
  const char* Text;
};

struct LegendEntry {
  Symbol Sym;
  int Pen;  // braces: the pen of the triangle's outline
  std::array<LegendText, 3> Texts;
};

void LegendSymbol(SheetPage& page, const LegendEntry& e) {
  Canvas& c = page.C();
  const auto T = [&](long double v) { return page.T(v); };
  const auto R = [&](long double v) { return page.R(v); };
  switch (e.Sym) {
    case Symbol::Column:
      c.SetSolidPen(clBlack, e.Pen);
      c.SetSolidBrush(clWhite);
      c.Rectangle(T(2430), T(605), T(2460), T(635));
      break;
    case Symbol::DoubleLine:
      c.SetSolidPen(clBlack, e.Pen);
      c.Line(T(2420), T(740), T(2520), T(740));
      c.Line(T(2420), T(755), T(2520), T(755));
      break;
    case Symbol::SingleBrace:
      c.SetSolidPen(clBlack, 2);
      for (int u = 0; u <= 4; ++u) c.Line(T(2420 + 20 * u), T(861), T(2430 + 20 * u), T(855));
      c.SetSolidPen(clBlack, e.Pen);
      c.SetSolidBrush(clYellow);
      {
        const std::array<QPoint, 3> tri{QPoint(R(2460) + R(12), R(858) - R(24)),
                                        QPoint(R(2460) - R(12), R(858) + R(24)),
                                        QPoint(R(2460) + R(12), R(858) + R(24))};
        c.Polygon(tri);
      }
      break;
    case Symbol::CrossedBrace:
      c.SetSolidPen(clBlack, 2);
      for (int u = 0; u <= 4; ++u) c.Line(T(2420 + 20 * u), T(923), T(2430 + 20 * u), T(913));
      for (int u = 0; u <= 4; ++u) c.Line(T(2420 + 20 * u), T(913), T(2430 + 20 * u), T(923));
      c.SetSolidPen(clBlack, e.Pen);
      c.SetSolidBrush(clYellow);
      {
        const std::array<QPoint, 4> fig{QPoint(R(2460) + R(12), R(918) - R(24)),
                                        QPoint(R(2460) - R(12), R(918) - R(24)),
                                        QPoint(R(2460) + R(12), R(918) + R(24)),
                                        QPoint(R(2460) - R(12), R(918) + R(24))};
        c.Polygon(fig);
      }
      break;
    case Symbol::MudWall:
      c.SetSolidPen(clBlack, e.Pen);
      for (int y : {978, 980, 982}) c.Line(T(2420), T(y), T(2520), T(y));
      break;
  }
}

void DrawLegend(SheetPage& page, Floor floor, WallPlanClass cls) {
  static const LegendEntry kBearing[] = {
      {Symbol::Column, 3, {{{2550, 585, "柱を示す"}}}},
      {Symbol::DoubleLine, 4, {{{2550, 704, "面材耐力壁を示す。"}, {2550, 764, "添え数字は壁倍率"}}}},
      {Symbol::SingleBrace, 2, {{{2550, 824, "片筋カイ。添数字はサイズ"}}}},
      {Symbol::CrossedBrace, 1, {{{2550, 884, "たすき筋カイ。添数字はサイズ"}}}},
      {Symbol::MudWall,
       6,
       {{{2550, 944, "土壁。添数字は厚さ"}, {2550, 1004, "片括弧は片面塗り"}, {2550, 1064, "両括弧は両面塗り"}}}},
  };
  static const LegendEntry kQuasi[] = {
      {Symbol::Column, 4, {{{2550, 585, "柱を示す"}}}},
      {Symbol::DoubleLine,
       6,
       {{{2550, 734, "面材準耐力壁等を示す。"}, {2550, 794, "添え数字は壁倍率"}, {2810, 854, "低減係数"}}}},
  };
  Canvas& c = page.C();
  c.SetClearBrush();
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  c.TextOut(page.T(2400), page.T(500), QStringLiteral("凡例"));
  const std::span<const LegendEntry> entries =
      cls == WallPlanClass::Bearing ? std::span<const LegendEntry>(kBearing) : std::span<const LegendEntry>(kQuasi);
  for (LegendEntry e : entries) {
    // The single brace's triangle is outlined thinner on the upper floor's sheet.
    if (e.Sym == Symbol::SingleBrace && floor == Floor2F) e.Pen = 1;
    LegendSymbol(page, e);
    c.SetSolidBrush(clWhite);
    c.SetFont(CanvasFont{kFace, 9, clBlack});
    for (const LegendText& t : e.Texts)
      if (t.Text) c.TextOut(page.T(t.X), page.T(t.Y), QString::fromUtf8(t.Text));
  }
}

// --- Plan items ---

// The columns' squares, drawn or, with `room`, only kept (what the pen of 6
// paints about each square: 3 outside its edges, its right and bottom edges
// one pixel in).
void DrawColumns(SheetPage& page, const ProjectData& p, Floor floor, TextRoom* room = nullptr) {
  Canvas& c = page.C();
  const ColumnList& cols = p.Columns[floor];
  const int n = CheckedCount(p.ColumnCount[floor], kColumnCapacity);
  const int d = page.T(12);
  for (int k = 1; k <= n; ++k) {
    const PlanColumn& col = cols[static_cast<std::size_t>(k)];
    if (col.X < 64 || col.Y < 32) continue;
    const int px = MapX(page, col.X), py = MapY(page, col.Y);
    if (room) {
      room->Keep(QRect(QPoint(px - d - 3, py - d - 3), QPoint(px + d - 1 + 3, py + d - 1 + 3)));
      continue;
    }
    c.SetSolidPen(clBlack, 6);
    c.SetSolidBrush(clWhite);
    c.Rectangle(px - d, py - d, px + d, py + d);
  }
}

// Two lines along the wall, T(10) short of each end: along X T(6) below and
// above it, along Y T(6) to its left and T(8) to its right.
QRect DoubleLines(SheetPage& page, Canvas* c, Dir d, const Ends& e) {
  const int t6 = page.T(6), t8 = page.T(8), t10 = page.T(10);
  Strokes s{c};
  s.Pen(4);
  if (d == DirX) {
    s.Line(e.X1 + t10, e.Y1 + t6, e.X2 - t10, e.Y1 + t6);
    s.Line(e.X1 + t10, e.Y2 - t6, e.X2 - t10, e.Y2 - t6);
  } else {
    s.Line(e.X1 - t6, e.Y1 - t10, e.X1 - t6, e.Y2 + t10);
    s.Line(e.X2 + t8, e.Y1 - t10, e.X2 + t8, e.Y2 + t10);
  }
  return s.Area;
}

// Where a double-line wall's multiplier stands.
QPoint WallLabelAt(const SheetPage& page, Dir d, const Ends& e) {
  if (d == DirX) return {MidPlus(e.X1, page.T(-36), e.X2), e.Y1 + page.T(12)};
  return {e.X1 - page.T(66), MidPlus(e.Y1, page.T(-27), e.Y2)};
}

// The multiplier of a kind, "0.0"; "?" for a kind the list has no slot for.
template <std::size_t N>
QString KindMultiplier(const std::array<double, N>& multipliers, int kind) {
  if (kind < 1 || kind >= static_cast<int>(N)) return kUnknownKind;
  return FormatFixed(multipliers[static_cast<std::size_t>(kind)], 1);
}

// The item lists below either draw their items with their labels or, with
// `keepOnly`, only keep what each item's lines paint in the room.

void DrawPanelWalls(SheetPage& page, TextRoom& room, const ProjectData& p, Floor floor, bool keepOnly = false) {
  for (Dir d : {DirX, DirY}) {
    const PlacedWallList& list = p.PanelWalls[floor][d];
    const int n = CheckedCount(p.PanelWallCount[floor][d], kPlacedWallCapacity);
    for (int k = 1; k <= n; ++k) {
      const PlacedWall& w = list[static_cast<std::size_t>(k)];
      const int item = ItemOf(ItemList::Panel, d, k);
      const Ends e = MapWall(page, w);
      const QString label = KindMultiplier(p.PanelWallMultiplier, w.Kind);
      const QPoint at = WallLabelAt(page, d, e);
      if (keepOnly) {
        room.Keep(DoubleLines(page, nullptr, d, e), item, ItemKind::Wall);
        PlanLabel(page, room, item, at.x(), at.y(), label);
        continue;
      }
      DoubleLines(page, &page.C(), d, e);
      Label(page, room, item, at.x(), at.y(), label, Ways(d, d == DirX ? Shift::Down : Shift::Left));
    }
  }
}

void DrawQuasiWalls(SheetPage& page, TextRoom& room, const ProjectData& p, Floor floor, bool keepOnly = false) {
  for (Dir d : {DirX, DirY}) {
    const PlacedWallList& list = p.PanelQuasiWalls[floor][d];
    const int n = CheckedCount(p.PanelQuasiWallCount[floor][d], kPlacedWallCapacity);
    for (int k = 1; k <= n; ++k) {
      const PlacedWall& w = list[static_cast<std::size_t>(k)];
      const int item = ItemOf(ItemList::Quasi, d, k);
      const Ends e = MapWall(page, w);
      const QString a = KindMultiplier(p.PanelQuasiWallMultiplier, w.Kind);
      const QString b = FormatFixed(w.Attribute / 100.0, 2);
      const QPoint first = WallLabelAt(page, d, e);
      if (keepOnly) {
        room.Keep(DoubleLines(page, nullptr, d, e), item, ItemKind::Wall);
        PlanLabel(page, room, item, first.x(), first.y(), a);
        PlanLabel(page, room, item, first.x(), first.y() + page.T(40), b);
        continue;
      }
      DoubleLines(page, &page.C(), d, e);
      const auto ways = Ways(d, d == DirX ? Shift::Down : Shift::Left);
      const QPoint at = Label(page, room, item, first.x(), first.y(), a, ways);
      LabelUnder(page, room, item, at, a, at.x(), at.y() + page.T(40), b, ways);
    }
  }
}

QString MudWallLabel(int type) {
  switch (type) {
    case 1: return QStringLiteral("5)");
    case 2: return QStringLiteral("(5)");
    case 3: return QStringLiteral("(7)");
    default: return kUnknownKind;
  }
}

void DrawMudWalls(SheetPage& page, TextRoom& room, const ProjectData& p, Floor floor, bool keepOnly = false) {
  const int t3 = page.T(3), t12 = page.T(12);
  for (Dir d : {DirX, DirY}) {
    const PlacedWallList& list = p.MudWalls[floor][d];
    const int n = CheckedCount(p.MudWallCount[floor][d], kPlacedWallCapacity);
    for (int k = 1; k <= n; ++k) {
      const PlacedWall& w = list[static_cast<std::size_t>(k)];
      const int item = ItemOf(ItemList::Mud, d, k);
      const QString label = MudWallLabel(w.Kind);
      const Ends e = MapWall(page, w);
      Strokes s{keepOnly ? nullptr : &page.C()};
      s.Pen(1);
      if (d == DirX)
        for (int dy : {0, t3, -t3}) s.Line(e.X1 + t12, e.Y1 + dy, e.X2 - t12, e.Y1 + dy);
      else
        for (int dx : {0, t3, -t3}) s.Line(e.X1 + dx, e.Y1 - t12, e.X1 + dx, e.Y2 + t12);
      const QPoint at = d == DirX ? QPoint(MidPlus(e.X1, t3, e.X2), e.Y1 - page.T(51))
                                  : QPoint(e.X1 - page.T(50), MidPlus(e.Y2, page.T(-60), e.Y1));
      if (keepOnly) {
        room.Keep(s.Area, item, ItemKind::Wall);
        PlanLabel(page, room, item, at.x(), at.y(), label);
        continue;
      }
      Label(page, room, item, at.x(), at.y(), label, Ways(d, d == DirX ? Shift::Up : Shift::Left));
    }
  }
}

// The hatch strokes of a brace of `span` page units with strokes every `step`.
int StrokeCount(long double span, int step) {
  if (step <= 0) return 0;
  const long double n = std::truncl(span / step);
  return static_cast<int>(std::clamp(n, 0.0L, static_cast<long double>(kMaxBraceStrokes)));
}

// A brace along X: its hatch, its triangle or crossed figure and its size;
// with `keepOnly`, only its hatch, kept.
void BraceAlongX(SheetPage& page, TextRoom& room, int item, const Ends& e, int type, int attr, bool keepOnly) {
  Canvas& c = page.C();
  const int y = e.Y1;
  const int step = page.T(20), len = page.T(12);
  const int h = Clamped(std::nearbyintl(e.X1 + std::fabs(static_cast<long double>(e.X1) - e.X2) / 2));
  const int r12 = page.R(12), r24 = page.R(24);
  Strokes s{keepOnly ? nullptr : &c};
  if (BraceIsHatched(type, attr)) {
    const int n = StrokeCount(static_cast<long double>(e.X2) - e.X1 - 24 * page.S, step);
    const auto strokes = [&](int from, int to) {
      for (int b = 1; b <= n; ++b) {
        const int x = e.X1 + b * step;
        s.Line(x, y + from, x + len, y + to);
      }
    };
    if (attr == 3) {
      const int t6 = page.T(6);
      s.Pen(2);
      strokes(t6, -t6);
      strokes(-t6, t6);
      if (!keepOnly)
        Polygon(c, {QPoint(h + r12, y - r24), QPoint(h - r12, y - r24), QPoint(h + r12, y + r24),
                    QPoint(h - r12, y + r24)});
    } else {
      const int t5 = page.T(5);
      s.Pen(4);
      if (attr == 1) {
        strokes(t5, -t5);
        if (!keepOnly) Polygon(c, {QPoint(h + r12, y - r24), QPoint(h - r12, y + r24), QPoint(h + r12, y + r24)});
      } else {
        strokes(-t5, t5);
        if (!keepOnly) Polygon(c, {QPoint(h - r12, y - r24), QPoint(h + r12, y + r24), QPoint(h - r12, y + r24)});
      }
    }
  }
  if (keepOnly) {
    if (!s.Area.isNull()) room.Keep(s.Area, item, ItemKind::Brace);
    PlanLabel(page, room, item, h - page.R(60), e.Y2 + r24, BraceSizeLabel(type));
    return;
  }
  Label(page, room, item, h - page.R(60), e.Y2 + r24, BraceSizeLabel(type), Ways(DirX, Shift::Down));
}

void BraceAlongY(SheetPage& page, TextRoom& room, int item, const Ends& e, int type, int attr, bool keepOnly) {
  Canvas& c = page.C();
  const int x = e.X1;
  const int len = page.T(8);
  const int g = Clamped(std::nearbyintl(e.Y2 + std::fabs(static_cast<long double>(e.Y1) - e.Y2) / 2));
  const int r12 = page.R(12), r24 = page.R(24);
  Strokes s{keepOnly ? nullptr : &c};
  if (BraceIsHatched(type, attr)) {
    const int n = StrokeCount(static_cast<long double>(e.Y1) - e.Y2 - 24 * page.S, page.T(20));
    // Each stroke's start is one truncation of 20·b, not b steps of T(20).
    const auto strokes = [&](int from, int to) {
      for (int b = 1; b <= n; ++b) {
        const int y = e.Y1 - page.T(20.0L * b);
        s.Line(x + from, y, x + to, y - len);
      }
    };
    if (attr == 3) {
      const int t6 = page.T(6);
      s.Pen(2);
      strokes(-t6, t6);
      strokes(t6, -t6);
      if (!keepOnly)
        Polygon(c, {QPoint(x - r24, g - r12), QPoint(x - r24, g + r12), QPoint(x + r24, g - r12),
                    QPoint(x + r24, g + r12)});
    } else {
      const int t5 = page.T(5);
      s.Pen(4);
      if (attr == 1) {
        strokes(t5, -t5);
        if (!keepOnly) Polygon(c, {QPoint(x - r24, g - r12), QPoint(x + r24, g + r12), QPoint(x + r24, g - r12)});
      } else {
        strokes(-t5, t5);
        if (!keepOnly) Polygon(c, {QPoint(x - r24, g + r12), QPoint(x + r24, g + r12), QPoint(x + r24, g - r12)});
      }
    }
  }
  if (keepOnly) {
    if (!s.Area.isNull()) room.Keep(s.Area, item, ItemKind::Brace);
    PlanLabel(page, room, item, x + page.R(42), g - page.R(21), BraceSizeLabel(type));
    return;
  }
  Label(page, room, item, x + page.R(42), g - page.R(21), BraceSizeLabel(type), Ways(DirY, Shift::Right));
}

void DrawBraces(SheetPage& page, TextRoom& room, const ProjectData& p, Floor floor, bool keepOnly = false) {
  for (Dir d : {DirX, DirY}) {
    const PlacedWallList& list = p.Braces[floor][d];
    const int n = CheckedCount(p.BraceCount[floor][d], kPlacedWallCapacity);
    for (int k = 1; k <= n; ++k) {
      const PlacedWall& w = list[static_cast<std::size_t>(k)];
      const Ends e = MapWall(page, w);
      const int item = ItemOf(ItemList::Brace, d, k);
      if (d == DirX)
        BraceAlongX(page, room, item, e, w.Kind, w.Attribute, keepOnly);
      else
        BraceAlongY(page, room, item, e, w.Kind, w.Attribute, keepOnly);
    }
  }
}

// Room names at their upper-left corners; a name whose position is no
// integer is left out, the others print.
void DrawRoomNames(SheetPage& page, const ProjectData& p, Floor floor) {
  Canvas& c = page.C();
  const RoomLabelList& list = p.RoomNames[floor];
  const int n = CheckedCount(p.RoomNameCount[floor], kRoomNameCapacity);
  for (int k = 1; k <= n; ++k) {
    const RoomLabel& r = list[static_cast<std::size_t>(k)];
    const std::optional<int> x = ParseInt(r.X), y = ParseInt(r.Y);
    if (!x || !y) continue;
    c.SetClearBrush();
    c.SetFont(CanvasFont{kFace, 8, clBlack});
    c.TextOut(MapX(page, *x), MapY(page, *y), r.Name);
  }
}

// --- Tables of the lower floor's sheets ---

// A cell's text, printed as the window shows it; an empty text prints nothing.
void Cell(Canvas& c, int x, int y, const QString& text) {
  if (!text.isEmpty()) c.TextOut(x, y, text);
}

QString SpecificationTitle(WallPlanClass cls) {
  return cls == WallPlanClass::Bearing ? QStringLiteral("■面材耐力壁の仕様と壁倍率")
                                       : QStringLiteral("■準耐力壁等の仕様と壁倍率");
}

// The tables under the lower floor's plan, taken in the room as one text
// before the plan's labels are placed (their texts are drawn after them): a
// label moved down from the plan's lowest line keeps off the table's title,
// rules and texts. They run from the title's top (3380) to the last row of the
// opening reductions (4580, a row of 40 under it) and from the rules' left end
// (300) to their right end (3140).
void TakeTables(SheetPage& page, TextRoom& room) {
  Canvas& c = page.C();
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  room.Take(TextCellBox{QRect(QPoint(page.T(300), page.T(3380)), QPoint(page.T(3140), page.T(4620))),
                        c.FontPixelSize()});
}

// The specification table: two lines per kind, the kind's face texts,
// face multipliers, total and name, in ruled boxes.
void DrawSpecificationTable(SheetPage& page, const WallWindowState& w, WallPlanClass cls) {
  Canvas& c = page.C();
  const SheetLattice L(page.S, 360, 170, 17, 3300, 40, 81);
  const bool bearing = cls == WallPlanClass::Bearing;
  const int dx = page.T(60), dy = page.T(50);

  c.SetSolidPen(clBlack, bearing ? 3 : 1);
  c.Line(L.c(0) - dx, L.r(5) - dy, L.c(9) + dx, L.r(5) - dy);
  for (int k = 7; k <= 21; k += 2) c.Line(L.c(0) - dx, L.r(k) - dy, L.c(16) + dx, L.r(k) - dy);
  for (int x : {L.c(0) - dx, L.c(1) + dx, L.c(7) + dx, L.c(9) + dx}) c.Line(x, L.r(5) - dy, x, L.r(21) - dy);
  for (int x : {L.c(11) + dx, L.c(16) + dx})
    for (int k = 7; k <= 19; k += 4) c.Line(x, L.r(k) - dy, x, L.r(k + 2) - dy);

  // The texts stand inside the rules and are drawn without a box, so a long
  // specification does not hide the rule it runs over.
  c.SetClearBrush();
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  Cell(c, L.c(0), L.r(2), SpecificationTitle(cls));
  const int firstCombo = bearing ? 1 : 7;
  const int namedFace = bearing ? 5 : 16;   // kind 4's faces are named in two edits
  const int faceEdit = bearing ? 20 : 28;
  const int totalEdit = bearing ? 36 : 40;
  const QString kindName = bearing ? QStringLiteral("面材壁倍率-%1") : QStringLiteral("面材準耐-%1");
  for (int k = 1; k <= 4; ++k) {
    for (int face = 0; face <= 1; ++face) {
      const int row = 4 * k + 2 * face;
      const QString spec = k <= 3 ? w.ComboText.at(static_cast<std::size_t>(firstCombo + 2 * (k - 1) + face))
                                  : w.Edit(namedFace + face);
      Cell(c, L.c(0), L.r(row), face == 0 ? QStringLiteral("片面(1)") : QStringLiteral("片面(2)"));
      Cell(c, L.c(2), L.r(row), spec);
      Cell(c, L.c(8), L.r(row), w.Edit(faceEdit + 2 * (k - 1) + face));
      if (k == 1 && face == 0) {
        c.SetFontSize(8);
        Cell(c, L.c(9) + page.T(90), L.r(4), QStringLiteral("基準壁倍率"));
      }
      if (face == 1) {
        Cell(c, L.c(10), L.r(row), w.Edit(totalEdit + k - 1));
        Cell(c, L.c(12), L.r(row), kindName.arg(k));
      }
    }
  }
}

// The opening reductions of both floors, the upper block whatever the
// storey count.
void DrawOpeningReductionTable(SheetPage& page, const WallWindowState& w) {
  Canvas& c = page.C();
  const SheetLattice L(page.S, 360, 170, 17, 3300, 40, 81);
  static const char* const kRows[] = {"全開口", "掃出開口", "腰窓開口", "小開口", "準耐力壁"};
  c.SetClearBrush();
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  Cell(c, L.c(0), L.r(20), QStringLiteral("■開口低減"));
  for (int block = 0; block <= 1; ++block) {
    const int col = 8 * block;
    const int firstEdit = block == 0 ? 44 : 59;
    Cell(c, L.c(col), L.r(22), block == 0 ? QStringLiteral("[1階]") : QStringLiteral("[2階]"));
    Cell(c, L.c(col + 2), L.r(22), QStringLiteral("面材H"));
    Cell(c, L.c(col + 4), L.r(22), QStringLiteral("横架材間H"));
    Cell(c, L.c(col + 6), L.r(22), QStringLiteral("低減係数"));
    for (int i = 0; i < 5; ++i) {
      const int row = 24 + 2 * i;
      Cell(c, L.c(col), L.r(row), QString::fromUtf8(kRows[i]));
      Cell(c, L.c(col + 2), L.r(row), QStringLiteral("0.6x") + w.Edit(firstEdit + i));
      Cell(c, L.c(col + 4), L.r(row), QStringLiteral(" / ") + w.Edit(firstEdit + 5 + i));
      Cell(c, L.c(col + 6), L.r(row), QStringLiteral(" = ") + w.Edit(firstEdit + 10 + i));
    }
  }
}

}  // namespace

QString BraceSizeLabel(int type) {
  static const char* const kSizes[] = {"90", "45", "30", "15"};
  if (type < 1 || type > 8) return kUnknownKind;
  return QString::fromLatin1(kSizes[(type - 1) % 4]);
}

bool BraceIsHatched(int type, int attr) {
  if (attr == 1 || attr == 2) return type >= 1 && type <= 4;
  if (attr == 3) return type >= 5 && type <= 8;
  return false;
}

SheetId WallPlanSheet(Floor floor, WallPlanClass cls) {
  if (cls == WallPlanClass::Bearing) return floor == Floor1F ? SheetId::WallQuantity2 : SheetId::WallQuantity6;
  return floor == Floor1F ? SheetId::WallQuantity4 : SheetId::WallQuantity8;
}

void DrawWallPlan(SheetPage& page, const ProjectData& p, Floor floor, WallPlanClass cls) {
  DrawLegend(page, floor, cls);
  // The labels of the plan's items, each clear of the grid's labels and of
  // those drawn before it.
  TextRoom room;
  DrawPaperGrid(page, GridForm::A, &room);
  // What the items draw is kept before any label is placed, the items drawn
  // after a label too.
  DrawColumns(page, p, floor, &room);
  if (floor == Floor1F) TakeTables(page, room);
  if (cls == WallPlanClass::Bearing) {
    DrawPanelWalls(page, room, p, floor, true);
    DrawMudWalls(page, room, p, floor, true);
    DrawBraces(page, room, p, floor, true);
  } else {
    DrawQuasiWalls(page, room, p, floor, true);
  }
  DrawColumns(page, p, floor);
  if (cls == WallPlanClass::Bearing) {
    DrawPanelWalls(page, room, p, floor);
    DrawMudWalls(page, room, p, floor);
    DrawBraces(page, room, p, floor);
    DrawRoomNames(page, p, floor);
    if (floor == Floor1F) DrawSpecificationTable(page, p.WallWindow, cls);
  } else {
    DrawQuasiWalls(page, room, p, floor);
    if (floor == Floor1F) {
      DrawSpecificationTable(page, p.WallWindow, cls);
      DrawOpeningReductionTable(page, p.WallWindow);
    }
  }
}

bool PrintWallPlan(PrintTarget& target, ProjectData& p, Floor floor, WallPlanClass cls, const QString& planName) {
  return PrintFramedSheet(target, Sheet(WallPlanSheet(floor, cls)), planName, p.Print.SheetCode,
                          [&](SheetPage& page) { DrawWallPlan(page, p, floor, cls); });
}
