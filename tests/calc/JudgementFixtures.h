#pragma once
// Projects and helpers shared by the wall-quantity tests.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "calc/WallJudgement.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']';
}

namespace calc_test {

// Sets the floor totals of the tallies: the bearing total B and the quasi total Q.
inline void SetTotals(ProjectData& p, Floor floor, Dir dir, double bearing, double quasi) {
  if (dir == DirX) {
    p.Calc.BearingQuantityPerLineX[floor][110] = bearing;
    p.Calc.QuasiQuantityPerLineX[floor][110] = quasi;
  } else {
    p.Calc.BearingQuantityPerLineY[floor][78] = bearing;
    p.Calc.QuasiQuantityPerLineY[floor][78] = quasi;
  }
}

// A project reset as new, with the general items a lookup needs. Keys of the
// rows used: 0.2, なし, 金属板ぶき, サイディング; one storey with a 2900 mm
// ground floor gives case 36_13 (平屋 14 cm/m²); two storeys of 2850 / 2800 mm
// with an area ratio in [0.4, 0.6) gives 31_9 on スレート屋根 / 金属板張
// (2階建2階 24, 2階建1階 30).
inline std::unique_ptr<ProjectData> NewProject(int storeys) {
  auto owner = std::make_unique<ProjectData>();
  ProjectData& p = *owner;
  ResetProjectData(p);
  p.StoreyCount = storeys;
  p.BaseShearCoefText = "0.2";
  p.SolarPanels = "なし";
  p.GeneralItemsText[3] = "試験邸";
  p.GeneralItemsText[33] = "0";
  if (storeys == 1) {
    p.StoreyHeight = {2900, 0};
    p.RoofSpec = "金属板ぶき";
    p.ExteriorWallSpec = "サイディング";
    p.GeneralItemsText[29] = "0";
    p.GeneralItemsText[30] = "0";
  } else {
    p.StoreyHeight = {2800, 2850};
    p.RoofSpec = "スレート屋根";
    p.ExteriorWallSpec = "金属板張";
    p.GeneralItemsText[29] = "1";
    p.GeneralItemsText[30] = "1";
  }
  return owner;
}

// The texts of a grid, row by row.
inline std::vector<QStringList> Rows(const ResultGrid& g) {
  std::vector<QStringList> rows;
  for (int r = 0; r < g.RowCount(); ++r) {
    QStringList row;
    for (int c = 0; c < g.ColCount(); ++c) row << g.Cell(c, r);
    rows.push_back(row);
  }
  return rows;
}

inline void ExpectGrid(const ResultGrid& g, int fixedCols, int fixedRows, const std::vector<QStringList>& rows,
                       const char* name) {
  SCOPED_TRACE(name);
  EXPECT_EQ(g.FixedCols(), fixedCols);
  EXPECT_EQ(g.FixedRows(), fixedRows);
  EXPECT_EQ(Rows(g), rows);
}

}  // namespace calc_test
