/*
 * Fills the summary grids of the calculation window: fixed labels, the building's choices and
 * attic classes, the quick-table texts, attic and floor areas and the wall totals of the
 * calculation results. The attic and floor-area grids are pre-filled with "0" before values go in;
 * the building values are not, so a missing choice keeps the cell's earlier text.
 * FillAtticAreaGrid and FillCalcFloorAreaGrid also write areas and attic increments back into the
 * project, and both set AtticIncrement, so the one that runs last decides what it holds.
 */
#include "calc/WallSummary.h"

#include "calc/WallJudgement.h"
#include "model/CalcWindowState.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

QString Fixed2(double v) { return FormatFixed(v, 2); }
QString Fixed1(double v) { return FormatFixed(v, 1); }

// The text of a list choice held as its position ("0", "1", ...), or nothing
// for a position outside the list.
template <std::size_t N>
const char* ChoiceText(const QString& position, const char* const (&texts)[N]) {
  // Compares the whole text with "0", "1" and so on, so a position written as "01" or " 1" matches
  // nothing.
  for (std::size_t i = 0; i < N; ++i)
    if (position == QString::number(i)) return texts[i];
  return nullptr;
}

void SetChoice(ResultGrid& g, int row, const char* text) {
  if (text) g.SetCell(0, row, QString::fromUtf8(text));
}

// Attic class of a floor; nothing for an attic above half the floor area.
const char* AtticClass(double attic, double floorArea) {
  // Floor 80: an attic of 10 gives 80 <= 80 and the first class, 30 gives 240 > 80 and 60 <= 80
  // and the second, 50 gives 100 > 80 and nothing.
  if (8 * attic <= floorArea) return "なし　または当該階の1/8以下";
  if (floorArea < 8 * attic && 2 * attic <= floorArea) return "有り  当該階の1/8を超え1/2以下";
  return nullptr;
}

// Row of a floor in the attic and floor-area grids.
int FloorRow(Floor floor) { return floor == Floor2F ? 1 : 2; }

}  // namespace

void FillBuildingSummaryLabels(CalcWindowState& w) {
  ResultGrid& g = w.StringGrid7;
  g.SetSize(2, 7);
  const char* labels[] = {"計画名", "屋根仕様", "外壁仕様", "階数", "2階小屋裏収納等", "1階小屋裏収納等", "太陽光発電設備等"};
  for (int r = 0; r < 7; ++r) g.SetCell(0, r, QString::fromUtf8(labels[r]));
}

void FillBuildingSummaryValues(const ProjectData& p, CalcWindowState& w) {
  static const char* const kRoofs[] = {"金属板ぶき", "スレート屋根", "瓦屋根(ふき土無)"};
  static const char* const kWalls[] = {"サイディング", "金属板張", "モルタル等", "土塗り壁", "下見板張"};
  static const char* const kSolar[] = {"なし", "あり"};
  ResultGrid& g = w.StringGrid8;
  g.SetSize(2, 7);
  g.SetCell(0, 0, p.GeneralItemsText[3]);
  SetChoice(g, 1, ChoiceText(p.GeneralItemsText[29], kRoofs));
  SetChoice(g, 2, ChoiceText(p.GeneralItemsText[30], kWalls));
  g.SetCell(0, 3, QString::number(p.StoreyCount));
  // Reads AtticArea as it is now stored, which FillAtticAreaGrid zeroes outside its range for a
  // two-storey project.
  SetChoice(g, 4, AtticClass(p.AtticArea[Floor2F], p.FloorArea[Floor2F]));
  SetChoice(g, 5, AtticClass(p.AtticArea[Floor1F], p.FloorArea[Floor1F]));
  SetChoice(g, 6, ChoiceText(p.GeneralItemsText[33], kSolar));
}

void FillQuickTableGrid(const ProjectData& p, CalcWindowState& w) {
  ResultGrid& g = w.StringGrid6;
  g.SetSize(2, 7);
  g.SetFixed(1, 1);
  const QuickRefData& q = p.QuickRef;
  g.SetCell(0, 0, QString());
  g.SetCell(1, 0, QStringLiteral("該当早見表"));
  const struct {
    const char* label;
    const QString& value;
  } rows[] = {{"試算N0", q.QuickTableCase},       {"早見表2F階高", q.QuickHeightClass_2F},
              {"早見表1F階高", q.QuickHeightClass_1F}, {"平屋", q.WallCoef_1Storey},
              {"2階建1階", q.WallCoef_2Storey1F},  {"2階建2階", q.WallCoef_2Storey2F}};
  for (int r = 1; r <= 6; ++r) {
    g.SetCell(0, r, QString::fromUtf8(rows[r - 1].label));
    g.SetCell(1, r, rows[r - 1].value);
  }
}

void FillAtticAreaGrid(ProjectData& p, CalcWindowState& w) {
  ResultGrid& g = w.StringGrid1;
  g.SetSize(5, 3);
  g.SetFixed(0, 1);
  // The writing below takes only positive values, so a zero or negative one keeps this "0".
  g.FillCells(1, 4, 1, 2, QStringLiteral("0"));
  const char* headers[] = {"階", "床面積（m2)", "平均天井高(m)", "増分(h/2.1)", "計(m2)"};
  for (int c = 0; c < 5; ++c) g.SetCell(c, 0, QString::fromUtf8(headers[c]));
  g.SetCell(0, 1, QStringLiteral("2F"));
  g.SetCell(0, 2, QStringLiteral("1F"));

  auto showPositive = [&g](int col, int row, double v) {
    if (v > 0) g.SetCell(col, row, Fixed1(v));
  };
  if (p.StoreyCount == 2) {
    for (Floor floor : {Floor2F, Floor1F}) {
      double& attic = p.AtticArea[floor];
      const double area = p.FloorArea[floor];
      // Keeps an attic only above 1/8 and up to 1/2 of its floor and stores the result back: on a
      // floor of 80, 30 stays while 10 and 50 become 0.
      if (!(area < 8 * attic && 2 * attic <= area)) attic = 0;
      // Attic 30 under an average ceiling of 1.4 gives 30 × 1.4 / 2.1 = 20.
      p.AtticIncrement[floor] = attic * p.AtticCeilingHeight[floor] / 2.1;
      const int row = FloorRow(floor);
      showPositive(1, row, attic);
      showPositive(2, row, p.AtticCeilingHeight[floor]);
      showPositive(3, row, p.AtticIncrement[floor]);
    }
    // The lower floor carries the upper increment too: 2F 20 and 1F 6 leave 1F at 26 in column 4,
    // while column 3 still shows each floor's own.
    p.AtticIncrement[Floor1F] += p.AtticIncrement[Floor2F];
    showPositive(4, 1, p.AtticIncrement[Floor2F]);
    showPositive(4, 2, p.AtticIncrement[Floor1F]);
  } else if (p.StoreyCount == 1) {
    // One storey takes the 1F attic without the range check and shows nothing of it; a storey
    // count other than 1 or 2 only leaves the "0" grid.
    p.AtticIncrement[Floor1F] = p.AtticArea[Floor1F] * p.AtticCeilingHeight[Floor1F] / 2.1;
    g.ClearCells(1, 4, 1, 2);
  }
}

void FillCalcFloorAreaGrid(ProjectData& p, CalcWindowState& w) {
  ResultGrid& g = w.StringGrid2;
  g.SetSize(4, 3);
  g.SetFixed(0, 1);
  g.FillCells(1, 3, 1, 2, QStringLiteral("0"));
  const char* headers[] = {"階", "床面積（㎡)", "小屋増分(㎡)", "床面積計(㎡)"};
  for (int c = 0; c < 4; ++c) g.SetCell(c, 0, QString::fromUtf8(headers[c]));
  g.SetCell(0, 1, QStringLiteral("2F"));
  g.SetCell(0, 2, QStringLiteral("1F"));

  for (Floor floor : {Floor2F, Floor1F}) {
    // Also zeroes the increments FillAtticAreaGrid may have stored, so the middle column shows
    // 0.00 and the sum column equals the calculation area.
    p.FloorArea[floor] = p.CalcFloorArea[floor];
    p.AtticIncrement[floor] = 0;
  }
  auto showFloor = [&](Floor floor) {
    const int row = FloorRow(floor);
    const double values[] = {p.FloorArea[floor], p.AtticIncrement[floor], p.CalcFloorArea[floor]};
    // A negative value keeps the pre-filled "0" for two storeys and leaves an empty cell after the
    // one-storey clear.
    for (int c = 1; c <= 3; ++c)
      if (values[c - 1] >= 0) g.SetCell(c, row, Fixed2(values[c - 1]));
  };
  if (p.StoreyCount == 2) {
    showFloor(Floor2F);
    showFloor(Floor1F);
  } else if (p.StoreyCount == 1) {
    g.ClearCells(1, 3, 1, 2);
    showFloor(Floor1F);
  }
}

void FillWallTotalsGrid(const ProjectData& p, CalcWindowState& w) {
  ResultGrid& g = w.StringGrid5;
  g.SetSize(3, 4);
  g.SetFixed(0, 0);
  for (int r = 0; r < 4; ++r) {
    // For one storey the upper-floor rows are emptied rather than filled from the 2F tables.
    if (p.StoreyCount == 1 && RowFloor(r) == Floor2F) {
      g.ClearCells(0, 2, r, r);
      continue;
    }
    const double b = BearingTotal(p.Calc, RowFloor(r), RowDir(r));
    const double q = QuasiTotal(p.Calc, RowFloor(r), RowDir(r));
    g.SetCell(0, r, Fixed2(b));
    g.SetCell(1, r, Fixed2(q));
    g.SetCell(2, r, Fixed2(b + q));
  }
}
