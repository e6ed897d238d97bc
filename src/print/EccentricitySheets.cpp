#include "print/EccentricitySheets.h"

#include <algorithm>
#include <cmath>

#include "balance/BalanceLaunch.h"
#include "balance/Eccentricity.h"
#include "balance/Gravity.h"
#include "calc/CalcLauncher.h"
#include "draw/Canvas.h"
#include "model/CalcWindowState.h"
#include "model/EccentricityWindowState.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "print/CentreMarkPlace.h"
#include "print/PaperWallBar.h"
#include "print/TextRoom.h"

namespace {

const QString kFace = QStringLiteral("MS Pゴシック");
constexpr GridForm kGrid = GridForm::C;

std::size_t At(int slot) { return static_cast<std::size_t>(slot); }
int Rnd(long double v) { return static_cast<int>(std::nearbyintl(v)); }
int Trunc(long double v) { return static_cast<int>(v); }

// --- 偏-1 ---

// Positions of the table: columns c0..c6, rows r0..r26.
int Col(const SheetPage& page, int i) { return page.T(460 + 470 * i); }
int Row(const SheetPage& page, int j) { return page.T(500 + 120 * j); }

void TableRules(SheetPage& page) {
  Canvas& c = page.C();
  c.SetSolidPen(clBlack, 2);
  c.SetClearBrush();
  const auto rule = [&](int x1, int y1, int x2, int y2) { c.Line(page.T(x1), page.T(y1), page.T(x2), page.T(y2)); };
  for (int k = 0; k < 20; ++k) rule(360, 470 + 120 * k, 3040, 470 + 120 * k);
  rule(360, 470, 360, 2750);
  rule(1280, 590, 1280, 2750);
  rule(1750, 470, 1750, 2750);
  rule(2570, 590, 2570, 2750);
  rule(3040, 470, 3040, 2750);
}

// One floor's half: labels, then values in a second pass, then the judgement.
void TableHalf(SheetPage& page, const ResultGrid& g, int labelX, int valueX, int judgementX, const QString& judgement) {
  Canvas& c = page.C();
  const int rows = g.RowCount() - 9;
  for (int t = 1; t <= rows; ++t) c.TextOut(labelX, Row(page, t), g.Cell(0, t + 8));
  for (int t = 1; t <= rows; ++t) c.TextOut(valueX, Row(page, t), g.Cell(1, t + 8));
  c.TextOut(judgementX, Row(page, 17), judgement);
}

// --- Plans of the rigidity and torsion sheets ---

struct PlanData {
  const GridLineTableX& Lx;
  const GridLineTableY& Ly;
  // Rigidity: Y and Lx·Y, X and Ly·X. Torsion: Ȳ and Lx·Ȳ², X̄ and Ly·X̄².
  const EccCoordsY& CoordY;
  const TorsionTableY& ProductY;
  const EccCoordsX& CoordX;
  const TorsionTableX& ProductX;
};

// Values of the horizontal lines (right table) and the vertical lines (top
// table), at the heights and places of their lines.
constexpr int kLinesY = kEccLinesY, kLinesX = kEccLinesX;
int LineRowY(int j) { return 25 * j + 875; }
int LineColX(int i) { return 25 * i + 435; }
// Sub-rows of a vertical line by i mod 4 (0, 1, 2, 3) within each band.
constexpr std::array<int, 4> kSubLy{630, 738, 702, 666};
constexpr std::array<int, 4> kSubX{475, 589, 551, 513};
constexpr std::array<int, 4> kSubLyX{320, 434, 396, 358};
// The last vertical line stands apart, at the first height.
constexpr int kLastLineX = 2360;
constexpr int kSumX = 2460;

QString Fixed2(double v) { return FormatFixed(v, 2); }
// Odd lines in the first sub-column, even lines in the second.
int SubColumnX(int line, int odd, int even) { return line % 2 == 0 ? even : odd; }

void Text(SheetPage& page, int x, int y, const QString& t) { page.C().TextOut(page.T(x), page.T(y), t); }

// The sums of the top table stand in its last column, 2460 or, where a sum's
// figures would reach the table's right border at 2600, as far left as keeps
// them 6 units clear of it. They are written on the clear brush, so the
// table's rules stay whole about them.
int SumLeft(SheetPage& page, const QString& t) {
  return std::min(page.T(kSumX), page.T(2600) - page.T(6) - TextAdvance(page.C(), t));
}
void Sum(SheetPage& page, int y, const QString& t) {
  if (t.isEmpty()) return;
  Canvas& c = page.C();
  c.SetClearBrush();
  c.TextOut(SumLeft(page, t), page.T(y), t);
}

// The sub-row (an index by i mod 4 into the heights of each band) the figures
// of each vertical line stand in. A line stands in its own sub-row unless one
// of its three figures would run into a figure of a line to its left (or a
// sum) there; then it takes the nearest sub-row where none of them does, so
// that lines a module apart, whose figures are wider than the module, print
// one above the other. The sub-rows are lower than a figure, so that lines a
// quarter module apart climb them as a stair whose figures share a little of
// their height: a line keeps its own sub-row where its figures are clear of
// those in their row, and another sub-row it takes clears every figure whole
// (where none does, the nearest clear of those in its row).
using TopRows = std::array<int, kLinesX + 1>;
TopRows TopTableRows(SheetPage& page, const PlanData& d, bool sumLy, bool sumProduct) {
  Canvas& c = page.C();
  TextRoom room;
  const double lySum = d.Ly[At(kEccSumX)];
  if (sumLy) room.Take(c, SumLeft(page, Fixed2(lySum)), page.T(kSubLy[0]), Fixed2(lySum));
  if (sumProduct) {
    const QString t = Fixed2(d.ProductX[At(kEccSumX)]);
    room.Take(c, SumLeft(page, t), page.T(kSubLyX[0]), t);
  }
  TopRows rows{};
  // The sub-rows from the top of a band: i mod 4 = 0, 3, 2, 1.
  constexpr std::array<int, 4> kLevel{0, 3, 2, 1};
  for (int i = 1; i <= kLinesX; ++i) {
    if (!(d.Ly[At(i)] > 0)) continue;
    const int own = i == kLinesX ? 0 : i % 4;
    const int x = page.T(i == kLinesX ? kLastLineX : LineColX(i));
    const QString texts[3] = {Fixed2(d.Ly[At(i)]), Fixed2(d.CoordX[At(i)]), Fixed2(d.ProductX[At(i)])};
    const auto cells = [&](int r) {
      return std::array<TextCellBox, 3>{TextCellAt(c, x, page.T(kSubLy[At(r)]), texts[0]),
                                        TextCellAt(c, x, page.T(kSubX[At(r)]), texts[1]),
                                        TextCellAt(c, x, page.T(kSubLyX[At(r)]), texts[2])};
    };
    const auto clear = [&](int r, bool inRow) {
      const auto cs = cells(r);
      return std::all_of(cs.begin(), cs.end(),
                         [&](const TextCellBox& b) { return inRow ? room.IsClearInRow(b) : room.IsClear(b); });
    };
    const auto nearest = [&](bool inRow) {
      if (clear(own, inRow)) return own;
      const int level = kLevel[At(own)];
      for (int step = 1; step < 4; ++step)
        for (int l : {level - step, level + step})
          if (l >= 0 && l < 4 && clear(kLevel[At(l)], inRow)) return kLevel[At(l)];
      return -1;
    };
    int chosen = clear(own, true) ? own : nearest(false);
    if (chosen < 0) chosen = nearest(true);
    if (chosen < 0) chosen = own;
    rows[At(i)] = chosen;
    for (const TextCellBox& b : cells(chosen)) room.Take(b);
  }
  return rows;
}

// Right table: Lx at 2606 / 2681, the coordinate at 2804 / 2885, the product
// at 3005 / 3080 by the line's parity. The first places of Lx and the product
// (and their sums) stand 6 units right of the columns' rules at 2600 and 3000,
// where the face's figures would touch the rule or, with a leading 4, cross it.
constexpr int kLxX = 2606, kProductX = 3005;
void WriteLx(SheetPage& page, const GridLineTableX& lx) {
  for (int j = 1; j <= kLinesY; ++j)
    if (lx[At(j)] > 0) Text(page, SubColumnX(j, kLxX, 2681), LineRowY(j), Fixed2(lx[At(j)]));
}
void WriteCoordsY(SheetPage& page, const PlanData& d) {
  for (int j = 1; j <= kLinesY; ++j) {
    if (!(d.Lx[At(j)] > 0)) continue;
    Text(page, SubColumnX(j, 2804, 2885), LineRowY(j), Fixed2(d.CoordY[At(j)]));
    Text(page, SubColumnX(j, kProductX, 3080), LineRowY(j), Fixed2(d.ProductY[At(j)]));
  }
}
int TopX(int i) { return i == kLinesX ? kLastLineX : LineColX(i); }
void WriteLy(SheetPage& page, const GridLineTableY& ly, const TopRows& rows) {
  for (int i = 1; i <= kLinesX; ++i)
    if (ly[At(i)] > 0) Text(page, TopX(i), kSubLy[At(rows[At(i)])], Fixed2(ly[At(i)]));
}
void WriteCoordsX(SheetPage& page, const PlanData& d, const TopRows& rows) {
  for (int i = 1; i <= kLinesX; ++i) {
    if (!(d.Ly[At(i)] > 0)) continue;
    Text(page, TopX(i), kSubX[At(rows[At(i)])], Fixed2(d.CoordX[At(i)]));
    Text(page, TopX(i), kSubLyX[At(rows[At(i)])], Fixed2(d.ProductX[At(i)]));
  }
}

// The floor's walls, X walls first, their labels clear of each other.
std::vector<PlacedPaperWallBar> PlaceBars(SheetPage& page, TextRoom& room, const ProjectData& p, Floor f) {
  const CalcResults& r = p.Calc;
  std::vector<PlacedPaperWallBar> walls;
  for (Dir d : {DirX, DirY}) {
    const int n = std::clamp(r.BearingWallSegmentCount[f][d], 0, kWallTableCapacity);
    for (int j = 1; j <= n; ++j) {
      const BearingWallSegment& e = r.BearingWallSegments[f][d][At(j)];
      walls.push_back(PlacePaperWallBar(page, kGrid, d, e[0], e[1], e[2], e[3], WallMultiplierLabel(e[4], 10), &room));
    }
  }
  return walls;
}

// The bars before the multipliers: a Y wall's bar would otherwise cover the
// multiplier of an X wall it meets at the X wall's middle.
void DrawBars(SheetPage& page, const std::vector<PlacedPaperWallBar>& walls) {
  DrawPlacedPaperWallBars(page, walls, PaperWallBarStyle{2, true});
}

void Rules(SheetPage& page, std::initializer_list<std::array<int, 4>> lines) {
  for (const auto& l : lines) page.C().Line(page.T(l[0]), page.T(l[1]), page.T(l[2]), page.T(l[3]));
}

void RightTableRules(SheetPage& page) {
  Rules(page, {{2600, 631, 3234, 631}, {2600, 785, 3234, 785}, {2600, 3758, 3234, 3758}, {2600, 3758, 2600, 631},
               {2800, 3758, 2800, 631}, {3000, 3758, 3000, 631}, {3234, 3758, 3234, 631}});
}

void TopTableRules(SheetPage& page, int headingRule) {
  Rules(page, {{300, 785, 300, 320}, {headingRule, 785, headingRule, 320}, {2600, 785, 2600, 320},
               {300, 320, 2600, 320}, {300, 475, 2600, 475}, {300, 630, 2600, 630}, {300, 785, 2600, 785}});
}

// A dimension line with a filled dot about each end and its label on white.
// The dots are centred on (ax, ay) and (bx, by), the line runs between the
// rounded ends given.
struct DimLine {
  int X1, Y1, X2, Y2;
  long double Ax, Ay, Bx, By;
  QString Label;
  int LabelX, LabelY;
};

// A line whose dots sit on its own (rounded) ends.
DimLine OnEnds(int x1, int y1, int x2, int y2, const QString& label, int lx, int ly) {
  return {x1, y1, x2, y2, static_cast<long double>(x1), static_cast<long double>(y1), static_cast<long double>(x2),
          static_cast<long double>(y2), label, lx, ly};
}

void DrawDimLine(SheetPage& page, const DimLine& d) {
  Canvas& c = page.C();
  c.SetSolidPen(clBlack, c.Pen().Width);
  c.SetSolidBrush(clBlack);
  c.Line(d.X1, d.Y1, d.X2, d.Y2);
  const long double r = 6 * page.S;
  for (const auto& [x, y] : {std::pair{d.Ax, d.Ay}, std::pair{d.Bx, d.By}})
    c.Ellipse(Rnd(x - r), Rnd(y - r), Rnd(x + r), Rnd(y + r));
  c.SetFont(CanvasFont{kFace, 8, clBlack});
  c.SetSolidBrush(clWhite);
  c.TextOut(d.LabelX, d.LabelY, d.Label);
}

long double ColumnTop(const ProjectData& p, Floor f, long double s, int gridTop) {
  return ((DimensionExtentMinY(p, f) - 32) * kGridStep / 32 + gridTop) * s;
}
long double ColumnRight(const ProjectData& p, Floor f, long double s, int gridLeft) {
  return ((DimensionExtentMaxX(p, f) - 64) * kGridStep / 32 + gridLeft) * s;
}

void RigidityDimensions(SheetPage& page, const ProjectData& p, Floor f, const PlanData& d) {
  const long double s = page.S;
  const int L = page.T(460), B = page.T(3612);
  const int CX = Trunc(ColumnRight(p, f, s, 460));
  const int CY = Trunc(ColumnTop(p, f, s, 900));
  const EccDimListX& dx = p.Balance.RigidityDimX[f];
  const EccDimListY& dy = p.Balance.RigidityDimY[f];

  // The working lists start empty on every print.
  std::array<int, kEccDimSlotsX + 1> rowX{}, endX{};
  std::array<int, kEccDimSlotsY + 1> colY{}, endY{};
  int nX = 0, nY = 0;
  for (int i = 1; i <= kLinesX; ++i) nX += d.Ly[At(i)] != 0 ? 1 : 0;
  for (int j = 1; j <= kLinesY; ++j) nY += d.Lx[At(j)] > 0 ? 1 : 0;
  for (int k = 1; k <= nX; ++k) {
    rowX[At(k)] = Rnd(CY - (50.15L * k + 50.15L) * s);
    const int e = dx.Ends[At(k)];
    endX[At(k)] = e <= 64 ? 0 : Rnd((kPlanToPaper * e + 259.38L) * s);
  }
  for (int k = 1; k <= nY; ++k) {
    colY[At(k)] = Rnd((50.15L * k + 50.15L) * s + CX);
    const int e = dy.Ends[At(k)];
    endY[At(k)] = e >= 1056 ? 0 : Rnd((kPlanToPaper * (e - 160) + 800) * s);
  }

  page.C().SetSolidPen(clBlack, 1);
  for (int k = 1; k <= kLinesX; ++k) {
    const int e = endX[At(k)], row = rowX[At(k)];
    if (!(e >= 460 * s && row >= 900 * s)) continue;
    DrawDimLine(page, OnEnds(L, row, e, row, dx.Labels[At(k)], Rnd((e + L) / 2.0L + 2), Rnd(row - 24 * s)));
  }
  // 偏-5 sets its labels 2 s lower where 偏-2 sets them 2 units lower.
  const long double drop = f == Floor1F ? 2 : 2 * s;
  for (int k = 1; k <= kLinesY; ++k) {
    const int e = endY[At(k)], col = colY[At(k)];
    if (!(e >= 900 * s && col <= 2366 * s)) continue;
    DrawDimLine(page, OnEnds(col, B, col, e, dy.Labels[At(k)], Rnd(col - 13 * s), Rnd((e + B) / 2.0L + drop)));
  }
}

bool NotNegative(const QString& label) { return !(label.toDouble() < 0); }

// The torsion plan's dimension lines and centre marks, laid out before anything of the plan is drawn, so that the
// marks' characters can be placed among the walls and the dimension labels.
struct TorsionMarks {
  bool Shown = false;  // a centre of rigidity to mark
  long double RX = 0, RY = 0, GX = 0, GY = 0;
  std::vector<DimLine> Dims;
  QPoint RigidityAt, GravityAt;  // the characters 剛 and 重
  MarkLeader RigidityLeader, GravityLeader;
  bool RigidityKeyed = false, GravityKeyed = false;  // shown in the key under the plan, not at the mark
};

constexpr int kMarkPen = 4;

TorsionMarks LayTorsionMarks(SheetPage& page, ProjectData& p, Floor f) {
  const long double s = page.S;
  FloorEccentricity& e = p.Balance.Eccentricity[f];
  // The upper floor's page positions are whole units from the start.
  const bool early = f == Floor2F;
  const auto pos = [early](long double v) { return early ? std::nearbyintl(v) : v; };
  const auto mapX = [&](long double x, long double off) { return pos((x * kPlanToPaper + off) * s); };
  const auto mapY = [&](long double y) { return pos(((y - 160) * kPlanToPaper + 800) * s); };

  TorsionMarks m;
  m.RX = mapX(e.RigidityCentrePixelX, 259.36L);
  m.RY = mapY(e.RigidityCentrePixelY);
  m.GX = mapX(e.GravityCentrePixelX, 259.36L);
  m.GY = mapY(e.GravityCentrePixelY);
  e.RigidityCentrePageX = static_cast<double>(m.RX);
  e.RigidityCentrePageY = static_cast<double>(m.RY);
  e.GravityCentrePageX = static_cast<double>(m.GX);
  e.GravityCentrePageY = static_cast<double>(m.GY);
  // Without a centre of rigidity both centres are 0: no mark and no line from there.
  m.Shown = HasRigidityCentre(p, f);
  if (!m.Shown) return m;

  const int top = Trunc(ColumnTop(p, f, s, 900));
  const int right = Trunc(ColumnRight(p, f, s, 460));
  const EccDimListX& dx = p.Balance.TorsionDimX[f];
  const EccDimListY& dy = p.Balance.TorsionDimY[f];
  for (int k = 1; k <= kLinesX; ++k) {
    const long double end = mapX(dx.Ends[At(k)], 259.38L), row = mapY(dx.Places[At(k)]);
    if (!(end >= 459 * s && row >= 900 * s && row <= top && NotNegative(dx.Labels[At(k)]))) continue;
    m.Dims.push_back({Rnd(m.RX), Rnd(row), Rnd(end), Rnd(row), m.RX, row, end, row, dx.Labels[At(k)],
                      Rnd((dx.LabelLefts[At(k)] + 80) * kPlanToPaper * s),
                      Rnd((dx.LabelTops[At(k)] + 100) * kPlanToPaper * s)});
  }
  for (int k = 1; k <= kLinesY; ++k) {
    const long double col = mapX(dy.Places[At(k)], 259.38L), end = mapY(dy.Ends[At(k)]);
    if (!(end >= 900 * s && end <= 3612 * s && col >= right && col <= 2366 * s && NotNegative(dy.Labels[At(k)])))
      continue;
    m.Dims.push_back({Rnd(col), Rnd(m.RY), Rnd(col), Rnd(end), col, m.RY, col, end, dy.Labels[At(k)],
                      Rnd((dy.LabelLefts[At(k)] + 80) * kPlanToPaper * s),
                      Rnd((dy.LabelTops[At(k)] + 96) * kPlanToPaper * s)});
  }
  m.RigidityAt = QPoint(Rnd(m.RX - 20 * s), Rnd(m.RY - 60 * s));
  m.GravityAt = QPoint(Rnd(m.GX - 20 * s), Rnd(m.GY + 30 * s));
  return m;
}

// The characters 剛 and 重 beside their marks, clear of the walls, their multipliers, the dimension labels and the
// other mark, each nearer its own mark than the other; a multiplier in the way of every side of a mark slides along
// its wall, and a mark closed in takes the nearest clear place within a module (see CentreMarkPlace.h).
void PlaceMarkCharacters(SheetPage& page, TorsionMarks& m, std::vector<PlacedPaperWallBar>& walls) {
  Canvas& c = page.C();
  const long double s = page.S;
  CentreMarkRoom room;
  room.SetModule(static_cast<double>(32 * kPlanToPaper * s));
  const double half = kMarkPen / 2.0;
  // A bar's outline (pen 2) reaches a pixel beyond its corners.
  const auto area = [](const QRect& bar) {
    return QRectF(QPointF(bar.left() - 1, bar.top() - 1), QPointF(bar.right(), bar.bottom()));
  };
  for (const PlacedPaperWallBar& w : walls) room.AddBar(area(w.Bar));
  std::vector<int> labels;
  c.SetFont(PaperWallLabelFont());
  for (const PlacedPaperWallBar& w : walls) {
    const bool alongX = w.Along == DirX;
    labels.push_back(room.AddLabel({TextCellAt(c, w.LabelAt.x(), w.LabelAt.y(), w.Label), alongX,
                                    alongX ? w.Bar.left() : w.Bar.top(), alongX ? w.Bar.right() : w.Bar.bottom(),
                                    area(w.Bar)}));
  }
  c.SetFont(CanvasFont{kFace, 8, clBlack});
  for (const DimLine& d : m.Dims) room.AddText(TextCellAt(c, d.LabelX, d.LabelY, d.Label));
  const double reach = static_cast<double>(25 * s) + half + 1;
  const int rigidity = room.AddMark({QPointF(static_cast<double>(m.RX), static_cast<double>(m.RY)),
                                     static_cast<double>(20 * s) + half, reach});
  const int gravity = room.AddMark({QPointF(static_cast<double>(m.GX), static_cast<double>(m.GY)),
                                    static_cast<double>(15 * s) + half, reach});
  // The characters and their leaders keep within the plan's grid, and no leader runs along a grid or dimension line.
  const GridFormSpec& g = GridFormOf(kGrid);
  room.SetBounds(QRectF(QPointF(page.T(g.X0), page.T(g.VTop)), QPointF(page.T(g.HEnd), page.T(g.VBottom))));
  for (int i = 0; i <= 19; ++i) {
    const int x = page.T(g.X0 + kGridStep * i);
    room.AddLine(QLineF(x, page.T(g.VTop), x, page.T(g.VBottom)), false);
  }
  for (int j = 0; j <= 27; ++j) {
    const int y = page.T(g.Y0 + kGridStep * j);
    room.AddLine(QLineF(page.T(g.X0), y, page.T(g.HEnd), y), false);
  }
  const long double dot = 6 * s;
  for (const DimLine& d : m.Dims) {
    room.AddLine(QLineF(d.X1, d.Y1, d.X2, d.Y2), true);
    for (const auto& [x, y] : {std::pair{d.Ax, d.Ay}, std::pair{d.Bx, d.By}})
      room.AddSpot(QRectF(QPointF(Rnd(x - dot), Rnd(y - dot)), QPointF(Rnd(x + dot) + 1, Rnd(y + dot) + 1)));
  }
  const MarkPlacement r = room.Place(TextCellAt(c, m.RigidityAt.x(), m.RigidityAt.y(), QStringLiteral("剛")), rigidity);
  const MarkPlacement w = room.Place(TextCellAt(c, m.GravityAt.x(), m.GravityAt.y(), QStringLiteral("重")), gravity);
  m.RigidityAt = r.At;
  m.RigidityLeader = r.Leader;
  m.RigidityKeyed = r.Step == MarkStep::Key;
  m.GravityAt = w.At;
  m.GravityLeader = w.Leader;
  m.GravityKeyed = w.Step == MarkStep::Key;
  // The characters have no blanks, so their places are their cells' corners; a multiplier moves with its cell.
  c.SetFont(PaperWallLabelFont());
  for (std::size_t i = 0; i < walls.size(); ++i) {
    const QPoint was = TextCellAt(c, walls[i].LabelAt.x(), walls[i].LabelAt.y(), walls[i].Label).Box.topLeft();
    walls[i].LabelAt += room.Label(labels[i]).Box.topLeft() - was;
  }
}

void DrawTorsionDimensionsAndMarks(SheetPage& page, const TorsionMarks& m) {
  if (!m.Shown) return;
  const long double s = page.S;
  page.C().SetSolidPen(clBlack, 1);
  for (const DimLine& d : m.Dims) DrawDimLine(page, d);

  Canvas& c = page.C();
  c.SetSolidPen(clBlack, kMarkPen);
  c.SetClearBrush();
  c.SetFont(CanvasFont{kFace, 8, clBlack});
  const auto circle = [&](long double x, long double y, long double r) {
    c.Ellipse(Rnd(x - r), Rnd(y - r), Rnd(x + r), Rnd(y + r));
  };
  const auto cross = [&](long double x, long double y) {
    c.Line(Rnd(x - 25 * s), Rnd(y), Rnd(x + 25 * s), Rnd(y));
    c.Line(Rnd(x), Rnd(y - 25 * s), Rnd(x), Rnd(y + 25 * s));
  };
  const auto rigidity = [&](long double x, long double y) {
    circle(x, y, 20 * s);
    circle(x, y, 10 * s);
    cross(x, y);
  };
  const auto gravity = [&](long double x, long double y) {
    circle(x, y, 15 * s);
    cross(x, y);
  };
  rigidity(m.RX, m.RY);
  if (!m.RigidityKeyed) c.TextOut(m.RigidityAt.x(), m.RigidityAt.y(), QStringLiteral("剛"));
  gravity(m.GX, m.GY);
  if (!m.GravityKeyed) c.TextOut(m.GravityAt.x(), m.GravityAt.y(), QStringLiteral("重"));
  // The leaders in a thin pen.
  c.SetPenWidth(1);
  for (const MarkLeader* l : {&m.RigidityLeader, &m.GravityLeader})
    for (std::size_t k = 0; k + 1 < l->size(); ++k) c.Line((*l)[k].x(), (*l)[k].y(), (*l)[k + 1].x(), (*l)[k + 1].y());
  // A character with no place at its mark stands in the key under the plan's grid, beside a copy of its mark, the
  // key's entries side by side from the grid's left edge.
  const GridFormSpec& g = GridFormOf(kGrid);
  const long double keyY = (g.VBottom + 110) * s;
  long double keyX = (g.X0 + 40) * s;
  const int em = Canvas::FontPixelSize(8, c.Dpi());
  const auto key = [&](const QString& text, const auto& mark) {
    c.SetPenWidth(kMarkPen);
    mark(keyX, keyY);
    c.SetPenWidth(1);
    c.TextOut(Rnd(keyX + 25 * s + kMarkPen + em / 4.0L), Rnd(keyY - em / 2.0L), text);
    keyX += 200 * s;
  };
  if (m.RigidityKeyed) key(QStringLiteral("剛"), rigidity);
  if (m.GravityKeyed) key(QStringLiteral("重"), gravity);
  c.SetPenWidth(1);
}

}  // namespace

SheetId EccentricityPlanSheet(Floor floor, EccPlanKind kind) {
  if (kind == EccPlanKind::Rigidity) return floor == Floor1F ? SheetId::Eccentricity2 : SheetId::Eccentricity5;
  return floor == Floor1F ? SheetId::Eccentricity3 : SheetId::Eccentricity6;
}

QString EccentricityJudgement(const ProjectData& p, Floor floor) {
  const FloorEccentricity& e = p.Balance.Eccentricity[floor];
  const bool computable = !p.Balance.Gravity.Floors[floor].ElasticRadiiNotComputable &&
                          p.Calc.BearingQuantityPerLineX[floor][kEccSumY] > 0 &&
                          p.Calc.BearingQuantityPerLineY[floor][kEccSumX] > 0;
  // The ratios are stored rounded to 0.01: compare whole hundredths.
  const auto within = [](double ratio) { return std::llround(ratio * 100) <= 30; };
  if (computable && within(e.EccentricityRatioX) && within(e.EccentricityRatioY)) return QStringLiteral("<= 0.3 OK");
  return QStringLiteral("> 0.3 NG");
}

QString RefillEccentricityGroup(ProjectData& p, CalcWindowState& w) {
  if (p.StoreyCount != 1 && p.StoreyCount != 2) return {};
  const StepOutcome r = RunChain(EccentricityChain(), p, w);
  if (!r.Ok) return r.Message;
  RefillGravityGrids(p, w.Fes);
  return {};
}

void DrawEccentricityTable(SheetPage& page, const ProjectData& p, const EccentricityWindowState& w) {
  TableRules(page);
  Canvas& c = page.C();
  c.SetFont(CanvasFont{kFace, 10, clBlack});
  c.TextOut(Col(page, 0) - page.T(100), page.T(400), QStringLiteral("偏心率"));
  c.TextOut(Col(page, 2), Row(page, 0), QStringLiteral("1階"));
  const bool upper = p.StoreyCount == 2;
  if (upper) c.TextOut(Col(page, 5), Row(page, 0), QStringLiteral("2階"));
  TableHalf(page, w.StringGrid13, Col(page, 0), Col(page, 2) - page.T(60), Col(page, 2) + page.T(60),
            EccentricityJudgement(p, Floor1F));
  // A one-storey house has no upper floor to show or judge.
  if (upper)
    TableHalf(page, w.StringGrid23, Col(page, 3), Col(page, 5) - page.T(200), Col(page, 5) - page.T(60),
              EccentricityJudgement(p, Floor2F));
}

bool PrintEccentricityTable(PrintTarget& target, ProjectData& p, const EccentricityWindowState& w,
                            const QString& planName) {
  return PrintFramedSheet(target, Sheet(SheetId::Eccentricity1), planName, p.Print.SheetCode,
                          [&](SheetPage& page) { DrawEccentricityTable(page, p, w); });
}

void DrawEccentricityPlan(SheetPage& page, ProjectData& p, Floor f, EccPlanKind kind) {
  const bool torsion = kind == EccPlanKind::Torsion;
  const BalanceResults& b = p.Balance;
  if (!torsion) {
    // The rigidity sheets print Lx and Ly from their own copies.
    p.Print.PrintQuantityPerLineX[f] = p.Calc.BearingQuantityPerLineX[f];
    p.Print.PrintQuantityPerLineY[f] = p.Calc.BearingQuantityPerLineY[f];
  }
  const PlanData d = torsion ? PlanData{p.Calc.BearingQuantityPerLineX[f], p.Calc.BearingQuantityPerLineY[f],
                                        b.TorsionDistancesY[f], b.TorsionTermsY[f], b.TorsionDistancesX[f],
                                        b.TorsionTermsX[f]}
                             : PlanData{p.Print.PrintQuantityPerLineX[f], p.Print.PrintQuantityPerLineY[f],
                                        b.RigidityCoordsY[f], b.RigidityMomentsY[f], b.RigidityCoordsX[f],
                                        b.RigidityMomentsX[f]};
  Canvas& c = page.C();
  DrawPaperGrid(page, kGrid);
  TextRoom room;
  std::vector<PlacedPaperWallBar> walls = PlaceBars(page, room, p, f);
  TorsionMarks marks;
  if (torsion) {
    marks = LayTorsionMarks(page, p, f);
    if (marks.Shown) PlaceMarkCharacters(page, marks, walls);
  }
  DrawBars(page, walls);

  const CanvasFont font8{kFace, 8, clBlack};
  const double sumLx = d.Lx[At(kEccSumY)], sumLy = d.Ly[At(kEccSumX)];
  if (!torsion) {
    c.SetSolidPen(clBlack, 1);
    c.SetClearBrush();
    c.SetFont(font8);
    RightTableRules(page);
    Text(page, 2680, 672, QStringLiteral("Lx"));
    Text(page, 2870, 672, QStringLiteral("Y"));
    Text(page, 3070, 672, QStringLiteral("LxY"));
    WriteLx(page, d.Lx);
    if (sumLx > 0) Text(page, kLxX, 3650, Fixed2(sumLx));
    TopTableRules(page, 400);
    Text(page, 315, 668, QStringLiteral("Ly"));
    Text(page, 315, 543, QStringLiteral("X"));
    Text(page, 315, 388, QStringLiteral("LyX"));
    const TopRows rows = TopTableRows(page, d, sumLy > 0, true);
    WriteLy(page, d.Ly, rows);
    Sum(page, 630, sumLy > 0 ? Fixed2(sumLy) : QString());
    WriteCoordsY(page, d);
    if (sumLx > 0) Text(page, kProductX, 3650, Fixed2(d.ProductY[At(kEccSumY)]));
    WriteCoordsX(page, d, rows);
    Sum(page, 320, Fixed2(d.ProductX[At(kEccSumX)]));
    RigidityDimensions(page, p, f, d);
    return;
  }

  // Torsion: the frames with the overbars that make Ȳ, LxȲ², X̄ and LyX̄².
  const auto bar = [&](int x1, int y, int x2) { c.Line(page.T(x1), page.T(y), page.T(x2), page.T(y)); };
  c.SetSolidPen(clBlack, 1);
  c.SetSolidBrush(clWhite);
  RightTableRules(page);
  c.SetFont(font8);
  Text(page, 2680, 672, QStringLiteral("Lx"));
  Text(page, 2870, 672, QStringLiteral("Y"));
  Text(page, 3070, 672, QStringLiteral("LxY"));
  c.SetPenWidth(2);
  bar(2870, 667, 2900);
  bar(3120, 664, 3150);
  c.SetFont(CanvasFont{kFace, 7, clBlack});
  Text(page, 3160, 644, QStringLiteral("2"));

  c.SetPenWidth(1);
  c.SetClearBrush();
  TopTableRules(page, 420);
  c.SetFont(font8);
  Text(page, 315, 668, QStringLiteral("Ly"));
  Text(page, 315, 543, QStringLiteral("X"));
  Text(page, 315, 388, QStringLiteral("LyX"));
  c.SetPenWidth(2);
  bar(310, 538, 340);
  // The face sets "Ly" 49 units wide, so the X of "LyX" stands at 364 to 395: its bar goes over it, not over the
  // y, and stops short of the exponent at 390.
  bar(361, 380, 388);
  c.SetFont(CanvasFont{kFace, 7, clBlack});
  Text(page, 390, 360, QStringLiteral("2"));
  c.SetPenWidth(1);
  c.SetFont(font8);

  WriteCoordsY(page, d);
  WriteLx(page, d.Lx);
  if (sumLx != 0) {
    Text(page, kLxX, 3650, Fixed2(sumLx));
    Text(page, kProductX, 3650, Fixed2(d.ProductY[At(kEccSumY)]));
  }
  const TopRows rows = TopTableRows(page, d, sumLy != 0, sumLy != 0);
  WriteCoordsX(page, d, rows);
  WriteLy(page, d.Ly, rows);
  if (sumLy != 0) {
    Sum(page, 630, Fixed2(sumLy));
    Sum(page, 320, Fixed2(d.ProductX[At(kEccSumX)]));
  }
  DrawTorsionDimensionsAndMarks(page, marks);
}

bool PrintEccentricityPlan(PrintTarget& target, ProjectData& p, Floor floor, EccPlanKind kind,
                           const QString& planName) {
  return PrintFramedSheet(target, Sheet(EccentricityPlanSheet(floor, kind)), planName, p.Print.SheetCode,
                          [&](SheetPage& page) { DrawEccentricityPlan(page, p, floor, kind); });
}
