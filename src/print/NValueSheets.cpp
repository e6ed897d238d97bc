#include "print/NValueSheets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "draw/Canvas.h"
#include "model/NValueData.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "model/ResultGrid.h"
#include "nvalue/NValueCalc.h"
#include "nvalue/NValueDrawings.h"
#include "print/TableColumns.h"
#include "print/TextRoom.h"

namespace {

const QString kFace = QStringLiteral("MS Pゴシック");

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A stored plan position bounded so that no mapping onto paper overflows,
// whatever the scale; positions of real plans pass unchanged.
constexpr long double kFarOff = 1 << 22;
long double Bounded(long double v) {
  if (std::isnan(v)) return 0;
  return std::clamp(v, -kFarOff, kFarOff);
}

// --- Joint plans ---

// The legend's lattice: LXi = Round(((720 + 20 i) × 3.135 + 107.48) × s),
// LYj = Round(((150 + 20 j) × 3.135 + 107.48) × s).
struct LegendLattice {
  const SheetPage& page;
  int X(int i) const { return page.R((720 + 20 * i) * kPlanToPaper + 107.48L); }
  int Y(int j) const { return page.R((150 + 20 * j) * kPlanToPaper + 107.48L); }
};

struct LegendCode {
  int Row;
  const char* Code;     // empty: a line of text without a code
  const char* Meaning;
  bool Rule;            // a short line beside the code
};

constexpr LegendCode kLegendCodes[] = {
    {9, "釘", "釘打、カスガイを示す", true},
    {10, "PL", "CPL金物", true},
    {11, "VP", "CPT,VP金物", true},
    {12, "羽", "羽子板ﾎﾞﾙﾄor短冊金物", true},
    {13, "", "(ｽｸﾘｭｳ釘なし)", false},
    {14, "羽ｽｸ", "羽子板ﾎﾞﾙﾄor短冊金物", false},
    {15, "", "(ｽｸﾘｭｳ釘あり)", false},
    {16, "10", "HD-10", true},
    {17, "15", "HD-15", true},
    {18, "20", "HD-20", true},
    {19, "25", "HD-25", true},
    {20, "30", "HD-30", true},
    {21, "35", "HD-35", true},
    {22, "40", "HD-40", true},
    {23, "45", "HD-45", true},
    {24, "50", "HD-50", true},
    {25, "55", "HD-55", true},
};

void DrawLegend(SheetPage& page) {
  Canvas& c = page.C();
  const LegendLattice L{page};
  c.SetFont(CanvasFont{kFace, 10, clBlack});
  c.SetClearBrush();
  c.TextOut(L.X(0) + page.R(30), L.Y(0) + page.R(30), QStringLiteral("凡例"));

  // The sample mark with its two labels and the short line that stands for a column.
  c.SetSolidPen(clBlack, 3);
  c.SetClearBrush();
  c.Rectangle(L.X(1) - page.R(9.405L), L.Y(3) - page.R(12.54L), L.X(1) + page.R(12.54L), L.Y(3) + page.R(12.54L));
  c.SetFont(CanvasFont{kFace, 7, clBlack});
  c.TextOut(L.X(1) - page.R(37.62L), L.Y(3) - page.R(37.62L), QStringLiteral("釘"));
  c.TextOut(L.X(1) + page.R(12.54L), L.Y(3) + page.R(12.54L), QStringLiteral("PL"));
  c.SetSolidPen(clBlack, 3);
  c.Line(L.X(2), L.Y(3), L.X(2) + page.R(25.08L), L.Y(3));

  c.SetFont(CanvasFont{kFace, 9, clBlack});
  const int up = page.R(18.81L);
  const char* const kNotes[] = {"柱を示す。", "柱左上の文字はX方向", "告示金物", "柱右下の文字はY方向", "告示金物"};
  for (int k = 0; k < 5; ++k) c.TextOut(L.X(3), L.Y(3 + k) - up, QString::fromUtf8(kNotes[k]));

  for (const LegendCode& row : kLegendCodes) {
    if (*row.Code) c.TextOut(L.X(1) - page.R(12.54L), L.Y(row.Row) - up, QString::fromUtf8(row.Code));
    c.TextOut(L.X(3), L.Y(row.Row) - up, QString::fromUtf8(row.Meaning));
  }
  c.SetSolidPen(clBlack, 3);
  for (const LegendCode& row : kLegendCodes)
    if (row.Rule) c.Line(L.X(2), L.Y(row.Row), L.X(2) + page.R(25.08L), L.Y(row.Row));
}

// A plan point on grid form A, rounded.
int PlanX(const SheetPage& page, long double x) { return page.R(PaperX(GridForm::A, Bounded(x))); }
int PlanY(const SheetPage& page, long double y) { return page.R(PaperY(GridForm::A, Bounded(y))); }

void DrawPanelWalls(SheetPage& page, const ProjectData& p, Floor floor) {
  Canvas& c = page.C();
  c.SetSolidPen(clBlack, 2);
  c.SetSolidBrush(clGray);
  const int along = page.T(13), across = page.T(8);
  for (Dir d : {DirX, DirY}) {
    const int count = std::clamp(p.PanelWallCount[floor][d], 0, kPlacedWallCapacity);
    for (int k = 1; k <= count; ++k) {
      const PlacedWall& w = p.PanelWalls[floor][d][At(k)];
      const int x1 = PlanX(page, w.X1), y1 = PlanY(page, w.Y1);
      const int x2 = PlanX(page, w.X2), y2 = PlanY(page, w.Y2);
      if (d == DirX)
        c.Rectangle(x1 + along, y1 + across, x2 - along, y2 - across);
      else
        c.Rectangle(x1 + across, y1 - along, x2 - across, y2 + along);
    }
  }
}

// Where a joint's code stands. Its layout place is above left of the square
// for an X frame, below right for a Y frame; a code that runs into nothing
// stays there. One that runs into a text written before it (the plan grid's
// axis labels, a code of a joint close by) keeps its side of the square: an X
// code left of it and with its middle no lower than the square's, a Y code
// right of it and with its middle no higher. An X code that meets the axis
// labels over the plan's first row goes down beside its square, its cell
// ending as far left of the mark as a Y code's starts right of it, the least
// that clears the labels; where that would take its middle below the
// square's, it moves as any other code does: the least that clears, up or
// left for an X code, down or right for a Y code, further from its mark.
QPoint PlaceCode(SheetPage& page, TextRoom& room, const TextRoom& axes, QPoint mark, const QString& label, Dir d) {
  const Canvas& c = page.C();
  const QPoint layout = d == DirX ? mark + QPoint(-page.T(50), -page.T(55)) : mark + QPoint(page.T(18), page.T(10));
  if (d == DirX) {
    const TextCellBox cell = TextCellAt(c, layout.x(), layout.y(), label);
    if (!axes.IsClear(cell)) {
      // Beside the square: the cell ends T(18) short of the mark, and its
      // middle (top + em / 2) stays at or above the square's.
      const int left = std::min(layout.x(), mark.x() - page.T(18) - cell.Box.width());
      const QPoint beside(layout.x() + (left - cell.Box.left()), layout.y());
      const int lowest = mark.y() - cell.Em / 2 + cell.Em - 1;
      constexpr int kFar = 1 << 24;
      const QRect within(QPoint(-kFar, -kFar), QPoint(kFar, lowest));
      const TextCellBox besideCell = TextCellAt(c, beside.x(), beside.y(), label);
      if (room.IsClear(besideCell)) {
        room.Take(besideCell);
        return beside;
      }
      TextRoom trial = room;
      const QPoint down = trial.Place(c, beside, label, {Shift::Down}, within);
      if (down != beside) {
        room = std::move(trial);
        return down;
      }
    }
  }
  const std::vector<Shift> ways =
      d == DirX ? std::vector<Shift>{Shift::Up, Shift::Left} : std::vector<Shift>{Shift::Down, Shift::Right};
  return room.Place(c, layout, label, ways);
}

// The marks of one direction: a white square at each joint and the code's
// label (PlaceCode). Kind 0 is labelled "NG" as on screen; a kind outside
// 0..15 draws its square without a label.
void DrawMarks(SheetPage& page, TextRoom& room, const TextRoom& axes, const JointMarkList& marks, Dir d) {
  Canvas& c = page.C();
  const int half = page.T(13);
  for (int k = 1; k <= kNValueRowCapacity; ++k) {
    const JointMark& m = marks[At(k)];
    if (m.X < 32 || m.Y < 32) continue;
    const int x = PlanX(page, m.X), y = PlanY(page, m.Y);
    c.SetSolidPen(clBlack, 2);
    c.SetSolidBrush(clWhite);
    c.Rectangle(x - half, y - half, x + half, y + half);
    const QString label = JointMarkLabel(m.HardwareKind);
    c.SetFont(CanvasFont{kFace, 7, clBlack});
    if (label.isEmpty()) continue;
    const QPoint at = PlaceCode(page, room, axes, QPoint(x, y), label, d);
    c.TextOut(at.x(), at.y(), label);
  }
}

// --- Frame sheet ---

constexpr int kElevationLines = 28;
constexpr long double kElevationStep = 107.48L;
constexpr long double kAlongToPaper = 3.3578L;
constexpr int kUpperTop = 406, kMiddle = 706, kLowerBottom = 1006;

// The page x of a position along the frame: grid line 0 at the left in both
// directions, so a Y-direction frame (whose positions grow towards the top of
// the plan) is mirrored.
long double AlongX(Dir d, long double v) { return d == DirX ? v * kAlongToPaper - 53.7L : 3170 - v * kAlongToPaper; }
long double LabelX(Dir d, long double v) { return d == DirX ? v * kAlongToPaper - 75 : 3170 - v * kAlongToPaper; }

// A record position as the whole number of plan pixels it holds.
long double WholePixels(double v) { return std::nearbyintl(Bounded(v)); }

void DrawElevationGrid(SheetPage& page, Dir d) {
  Canvas& c = page.C();
  c.SetPen(CanvasPen{clBlack, 1, PenStyle::Dot, PenMode::Copy});
  c.SetClearBrush();
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  const QString prefix = d == DirX ? QStringLiteral("X") : QStringLiteral("Y");
  for (int g = 0; g < kElevationLines; ++g) {
    const long double x = 160 + kElevationStep * g;
    c.Line(page.T(x), page.T(kUpperTop), page.T(x), page.T(kLowerBottom));
    c.Line(page.T(x), page.T(382), page.T(x), page.T(398));
    c.TextOut(page.T(137 + kElevationStep * g), page.T(332), prefix + QString::number(g));
  }
  for (int y : {kUpperTop, kMiddle, kLowerBottom}) c.Line(page.T(160), page.T(y), page.T(3062), page.T(y));
}

void DrawStorey(SheetPage& page, const NValueColumnList& records, Dir d, const QString& name, bool upper) {
  Canvas& c = page.C();
  const int yb = page.T(upper ? kMiddle : kLowerBottom);
  const int yt = page.T(upper ? kUpperTop : kMiddle);
  const int labelOdd = page.T(upper ? 550 : 850), labelEven = page.T(upper ? 600 : 900);
  int count = 0;
  for (int k = 1; k <= kNValueRowCapacity; ++k) {
    const NValueColumn& r = records[At(k)];
    if (!(r.Line > 0) || FrameLineLabel(d, r.Line) != name) continue;
    const long double a = WholePixels(r.X1), b = WholePixels(r.X2);
    const int p1 = page.R(AlongX(d, a)), p2 = page.R(AlongX(d, b));
    c.SetSolidPen(clBlack, 4);
    c.Line(p1, yb, p1, yt);
    if (r.X2 > 0) {
      c.Line(p1, yt, p2, yt);
      if (r.NonWall == 0) {
        c.SetPenStyle(PenStyle::InsideFrame);
        c.SetSolidBrush(clGray);
        c.Rectangle(p1, yb, p2, yt);
      }
      if (r.BraceDirection == 1 || r.BraceDirection == 3) c.Line(p1, yb, p2, yt);
      if (r.BraceDirection == 2 || r.BraceDirection == 3) c.Line(p1, yt, p2, yb);
    }
    ++count;
    c.SetSolidBrush(clWhite);
    c.SetFont(CanvasFont{kFace, 9, clBlack});
    c.TextOut(page.R(LabelX(d, a)), count % 2 == 1 ? labelOdd : labelEven, FormatGeneral(r.A1));
  }
}

// Table columns: grid columns 0..6 at TC0..TC6, 7..13 at TC9, TC12, TC15,
// TC18, TC21, TC23, TC25, with TCj = T(260 + 110 j).
constexpr int kTableColumnSlots[] = {0, 1, 2, 3, 4, 5, 6, 9, 12, 15, 18, 21, 23, 25};
constexpr int kTableFontSize = 9;
constexpr int kSmallestTableFontSize = 6;

// Where the table's columns stand and the size they print in.
struct FrameTableLayout {
  std::vector<int> X;
  int Size = kTableFontSize;
};

// The grid rows the sheet prints: the header, then the frame's own rows.
std::vector<int> PrintedRows(const ResultGrid& table, const FrameItem& item) {
  std::vector<int> rows{0};
  if (!item.Valid) return rows;
  for (int r = 1; r < table.RowCount(); ++r)
    if (table.Cell(0, r) == item.Name) rows.push_back(r);
  return rows;
}

// The columns at their places, a column widened where its texts need the
// room and the columns after it moved along (a frame name or a position on a
// quarter line, "Y10.25" or "X14.75", is wider than a column of 110), the
// same on every page. A table that would then run past the page's right edge
// (lists of several upper columns in many of its columns) prints a point
// smaller, down to 6 pt.
FrameTableLayout LayOutFrameTable(SheetPage& page, const ResultGrid& table, const std::vector<int>& printed) {
  Canvas& c = page.C();
  std::vector<std::vector<QString>> rows;
  for (int r : printed) {
    std::vector<QString> texts;
    for (int col = 0; col < static_cast<int>(std::size(kTableColumnSlots)); ++col)
      texts.push_back(table.Cell(col, r));
    rows.push_back(std::move(texts));
  }
  std::vector<int> places;
  for (int slot : kTableColumnSlots) places.push_back(page.T(260 + 110 * slot));
  FrameTableLayout at;
  for (at.Size = kTableFontSize;; --at.Size) {
    c.SetFont(CanvasFont{kFace, at.Size, clBlack});
    at.X = FitColumns(c, places, rows);
    if (at.Size == kSmallestTableFontSize || TableRight(c, at.X, rows) <= page.Target.PageWidth()) return at;
  }
}

void TableRow(SheetPage& page, const ResultGrid& table, int row, long double y, const FrameTableLayout& at) {
  Canvas& c = page.C();
  c.SetFont(CanvasFont{kFace, at.Size, clBlack});
  for (int col = 0; col < static_cast<int>(std::size(kTableColumnSlots)); ++col)
    c.TextOut(at.X[static_cast<std::size_t>(col)], page.T(y), table.Cell(col, row));
}

// The header and the frame's rows: 19 on the first page from y 1100, then 39
// on each further page from y 280, each further page with the header line.
void DrawFrameTable(SheetPage& page, const ResultGrid& table, const FrameItem& item) {
  const std::vector<int> printed = PrintedRows(table, item);
  const FrameTableLayout at = LayOutFrameTable(page, table, printed);
  TableRow(page, table, 0, 1100, at);
  for (int n = 1; n < static_cast<int>(printed.size()); ++n) {
    const int r = printed[static_cast<std::size_t>(n)];
    if (n <= kFrameRowsFirstPage) {
      TableRow(page, table, r, 1100 + 50 * n, at);
      continue;
    }
    const int i = (n - kFrameRowsFirstPage - 1) % kFrameRowsFurtherPage + 1;
    if (i == 1) {
      page.ContinuationPage();
      TableRow(page, table, 0, 280, at);
    }
    TableRow(page, table, r, 280 + 50 * i, at);
  }
}

}  // namespace

void DrawJointPlan(SheetPage& page, const ProjectData& p, Floor floor) {
  // The axis labels are taken, so that the codes keep clear of them.
  TextRoom axes;
  DrawPaperGrid(page, GridForm::A, &axes);
  DrawLegend(page);
  DrawPanelWalls(page, p, floor);
  TextRoom room = axes;
  DrawMarks(page, room, axes, p.NValue.JointMarks[floor][DirX], DirX);
  DrawMarks(page, room, axes, p.NValue.JointMarks[floor][DirY], DirY);
}

bool PrintJointPlan(PrintTarget& target, ProjectData& p, Floor floor, const QString& planName) {
  const SheetId id = floor == Floor1F ? SheetId::NValue1 : SheetId::NValue2;
  return PrintFramedSheet(target, Sheet(id), planName, p.Print.SheetCode,
                          [&](SheetPage& page) { DrawJointPlan(page, p, floor); });
}

FrameItem ParseFrameItem(const QString& itemText) {
  FrameItem item;
  item.Direction = itemText.startsWith(QLatin1Char('X')) ? DirY : DirX;
  const int end = itemText.indexOf(QStringLiteral("通軸組"));
  if (end < 0) return item;
  item.Name = itemText.left(end);
  item.Valid = item.Name.startsWith(QLatin1Char('Y')) || item.Name.startsWith(QLatin1Char('X'));
  return item;
}

void DrawFrameSheet(SheetPage& page, const QString& itemText, const ProjectData& p, const ResultGrid& table) {
  Canvas& c = page.C();
  c.SetFont(CanvasFont{kFace, 10, clBlack});
  c.TextOut(page.T(1000), page.T(180), QStringLiteral("計画名    ") + page.PlanName);
  c.TextOut(page.T(3000), page.T(180), QStringLiteral("（　　　　　　　）"));

  const FrameItem item = ParseFrameItem(itemText);
  DrawElevationGrid(page, item.Direction);
  if (item.Valid) {
    const Dir d = item.Direction;
    if (p.StoreyCount == 2) DrawStorey(page, p.NValue.NValueColumns[Floor2F][d], d, item.Name, true);
    if (p.StoreyCount == 1 || p.StoreyCount == 2)
      DrawStorey(page, p.NValue.NValueColumns[Floor1F][d], d, item.Name, false);
  }
  DrawFrameTable(page, table, item);
}

bool PrintFrameSheet(PrintTarget& target, const QString& itemText, ProjectData& p, const ResultGrid& table,
                     const QString& planName) {
  return PrintFramedSheet(
      target, Sheet(SheetId::FrameSheet), planName, p.Print.SheetCode,
      [&](SheetPage& page) { DrawFrameSheet(page, itemText, p, table); },
      itemText + QStringLiteral(" Ｎ値計算書"));
}
