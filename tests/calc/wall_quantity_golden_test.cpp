// Golden houses worked independently of this program: after opening the file and the wall-quantity chain,
// every cell of the 壁量判定 grids, the stored requirements and shares and the done flags are as worked.
// Core only: the tallies are taken from the worked figures, so these cases hold the summary and judgement
// steps whatever the tallies compute.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "JudgementFixtures.h"
#include "TestSupport.h"
#include "calc/CalcLauncher.h"
#include "file/ProjectFile.h"
#include "file/ProjectImageWindows.h"
#include "model/GeneralItems.h"

using namespace calc_test;

namespace {

QJsonObject ReadExpected(const QString& name) {
  QFile f(TestDataPath(QStringLiteral("acceptance/calc/") + name + QStringLiteral(".expected.json")));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
  return QJsonDocument::fromJson(f.readAll()).object()[QStringLiteral("expected")].toObject();
}

// An exact decimal of the worked figures ("~" marks a cut-off), as a double.
double Raw(const QJsonValue& v) { return v.toString().remove(QLatin1Char('~')).toDouble(); }

Floor FloorOf(const QString& f) { return f == QStringLiteral("2F") ? Floor2F : Floor1F; }
Dir DirOf(const QString& d) { return d == QStringLiteral("Y") ? DirY : DirX; }

// Opens the project as the program does and applies its general items.
std::unique_ptr<ProjectData> OpenProject(const QString& name) {
  auto current = std::make_unique<ProjectData>();
  ResetProjectData(*current);
  auto loaded = std::make_unique<ProjectData>();
  ProjectFileError error;
  EXPECT_TRUE(LoadProjectFile(TestDataPath(QStringLiteral("acceptance/calc/") + name + QStringLiteral(".jk2")),
                              *current, *loaded, &error));
  EXPECT_EQ(ApplyGeneralItems(GeneralItemsFromImage(*loaded), *loaded), QStringList());
  return loaded;
}

// The floor totals and wall-table counts of the worked figures.
void TakeTallies(const QJsonObject& e, ProjectData& p) {
  const QJsonObject tallies = e[QStringLiteral("tallies")].toObject();
  for (const QString& key : tallies.keys()) {  // "1F_bearing_X"
    const QStringList parts = key.split(QLatin1Char('_'));
    const Floor floor = FloorOf(parts[0]);
    const Dir dir = DirOf(parts[2]);
    const double total = Raw(tallies[key].toObject()[QStringLiteral("floor_total_raw")]);
    if (parts[1] == QStringLiteral("bearing"))
      SetTotals(p, floor, dir, total, QuasiTotal(p.Calc, floor, dir));
    else
      SetTotals(p, floor, dir, BearingTotal(p.Calc, floor, dir), total);
  }
  const QJsonObject tables = e[QStringLiteral("wall_tables")].toObject();
  for (const QString& f : tables.keys()) {
    const QJsonObject counts = tables[f].toObject()[QStringLiteral("bearing_counts")].toObject();
    for (const QString& d : counts.keys()) p.Calc.BearingWallCount[FloorOf(f)][DirOf(d)] = counts[d].toInt();
  }
}

// The chain of the storey count without its tally steps.
StepOutcome RunAfterTheTallies(ProjectData& p, CalcWindowState& w) {
  CalcChain steps;
  for (const CalcStep& s : p.StoreyCount == 1 ? OneStoreyWallChain() : TwoStoreyWallChain())
    if (!s.Name.startsWith(QStringLiteral("Tally"))) steps.push_back(s);
  return RunChain(steps, p, w);
}

const ResultGrid* GridNamed(const CalcWindowState& w, const QString& name) {
  const std::pair<const char*, const ResultGrid*> grids[] = {
      {"StringGrid1", &w.StringGrid1}, {"StringGrid2", &w.StringGrid2}, {"StringGrid3", &w.StringGrid3},
      {"StringGrid4", &w.StringGrid4}, {"StringGrid5", &w.StringGrid5}, {"StringGrid6", &w.StringGrid6},
      {"StringGrid7", &w.StringGrid7}, {"StringGrid8", &w.StringGrid8}, {"StringGrid9", &w.StringGrid9}};
  for (const auto& [n, g] : grids)
    if (name == QLatin1String(n)) return g;
  return nullptr;
}

class WallQuantityGolden : public testing::TestWithParam<const char*> {};

TEST_P(WallQuantityGolden, GridsRequirementsAndFlags) {
  const QString name = QString::fromUtf8(GetParam());
  const QJsonObject e = ReadExpected(name);
  auto owner = OpenProject(name);
  ProjectData& p = *owner;
  TakeTallies(e, p);
  auto w = std::make_unique<CalcWindowState>();

  ASSERT_TRUE(RunAfterTheTallies(p, *w).Ok);
  SetWallQuantityDoneFlags(p);

  // Grids of the 壁量判定 page, cell by cell; null is a cell the run does not write.
  const QJsonObject grids = e[QStringLiteral("grids")].toObject();
  int compared = 0;
  for (const QString& gridName : grids.keys()) {
    const ResultGrid* g = GridNamed(*w, gridName);
    if (!g) continue;  // grids of the quarter division and the column check
    SCOPED_TRACE(gridName.toStdString());
    const QJsonObject expected = grids[gridName].toObject();
    EXPECT_EQ(g->ColCount(), expected[QStringLiteral("cols")].toInt());
    EXPECT_EQ(g->RowCount(), expected[QStringLiteral("rows")].toInt());
    const QJsonArray rows = expected[QStringLiteral("cells")].toArray();
    for (int r = 0; r < rows.size(); ++r) {
      const QJsonArray cells = rows[r].toArray();
      for (int c = 0; c < cells.size(); ++c)
        EXPECT_EQ(g->Cell(c, r), cells[c].isNull() ? QString() : cells[c].toString()) << "(" << c << ", " << r << ")";
    }
    ++compared;
  }
  EXPECT_GE(compared, 8);

  // Requirements and shares, unrounded.
  const QJsonObject raw = e[QStringLiteral("judgement_raw")].toObject();
  const CalcResults& calc = p.Calc;
  EXPECT_NEAR(calc.WindCoefficientPerM, Raw(raw[QStringLiteral("WindCoefficientPerM")]), 1e-12);
  auto each = [&](const char* judgement, auto check) {
    const QJsonObject rows = raw[QString::fromUtf8(judgement)].toObject();
    for (const QString& key : rows.keys()) {  // "X_1F"
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromUtf8(judgement), key).toStdString());
      check(FloorOf(key.mid(2)), DirOf(key.left(1)), rows[key].toObject());
    }
  };
  each("seismic", [&](Floor f, Dir d, const QJsonObject& o) {
    EXPECT_NEAR(calc.SeismicRequired[f][d], Raw(o[QStringLiteral("required")]), 1e-12);
  });
  each("wind", [&](Floor f, Dir d, const QJsonObject& o) {
    EXPECT_NEAR(calc.WindRequired[f][d], Raw(o[QStringLiteral("required")]), 1e-12);
  });
  each("quasi_share", [&](Floor f, Dir d, const QJsonObject& o) {
    EXPECT_NEAR(calc.GoverningRequired[f][d], Raw(o[QStringLiteral("governing")]), 1e-12);
    EXPECT_NEAR(calc.QuasiShare[f][d], Raw(o[QStringLiteral("share")]), 1e-12);
  });

  // Done flags of the calculation.
  const QJsonObject button1 = e[QStringLiteral("button1")].toObject();
  for (const auto& [key, flags] : {std::pair{"CalcDone_1Storey", &calc.CalcDone_1Storey},
                                   std::pair{"CalcDone_2Storey", &calc.CalcDone_2Storey}}) {
    const QJsonArray expected = button1[QString::fromUtf8(key)].toArray();
    for (int i = 1; i <= 6; ++i) EXPECT_EQ((*flags)[i], expected[i - 1].toInt()) << key << "[" << i << "]";
  }
}

INSTANTIATE_TEST_SUITE_P(Houses, WallQuantityGolden,
                         testing::Values("one-storey", "exact-ties", "two-storey-l-shape"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string n = info.param;
                           for (char& ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

}  // namespace
