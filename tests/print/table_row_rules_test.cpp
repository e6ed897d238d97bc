// The table-row rule of the sheet tests (TableRowRules.h) on synthetic rows: figures or Latin letters that meet closer
// than a quarter em are a fault, a quarter em is not, an ideograph beside a figure is left to the rule that no text
// runs into another, and a plan's own labels (its axis labels within a grid step of its dotted lines) are no table
// row; core only, a recording canvas at 600 dpi measured in the installed faces.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <string>
#include <vector>

#include "TableRowRules.h"
#include "draw/RecordingCanvas.h"

namespace {

constexpr int kDpi = 600;
const QString kFace = QStringLiteral("MS Pゴシック");

// One text of a row: `gap` pixels after the end of the text before it (the first stands at x 1000), `down` pixels
// below the row's top, in `size` points.
struct Cell {
  const char* text;
  int gap = 0;
  int down = 0;
  int size = 9;  // 75 px at 600 dpi: a quarter em is 18.75, so 19 px
};

struct Case {
  const char* name;
  std::vector<Cell> cells;
  int top;            // the row's top
  bool grid;          // a plan's dotted grid from (1000, 1100), 140 px a step
  int faults;
};

int Advance(const QString& text, int size) {
  QFont f(kFace);
  f.setPixelSize(Canvas::FontPixelSize(size, kDpi));
  return QFontMetrics(f).horizontalAdvance(text);
}

void Draw(const Case& k, RecordingCanvas& page) {
  if (k.grid) {
    page.SetPen(CanvasPen{clBlack, 1, PenStyle::Dot, PenMode::Copy});
    for (int i = 0; i <= 5; ++i) page.Line(1000 + 140 * i, 1100, 1000 + 140 * i, 1800);
    for (int j = 0; j <= 5; ++j) page.Line(1000, 1100 + 140 * j, 1700, 1100 + 140 * j);
  }
  int x = 1000;
  for (std::size_t i = 0; i < k.cells.size(); ++i) {
    const Cell& cell = k.cells[i];
    const QString text = QString::fromUtf8(cell.text);
    if (i > 0) x += cell.gap;
    page.SetFont(CanvasFont{kFace, cell.size, clBlack});
    page.TextOut(x, k.top + cell.down, text);
    x += Advance(text, cell.size);
  }
}

TEST(TableRowRule, FiguresKeepAQuarterEm) {
  const Case kCases[] = {
      {"frame name touching its storey", {{"X14.5"}, {"2階", 0}}, 500, false, 1},
      {"frame name 0.09 em before its storey", {{"X14.5"}, {"2階", 7}}, 500, false, 1},
      {"position 0.24 em before its A1", {{"X11.5"}, {"3.7", 18}}, 500, false, 1},
      {"position a quarter em before its A1", {{"X11.5"}, {"3.7", 19}}, 500, false, 0},
      {"a name, a storey, a position, an A1, each a quarter em apart",
       {{"Y2.75"}, {"2階", 19}, {"X14.75", 19}, {"1.0", 19}}, 500, false, 0},
      {"the same row with its last two run together", {{"Y2.75"}, {"2階", 19}, {"X14.75", 19}, {"1.0", 3}}, 500,
       false, 1},
      {"an ideograph before a figure", {{"2F直下"}, {"105", 10}}, 500, false, 0},
      {"a figure before an ideograph", {{"1.0"}, {"釘", 2}}, 500, false, 0},
      {"a figure before Latin letters", {{"2.45"}, {"HD-15", 10}}, 500, false, 1},
      {"full-width figures", {{"１２"}, {"３", 5}}, 500, false, 1},
      {"the smaller face's quarter em (6 pt: 50 px, 13)", {{"12.5"}, {"3.7", 13, 0, 6}}, 500, false, 0},
      {"less than the smaller face's quarter em", {{"12.5"}, {"3.7", 12, 0, 6}}, 500, false, 1},
      {"texts on different tops are rows of their own", {{"X14.5"}, {"2階", 0, 50}}, 500, false, 0},
      {"axis labels at the grid's spacing", {{"X10"}, {"X11", 10}, {"X12", 10}}, 1000, true, 0},
      {"the same labels where no grid is drawn", {{"X10"}, {"X11", 10}, {"X12", 10}}, 1000, false, 2},
      {"a table row two grid steps above a plan", {{"X10"}, {"X11", 10}}, 700, true, 1},
  };
  for (const Case& k : kCases) {
    RecordingCanvas page(kDpi);
    Draw(k, page);
    const std::vector<TableRowFault> faults = TableRowFaults(page, kDpi);
    EXPECT_EQ(static_cast<int>(faults.size()), k.faults) << k.name;
    for (const TableRowFault& f : faults) EXPECT_LT(f.gap, QuarterEm(f.em)) << k.name;
  }
}

// The fault names both texts, their gap and the em it is measured in.
TEST(TableRowRule, FaultNamesTheTexts) {
  RecordingCanvas page(kDpi);
  Draw({"", {{"Y2.75"}, {"1.0", 12}}, 2400, false, 1}, page);
  const std::vector<TableRowFault> faults = TableRowFaults(page, kDpi);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].left.text, QStringLiteral("Y2.75"));
  EXPECT_EQ(faults[0].right.text, QStringLiteral("1.0"));
  EXPECT_EQ(faults[0].gap, 12);
  EXPECT_EQ(faults[0].em, 75);
}

}  // namespace
