// The N-value table takes each counted row whose record has a line into its group's place, keeps empty rows in
// place, shows the upper-column lists only for the lower floor of two storeys, and the runs that fill it set the
// flags of their storey count; core only, no QApplication.

#include <gtest/gtest.h>

#include <vector>

#include "NValueFixtures.h"
#include "model/NValueWindowState.h"
#include "nvalue/NValueCalc.h"
#include "nvalue/NValueTable.h"

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Every field of row i of a table holds a text naming the table, the row and the field ("X2-3.f6").
QString FieldText(Floor f, Dir d, int i, int field) {
  return QStringLiteral("%1%2-%3.f%4").arg(d == DirX ? "X" : "Y").arg(f == Floor1F ? 1 : 2).arg(i).arg(field);
}

void SetRows(ProjectData& p, Floor f, Dir d, int count, std::vector<int> withoutLine = {}) {
  p.NValue.NValueRowCount[f][d] = count;
  for (int i = 1; i <= std::min(count, kNValueRowCapacity); ++i) {
    NValueRow& r = p.NValue.NValueRows[f][d][At(i)];
    for (int k = 1; k <= NValueRow::FieldCount; ++k) r.Field(k - 1) = FieldText(f, d, i, k);
    p.NValue.NValueColumns[f][d][At(i)].Line = 32;
  }
  for (int i : withoutLine) p.NValue.NValueColumns[f][d][At(i)].Line = 0;
}

// What grid row `row` must hold: the row's fields 1, 3, 4, 6, 16, 7, 8..12 (or empty texts), 13, 14, 15.
QStringList RowTexts(Floor f, Dir d, int i, bool lists) {
  QStringList t;
  for (int field : {1, 3, 4, 6, 16, 7, 8, 9, 10, 11, 12, 13, 14, 15})
    t << (field >= 8 && field <= 12 && !lists ? QString() : FieldText(f, d, i, field));
  return t;
}

QStringList GridRow(const ResultGrid& g, int row) {
  QStringList t;
  for (int c = 0; c < kNValueGridColumns; ++c) t << g.Cell(c, row);
  return t;
}

const QStringList kEmptyRow(kNValueGridColumns, QString());

QStringList Titles() {
  QStringList t;
  for (const QString& s : NValueGridTitles()) t << s;
  return t;
}

// One group of the expected grid: a table's rows 1..count (nullopt for a row that stays empty).
struct Group {
  Floor f;
  Dir d;
  int count;
  std::vector<int> withoutLine;
};

struct LayoutCase {
  const char* name;
  int storeys;
  std::vector<Group> groups;  // in the grid's order
};

const LayoutCase kLayouts[] = {
    {"one storey, both empty", 1, {{Floor1F, DirX, 0, {}}, {Floor1F, DirY, 0, {}}}},
    {"one storey, X only", 1, {{Floor1F, DirX, 3, {}}, {Floor1F, DirY, 0, {}}}},
    {"one storey, a row without a line", 1, {{Floor1F, DirX, 3, {2}}, {Floor1F, DirY, 2, {1}}}},
    {"two storeys, all empty", 2,
     {{Floor2F, DirX, 0, {}}, {Floor1F, DirX, 0, {}}, {Floor2F, DirY, 0, {}}, {Floor1F, DirY, 0, {}}}},
    {"two storeys, every group", 2,
     {{Floor2F, DirX, 2, {}}, {Floor1F, DirX, 3, {3}}, {Floor2F, DirY, 1, {}}, {Floor1F, DirY, 2, {}}}},
    {"two storeys, upper Y empty", 2,
     {{Floor2F, DirX, 1, {}}, {Floor1F, DirX, 1, {}}, {Floor2F, DirY, 0, {}}, {Floor1F, DirY, 1, {}}}},
};

TEST(NValueGrid, GroupsFollowEachOtherWithOneEmptyRowBetween) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    NHouse h(c.storeys);
    for (const Group& g : c.groups) SetRows(*h.p, g.f, g.d, g.count, g.withoutLine);
    // With one storey the upper tables keep an earlier run's rows; the grid never shows them.
    if (c.storeys == 1) SetRows(*h.p, Floor2F, DirX, 4);
    NValueWindowState w;
    w.StringGrid1.SetSize(14, 40);
    w.StringGrid1.FillCells(0, 13, 0, 39, QStringLiteral("old"));
    FillNValueGrid(*h.p, w);

    std::vector<QStringList> expected{Titles()};
    for (std::size_t k = 0; k < c.groups.size(); ++k) {
      const Group& g = c.groups[k];
      if (k > 0) expected.push_back(kEmptyRow);
      const bool lists = c.storeys == 2 && g.f == Floor1F;
      for (int i = 1; i <= g.count; ++i) {
        const bool shown = std::find(g.withoutLine.begin(), g.withoutLine.end(), i) == g.withoutLine.end();
        expected.push_back(shown ? RowTexts(g.f, g.d, i, lists) : kEmptyRow);
      }
    }
    const ResultGrid& grid = w.StringGrid1;
    ASSERT_EQ(grid.RowCount(), static_cast<int>(expected.size()));
    EXPECT_EQ(grid.ColCount(), 14);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    for (int r = 0; r < grid.RowCount(); ++r) EXPECT_EQ(GridRow(grid, r), expected[At(r)]) << "grid row " << r;
  }
}

TEST(NValueGrid, TitlesAsTheTableShowsThem) {
  EXPECT_EQ(Titles(), (QStringList{"通", "階", "位置", "A1", "補正", "B1", "A2(補正値込)", "    B2", "     a", "     b",
                                   "    W", "L", "N値", "告示金物"}));
}

// Counts from a file or an earlier state are used within 0..100; cells outside the grid read empty.
TEST(NValueGrid, CountsBeyondTheTablesAndReadsOutsideTheGrid) {
  NHouse h(1);
  SetRows(*h.p, Floor1F, DirX, 150);
  SetRows(*h.p, Floor1F, DirY, -3);
  NValueWindowState w;
  FillNValueGrid(*h.p, w);
  const ResultGrid& g = w.StringGrid1;
  ASSERT_EQ(g.RowCount(), 100 + 0 + 2);
  EXPECT_EQ(GridRow(g, 100), RowTexts(Floor1F, DirX, 100, false));
  EXPECT_EQ(GridRow(g, 101), kEmptyRow);
  for (auto [col, row] : {std::pair{14, 0}, {-1, 0}, {0, -1}, {0, 102}, {13, 102}, {100, 1000}})
    EXPECT_EQ(g.Cell(col, row), QString()) << col << "," << row;
}

TEST(NValueGrid, AnotherStoreyCountLeavesTheGridAsItIs) {
  for (int storeys : {0, 3}) {
    NHouse h(storeys);
    SetRows(*h.p, Floor1F, DirX, 2);
    NValueWindowState w;
    w.StringGrid1.SetSize(14, 3);
    w.StringGrid1.SetCell(2, 2, QStringLiteral("kept"));
    const ResultGrid before = w.StringGrid1;
    FillNValueGrid(*h.p, w);
    EXPECT_EQ(w.StringGrid1, before) << storeys;
  }
}

TEST(NValueGrid, EmptyingKeepsTheTitleRowOnly) {
  NHouse h(1);
  SetRows(*h.p, Floor1F, DirX, 2);
  NValueWindowState w;
  FillNValueGrid(*h.p, w);
  EmptyNValueGrid(w);
  EXPECT_EQ(w.StringGrid1.RowCount(), 1);
  EXPECT_EQ(GridRow(w.StringGrid1, 0), Titles());
  w.StringGrid1.SetSize(14, 3);  // rows that come back are empty
  EXPECT_EQ(GridRow(w.StringGrid1, 1), kEmptyRow);
}

// --- The runs and their flags

void AddXWall(NHouse& h, Floor f, int line) { h.Wall(f, DirX, line, 64, 96, 10); }

struct FlagCase {
  const char* name;
  int storeys;
  bool walls1F, walls2F;
  bool tooManyFrames;
  int done1, done2;  // CalcDone_1Storey[4], CalcDone_2Storey[4] afterwards
};

const FlagCase kFlagCases[] = {
    {"one storey with 1F walls", 1, true, false, false, 1, 0},
    // An upper floor left from a two-storey state sets nothing in the two-storey set.
    {"one storey, stale 2F walls", 1, true, true, false, 1, 0},
    {"one storey without walls", 1, false, false, false, 0, 0},
    {"two storeys, both floors", 2, true, true, false, 0, 1},
    {"two storeys, 1F only", 2, true, false, false, 0, 0},
    {"storey count 0", 0, true, true, false, 0, 0},
    {"one storey, 25 frames", 1, true, false, true, 0, 0},
    {"two storeys, 25 frames", 2, true, true, true, 0, 0},
};

TEST(NValueLaunch, TheButtonSetsTheNValueFlagOfItsStoreyCountAndClearsTheOthers) {
  for (const FlagCase& c : kFlagCases) {
    SCOPED_TRACE(c.name);
    NHouse h(c.storeys);
    if (c.walls1F) AddXWall(h, Floor1F, 64);
    if (c.walls2F) AddXWall(h, Floor2F, 64);
    if (c.tooManyFrames)
      for (int k = 1; k <= 24; ++k) AddXWall(h, Floor1F, 64 + 16 * k);
    h.p->Calc.CalcDone_1Storey = {0, 1, 1, 1, 1, 1, 1};
    h.p->Calc.CalcDone_2Storey = {0, 1, 1, 1, 1, 1, 1};
    NValueWindowState w;
    const QStringList findings = LaunchNValueCalculation(*h.p, w);
    EXPECT_EQ(findings.isEmpty(), !c.tooManyFrames);
    EXPECT_EQ(h.p->Calc.CalcDone_1Storey, (std::array<int, 7>{0, 0, 0, 1, c.done1, 0, 1}));
    EXPECT_EQ(h.p->Calc.CalcDone_2Storey, (std::array<int, 7>{0, 0, 0, 1, c.done2, 0, 1}));
  }
}

// The button fills the table from the rows of its own calculation.
TEST(NValueLaunch, TheButtonTalliesCalculatesAndFills) {
  NHouse h(1);
  h.Wall(Floor1F, DirX, 64, 64, 128, 20);
  h.Column(Floor1F, 64, 64);
  h.Column(Floor1F, 128, 64);
  NValueWindowState w;
  EXPECT_TRUE(LaunchNValueCalculation(*h.p, w).isEmpty());
  EXPECT_EQ(h.p->Calc.LastCalcKind, 3);
  const int rows = h.p->NValue.NValueRowCount[Floor1F][DirX];
  ASSERT_GT(rows, 0);
  EXPECT_EQ(w.StringGrid1.RowCount(), rows + 2);
  EXPECT_EQ(w.StringGrid1.Cell(0, 1), h.Row(Floor1F, DirX, 1).Line);
  EXPECT_EQ(w.StringGrid1.Cell(12, 1), h.Row(Floor1F, DirX, 1).N);
  EXPECT_EQ(w.Caption(1), h.p->NValue.FrameNames[DirX][1]);
}

// Showing the table page: a new calculation from the data as it now stands, the first frame button down, and a
// calculation with findings leaves no N-value sheet printable; other flags stay.
TEST(NValueLaunch, TheTablePageRecalculatesAndClearsTheFlagOnFindings) {
  NHouse h(1);
  AddXWall(h, Floor1F, 64);
  NValueWindowState w;
  LaunchNValueCalculation(*h.p, w);
  ASSERT_EQ(h.p->Calc.CalcDone_1Storey[4], 1);
  const int before = h.p->NValue.NValueRowCount[Floor1F][DirX];
  for (int k = 1; k <= 24; ++k) AddXWall(h, Floor1F, 64 + 16 * k);
  w.DownButton = 7;
  h.p->Calc.CalcDone_1Storey[3] = 1;
  const QStringList findings = RecalculateNValueTable(*h.p, w);
  EXPECT_EQ(findings, QStringList{QStringLiteral("X方向の通りが24を超えています。25番目以降の軸組は表示・印刷できません！")});
  EXPECT_GT(h.p->NValue.NValueRowCount[Floor1F][DirX], before);
  EXPECT_EQ(w.StringGrid1.RowCount(), h.p->NValue.NValueRowCount[Floor1F][DirX] + 2);
  EXPECT_EQ(w.DownButton, 1);
  EXPECT_EQ(h.p->Calc.CalcDone_1Storey, (std::array<int, 7>{0, 0, 0, 1, 0, 0, 0}));
  // The captions name this calculation's frames at once.
  EXPECT_FALSE(w.Caption(24).isEmpty());
  EXPECT_EQ(w.Caption(24), h.p->NValue.FrameNames[DirX][24]);

  // Without findings the flags stay as they are.
  NHouse small(1);
  AddXWall(small, Floor1F, 64);
  small.p->Calc.CalcDone_1Storey[4] = 1;
  EXPECT_TRUE(RecalculateNValueTable(*small.p, w).isEmpty());
  EXPECT_EQ(small.p->Calc.CalcDone_1Storey[4], 1);
}

TEST(NValuePages, PageCodesOfThePagesTheUserPicks) {
  struct Case {
    int page, storeys;
    std::optional<PageCode> code;
  };
  const Case cases[] = {
      {0, 1, PageCode::NValueTable},       {1, 1, PageCode::NValueFrames},      {2, 1, PageCode::NValueJointPlan1F},
      {3, 1, std::nullopt},                {3, 0, std::nullopt},                {3, 2, PageCode::NValueJointPlan2F},
      {0, 2, PageCode::NValueTable},       {-1, 2, std::nullopt},               {4, 2, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(NValuePageCode(c.page, c.storeys), c.code) << c.page << " " << c.storeys;
  EXPECT_EQ(PageCodeValue(PageCode::NValueTable), 61);
  EXPECT_EQ(PageCodeValue(PageCode::NValueFrames), 62);
  EXPECT_EQ(PageCodeValue(PageCode::NValueJointPlan1F), 63);
  EXPECT_EQ(PageCodeValue(PageCode::NValueJointPlan2F), 64);
}

}  // namespace
