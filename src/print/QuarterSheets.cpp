#include "print/QuarterSheets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "draw/Canvas.h"
#include "model/CalcWindowState.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "print/SheetLattice.h"
#include "print/TextRoom.h"

namespace {

const QString kFace = QStringLiteral("MS Pゴシック");

// A text where it has one: an empty cell prints nothing.
void Put(Canvas& c, int x, int y, const QString& text) {
  if (!text.isEmpty()) c.TextOut(x, y, text);
}

// --- 壁率-1 ---

// The lattice of the wall-ratio table: 17 columns from 360 by 170, 81 rows from 400 by 55.
SheetLattice WallRatioLattice(long double s) { return SheetLattice(s, 360, 170, 17, 400, 55, 81); }

// A rule at row position r(Row) - T(90), from c(From) - T(60) to c(To) + T(60),
// or to c(To) - T(60) where it stops short of the 必要計 column.
struct TableRule {
  int Row, From, To;
  bool StopsShort;
};

struct RatioTable {
  std::vector<TableRule> Rules;
  int BorderTop, BorderBottom;
};

// The three tables in drawing order: the required quantities of the upper and
// the lower floor and the wall ratios. Short rules split a band's two rows
// (table 2) or a floor's four bands (table 3).
const std::array<RatioTable, 3>& RatioTables() {
  static const std::array<RatioTable, 3> tables = [] {
    std::array<RatioTable, 3> t;
    for (int j = 5; j <= 15; j += 2) t[0].Rules.push_back({j, 0, 15, false});
    t[0].BorderTop = 5;
    t[0].BorderBottom = 15;
    t[1].Rules = {{20, 0, 15, false}, {22, 0, 15, false}};
    for (int j : {24, 28, 32, 36}) t[1].Rules.push_back({j, 2, 10, true});
    for (int j : {26, 30, 34, 38}) t[1].Rules.push_back({j, 0, 15, false});
    t[1].BorderTop = 20;
    t[1].BorderBottom = 38;
    t[2].Rules = {{43, 0, 15, false}, {45, 0, 15, false}, {47, 2, 15, false}, {49, 2, 15, false},
                  {51, 2, 15, false}, {53, 0, 15, false}, {55, 2, 15, false}, {57, 2, 15, false},
                  {59, 2, 15, false}, {61, 0, 15, false}};
    t[2].BorderTop = 43;
    t[2].BorderBottom = 61;
    return t;
  }();
  return tables;
}

// A grid copied onto the lattice: its heading at (c0, r(HeadingRow)), column m
// at c(2m), row k at r(TopRow + 2k).
struct RatioGridPlace {
  const char* Heading;
  int HeadingRow, TopRow, LastColumn, LastRow;
};

void CopyRatioGrid(Canvas& c, const SheetLattice& L, const ResultGrid& g, const RatioGridPlace& at) {
  c.TextOut(L.c(0), L.r(at.HeadingRow), QString::fromUtf8(at.Heading));
  for (int m = 1; m <= at.LastColumn; ++m) Put(c, L.c(2 * m), L.r(at.TopRow), g.Cell(m, 0));
  for (int k = 0; k <= at.LastRow; ++k) Put(c, L.c(0), L.r(at.TopRow + 2 * k), g.Cell(0, k));
  for (int m = 1; m <= at.LastColumn; ++m)
    for (int k = 1; k <= at.LastRow; ++k) Put(c, L.c(2 * m), L.r(at.TopRow + 2 * k), g.Cell(m, k));
}

// --- 壁率-2, 3, 5, 6 ---

constexpr std::array<QuarterBand, 2> kNS{BandN, BandS};
constexpr std::array<QuarterBand, 2> kWE{BandW, BandE};

const ResultGrid& PieceGrid(const CalcWindowState& w, Floor f, QuarterPage pair) {
  if (f == Floor2F) return pair == QuarterPage::NS ? w.StringGrid31 : w.StringGrid32;
  return pair == QuarterPage::NS ? w.StringGrid33 : w.StringGrid34;
}

// Whether the floor has the quarter line: its first point at positive
// coordinates, as the bar that marks it extends 2 px across the line.
bool HasQuarterLine(const QuarterLineCoords& l, QuarterBand b) {
  if (b == BandN || b == BandS) return l.X1 > 0 && static_cast<long long>(l.Y1) + 2 > 0;
  return static_cast<long long>(l.X1) - 2 > 0 && l.Y1 > 0;
}

// The bar of a quarter line in plan pixels: 4 px across the line.
std::array<long double, 4> QuarterBar(const QuarterLineCoords& l, QuarterBand b) {
  if (b == BandN || b == BandS)
    return {static_cast<long double>(l.X1), l.Y1 + 2.0L, static_cast<long double>(l.X2), l.Y2 - 2.0L};
  return {l.X1 - 2.0L, static_cast<long double>(l.Y1), l.X2 + 2.0L, static_cast<long double>(l.Y2)};
}

// Rows of the piece grid on a page: the header row, then the piece rows at a
// pitch of 60 from the header. The first page holds 19 piece rows below the
// header at 3500; a further page starts its header at 280 and goes as low.
constexpr int kPieceTop = 3500;
constexpr int kContinuedTop = 280;
constexpr int kRowPitch = 60;
constexpr int kFirstPageRows = 19;
constexpr int kLowestRow = kPieceTop + kRowPitch * kFirstPageRows;
constexpr int kContinuedRows = (kLowestRow - kContinuedTop) / kRowPitch;

void PieceGridRow(SheetPage& page, const ResultGrid& g, int row, int top) {
  Canvas& c = page.C();
  for (int col = 0; col < g.ColCount(); ++col) Put(c, page.T(340 + 269 * col), page.T(top), g.Cell(col, row));
}

void PieceTableFont(Canvas& c) {
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  c.SetSolidBrush(clWhite);
}

void DrawPieceTable(SheetPage& page, const ResultGrid& g) {
  PieceTableFont(page.C());
  const int rows = g.RowCount();
  if (rows < 1) return;
  PieceGridRow(page, g, 0, kPieceTop);
  int row = 1;
  for (; row < rows && row <= kFirstPageRows; ++row) PieceGridRow(page, g, row, kPieceTop + kRowPitch * row);
  while (row < rows) {
    page.ContinuationPage();  // a new canvas
    PieceTableFont(page.C());
    PieceGridRow(page, g, 0, kContinuedTop);
    for (int j = 1; j <= kContinuedRows && row < rows; ++j, ++row)
      PieceGridRow(page, g, row, kContinuedTop + kRowPitch * j);
  }
}

// --- 壁率-4, 7 ---

constexpr int kLinesX = 109, kLinesY = 77;

// The heights of a vertical line's value by its number mod 4.
constexpr long double kLyHeight[4] = {687.405L, 790.86L, 756.375L, 721.89L};

struct PageCorners {
  int X1, Y1, X2, Y2;  // PrintX1, PrintY1, PrintX2, PrintY2
};

PageCorners MapB2(const SheetPage& page, long double x1, long double y1, long double x2, long double y2) {
  return {page.R(PaperX(GridForm::B2, x1)), page.R(PaperY(GridForm::B2, y1)), page.R(PaperX(GridForm::B2, x2)),
          page.R(PaperY(GridForm::B2, y2))};
}

int RoundHalfEven(long double v) { return static_cast<int>(std::nearbyintl(v)); }

void DrawSideEndLegend(SheetPage& page) {
  Canvas& c = page.C();
  const auto R = [&page](long double v) { return page.R(v); };
  c.SetFont(CanvasFont{kFace, 10, clBlack});
  c.SetClearBrush();
  c.TextOut(R(460), R(3980), QStringLiteral("凡例"));
  struct Entry {
    int Top, PenWidth;
    QColor Fill;
    bool TextBox;
    const char* Text;
  };
  const Entry entries[] = {
      {4010, 2, clBlack, true, "側端部耐力壁　を示す。"},
      {4070, 2, clWhite, false, "中央部耐力壁　を示す。"},
      {4130, 1, clGray, false, "分割線　を示す。"},
  };
  c.SetFontSize(9);
  for (const Entry& e : entries) {
    c.SetPen(CanvasPen{clBlack, e.PenWidth, PenStyle::InsideFrame, PenMode::Copy});
    c.SetSolidBrush(e.Fill);
    c.Rectangle(R(612.44L), R(e.Top), R(827.4L), R(e.Top + 20));
    if (e.TextBox)
      c.SetSolidBrush(clWhite);
    else
      c.SetClearBrush();
    c.TextOut(R(914.88L), R(e.Top - 10), QString::fromUtf8(e.Text));
  }
}

// A wall is central when its line lies strictly between the two quarter
// lines of its direction; on a line, or with no lines, it is a side-end wall.
bool IsCentral(const BearingWallSegment& s, Dir d, const std::array<QuarterLineCoords, kQuarterBandCount>& lines) {
  if (d == DirX) return lines[BandN].Y1 < s[1] && s[1] < lines[BandS].Y1;
  return lines[BandW].X1 < s[0] && s[0] < lines[BandE].X1;
}

void DrawSideEndWallBars(SheetPage& page, TextRoom& room, const ProjectData& p, Floor f, Dir d) {
  Canvas& c = page.C();
  const CalcResults& r = p.Calc;
  const int count = std::clamp(r.BearingWallSegmentCount[f][d], 0, kWallTableCapacity);
  const int d6 = page.R(6), d9 = page.R(9);
  for (int i = 1; i <= count; ++i) {
    const BearingWallSegment& s = r.BearingWallSegments[f][d][static_cast<std::size_t>(i)];
    const PageCorners q = MapB2(page, s[0], s[1], s[2], s[3]);
    const bool central = IsCentral(s, d, r.QuarterLine[f]);
    c.SetSolidPen(clBlack, central ? 2 : 1);
    c.SetSolidBrush(central ? clWhite : clBlack);
    if (d == DirX)
      c.Rectangle(q.X1 + d6, q.Y1 - d6, q.X2 - d6, q.Y2 + d9);
    else
      c.Rectangle(q.X1 - d6, q.Y1 - d6, q.X2 + d9, q.Y2 + d6);
    if (central) continue;
    c.SetFont(CanvasFont{kFace, 7, clBlack});
    c.SetSolidBrush(clWhite);
    const QString label = FormatFixed(s[4] / 10.0, 1);
    // A multiplier that would run into one drawn before it moves the least
    // that clears it, along its wall or away from it (above an X wall, left
    // of a Y wall).
    const QPoint at =
        d == DirX ? room.Place(c, {RoundHalfEven(q.X1 - page.R(36) + (q.X2 - q.X1) / 2.0L), q.Y1 - page.R(45)}, label,
                               {Shift::Left, Shift::Right, Shift::Up})
                  : room.Place(c, {q.X1 - page.R(54), RoundHalfEven(q.Y1 - page.R(27) + (q.Y2 - q.Y1) / 2.0L)}, label,
                               {Shift::Up, Shift::Down, Shift::Left});
    c.TextOut(at.x(), at.y(), label);
  }
}

// A figure of the side-end tables, placed clear of those written before it:
// where it would run into one, it moves the least along `ways` that clears
// it within its cell of the table (`within`).
void TableFigure(SheetPage& page, TextRoom& room, QPoint at, const QString& text, const std::vector<Shift>& ways,
                 const QRect& within, WayOrder order = WayOrder::Nearest) {
  const QPoint placed = room.Place(page.C(), at, text, ways, within, order);
  page.C().TextOut(placed.x(), placed.y(), text);
}

// The inside of a table's cell between the rules at x1, x2 and y1, y2.
QRect Inside(SheetPage& page, int x1, int y1, int x2, int y2) {
  return QRect(QPoint(page.T(x1) + 1, page.T(y1) + 1), QPoint(page.T(x2) - 1, page.T(y2) - 1));
}

// The Lx of a band's lines at their heights, the band's sum at its quarter
// line. Lines a quarter module apart stand 25 units apart, less than their
// figures' height: a figure that would run into the one above it goes down
// the least that clears it. Two sums at one height (quarter lines that
// meet) stand one over the other, the north sum above.
template <class Table>
void LxBand(SheetPage& page, TextRoom& room, const Table& t, int quarterY, QuarterBand band) {
  const QRect values = Inside(page, 2610, 940, 2800, 4000), sums = Inside(page, 2800, 940, 2990, 4000);
  for (int k = 1; k <= kLinesX; ++k) {
    const double v = t[static_cast<std::size_t>(k)][kBandValue];
    if (v == 0) continue;
    TableFigure(page, room, {page.T(k % 2 == 1 ? 2620 : 2644), page.T((8.0L * k + 184) * kPlanToPaper + 500)},
                FormatFixed(v, 2), {Shift::Down}, values);
  }
  TableFigure(page, room, {page.T(2820), page.T((static_cast<long double>(quarterY) + 160) * kPlanToPaper + 500)},
              FormatFixed(t[kGridLineSlotsX][kBandValue], 2),
              band == BandN ? std::vector<Shift>{Shift::Up, Shift::Down} : std::vector<Shift>{Shift::Down, Shift::Up},
              sums);
}

// The Ly of a band's lines at the four heights, the band's sum at its
// quarter line: a figure that would run into one written before it moves the
// least that clears it, across within its row; a line's figure to the right
// of the one it clears (the stair of four lines keeps its order across), to
// the left only where the row has no room.
template <class Table>
void LyBand(SheetPage& page, TextRoom& room, const Table& t, int quarterX, QuarterBand band) {
  const QRect values = Inside(page, 310, 676, 2610, 840), sums = Inside(page, 310, 506, 2610, 676);
  for (int k = 1; k <= kLinesY; ++k) {
    const double v = t[static_cast<std::size_t>(k)][kBandValue];
    if (v == 0) continue;
    TableFigure(page, room, {page.R((8.0L * k + 56) * kPlanToPaper + 230), page.R(kLyHeight[k % 4])},
                FormatFixed(v, 2), {Shift::Right, Shift::Left}, values, WayOrder::AsGiven);
  }
  const double sum = t[kGridLineSlotsY][kBandValue];
  if (sum != 0)
    TableFigure(page, room, {page.R(kPlanToPaper * quarterX + 230), page.R(620.86L)}, FormatFixed(sum, 2),
                band == BandW ? std::vector<Shift>{Shift::Left, Shift::Right}
                              : std::vector<Shift>{Shift::Right, Shift::Left},
                sums);
}

void TableLines(SheetPage& page, std::initializer_list<std::array<int, 4>> lines) {
  Canvas& c = page.C();
  for (const auto& l : lines) c.Line(page.T(l[0]), page.T(l[1]), page.T(l[2]), page.T(l[3]));
}

}  // namespace

SheetId QuarterAreaSheet(Floor floor, QuarterPage pair) {
  if (floor == Floor2F) return pair == QuarterPage::NS ? SheetId::WallRatio5 : SheetId::WallRatio6;
  return pair == QuarterPage::NS ? SheetId::WallRatio2 : SheetId::WallRatio3;
}

SheetId SideEndWallsSheet(Floor floor) { return floor == Floor2F ? SheetId::WallRatio7 : SheetId::WallRatio4; }

void DrawWallRatioTable(SheetPage& page, const CalcWindowState& w) {
  Canvas& c = page.C();
  const SheetLattice L = WallRatioLattice(page.S);
  const int t60 = page.T(60), t90 = page.T(90);
  c.SetSolidPen(clBlack, 2);
  for (const RatioTable& t : RatioTables()) {
    for (const TableRule& rule : t.Rules) {
      const int y = L.r(rule.Row) - t90;
      c.Line(L.c(rule.From) - t60, y, rule.StopsShort ? L.c(rule.To) - t60 : L.c(rule.To) + t60, y);
    }
    for (int x : {L.c(0) - t60, L.c(15) + t60}) c.Line(x, L.r(t.BorderTop) - t90, x, L.r(t.BorderBottom) - t90);
  }
  c.SetFont(CanvasFont{kFace, 10, clBlack});
  CopyRatioGrid(c, L, w.StringGrid37, {"2階側端部必要壁量", 2, 4, 5, 4});
  CopyRatioGrid(c, L, w.StringGrid38, {"1階側端部必要壁量", 17, 19, 5, 8});
  CopyRatioGrid(c, L, w.StringGrid39, {"壁率比", 40, 42, 6, 8});
}

void DrawQuarterArea(SheetPage& page, const ProjectData& p, const CalcWindowState& w, Floor floor, QuarterPage pair) {
  Canvas& c = page.C();
  const CalcResults& r = p.Calc;
  const auto T = [&page](long double v) { return page.T(v); };
  const auto R = [&page](long double v) { return page.R(v); };
  const auto mapX = [&page](long double x) { return page.R(PaperX(GridForm::A, x)); };
  const auto mapY = [&page](long double y) { return page.R(PaperY(GridForm::A, y)); };

  DrawPaperGrid(page, GridForm::A);

  // Legend: the grey sample on every sheet, the white one on the lower floor's.
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  c.SetClearBrush();
  c.TextOut(T(2400), T(550) - T(40), QStringLiteral("凡例"));
  const CanvasPen frame{clBlack, 4, PenStyle::InsideFrame, PenMode::Copy};
  c.SetPen(frame);
  c.SetSolidBrush(clGray);
  c.Rectangle(T(2400), T(550) + R(60), T(2600), T(610) + R(40));
  c.SetSolidBrush(clWhite);
  c.TextOut(T(2600) + R(60), T(550) + R(60),
            floor == Floor1F ? QStringLiteral("2階1F側端部を示す。") : QStringLiteral("2階側端部を示す。"));
  if (floor == Floor1F) {
    c.SetPen(frame);
    c.SetSolidBrush(clWhite);
    c.Rectangle(T(2400), T(550) + T(120), T(2600), T(610) + T(100));
    c.TextOut(T(2600) + R(60), T(550) + T(120), QStringLiteral("下屋側端部を示す。"));
  }

  // The bearing walls, X table then Y table, as wide grey lines.
  c.SetSolidPen(clGray, 12);
  for (Dir d : {DirX, DirY}) {
    const int count = std::clamp(r.BearingWallCount[floor][d], 0, kWallTableCapacity);
    for (int i = 1; i <= count; ++i) {
      const WallTableEntry& e = r.BearingWalls[floor][d][static_cast<std::size_t>(i)];
      c.Line(mapX(e.F[0]), mapY(e.F[1]), mapX(e.F[2]), mapY(e.F[3]));
    }
  }

  // The pieces of both bands, every slot of each list: under the upper floor
  // grey, outside it white. The fills hide the walls inside the bands.
  const std::array<QuarterBand, 2>& bands = pair == QuarterPage::NS ? kNS : kWE;
  c.SetPen(frame);
  for (QuarterBand b : bands) {
    const QuarterPieceSlots& list = r.SideEndPieces[floor][b];
    for (std::size_t s = 1; s < list.size(); ++s) {
      const QuarterPiece& q = list[s];
      if (q.Kind <= 0) continue;
      c.SetSolidBrush(q.Kind >= 2 ? clGray : clWhite);
      c.Rectangle(mapX(q.X1), mapY(q.Y1), mapX(q.X2), mapY(q.Y2));
    }
  }

  // The two quarter lines as black bars.
  c.SetSolidPen(clBlack, 2);
  c.SetSolidBrush(clBlack);
  for (QuarterBand b : bands) {
    const QuarterLineCoords& l = r.QuarterLine[floor][b];
    if (!HasQuarterLine(l, b)) continue;
    const auto bar = QuarterBar(l, b);
    c.Rectangle(mapX(bar[0]), mapY(bar[1]), mapX(bar[2]), mapY(bar[3]));
  }

  DrawPieceTable(page, PieceGrid(w, floor, pair));
}

void DrawSideEndWalls(SheetPage& page, const ProjectData& p, Floor floor) {
  Canvas& c = page.C();
  const CalcResults& r = p.Calc;
  const auto& lines = r.QuarterLine[floor];

  // The labels and figures, each clear of the grid's labels and of those
  // written before it.
  TextRoom room;
  DrawPaperGrid(page, GridForm::B2, &room);
  DrawSideEndLegend(page);

  // Quarter lines N, S, W, E as grey bars.
  c.SetSolidPen(clBlack, 1);
  c.SetSolidBrush(clGray);
  for (QuarterBand b : {BandN, BandS, BandW, BandE}) {
    const QuarterLineCoords& l = lines[b];
    if (!HasQuarterLine(l, b)) continue;
    const auto bar = QuarterBar(l, b);
    const PageCorners q = MapB2(page, bar[0], bar[1], bar[2], bar[3]);
    c.Rectangle(q.X1, q.Y1, q.X2, q.Y2);
  }

  DrawSideEndWallBars(page, room, p, floor, DirX);
  DrawSideEndWallBars(page, room, p, floor, DirY);

  // Lx of the north and south bands at the right, every position truncated.
  c.SetSolidPen(clBlack, 1);
  TableLines(page, {{2610, 840, 2990, 840},
                    {2610, 940, 2990, 940},
                    {2610, 4000, 2990, 4000},
                    {2610, 4000, 2610, 840},
                    {2800, 4000, 2800, 840},
                    {2990, 4000, 2990, 840}});
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  c.SetSolidBrush(clWhite);
  c.TextOut(page.T(2670), page.T(870), QStringLiteral("Lx"));
  c.TextOut(page.T(2870), page.T(870), QStringLiteral("計"));
  // The figures on the clear brush: where two stand close, neither's box
  // hides the other.
  c.SetFontSize(7);
  c.SetClearBrush();
  LxBand(page, room, r.SideEndLxN[floor], lines[BandN].Y1, BandN);
  LxBand(page, room, r.SideEndLxS[floor], lines[BandS].Y1, BandS);

  // Ly of the west and east bands at the top, the values rounded.
  TableLines(page, {{210, 506, 2610, 506},
                    {210, 676, 2610, 676},
                    {210, 840, 2610, 840},
                    {210, 840, 210, 506},
                    {310, 840, 310, 506},
                    {2610, 840, 2610, 506}});
  c.SetFontSize(9);
  c.TextOut(page.T(225), page.T(570), QStringLiteral("計"));
  c.TextOut(page.T(225), page.T(710), QStringLiteral("Ly"));
  c.SetFontSize(7);
  c.SetClearBrush();
  LyBand(page, room, r.SideEndLyW[floor], lines[BandW].X1, BandW);
  LyBand(page, room, r.SideEndLyE[floor], lines[BandE].X1, BandE);
}

bool PrintWallRatioTable(PrintTarget& target, ProjectData& p, const CalcWindowState& w, const QString& planName) {
  return PrintFramedSheet(target, Sheet(SheetId::WallRatio1), planName, p.Print.SheetCode,
                          [&](SheetPage& page) { DrawWallRatioTable(page, w); });
}

bool PrintQuarterArea(PrintTarget& target, ProjectData& p, const CalcWindowState& w, Floor floor, QuarterPage pair,
                      const QString& planName) {
  return PrintFramedSheet(target, Sheet(QuarterAreaSheet(floor, pair)), planName, p.Print.SheetCode,
                          [&](SheetPage& page) { DrawQuarterArea(page, p, w, floor, pair); });
}

bool PrintSideEndWalls(PrintTarget& target, ProjectData& p, Floor floor, const QString& planName) {
  return PrintFramedSheet(target, Sheet(SideEndWallsSheet(floor)), planName, p.Print.SheetCode,
                          [&](SheetPage& page) { DrawSideEndWalls(page, p, floor); });
}
