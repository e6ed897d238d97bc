// Worked houses give, after a check request, the wall tables, openings, placed lists, tallies and findings
// written beside them; core only, the project loaded through the program's own loader.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

#include "CalcFixtures.h"
#include "calc/InputCheck.h"
#include "calc/WallTallies.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

using namespace calc_test;

namespace {

// Turns slots 1 to count of a wall table into one JSON object per slot, slot 0 left out. Each of
// the ten fields F[0]..F[9] goes under the name at the same index in kNames, so the names must
// stay in field order. QJsonArray equality then compares the result with the expected array field
// by field.
QJsonArray EntriesJson(const WallTable& t, int count) {
  static const char* const kNames[] = {"X1", "Y1", "X2", "Y2", "Multiplier", "BraceSize",
                                       "BraceDirection", "MudWallType", "ColumnEnds", "Spare"};
  QJsonArray a;
  for (int s = 1; s <= count; ++s) {
    QJsonObject o;
    for (int k = 0; k < 10; ++k) o[kNames[k]] = t[static_cast<std::size_t>(s)].F[static_cast<std::size_t>(k)];
    a.append(o);
  }
  return a;
}

// Lists multiplier kinds 1 to count in slot order, so a reordering of kinds fails the comparison
// just as a changed value does.
QJsonArray KindsJson(const MultiplierKindList& kinds, int count) {
  QJsonArray a;
  for (int k = 1; k <= count; ++k) a.append(kinds[static_cast<std::size_t>(k)]);
  return a;
}

// For each direction, checks counts, entries and multiplier kinds of both the bearing and the
// quasi table against the keys named after them with the direction's letter under each. Only the
// bearing table is also checked for zeroed slots from count + 1 up to kWallTableCapacity.
void ExpectTables(const ProjectData& p, Floor f, const QJsonObject& e, const std::string& where) {
  const CalcResults& c = p.Calc;
  for (Dir d : {DirX, DirY}) {
    const QString dn = d == DirX ? "X" : "Y";
    const std::string at = where + " " + dn.toStdString();
    EXPECT_EQ(c.BearingWallCount[f][d], e["bearing_counts"][dn].toInt()) << at;
    EXPECT_EQ(EntriesJson(c.BearingWalls[f][d], c.BearingWallCount[f][d]), e["bearing"][dn].toArray()) << at;
    EXPECT_EQ(KindsJson(c.BearingMultiplierKinds[f][d], c.BearingMultiplierKindCount[f][d]),
              e["bearing_kinds"][dn].toArray())
        << at;
    EXPECT_EQ(c.QuasiWallCount[f][d], e["quasi_counts"][dn].toInt()) << at;
    EXPECT_EQ(EntriesJson(c.QuasiWalls[f][d], c.QuasiWallCount[f][d]), e["quasi"][dn].toArray()) << at;
    EXPECT_EQ(KindsJson(c.QuasiMultiplierKinds[f][d], c.QuasiMultiplierKindCount[f][d]),
              e["quasi_kinds"][dn].toArray())
        << at;
    // Every slot after the count is zero.
    for (int s = c.BearingWallCount[f][d] + 1; s <= kWallTableCapacity; ++s)
      EXPECT_EQ(c.BearingWalls[f][d][static_cast<std::size_t>(s)], WallTableEntry{}) << at << " slot " << s;
  }
}

// Each key picks floor and direction by its ends: a key starting "1F" is the ground floor and
// anything else the upper floor; ending "X" is X and anything else Y. A count mismatch aborts this
// helper, because the element loop would otherwise read past the entries.
void ExpectOpenings(const ProjectData& p, const QJsonObject& e) {
  for (auto it = e.begin(); it != e.end(); ++it) {
    const Floor f = it.key().startsWith("1F") ? Floor1F : Floor2F;
    const Dir d = it.key().endsWith("X") ? DirX : DirY;
    const QJsonArray list = it.value().toArray();
    ASSERT_EQ(p.OpeningCount[f][d], list.size()) << it.key().toStdString();
    for (int i = 0; i < list.size(); ++i) {
      const PlanSegment& o = p.Openings[f][d][static_cast<std::size_t>(i + 1)];
      const QJsonObject x = list[i].toObject();
      EXPECT_EQ((std::array{o.X1, o.Y1, o.X2, o.Y2, o.ColumnEnds, o.Flag}),
                (std::array{x["X1"].toInt(), x["Y1"].toInt(), x["X2"].toInt(), x["Y2"].toInt(),
                            x["ColumnEnds"].toInt(), x["Flag"].toInt()}))
          << it.key().toStdString() << " " << i + 1;
    }
  }
}

// Keys split on '_' into kind, floor and direction. The comma expressions set both the list and
// its count in one if. A kind other than the four leaves list null, and the ASSERT_NE then stops
// the helper. Only the four coordinates of each wall are compared, with row i matched against
// 1-based slot i + 1.
void ExpectPlacedLists(const ProjectData& p, const QJsonObject& e) {
  for (auto it = e.begin(); it != e.end(); ++it) {
    const QStringList parts = it.key().split('_');  // kind, floor, direction
    const Floor f = parts[1] == "1F" ? Floor1F : Floor2F;
    const Dir d = parts[2] == "X" ? DirX : DirY;
    const PlacedWallList* list = nullptr;
    int count = 0;
    if (parts[0] == "panel") list = &p.PanelWalls[f][d], count = p.PanelWallCount[f][d];
    if (parts[0] == "brace") list = &p.Braces[f][d], count = p.BraceCount[f][d];
    if (parts[0] == "mud") list = &p.MudWalls[f][d], count = p.MudWallCount[f][d];
    if (parts[0] == "quasi") list = &p.PanelQuasiWalls[f][d], count = p.PanelQuasiWallCount[f][d];
    ASSERT_NE(list, nullptr) << it.key().toStdString();
    const QJsonArray rows = it.value().toArray();
    ASSERT_EQ(count, rows.size()) << it.key().toStdString();
    for (int i = 0; i < rows.size(); ++i) {
      const PlacedWall& w = (*list)[static_cast<std::size_t>(i + 1)];
      const QJsonArray r = rows[i].toArray();
      EXPECT_EQ((std::array{w.X1, w.Y1, w.X2, w.Y2}),
                (std::array{r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()}))
          << it.key().toStdString() << " " << i + 1;
    }
  }
}

// Raw gives NaN for text that is no number, so such an expected value never passes, whatever the
// actual value.
void ExpectNear(double actual, const QJsonValue& text, const std::string& at) {
  EXPECT_NEAR(actual, Raw(text), 1e-9) << at;
}

// Per-line arrays are 1-based by line, with the floor total just past the last line. Kind rows add
// the position at lines + 2 and the multiplier at lines + 3. For X, lines is 109, so the total
// sits at slot 110 (the slot SetTotals writes), the position at 111 and the multiplier at 112. For
// Y, lines is 77 and the total sits at 78. Lines and kind rows absent from the expected object
// must be exactly zero.
template <class PerLine, class Kinds>
void ExpectTally(const PerLine& perLine, const Kinds& rows, int lines, const QJsonObject& e, const std::string& at) {
  const auto slot = [](int i) { return static_cast<std::size_t>(i); };
  EXPECT_EQ(FormatFixed(perLine[slot(lines + 1)], 2), e["floor_total"].toString()) << at;
  ExpectNear(perLine[slot(lines + 1)], e["floor_total_raw"], at + " floor total");
  const QJsonObject lineValues = e["lines"].toObject();
  double sum = 0;
  for (int i = 1; i <= lines; ++i) {
    const QString key = QString::number(i);
    sum += perLine[slot(i)];
    if (lineValues.contains(key))
      EXPECT_EQ(FormatFixed(perLine[slot(i)], 2), lineValues[key].toString()) << at << " line " << i;
    else
      EXPECT_EQ(perLine[slot(i)], 0.0) << at << " line " << i;
  }
  // The unrounded line values are summed and then formatted to two places for the comparison.
  EXPECT_EQ(FormatFixed(sum, 2), e["sum_of_rounded_lines"].toString()) << at;
  const QJsonArray kinds = e["kind_rows"].toArray();
  // Rows beyond the expected kind_rows list, up to kKindRowsMax, must have a zero total length.
  for (int r = 1; r <= kKindRowsMax; ++r) {
    const auto& row = rows[slot(r)];
    if (r > kinds.size()) {
      EXPECT_EQ(row[slot(lines + 1)], 0.0) << at << " row " << r;
      continue;
    }
    const QJsonObject k = kinds[r - 1].toObject();
    const std::string rat = at + " row " + std::to_string(r);
    EXPECT_EQ(FormatGeneral(row[slot(lines + 3)]), k["multiplier"].toString()) << rat;
    EXPECT_EQ(FormatGeneral(row[slot(lines + 2)]), k["position"].toString()) << rat;
    ExpectNear(row[slot(lines + 1)], k["total_length"], rat + " total");
    const QJsonObject lengths = k["lengths"].toObject();
    for (int i = 1; i <= lines; ++i) {
      const QString key = QString::number(i);
      if (lengths.contains(key))
        ExpectNear(row[slot(i)], lengths[key], rat + " line " + std::to_string(i));
      else
        EXPECT_EQ(row[slot(i)], 0.0) << rat << " line " << i;
    }
  }
}

// Parameterised by case name; each name selects NAME.jk2 and NAME.expected.json under acceptance/.
class AcceptanceCase : public ::testing::TestWithParam<const char*> {};

TEST_P(AcceptanceCase, CheckRequestGivesTheWorkedResults) {
  const QString name = QString::fromLatin1(GetParam());
  const QJsonObject e = Expected(name);
  // An empty object means the expected file could not be opened, and the case stops before the
  // project is loaded.
  ASSERT_FALSE(e.isEmpty());
  CheckedHouse h = OpenAndCheck(name);
  // A refused check request leaves no tables to compare, so the case ends here with the refusal
  // text.
  ASSERT_TRUE(h.result.Refusal.isEmpty()) << h.result.Refusal.toStdString();
  const ProjectData& p = *h.p;

  const QJsonObject tables = e["wall_tables"].toObject();
  ExpectTables(p, Floor1F, tables["1F"].toObject(), "1F");
  // Upper-floor tables are checked only when the expected file has them, which lets a one-storey
  // house omit the "2F" key.
  if (tables["2F"].isObject()) ExpectTables(p, Floor2F, tables["2F"].toObject(), "2F");
  ExpectOpenings(p, e["openings_after_check"].toObject());
  ExpectPlacedLists(p, e["placed_lists_after_check"].toObject());

  const QJsonObject check = e["check"].toObject();
  QStringList memo;
  for (const QJsonValue& v : check["memo"].toArray()) memo << v.toString();
  EXPECT_EQ(h.result.Check.Lines, memo);
  EXPECT_EQ(p.Calc.DirectBelowBlocked, check["DirectBelowBlocked"].toInt());
  EXPECT_EQ(p.Calc.WallCalcBlocked, check["WallCalcBlocked"].toInt());
  EXPECT_EQ(h.result.Check.DirectBelowBlocked, p.Calc.DirectBelowBlocked);
  EXPECT_EQ(h.result.Check.WallCalcBlocked, p.Calc.WallCalcBlocked);
  const QJsonObject buttons = check["buttons"].toObject();
  // Only these five buttons are checked, and each must have been given a state by the check
  // request.
  for (int b : {1, 3, 4, 5, 6}) {
    const auto& state = h.result.Check.ButtonEnabled[static_cast<std::size_t>(b)];
    ASSERT_TRUE(state.has_value()) << "Button" << b;
    EXPECT_EQ(*state, buttons[QStringLiteral("Button%1").arg(b)].toBool()) << "Button" << b;
  }
  EXPECT_EQ(p.StoreyCount, check["storey_count"].toInt());

  // The tallies as the wall-quantity chain runs them.
  const QJsonObject tallies = e["tallies"].toObject();
  // A writable handle on the same project, since TallyWalls stores into Calc. The tallies run only
  // after every check figure above has been compared. Each entry runs its own floor, class and
  // direction just before its comparison.
  ProjectData& q = *h.p;
  for (auto it = tallies.begin(); it != tallies.end(); ++it) {
    const QStringList parts = it.key().split('_');  // floor, class, direction
    const Floor f = parts[0] == "1F" ? Floor1F : Floor2F;
    const bool bearing = parts[1] == "bearing";
    const Dir d = parts[2] == "X" ? DirX : DirY;
    TallyWalls(q, f, bearing ? WallClass::Bearing : WallClass::Quasi, d);
    const CalcResults& c = q.Calc;
    const QJsonObject t = it.value().toObject();
    const std::string at = it.key().toStdString();
    if (d == DirX)
      ExpectTally(bearing ? c.BearingQuantityPerLineX[f] : c.QuasiQuantityPerLineX[f],
                  bearing ? c.BearingKindLengthsX[f] : c.QuasiKindLengthsX[f], 109, t, at);
    else
      ExpectTally(bearing ? c.BearingQuantityPerLineY[f] : c.QuasiQuantityPerLineY[f],
                  bearing ? c.BearingKindLengthsY[f] : c.QuasiKindLengthsY[f], 77, t, at);
  }
}

// The name generator replaces '-' with '_' because googletest parameter names may contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Houses, AcceptanceCase,
                         ::testing::Values("check-stops", "exact-ties", "one-storey", "two-storey-l-shape"),
                         [](const auto& info) {
                           std::string n = info.param;
                           for (char& ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

}  // namespace
