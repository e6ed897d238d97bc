// Worked houses give, after a check request and the N-value button, the records, rows, marks, corners, frame
// names, table grid, captions and flags written beside them; core only, the project loaded through the program's
// own loader.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

#include "TestSupport.h"
#include "calc/InputCheck.h"
#include "file/ProjectFile.h"
#include "file/ProjectImageWindows.h"
#include "model/GeneralItems.h"
#include "model/NValueWindowState.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "nvalue/NValueCalc.h"
#include "nvalue/NValueTable.h"
#include "nvalue/UpperColumnLoads.h"

namespace {

// Joins the case name and extension under the acceptance folder, so "one-storey-frames" with
// ".jk2" names the project and with ".expected.json" its worked results.
QString CasePath(const QString& name, const char* ext) {
  return TestDataPath(QStringLiteral("acceptance/") + name + QString::fromLatin1(ext));
}

// Only the "expected" member of the case file is read; an unreadable file gives an empty object,
// which the first test stops on before any calculation runs.
QJsonObject Expected(const QString& name) {
  QFile f(CasePath(name, ".expected.json"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(f.readAll()).object().value("expected").toObject();
}

// An exact decimal as a case writes it: the digits, cut after 24 of them where
// a trailing "~" says so (the cut is far below the tolerance compared with).
double ExactDecimalOf(const QJsonValue& v) {
  QString text = v.toString();
  // The trailing "~" only marks a cut; it is dropped so that the remaining digits parse as an
  // ordinary decimal.
  if (text.endsWith(QLatin1Char('~'))) text.chop(1);
  bool ok = false;
  const double value = text.toDouble(&ok);
  EXPECT_TRUE(ok) << "not a decimal: " << v.toString().toStdString();
  return value;
}

// A finding as a case writes it: its text, or an object with its code and text.
QString FindingText(const QJsonValue& v) { return v.isObject() ? v.toObject()["text"].toString() : v.toString(); }

// One case after loading and calculating: the owned project, the window the results were drawn
// into, the findings the launch returned, and the button state from the check.
struct CalculatedHouse {
  std::unique_ptr<ProjectData> p;
  NValueWindowState window;
  QStringList findings;
  std::optional<bool> button3Enabled;  // as the check left the N-value button
};

// A fresh program opens the file, runs the check request, then the N-value
// button: the bearing-wall tallies, the calculation with the captions, the
// table and the flags.
CalculatedHouse OpenCheckAndCalculate(const QString& name) {
  CalculatedHouse h;
  // The loader needs a reset project as the program's current state beside the one it fills; only
  // h.p is examined afterwards.
  auto current = std::make_unique<ProjectData>();
  ResetProjectData(*current);
  h.p = std::make_unique<ProjectData>();
  ProjectFileError error;
  EXPECT_TRUE(LoadProjectFile(CasePath(name, ".jk2"), *current, *h.p, &error)) << name.toStdString();
  ProjectData& p = *h.p;
  // The general items are read from the loaded project before the zoom and check flags are set,
  // and are applied back afterwards; an empty return from ApplyGeneralItems is taken as no
  // complaint.
  const GeneralItemsInput items = GeneralItemsFromImage(p);
  p.ZoomPercent = 100;
  p.CheckKeyPlanFlag = 1;
  p.CheckWallPlanFlag = 1;
  EXPECT_TRUE(ApplyGeneralItems(items, p).isEmpty());
  const CheckRequestResult check = RunCheckRequest(p, items);
  EXPECT_TRUE(check.Refusal.isEmpty());
  // Captured from the check result before the calculation runs, so the value compared is the
  // check's own.
  h.button3Enabled = check.Check.ButtonEnabled[3];
  // The launch fills the window's grid and captions and returns the findings, which are compared
  // in order with the case's list.
  h.findings = LaunchNValueCalculation(p, h.window);
  return h;
}

// Any key not starting with "1F" counts as the upper floor, and any key not ending in "X" as the Y
// direction, so "2FY" gives Floor2F and DirY.
Floor FloorOf(const QString& key) { return key.startsWith("1F") ? Floor1F : Floor2F; }
Dir DirOf(const QString& key) { return key.endsWith("X") ? DirX : DirY; }

// Leading fields of each listed entry, as many as the expected entry holds.
template <class Row, class Get>
void ExpectRows(const QJsonArray& expected, int count, Get get, const std::string& at) {
  // The count is asserted first so that the field loop never reads rows past what the calculation
  // filled; get takes a 1-based row and a 0-based field.
  ASSERT_EQ(count, expected.size()) << at;
  for (int i = 0; i < expected.size(); ++i) {
    const QJsonArray e = expected[i].toArray();
    // Only as many leading fields as the expected entry lists are checked, so a case may list just
    // the first four fields of a longer row.
    for (int k = 0; k < e.size(); ++k) EXPECT_EQ(get(i + 1, k), e[k].toInt()) << at << " row " << i + 1 << " field " << k;
  }
}

void ExpectRecords(const NValueColumnList& recs, const QJsonArray& expected, const std::string& at) {
  int withLine = 0;
  // Every slot up to the capacity is counted, not just the leading ones, so a stray record in a
  // later slot still fails the count.
  for (int i = 1; i <= kNValueColumnCapacity; ++i) withLine += recs[static_cast<std::size_t>(i)].Line > 0;
  EXPECT_EQ(withLine, expected.size()) << at;
  for (const QJsonValue& v : expected) {
    const QJsonObject e = v.toObject();
    const int slot = e["slot"].toInt();
    const NValueColumn& r = recs[static_cast<std::size_t>(slot)];
    const std::string where = at + " record " + std::to_string(slot);
    EXPECT_EQ(r.Line, e["Line"].toDouble()) << where;
    EXPECT_EQ(r.Floor, e["Floor"].toDouble()) << where;
    EXPECT_EQ(r.X1, e["X1"].toDouble()) << where;
    EXPECT_EQ(r.X2, e["X2"].toDouble()) << where;
    // A1, the multiplier and the brace correction are compared as FormatGeneral text and the other
    // fields as exact numbers, matching how the case writes them.
    EXPECT_EQ(FormatGeneral(r.A1), e["A1"].toString()) << where;
    EXPECT_EQ(FormatGeneral(r.Multiplier), e["Multiplier"].toString()) << where;
    EXPECT_EQ(r.Corner, e["Corner"].toDouble()) << where;
    EXPECT_EQ(r.NonWall, e["NonWall"].toDouble()) << where;
    EXPECT_EQ(r.BraceSize, e["BraceSize"].toDouble()) << where;
    EXPECT_EQ(r.BraceDirection, e["BraceDirection"].toDouble()) << where;
    EXPECT_EQ(FormatGeneral(r.BraceCorrection), e["BraceCorrection"].toString()) << where;
  }
}

// The row fields by the names the worked results use.
const std::pair<const char*, QString NValueRow::*> kRowFields[] = {
    {"通", &NValueRow::Line},  {"階", &NValueRow::Storey},   {"位置", &NValueRow::Position},
    {"corner", &NValueRow::Corner}, {"A1", &NValueRow::A1}, {"補正", &NValueRow::Correction},
    {"B1", &NValueRow::B1},    {"A2", &NValueRow::A2},       {"B2", &NValueRow::B2},
    {"a", &NValueRow::a},      {"b", &NValueRow::b},         {"W", &NValueRow::W},
    {"L", &NValueRow::L},      {"N値", &NValueRow::N},       {"告示金物", &NValueRow::Hardware}};

void ExpectTableRows(const NValueResults& n, Floor f, Dir d, const QJsonObject& e, const std::string& at) {
  // The row count is checked first; then each listed row is checked on all fifteen named text
  // fields, and unlisted rows are not read.
  EXPECT_EQ(n.NValueRowCount[f][d], e["row_count"].toInt()) << at;
  for (const QJsonValue& v : e["rows"].toArray()) {
    const QJsonObject row = v.toObject();
    const int i = row["row"].toInt();
    const NValueRow& r = n.NValueRows[f][d][static_cast<std::size_t>(i)];
    for (const auto& [name, field] : kRowFields)
      EXPECT_EQ(r.*field, row[QString::fromUtf8(name)].toString()) << at << " row " << i << " " << name;
  }
  // Each listed mark adds one to this tally, and each slot holding both a mark at X 32 or more and
  // a record with a line takes one away. Three listed marks against four such slots leave -1, and
  // the check fails.
  int marks = 0;
  for (const QJsonValue& v : e["marks"].toArray()) {
    const QJsonObject m = v.toObject();
    const JointMark& mark = n.JointMarks[f][d][static_cast<std::size_t>(m["slot"].toInt())];
    EXPECT_EQ(mark, (JointMark{m["X"].toInt(), m["Y"].toInt(), m["HardwareKind"].toInt()}))
        << at << " mark " << m["slot"].toInt();
    ++marks;
  }
  for (int i = 1; i <= kNValueRowCapacity; ++i) {
    const JointMark& mark = n.JointMarks[f][d][static_cast<std::size_t>(i)];
    marks -= mark.X >= 32 && n.NValueColumns[f][d][static_cast<std::size_t>(i)].Line > 0;
  }
  EXPECT_EQ(marks, 0) << at << ": marks beyond the worked ones";
}

// The grid's cells of one group of rows, read back from the row table: the
// columns show fields 1, 3, 4, 6, 16, 7, 8..12 (lower rows of two storeys
// only), 13, 14, 15.
void ExpectGridGroup(const NValueResults& n, Floor f, Dir d, bool lists, const QJsonArray& cells, int firstGridRow,
                     int count, const std::string& at) {
  // Row i of the table lands on grid row firstGridRow + i - 1; the five upper-column texts are
  // blanked unless lists is set, so a one-storey group expects empty cells there.
  for (int i = 1; i <= count; ++i) {
    const NValueRow& r = n.NValueRows[f][d][static_cast<std::size_t>(i)];
    const QStringList texts{r.Line, r.Storey, r.Position, r.A1, r.Correction, r.B1,
                            lists ? r.A2 : QString(), lists ? r.B2 : QString(), lists ? r.a : QString(),
                            lists ? r.b : QString(), lists ? r.W : QString(), r.L, r.N, r.Hardware};
    const QJsonArray row = cells[firstGridRow + i - 1].toArray();
    for (int c = 0; c < 14; ++c) EXPECT_EQ(texts[c], row[c].toString()) << at << " grid row " << firstGridRow + i - 1;
  }
}

// The table grid as the button filled it, cell by cell, in both layouts.
void ExpectGrid(const ResultGrid& grid, const QJsonObject& e) {
  // Checks the shape first (one fixed header row, no fixed columns, the row count from both the
  // case and the grid) and then every cell, with Cell taking the column before the row.
  const QJsonArray cells = e["cells"].toArray();
  EXPECT_EQ(grid.ColCount(), e["cols"].toInt());
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.FixedCols(), 0);
  ASSERT_EQ(cells.size(), e["rows"].toInt());
  ASSERT_EQ(grid.RowCount(), e["rows"].toInt());
  for (int r = 0; r < grid.RowCount(); ++r) {
    const QJsonArray row = cells[r].toArray();
    // Every expected row must hold exactly the fourteen cells that the loop below reads.
    ASSERT_EQ(row.size(), 14) << "expected grid row " << r;
    for (int c = 0; c < 14; ++c) EXPECT_EQ(grid.Cell(c, r), row[c].toString()) << "grid row " << r << " column " << c;
  }
}

// The upper columns a two-storey lower floor carries, by record: the slots
// filled (position, A2 stored back), their texts as fields 8 to 12 list them,
// and the quantities recomputed from the stored slot (its A2 already in place).
void ExpectUpperSlots(const NValueResults& n, Dir d, const QJsonObject& expected, int gridModule,
                      const std::string& at) {
  const NValueCombinedList& combined = n.NValueCombinedColumns[d];
  // Runs over every record up to the row capacity, so each record without an entry in the case
  // must have no upper slot filled.
  for (int i = 1; i <= kNValueRowCapacity; ++i) {
    const NValueCombinedColumn& rec = combined[static_cast<std::size_t>(i)];
    const NValueRow& row = n.NValueRows[Floor1F][d][static_cast<std::size_t>(i)];
    // Records are keyed by their number as text; a missing key yields an empty array, which
    // requires all five slots to be empty.
    const QJsonArray worked = expected[QString::number(i)].toArray();
    const std::string where = at + " record " + std::to_string(i);
    int filled = 0;
    for (int k = 1; k <= 5; ++k) filled += rec.Slots[static_cast<std::size_t>(k)].UpperX > 0;
    EXPECT_EQ(filled, worked.size()) << where;
    for (const QJsonValue& v : worked) {
      const QJsonObject e = v.toObject();
      const int k = e["slot"].toInt();
      const std::string ws = where + " slot " + std::to_string(k);
      NValueCombinedColumn stored = rec;
      // The quantities are recomputed from a copy whose correction is reset to 0, leaving the
      // stored record untouched; SlotLoad is also given record i - 1 of the same list.
      stored.Slots[static_cast<std::size_t>(k)].UpperCorrection = 0;
      const UpperSlotLoad q = SlotLoad(combined[static_cast<std::size_t>(i - 1)], stored, k, gridModule);
      EXPECT_EQ(stored.Slots[static_cast<std::size_t>(k)].UpperX, e["UpperX"].toDouble()) << ws;
      EXPECT_EQ(FormatFixed(stored.Slots[static_cast<std::size_t>(k)].UpperA, 1), e["A2"].toString()) << ws;
      const std::pair<QString, const QString*> texts[] = {
          {e["A2"].toString(), &row.A2}, {e["B2"].toString(), &row.B2}, {e["a"].toString(), &row.a},
          {e["b"].toString(), &row.b},   {e["W"].toString(), &row.W}};
      // Each row field lists one entry per slot, separated by " ,"; slot k is entry k - 1, and an
      // entry past the end reads as an empty string.
      for (const auto& [text, field] : texts) EXPECT_EQ(field->split(" ,").value(k - 1), text) << ws;
      const std::pair<double, const char*> raws[] = {{q.a, "a_raw"}, {q.b, "b_raw"}, {q.W, "W_raw"}, {q.P, "P_raw"}};
      // The raw a, b, W and P values must lie within 1e-12 of the case's exact decimals.
      for (const auto& [value, key] : raws)
        EXPECT_NEAR(value, ExactDecimalOf(e[key]), 1e-12) << ws << " " << key;
    }
  }
}

void ExpectHouse(const CalculatedHouse& h, const QJsonObject& e) {
  const ProjectData& p = *h.p;
  const NValueResults& n = p.NValue;
  // The storey count taken from the case decides below whether the upper floor, the upper slots
  // and the four-group grid layout are checked.
  const bool twoStoreys = e["general"]["StoreyCount"].toInt() == 2;
  ASSERT_EQ(p.StoreyCount, e["general"]["StoreyCount"].toInt());

  QStringList findings;
  for (const QJsonValue& v : e["findings"].toArray()) findings << FindingText(v);
  EXPECT_EQ(h.findings, findings);

  // Keys such as "1FX" choose the floor and direction; only the pairs the case lists are checked,
  // for segments, frame lines and bearing walls alike.
  const QJsonObject segments = e["frame_segments"].toObject();
  for (auto it = segments.begin(); it != segments.end(); ++it) {
    const Floor f = FloorOf(it.key());
    const Dir d = DirOf(it.key());
    ExpectRows<FrameSegment>(
        it.value().toArray(), n.FrameSegmentCount[f][d],
        [&](int i, int k) {
          const FrameSegment& s = n.FrameSegments[f][d][static_cast<std::size_t>(i)];
          return std::array{s.X1, s.Y1, s.X2, s.Y2}[static_cast<std::size_t>(k)];
        },
        "segments " + it.key().toStdString());
  }
  const QJsonObject lines = e["frame_lines_after"].toObject();
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    const Floor f = FloorOf(it.key());
    const Dir d = DirOf(it.key());
    ExpectRows<FrameLine>(
        it.value().toArray(), p.FrameLineCount[f][d],
        [&](int i, int k) { return p.FrameLines[f][d][static_cast<std::size_t>(i)].Field(k); },
        "frame lines " + it.key().toStdString());
  }
  const QJsonObject walls = e["bearing_walls_after"].toObject();
  for (auto it = walls.begin(); it != walls.end(); ++it) {
    const Floor f = FloorOf(it.key());
    const Dir d = DirOf(it.key());
    ExpectRows<WallTableEntry>(
        it.value().toArray(), p.Calc.BearingWallCount[f][d],
        [&](int i, int k) { return p.Calc.BearingWalls[f][d][static_cast<std::size_t>(i)].Field(k); },
        "walls " + it.key().toStdString());
  }
  const QJsonObject corners = e["outer_corners"].toObject();
  for (Floor f : {Floor1F, Floor2F}) {
    const QJsonArray list = corners[f == Floor1F ? "1F" : "2F"].toArray();
    // The first list.size() corner slots must hold the listed points with the flag 1, and every
    // later slot up to the capacity must stay default.
    for (int i = 1; i <= kOuterCornerCapacity; ++i) {
      const CornerPoint& c = n.OuterCorners[f][static_cast<std::size_t>(i)];
      if (i <= list.size())
        EXPECT_EQ(c, (CornerPoint{list[i - 1][0].toInt(), list[i - 1][1].toInt(), 1})) << "corner " << i;
      else
        EXPECT_EQ(c, CornerPoint{}) << "corner " << i;
    }
  }

  const QJsonObject dirs = e["directions"].toObject();
  for (Dir d : {DirX, DirY}) {
    const QJsonObject dir = dirs[d == DirX ? "X" : "Y"].toObject();
    const std::string dn = d == DirX ? "X" : "Y";
    for (Floor f : {Floor1F, Floor2F}) {
      const QJsonObject floor = dir["floors"][f == Floor1F ? "1F" : "2F"].toObject();
      const std::string at = dn + (f == Floor1F ? " 1F" : " 2F");
      if (f == Floor2F && !twoStoreys) continue;  // the upper floor keeps an earlier calculation's rows
      ExpectRecords(n.NValueColumns[f][d], floor["records"].toArray(), at);
      ExpectTableRows(n, f, d, floor, at);
      // Upper slots are checked only for the lower floor of a two-storey house, since only that
      // floor carries columns from above.
      if (f == Floor1F && twoStoreys)
        ExpectUpperSlots(n, d, floor["upper_slots"].toObject(), p.GridModule, at);
    }
    QJsonArray names;
    // Empty names are skipped and the rest keep their slot order, so the comparison is against the
    // case's names in order plus their count.
    for (int k = 1; k <= kFrameNameCapacity; ++k)
      if (!n.FrameNames[d][static_cast<std::size_t>(k)].isEmpty()) names.append(n.FrameNames[d][static_cast<std::size_t>(k)]);
    EXPECT_EQ(names, dir["frame_names"].toArray()) << dn;
    EXPECT_EQ(names.size(), dir["frame_count"].toInt()) << dn;
  }

  // The grid: groups of rows separated by one empty row each.
  const QJsonArray cells = e["grid"]["cells"].toArray();
  // The group sizes come from the case's row counts, which ExpectTableRows has already compared
  // with the calculated counts.
  auto count = [&](Dir d, Floor f) {
    return dirs[d == DirX ? "X" : "Y"]["floors"][f == Floor1F ? "1F" : "2F"]["row_count"].toInt();
  };
  auto expectSeparator = [&](int gridRow) {
    const QJsonArray row = cells[gridRow].toArray();
    EXPECT_EQ(row.size(), 14) << "separator " << gridRow;
    for (const QJsonValue& cell : row) EXPECT_EQ(cell.toString(), QString()) << "separator " << gridRow;
  };
  // Grid row 0 is the header. With a=3, b=4, c=2 and d=5, the groups fill rows 1-3, 5-8, 10-11 and
  // 13-17, with separators at 4, 9 and 12, giving 18 rows = 3+4+2+5+4.
  if (twoStoreys) {
    const int a = count(DirX, Floor2F), b = count(DirX, Floor1F), c = count(DirY, Floor2F),
              d = count(DirY, Floor1F);
    EXPECT_EQ(cells.size(), a + b + c + d + 4);
    ExpectGridGroup(n, Floor2F, DirX, false, cells, 1, a, "grid X 2F");
    ExpectGridGroup(n, Floor1F, DirX, true, cells, a + 2, b, "grid X 1F");
    ExpectGridGroup(n, Floor2F, DirY, false, cells, a + b + 3, c, "grid Y 2F");
    ExpectGridGroup(n, Floor1F, DirY, true, cells, a + b + c + 4, d, "grid Y 1F");
    for (int gridRow : {a + 1, a + b + 2, a + b + c + 3}) expectSeparator(gridRow);
  } else {
    // A single storey has two groups and one separator, so b=4 and d=5 give 11 rows: the header,
    // rows 1-4, the separator at 5 and rows 6-10.
    const int b = count(DirX, Floor1F), d = count(DirY, Floor1F);
    EXPECT_EQ(cells.size(), b + d + 2);
    ExpectGridGroup(n, Floor1F, DirX, false, cells, 1, b, "grid X 1F");
    ExpectGridGroup(n, Floor1F, DirY, false, cells, b + 2, d, "grid Y 1F");
    expectSeparator(b + 1);
  }

  // Besides the group layout above, the window's own grid must match the case's cells exactly.
  ExpectGrid(h.window.StringGrid1, e["grid"].toObject());

  const QJsonArray captions = e["captions"].toArray();
  // Captions are numbered from 1 in the window and from 0 in the case's array.
  ASSERT_EQ(captions.size(), kFrameButtonCount);
  for (int k = 1; k <= kFrameButtonCount; ++k)
    EXPECT_EQ(h.window.Caption(k), captions[k - 1].toString()) << "SpeedButton" << k;
  // Whether the upper joint-plan tab is shown depends only on the storey count.
  EXPECT_EQ(UpperJointPlanTabShown(p.StoreyCount), std::optional<bool>(e["tab_2F_shown"].toBool()));

  const QJsonObject launcher = e["launcher"].toObject();
  EXPECT_EQ(h.button3Enabled, std::optional<bool>(launcher["Button3"]["enabled"].toBool()));
  // Flags 1 to 6 of each done-flag array are compared; slot 0 is not read.
  for (const auto& [key, flags] : {std::pair{"CalcDone_1Storey", p.Calc.CalcDone_1Storey},
                                   std::pair{"CalcDone_2Storey", p.Calc.CalcDone_2Storey}}) {
    const QJsonArray list = launcher[key].toArray();
    ASSERT_EQ(list.size(), 6) << key;
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(flags[static_cast<std::size_t>(i)], list[i - 1].toInt()) << key << "[" << i << "]";
  }
}

// Each test runs once for every case name listed in the instantiation below.
class NValueAcceptance : public ::testing::TestWithParam<const char*> {};

TEST_P(NValueAcceptance, CalculationGivesTheWorkedResults) {
  const QString name = QString::fromLatin1(GetParam());
  const QJsonObject e = Expected(name);
  // A missing or empty worked file fails here rather than through a long run of mismatches.
  ASSERT_FALSE(e.isEmpty());
  const CalculatedHouse h = OpenCheckAndCalculate(name);
  ExpectHouse(h, e);
}

TEST_P(NValueAcceptance, ASecondCalculationGivesTheSameResults) {
  const QString name = QString::fromLatin1(GetParam());
  CalculatedHouse h = OpenCheckAndCalculate(name);
  // The results and the wall table are copied before a second run of RunNValueCalculation on the
  // same project and window; equality afterwards shows the rerun changes nothing, and the worked
  // results must still hold.
  const NValueResults first = h.p->NValue;
  const auto walls = h.p->Calc.BearingWalls;
  RunNValueCalculation(*h.p, h.window);
  EXPECT_TRUE(h.p->NValue.NValueColumns == first.NValueColumns);
  EXPECT_TRUE(h.p->NValue.NValueCombinedColumns == first.NValueCombinedColumns);
  EXPECT_TRUE(h.p->NValue.NValueRows == first.NValueRows);
  EXPECT_TRUE(h.p->NValue.JointMarks == first.JointMarks);
  EXPECT_TRUE(h.p->NValue.FrameNames == first.FrameNames);
  EXPECT_TRUE(h.p->NValue.OuterCorners == first.OuterCorners);
  EXPECT_TRUE(h.p->NValue.NValueRowCount == first.NValueRowCount);
  EXPECT_TRUE(h.p->Calc.BearingWalls == walls);
  ExpectHouse(h, Expected(name));
}

INSTANTIATE_TEST_SUITE_P(Houses, NValueAcceptance, ::testing::Values("one-storey-frames", "two-storey-carry-down"),
                         [](const auto& info) {
                           // Test parameter names may contain only letters, digits and underscores
                           // in gtest, so each hyphen in a case name is replaced.
                           std::string n = info.param;
                           for (char& ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

}  // namespace
