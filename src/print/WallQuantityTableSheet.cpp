#include "print/WallQuantityTableSheet.h"

#include <vector>

#include "draw/Canvas.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"

namespace {

const QString kFace = QStringLiteral("MS Pゴシック");

struct RuleSpec {
  int Row, From, To;  // at r(Row), from c(From) to c(To)
};

// The rules of the six tables, in drawing order, and the rows their borders
// run between.
struct TableRules {
  std::vector<RuleSpec> Rules;
  int Top, Bottom;
};

std::vector<TableRules> AllRules() {
  std::vector<TableRules> t;
  // Table 1: two boxes side by side, c0–c9 and c9–c16; its borders are drawn apart.
  TableRules t1{{}, 5, 19};
  for (int j = 5; j <= 19; j += 2) t1.Rules.push_back({j, 0, 9});
  for (int j = 5; j <= 19; j += 2) t1.Rules.push_back({j, 9, 16});
  t.push_back(t1);
  t.push_back({{{21, 0, 16}, {23, 0, 16}, {25, 0, 16}, {27, 0, 16}}, 21, 27});
  t.push_back({{{29, 0, 16}, {31, 0, 16}, {33, 2, 16}, {35, 0, 16}, {37, 2, 16}, {39, 0, 16}}, 29, 39});
  for (int base : {41, 53, 65})
    t.push_back({{{base, 0, 16},
                  {base + 2, 0, 16},
                  {base + 4, 2, 16},
                  {base + 6, 0, 16},
                  {base + 8, 2, 16},
                  {base + 10, 0, 16}},
                 base,
                 base + 10});
  return t;
}

class Sheet1 {
 public:
  explicit Sheet1(SheetPage& page) : page_(page), c_(page.C()), L_(WallQuantityTableLattice(page.S)) {}

  void Rules() {
    c_.SetSolidPen(clBlack, 2);
    const std::vector<TableRules> tables = AllRules();
    for (std::size_t n = 0; n < tables.size(); ++n) {
      const TableRules& t = tables[n];
      for (const RuleSpec& r : t.Rules) c_.Line(L_.c(r.From) - T60(), Y(r.Row), L_.c(r.To) + T60(), Y(r.Row));
      Vertical(L_.c(0) - T60(), t.Top, t.Bottom);
      if (n == 0) Vertical(L_.c(9) + T60(), t.Top, t.Bottom);
      Vertical(L_.c(16) + T60(), t.Top, t.Bottom);
    }
  }

  // A fixed caption at (c(col), r(row)).
  void Text(int col, int row, const QString& text) { c_.TextOut(L_.c(col), L_.r(row), text); }
  // A grid cell as it stands; an empty cell prints nothing.
  void Cell(int x, int row, const ResultGrid& g, int m, int k) {
    const QString& t = g.Cell(m, k);
    if (!t.isEmpty()) c_.TextOut(x, L_.r(row), t);
  }
  int c(int i) const { return L_.c(i); }
  int T60() const { return page_.T(60); }

 private:
  int Y(int row) const { return L_.r(row) - page_.T(90); }
  void Vertical(int x, int top, int bottom) { c_.Line(x, Y(top), x, Y(bottom)); }

  SheetPage& page_;
  Canvas& c_;
  SheetLattice L_;
};

}  // namespace

SheetLattice WallQuantityTableLattice(long double s) { return SheetLattice(s, 360, 170, 17, 400, 55, 81); }

void DrawWallQuantityTable(SheetPage& page, const CalcWindowState& w) {
  Sheet1 t(page);
  t.Rules();
  page.C().SetFont(CanvasFont{kFace, 10, clBlack});

  // Table 1: building summary and the floor-area multipliers of the quick table.
  t.Text(0, 2, QStringLiteral("計画建物概要"));
  t.Text(10, 2, QStringLiteral("床面積に乗じる数値"));
  for (int k = 0; k <= 6; ++k) t.Cell(t.c(0), 4 + 2 * k, w.StringGrid7, 0, k);
  for (int k = 0; k <= 6; ++k) t.Cell(t.c(3), 4 + 2 * k, w.StringGrid8, 0, k);
  for (int k = 0; k <= 6; ++k) t.Cell(t.c(10), 4 + 2 * k, w.StringGrid6, 0, k);
  for (int k = 0; k <= 6; ++k) t.Cell(t.c(13) - t.T60(), 4 + 2 * k, w.StringGrid6, 1, k);

  // Table 2: calculation floor areas; column m > 0 at c(3m − 1).
  t.Text(0, 18, QStringLiteral("算定用床面積合計"));
  for (int m = 0; m <= 3; ++m)
    for (int k = 0; k <= 2; ++k) t.Cell(t.c(m == 0 ? 0 : 3 * m - 1), 20 + 2 * k, w.StringGrid2, m, k);

  // Table 3: wall totals, bearing, quasi and sum, rows 2F X, 1F X, 2F Y, 1F Y.
  t.Text(0, 26, QStringLiteral("壁量集計（耐力壁＋準耐力壁等)"));
  t.Text(0, 31, QStringLiteral("X方向"));
  t.Text(0, 35, QStringLiteral("Y方向"));
  t.Text(2, 28, QStringLiteral("階"));
  t.Text(2, 30, QStringLiteral("2F"));
  t.Text(2, 32, QStringLiteral("1F"));
  t.Text(2, 34, QStringLiteral("2F"));
  t.Text(2, 36, QStringLiteral("1F"));
  t.Text(4, 28, QStringLiteral("耐力壁"));
  t.Text(7, 28, QStringLiteral("準耐力壁等"));
  t.Text(10, 28, QStringLiteral("壁量計"));
  for (int m = 0; m <= 2; ++m)
    for (int k = 0; k <= 3; ++k) t.Cell(t.c(4 + 3 * m), 30 + 2 * k, w.StringGrid5, m, k);

  // Tables 4 and 5: the earthquake and wind judgements, cell (m, k) at (c(2m + 2), r(base + 2k)).
  const auto judgement = [&](int base, const QString& caption, const ResultGrid& g) {
    t.Text(0, base - 2, caption);
    t.Text(0, base + 3, QStringLiteral("X方向"));
    t.Text(0, base + 7, QStringLiteral("Y方向"));
    for (int m = 0; m <= 6; ++m)
      for (int k = 0; k <= 4; ++k) t.Cell(t.c(2 * m + 2), base + 2 * k, g, m, k);
  };
  judgement(40, QStringLiteral("耐震壁量"), w.StringGrid3);
  judgement(52, QStringLiteral("耐風壁量"), w.StringGrid4);

  // Table 6: the quasi-wall share.
  t.Text(0, 62, QStringLiteral("準耐力壁の比（50%以下)"));
  t.Text(0, 67, QStringLiteral("X方向"));
  t.Text(0, 71, QStringLiteral("Y方向"));
  t.Text(2, 66, QStringLiteral("2F"));
  t.Text(2, 68, QStringLiteral("1F"));
  t.Text(2, 70, QStringLiteral("2F"));
  t.Text(2, 72, QStringLiteral("1F"));
  t.Text(2, 64, QStringLiteral("階"));
  t.Text(4, 64, QStringLiteral("必要壁量"));
  t.Text(6, 64, QStringLiteral("準耐力壁"));
  t.Text(8, 64, QStringLiteral("準 / 必要"));
  t.Text(10, 64, QStringLiteral("判　定"));
  for (int m = 0; m <= 3; ++m)
    for (int k = 0; k <= 3; ++k) t.Cell(t.c(4 + 2 * m), 66 + 2 * k, w.StringGrid9, m, k);
}

bool PrintWallQuantityTable(PrintTarget& target, ProjectData& p, const CalcWindowState& w, const QString& planName) {
  return PrintFramedSheet(target, Sheet(SheetId::WallQuantity1), planName, p.Print.SheetCode,
                          [&](SheetPage& page) { DrawWallQuantityTable(page, w); });
}
