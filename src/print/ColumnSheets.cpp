#include "print/ColumnSheets.h"

#include <algorithm>
#include <map>
#include <vector>

#include "draw/Canvas.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "print/SheetLattice.h"
#include "print/TableColumns.h"
#include "print/TextRoom.h"

namespace {

const QString kFace = QStringLiteral("MS Pゴシック");
constexpr int kBlockRows = 70;   // columns in one block of the table
constexpr int kTableColumns = 6;
constexpr int kMarkPen = 6;  // the outline of a column's ring or cross

// Rows first..last of a floor's grid, row k on the lattice row 4 + 2(k − rowBase), its
// columns from lattice column col0 on, every second one.
struct Block {
  const ResultGrid& Grid;
  int Col0, First, Last, RowBase;
  int Row(int k) const { return 4 + 2 * (k - RowBase); }
};

// The columns of a floor's blocks, the second going on from the first with its rows level with the first's: block
// b's column m is column kTableColumns·b + m of the table, at c(col0 + 2m) or further right where a text needs the
// room (a column at X14.75, Y10.25 prints coordinates wider than a column of 160).
std::vector<int> FitBlocks(SheetPage& page, const SheetLattice& L, const std::vector<Block>& blocks) {
  Canvas& c = page.C();
  c.SetFont(CanvasFont{kFace, 8, clBlack});
  std::vector<int> places;
  std::map<int, std::vector<QString>> rows;  // by lattice row
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const Block& block = blocks[b];
    for (int m = 0; m < kTableColumns; ++m) places.push_back(L.c(block.Col0 + 2 * m));
    for (int k = block.First; k <= block.Last; ++k) {
      std::vector<QString>& row = rows[block.Row(k)];
      row.resize(places.size());
      for (int m = 0; m < kTableColumns; ++m)
        row[b * kTableColumns + static_cast<std::size_t>(m)] = block.Grid.Cell(m, k);
    }
  }
  std::vector<std::vector<QString>> table;
  for (auto& [j, row] : rows) table.push_back(std::move(row));
  return FitColumns(c, places, table);
}

// A block's cells, column by column, at the fitted x of its columns from `x` on.
void TableRows(SheetPage& page, const SheetLattice& L, const Block& block, const int* x) {
  Canvas& c = page.C();
  c.SetFont(CanvasFont{kFace, 8, clBlack});
  for (int m = 0; m < kTableColumns; ++m)
    for (int k = block.First; k <= block.Last; ++k) c.TextOut(x[m], L.r(block.Row(k)), block.Grid.Cell(m, k));
}

void Heading(SheetPage& page, const SheetLattice& L, int col, const QString& text) {
  Canvas& c = page.C();
  c.SetFont(CanvasFont{kFace, 10, clBlack});
  c.TextOut(L.c(col) + page.T(1), L.r(2) - page.T(10), text);
}

int CheckedCount(int count) { return std::clamp(count, 0, kColumnCapacity); }

// A column's size by its code: 1 = 90, 2 = 105, 3 = 120; none for another code.
QString SizeText(int code) {
  switch (code) {
    case 1: return QStringLiteral("90");
    case 2: return QStringLiteral("105");
    case 3: return QStringLiteral("120");
    default: return {};
  }
}

}  // namespace

void DrawColumnCheckTable(SheetPage& page, const ProjectData& p, const CalcWindowState& w) {
  const SheetLattice L = ColumnTableLattice(page.S);
  // Lower floor: rows 0..70 in the first block, 71.. in a second block to the right.
  const int n = p.ColumnCount[Floor1F];
  const bool lower = n >= 0 && n <= kColumnCapacity;
  // Upper floor: rows 0..70 on this page; beyond 70 the table goes on on a
  // second page, laid out as the lower floor's second block.
  const int m = p.ColumnCount[Floor2F];
  const bool upper = p.StoreyCount == 2 && m >= 0 && m <= kColumnCapacity;
  // Each floor's table fitted on its own; the lower floor's second block goes on from its first.
  std::vector<Block> blocks;
  if (lower) {
    blocks.push_back(Block{w.StringGrid41, 2, 0, std::min(n, kBlockRows), 0});
    if (n > kBlockRows) blocks.push_back(Block{w.StringGrid41, 14, kBlockRows + 1, n, kBlockRows});
    const std::vector<int> x = FitBlocks(page, L, blocks);
    Heading(page, L, 2, QStringLiteral("1階柱"));
    for (std::size_t b = 0; b < blocks.size(); ++b) TableRows(page, L, blocks[b], &x[b * kTableColumns]);
  }
  if (!upper) return;
  // The upper floor's columns stand alike on both pages: fitted to all its rows.
  const std::vector<int> x = FitBlocks(page, L, {Block{w.StringGrid42, 27, 0, m, 0}});
  Heading(page, L, 27, QStringLiteral("2階柱"));
  TableRows(page, L, Block{w.StringGrid42, 27, 0, std::min(m, kBlockRows), 0}, x.data());
  if (m > kBlockRows) {
    page.ContinuationPage();
    Heading(page, L, 27, QStringLiteral("2階柱"));
    TableRows(page, L, Block{w.StringGrid42, 27, kBlockRows + 1, m, kBlockRows}, x.data());
  }
}

void DrawColumnPlan(SheetPage& page, const ProjectData& p, Floor floor) {
  Canvas& c = page.C();
  // Legend at the foot of the page.
  c.SetFont(CanvasFont{kFace, 9, clBlack});
  c.TextOut(page.T(360), page.T(3400), QStringLiteral("凡例"));
  c.SetSolidPen(clBlack, 6);
  c.SetSolidBrush(clWhite);
  c.Ellipse(page.T(385), page.T(3488), page.T(415), page.T(3518));
  c.SetFontSize(8);
  c.TextOut(page.T(440), page.T(3480), QStringLiteral("：適合柱を示す（添え数字は柱径）"));
  c.Line(page.T(385), page.T(3548), page.T(415), page.T(3578));
  c.Line(page.T(415), page.T(3548), page.T(385), page.T(3578));
  c.SetFontSize(8);
  c.TextOut(page.T(440), page.T(3540), QStringLiteral("：不適柱を示す"));

  DrawPaperGrid(page, GridForm::A);

  const ColumnList& cols = p.Columns[floor];
  const int count = CheckedCount(p.ColumnCount[floor]);
  const int d = page.T(15);
  // The sizes taken so far: a size that would run into one drawn before it
  // moves clear of it.
  TextRoom sizes;
  for (int k = 1; k <= count; ++k) {
    const PlanColumn& col = cols[static_cast<std::size_t>(k)];
    if (col.X < 64 || col.Y < 32) continue;
    // An unjudged column (no required size found) is left unmarked, as on screen.
    if (col.RequiredSize == 0) continue;
    if (col.Result != 0 && col.Result != 1) continue;
    const int px = page.R(PaperX(GridForm::A, col.X));
    const int py = page.R(PaperY(GridForm::A, col.Y));
    c.SetSolidPen(clBlack, kMarkPen);
    if (col.Result == 1) {
      c.SetSolidBrush(clWhite);
      c.Ellipse(px - d, py - d, px + d, py + d);
    } else {
      c.SetClearBrush();
      c.Line(px - d, py - d, px + d, py + d);
      c.Line(px + d, py - d, px - d, py + d);
    }
    c.SetFont(CanvasFont{kFace, 6, clBlack});
    const QString size = SizeText(col.Size);
    if (size.isEmpty()) continue;
    // The size stands above the mark to its left, on white. Its box ends
    // above the mark's outline (half the pen outside d), so the ring or cross
    // stays whole under it: where the face's em is taller than the layout's
    // 45 units leave, the size goes up by the difference.
    const int em = c.FontPixelSize();
    const int reach = d + kMarkPen / 2;
    const int top = std::min(py - page.T(45), py - reach - em);
    const QPoint layout(px - page.T(col.Size == 1 ? 50 : 60), top);
    // Columns half a module apart put their sizes into each other: the later
    // one moves the least distance that clears the others, along its row or
    // up, staying over its own mark (its cell reaching over the mark's
    // outline) and no more than two ems above its place.
    const int w = TextAdvance(c, size);
    const QRect beside(QPoint(px - reach - w + 1, top - 2 * em), QPoint(px + reach + w - 1, top + em - 1));
    const QPoint at = sizes.Place(c, layout, size, {Shift::Left, Shift::Right, Shift::Up}, beside);
    c.TextOut(at.x(), at.y(), size);
  }
}

bool PrintColumnCheckTable(PrintTarget& target, ProjectData& p, const CalcWindowState& w, const QString& planName) {
  return PrintFramedSheet(target, Sheet(SheetId::Column1), planName, p.Print.SheetCode,
                          [&](SheetPage& page) { DrawColumnCheckTable(page, p, w); });
}

bool PrintColumnPlan(PrintTarget& target, ProjectData& p, Floor floor, const QString& planName) {
  const SheetId id = floor == Floor1F ? SheetId::Column2 : SheetId::Column3;
  return PrintFramedSheet(target, Sheet(id), planName, p.Print.SheetCode,
                          [&](SheetPage& page) { DrawColumnPlan(page, p, floor); });
}
