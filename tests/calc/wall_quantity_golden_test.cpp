// Golden houses worked independently of this program: after opening the file, the check request and the
// whole wall-quantity chain, the floor totals, the lookup, every cell of the 壁量判定 grids, the stored
// requirements and shares and the done flags are as worked. Core only.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <iterator>
#include <optional>

#include "CalcFixtures.h"
#include "calc/CalcLauncher.h"
#include "calc/WallJudgement.h"

using namespace calc_test;

namespace {

// FloorOf maps "2F" to Floor2F and every other text, "1F" included, to Floor1F; DirOf treats
// anything but "Y" as X. A misspelt key in the expected data therefore lands on the lower floor or
// the X direction instead of failing.
Floor FloorOf(const QString& f) { return f == QStringLiteral("2F") ? Floor2F : Floor1F; }
Dir DirOf(const QString& d) { return d == QStringLiteral("Y") ? DirY : DirX; }

// Finds one of the nine result grids of the window state by its component name. Any other name
// gives nullptr, which the grid loop below uses to skip the expected grids this state does not
// hold.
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
  const QJsonObject e = Expected(name);
  // An empty object means no worked data exists for this house; stopping here keeps every later
  // lookup from comparing against default values.
  ASSERT_FALSE(e.isEmpty());
  // Open the file and ask for the check; 壁量･四分割･柱径計算 is enabled.
  CheckedHouse h = OpenAndCheck(name);
  ASSERT_TRUE(h.result.Refusal.isEmpty()) << h.result.Refusal.toStdString();
  ASSERT_TRUE(e["check"]["buttons"]["Button1"].toBool());
  // ButtonEnabled is read at index 1. Comparing with optional(true) fails both when the check left
  // the entry unset and when it set it to false.
  ASSERT_EQ(h.result.Check.ButtonEnabled[1], std::optional<bool>(true));
  ProjectData& p = *h.p;
  auto w = std::make_unique<CalcWindowState>();

  // What 壁量･四分割･柱径計算 runs: the whole chain of the storey count, then the done flags.
  const StepOutcome outcome = RunWallQuantityCalculation(p, *w);
  ASSERT_TRUE(outcome.Ok) << outcome.Message.toStdString();
  // The flags are set only after the calculation succeeded, as the button does; the last block of
  // the test reads them.
  SetWallQuantityDoneFlags(p);
  // The expected chain name follows the storey count: 1 gives "one-storey", any other count gives
  // "two-storey".
  EXPECT_EQ(e["button1"]["chain"].toString(), p.StoreyCount == 1 ? "one-storey" : "two-storey");

  // The floor totals the tally steps left.
  const QJsonObject tallies = e["tallies"].toObject();
  // Each key is floor_class_dir. For example, "2F_quasi_Y" splits into "2F", "quasi" and "Y",
  // giving Floor2F, QuasiTotal (since the middle part is not "bearing") and DirY.
  for (const QString& key : tallies.keys()) {  // "1F_bearing_X"
    const QStringList parts = key.split(QLatin1Char('_'));
    const Floor floor = FloorOf(parts[0]);
    const Dir dir = DirOf(parts[2]);
    const double total = parts[1] == QStringLiteral("bearing") ? BearingTotal(p.Calc, floor, dir)
                                                                : QuasiTotal(p.Calc, floor, dir);
    // The 1e-12 tolerance means the totals must match the unrounded worked values, not the rounded
    // text shown on the page.
    EXPECT_NEAR(total, Raw(tallies[key]["floor_total_raw"]), 1e-12) << key.toStdString();
  }

  // The lookup's results.
  const QJsonObject lookup = e["lookup"]["results"].toObject();
  const QuickRefData& q = p.QuickRef;
  const std::pair<const char*, const QString*> results[] = {
      {"QuickTableCase", &q.QuickTableCase},           {"QuickHeightClass_2F", &q.QuickHeightClass_2F},
      {"QuickHeightClass_1F", &q.QuickHeightClass_1F}, {"FloorAreaRatioClass", &q.FloorAreaRatioClass},
      {"WallCoef_1Storey", &q.WallCoef_1Storey},       {"WallCoef_2Storey1F", &q.WallCoef_2Storey1F},
      {"WallCoef_2Storey2F", &q.WallCoef_2Storey2F},   {"ColumnDia_1Storey", &q.ColumnDia_1Storey},
      {"ColumnDia_2Storey1F", &q.ColumnDia_2Storey1F}, {"ColumnDia_2Storey2F", &q.ColumnDia_2Storey2F}};
  // The size check makes sure the expected lookup holds no result beyond these ten. A listed key
  // missing from it would compare against an empty string.
  EXPECT_EQ(lookup.size(), static_cast<qsizetype>(std::size(results)));
  for (const auto& [key, text] : results) EXPECT_EQ(*text, lookup[QString::fromLatin1(key)].toString()) << key;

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
  // At least eight grids must match by name, so that renamed grids cannot pass by comparing
  // nothing.
  EXPECT_GE(compared, 8);

  // Requirements and shares, unrounded.
  const QJsonObject raw = e[QStringLiteral("judgement_raw")].toObject();
  const CalcResults& calc = p.Calc;
  EXPECT_NEAR(calc.WindCoefficientPerM, Raw(raw[QStringLiteral("WindCoefficientPerM")]), 1e-12);
  // Runs one check per row of a judgement. Keys look like "X_1F": left(1) gives the direction and
  // mid(2) gives the floor.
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
  // The done-flag arrays are read at indexes 1 to 6, while the expected JSON array starts at 0, so
  // flag i is compared with expected[i - 1].
  for (const auto& [key, flags] : {std::pair{"CalcDone_1Storey", &calc.CalcDone_1Storey},
                                   std::pair{"CalcDone_2Storey", &calc.CalcDone_2Storey}}) {
    const QJsonArray expected = button1[QString::fromUtf8(key)].toArray();
    for (int i = 1; i <= 6; ++i) EXPECT_EQ((*flags)[i], expected[i - 1].toInt()) << key << "[" << i << "]";
  }
}

// The name generator turns hyphens into underscores, because gtest parameter names take only
// letters, digits and underscores; "two-storey-l-shape" becomes "two_storey_l_shape".
INSTANTIATE_TEST_SUITE_P(Houses, WallQuantityGolden,
                         testing::Values("one-storey", "exact-ties", "two-storey-l-shape"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string n = info.param;
                           for (char& ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

}  // namespace
