#pragma once
// Projects and helpers shared by the calculation tests: small plans written
// element by element, projects ready for the quick-table lookup, the texts of
// result grids, and the worked houses of the acceptance data opened and
// checked as a fresh program does.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "calc/InputCheck.h"
#include "file/ProjectFile.h"
#include "file/ProjectImageWindows.h"
#include "model/CalcWindowState.h"
#include "model/GeneralItems.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']';
}

// Elements of a small plan, written once for both floors and directions: an
// element is given by its line and by the two positions along the line; X
// elements run from (a1, line) to (a2, line), Y elements from (line, 928 - a1)
// up to (line, 928 - a2), so a1 < a2 gives the first end as the tables keep it
// in both directions.
struct PlanBuilder {
  ProjectData& p;
  Floor f;
  Dir d;

  int X(int line, int a) const { return d == DirX ? a : line; }
  int Y(int line, int a) const { return d == DirX ? line : 928 - a; }

  PlacedWall Wall(int line, int a1, int a2, int kind, int attr) const {
    return PlacedWall{X(line, a1), Y(line, a1), X(line, a2), Y(line, a2), kind, attr, 0};
  }
  void Add(PlacedWallList& list, int& count, const PlacedWall& w) const {
    list[static_cast<std::size_t>(++count)] = w;
  }
  void Panel(int line, int a1, int a2, int kind) {
    Add(p.PanelWalls[f][d], p.PanelWallCount[f][d], Wall(line, a1, a2, kind, 0));
  }
  void Brace(int line, int a1, int a2, int type, int attr) {
    Add(p.Braces[f][d], p.BraceCount[f][d], Wall(line, a1, a2, type, attr));
  }
  void Mud(int line, int a1, int a2, int type) {
    Add(p.MudWalls[f][d], p.MudWallCount[f][d], Wall(line, a1, a2, type, 0));
  }
  void Quasi(int line, int a1, int a2, int kind, int reduction) {
    Add(p.PanelQuasiWalls[f][d], p.PanelQuasiWallCount[f][d], Wall(line, a1, a2, kind, reduction));
  }
  void Column(int line, int a) {
    const int n = ++p.ColumnCount[f];
    p.Columns[f][static_cast<std::size_t>(n)] = PlanColumn{X(line, a), Y(line, a), 2, 0, 0, 0};
  }
  void Opening(int line, int a1, int a2) {
    const int n = ++p.OpeningCount[f][d];
    p.Openings[f][d][static_cast<std::size_t>(n)] =
        PlanSegment{X(line, a1), Y(line, a1), X(line, a2), Y(line, a2), 3, 0, 0};
  }
};

// A new project with the multipliers the tests use: panel kinds 3.7, 2.5,
// 1.6, 0.0; quasi kinds 2.5, 1.6, 0.9.
inline std::unique_ptr<ProjectData> CalcProject(int storeys = 2) {
  auto p = std::make_unique<ProjectData>();
  ResetProjectData(*p);
  p->StoreyCount = storeys;
  p->PanelWallMultiplier = {0, 3.7, 2.5, 1.6, 0.0, 0, 0};
  p->PanelQuasiWallMultiplier = {0, 2.5, 1.6, 0.9, 0};
  return p;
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

// The project of CalcProject with the general items a lookup needs. Keys of
// the rows used: 0.2, なし, 金属板ぶき, サイディング; one storey with a 2900 mm
// ground floor gives case 36_13 (平屋 14 cm/m²); two storeys of 2850 / 2800 mm
// with an area ratio in [0.4, 0.6) gives 31_9 on スレート屋根 / 金属板張
// (2階建2階 24, 2階建1階 30).
inline std::unique_ptr<ProjectData> NewProject(int storeys) {
  auto owner = CalcProject(storeys);
  ProjectData& p = *owner;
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

// The worked houses: NAME.jk2 and NAME.expected.json.
inline QString CasePath(const QString& name, const char* ext) {
  return TestDataPath(QStringLiteral("acceptance/") + name + QString::fromLatin1(ext));
}

// The "expected" object of a worked house; empty when it cannot be read.
inline QJsonObject Expected(const QString& name) {
  QFile f(CasePath(name, ".expected.json"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(f.readAll()).object().value("expected").toObject();
}

// An exact decimal of the worked figures ("~" marks a cut-off), as a double;
// NaN, which nothing is near, for a value that is no number.
inline double Raw(const QJsonValue& v) {
  return ParseNumber(v.toString().remove(QLatin1Char('~'))).value_or(std::numeric_limits<double>::quiet_NaN());
}

struct CheckedHouse {
  std::unique_ptr<ProjectData> p;
  GeneralItemsInput items;
  CheckRequestResult result;
};

// A fresh program opens the file, then the check request runs on it.
inline CheckedHouse OpenAndCheck(const QString& name) {
  CheckedHouse h;
  auto current = std::make_unique<ProjectData>();
  ResetProjectData(*current);
  h.p = std::make_unique<ProjectData>();
  ProjectFileError error;
  EXPECT_TRUE(LoadProjectFile(CasePath(name, ".jk2"), *current, *h.p, &error)) << name.toStdString();
  h.items = GeneralItemsFromImage(*h.p);
  h.p->ZoomPercent = 100;
  h.p->CheckKeyPlanFlag = 1;
  h.p->CheckWallPlanFlag = 1;
  EXPECT_TRUE(ApplyGeneralItems(h.items, *h.p).isEmpty());
  h.result = RunCheckRequest(*h.p, h.items);
  return h;
}

// A grid against an expected one of an acceptance case ({cols, rows, cells}; a
// null cell is one the run leaves empty).
inline void ExpectGridCells(const ResultGrid& g, const QJsonObject& e, const std::string& at) {
  EXPECT_EQ(g.ColCount(), e["cols"].toInt()) << at;
  ASSERT_EQ(g.RowCount(), e["rows"].toInt()) << at;
  const QJsonArray rows = e["cells"].toArray();
  for (int r = 0; r < rows.size(); ++r) {
    const QJsonArray cells = rows[r].toArray();
    for (int c = 0; c < cells.size(); ++c)
      EXPECT_EQ(g.Cell(c, r), cells[c].isNull() ? QString() : cells[c].toString())
          << at << " [" << r << "][" << c << "]";
  }
}

}  // namespace calc_test
